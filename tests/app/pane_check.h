// Checks of the main window's panes as they stand on the screen: panes that
// cover one another, controls cut off by the edge of what holds them, and
// fixed texts of the property grid that do not fit.
#pragma once

#include <QRect>
#include <string>
#include <vector>

#include "platform/forms.h"

namespace corvane::app::testing {

// The rectangle of a control, or of the designer window with its frame, in
// the main window's client area.
QRect rect_in_main(platform::Forms& forms, ComponentRef ref);

// Every fault found, one line each; empty when none.
std::vector<std::string> pane_faults(platform::Forms& forms);

}  // namespace corvane::app::testing
