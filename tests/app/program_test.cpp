// The real program started headless: its state and windows right after
// start, the settings read, the designer window, the arrow keys and quitting.
#include <cstdio>

#include <QPoint>
#include <QTest>
#include <QWidget>

#include "app/shell_logic.h"
#include "editors/hint_state.h"
#include "platform/editor/code_editor.h"
#include "program_fixture.h"

namespace corvane::app::testing {
namespace {

using platform::EventKind;
using platform::Prop;
using platform::ScriptedServices;

constexpr int kDisabled = 4;

class StartUp : public ProgramTest {};

TEST_F(StartUp, ProgramStateWhenTheLoopStarts) {
  add_example("页面.QeHTML");
  add_example("说明.txt");
  start();
  const ProgramState& s = state();
  for (ComponentKind k : kAllComponentKinds) {
    EXPECT_TRUE(s.design.components_of(k).empty());
    EXPECT_TRUE(s.design.records_of(k).empty());
    EXPECT_EQ(s.design.counter[kind_index(k)], 0);
  }
  EXPECT_TRUE(s.selection.name.empty());
  EXPECT_FALSE(s.current_dialect);
  EXPECT_TRUE(s.event_marks.empty());
  const CandidateList& tags = editors::hint_state().html_tag_names;
  ASSERT_EQ(tags.size(), 90u);
  EXPECT_EQ(tags.front(), gb("文件声明"));
  EXPECT_EQ(tags.back(), gb("绘制图像"));
  // Not Windows XP: the adjustments of any other system.
  EXPECT_EQ(s.info_width_adjust, 11);
  EXPECT_EQ(s.tab_width_adjust, 0);
  EXPECT_EQ(s.info_height_adjust, 10);
  EXPECT_EQ(s.start_page_top_adjust, 0);
  // Both files are remembered, only the dialect file is listed.
  const Text folder = s.run_dir + gb("/例程/");
  EXPECT_EQ(s.example_paths.size(), 2u);
  EXPECT_EQ(forms_->items(main(main_window::kExamplesList)), std::vector<Text>{gb("页面.QeHTML")});
}

// Panels of the desktop stay clear: the window takes the available area.
TEST_F(StartUp, MainWindowFillsTheAvailableArea) {
  services_.set_available_area({0, 30, 1280, 740});
  start();
  EXPECT_EQ(get(kMainWindowRef, Prop::left), 0);
  EXPECT_EQ(get(kMainWindowRef, Prop::top), 30);
  EXPECT_EQ(get(kMainWindowRef, Prop::width), 1280);
  EXPECT_EQ(get(kMainWindowRef, Prop::height), 740);
  // The splitter two thirds down the client area the window got.
  EXPECT_EQ(get(main(main_window::kSplitter), Prop::top), get(kMainWindowRef, Prop::client_height) * 2 / 3);
}

TEST_F(StartUp, MainWindowShowsItsShellAndHidesWhatNeedsADocument) {
  start();
  // The window fills the (scripted) screen, frame included; the toolbar
  // spans the client area inside the frame.
  EXPECT_EQ(get(kMainWindowRef, Prop::left), 0);
  EXPECT_EQ(get(kMainWindowRef, Prop::top), 0);
  EXPECT_EQ(get(kMainWindowRef, Prop::width), 1280);
  EXPECT_EQ(get(kMainWindowRef, Prop::height), 800);
  EXPECT_EQ(get(main(main_window::kToolbar1), Prop::width), get(kMainWindowRef, Prop::client_width));

  const ComponentRef toolbar1 = main(main_window::kToolbar1), toolbar2 = main(main_window::kToolbar2);
  for (int i = 0; i < 16; ++i) {
    // The edit commands wait for an editor to show.
    const bool off = (i >= 4 && i <= 9) || i == 14;
    EXPECT_EQ(forms_->toolbar_button_state(toolbar1, i), off ? kDisabled : 0) << i;
  }
  for (int i = 0; i < 17; ++i) {
    const bool off = i >= 1 && i <= 10;
    EXPECT_EQ(forms_->toolbar_button_state(toolbar2, i), off ? kDisabled : 0) << i;
  }

  EXPECT_EQ(forms_->get_text(main(main_window::kBanner), Prop::caption), gb("欢迎来到：Corvane 编程世界"));
  EXPECT_EQ(get(main(main_window::kChineseModeBox), Prop::checked), 1);
  EXPECT_EQ(get(main(main_window::kEnglishModeBox), Prop::checked), 0);
  EXPECT_EQ(get(main(main_window::kDynamicGenerationBox), Prop::checked), 0);
  EXPECT_EQ(forms_->get_text(main(main_window::kDynamicGenerationBox), Prop::caption), gb("静态代码生成"));
  EXPECT_EQ(get(main(main_window::kFunctionTabs), Prop::current_item), 2);
  EXPECT_EQ(get(main(main_window::kInformationTabs), Prop::current_item), 0);
  EXPECT_EQ(get(main(main_window::kPropertyGrid), Prop::disabled), 1);
  EXPECT_EQ(get(main(main_window::kBarColourPicker), Prop::colour), 16777215);

  for (std::string_view name :
       {main_window::kToolbar1, main_window::kToolbar2, main_window::kBanner, main_window::kChineseModeBox,
        main_window::kEnglishModeBox, main_window::kDynamicGenerationBox, main_window::kFunctionTabs,
        main_window::kSplitter, main_window::kInformationTabs}) {
    EXPECT_TRUE(visible(main(name))) << name;
  }
  for (std::string_view name :
       {main_window::kProjectTabs, main_window::kHtmlEditor, main_window::kCssEditor, main_window::kJsEditor,
        main_window::kAspEditor, main_window::kVbScriptEditor, main_window::kPhpEditor, main_window::kHtmlSideEditor,
        main_window::kCssSideEditor, main_window::kJsSideEditor, main_window::kHtmlHintList, main_window::kCssHintList,
        main_window::kJsHintList, main_window::kHtmlPalette, main_window::kCssPalette, main_window::kJsPalette,
        main_window::kComponentBox, main_window::kHyperlinkBox, main_window::kArrowKeyLabel}) {
    EXPECT_FALSE(visible(main(name))) << name;
  }
  const ComponentRef project_tabs = main(main_window::kProjectTabs);
  // No page before its document is started or opened.
  for (int page = 0; page <= 5; ++page) EXPECT_TRUE(forms_->sub_page_hidden(project_tabs, page));
}

TEST_F(StartUp, EditorsArePlacedFromTheHtmlEditor) {
  start();
  const ComponentRef html = main(main_window::kHtmlEditor);
  const int left = get(html, Prop::left), top = get(html, Prop::top);
  // The other dialect editors took the HTML editor's place before it was widened.
  const int old_width = get(main(main_window::kCssEditor), Prop::width);
  for (std::string_view name :
       {main_window::kJsEditor, main_window::kAspEditor, main_window::kVbScriptEditor, main_window::kPhpEditor}) {
    EXPECT_EQ(get(main(name), Prop::left), left) << name;
    EXPECT_EQ(get(main(name), Prop::top), top) << name;
    EXPECT_EQ(get(main(name), Prop::width), old_width) << name;
    EXPECT_EQ(get(main(name), Prop::height), get(html, Prop::height)) << name;
  }
  for (std::string_view name :
       {main_window::kHtmlSideEditor, main_window::kCssSideEditor, main_window::kJsSideEditor}) {
    EXPECT_EQ(get(main(name), Prop::width), old_width / 2) << name;
    EXPECT_EQ(get(main(name), Prop::left), left) << name;
  }
  // Then widened to the tab page.
  EXPECT_EQ(get(html, Prop::width), get(main(main_window::kProjectTabs), Prop::width) - 8);
  // The HTML editors have the hypertext lexer; the others get theirs with a document.
  for (std::string_view name : {main_window::kHtmlEditor, main_window::kHtmlSideEditor}) {
    platform::CodeEditor* editor = forms_->editor(main(name));
    ASSERT_NE(editor, nullptr) << name;
    EXPECT_EQ(editor->lexer_language(), "hypertext") << name;
  }
  EXPECT_NE(forms_->editor(main(main_window::kCssEditor))->lexer_language(), "hypertext");
  // The grid's editors are placed at start: at the value cells' right end.
  const int cells_right = property_value_cells_right(get(main(main_window::kPropertyGrid), Prop::left),
                                                     get(main(main_window::kPropertyGrid), Prop::width),
                                                     get(main(main_window::kPropertyGrid), Prop::client_width));
  EXPECT_EQ(get(main(main_window::kStyleCombo), Prop::width), cells_right - 1 - 87);
  EXPECT_EQ(get(main(main_window::kBackgroundLabel), Prop::left), cells_right - 1 - 30);
  EXPECT_EQ(get(main(main_window::kPageColourPicker), Prop::left), cells_right - 1 - 40);
}

TEST_F(StartUp, DesignerIsLoadedHiddenWithThePageRows) {
  services_.set_screen_pixel(0x123456);  // blue 0x12, green 0x34, red 0x56
  start();
  EXPECT_TRUE(forms_->window_loaded(WindowId::designer));
  EXPECT_FALSE(visible(kDesignerWindowRef));
  EXPECT_EQ(get(kDesignerWindowRef, Prop::border_style), 2);
  for (std::string_view name : {"系统按钮", "系统标签", "系统编辑框", "系统图片框", "系统高级表格", "系统单选框",
                                "系统选择框", "系统组合框", "系统播放器画板", "系统文本框", "系统矩形条"}) {
    EXPECT_FALSE(visible(designer(name))) << name;
  }
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(visible(designer(designer_window::handle(i))));
  EXPECT_TRUE(visible(main(main_window::kPageColourPicker)));
  EXPECT_TRUE(visible(main(main_window::kBackgroundLabel)));
  for (std::string_view name :
       {main_window::kInputModeCombo, main_window::kTextColourPicker, main_window::kBarColourPicker,
        main_window::kBorderColourPicker, main_window::kPictureLabel, main_window::kStyleCombo}) {
    EXPECT_FALSE(visible(main(name))) << name;
  }
  const ComponentRef grid = main(main_window::kPropertyGrid);
  const std::vector<std::pair<const char*, const char*>> rows = {
      {"属性", "属性值"}, {"名称", "窗口"}, {"左边", "0"},    {"上边", "0"},    {"宽度", "1216"},     {"高度", "392"},
      {"标题", "无标题"}, {"可视", "真"},   {"背景颜色", ""}, {"背景图片", ""}, {"窗口类名", "窗口"},
  };
  // The colour row shows the canvas's own colour, not the screen's pixel.
  const int canvas_colour = get(designer(designer_window::kCanvas), Prop::back_colour);
  char colour_text[8];
  std::snprintf(colour_text, sizeof colour_text, "#%02X%02X%02X", canvas_colour & 0xFF, (canvas_colour >> 8) & 0xFF,
                (canvas_colour >> 16) & 0xFF);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    EXPECT_EQ(forms_->grid_cell(grid, row, 0), gb(rows[row].first)) << row;
    if (row == 8) continue;
    EXPECT_EQ(forms_->grid_cell(grid, row, 1), gb(rows[row].second)) << row;
  }
  EXPECT_EQ(forms_->grid_cell(grid, 8, 1), colour_text);
  EXPECT_EQ(forms_->grid_cell(grid, 11, 0), "");
  EXPECT_EQ(state().page_background_colour, (PageColour{colour_text, canvas_colour}));
  // The main window's layout handlers ran during the set-up, with the start
  // page shown in the designer's form: their writes took effect once the
  // designer window was loaded, after its rows were written.
  EXPECT_EQ(state().surface.designer_width, 552);
  EXPECT_EQ(state().surface.designer_height, 415);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::width), 552);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::height), 415);
}

// --- Settings file ------------------------------------------------------------

class Settings : public ProgramTest {};

TEST_F(Settings, NoFileGivesTheDefaultColoursAndHintsOn) {
  start();
  EXPECT_EQ(get(main(main_window::kToolbar1), Prop::back_colour), 15527148);
  EXPECT_EQ(get(main(main_window::kBanner), Prop::back_colour), 15527148);
  EXPECT_EQ(get(main(main_window::kInformationBox), Prop::text_colour), 0);
  EXPECT_EQ(get(kMainWindowRef, Prop::back_colour), 15527148);
  EXPECT_EQ(get(main(main_window::kHtmlHintList), Prop::back_colour), 16777215);
  EXPECT_EQ(get(main(main_window::kCssHintList), Prop::text_back_colour), 16777215);
  EXPECT_TRUE(state().syntax_hints_enabled);
  EXPECT_EQ(state().hint_list_back_colour, 16777215);
  EXPECT_EQ(forms_->get_text(main(main_window::kInformationBox), Prop::caption), "");  // no note without a file
}

TEST_F(Settings, StoredColoursApplyWhateverTheirFlags) {
  write_setting("工具条1的颜色", "背景颜色", "255abc");
  write_setting("sz工具条1的颜色", "选择框sz2", "假");
  write_setting("属性区的表头背景颜色", "表头背景颜色", "15527148.9");
  write_setting("语法提示", "语法提示_选择框", "是");
  write_setting("语法提示_背景颜色", "语法提示_背景颜色_选择框", "假");
  write_setting("语法提示_背景颜色", "语法提示_背景颜色_颜色选择器", "255");
  start();
  EXPECT_EQ(get(main(main_window::kToolbar1), Prop::back_colour), 255);
  EXPECT_EQ(get(main(main_window::kChineseModeBox), Prop::back_colour), 255);
  EXPECT_EQ(get(main(main_window::kBanner), Prop::back_colour), 255);  // from the toolbar
  EXPECT_EQ(get(main(main_window::kPropertyGrid), Prop::header_colour), 15527148);
  EXPECT_FALSE(state().syntax_hints_enabled);
  EXPECT_EQ(get(main(main_window::kHtmlHintList), Prop::back_colour), 255);
  EXPECT_EQ(get(main(main_window::kCssHintList), Prop::back_colour), 255);
  EXPECT_NE(get(main(main_window::kJsHintList), Prop::back_colour), 255);
}

// A file lacking colours or holding broken ones is never black on black:
// those areas take their defaults, and the information pane says so once.
TEST_F(Settings, AnIncompleteFileGivesDefaultsAndANote) {
  write_setting("语法提示", "语法提示_选择框", "真");
  write_setting("信息提示框的文本颜色", "文本颜色", "红色");
  write_setting("监视器编辑框的背景颜色", "背景颜色", "255");
  start();
  EXPECT_TRUE(state().syntax_hints_enabled);
  EXPECT_EQ(get(main(main_window::kToolbar2), Prop::back_colour), 15527148);
  EXPECT_EQ(get(main(main_window::kInformationBox), Prop::back_colour), 15527148);
  EXPECT_EQ(get(main(main_window::kInformationBox), Prop::text_colour), 0);
  EXPECT_EQ(get(main(main_window::kMonitorBox), Prop::back_colour), 255);
  EXPECT_EQ(get(main(main_window::kHtmlHintList), Prop::back_colour), 16777215);
  EXPECT_EQ(utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption)),
            "设置文件“界面颜色.ini”不完整：缺少或无法识别的颜色已使用默认颜色。");
}

// --- Designer window ------------------------------------------------------------

class Designer : public ProgramTest {};

TEST_F(Designer, RefusesToClose) {
  start();
  driver_->request_close(WindowId::designer);
  EXPECT_TRUE(forms_->window_loaded(WindowId::designer));
}

TEST_F(Designer, ResizeLaysOutCanvasAndBars) {
  start();
  forms_->set_int(kDesignerWindowRef, Prop::width, 800);
  forms_->set_int(kDesignerWindowRef, Prop::height, 600);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::width), 767);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::height), 545);
  // The bars along the client area's right and bottom edges (796 x 576
  // inside the frame and caption), the vertical one down to the corner.
  ASSERT_EQ(get(kDesignerWindowRef, Prop::client_width), 796);
  ASSERT_EQ(get(kDesignerWindowRef, Prop::client_height), 576);
  EXPECT_EQ(get(designer(designer_window::kVerticalScrollBar), Prop::height), 576);
  EXPECT_EQ(get(designer(designer_window::kVerticalScrollBar), Prop::left), 778);
  EXPECT_EQ(get(designer(designer_window::kHorizontalScrollBar), Prop::width), 778);
  EXPECT_EQ(get(designer(designer_window::kHorizontalScrollBar), Prop::top), 558);
  EXPECT_EQ(state().surface.designer_width, 800);
  EXPECT_EQ(state().surface.designer_height, 600);
  // Smaller than the frame: sizes go to zero or below without a failure.
  forms_->set_int(kDesignerWindowRef, Prop::width, 20);
  EXPECT_EQ(state().surface.designer_width, 20);
}

TEST_F(Designer, ScrollShiftsTheCanvasAndReportsBothPositions) {
  start();
  const ComponentRef hbar = designer(designer_window::kHorizontalScrollBar),
                     vbar = designer(designer_window::kVerticalScrollBar);
  forms_->set_int(hbar, Prop::maximum, 1000);
  forms_->set_int(vbar, Prop::maximum, 1000);
  driver_->scroll_to(vbar, 30);
  driver_->scroll_to(hbar, 120);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::left), -120);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::top), -30);
  EXPECT_EQ(state().surface.scroll_x, 120);
  EXPECT_EQ(state().surface.scroll_y, 30);
  EXPECT_EQ(forms_->get_text(main(main_window::kInformationBox), Prop::caption),
            gb("当前窗口宽度：552\r\n当前窗口高度：415\r\n当前窗口拉动位置：120\r\n"
               "当前窗口拉动位置：30"));
  driver_->scroll_to(hbar, 0);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::left), 0);
  EXPECT_EQ(state().surface.scroll_x, 0);
}

TEST_F(Designer, PointerReturnsToDefaultOnItsOwnArea) {
  start();
  set_visible(*forms_, kDesignerWindowRef, true);
  const ComponentRef tool = main(main_window::tool_name(1));
  forms_->set_int(tool, Prop::border_style, 1);  // the label tool armed
  // The canvas then ends at 667 by 405.
  forms_->set_int(kDesignerWindowRef, Prop::width, 700);
  forms_->set_int(kDesignerWindowRef, Prop::height, 460);
  forms_->set_int(kDesignerWindowRef, Prop::mouse_pointer, 2);
  driver_->move(kDesignerWindowRef, 690, 428);  // beyond the canvas and the bars
  EXPECT_EQ(get(kDesignerWindowRef, Prop::mouse_pointer), 0);
  forms_->set_int(kDesignerWindowRef, Prop::mouse_pointer, 2);
  driver_->right_press(kDesignerWindowRef, 690, 428);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::mouse_pointer), 0);
  EXPECT_EQ(get(tool, Prop::border_style), 1);  // still armed
  driver_->right_release(kDesignerWindowRef, 690, 428);
}

// --- Arrow keys -------------------------------------------------------------------

class ArrowKeys : public ProgramTest {};

TEST_F(ArrowKeys, ReachTheHotKeyLabelOnlyWhileTheDesignerIsActive) {
  start();
  std::vector<int> ids;
  forms_->bind(main(main_window::kArrowKeyLabel), EventKind::label_feedback,
               [&](platform::EventArgs& a) { ids.push_back(a.key); });
  set_visible(*forms_, kDesignerWindowRef, true);
  forms_->activate_window(WindowId::designer);
  ASSERT_TRUE(QTest::qWaitForWindowActive(forms_->widget(kMainWindowRef)));
  ASSERT_TRUE(forms_->window_is_active(WindowId::designer));
  for (int key = 37; key <= 40; ++key) driver_->key_to_window(WindowId::designer, key);
  EXPECT_EQ(ids, (std::vector<int>{33001, 33002, 33003, 33004}));
  // In an edit box of the designer the keys move the caret.
  ids.clear();
  const ComponentRef edit = designer("系统编辑框");
  set_visible(*forms_, edit, true);
  driver_->key(edit, 39);
  EXPECT_TRUE(ids.empty());
  // In the main window the keys keep their normal meaning.
  ids.clear();
  forms_->activate_window(WindowId::main);
  driver_->key_to_window(WindowId::main, 37);
  EXPECT_TRUE(ids.empty());
}

// --- Quitting ---------------------------------------------------------------------

class Quit : public ProgramTest {};

TEST_F(Quit, ExitMenuEndsWithoutAQuestion) {
  start();
  driver_->choose_menu(main(main_window::kExitItem));
  EXPECT_FALSE(forms_->window_loaded(WindowId::main));
  EXPECT_FALSE(forms_->window_loaded(WindowId::designer));
  EXPECT_TRUE(services_.requests_of(ScriptedServices::RequestKind::message_box).empty());
}

TEST_F(Quit, ClosingTheMainWindowRightAfterStartAsksNothing) {
  start();
  driver_->request_close(WindowId::main);
  EXPECT_FALSE(forms_->window_loaded(WindowId::main));
  EXPECT_TRUE(services_.requests().empty());
}

}  // namespace
}  // namespace corvane::app::testing
