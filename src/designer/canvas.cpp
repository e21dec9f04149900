#include "designer/canvas.h"

#include "app/page_properties.h"
#include "app/ui.h"
#include "designer/component_menu.h"
#include "designer/handles.h"
#include "designer/placement.h"
#include "designer/selection.h"
#include "designer/tools.h"
#include "events/event_lists.h"
#include "model/program_state.h"

namespace corvane::designer {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

constexpr int kPropertyPage = 2;  // "属性" of "功能高级选择夹"
constexpr int kColourRow = 8;     // "背景颜色"

ComponentRef canvas_control(Forms& f) { return app::designer_control(f, "窗口画板"); }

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
  app::show_page_properties(f);
  // 2, 9. The colour row shows the canvas's own colour (whatever lies under
  // the mouse on the screen).
  f.set_grid_cell(app::main_control(f, "高级表格1"), kColourRow, 1,
                  app::colour_text(f.get_int(canvas, Prop::back_colour)));
  // 10, 11.
  f.set_int(app::main_control(f, "功能高级选择夹"), Prop::current_item, kPropertyPage);
  events::list_window_events(f);
}

void draw_placement_rubber_band(Forms& f, int x, int y) {
  ProgramState& s = state();
  if (s.rubber_band_active != 1) {
    s.rubber_band_active = 0;
    return;
  }
  const ComponentRef canvas = canvas_control(f);
  f.redraw(canvas);
  f.draw_focus_rect(canvas, s.place_press_x, s.place_press_y, x, y);
}

void cancel_tool_or_open_component_menu(Forms& f) {
  hide_handles(f);
  if (any_tool_not_normal(f)) {
    set_all_tools_normal(f);
  } else {
    open_component_menu(f, false);
  }
  f.set_int(app::kDesignerWindowRef, Prop::mouse_pointer, 0);
}

void bind_canvas(Forms& f) {
  const Text canvas = gb("窗口画板");
  f.bind(app::kDesignerWindow, canvas, EventKind::left_down,
         [&f](EventArgs& a) { arm_placement_and_select_page(f, a.x, a.y); });
  f.bind(app::kDesignerWindow, canvas, EventKind::mouse_move,
         [&f](EventArgs& a) { draw_placement_rubber_band(f, a.x, a.y); });
  f.bind(app::kDesignerWindow, canvas, EventKind::left_up,
         [&f](EventArgs& a) { place_new_component(f, a.x, a.y); });
  f.bind(app::kDesignerWindow, canvas, EventKind::right_down,
         [&f](EventArgs&) { cancel_tool_or_open_component_menu(f); });
}

}  // namespace corvane::designer
