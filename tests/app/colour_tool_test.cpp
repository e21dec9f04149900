// The colour tool on the running program: the palette's texts, the sliders'
// mix, and the screen picker on a scripted screen pixel.
#include <QTest>

#include <string>

#include "window_data/colour_tool_window.h"
#include "platform/forms.h"
#include "program_fixture.h"

namespace corvane::app::testing {
namespace {

using namespace colour_tool_window;
using platform::EventKind;
using platform::Prop;

class ColourTool : public ProgramTest {
 protected:
  void open() {
    start();
    driver_->click_toolbar(main(main_window::kToolbar2), 11);
    ASSERT_TRUE(forms_->window_loaded(WindowId::colour_tool));
  }
  ComponentRef w(std::string_view name) { return control(*forms_, WindowId::colour_tool, name); }
  std::string text(std::string_view name) { return utf8(forms_->get_text(w(name), Prop::caption)); }
  std::vector<std::string> texts(std::initializer_list<std::string_view> names) {
    std::vector<std::string> out;
    for (std::string_view n : names) out.push_back(text(n));
    return out;
  }
  std::vector<std::string> status() {
    return texts({kRedHexBox, kGreenHexBox, kBlueHexBox, kPartsBox, kRedNumberBox, kGreenNumberBox, kBlueNumberBox,
                  kPartsNumberBox});
  }
  std::vector<std::string> mix() {
    return texts({kRedValueLabel, kGreenValueLabel, kBlueValueLabel, kColourTextBox, kColourNumberBox});
  }
  int swatch() { return get(w(kSwatch), Prop::back_colour); }
};

TEST_F(ColourTool, PalettePickFillsTheStatusArea) {
  open();
  EXPECT_TRUE(forms_->has_picture(w(kWebPalette)));
  struct Case {
    int x, y;  // a cell's middle
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {7, 79, {"FF", "00", "00", "#FF0000", "255", "0", "0", "255"}},              // red, under the greys
      {7, 7, {"00", "00", "00", "#000000", "0", "0", "0", "0"}},                   // black, the first grey
      {115, 31, {"33", "66", "33", "#336633", "51", "102", "51", "3368499"}},      // a web-safe cell
      {235, 139, {"FF", "FF", "FF", "#FFFFFF", "255", "255", "255", "16777215"}},  // the last cell
  };
  for (const Case& c : cases) {
    driver_->press(w(kWebPalette), c.x, c.y);
    driver_->release(w(kWebPalette), c.x, c.y);
    EXPECT_EQ(status(), c.shown) << c.x << "," << c.y;
  }
  // Only the status area changes.
  EXPECT_EQ(mix(), std::vector<std::string>(5));
  EXPECT_EQ(get(w(kRedSlider), Prop::position), 1);
}

TEST_F(ColourTool, SlidersMixAColour) {
  open();
  for (std::string_view s : {kRedSlider, kGreenSlider, kBlueSlider}) {
    EXPECT_EQ(get(w(s), Prop::position), 1);
    EXPECT_EQ(get(w(s), Prop::maximum), 255);
  }
  EXPECT_EQ(mix(), std::vector<std::string>(5));
  // The first move fills everything from all three sliders.
  driver_->scroll_to(w(kBlueSlider), 255);
  EXPECT_EQ(mix(), (std::vector<std::string>{"1", "1", "255", "#0101FF", "16711937"}));
  driver_->scroll_to(w(kRedSlider), 5);
  driver_->scroll_to(w(kGreenSlider), 10);
  EXPECT_EQ(mix(), (std::vector<std::string>{"5", "10", "255", "#050AFF", "16714245"}));
  EXPECT_EQ(swatch(), 16714245);
  EXPECT_EQ(status(), std::vector<std::string>(8));
}

// Press on the picker, sample the screen every 100 ms, release anywhere.
TEST_F(ColourTool, ScreenPicker) {
  open();
  const ComponentRef picker = w(kScreenPicker);
  const ComponentRef timer = w(kSampleTimer);
  EXPECT_TRUE(forms_->has_picture(picker));
  EXPECT_EQ(get(timer, Prop::period), 0);
  services_.set_screen_pixel(0x563412);  // red 0x12, green 0x34, blue 0x56

  // Pressed and released at once: nothing is sampled.
  driver_->press(picker, 10, 10);
  driver_->release(picker, 10, 10);
  EXPECT_EQ(text(kColourTextBox), "");

  driver_->press(picker, 10, 10);
  EXPECT_EQ(text(kStatusLabel), "正在获取屏幕颜色...");
  EXPECT_EQ(get(timer, Prop::period), 100);
  EXPECT_EQ(forms_->capture(), picker);
  // The timer samples every 100 ms; a loaded machine may take longer.
  EXPECT_TRUE(QTest::qWaitFor([&] { return text(kColourTextBox) == "#123456"; }, 5000));
  EXPECT_EQ(texts({kColourTextBox, kColourNumberBox}), (std::vector<std::string>{"#123456", "5649426"}));
  EXPECT_EQ(swatch(), 0x563412);
  // The sliders and their values follow the sampled colour.
  EXPECT_EQ(mix(), (std::vector<std::string>{"18", "52", "86", "#123456", "5649426"}));
  EXPECT_EQ(get(w(kRedSlider), Prop::position), 0x12);
  EXPECT_EQ(get(w(kGreenSlider), Prop::position), 0x34);
  EXPECT_EQ(get(w(kBlueSlider), Prop::position), 0x56);
  services_.set_screen_pixel(0x0000FF);
  platform::EventArgs tick;
  forms_->raise(timer, EventKind::timer, tick);
  EXPECT_EQ(text(kColourNumberBox), "255");
  // Released far outside the window: the pick ends, the last colour stays.
  driver_->move(picker, 2000, 1500);
  driver_->release(picker, 2000, 1500);
  EXPECT_EQ(text(kStatusLabel), "点击左边方框获取屏幕颜色");
  EXPECT_EQ(get(timer, Prop::period), 0);
  EXPECT_FALSE(forms_->capture().valid());
  services_.set_screen_pixel(0x00FF00);
  QTest::qWait(150);
  EXPECT_EQ(texts({kColourTextBox, kColourNumberBox}), (std::vector<std::string>{"#FF0000", "255"}));
  EXPECT_EQ(mix(), (std::vector<std::string>{"255", "0", "0", "#FF0000", "255"}));
  // Mixing goes on from the picked colour.
  driver_->scroll_to(w(kBlueSlider), 255);
  EXPECT_EQ(texts({kColourTextBox, kColourNumberBox}), (std::vector<std::string>{"#FF00FF", "16711935"}));
}

// Where the desktop keeps the screen to itself, the picker says so and
// starts nothing; the palette and sliders work all the same.
TEST_F(ColourTool, NoScreenToRead) {
  services_.set_screen_readable(false);
  open();
  const ComponentRef picker = w(kScreenPicker);
  driver_->press(picker, 10, 10);
  EXPECT_EQ(get(w(kSampleTimer), Prop::period), 0);
  EXPECT_EQ(text(kStatusLabel), "此桌面不允许读取屏幕，请用色板或滑块");
  driver_->release(picker, 10, 10);
  EXPECT_EQ(text(kStatusLabel), "此桌面不允许读取屏幕，请用色板或滑块");
  driver_->scroll_to(w(kRedSlider), 255);
  EXPECT_EQ(text(kColourTextBox), "#FF0101");
}

// The colour text of the screen pixel under the mouse.
TEST_F(ColourTool, ColourUnderTheMouse) {
  const std::pair<int, std::string> cases[] = {
      {10 + 200 * 256 + 5 * 65536, "#0AC805"}, {0xFFFFFF, "#FFFFFF"}, {0, "#000000"}};
  for (const auto& [pixel, text] : cases) {
    services_.set_screen_pixel(pixel);
    EXPECT_EQ(colour_under_cursor_text(services_), text);
  }
}

}  // namespace
}  // namespace corvane::app::testing
