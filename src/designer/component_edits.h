// Keyboard input and mouse buttons inside design components: Enter in an
// edit box, the arrow keys in a combo box, a change of a text box's text and
// the right release on a rectangle bar.
#pragma once

#include "platform/forms.h"

namespace corvane::designer {

// Enter (character 13) typed into the edit box `edit_box`: while the grid's
// input mode reads "单行输入", its lines are joined (every CR LF removed) and
// it becomes single-line.
void join_design_edit_box_lines(platform::Forms& forms, ComponentRef edit_box, int character);

// An arrow key (37 to 40) in a combo box moves the current combo box by one
// pixel and its handles with it.
void nudge_combo_box_by_key(platform::Forms& forms, int key);

// Any change of a text box's text.
void mark_text_box_edited();

// The right release on a rectangle bar ends a drag and a pending placement.
void end_rectangle_bar_right_press(platform::Forms& forms);

}  // namespace corvane::designer
