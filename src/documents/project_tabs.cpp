#include "documents/project_tabs.h"

#include <string>

#include "designer/selection.h"
#include "editors/edit_commands.h"
#include "editors/editor_setup.h"
#include "events/event_lists.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "properties/page_properties.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace corvane::documents {

using namespace ui;

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

using B = main_window::Toolbar2Button;

void set_toolbar2(Forms& f, std::initializer_list<B> buttons, bool enabled) {
  for (B b : buttons) set_toolbar_button_enabled(f, b, enabled);
}

void hide_hints_and_palettes(Forms& f) {
  for (Dialect d : kHintDialects) {
    set_visible(f, main_control(f, main_window::dialect_controls(d).hint_list), false);
    set_visible(f, main_control(f, main_window::dialect_controls(d).palette), false);
  }
}

// The conversion side editor of `top` over the other two.
void side_editor_on_top(Forms& f, std::string_view top) {
  for (Dialect d : kDialects) {
    const std::string_view name = main_window::dialect_controls(d).side_editor;
    if (!name.empty() && name != top) f.send_to_back(main_control(f, name));
  }
  f.bring_to_front(main_control(f, top));
}

// The commands every page offers on its editor: the edit and view menus
// and the compile menu of both toolbars.
void enable_editor_commands(Forms& f) {
  set_toolbar2(f, {B::edit, B::view, B::compile}, true);
  set_toolbar_button_enabled(f, main_window::Toolbar1Button::compile, true);
}

bool start_page_shown(Forms& f) { return f.get_bool(designer_control(f, designer_window::kStartPage), Prop::visible); }

// The HTML page in the view it was left in: the designer window over it or
// its editor uncovered, and the component box beside them when it showed.
// The page keeps its size.
void show_html_page_view(Forms& f, const ProgramState::HtmlPageView& view) {
  const ComponentRef box = main_control(f, main_window::kComponentBox);
  set_visible(f, box, view.component_box);
  if (view.component_box) f.set_int(box, Prop::left, component_box_left(f));
  fit_html_code_area(f);
  if (view.design_view) {
    place_designer_window(f);
    place_designer_scroll_bars(f);
  }
  set_visible(f, kDesignerWindowRef, view.design_view);
}

void choose_html_page(Forms& f) {
  ProgramState& s = state();
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  // The HTML page's toolbar buttons, without the hints of the other pages.
  enable_editor_commands(f);
  set_toolbar2(f,
               {B::run, B::compile, B::component_box, B::design_window, B::code_area, B::convert, B::leave_conversion,
                B::preview},
               true);
  s.current_dialect = Dialect::html;
  hide_hints_and_palettes(f);
  side_editor_on_top(f, main_window::kHtmlSideEditor);
  // The tab keeps the document's name: it names where the page is saved.
  set_visible(f, tabs, true);
  f.set_int(tabs, Prop::width, project_tabs_width(f, -s.tab_width_adjust));
  f.set_bool(main_control(f, main_window::kPropertyGrid), Prop::disabled, false);
  f.set_sub_page_hidden(tabs, 0, 0);
  f.set_int(tabs, Prop::current_item, 0);
  // The HTML editor, in the view the page was left in.
  set_visible(f, main_control(f, main_window::kHtmlEditor), true);
  show_html_page_view(f, s.html_page_view);
  // The page selected, its rows read once the page stands in its view again
  // (the start page may have left the canvas at its own size), and its
  // events: what a pick or a typed row binds is what the grid shows.
  designer::select_page();
  properties::show_page_properties(f);
  events::list_events_in_front(f);
  // Away from the start page the design view scrolls and has a border.
  if (!start_page_shown(f)) {
    set_visible(f, designer_control(f, designer_window::kHorizontalScrollBar), true);
    set_visible(f, designer_control(f, designer_window::kVerticalScrollBar), true);
    f.set_int(kDesignerWindowRef, Prop::border_style, 1);
  }
}

// The page of any dialect but HTML.
void choose_dialect_page(Forms& f, Dialect d) {
  remember_html_page_view(f);
  // The page's editor shown, and the toolbar buttons a code page offers.
  set_visible(f, main_control(f, main_window::dialect_controls(d).editor), true);
  set_visible(f, main_control(f, main_window::kComponentBox), false);
  offer_code_page_commands(f);
  state().current_dialect = d;
  // (The designer window has no control box of its own to switch on.)
  set_visible(f, kDesignerWindowRef, false);
  // The grid's rows wait for the HTML page's design and the event list
  // offers nothing: nothing chosen here reaches a page not shown.
  properties::idle_property_grid(f);
  events::list_events_in_front(f);
  // A page with a conversion view brings its own side editor to the top;
  // one that stands beside its editor (the script's) shows there.
  const std::string_view side_name = main_window::dialect_controls(d).side_editor;
  if (side_name.empty()) return;
  hide_hints_and_palettes(f);
  side_editor_on_top(f, side_name);
  if (dialect_facts(d).conversion == ConversionView::beside_editor) {
    const ComponentRef side = main_control(f, side_name);
    f.set_int(side, Prop::left, f.get_int(main_control(f, main_window::dialect_controls(d).editor), Prop::width) + 1);
    set_visible(f, side, true);
  }
}

}  // namespace

void remember_html_page_view(Forms& f) {
  // Only the HTML page shows the designer window or the component box; the
  // code view without the box says so itself when it is chosen.
  if (start_page_shown(f)) return;
  const bool design_view = f.get_bool(kDesignerWindowRef, Prop::visible);
  const bool component_box = f.get_bool(main_control(f, main_window::kComponentBox), Prop::visible);
  if (design_view || component_box) state().html_page_view = {design_view, component_box};
}

void offer_code_page_commands(Forms& f) {
  enable_editor_commands(f);
  set_toolbar2(f, {B::run, B::component_box, B::design_window, B::code_area}, false);
  set_toolbar2(f, {B::convert, B::leave_conversion}, true);
}

void on_project_tab_changed(Forms& f) {
  const std::optional<Dialect> dialect =
      dialect_of_page(f.get_int(main_control(f, main_window::kProjectTabs), Prop::current_item));
  if (!dialect) return;
  if (*dialect == Dialect::html) choose_html_page(f);
  else choose_dialect_page(f, *dialect);
  // The edit commands act on the editor now in front.
  editors::follow_shown_editor(f);
}

namespace {

// The component box at the client area's right, as the layout puts it, and
// the HTML editor beside it.
void place_component_box(Forms& f) {
  const ComponentRef box = main_control(f, main_window::kComponentBox);
  set_visible(f, box, true);
  f.set_int(box, Prop::left, component_box_left(f));
  fit_html_code_area(f);
}

}  // namespace

void show_component_box(Forms& f) {
  place_component_box(f);
  // The design view makes room for the box again, as the HTML tab lays it out.
  if (!f.get_bool(designer_control(f, designer_window::kStartPage), Prop::visible)) lay_out_design_view(f);
}

void show_design_view(Forms& f) {
  state().html_page_view = {};
  set_visible(f, main_control(f, main_window::kHtmlEditor), true);
  place_component_box(f);
  // Over the whole editor up to the box; the page keeps its size.
  place_designer_window(f);
  place_designer_scroll_bars(f);
  set_visible(f, kDesignerWindowRef, true);
  editors::follow_shown_editor(f);
  f.activate_window(WindowId::designer);  // the arrow keys move the selection
}

void show_code_view(Forms& f) {
  state().current_dialect = Dialect::html;
  state().html_page_view = {.design_view = false, .component_box = false};
  const ComponentRef editor = main_control(f, main_window::kHtmlEditor);
  set_visible(f, editor, true);
  set_visible(f, main_control(f, main_window::kComponentBox), false);
  set_visible(f, kDesignerWindowRef, false);
  // Across its page, beside the conversion side editor while that shows.
  fit_html_code_area(f);
  editors::follow_shown_editor(f);
  f.set_focus(editor);  // the keys typed next go into the page source
}

bool close_conversion_side(Forms& f, Dialect d) {
  const std::string_view side_name = main_window::dialect_controls(d).side_editor;
  if (side_name.empty()) return false;
  const ComponentRef side = main_control(f, side_name);
  const bool was_open = f.get_bool(side, Prop::visible);
  set_visible(f, side, false);
  if (d == Dialect::html) fit_html_code_area(f);
  else
    f.set_int(main_control(f, main_window::dialect_controls(d).editor), Prop::width,
              f.get_int(main_control(f, main_window::kProjectTabs), Prop::width));
  return was_open;
}

// The one way to a document's conversion state.
struct ConversionAccess {
  static bool& shown(Dialect d) { return state().document(d).conversion.shown; }
  static Text& source(Dialect d) { return state().document(d).conversion.source; }
};

bool conversion_shown(Dialect d) { return ConversionAccess::shown(d); }

const Text& conversion_source(Dialect d) { return ConversionAccess::source(d); }

void take_conversion(Dialect d, const Text& source) {
  ConversionAccess::shown(d) = true;
  ConversionAccess::source(d) = source;
}

void leave_conversion(Dialect d) { ConversionAccess::shown(d) = false; }

void forget_conversion(Forms& f, Dialect d) {
  const std::string_view side_name = main_window::dialect_controls(d).side_editor;
  if (side_name.empty()) return;
  ConversionAccess::shown(d) = false;
  ConversionAccess::source(d).clear();
  if (f.get_bool(main_control(f, side_name), Prop::visible)) close_conversion_side(f, d);
}

void bind_project_tabs(Forms& f) {
  f.bind(WindowId::main, gb(main_window::kProjectTabs), EventKind::tab_changed,
         [&f](EventArgs&) { on_project_tab_changed(f); });
}

}  // namespace corvane::documents
