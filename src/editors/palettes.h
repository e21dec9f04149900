// The colour palettes beside the HTML, CSS and script editors.
#pragma once

#include "platform/forms.h"

namespace corvane::editors {

// Gives the palettes their colour chart and the hint lists their item
// pictures.
void show_hint_pictures(platform::Forms& f);

// Binds the HTML, CSS and script palettes' chart presses and colour pickers: a
// press takes the chart's colour under the mouse, a picker its own chosen
// colour.
void bind_palettes(platform::Forms& f);

}  // namespace corvane::editors
