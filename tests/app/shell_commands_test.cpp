// The main window's own commands on the running program: the buttons of
// "工具条1", the mode and generation boxes, the banner, and the tools and
// history menus.
#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/program_fixture.h"
#include "app/shell_commands.h"
#include "designer/page_refresh.h"
#include "designer/tools.h"
#include "editors/edit_commands.h"
#include "editors/find_commands.h"
#include "platform/editor/code_editor.h"
#include "support/named_cases.h"

namespace corvane::app::testing {
namespace {

namespace fs = std::filesystem;
using platform::EventKind;
using platform::Prop;
using Kind = platform::ScriptedServices::RequestKind;

constexpr int kDisabled = 4;

class ShellCommands : public ProgramTest {
 protected:
  platform::CodeEditor& editor(std::string_view name = main_window::kHtmlEditor) { return *forms_->editor(main(name)); }
  void click(int button) { driver_->click_toolbar(main(main_window::kToolbar1), button); }
  int button(int index) { return forms_->toolbar_button_state(main(main_window::kToolbar1), index); }
  void set_button(int index, int value) {
    forms_->set_toolbar_button_state(main(main_window::kToolbar1), index, value);
  }
  bool checked(std::string_view box) { return get(main(box), Prop::checked) == 1; }
  Text caption(std::string_view name) { return forms_->get_text(main(name), Prop::caption); }
  std::vector<platform::ScriptedServices::Request> requests(Kind kind) {
    auto out = services_.requests_of(kind);
    services_.clear_requests();
    return out;
  }
  fs::path test_folder() { return run_dir_ / "测试程序"; }
};

// Pictures on the buttons with a command; all sixteen end before the
// switches beside the toolbar, so none is hidden under them.
TEST_F(ShellCommands, ButtonsShowPicturesAndClearTheSwitches) {
  start();
  const auto buttons = forms_->widget(main(main_window::kToolbar1))->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 16);
  for (int b = 0; b < 16; ++b) EXPECT_EQ(buttons[b]->icon().isNull(), b >= 11 && b != 14) << b;
  EXPECT_LE(buttons[15]->geometry().right(), get(main(main_window::kDynamicGenerationBox), Prop::left));
}

// Whenever no editor shows (before any document, the design view over the
// page source, the start page over every page), the edit commands of
// "工具条1" and "功能" are greyed, and neither a press, a menu choice nor the
// command itself changes a text, its selection or the clipboard; once an
// editor shows they act on it alone. The way of the user: text in the HTML
// document, a script in front, "新建", then "全选" and "剪切".
TEST_F(ShellCommands, EditCommandsActOnlyOnAShownEditor) {
  start();
  platform::CodeEditor& html = editor();
  platform::CodeEditor& js = editor(main_window::kJsEditor);
  // "新建" and a picture of the start page (1 HTML, 3 script).
  const auto start_document = [&](int picture) {
    driver_->choose_menu(main(main_window::kNewItem));
    if (picture == 3) services_.answer_input(gb("脚本"));
    services_.answer_message(platform::Answer::no);  // the text set into its editor let go
    driver_->press(designer(designer_window::start_picture(picture)), 5, 5);
    driver_->release(designer(designer_window::start_picture(picture)), 5, 5);
  };
  struct View {
    const char* what;
    std::function<void()> show;
    platform::CodeEditor* shown;
  };
  const View views[] = {
      {"before any document", [] {}, nullptr},
      {"design view of a new page", [&] { start_document(1); }, nullptr},
      {"代码区", [&] { driver_->click_toolbar(main(main_window::kToolbar2), 7); }, &html},
      {"窗口", [&] { driver_->click_toolbar(main(main_window::kToolbar2), 6); }, nullptr},
      {"代码区 again", [&] { driver_->click_toolbar(main(main_window::kToolbar2), 7); }, &html},
      {"a new script", [&] { start_document(3); }, &js},
      {"the start page over it", [&] { click(0); }, nullptr},
      {"back to the script", [&] { driver_->click_button(designer(designer_window::kStartPageBack)); }, &js},
      {"the HTML tab, in its design view", [&] { driver_->choose_tab(main(main_window::kProjectTabs), 0); }, nullptr},
  };
  using namespace main_window;
  const std::string_view items[] = {kCopyItem, kPasteItem,      kSelectAllItem, kCutItem,       kDeleteItem,  kUndoItem,
                                    kRedoItem, kCommentOutItem, kUncommentItem, kFirstLineItem, kLastLineItem};
  void (*const commands[])(platform::Forms&) = {editors::copy_in_editor,
                                                editors::paste_in_editor,
                                                editors::select_all_in_editor,
                                                editors::cut_in_editor,
                                                editors::delete_selection_in_editor,
                                                editors::undo_in_editor,
                                                editors::redo_in_editor,
                                                editors::comment_out_in_editor,
                                                editors::go_to_first_line,
                                                editors::go_to_last_line};
  for (const View& v : views) {
    SCOPED_TRACE(v.what);
    v.show();
    // Text in both editors, part of it selected, and something on the clipboard.
    html.set_utf8_text("<p>甲</p>\r\n<p>乙</p>");
    html.set_selection(3, 6);
    js.set_utf8_text("var 甲 = 1;");
    js.set_selection(4, 7);
    QGuiApplication::clipboard()->setText(QStringLiteral("剪贴板"));
    const auto look = [&] {
      return std::tuple{html.utf8_text(),
                        html.selection_start(),
                        html.selection_end(),
                        js.utf8_text(),
                        js.selection_start(),
                        js.selection_end(),
                        QGuiApplication::clipboard()->text().toStdString()};
    };
    const auto before = look();
    for (int b = 4; b <= 7; ++b) EXPECT_EQ(button(b), v.shown ? 0 : kDisabled) << b;
    if (!v.shown) {
      EXPECT_EQ(button(8), kDisabled);
      EXPECT_EQ(button(9), kDisabled);
    }
    for (std::string_view item : items) EXPECT_EQ(get(main(item), Prop::disabled), v.shown ? 0 : 1) << item;
    if (v.shown) {
      // They act on the editor shown: "全选" then "剪切" empty it, "粘贴" brings the text back.
      platform::CodeEditor& other = v.shown == &html ? js : html;
      const std::string text = v.shown->utf8_text(), other_text = other.utf8_text();
      click(4);
      click(5);
      EXPECT_EQ(v.shown->length(), 0);
      click(7);
      EXPECT_EQ(v.shown->utf8_text(), text);
      EXPECT_EQ(other.utf8_text(), other_text);
      continue;
    }
    for (int b = 4; b <= 9; ++b) {
      click(b);                        // greyed: the press is not taken
      on_toolbar1_button(*forms_, b);  // nor would the command act
    }
    for (std::string_view item : items) driver_->choose_menu(main(item));
    for (auto* command : commands) command(*forms_);
    EXPECT_EQ(look(), before);
  }
}

// Select all, cut, copy and paste on whichever editor is in front;
// "复制" copies and "粘贴" pastes, as their hints say.
TEST_F(ShellCommands, EditButtonsActOnTheEditorInFront) {
  start();
  const std::vector<Text> captions = forms_->items(main(main_window::kToolbar1));
  ASSERT_GE(captions.size(), 8u);
  EXPECT_EQ(captions[6], gb("复制"));
  EXPECT_EQ(captions[7], gb("粘贴"));
  set_visible(*forms_, main(main_window::kProjectTabs), true);
  for (const char* dialect : {"HTML", "PHP"}) {
    SCOPED_TRACE(dialect);
    state().current_dialect = corvane::testing::dialect_named(dialect);
    const std::string name = std::string(dialect) + "_代码编辑框";
    set_visible(*forms_, main(name), true);
    editors::follow_shown_editor(*forms_);
    platform::CodeEditor& e = editor(name);
    e.set_utf8_text("甲乙abc");
    e.set_selection(3, 7);  // 乙a
    click(6);
    EXPECT_EQ(e.utf8_text(), "甲乙abc");
    e.set_selection(e.length(), e.length());
    click(7);
    EXPECT_EQ(e.utf8_text(), "甲乙abc乙a");
    e.set_selection(0, 3);
    click(5);
    EXPECT_EQ(e.utf8_text(), "乙abc乙a");
    click(7);
    EXPECT_EQ(e.utf8_text(), "甲乙abc乙a");
    click(4);
    EXPECT_EQ(e.selection_start(), 0);
    EXPECT_EQ(e.selection_end(), e.length());
  }
  // The HTML editor kept what it had while the PHP one was current.
  EXPECT_EQ(editor().utf8_text(), "甲乙abc乙a");
}

// After each press the two buttons show what the editor can still undo and
// redo (the page source shown by "代码区").
TEST_F(ShellCommands, UndoAndRedoButtonsFollowTheirSteps) {
  start_new_page();
  driver_->click_toolbar(main(main_window::kToolbar2), 7);
  platform::CodeEditor& e = editor();
  e.add_text("ab");
  e.set_selection(0, 0);
  e.add_text("c");  // a second step
  set_button(8, 0);
  struct Step {
    int button;
    const char* text;
    int undo_state, redo_state;
  };
  const Step steps[] = {
      {8, "ab", 0, 0},          {8, "", kDisabled, 0},    {8, "", kDisabled, 0}, {9, "ab", 0, 0},
      {9, "cab", 0, kDisabled}, {9, "cab", 0, kDisabled}, {8, "ab", 0, 0},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    click(s.button);
    EXPECT_EQ(e.utf8_text(), s.text);
    EXPECT_EQ(button(8), s.undo_state);
    EXPECT_EQ(button(9), s.redo_state);
  }
}

TEST_F(ShellCommands, DocumentButtonsShowTheStartPageAndTheirMenus) {
  start();
  click(0);
  EXPECT_TRUE(visible(designer(designer_window::kStartPage)));
  using main_window::FileMenu;
  const std::pair<int, std::string> menus[] = {{1, main_window::file_menu_item(FileMenu::open, Dialect::html)},
                                               {2, main_window::file_menu_item(FileMenu::save, Dialect::html)},
                                               {3, main_window::file_menu_item(FileMenu::save_as, Dialect::html)},
                                               {14, std::string(main_window::kTestCompileItem)}};
  set_button(14, 0);  // enabled once a document is started
  for (const auto& [b, item] : menus) {
    SCOPED_TRACE(b);
    services_.clear_requests();
    click(b);
    const auto popups = requests(Kind::popup_menu);
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_FALSE(popups[0].items.empty());
    EXPECT_EQ(popups[0].items[0], gb(item));
  }
  // Buttons without a command do nothing.
  for (int b : {11, 12, 13, 15}) on_toolbar1_button(*forms_, b);
  EXPECT_TRUE(services_.requests().empty());
}

TEST_F(ShellCommands, FindButtonLoadsTheFindWindowOwnedByTheMainWindow) {
  start();
  click(10);
  ASSERT_TRUE(forms_->window_loaded(WindowId::find));
  click(10);  // already open: shown again
  EXPECT_TRUE(forms_->window_loaded(WindowId::find));
  // The main window still takes commands while it is open.
  click(0);
  EXPECT_TRUE(visible(designer(designer_window::kStartPage)));
  // It goes with its owner.
  forms_->destroy_window(WindowId::main);
  EXPECT_FALSE(forms_->window_loaded(WindowId::find));
}

TEST_F(ShellCommands, ExactlyOneModeBoxIsTicked) {
  start();
  struct Click {
    std::string_view box;
    bool chinese;
  };
  const Click clicks[] = {{main_window::kChineseModeBox, true},
                          {main_window::kEnglishModeBox, false},
                          {main_window::kEnglishModeBox, false},
                          {main_window::kChineseModeBox, true}};
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.box);
    driver_->click_button(main(c.box));
    EXPECT_EQ(checked(main_window::kChineseModeBox), c.chinese);
    EXPECT_EQ(checked(main_window::kEnglishModeBox), !c.chinese);
  }
}

// The caption names the state, and only while it is ticked do design
// changes reach the page source and the live preview.
TEST_F(ShellCommands, GenerationSwitchNamesItsStateAndDrivesThePreview) {
  start_new_page();
  const fs::path preview = test_folder() / "Corvane动态测试.html";
  const ComponentRef box = main(main_window::kDynamicGenerationBox);
  int left = 10;
  for (bool on : {true, false, true}) {
    SCOPED_TRACE(on);
    driver_->click_button(box);
    EXPECT_EQ(checked(main_window::kDynamicGenerationBox), on);
    EXPECT_EQ(caption(main_window::kDynamicGenerationBox), gb(on ? "动态代码生成" : "静态代码生成"));
    fs::remove(preview);
    const int length = editor().length();
    designer::choose_tool(*forms_, ComponentKind::label);
    driver_->drag(designer(designer_window::kCanvas), left, 10, left + 50, 30);
    left += 80;
    designer::finish_live_preview(*forms_);  // the preview written, as the user sees it
    EXPECT_EQ(fs::exists(preview), on);
    EXPECT_EQ(editor().length() != length, on);
  }
}

// Slogan 1 at start and again at the first tick, then 2 to 6 and round
// from 2.
TEST_F(ShellCommands, BannerRotatesItsSlogans) {
  start();
  const ComponentRef banner = main(main_window::kBanner);
  const char* slogans[] = {"欢迎来到：Corvane 编程世界", "中文可视化网页开发环境", "快速，简单的开发环境",
                           "解决英文编程难的问题", "推广编程中文化，及普及化"};
  EXPECT_EQ(caption(main_window::kBanner), gb(slogans[0]));
  const int expected[] = {0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1};
  for (int slogan : expected) {
    platform::EventArgs a;
    forms_->raise(main(main_window::kBannerClock), EventKind::timer, a);
    const Text shown = forms_->get_text(banner, Prop::caption);
    if (slogan < 5) {
      EXPECT_EQ(shown, gb(slogans[slogan]));
    } else {
      EXPECT_EQ(shown.rfind(gb("Corvane交流："), 0), 0u) << utf8(shown);
    }
  }
  EXPECT_EQ(get(main(main_window::kBannerClock), Prop::period), 2000);
}

// Each tool asks for its desktop program; where none is installed, the
// information pane names the tool and every program tried.
TEST_F(ShellCommands, ToolsMenuStartsTheDesktopToolsOrNamesWhatIsMissing) {
  start();
  const ComponentRef info = main(main_window::kInformationBox);
  const struct {
    const char* item;
    const char* request;
    const char* some_program;
  } tools[] = {{"计算器", "calc.exe", "gnome-calculator"},
               {"画板", "mspaint.exe", "kolourpaint"},
               {"记事本", "notepad.exe", "gedit"}};
  for (bool installed : {true, false}) {
    services_.set_shell_succeeds(installed);
    for (const auto& t : tools) {
      SCOPED_TRACE(std::string(t.item) + (installed ? " installed" : " missing"));
      forms_->set_text(info, Prop::caption, "");
      forms_->set_int(main(main_window::kInformationTabs), Prop::current_item, 1);
      driver_->choose_menu(main(t.item));
      const auto started = requests(Kind::shell_open);
      ASSERT_EQ(started.size(), 1u);
      EXPECT_EQ(started[0].text, t.request);
      const std::string said = utf8(forms_->get_text(info, Prop::caption));
      if (installed) {
        EXPECT_EQ(said, "");
        continue;
      }
      EXPECT_EQ(said.rfind(std::string("没有找到") + t.item, 0), 0u) << said;
      EXPECT_NE(said.find(t.some_program), std::string::npos) << said;
      EXPECT_EQ(get(main(main_window::kInformationTabs), Prop::current_item), 0);
    }
  }
  EXPECT_TRUE(services_.requests().empty());
}

// "关联文件" changes nothing on the desktop and says so, asking nothing of
// the shell.
TEST_F(ShellCommands, AssociateFilesSaysItLeavesTheDesktopAlone) {
  start();
  const ComponentRef info = main(main_window::kInformationBox);
  forms_->set_text(info, Prop::caption, "");
  forms_->set_int(main(main_window::kInformationTabs), Prop::current_item, 1);
  services_.clear_requests();
  driver_->choose_menu(main(main_window::kAssociateFilesItem));
  const std::string said = utf8(forms_->get_text(info, Prop::caption));
  EXPECT_EQ(said.rfind("关联文件：本程序不改动桌面的文件关联", 0), 0u) << said;
  EXPECT_EQ(get(main(main_window::kInformationTabs), Prop::current_item), 0);
  EXPECT_TRUE(services_.requests().empty());
}

// An opener that starts and gives up: the pane says in Chinese what was
// tried and why; the opener's own words come after a line that marks them,
// and nothing before that line is in English.
TEST_F(ShellCommands, AnOpenerThatGivesUpIsReportedInChinese) {
  start();
  const ComponentRef info = main(main_window::kInformationBox);
  forms_->set_int(main(main_window::kInformationTabs), Prop::current_item, 1);
  services_.set_shell_gives_up(gb("No applications found for mimetype: inode/directory\n[: unexpected operator"), 4);
  driver_->choose_menu(main(main_window::kViewTestFolderItem));
  const std::string said = utf8(forms_->get_text(info, Prop::caption));
  const std::string folder = utf8(dir()) + "/测试程序";
  const size_t mark = said.find("以下是系统的原话：\r\n");
  ASSERT_NE(mark, std::string::npos) << said;
  EXPECT_EQ(said.rfind("没有打开文件夹：" + folder + "\r\n试过：", 0), 0u) << said;
  std::string ours = said.substr(0, mark);
  for (const std::string& known : {folder, std::string("xdg-open")}) ours.erase(ours.find(known), known.size());
  EXPECT_EQ(std::count_if(ours.begin(), ours.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }),
            0)
      << ours;
  EXPECT_EQ(said.substr(mark + std::string("以下是系统的原话：\r\n").size()),
            "No applications found for mimetype: inode/directory\r\n[: unexpected operator\r\n");
  EXPECT_EQ(get(main(main_window::kInformationTabs), Prop::current_item), 0);
  services_.set_shell_gives_up(std::nullopt);
}

TEST_F(ShellCommands, HistoryMenuOpensAndClearsTheTestFolder) {
  start();
  services_.clear_requests();
  driver_->choose_menu(main(main_window::kViewTestFolderItem));
  const auto opened = requests(Kind::shell_open);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].text, dir() + gb("/测试程序"));
  // Without an opener, or without the folder, the pane says why nothing
  // opened.
  const ComponentRef info = main(main_window::kInformationBox);
  services_.set_shell_succeeds(false);
  driver_->choose_menu(main(main_window::kViewTestFolderItem));
  EXPECT_NE(utf8(forms_->get_text(info, Prop::caption)).find("没有找到打开它的程序 xdg-open"), std::string::npos);
  services_.set_shell_succeeds(true);
  services_.clear_requests();
  fs::remove_all(test_folder());
  driver_->choose_menu(main(main_window::kViewTestFolderItem));
  EXPECT_TRUE(requests(Kind::shell_open).empty());
  EXPECT_NE(utf8(forms_->get_text(info, Prop::caption)).find("不存在"), std::string::npos);
  services_.clear_requests();

  // A folder with pages in it is emptied only when the user says yes to a
  // question that names how many files go; an empty or missing folder has
  // nothing to ask about. A place where no folder can be made reports that
  // and nothing else.
  const char* const success = "亲 恭喜你 清除成功！";
  const char* const recreate_failed =
      "重新生成（测试程序）失败！ 本目录是存放测试编译文件的，没有它将不能测试编译，"
      "请手工在 Corvane的根目录下，创建 测试程序 文件夹。";
  auto fill = [](const fs::path& d) {
    fs::create_directories(d / "测试程序" / "子");
    std::ofstream(d / "测试程序" / "Corvane动态测试.html") << "x";
    std::ofstream(d / "测试程序" / "子" / "页.QeHTML") << "x";
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path& run_dir)> prepare;
    std::optional<platform::Answer> answer;  // the question's answer; none: no question
    bool inside_a_file;
    const char* message;  // nullptr: nothing after the question
    int files_left;
  };
  const Case cases[] = {
      {"full, kept", fill, platform::Answer::no, false, nullptr, 2},
      {"full, cleared", fill, platform::Answer::yes, false, success, 0},
      {"empty", [](const fs::path&) {}, std::nullopt, false, success, 0},
      {"missing", [](const fs::path& d) { fs::remove_all(d / "测试程序"); }, std::nullopt, false, success, 0},
      {"inside a file", [](const fs::path& d) { std::ofstream(d / "file") << "x"; }, std::nullopt, true,
       recreate_failed, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare(run_dir_);
    state().run_dir = dir() + (c.inside_a_file ? "/file" : "");
    if (c.answer) services_.answer_message(*c.answer);
    driver_->choose_menu(main(main_window::kClearTestFolderItem));
    auto shown = requests(Kind::message_box);
    if (c.answer) {
      ASSERT_FALSE(shown.empty());
      const auto& question = shown.front();
      EXPECT_EQ(question.buttons, platform::Buttons::yes_no);
      EXPECT_NE(utf8(question.text).find("中的 2 个文件将被删除"), std::string::npos) << utf8(question.text);
      shown.erase(shown.begin());
    }
    ASSERT_EQ(shown.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(shown[0].text, gb(c.message));
      EXPECT_EQ(shown[0].buttons, platform::Buttons::ok);
      EXPECT_EQ(shown[0].icon, platform::Icon::none);
    }
    if (!c.inside_a_file) {
      EXPECT_TRUE(fs::is_directory(test_folder()));
      int left = 0;
      for (const auto& e : fs::recursive_directory_iterator(test_folder())) left += !e.is_directory();
      EXPECT_EQ(left, c.files_left);
    }
  }
}

}  // namespace
}  // namespace corvane::app::testing
