#include "designer/canvas.h"

#include "designer/component_menu.h"
#include "designer/handles.h"
#include "designer/hooks.h"
#include "designer/placement.h"
#include "designer/selection.h"
#include "designer/tools.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/kind_table.h"
#include "model/program_state.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

constexpr int kPropertyPage = 2;  // "属性" of "功能高级选择夹"

ComponentRef canvas_control(Forms& f) { return ui::designer_control(f, designer_window::kCanvas); }

}  // namespace

void arm_placement_and_select_page(Forms& f, int x, int y) {
  ProgramState& s = state();
  const ComponentRef canvas = canvas_control(f);
  // The release of this gesture reaches the canvas wherever it happens.
  f.set_capture(canvas);
  // A press on the canvas may start a rubber band and arm a placement; the page is selected.
  s.surface.gesture = Gesture::placement_pending;
  hide_handles(f);
  select_page();
  s.surface.place_press_x = x;
  s.surface.place_press_y = y;
  // The page's rows; of the grid's editor controls only the page's two
  // stay visible.
  show_page_properties(f);
  // The colour row shows the canvas's own colour (whatever lies under
  // the mouse on the screen).
  f.set_grid_cell(ui::main_control(f, main_window::kPropertyGrid), page_row(Property::background_colour), 1,
                  ui::colour_text(f.get_int(canvas, Prop::back_colour)));
  // The property page of the left panel, with the page's events.
  f.set_int(ui::main_control(f, main_window::kFunctionTabs), Prop::current_item, kPropertyPage);
  list_page_events(f);
}

void draw_placement_rubber_band(Forms& f, int x, int y) {
  ProgramState& s = state();
  if (s.surface.gesture != Gesture::rubber_band && s.surface.gesture != Gesture::placement_pending) return;
  // The band of the move before gives way to the new one; only their
  // outlines are drawn again, not the page under them.
  f.draw_focus_rect(canvas_control(f), s.surface.place_press_x, s.surface.place_press_y, x, y);
}

void cancel_tool_or_open_component_menu(Forms& f) {
  hide_handles(f);
  if (any_tool_not_normal(f)) {
    set_all_tools_normal(f);
  } else {
    open_component_menu(f, false);
  }
  f.set_int(ui::kDesignerWindowRef, Prop::mouse_pointer, 0);
}

void bind_canvas(Forms& f) {
  const Text canvas = gb(designer_window::kCanvas);
  f.bind(WindowId::designer, canvas, EventKind::left_down,
         [&f](EventArgs& a) { arm_placement_and_select_page(f, a.x, a.y); });
  f.bind(WindowId::designer, canvas, EventKind::mouse_move,
         [&f](EventArgs& a) { draw_placement_rubber_band(f, a.x, a.y); });
  f.bind(WindowId::designer, canvas, EventKind::left_up, [&f](EventArgs& a) { place_new_component(f, a.x, a.y); });
  f.bind(WindowId::designer, canvas, EventKind::right_down,
         [&f](EventArgs&) { cancel_tool_or_open_component_menu(f); });
}

}  // namespace corvane::designer
