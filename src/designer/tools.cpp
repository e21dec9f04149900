/*
 * Keeps the choice of tool in the border styles of the tool controls themselves, with no variable
 * beside them. choose_tool writes the styles, and armed_tool and any_tool_not_normal read them
 * back, so a style changed elsewhere changes the answer here.
 */
#include "designer/tools.h"

#include "window_data/main_window.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::Forms;
using platform::Prop;

namespace {

int tool_number(ComponentKind kind) {
  for (int n = 1; n <= kComponentKindCount; ++n)
    if (kToolOrder[n - 1] == kind) return n;
  // No tool has number 0, so a kind must stand in kToolOrder to have a control.
  return 0;
}

ComponentRef tool_at(Forms& f, int n) { return ui::main_control(f, main_window::tool_name(n)); }

}  // namespace

ComponentRef tool_control(Forms& f, ComponentKind kind) { return tool_at(f, tool_number(kind)); }

void choose_tool(Forms& f, ComponentKind kind) {
  if (!f.get_bool(ui::kDesignerWindowRef, Prop::visible)) return;
  const int chosen = tool_number(kind);
  f.set_int(tool_at(f, chosen), Prop::border_style, kToolPressedLook);
  f.set_int(ui::kDesignerWindowRef, Prop::mouse_pointer, kCrossPointer);
  for (int n = 1; n <= kComponentKindCount; ++n) {
    // Skipping the chosen tool keeps it armed: for a button, tool 2 stays pressed while 1 and 3 to
    // 11 turn normal.
    if (n != chosen) f.set_int(tool_at(f, n), Prop::border_style, kToolNormalLook);
  }
}

std::optional<ComponentKind> armed_tool(Forms& f) {
  for (int n = 1; n <= kComponentKindCount; ++n) {
    if (f.get_int(tool_at(f, n), Prop::border_style) == kToolPressedLook) return kToolOrder[n - 1];
  }
  return std::nullopt;
}

// Wider than armed_tool: a border style of 0 counts here, though it arms nothing.
bool any_tool_not_normal(Forms& f) {
  for (int n = 1; n <= kComponentKindCount; ++n) {
    if (f.get_int(tool_at(f, n), Prop::border_style) != kToolNormalLook) return true;
  }
  return false;
}

// Leaves the designer window's pointer as it is, so the cross set by choose_tool has to be taken
// back separately.
void set_all_tools_normal(Forms& f) {
  for (int n = 1; n <= kComponentKindCount; ++n) f.set_int(tool_at(f, n), Prop::border_style, kToolNormalLook);
}

}  // namespace corvane::designer
