// Picking events in "事件_组合框" through the real program: the marks and the
// list, the page events and their questions, component events written into
// the page source in both modes with dynamic generation on and off, and the
// marks forgotten with a new page.
#include <filesystem>

#include "common/files.h"

#include "codegen/event_code.h"
#include "designer/component_menu.h"
#include "designer/page_refresh.h"
#include "designer/page_sync.h"
#include "designer/surface_fixture.h"
#include "events/event_choice.h"
#include "events/event_lists.h"
#include "platform/editor/code_editor.h"
#include "documents/design_document.h"
#include "documents/new_html_page.h"
#include "documents/start_page.h"
#include "support/named_cases.h"
#include "ui/layout.h"

namespace corvane::app::testing {
namespace {

using platform::Answer;
using platform::Prop;
using Request = platform::ScriptedServices::RequestKind;

class EventChoice : public SurfaceTest {
 protected:
  // A new HTML page in the mode given, its designer on show.
  void start_page(bool chinese, bool dynamic) {
    start_new_page();
    forms_->set_int(main(main_window::kDynamicGenerationBox), Prop::checked, dynamic);
    designer::set_page_mode(*forms_, chinese ? PageMode::chinese : PageMode::english);
    set_visible(*forms_, kDesignerWindowRef, true);
  }
  ComponentRef list() { return main(main_window::kEventList); }
  std::vector<Text> items() { return forms_->items(list()); }
  bool designer_shown() { return visible(kDesignerWindowRef); }
  size_t questions() { return services_.requests_of(Request::message_box).size(); }

  void select_page() {
    const ComponentRef canvas = designer(designer_window::kCanvas);
    driver_->press(canvas, 600, 400);
    driver_->release(canvas, 600, 400);
  }
  // The page of the design generated into the editor, as the user gets it
  // from a page event.
  Text generate(bool chinese) {
    if (chinese) designer::generate_page_source_cn(*forms_);
    else designer::generate_page_source_en(*forms_);
    set_visible(*forms_, kDesignerWindowRef, true);
    return page();
  }
  struct Mark {
    const char* name;
    int index;
    const char* text;
  };
  void expect_marks(std::initializer_list<Mark> marks) {
    std::vector<EventMark> expected;
    for (const Mark& m : marks) expected.push_back({gb(m.name), m.index, gb(m.text)});
    EXPECT_EQ(state().event_marks, expected);
  }
};

// `page` with `from` (GB2312) replaced once by `to`.
Text replaced(const Text& page, const Text& from, const Text& to) {
  const int at = search_text(page, from);
  EXPECT_GT(at, 0) << utf8(from);
  Text out = page;
  if (at > 0) out.replace(static_cast<size_t>(at - 1), from.size(), to);
  return out;
}

TEST_F(EventChoice, PageEventsAskOnlyBeforeTheyRegenerate) {
  start_page(true, false);
  put(ComponentKind::button, 10, 10, 80, 30);
  select_page();
  ASSERT_EQ(items().size(), 19u);

  // Over an empty editor: no question, the page with the event.
  driver_->choose_item(list(), 11);
  EXPECT_EQ(questions(), 0u);
  EXPECT_EQ(state().picked_window_event, (PickedEvent{gb("开发窗口"), gb("单击鼠标")}));
  expect_marks({{"开发窗口", 11, "√ 单击鼠标"}});
  EXPECT_EQ(items()[11], gb("√ 单击鼠标"));
  EXPECT_EQ(forms_->get_text(list(), Prop::caption), gb("  在此选择加入的事件"));
  const Text with_click = page();
  EXPECT_GT(search_text(with_click, gb("<内容 单击鼠标=\"")), 0) << utf8(with_click);
  EXPECT_FALSE(designer_shown());
  EXPECT_TRUE(visible(main(main_window::kHtmlEditor)));
  EXPECT_FALSE(visible(main(main_window::kComponentBox)));

  // 项目创建完毕 over a non-empty editor asks; No changes nothing but the mark.
  services_.clear_requests();
  services_.answer_message(Answer::no);
  driver_->choose_item(list(), 1);
  const auto asked = services_.requests_of(Request::message_box);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, gb("当前编辑区 ：已有内容！，要将其覆盖吗？"));
  EXPECT_EQ(asked[0].title, gb("警告"));
  EXPECT_EQ(asked[0].buttons, platform::Buttons::yes_no);
  EXPECT_EQ(asked[0].icon, platform::Icon::warning);
  EXPECT_EQ(page(), with_click);
  EXPECT_EQ(items()[1], gb("√ 项目创建完毕"));

  // Yes regenerates, the page's bound event with it.
  services_.answer_message(Answer::yes);
  driver_->choose_item(list(), 1);
  EXPECT_GT(search_text(page(), gb("<内容 单击鼠标=\"")), 0) << utf8(page());
  EXPECT_GT(search_text(page(), gb("<定义元素 身份=按钮1>")), 0);
  expect_marks({{"开发窗口", 11, "√ 单击鼠标"}, {"开发窗口", 1, "√ 项目创建完毕"}});
  EXPECT_EQ(state().picked_window_event, (PickedEvent{gb("开发窗口"), gb("√ 项目创建完毕")}));
}

// Any other page event over a page that holds code goes in as a component's
// event does: the standard attribute on the body tag (calling the page
// title's function by a valid name), a skeleton after it, every other line
// byte for byte, one undo step; no question; the preview follows while
// dynamic generation is on.
struct PageEventCase {
  const char* name;
  bool chinese, dynamic;
};

class PageEventInEachMode : public EventChoice, public ::testing::WithParamInterface<PageEventCase> {};

TEST_P(PageEventInEachMode, GoesIntoThePageAsItIs) {
  const bool chinese = GetParam().chinese, dynamic = GetParam().dynamic;
  start_page(chinese, dynamic);
  ui::set_page_title(*forms_, gb("My Page"));
  put(ComponentKind::button, 10, 10, 80, 30);
  const Text generated = generate(chinese);
  // The user's own code: a script line, a style and a comment.
  const Text own = chinese ? gb("<脚本>\r\n变量 计数 = 0;\r\n</脚本>\r\n<!-- 我的注释 -->\r\n")
                           : gb("<SCRIPT>\r\nvar count = 0;\r\n</SCRIPT>\r\n<!-- my note -->\r\n");
  const Text body = chinese ? gb("<内容>\r\n") : Text("<BODY>\r\n");
  const Text before = replaced(generated, body, body + own);
  editor().set_text(before);
  std::filesystem::remove(preview_file());
  select_page();
  driver_->choose_item(list(), 0);

  EXPECT_EQ(questions(), 0u);
  const PageMode mode = chinese ? PageMode::chinese : PageMode::english;
  const Text tag = chinese ? gb("<内容 文档加载=\"My_Page();\">\r\n") : Text("<BODY onload=\"My_Page();\">\r\n");
  const Text expected = replaced(before, body, tag + script_skeleton(mode, SkeletonForm::inserted, gb("My Page")));
  EXPECT_EQ(utf8(page()), utf8(expected));
  EXPECT_EQ(std::filesystem::exists(preview_file()), dynamic);
  expect_marks({{"开发窗口", 0, "√ 窗口创建完毕"}});

  // A second page event joins the first on the body tag.
  driver_->choose_item(list(), 2);
  EXPECT_EQ(questions(), 0u);
  EXPECT_GT(search_text(page(), chinese ? gb("<内容 文档加载=\"My_Page();\" 文档加载之前=\"My_Page();\">")
                                        : Text("<BODY onload=\"My_Page();\" onbeforeunload=\"My_Page();\">")),
            0)
      << utf8(page());
  editor().undo();
  EXPECT_EQ(utf8(page()), utf8(expected));
  editor().undo();
  EXPECT_EQ(utf8(page()), utf8(before));
}

const PageEventCase kPageEventCases[] = {
    {"ChineseDynamic", true, true},
    {"ChineseStatic", true, false},
    {"EnglishDynamic", false, true},
    {"EnglishStatic", false, false},
};
INSTANTIATE_TEST_SUITE_P(, PageEventInEachMode, ::testing::ValuesIn(kPageEventCases), corvane::testing::ByName());

TEST_F(EventChoice, SeparatorsAndTheStartPage) {
  start_page(false, true);
  select_page();
  const Text before = page();
  driver_->choose_item(list(), 3);
  driver_->choose_item(list(), 7);
  EXPECT_TRUE(state().event_marks.empty());
  EXPECT_FALSE(state().picked_window_event.has_value());
  EXPECT_EQ(page(), before);
  EXPECT_EQ(questions(), 0u);

  driver_->choose_item(list(), 0);
  ASSERT_FALSE(state().event_marks.empty());
  state().design.picked_event[kind_index(ComponentKind::button)] = PickedEvent{gb("按钮1"), gb("单击鼠标")};

  // The start page keeps the marks of the design behind it and offers no
  // events.
  documents::show_start_page(*forms_);
  EXPECT_FALSE(state().event_marks.empty());
  EXPECT_TRUE(state().picked_window_event.has_value());
  EXPECT_TRUE(items().empty());

  // A new page that clears the design forgets every mark and picked event.
  services_.answer_message(Answer::no);  // the unsaved page let go
  documents::new_html_page(*forms_);
  EXPECT_TRUE(state().event_marks.empty());
  EXPECT_FALSE(state().picked_window_event.has_value());
  EXPECT_FALSE(state().design.picked_event[kind_index(ComponentKind::button)].has_value());
}

// A button's event in each mode, with dynamic generation on and off, over a
// page already in the editor: the tag gets the attribute, the skeleton
// follows the element, one undo step takes it back; the preview file is
// written only while dynamic generation is on.
struct ModeCase {
  const char* name;
  bool chinese, dynamic;
};

class EventChoiceInEachModeAndGeneration : public EventChoice, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EventChoiceInEachModeAndGeneration, ComponentEventIsWrittenIntoThePage) {
  const bool chinese = GetParam().chinese, dynamic = GetParam().dynamic;
  start_page(chinese, dynamic);
  const ComponentRef button = put(ComponentKind::button, 10, 10, 80, 30);
  const Text before = generate(chinese);
  std::filesystem::remove(preview_file());
  select(button);
  driver_->choose_item(list(), 4);

  const PageMode mode = chinese ? PageMode::chinese : PageMode::english;
  const Text tag = chinese ? gb("<输入域 类型=普通按钮 标题=按钮1 样式=宽度:80px;高度:30px;")
                           : gb("<INPUT type=Button  value=按钮1 style=width:80px;height:30px;");
  const Text closer = chinese ? gb("</定义元素>\r\n") : Text("</DIV>\r\n");
  const Text attribute = chinese ? gb(" 单击鼠标=\"按钮1();\"") : gb(" onclick=\"按钮1();\"");
  const Text expected =
      replaced(before, tag + " >\r\n" + closer,
               tag + attribute + " >\r\n" + closer + script_skeleton(mode, SkeletonForm::inserted, gb("按钮1")));
  EXPECT_EQ(utf8(page()), utf8(expected));
  expect_marks({{"按钮1", 4, "√ 单击鼠标"}});
  EXPECT_EQ(state().design.picked_event[kind_index(ComponentKind::button)], (PickedEvent{gb("按钮1"), gb("单击鼠标")}));
  EXPECT_EQ(items()[4], gb("√ 单击鼠标"));
  EXPECT_FALSE(designer_shown());
  EXPECT_EQ(std::filesystem::exists(preview_file()), dynamic);

  editor().undo();
  EXPECT_EQ(utf8(page()), utf8(before));
}

const ModeCase kModeCases[] = {
    {"ChineseDynamic", true, true},
    {"ChineseStatic", true, false},
    {"EnglishDynamic", false, true},
    {"EnglishStatic", false, false},
};
INSTANTIATE_TEST_SUITE_P(, EventChoiceInEachModeAndGeneration, ::testing::ValuesIn(kModeCases),
                         corvane::testing::ByName());

// With the editor empty the whole page is generated, with the event; the
// preview file is written only while dynamic generation is on.
class EventChoiceOnAnEmptyEditor : public EventChoice, public ::testing::WithParamInterface<bool> {};

TEST_P(EventChoiceOnAnEmptyEditor, GetsTheWholePage) {
  const bool dynamic = GetParam();
  start_page(false, dynamic);
  std::filesystem::remove(preview_file());
  const ComponentRef box = put(ComponentKind::edit_box, 10, 10, 100, 20);
  select(box);
  driver_->choose_item(list(), 12);
  EXPECT_GT(search_text(page(), gb(" onchange=\"编辑框1();\"")), 0) << utf8(page());
  EXPECT_GT(search_text(page(), gb("function 编辑框1() {")), 0) << utf8(page());
  EXPECT_EQ(std::filesystem::exists(preview_file()), dynamic);
  EXPECT_EQ(items()[12], gb("√ 表单改变"));
}

INSTANTIATE_TEST_SUITE_P(, EventChoiceOnAnEmptyEditor, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& p) {
  return std::string(p.param ? "Dynamic" : "Static");
});

// A check box captioned like a word of the page's element lines binds its
// event on its own tag and, deleted, takes its own code: the edit box's
// bound tag and the rectangle bar's block stay as they were.
class EventChoiceInEachMode : public EventChoice, public ::testing::WithParamInterface<PageMode> {
 protected:
  // The page saved as its own file `name` and opened again.
  void save_and_open_again(std::string_view name) {
    const std::filesystem::path path = own_page_file(name);
    ASSERT_TRUE(documents::save_html_file(*forms_));
    ASSERT_TRUE(documents::load_design_file(*forms_, gb(path.string())));
  }
  // The opened page's first button selected on the designer shown.
  void select_first_button() {
    set_visible(*forms_, kDesignerWindowRef, true);
    select(state().design.components_of(ComponentKind::button).at(0));
  }
  // How many times `part` stands in `text`.
  static int occurrences(const Text& text, std::string_view part) {
    int n = 0;
    for (int at = search_text(text, part); at > 0; at = search_text(text, part, at + 1)) ++n;
    return n;
  }
};

TEST_P(EventChoiceInEachMode, ACheckBoxCaptionedLikeAWordOfThePageKeepsToItsOwnCode) {
  const bool chinese = GetParam() == PageMode::chinese;
  for (const char* caption : {"身份", "定义元素", "DIV", "id"}) {
    SCOPED_TRACE(caption);
    start_page(chinese, true);
    const ComponentRef check = put(ComponentKind::check_box, 10, 100, 70, 20);
    forms_->set_text(check, Prop::caption, gb(caption));
    put(ComponentKind::rectangle_bar, 10, 160, 200, 8);
    const ComponentRef edit = put(ComponentKind::edit_box, 10, 200, 100, 24);
    generate(chinese);
    select(edit);
    driver_->choose_item(list(), 4);
    const Text edit_call = (chinese ? gb("单击鼠标=\"") : Text("onclick=\"")) + gb("编辑框1()");
    ASSERT_GT(search_text(page(), edit_call), 0) << utf8(page());
    const Text bar_block =
        chinese ? gb("<定义元素 身份=矩形条1>\r\n</定义元素>\r\n") : gb("<DIV id=矩形条1>\r\n</DIV>\r\n");
    ASSERT_GT(search_text(page(), bar_block), 0) << utf8(page());

    set_visible(*forms_, kDesignerWindowRef, true);
    select(check);
    driver_->choose_item(list(), 4);
    EXPECT_GT(search_text(page(), edit_call), 0) << utf8(page());
    // Its code goes by its own name ("id" is the element's member to a
    // handler: "id_").
    const Text code_name = page_code_name(gb(caption));
    const Text own_call = (chinese ? gb("单击鼠标=\"") : Text("onclick=\"")) + code_name + "()";
    EXPECT_GT(search_text(page(), own_call), 0) << utf8(page());

    set_visible(*forms_, kDesignerWindowRef, true);
    select(check);
    designer::delete_component(*forms_);
    EXPECT_GT(search_text(page(), bar_block), 0) << utf8(page());
    EXPECT_GT(search_text(page(), edit_call), 0) << utf8(page());
    EXPECT_EQ(search_text(page(), own_call), -1) << utf8(page());
    EXPECT_EQ(search_text(page(), "#" + code_name + " {"), -1) << utf8(page());
  }
}

// A page whose event attribute was written with blanks around its "=" in
// capitals is saved and opened again: the event is known as bound, and
// picking it again writes no second attribute and no second handler.
TEST_P(EventChoiceInEachMode, AnEventBoundSpacedOrCasedIsKnownAndPickingItAgainWritesItOnce) {
  const bool chinese = GetParam() == PageMode::chinese;
  start_page(chinese, false);
  const ComponentRef button = put(ComponentKind::button, 10, 10, 80, 30);
  generate(chinese);
  select(button);
  driver_->choose_item(list(), 4);
  const Text written = chinese ? gb(" 单击鼠标=\"按钮1();\"") : gb(" onclick=\"按钮1();\"");
  const Text by_hand = chinese ? gb(" 单击鼠标 =\t\"按钮1();\"") : gb(" ONCLICK = \"按钮1();\"");
  ASSERT_TRUE(editor().set_text(replaced(page(), written, by_hand)));

  ASSERT_NO_FATAL_FAILURE(save_and_open_again("spaced.QeHTML"));
  ASSERT_GT(search_text(page(), by_hand), 0) << utf8(page());

  select_first_button();
  ASSERT_EQ(items()[4], gb("√ 单击鼠标"));
  driver_->choose_item(list(), 4);
  const Text lowered = ascii_lower(page());
  EXPECT_EQ(occurrences(lowered, chinese ? gb("单击鼠标") : Text("onclick")), 1) << utf8(page());
  EXPECT_EQ(occurrences(page(), (chinese ? gb("函数 ") : Text("function ")) + gb("按钮1()")), 1) << utf8(page());
}

// A page written by hand with the button's tag over several lines (the
// name alone on its line, a tab before the first attribute, the event
// attribute on a line of its own) is saved and opened again: the event is
// known as bound, and picking it again rewrites that attribute, with no
// second attribute and no second handler.
TEST_P(EventChoiceInEachMode, AnEventBoundOnATagBrokenOverLinesIsKnownAndPickingItAgainWritesItOnce) {
  const bool chinese = GetParam() == PageMode::chinese;
  start_page(chinese, false);
  const ComponentRef button = put(ComponentKind::button, 10, 10, 80, 30);
  generate(chinese);
  select(button);
  driver_->choose_item(list(), 4);
  const Text opener = chinese ? gb("<输入域 类型=") : Text("<INPUT type=");
  const Text broken_opener = chinese ? gb("<输入域\r\n\t类型=") : Text("<INPUT\r\n\ttype=");
  const Text written = chinese ? gb(" 单击鼠标=\"按钮1();\"") : gb(" onclick=\"按钮1();\"");
  const Text by_hand = chinese ? gb("\r\n    单击鼠标=\"按钮1()\"") : gb("\r\n    onclick=\"按钮1()\"");
  ASSERT_TRUE(editor().set_text(replaced(replaced(page(), opener, broken_opener), written, by_hand)));

  ASSERT_NO_FATAL_FAILURE(save_and_open_again("broken.QeHTML"));
  ASSERT_GT(search_text(page(), broken_opener), 0) << utf8(page());
  ASSERT_GT(search_text(page(), by_hand), 0) << utf8(page());

  select_first_button();
  EXPECT_EQ(items()[4], gb("√ 单击鼠标"));
  driver_->choose_item(list(), 4);
  EXPECT_EQ(occurrences(ascii_lower(page()), chinese ? gb("单击鼠标") : Text("onclick")), 1) << utf8(page());
  EXPECT_GT(search_text(page(), Text(kCrLf) + "   " + written), 0) << utf8(page());
  EXPECT_EQ(occurrences(page(), (chinese ? gb("函数 ") : Text("function ")) + gb("按钮1()")), 1) << utf8(page());
}

INSTANTIATE_TEST_SUITE_P(, EventChoiceInEachMode, ::testing::ValuesIn(corvane::testing::kPageModes),
                         corvane::testing::mode_name);

// Labels and rectangle bars are marked only; a radio button goes by its
// caption whatever it begins with.
TEST_F(EventChoice, KindsThatAreMarkedOnlyAndCaptions) {
  start_page(true, false);
  const ComponentRef label = put(ComponentKind::label, 10, 10, 80, 30);
  const ComponentRef bar = put(ComponentKind::rectangle_bar, 10, 60, 200, 8);
  const ComponentRef radio = put(ComponentKind::radio_button, 10, 100, 70, 20);
  forms_->set_text(radio, Prop::caption, gb("男"));
  const Text before = generate(true);

  select(label);
  driver_->choose_item(list(), 4);
  EXPECT_FALSE(designer_shown());
  EXPECT_EQ(items()[4], gb("   单击鼠标"));  // not refilled
  set_visible(*forms_, kDesignerWindowRef, true);
  select(bar);
  driver_->choose_item(list(), 5);
  EXPECT_TRUE(designer_shown());
  EXPECT_EQ(page(), before);
  expect_marks({{"标签1", 4, "√ 单击鼠标"}, {"矩形条1", 5, "√ 双击鼠标"}});

  select(radio);
  driver_->choose_item(list(), 4);
  EXPECT_GT(search_text(page(), gb("<输入域 类型=单选框 名称=单选组 单击鼠标=\"男();\" >男\r\n</定义元素>\r\n<脚本")),
            0)
      << utf8(page());
  EXPECT_EQ(state().design.picked_event[kind_index(ComponentKind::radio_button)],
            (PickedEvent{gb("男"), gb("单击鼠标")}));
  EXPECT_EQ(items()[4], gb("√ 单击鼠标"));
}

// The list offers events only while the HTML page is in front, as the
// grid's rows are live only then: with the start page or a CSS page in
// front it is empty, and a pick that reaches a list left filled changes
// neither the page, nor its history, nor its saved state, nor the preview.
// Back on the HTML page the events are offered and taken again.
TEST_F(EventChoice, OnlyTheHtmlPageInFrontOffersAndTakesEvents) {
  start_page(true, true);
  const ComponentRef button = put(ComponentKind::button, 10, 10, 80, 30);
  generate(true);
  ASSERT_TRUE(designer::refresh_live_preview(*forms_));
  editor().clear_undo_history();
  documents::mark_html_document_saved(*forms_);
  const Text before = page();
  const std::string preview_before = read_file(preview_file()).value_or("(none)");
  const auto redo_button = [&] {
    return forms_->toolbar_button_state(main(main_window::kToolbar1),
                                        static_cast<int>(main_window::Toolbar1Button::redo));
  };
  const int redo_before = redo_button();
  const auto expect_html_page_untouched = [&] {
    EXPECT_EQ(utf8(page()), utf8(before));
    EXPECT_FALSE(editor().can_undo());
    EXPECT_FALSE(editor().can_redo());
    EXPECT_EQ(redo_button(), redo_before);
    EXPECT_FALSE(documents::html_document_changed(*forms_));
    EXPECT_EQ(read_file(preview_file()).value_or("(none)"), preview_before);
    EXPECT_TRUE(state().event_marks.empty());
    EXPECT_EQ(questions(), 0u);
  };
  // A pick from the list as the page or the button filled it last.
  const auto pick_from_stale_list = [&](bool page_events, int index) {
    if (page_events) events::list_window_events(*forms_);
    else events::list_events(*forms_, ComponentKind::button);
    driver_->choose_item(list(), index);
  };
  const ComponentRef tabs = main(main_window::kProjectTabs);
  const int html_tab = dialect_facts(Dialect::html).page;
  const int css_tab = dialect_facts(Dialect::css).page;

  // The start page of a new document offers nothing.
  services_.clear_requests();
  driver_->choose_menu(main(main_window::kNewItem));
  EXPECT_TRUE(items().empty());
  // A CSS document begun there, in front: nothing offered, nothing taken.
  services_.answer_input(gb("样式"));
  const ComponentRef css_picture = designer(designer_window::start_picture(css_tab + 1));
  driver_->press(css_picture, 5, 5);
  driver_->release(css_picture, 5, 5);
  ASSERT_EQ(get(tabs, Prop::current_item), css_tab);
  EXPECT_TRUE(items().empty());
  pick_from_stale_list(true, 4);  // 获得焦点
  {
    SCOPED_TRACE("CSS page after the start page");
    expect_html_page_untouched();
  }

  // The HTML page again, its button selected, then the CSS page in front.
  driver_->choose_tab(tabs, html_tab);
  EXPECT_EQ(items(), events::window_event_items());
  select(button);
  ASSERT_EQ(items().size(), 13u);
  driver_->choose_tab(tabs, css_tab);
  EXPECT_TRUE(items().empty());
  pick_from_stale_list(false, 0);  // the button's 获得焦点
  {
    SCOPED_TRACE("CSS page after the button");
    expect_html_page_untouched();
  }
  events::on_event_combo_lost_focus(*forms_);
  EXPECT_EQ(forms_->get_text(list(), Prop::caption), Text());

  // The start page over the documents: the same.
  driver_->choose_menu(main(main_window::kNewItem));
  EXPECT_TRUE(items().empty());
  pick_from_stale_list(true, 4);
  {
    SCOPED_TRACE("start page");
    expect_html_page_untouched();
  }
  ASSERT_TRUE(documents::leave_start_page(*forms_));

  // Back on the HTML page the page is selected, as its rows in the grid
  // say: its events are offered and a pick is written.
  driver_->choose_tab(tabs, html_tab);
  EXPECT_EQ(forms_->grid_cell(main(main_window::kPropertyGrid), 1, 1), gb("窗口"));
  EXPECT_EQ(items(), events::window_event_items());
  driver_->choose_item(list(), 4);
  expect_marks({{"开发窗口", 4, "√ 获得焦点"}});
  EXPECT_NE(page(), before);
  EXPECT_TRUE(editor().can_undo());
  EXPECT_TRUE(documents::html_document_changed(*forms_));
}

TEST_F(EventChoice, PressEmptiesTheFieldAndLosingFocusShowsTheHint) {
  start_page(true, false);
  select_page();
  driver_->press(list(), 5, 5);
  driver_->release(list(), 5, 5);
  EXPECT_EQ(forms_->get_text(list(), Prop::caption), Text());
  events::on_event_combo_lost_focus(*forms_);
  EXPECT_EQ(forms_->get_text(list(), Prop::caption), gb("  在此选择加入的事件"));
  documents::show_start_page(*forms_);
  events::on_event_combo_lost_focus(*forms_);
  EXPECT_EQ(forms_->get_text(list(), Prop::caption), Text());
}

}  // namespace
}  // namespace corvane::app::testing
