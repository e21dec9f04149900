// The main window's controls that several handler folders reach.
#pragma once

#include <string_view>

#include "model/dialect.h"

namespace corvane::ui {

// The code editor of a dialect: its control's name (UTF-8).
std::string_view dialect_editor_name(Dialect dialect);
// The same by the dialect's name ("HTML", "CSS", "JS", "ASP", "VS", "PHP");
// "" for any other name.
std::string_view dialect_editor_name(std::string_view dialect);

// The save dialog of a dialect's full compile (UTF-8).
std::string_view compile_dialog_name(Dialect dialect);

}  // namespace corvane::ui
