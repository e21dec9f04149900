// Switching between Chinese and English mode on a page that holds code:
// the page source follows the mode, so that every design step afterwards
// still reaches the page source and the live preview, and nothing typed by
// hand goes without the question about unsaved work.
#include <filesystem>

#include "common/files.h"
#include "common/line_index.h"
#include "designer/surface_fixture.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#include "model/dialect.h"
#include "translate/compile.h"

namespace corvane::app::testing {
namespace {

using platform::Answer;
using platform::Prop;
using platform::ScriptedServices;

class ModeSwitch : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    start_new_page();
    set_modes(true, true);
  }
  // A component drawn from the component box by a rubber band of 60 x 20.
  void draw(int tool, int left, int top) {
    const ComponentRef t = main(main_window::tool_name(tool));
    driver_->press(t, 30, 10);
    driver_->release(t, 30, 10);
    driver_->drag(designer(designer_window::kCanvas), left, top, left + 60, top + 20);
  }
  void click_mode(bool chinese) {
    driver_->click_button(main(chinese ? main_window::kChineseModeBox : main_window::kEnglishModeBox));
  }
  bool chinese_ticked() { return get(main(main_window::kChineseModeBox), Prop::checked) == 1; }
  bool english_ticked() { return get(main(main_window::kEnglishModeBox), Prop::checked) == 1; }
  std::string preview() { return read_file(preview_file()).value_or("(no preview)"); }
  size_t questions() { return services_.requests_of(ScriptedServices::RequestKind::message_box).size(); }
  bool has(const Text& where, std::string_view utf8_what) { return search_text(where, gb(utf8_what)) != -1; }
  // Neither the page nor the preview holds a Chinese tag.
  void expect_english_page() {
    for (const char* tag : {"<样式表>", "<内容", "<网页>", "定位:绝对定位"}) {
      EXPECT_FALSE(has(page(), tag)) << tag;
      EXPECT_FALSE(has(preview(), tag)) << tag;
    }
    EXPECT_TRUE(has(page(), "<STYLE>"));
    EXPECT_TRUE(has(page(), "<BODY"));
  }
  // The label and its code after a nudge to the right.
  void nudge_right(ComponentRef c) {
    select(c);
    driver_->key_to_window(WindowId::designer, 39);
  }
};

TEST_F(ModeSwitch, EveryDesignStepReachesThePageAndThePreviewAfterEachSwitch) {
  draw(1, 10, 10);
  draw(2, 100, 100);
  const ComponentRef label1 = state().design.components_of(ComponentKind::label).front();
  ASSERT_TRUE(has(page(), "<样式表>"));

  // Into English mode: the page is translated, asking nothing.
  click_mode(false);
  EXPECT_TRUE(english_ticked());
  EXPECT_FALSE(chinese_ticked());
  EXPECT_EQ(questions(), 0u);
  expect_english_page();
  EXPECT_TRUE(has(page(), "#标签1"));
  EXPECT_TRUE(has(page(), "value=按钮1"));
  // A nudge, a new label and a delete all reach the page and the preview.
  nudge_right(label1);
  EXPECT_TRUE(has(page(), "left:11px; top:10px;"));
  EXPECT_TRUE(has(preview(), "left:11px; top:10px;"));
  draw(1, 200, 200);
  EXPECT_TRUE(has(page(), "#标签2 {"));
  EXPECT_TRUE(has(page(), "left:200px; top:200px;"));
  EXPECT_TRUE(has(preview(), "#标签2 {"));
  const ComponentRef button = state().design.components_of(ComponentKind::button).front();
  services_.answer_popup(2);  // "删除组件" of the component menu
  driver_->right_press(button, 1, 1);
  driver_->right_release(designer(designer_window::kCanvas), 101, 101);
  ASSERT_TRUE(state().design.components_of(ComponentKind::button).empty());
  EXPECT_FALSE(has(page(), "按钮1"));
  EXPECT_FALSE(has(preview(), "按钮1"));
  expect_english_page();

  // Back into Chinese mode: nothing is asked, and the page comes back in
  // the Chinese dialect with every step made in English.
  click_mode(true);
  EXPECT_EQ(questions(), 0u);
  EXPECT_TRUE(chinese_ticked());
  EXPECT_FALSE(english_ticked());
  EXPECT_TRUE(has(page(), "<样式表>"));
  EXPECT_FALSE(has(page(), "<STYLE>"));
  EXPECT_TRUE(has(page(), "左边:11px; 上边:10px;"));
  EXPECT_TRUE(has(page(), "#标签2 {"));
  // The preview is the translated page, never the Chinese source.
  EXPECT_TRUE(has(preview(), "<BODY"));
  EXPECT_FALSE(has(preview(), "<内容"));
  draw(1, 300, 40);
  EXPECT_TRUE(has(page(), "左边:300px; 上边:40px;"));
  EXPECT_TRUE(has(preview(), "#标签3"));
  nudge_right(label1);
  EXPECT_TRUE(has(page(), "左边:12px; 上边:10px;"));
  EXPECT_TRUE(has(preview(), "left:12px"));
}

// Every kind drawn on a Chinese page is found in the translated page: its
// nudge in English mode rewrites its rule, in the page and the preview.
TEST_F(ModeSwitch, EveryKindDrawnInChineseModeFollowsItsNudgesInEnglishMode) {
  for (int tool = 1; tool <= kComponentKindCount; ++tool) draw(tool, 10 + 40 * tool, 20 * tool);
  click_mode(false);
  expect_english_page();
  for (ComponentKind kind : kAllComponentKinds) {
    SCOPED_TRACE(kind_index(kind));
    ASSERT_EQ(state().design.components_of(kind).size(), 1u);
    const ComponentRef c = state().design.components_of(kind).front();
    const int l = left(c), t = top(c);
    nudge_right(c);
    ASSERT_EQ(left(c), l + 1);
    const std::string rule = "left:" + std::to_string(l + 1) + "px; top:" + std::to_string(t) + "px;";
    EXPECT_TRUE(has(page(), rule)) << rule;
    EXPECT_TRUE(has(preview(), rule)) << rule;
  }
}

// A line typed in English that Chinese mode would compile otherwise is
// named in a question: Cancel keeps English mode and the page as it was
// typed, OK goes on with the line as written. The ticked box clicked again
// changes nothing and asks nothing.
TEST_F(ModeSwitch, CancelKeepsTheEnglishPageAndATickedBoxChangesNothing) {
  draw(1, 10, 10);
  click_mode(false);
  const Text typed = page() + gb("<IMG src=\"a.png\" 说明=风景 >\r\n");
  editor().set_text(typed);
  click_mode(false);
  EXPECT_TRUE(english_ticked());
  EXPECT_EQ(page(), typed);

  services_.answer_message(Answer::cancel);
  click_mode(true);
  ASSERT_EQ(questions(), 1u);
  const auto question = services_.requests_of(ScriptedServices::RequestKind::message_box).back();
  const int line = static_cast<int>(LineIndex(typed).size());
  EXPECT_NE(utf8(question.text).find("第" + std::to_string(line) + "行：<IMG src=\"a.png\" 说明=风景 >\r\n"),
            std::string::npos)
      << utf8(question.text);
  EXPECT_EQ(question.buttons, platform::Buttons::ok_cancel);
  EXPECT_TRUE(english_ticked());
  EXPECT_FALSE(chinese_ticked());
  EXPECT_EQ(page(), typed);

  services_.answer_message(Answer::ok);
  click_mode(true);
  ASSERT_TRUE(chinese_ticked());
  EXPECT_TRUE(has(page(), "<定义元素 身份=标签1>"));
  EXPECT_TRUE(has(page(), "\r\n<IMG src=\"a.png\" 说明=风景 >\r\n"));
  // A Chinese page stays as it is when Chinese mode is clicked again.
  const Text chinese = page();
  click_mode(true);
  EXPECT_TRUE(chinese_ticked());
  EXPECT_EQ(page(), chinese);
  EXPECT_EQ(questions(), 2u);
}

// What the user wrote on a Chinese page (a style rule, a comment, the body
// of a handler, with full-width punctuation and typographic quotes) and
// the events bound on it come back from English mode as they were, with
// what was done in English in Chinese; so too after a save and a reopen,
// where a switch asks nothing, and for a page saved in English mode. The
// compiled page runs the handler written by hand.
TEST_F(ModeSwitch, HandWrittenCodeAndEventsComeBackFromEnglishMode) {
  draw(2, 100, 100);
  const ComponentRef button = state().design.components_of(ComponentKind::button).front();
  // The button's click and the page's click and double click, as the user
  // picks them from the event list.
  const ComponentRef events = main(main_window::kEventList);
  select(button);
  driver_->choose_item(events, 4);
  set_visible(*forms_, kDesignerWindowRef, true);
  driver_->press(designer(designer_window::kCanvas), 600, 300);
  driver_->release(designer(designer_window::kCanvas), 600, 300);
  driver_->choose_item(events, 11);
  driver_->choose_item(events, 12);
  const auto count = [](const Text& text, std::string_view utf8_part) {
    int n = 0;
    for (int at = search_text(text, gb(utf8_part)); at > 0; at = search_text(text, gb(utf8_part), at + 1)) ++n;
    return n;
  };
  ASSERT_EQ(count(page(), "单击鼠标=\""), 2) << utf8(page());
  ASSERT_EQ(count(page(), "双击鼠标=\""), 1);
  // Written by hand: the button's handler, a style rule and a comment.
  const Text skeleton_line = gb(" //在这里写你的调用内容，列如： alert(\"要提示的文本\")");
  const Text own_lines[] = {gb(" 变量 说明 = “按钮，点了”;"), gb(" window.点过 = 说明; //手写：记下"),
                            gb(".手写 { 背景颜色:#FF0000; }"), gb("<!-- 注释：手写，不要丢 -->")};
  Text typed = page();
  const int function = search_text(typed, gb("函数 按钮1() {"));
  ASSERT_GT(function, 0) << utf8(typed);
  const int body_line = search_text(typed, skeleton_line, function);
  typed.replace(static_cast<size_t>(body_line - 1), skeleton_line.size(), own_lines[0] + "\r\n" + own_lines[1]);
  typed = replace_all(typed, gb("</开头>\r\n"), gb("<样式表>\r\n") + own_lines[2] + gb("\r\n</样式表>\r\n</开头>\r\n"));
  typed = replace_all(typed, gb("</内容>\r\n"), own_lines[3] + gb("\r\n</内容>\r\n"));
  editor().set_text(typed);

  // English mode: the button nudged, a line typed in English.
  click_mode(false);
  EXPECT_FALSE(has(page(), "<内容"));
  set_visible(*forms_, kDesignerWindowRef, true);
  nudge_right(button);
  ASSERT_TRUE(has(page(), "left:101px; top:100px;")) << utf8(page());
  editor().set_text(replace_all(page(), "</BODY>\r\n", "<P>typed in English</P>\r\n</BODY>\r\n"));
  click_mode(true);
  EXPECT_EQ(questions(), 0u);
  ASSERT_TRUE(chinese_ticked());
  Text expected = replace_all(typed, gb("左边:100px; 上边:100px;"), gb("左边:101px; 上边:100px;"));
  expected = replace_all(expected, gb("</内容>\r\n"), gb("<段落>typed in English</段落>\r\n</内容>\r\n"));
  EXPECT_EQ(utf8(page()), utf8(expected));

  // Saved and opened again: the switches ask nothing and change nothing.
  services_.answer_file(in_dir("往返.QeHTML"));
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html)));
  services_.answer_message(Answer::yes);  // the editor holds text: cleared for the open
  services_.answer_file(in_dir("往返.QeHTML"));
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::open, Dialect::html)));
  ASSERT_EQ(utf8(page()), utf8(expected));
  services_.clear_requests();
  click_mode(false);
  click_mode(true);
  EXPECT_EQ(questions(), 0u);
  EXPECT_EQ(utf8(page()), utf8(expected));

  // Saved in English mode and opened again: the way back translates every
  // line; the bindings, the handler and the rule come back in Chinese.
  click_mode(false);
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html)));
  services_.answer_message(Answer::yes);
  services_.answer_file(in_dir("往返.QeHTML"));
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::open, Dialect::html)));
  ASSERT_TRUE(english_ticked());
  services_.clear_requests();
  click_mode(true);
  EXPECT_EQ(questions(), 0u);
  const Text back = page();
  EXPECT_EQ(count(back, "单击鼠标=\""), 2) << utf8(back);
  EXPECT_EQ(count(back, "双击鼠标=\""), 1);
  EXPECT_TRUE(has(back, " 变量 说明 = \"按钮,点了\";"));
  EXPECT_TRUE(has(back, " window.点过 = 说明; //手写:记下"));
  EXPECT_TRUE(has(back, ".手写{背景颜色:#FF0000; }")) << utf8(back);
  EXPECT_TRUE(has(back, "<!-- 注释:手写,不要丢 -->"));

  // The compiled page: the button's click runs the handler written by hand.
  const Text compiled = declare_page_charset(compile_output_text(*find_dialect("HTML"), true, back));
  const std::filesystem::path file = run_dir_ / "测试程序" / "往返.html";
  ASSERT_TRUE(write_file_atomic(file, compiled));
  platform::WebBrowser& browser = *forms_->browser(main(main_window::kLivePreviewBrowser));
  ASSERT_TRUE(browser.set_address(gb(file.string())));
  ASSERT_TRUE(browser.wait_until_loaded());
  EXPECT_EQ(browser.run_script_sync("document.getElementById('按钮1').querySelector('input').click(); window.点过")
                .value_or("(no answer)"),
            "按钮,点了");
  EXPECT_EQ(browser.run_script_sync("typeof document.body.onclick + ' ' + typeof document.body.ondblclick")
                .value_or("(no answer)"),
            "function function");
}

// An empty page switches either way without a question and stays empty.
TEST_F(ModeSwitch, AnEmptyPageSwitchesWithoutAQuestion) {
  click_mode(false);
  click_mode(true);
  EXPECT_TRUE(chinese_ticked());
  EXPECT_TRUE(page().empty());
  EXPECT_EQ(questions(), 0u);
}

}  // namespace
}  // namespace corvane::app::testing
