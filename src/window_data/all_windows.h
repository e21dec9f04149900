// The window definitions, one builder per window.
#pragma once

#include "window_data/form_def.h"

namespace corvane::window_data {

const WindowDef& main_window_def();
const WindowDef& designer_window_def();
const WindowDef& help_window_def();
const WindowDef& release_history_window_def();
const WindowDef& combo_items_window_def();
const WindowDef& colour_tool_window_def();
const WindowDef& settings_window_def();
const WindowDef& find_window_def();

}  // namespace corvane::window_data
