// The eight resize handles "画板1" to "画板8" around the selected component,
// clockwise from the top-left corner.
#pragma once

#include <array>

#include "window_data/designer_window.h"
#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::designer {

struct HandlePlace {
  int left = 0, top = 0;
  friend bool operator==(const HandlePlace&, const HandlePlace&) = default;
};

// Where the handles stand around a component at (left, top) of the given
// size: just outside its rectangle, the middle ones centred on their edge
// (halves are not rounded; only the sum is truncated toward zero).
std::array<HandlePlace, designer_window::kHandleCount> handle_places(int left, int top, int width, int height);

// The handle "画板n", n from 1 to designer_window::kHandleCount.
ComponentRef handle_control(platform::Forms& forms, int n);

// When the handles are drawn where they were placed: at once (a drag, a
// resize and a selection show them as the mouse moves), or with the next
// pass of the event loop, when the step goes on changing the windows and
// that pass paints it all once.
enum class HandlesDrawn { at_once, with_next_pass };

// Shows the handles around the component, above every component, and draws
// it and them in their places. Nothing happens when `component` is no
// longer a live control.
void place_handles(platform::Forms& forms, ComponentRef component, HandlesDrawn drawn = HandlesDrawn::at_once);

// Hides the handles.
void hide_handles(platform::Forms& forms);

}  // namespace corvane::designer
