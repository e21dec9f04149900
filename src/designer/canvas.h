// The design canvas "窗口画板": a left press selects the page and arms a
// placement, mouse moves draw the rubber band, the release places (see
// placement.h), a right press cancels an armed tool or opens the component
// menu.
#pragma once

#include "platform/forms.h"

namespace corvane::designer {

// Binds the canvas's four mouse handlers.
void bind_canvas(platform::Forms& forms);

// Left press at (x, y), canvas pixels: captures the mouse for the canvas,
// makes the page the selection with its rows and events, remembers the
// press point and starts the rubber band, whether a tool is armed or not.
void arm_placement_and_select_page(platform::Forms& forms, int x, int y);

// Mouse move to (x, y): while the rubber band is on, redraws the canvas and
// draws the focus rectangle from the press point to (x, y).
void draw_placement_rubber_band(platform::Forms& forms, int x, int y);

// Right press: hides the handles; an armed tool is cancelled (every tool in
// the normal look), otherwise the menu "组件操作" pops up with its two paste
// items (no component is selected there to act on). The designer
// window gets its default pointer back either way.
void cancel_tool_or_open_component_menu(platform::Forms& forms);

}  // namespace corvane::designer
