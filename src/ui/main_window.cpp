#include "ui/main_window.h"

#include "forms/main_window.h"

namespace corvane::ui {

std::string_view dialect_editor_name(Dialect dialect) {
  return main_window::kDialectEditors[dialect_index(dialect)];
}

std::string_view dialect_editor_name(std::string_view dialect) {
  const DialectFacts* facts = find_dialect(dialect);
  return facts ? dialect_editor_name(facts->dialect) : std::string_view();
}

std::string_view compile_dialog_name(Dialect dialect) {
  return main_window::kCompileDialogs[dialect_index(dialect)];
}

}  // namespace corvane::ui
