// Switching between Chinese and English mode on a page that holds code:
// the page source follows the mode, so that every design step afterwards
// still reaches the page source and the live preview, and nothing typed by
// hand goes without the question about unsaved work.
#include <filesystem>

#include "common/files.h"
#include "designer/surface_fixture.h"
#include "platform/editor/code_editor.h"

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
    const ComponentRef t = main("系统伪标签" + std::to_string(tool));
    driver_->press(t, 30, 10);
    driver_->release(t, 30, 10);
    driver_->drag(designer("窗口画板"), left, top, left + 60, top + 20);
  }
  void click_mode(bool chinese) { driver_->click_button(main(chinese ? "中文模式_选择框" : "英文模式_选择框")); }
  bool chinese_ticked() { return get(main("中文模式_选择框"), Prop::checked) == 1; }
  bool english_ticked() { return get(main("英文模式_选择框"), Prop::checked) == 1; }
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
    driver_->key_to_window(kDesignerWindow, 39);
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
  driver_->right_release(designer("窗口画板"), 101, 101);
  ASSERT_TRUE(state().design.components_of(ComponentKind::button).empty());
  EXPECT_FALSE(has(page(), "按钮1"));
  EXPECT_FALSE(has(preview(), "按钮1"));
  expect_english_page();

  // Back into Chinese mode: unsaved work is offered a save first (No goes
  // on), then the page is built anew from the design.
  services_.answer_message(Answer::no);
  click_mode(true);
  EXPECT_EQ(questions(), 1u);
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
  for (int tool = 1; tool <= 11; ++tool) draw(tool, 10 + 40 * tool, 20 * tool);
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

// Cancel to the question keeps English mode and the page as it was typed;
// the ticked box clicked again changes nothing and asks nothing.
TEST_F(ModeSwitch, CancelKeepsTheEnglishPageAndATickedBoxChangesNothing) {
  draw(1, 10, 10);
  click_mode(false);
  const Text typed = page() + gb("<P>typed by hand</P>\r\n");
  editor().set_text(typed);
  click_mode(false);
  EXPECT_TRUE(english_ticked());
  EXPECT_EQ(page(), typed);

  services_.answer_message(Answer::cancel);
  click_mode(true);
  EXPECT_EQ(questions(), 1u);
  EXPECT_TRUE(english_ticked());
  EXPECT_FALSE(chinese_ticked());
  EXPECT_EQ(page(), typed);

  // A Chinese page stays as it is when Chinese mode is clicked again.
  services_.answer_message(Answer::no);
  click_mode(true);
  ASSERT_TRUE(chinese_ticked());
  const Text chinese = page();
  click_mode(true);
  EXPECT_TRUE(chinese_ticked());
  EXPECT_EQ(page(), chinese);
  EXPECT_EQ(questions(), 2u);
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
