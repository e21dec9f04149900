#include "designer/drag.h"

#include <algorithm>
#include <string>

#include "designer/code_sync.h"
#include "designer/handles.h"
#include "designer/selection.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "model/properties.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::Forms;
using platform::Prop;

platform::Forms::Point mouse_on_canvas(Forms& f) {
  const platform::ScreenPoint mouse = f.services().mouse_position();
  return f.from_screen(ui::designer_control(f, designer_window::kCanvas), mouse.x, mouse.y);
}

void drag_component(Forms& f, ComponentKind kind) {
  ProgramState& s = state();
  const ComponentRef c = s.design.current[kind_index(kind)];
  if (!f.is_live(c)) return;
  // A locked component does not move.
  if (f.get_int(c, Prop::mouse_pointer) == kLockedPointer) return;
  // Where the component was pressed, from its own corner.
  s.surface.drag_offset_x = s.surface.drag_press_x - f.get_int(c, Prop::left);
  s.surface.drag_offset_y = s.surface.drag_press_y - f.get_int(c, Prop::top);
  // Only a drag in progress moves it.
  if (s.surface.gesture != Gesture::dragging_component) return;
  // Left first, then the top: the pressed point under the mouse.
  const platform::Forms::Point mouse = mouse_on_canvas(f);
  f.set_int(c, Prop::left, mouse.x - s.surface.drag_press_x);
  f.set_int(c, Prop::top, mouse.y - s.surface.drag_press_y);
  // The grid shows the new position, before the handles follow: placing
  // them paints what changed, the grid's cells with the canvas in one pass.
  const ComponentRef grid = ui::main_control(f, main_window::kPropertyGrid);
  f.set_grid_cell(grid, kLeftRow, 1, std::to_string(f.get_int(c, Prop::left)));
  f.set_grid_cell(grid, kTopRow, 1, std::to_string(f.get_int(c, Prop::top)));
  place_handles(f, c);
  // A combo box is drawn a second time (its edit line lags behind a move).
  if (kind == ComponentKind::combo_box) f.paint_pending(c);
}

namespace {

// A component dropped past an edge of the canvas comes back far enough for
// a grip of it to stay on the canvas, where the mouse can take it again.
void keep_grip_on_canvas(Forms& f, ComponentRef c) {
  const ComponentRef canvas = ui::designer_control(f, designer_window::kCanvas);
  auto within = [](int place, int size, int room) {
    const int grip = std::min(kDropGrip, std::max(size, 1));
    return std::max(grip - size, std::min(place, room - grip));
  };
  const int left = f.get_int(c, Prop::left), top = f.get_int(c, Prop::top);
  const int new_left = within(left, f.get_int(c, Prop::width), f.get_int(canvas, Prop::width));
  const int new_top = within(top, f.get_int(c, Prop::height), f.get_int(canvas, Prop::height));
  if (new_left == left && new_top == top) return;
  f.set_int(c, Prop::left, new_left);
  f.set_int(c, Prop::top, new_top);
  const ComponentRef grid = ui::main_control(f, main_window::kPropertyGrid);
  f.set_grid_cell(grid, kLeftRow, 1, std::to_string(new_left));
  f.set_grid_cell(grid, kTopRow, 1, std::to_string(new_top));
  place_handles(f, c);
}

}  // namespace

void release_component(Forms& f, ComponentKind kind) {
  ProgramState& s = state();
  f.release_capture();
  const bool dragged = s.surface.gesture == Gesture::dragging_component;
  if (dragged) s.surface.gesture = Gesture::none;
  const ComponentRef c = s.design.current[kind_index(kind)];
  if (!f.is_live(c)) return;
  if (dragged && f.get_int(c, Prop::mouse_pointer) != kLockedPointer) keep_grip_on_canvas(f, c);
  if (f.get_int(c, Prop::left) == s.surface.press_position[0] && f.get_int(c, Prop::top) == s.surface.press_position[1])
    return;
  sync_moved_geometry(f, kind, c);
}

}  // namespace corvane::designer
