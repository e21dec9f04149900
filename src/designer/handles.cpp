/*
 * Computes where eight markers stand around a component's rectangle and moves the handle controls
 * there. Placing works from the component's current geometry and keeps nothing between calls, so
 * it has to run again after a move or resize. Hiding changes visibility alone; the positions stay
 * as they were until the next placing.
 */
#include "designer/handles.h"

#include "window_data/designer_window.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::Forms;
using platform::Prop;

std::array<HandlePlace, designer_window::kHandleCount> handle_places(int left, int top, int width, int height) {
  const double l = left, t = top, half_w = width / 2.0, half_h = height / 2.0;
  const int right = left + width, bottom = top + height;
  // Halving as double matters for odd sizes: left 0 and width 5 give -4 + 2.5 = -1.5, cut to -1,
  // while an integer half would give -2.
  const int mid_x = static_cast<int>((l - 4) + half_w);
  const int mid_y = static_cast<int>((t - 4) + half_h);
  return {{
      {left - 8, top - 8},
      {mid_x, top - 8},
      {right, top - 8},
      {right, mid_y},
      {right, bottom},
      {mid_x, bottom},
      {left - 8, bottom},
      {left - 8, mid_y},
  }};
}

ComponentRef handle_control(Forms& f, int n) { return ui::designer_control(f, designer_window::handle(n)); }

void place_handles(Forms& f, ComponentRef component, HandlesDrawn drawn) {
  if (!f.is_live(component)) return;
  std::array<ComponentRef, designer_window::kHandleCount> handles;
  // Above every component, the ones placed after the handles were made too.
  for (int n = 1; n <= designer_window::kHandleCount; ++n) {
    handles[n - 1] = handle_control(f, n);
    ui::set_visible(f, handles[n - 1], true);
    f.bring_to_front(handles[n - 1]);
  }
  const std::array<HandlePlace, designer_window::kHandleCount> places =
      handle_places(f.get_int(component, Prop::left), f.get_int(component, Prop::top),
                    f.get_int(component, Prop::width), f.get_int(component, Prop::height));
  // Index n here belongs to handle n + 1, since the controls are numbered from 1.
  for (size_t n = 0; n < places.size(); ++n) {
    f.set_int(handles[n], Prop::left, places[n].left);
    f.set_int(handles[n], Prop::top, places[n].top);
  }
  // Drawn in their new places at once: what the moves uncovered and covered,
  // not the whole page.
  if (drawn == HandlesDrawn::at_once) f.paint_pending(component);
}

void hide_handles(Forms& f) {
  for (int n = 1; n <= designer_window::kHandleCount; ++n) ui::set_visible(f, handle_control(f, n), false);
}

}  // namespace corvane::designer
