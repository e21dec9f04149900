// The settings window "设置": the colours of the twenty colour areas, applied
// to the main window as they are chosen, and the syntax-hint switch and list
// colours; the file is written only by its two save buttons.
#pragma once

#include <vector>

#include "app/interface_colours.h"
#include "platform/forms.h"

namespace corvane::app {

// Gives the main window's controls their colours; a grid keeps its colours
// across the resets that refill it.
void apply_colour_writes(platform::Forms& f, const std::vector<ColourWrite>& writes);

void bind_settings_window(platform::Forms& f);

}  // namespace corvane::app
