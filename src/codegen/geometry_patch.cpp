/*
 * Turns a component's geometry into a PagePatch, by finding the component's style rule and, on a
 * resize, its element block, and then building replacement text for the lines that match. Each
 * rewrite works in the same way: pick the key family the line uses, write the new values first,
 * then append the declarations that were not replaced. The line rewriters return nullopt for a
 * line that is not theirs, and such a line gets no entry in the patch. The source lines are only
 * read, so every rewrite starts from the unpatched text.
 */
#include "codegen/geometry_patch.h"

#include "codegen/code_names.h"
#include "codegen/event_code.h"

#include <vector>

#include "codegen/tag_attributes.h"
#include "model/kind_descriptor.h"

namespace corvane {
namespace {

using Keys = std::vector<std::string_view>;

// The keys of the style rule, in the order the template writes them.
const Keys& chinese_keys(bool four) {
  static const Keys k4{GB("左边:"), GB("上边:"), GB("宽度:"), GB("高度:")};
  static const Keys k2{GB("左边:"), GB("上边:")};
  return four ? k4 : k2;
}
const Keys& english_keys(bool four) {
  static const Keys k4{"left:", "top:", "width:", "height:"};
  static const Keys k2{"left:", "top:"};
  return four ? k4 : k2;
}

// `text` cut into declarations, each with the ";" that ends it (the last may
// have none).
std::vector<std::string_view> declarations(std::string_view text) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (at < text.size()) {
    // search_text counts positions from 1, so the position of ";" is also the 0-based index just
    // past it. In "left:5px;top:6px;" the first ";" is at index 8, semi is 9, and the piece is
    // "left:5px;".
    const int semi = search_text(text, ";", static_cast<int>(at) + 1);
    const size_t end = semi > 0 ? static_cast<size_t>(semi) : text.size();
    out.push_back(text.substr(at, end - at));
    at = end;
  }
  return out;
}

// `written` followed by the declarations of `text` that hold none of the
// `dropped` keys: those before the last dropped one joined by `joint`
// (each ended by ";"), those after it byte for byte.
Text with_other_declarations(Text written, std::string_view text, const Keys& dropped, std::string_view joint) {
  const std::vector<std::string_view> decls = declarations(text);
  // Stays -1 when nothing is dropped, and then every declaration is copied byte for byte.
  int last_dropped = -1;
  for (int i = 0; i < static_cast<int>(decls.size()); ++i)
    if (holds_any(decls[static_cast<size_t>(i)], dropped)) last_dropped = i;
  for (int i = 0; i < static_cast<int>(decls.size()); ++i) {
    const std::string_view d = decls[static_cast<size_t>(i)];
    if (i > last_dropped) {
      written += d;
    } else if (!holds_any(d, dropped)) {
      const Text kept = trim_spaces(d);
      // Skips blank pieces and lone ";" so that they do not pile up behind the new values.
      if (kept.empty() || kept == ";") continue;
      written += joint;
      written += kept;
      if (kept.back() != ';') written += ';';
    }
  }
  return written;
}

Keys joined(const Keys& a, const Keys& b) {
  Keys k = a;
  k.insert(k.end(), b.begin(), b.end());
  return k;
}

// The tag literals of the kinds whose size lives in their element block.
const Keys& tag_literals(ComponentKind kind, PageMode mode) {
  // Chinese pages are searched for the English tags too, so a tag line written in either language
  // is found. The blank that ends each literal keeps a longer tag name from matching.
  const bool cn = mode == PageMode::chinese;
  switch (kind) {
    case ComponentKind::button: {
      static const Keys c{GB("<输入域 "), "<INPUT "}, e{"<INPUT "};
      return cn ? c : e;
    }
    case ComponentKind::edit_box: {
      static const Keys c{GB("<输入域 "), "<INPUT ", GB("<文字区块 "), "<TEXTAREA "}, e{"<INPUT ", "<TEXTAREA "};
      return cn ? c : e;
    }
    case ComponentKind::combo_box: {
      static const Keys c{GB("<组合框 "), "<SELECT "}, e{"<SELECT "};
      return cn ? c : e;
    }
    case ComponentKind::picture_box: {
      static const Keys c{GB("<图片 "), "<IMG "}, e{"<IMG "};
      return cn ? c : e;
    }
    case ComponentKind::player: {
      static const Keys c{GB("<多媒体 "), "<EMBED "}, e{"<EMBED "};
      return cn ? c : e;
    }
    case ComponentKind::table: {
      static const Keys c{GB("<表格 "), "<TABLE "}, e{"<TABLE "};
      return cn ? c : e;
    }
    default: {
      static const Keys none;
      return none;
    }
  }
}

// Whether the kind's element size sits in a style attribute (else in width
// and height attributes).
bool size_in_style_attribute(ComponentKind kind) {
  return kind_descriptor(kind).code.geometry == GeometryRow::style_attribute;
}

// Replaces the value of the attribute `key` (at an attribute's place, never
// inside another attribute's value): up to the first blank or ">" after it
// (the end of the line when neither follows), or, for a value in quotes,
// through its closing quote.
void replace_attribute_value(Text& line, std::string_view key, std::string_view value) {
  // A missing key leaves the line as it is, so a tag with only one of the two size attributes gets
  // just that one changed.
  const std::optional<size_t> at = find_attribute_key(line, key);
  if (!at) return;
  const size_t start = *at + key.size();
  size_t end = line.size();
  if (start < line.size() && (line[start] == '"' || line[start] == '\'')) {
    // The search starts just past the opening quote, and the 1-based result already points beyond
    // the closing one. Both quotes are therefore replaced: width="80" with the value 120 becomes
    // width=120.
    const int close = search_text(line, std::string_view(&line[start], 1), static_cast<int>(start) + 2);
    if (close > 0) end = static_cast<size_t>(close);
  }
  // Handles a bare value, or one whose quote does not close on this line. In "width=80 height=30
  // >" the value starts at 6 and the blank is at index 8, so only "80" is replaced.
  if (end == line.size()) {
    for (std::string_view stop : {" ", ">"}) {
      const int s = search_text(line, stop, static_cast<int>(start) + 1);
      if (s > 0) end = std::min(end, static_cast<size_t>(s - 1));
    }
  }
  line.replace(start, end - start, value);
}

}  // namespace

bool rule_holds_size(ComponentKind kind) { return kind_descriptor(kind).code.geometry == GeometryRow::rule; }

std::optional<Text> rewrite_rule_line(std::string_view line, PageMode mode, RuleForm form, const Geometry& g) {
  const bool four = form != RuleForm::two_values;
  const Keys& cn = chinese_keys(four);
  const Keys& en = english_keys(four);
  bool chinese_template = false;
  if (mode == PageMode::chinese && holds_any(line, cn)) {
    chinese_template = true;
  } else if (mode == PageMode::english && form == RuleForm::four_values_from_left) {
    // On an English resize, a line holding "width:" but no "left:" is left alone; under
    // four_values the same line would be rewritten with all four values.
    if (!holds_whole(line, "left:")) return std::nullopt;
  } else if (!holds_any(line, en)) {
    return std::nullopt;
  }
  const Keys& keys = chinese_template ? cn : en;
  // The order must match that of the key lists. The two-key lists are the first half of the
  // four-key ones, so one array serves both.
  const Text* values[] = {&g.left, &g.top, &g.width, &g.height};
  Text written;
  // Text before the rule's "{" (a rule written on one line) stays in front.
  const int brace = search_text_backward(line, "{");
  size_t head = 0;
  if (brace > 0) {
    // The 1-based position of "{" is the index after it. For "#a{ left:1px;" head goes from 3 to
    // 4, and "#a{ " stays in front.
    head = static_cast<size_t>(brace);
    while (head < line.size() && line[head] == ' ') ++head;
    written.assign(line.substr(0, head));
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) written += ' ';
    written += keys[i];
    written += *values[i];
    written += "px;";
  }
  static const Keys cn4_en4 = joined(chinese_keys(true), english_keys(true));
  static const Keys cn2_en2 = joined(chinese_keys(false), english_keys(false));
  // Chinese mode drops both families, so an old English value cannot remain beside a new Chinese
  // one, or the reverse. With two values, width and height are not in the list and survive: for
  // left 10 and top 20, "left:1px; top:2px; width:80px;" becomes "left:10px; top:20px;
  // width:80px;".
  const Keys& dropped = mode == PageMode::chinese ? (four ? cn4_en4 : cn2_en2) : en;
  return with_other_declarations(std::move(written), line.substr(head), dropped, " ");
}

void rewrite_style_rule_geometry(const PageLines& lines, LineSpan rule, PageMode mode, RuleForm form, const Geometry& g,
                                 PagePatch& patch) {
  // A rule without its end gets no changes, since its last line is not known. The span includes
  // both end lines.
  if (!rule.closed()) return;
  for (int i = rule.first; i <= rule.last; ++i)
    if (std::optional<Text> line = rewrite_rule_line(lines[i], mode, form, g)) patch.set_line(lines, i, *line);
}

std::optional<Text> rewrite_style_attribute_size(std::string_view line, PageMode mode, const Geometry& g) {
  static const Keys cn{GB("宽度:"), GB("高度:")}, en{"width:", "height:"};
  static const Keys both = joined(cn, en);
  static const Keys style_names{GB("样式"), "style"};
  const auto holds_size_key = [&](const Keys& keys) {
    for (std::string_view k : keys)
      if (find_style_key(line, k, style_names)) return true;
    return false;
  };
  const bool chinese = mode == PageMode::chinese && holds_size_key(cn);
  if (!chinese && !holds_size_key(en)) return std::nullopt;
  // The attribute name follows the family of the size keys that were found, not the mode alone.
  const std::string_view attribute = chinese ? std::string_view(GB("样式=")) : "style=";
  const std::optional<size_t> at = find_attribute_key(line, attribute);
  if (!at) return std::nullopt;
  size_t start = *at + attribute.size();
  // The value: in quotes through the closing one, else to a blank or ">".
  size_t end = line.size();
  if (start < line.size() && (line[start] == '"' || line[start] == '\'')) {
    const int close = search_text(line, line.substr(start, 1), static_cast<int>(start) + 2);
    // Unlike replace_attribute_value, this moves inside the quotes and stops before the closing
    // one, so both quotes stay in the line.
    ++start;
    if (close > 0) end = static_cast<size_t>(close - 1);
  } else {
    for (std::string_view stop : {" ", ">"}) {
      const int s = search_text(line, stop, static_cast<int>(start) + 1);
      if (s > 0) end = std::min(end, static_cast<size_t>(s - 1));
    }
  }
  Text written(line.substr(0, start));
  written += chinese ? GB("宽度:") : Text("width:");
  written += g.width;
  written += chinese ? GB("px;高度:") : Text("px;height:");
  written += g.height;
  written += "px;";
  // The joint is empty because a blank would end an unquoted value. With 120 by 40,
  // "style=color:red;width:80px;height:30px;" becomes "style=width:120px;height:40px;color:red;".
  written = with_other_declarations(std::move(written), line.substr(start, end - start),
                                    mode == PageMode::chinese ? both : en, "");
  written += line.substr(end);
  return written;
}

std::optional<Text> rewrite_attribute_size(std::string_view line, PageMode mode, const Geometry& g) {
  static const Keys cn{GB("宽度="), GB("高度=")}, en{"width=", "height="};
  const auto holds_key = [&](const Keys& keys) {
    for (std::string_view k : keys)
      if (find_attribute_key(line, k)) return true;
    return false;
  };
  const Keys* pair = nullptr;
  // One key of a family is enough to choose it, and Chinese is tried first. Only that family's
  // attributes are then changed.
  if (mode == PageMode::chinese && holds_key(cn)) pair = &cn;
  else if (holds_key(en)) pair = &en;
  if (!pair) return std::nullopt;
  Text out(line);
  replace_attribute_value(out, (*pair)[0], g.width);
  // Searches the already changed line again, so a width value of a different length does not upset
  // the position of the height.
  replace_attribute_value(out, (*pair)[1], g.height);
  return out;
}

PagePatch patch_resized_geometry(const PageLines& lines, ComponentKind kind, PageMode mode, std::string_view component,
                                 const Geometry& g) {
  const Text name = name_in_page(lines, component);
  PagePatch patch;
  const LineSpan rule = find_style_rule(lines, name);
  const bool four = rule_holds_size(kind);
  rewrite_style_rule_geometry(lines, rule, mode, four ? RuleForm::four_values_from_left : RuleForm::two_values, g,
                              patch);
  // An opened rule is enough here, whereas the rule rewrite above needs a closed one. An unclosed
  // rule therefore stays unchanged while the tag can still get its size.
  if (!four && rule.opened()) {
    const LineSpan block = find_element_block(lines, name, element_tags(mode));
    const Keys& tags = tag_literals(kind, mode);
    for (int i = block.first; block.closed() && i < block.last; ++i) {
      // A line shared with the rule is skipped: this rewrite reads the unpatched line, so its
      // result would lack the geometry already set for the rule.
      if (rule.contains(i) || !holds_any(lines[i], tags)) continue;
      const std::optional<Text> line = size_in_style_attribute(kind) ? rewrite_style_attribute_size(lines[i], mode, g)
                                                                     : rewrite_attribute_size(lines[i], mode, g);
      if (line) patch.set_line(lines, i, *line);
    }
  }
  patch.end_with_line_end(lines);
  return patch;
}

// For the kinds whose rule holds the size, width and height are written on a move as well, so `g`
// must carry the current size. An empty width would be written as "width:px;".
PagePatch patch_moved_geometry(const PageLines& lines, ComponentKind kind, PageMode mode, std::string_view component,
                               const Geometry& g) {
  const Text name = name_in_page(lines, component);
  PagePatch patch;
  const RuleForm form = rule_holds_size(kind) ? RuleForm::four_values : RuleForm::two_values;
  rewrite_style_rule_geometry(lines, find_style_rule(lines, name), mode, form, g, patch);
  patch.end_with_line_end(lines);
  return patch;
}

}  // namespace corvane
