// The settings window on the running program: what it shows of the file,
// the set and cancel boxes of the colour areas with their live colours, the
// hint switch and hint colours, reset, and the two saves with the file they
// write.
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/files.h"
#include "program_fixture.h"
#include "window_data/settings_window.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;
using Kind = platform::ScriptedServices::RequestKind;

constexpr int kGrey = 15527148;
constexpr int kWhiteColour = 16777215;

// The colour sections and keys of areas 1 to 20, as the file holds them.
const std::vector<std::pair<std::string, std::string>> kAreaKeys = {
    {"工具条2的颜色", "背景颜色"},          {"工具条1的颜色", "背景颜色"},
    {"工具条1的文本颜色", "标题颜色"},      {"信息提示框的背景颜色", "背景颜色"},
    {"信息提示框的文本颜色", "文本颜色"},   {"监视器编辑框的背景颜色", "背景颜色"},
    {"监视器编辑框的文本颜色", "文本颜色"}, {"属性区的背景颜色", "背景颜色"},
    {"属性区的文本颜色", "文本颜色"},       {"属性区的表头背景颜色", "表头背景颜色"},
    {"分隔条的背景颜色", "背景颜色"},       {"组件箱的背景颜色", "背景颜色"},
    {"组件箱的文本颜色", "文本颜色"},       {"例程区的背景颜色", "背景颜色"},
    {"例程区的文本颜色", "文本颜色"},       {"事件区的背景颜色", "背景颜色"},
    {"事件区的文本颜色", "文本颜色"},       {"支持库区的背景颜色", "背景颜色"},
    {"支持库区的文本颜色", "文本颜色"},     {"主界面的背景颜色", "背景颜色"},
};

class SettingsWindow : public ProgramTest {
 protected:
  void open() {
    driver_->click_toolbar(main(main_window::kToolbar2), 14);
    ASSERT_TRUE(forms_->window_loaded(WindowId::settings));
  }
  ComponentRef w(std::string_view name) { return control(*forms_, WindowId::settings, name); }
  ComponentRef set_box(int area) { return w("选择框sz" + std::to_string(area)); }
  ComponentRef cancel_box(int area) { return w("选择框qx" + std::to_string(area)); }
  int swatch(int area) { return get(w("标签ys" + std::to_string(area)), Prop::back_colour); }
  bool checked(ComponentRef ref) { return get(ref, Prop::checked) != 0; }
  std::string caption(ComponentRef ref) { return utf8(forms_->get_text(ref, Prop::caption)); }
  // A click on a check box, as the user makes it.
  void click(ComponentRef ref) { driver_->click_button(ref); }
  // Chooses a colour in a colour picker.
  void choose(ComponentRef picker, int colour) {
    services_.answer_colour(colour);
    driver_->click(picker, 5, 5);
  }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& r : services_.requests_of(Kind::message_box)) out.push_back(utf8(r.text));
    services_.clear_requests();
    return out;
  }
  std::string file() {
    const auto bytes = read_file(run_dir_ / "界面颜色.ini");
    return bytes ? utf8(*bytes) : std::string("(none)");
  }
  std::string key_line(const std::string& section, const std::string& key, const std::string& value) {
    return "[" + section + "]\r\n" + key + "=" + value + "\r\n";
  }
};

TEST_F(SettingsWindow, OpensShowingTheFile) {
  write_setting("信息提示框的文本颜色", "文本颜色", "255");
  write_setting("sz信息提示框的文本颜色", "选择框sz5", "真");
  write_setting("监视器编辑框的背景颜色", "背景颜色", "坏");  // broken: the default
  write_setting("语法提示", "语法提示_选择框", "真");
  write_setting("语法提示_背景颜色", "语法提示_背景颜色_选择框", "假");
  write_setting("语法提示_背景颜色", "语法提示_背景颜色_颜色选择器", "255");
  write_setting("语法提示_文本颜色", "语法提示_文本颜色_选择框", "真");
  write_setting("语法提示_文本颜色", "语法提示_文本颜色_颜色选择器", "65280");
  start();
  state().syntax_hints_enabled = false;
  state().selected_colour_area = 3;
  open();
  EXPECT_EQ(state().selected_colour_area, std::nullopt);
  EXPECT_EQ(swatch(5), 255);
  EXPECT_EQ(swatch(6), kGrey);
  EXPECT_EQ(swatch(17), 0);
  // Exactly one box of each area: the set box where the flag is "真".
  for (int area = 1; area <= 20; ++area) {
    EXPECT_EQ(checked(set_box(area)), area == 5) << area;
    EXPECT_EQ(checked(cancel_box(area)), area != 5) << area;
  }
  EXPECT_TRUE(checked(w(settings_window::kHintSwitchBox)));
  EXPECT_EQ(caption(w(settings_window::kHintSwitchBox)), "语法提示已开启");
  EXPECT_TRUE(state().syntax_hints_enabled);
  // A hint colour shows only when its flag is "真"; each box's caption
  // names the state it shows.
  EXPECT_FALSE(checked(w(settings_window::kHintBackBox)));
  EXPECT_EQ(caption(w(settings_window::kHintBackBox)), "背景颜色已取消");
  EXPECT_EQ(get(w(settings_window::kHintBackPicker), Prop::colour), kWhiteColour);
  EXPECT_TRUE(checked(w(settings_window::kHintTextBox)));
  EXPECT_EQ(get(w(settings_window::kHintTextPicker), Prop::colour), 65280);
  EXPECT_EQ(caption(w(settings_window::kHintTextBox)), "文本颜色已设置");
  EXPECT_EQ(get(w(settings_window::kHintTextBackPicker), Prop::colour), kWhiteColour);
  // Opening changes nothing on the main window.
  EXPECT_EQ(get(main(main_window::kMonitorBox), Prop::back_colour), kGrey);
}

// The window fits a 1366x768 screen; its instructions show whole, without
// a scroll bar; every colour picker says what pressing it does.
TEST_F(SettingsWindow, InstructionsAndPickersReadWhole) {
  start();
  open();
  EXPECT_LE(get(window_ref(WindowId::settings), Prop::height) + 40, 768);
  const ComponentRef help = w(settings_window::kInstructions);
  QWidget* widget = forms_->widget(help);
  ASSERT_NE(widget, nullptr);
  const QString text = QString::fromStdString(caption(help));
  EXPECT_TRUE(text.contains(QString::fromUtf8("确定所有设置")));
  const QRect needed =
      QFontMetrics(widget->font()).boundingRect(QRect(0, 0, get(help, Prop::width) - 2, 10000), Qt::TextWordWrap, text);
  EXPECT_LE(needed.height(), get(help, Prop::height));
  for (std::string_view picker : {settings_window::kColourPicker, settings_window::kHintBackPicker,
                                  settings_window::kHintTextPicker, settings_window::kHintTextBackPicker})
    EXPECT_FALSE(caption(w(picker)).empty()) << picker;
}

// Without any file the window shows what a fresh install starts with.
TEST_F(SettingsWindow, NoFileShowsTheDefaultsWithHintsOn) {
  start();
  open();
  EXPECT_EQ(swatch(1), kGrey);
  EXPECT_EQ(swatch(3), 0);
  EXPECT_TRUE(checked(cancel_box(1)));
  EXPECT_TRUE(checked(w(settings_window::kHintSwitchBox)));
  EXPECT_TRUE(state().syntax_hints_enabled);
}

// The set and cancel boxes: the area a colour goes to, which box stays
// checked, and what a cancel resets.
TEST_F(SettingsWindow, SetAndCancelBoxes) {
  start();
  open();
  const ComponentRef picker = w(settings_window::kColourPicker);
  // A colour right after opening goes nowhere.
  choose(picker, 255);
  for (int area = 1; area <= 20; ++area) EXPECT_NE(swatch(area), 255) << area;
  EXPECT_EQ(get(main(main_window::kInformationBox), Prop::text_colour), 0);

  // Area 5: checked, red, and a second click cannot uncheck it.
  click(set_box(5));
  EXPECT_TRUE(checked(set_box(5)));
  EXPECT_FALSE(checked(cancel_box(5)));
  choose(picker, 255);
  EXPECT_EQ(swatch(5), 255);
  EXPECT_EQ(get(main(main_window::kInformationBox), Prop::text_colour), 255);
  click(set_box(5));
  EXPECT_TRUE(checked(set_box(5)));
  EXPECT_EQ(state().selected_colour_area, 5);

  // Area 3: cancelled back to black, then a colour goes to area 3 again
  // (the generation switch's text too) while its cancel box stays checked.
  click(set_box(3));
  click(cancel_box(3));
  EXPECT_FALSE(checked(set_box(3)));
  EXPECT_EQ(swatch(3), 0);
  EXPECT_EQ(get(main(main_window::kBanner), Prop::text_colour), 0);
  choose(picker, 0x00FF00);
  EXPECT_EQ(swatch(3), 0x00FF00);
  for (std::string_view name : {main_window::kChineseModeBox, main_window::kEnglishModeBox, main_window::kBanner,
                                main_window::kDynamicGenerationBox})
    EXPECT_EQ(get(main(name), Prop::text_colour), 0x00FF00) << name;
  EXPECT_TRUE(checked(cancel_box(3)));
  // Cancelling again leaves the generation switch's text as chosen.
  click(cancel_box(3));
  click(cancel_box(3));
  EXPECT_EQ(get(main(main_window::kChineseModeBox), Prop::text_colour), 0);
  EXPECT_EQ(get(main(main_window::kDynamicGenerationBox), Prop::text_colour), 0x00FF00);

  // Unchecking a checked cancel box changes nothing else.
  click(cancel_box(7));
  EXPECT_FALSE(checked(cancel_box(7)));
  EXPECT_FALSE(checked(set_box(7)));
  // A set box on the default colour unchecks like any box, leaving both off.
  click(set_box(7));
  click(set_box(7));
  EXPECT_FALSE(checked(set_box(7)));
  EXPECT_FALSE(checked(cancel_box(7)));
  EXPECT_EQ(state().selected_colour_area, 7);
}

// Area 20 recolours the main window and its project tabs, never the page's
// canvas; the property grid keeps a picked colour when it is refilled;
// areas 16 and 17 change only their swatches.
TEST_F(SettingsWindow, AreasOfTheMainWindow) {
  start();
  const int canvas = get(designer(designer_window::kCanvas), Prop::back_colour);
  open();
  const ComponentRef picker = w(settings_window::kColourPicker);
  click(set_box(20));
  choose(picker, 0xFFE0D0);
  EXPECT_EQ(get(kMainWindowRef, Prop::back_colour), 0xFFE0D0);
  EXPECT_EQ(get(main(main_window::kProjectTabs), Prop::back_colour), 0xFFE0D0);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::back_colour), canvas);

  click(set_box(8));
  choose(picker, 0x80FF80);
  EXPECT_EQ(get(main(main_window::kPropertyGrid), Prop::back_colour), 0x80FF80);
  forms_->reset_grid(main(main_window::kPropertyGrid));
  EXPECT_EQ(get(main(main_window::kPropertyGrid), Prop::back_colour), 0x80FF80);

  click(set_box(16));
  choose(picker, 0x123456);
  EXPECT_EQ(swatch(16), 0x123456);
}

// "取消所有设置" puts every area back to its default with its "取消" ticked;
// "确定所有设置" then writes the
// forty colour keys, byte for byte, says so and stays open; the hint keys in
// the file are left as they were.
TEST_F(SettingsWindow, ResetAndSaveTheColours) {
  start();
  open();
  click(set_box(3));
  choose(w(settings_window::kColourPicker), 255);
  click(set_box(20));
  choose(w(settings_window::kColourPicker), 0x00FFFF);
  click(w(settings_window::kResetButton));
  for (int area = 1; area <= 20; ++area) {
    EXPECT_FALSE(checked(set_box(area))) << area;
    EXPECT_TRUE(checked(cancel_box(area))) << area;
  }
  EXPECT_EQ(swatch(3), 0);
  EXPECT_EQ(swatch(20), kGrey);
  EXPECT_EQ(get(kMainWindowRef, Prop::back_colour), kGrey);
  EXPECT_EQ(get(main(main_window::kBanner), Prop::text_colour), 0);
  EXPECT_EQ(get(main(main_window::kBanner), Prop::back_colour), kGrey);
  EXPECT_EQ(get(main(main_window::kDynamicGenerationBox), Prop::text_colour), 255);
  EXPECT_EQ(get(main(main_window::kPropertyGrid), Prop::header_colour), kGrey);

  // A fresh file: the colours, then the flags, sections in writing order.
  click(set_box(2));
  click(w(settings_window::kSaveButton));
  EXPECT_EQ(messages(), std::vector<std::string>{"设置完成！"});
  EXPECT_TRUE(forms_->window_loaded(WindowId::settings));
  std::string expected;
  const int text_areas[] = {3, 5, 7, 9, 13, 15, 17, 19};
  for (size_t i = 0; i < kAreaKeys.size(); ++i) {
    const int area = static_cast<int>(i) + 1;
    const bool text = std::find(std::begin(text_areas), std::end(text_areas), area) != std::end(text_areas);
    expected += key_line(kAreaKeys[i].first, kAreaKeys[i].second, text ? "0" : "15527148");
  }
  for (size_t i = 0; i < kAreaKeys.size(); ++i) {
    const int area = static_cast<int>(i) + 1;
    expected += key_line("sz" + kAreaKeys[i].first, "选择框sz" + std::to_string(area), area == 2 ? "真" : "假");
  }
  EXPECT_EQ(file(), expected);

  // Over a file with hint keys: they stay as they were.
  std::filesystem::remove(run_dir_ / "界面颜色.ini");
  write_setting("语法提示", "语法提示_选择框", "是");
  write_setting("语法提示_文本颜色", "语法提示_文本颜色_颜色选择器", "77");
  click(w(settings_window::kSaveButton));
  const std::string saved = file();
  EXPECT_EQ(saved.rfind(key_line("语法提示", "语法提示_选择框", "是"), 0), 0u);
  EXPECT_NE(saved.find("语法提示_文本颜色_颜色选择器=77\r\n"), std::string::npos);
  EXPECT_NE(saved.find("[sz主界面的背景颜色]\r\n选择框sz20=假\r\n"), std::string::npos);
}

// The hint page: the switch acts at once, the colour boxes change only their
// captions, a picked colour goes to all three lists (the default while its
// box is off), "取消设置" resets, "确定" writes all 47 keys and closes.
TEST_F(SettingsWindow, HintSettings) {
  start();
  open();
  driver_->choose_tab(w(settings_window::kTabs), 1);
  const ComponentRef hints = w(settings_window::kHintSwitchBox);
  click(hints);  // the file's "真" turned off
  EXPECT_EQ(caption(hints), "语法提示已取消");
  EXPECT_FALSE(state().syntax_hints_enabled);
  click(hints);
  EXPECT_EQ(caption(hints), "语法提示已开启");
  EXPECT_TRUE(state().syntax_hints_enabled);

  const ComponentRef back_box = w(settings_window::kHintBackBox);
  click(back_box);
  EXPECT_EQ(caption(back_box), "背景颜色已设置");
  click(back_box);
  EXPECT_EQ(caption(back_box), "背景颜色已取消");
  const std::string_view lists[] = {main_window::kHtmlHintList, main_window::kCssHintList, main_window::kJsHintList};
  // Box off: the lists take the default, the picker keeps the colour.
  choose(w(settings_window::kHintBackPicker), 255);
  for (std::string_view list : lists) EXPECT_EQ(get(main(list), Prop::back_colour), kWhiteColour) << list;
  EXPECT_EQ(get(w(settings_window::kHintBackPicker), Prop::colour), 255);
  click(w(settings_window::kHintTextBackBox));
  EXPECT_EQ(caption(w(settings_window::kHintTextBackBox)), "文本背景色已设置");
  choose(w(settings_window::kHintTextBackPicker), 0xC0C0FF);
  for (std::string_view list : lists) EXPECT_EQ(get(main(list), Prop::text_back_colour), 0xC0C0FF) << list;
  EXPECT_EQ(state().hint_list_text_back_colour, kWhiteColour);

  // "确定": the full key set after the colour keys, then closed.
  click(w(settings_window::kHintSaveButton));
  EXPECT_EQ(messages(), std::vector<std::string>{"设置完成！"});
  EXPECT_FALSE(forms_->window_loaded(WindowId::settings));
  const std::string saved = file();
  const std::string tail = key_line("语法提示", "语法提示_选择框", "真") +
                           "[语法提示_背景颜色]\r\n语法提示_背景颜色_选择框=假\r\n"
                           "语法提示_背景颜色_颜色选择器=255\r\n"
                           "[语法提示_文本颜色]\r\n语法提示_文本颜色_选择框=假\r\n"
                           "语法提示_文本颜色_颜色选择器=0\r\n"
                           "[语法提示_文本背景色]\r\n语法提示_文本背景色_选择框=真\r\n"
                           "语法提示_文本背景色_颜色选择器=12632319\r\n";
  ASSERT_GE(saved.size(), tail.size());
  EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail);

  // "取消设置": all off, every caption saying so, defaults everywhere,
  // hints off at once; nothing written. "退出" closes without a word.
  open();
  EXPECT_TRUE(checked(w(settings_window::kHintTextBackBox)));
  EXPECT_EQ(caption(w(settings_window::kHintTextBackBox)), "文本背景色已设置");
  click(w(settings_window::kHintResetButton));
  EXPECT_FALSE(checked(hints));
  EXPECT_EQ(caption(hints), "语法提示已取消");
  EXPECT_FALSE(checked(w(settings_window::kHintTextBackBox)));
  EXPECT_EQ(caption(w(settings_window::kHintTextBackBox)), "文本背景色已取消");
  EXPECT_EQ(get(w(settings_window::kHintTextBackPicker), Prop::colour), kWhiteColour);
  for (std::string_view list : lists) EXPECT_EQ(get(main(list), Prop::text_back_colour), kWhiteColour) << list;
  EXPECT_FALSE(state().syntax_hints_enabled);
  click(w(settings_window::kHintCloseButton));
  EXPECT_FALSE(forms_->window_loaded(WindowId::settings));
  EXPECT_EQ(file(), saved);
  EXPECT_TRUE(messages().empty());
  // Opening again takes the switch from the file.
  open();
  EXPECT_TRUE(state().syntax_hints_enabled);
}

// A write that fails is reported with its reason, never as "设置完成！"; the
// file keeps what it held and "确定" leaves the window open.
TEST_F(SettingsWindow, AFailedWriteIsReported) {
  write_setting("语法提示", "语法提示_选择框", "假");
  const std::string before = file();
  start();
  open();
  for (auto step : {WriteStep::write, WriteStep::rename}) {
    inject_write_fault(step);
    click(w(settings_window::kSaveButton));
    click(w(settings_window::kHintSaveButton));
    inject_write_fault(std::nullopt);
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    for (const std::string& m : shown) EXPECT_EQ(m.rfind("设置未能保存", 0), 0u) << m;
    EXPECT_TRUE(forms_->window_loaded(WindowId::settings));
    EXPECT_EQ(file(), before);
  }
}

}  // namespace
}  // namespace corvane::app::testing
