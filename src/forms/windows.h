// The window definitions, one builder per window.
#pragma once

#include "forms/form_def.h"

namespace corvane::forms {

const WindowDef& main_window_def();      // window 1
const WindowDef& designer_window_def();  // window 2
const WindowDef& find_window_def();      // window 7

}  // namespace corvane::forms
