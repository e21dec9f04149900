#include "codegen/property_edits.h"

#include <algorithm>
#include <vector>

#include "codegen/attribute_text.h"
#include "codegen/tag_attributes.h"

namespace corvane::patching {
namespace {

// Every edit returns false when it writes nothing at all (not even the
// page's final CR LF).

bool edit_keys(const Call& c) {
  if (c.row.marker.empty()) {
    if (c.rule.closed())
      for (int i = c.rule.first; i <= c.rule.last; ++i) c.edit_line(i);
  } else {
    c.for_block_lines(c.row.marker.in(c.mode), [&](int i) { c.edit_line(i); });
  }
  return true;
}

// The caption is the line after the opener, or after the link line that
// wraps it; the other lines of the block stay.
bool edit_label_caption(const Call& c) {
  if (!c.block.closed()) return true;
  int link = -1;
  c.for_block_lines(c.row.marker.in(c.mode), [&](int i) { link = i; });
  const int caption = (link >= 0 ? link : c.block.first) + 1;
  if (caption < c.block.last) c.patch.set_line(c.lines, caption, c.value);
  return true;
}

Text link_opener_line(const Call& c) {
  return c.row.marker.written(c.mode) + c.row.key.written(c.mode) + c.value + ">\r\n";
}

const Literal& link_closer() {
  static const Literal closer = lit("</链接>", "</A>");
  return closer;
}

// A link line: edited where it holds the link key; without one, a link is
// wrapped around the caption line (the line after the opener).
bool edit_label_link(const Call& c) {
  if (!c.block.closed()) return true;
  bool linked = false;
  c.for_block_lines(c.row.marker.in(c.mode), [&](int i) {
    linked = true;
    c.edit_line(i);
  });
  if (linked) return true;
  const int size = c.block.last - c.block.first + 1;
  if (size == 1) return true;  // no line between opener and closer to put it on
  const Text closer = link_closer().written(c.mode) + "\r\n";
  const int caption = c.block.first + 1;
  c.patch.insert_before(caption, link_opener_line(c));
  c.patch.insert_before(size == 2 ? caption : caption + 1, closer);
  return true;
}

// A line that is nothing but one tag opened by one of `markers`.
bool lone_tag(std::string_view line, const Views& markers) {
  const std::string_view t = trim_spaces_view(line);
  if (t.empty() || t.back() != '>' || search_text(t, "<", 2) > 0) return false;
  for (std::string_view m : markers)
    if (t.substr(0, m.size()) == m) return true;
  return false;
}

// A picture box's link: an address edits the link lines, or wraps a link
// around the picture; "XXX" or an empty address drops the link.
bool edit_picture_link(const Call& c) {
  if (!c.block.closed()) return true;
  const Views markers = c.row.marker.in(c.mode);
  std::vector<int> link_lines;
  c.for_block_lines(markers, [&](int i) { link_lines.push_back(i); });
  const Text address = without_line_breaks(c.raw);
  if (address.empty() || address == "XXX") {
    if (link_lines.empty()) return true;
    // Only a wrapper of lines of their own is dropped: a link that shares
    // its line with other code stays, as does its closer.
    for (int i : link_lines)
      if (!lone_tag(c.lines[i], markers)) return true;
    const Views closers = link_closer().in(c.mode);
    for (int i = c.block.first; i <= c.block.last; ++i) {
      const std::string_view t = trim_spaces_view(c.lines[i]);
      const bool closer = std::find(closers.begin(), closers.end(), t) != closers.end();
      if (closer || std::find(link_lines.begin(), link_lines.end(), i) != link_lines.end())
        c.patch.replace(i, 1, Text());
    }
    return true;
  }
  if (!link_lines.empty()) {
    for (int i : link_lines) c.edit_line(i);
    return true;
  }
  static const Literal opener = lit("<定义元素 ", "<DIV ");
  static const Literal picture_closer = lit("</图片>", "</IMG>");
  const Views openers = opener.in(c.mode), closers = picture_closer.in(c.mode);
  const Text wrapper_open = link_opener_line(c), wrapper_close = link_closer().written(c.mode) + "\r\n";
  // Lines go in after block lines, never after its last line.
  for (int i = c.block.first; i < c.block.last; ++i) {
    if (holds_any(c.lines[i], openers)) c.patch.insert_before(i + 1, wrapper_open);
    if (holds_any(c.lines[i], closers)) c.patch.insert_before(i + 1, wrapper_close);
  }
  return true;
}

// The rest of a tag line from its style attribute on ("样式", English
// "style"), or nullopt when it has none.
std::optional<std::string_view> style_tail(std::string_view line, PageMode mode) {
  const std::optional<size_t> at = find_attribute_key(line, edit_box_markers().style.written(mode));
  if (!at) return std::nullopt;
  return line.substr(*at);
}

// An input line rebuilt for `type`: "<输入域 类型=" (English "<INPUT type="),
// the type, the text attribute when `text` is set, and the old line's style
// on. A line without a style keeps its text and has its type and text
// values replaced where they stand; a text-area opener without one becomes
// a plain input line.
Text input_line(std::string_view line, PageMode mode, std::string_view type, const std::optional<Text>& text,
                bool from_area) {
  const EditBoxMarkers& m = edit_box_markers();
  const Views type_keys = m.type_key.in(mode), text_keys = m.text_key.in(mode);
  const std::optional<std::string_view> tail = style_tail(line, mode);
  if (!tail && !from_area) {
    Text out(line);
    if (std::optional<Text> t = edit_key(out, type_keys, m.type_key.written(mode), type, Term::attribute))
      out = std::move(*t);
    if (text)
      if (std::optional<Text> t = edit_key(out, text_keys, m.text_key.written(mode), *text, Term::attribute))
        out = std::move(*t);
    return out;
  }
  Text out = mode == PageMode::chinese ? GB("<输入域 类型=") : Text("<INPUT type=");
  out += type;
  if (text && !text->empty()) {
    out += ' ';
    out += m.text_key.written(mode);
    out += *text;
  }
  out += ' ';
  if (tail) out += *tail;
  else out += '>';
  return out;
}

// The lines of an edit box's text as its input line's text value; none for
// an empty text, which a newly placed box does not carry either.
std::optional<Text> text_value_of_lines(const std::vector<Text>& lines) {
  if (lines.empty() || (lines.size() == 1 && lines.front().empty())) return std::nullopt;
  return attribute_text_of_lines(lines);
}

// The text area of the edit box's block: its opener inside the block, its
// closer the first line from there on that closes it, inside the block or
// after it.
LineSpan find_text_area(const Call& c) {
  const EditBoxMarkers& m = edit_box_markers();
  const Views openers = m.area.in(c.mode), closers = m.area_closer.in(c.mode);
  LineSpan area = find_block_within(c.lines, c.block, BlockTags{openers, closers});
  if (area.opened() && !area.closed())
    for (int i = c.block.last + 1; i < c.lines.size() && area.last < 0; ++i)
      if (holds_any(c.lines[i], closers)) area.last = i;
  return area;
}

bool edit_edit_box_size(const Call& c) {
  if (!c.block.closed()) return true;
  const EditBoxMarkers& m = edit_box_markers();
  const LineSpan area = find_text_area(c);
  if (!area.opened()) {
    c.for_block_lines(m.input.in(c.mode), [&](int i) { c.edit_line(i); });
  } else if (c.row.property == PatchProperty::width) {
    if (area.closed()) c.edit_line(area.first);
  } else {
    c.for_block_lines(m.area.in(c.mode), [&](int i) { c.edit_line(i); });
  }
  return true;
}

bool edit_area_key(const Call& c) {
  if (!c.block.closed() || !find_text_area(c).opened()) return false;
  return edit_keys(c);
}

// The text an edit box's input line shows carries over into its text area,
// and the text area's first line back into the input line.
bool edit_input_mode(const Call& c) {
  if (!c.block.closed()) return true;
  const EditBoxMarkers& m = edit_box_markers();
  const LineSpan area = find_text_area(c);
  const bool to_area = c.value == (c.chinese() ? GB("多行输入") : Text("TEXTAREA"));
  if (to_area) {
    if (area.opened()) return false;
    c.for_block_lines(m.input_to_area.in(c.mode), [&](int i) {
      const std::string_view line = c.lines[i];
      const Text text = attribute_value(line, m.text_key.in(c.mode));
      Text lines = c.chinese() ? GB("<文字区块 行数=") : Text("<TEXTAREA rows=");
      lines += attribute_text(c.cells.rows, false);
      lines += c.chinese() ? GB(" 列数=") : Text(" cols=");
      lines += attribute_text(c.cells.columns, false);
      lines += ' ';
      const std::optional<std::string_view> tail = style_tail(line, c.mode);
      lines += tail ? *tail : std::string_view(">");
      lines += "\r\n";
      // A value of several lines (an encoded line break between them) gives
      // the text area back its lines.
      if (!text.empty())
        for_each_piece(text, kEncodedLineBreak,
                       [&](std::string_view piece) { lines += line_without_declaration_look(piece) + "\r\n"; });
      lines += m.area_closer.written(c.mode) + "\r\n";
      c.patch.replace(i, 1, std::move(lines));
    });
    return true;
  }
  if (!area.opened()) {
    c.for_block_lines(m.input.in(c.mode), [&](int i) {
      const Text text = attribute_value(c.lines[i], m.text_key.in(c.mode));
      c.patch.set_line(c.lines, i, input_line(c.lines[i], c.mode, c.value, text_value_of_lines({text}), false));
    });
    return true;
  }
  // Back from a text area: its opener becomes the input line; its content
  // and closer go, when they lie inside the block.
  const bool whole = area.closed() && area.last <= c.block.last;
  const Views openers = m.area.in(c.mode), dropped = m.dropped_area_closer.in(c.mode);
  for (int i = c.block.first; i <= c.block.last; ++i) {
    const std::string_view line = c.lines[i];
    if (whole && i == area.first) {
      // Every line of the text stays, in the one value.
      std::vector<Text> text;
      for (int k = area.first + 1; k < area.last; ++k) text.emplace_back(c.lines[k]);
      c.patch.replace(i, area.last - area.first + 1,
                      input_line(line, c.mode, c.value, text_value_of_lines(text), true) + "\r\n");
      i = area.last;
    } else if (holds_any(line, openers)) {
      c.patch.set_line(c.lines, i, input_line(line, c.mode, c.value, std::nullopt, true));
    } else if (holds_any(line, dropped)) {
      c.patch.replace(i, 1, Text());
    }
  }
  return true;
}

// A type change rebuilds the button's input lines; a submit button gets a
// form line after the block's opener unless the block has one, the other
// types lose it.
bool edit_button_type(const Call& c) {
  if (!c.block.closed()) return true;
  static const Literal form_seen = lit("<表单 ", "<FORM ");
  static const Literal form_dropped = lit("<表单 ", "<FORM ", false);
  static const Literal form_line =
      lit("<表单 名称=xxx 提交地址=xxx 方式=post > ", "<FORM name=xxx action=xxx method=post > ");
  const bool submit = c.value == (c.chinese() ? GB("提交按钮") : Text("Submit"));
  const Views input = c.row.marker.in(c.mode), seen = form_seen.in(c.mode), dropped = form_dropped.in(c.mode);
  bool has_form = false;
  c.for_block_lines(seen, [&](int) { has_form = true; });
  // The form line goes inside the block: a block of one line gets none.
  if (submit && !has_form && c.block.first < c.block.last)
    c.patch.insert_before(c.block.first + 1, form_line.written(c.mode) + "\r\n");
  const Text caption = attribute_text(c.cells.caption, false);
  for (int i = c.block.first; i <= c.block.last; ++i) {
    const std::string_view line = c.lines[i];
    if (holds_any(line, input)) {
      Text rebuilt;
      if (const std::optional<std::string_view> tail = style_tail(line, c.mode)) {
        rebuilt = c.chinese() ? GB("<输入域 类型=") : Text("<INPUT type=");
        rebuilt += c.value;
        rebuilt += c.chinese() ? GB(" 标题=") : Text(" value=");
        rebuilt += caption + " ";
        rebuilt += *tail;
      } else {
        rebuilt = input_line(line, c.mode, c.value, caption, false);
      }
      c.patch.set_line(c.lines, i, rebuilt);
    } else if (!submit && holds_any(line, dropped)) {
      c.patch.replace(i, 1, Text());
    }
  }
  return true;
}

// A player's hidden attribute hides it whatever its value, so it stands
// only while true. True sets the value where the key stands, or inserts the
// attribute as the generators write it: after the loop attribute (before
// any event attributes), else after the tag's name, Chinese after two
// blanks. False drops the key, its value and the blanks before it, which
// leaves an older page as the generators write it today; a page without
// the attribute keeps its text.
bool edit_flag(const Call& c) {
  const std::optional<Text> word = choice_word(c.raw, c.mode, {{"真", "true"}, {"假", "false"}});
  if (!word) return false;
  const bool on = *word == (c.chinese() ? GB("真") : Text("true"));
  static const Literal after = lit("循环播放=", "loop=");
  const Views keys = c.keys(), markers = c.row.marker.in(c.mode);
  int first_marker = -1;
  bool has_key = false;
  c.for_block_lines(markers, [&](int i) {
    if (first_marker < 0) first_marker = i;
    const std::string_view line = c.lines[i];
    const std::optional<KeyAt> k = find_key(line, keys);
    if (!k) return;
    has_key = true;
    if (on) {
      c.edit_line(i);
      return;
    }
    const size_t end = value_end(line, k->at + k->key.size(), c.row.term);
    if (end == std::string_view::npos) return;
    size_t from = k->at;
    while (from > 0 && line[from - 1] == ' ') --from;
    Text out(line.substr(0, from));
    out.append(line.substr(end));
    c.patch.set_line(c.lines, i, out);
  });
  if (!on || has_key || first_marker < 0) return true;
  const std::string_view line = c.lines[first_marker];
  size_t at = std::string_view::npos;
  if (const std::optional<KeyAt> loop = find_key(line, after.in(c.mode)))
    at = value_end(line, loop->at + loop->key.size(), Term::attribute);
  if (at == std::string_view::npos) {
    const std::optional<KeyAt> tag = find_key(line, markers);
    if (!tag) return true;
    at = tag->at + trim_spaces_view(tag->key).size();
  }
  Text out(line.substr(0, at));
  out += c.chinese() ? "  " : " ";
  out += c.row.key.written(c.mode);
  out += c.value;
  out.append(line.substr(at));
  c.patch.set_line(c.lines, first_marker, out);
  return true;
}

}  // namespace

bool run_edit(const Call& c) {
  switch (c.row.edit) {
    case Edit::key: return edit_keys(c);
    case Edit::edit_box_size: return edit_edit_box_size(c);
    case Edit::area_key: return edit_area_key(c);
    case Edit::label_caption: return edit_label_caption(c);
    case Edit::label_link: return edit_label_link(c);
    case Edit::picture_link: return edit_picture_link(c);
    case Edit::button_type: return edit_button_type(c);
    case Edit::input_mode: return edit_input_mode(c);
    case Edit::flag: return edit_flag(c);
  }
  return false;
}

}  // namespace corvane::patching
