// The window definitions, one builder per window.
#pragma once

#include "forms/form_def.h"

namespace corvane::forms {

const WindowDef& main_window_def();      // window 1
const WindowDef& designer_window_def();  // window 2
const WindowDef& help_window_def();      // window 3
const WindowDef& release_history_window_def();  // window 4
const WindowDef& combo_items_window_def();      // window 6
const WindowDef& colour_tool_window_def();  // window 5
const WindowDef& settings_window_def();     // window 8
const WindowDef& find_window_def();      // window 7

}  // namespace corvane::forms
