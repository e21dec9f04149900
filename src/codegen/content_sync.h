// What a user types into a design table's cells, a design text box or a
// design edit box, carried into the component's element block in place.
// Texts go in escaped (html_text), as the whole-page generators write them.
#pragma once

#include <string_view>

#include "codegen/component_reader.h"
#include "codegen/source_lines.h"

namespace corvane {

// The rows of table `table`, one line per row ended by CR LF, each cell
// wrapped in "<表格行><表格列>" … "</表格列></表格行>" (English "<TR><TD>" …
// "</TD></TR>"); "" for a table without rows or columns.
Text table_rows_text(const ComponentReader& reader, ComponentRef table, PageMode mode);

// Puts `rows` in place of every line between the opening and the closing
// line of the table part ("<表格 " or "<TABLE " to "</表格>" or "</TABLE>";
// English mode the English tags only) inside the element block of table
// `name`. Nothing changes without the table's style rule, a closed element
// block or a closed table part.
PagePatch patch_table_rows(const PageLines& lines, PageMode mode, std::string_view name, const Text& rows);

// Puts the lines of `text` (a text box's text as the control holds it,
// lines split at CR LF), each followed by "<换行>" (English "<BR>") and CR LF,
// in place of the lines of the font block ("<设置文字 " or "<FONT " to
// "</设置文字>" or "</FONT>"; English mode the English tags only) inside the
// element block of text box `name`. An empty block, its closer on the line
// after its opener or on the opener's own line, gets the mode's closer
// ("</设置文字>", "</FONT>") after the new lines; a block on one line is
// split there: its opener tag stays on its line and what followed the old
// closer follows the new one. Nothing changes without the text box's style
// rule, a closed element block or a closed font block.
PagePatch patch_text_box_content(const PageLines& lines, PageMode mode, std::string_view name, std::string_view text);

// Puts what edit box `name` holds (`text`, as the control holds it, lines
// ended by CR LF) into its element block as the page writers write it: a
// text area's lines, each written by html_line_text, in place of the lines
// between its opener and closer ("<文字区块 " to "</文字区块>", English
// "<TEXTAREA " to "</TEXTAREA>"; an empty or one-line area as a text box's
// font block); a single-line input's ("类型=单行输入", "type=Text") text
// attribute ("标题=", English "value=") set to the whole text, or dropped
// for an empty text or a lone CR LF. A password input keeps no text and is
// left as it is. Nothing changes without the edit box's style rule or a
// closed element block.
PagePatch patch_edit_box_content(const PageLines& lines, PageMode mode, std::string_view name, std::string_view text);

}  // namespace corvane
