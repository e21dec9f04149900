// The main window's controls that several handler folders reach.
#pragma once

#include <string_view>

#include "model/dialect.h"

namespace corvane::ui {

// The code editor of a dialect: its control's name (UTF-8).
std::string_view dialect_editor_name(Dialect dialect);

// The save dialog of a dialect's full compile (UTF-8).
std::string_view compile_dialog_name(Dialect dialect);

// The side editor of a dialect's conversion view (UTF-8); "" for a dialect
// compiled as it stands, which has none.
std::string_view side_editor_name(Dialect dialect);

}  // namespace corvane::ui
