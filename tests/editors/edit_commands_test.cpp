// The editor menus "功能" and "查看功能", the right press that pops up
// "功能", and the undo and redo buttons kept in step while typing.
#include <QCoreApplication>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "editors/edit_commands.h"
#include "editors/editor_fixture.h"
#include "support/named_cases.h"
#include "window_data/main_window.h"

namespace corvane::editors::testing {
namespace {

using platform::Prop;
using Kind = platform::ScriptedServices::RequestKind;

constexpr int kDisabled = 4;

class EditCommands : public EditorTest {
 protected:
  // Every dialect's editor shown on the tabs, as its page shows it: undo and
  // redo act only on an editor the user sees.
  void SetUp() override {
    EditorTest::SetUp();
    for (Dialect d : {Dialect::js, Dialect::asp, Dialect::vbscript, Dialect::php})
      ui::set_visible(*forms_, main(main_window::dialect_controls(d).editor), true);
  }
  void choose(std::string_view item) { driver_->choose_menu(main(item)); }
  // The dialect's tab in front, as choosing it brings it: the edit commands
  // follow its editor.
  void in_front(std::optional<Dialect> dialect) {
    state().current_dialect = dialect;
    editors::follow_shown_editor(*forms_);
  }
  int button(int index) { return forms_->toolbar_button_state(main(main_window::kToolbar1), index); }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& r : services_.requests_of(Kind::message_box)) out.push_back(utf8(r.text));
    services_.clear_requests();
    return out;
  }
};

// Each item applies its operation to the editor of the current dialect,
// whichever of the six it is; before any document nothing changes.
TEST_F(EditCommands, EditMenuActsOnTheEditorOfTheCurrentDialect) {
  struct Step {
    std::string_view item;
    const char* text;  // after the step
  };
  // "甲乙丙" with "乙" selected.
  using namespace main_window;
  const Step steps[] = {
      {kCopyItem, "甲乙丙"},
      {kDeleteItem, "甲丙"},
      {kUndoItem, "甲乙丙"},
      {kRedoItem, "甲丙"},
      {kPasteItem, "甲乙丙"},
      {kSelectAllItem, "甲乙丙"},
      {kCutItem, ""},
      {kPasteItem, "甲乙丙"},
      {kUncommentItem, "甲乙丙"},
      {kFirstLineItem, "甲乙丙"},
      {kLastLineItem, "甲乙丙"},
  };
  for (const char* dialect : {"HTML", "CSS", "JS", "ASP", "VS", "PHP", ""}) {
    SCOPED_TRACE(dialect);
    in_front(corvane::testing::dialect_named(dialect));
    const std::string name(main_window::dialect_controls(state().current_dialect.value_or(Dialect::html)).editor);
    const bool acts = *dialect != 0;
    set_text("甲|乙丙", name);
    editor(name).set_selection(3, 6);
    editor(name).clear_undo_history();
    for (const Step& s : steps) {
      SCOPED_TRACE(s.item);
      choose(s.item);
      EXPECT_EQ(text(name), acts ? s.text : "甲乙丙");
    }
    EXPECT_TRUE(messages().empty());
  }
}

// "屏蔽" comments out the selection, or without one the text from the caret
// to the end, with each dialect's marks; one undo takes it back.
TEST_F(EditCommands, CommentOutUsesTheMarksOfEachDialect) {
  struct Case {
    const char* dialect;
    const char* text;  // "[" and "]" mark the selection, "|" a caret alone
    const char* commented;
    int anchor, caret;  // after the command
  };
  const Case cases[] = {
      {"CSS", "a{}\r\n|b{}", "a{}\r\n/*b{}*/", 7, 7},
      {"CSS", "[a{}]\r\nb{}", "/*a{}*/\r\nb{}", 0, 7},
      {"CSS", "[a{}\r\n]b{}", "/*a{}*/\r\nb{}", 0, 7},
      {"HTML", "[<p>\r\n<b>\r\n]x", "<!--<p>\r\n<b>-->\r\nx", 0, 15},
      {"HTML", "<p>\r\n[<b>甲</b>]\r\n</p>", "<p>\r\n<!--<b>甲</b>-->\r\n</p>", 5, 22},
      {"HTML", "<p>|甲</p>", "<p><!--甲</p>-->", 7, 7},
      {"JS", "x;\r\n[y;\r\nz;\r\n]w;", "x;\r\n//y;\r\n//z;\r\nw;", 4, 14},
      {"JS", "x;|\r\ny;", "x;//\r\n//y;", 4, 4},
      // Pages: server code takes its own line mark, the text around it an
      // HTML comment.
      {"PHP", "<?php\r\n[$a;\r\n$b;]\r\n?>", "<?php\r\n//$a;\r\n//$b;\r\n?>", 7, 19},
      {"PHP", "|<?php echo 1; ?>\r\n<b>x</b>", "<?php //echo 1; ?>\r\n<!--<b>x</b>-->", 8, 8},
      {"ASP", "<%\r\n[Dim a\r\na = 1]\r\n%>", "<%\r\n'Dim a\r\n'a = 1\r\n%>", 4, 18},
      {"ASP", "<p>|<%= x %></p>", "<p><%'= x %><!--</p>-->", 6, 6},
      {"ASP", "<% a = 1 %>|\r\n<% b = 2 %>", "<% a = 1 %>\r\n<% 'b = 2 %>", 17, 17},
      {"VS", "|MsgBox 1", "'MsgBox 1", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialect) + " " + c.text);
    in_front(corvane::testing::dialect_named(c.dialect));
    const std::string name(main_window::dialect_controls(*corvane::testing::dialect_named(c.dialect)).editor);
    std::string plain = c.text;
    const size_t open = plain.find('['), bar = plain.find('|');
    int anchor = 0, caret = 0;
    if (open != std::string::npos) {
      plain.erase(open, 1);
      const size_t close = plain.find(']');
      plain.erase(close, 1);
      anchor = static_cast<int>(open), caret = static_cast<int>(close);
    } else {
      plain.erase(bar, 1);
      anchor = caret = static_cast<int>(bar);
    }
    editor(name).set_utf8_text(plain);
    editor(name).clear_undo_history();
    editor(name).set_selection(anchor, caret);
    choose(main_window::kCommentOutItem);
    EXPECT_EQ(text(name), c.commented);
    EXPECT_EQ(editor(name).selection_start(), c.anchor);
    EXPECT_EQ(editor(name).selection_end(), c.caret);
    choose(main_window::kUndoItem);
    EXPECT_EQ(text(name), plain);
  }
  // Without a selection a second press comments out again behind the first
  // mark; a block comment does not nest, so it opens again behind the "*/".
  in_front(Dialect::css);
  set_text("a{}\r\n|b{}", main_window::kCssEditor);
  choose(main_window::kCommentOutItem);
  choose(main_window::kCommentOutItem);
  EXPECT_EQ(text(main_window::kCssEditor), "a{}\r\n/*/*b{}*//**/");
  // Before any document nothing changes.
  in_front(std::nullopt);
  set_text("x|y");
  choose(main_window::kCommentOutItem);
  comment_out_in_editor(*forms_);  // greyed, and the command itself does nothing either
  EXPECT_EQ(text(), "xy");
}

// "到首行" and "到尾行" move the caret to the first and last line; "解除屏蔽"
// says in the information pane which marks to take out.
TEST_F(EditCommands, LineJumpsMoveTheCaretAndUncommentSaysWhichMarks) {
  const ComponentRef info = main(main_window::kInformationBox);
  auto said = [&] { return utf8(forms_->get_text(info, platform::Prop::caption)); };
  const std::pair<const char*, const char*> dialects[] = {
      {"HTML", "<!-- 和 -->"},
      {"CSS", "/* 和 */"},
      {"JS", "//"},
      {"ASP", "<!-- 和 -->，服务器代码里的 '"},
      {"VS", "'"},
      {"PHP", "<!-- 和 -->，服务器代码里的 //，以及 <? 后面加上的 php"}};
  for (const auto& [dialect, marks] : dialects) {
    SCOPED_TRACE(dialect);
    in_front(corvane::testing::dialect_named(dialect));
    const std::string name(main_window::dialect_controls(*corvane::testing::dialect_named(dialect)).editor);
    set_text("a\r\nb|\r\nc", name);
    platform::CodeEditor& e = editor(name);
    choose(main_window::kFirstLineItem);
    EXPECT_EQ(e.line_from_position(e.caret()), 0);
    choose(main_window::kLastLineItem);
    EXPECT_EQ(e.line_from_position(e.caret()), 2);
    EXPECT_EQ(text(name), "a\r\nb\r\nc");
    forms_->set_text(info, platform::Prop::caption, Text());
    choose(main_window::kUncommentItem);
    EXPECT_EQ(said(), std::string("解除屏蔽：请手工删去“屏蔽”加上的 ") + marks + "。\r\n");
  }
  EXPECT_TRUE(messages().empty());
}

// The hint of "解除屏蔽" stays while the lines it was asked on hold a mark of
// "屏蔽", wherever lines come or go above them, and goes once no such mark is
// left there: taken away by undo, or by the keys that delete them.
TEST_F(EditCommands, TheUncommentHintGoesWithTheMarks) {
  const std::string name(main_window::dialect_controls(Dialect::js).editor);
  const ComponentRef js = main(name);
  ui::set_visible(*forms_, js, true);
  in_front(Dialect::js);
  platform::CodeEditor& e = editor(name);
  const ComponentRef info = main(main_window::kInformationBox);
  auto said = [&] {
    QCoreApplication::processEvents();  // the program's own edits report from the event loop
    return utf8(forms_->get_text(info, platform::Prop::caption));
  };
  const std::string hint = "解除屏蔽：请手工删去“屏蔽”加上的 //。\r\n";
  constexpr int kBackspace = 8, kEnter = 13;

  set_text("a\r\n|b\r\nc", name);
  e.set_selection(3, 4);
  choose(main_window::kCommentOutItem);
  ASSERT_EQ(text(name), "a\r\n//b\r\nc");
  choose(main_window::kUncommentItem);
  EXPECT_EQ(said(), hint);
  // Typing on another line, and lines coming above, leave the marks.
  e.set_selection(1, 1);
  driver_->type(js, "x");
  EXPECT_EQ(said(), hint);
  driver_->key(js, kEnter);
  driver_->key(js, kEnter);
  ASSERT_EQ(text(name), "ax\r\n\r\n\r\n//b\r\nc");
  EXPECT_EQ(said(), hint);
  // Undo takes the typing away again, then the marks.
  driver_->key(js, 'Z', platform::kControlKey);
  ASSERT_EQ(text(name), "a\r\n//b\r\nc");
  EXPECT_EQ(said(), hint);
  driver_->key(js, 'Z', platform::kControlKey);
  ASSERT_EQ(text(name), "a\r\nb\r\nc");
  EXPECT_EQ(said(), "");

  // Two lines commented: deleting the first's marks leaves the second's.
  set_text("|a\r\nb\r\nc", name);
  e.set_selection(0, 4);
  choose(main_window::kCommentOutItem);
  ASSERT_EQ(text(name), "//a\r\n//b\r\nc");
  choose(main_window::kUncommentItem);
  EXPECT_EQ(said(), hint);
  e.set_selection(2, 2);
  driver_->key(js, kBackspace);
  driver_->key(js, kBackspace);
  ASSERT_EQ(text(name), "a\r\n//b\r\nc");
  EXPECT_EQ(said(), hint);
  e.set_selection(5, 5);
  driver_->key(js, kBackspace);
  ASSERT_EQ(text(name), "a\r\n/b\r\nc");
  EXPECT_EQ(said(), "");
}

// The queries read the editor of the current dialect; positions count
// GB2312 bytes, two per Chinese character.
TEST_F(EditCommands, PositionQueriesReadTheEditorInFront) {
  set_text("|other");
  for (const char* dialect : {"CSS", "PHP"}) {
    SCOPED_TRACE(dialect);
    state().current_dialect = corvane::testing::dialect_named(dialect);
    const std::string name(main_window::dialect_controls(*corvane::testing::dialect_named(dialect)).editor);
    set_text("中ab\r\ncd|", name);  // line 1 starts at editor position 7, GB2312 byte 6
    struct Case {
      int anchor, caret;
      std::string_view item;
      const char* message;
    };
    using namespace main_window;
    const Case cases[] = {
        {3, 3, kCaretPositionItem, "当前位置是： 2"},
        {3, 3, kSelectionPositionItem, "开始选择位置是： 2\r\n结束选择位置是： 2"},
        {8, 1, kSelectionPositionItem, "开始选择位置是： 0\r\n结束选择位置是： 7"},
        {8, 8, kLineStartItem, "本行开始位置是： 6"},
        {8, 8, kLineEndItem, "本行结束位置是： 8"},
        {3, 3, kLineEndItem, "本行结束位置是： 4"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.item);
      editor(name).set_selection(c.anchor, c.caret);
      choose(c.item);
      const auto shown = services_.requests_of(Kind::message_box);
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(utf8(shown[0].text), c.message);
      EXPECT_EQ(shown[0].title, gb("信息："));  // the default title
      EXPECT_EQ(shown[0].buttons, platform::Buttons::ok);
      services_.clear_requests();
    }
  }
  // Before any document there is nothing to ask.
  state().current_dialect.reset();
  choose(main_window::kCaretPositionItem);
  EXPECT_TRUE(services_.requests_of(Kind::message_box).empty());
}

TEST_F(EditCommands, RightPressPopsUpTheEditMenu) {
  in_front(Dialect::html);
  set_text("ab|c");
  const std::vector<std::string> items = {"复制", "粘贴", "全选", "剪切",     "删除",   "撤销",
                                          "重复", "-",    "屏蔽", "解除屏蔽", "到首行", "到尾行"};
  services_.answer_popup(2);  // 全选
  driver_->right_press(main(main_window::kHtmlEditor), 5, 5);
  driver_->right_release(main(main_window::kHtmlEditor), 5, 5);
  const auto popups = services_.requests_of(Kind::popup_menu);
  ASSERT_EQ(popups.size(), 1u);
  std::vector<std::string> shown;
  for (const Text& t : popups[0].items) shown.push_back(utf8(t));
  EXPECT_EQ(shown, items);
  EXPECT_EQ(editor().selection_start(), 0);
  EXPECT_EQ(editor().selection_end(), 3);
  // The CSS editor pops it up too; the JS editor has no menu.
  const ComponentRef tabs = main(main_window::kProjectTabs);
  for (const auto& [page, name, menus] :
       {std::tuple{1, main_window::kCssEditor, 1u}, std::tuple{2, main_window::kJsEditor, 0u}}) {
    SCOPED_TRACE(name);
    forms_->set_sub_page_hidden(tabs, page, 0);
    driver_->choose_tab(tabs, page);
    ui::set_visible(*forms_, main(name), true);
    services_.clear_requests();
    driver_->right_press(main(name), 5, 5);
    driver_->right_release(main(name), 5, 5);
    EXPECT_EQ(services_.requests_of(Kind::popup_menu).size(), menus);
  }
}

// The buttons show the history of the editor in front as each keystroke,
// undo and redo leaves it; an editor behind it leaves them alone.
TEST_F(EditCommands, TypingKeepsTheUndoButtonsInStep) {
  const char* const names[] = {"CSS", "JS", "ASP", "VS", "PHP", "HTML"};
  for (const char* dialect : names) {
    SCOPED_TRACE(dialect);
    const std::string name(main_window::dialect_controls(*corvane::testing::dialect_named(dialect)).editor);
    state().current_dialect = corvane::testing::dialect_named(dialect);
    ui::set_visible(*forms_, main(name), true);
    editor(name).clear_undo_history();
    driver_->type(main(name), "a");
    EXPECT_EQ(button(8), 0);
    EXPECT_EQ(button(9), kDisabled);
    driver_->key(main(name), 'Z', platform::kControlKey);
    EXPECT_EQ(text(name), "");
    EXPECT_EQ(button(8), kDisabled);
    EXPECT_EQ(button(9), 0);
    driver_->key(main(name), 'Y', platform::kControlKey);
    EXPECT_EQ(text(name), "a");
    EXPECT_EQ(button(8), 0);
    EXPECT_EQ(button(9), kDisabled);
    // Typing behind the editor in front changes nothing here.
    state().current_dialect = std::string(dialect) == "CSS" ? Dialect::js : Dialect::css;
    forms_->set_toolbar_button_state(main(main_window::kToolbar1), 8, kDisabled);
    driver_->type(main(name), "b");
    EXPECT_EQ(button(8), kDisabled);
  }
}

// Every command that acts on an editor leaves the keyboard in it: the next
// key typed goes on into the text.
TEST_F(EditCommands, CommandsLeaveTheKeyboardInTheEditor) {
  const ComponentRef css = main(main_window::kCssEditor);
  const ComponentRef elsewhere = main(main_window::kInformationBox);
  const ComponentRef tabs = main(main_window::kProjectTabs);
  forms_->set_sub_page_hidden(tabs, 1, 0);
  driver_->choose_tab(tabs, 1);
  ASSERT_EQ(state().current_dialect, Dialect::css);
  forms_->activate_window(WindowId::main);
  QCoreApplication::processEvents();
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"toolbar select all", [&] { driver_->click_toolbar(main(main_window::kToolbar1), 4); }},
      {"toolbar paste", [&] { driver_->click_toolbar(main(main_window::kToolbar1), 7); }},
      {"menu go to last line", [&] { choose(main_window::kLastLineItem); }},
      {"menu select all", [&] { choose(main_window::kSelectAllItem); }},
      {"palette pick",
       [&] {
         ui::set_visible(*forms_, main(main_window::kCssPalette), true);
         driver_->press(main(main_window::dialect_controls(Dialect::css).palette_parts.chart), 20, 20);
       }},
  };
  for (const auto& [what, command] : commands) {
    SCOPED_TRACE(what);
    set_text("a|", main_window::kCssEditor);
    forms_->set_focus(elsewhere);
    ASSERT_TRUE(forms_->has_focus(elsewhere));
    command();
    EXPECT_TRUE(forms_->has_focus(css));
  }
}

}  // namespace
}  // namespace corvane::editors::testing
