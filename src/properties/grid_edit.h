// Editing the property grid "高级表格1": a value typed into a cell goes to
// what the grid shows (the page, or the component of the grid's target),
// the component's design record is rebuilt and its code in the page source
// patched; starting to edit a row that applies nothing beeps.
#pragma once

#include "platform/forms.h"

namespace corvane::properties {

// The start of a cell's editing in row `row`: one beep for a row whose
// value applies nothing (the name row, most visibility rows and the page's
// "窗口类名"). The edit goes on.
void warn_on_read_only_property_row(platform::Forms& forms, int row);

// The start of a cell's editing in row `row`: the value it holds is kept
// for a refused edit, and a row that applies nothing beeps.
void start_property_grid_edit(platform::Forms& forms, int row);

// The end of a cell's editing in row `row`, column `column`.
//
// The page: rows 2 to 5 become the canvas's place and size, row 6 the page
// title, rows 8 and 9 the page's background colour and picture (the canvas
// takes a colour of "#" and six hexadecimal digits; the page source's body
// line takes both, in place, while dynamic generation is on).
//
// A component: rows 2 to 5 become its place and size, row 6 a caption
// (labels, buttons, radio buttons, check boxes) and rows 6 to 9 a table's
// row height, column width, row and column count; its design record is
// rebuilt and the edited property written into the page source (a table's
// rows after a new row or column count; the code of a radio button or check
// box renamed after its caption). A number is read from the front of its
// text ("12abc" gives 12, "abc" 0) and the grid shows the number applied.
// A "|" typed into a value is stored as "｜". A row that applies nothing
// shows its value again; so does a property name typed over in column 0.
// A value holding a character GB2312 cannot store is refused: the cell
// reads as before its edit, nothing else changes, and the information pane
// names the character.
void apply_property_grid_edit(platform::Forms& forms, int row, int column);

// Binds the grid's edit events and the editor controls laid over it.
void bind_property_grid(platform::Forms& forms);

}  // namespace corvane::properties
