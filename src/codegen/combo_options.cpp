/*
 * Replaces the option lines of one combo box in the page source. The style rule, the element block
 * and the list part are located in that order, and the first one missing ends the work with an
 * empty patch.
 */
#include "codegen/combo_options.h"

#include "codegen/attribute_text.h"

namespace corvane {

PagePatch patch_combo_options(const PageLines& lines, PageMode mode, std::string_view name,
                              const std::vector<Text>& items, std::string_view title) {
  PagePatch patch;
  const bool chinese = mode == PageMode::chinese;
  if (!find_style_rule(lines, name).closed()) return patch;
  const LineSpan block = find_element_block(lines, name, element_tags(mode, true, false));
  if (!block.closed()) return patch;
  static const Text chinese_list = gb("<组合框 "), chinese_list_end = gb("</组合框>");
  const BlockTags list_tags = chinese ? BlockTags{{chinese_list, "<SELECT "}, {chinese_list_end, "</SELECT>"}}
                                      : BlockTags{{"<SELECT "}, {"</SELECT>"}};
  const LineSpan list = find_whole_block_within(lines, block, list_tags);
  if (!list.closed() || list.last == list.first) return patch;
  const Text option = (chinese ? GB("<选项  标题=") : Text("<OPTION value=")) + attribute_text(title) + " >\r\n";
  Text options;
  for (const Text& item : items) {
    options += option;
    options += html_line_text(item);
    options += "\r\n";
  }
  patch.set_lines(lines, list.first + 1, list.last - list.first - 1, std::move(options));
  patch.end_with_line_end(lines);
  return patch;
}

}  // namespace corvane
