// Layout helpers of the main window that every handler folder uses: the
// designer window's place over the project tab area, the main window's client
// area, and the widths the panes take from it.
//
// The layout formulas give the designer window's place in screen coordinates
// (the main window's left and top plus a place inside it); the designer
// window lives inside the main window, so its left and top are those screen
// coordinates less the main window's left and top, and it moves with the
// main window by itself.
#pragma once

#include <string_view>

#include "platform/forms.h"

namespace corvane::ui {

// The designer window, addressed in screen coordinates as the layout
// formulas address it. Before the designer window is loaded a read gives
// the value of its form (the start page reads as shown) and a write is kept
// until apply_pending_designer_writes, which the main window's set-up calls
// right after loading it.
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

// The width the HTML editor takes on its page: up to the component box
// while the box shows, across the page otherwise.
int html_code_area_width(platform::Forms& forms);

// The HTML editor across that area or, while the conversion side editor
// shows, its left half with the side editor beside it up to the area's
// end: neither lies under the component box.
void fit_html_code_area(platform::Forms& forms);

// The component box's tools in the rows its height holds: every row, or as
// many as fit from the row its scroll bar stands at, the scroll bar shown
// then and the rows out of reach hidden, so that no tool hangs over the
// box's edge or lies under its caption.
void fit_tools_in_component_box(platform::Forms& forms);

// The start page's designer window at the top of the project tab area,
// beside the left panel.
void place_start_page_designer(platform::Forms& forms);

// The designer window over the project tab area, when it is no larger than
// the layout last made it (5 pixels of height to spare): a size the user
// gave it stays. Otherwise nothing.
void place_designer_over_tabs(platform::Forms& forms);

// The canvas at the page's size (ProgramState::page_size), whatever the
// designer window's: the layout never changes what the user stored, and a
// page larger than the view shows inside the scroll bars. Inside the scroll
// bars' places while the start page shows (which then spreads it over the
// whole window) or before any page has a size.
void fit_canvas_to_page(platform::Forms& forms);

// Keeps `title` as the page's title (ProgramState::page_title) and shows it
// as the designer window's caption, which only shows it.
void set_page_title(platform::Forms& forms, const Text& title);
// The designer window's caption showing the page's title as kept again.
void show_page_title(platform::Forms& forms);

// Lays out the design view for the HTML page: the tab control's width, the
// designer window over it, the canvas (fit_canvas_to_page) and the scroll
// bars.
void lay_out_design_view(platform::Forms& forms);

// The designer window's scroll bars along the right and bottom edges of its
// client area, the vertical one down to the corner: a page larger than the
// room shows only inside them, whatever its size.
void place_designer_scroll_bars(platform::Forms& forms);

// The designer window's place and size in the design view's layout, one
// for every placement (a new page, a tab change, a move, a resize, a
// splitter drag), so that none of them takes the others' for a size the user
// gave: over the HTML editor on its tab page, from the editor's top left
// corner down to its bottom and across to the component box (to the editor's
// right edge while the box is hidden), so that no part of the editor shows
// around it. Remembers the size it gave as the
// designer's initial size.
void place_designer_window(platform::Forms& forms);

}  // namespace corvane::ui
