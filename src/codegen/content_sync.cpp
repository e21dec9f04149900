#include "codegen/content_sync.h"

#include <utility>

#include "codegen/attribute_text.h"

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
  if (!block.closed()) {
    patch.end_with_line_end(lines);
    return patch;
  }
  const Text& line_break = cn ? GB("<换行>\r\n") : Text("<BR>\r\n");
  const Text content = text_box_lines(text, line_break);
  const Text& closer = cn ? GB("</设置文字>") : Text("</FONT>");

  // Where the old closer stands on its line, and what follows it.
  auto after_closer = [&](std::string_view line) {
    int at = -1;
    for (std::string_view c : font.closers) {
      const int p = search_text(line, c);
      if (p > 0 && (at < 0 || p < at)) at = p;
    }
    size_t end = line.size();
    if (at > 0) {
      for (std::string_view c : font.closers)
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
    for (std::string_view o : font.openers) {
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
    // An empty block: the new lines, then the mode's closer in place of the
    // old one, with whatever followed it on its line.
    Text replaced = content;
    replaced += closer;
    replaced += after_closer(lines[block.last]).second;
    replaced += "\r\n";
    patch.set_lines(lines, block.last, 1, std::move(replaced));
  } else {
    patch.set_lines(lines, block.first + 1, block.last - block.first - 1, std::move(content));
  }
  patch.end_with_line_end(lines);
  return patch;
}

}  // namespace corvane
