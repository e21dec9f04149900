// The eleven kinds of design component.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/component_ref.h"
#include "common/text.h"

namespace corvane {

enum class ComponentKind : int {
  label,
  button,
  edit_box,
  picture_box,
  radio_button,
  check_box,
  combo_box,
  player,
  text_box,
  table,
  rectangle_bar,
};

inline constexpr int kComponentKindCount = 11;

inline constexpr std::array<ComponentKind, kComponentKindCount> kAllComponentKinds = {
    ComponentKind::label,        ComponentKind::button,    ComponentKind::edit_box,      ComponentKind::picture_box,
    ComponentKind::radio_button, ComponentKind::check_box, ComponentKind::combo_box,     ComponentKind::player,
    ComponentKind::text_box,     ComponentKind::table,     ComponentKind::rectangle_bar,
};

inline constexpr int kind_index(ComponentKind k) { return static_cast<int>(k); }

// The kind word in UTF-8 ("标签"); use kind_word() for the GB2312 text.
std::string_view kind_word_utf8(ComponentKind k);
// The kind word as a GB2312 text ("标签" is 4 bytes, "编辑框" 6).
const Text& kind_word(ComponentKind k);
// The name of the kind's hidden template control on the designer window.
const Text& template_name(ComponentKind k);
std::string_view template_name_utf8(ComponentKind k);
// The kind whose word `name` starts with, followed only by decimal digits
// ("标签12" is a label; "标签" alone or "标签1a" is nothing).
std::optional<ComponentKind> kind_of_component_name(std::string_view name);
// A component's name: kind word and number.
Text component_name(ComponentKind k, int number);

}  // namespace corvane
