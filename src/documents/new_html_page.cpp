#include "documents/new_html_page.h"

#include <array>
#include <string>
#include <vector>

#include "designer/clear_surface.h"
#include "designer/page_refresh.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "designer/selection.h"
#include "editors/edit_commands.h"
#include "editors/editor_setup.h"
#include "events/event_lists.h"
#include "window_data/designer_window.h"
#include "window_data/form_def.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "documents/design_document.h"
#include "documents/document_file.h"
#include "documents/project_tabs.h"
#include "documents/start_page.h"
#include "properties/page_properties.h"
#include "properties/property_editors.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace corvane::documents {

using platform::Forms;
using platform::Prop;
using ui::designer_control;
using ui::kDesignerWindowRef;
using ui::kMainWindowRef;
using ui::main_control;
using ui::set_visible;

namespace {

// The HTML project shown with the designer window over it.
void show_html_project(Forms& f) {
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  const ComponentRef box = main_control(f, main_window::kComponentBox);
  state().html_page_view = {};  // the design view with the component box
  // The project tab, named for an untitled page, in place of the start page.
  set_visible(f, tabs, true);
  f.set_sub_page_hidden(tabs, 0, 0);
  f.set_sub_page_title(tabs, 0, document_name(Dialect::html));
  hide_start_page(f);
  set_visible(f, main_control(f, main_window::kHtmlEditor), false);
  // The new page's size is the canvas's as the design view lays it out now;
  // from here on only the user's own edit changes it.
  ui::lay_out_design_view(f);
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  state().page_size = std::array<int, 2>{f.get_int(canvas, Prop::width), f.get_int(canvas, Prop::height)};
  // The designer window and the page's rows.
  set_visible(f, kDesignerWindowRef, true);
  f.set_bool(main_control(f, main_window::kPropertyGrid), Prop::disabled, false);
  properties::show_page_properties(f);
  using B2 = main_window::Toolbar2Button;
  for (int b = static_cast<int>(B2::program); b <= static_cast<int>(B2::help); ++b)
    ui::set_toolbar_button_enabled(f, static_cast<B2>(b), true);
  ui::set_toolbar_button_enabled(f, main_window::Toolbar1Button::blank, true);
  ui::set_toolbar_button_enabled(f, main_window::Toolbar1Button::compile, true);
  f.set_int(tabs, Prop::current_item, 0);
  f.set_int(box, Prop::left, ui::component_box_left(f));
  events::list_window_events(f);
}

// A new page starts from the defaults: no background colour or picture of
// the previous page reaches the canvas, the grid or the page's body tag.
void reset_page_background(Forms& f) {
  ProgramState& s = state();
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  if (const int colour = default_canvas_colour(); colour >= 0) f.set_int(canvas, Prop::back_colour, colour);
  s.page_background_colour.reset();  // the canvas's own, once the page's rows show
  properties::take_page_picture(f, {});
}

// The page selected and the component box shown, the start page gone.
void show_component_box_for_page(Forms& f) {
  state().current_dialect = Dialect::html;
  designer::select_page();
  hide_start_page(f);
  set_visible(f, main_control(f, main_window::kComponentBox), true);
  f.set_int(kDesignerWindowRef, Prop::border_style, 1);
}

// A new page starts empty with its own history: undo never brings back
// the old one.
void start_empty_page_source(Forms& f) {
  if (platform::CodeEditor* editor = f.editor(main_control(f, main_window::kHtmlEditor))) {
    editor->clear_all();
    editor->clear_undo_history();
  }
}

// The design model goes with the components, so that its records always
// describe what is on the canvas: the new page counts from 1 again and
// carries no records, combo box items or bound events of the old one.
void forget_old_design() {
  ProgramState& s = state();
  for (int& counter : s.design.counter) counter = 0;
  for (std::vector<DesignRecord>& records : s.design.records) records.clear();
  s.design.combo_items.clear();
  s.design.code_names.clear();
  s.forget_bound_events();
  s.page_size.reset();
}

// The design view scrolls; its size is where a new page starts.
void show_scroll_bars_from_start_size(Forms& f) {
  ProgramState& s = state();
  set_visible(f, designer_control(f, designer_window::kHorizontalScrollBar), true);
  set_visible(f, designer_control(f, designer_window::kVerticalScrollBar), true);
  s.surface.designer_initial_width = f.get_int(kDesignerWindowRef, Prop::width);
  s.surface.designer_initial_height = f.get_int(kDesignerWindowRef, Prop::height);
}

}  // namespace

void new_html_page(Forms& f) {
  // Unsaved work of the page is offered a save; a cancel keeps the design
  // and the page source, and the documents the start page covers come back
  // as they were. A page as saved goes without a question.
  if (!confirm_leaving_html_document(f)) {
    leave_start_page(f);
    return;
  }
  show_component_box_for_page(f);
  start_empty_page_source(f);
  forget_conversion(f, Dialect::html);
  // No place and no file of its own yet: the first save asks for a name.
  forget_document_file(Dialect::html, GB("无标题.QeHTML"));
  set_unkept_files(Dialect::html, {});
  state().page_before_english.clear();  // nor is the old page the way back from English mode
  designer::clear_design_surface(f);
  reset_page_background(f);
  forget_old_design();
  designer::select_page();
  show_html_project(f);
  show_scroll_bars_from_start_size(f);
  editors::follow_shown_editor(f);
  // The preview shows the new, empty page, not the old one.
  if (designer::dynamic_generation_on(f)) designer::refresh_live_preview(f);
}

}  // namespace corvane::documents
