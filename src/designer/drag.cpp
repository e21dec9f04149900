#include "designer/drag.h"

#include <string>

#include "designer/code_sync.h"
#include "designer/handles.h"
#include "designer/selection.h"
#include "model/program_state.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::Forms;
using platform::Prop;

int drag_extra_offset(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::edit_box:
    case ComponentKind::table: return 2;
    case ComponentKind::combo_box: return 3;
    default: return 0;
  }
}

void drag_component(Forms& f, ComponentKind kind) {
  ProgramState& s = state();
  const ComponentRef c = s.design.current[kind_index(kind)];
  if (!f.is_live(c)) return;
  // 1. A locked component does not move.
  if (f.get_int(c, Prop::mouse_pointer) == kLockedPointer) return;
  // 2.
  s.drag_offset_x = s.drag_press_x - f.get_int(c, Prop::left);
  s.drag_offset_y = s.drag_press_y - f.get_int(c, Prop::top);
  // 3.
  if (s.dragging_component != 1) return;
  // 4, 5. Left first, then the top, each from the mouse on the screen.
  const platform::ScreenPoint mouse = f.services().mouse_position();
  const int k = drag_extra_offset(kind);
  const double left = static_cast<double>(mouse.x) - f.get_int(ui::kDesignerWindowRef, Prop::left) -
                      f.get_int(c, Prop::left) - s.drag_offset_x - s.frame_offset_x - k + s.scroll_x;
  f.set_int(c, Prop::left, static_cast<int>(left));
  const double top = static_cast<double>(mouse.y) - f.get_int(ui::kDesignerWindowRef, Prop::top) -
                     f.get_int(c, Prop::top) - s.drag_offset_y - s.frame_offset_y - k + s.scroll_y;
  f.set_int(c, Prop::top, static_cast<int>(top));
  // 6, 7.
  place_handles(f, c);
  // A combo box is drawn a second time (its edit line lags behind a move).
  if (kind == ComponentKind::combo_box) f.paint_pending(c);
  // 8.
  const ComponentRef grid = ui::main_control(f, "高级表格1");
  f.set_grid_cell(grid, 2, 1, std::to_string(f.get_int(c, Prop::left)));
  f.set_grid_cell(grid, 3, 1, std::to_string(f.get_int(c, Prop::top)));
}

void release_component(Forms& f, ComponentKind kind) {
  ProgramState& s = state();
  f.release_capture();
  s.dragging_component = 0;
  const ComponentRef c = s.design.current[kind_index(kind)];
  if (!f.is_live(c)) return;
  if (f.get_int(c, Prop::left) == s.press_position[0] && f.get_int(c, Prop::top) == s.press_position[1])
    return;
  sync_moved_geometry(f, kind, c);
}

}  // namespace corvane::designer
