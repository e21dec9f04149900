// Documents on a real X server with a window manager, run by on_screen.sh:
// new documents, examples and the start page worked by the real pointer and
// keys, read back from the screen's pixels. A question that is cancelled, and
// the start page's way back, leave the tabs as they were; undo never acts on
// an editor that is not shown; no pane shows through another after an example
// opens, after the design view comes back and after a resize; a stored design
// the open could not read as stored stays on disk until the user agrees, in
// the real message box, to replace it.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/on_screen_fixture.h"
#include "support/stored_designs.h"
#include "common/cipher.h"
#include "common/files.h"
#include "document_files/design_file.h"
#include "documents/document_file.h"
#include "platform/editor/code_editor.h"

namespace corvane::app::testing {
namespace {

using corvane::testing::RealInput;
using platform::Answer;
using platform::Prop;
using Kind = platform::ScriptedServices::RequestKind;
using main_window::file_menu_item;
using main_window::FileMenu;

constexpr int kDisabled = 4;  // a toolbar button's state while it is greyed

class DocumentsOnScreen : public OnScreenTest {
 protected:
  void SetUp() override {
    OnScreenTest::SetUp();
    std::filesystem::copy(CORVANE_EXAMPLES_DIR, run_dir_ / "例程", std::filesystem::copy_options::recursive);
  }

  platform::CodeEditor& editor(std::string_view name) { return *forms_->editor(main(name)); }
  QTabWidget* project_tabs() { return qobject_cast<QTabWidget*>(widget(main(main_window::kProjectTabs))); }

  // "新建" on the upper toolbar, until the start page shows; then a picture
  // of the start page (1 HTML … 6 PHP).
  void press_new() {
    ASSERT_NO_FATAL_FAILURE(act_until(
        "新建 shows the start page", [&] { click_toolbar(main_window::kToolbar1, 0); },
        [&] { return visible(designer(designer_window::kStartPage)); }));
  }
  void press_picture(int n) { click_start_picture(n, QPoint(30, 30)); }
  // The new CSS document named `utf8_name` by the CSS picture.
  void new_css_document(std::string_view utf8_name) {
    services_.answer_input(gb(utf8_name));
    ASSERT_NO_FATAL_FAILURE(press_new());
    ASSERT_NO_FATAL_FAILURE(press_picture(2));
    ASSERT_NO_FATAL_FAILURE(wait_for("the new document " + std::string(utf8_name) + ".QeCSS shows", [&] {
      return document_in_front(std::string(utf8_name) + ".QeCSS") && visible(main(main_window::kCssEditor));
    }));
  }
};

// The tabs as the user sees them: which pages, their titles, the page in
// front, the editors and windows shown over them.
struct TabsView {
  std::vector<std::string> titles;
  int current = -1;
  bool tabs_shown = false, designer_shown = false, start_page_shown = false, css_editor_shown = false;
  std::string css_text;
  bool operator==(const TabsView&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TabsView& v) {
  os << "[";
  for (const std::string& t : v.titles) os << t << " ";
  return os << "] current " << v.current << ", tabs " << v.tabs_shown << ", designer " << v.designer_shown
            << ", start page " << v.start_page_shown << ", CSS editor " << v.css_editor_shown << ", CSS text \""
            << v.css_text << "\"";
}

// With an HTML example and a changed CSS document open, each way of going
// to the start page and cancelling there (or leaving it by its way back)
// returns to the tabs exactly as they were, pixel for pixel; undo is greyed
// while the start page covers the editor and a press on it changes nothing.
TEST_F(DocumentsOnScreen, CancelAndTheStartPagesWayBackReturnToTheTabsAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(open_example("报名表.QeHTML"));
  ASSERT_EQ(forms_->item_text(main(main_window::kProjectTabs), 0), gb("报名表.QeHTML"));
  ASSERT_NO_FATAL_FAILURE(new_css_document("样式一"));
  input_->type("a{}");
  ASSERT_EQ(editor(main_window::kCssEditor).utf8_text(), "a{}");
  ASSERT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 8), 0);

  const auto view = [&] {
    TabsView v;
    for (const Text& t : forms_->items(main(main_window::kProjectTabs))) v.titles.push_back(utf8(t));
    v.current = project_tabs()->currentIndex();
    v.tabs_shown = project_tabs()->isVisible();
    v.designer_shown = widget(kDesignerWindowRef)->isVisible();
    v.start_page_shown = widget(designer(designer_window::kStartPage))->isVisible();
    v.css_editor_shown = widget(main(main_window::kCssEditor))->isVisible();
    v.css_text = editor(main_window::kCssEditor).utf8_text();
    return v;
  };
  // The page behind holds unsaved work too, so that starting or opening one
  // asks first.
  editor(main_window::kHtmlEditor).append_text("\r\n");
  const TabsView before = view();
  ASSERT_TRUE(before.tabs_shown && before.css_editor_shown && !before.designer_shown) << before;
  expect_no_faults("a CSS document in front");
  const QRect tab_area = on_screen(project_tabs());
  const QImage before_shot = screen_image().copy(tab_area);

  struct Route {
    const char* what;
    std::function<void()> act;
  };
  const Route routes[] = {
      {"the start page's way back",
       [&] { input_->click(widget(designer(designer_window::kStartPageBack)), QPoint(10, 10)); }},
      {"cancel at the name of a new CSS document",
       [&] {
         services_.answer_input(std::nullopt);
         press_picture(2);
       }},
      {"cancel at the save question of a new CSS document",
       [&] {
         services_.answer_input(gb("样式二"));
         services_.answer_message(Answer::cancel);
         press_picture(2);
       }},
      {"cancel at the save question of a CSS example",
       [&] {
         services_.answer_message(Answer::cancel);
         click_example("网站样式.QeCSS");
       }},
      {"cancel at the save question of a new HTML page",
       [&] {
         services_.answer_message(Answer::cancel);
         press_picture(1);
       }},
      {"cancel at the save question of an HTML example",
       [&] {
         services_.answer_message(Answer::cancel);
         click_example("点击计数.QeHTML");
         // One question, about the page it would replace.
         const auto asked = services_.requests_of(platform::ScriptedServices::RequestKind::message_box);
         ASSERT_EQ(asked.size(), 1u);
         EXPECT_EQ(utf8(asked[0].text), "当前网页“报名表.QeHTML”的设计或代码已改动，尚未保存！要先保存吗？");
       }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.what);
    ASSERT_NO_FATAL_FAILURE(press_new());
    services_.clear_requests();
    // The start page covers the editor: undo is greyed and does nothing.
    EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 8), kDisabled);
    EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 9), kDisabled);
    click_toolbar(main_window::kToolbar1, 8);
    EXPECT_EQ(editor(main_window::kCssEditor).utf8_text(), "a{}");
    ASSERT_NO_FATAL_FAILURE(route.act());
    EXPECT_EQ(view(), before);
    // Pixel for pixel, but for the caret's blink in the editor.
    EXPECT_LT(differing_pixels(screen_image().copy(tab_area), before_shot), 80);
    EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 8), 0);
    expect_no_faults(route.what);
    screenshot(std::string("back-to-the-tabs-") + std::to_string(&route - routes));
  }
  // The CSS editor is in front: undo acts on it.
  click_toolbar(main_window::kToolbar1, 8);
  EXPECT_EQ(editor(main_window::kCssEditor).utf8_text(), "");
}

// While the start page covers the documents, "全选", "剪切", "复制" and
// "粘贴" are greyed and neither their buttons nor the keys reach an editor
// the user cannot see: text in the HTML page, a script in front, "新建",
// then the toolbar's "全选" and "剪切", Ctrl+A, Ctrl+X, letters and Ctrl+V;
// back at the documents every text and the clipboard are as they were.
TEST_F(DocumentsOnScreen, NothingTypedOrPressedOnTheStartPageReachesAHiddenEditor) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(new_html_page(QPoint(30, 30)));
  click_toolbar(main_window::kToolbar2, 7);  // the page source
  platform::CodeEditor& html = editor(main_window::kHtmlEditor);
  ASSERT_NO_FATAL_FAILURE(wait_for("the page source shows", [&] { return html.widget()->isVisible(); }));
  input_->type("<p>page</p>");
  const std::string page = html.utf8_text();
  ASSERT_NE(page.find("<p>page</p>"), std::string::npos);
  services_.answer_input(gb("脚本"));
  ASSERT_NO_FATAL_FAILURE(press_new());
  ASSERT_NO_FATAL_FAILURE(press_picture(3));
  platform::CodeEditor& js = editor(main_window::kJsEditor);
  ASSERT_NO_FATAL_FAILURE(wait_for("the new script shows", [&] { return js.widget()->isVisible(); }));
  input_->type("var a;");
  ASSERT_EQ(js.utf8_text(), "var a;");
  QGuiApplication::clipboard()->setText(QStringLiteral("clip"));

  ASSERT_NO_FATAL_FAILURE(press_new());
  for (int b = 4; b <= 9; ++b) EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), b), kDisabled) << b;
  click_toolbar(main_window::kToolbar1, 4);
  click_toolbar(main_window::kToolbar1, 5);
  // The keys as they come, and again once the covered script has been
  // handed the keyboard (as the Tab key walking the window may hand it).
  for (const bool handed : {false, true}) {
    if (handed) js.widget()->setFocus(Qt::TabFocusReason);
    input_->key('a', {corvane::testing::kControlKeysym});
    input_->key('x', {corvane::testing::kControlKeysym});
    input_->type("zz");
    input_->key('v', {corvane::testing::kControlKeysym});
  }
  click_toolbar(main_window::kToolbar1, 7);
  screenshot("start-page-keys");
  EXPECT_EQ(js.utf8_text(), "var a;");
  EXPECT_EQ(html.utf8_text(), page);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "clip");

  // Back at the script, the commands act on it again.
  input_->click(widget(designer(designer_window::kStartPageBack)), QPoint(10, 10));
  ASSERT_TRUE(visible(main(main_window::kJsEditor)));
  EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 4), 0);
  click_toolbar(main_window::kToolbar1, 4);
  click_toolbar(main_window::kToolbar1, 5);
  EXPECT_EQ(js.utf8_text(), "");
  input_->key('v', {corvane::testing::kControlKeysym});
  EXPECT_EQ(js.utf8_text(), "var a;");
  EXPECT_EQ(html.utf8_text(), page);
}

// The fault as it was met: a stylesheet saved as mycss.QeCSS, the HTML tab
// in front, "新建", the CSS picture, the name "other", and Cancel at any
// question: every tab keeps its name and file and the HTML tab stays in
// front. The name box cancelled, nothing is asked and nothing changes; the
// stylesheet as saved then makes way for "other" without a question and
// stays on disk as it was.
TEST_F(DocumentsOnScreen, CancelLeavesTheTabsTheirNamesAndFiles) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(new_html_page(QPoint(30, 30)));
  ASSERT_NO_FATAL_FAILURE(new_css_document("mycss"));
  input_->type("a{}");
  services_.answer_folder(dir());
  services_.answer_popup(std::vector<int>{1});  // "保存.QeCSS"
  click_toolbar(main_window::kToolbar1, 2);
  ASSERT_EQ(documents::document_own_file(Dialect::css), in_dir("mycss.QeCSS"));
  QTabBar* bar = project_tabs()->tabBar();
  input_->click(bar, bar->tabRect(0).center());
  ASSERT_EQ(project_tabs()->currentIndex(), 0);
  const std::vector<Text> titles = forms_->items(main(main_window::kProjectTabs));
  services_.clear_requests();

  services_.answer_input(std::nullopt);
  ASSERT_NO_FATAL_FAILURE(press_new());
  ASSERT_NO_FATAL_FAILURE(press_picture(2));
  EXPECT_EQ(forms_->items(main(main_window::kProjectTabs)), titles);
  EXPECT_EQ(project_tabs()->currentIndex(), 0);
  EXPECT_TRUE(project_tabs()->isVisible());
  EXPECT_FALSE(visible(designer(designer_window::kStartPage)));
  EXPECT_EQ(documents::document_own_file(Dialect::css), in_dir("mycss.QeCSS"));
  EXPECT_EQ(state().current_dialect, Dialect::html);
  screenshot("cancelled-name");

  services_.clear_requests();
  ASSERT_NO_FATAL_FAILURE(new_css_document("other"));
  EXPECT_TRUE(services_.requests_of(platform::ScriptedServices::RequestKind::message_box).empty());
  EXPECT_EQ(utf8(forms_->item_text(main(main_window::kProjectTabs), 1)), "other.QeCSS");
  EXPECT_EQ(editor(main_window::kCssEditor).length(), 0);
  EXPECT_EQ(utf8(*decipher_bytes(*read_file(native("mycss.QeCSS")))), "a{}");
  expect_no_faults("a new stylesheet");
}

// The HTML editor's text drawn in a colour nothing else on the screen has,
// so that the screen shows wherever the editor shows.
void mark_editor(platform::CodeEditor& e) {
  std::string row;
  for (int i = 0; i < 60; ++i) row += "■";
  std::string text;
  for (int line = 0; line < 120; ++line) text += row + "\r\n";
  e.set_utf8_text(text);
  for (int style = 0; style < 128; ++style) e.set_style_foreground(style, 0xFF00FF);
}

int marked_pixels(const QImage& shot, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb c = shot.pixel(x, y);
      if (qRed(c) > 230 && qGreen(c) < 40 && qBlue(c) > 230) ++n;
    }
  return n;
}

// An example opened by a double click, the code view and back to the design
// view by "窗口", and the window resized smaller and larger: after each step
// the designer window covers the whole HTML editor and leaves the tab titles
// showing, the component box shows beside it in the design view, and the
// grid's scroll bar is not covered by its editors.
TEST_F(DocumentsOnScreen, NoPaneShowsThroughAnotherInTheDesignView) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  QWidget* grid_bar = qobject_cast<QTableView*>(widget(main(main_window::kPropertyGrid)))->verticalScrollBar();
  const QRect client(main_window()->mapToGlobal(QPoint(0, 0)), main_window()->size());
  const auto resize_window = [&](int dw, int dh) {
    const QSize target = main_window()->size() + QSize(dw, dh);
    forms_->set_int(kMainWindowRef, Prop::width, get(kMainWindowRef, Prop::width) + dw);
    forms_->set_int(kMainWindowRef, Prop::height, get(kMainWindowRef, Prop::height) + dh);
    settle([&] { return main_window()->size() == target; });
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    bool design_view;
    bool grid_scrolls = false;
  };
  const Step steps[] = {
      {"an example opened by a double click",
       [&] {
         ASSERT_NO_FATAL_FAILURE(open_example("报名表.QeHTML", true));
         ASSERT_NO_FATAL_FAILURE(
             wait_for("the component box shows", [&] { return visible(main(main_window::kComponentBox)); }));
         mark_editor(editor(main_window::kHtmlEditor));
       },
       true},
      {"the code view", [&] { click_toolbar(main_window::kToolbar2, 7); }, false},
      {"the design view by 窗口", [&] { click_toolbar(main_window::kToolbar2, 6); }, true},
      {"a smaller window", [&] { resize_window(-160, -220); }, true, true},
      {"a larger window", [&] { resize_window(160, 220); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_NO_FATAL_FAILURE(step.act());
    const QImage shot = screen_image();
    const int marked = marked_pixels(shot, client);
    if (step.design_view) {
      EXPECT_EQ(marked, 0) << "the HTML editor shows beside the designer window";
      // (The tab's bottom row joins the page's frame below it.)
      const QRect title = project_tabs()->tabBar()->tabRect(0).adjusted(0, 0, 0, -1);
      EXPECT_EQ(covered_pixels(shot, project_tabs()->tabBar(), title), 0) << "the tab title is covered";
      EXPECT_TRUE(visible(main(main_window::kComponentBox)));
      EXPECT_EQ(covered_pixels(shot, widget(main(main_window::kComponentBox))), 0) << "the component box is covered";
    } else {
      EXPECT_GT(marked, 1000) << "the code view shows the HTML editor";
    }
    EXPECT_EQ(grid_bar->isVisible(), step.grid_scrolls);
    if (grid_bar->isVisible()) {
      EXPECT_EQ(covered_pixels(shot, grid_bar), 0) << "the grid's scroll bar is covered";
    }
    expect_no_faults(step.what);
    screenshot(std::string("design-view-") + std::to_string(&step - steps));
  }
}

// The menus and message boxes shown as for the user and worked by real
// input: each, once it shows, is worked inside its own event loop by the
// next step queued for it; one that no step was queued for fails the test
// and is dismissed.
class RealDialogsOnScreen : public DocumentsOnScreen {
 protected:
  // What a message box said.
  struct ShownBox {
    std::string title, text;
  };

  void SetUp() override {
    DocumentsOnScreen::SetUp();
    services_.show_real_popups(true);
    services_.show_real_message_boxes(true);
    services_.on_request = [this](const platform::ScriptedServices::Request& r) {
      if (r.kind != Kind::popup_menu && r.kind != Kind::message_box) return;
      std::function<void()> step = [] {
        ADD_FAILURE() << "a menu or message box showed that the test did not open";
        dismiss();
      };
      if (!steps_.empty()) {
        step = std::move(steps_.front());
        steps_.pop_front();
      }
      // A step that failed leaves nothing open to wait for the user.
      QTimer::singleShot(0, [step] {
        step();
        if (HasFatalFailure()) dismiss();
      });
    };
  }

  // Closes what shows, so that its own event loop ends.
  static void dismiss() {
    for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      box->done(box->standardButtons() & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok);
  }

  // The next menu: a real click on its item `caption`.
  void when_menu_shows_choose(std::string caption) {
    steps_.push_back([this, caption] {
      QMenu* menu = nullptr;
      ASSERT_NO_FATAL_FAILURE(wait_for("the menu for " + caption + " shows", [&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
      }));
      QAction* item = nullptr;
      for (QAction* a : menu->actions())
        if (a->text() == QString::fromStdString(caption)) item = a;
      ASSERT_NE(item, nullptr) << caption;
      act_until(
          "a click on " + caption, [&] { input_->click(menu, menu->actionGeometry(item).center()); },
          [] { return QApplication::activePopupWidget() == nullptr; });
    });
  }

  // The next message box: what it says is kept in `boxes_`, a screenshot
  // named `shot` is taken when named, and its button `answer` is clicked by
  // the real pointer.
  void when_box_shows_answer(QMessageBox::StandardButton answer, std::string shot = {}) {
    steps_.push_back([this, answer, shot] {
      QMessageBox* box = nullptr;
      ASSERT_NO_FATAL_FAILURE(wait_for("a message box shows", [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box && box->isVisible() && box->isActiveWindow();
      }));
      boxes_.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
      if (!shot.empty()) screenshot(shot);
      QAbstractButton* button = box->button(answer);
      ASSERT_NE(button, nullptr) << "the box has no such button: " << boxes_.back().text;
      act_until(
          "a click on " + button->text().toStdString(), [&] { input_->click(button, button->rect().center()); },
          [&] { return !box->isVisible(); });
    });
  }

  // Waits until each queued step has had its menu or box, and none is open.
  void wait_for_steps(std::string_view what) {
    ASSERT_NO_FATAL_FAILURE(wait_for(what, [&] { return steps_.empty() && !QApplication::activeModalWidget(); }));
  }

  std::deque<std::function<void()>> steps_;
  std::vector<ShownBox> boxes_;
};

// A stored design whose table holds 600 rows, past the 500 the reader holds
// a table to, opened by the real 打开 menu: a message box says so. 保存 then
// asks before replacing the file, and 否 clicked in the real box leaves it
// byte for byte, 600 rows and all; 是 replaces it with the 500 rows shown.
TEST_F(RealDialogsOnScreen, AStoredDesignPastALimitIsReplacedOnlyWhenTheUserAgrees) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  const Text header = corvane::testing::one_table_design_header(600, "表格页");
  ASSERT_TRUE(write_file_atomic(native("limits.QeHTML"), *design_file_bytes(header, gb("<p>"))));
  const std::optional<std::string> stored = read_file(native("limits.QeHTML"));
  ASSERT_TRUE(stored);
  const auto deciphered = [&] {
    return utf8(decipher_bytes(read_file(native("limits.QeHTML")).value_or("")).value_or(""));
  };
  ASSERT_NE(deciphered().find("行数=600"), std::string::npos);
  const std::string path = utf8(in_dir("limits.QeHTML"));

  // The open says that the file was not read as stored.
  services_.answer_file(in_dir("limits.QeHTML"));
  when_menu_shows_choose(file_menu_item(FileMenu::open, Dialect::html));
  when_box_shows_answer(QMessageBox::Ok, "design-past-a-limit-opened");
  click_toolbar(main_window::kToolbar1, static_cast<int>(main_window::Toolbar1Button::open));
  ASSERT_NO_FATAL_FAILURE(wait_for("limits.QeHTML opened", [&] { return document_in_front("limits.QeHTML"); }));
  ASSERT_NO_FATAL_FAILURE(wait_for_steps("the open's message answered"));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].title, "信息：");
  EXPECT_EQ(boxes_[0].text,
            "设计文件“" + path + "”没有照原样读入：表格1的“行数”600 超过上限 500。保存前会先问是否替换这个文件。");
  const std::vector<ComponentRef> tables = state().design.components_of(ComponentKind::table);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(forms_->get_int(tables[0], Prop::row_count), 500);

  // 保存 asks; 否 saves nothing.
  const std::string question = "设计文件“" + path +
                               "”打开时没有照原样读入（表格1的“行数”600 超过上限 500）。保存会用当前文档的内容替换它，"
                               "原有的内容将丢失。\r\n要替换它吗？选“否”则什么也不保存。";
  const auto save = [&](QMessageBox::StandardButton answer, const std::string& what, const std::string& shot) {
    boxes_.clear();
    when_menu_shows_choose(file_menu_item(FileMenu::save, Dialect::html));
    when_box_shows_answer(answer, shot);
    click_toolbar(main_window::kToolbar1, static_cast<int>(main_window::Toolbar1Button::save));
    ASSERT_NO_FATAL_FAILURE(wait_for_steps(what));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, "警告");
    EXPECT_EQ(boxes_[0].text, question);
  };
  ASSERT_NO_FATAL_FAILURE(save(QMessageBox::No, "the question answered 否", "design-past-a-limit-saved"));
  ASSERT_NO_FATAL_FAILURE(
      wait_for("the file as stored after 否", [&] { return read_file(native("limits.QeHTML")) == stored; }));
  EXPECT_NE(deciphered().find("行数=600"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(native("limits.JM")));

  // 是 replaces it with the design as it stands.
  ASSERT_NO_FATAL_FAILURE(save(QMessageBox::Yes, "the question answered 是", ""));
  ASSERT_NO_FATAL_FAILURE(
      wait_for("the file replaced after 是", [&] { return deciphered().find("行数=500") != std::string::npos; }));
  EXPECT_EQ(deciphered().find("行数=600"), std::string::npos);
  expect_no_faults("a stored design past a limit saved");
}

}  // namespace
}  // namespace corvane::app::testing
