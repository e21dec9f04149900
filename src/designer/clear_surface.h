// Clearing the design surface before a design is loaded or a new page is
// started.
#pragma once

#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::designer {

// Hides the handles, destroys every placed component of the eleven kinds,
// empties the component lists and gives the page the title "无标题". Every
// reference to a destroyed component is forgotten with it: each kind's
// current component, the selection and the drags under way; what the
// information pane says of the design goes too.
void clear_design_surface(platform::Forms& forms);

}  // namespace corvane::designer
