// The editors, their hints and the menus on a real X server with a window
// manager, run by on_screen.sh: real keys and pointer through XTEST, so that
// the keyboard focus, pop-up menus and their grabs behave as for the user.
// Menus pop up as the user sees them and are worked by pointer and keys.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/on_screen_fixture.h"
#include "document_files/design_file.h"
#include "document_files/dialect_file.h"
#include "common/cipher.h"
#include "common/files.h"
#include "designer/page_refresh.h"
#include "documents/design_document.h"
#include "events/event_lists.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"

namespace corvane::app::testing {
namespace {

using corvane::testing::kDownKeysym;
using corvane::testing::kEscapeKeysym;
using corvane::testing::kLeftKeysym;
using corvane::testing::kReturnKeysym;
using corvane::testing::kRightKeysym;
using platform::Answer;
using platform::Prop;
using Kind = platform::ScriptedServices::RequestKind;
using main_window::file_menu;
using main_window::file_menu_item;
using main_window::FileMenu;
using main_window::Toolbar1Button;
using main_window::Toolbar2Button;

class EditorsOnScreen : public OnScreenTest {
 protected:
  void SetUp() override {
    OnScreenTest::SetUp();
    services_.show_real_popups(true);
    // A menu's own event loop runs while it is open: the gestures queued for
    // it run there, once it shows.
    services_.on_request = [this](const platform::ScriptedServices::Request& r) {
      if (r.kind != Kind::popup_menu) return;
      if (menu_steps_.empty()) {
        // A menu no step asked for would wait for the user for ever.
        QTimer::singleShot(0, [this] {
          QMenu* menu = open_menu(nullptr);
          std::string items;
          for (QAction* a : menu ? menu->actions() : QList<QAction*>()) items += " " + a->text().toStdString();
          ADD_FAILURE() << "a menu showed that the test did not open, with the items" << items;
          close_menus();
        });
        return;
      }
      auto steps = menu_steps_.front();
      menu_steps_.erase(menu_steps_.begin());
      QTimer::singleShot(0, [this, steps] {
        QMenu* menu = open_menu(nullptr);
        if (!menu) {
          ADD_FAILURE() << "the menu did not show";
          close_menus();
          return;
        }
        steps(menu);
        // A gesture the menu never took leaves it open, waiting for the user.
        if (!settle([] { return QApplication::activePopupWidget() == nullptr; }, kTryMs)) {
          ADD_FAILURE() << "the menu stayed open after its steps";
          close_menus();
        }
      });
    };
  }

  // Closes the pop-up menus that show, so that the menu's own event loop ends.
  static void close_menus() {
    for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i) QApplication::activePopupWidget()->close();
  }

  // The pop-up menu showing on top (not `under`), once it shows.
  QMenu* open_menu(QMenu* under) {
    QMenu* menu = nullptr;
    settle([&] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu && menu != under && menu->isVisible();
    });
    return menu && menu != under ? menu : nullptr;
  }

  // The next pop-up menu is worked by `steps`.
  void when_menu_shows(std::function<void(QMenu*)> steps) { menu_steps_.push_back(std::move(steps)); }

  // Points at each caption in turn, the pointer resting on an item that
  // opens a sub-menu until it opens, and clicks the last one.
  void choose_by_pointer(QMenu* menu, const std::vector<std::string>& captions) {
    for (size_t i = 0; i < captions.size(); ++i) {
      QAction* action = nullptr;
      for (QAction* a : menu->actions())
        if (a->text() == QString::fromStdString(captions[i])) action = a;
      if (!action) {
        ADD_FAILURE() << "no item " << captions[i];
        return;
      }
      const QPoint at = menu->actionGeometry(action).center();
      if (i + 1 == captions.size()) {
        input_->click(menu, at);
        return;
      }
      input_->move_to(menu, at);
      QMenu* sub = open_menu(menu);
      if (!sub) {
        ADD_FAILURE() << captions[i] << " opened no sub-menu";
        return;
      }
      // Across to the sub-menu along its own first row.
      input_->move_to(sub, sub->actionGeometry(sub->actions().value(0)).center());
      menu = sub;
    }
  }

  platform::CodeEditor& editor(std::string_view name) { return *forms_->editor(main(name)); }
  void click_toolbar(main_window::Toolbar1Button b) {
    OnScreenTest::click_toolbar(main_window::kToolbar1, static_cast<int>(b));
  }
  void click_toolbar(main_window::Toolbar2Button b) {
    OnScreenTest::click_toolbar(main_window::kToolbar2, static_cast<int>(b));
  }
  // The dialogs asked for since the last look, by their filters.
  std::vector<std::string> dialog_filters() {
    std::vector<std::string> out;
    for (const auto& r : services_.requests())
      if (r.kind == Kind::open_file || r.kind == Kind::save_file) out.push_back(utf8(r.file.filter));
    services_.clear_requests();
    return out;
  }
  static bool mentions(const std::vector<std::string>& filters, std::string_view type) {
    return filters.size() == 1 && filters[0].find(type) != std::string::npos;
  }

  // The event list's drop-down opened by the real pointer and item `index`
  // clicked in it.
  void pick_event_by_pointer(int index) {
    auto* tabs = qobject_cast<QTabWidget*>(widget(main(main_window::kFunctionTabs)));
    ASSERT_NE(tabs, nullptr);
    constexpr int kPropertiesPage = 2;
    if (tabs->currentIndex() != kPropertiesPage)
      input_->click(tabs->tabBar(), tabs->tabBar()->tabRect(kPropertiesPage).center());
    auto* combo = qobject_cast<QComboBox*>(widget(main(main_window::kEventList)));
    ASSERT_NE(combo, nullptr);
    QAbstractItemView* view = combo->view();
    ASSERT_NO_FATAL_FAILURE(act_until(
        "the event list's drop-down shown",
        [&] { input_->click(combo, QPoint(combo->width() - 8, combo->height() / 2)); },
        [&] { return view->isVisible(); }));
    const QModelIndex item = combo->model()->index(index, 0);
    view->scrollTo(item);
    input_->click(view->viewport(), view->visualRect(item).center());
    ASSERT_NO_FATAL_FAILURE(wait_for("the event list's drop-down gone", [&] { return !view->isVisible(); }));
  }

  std::vector<std::function<void(QMenu*)>> menu_steps_;
};

// "程序" from the upper toolbar opens "打开", "保存" and "另存为" as sub-menus:
// by resting the pointer on them, by a click on them, and by the arrow keys
// and Return; the item chosen there runs (its dialog asks for that type).
TEST_F(EditorsOnScreen, ProgramMenuOpensItsSubMenusByPointerAndKeys) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  // Escape dismisses the menu: nothing is chosen.
  when_menu_shows([this](QMenu* menu) {
    EXPECT_EQ(menu->actions().size(), 6);
    input_->key(kEscapeKeysym);
  });
  click_toolbar(Toolbar2Button::program);
  EXPECT_TRUE(dialog_filters().empty());

  when_menu_shows([this](QMenu* m) {
    choose_by_pointer(m, {std::string(file_menu(FileMenu::open)), file_menu_item(FileMenu::open, Dialect::css)});
  });
  click_toolbar(Toolbar2Button::program);
  EXPECT_TRUE(mentions(dialog_filters(), ".QeCSS"));

  // A click on "另存为" opens it too.
  when_menu_shows([this](QMenu* m) {
    QAction* save_as = m->actions().value(3);
    ASSERT_NE(save_as, nullptr);
    input_->click(m, m->actionGeometry(save_as).center());
    QMenu* sub = open_menu(m);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->actions().size(), static_cast<int>(kDialectCount));
    input_->click(sub, sub->actionGeometry(sub->actions().value(5)).center());  // 另存为.QePHP
  });
  click_toolbar(Toolbar2Button::program);
  EXPECT_TRUE(mentions(dialog_filters(), ".QePHP"));

  // Keys: Down to "打开", Right into it, Down to its second item, Return.
  when_menu_shows([this](QMenu*) {
    for (unsigned long k : {kDownKeysym, kDownKeysym, kRightKeysym, kDownKeysym, kReturnKeysym}) input_->key(k);
  });
  click_toolbar(Toolbar2Button::program);
  EXPECT_TRUE(mentions(dialog_filters(), ".QeCSS"));
  // Left leaves a sub-menu, Escape the menu.
  when_menu_shows([this](QMenu*) {
    for (unsigned long k : {kDownKeysym, kDownKeysym, kDownKeysym, kRightKeysym, kLeftKeysym, kEscapeKeysym})
      input_->key(k);
  });
  click_toolbar(Toolbar2Button::program);
  EXPECT_TRUE(dialog_filters().empty());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // The first toolbar's "打开" shows that sub-menu alone.
  when_menu_shows([this](QMenu* m) { choose_by_pointer(m, {file_menu_item(FileMenu::open, Dialect::js)}); });
  click_toolbar(Toolbar1Button::open);
  const auto filters = dialog_filters();
  EXPECT_TRUE(mentions(filters, "*.QeJS")) << ::testing::PrintToString(filters);
  screenshot("program-menu");
}

// Keys typed right after each of these reach the editor, with no click
// into it first: a new dialect document, the first toolbar's "全选", "到尾行"
// from the upper toolbar's "编辑" menu, and a colour picked on the palette.
TEST_F(EditorsOnScreen, TypedKeysReachTheEditorAfterEachCommand) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  click_toolbar(Toolbar1Button::new_document);  // the start page
  services_.answer_input(gb("甲"));             // the new document's name
  ASSERT_NO_FATAL_FAILURE(click_start_picture(5));
  platform::CodeEditor& vbscript = editor(main_window::kVbScriptEditor);
  ASSERT_NO_FATAL_FAILURE(wait_for("the new document 甲 shows", [&] { return vbscript.widget()->isVisible(); }));
  input_->type("Dim a");
  EXPECT_EQ(vbscript.utf8_text(), "Dim a");
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // no menu opened by the keys

  vbscript.set_utf8_text("one\r\ntwo\r\nthree");
  vbscript.set_selection(0, 0);
  click_toolbar(Toolbar1Button::select_all);
  input_->type("x");
  EXPECT_EQ(vbscript.utf8_text(), "x");

  vbscript.set_utf8_text("one\r\ntwo\r\nthree");
  vbscript.set_selection(0, 0);
  when_menu_shows([this](QMenu* m) { choose_by_pointer(m, {std::string(main_window::kLastLineItem)}); });
  click_toolbar(Toolbar2Button::edit);
  input_->type("x");
  EXPECT_EQ(vbscript.utf8_text(), "one\r\ntwo\r\nxthree");

  // "保存" from the first toolbar's menu writes the document; the keys typed
  // next still go into its editor.
  services_.answer_folder(dir());
  when_menu_shows([this](QMenu* m) { choose_by_pointer(m, {file_menu_item(FileMenu::save, Dialect::vbscript)}); });
  click_toolbar(Toolbar1Button::save);
  EXPECT_TRUE(std::filesystem::exists(native("甲.QeVS")));
  input_->type("y");
  EXPECT_EQ(vbscript.utf8_text(), "one\r\ntwo\r\nxythree");
  // A menu dismissed without a choice leaves them there too.
  when_menu_shows([this](QMenu*) { input_->key(kEscapeKeysym); });
  click_toolbar(Toolbar1Button::save_as);
  input_->type("z");
  EXPECT_EQ(vbscript.utf8_text(), "one\r\ntwo\r\nxyzthree");
  screenshot("keys-after-commands");
}

// Keys typed right after "代码区" uncovers the page source of a new page, and
// after a colour is picked on the HTML palette, reach the HTML editor.
TEST_F(EditorsOnScreen, TypedKeysReachTheHtmlEditorAfterCodeAreaAndAPalettePick) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(new_html_page());
  click_toolbar(Toolbar2Button::code_area);  // the page source
  platform::CodeEditor& html = editor(main_window::kHtmlEditor);
  ASSERT_TRUE(settle([&] { return html.widget()->isVisible(); }));
  const std::string before = html.utf8_text();
  input_->type("p");
  EXPECT_EQ(html.utf8_text().size(), before.size() + 1) << html.utf8_text();
  html.set_utf8_text("<表格 背景颜色>");
  const int before_close = static_cast<int>(std::string("<表格 背景颜色").size());
  html.set_selection(before_close, before_close);
  html.widget()->setFocus();
  input_->type("=");
  const ComponentRef palette = main(main_window::kHtmlPalette);
  ASSERT_TRUE(settle([&] { return visible(palette); }));
  input_->click(widget(main(main_window::dialect_controls(Dialect::html).palette_parts.chart)), QPoint(20, 20));
  EXPECT_FALSE(visible(palette));
  input_->type("x");
  const std::string text = html.utf8_text();
  EXPECT_EQ(text.substr(0, text.find('#')), "<表格 背景颜色=") << text;
  EXPECT_EQ(text.substr(text.size() - 2), "x>") << text;
}

// The hint list on a real display: Escape hides it; a click in the editor
// and the caret leaving the line end it, and the next "<>" then "bg" on a
// new line shows the list again.
TEST_F(EditorsOnScreen, HintListsEndAndStartAgainWithRealKeysAndClicks) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(new_html_page());
  click_toolbar(Toolbar2Button::code_area);
  platform::CodeEditor& html = editor(main_window::kHtmlEditor);
  ASSERT_TRUE(settle([&] { return html.widget()->isVisible(); }));
  const ComponentRef list = main(main_window::kHtmlHintList);
  html.set_utf8_text("");
  html.widget()->setFocus();
  auto hint_on_new_line = [&] {
    html.set_selection(-1, -1);
    input_->key(kReturnKeysym);
    input_->type("<>");
    input_->key(kLeftKeysym);
    input_->type("bg");
    return settle([&] { return visible(list) && get(list, Prop::item_count) > 0; });
  };
  const struct Step {
    const char* how;
    std::function<void()> dismiss;
  } steps[] = {
      {"Escape", [&] { input_->key(kEscapeKeysym); }},
      {"a click in the editor", [&] { input_->click(html.widget(), QPoint(200, 5)); }},
      {"the caret leaving the line", [&] { input_->key(corvane::testing::kUpKeysym); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.how);
    ASSERT_TRUE(hint_on_new_line()) << html.utf8_text();
    step.dismiss();
    EXPECT_TRUE(settle([&] { return !visible(list); }));
  }
  EXPECT_TRUE(hint_on_new_line()) << html.utf8_text();
  screenshot("hint-list");
}

// Worked by the toolbar's menus, the real pointer and keys: 保存 writes the
// file the tab names (a page opened as lc.qehtml, a style sheet opened as
// st.qecss), with no second file beside it; a page's bound event comes back
// with it (a click on the button shows it marked), and rebuilding the whole
// page from the page's event list keeps it and its handler's body.
TEST_F(EditorsOnScreen, SavesWriteTheFileOpenedAndBindingsComeBackWithIt) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  const Text header =
      gb("按钮1|qovtemr名称|$qovtemr& 句柄=1$qovtemr& 名称=按钮$qovtemr& 左边=40$qovtemr& 上边=40$qovtemr& 宽度=80"
         "$qovtemr& 高度=24$qovtemr& 标题=按钮1$qovtemr& 可视=真$qovtemr& 按钮类型=普通按钮\r\n"
         "窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480$qovtemr& 颜色=#FFFFFF16777215"
         "$qovtemr& 背景图地址=$qovtemr& 窗口标题=页\r\nqovtemr|中文模式\r\n");
  const std::string page =
      "<文件声明>\r\n<开头>\r\n<标题>页</标题>\r\n<样式表>\r\n#按钮1 {\r\n定位:绝对定位;\r\n左边:40px; 上边:40px;\r\n"
      " }\r\n</样式表>\r\n</开头>\r\n<内容>\r\n<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 标题=按钮1 "
      "样式=宽度:80px;高度:24px; 单击鼠标=\"按钮1();\" >\r\n</定义元素>\r\n<脚本 type=text/javascript> \r\n"
      "//<![CDATA[\r\n函数 按钮1() {\r\n 计数();\r\n }\r\n //]]>\r\n</脚本>\r\n</内容>\r\n</文件声明>\r\n";
  ASSERT_TRUE(write_file_atomic(native("lc.qehtml"), *design_file_bytes(header, gb(page))));
  ASSERT_TRUE(write_file_atomic(native("lc.JM"), ""));
  ASSERT_TRUE(write_file_atomic(native("st.qecss"), *dialect_file_bytes("a{}")));

  services_.answer_file(in_dir("lc.qehtml"));
  when_menu_shows([this](QMenu* m) { choose_by_pointer(m, {file_menu_item(FileMenu::open, Dialect::html)}); });
  click_toolbar(Toolbar1Button::open);
  ASSERT_NO_FATAL_FAILURE(wait_for("lc.qehtml opened from 打开", [&] { return document_in_front("lc.qehtml"); }));
  ASSERT_EQ(state().design.components_of(ComponentKind::button).size(), 1u);
  const ComponentRef button = state().design.components_of(ComponentKind::button)[0];
  input_->click(widget(button), QPoint(6, 6));
  const ComponentRef list = main(main_window::kEventList);
  EXPECT_EQ(utf8(forms_->items(list).at(4)), "√ 单击鼠标");
  input_->click(widget(designer(designer_window::kCanvas)), QPoint(400, 300));
  EXPECT_EQ(utf8(forms_->items(list).at(1)), "   项目创建完毕");
  services_.answer_message(Answer::yes);  // the page's text is replaced
  ASSERT_NO_FATAL_FAILURE(pick_event_by_pointer(1));
  const std::string rebuilt = forms_->editor(main(main_window::kHtmlEditor))->utf8_text();
  EXPECT_NE(rebuilt.find("单击鼠标=\"按钮1();\""), std::string::npos) << rebuilt;
  EXPECT_NE(rebuilt.find("函数 按钮1() {\r\n 计数();\r\n }"), std::string::npos) << rebuilt;
  screenshot("bindings-after-open");

  when_menu_shows([this](QMenu* m) { choose_by_pointer(m, {file_menu_item(FileMenu::save, Dialect::html)}); });
  click_toolbar(Toolbar1Button::save);
  EXPECT_FALSE(std::filesystem::exists(native("lc.QeHTML")));
  const std::string saved = utf8(decipher_bytes(read_file(native("lc.qehtml")).value_or("")).value_or(""));
  EXPECT_NE(saved.find("函数 按钮1() {\r\n 计数();\r\n }"), std::string::npos) << saved;
  EXPECT_NE(saved.find("<定义元素 身份=按钮1>"), std::string::npos) << saved;

  services_.answer_file(in_dir("st.qecss"));
  when_menu_shows([this](QMenu* m) { choose_by_pointer(m, {file_menu_item(FileMenu::open, Dialect::css)}); });
  click_toolbar(Toolbar1Button::open);
  ASSERT_NO_FATAL_FAILURE(wait_for("st.qecss opened from 打开", [&] { return document_in_front("st.qecss"); }));
  platform::CodeEditor& css = editor(main_window::kCssEditor);
  ASSERT_EQ(css.utf8_text(), "a{}");
  css.set_selection(3, 3);
  input_->type("b{}");
  EXPECT_EQ(css.utf8_text(), "a{}b{}");
  when_menu_shows([this](QMenu* m) { choose_by_pointer(m, {file_menu_item(FileMenu::save, Dialect::css)}); });
  click_toolbar(Toolbar1Button::save);
  EXPECT_FALSE(std::filesystem::exists(native("st.QeCSS")));
  EXPECT_EQ(decipher_bytes(read_file(native("st.qecss")).value_or("")).value_or(""), "a{}b{}");
  screenshot("saves-to-the-file-opened");
}

// After a command of the upper toolbar or of a menu, the keys go back where
// the user was working: with a button selected on the canvas, the arrow keys
// move it again after "组件箱", after "代码区" and then "窗口", after a menu
// dismissed, and after an item chosen from a menu ("保存.QeHTML").
TEST_F(EditorsOnScreen, ArrowKeysMoveTheSelectionAgainAfterMenuCommands) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(new_html_page());
  input_->click(widget(main(main_window::tool_name(2))), QPoint(20, 12));  // the button tool
  input_->drag(widget(designer(designer_window::kCanvas)), QPoint(40, 40), QPoint(90, 30), 3);
  ASSERT_EQ(state().design.components_of(ComponentKind::button).size(), 1u);
  const ComponentRef button = state().design.components_of(ComponentKind::button).front();
  input_->click(widget(button), QPoint(8, 8));
  int left = get(button, Prop::left);
  const auto nudged = [&](const char* after) {
    input_->key(kRightKeysym);
    EXPECT_EQ(get(button, Prop::left), ++left) << "after " << after;
  };
  nudged("a press on the button");
  click_toolbar(Toolbar2Button::component_box);
  nudged("组件箱");
  click_toolbar(Toolbar2Button::code_area);
  click_toolbar(Toolbar2Button::design_window);
  nudged("代码区, then 窗口");
  when_menu_shows([this](QMenu*) { input_->key(kEscapeKeysym); });
  click_toolbar(Toolbar2Button::view);
  nudged("the menu 查看 dismissed");
  services_.answer_file(in_dir("页.QeHTML"));
  when_menu_shows([this](QMenu* m) {
    choose_by_pointer(m, {std::string(file_menu(FileMenu::save)), file_menu_item(FileMenu::save, Dialect::html)});
  });
  click_toolbar(Toolbar2Button::program);
  ASSERT_TRUE(std::filesystem::exists(native("页.QeHTML")));
  nudged("保存.QeHTML chosen from 程序");
  screenshot("nudged-after-menus");
}

// The page's own facts reach every place that shows them and change only
// where the page is shown, worked by the real pointer and keys.
class PageFactsOnScreen : public EditorsOnScreen {
 protected:
  // The page's row `row` typed over by the real keys (emptied for "").
  void type_into_row(int row, std::string_view utf8_text) {
    ASSERT_NO_FATAL_FAILURE(open_grid_row_editor(row));
    input_->key(corvane::testing::kBackspaceKeysym);
    input_->type_utf8(std::string(utf8_text));
    input_->key(kReturnKeysym);
    ASSERT_NO_FATAL_FAILURE(wait_for("row " + std::to_string(row) + " reading " + std::string(utf8_text),
                                     [&] { return !grid_editing() && row_value(row) == utf8_text; }));
  }
  // How many pixels of `part` of the canvas show `colour` on the screen.
  int canvas_pixels_of(QColor colour, QRect part) {
    const QImage shot =
        screen_image().copy(part.translated(on_screen(widget(designer(designer_window::kCanvas))).topLeft()));
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixelColor(x, y) == colour) ++n;
    return n;
  }
  std::string row_value(int row) { return utf8(forms_->grid_cell(main(main_window::kPropertyGrid), row, 1)); }
  void save_html(std::string_view utf8_name) {
    services_.answer_file(in_dir(utf8_name));
    when_menu_shows([this](QMenu* m) { choose_by_pointer(m, {file_menu_item(FileMenu::save, Dialect::html)}); });
    click_toolbar(Toolbar1Button::save);
  }
  std::string saved(std::string_view utf8_name) {
    return utf8(decipher_bytes(read_file(native(utf8_name)).value_or("")).value_or(""));
  }
  void choose_html_tab() {
    QTabBar* bar = qobject_cast<QTabWidget*>(widget(main(main_window::kProjectTabs)))->tabBar();
    input_->click(bar, bar->tabRect(0).center());
  }
};

// A title typed into the page's 标题 row reaches the page source at once, in
// place and escaped; the live preview, 测试编译's page and the saved design
// file then say the same title.
TEST_F(PageFactsOnScreen, ATypedTitleReachesThePreviewTheCompiledPageAndTheDesignFile) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  click_toolbar(Toolbar1Button::new_document);
  ASSERT_NO_FATAL_FAILURE(click_start_picture(1));
  input_->click(widget(main(main_window::kDynamicGenerationBox)), QPoint(6, 6));
  ASSERT_EQ(get(main(main_window::kDynamicGenerationBox), Prop::checked), 1);
  input_->click(widget(main(main_window::tool_name(1))), QPoint(20, 12));  // a label
  input_->drag(widget(designer(designer_window::kCanvas)), QPoint(40, 40), QPoint(90, 30), 3);
  ASSERT_EQ(state().design.components_of(ComponentKind::label).size(), 1u);
  platform::CodeEditor& html = editor(main_window::kHtmlEditor);
  const std::string before = html.utf8_text();
  ASSERT_NE(before.find("<标题>无标题</标题>"), std::string::npos) << before;
  input_->click(widget(designer(designer_window::kCanvas)), QPoint(300, 200));  // the page's rows
  ASSERT_EQ(row_value(10), "窗口");

  type_into_row(6, "我的页面&1");
  const std::string untitled = "<标题>无标题</标题>";
  std::string expected = before;
  expected.replace(expected.find(untitled), untitled.size(), "<标题>我的页面&amp;1</标题>");
  EXPECT_EQ(html.utf8_text(), expected);  // the title line alone, at once
  platform::WebBrowser* preview = forms_->browser(main(main_window::kLivePreviewBrowser));
  std::optional<std::string> shown;
  settle([&] { return (shown = preview->run_script_sync("document.title")) && *shown == "我的页面&1"; });
  EXPECT_EQ(shown.value_or("(no answer)"), "我的页面&1");

  when_menu_shows([this](QMenu* m) { choose_by_pointer(m, {std::string(main_window::kTestCompileItem)}); });
  click_toolbar(Toolbar1Button::compile);
  const std::string compiled = read_file(native("测试程序/无标题.html")).value_or("");
  EXPECT_NE(utf8(compiled).find("<TITLE>我的页面&amp;1</TITLE>"), std::string::npos) << utf8(compiled);

  save_html("题.QeHTML");
  const std::string file = saved("题.QeHTML");
  EXPECT_NE(file.find("窗口标题=我的页面&1\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("<标题>我的页面&amp;1</标题>"), std::string::npos) << file;
  screenshot("typed-title-everywhere");
}

// A picture chosen with 添加 shows on the canvas; the 背景图片 row emptied by
// the real keys takes it off the canvas as it takes it out of the page's
// body tag, and the canvas shows its own colour there again.
TEST_F(PageFactsOnScreen, AnEmptiedPictureRowTakesThePictureOffTheCanvas) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(new_html_page());
  const QSize size(120, 80);
  const QColor magenta(255, 0, 255);
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(magenta);
  ASSERT_TRUE(picture.save(QString::fromStdString(native("背景.png").string()), "PNG"));
  const ComponentRef canvas = designer(designer_window::kCanvas);
  ASSERT_NO_FATAL_FAILURE(act_until(
      "the page's rows", [&] { input_->click(widget(canvas), QPoint(300, 200)); },
      [&] { return row_value(10) == "窗口" && widget(main(main_window::kBackgroundLabel))->isVisible(); }));
  QWidget* add = widget(main(main_window::kBackgroundLabel));
  services_.answer_file(in_dir("背景.png"));
  ASSERT_NO_FATAL_FAILURE(act_until(
      "the picture chosen", [&] { input_->click(add, add->rect().center()); },
      [&] { return forms_->has_picture(canvas); }));
  // Well inside the picture, clear of the canvas's frame.
  const QRect inside(10, 10, size.width() - 20, size.height() - 20);
  const int whole = inside.width() * inside.height();
  ASSERT_NO_FATAL_FAILURE(
      wait_for("the picture on the canvas", [&] { return canvas_pixels_of(magenta, inside) == whole; }));
  const int back = get(canvas, Prop::back_colour);  // red + green*256 + blue*65536
  const QColor own(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF);

  ASSERT_NO_FATAL_FAILURE(type_into_row(9, ""));
  ASSERT_NO_FATAL_FAILURE(wait_for(
      "no picture on the canvas", [&] { return canvas_pixels_of(magenta, inside) == 0; }, 10000));
  EXPECT_EQ(canvas_pixels_of(own, inside), whole);
  EXPECT_EQ(editor(main_window::kHtmlEditor).utf8_text().find("背景图片"), std::string::npos);
  screenshot("emptied-picture-row");
}

// A 600x500 design stays 600x500 through the start page: 新建, the CSS
// picture, the HTML tab again; nothing counts as changed, and 保存 writes
// the size the design had.
TEST_F(PageFactsOnScreen, TheStartPageLeavesTheStoredPageSizeAlone) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  const Text header =
      gb("窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=600$qovtemr& 高度=500$qovtemr& 颜色=#FFFFFF16777215"
         "$qovtemr& 背景图地址=$qovtemr& 窗口标题=页\r\nqovtemr|中文模式\r\n");
  const std::string page = "<文件声明>\r\n<开头>\r\n<标题>页</标题>\r\n</开头>\r\n<内容>\r\n</内容>\r\n</文件声明>\r\n";
  ASSERT_TRUE(write_file_atomic(native("尺寸.QeHTML"), *design_file_bytes(header, gb(page))));
  services_.answer_file(in_dir("尺寸.QeHTML"));
  when_menu_shows([this](QMenu* m) { choose_by_pointer(m, {file_menu_item(FileMenu::open, Dialect::html)}); });
  click_toolbar(Toolbar1Button::open);
  const ComponentRef canvas = designer(designer_window::kCanvas);
  ASSERT_EQ(get(canvas, Prop::width), 600);
  ASSERT_EQ(get(canvas, Prop::height), 500);
  ASSERT_FALSE(documents::html_document_changed(*forms_));

  services_.answer_input(gb("t2"));
  click_toolbar(Toolbar1Button::new_document);
  ASSERT_NO_FATAL_FAILURE(click_start_picture(2));
  ASSERT_TRUE(settle([&] { return visible(main(main_window::kCssEditor)); }));
  choose_html_tab();
  ASSERT_TRUE(settle([&] { return widget(kDesignerWindowRef)->isVisible(); }));
  corvane::testing::RealInput::settle(300);
  EXPECT_EQ(row_value(4), "600");
  EXPECT_EQ(row_value(5), "500");
  EXPECT_EQ(get(canvas, Prop::width), 600);
  EXPECT_EQ(get(canvas, Prop::height), 500);
  EXPECT_FALSE(documents::html_document_changed(*forms_));
  screenshot("page-size-kept-through-the-start-page");

  save_html("尺寸.QeHTML");
  const std::string file = saved("尺寸.QeHTML");
  EXPECT_NE(file.find("宽度=600$qovtemr& 高度=500$qovtemr&"), std::string::npos) << file;
}

// With a CSS document in front (the save question of another new one
// cancelled), the grid offers none of the page's rows: no colour swatch to
// press, and a colour chosen there would reach no page.
TEST_F(PageFactsOnScreen, AColourPickedWithACssTabInFrontChangesNoPage) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  click_toolbar(Toolbar1Button::new_document);
  ASSERT_NO_FATAL_FAILURE(click_start_picture(1));
  input_->click(widget(main(main_window::kDynamicGenerationBox)), QPoint(6, 6));
  input_->click(widget(main(main_window::tool_name(1))), QPoint(20, 12));  // a label: a page to change
  input_->drag(widget(designer(designer_window::kCanvas)), QPoint(40, 40), QPoint(90, 30), 3);
  input_->click(widget(designer(designer_window::kCanvas)), QPoint(300, 200));
  services_.answer_input(gb("样式一"));
  click_toolbar(Toolbar1Button::new_document);
  ASSERT_NO_FATAL_FAILURE(click_start_picture(2));
  ASSERT_TRUE(settle([&] { return visible(main(main_window::kCssEditor)); }));
  input_->type("a{}");
  services_.answer_input(gb("样式二"));
  services_.answer_message(Answer::cancel);
  click_toolbar(Toolbar1Button::new_document);
  ASSERT_NO_FATAL_FAILURE(click_start_picture(2));
  ASSERT_TRUE(settle([&] { return visible(main(main_window::kCssEditor)); }));
  ASSERT_EQ(editor(main_window::kCssEditor).utf8_text(), "a{}");

  const ComponentRef canvas = designer(designer_window::kCanvas);
  const int canvas_colour = get(canvas, Prop::back_colour);
  const std::string page = editor(main_window::kHtmlEditor).utf8_text();
  const std::optional<PageColour> colour = state().page_background_colour;
  QWidget* swatch = widget(main(main_window::kPageColourPicker));
  EXPECT_FALSE(swatch->isVisible());
  EXPECT_FALSE(widget(main(main_window::kBackgroundLabel))->isVisible());
  EXPECT_FALSE(grid()->isEnabled());
  screenshot("no-page-rows-behind-a-css-tab");
  if (swatch->isVisible()) {  // as the user would: red chosen in it
    services_.answer_colour(0x0000FF);
    input_->click(swatch, swatch->rect().center());
    corvane::testing::RealInput::settle(300);
  }
  EXPECT_EQ(get(canvas, Prop::back_colour), canvas_colour);
  EXPECT_EQ(state().page_background_colour, colour);
  EXPECT_EQ(editor(main_window::kHtmlEditor).utf8_text(), page);
  choose_html_tab();
  ASSERT_TRUE(settle([&] { return swatch->isVisible(); }));
  EXPECT_TRUE(grid()->isEnabled());  // the page's rows live again with its design
}

// With a CSS document in front, after the start page or after a button was
// selected, the event list offers nothing: the real pointer's clicks on it
// change neither the HTML page, nor its preview file, nor its history, and
// the page stays as saved. Back on the HTML tab the page's events are
// offered and a pick is written.
TEST_F(PageFactsOnScreen, AnEventPickedWithACssTabInFrontChangesNoPage) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(new_html_page());
  input_->click(widget(main(main_window::kDynamicGenerationBox)), QPoint(6, 6));
  ASSERT_NO_FATAL_FAILURE(wait_for("dynamic generation on",
                                   [&] { return get(main(main_window::kDynamicGenerationBox), Prop::checked) == 1; }));
  input_->click(widget(main(main_window::tool_name(2))), QPoint(20, 12));  // the button tool
  input_->drag(widget(designer(designer_window::kCanvas)), QPoint(40, 40), QPoint(90, 30), 3);
  ASSERT_EQ(state().design.components_of(ComponentKind::button).size(), 1u);
  const ComponentRef button = state().design.components_of(ComponentKind::button).front();
  const ComponentRef list = main(main_window::kEventList);
  input_->click(widget(button), QPoint(8, 8));
  ASSERT_NO_FATAL_FAILURE(wait_for("the button's events listed", [&] { return forms_->items(list).size() == 13u; }));
  save_html("事件.QeHTML");
  ASSERT_NO_FATAL_FAILURE(wait_for("the page saved", [&] { return !documents::html_document_changed(*forms_); }));

  platform::CodeEditor& html = editor(main_window::kHtmlEditor);
  const auto preview = [&] {
    designer::finish_live_preview(*forms_);
    return read_file(native("测试程序/Corvane动态测试.html")).value_or("(none)");
  };
  const std::string page = html.utf8_text();
  const std::string preview_before = preview();
  const bool could_undo = html.can_undo(), could_redo = html.can_redo();
  const auto redo_button = [&] {
    return forms_->toolbar_button_state(main(main_window::kToolbar1), static_cast<int>(Toolbar1Button::redo));
  };
  const int redo_before = redo_button();
  auto* combo = qobject_cast<QComboBox*>(widget(list));
  ASSERT_NE(combo, nullptr);
  // The list clicked as the user would, an item picked from whatever it
  // offers.
  const auto click_the_list = [&](int index) {
    if (combo->count() > index) {
      ASSERT_NO_FATAL_FAILURE(pick_event_by_pointer(index));
      return;
    }
    ASSERT_NO_FATAL_FAILURE(act_until(
        "the event list clicked", [&] { input_->click(combo, QPoint(combo->width() - 8, combo->height() / 2)); },
        [&] { return combo->hasFocus(); }));
    corvane::testing::RealInput::settle(300);
    EXPECT_FALSE(combo->view()->isVisible());
  };
  const auto expect_page_untouched = [&](const char* where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(html.utf8_text(), page);
    EXPECT_EQ(preview(), preview_before);
    EXPECT_EQ(html.can_undo(), could_undo);
    EXPECT_EQ(html.can_redo(), could_redo);
    EXPECT_EQ(redo_button(), redo_before);
    EXPECT_FALSE(documents::html_document_changed(*forms_));  // no save question for it
  };
  const auto css_in_front = [&] { return visible(main(main_window::kCssEditor)); };

  // A CSS document begun from the start page.
  services_.answer_input(gb("样式"));
  click_toolbar(Toolbar1Button::new_document);
  ASSERT_NO_FATAL_FAILURE(click_start_picture(2));
  ASSERT_NO_FATAL_FAILURE(wait_for("the CSS page in front", css_in_front));
  EXPECT_EQ(combo->count(), 0);
  screenshot("no-events-behind-a-css-tab");
  ASSERT_NO_FATAL_FAILURE(click_the_list(4));  // the page's 获得焦点
  expect_page_untouched("after the start page");

  // The HTML tab, the button selected, then the CSS tab again.
  QTabBar* bar = qobject_cast<QTabWidget*>(widget(main(main_window::kProjectTabs)))->tabBar();
  ASSERT_NO_FATAL_FAILURE(act_until(
      "the HTML tab chosen", [&] { choose_html_tab(); }, [&] { return widget(kDesignerWindowRef)->isVisible(); }));
  ASSERT_NO_FATAL_FAILURE(act_until(
      "the button selected", [&] { input_->click(widget(button), QPoint(8, 8)); },
      [&] { return combo->count() == 13; }));
  const int css_tab = dialect_facts(Dialect::css).page;
  ASSERT_NO_FATAL_FAILURE(act_until(
      "the CSS tab chosen", [&] { input_->click(bar, bar->tabRect(css_tab).center()); }, css_in_front));
  EXPECT_EQ(combo->count(), 0);
  ASSERT_NO_FATAL_FAILURE(click_the_list(0));  // the button's 获得焦点
  expect_page_untouched("after the button");

  // The HTML page's events again, and a pick that reaches it.
  ASSERT_NO_FATAL_FAILURE(act_until(
      "the HTML tab chosen again", [&] { choose_html_tab(); },
      [&] { return forms_->items(list) == events::window_event_items(); }));
  ASSERT_NO_FATAL_FAILURE(pick_event_by_pointer(4));
  ASSERT_NO_FATAL_FAILURE(wait_for("the page's event written", [&] { return html.utf8_text() != page; }));
  EXPECT_TRUE(documents::html_document_changed(*forms_));
  screenshot("page-event-back-on-the-html-tab");
}

}  // namespace
}  // namespace corvane::app::testing
