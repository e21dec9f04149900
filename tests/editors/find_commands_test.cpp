// The find window on the running program: opened by button 10 of
// "工具条1", searching the current dialect's editor over text that holds
// Chinese characters. The window counts positions as the documents are
// stored, in GB2312 bytes (two per Chinese character), while the editor
// counts its own UTF-8 bytes (three).
#include <string>

#include "editors/editor_fixture.h"
#include "editors/find_commands.h"
#include "window_data/find_window.h"

namespace corvane::editors::testing {
namespace {

using platform::Prop;

// UTF-8: 中(0)文(3) 6 A7 b8 c9 10 a11 b12 c13 14 中(15)文(18) a21 b22 c23 d24 25 x26 1 2 y29 3 4 5 (33)
// GB2312: 中(0)文(2) 4 A5 b6 c7 8 a9 b10 c11 12 中(13)文(15) a17 b18 c19 d20 21 x22 1 2 y25 3 4 5 (29)
constexpr const char* kText = "中文 Abc abc 中文abcd x12y345";

class FindWindow : public EditorTest {
 protected:
  void open() { driver_->click_toolbar(main(main_window::kToolbar1), 10); }
  ComponentRef control(std::string_view name) { return ui::control(*forms_, WindowId::find, name); }
  Text box(std::string_view name) { return forms_->get_text(control(name), Prop::caption); }
  void set_box(std::string_view name, std::string_view utf8_text) {
    forms_->set_text(control(name), Prop::caption, gb(utf8_text));
  }
  void press(std::string_view button) { driver_->click_button(control(button)); }
  // Searches with the given mode (0 case, 1 whole word, 2 regular expression).
  void search(std::string_view button, int mode, std::string_view pattern) {
    forms_->set_int(control(find_window::kSearchModeCombo), Prop::current_item, mode);
    set_box(find_window::kSearchTextBox, pattern);
    press(button);
  }
  std::pair<int, int> selection(std::string_view name = main_window::kHtmlEditor) {
    return {editor(name).selection_start(), editor(name).selection_end()};
  }
};

TEST_F(FindWindow, OpensWithTheByteCountOfTheCurrentEditor) {
  state().current_dialect = Dialect::html;
  set_text(std::string(kText) + "|");
  open();
  ASSERT_TRUE(forms_->window_loaded(WindowId::find));
  EXPECT_EQ(forms_->get_int(control(find_window::kSearchModeCombo), Prop::current_item), 0);
  EXPECT_EQ(box(find_window::kByteCountLabel), "29");
  EXPECT_EQ(box(find_window::kRangeEndBox), "29");
  EXPECT_EQ(box(find_window::kRangeStartBox), "0");
  // The count stays while the window is open, and is taken anew on reopening.
  editor().append_text("中");
  open();
  EXPECT_EQ(box(find_window::kByteCountLabel), "29");
  press(find_window::kCloseButton);
  EXPECT_FALSE(forms_->window_loaded(WindowId::find));
  open();
  EXPECT_EQ(box(find_window::kByteCountLabel), "31");
  press(find_window::kCloseButton);
  // Without a document nothing is counted.
  state().current_dialect.reset();
  open();
  EXPECT_EQ(box(find_window::kByteCountLabel), "");
  EXPECT_EQ(box(find_window::kRangeEndBox), "");
}

TEST_F(FindWindow, FindInRangeSelectsTheMatch) {
  state().current_dialect = Dialect::html;
  set_text(std::string(kText) + "|");
  open();
  struct Case {
    const char* what;
    int mode;
    const char* start;  // the range as typed, in GB2312 bytes
    const char* end;
    const char* pattern;
    int found_start, found_end;        // the match as the window tells it; -1: none
    int selected_start, selected_end;  // the same in the editor's bytes
  };
  const Case cases[] = {
      {"match case", 0, "0", "29", "abc", 9, 12, 11, 14},
      {"two Chinese characters are four bytes", 0, "0", "29", "中文", 0, 4, 0, 6},
      {"a start inside a character starts behind it", 0, "1", "29", "中文", 13, 17, 15, 21},
      {"whole word, any case", 1, "0", "29", "abc", 5, 8, 7, 10},
      {"whole word skips abcd", 1, "10", "29", "abc", -1, -1, 0, 0},
      {"regular expression selects its match", 2, "0", "29", "[0-9]+", 23, 25, 27, 29},
      {"a start beyond the end searches backward", 0, "29", "0", "abc", 17, 20, 21, 24},
      {"the end limits the range", 0, "0", "11", "abc", -1, -1, 0, 0},
      {"an end inside a character ends before it", 0, "0", "16", "中文", 0, 4, 0, 6},
      {"an empty start reads as 0", 0, "", "29", "中文", 0, 4, 0, 6},
      {"not found", 0, "0", "29", "xyz", -1, -1, 0, 0},
  };
  // Found: the match is selected and the window says where; not found
  // (-1): the selection stays and the window says so.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor().set_selection(30, 31);
    set_box(find_window::kRangeStartBox, c.start);
    set_box(find_window::kRangeEndBox, c.end);
    set_box(find_window::kAnswerLabel, "");
    search(find_window::kFindInRangeButton, c.mode, c.pattern);
    const bool found = c.found_start >= 0;
    const std::pair<int, int> expected =
        found ? std::make_pair(c.selected_start, c.selected_end) : std::make_pair(30, 31);
    EXPECT_EQ(selection(), expected);
    EXPECT_EQ(editor().caret(), expected.second);
    const std::string said = utf8(box(find_window::kAnswerLabel));
    if (found) {
      EXPECT_EQ(said, "已找到：位置 " + std::to_string(c.found_start) + " 到 " + std::to_string(c.found_end));
    } else {
      EXPECT_EQ(said,
                std::string("在位置 ") + (*c.start ? c.start : "0") + " 到 " + c.end + " 之间没有找到要查找的文本。");
    }
  }
}

// The window and "查看功能" count alike: after a find, "取选择位置" names the
// positions the window named, on any line and behind any Chinese text.
TEST_F(FindWindow, ItsPositionsAreThoseOfThePositionQueries) {
  state().current_dialect = Dialect::js;
  const std::string name(main_window::kJsEditor);
  set_text("|// 脚本\r\n变量 甲 = 1;\r\n甲 = 甲 + 2;\r\n", name);
  open();
  EXPECT_EQ(box(find_window::kByteCountLabel), "37");
  const char* const steps[] = {"已找到：位置 14 到 16", "已找到：位置 23 到 25", "已找到：位置 28 到 30"};
  for (const char* step : steps) {
    SCOPED_TRACE(step);
    search(find_window::kFindNextButton, 0, "甲");
    EXPECT_EQ(utf8(box(find_window::kAnswerLabel)), step);
    services_.clear_requests();
    driver_->choose_menu(main(main_window::kSelectionPositionItem));
    const auto shown = services_.requests_of(platform::ScriptedServices::RequestKind::message_box);
    ASSERT_EQ(shown.size(), 1u);
    const std::string numbers = std::string(step).substr(std::string("已找到：位置 ").size());
    const size_t to = numbers.find(" 到 ");
    EXPECT_EQ(utf8(shown[0].text), "开始选择位置是： " + numbers.substr(0, to) + "\r\n结束选择位置是： " +
                                       numbers.substr(to + std::string(" 到 ").size()));
  }
}

// Forward from the selection's end, backward from its start; nothing found
// leaves the selection where it was and says that the search reached the
// end or the start.
TEST_F(FindWindow, NextAndPreviousWalkFromTheSelection) {
  state().current_dialect = Dialect::html;
  set_text("|中文 ab 中文 ab 中文");
  open();
  const char* const at_end = "已查找到文本末尾：后面没有找到要查找的文本。";
  const char* const at_start = "已查找到文本开头：前面没有找到要查找的文本。";
  const struct {
    const char* button;
    std::pair<int, int> selection;
    const char* said;
  } walk[] = {
      {"查找下一个_按钮", {0, 6}, "已找到：位置 0 到 4"},
      {"查找下一个_按钮", {10, 16}, "已找到：位置 8 到 12"},
      {"查找下一个_按钮", {20, 26}, "已找到：位置 16 到 20"},
      {"查找下一个_按钮", {20, 26}, at_end},
      {"查找上一个_按钮", {10, 16}, "已找到：位置 8 到 12"},
      {"查找上一个_按钮", {0, 6}, "已找到：位置 0 到 4"},
      {"查找上一个_按钮", {0, 6}, at_start},
  };
  int n = 0;
  for (const auto& step : walk) {
    SCOPED_TRACE(n++);
    search(step.button, 0, "中文");
    EXPECT_EQ(selection(), step.selection);
    EXPECT_EQ(editor().caret(), step.selection.second);
    EXPECT_EQ(utf8(box(find_window::kAnswerLabel)), step.said);
  }
  // An empty search text finds nothing and asks for one.
  search(find_window::kFindNextButton, 0, "");
  EXPECT_EQ(selection(), std::make_pair(0, 6));
  EXPECT_EQ(utf8(box(find_window::kAnswerLabel)), "请先输入要查找的文本。");
  // Whole words, and a regular expression selects what it matched.
  set_text("|abc abcd xabc abc");
  search(find_window::kFindNextButton, 1, "abc");
  EXPECT_EQ(selection(), std::make_pair(0, 3));
  search(find_window::kFindNextButton, 1, "abc");
  EXPECT_EQ(selection(), std::make_pair(14, 17));
  search(find_window::kFindPreviousButton, 2, "a[b-d]+");
  EXPECT_EQ(selection(), std::make_pair(10, 13));
  search(find_window::kFindPreviousButton, 2, "a[b-d]+");
  EXPECT_EQ(selection(), std::make_pair(4, 8));
}

TEST_F(FindWindow, EachPressSearchesTheEditorOfTheDialectThen) {
  state().current_dialect = Dialect::html;
  set_text("|ab 中文");
  set_text("|中文 中文", main_window::kCssEditor);
  open();
  state().current_dialect = Dialect::css;
  search(find_window::kFindNextButton, 0, "中文");
  search(find_window::kFindNextButton, 0, "中文");
  EXPECT_EQ(selection(main_window::kCssEditor), std::make_pair(7, 13));
  EXPECT_EQ(selection(), std::make_pair(0, 0));
  // With no dialect, no button searches anything, and the window says why.
  state().current_dialect.reset();
  for (const char* button : {"查找文本_按钮", "查找下一个_按钮", "查找上一个_按钮"}) {
    set_box(find_window::kAnswerLabel, "");
    search(button, 0, "中文");
    EXPECT_EQ(selection(main_window::kCssEditor), std::make_pair(7, 13));
    EXPECT_EQ(selection(), std::make_pair(0, 0));
    EXPECT_EQ(utf8(box(find_window::kAnswerLabel)), "还没有打开文档，没有可查找的代码。");
  }
}

// The window searches the document in front, and its range follows that
// document: the range counted for the HTML page does not hold back a search
// of the stylesheet once its tab is in front; an end left at the
// document's end follows text added since, an end typed by the user stays;
// the start page leaves nothing to search.
TEST_F(FindWindow, TheRangeFollowsTheDocumentInFront) {
  const ComponentRef tabs = main(main_window::kProjectTabs);
  forms_->set_sub_page_hidden(tabs, 1, 0);
  ui::set_visible(*forms_, designer(designer_window::kStartPage), false);  // as a started page leaves it
  state().current_dialect = Dialect::html;
  set_text("|<网页>\r\n</网页>");                                                    // 15 bytes
  const std::string css = "a {\r\n  颜色: 红色;\r\n}\r\nb {\r\n  字体: 倾斜;\r\n}";  // 44 bytes, 倾斜 at 36
  set_text("|" + css, main_window::kCssEditor);
  open();
  EXPECT_EQ(box(find_window::kRangeEndBox), "15");
  set_box(find_window::kRangeStartBox, "3");
  driver_->choose_tab(tabs, 1);
  EXPECT_EQ(box(find_window::kByteCountLabel), "44");
  EXPECT_EQ(box(find_window::kRangeStartBox), "0");
  EXPECT_EQ(box(find_window::kRangeEndBox), "44");
  search(find_window::kFindInRangeButton, 0, "倾斜");
  EXPECT_EQ(utf8(box(find_window::kAnswerLabel)), "已找到：位置 36 到 40");
  EXPECT_EQ(selection(main_window::kCssEditor), std::make_pair(42, 48));
  EXPECT_EQ(selection(), std::make_pair(0, 0));
  // Text added since: an end left at the document's end follows it.
  editor(main_window::kCssEditor).append_text("\r\nc { 字体: 倾斜; }");
  set_box(find_window::kRangeStartBox, "40");
  search(find_window::kFindInRangeButton, 0, "倾斜");
  EXPECT_EQ(box(find_window::kRangeEndBox), "63");
  EXPECT_EQ(utf8(box(find_window::kAnswerLabel)), "已找到：位置 56 到 60");
  // An end the user typed stays.
  set_box(find_window::kRangeEndBox, "50");
  search(find_window::kFindInRangeButton, 0, "倾斜");
  EXPECT_EQ(box(find_window::kRangeEndBox), "50");
  EXPECT_EQ(utf8(box(find_window::kAnswerLabel)), "在位置 40 到 50 之间没有找到要查找的文本。");
  // Back on the HTML page the range is the page's again.
  driver_->choose_tab(tabs, 0);
  EXPECT_EQ(box(find_window::kRangeEndBox), "15");
  EXPECT_EQ(box(find_window::kAnswerLabel), "");
  // The start page covers every document: nothing is searched.
  driver_->choose_menu(main(main_window::kNewItem));
  EXPECT_EQ(box(find_window::kByteCountLabel), "");
  for (const char* button : {"查找文本_按钮", "查找下一个_按钮", "查找上一个_按钮"}) {
    search(button, 0, "网页");
    EXPECT_EQ(selection(), std::make_pair(0, 0));
    EXPECT_EQ(utf8(box(find_window::kAnswerLabel)),
              "开始页挡住了文档，没有可查找的代码。请按“返回文档”或新建、打开一个文档。");
  }
}

}  // namespace
}  // namespace corvane::editors::testing
