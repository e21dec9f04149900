/*
 * Each lookup asks main_window::dialect_controls for the dialect's entry and returns one name from
 * it, so all three share one source.
 */
#include "ui/main_window.h"

#include "forms/main_window.h"

namespace corvane::ui {

std::string_view dialect_editor_name(Dialect dialect) { return main_window::dialect_controls(dialect).editor; }

std::string_view compile_dialog_name(Dialect dialect) { return main_window::dialect_controls(dialect).compile_dialog; }

std::string_view side_editor_name(Dialect dialect) { return main_window::dialect_controls(dialect).side_editor; }

}  // namespace corvane::ui
