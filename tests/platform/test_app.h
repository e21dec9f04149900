// One application for the whole test program, made on first use.
#pragma once

#include <string>
#include <string_view>

#include "window_data/form_def.h"
#include "platform/bootstrap.h"

namespace corvane::platform::testing {
Application& ensure_application();

// The bytes of a small red PNG picture.
std::string red_dot_png();

// Appends a control to a window definition made by a test.
inline window_data::ControlDef& add_control(window_data::WindowDef& w, int number, std::string_view name,
                                            window_data::ControlKind kind, int left, int top, int width, int height,
                                            std::string_view caption = {}, int parent = 0) {
  window_data::ControlDef c;
  c.number = number;
  c.name = name;
  c.kind = kind;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = caption;
  c.parent = parent;
  w.controls.push_back(c);
  return w.controls.back();
}
}  // namespace corvane::platform::testing
