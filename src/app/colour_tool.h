// The colour tool "Corvane配色工具": a colour from its palette, mixed with
// three sliders or picked anywhere on the screen, shown as its "#" text and
// its decimal value.
#pragma once

#include "platform/forms.h"

namespace corvane::app {

void bind_colour_tool(platform::Forms& f);

}  // namespace corvane::app
