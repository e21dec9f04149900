/*
 * Each definition lives behind its own function that returns a reference; this turns a WindowId
 * into the address of the matching one.
 */
#include "window_data/form_def.h"
#include "window_data/all_windows.h"

namespace corvane::window_data {

const WindowDef* window_def(WindowId id) {
  switch (id) {
    case WindowId::main: return &main_window_def();
    case WindowId::designer: return &designer_window_def();
    case WindowId::help: return &help_window_def();
    case WindowId::release_history: return &release_history_window_def();
    case WindowId::colour_tool: return &colour_tool_window_def();
    case WindowId::combo_items: return &combo_items_window_def();
    case WindowId::find: return &find_window_def();
    case WindowId::settings: return &settings_window_def();
  }
  // Reached only by an id without a case above, so callers can test for null.
  return nullptr;
}

}  // namespace corvane::window_data
