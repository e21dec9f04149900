#include "codegen/bound_events.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "codegen/code_names.h"
#include "codegen/event_code.h"
#include "codegen/insert_events.h"
#include "codegen/page_events.h"
#include "codegen/tag_attributes.h"

namespace corvane {
namespace {

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// --- Bound events -------------------------------------------------------------

// An event item as the attributes that bind it are matched: its mark and
// the attribute names that write it.
struct ItemEvent {
  int index = 0;  // in the owner's items
  Text mark_text;
  std::vector<Text> names;
};

// The items of an event list that a tag's attribute may bind, made once for
// every owner of the list.
std::vector<ItemEvent> item_events(const std::vector<Text>& items) {
  std::vector<ItemEvent> out;
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string_view shown = trim_leading_spaces_view(items[i]);
    if (shown.empty() || shown.front() == '-') continue;  // a separator
    Text mark_text = GB("√") + items[i].substr(std::min<size_t>(2, items[i].size()));
    if (mark_text == GB("√ 项目创建完毕")) continue;  // never written
    std::vector<Text> names = event_attribute_names(mark_text);
    out.push_back({static_cast<int>(i), std::move(mark_text), std::move(names)});
  }
  return out;
}

// The marks of `owner`'s items that the attributes of a tag in `text` bind.
void mark_tag_events(std::string_view text, const std::vector<TagAttribute>& attributes, const Text& owner,
                     const std::vector<ItemEvent>& items, std::vector<EventMark>& marks) {
  std::vector<bool> claimed(attributes.size(), false);
  for (const ItemEvent& item : items) {
    for (size_t k = 0; k < attributes.size(); ++k) {
      const TagAttribute& a = attributes[k];
      if (claimed[k] || !a.has_value) continue;
      const std::string_view name = a.name(text);
      if (std::none_of(item.names.begin(), item.names.end(),
                       [name](const Text& n) { return equal_ignoring_ascii_case(name, n); }))
        continue;
      claimed[k] = true;
      marks.push_back({owner, item.index, item.mark_text});
      break;
    }
  }
}

// The name of the tag that opens at byte `at` of `text` ("<" excluded).
std::string_view tag_name(std::string_view text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '>' && text[end] != '/')
    end += char_width_at(text, end);
  return text.substr(at + 1, end - at - 1);
}

// Whether the line may hold an "id=" in any letter case (a quick test
// before its tags are read).
bool may_hold_id(std::string_view line) {
  for (size_t at = line.find('='); at != std::string_view::npos; at = line.find('=', at + 1))
    if (at >= 2 && (line[at - 1] | 0x20) == 'd' && (line[at - 2] | 0x20) == 'i') return true;
  return false;
}

// The component an element block's opening line names: the value of the
// 身份= or id= attribute of its "<定义元素" or "<DIV" tag.
std::optional<Text> element_name(std::string_view line) {
  static const Text chinese_tag = gb("定义元素"), chinese_id = gb("身份"), chinese_key = gb("身份=");
  if (!may_hold_id(line) && !holds(line, chinese_key)) return std::nullopt;
  for (const LineTag& t : line_tags(line)) {
    const std::string_view name = tag_name(line, t.at);
    if (name != chinese_tag && !equal_ignoring_ascii_case(name, "div")) continue;
    for (const TagAttribute& a : t.attributes)
      if (a.has_value && (a.name(line) == chinese_id || equal_ignoring_ascii_case(a.name(line), "id")))
        return Text(a.bare_value(line));
  }
  return std::nullopt;
}

bool closes_element(std::string_view line) {
  static const Text chinese_closer = gb("</定义元素");
  return holds(line, chinese_closer) || holds(ascii_lower(line), "</div");
}

// Where the owner's event tag begins in `line`, as either tag language writes it.
std::optional<size_t> owner_tag_start(std::string_view line, ComponentKind kind, PageMode mode) {
  const PageMode other = mode == PageMode::chinese ? PageMode::english : PageMode::chinese;
  if (std::optional<size_t> at = event_tag_start(line, kind, mode)) return at;
  return event_tag_start(line, kind, other);
}

// The first line after line `line` that closes an element block or opens
// one: no tag of the block runs on into it.
int block_stop(const PageLines& lines, int line) {
  for (int i = line + 1; i < lines.size(); ++i)
    if (closes_element(lines[i]) || (line_holds_tag(lines[i]) && element_name(lines[i]))) return i;
  return lines.size();
}

// The marks of the components' events: one walk over the page, each
// owner's first element block looked into for the tag its events go on,
// however the tag's lines break.
void mark_component_events(const PageLines& lines, PageMode mode, const std::vector<EventOwner>& owners,
                           std::vector<std::vector<EventMark>>& marks) {
  std::unordered_map<Text, size_t> by_name;
  for (size_t o = 0; o < owners.size(); ++o) {
    by_name.try_emplace(owners[o].name, o);
    by_name.try_emplace(page_code_name_of(owners[o].name), o);
  }
  std::unordered_set<size_t> seen;
  // Owners of one kind share its event list.
  std::unordered_map<const std::vector<Text>*, std::vector<ItemEvent>> events_of_items;
  constexpr size_t kNone = static_cast<size_t>(-1);
  size_t open = kNone;  // the owner whose element block the walk is in
  for (int i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (!line_holds_tag(line)) continue;
    if (const std::optional<Text> name = element_name(line)) {
      const auto it = by_name.find(*name);
      open = it != by_name.end() && seen.insert(it->second).second ? it->second : kNone;
    }
    if (open == kNone) continue;
    const EventOwner& owner = owners[open];
    if (const std::optional<size_t> at = owner_tag_start(line, owner.kind, mode)) {
      const int stop = block_stop(lines, i);
      if (owner.items) {
        const PageTag tag = tag_over_lines(lines, i, *at, stop);
        auto [events, made] = events_of_items.try_emplace(owner.items);
        if (made) events->second = item_events(*owner.items);
        mark_tag_events(lines.page(), tag.tag.attributes, owner.name, events->second, marks[open]);
      }
      open = kNone;
      i = stop - 1;  // the lines up to the block's end open no other block
    } else if (closes_element(line)) {
      open = kNone;
    }
  }
}

// The page's real body tag, read from the page's text; nullopt without one.
std::optional<LineTag> body_tag(const PageLines& lines) {
  const LineSpan body = body_tag_lines(lines);
  if (!body.opened()) return std::nullopt;
  static const Text chinese_body = gb("内容");
  const std::string_view first = lines[body.first];
  for (const LineTag& t : line_tags(first)) {
    const std::string_view name = tag_name(first, t.at);
    if (name != chinese_body && !equal_ignoring_ascii_case(name, "body")) continue;
    return tag_at(lines.page(), lines.index().start(body.first) + t.at);
  }
  return std::nullopt;
}

// The marks of the page's own events, on its body tag.
void mark_page_events(const PageLines& lines, const std::vector<Text>& page_items, std::vector<EventMark>& marks) {
  if (const std::optional<LineTag> tag = body_tag(lines))
    mark_tag_events(lines.page(), tag->attributes, GB("开发窗口"), item_events(page_items), marks);
}

// --- Handler bodies -------------------------------------------------------------

// Whether `word` is a keyword after which a "/" begins a regular
// expression rather than a division ("return /x/.test(s)").
bool regex_may_follow_word(std::string_view word) {
  static constexpr std::string_view kWords[] = {"return", "typeof", "instanceof", "in", "of",   "new",   "delete",
                                                "void",   "throw",  "case",       "do", "else", "yield", "await"};
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

// A byte that continues a name or a number: ASCII letters, digits, "_",
// "$", and (as its lead byte) a double-byte character.
bool is_word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         is_lead_byte(c);
}

// Braces counted through script text line by line, outside strings,
// template strings' text, regular expressions and comments. A "/" begins a
// regular expression at a line's start and after an operator, an opening
// bracket, a brace, ",", ";" or a keyword such as return; after a name, a
// number or a closing bracket it divides. A template's "${" opens code
// whose "}" returns to the template. A double-byte character is stepped
// over whole: its second byte may be a brace, a slash or a backslash.
class BraceCount {
 public:
  explicit BraceCount(int depth) : depth_(depth) {}
  // Reads one line; true once the braces opened before are all closed.
  bool closes_in(std::string_view line) {
    regex_may_follow_ = true;  // a line's start
    for (size_t i = 0; i < line.size();) {
      const char c = line[i];
      const char next = i + 1 < line.size() ? line[i + 1] : '\0';
      size_t width = char_width_at(line, i);
      if (in_comment_) {
        if (c == '*' && next == '/') {
          in_comment_ = false;
          width = 2;
        }
      } else if (in_template_) {
        if (c == '\\' && i + 1 < line.size()) {
          width = 1 + char_width_at(line, i + 1);  // the escaped character
        } else if (c == '`') {
          in_template_ = false;
          regex_may_follow_ = false;
        } else if (c == '$' && next == '{') {
          in_template_ = false;
          templates_.push_back(depth_++);
          regex_may_follow_ = true;
          width = 2;
        }
      } else if (c == '/' && next == '/') {
        return false;
      } else if (c == '/' && next == '*') {
        in_comment_ = true;
        width = 2;
      } else if (c == '"' || c == '\'') {
        width = quoted_end(line, i) - i;
        regex_may_follow_ = false;
      } else if (c == '/' && regex_may_follow_) {
        width = regex_end(line, i) - i;
        regex_may_follow_ = false;
      } else if (c == '`') {
        in_template_ = true;
      } else if (is_word_byte(c)) {
        size_t end = i;
        while (end < line.size() && is_word_byte(line[end])) end += char_width_at(line, end);
        regex_may_follow_ = regex_may_follow_word(line.substr(i, end - i));
        width = end - i;
      } else if (c == '{') {
        ++depth_;
        regex_may_follow_ = true;
      } else if (c == '}') {
        if (!templates_.empty() && templates_.back() == depth_ - 1) {
          templates_.pop_back();  // back into the template's text
          --depth_;
          in_template_ = true;
        } else if (--depth_ == 0) {
          return true;
        }
        regex_may_follow_ = true;
      } else if (c != ' ' && c != '\t') {
        regex_may_follow_ = c != ')' && c != ']';
      }
      i += width;
    }
    return false;
  }
  int depth() const { return depth_; }

 private:
  // Just after the string that opens at `at` (its closing quote), or the
  // line's end: a string does not run over lines.
  static size_t quoted_end(std::string_view line, size_t at) {
    for (size_t i = at + 1; i < line.size(); i += char_width_at(line, i)) {
      if (line[i] == '\\' && i + 1 < line.size()) i += 1;  // the escaped character's first byte
      else if (line[i] == line[at]) return i + 1;
    }
    return line.size();
  }
  // Just after the regular expression that opens at `at` (its closing "/",
  // one inside a character class aside); a "/" whose line holds no end for
  // it is a division, one byte.
  static size_t regex_end(std::string_view line, size_t at) {
    bool in_class = false;
    for (size_t i = at + 1; i < line.size(); i += char_width_at(line, i)) {
      const char c = line[i];
      if (c == '\\' && i + 1 < line.size()) i += 1;
      else if (c == '[') in_class = true;
      else if (c == ']') in_class = false;
      else if (c == '/' && !in_class) return i + 1;
    }
    return at + 1;
  }

  int depth_;
  bool in_comment_ = false;
  bool in_template_ = false;      // inside a template's text, which may run over lines
  std::vector<int> templates_;    // for each "${" open, the depth its "}" returns to
  bool regex_may_follow_ = true;  // whether a "/" here begins a regular expression
};

// The name of the function a line opens, the line holding nothing else:
// "函数 name(...) {" or "function name(...) {", its braces left open.
std::optional<Text> function_opened(std::string_view line) {
  std::string_view rest = trim_spaces_view(line);
  bool keyword = false;
  for (std::string_view word : {std::string_view(GB("函数 ")), std::string_view("function ")}) {
    if (!starts_with(rest, word)) continue;
    rest = rest.substr(word.size());
    keyword = true;
    break;
  }
  const size_t paren = rest.find('(');  // never the second byte of a character
  if (!keyword || paren == std::string_view::npos || rest.empty() || rest.back() != '{') return std::nullopt;
  const std::string_view name = trim_spaces_view(rest.substr(0, paren));
  BraceCount count(0);
  count.closes_in(rest.substr(paren));
  if (name.empty() || count.depth() != 1) return std::nullopt;
  return Text(name);
}

// A script function of a page: its opening line and the line that closes it.
struct ScriptFunction {
  int opening = 0, closing = 0;
};

// The page's script functions by name, each name's in page order.
std::unordered_map<Text, std::vector<ScriptFunction>> script_functions(const PageLines& lines) {
  std::unordered_map<Text, std::vector<ScriptFunction>> functions;
  for (int i = 0; i < lines.size(); ++i) {
    const std::optional<Text> name = function_opened(lines[i]);
    if (!name) continue;
    BraceCount count(1);
    for (int j = i + 1; j < lines.size(); ++j) {
      if (!count.closes_in(lines[j])) continue;
      functions[*name].push_back({i, j});
      i = j;
      break;
    }
  }
  return functions;
}

// The function an event attribute's value calls last, as this program
// writes its calls ("a(); 无标题();" calls 无标题 last); "" for a value that
// does not end in such a call.
Text last_call(std::string_view value) {
  std::string_view v = trim_spaces_view(value);
  while (!v.empty() && (v.back() == ';' || v.back() == ' ')) v.remove_suffix(1);
  if (v.size() < 2 || v.substr(v.size() - 2) != "()") return {};
  v.remove_suffix(2);
  // The name begins after the last ";" or blank; neither is ever the
  // second byte of a character.
  size_t start = 0;
  for (size_t i = 0; i < v.size(); i += char_width_at(v, i))
    if (v[i] == ';' || v[i] == ' ') start = i + 1;
  return Text(v.substr(start));
}

// A script function by its name and its place among those of that name.
struct FunctionAt {
  Text name;
  size_t nth = 0;
  bool operator<(const FunctionAt& o) const { return std::tie(name, nth) < std::tie(o.name, o.nth); }
};

// The functions the body tag's event attributes call, by attribute name in
// attribute order. A page's handlers are written one per attribute, in the
// order of the attributes: the k-th call of a name goes to the k-th
// function of that name.
std::vector<std::pair<std::string_view, FunctionAt>> body_calls(const PageLines& lines) {
  std::vector<std::pair<std::string_view, FunctionAt>> calls;
  const std::optional<LineTag> tag = body_tag(lines);
  if (!tag) return calls;
  std::unordered_map<Text, size_t> seen;
  for (const TagAttribute& a : tag->attributes) {
    if (!a.has_value) continue;
    Text called = last_call(a.bare_value(lines.page()));
    if (called.empty()) continue;
    const size_t nth = seen[called]++;
    calls.emplace_back(a.name(lines.page()), FunctionAt{std::move(called), nth});
  }
  return calls;
}

// Pairs of a rebuilt function and the replaced one whose body it takes,
// each function of either page in one pair at most.
class Carried {
 public:
  using Functions = std::unordered_map<Text, std::vector<ScriptFunction>>;
  Carried(const Functions& now, const Functions& before) : now_(now), before_(before) {}

  void carry(const FunctionAt& now, const FunctionAt& before) {
    const auto n = now_.find(now.name);
    const auto b = before_.find(before.name);
    if (n == now_.end() || b == before_.end() || now.nth >= n->second.size() || before.nth >= b->second.size()) return;
    if (filled_.contains(now) || used_.contains(before)) return;
    filled_.insert(now);
    used_.insert(before);
    pairs_.emplace_back(n->second[now.nth], b->second[before.nth]);
  }

  // `before` to the first rebuilt function named `now` not paired yet.
  void carry_to_first_free(const Text& now, const FunctionAt& before) {
    const auto n = now_.find(now);
    if (n == now_.end()) return;
    for (size_t k = 0; k < n->second.size(); ++k) {
      if (filled_.contains({now, k})) continue;
      carry({now, k}, before);
      return;
    }
  }

  // The pairs in the order of the rebuilt page.
  std::vector<std::pair<ScriptFunction, ScriptFunction>> in_page_order() {
    std::sort(pairs_.begin(), pairs_.end(),
              [](const auto& a, const auto& b) { return a.first.opening < b.first.opening; });
    return pairs_;
  }

 private:
  const Functions& now_;
  const Functions& before_;
  std::set<FunctionAt> filled_, used_;
  std::vector<std::pair<ScriptFunction, ScriptFunction>> pairs_;
};

}  // namespace

std::vector<EventMark> events_bound_in_page(const PageLines& lines, PageMode mode,
                                            const std::vector<EventOwner>& owners,
                                            const std::vector<Text>& page_items) {
  std::vector<std::vector<EventMark>> by_owner(owners.size());
  mark_component_events(lines, mode, owners, by_owner);
  std::vector<EventMark> marks;
  for (std::vector<EventMark>& owned : by_owner)
    marks.insert(marks.end(), std::make_move_iterator(owned.begin()), std::make_move_iterator(owned.end()));
  mark_page_events(lines, page_items, marks);
  return marks;
}

Text keep_handler_bodies(std::string_view replaced, const Text& rebuilt) {
  const PageLines old_lines(replaced), new_lines(rebuilt);
  const auto old_functions = script_functions(old_lines);
  if (old_functions.empty()) return rebuilt;
  const auto new_functions = script_functions(new_lines);
  Carried carried(new_functions, old_functions);
  // The page's handlers by the body tag's attribute that calls them: they are
  // named after the page's title, which may have changed since `replaced`
  // was written.
  const auto old_calls = body_calls(old_lines);
  for (const auto& [attribute, now] : body_calls(new_lines)) {
    for (const auto& [old_attribute, before] : old_calls) {
      if (!equal_ignoring_ascii_case(attribute, old_attribute)) continue;
      carried.carry(now, before);
      break;
    }
  }
  for (const auto& [name, written] : new_functions)
    for (size_t k = 0; k < written.size(); ++k) carried.carry({name, k}, {name, k});
  // A function the rebuild names anew, as an older page's name could not be
  // a handler's ("name" is "name_" now): the one whose page code name it is.
  std::vector<Text> renamed;
  for (const auto& [name, written] : old_functions)
    if (page_code_name(name) != name) renamed.push_back(name);
  std::sort(renamed.begin(), renamed.end());
  for (const Text& name : renamed)
    for (size_t k = 0; k < old_functions.at(name).size(); ++k)
      carried.carry_to_first_free(page_code_name(name), {name, k});
  PagePatch patch;
  for (const auto& [now, before] : carried.in_page_order()) {
    Text body;
    for (int i = before.opening + 1; i <= before.closing; ++i) body += Text(old_lines[i]) + Text(kCrLf);
    patch.set_lines(new_lines, now.opening + 1, now.closing - now.opening, std::move(body));
  }
  if (patch.empty()) return rebuilt;
  patch.end_with_line_end(new_lines);
  return apply_patch(new_lines, patch);
}

}  // namespace corvane
