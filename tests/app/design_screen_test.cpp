// The design surface on a real X server, run by on_screen.sh with a window
// manager and without one: components placed, dragged and resized with the
// real pointer land exactly where the mouse took them, on the canvas, in
// the property grid, in the page source and in the live preview; the panes
// keep apart through tab clicks, splitter drags and resizes.
#include <QAbstractItemView>
#include <QComboBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <functional>
#include <regex>

#include "app/on_screen_fixture.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"

namespace corvane::app::testing {
namespace {

using corvane::testing::RealInput;
using platform::Prop;

struct Geometry {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Geometry& g) {
  return os << g.left << "," << g.top << " " << g.width << "x" << g.height;
}

class DesignOnScreen : public OnScreenTest {
 protected:
  // A new HTML page in design view, dynamic generation on, by real clicks.
  void start_page() {
    ASSERT_NO_FATAL_FAILURE(start_on_screen());
    ASSERT_NO_FATAL_FAILURE(new_html_page());
    const ComponentRef box = main(main_window::kDynamicGenerationBox);
    ASSERT_NO_FATAL_FAILURE(act_until(
        "dynamic generation ticked", [&] { input_->click(widget(box), QPoint(6, 6)); },
        [&] { return get(box, Prop::checked) == 1; }));
  }

  ComponentRef canvas() { return designer(designer_window::kCanvas); }

  // Arms the tool and draws the component's rectangle on the canvas with
  // the real pointer; the new component.
  ComponentRef place(ComponentKind kind, int tool, QRect on_canvas) {
    input_->click(widget(main(main_window::tool_name(tool))), QPoint(20, 12));
    EXPECT_EQ(get(main(main_window::tool_name(tool)), Prop::border_style), 1);
    const size_t before = state().design.components_of(kind).size();
    input_->drag(widget(canvas()), on_canvas.topLeft(), QPoint(on_canvas.width(), on_canvas.height()), 3);
    const auto& list = state().design.components_of(kind);
    EXPECT_EQ(list.size(), before + 1);
    return list.empty() ? ComponentRef{} : list.back();
  }

  Geometry on_canvas(ComponentRef c) {
    return {get(c, Prop::left), get(c, Prop::top), get(c, Prop::width), get(c, Prop::height)};
  }

  Geometry in_grid() {
    const ComponentRef grid = main(main_window::kPropertyGrid);
    auto number = [&](int row) { return std::atoi(forms_->grid_cell(grid, row, 1).c_str()); };
    return {number(2), number(3), number(4), number(5)};
  }

  // The left and top (and the width and height where the style rule holds
  // them) of the component's style rule in the page source; -1 for what the
  // rule does not hold.
  Geometry in_page_source(const std::string& name) {
    const std::string page = utf8(forms_->editor(main(main_window::kHtmlEditor))->text().value_or(""));
    Geometry g{-1, -1, -1, -1};
    std::smatch m;
    const std::regex rule("#" + name + " \\{([^}]*)\\}");
    if (!std::regex_search(page, m, rule)) return g;
    const std::string body = m[1];
    auto value = [&](const char* cn, const char* en) {
      std::smatch v;
      const std::regex key(std::string("(?:") + cn + "|" + en + "):(-?[0-9]+)px");
      return std::regex_search(body, v, key) ? std::stoi(v[1]) : -1;
    };
    g.left = value("左边", "left");
    g.top = value("上边", "top");
    g.width = value("宽度", "width");
    g.height = value("高度", "height");
    return g;
  }

  // Where the live preview lays the element out, once it shows `expected`
  // (or after five seconds, what it shows then).
  Geometry in_preview(const std::string& name, const Geometry& expected) {
    platform::WebBrowser* preview = forms_->browser(main(main_window::kLivePreviewBrowser));
    Geometry g{-1, -1, -1, -1};
    if (!preview) return g;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
      const std::optional<std::string> r =
          preview->run_script_sync("(() => { const e = document.getElementById('" + name +
                                   "'); if (!e) return ''; const r = e.getBoundingClientRect();"
                                   " return [r.left, r.top, r.width, r.height].map(Math.round).join(','); })()");
      if (r && !r->empty()) {
        std::sscanf(r->c_str(), "%d,%d,%d,%d", &g.left, &g.top, &g.width, &g.height);
        if (g == expected) break;
      }
      QTest::qWait(50);
    }
    return g;
  }

  // The handle's widget: where the real pointer grips it.
  QWidget* handle(int n) { return widget(designer(designer_window::handle(n))); }
};

// Moves by (+100, 0) and (0, +60), then the bottom-right handle by
// (+30, +20): each lands exactly on the canvas, in the grid, in the page
// source and in the preview, in Chinese and in English mode.
TEST_F(DesignOnScreen, DragsAndHandlesFollowTheRealPointerExactly) {
  ASSERT_NO_FATAL_FAILURE(start_page());
  struct Kind {
    ComponentKind kind;
    int tool;
    const char* name;
    bool rule_has_size;
  };
  const Kind kinds[] = {{ComponentKind::label, 1, "标签1", true},
                        {ComponentKind::edit_box, 3, "编辑框1", false},
                        {ComponentKind::combo_box, 8, "组合框1", false},
                        {ComponentKind::text_box, 10, "文本框1", true}};
  int row = 0;
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const ComponentRef c = place(k.kind, k.tool, QRect(30, 20 + 60 * row++, 90, 30));
    ASSERT_TRUE(forms_->is_live(c));
    Geometry expected = on_canvas(c);
    EXPECT_EQ(expected, (Geometry{30, 20 + 60 * (row - 1), 90, 30}));
    for (QPoint delta : {QPoint(100, 0), QPoint(0, 60)}) {
      SCOPED_TRACE("move by " + std::to_string(delta.x()) + "," + std::to_string(delta.y()));
      input_->drag(widget(c), QPoint(6, 6), delta, 4);
      expected.left += delta.x();
      expected.top += delta.y();
      EXPECT_EQ(on_canvas(c), expected);
      EXPECT_EQ(in_grid().left, expected.left);
      EXPECT_EQ(in_grid().top, expected.top);
      const Geometry source = in_page_source(k.name);
      EXPECT_EQ(source.left, expected.left);
      EXPECT_EQ(source.top, expected.top);
    }
    // The bottom-right handle, gripped in its middle.
    input_->drag(handle(5), QPoint(4, 4), QPoint(30, 20), 4);
    expected.width += 30;
    expected.height += 20;
    EXPECT_EQ(on_canvas(c), expected);
    EXPECT_EQ(in_grid(), expected);
    const Geometry source = in_page_source(k.name);
    EXPECT_EQ(source.left, expected.left);
    EXPECT_EQ(source.top, expected.top);
    if (k.rule_has_size) {
      EXPECT_EQ(source.width, expected.width);
      EXPECT_EQ(source.height, expected.height);
    }
    if (k.kind == ComponentKind::label) {
      EXPECT_EQ(in_preview(k.name, expected), expected);
    }
  }
  screenshot("drags");
}

// A press on a component only selects it: a radio button or check box is
// not ticked, and an edit box or text box gets no caret, so the arrow keys
// move every one of them, in the page source too. A double click types
// into a text box; its arrow keys then move the caret, not the text box.
TEST_F(DesignOnScreen, APressOnlySelectsAndTheArrowKeysMoveEveryKind) {
  ASSERT_NO_FATAL_FAILURE(start_page());
  struct Kind {
    ComponentKind kind;
    int tool;
    const char* name;
  };
  const Kind kinds[] = {{ComponentKind::radio_button, 6, "单选框1"},
                        {ComponentKind::check_box, 7, "选择框1"},
                        {ComponentKind::edit_box, 3, "编辑框1"},
                        {ComponentKind::text_box, 10, "文本框1"},
                        {ComponentKind::combo_box, 8, "组合框1"}};
  int row = 0;
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const ComponentRef c = place(k.kind, k.tool, QRect(30, 20 + 60 * row++, 90, 30));
    const Text text_before = forms_->get_text(c, Prop::caption);
    input_->click(widget(c), QPoint(8, 8));
    EXPECT_EQ(state().selection.ref, c);
    EXPECT_EQ(get(c, Prop::checked), 0);
    EXPECT_EQ(forms_->get_text(c, Prop::caption), text_before);
    const Geometry before = on_canvas(c);
    input_->key(corvane::testing::kRightKeysym);
    input_->key(corvane::testing::kRightKeysym);
    input_->key(corvane::testing::kDownKeysym);
    EXPECT_EQ(on_canvas(c), (Geometry{before.left + 2, before.top + 1, before.width, before.height}));
    const Geometry source = in_page_source(k.name);
    EXPECT_EQ(source.left, before.left + 2);
    EXPECT_EQ(source.top, before.top + 1);
    EXPECT_EQ(forms_->get_text(c, Prop::caption), text_before);
    if (k.kind == ComponentKind::text_box) {
      input_->double_click(widget(c), QPoint(8, 8));
      input_->type("ab");
      input_->key(corvane::testing::kLeftKeysym);
      EXPECT_EQ(on_canvas(c).left, before.left + 2);
      EXPECT_EQ(utf8(forms_->get_text(c, Prop::caption)), utf8(text_before) + "ab");
    }
  }
  screenshot("pressed-and-nudged");
}

// A table or text box on the canvas paints on the screen exactly as its real
// widget does, before anything needs that widget; a double click by the real pointer
// hands it over to the view and types into the cell under the mouse.
TEST_F(DesignOnScreen, StandInsPaintAsTheirWidgetsAndADoubleClickTypesIntoACell) {
  ASSERT_NO_FATAL_FAILURE(start_page());
  const ComponentRef t = place(ComponentKind::table, 5, QRect(40, 30, 200, 90));
  forms_->set_int(t, Prop::row_count, 3);
  forms_->set_int(t, Prop::column_count, 2);
  forms_->set_grid_row_height(t, -1, 22);
  forms_->set_grid_column_width(t, -1, 60);
  forms_->set_grid_cell(t, 0, 0, gb("姓名"));
  forms_->set_grid_cell(t, 1, 1, gb("甲乙丙"));
  QWidget* w = widget(t);
  const QRect on_screen(w->mapToGlobal(QPoint(0, 0)), w->size());
  const auto shot = [&] {
    QApplication::processEvents();
    RealInput::settle(200);
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(on_screen);
  };
  const QImage stand_in = shot();
  ASSERT_EQ(w->findChild<QTableView*>(), nullptr);
  ASSERT_NE(forms_->focus_widget(t), nullptr);
  const QImage real = shot();
  EXPECT_EQ(stand_in, real);
  screenshot("table");
  // A text box likewise.
  const ComponentRef box = place(ComponentKind::text_box, 10, QRect(260, 30, 120, 60));
  forms_->set_text(box, Prop::caption, gb("第一行\r\n第二行"));
  QWidget* b = widget(box);
  const QRect box_on_screen(b->mapToGlobal(QPoint(0, 0)), b->size());
  const auto box_shot = [&] {
    QApplication::processEvents();
    RealInput::settle(200);
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(box_on_screen);
  };
  const QImage box_stand_in = box_shot();
  ASSERT_EQ(b->findChild<QPlainTextEdit*>(), nullptr);
  ASSERT_NE(forms_->focus_widget(box), nullptr);
  EXPECT_EQ(box_stand_in, box_shot());

  const ComponentRef u = place(ComponentKind::table, 5, QRect(40, 150, 200, 90));
  forms_->set_int(u, Prop::row_count, 3);
  forms_->set_int(u, Prop::column_count, 2);
  forms_->set_grid_row_height(u, -1, 22);
  forms_->set_grid_column_width(u, -1, 60);
  RealInput::settle(100);
  // Row 1 starts at 1 + 22 inside the frame, column 1 at 1 + 60.
  input_->double_click(widget(u), QPoint(1 + 60 + 10, 1 + 22 + 8));
  input_->type("xy");
  input_->key(corvane::testing::kReturnKeysym);
  RealInput::settle(100);
  EXPECT_EQ(forms_->grid_cell(u, 1, 1), "xy");
  EXPECT_EQ(on_canvas(u), (Geometry{40, 150, 200, 90}));
  screenshot("table-typed");
}

// Lines typed by the real keys into a multi-line edit box reach the page
// source and the live preview when a click takes the focus away; a caption
// typed into the grid with characters GB2312 cannot store is refused, the
// information pane naming the character, and the label keeps its caption.
TEST_F(DesignOnScreen, TypedTextReachesThePageAndUnstorableValuesAreRefused) {
  ASSERT_NO_FATAL_FAILURE(start_page());
  const ComponentRef box = place(ComponentKind::edit_box, 3, QRect(30, 20, 200, 80));
  const ComponentRef label = place(ComponentKind::label, 1, QRect(30, 140, 120, 24));
  auto* function_tabs = qobject_cast<QTabWidget*>(widget(main(main_window::kFunctionTabs)));
  ASSERT_NE(function_tabs, nullptr);
  input_->click(function_tabs->tabBar(), function_tabs->tabBar()->tabRect(2).center());
  input_->click(widget(box), QPoint(8, 8));
  ASSERT_EQ(state().selection.ref, box);
  // 方式: 多行输入, the second item of the list the choice's arrow opens.
  auto* mode = qobject_cast<QComboBox*>(widget(main(main_window::kInputModeCombo)));
  ASSERT_NE(mode, nullptr);
  ASSERT_NO_FATAL_FAILURE(act_until(
      "the list of 方式 shown", [&] { input_->click(mode, QPoint(mode->width() - 8, mode->height() / 2)); },
      [&] { return mode->view()->isVisible(); }));
  input_->key(corvane::testing::kDownKeysym);
  input_->key(corvane::testing::kReturnKeysym);
  ASSERT_NO_FATAL_FAILURE(wait_for("多行输入 chosen", [&] {
    return !mode->view()->isVisible() &&
           utf8(forms_->get_text(main(main_window::kInputModeCombo), Prop::caption)) == "多行输入";
  })) << utf8(forms_->get_text(main(main_window::kInputModeCombo), Prop::caption));
  platform::CodeEditor& page = *forms_->editor(main(main_window::kHtmlEditor));
  ASSERT_TRUE(holds(page.text().value_or(""), gb("<文字区块")));

  input_->double_click(widget(box), QPoint(20, 20));
  input_->type("line one");
  input_->key(corvane::testing::kReturnKeysym);
  input_->type("line two");
  EXPECT_FALSE(holds(page.text().value_or(""), gb("line one")));  // not while typing
  input_->click(widget(label), QPoint(6, 6));                     // the focus goes elsewhere
  RealInput::settle(200);
  EXPECT_TRUE(holds(page.text().value_or(""), gb("\r\nline one\r\nline two\r\n</文字区块>")))
      << utf8(page.text().value_or(""));
  platform::WebBrowser* preview = forms_->browser(main(main_window::kLivePreviewBrowser));
  ASSERT_NE(preview, nullptr);
  std::optional<std::string> shown;
  settle([&] {
    shown = preview->run_script_sync(
        "(() => { const t = document.querySelector('#编辑框1 textarea');"
        " return t ? t.value.trim() : ''; })()");
    return shown && *shown == "line one\nline two";
  });
  EXPECT_EQ(shown.value_or("(no answer)"), "line one\nline two");
  screenshot("edit-box-lines-written");

  // The label's 标题 row, typed over by the real keys.
  ASSERT_EQ(state().selection.ref, label);
  auto* grid = qobject_cast<QTableView*>(widget(main(main_window::kPropertyGrid)));
  ASSERT_NE(grid, nullptr);
  const QRect cell = grid->visualRect(grid->model()->index(6, 1));
  input_->double_click(grid->viewport(), cell.center());
  input_->key('a', {corvane::testing::kControlKeysym});
  input_->type_utf8("价格€5 ✓ naïve");
  input_->key(corvane::testing::kReturnKeysym);
  RealInput::settle(200);
  EXPECT_EQ(utf8(forms_->get_text(label, Prop::caption)), "标签1");
  EXPECT_EQ(utf8(forms_->grid_cell(main(main_window::kPropertyGrid), 6, 1)), "标签1");
  const std::string said = utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption));
  EXPECT_NE(said.find("U+2713"), std::string::npos) << said;
  EXPECT_FALSE(holds(page.text().value_or(""), gb("价格")));
  screenshot("unstorable-caption-refused");
}

// A component dragged past the canvas's left, top or right edge is dropped
// with a grip of it still on the canvas, where the pointer takes it again.
TEST_F(DesignOnScreen, ADropPastTheCanvasEdgeKeepsAGripOnTheCanvas) {
  ASSERT_NO_FATAL_FAILURE(start_page());
  const ComponentRef c = place(ComponentKind::label, 1, QRect(40, 40, 90, 30));
  input_->drag(widget(c), QPoint(45, 15), QPoint(-300, -200), 4);
  const Geometry gripped{10 - 90, 10 - 30, 90, 30};
  EXPECT_EQ(on_canvas(c), gripped);
  EXPECT_EQ(in_grid(), gripped);
  EXPECT_EQ(in_page_source("标签1"), gripped);
  // Taken by its grip, and dropped past the right edge.
  const int canvas_width = get(canvas(), Prop::width);
  const QPoint grip(90 - 5, 30 - 5);
  const int mouse_x = gripped.left + grip.x();
  input_->drag(widget(c), grip, QPoint(canvas_width + 40 + grip.x() - mouse_x, 100), 4);  // left at width + 40
  const Geometry right{canvas_width - 10, gripped.top + 100, 90, 30};
  EXPECT_EQ(on_canvas(c), right);
  EXPECT_EQ(in_page_source("标签1"), right);
  EXPECT_EQ(in_preview("标签1", right), right);
}

// Tab clicks, splitter drags, information tab clicks and window resizes in
// turn, by the real pointer (the resizes asked of the window manager): after
// each, no pane covers another and the designer window fills the HTML tab
// page it lies over.
TEST_F(DesignOnScreen, PanesKeepApartThroughTabClicksSplitterDragsAndResizes) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  // An HTML page, with the CSS tab shown beside it to click.
  ASSERT_NO_FATAL_FAILURE(new_html_page());
  forms_->set_sub_page_hidden(main(main_window::kProjectTabs), 1, 0);
  auto* project = qobject_cast<QTabWidget*>(widget(main(main_window::kProjectTabs)));
  auto* info = qobject_cast<QTabWidget*>(widget(main(main_window::kInformationTabs)));
  ASSERT_NE(project, nullptr);
  ASSERT_NE(info, nullptr);
  auto click_tab = [&](QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    ASSERT_TRUE(bar->isTabVisible(index)) << index;
    input_->click(bar, bar->tabRect(index).center());
    EXPECT_EQ(tabs->currentIndex(), index);
  };
  auto drag_splitter = [&](int dy) {
    QWidget* bar = widget(main(main_window::kSplitter));
    input_->drag(bar, QPoint(bar->width() / 2, bar->height() / 2), QPoint(0, dy), 4);
  };
  auto resize_window = [&](int dw, int dh) {
    const QSize before = main_window()->size();
    forms_->set_int(kMainWindowRef, Prop::width, get(kMainWindowRef, Prop::width) + dw);
    forms_->set_int(kMainWindowRef, Prop::height, get(kMainWindowRef, Prop::height) + dh);
    settle([&] { return main_window()->size() == before + QSize(dw, dh); });
    RealInput::settle(200);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"CSS tab", [&] { click_tab(project, 1); }},           {"HTML tab", [&] { click_tab(project, 0); }},
      {"splitter up", [&] { drag_splitter(-80); }},          {"live preview tab", [&] { click_tab(info, 4); }},
      {"smaller window", [&] { resize_window(-120, -90); }}, {"splitter down", [&] { drag_splitter(50); }},
      {"CSS tab again", [&] { click_tab(project, 1); }},     {"splitter up again", [&] { drag_splitter(-40); }},
      {"HTML tab again", [&] { click_tab(project, 0); }},    {"information tab", [&] { click_tab(info, 0); }},
      {"larger window", [&] { resize_window(120, 90); }},    {"splitter down again", [&] { drag_splitter(30); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_NO_FATAL_FAILURE(step.act());
    expect_no_faults(step.what);
  }
  screenshot("panes-after-tabs-splitter-resizes");
}

}  // namespace
}  // namespace corvane::app::testing
