#include "designer/resize.h"

#include <algorithm>
#include <array>
#include <string>

#include "designer/code_sync.h"
#include "designer/drag.h"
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

namespace {

// What a handle moves. Its left or top side handles put that edge 8 pixels
// right of or below the handle and keep the opposite edge at its anchor;
// its right or bottom side handles put that edge at the handle's own left
// or top.
struct HandleSpec {
  int pointer;          // while the mouse moves over it
  int release_pointer;  // after its release
  bool follows_x, follows_y;
  bool left_edge, right_edge, top_edge, bottom_edge;
  bool takes_anchors;
};

constexpr std::array<HandleSpec, designer_window::kHandleCount> kHandles = {{
    {11, 11, true, true, true, false, true, false, true},     // 1 top-left
    {10, 0, false, true, false, false, true, false, true},    // 2 top-middle
    {9, 0, true, true, false, true, true, false, true},       // 3 top-right
    {12, 0, true, false, false, true, false, false, false},   // 4 right-middle
    {11, 11, true, true, false, true, false, true, false},    // 5 bottom-right
    {10, 10, false, true, false, false, false, true, false},  // 6 bottom-middle
    {9, 9, true, true, true, false, false, true, true},       // 7 bottom-left
    {12, 0, true, false, true, false, false, false, true},    // 8 left-middle
}};

bool valid_handle(int n) { return n >= 1 && n <= designer_window::kHandleCount; }

}  // namespace

void grab_handle(Forms& f, int n, int x, int y) {
  if (!valid_handle(n)) return;
  ProgramState& s = state();
  const ComponentRef handle = handle_control(f, n);
  f.set_capture(handle);
  s.surface.gesture = Gesture::dragging_handle;
  s.surface.handle_press_x = x;
  s.surface.handle_press_y = y;
  if (kHandles[n - 1].takes_anchors) capture_selection_anchor(f);
  f.set_int(handle, Prop::border_style, 0);
}

void capture_selection_anchor(Forms& f) {
  const std::optional<Selection> sel = selected_component(f);
  if (!sel) return;
  ProgramState& s = state();
  s.surface.anchor_right = f.get_int(sel->ref, Prop::width) + f.get_int(sel->ref, Prop::left);
  s.surface.anchor_bottom = f.get_int(sel->ref, Prop::height) + f.get_int(sel->ref, Prop::top);
}

void resize_by_handle(Forms& f, int n) {
  if (!valid_handle(n)) return;
  const HandleSpec& h = kHandles[n - 1];
  const ComponentRef handle = handle_control(f, n);
  // The handle shows its pointer; only a handle being dragged resizes the selection.
  f.set_int(handle, Prop::mouse_pointer, h.pointer);
  ProgramState& s = state();
  if (s.surface.gesture != Gesture::dragging_handle) return;
  const std::optional<Selection> sel = selected_component(f);
  if (!sel) return;
  const ComponentRef c = sel->ref;
  // The handle follows the mouse along its axes, the pressed point of
  // it under the mouse.
  const platform::Forms::Point mouse = mouse_on_canvas(f);
  if (h.follows_x) f.set_int(handle, Prop::left, mouse.x - s.surface.handle_press_x);
  if (h.follows_y) f.set_int(handle, Prop::top, mouse.y - s.surface.handle_press_y);
  // The edges the handle stands for.
  const int hl = f.get_int(handle, Prop::left), ht = f.get_int(handle, Prop::top);
  // A handle dragged past the opposite edge stops at a size of one pixel:
  // a component never shrinks to nothing.
  if (h.left_edge) {
    f.set_int(c, Prop::left, std::min(hl + f.get_int(handle, Prop::width), s.surface.anchor_right - 1));
    f.set_int(c, Prop::width, s.surface.anchor_right - f.get_int(c, Prop::left));
  }
  if (h.right_edge) f.set_int(c, Prop::width, std::max(hl - f.get_int(c, Prop::left), 1));
  if (h.top_edge) {
    f.set_int(c, Prop::top, std::min(ht + f.get_int(handle, Prop::height), s.surface.anchor_bottom - 1));
    f.set_int(c, Prop::height, s.surface.anchor_bottom - f.get_int(c, Prop::top));
  }
  if (h.bottom_edge) f.set_int(c, Prop::height, std::max(ht - f.get_int(c, Prop::top), 1));
  // The rows of the values the handle changes, read back.
  const ComponentRef grid = ui::main_control(f, main_window::kPropertyGrid);
  auto write_row = [&](int row, Prop p) { f.set_grid_cell(grid, row, 1, std::to_string(f.get_int(c, p))); };
  if (h.left_edge) write_row(kLeftRow, Prop::left);
  if (h.top_edge) write_row(kTopRow, Prop::top);
  if (h.left_edge || h.right_edge) write_row(kWidthRow, Prop::width);
  if (h.top_edge || h.bottom_edge) write_row(kHeightRow, Prop::height);
  // The handles gather round the new size.
  place_handles(f, c);
}

void replace_handles_for_selection(Forms& f) {
  if (const std::optional<Selection> sel = selected_component(f)) place_handles(f, sel->ref);
}

void release_handle(Forms& f, int n) {
  if (!valid_handle(n)) return;
  ProgramState& s = state();
  const ComponentRef handle = handle_control(f, n);
  f.release_capture();
  if (s.surface.gesture == Gesture::dragging_handle) s.surface.gesture = Gesture::none;
  f.set_int(handle, Prop::mouse_pointer, kHandles[n - 1].release_pointer);
  s.surface.handle_press_y = 0;
  s.surface.handle_press_x = 0;
  f.set_int(handle, Prop::border_style, 1);
  // At every release, moved or not: the selection's geometry from the grid.
  sync_resized_geometry(f);
}

}  // namespace corvane::designer
