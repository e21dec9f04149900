// Dragging a design component with the mouse: the mouse-moved handler of
// each kind moves the kind's current component while a drag is active.
#pragma once

#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::designer {

// The extra offset of the kind's drag (edit boxes and tables 2, combo
// boxes 3, the others 0).
int drag_extra_offset(ComponentKind kind);

// A mouse move over a component of `kind`: unless the kind's current
// component is locked, refreshes the drag offsets; while a drag is active,
// moves that component with the mouse (read from the screen), places the
// handles around it and writes its left and top into grid rows 2 and 3.
void drag_component(platform::Forms& forms, ComponentKind kind);

// The left release on a component of `kind`: ends the drag; when the
// kind's current component now stands elsewhere than where it was pressed,
// its new place goes into the page source (sync_moved_geometry).
void release_component(platform::Forms& forms, ComponentKind kind);

}  // namespace corvane::designer
