// The designer window's own events: created, close request, right press and
// mouse move on its own area, size change and the two scroll bars.
#pragma once

#include "common/text.h"
#include "platform/forms.h"

namespace corvane::designer {

// Binds the handlers below to the designer window and its scroll bars.
void bind_designer_window(platform::Forms& forms);

void on_designer_created(platform::Forms& forms);
// The designer window never closes on the user's request.
bool designer_can_close();
void on_designer_right_press(platform::Forms& forms);
void on_designer_mouse_move(platform::Forms& forms);
void on_designer_resized(platform::Forms& forms);
void on_designer_hscroll(platform::Forms& forms);
void on_designer_vscroll(platform::Forms& forms);
// The design view's scroll bars reach the whole page: their greatest
// positions become the canvas's width and height. Called wherever the
// page's size changes; the information pane's words of the size follow it.
void fit_scroll_range(platform::Forms& forms);

// The information text shown after a scroll.
Text scroll_info_text(int canvas_width, int canvas_height, int hpos, int vpos);

}  // namespace corvane::designer
