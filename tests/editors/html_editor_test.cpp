#include <QCoreApplication>

#include <algorithm>

#include "editor_fixture.h"
#include "editors/hint_state.h"

namespace corvane::editors {
namespace {

using platform::Prop;
using HtmlEditor = testing::EditorTest;

bool contains(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// The road of one typed letter: "w" lists the names read with "w" first,
// "j" narrows them, a click on an item replaces the letters typed.
TEST_F(HtmlEditor, TypedInitialsListTagNamesBesideTheCaretAndAClickAcceptsOne) {
  const ComponentRef list = main(main_window::kHtmlHintList);
  set_text("<|>");
  const platform::EditorPoint caret = editor().caret_point();
  type("w");
  ASSERT_TRUE(visible(list));
  for (const char* name : {"文件声明", "无序列表", "外部插件"}) EXPECT_TRUE(contains(items(), name)) << name;
  // Beside the caret as it stood before the letter: below its line, from its left.
  const int editor_left = get(main(main_window::kHtmlEditor), Prop::left);
  const int editor_top = get(main(main_window::kHtmlEditor), Prop::top);
  EXPECT_GT(get(list, Prop::top), editor_top + caret.y);
  EXPECT_NEAR(get(list, Prop::left), editor_left + caret.x, 3);

  type("j");
  EXPECT_TRUE(contains(items(), "文件声明"));
  EXPECT_FALSE(contains(items(), "无序列表"));
  EXPECT_FALSE(contains(items(), "外部插件"));
  driver_->choose_item(list, index_of("文件声明"));
  EXPECT_EQ(text(), "<文件声明>");
  EXPECT_EQ(editor().caret(), static_cast<int>(std::string("<文件声明").size()));
  EXPECT_FALSE(visible(list));
  EXPECT_EQ(get(list, Prop::item_count), 0);
  EXPECT_TRUE(hint_state().of(Dialect::html).typed_initials.empty());
}

// Up to four letters a "z" also finds a "zh" character; from the fifth the
// fits are exact; from the tenth nothing is listed. 不支援框架 reads b zh y k j.
TEST_F(HtmlEditor, LettersFitLooselyUpToFourExactlyFromFiveAndNotFromTen) {
  const ComponentRef list = main(main_window::kHtmlHintList);
  set_text("<|>");
  type("bzyk");
  EXPECT_TRUE(contains(items(), "不支援框架"));
  type("j");
  EXPECT_FALSE(contains(items(), "不支援框架"));
  type("wjsmx");  // the tenth letter
  EXPECT_EQ(get(list, Prop::item_count), 0);
  EXPECT_FALSE(visible(list));
  EXPECT_EQ(hint_state().of(Dialect::html).typed_initials.size(), 10u);
}

// The range is found in the editor's own bytes, whatever number of Chinese
// characters stands before the "<"; and no pending event runs while a
// letter is handled.
TEST_F(HtmlEditor, AfterAnOddNumberOfChineseCharactersTheRightRangeIsReplaced) {
  set_text("甲乙丙<|>");
  bool ran = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
  type("wj");
  EXPECT_FALSE(ran);
  driver_->choose_item(main(main_window::kHtmlHintList), index_of("文件声明"));
  EXPECT_EQ(text(), "甲乙丙<文件声明>");
  QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
}

TEST_F(HtmlEditor, WithHintsOffTypingShowsNothing) {
  state().syntax_hints_enabled = false;
  set_text("<|>");
  type("ww");
  EXPECT_FALSE(visible(main(main_window::kHtmlHintList)));
  EXPECT_TRUE(hint_state().of(Dialect::html).typed_initials.empty());
}

// A blank in a tag lists its attributes; the one clicked goes in behind the blank.
TEST_F(HtmlEditor, ABlankListsTheTagsAttributesAndTheClickedOneGoesInBehindIt) {
  set_text("<表格|>");
  type(" ");
  const auto listed = items();
  ASSERT_EQ(listed.size(), 13u);
  EXPECT_EQ(listed.front(), "宽度");
  EXPECT_EQ(listed.back(), "列数");
  driver_->choose_item(main(main_window::kHtmlHintList), 0);
  EXPECT_EQ(text(), "<表格 宽度>");
}

// Letters typed among a tag's attributes narrow its attributes, each once,
// and backspaces widen them again; a tag name's list goes with its last
// letter.
TEST_F(HtmlEditor, ListsNarrowAndWidenWithWhatIsTyped) {
  set_text("<|>");
  type("wb");
  EXPECT_TRUE(contains(items(), "外部插件"));
  type("\b");
  EXPECT_TRUE(contains(items(), "文件声明"));
  type("\b");
  EXPECT_FALSE(visible(main(main_window::kHtmlHintList)));
  set_text("<表格 |>");
  type("bjy");
  EXPECT_EQ(items(), std::vector<std::string>{"背景颜色"});
  type("\b");
  EXPECT_EQ(items(), (std::vector<std::string>{"边距", "背景图片", "背景颜色"}));
  set_text("<走动文字 |>");
  type("cs");
  EXPECT_EQ(items(), std::vector<std::string>{"次数"});
}

// A backspace lists what starts with the text before the caret; a press in
// the editor hides the list and the next letter starts a new sequence.
TEST_F(HtmlEditor, ABackspaceListsByPrefixAndAPressHidesTheList) {
  const ComponentRef list = main(main_window::kHtmlHintList);
  set_text("    <表格 宽x|>");
  type("\b");
  EXPECT_EQ(items(), std::vector<std::string>{"宽度"});
  driver_->choose_item(list, 0);
  EXPECT_EQ(text(), "    <表格 宽度>");

  set_text("<|>");
  type("w");
  ASSERT_TRUE(visible(list));
  driver_->click(main(main_window::kHtmlEditor), 5, 5);
  EXPECT_FALSE(visible(list));
  EXPECT_EQ(get(list, Prop::item_count), 0);
  EXPECT_TRUE(hint_state().of(Dialect::html).typed_initials.empty());
  set_text("<|>");
  type("w");  // the first letter again
  EXPECT_TRUE(contains(items(), "外部插件"));
}

// After a caret move the recorded range is forgotten: a click on the list
// replaces nothing.
TEST_F(HtmlEditor, AClickAfterTheCaretMovedReplacesNothing) {
  const ComponentRef list = main(main_window::kHtmlHintList);
  set_text("<|>abc");
  type("w");
  ASSERT_TRUE(visible(list));
  driver_->key(main(main_window::kHtmlEditor), 35);  // End
  driver_->choose_item(list, 0);
  EXPECT_EQ(text(), "<w>abc");
  EXPECT_FALSE(visible(list));
}

// An "=" behind a path attribute asks for a file; its path goes in quoted
// behind the "=", the caret behind it; a cancelled dialog puts nothing in.
TEST_F(HtmlEditor, AnEqualsSignBehindAPathAttributeInsertsTheChosenPath) {
  services_.answer_file(gb("/tmp/图片/甲.png"));
  set_text("<图片 路径|>");
  type("=");
  EXPECT_EQ(text(), "<图片 路径=\"/tmp/图片/甲.png\">");
  EXPECT_EQ(editor().caret(), static_cast<int>(std::string("<图片 路径=\"/tmp/图片/甲.png\"").size()));
  const auto asked = services_.requests_of(platform::ScriptedServices::RequestKind::open_file);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(utf8(asked[0].file.title), "请选择：您要添加的媒体文件！");

  services_.answer_file(std::nullopt);
  set_text("<表格 背景图片|>");
  type("=");
  EXPECT_EQ(text(), "<表格 背景图片=>");
}

}  // namespace
}  // namespace corvane::editors
