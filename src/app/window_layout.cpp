#include "app/window_layout.h"

#include <algorithm>
#include <string_view>

#include "app/program.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "properties/page_properties.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace corvane::app {

using namespace ui;

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

int get(Forms& f, ComponentRef ref, Prop p) { return f.get_int(ref, p); }
void set(Forms& f, ComponentRef ref, Prop p, int v) { f.set_int(ref, p, v); }
int main_get(Forms& f, std::string_view name, Prop p) { return f.get_int(main_control(f, name), p); }
void main_set(Forms& f, std::string_view name, Prop p, int v) { f.set_int(main_control(f, name), p, v); }

// The panes fill the main window's client area, the room the window really
// got inside whatever frame the window system draws. Tab controls show their
// pages 2 pixels in from each side and 28 pixels below their top (the tabs);
// the controls on a page keep clear of its edges, and the panes of the main
// window keep clear of one another.
constexpr int kPageHeightInset = 34;       // editors and the component box, at top 2 of the page
constexpr int kListHeightInset = 32;       // the reference tree and the examples list
constexpr int kGridHeightInset = 52;       // the grid, with the event list below it on its page
constexpr int kInfoWidthInset = 10;        // the information box inside its page
constexpr int kInfoBottomGap = 2;          // the information tabs end above the client's bottom
constexpr int kInfoBelowSplitter = 4;      // the information tabs just below the splitter bar
constexpr int kTabAreaAboveSplitter = 68;  // the tab area's height: the splitter's top less this

// Double precision, truncated toward zero when stored.
int truncated(double v) { return static_cast<int>(v); }

// The splitter's home: two thirds down the client area.
int splitter_home(Forms& f) { return truncated(main_client_height(f) / 1.5); }

bool start_page_shown(Forms& f) { return designer_get(f, designer_window::kStartPage, Prop::visible) != 0; }

// The designer window no wider than the start page panel.
void fit_designer_to_start_page(Forms& f) {
  const int panel_width = designer_get(f, designer_window::kStartPage, Prop::width);
  if (designer_get(f, "", Prop::width) > panel_width) designer_set(f, "", Prop::width, panel_width);
}

// Whether the layout keeps the dialect's conversion side editor over the
// right half of the HTML editor (the HTML and CSS ones); one beside its
// editor is placed when its page is chosen, and keeps its size.
bool side_editor_laid_out(Dialect d) { return dialect_facts(d).conversion == ConversionView::laid_out; }

// Calls `to` with every dialect's code editor and the side editors the
// layout keeps, each side editor after its dialect's editor.
template <typename Fn>
void for_each_code_editor(Fn to) {
  for (Dialect d : kDialects) {
    to(main_window::dialect_controls(d).editor);
    if (side_editor_laid_out(d)) to(main_window::dialect_controls(d).side_editor);
  }
}

// Copies the place and size of "信息_编辑框" to "监视器_编辑框".
void monitor_like_information(Forms& f) {
  const ComponentRef info = main_control(f, main_window::kInformationBox);
  const ComponentRef monitor = main_control(f, main_window::kMonitorBox);
  for (Prop p : {Prop::left, Prop::top, Prop::height, Prop::width}) set(f, monitor, p, get(f, info, p));
}

// The information tabs from their top down to the bottom of the client area.
void fill_information_tabs(Forms& f) {
  const ComponentRef info_tabs = main_control(f, main_window::kInformationTabs);
  set(f, info_tabs, Prop::height,
      get(f, kMainWindowRef, Prop::client_height) - get(f, info_tabs, Prop::top) - kInfoBottomGap);
}

// The information box, the browsers and the monitor box as high as the
// information tabs leave room for.
void size_information_panes(Forms& f) {
  const int pane_height = main_get(f, main_window::kInformationTabs, Prop::height) - 51 - state().info_height_adjust;
  for (std::string_view name :
       {main_window::kInformationBox, main_window::kTestPageBrowser, main_window::kLivePreviewBrowser})
    main_set(f, name, Prop::height, pane_height);
  monitor_like_information(f);
}

// The code editors as high as the tab pages leave room for, once the tab
// control has its final height.
void fit_editors_to_tab_pages(Forms& f) {
  const int height = main_get(f, main_window::kProjectTabs, Prop::height) - kPageHeightInset;
  for_each_code_editor([&](std::string_view name) { main_set(f, name, Prop::height, height); });
}

// The function tabs as high as the project tabs; the lists, the property
// grid, the event list below it and the component box fill that height.
void fit_panes_to_tab_height(Forms& f, int tab_height) {
  main_set(f, main_window::kFunctionTabs, Prop::height, tab_height);
  main_set(f, main_window::kLibraryTree, Prop::height, tab_height - kListHeightInset);
  main_set(f, main_window::kExamplesList, Prop::height, tab_height - kListHeightInset);
  main_set(f, main_window::kPropertyGrid, Prop::height, tab_height - kGridHeightInset);
  main_set(f, main_window::kEventList, Prop::top,
           main_get(f, main_window::kPropertyGrid, Prop::height) + main_get(f, main_window::kPropertyGrid, Prop::top));
  main_set(f, main_window::kComponentBox, Prop::height, tab_height - kPageHeightInset);
  fit_tools_in_component_box(f);
  properties::show_editors_over_rows(f);
}

// The project tabs leave room for the component box when it shows.
void fit_project_tabs_beside_component_box(Forms& f) {
  const ProgramState& s = state();
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  const ComponentRef box = main_control(f, main_window::kComponentBox);
  if (!f.get_bool(box, Prop::visible)) {
    set(f, tabs, Prop::width, project_tabs_width(f, s.tab_width_adjust));
  } else {
    set(f, tabs, Prop::width, project_tabs_width(f, -s.tab_width_adjust));
    set(f, box, Prop::left, component_box_left(f));
  }
}

void stretch_banner_to_right_edge(Forms& f) {
  main_set(f, main_window::kBanner, Prop::width, main_client_width(f) - main_get(f, main_window::kBanner, Prop::left));
}

// The HTML editor fills its tab page; the other dialect editors take its size
// (the page's width: the HTML editor's own may be narrowed later, beside the
// component box or its conversion side editor).
void size_dialect_editors(Forms& f) {
  const ComponentRef html = main_control(f, main_window::kHtmlEditor);
  set(f, html, Prop::width, tab_page_editor_width(f));
  set(f, html, Prop::height, main_get(f, main_window::kProjectTabs, Prop::height) - kPageHeightInset);
  for (Dialect d : kDialects)
    if (d != Dialect::html) main_set(f, main_window::dialect_controls(d).editor, Prop::width, tab_page_editor_width(f));
  for (Dialect d : kDialects)
    if (d != Dialect::html)
      main_set(f, main_window::dialect_controls(d).editor, Prop::height, get(f, html, Prop::height));
}

// The HTML editor and its conversion side editor end at the component box
// while either shares the page with it.
void keep_html_code_clear_of_component_box(Forms& f) {
  if (main_get(f, main_window::kComponentBox, Prop::visible) ||
      main_get(f, main_window::kHtmlSideEditor, Prop::visible))
    fit_html_code_area(f);
}

// The design view and its canvas: fixed beside the start page, with no
// scroll bars, or scrolled over the tabs.
void place_design_view(Forms& f) {
  if (start_page_shown(f)) {
    place_start_page_designer(f);
    designer_set(f, "", Prop::width, 552);
    designer_set(f, "", Prop::height, 415);
    fit_designer_to_start_page(f);
    designer_set(f, designer_window::kHorizontalScrollBar, Prop::visible, 0);
    designer_set(f, designer_window::kVerticalScrollBar, Prop::visible, 0);
    designer_set(f, designer_window::kCanvas, Prop::width, designer_get(f, "", Prop::width));
    designer_set(f, designer_window::kCanvas, Prop::height, designer_get(f, "", Prop::height));
  } else {
    place_designer_over_tabs(f);
    fit_canvas_to_page(f);
  }
}

// The conversion side editors over the right half of the HTML editor.
void place_conversion_side_editors(Forms& f) {
  const ComponentRef html = main_control(f, main_window::kHtmlEditor);
  const int html_left = get(f, html, Prop::left), html_top = get(f, html, Prop::top);
  const int html_width = get(f, html, Prop::width), html_height = get(f, html, Prop::height);
  for (Dialect d : kDialects) {
    if (!side_editor_laid_out(d)) continue;
    const ComponentRef side = main_control(f, main_window::dialect_controls(d).side_editor);
    set(f, side, Prop::top, html_top);
    set(f, side, Prop::left, truncated(html_left + html_width / 2.0));
    set(f, side, Prop::width, truncated(html_width / 2.0));
    set(f, side, Prop::height, html_height);
  }
}

// The information tabs below the splitter's home, down to the bottom of the
// client area and across it; the information box and the browsers across
// them, the splitter across the window.
void span_information_tabs(Forms& f, int splitter_top) {
  const int main_width = main_client_width(f);
  const ComponentRef info_tabs = main_control(f, main_window::kInformationTabs);
  set(f, info_tabs, Prop::top, splitter_top + kInfoBelowSplitter);
  fill_information_tabs(f);
  set(f, info_tabs, Prop::width, main_width - 10);
  const ComponentRef info = main_control(f, main_window::kInformationBox);
  set(f, info, Prop::width, get(f, info_tabs, Prop::width) - kInfoWidthInset - state().info_width_adjust);
  set(f, info, Prop::left, 3);
  main_set(f, main_window::kSplitter, Prop::width, main_width);
  main_set(f, main_window::kTestPageBrowser, Prop::width, get(f, info, Prop::width));
  main_set(f, main_window::kLivePreviewBrowser, Prop::left, get(f, info, Prop::left));
  main_set(f, main_window::kLivePreviewBrowser, Prop::width, get(f, info, Prop::width));
}

// The project tabs line up with the function tabs; both toolbars span the window.
void align_tabs_and_toolbars(Forms& f) {
  const int main_width = main_client_width(f);
  main_set(f, main_window::kProjectTabs, Prop::top, main_get(f, main_window::kFunctionTabs, Prop::top));
  f.redraw(kMainWindowRef);
  main_set(f, main_window::kToolbar1, Prop::width, main_width);
  main_set(f, main_window::kToolbar2, Prop::width, main_width);
}

// The tab area and what it holds end at the splitter.
void end_tab_area_at_splitter(Forms& f, int splitter_top) {
  main_set(f, main_window::kSplitter, Prop::top, splitter_top);
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  set(f, tabs, Prop::height, splitter_top - kTabAreaAboveSplitter);
  fit_panes_to_tab_height(f, get(f, tabs, Prop::height));
}

}  // namespace

void on_main_window_moved(Forms& f) {
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  // The design view: beside the start page, or over the project tabs.
  if (start_page_shown(f)) {
    place_start_page_designer(f);
    fit_designer_to_start_page(f);
  } else {
    place_designer_over_tabs(f);
  }
  // The splitter at its home, the information tabs below it, and the tab area above.
  const int splitter_top = splitter_home(f);
  main_set(f, main_window::kSplitter, Prop::top, splitter_top);
  main_set(f, main_window::kInformationTabs, Prop::top, splitter_top + kInfoBelowSplitter);
  fill_information_tabs(f);
  size_information_panes(f);
  set(f, tabs, Prop::height, splitter_top - 65);
  fit_panes_to_tab_height(f, get(f, tabs, Prop::height));
  // The editors and the design view follow the tab area's new height.
  fit_editors_to_tab_pages(f);
  if (!start_page_shown(f)) place_designer_over_tabs(f);
}

void on_main_window_resized(Forms& f) {
  fit_project_tabs_beside_component_box(f);
  stretch_banner_to_right_edge(f);
  size_dialect_editors(f);
  place_design_view(f);
  place_conversion_side_editors(f);
  const int splitter_top = splitter_home(f);
  span_information_tabs(f, splitter_top);
  align_tabs_and_toolbars(f);
  size_information_panes(f);
  end_tab_area_at_splitter(f, splitter_top);
  // The editors and the design view follow the tab area's new height, the
  // page with it.
  fit_editors_to_tab_pages(f);
  keep_html_code_clear_of_component_box(f);
  if (!start_page_shown(f)) {
    place_designer_over_tabs(f);
    fit_canvas_to_page(f);
  }
  // The grid's editors end where its value cells end, its scroll bar shown or not.
  place_property_editors(f);
}

void on_main_splitter_moved(Forms& f, int p) {
  const ProgramState& s = state();
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  const ComponentRef panel = main_control(f, main_window::kFunctionTabs);
  const ComponentRef info_tabs = main_control(f, main_window::kInformationTabs);
  const int main_width = main_client_width(f);
  // The splitter, the information tabs below it and the panels above it move together.
  main_set(f, main_window::kSplitter, Prop::top, p);
  set(f, info_tabs, Prop::top, p + kInfoBelowSplitter);
  set(f, panel, Prop::height, p - 68);
  set(f, tabs, Prop::height, p - 68);
  fill_information_tabs(f);
  // Every editor follows the tab area's new height.
  for_each_code_editor(
      [&](std::string_view name) { main_set(f, name, Prop::height, get(f, panel, Prop::height) - kPageHeightInset); });
  main_set(f, main_window::kComponentBox, Prop::height, get(f, tabs, Prop::height) - kPageHeightInset);
  fit_tools_in_component_box(f);
  // The information box spans the information tabs.
  set(f, info_tabs, Prop::width, main_width - 10);
  const ComponentRef info = main_control(f, main_window::kInformationBox);
  set(f, info, Prop::width, get(f, info_tabs, Prop::width) - kInfoWidthInset - s.info_width_adjust);
  set(f, info, Prop::left, 3);
  set(f, info, Prop::height, get(f, info_tabs, Prop::height) - 54 - s.info_height_adjust);
  main_set(f, main_window::kSplitter, Prop::width, main_width - 15);
  // The browsers take the information box's place.
  main_set(f, main_window::kTestPageBrowser, Prop::width, get(f, info, Prop::width));
  main_set(f, main_window::kTestPageBrowser, Prop::height, get(f, info_tabs, Prop::height) - 70);
  main_set(f, main_window::kLivePreviewBrowser, Prop::left, get(f, info, Prop::left));
  main_set(f, main_window::kLivePreviewBrowser, Prop::width, get(f, info, Prop::width));
  main_set(f, main_window::kLivePreviewBrowser, Prop::height, get(f, info_tabs, Prop::height) - 70);
  // (The event list's drop-down sizes itself: its height stays that of a
  // closed combo box.)
  f.redraw(kMainWindowRef);
  main_set(f, main_window::kToolbar1, Prop::width, main_width);
  monitor_like_information(f);
  // The lists fill the function tabs.
  main_set(f, main_window::kExamplesList, Prop::height, get(f, tabs, Prop::height) - kListHeightInset);
  const int list_height = main_get(f, main_window::kExamplesList, Prop::height);
  main_set(f, main_window::kLibraryTree, Prop::height, list_height);
  main_set(f, main_window::kPropertyGrid, Prop::height, list_height - 23);
  main_set(f, main_window::kEventList, Prop::top, list_height - 20);
  place_property_editors(f);
  // The design view follows the tab area it lies over.
  if (!start_page_shown(f)) place_designer_over_tabs(f);
}

void keep_room_for_every_control(Forms& f) {
  const int toolbars = std::max(main_get(f, main_window::kToolbar1, Prop::client_width),
                                main_get(f, main_window::kToolbar2, Prop::client_width));
  const int switches =
      main_get(f, main_window::kEnglishModeBox, Prop::left) + main_get(f, main_window::kEnglishModeBox, Prop::width);
  // The tab area ends at the splitter, two thirds down the client area.
  constexpr int kTabHeight = kGridHeightInset + 3 * kPropertyGridRowHeight + 2;
  set(f, kMainWindowRef, Prop::min_client_width, std::max(toolbars, switches) + kInfoWidthInset);
  set(f, kMainWindowRef, Prop::min_client_height, (kTabHeight + kTabAreaAboveSplitter) * 3 / 2 + 1);
}

void bind_layout_handlers(Forms& f) {
  f.bind(WindowId::main, "", EventKind::moved, [&f](EventArgs&) { on_main_window_moved(f); });
  f.bind(WindowId::main, "", EventKind::resized, [&f](EventArgs&) { on_main_window_resized(f); });
  f.bind(WindowId::main, gb(main_window::kSplitter), EventKind::splitter_dragged,
         [&f](EventArgs& a) { on_main_splitter_moved(f, a.index); });
  f.bind(WindowId::main, gb(main_window::kComponentBoxScrollBar), EventKind::scroll_changed,
         [&f](EventArgs&) { fit_tools_in_component_box(f); });
}

}  // namespace corvane::app
