#include "designer/canvas.h"

#include "designer/component_menu.h"
#include "designer/handles.h"
#include "designer/hooks.h"
#include "designer/placement.h"
#include "designer/selection.h"
#include "designer/tools.h"
#include "model/program_state.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

constexpr int kPropertyPage = 2;  // "属性" of "功能高级选择夹"
constexpr int kColourRow = 8;     // "背景颜色"

ComponentRef canvas_control(Forms& f) { return ui::designer_control(f, "窗口画板"); }

}  // namespace

void arm_placement_and_select_page(Forms& f, int x, int y) {
  ProgramState& s = state();
  const ComponentRef canvas = canvas_control(f);
  // 1. The release of this gesture reaches the canvas wherever it happens.
  f.set_capture(canvas);
  // 3 to 6.
  s.dragging_component = 0;
  s.rubber_band_active = 1;
  s.placement_pending = 1;
  hide_handles(f);
  select_page();
  s.place_press_x = x;
  s.place_press_y = y;
  // 7, 8. The page's rows; of the grid's editor controls only the page's two
  // stay visible.
  show_page_properties(f);
  // 2, 9. The colour row shows the canvas's own colour (whatever lies under
  // the mouse on the screen).
  f.set_grid_cell(ui::main_control(f, "高级表格1"), kColourRow, 1,
                  ui::colour_text(f.get_int(canvas, Prop::back_colour)));
  // 10, 11.
  f.set_int(ui::main_control(f, "功能高级选择夹"), Prop::current_item, kPropertyPage);
  list_page_events(f);
}

void draw_placement_rubber_band(Forms& f, int x, int y) {
  ProgramState& s = state();
  if (s.rubber_band_active != 1) {
    s.rubber_band_active = 0;
    return;
  }
  // The band of the move before gives way to the new one; only their
  // outlines are drawn again, not the page under them.
  f.draw_focus_rect(canvas_control(f), s.place_press_x, s.place_press_y, x, y);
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
  const Text canvas = gb("窗口画板");
  f.bind(ui::kDesignerWindow, canvas, EventKind::left_down,
         [&f](EventArgs& a) { arm_placement_and_select_page(f, a.x, a.y); });
  f.bind(ui::kDesignerWindow, canvas, EventKind::mouse_move,
         [&f](EventArgs& a) { draw_placement_rubber_band(f, a.x, a.y); });
  f.bind(ui::kDesignerWindow, canvas, EventKind::left_up,
         [&f](EventArgs& a) { place_new_component(f, a.x, a.y); });
  f.bind(ui::kDesignerWindow, canvas, EventKind::right_down,
         [&f](EventArgs&) { cancel_tool_or_open_component_menu(f); });
}

}  // namespace corvane::designer
