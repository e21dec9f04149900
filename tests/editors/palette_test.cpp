#include "common/colour.h"
#include "editor_fixture.h"
#include "editors/pictures.h"

namespace corvane::editors {
namespace {

using platform::Prop;
using Palette = testing::EditorTest;

// "=" behind a colour attribute shows the palette beside the caret; a press
// on the chart writes the colour under the mouse behind the "=" and shows
// its parts.
TEST_F(Palette, APressOnTheChartWritesItsColourBehindTheEqualsSign) {
  const ComponentRef palette = main("配色版_HTML_分组框");
  set_text("<表格 背景颜色|>");
  type("=");
  ASSERT_TRUE(visible(palette));
  EXPECT_GT(get(palette, Prop::top), get(main("HTML_代码编辑框"), Prop::top) + editor().caret_point().y);
  const int colour = chart_colour(20, 120);
  const auto parts = colour_parts_hex(colour);
  driver_->press(main("HTML_图片框"), 20, 120);
  EXPECT_EQ(text(), "<表格 背景颜色=" + colour_text(colour) + ">");
  EXPECT_EQ(forms_->get_text(main("合值_编辑框"), Prop::caption), colour_text(colour));
  EXPECT_EQ(utf8(forms_->get_text(main("HTML_标签红"), Prop::caption)), "红" + parts[0]);
  EXPECT_EQ(utf8(forms_->get_text(main("HTML_标签蓝"), Prop::caption)), "蓝" + parts[2]);
  EXPECT_FALSE(visible(palette));
}

// A "#" typed behind the "=" first: the pick writes the colour once, over it.
TEST_F(Palette, APickAfterATypedHashWritesTheColourOnce) {
  const ComponentRef palette = main("配色版_HTML_分组框");
  set_text("<表格 边框颜色|>");
  type("=#");
  ASSERT_TRUE(visible(palette));
  services_.answer_colour(0x0A0B0C);  // red 0C, green 0B, blue 0A
  driver_->click(main("HTML_颜色选择器"), 5, 5);
  EXPECT_EQ(text(), "<表格 边框颜色=#0C0B0A>");
  EXPECT_FALSE(visible(palette));
}

// The picker writes the colour chosen in it, not the pixel under the mouse;
// a backspace behind a "#" shows the palette over the old colour.
TEST_F(Palette, ThePickerWritesItsOwnColourOverTheOldOne) {
  services_.set_screen_pixel(0xFFFFFF);
  set_text("<表格 背景颜色=#12345X|>");
  type("\b");
  ASSERT_TRUE(visible(main("配色版_HTML_分组框")));
  services_.answer_colour(0x0A0B0C);  // red 0C, green 0B, blue 0A
  driver_->click(main("HTML_颜色选择器"), 5, 5);
  EXPECT_EQ(text(), "<表格 背景颜色=#0C0B0A>");
}

// Each editor keeps its own hint state: a pick in the CSS palette writes at
// the CSS caret, and the HTML palette still writes where it recorded.
TEST_F(Palette, EachEditorsPaletteWritesInItsOwnEditor) {
  const ComponentRef tabs = main("项目_高级选择夹");
  set_text("<表格 背景颜色|>");
  type("=");
  forms_->set_sub_page_hidden(tabs, 1, 0);
  driver_->choose_tab(tabs, 1);
  set_text("颜色:|", "CSS_代码编辑框");
  ui::set_visible(*forms_, main("配色版_CSS_分组框"), true);
  services_.answer_colour(0x00FF00);
  driver_->click(main("CSS_颜色选择器"), 5, 5);
  EXPECT_EQ(text("CSS_代码编辑框"), "颜色:#00FF00;");
  EXPECT_EQ(text(), "<表格 背景颜色=>");
  driver_->choose_tab(tabs, 0);
  ui::set_visible(*forms_, ui::kDesignerWindowRef, false);  // the HTML page shows the designer
  ui::set_visible(*forms_, main("配色版_HTML_分组框"), true);
  services_.answer_colour(0x0000FF);
  driver_->click(main("HTML_颜色选择器"), 5, 5);
  EXPECT_EQ(text(), "<表格 背景颜色=#FF0000>");
}

// Text typed behind the "=" since the palette was shown makes the recorded
// place stale: the pick writes nothing there.
TEST_F(Palette, APickAfterOtherTypingWritesNothing) {
  set_text("<表格 背景颜色|>");
  type("=");
  type("1");
  services_.answer_colour(0x0000FF);
  driver_->click(main("HTML_颜色选择器"), 5, 5);
  EXPECT_EQ(text(), "<表格 背景颜色=1>");
  EXPECT_FALSE(visible(main("配色版_HTML_分组框")));
}

}  // namespace
}  // namespace corvane::editors
