// Keyboard input and mouse buttons inside design components: Enter in an
// edit box and the right release on a rectangle bar (the arrow keys of a
// combo box and a text box's text: code_sync.h).
#pragma once

#include "platform/forms.h"

namespace corvane::designer {

// Enter (character 13) typed into the edit box `edit_box`: while the grid's
// input mode reads "单行输入", its lines are joined (every CR LF removed) and
// it becomes single-line.
void join_design_edit_box_lines(platform::Forms& forms, ComponentRef edit_box, int character);

// The right release on a rectangle bar ends a drag and a pending placement.
void end_rectangle_bar_right_press(platform::Forms& forms);

}  // namespace corvane::designer
