// The start page and the new HTML page on the running program.
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <QWidget>
#include <string>

#include "app/program_fixture.h"
#include "common/files.h"
#include "events/event_lists.h"
#include "platform/editor/code_editor.h"
#include "platform/picture.h"
#include "documents/start_page.h"
#include "properties/grid_edit.h"
#include "properties/property_editors.h"
#include "support/named_cases.h"
#include "model/record_texts.h"
#include "ui/layout.h"

namespace corvane::app::testing {
using corvane::testing::items_of;
namespace {

using platform::Answer;
using platform::Prop;
using platform::ScriptedServices;

class StartPage : public ProgramTest {
 protected:
  int button_state(std::string_view toolbar, int index) { return forms_->toolbar_button_state(main(toolbar), index); }
  platform::CodeEditor& editor() { return *forms_->editor(main(main_window::kHtmlEditor)); }
  void arm(int tool) {
    const ComponentRef t = main(main_window::tool_name(tool));
    driver_->press(t, 30, 10);
    driver_->release(t, 30, 10);
  }
  void place(int tool, int left, int top) {
    arm(tool);
    driver_->drag(designer(designer_window::kCanvas), left, top, left + 60, top + 20);
  }
  void press_html_picture() {
    driver_->press(designer(designer_window::start_picture(1)), 5, 5);
    driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  }
  // "新建(&X)": the start page over the documents, which asks nothing.
  void new_document() {
    driver_->choose_menu(main(main_window::kNewItem));
    services_.clear_requests();
  }
  std::vector<ScriptedServices::Request> questions() {
    return services_.requests_of(ScriptedServices::RequestKind::message_box);
  }
};

TEST_F(StartPage, ShowsThePanelOverTheDesign) {
  start_new_page();
  place(1, 10, 10);
  place(8, 10, 60);
  ProgramState& s = state();
  s.event_marks = {{gb("开发窗口"), 4, gb("√获得焦点")}};
  const ComponentRef label = s.design.components_of(ComponentKind::label).front();

  new_document();
  EXPECT_TRUE(visible(designer(designer_window::kStartPage)));
  EXPECT_FALSE(visible(main(main_window::kProjectTabs)));
  EXPECT_EQ(get(main(main_window::kProjectTabs), Prop::current_item), 0);
  EXPECT_EQ(s.current_dialect, Dialect::html);
  EXPECT_TRUE(forms_->get_bool(main(main_window::kPropertyGrid), Prop::disabled));
  // At the top of the project tab area, beside the left panel, 552 by 415,
  // its canvas as large.
  EXPECT_TRUE(visible(kDesignerWindowRef));
  EXPECT_EQ(get(kDesignerWindowRef, Prop::left), get(main(main_window::kProjectTabs), Prop::left) + 15);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::top), get(main(main_window::kProjectTabs), Prop::top) + 2);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::width), 552);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::height), 415);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::width), 552);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::height), 415);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::border_style), 2);
  EXPECT_FALSE(visible(main(main_window::kHtmlSideEditor)));
  EXPECT_FALSE(visible(designer(designer_window::kHorizontalScrollBar)));
  EXPECT_FALSE(visible(designer(designer_window::kVerticalScrollBar)));
  for (int b = 1; b <= 9; ++b) EXPECT_EQ(button_state(main_window::kToolbar2, b), 4) << b;
  EXPECT_EQ(button_state(main_window::kToolbar1, 13), 4);
  // The page selected. The components wait behind the start page for a new
  // page or an open, and their records, counters and marks with them.
  EXPECT_EQ(s.selection.name, gb("开发窗口"));
  EXPECT_TRUE(forms_->is_live(label));
  EXPECT_EQ(s.design.records_of(ComponentKind::label).size(), 1u);
  EXPECT_EQ(s.design.counter[kind_index(ComponentKind::combo_box)], 1);
  EXPECT_EQ(s.design.combo_items.size(), 1u);
  EXPECT_EQ(s.event_marks.size(), 1u);

  // Button 0 of "工具条1" shows it as well.
  press_html_picture();
  ASSERT_FALSE(visible(designer(designer_window::kStartPage)));
  driver_->click_toolbar(main(main_window::kToolbar1), 0);
  EXPECT_TRUE(visible(designer(designer_window::kStartPage)));
}

// The start page hides the components of the design behind it completely:
// the designer window looks the same as over a design without components.
TEST_F(StartPage, CoversTheComponentsOfTheDesign) {
  start_new_page();
  driver_->choose_menu(main(main_window::kNewItem));
  QWidget* window = forms_->widget(kDesignerWindowRef);
  ASSERT_NE(window, nullptr);
  const QImage empty = window->grab().toImage();
  press_html_picture();
  place(1, 10, 40);     // a label
  place(2, 200, 300);   // a button
  place(11, 400, 150);  // a rectangle bar
  ASSERT_EQ(state().design.components_of(ComponentKind::rectangle_bar).size(), 1u);
  driver_->choose_menu(main(main_window::kNewItem));
  ASSERT_TRUE(visible(designer(designer_window::kStartPage)));
  EXPECT_TRUE(window->grab().toImage() == empty);
}

// Six pictures of one size, each filling its picture box, in two rows of
// three, with their captions centred under them.
TEST_F(StartPage, CarriesTheSixPicturesAndTheirCaptions) {
  start();
  const char* captions[] = {"HTML", "CSS", "Javascript", "ASP", "VBscript", "PHP"};
  const ComponentRef first = designer(designer_window::start_picture(1));
  const int width = get(first, Prop::width), height = get(first, Prop::height);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const ComponentRef picture = designer(designer_window::start_picture(n));
    const ComponentRef caption = designer("标签" + std::to_string(n + 5));
    const std::string_view jpeg = documents::start_picture_jpeg(n);
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");  // a JPEG stream
    const QImage image = platform::decode_picture(jpeg);
    EXPECT_EQ(image.width(), width);
    EXPECT_EQ(image.height(), height);
    EXPECT_TRUE(forms_->has_picture(picture));
    EXPECT_EQ(get(picture, Prop::width), width);
    EXPECT_EQ(get(picture, Prop::height), height);
    // Rows and columns line up with the first picture's.
    const ComponentRef row_start = designer("图片框" + std::to_string(n <= 3 ? 1 : 4));
    const ComponentRef column_start = designer("图片框" + std::to_string((n - 1) % 3 + 1));
    EXPECT_EQ(get(picture, Prop::top), get(row_start, Prop::top));
    EXPECT_EQ(get(picture, Prop::left), get(column_start, Prop::left));
    EXPECT_EQ(forms_->get_text(caption, Prop::caption), captions[n - 1]);
    EXPECT_EQ(get(caption, Prop::left), get(picture, Prop::left));
    EXPECT_EQ(get(caption, Prop::width), width);
    EXPECT_EQ(get(caption, Prop::top), get(picture, Prop::top) + height + 4);
    // The caption's text stands in the middle of its label.
    const QImage text = forms_->widget(caption)->grab().toImage();
    const QRgb back = text.pixel(0, 0);
    int leftmost = text.width(), rightmost = -1;
    for (int x = 0; x < text.width(); ++x)
      for (int y = 0; y < text.height(); ++y)
        if (text.pixel(x, y) != back) {
          leftmost = std::min(leftmost, x);
          rightmost = std::max(rightmost, x);
        }
    ASSERT_GE(rightmost, leftmost);
    EXPECT_LE(std::abs(leftmost - (text.width() - 1 - rightmost)), 2);
  }
  EXPECT_TRUE(documents::start_picture_jpeg(7).empty());
}

TEST_F(StartPage, ANewPageOnAnEmptyEditorAsksNothingAndLaysOutTheDesignView) {
  start_new_page();
  EXPECT_TRUE(questions().empty());
  const ProgramState& s = state();
  EXPECT_EQ(s.current_dialect, Dialect::html);
  EXPECT_EQ(s.selection.name, gb("开发窗口"));
  EXPECT_FALSE(visible(designer(designer_window::kStartPage)));
  EXPECT_TRUE(visible(main(main_window::kComponentBox)));
  EXPECT_EQ(get(kDesignerWindowRef, Prop::border_style), 1);
  const ComponentRef tabs = main(main_window::kProjectTabs);
  EXPECT_TRUE(visible(tabs));
  EXPECT_EQ(forms_->items(tabs).at(0), gb("无标题.QeHTML"));
  EXPECT_EQ(get(tabs, Prop::current_item), 0);
  EXPECT_FALSE(visible(main(main_window::kHtmlEditor)));
  // The layout, by its formulas, from the main window's client area and the
  // tab control and panels as the main window's layout left them: the tab
  // control to 4 pixels short of the right edge, the designer window over
  // the HTML editor's place on its page, across to the component box at the
  // page's right edge.
  const int client_width = get(kMainWindowRef, Prop::client_width);
  const int tab_width = client_width - get(main(main_window::kFunctionTabs), Prop::width) - 6 - s.tab_width_adjust;
  EXPECT_EQ(get(tabs, Prop::width), tab_width);
  const ComponentRef editor = main(main_window::kHtmlEditor);
  // (The designer window's corner with its frame and caption.)
  const QPoint corner = forms_->widget(kDesignerWindowRef)->mapToGlobal(QPoint(0, 0));
  const platform::Forms::Point editor_corner = forms_->to_screen(editor, 0, 0);
  EXPECT_EQ(corner.x(), editor_corner.x);
  EXPECT_EQ(corner.y(), editor_corner.y);
  const int height = get(editor, Prop::height);
  const int width = get(main(main_window::kComponentBox), Prop::left) - get(editor, Prop::left);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::height), height);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::width), width);
  const ComponentRef canvas = designer(designer_window::kCanvas);
  EXPECT_EQ(get(canvas, Prop::width), width - 33);
  EXPECT_EQ(get(canvas, Prop::height), height - 55);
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
  EXPECT_TRUE(visible(designer(designer_window::kVerticalScrollBar)));
  EXPECT_EQ(get(main(main_window::kComponentBox), Prop::left), client_width -
                                                                   get(main(main_window::kComponentBox), Prop::width) -
                                                                   get(tabs, Prop::left) - 17 + s.tab_width_adjust);
  EXPECT_EQ(s.surface.designer_initial_width, width);
  EXPECT_EQ(s.surface.designer_initial_height, height);
  // The page's rows and events; the document's buttons usable.
  EXPECT_TRUE(visible(kDesignerWindowRef));
  EXPECT_FALSE(forms_->get_bool(main(main_window::kPropertyGrid), Prop::disabled));
  EXPECT_EQ(forms_->grid_cell(main(main_window::kPropertyGrid), 1, 1), gb("窗口"));
  EXPECT_EQ(forms_->grid_cell(main(main_window::kPropertyGrid), 4, 1), std::to_string(width - 33));
  EXPECT_EQ(forms_->items(main(main_window::kEventList)), events::window_event_items());
  for (int b = 0; b <= 12; ++b) EXPECT_EQ(button_state(main_window::kToolbar2, b), 0) << b;
  EXPECT_EQ(button_state(main_window::kToolbar1, 13), 0);
  EXPECT_EQ(button_state(main_window::kToolbar1, 14), 0);
}

// The unsaved page let go at the one question, which the HTML picture asks
// (not "新建"): the editor and the design are cleared.
TEST_F(StartPage, LettingTheUnsavedPageGoClearsTheEditorAndTheDesign) {
  start_new_page();
  place(1, 10, 10);
  editor().set_text(gb("<内容>\r\n"));
  const ComponentRef label = state().design.components_of(ComponentKind::label).front();
  state().surface.designer_initial_width = 1;
  new_document();
  services_.answer_message(Answer::no);
  press_html_picture();
  const auto asked = questions();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, gb("当前网页“无标题.QeHTML”的设计或代码已改动，尚未保存！要先保存吗？"));
  EXPECT_EQ(asked[0].title, gb("警告"));
  EXPECT_EQ(asked[0].buttons, platform::Buttons::yes_no_cancel);
  EXPECT_EQ(asked[0].icon, platform::Icon::warning);
  EXPECT_EQ(editor().length(), 0);
  // Undo does not bring the old page back.
  EXPECT_FALSE(editor().can_undo());
  editor().undo();
  EXPECT_EQ(editor().length(), 0);
  EXPECT_FALSE(forms_->is_live(label));
  EXPECT_TRUE(state().design.components_of(ComponentKind::label).empty());
  EXPECT_EQ(forms_->get_text(kDesignerWindowRef, Prop::caption), gb("无标题"));
  EXPECT_EQ(state().selection.name, gb("开发窗口"));
  EXPECT_EQ(state().surface.designer_initial_width, get(kDesignerWindowRef, Prop::width));
  EXPECT_FALSE(visible(main(main_window::kHtmlEditor)));
  // The counters start again.
  place(1, 10, 10);
  EXPECT_EQ(forms_->get_text(state().design.components_of(ComponentKind::label).front(), Prop::caption), gb("标签1"));
}

// Cancel at the question over the unsaved page keeps it and its design.
TEST_F(StartPage, CancelKeepsThePageAndTheDesign) {
  start_new_page();
  place(1, 10, 10);
  const Text page = gb("<网页>\r\n<内容>\r\n");
  editor().set_text(page);
  const ComponentRef label = state().design.components_of(ComponentKind::label).front();
  state().surface.designer_initial_width = 7;
  state().surface.designer_initial_height = 9;
  set_visible(*forms_, designer(designer_window::kHorizontalScrollBar), false);
  new_document();
  services_.answer_message(Answer::cancel);
  press_html_picture();
  EXPECT_EQ(questions().size(), 1u);
  EXPECT_EQ(editor().text(), page);
  EXPECT_TRUE(visible(main(main_window::kHtmlEditor)));
  EXPECT_TRUE(forms_->is_live(label));
  EXPECT_EQ(state().design.components_of(ComponentKind::label).size(), 1u);
  // The HTML project is shown again as it was, with the page's rows.
  EXPECT_FALSE(visible(designer(designer_window::kStartPage)));
  EXPECT_TRUE(visible(main(main_window::kProjectTabs)));
  EXPECT_TRUE(visible(kDesignerWindowRef));
  EXPECT_EQ(forms_->grid_cell(main(main_window::kPropertyGrid), 1, 1), gb("窗口"));
  EXPECT_EQ(forms_->items(main(main_window::kEventList)), events::window_event_items());
  // The design view scrolls as the HTML page shows it; the stored size is
  // the one the layout gave the designer window when it showed the project
  // again, so later moves and resizes keep placing it.
  EXPECT_TRUE(visible(designer(designer_window::kHorizontalScrollBar)));
  EXPECT_EQ(state().surface.designer_initial_width, get(kDesignerWindowRef, Prop::width));
  EXPECT_EQ(state().surface.designer_initial_height, get(kDesignerWindowRef, Prop::height));
}

// Whatever follows "新建(&X)", the records describe the components on the
// canvas: a cleared design counts from 1 again, a kept one goes on counting.
enum class Then { let_go, cancel, css_document };
struct ThenCase {
  const char* name;
  Then then;
  const char* next_label;
};

class StartPageThen : public StartPage, public ::testing::WithParamInterface<ThenCase> {};

TEST_P(StartPageThen, RecordsFollowTheComponents) {
  const ThenCase& c = GetParam();
  start_new_page();
  place(1, 10, 10);
  place(8, 10, 60);
  editor().set_text(gb("<网页>\r\n"));
  new_document();
  switch (c.then) {
    case Then::let_go:
      services_.answer_message(Answer::no);
      press_html_picture();
      break;
    case Then::cancel:
      services_.answer_message(Answer::cancel);
      press_html_picture();
      break;
    case Then::css_document:
      services_.answer_input(gb("样式"));
      driver_->press(designer(designer_window::start_picture(2)), 5, 5);
      driver_->release(designer(designer_window::start_picture(2)), 5, 5);
      driver_->choose_tab(main(main_window::kProjectTabs), 0);
      break;
  }
  place(1, 200, 10);
  const ProgramState& s = state();
  for (ComponentKind k : kAllComponentKinds)
    EXPECT_EQ(s.design.records_of(k).size(), s.design.components_of(k).size()) << kind_index(k);
  EXPECT_EQ(s.design.components_of(ComponentKind::label).size(), c.then == Then::let_go ? 1u : 2u);
  EXPECT_EQ(forms_->get_text(s.design.components_of(ComponentKind::label).back(), Prop::caption), gb(c.next_label));
  EXPECT_EQ(s.design.combo_items.size(), s.design.components_of(ComponentKind::combo_box).size());
}

const ThenCase kThenCases[] = {
    {"LetGo", Then::let_go, "标签1"},
    {"Cancel", Then::cancel, "标签2"},
    {"CssDocumentThenTheHtmlTab", Then::css_document, "标签2"},
};
INSTANTIATE_TEST_SUITE_P(, StartPageThen, ::testing::ValuesIn(kThenCases), corvane::testing::ByName());

// A new page starts from the defaults: the previous page's background
// colour and picture reach neither the canvas nor the new page's body tag.
TEST_F(StartPage, ANewPageStartsWithoutThePreviousBackground) {
  start_new_page();
  const ComponentRef canvas = designer(designer_window::kCanvas);
  const int default_colour = get(canvas, Prop::back_colour);
  forms_->set_int(canvas, Prop::back_colour, 0xFFFF00);
  state().page_background_colour = PageColour{gb("#00FFFF"), 0xFFFF00, true};
  state().page_background_picture_path = gb("/tmp/x.png");
  editor().set_text(gb("<网页>\r\n"));
  new_document();
  services_.answer_message(Answer::no);  // the unsaved page let go
  press_html_picture();
  EXPECT_EQ(get(canvas, Prop::back_colour), default_colour);
  EXPECT_FALSE(forms_->has_picture(canvas));
  EXPECT_TRUE(state().page_background_picture_path.empty());
  EXPECT_EQ(state().page_background_colour, (PageColour{gb("#ECECEC"), default_colour}));
}

// With a stylesheet in front, started from the start page or its save
// question cancelled, the grid shows none of the page's rows and they apply
// nothing: a colour chosen, a size, a title or a picture typed reach no page;
// the page keeps its size through the start page, and its rows are live again
// with its tab.
TEST_F(StartPage, WithAStylesheetInFrontThePagesRowsApplyNothing) {
  start_new_page();
  forms_->set_int(main(main_window::kDynamicGenerationBox), Prop::checked, 1);
  place(1, 20, 20);
  const ComponentRef canvas = designer(designer_window::kCanvas);
  const ComponentRef grid = main(main_window::kPropertyGrid);
  const std::array<int, 2> size = state().page_size.value();
  const std::optional<PageColour> colour = state().page_background_colour;
  const Text source = editor().text().value_or("");
  ASSERT_FALSE(source.empty());
  const auto nothing_applies = [&] {
    EXPECT_TRUE(forms_->get_bool(grid, Prop::disabled));
    EXPECT_FALSE(visible(main(main_window::kPageColourPicker)));
    EXPECT_FALSE(visible(main(main_window::kBackgroundLabel)));
    EXPECT_EQ(forms_->grid_cell(grid, 4, 1), "");
    properties::apply_colour_choice(*forms_, main_window::kPageColourPicker, 0x0000FF);
    for (const auto& [row, text] : {std::pair{4, "10"}, std::pair{6, "别的"}, std::pair{9, "a.jpg"}}) {
      forms_->set_grid_cell(grid, row, 1, gb(text));
      properties::apply_property_grid_edit(*forms_, row, 1);
    }
    EXPECT_EQ(state().page_background_colour, colour);
    EXPECT_EQ(state().page_size, size);
    EXPECT_TRUE(state().page_background_picture_path.empty());
    EXPECT_EQ(editor().text().value_or(""), source);
    EXPECT_NE(forms_->get_text(kDesignerWindowRef, Prop::caption), gb("别的"));
  };
  new_document();
  services_.answer_input(gb("样式一"));
  driver_->press(designer(designer_window::start_picture(2)), 5, 5);
  driver_->release(designer(designer_window::start_picture(2)), 5, 5);
  ASSERT_EQ(state().current_dialect, Dialect::css);
  {
    SCOPED_TRACE("a new stylesheet");
    nothing_applies();
  }
  forms_->editor(main(main_window::kCssEditor))->set_text("a{}");
  new_document();
  services_.answer_input(gb("样式二"));
  services_.answer_message(Answer::cancel);
  driver_->press(designer(designer_window::start_picture(2)), 5, 5);
  driver_->release(designer(designer_window::start_picture(2)), 5, 5);
  ASSERT_EQ(state().current_dialect, Dialect::css);
  {
    SCOPED_TRACE("its save question cancelled");
    nothing_applies();
  }
  driver_->choose_tab(main(main_window::kProjectTabs), 0);
  EXPECT_FALSE(forms_->get_bool(grid, Prop::disabled));
  EXPECT_TRUE(visible(main(main_window::kPageColourPicker)));
  EXPECT_EQ(get(canvas, Prop::width), size[0]);
  EXPECT_EQ(get(canvas, Prop::height), size[1]);
  EXPECT_EQ(forms_->grid_cell(grid, 4, 1), std::to_string(size[0]));
  EXPECT_EQ(forms_->grid_cell(grid, 5, 1), std::to_string(size[1]));
}

// The start page shows a new page's title and colour; the page left
// behind it gets its own back when the user goes back to it.
TEST_F(StartPage, ShowsANewPagesTitleAndColourAndGivesTheKeptPageItsOwnBack) {
  start_new_page();
  const ComponentRef canvas = designer(designer_window::kCanvas);
  const int default_colour = get(canvas, Prop::back_colour);
  ui::set_page_title(*forms_, gb("我的网页"));
  state().page_background_colour = PageColour{gb("#00FFFF"), 0xFFFF00, true};  // as a chosen colour keeps it
  forms_->set_int(canvas, Prop::back_colour, 0xFFFF00);
  editor().set_text(gb("<网页>\r\n"));
  for (std::string_view way : {main_window::kNewItem, main_window::kToolbar1}) {
    SCOPED_TRACE(way);
    if (way == main_window::kToolbar1) {
      driver_->click_toolbar(main(main_window::kToolbar1), 0);
    } else {
      new_document();
    }
    ASSERT_TRUE(visible(designer(designer_window::kStartPage)));
    EXPECT_EQ(forms_->get_text(kDesignerWindowRef, Prop::caption), gb("无标题"));
    EXPECT_EQ(get(canvas, Prop::back_colour), default_colour);
    // Cancel at the question over the unsaved page: the kept page as it was.
    services_.answer_message(Answer::cancel);
    press_html_picture();
    EXPECT_EQ(forms_->get_text(kDesignerWindowRef, Prop::caption), gb("我的网页"));
    EXPECT_EQ(get(canvas, Prop::back_colour), 0xFFFF00);
  }
  // Left for a stylesheet, the page behind is the same when its tab is chosen.
  new_document();
  services_.answer_input(gb("样式"));
  driver_->press(designer(designer_window::start_picture(2)), 5, 5);
  driver_->release(designer(designer_window::start_picture(2)), 5, 5);
  driver_->choose_tab(main(main_window::kProjectTabs), 0);
  EXPECT_EQ(forms_->get_text(kDesignerWindowRef, Prop::caption), gb("我的网页"));
  EXPECT_EQ(get(canvas, Prop::back_colour), 0xFFFF00);
}

// Left by cancelling its question, the start page gives the kept page its
// picture back as the page reads it now, and says nothing of a file that no
// longer shows: the pane told that when the page took the path.
TEST_F(StartPage, TheKeptPagesPictureComesBackWithoutAWord) {
  start_new_page();
  QImage pixel(2, 2, QImage::Format_RGB32);
  pixel.fill(Qt::red);
  ASSERT_TRUE(pixel.save(QString::fromStdString(native("背景.png").string()), "PNG"));
  { std::ofstream(native("坏图.jpg"), std::ios::binary) << "not a picture"; }
  const ComponentRef canvas = designer(designer_window::kCanvas);
  const ComponentRef pane = main(main_window::kInformationBox);
  editor().set_text(gb("<网页>\r\n"));
  const struct {
    const char* picture;
    bool shows;
  } cases[] = {{"背景.png", true}, {"坏图.jpg", false}, {"没有这个文件.png", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    state().page_background_picture_path = in_dir(c.picture);
    new_document();
    ASSERT_TRUE(visible(designer(designer_window::kStartPage)));
    EXPECT_FALSE(forms_->has_picture(canvas));
    forms_->set_text(pane, Prop::caption, Text());
    services_.answer_message(Answer::cancel);
    press_html_picture();
    ASSERT_FALSE(visible(designer(designer_window::kStartPage)));
    EXPECT_EQ(forms_->has_picture(canvas), c.shows);
    EXPECT_EQ(utf8(forms_->get_text(pane, Prop::caption)), "");
    EXPECT_EQ(state().page_background_picture_path, in_dir(c.picture));
  }
}

// The property grid beside the start page shows the page it starts: the
// title and colour typed into the grid for the page before are gone from it.
TEST_F(StartPage, TheGridShowsTheNewPagesTitleAndColour) {
  start_new_page();
  const ComponentRef grid = main(main_window::kPropertyGrid);
  const Text default_colour = forms_->grid_cell(grid, 8, 1);
  driver_->choose_tab(main(main_window::kFunctionTabs), 2);
  ASSERT_TRUE(driver_->edit_cell(grid, 6, 1, gb("My Page")));
  ASSERT_TRUE(driver_->edit_cell(grid, 8, 1, gb("#00FFFF")));
  ASSERT_EQ(forms_->grid_cell(grid, 6, 1), gb("My Page"));
  new_document();
  ASSERT_TRUE(visible(designer(designer_window::kStartPage)));
  EXPECT_EQ(utf8(forms_->grid_cell(grid, 6, 1)), "无标题");
  EXPECT_EQ(forms_->grid_cell(grid, 8, 1), default_colour);
  EXPECT_EQ(forms_->grid_cell(grid, 9, 1), Text());
  // The page it starts has those values.
  services_.answer_message(Answer::no);  // the unsaved page let go
  press_html_picture();
  EXPECT_EQ(utf8(forms_->grid_cell(grid, 6, 1)), "无标题");
  EXPECT_EQ(forms_->grid_cell(grid, 8, 1), default_colour);
}

// Back on the HTML tab after a script document was started from the start
// page, the grid shows the page's own rows, not the start page's.
TEST_F(StartPage, TheHtmlTabShowsThePagesRowsAfterAScriptDocumentWasStarted) {
  start_new_page();
  const ComponentRef grid = main(main_window::kPropertyGrid);
  const ComponentRef canvas = designer(designer_window::kCanvas);
  const std::string width = std::to_string(get(canvas, Prop::width));
  const std::string height = std::to_string(get(canvas, Prop::height));
  ASSERT_EQ(forms_->grid_cell(grid, 4, 1), width);
  new_document();
  services_.answer_input(gb("js"));
  const ComponentRef picture = designer(designer_window::start_picture(3));
  driver_->press(picture, 5, 5);
  driver_->release(picture, 5, 5);
  ASSERT_EQ(state().current_dialect, Dialect::js);
  driver_->choose_tab(main(main_window::kProjectTabs), 0);
  ASSERT_EQ(state().current_dialect, Dialect::html);
  EXPECT_EQ(get(canvas, Prop::width), std::stoi(width));
  EXPECT_EQ(forms_->grid_cell(grid, 4, 1), width);
  EXPECT_EQ(forms_->grid_cell(grid, 5, 1), height);
}

// With dynamic generation on, the live preview of a new page no longer
// shows the old page.
TEST_F(StartPage, ANewPageEmptiesTheLivePreview) {
  start_new_page();
  forms_->set_int(main(main_window::kDynamicGenerationBox), Prop::checked, 1);
  place(1, 10, 10);
  const std::filesystem::path preview = run_dir_ / "测试程序" / "Corvane动态测试.html";
  ASSERT_NE(read_file(preview).value_or("").find(gb("标签1")), std::string::npos);
  new_document();
  services_.answer_message(Answer::no);  // the unsaved page let go
  press_html_picture();
  EXPECT_EQ(read_file(preview).value_or(gb("标签1")).find(gb("标签1")), std::string::npos);
}

TEST_F(StartPage, AComboBoxOfANewDesignStartsFromTheDefaultItem) {
  start_new_page();
  place(8, 10, 10);
  state().design.combo_items = {items_of(gb("组合框1|甲|乙|"))};
  new_document();
  services_.answer_message(Answer::no);  // the unsaved page let go
  press_html_picture();
  place(8, 10, 10);
  EXPECT_EQ(state().design.combo_items, std::vector<ComboItems>{items_of(gb("组合框1|项目"))});
}

}  // namespace
}  // namespace corvane::app::testing
