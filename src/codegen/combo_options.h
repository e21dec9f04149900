// The items of a combo box, as its items dialog confirms them, written into
// the options of its list in the page source in place.
#pragma once

#include <string_view>
#include <vector>

#include "codegen/records.h"
#include "codegen/source_lines.h"

namespace corvane {

// The lines strictly between the opening and the closing line of the list
// part ("<组合框 " or "<SELECT " to "</组合框>" or "</SELECT>"; English mode
// the English tags only) inside the element block of combo box `name` give
// way to two lines per item: the option line, carrying the combo box's
// title ("<选项  标题=TITLE >", English "<OPTION value=TITLE >"), then the
// item's text, escaped (html_line_text). Nothing changes without the combo box's style rule, a closed
// element block or a closed list part that opens and closes on lines of
// its own.
PagePatch patch_combo_options(const PageLines& lines, PageMode mode, std::string_view name,
                              const std::vector<Text>& items, std::string_view title);

}  // namespace corvane
