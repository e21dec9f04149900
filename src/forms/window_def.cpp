/*
 * Turns a window number from 1 to 8 into its definition by calling that window's builder; any
 * other number gives nullptr, so callers must test the result.
 */
#include "forms/form_def.h"
#include "forms/windows.h"

namespace corvane::forms {

const WindowDef* window_def(int number) {
  switch (number) {
    case 1: return &main_window_def();
    case 2: return &designer_window_def();
    case 3: return &help_window_def();
    case 4: return &release_history_window_def();
    case 5: return &colour_tool_window_def();
    case 6: return &combo_items_window_def();
    case 7: return &find_window_def();
    case 8: return &settings_window_def();
    default: return nullptr;
  }
}

}  // namespace corvane::forms
