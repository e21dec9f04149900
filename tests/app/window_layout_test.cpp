// The main window's layout handlers and the project tabs, on the running
// program with a screen of 1024 x 768 pixels. The offscreen window system
// draws a frame 2 pixels wide, so the client area the panes fill is 1020 x
// 764.
#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <array>
#include <string>

#include "app/pane_check.h"
#include "app/program_fixture.h"
#include "app/shell_logic.h"
#include "window_data/all_windows.h"
#include "ui/layout.h"
#include "support/named_cases.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

// The designer window lies over the HTML editor as far as the component box:
// at the editor's top left corner, as high as the editor, its right edge
// against the box, or at the editor's while the box is hidden, so that
// nothing of the editor shows around it.
void expect_over_html_editor(platform::Forms& f, ComponentRef editor, ComponentRef box) {
  const QRect designer = rect_in_main(f, kDesignerWindowRef);
  const QRect under = rect_in_main(f, editor);
  EXPECT_EQ(designer.left(), under.left());
  EXPECT_EQ(designer.top(), under.top());
  EXPECT_EQ(designer.height(), under.height());
  if (f.widget(box)->isVisible()) EXPECT_EQ(designer.right() + 1, rect_in_main(f, box).left());
  else EXPECT_EQ(designer.right(), under.right());
}

class Layout : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    services_.set_screen_size(1024, 768);
  }
  int main_get(std::string_view name, Prop p) { return get(main(name), p); }
  void move_main_window(int left) { forms_->set_int(kMainWindowRef, Prop::left, left); }
  void resize_main_window(int width) { forms_->set_int(kMainWindowRef, Prop::width, width); }
};

TEST_F(Layout, MovingAndResizingPutTheSplitterAtTwoThirdsOfTheClientArea) {
  start();
  ASSERT_EQ(get(kMainWindowRef, Prop::client_width), 1020);
  ASSERT_EQ(get(kMainWindowRef, Prop::client_height), 764);
  move_main_window(3);
  EXPECT_EQ(main_get(main_window::kSplitter, Prop::top), 509);
  EXPECT_EQ(main_get(main_window::kInformationTabs, Prop::top), 513);
  EXPECT_EQ(main_get(main_window::kProjectTabs, Prop::height), 444);
  EXPECT_EQ(main_get(main_window::kFunctionTabs, Prop::height), 444);
  EXPECT_EQ(main_get(main_window::kLibraryTree, Prop::height), 412);
  EXPECT_EQ(main_get(main_window::kExamplesList, Prop::height), 412);
  EXPECT_EQ(main_get(main_window::kPropertyGrid, Prop::height), 392);
  EXPECT_EQ(main_get(main_window::kEventList, Prop::top), 392 + main_get(main_window::kPropertyGrid, Prop::top));
  EXPECT_EQ(main_get(main_window::kComponentBox, Prop::height), 410);
  const int html_height = main_get(main_window::kHtmlEditor, Prop::height);
  for (std::string_view name : {main_window::kHtmlSideEditor, main_window::kCssEditor, main_window::kJsEditor})
    EXPECT_EQ(main_get(name, Prop::height), html_height) << name;

  resize_main_window(1000);  // a client area 996 wide
  EXPECT_EQ(main_get(main_window::kSplitter, Prop::top), 509);
  EXPECT_EQ(main_get(main_window::kInformationTabs, Prop::top), 513);
  EXPECT_EQ(main_get(main_window::kInformationTabs, Prop::height), 764 - 513 - 2);
  EXPECT_EQ(main_get(main_window::kProjectTabs, Prop::height), 441);
  EXPECT_EQ(main_get(main_window::kFunctionTabs, Prop::height), 441);
  EXPECT_EQ(main_get(main_window::kPropertyGrid, Prop::height), 389);
  EXPECT_EQ(main_get(main_window::kEventList, Prop::top), 389 + main_get(main_window::kPropertyGrid, Prop::top));
  EXPECT_EQ(main_get(main_window::kComponentBox, Prop::height), 407);
  // The component box is hidden until a page starts: the tab control takes
  // the width right of the panel, to 4 pixels short of the client's edge.
  EXPECT_EQ(main_get(main_window::kProjectTabs, Prop::width), 996 - 240 - 6 + state().tab_width_adjust);
  EXPECT_EQ(main_get(main_window::kBanner, Prop::width), 996 - main_get(main_window::kBanner, Prop::left));
  EXPECT_EQ(main_get(main_window::kToolbar1, Prop::width), 996);
  EXPECT_EQ(main_get(main_window::kToolbar2, Prop::width), 996);
  EXPECT_EQ(main_get(main_window::kSplitter, Prop::width), 996);
  EXPECT_EQ(main_get(main_window::kInformationTabs, Prop::width), 986);
  EXPECT_EQ(main_get(main_window::kInformationBox, Prop::width), 986 - 10 - state().info_width_adjust);
  EXPECT_EQ(main_get(main_window::kInformationBox, Prop::left), 3);
  for (std::string_view name :
       {main_window::kTestPageBrowser, main_window::kLivePreviewBrowser, main_window::kMonitorBox})
    EXPECT_EQ(main_get(name, Prop::width), main_get(main_window::kInformationBox, Prop::width)) << name;
  // The editors fill the tab page; the side editors lie over their right half.
  const int html_left = main_get(main_window::kHtmlEditor, Prop::left);
  const int html_width = main_get(main_window::kHtmlEditor, Prop::width);
  EXPECT_EQ(html_width, main_get(main_window::kProjectTabs, Prop::width) - 8);
  for (std::string_view name : {main_window::kHtmlSideEditor, main_window::kCssSideEditor}) {
    EXPECT_EQ(main_get(name, Prop::left), html_left + html_width / 2) << name;
    EXPECT_EQ(main_get(name, Prop::width), html_width / 2) << name;
    EXPECT_EQ(main_get(name, Prop::top), main_get(main_window::kHtmlEditor, Prop::top)) << name;
  }
}

TEST_F(Layout, DraggingTheSplitterLastsUntilTheNextMove) {
  start();
  driver_->drag_splitter(main(main_window::kSplitter), 400);
  EXPECT_EQ(main_get(main_window::kSplitter, Prop::top), 400);
  EXPECT_EQ(main_get(main_window::kProjectTabs, Prop::height), 332);
  EXPECT_EQ(main_get(main_window::kFunctionTabs, Prop::height), 332);
  EXPECT_EQ(main_get(main_window::kInformationTabs, Prop::top), 404);
  EXPECT_EQ(main_get(main_window::kInformationTabs, Prop::height), 764 - 404 - 2);
  for (std::string_view name :
       {main_window::kHtmlEditor, main_window::kHtmlSideEditor, main_window::kCssEditor, main_window::kCssSideEditor,
        main_window::kJsEditor, main_window::kAspEditor, main_window::kVbScriptEditor, main_window::kPhpEditor})
    EXPECT_EQ(main_get(name, Prop::height), 298) << name;
  EXPECT_EQ(main_get(main_window::kComponentBox, Prop::height), 298);
  EXPECT_EQ(main_get(main_window::kExamplesList, Prop::height), 300);
  EXPECT_EQ(main_get(main_window::kPropertyGrid, Prop::height), 277);
  EXPECT_EQ(main_get(main_window::kEventList, Prop::top), 280);
  EXPECT_EQ(main_get(main_window::kSplitter, Prop::width), get(kMainWindowRef, Prop::client_width) - 15);
  move_main_window(4);
  EXPECT_EQ(main_get(main_window::kSplitter, Prop::top), 509);
}

// The splitter and a resize both place the grid's editors for the grid as
// it then is, so that none of them covers its scroll bar.
TEST_F(Layout, TheSplitterAndAResizePlaceTheGridsEditorsAgain) {
  start();
  auto lefts = [this] {
    std::vector<int> out;
    for (const EditorPlace& p : property_editor_places(0))
      out.push_back(main_get(std::string(p.name).c_str(), Prop::left));
    return out;
  };
  auto places_for = [](int cells_right) {
    std::vector<int> out;
    for (const EditorPlace& p : property_editor_places(cells_right)) out.push_back(p.left);
    return out;
  };
  const int grid_width = main_get(main_window::kPropertyGrid, Prop::width);
  // A splitter at 600: the list 500 high, the grid 477, all its rows shown.
  driver_->drag_splitter(main(main_window::kSplitter), 600);
  ASSERT_EQ(main_get(main_window::kPropertyGrid, Prop::height), 477);
  EXPECT_EQ(lefts(), places_for(property_value_cells_right(2, grid_width, grid_width - 2)));
  // A short grid is placed for its scroll bar; a resize that puts the
  // splitter back home shows all the rows again, and the editors follow.
  driver_->drag_splitter(main(main_window::kSplitter), 300);
  const std::vector<int> short_places = lefts();
  EXPECT_NE(short_places, places_for(property_value_cells_right(2, grid_width, grid_width - 2)));
  resize_main_window(1010);
  ASSERT_EQ(main_get(main_window::kPropertyGrid, Prop::height), 389);
  EXPECT_EQ(lefts(), places_for(property_value_cells_right(2, grid_width, grid_width - 2)));
}

// The "添加" labels and the colour pickers end where the value cells end as
// the grid shows them, with and without its scroll bar; the combo boxes
// cover the cells to there.
TEST_F(Layout, TheGridsEditorsEndWhereItsValueCellsEnd) {
  start();
  auto* grid = qobject_cast<QTableView*>(forms_->widget(main(main_window::kPropertyGrid)));
  ASSERT_NE(grid, nullptr);
  for (int splitter : {600, 300}) {
    SCOPED_TRACE(splitter);
    driver_->drag_splitter(main(main_window::kSplitter), splitter);
    QCoreApplication::processEvents();
    const int shown_right = std::min(grid->columnViewportPosition(1) + grid->columnWidth(1), grid->viewport()->width());
    const int cells_right = grid->x() + grid->viewport()->x() + shown_right;
    EXPECT_EQ(grid->verticalScrollBar()->isVisible(), splitter == 300);
    for (std::string_view name :
         {main_window::kBackgroundLabel, main_window::kMovieAddressLabel, main_window::kPageColourPicker,
          main_window::kTextColourPicker, main_window::kBorderColourPicker}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(main_get(name, Prop::left) + main_get(name, Prop::width), cells_right - 1);
    }
    EXPECT_EQ(main_get(main_window::kStyleCombo, Prop::left) + main_get(main_window::kStyleCombo, Prop::width),
              cells_right - 1);
  }
}

TEST_F(Layout, TheDesignerFollowsTheTabAreaOnlyAtItsNewPageSize) {
  start_new_page();
  // Moved: placed over the tab area again (in the main window's coordinates).
  forms_->set_int(kDesignerWindowRef, Prop::left, 0);
  move_main_window(2);
  expect_over_html_editor(*forms_, main(main_window::kHtmlEditor), main(main_window::kComponentBox));
  // Wider than the new page laid it out: left where it is; the page (the
  // canvas) keeps its own size through the resize, whatever the designer's.
  const std::array<int, 2> page_size = state().page_size.value();
  forms_->set_int(kDesignerWindowRef, Prop::width, state().surface.designer_initial_width + 40);
  forms_->set_int(kDesignerWindowRef, Prop::left, 30);
  forms_->set_int(kDesignerWindowRef, Prop::top, 40);
  forms_->set_int(designer(designer_window::kCanvas), Prop::width, 10);
  move_main_window(6);
  resize_main_window(990);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::left), 30);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::top), 40);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::width), page_size[0]);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::height), page_size[1]);
  EXPECT_EQ(state().page_size, page_size);
  // Up to 5 pixels taller still counts as the new page's size.
  forms_->set_int(kDesignerWindowRef, Prop::width, state().surface.designer_initial_width);
  forms_->set_int(kDesignerWindowRef, Prop::height, state().surface.designer_initial_height + 5);
  move_main_window(8);
  expect_over_html_editor(*forms_, main(main_window::kHtmlEditor), main(main_window::kComponentBox));
}

TEST_F(Layout, WithTheStartPageTheDesignerKeepsItsSize) {
  start();
  driver_->choose_menu(main(main_window::kNewItem));
  const ComponentRef tabs = main(main_window::kProjectTabs);
  move_main_window(5);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::left), get(tabs, Prop::left) + 15);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::top), get(tabs, Prop::top) + 2);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::width), 552);
  resize_main_window(1010);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::top), get(tabs, Prop::top) + 2);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::width), 552);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::height), 415);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::width), 552);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::height), 415);
  EXPECT_FALSE(visible(designer(designer_window::kHorizontalScrollBar)));
  EXPECT_FALSE(visible(designer(designer_window::kVerticalScrollBar)));
}

class ProjectTabs : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start_new_page();
    for (int page = 1; page <= 5; ++page) forms_->set_sub_page_hidden(main(main_window::kProjectTabs), page, 0);
  }
  void choose(int page) { driver_->choose_tab(main(main_window::kProjectTabs), page); }
  int button(int index) { return forms_->toolbar_button_state(main(main_window::kToolbar2), index); }
};

TEST_F(ProjectTabs, EachPageSetsTheDialectEditorButtonsAndDesigner) {
  const ComponentRef toolbar2 = main(main_window::kToolbar2);
  for (int b : {1, 2, 10}) forms_->set_toolbar_button_state(toolbar2, b, 4);
  forms_->set_toolbar_button_state(main(main_window::kToolbar1), 14, 4);
  struct Case {
    int page;
    const char* dialect;
    std::string_view editor;
  };
  const Case cases[] = {{1, "CSS", main_window::kCssEditor},
                        {2, "JS", main_window::kJsEditor},
                        {3, "ASP", main_window::kAspEditor},
                        {4, "VS", main_window::kVbScriptEditor},
                        {5, "PHP", main_window::kPhpEditor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialect);
    choose(c.page);
    EXPECT_EQ(state().current_dialect, corvane::testing::dialect_named(c.dialect));
    EXPECT_TRUE(visible(main(c.editor)));
    EXPECT_FALSE(visible(main(main_window::kComponentBox)));
    EXPECT_FALSE(visible(kDesignerWindowRef));
    EXPECT_EQ(std::vector<int>({button(3), button(4), button(5), button(6), button(7), button(8), button(9)}),
              std::vector<int>({4, 0, 4, 4, 4, 0, 0}));
    // Every page offers its editor's menus and the compile button of the
    // first toolbar; the preview keeps its state.
    EXPECT_EQ(button(1), 0);
    EXPECT_EQ(button(2), 0);
    EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 14), 0);
    EXPECT_EQ(button(10), 4);
    for (int b : {1, 2, 10}) forms_->set_toolbar_button_state(toolbar2, b, 4);
    forms_->set_toolbar_button_state(main(main_window::kToolbar1), 14, 4);
  }
  choose(0);
  EXPECT_EQ(state().current_dialect, Dialect::html);
  EXPECT_TRUE(visible(kDesignerWindowRef));
  for (int b = 1; b <= 10; ++b) EXPECT_EQ(button(b), 0) << b;
  EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 14), 0);
}

TEST_F(ProjectTabs, TheHtmlPageLaysOutTheDesignViewAndShowsThePage) {
  const ComponentRef tabs = main(main_window::kProjectTabs);
  forms_->set_sub_page_title(tabs, 0, gb("我的页.QeHTML"));
  set_visible(*forms_, designer(designer_window::kHorizontalScrollBar), false);
  forms_->set_int(kDesignerWindowRef, Prop::border_style, 2);
  forms_->set_bool(main(main_window::kPropertyGrid), Prop::disabled, true);
  choose(3);
  choose(0);
  EXPECT_EQ(forms_->items(tabs).at(0), gb("我的页.QeHTML"));  // the document keeps its name
  const int tab_width = get(kMainWindowRef, Prop::client_width) - get(main(main_window::kFunctionTabs), Prop::width) -
                        6 - state().tab_width_adjust;
  EXPECT_EQ(get(tabs, Prop::width), tab_width);
  const ComponentRef editor = main(main_window::kHtmlEditor);
  const ComponentRef box = main(main_window::kComponentBox);
  // As a new page shows it, the HTML page never having shown before: the
  // component box beside the designer window.
  EXPECT_TRUE(visible(box));
  expect_over_html_editor(*forms_, editor, box);
  const int width = get(kDesignerWindowRef, Prop::width);
  const int height = get(kDesignerWindowRef, Prop::height);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::width), width - 33);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::height), height - 55);
  // The scroll bars along the client area's right and bottom edges, the
  // vertical one down to the corner.
  const int designer_client_width = get(kDesignerWindowRef, Prop::client_width);
  const int designer_client_height = get(kDesignerWindowRef, Prop::client_height);
  const ComponentRef vbar = designer(designer_window::kVerticalScrollBar);
  const ComponentRef hbar = designer(designer_window::kHorizontalScrollBar);
  EXPECT_EQ(get(vbar, Prop::height), designer_client_height);
  EXPECT_EQ(get(vbar, Prop::left), designer_client_width - get(vbar, Prop::width));
  EXPECT_EQ(get(hbar, Prop::width), designer_client_width - get(vbar, Prop::width));
  EXPECT_EQ(get(hbar, Prop::top), designer_client_height - get(hbar, Prop::height));
  EXPECT_TRUE(visible(designer(designer_window::kHorizontalScrollBar)));
  EXPECT_EQ(get(kDesignerWindowRef, Prop::border_style), 1);
  EXPECT_FALSE(forms_->get_bool(main(main_window::kPropertyGrid), Prop::disabled));
  EXPECT_EQ(forms_->grid_cell(main(main_window::kPropertyGrid), 1, 1), gb("窗口"));
  EXPECT_TRUE(visible(main(main_window::kHtmlEditor)));
  // The tab's layout is the one every later move, resize and splitter drag
  // makes: the designer window goes on following them, the page (the
  // canvas) keeps its size.
  const std::array<int, 2> page_size = state().page_size.value();
  const auto page_kept = [&] {
    EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::width), page_size[0]);
    EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::height), page_size[1]);
    EXPECT_EQ(state().page_size, page_size);
  };
  const ComponentRef splitter = main(main_window::kSplitter);
  driver_->drag_splitter(splitter, get(splitter, Prop::top) - 60);
  expect_over_html_editor(*forms_, editor, box);
  page_kept();
  forms_->set_int(kMainWindowRef, Prop::height, get(kMainWindowRef, Prop::height) - 40);
  expect_over_html_editor(*forms_, editor, box);
  page_kept();
  // The component box shown again by its button: the designer window makes
  // room for it.
  driver_->click_toolbar(main(main_window::kToolbar2), 5);
  ASSERT_TRUE(visible(box));
  expect_over_html_editor(*forms_, editor, box);
  page_kept();
}

TEST_F(ProjectTabs, HintListsAndTheScriptSideEditor) {
  const ComponentRef list = main(main_window::kHtmlHintList);
  set_visible(*forms_, list, true);
  choose(4);  // VBScript leaves it as it was
  EXPECT_TRUE(visible(list));
  choose(1);  // CSS hides it
  EXPECT_FALSE(visible(list));
  set_visible(*forms_, main(main_window::kCssPalette), true);
  choose(2);
  EXPECT_FALSE(visible(main(main_window::kCssPalette)));
  const ComponentRef side = main(main_window::kJsSideEditor);
  EXPECT_TRUE(visible(side));
  EXPECT_EQ(get(side, Prop::left), get(main(main_window::kJsEditor), Prop::width) + 1);
}

struct ScreenSize {
  int width, height;
};

// At 1024 x 768 and larger, in every view a new user meets, no pane covers
// another and nothing is cut off.
class PaneLayout : public ProgramTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    services_.set_screen_size(GetParam().width, GetParam().height);
  }
  void place(int tool, int left, int top) {
    const ComponentRef t = main(main_window::tool_name(tool));
    driver_->press(t, 30, 10);
    driver_->release(t, 30, 10);
    driver_->drag(designer(designer_window::kCanvas), left, top, left + 80, top + 30);
  }
  void expect_no_faults(const char* view) {
    for (const std::string& fault : pane_faults(*forms_)) ADD_FAILURE() << view << ": " << fault;
  }
};

TEST_P(PaneLayout, NoPaneCoversAnotherAndNothingIsCut) {
  start();
  expect_no_faults("after start");
  driver_->choose_menu(main(main_window::kNewItem));
  expect_no_faults("start page");
  driver_->press(designer(designer_window::start_picture(1)), 5, 5);
  driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  expect_no_faults("new page");
  place(11, 20, 20);  // a rectangle bar: its colour row
  expect_no_faults("rectangle bar selected");
  place(1, 20, 80);  // a label: its colour rows
  expect_no_faults("label selected");
  // The design view over the HTML editor, by its button and by the tab.
  driver_->click_toolbar(main(main_window::kToolbar2), 6);
  expect_no_faults("design view by its button");
  driver_->choose_tab(main(main_window::kProjectTabs), 1);
  driver_->choose_tab(main(main_window::kProjectTabs), 0);
  expect_no_faults("design view by the HTML tab");
  driver_->drag_splitter(main(main_window::kSplitter), 400);
  expect_no_faults("splitter dragged");
  forms_->set_int(kMainWindowRef, Prop::left, 1);
  expect_no_faults("window moved");
  driver_->choose_menu(main(main_window::kNewItem));
  expect_no_faults("start page over a design");
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, PaneLayout,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1366, 768}, ScreenSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

// Writes to the designer window before it loads wait in the program state:
// they are read back until then, and a new run starts without them.
TEST_F(Layout, WritesBeforeTheDesignerLoadsBelongToTheirRun) {
  const int own_width = window_data::designer_window_def().width;
  allocate_program_globals();
  ASSERT_FALSE(forms_->window_loaded(WindowId::designer));
  ui::designer_set(*forms_, "", Prop::width, own_width + 321);
  EXPECT_EQ(ui::designer_get(*forms_, "", Prop::width), own_width + 321);
  allocate_program_globals();
  EXPECT_EQ(ui::designer_get(*forms_, "", Prop::width), own_width);
  free_program_globals();
}

}  // namespace
}  // namespace corvane::app::testing
