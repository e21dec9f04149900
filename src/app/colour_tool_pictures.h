// The colour tool's pictures of its own, drawn at build time: the screen
// picker's idle and active pictures (PNG files with transparency) and the
// pick cursor (a cursor file, hot spot at 1, 1).
#pragma once

#include <string_view>

namespace corvane::app {

std::string_view picker_idle_png();
std::string_view picker_active_png();
std::string_view pick_cursor();

}  // namespace corvane::app
