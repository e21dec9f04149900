// The component box: eleven tools "系统伪标签1" to "系统伪标签11" on the main
// window, one per kind. A tool is armed exactly while its border style is 1
// (the pressed look); 2 is the normal look.
#pragma once

#include <array>
#include <optional>

#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::designer {

inline constexpr int kToolPressedLook = 1;
inline constexpr int kToolNormalLook = 2;
inline constexpr int kCrossPointer = 2;

// The kinds in tool order: tool n (from 1) places kToolOrder[n - 1].
inline constexpr std::array<ComponentKind, kComponentKindCount> kToolOrder = {
    ComponentKind::label,  ComponentKind::button,       ComponentKind::edit_box,      ComponentKind::picture_box,
    ComponentKind::table,  ComponentKind::radio_button, ComponentKind::check_box,     ComponentKind::combo_box,
    ComponentKind::player, ComponentKind::text_box,     ComponentKind::rectangle_bar,
};

// The tool of `kind` on the main window.
ComponentRef tool_control(platform::Forms& forms, ComponentKind kind);

// A left press on the tool of `kind`: while the designer window is visible,
// the tool takes the pressed look, the designer window the cross pointer and
// every other tool the normal look. Ignored while the designer is hidden.
void choose_tool(platform::Forms& forms, ComponentKind kind);

// The kind of the first tool, in tool order, that is in the pressed look.
std::optional<ComponentKind> armed_tool(platform::Forms& forms);

// Whether any tool is in another look than the normal one.
bool any_tool_not_normal(platform::Forms& forms);

// Gives all eleven tools the normal look.
void set_all_tools_normal(platform::Forms& forms);

}  // namespace corvane::designer
