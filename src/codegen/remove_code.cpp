#include "codegen/remove_code.h"

#include "codegen/code_names.h"
#include "codegen/event_code.h"

#include <algorithm>
#include <array>

#include "codegen/tag_attributes.h"
#include "model/kind_descriptor.h"

namespace corvane {
namespace {

using Tokens = std::vector<Text>;

Tokens gb_tokens(std::initializer_list<std::string_view> utf8_tokens) {
  Tokens t;
  for (std::string_view u : utf8_tokens) t.push_back(gb(u));
  return t;
}

// The tags of one mode.
struct ModeTokens {
  Tokens style_openers, style_closers;
  Tokens element_openers, element_closers;
  Tokens script_openers, script_closers;
  Tokens function_words;  // what stands before "name()" on a skeleton's function line
};

const ModeTokens& mode_tokens(PageMode mode) {
  static const ModeTokens chinese{
      gb_tokens({"<样式表>", "<STYLE>"}),         gb_tokens({"</样式表>", "</STYLE>"}),
      gb_tokens({"<定义元素 ", "<DIV "}),         gb_tokens({"</定义元素>", "</DIV>"}),
      gb_tokens({"<脚本", "<SCRIPT", "<script"}), gb_tokens({"</脚本>", "</SCRIPT>", "</script>"}),
      gb_tokens({"函数 ", "function "}),
  };
  static const ModeTokens english{
      gb_tokens({"<STYLE>"}),   gb_tokens({"</STYLE>"}),           gb_tokens({"<DIV "}),
      gb_tokens({"</DIV>"}),    gb_tokens({"<SCRIPT", "<script"}), gb_tokens({"</SCRIPT>", "</script>"}),
      gb_tokens({"function "}),
  };
  return mode == PageMode::chinese ? chinese : english;
}

// The tokens of a kind's tag line, the element line that carries its event
// calls: a line holding one of `first` wins over one holding only one of
// `fallback` (an edit box is an input line or, failing that, a text area).
struct EventTokens {
  Tokens first, fallback;
};

struct KindRow {
  EventTokens chinese, english;
  bool first_element_line;  // else the last line opening an element block with the name
};

// Indexed by RemoverRow.
const KindRow& kind_row(ComponentKind kind) {
  static const std::array<KindRow, kRemoverRowCount> rows = [] {
    std::array<KindRow, kRemoverRowCount> r{};
    auto at = [&r](RemoverRow row) -> KindRow& { return r[static_cast<size_t>(row)]; };
    at(RemoverRow::block_only) = {{}, {}, true};
    at(RemoverRow::input) = {{gb_tokens({"<输入域 ", "<INPUT"}), {}}, {gb_tokens({"<INPUT "}), {}}, false};
    at(RemoverRow::edit_box) = {{gb_tokens({"<输入域 ", "<INPUT "}), gb_tokens({"<文字区块 ", "<TEXTAREA "})},
                                {gb_tokens({"<INPUT ", "<TEXTAREA "}), {}},
                                false};
    at(RemoverRow::picture_box) = {{gb_tokens({"<图片 ", "<IMG "}), {}}, {gb_tokens({"<IMG "}), {}}, false};
    at(RemoverRow::combo_box) = {{gb_tokens({"<组合框 ", "<SELECT "}), {}}, {gb_tokens({"<SELECT "}), {}}, false};
    at(RemoverRow::player) = {{gb_tokens({"<多媒体 ", "<EMBED "}), {}}, {gb_tokens({"<EMBED "}), {}}, false};
    at(RemoverRow::text_box) = {{gb_tokens({"<设置文字 ", "<FONT "}), {}}, {gb_tokens({"<FONT "}), {}}, false};
    at(RemoverRow::table) = {{gb_tokens({"<表格 ", "<TABLE "}), {}}, {gb_tokens({"<TABLE "}), {}}, false};
    return r;
  }();
  return rows[static_cast<size_t>(kind_descriptor(kind).code.remover)];
}

bool holds_one_of(std::string_view line, const Tokens& tokens) {
  for (const Text& t : tokens)
    if (holds_whole(line, t)) return true;
  return false;
}

// How often `pattern` stands whole in the line.
int count_whole(std::string_view line, std::string_view pattern) {
  int n = 0;
  for (int at = search_whole(line, pattern); at > 0;
       at = search_whole(line, pattern, at + static_cast<int>(pattern.size())))
    ++n;
  return n;
}

class Finder {
 public:
  // `name` names the rule and the element; the calls and functions go by
  // its page code name, or, on a page saved before names were made
  // identifiers, by the name as it is.
  Finder(const PageLines& lines, ComponentKind kind, PageMode mode, std::string_view name)
      : lines_(lines), t_(mode_tokens(mode)), row_(kind_row(kind)), mode_(mode), name_(name) {
    Tokens function_names{page_code_name(name)};
    if (function_names.front() != name) function_names.emplace_back(name);
    for (const Text& function : function_names) {
      call_probes_.push_back(function + "()");
      for (const Text& word : t_.function_words) function_probes_.push_back(word + call_probes_.back());
    }
    for (const Text& opener : t_.element_openers) element_openers_.push_back(opener);
    // Every line the searches care about holds the bytes of one of the
    // names (the name as it is among them): one pass over the page for each
    // finds them.
    for (const Text& n : function_names)
      for (int i = lines.next_line_containing(n, 0); i >= 0; i = lines.next_line_containing(n, i + 1))
        named_.push_back(i);
    if (function_names.size() > 1) {
      std::sort(named_.begin(), named_.end());
      named_.erase(std::unique(named_.begin(), named_.end()), named_.end());
    }
  }

  ComponentCode find() {
    ComponentCode code;
    code.style = style_range();
    code.element = element_block();
    if (!code.element.closed()) return code;
    code.tag_line = tag_line(code.element);
    if (!code.tag_line.opened()) return code;
    for (const Text& probe : call_probes_) code.calls += count_whole(lines_[code.tag_line.first], probe);
    code.scripts = own_skeletons(code.element, code.style, code.calls);
    return code;
  }

 private:
  bool opens_block(std::string_view line) const {
    return holds_one_of(line, t_.style_openers) || holds_one_of(line, t_.element_openers);
  }
  // A line opening the component's own block: the name is its 身份= or id=
  // value, never a keyword or another attribute spelt the same.
  bool opens_element(std::string_view line) const { return opens_element_named(line, name_, element_openers_); }

  // The style block: the opener line directly before the first rule line
  // that follows one, through the next style closer; only the rule when
  // further rules share the block.
  LineSpan style_range() const {
    for (int i : named_) {
      if (i == 0 || !holds_rule_selector(lines_[i], name_)) continue;
      const std::string_view before = lines_[i - 1];
      // A rule whose line before opens no style block (or closes one on the
      // same line) is passed over.
      if (!holds_one_of(before, t_.style_openers) || holds_one_of(before, t_.style_closers)) continue;
      int closer = -1, rule_end = -1, other_rule = -1;
      for (int j = i; j < lines_.size(); ++j) {
        const std::string_view line = lines_[j];
        if (j > i && opens_block(line)) return {};  // another block starts first: not closed
        if (rule_end >= 0 && other_rule < 0 && holds(line, "{")) other_rule = j;
        if (rule_end < 0 && holds(line, "}")) rule_end = j;
        if (holds_one_of(line, t_.style_closers)) {
          closer = j;
          break;
        }
      }
      if (closer < 0) return {};
      if (other_rule < 0) return {i - 1, closer};
      // Further rules follow in the same block: the component's rule alone,
      // when it ends before the next one opens.
      if (rule_end < other_rule) return {i, rule_end};
      return {};
    }
    return {};
  }

  // The element block: the first or the last line opening a block with the
  // name, through the first element closer from there on.
  LineSpan element_block() const {
    int start = -1;
    for (int i : named_) {
      if (!opens_element(lines_[i])) continue;
      start = i;
      if (row_.first_element_line) break;
    }
    if (start < 0) return {};
    for (int j = start; j < lines_.size(); ++j) {
      const std::string_view line = lines_[j];
      if (j > start && opens_block(line)) {
        // A further opening line with the name takes the place of the first.
        if (!opens_element(line)) return {};
        start = j;
      }
      if (holds_one_of(line, t_.element_closers)) return {start, j};
    }
    return {};
  }

  // The last line of the block that holds the calls of the name and one of
  // the kind's tag-line tokens.
  LineSpan tag_line(LineSpan block) const {
    const EventTokens& tokens = mode_ == PageMode::chinese ? row_.chinese : row_.english;
    int first = -1, fallback = -1;
    for (int i : named_) {
      if (i < block.first || i > block.last) continue;
      const std::string_view line = lines_[i];
      if (!holds_one_of(line, call_probes_)) continue;
      if (holds_one_of(line, tokens.first)) first = i;
      else if (holds_one_of(line, tokens.fallback)) fallback = i;
    }
    const int line = first >= 0 ? first : fallback;
    if (line < 0) return {};
    return {line, line};
  }

  bool defines_function(std::string_view line) const {
    for (const Text& p : function_probes_)
      if (holds_whole(line, p)) return true;
    return false;
  }

  bool ends_skeleton(std::string_view line) const { return holds_one_of(line, t_.script_closers); }

  bool bounds_skeleton(std::string_view line) const {
    return opens_block(line) || holds_one_of(line, t_.style_closers) || holds_one_of(line, t_.element_closers);
  }

  // The skeleton whose function line is f: from the script opener at or
  // before it through the script closer at or after it, holding no other
  // function and no block's line.
  LineSpan skeleton_around(int f) const {
    int open = -1;
    for (int j = f; j >= 0; --j) {
      const std::string_view line = lines_[j];
      if (holds_one_of(line, t_.script_openers)) {
        open = j;
        break;
      }
      if (j < f && (ends_skeleton(line) || bounds_skeleton(line))) return {};
    }
    if (open < 0) return {};
    int close = -1;
    for (int j = f; j < lines_.size() && close < 0; ++j) {
      const std::string_view line = lines_[j];
      if (ends_skeleton(line)) close = j;
      else if (j > f && (holds_one_of(line, t_.script_openers) || bounds_skeleton(line))) return {};
    }
    if (close < 0) return {};
    // A script that defines further functions is more than a skeleton.
    for (int j = open; j <= close; ++j)
      if (j != f && holds_one_of(lines_[j], t_.function_words)) return {};
    return {open, close};
  }

  // Up to `calls` skeletons of the component's own: those after its element
  // block first, in page order, then those before it, nearest first.
  std::vector<LineSpan> own_skeletons(LineSpan block, LineSpan style, int calls) const {
    std::vector<LineSpan> after, before;
    int covered = -1;  // the last line of the last skeleton taken
    for (int i : named_) {
      if (i <= covered || block.contains(i) || style.contains(i) || !defines_function(lines_[i])) continue;
      const LineSpan s = skeleton_around(i);
      if (!s.closed() || s.first <= covered) continue;
      covered = s.last;
      (s.first > block.last ? after : before).push_back(s);
    }
    std::vector<LineSpan> taken;
    for (const LineSpan& s : after)
      if (static_cast<int>(taken.size()) < calls) taken.push_back(s);
    for (auto it = before.rbegin(); it != before.rend(); ++it)
      if (static_cast<int>(taken.size()) < calls) taken.push_back(*it);
    std::sort(taken.begin(), taken.end(), [](const LineSpan& a, const LineSpan& b) { return a.first < b.first; });
    return taken;
  }

  const PageLines& lines_;
  const ModeTokens& t_;
  const KindRow& row_;
  PageMode mode_;
  std::string_view name_;
  Tokens call_probes_;
  Tokens function_probes_;
  std::vector<std::string_view> element_openers_;
  std::vector<int> named_;
};

}  // namespace

ComponentCode find_component_code(const PageLines& lines, ComponentKind kind, PageMode mode,
                                  std::string_view component) {
  if (component.empty() || lines.empty()) return {};
  const Text name = name_in_page(lines, component);
  return Finder(lines, kind, mode, name).find();
}

PagePatch remove_component_code(const PageLines& lines, ComponentKind kind, PageMode mode, std::string_view name) {
  const ComponentCode code = find_component_code(lines, kind, mode, name);
  std::vector<LineSpan> drops = code.scripts;
  if (code.style.closed()) drops.push_back(code.style);
  if (code.element.closed()) drops.push_back(code.element);
  // A line holding a lone CR or LF is more than one line of the editor and
  // may hold other code: a span with such a line stays.
  std::erase_if(drops, [&](const LineSpan& s) {
    for (int i = s.first; i <= s.last; ++i)
      if (lines[i].find_first_of("\r\n") != std::string_view::npos) return true;
    return false;
  });
  std::sort(drops.begin(), drops.end(), [](const LineSpan& a, const LineSpan& b) { return a.first < b.first; });
  // Overlapping or adjacent spans drop once.
  std::vector<LineSpan> merged;
  for (const LineSpan& s : drops) {
    if (!merged.empty() && s.first <= merged.back().last + 1) {
      merged.back().last = std::max(merged.back().last, s.last);
    } else {
      merged.push_back(s);
    }
  }
  PagePatch patch;
  int dropped = 0;
  for (const LineSpan& s : merged) {
    patch.replace(s.first, s.last - s.first + 1, {});
    dropped += s.last - s.first + 1;
  }
  if (dropped == lines.size()) return {};  // nothing would be left: the page stays
  patch.end_with_line_end(lines);
  return patch;
}

}  // namespace corvane
