#include "codegen/content_sync.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "codegen/attribute_text.h"
#include "codegen/property_rows.h"
#include "codegen/tag_attributes.h"

namespace corvane {
namespace {

// The closed block of `tags` inside the element block of `name`, to the
// element's last closer of `tags`, when the page holds the component's
// style rule (closed or not).
LineSpan inner_block(const PageLines& lines, std::string_view name, const BlockTags& element, const BlockTags& inner) {
  if (!find_style_rule(lines, name).opened()) return {};
  const LineSpan block = find_element_block(lines, name, element);
  const LineSpan part = find_whole_block_within(lines, block, inner);
  return part.closed() ? part : LineSpan{};
}

// Puts `content` (whole lines) in place of the lines between the opener
// and the closer of `block` (a closed span whose lines hold `tags`). An
// empty block, its closer on the line after its opener or on the opener's
// own line, gets `closer` after the new lines; a block on one line is split
// there: its opener tag stays on its line and what followed the old closer
// follows the new one.
void put_block_content(const PageLines& lines, LineSpan block, const BlockTags& tags, const Text& content,
                       std::string_view closer, PagePatch& patch) {
  // Where the old closer stands on its line, and what follows it.
  auto after_closer = [&](std::string_view line) {
    int at = -1;
    for (std::string_view c : tags.closers) {
      const int p = search_text(line, c);
      if (p > 0 && (at < 0 || p < at)) at = p;
    }
    size_t end = line.size();
    if (at > 0) {
      for (std::string_view c : tags.closers)
        if (line.compare(static_cast<size_t>(at - 1), c.size(), c) == 0) end = static_cast<size_t>(at - 1) + c.size();
    }
    return std::pair{at, line.substr(std::min(end, line.size()))};
  };

  if (block.last == block.first) {
    // One line: its opener tag keeps the line, the old content goes, and
    // what followed the old closer follows the new one.
    const std::string_view line = lines[block.first];
    const auto [at, rest] = after_closer(line);
    int opener = -1;
    for (std::string_view o : tags.openers) {
      const int p = search_text(line, o);
      if (p > 0 && (opener < 0 || p < opener)) opener = p;
    }
    const int tag_end = search_text(line, ">", opener);
    const size_t head = tag_end > 0 && tag_end < at ? static_cast<size_t>(tag_end) : static_cast<size_t>(at - 1);
    Text replaced(line.substr(0, head));
    replaced += "\r\n";
    replaced += content;
    replaced += closer;
    replaced += rest;
    replaced += "\r\n";
    patch.set_lines(lines, block.first, 1, std::move(replaced));
  } else if (block.last == block.first + 1) {
    // An empty block: the new lines, then the closer in place of the old
    // one, with whatever followed it on its line.
    Text replaced = content;
    replaced += closer;
    replaced += after_closer(lines[block.last]).second;
    replaced += "\r\n";
    patch.set_lines(lines, block.last, 1, std::move(replaced));
  } else {
    patch.set_lines(lines, block.first + 1, block.last - block.first - 1, content);
  }
}

// A single-line input line ("类型=单行输入", "type=Text") with its text
// attribute holding `text` as the page writers write it: the whole text in
// one value, and no attribute for an empty text or a lone CR LF. Nullopt
// for an input line of another type (a password keeps no text) and for a
// line that reads so already.
std::optional<Text> input_line_with_text(std::string_view line, PageMode mode, std::string_view text) {
  const patching::EditBoxMarkers& m = patching::edit_box_markers();
  int marker = -1;
  for (std::string_view input : m.input.in(mode)) {
    const int at = search_whole(line, input);
    if (at > 0 && (marker < 0 || at < marker)) marker = at;
  }
  if (marker <= 0) return std::nullopt;
  const std::vector<TagAttribute> attributes = tag_at(line, static_cast<size_t>(marker - 1)).attributes;
  const TagAttribute* type = attribute_named(line, attributes, m.type_key.in(mode));
  if (!type) return std::nullopt;
  const std::string_view type_value = type->bare_value(line);
  if (type_value != GB("单行输入") && !equal_ignoring_ascii_case(type_value, "text")) return std::nullopt;
  const TagAttribute* old = attribute_named(line, attributes, m.text_key.in(mode));
  const bool empty = text.empty() || text == kCrLf;
  Text out;
  if (old) {
    size_t from = old->name_at;
    if (empty && from > 0 && line[from - 1] == ' ') --from;
    out = Text(line.substr(0, from));
    if (!empty) out += m.text_key.written(mode) + attribute_text(text);
    out.append(line.substr(old->value_end));
  } else {
    if (empty) return std::nullopt;
    out = Text(line.substr(0, type->value_end)) + " " + m.text_key.written(mode) + attribute_text(text) +
          Text(line.substr(type->value_end));
  }
  if (out == line) return std::nullopt;
  return out;
}

}  // namespace

Text table_rows_text(const ComponentReader& reader, ComponentRef table, PageMode mode) {
  const bool cn = mode == PageMode::chinese;
  const Text& row_open = cn ? GB("<表格行><表格列>") : Text("<TR><TD>");
  const Text& cell_open = cn ? GB("<表格列>") : Text("<TD>");
  const Text& cell_close = cn ? GB("</表格列>") : Text("</TD>");
  const Text& row_close = cn ? GB("</表格列></表格行>\r\n") : Text("</TD></TR>\r\n");
  const int rows = reader.row_count(table);
  const int columns = reader.column_count(table);
  Text out;
  for (int r = 0; r < rows && columns > 0; ++r) {
    for (int c = 0; c < columns; ++c) {
      out += c == 0 ? row_open : cell_open;
      out += html_text(reader.cell_text(table, r, c));
      out += c == columns - 1 ? row_close : cell_close;
    }
  }
  return out;
}

PagePatch patch_table_rows(const PageLines& lines, PageMode mode, std::string_view name, const Text& rows) {
  const bool cn = mode == PageMode::chinese;
  static const BlockTags chinese_table{{GB("<表格 "), "<TABLE "}, {GB("</表格>"), "</TABLE>"}};
  static const BlockTags english_table{{"<TABLE "}, {"</TABLE>"}};
  PagePatch patch;
  // The English element closer is "</DIV" with or without its bracket.
  const LineSpan part = inner_block(lines, name, element_tags(mode, true, cn), cn ? chinese_table : english_table);
  if (part.closed() && part.last > part.first) {
    const int between = part.last - part.first - 1;
    patch.set_lines(lines, part.first + 1, between, rows);
  }
  patch.end_with_line_end(lines);
  return patch;
}

PagePatch patch_text_box_content(const PageLines& lines, PageMode mode, std::string_view name, std::string_view text) {
  const bool cn = mode == PageMode::chinese;
  static const BlockTags chinese_font{{GB("<设置文字 "), "<FONT "}, {GB("</设置文字>"), "</FONT>"}};
  static const BlockTags english_font{{"<FONT "}, {"</FONT>"}};
  const BlockTags& font = cn ? chinese_font : english_font;
  PagePatch patch;
  const LineSpan block = inner_block(lines, name, element_tags(mode, true, false), font);
  if (block.closed()) {
    const Text& line_break = cn ? GB("<换行>\r\n") : Text("<BR>\r\n");
    put_block_content(lines, block, font, text_box_lines(text, line_break), cn ? GB("</设置文字>") : Text("</FONT>"),
                      patch);
  }
  patch.end_with_line_end(lines);
  return patch;
}

PagePatch patch_edit_box_content(const PageLines& lines, PageMode mode, std::string_view name, std::string_view text) {
  const patching::EditBoxMarkers& m = patching::edit_box_markers();
  PagePatch patch;
  LineSpan block;
  if (find_style_rule(lines, name).opened()) block = find_element_block(lines, name, element_tags(mode, false, false));
  if (block.closed()) {
    const BlockTags area_tags{m.area.in(mode), m.area_closer.in(mode)};
    LineSpan area = find_whole_block_within(lines, block, area_tags);
    // An older page's text, written unescaped, may hold the element's own
    // closer: the text area then closes after it.
    for (int i = block.last + 1; area.opened() && !area.closed() && i < lines.size(); ++i)
      if (holds_any(lines[i], area_tags.closers)) area.last = i;
    if (area.closed()) {
      put_block_content(lines, area, area_tags, text_area_lines(text), m.area_closer.written(mode), patch);
    } else if (!area.opened()) {
      for (int i = block.first; i <= block.last; ++i) {
        if (!holds_any(lines[i], m.input.in(mode))) continue;
        if (const std::optional<Text> line = input_line_with_text(lines[i], mode, text))
          patch.set_line(lines, i, *line);
        break;
      }
    }
  }
  patch.end_with_line_end(lines);
  return patch;
}

}  // namespace corvane
