// Binds the design surface's handlers: the component box tools, the
// presses, moves and releases of every component kind (bound to the kind's
// template, so every copy shares them), the resize handles and the edits
// inside components.
#pragma once

#include "platform/forms.h"

namespace corvane::designer {

void bind_design_surface(platform::Forms& forms);

}  // namespace corvane::designer
