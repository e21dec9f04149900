#include "documents/start_page.h"

#include <string>

#include "designer/selection.h"
#include "events/event_lists.h"
#include "editors/edit_commands.h"
#include "editors/editor_setup.h"
#include "editors/hint_editors.h"
#include "window_data/designer_window.h"
#include "window_data/form_def.h"
#include "window_data/main_window.h"
#include "model/program_files.h"
#include "model/program_state.h"
#include "documents/design_document.h"
#include "documents/dialect_document.h"
#include "documents/new_html_page.h"
#include "documents/project_tabs.h"
#include "properties/page_properties.h"
#include "properties/property_editors.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace corvane::documents {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;
using ui::designer_control;
using ui::kDesignerWindowRef;
using ui::kMainWindowRef;
using ui::main_control;
using ui::set_visible;

namespace {

constexpr int kStartWidth = 552, kStartHeight = 415;

// What the start page is about to cover, to show it again when the start
// page is left without a new document; shown again over itself, the start
// page keeps what it covered.
void remember_tabs(Forms& f) {
  ProgramState& s = state();
  if (start_page_showing(f)) return;
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  if (!f.get_bool(tabs, Prop::visible)) {
    s.tabs_behind_start_page.reset();
    return;
  }
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  s.tabs_behind_start_page = ProgramState::TabsLook{
      .page = f.get_int(tabs, Prop::current_item),
      .canvas_left = f.get_int(canvas, Prop::left),
      .canvas_top = f.get_int(canvas, Prop::top),
  };
}

// The start page panel in front in place of the project tabs; the property
// grid waits for a page.
void bring_start_page_forward(Forms& f) {
  const ComponentRef panel = designer_control(f, designer_window::kStartPage);
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  // (The designer window cannot be maximised: nothing to restore.)
  f.bring_to_front(panel);
  set_visible(f, panel, true);
  f.set_int(tabs, Prop::current_item, 0);
  set_visible(f, tabs, false);
  state().current_dialect = Dialect::html;
  f.set_bool(main_control(f, main_window::kPropertyGrid), Prop::disabled, true);
}

// The designer window at the start page's size over the project tab area,
// which it stands in for.
void place_start_page_window(Forms& f) {
  ui::place_start_page_designer(f);
  f.set_int(kDesignerWindowRef, Prop::width, kStartWidth);
  f.set_int(kDesignerWindowRef, Prop::height, kStartHeight);
  set_visible(f, kDesignerWindowRef, true);
}

// The start page has no editor, scroll bars or frame; the canvas fills the window.
void strip_design_view(Forms& f) {
  set_visible(f, main_control(f, main_window::kHtmlSideEditor), false);
  set_visible(f, designer_control(f, designer_window::kHorizontalScrollBar), false);
  set_visible(f, designer_control(f, designer_window::kVerticalScrollBar), false);
  f.set_int(kDesignerWindowRef, Prop::border_style, 2);
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  f.set_int(canvas, Prop::width, f.get_int(kDesignerWindowRef, Prop::width));
  f.set_int(canvas, Prop::height, f.get_int(kDesignerWindowRef, Prop::height));
}

// The document buttons wait for a document.
void disable_document_buttons(Forms& f) {
  using B2 = main_window::Toolbar2Button;
  for (int b = static_cast<int>(B2::edit); b <= static_cast<int>(B2::leave_conversion); ++b)
    ui::set_toolbar_button_enabled(f, static_cast<B2>(b), false);
  ui::set_toolbar_button_enabled(f, main_window::Toolbar1Button::blank, false);
}

// The start page shows the title and colour of a new page, not those of
// the page left behind it, whose title, colour and picture stay where the
// page keeps them.
void cover_page_look(Forms& f) {
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  state().start_page_covers_page = true;
  f.set_text(kDesignerWindowRef, Prop::caption, new_page_title());
  if (const int colour = default_canvas_colour(); colour >= 0) f.set_int(canvas, Prop::back_colour, colour);
  f.set_picture(canvas, {});
}

// The grid shows the rows of the page the start page begins, not live: the
// title, colour and size the start page shows and no picture, not those of
// the page behind it.
void show_new_page_rows(Forms& f) {
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  properties::PageView page = properties::canvas_page_view(f);
  page.title = new_page_title();
  page.width = f.get_int(canvas, Prop::width);
  page.height = f.get_int(canvas, Prop::height);
  page.colour_text = ui::colour_text(f.get_int(canvas, Prop::back_colour));
  page.picture_path.clear();
  properties::show_page_rows(f, page);
}

}  // namespace

int default_canvas_colour() {
  if (const window_data::WindowDef* def = window_data::window_def(WindowId::designer))
    for (const window_data::ControlDef& c : def->controls)
      if (c.name == designer_window::kCanvas) return c.back_colour;
  return -1;
}

bool start_page_showing(Forms& f) {
  return f.get_bool(kDesignerWindowRef, Prop::visible) &&
         f.get_bool(designer_control(f, designer_window::kStartPage), Prop::visible);
}

void hide_start_page(Forms& f) {
  set_visible(f, designer_control(f, designer_window::kStartPage), false);
  ProgramState& s = state();
  s.tabs_behind_start_page.reset();
  if (!s.start_page_covers_page) return;
  s.start_page_covers_page = false;
  // The page behind shown as it is kept: its title, size, colour and picture.
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  ui::show_page_title(f);
  ui::fit_canvas_to_page(f);
  if (s.page_background_colour) f.set_int(canvas, Prop::back_colour, s.page_background_colour->rgb);
  // Quietly: the pane said why no picture shows when the page took the path.
  if (!s.page_background_picture_path.empty()) properties::show_picture_file(f, canvas, s.page_background_picture_path);
}

void load_start_page_pictures(Forms& f) {
  for (const DialectFacts& d : kDialectFacts)
    f.set_picture(designer_control(f, designer_window::start_picture(d.page + 1)), start_picture_jpeg(d.page + 1));
}

void show_start_page(Forms& f) {
  remember_tabs(f);
  remember_html_page_view(f);
  bring_start_page_forward(f);
  place_start_page_window(f);
  strip_design_view(f);
  disable_document_buttons(f);
  cover_page_look(f);
  show_new_page_rows(f);
  // The design model is emptied where its components are destroyed (a
  // new page or an open): the design behind the start page keeps its
  // records while the user may still go back to it.
  designer::select_page();
  events::list_events_in_front(f);  // none: no page shows
  set_visible(f, designer_control(f, designer_window::kStartPageBack), state().tabs_behind_start_page.has_value());
  editors::follow_shown_editor(f);  // no editor shows
}

bool leave_start_page(Forms& f) {
  ProgramState& s = state();
  if (!start_page_showing(f) || !s.tabs_behind_start_page) return false;
  const ProgramState::TabsLook behind = *s.tabs_behind_start_page;
  hide_start_page(f);
  // The page in front as choosing its tab shows it: the HTML page in the
  // view it had.
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  set_visible(f, tabs, true);
  f.set_int(tabs, Prop::current_item, behind.page);
  on_project_tab_changed(f);
  // The page keeps its place on the canvas (its size is kept with it).
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  f.set_int(canvas, Prop::left, behind.canvas_left);
  f.set_int(canvas, Prop::top, behind.canvas_top);
  // The grid shows the rows of the page behind again, live while its
  // design is in front (another dialect's tab leaves it waiting).
  if (behind.page == dialect_facts(Dialect::html).page) properties::show_page_properties(f);
  return true;
}

void new_document(Forms& f) { show_start_page(f); }

void open_selected_example(Forms& f) {
  const ComponentRef list = main_control(f, main_window::kExamplesList);
  const int index = f.get_int(list, Prop::current_item);
  if (index < 0) return;
  // Exactly the chosen file: the examples folder and the shown name.
  const Text name = f.item_text(list, index);
  const std::optional<int> type = example_document_type(name);
  if (!type) return;
  const Text path = examples_folder_text(state().run_dir) + name;
  const auto dialect = static_cast<Dialect>(*type);
  if (dialect == Dialect::html) {
    open_design_file_at(f, path);  // in the design view
    return;
  }
  // The example is the document's place from now on: a save writes it.
  open_dialect_file_at(f, dialect, path);
  // The hints offer their words even when the example was not loaded.
  editors::fill_hint_words(dialect, true);
}

void bind_start_page(Forms& f) {
  f.bind(WindowId::main, gb(main_window::kNewItem), EventKind::menu_item, [&f](EventArgs&) { new_document(f); });
  f.bind(WindowId::designer, gb(designer_window::kStartPageBack), EventKind::clicked,
         [&f](EventArgs&) { leave_start_page(f); });
  f.bind(WindowId::designer, gb(designer_window::start_picture(1)), EventKind::left_down,
         [&f](EventArgs&) { new_html_page(f); });
  f.bind(WindowId::main, gb(main_window::kExamplesList), EventKind::item_selected,
         [&f](EventArgs&) { open_selected_example(f); });
}

}  // namespace corvane::documents
