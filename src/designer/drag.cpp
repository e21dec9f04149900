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

platform::Forms::Point mouse_on_canvas(Forms& f) {
  const platform::ScreenPoint mouse = f.services().mouse_position();
  return f.from_screen(ui::designer_control(f, "窗口画板"), mouse.x, mouse.y);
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
  // 4, 5. Left first, then the top: the pressed point under the mouse.
  const platform::Forms::Point mouse = mouse_on_canvas(f);
  f.set_int(c, Prop::left, mouse.x - s.drag_press_x);
  f.set_int(c, Prop::top, mouse.y - s.drag_press_y);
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
