// The panes of the main window on a real X server with a window manager, at
// tall and short screens, worked by the real pointer and keys and read back
// from the screen's pixels: a tab shows as it was left when it is chosen
// again, the page shows only inside the designer's scroll bars, every tool of
// the component box and every row of the property grid can be reached with
// nothing over them, and the page's colour swatch shows the colour its row
// says.
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/on_screen_fixture.h"
#include "common/colour.h"
#include "model/kind_table.h"

namespace corvane::app::testing {
namespace {

using platform::Answer;
using platform::Prop;

constexpr int kPropertiesPage = 2;  // of "功能高级选择夹"
constexpr int kArmed = 1;           // a tool's border style while it is armed

class PanesOnScreen : public OnScreenTest {
 protected:
  void SetUp() override {
    OnScreenTest::SetUp();
    std::filesystem::copy(CORVANE_EXAMPLES_DIR, run_dir_ / "例程", std::filesystem::copy_options::recursive);
  }

  QTabWidget* tabs_of(std::string_view name) { return qobject_cast<QTabWidget*>(widget(main(name))); }
  void click_tab(std::string_view tab_control, int page) {
    QTabBar* bar = tabs_of(tab_control)->tabBar();
    input_->click(bar, bar->tabRect(page).center());
  }
  ComponentRef canvas() { return designer(designer_window::kCanvas); }

  // How many pixels of `w` on the screen differ from what its holder draws
  // there: 0 when nothing from outside the holder lies over it and the
  // holder does not cut it off.
  static int covered_in_holder(const QImage& shot, QWidget* w) {
    return covered_pixels(shot, w->parentWidget(), w->geometry());
  }

  // Whether the whole of grid row `row` shows among the grid's cells.
  bool row_shows(int row) {
    const QRect r = grid()->visualRect(grid()->model()->index(row, 1));
    return r.height() > 0 && r.top() >= 0 && r.bottom() < grid()->viewport()->height();
  }

  // The grid's scroll bar moved by its arrows until all of row `row` shows.
  bool bring_row_into_view(int row) {
    QScrollBar* bar = grid()->verticalScrollBar();
    for (int step = 0; step < 2 * kPropertyGridRowCount && !row_shows(row); ++step) {
      if (!bar->isVisible()) return false;
      press_arrow(bar, row > grid()->rowAt(0));
    }
    return row_shows(row);
  }

  // Types `text` over the value of grid row `row` and ends the edit.
  void type_into_row(int row, std::string_view text) {
    ASSERT_TRUE(bring_row_into_view(row)) << row;
    ASSERT_NO_FATAL_FAILURE(open_grid_row_editor(row));
    input_->type(text);
    input_->key(corvane::testing::kReturnKeysym);
    ASSERT_NO_FATAL_FAILURE(wait_for("typing " + std::string(text) + " into row " + std::to_string(row), [&] {
      return forms_->grid_cell(main(main_window::kPropertyGrid), row, 1) == Text(text);
    })) << utf8(forms_->grid_cell(main(main_window::kPropertyGrid), row, 1));
  }
};

// Each view of the HTML page, left for the script's tab and chosen again,
// shows exactly as it was left: the component box where it stood (no
// conversion side editor over it), the designer window or the editor, the
// page at its size.
TEST_F(PanesOnScreen, AChosenTabShowsAsItWasLeft) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(open_example("报名表.QeHTML", true));
  ASSERT_NO_FATAL_FAILURE(open_example("表单检查.QeJS", true));
  ASSERT_TRUE(visible(main(main_window::kJsEditor)));
  using B = main_window::Toolbar2Button;
  struct View {
    const char* what;
    std::vector<B> presses;
    bool design_view, component_box;
  };
  const View views[] = {
      {"the design view", {B::design_window}, true, true},
      {"the design view with 转换 on", {B::design_window, B::convert}, true, true},
      {"the code view", {B::code_area}, false, false},
      {"the code view with 转换 on", {B::code_area, B::convert}, false, false},
      {"the code view with the component box", {B::code_area, B::component_box}, false, true},
  };
  QWidget* box = widget(main(main_window::kComponentBox));
  for (const View& view : views) {
    SCOPED_TRACE(view.what);
    click_tab(main_window::kProjectTabs, 0);
    click_toolbar(main_window::kToolbar2, static_cast<int>(B::leave_conversion));
    for (B b : view.presses) click_toolbar(main_window::kToolbar2, static_cast<int>(b));
    ASSERT_EQ(visible(kDesignerWindowRef), view.design_view);
    ASSERT_EQ(visible(main(main_window::kComponentBox)), view.component_box);
    expect_no_faults(std::string(view.what) + ", before");
    // The pointer rests on the HTML tab, as it will after choosing it again.
    click_tab(main_window::kProjectTabs, 0);
    const QRect tab_area = on_screen(tabs_of(main_window::kProjectTabs));
    const QImage before = screen_image().copy(tab_area);
    const QSize page(get(canvas(), Prop::width), get(canvas(), Prop::height));

    click_tab(main_window::kProjectTabs, dialect_facts(Dialect::js).page);
    ASSERT_TRUE(widget(main(main_window::kJsEditor))->isVisible());
    ASSERT_FALSE(visible(kDesignerWindowRef));
    click_tab(main_window::kProjectTabs, 0);
    const QImage shot = screen_image();

    EXPECT_EQ(visible(kDesignerWindowRef), view.design_view);
    EXPECT_EQ(box->isVisible(), view.component_box);
    if (view.component_box) {
      EXPECT_EQ(covered_pixels(shot, box), 0) << "the component box is covered";
    }
    EXPECT_EQ(QSize(get(canvas(), Prop::width), get(canvas(), Prop::height)), page);
    // Pixel for pixel, but for the caret's blink in an editor.
    EXPECT_LT(differing_pixels(shot.copy(tab_area), before), 80);
    expect_no_faults(view.what);
    screenshot(std::string("tab-as-left-") + std::to_string(&view - views));
  }
}

// A page larger than the designer window's room, painted a colour nothing
// else on the screen has: none of it shows outside the area its scroll bars
// frame, below the horizontal one or right of the vertical one.
TEST_F(PanesOnScreen, ThePageShowsOnlyInsideTheDesignersScrollBars) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  constexpr int kMarker = 0xFF00FF;
  for (std::string_view example : {"报名表.QeHTML", "点击计数.QeHTML"}) {
    SCOPED_TRACE(example);
    services_.answer_message(Answer::yes);  // the second replaces the first
    ASSERT_NO_FATAL_FAILURE(open_example(example, true));
    ASSERT_TRUE(visible(kDesignerWindowRef));
    forms_->set_int(canvas(), Prop::back_colour, kMarker);
    const QImage shot = screen_image();
    QWidget* client = widget(canvas())->parentWidget();
    QWidget* vbar = widget(designer(designer_window::kVerticalScrollBar));
    QWidget* hbar = widget(designer(designer_window::kHorizontalScrollBar));
    const QRect view(client->mapToGlobal(QPoint(0, 0)), QSize(vbar->x(), hbar->y()));
    int inside = 0, outside = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if ((shot.pixel(x, y) & 0xFFFFFF) == static_cast<QRgb>(kMarker)) ++(view.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 1000) << "the page shows in its view";
    EXPECT_EQ(outside, 0) << "the page shows beyond the scroll bars of " << rect_text(view);
    expect_no_faults(std::string(example));
    screenshot(std::string("page-in-its-view-") + std::string(example.substr(0, 3)));
  }
}

// Every tool is brought into the component box by its scroll bar where the
// box is short, shows whole below the box's caption with nothing over it,
// and a real click arms it.
TEST_F(PanesOnScreen, EveryToolShowsWholeInTheComponentBoxAndArms) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(open_example("报名表.QeHTML", true));
  auto* box = qobject_cast<QGroupBox*>(widget(main(main_window::kComponentBox)));
  ASSERT_NO_FATAL_FAILURE(wait_for("the component box shows", [&] { return box->isVisible(); }));
  for (int n = 1; n <= static_cast<int>(main_window::kTools.size()); ++n) {
    SCOPED_TRACE(main_window::tool_name(n));
    ASSERT_TRUE(bring_tool_into_view(n));
    QWidget* tool = widget(main(main_window::tool_name(n)));
    EXPECT_TRUE(box->contentsRect().contains(tool->geometry()))
        << rect_text(tool->geometry()) << " in " << rect_text(box->contentsRect());
    EXPECT_EQ(covered_in_holder(screen_image(), tool), 0);
    input_->click(tool, tool->rect().center());
    EXPECT_EQ(get(main(main_window::tool_name(n)), Prop::border_style), kArmed);
    expect_no_faults(std::string(main_window::tool_name(n)));
  }
  screenshot("component-box");
}

// The page and a component of each kind with editors over its rows: the
// grid scrolled by its arrows from its first row to its last shows every
// row whole at some step, and at each step every editor of a row shown lies
// over that row with nothing over it, every other one is hidden, and a long
// path typed into a row stays readable left of its "添加".
TEST_F(PanesOnScreen, EveryGridRowAndItsEditorCanBeReached) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(new_html_page(QPoint(30, 30)));
  ASSERT_TRUE(visible(kDesignerWindowRef));
  click_tab(main_window::kFunctionTabs, kPropertiesPage);
  struct Shown {
    const char* what;
    std::optional<ComponentKind> kind;
    int tool = 0;
    std::optional<Property> path;  // typed into its row
  };
  const Shown cases[] = {
      {"the page", std::nullopt, 0, Property::picture_path},
      {"a picture box", ComponentKind::picture_box, 4, Property::picture_path},
      {"a table", ComponentKind::table, 5, std::nullopt},
      {"a player", ComponentKind::player, 9, std::nullopt},
      {"a text box", ComponentKind::text_box, 10, std::nullopt},
      {"a rectangle bar", ComponentKind::rectangle_bar, 11, std::nullopt},
  };
  int placed = 0;
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.kind) {
      input_->click(widget(canvas()), QPoint(200, 90));  // the empty page
    } else {
      // Side by side on the page's top left, which shows at every size.
      const QPoint at(8 + 72 * (placed % 4), 8 + 48 * (placed / 4));
      ++placed;
      ASSERT_TRUE(bring_tool_into_view(c.tool));
      input_->click(widget(main(main_window::tool_name(c.tool))), QPoint(20, 12));
      input_->drag(widget(canvas()), at, QPoint(60, 36), 3);
    }
    ASSERT_EQ(state().selection.grid_target.kind, c.kind);
    const PropertyList properties = c.kind ? kind_properties_of(*c.kind) : kPageProperties;
    const int last_row = static_cast<int>(properties.size());
    if (c.path) {
      const int row = c.kind ? grid_row(*c.kind, *c.path) : page_row(*c.path);
      ASSERT_NO_FATAL_FAILURE(type_into_row(row, "pictures/a-folder-with-a-long-name/and-a-long-file-name.jpg"));
    }
    QScrollBar* bar = grid()->verticalScrollBar();
    for (int step = 0; step < kPropertyGridRowCount && bar->isVisible() && bar->value() > 0; ++step)
      press_arrow(bar, false);
    std::set<int> rows_seen;
    for (int step = 0; step <= kPropertyGridRowCount; ++step) {
      const QImage shot = screen_image();
      for (int row = 1; row <= last_row; ++row)
        if (row_shows(row)) rows_seen.insert(row);
      for (const main_window::GridEditorControl& e : main_window::kGridEditors) {
        const EditorTarget place = editor_target(e.editor);
        if (place.kind != c.kind) continue;
        QWidget* editor = widget(main(e.name));
        EXPECT_EQ(editor->isVisible(), row_shows(place.row)) << e.name << " over row " << place.row;
        if (editor->isVisible()) {
          EXPECT_EQ(covered_in_holder(shot, editor), 0) << e.name;
        }
      }
      expect_no_faults(std::string(c.what) + ", rows from " + std::to_string(grid()->rowAt(0)));
      if (!bar->isVisible() || bar->value() == bar->maximum()) break;
      press_arrow(bar, true);
    }
    EXPECT_EQ(static_cast<int>(rows_seen.size()), last_row) << "rows shown whole";
    screenshot(std::string("grid-rows-") + std::to_string(&c - cases));
  }
}

// A window asked to be smaller than its controls need keeps the size that
// still shows both toolbars and the mode switches whole, and a tab area
// where every tool and every row of the grid can be reached.
TEST_F(PanesOnScreen, AWindowTooSmallForItsControlsKeepsRoomForThem) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  ASSERT_NO_FATAL_FAILURE(open_example("报名表.QeHTML", true));
  click_tab(main_window::kFunctionTabs, kPropertiesPage);
  forms_->set_int(kMainWindowRef, Prop::width, 320);
  forms_->set_int(kMainWindowRef, Prop::height, 200);
  QTest::qWait(500);
  QWidget* client = widget(main(main_window::kToolbar1))->parentWidget();
  const QImage shot = screen_image();
  for (std::string_view toolbar : {main_window::kToolbar1, main_window::kToolbar2}) {
    for (QToolButton* b : widget(main(toolbar))->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
      const QRect in_client(b->mapTo(client, QPoint(0, 0)), b->size());
      EXPECT_TRUE(client->rect().contains(in_client)) << toolbar << " " << b->text().toStdString();
    }
  }
  for (std::string_view box :
       {main_window::kDynamicGenerationBox, main_window::kChineseModeBox, main_window::kEnglishModeBox}) {
    EXPECT_TRUE(client->rect().contains(widget(main(box))->geometry())) << box;
    EXPECT_EQ(covered_in_holder(shot, widget(main(box))), 0) << box;
  }
  for (int n = 1; n <= static_cast<int>(main_window::kTools.size()); ++n)
    EXPECT_TRUE(bring_tool_into_view(n)) << main_window::tool_name(n);
  for (int row = 1; row <= static_cast<int>(kPageProperties.size()); ++row)
    EXPECT_TRUE(bring_row_into_view(row)) << row;
  expect_no_faults("the smallest window");
  screenshot("smallest-window");
}

// The page's colour swatch and the text of its row agree at start, after a
// colour is typed into the row, on the new page after a yellow one and on
// an example opened after it.
TEST_F(PanesOnScreen, ThePageColourSwatchShowsTheColourItsRowSays) {
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  const int colour_row = page_row(Property::background_colour);
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"at start", [] {}},
      {"a new page", [&] { new_html_page(QPoint(30, 30)); }},
      {"yellow typed into the row", [&] { type_into_row(colour_row, "#FFFF00"); }},
      {"a new page after the yellow one", [&] { new_html_page(QPoint(30, 30)); }},
      {"an example opened", [&] { open_example("点击计数.QeHTML", true); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_NO_FATAL_FAILURE(step.act());
    click_tab(main_window::kFunctionTabs, kPropertiesPage);
    ASSERT_TRUE(state().selection.grid_target.is_page());
    const Text text = forms_->grid_cell(main(main_window::kPropertyGrid), colour_row, 1);
    const std::optional<int> said = colour_of_text(text);
    ASSERT_TRUE(said.has_value()) << utf8(text);
    // On the screen; before any page, when the grid takes no input and a
    // short window shows no room for the row, as the swatch draws itself.
    QWidget* swatch = widget(main(main_window::kPageColourPicker));
    const bool on_screen = bring_row_into_view(colour_row);
    if (grid()->isEnabled()) {
      ASSERT_TRUE(on_screen);
    }
    EXPECT_EQ(swatch->isVisible(), on_screen);
    const QRgb shown = on_screen ? screen_image().pixel(swatch->mapToGlobal(swatch->rect().center()))
                                 : swatch->grab().toImage().pixel(swatch->rect().center());
    EXPECT_EQ(qRed(shown) + qGreen(shown) * 256 + qBlue(shown) * 65536, *said) << utf8(text);
    expect_no_faults(step.what);
  }
  screenshot("page-colour-swatch");
}

}  // namespace
}  // namespace corvane::app::testing
