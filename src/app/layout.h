// The main window's layout handlers: when the window moves, changes size or
// the splitter "分隔条1" is dragged, the panes are placed again by fixed
// formulas, and the designer window, a window inside the main window, is
// kept over the project tab area.
//
// The formulas give the designer window's place in screen coordinates (the
// main window's left and top plus a place inside it); the designer window
// lives inside the main window, so its left and top are those screen
// coordinates less the main window's left and top, and it moves with the
// main window by itself.
#pragma once

#include "platform/forms.h"

namespace corvane::app {

void on_main_window_moved(platform::Forms& forms);
void on_main_window_resized(platform::Forms& forms);
// `new_top` is the splitter's new top in the main window.
void on_main_splitter_moved(platform::Forms& forms, int new_top);

// Binds the three handlers above.
void bind_layout_handlers(platform::Forms& forms);

// The designer window, addressed in screen coordinates as the layout
// formulas address it. Before the designer window is loaded a read gives
// the value of its form (the start page reads as shown) and a write is kept
// until apply_pending_designer_writes, which the main window's set-up calls
// right after loading it.
int designer_screen_left(platform::Forms& forms);
int designer_screen_top(platform::Forms& forms);
void set_designer_screen_left(platform::Forms& forms, int screen_left);
void set_designer_screen_top(platform::Forms& forms, int screen_top);
int designer_get(platform::Forms& forms, std::string_view utf8_control, platform::Prop p);
void designer_set(platform::Forms& forms, std::string_view utf8_control, platform::Prop p, int value);
void apply_pending_designer_writes(platform::Forms& forms);

// The main window's client area, which the panes fill: the window's outer
// size less the frame the window system draws.
int main_client_width(platform::Forms& forms);
int main_client_height(platform::Forms& forms);

// The project tab control's width, from its place right of the left panel to
// just short of the client area's right edge, with `adjust` added.
int project_tabs_width(platform::Forms& forms, int adjust);

// The component box's left inside the HTML page, at the page's right edge.
int component_box_left(platform::Forms& forms);

// The width of the code editors on the project tab pages.
int tab_page_editor_width(platform::Forms& forms);

// The start page's designer window at the top of the project tab area,
// beside the left panel.
void place_start_page_designer(platform::Forms& forms);

// The designer window over the project tab area, when it is no larger than
// the layout last made it (5 pixels of height to spare): a size the user
// gave it stays. Otherwise nothing.
void place_designer_over_tabs(platform::Forms& forms);

}  // namespace corvane::app
