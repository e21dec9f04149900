/*
 * Pins how a component kind maps to its word, its template's name and numbered component names,
 * and how such a name is parsed back to its kind.
 */
#include "model/kinds.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ComponentKinds, NamesAreWholeKindWordsAndNumbers) {
  EXPECT_EQ(kind_word(ComponentKind::label), gb("标签"));
  EXPECT_EQ(kind_word(ComponentKind::rectangle_bar).size(), 6u);
  EXPECT_EQ(template_name(ComponentKind::player), gb("系统播放器画板"));
  EXPECT_EQ(component_name(ComponentKind::button, 12), gb("按钮12"));
  EXPECT_EQ(kind_of_component_name(gb("标签12")), ComponentKind::label);
  EXPECT_EQ(kind_of_component_name(gb("选择框3")), ComponentKind::check_box);
  // A kind is found when digits follow a known kind word, so a bare word and 按钮A give none.
  EXPECT_EQ(kind_of_component_name(gb("标签")), std::nullopt);
  EXPECT_EQ(kind_of_component_name(gb("按钮A")), std::nullopt);
  EXPECT_EQ(kind_of_component_name(gb("开发窗口")), std::nullopt);
}

}  // namespace
}  // namespace corvane
