// The main window's layout handlers: when the window moves, changes size or
// the splitter "分隔条1" is dragged, the panes are placed again by fixed
// formulas (helpers in ui/layout.h), and the designer window, a window inside
// the main window, is kept over the project tab area.
#pragma once

#include "platform/forms.h"

namespace corvane::app {

void on_main_window_moved(platform::Forms& forms);
void on_main_window_resized(platform::Forms& forms);
// `new_top` is the splitter's new top in the main window.
void on_main_splitter_moved(platform::Forms& forms, int new_top);

// The smallest client area the main window may be given: as wide as both
// toolbars and the mode switches need, and as high as a tab area that holds
// the grid's header and two rows with the event list below, and a row of the
// component box's tools. Smaller, a control could not be reached.
void keep_room_for_every_control(platform::Forms& forms);

// Binds the three handlers above.
void bind_layout_handlers(platform::Forms& forms);

}  // namespace corvane::app
