// Dragging a design component with the mouse: the mouse-moved handler of
// each kind moves the kind's current component while a drag is active.
#pragma once

#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::designer {

// Where the mouse is on the screen, in the canvas's pixels (the pixels of a
// component's left and top, the scroll shift included), mapped by the
// window system at this moment: exact whatever frame a window manager puts
// around the windows, and wherever they have been moved since.
platform::Forms::Point mouse_on_canvas(platform::Forms& forms);

// A mouse move over a component of `kind`: unless the kind's current
// component is locked, refreshes the drag offsets; while a drag is active,
// moves that component with the mouse (read from the screen), so that the
// point pressed stays under the mouse: a component moves by exactly as many
// pixels as the mouse. Then it places the handles around it and writes its
// left and top into grid rows 2 and 3.
void drag_component(platform::Forms& forms, ComponentKind kind);

// How many pixels of a dropped component stay on the canvas at least (all
// of a smaller one).
constexpr int kDropGrip = 10;

// The left release on a component of `kind`: ends the drag; a component
// dropped past an edge of the canvas is brought back so that kDropGrip
// pixels of it stay on the canvas (the grid shows where). When the
// kind's current component now stands elsewhere than where it was pressed,
// its new place goes into the page source (sync_moved_geometry).
void release_component(platform::Forms& forms, ComponentKind kind);

}  // namespace corvane::designer
