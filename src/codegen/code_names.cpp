#include "codegen/code_names.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "codegen/event_code.h"
#include "codegen/tag_attributes.h"
#include "model/kind_descriptor.h"

namespace corvane {
namespace {

// Whether `name` is the name of a component of a kind not named by its
// caption: that component's code goes by it whenever it exists.
bool names_a_numbered_component(std::string_view name) {
  const std::optional<ComponentKind> kind = kind_of_component_name(name);
  return kind && !kind_descriptor(*kind).named_by_caption;
}

using Place = std::pair<int, int>;  // left and top

// A style rule of the page: the line of its selector and the place it
// declares (its left and top), when it declares both.
struct PageRule {
  int line = 0;
  std::optional<Place> place;
};

bool ends_selector(char c) { return c == ' ' || c == '\t' || c == '{' || c == ','; }

// The number a line declares after `key` ("左边:", "left:"), if it holds the key whole.
std::optional<int> declared(std::string_view line, std::string_view key) {
  const int at = search_whole(line, key);
  if (at <= 0) return std::nullopt;
  return parse_int(line.substr(static_cast<size_t>(at - 1) + key.size()));
}

// The place the rule that opens on line `first` declares, read up to its "}".
std::optional<Place> rule_place(const PageLines& lines, int first) {
  static const Text chinese_left = gb("左边:"), chinese_top = gb("上边:");
  std::optional<int> left, top;
  for (int i = first; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (!left) left = declared(line, chinese_left) ? declared(line, chinese_left) : declared(line, "left:");
    if (!top) top = declared(line, chinese_top) ? declared(line, chinese_top) : declared(line, "top:");
    if (holds(line, "}")) break;
  }
  if (!left || !top) return std::nullopt;
  return Place{*left, *top};
}

// The page's style rules by the name of their selector, found in one walk
// (a name that holds a blank or a comma, written by an older page, is looked
// for on its own).
class PageRules {
 public:
  explicit PageRules(const PageLines& lines) : lines_(lines) {
    for (int i = lines.next_line_containing("#", 0); i >= 0; i = lines.next_line_containing("#", i + 1)) {
      const std::string_view line = lines[i];
      if (!holds(line, "{")) continue;
      for (size_t at = find_text(line, "#"); at != std::string_view::npos; at = find_text(line, "#", at + 1)) {
        size_t end = at + 1;
        while (end < line.size() && !ends_selector(line[end])) end += char_width_at(line, end);
        size_t after = end;
        while (after < line.size() && (line[after] == ' ' || line[after] == '\t')) ++after;
        if (end > at + 1 && (after == line.size() || line[after] == '{' || line[after] == ','))
          by_name_[Text(line.substr(at + 1, end - at - 1))].push_back(i);
      }
    }
  }

  // The rules of `name` in page order.
  std::vector<PageRule> under(std::string_view name) const {
    std::vector<int> found;
    if (std::any_of(name.begin(), name.end(), ends_selector)) {
      for (int i : lines_.lines_holding("#" + Text(name)))
        if (holds_rule_selector(lines_[i], name) && holds(lines_[i], "{")) found.push_back(i);
    } else if (const auto it = by_name_.find(Text(name)); it != by_name_.end()) {
      found = it->second;
    }
    std::vector<PageRule> rules;
    for (int i : found) rules.push_back({i, rule_place(lines_, i)});
    return rules;
  }

 private:
  const PageLines& lines_;
  std::unordered_map<Text, std::vector<int>> by_name_;
};

// The lines that open an element block named `name`, in page order.
std::vector<int> element_openings(const PageLines& lines, std::string_view name) {
  const BlockTags tags = element_tags(PageMode::chinese);
  std::vector<int> found;
  for (int i : lines.lines_holding(name))
    if (opens_element_named(lines[i], name, tags.openers)) found.push_back(i);
  return found;
}

// The line with its first whole `from` turned into `to`, or nothing.
std::optional<Text> with_first_replaced(std::string_view line, std::string_view from, std::string_view to) {
  const int at = search_whole(line, from);
  if (at <= 0) return std::nullopt;
  const size_t i = static_cast<size_t>(at - 1);
  return Text(line.substr(0, i)) + Text(to) + Text(line.substr(i + from.size()));
}

// The settling of one opened design's code names (settle_opened_code_names).
class OpenedNames {
 public:
  OpenedNames(std::vector<OpenedChoice>& choices, const std::unordered_set<Text>& own_names, const Text& code)
      : choices_(choices), own_names_(own_names), lines_(code), rules_(lines_) {
    for (const OpenedChoice& c : choices) ++at_place_[{c.left, c.top}];
  }

  void settle() {
    for (OpenedChoice& c : choices_) {
      if (kept_name_stands(c)) taken_.insert(page_code_name(c.code_name));
      else c.code_name.clear();
    }
    for (OpenedChoice& c : choices_) {
      if (!c.code_name.empty()) continue;
      c.code_name = name_from_caption(c);
      taken_.insert(page_code_name(c.code_name));
    }
  }

  // The page with the further codes of twins renamed.
  Text renamed_page() const {
    PagePatch patch;
    for (const auto& [line, text] : renamed_) patch.replace_line(line, text);
    if (patch.empty()) return Text(lines_.page());
    patch.end_with_line_end(lines_);
    return apply_patch(lines_, patch);
  }

 private:
  bool fits(const Text& name) const {
    return !name.empty() && name.find_first_of("\r\n") == Text::npos && !own_names_.count(page_code_name(name));
  }
  bool free(const Text& name) const { return !taken_.count(page_code_name(name)); }

  // Whether a rule at `place` stands where another choice stands and `c` does not.
  bool anothers(const OpenedChoice& c, const std::optional<Place>& place) const {
    if (!place || *place == Place{c.left, c.top}) return false;
    return at_place_.count(*place) > 0;
  }

  bool kept_name_stands(const OpenedChoice& c) const {
    if (!fits(c.code_name) || !free(c.code_name)) return false;
    std::vector<PageRule> rules = rules_.under(c.code_name);
    if (rules.empty()) rules = rules_.under(page_code_name(c.code_name));
    return rules.empty() || !anothers(c, rules.front().place);
  }

  // Which of the caption's rules is `c`'s: the first unclaimed one at its
  // place, else at nobody's, else the first unclaimed; npos for none.
  size_t pick(const OpenedChoice& c, const std::vector<PageRule>& rules, const std::vector<bool>& claimed) const {
    size_t at_nobodys = std::string_view::npos, first = std::string_view::npos;
    for (size_t k = 0; k < rules.size(); ++k) {
      if (claimed[k]) continue;
      if (rules[k].place == Place{c.left, c.top}) return k;
      if (at_nobodys == std::string_view::npos && !anothers(c, rules[k].place)) at_nobodys = k;
      if (first == std::string_view::npos) first = k;
    }
    return at_nobodys != std::string_view::npos ? at_nobodys : first;
  }

  Text name_from_caption(const OpenedChoice& c) {
    const Text& caption = c.caption;
    if (!fits(caption)) return new_code_name(caption, taken_);
    const std::vector<PageRule> rules = rules_.under(caption);
    std::vector<bool>& claimed = claimed_[caption];
    claimed.resize(rules.size());
    const size_t k = pick(c, rules, claimed);
    if (k == std::string_view::npos) {
      const bool in_page = page_code_name(caption) == caption || !element_openings(lines_, caption).empty();
      return in_page && free(caption) ? caption : new_code_name(caption, taken_);
    }
    claimed[k] = true;
    if (k == 0 && free(caption)) return caption;
    // The caption itself stays the name of the first code.
    CodeNameKeys reserved = taken_;
    reserved.insert(page_code_name(caption));
    Text name = new_code_name(caption, reserved);
    rename_twin_code(caption, name, rules[k].line, k);
    return name;
  }

  // The `k`-th code of `old_name`: its rule's selector on line `rule_line`
  // and its element's opening line (the k-th).
  void rename_twin_code(const Text& old_name, const Text& name, int rule_line, size_t k) {
    if (std::optional<Text> line = with_first_replaced(line_now(rule_line), "#" + old_name, "#" + name))
      renamed_[rule_line] = *line;
    const std::vector<int> openings = element_openings(lines_, old_name);
    if (k >= openings.size()) return;
    for (const Text& key : {gb("身份="), Text("id=")}) {
      if (std::optional<Text> line = with_first_replaced(line_now(openings[k]), key + old_name, key + name)) {
        renamed_[openings[k]] = *line;
        return;
      }
    }
  }
  Text line_now(int i) const {
    const auto it = renamed_.find(i);
    return it != renamed_.end() ? it->second : Text(lines_[i]);
  }

  std::vector<OpenedChoice>& choices_;
  const std::unordered_set<Text>& own_names_;
  const PageLines lines_;
  const PageRules rules_;
  std::map<Place, int> at_place_;
  CodeNameKeys taken_;
  std::unordered_map<Text, std::vector<bool>> claimed_;
  std::map<int, Text> renamed_;
};

}  // namespace

void settle_opened_code_names(std::vector<OpenedChoice>& choices, const std::unordered_set<Text>& own_names,
                              Text& code) {
  if (choices.empty()) return;
  OpenedNames names(choices, own_names, code);
  names.settle();
  Text page = names.renamed_page();
  code = std::move(page);
}

Text new_code_name(std::string_view caption, const CodeNameKeys& taken) {
  const Text base = page_code_name(caption);
  const auto free = [&](const Text& name) { return !taken.count(name) && !names_a_numbered_component(name); };
  if (free(base)) return base;
  for (int n = 2;; ++n) {
    Text name = base + "_" + std::to_string(n);
    if (free(name)) return name;
  }
}

CodeNameKeys code_name_keys(const DesignModel& design, const ComponentReader& reader, ComponentRef except) {
  CodeNameKeys keys;
  for (ComponentKind kind : kAllComponentKinds) {
    if (!kind_descriptor(kind).named_by_caption) continue;
    for (const ComponentRef c : design.components_of(kind)) {
      if (c == except) continue;
      const Text own = kind_word(kind) + reader.tag(c);
      const auto it = design.code_names.find(own);
      keys.insert(it != design.code_names.end() ? page_code_name(it->second) : page_code_name(reader.caption(c)));
    }
  }
  return keys;
}

Text component_code_name(const DesignModel& design, ComponentKind kind, std::string_view own_name,
                         std::string_view caption) {
  if (!kind_descriptor(kind).named_by_caption) return Text(own_name);
  const auto it = design.code_names.find(Text(own_name));
  return it != design.code_names.end() ? it->second : page_code_name(caption);
}

Text give_code_name(DesignModel& design, const ComponentReader& reader, ComponentRef component,
                    std::string_view own_name, std::string_view caption) {
  Text name = new_code_name(caption, code_name_keys(design, reader, component));
  design.code_names[Text(own_name)] = name;
  return name;
}

Text name_in_page(const PageLines& lines, std::string_view name) {
  Text code = page_code_name_of(name);
  if (code == name) return code;
  // Element openers of both tag languages: a page of either mode.
  if (find_style_rule(lines, name).opened() ||
      find_element_block(lines, name, element_tags(PageMode::chinese)).opened())
    return Text(name);
  return code;
}

}  // namespace corvane
