#include "app/program.h"

#include <string>

#include "app/colour_tool.h"
#include "app/interface_colours.h"
#include "app/window_layout.h"
#include "app/settings_handlers.h"
#include "app/shell_commands.h"
#include "app/shell_logic.h"
#include "app/toolbar2.h"
#include "designer/canvas.h"
#include "designer/component_menu.h"
#include "designer/design_view.h"
#include "designer/hooks.h"
#include "designer/page_refresh.h"
#include "designer/page_sync.h"
#include "designer/selection_handlers.h"
#include "editors/edit_commands.h"
#include "editors/editor_setup.h"
#include "editors/find_commands.h"
#include "editors/hint_editors.h"
#include "editors/hint_state.h"
#include "editors/palettes.h"
#include "events/event_choice.h"
#include "events/event_lists.h"
#include "window_data/main_window.h"
#include "model/kind_table.h"
#include "model/program_state.h"
#include "platform/bootstrap.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "documents/design_document.h"
#include "documents/dialect_document.h"
#include "documents/project_tabs.h"
#include "documents/start_page.h"
#include "properties/fill_properties.h"
#include "properties/grid_edit.h"
#include "properties/page_properties.h"
#include "reference/library_docs.h"
#include "reference/reference_tree.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace corvane::app {

using namespace ui;

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

// An HTML editor's 25-pixel line-number margin, the hypertext lexer and the
// colours of tags, text and attributes.
void prepare_html_editor(Forms& f, ComponentRef ref) {
  if (platform::CodeEditor* editor = f.editor(ref))
    editors::set_up_dialect_editor(*editor, dialect_facts(Dialect::html).language);
}

// The property grid's design: a header row and room for the longest kind's
// rows, in two columns (the names, the values), rows as high as the editor
// controls' places expect, in the grid's present colours. Every fill of the grid resets it to this
// design, so the colours of the settings become part of it.
void design_property_grid(Forms& f) {
  const ComponentRef grid = main_control(f, main_window::kPropertyGrid);
  platform::GridDesign design;
  design.back_colour = f.get_int(grid, Prop::back_colour);
  design.text_colour = f.get_int(grid, Prop::text_colour);
  design.header_colour = f.get_int(grid, Prop::header_colour);
  design.rows = kPropertyGridRowCount;
  design.columns = 2;
  design.fixed_rows = 1;
  design.row_height = kPropertyGridRowHeight;
  const int width = f.get_int(grid, Prop::width);
  design.column_width = width / 2 - 2;
  design.column_widths = {kPropertyNameColumnWidth, width - kPropertyNameColumnWidth - 4};
  f.set_grid_design(grid, design);
}

}  // namespace

void load_interface_colours(Forms& f) {
  const StartSettings s = start_settings_from_file(state().run_dir);
  apply_colour_writes(f, s.writes);
  if (s.incomplete) {
    const ComponentRef info = main_control(f, main_window::kInformationBox);
    const Text shown = f.get_text(info, Prop::caption);
    f.set_text(info, Prop::caption,
               shown.empty() ? incomplete_settings_note() : shown + "\r\n" + incomplete_settings_note());
  }
  ProgramState& st = state();
  st.syntax_hints_enabled = s.syntax_hints_enabled;
  st.hint_list_back_colour = s.hint_list_back_colour;
  st.hint_list_text_colour = s.hint_list_text_colour;
  st.hint_list_text_back_colour = s.hint_list_text_back_colour;
  design_property_grid(f);
}

void place_property_editors(Forms& f) {
  const ComponentRef grid = main_control(f, main_window::kPropertyGrid);
  const int cells_right = property_value_cells_right(f.get_int(grid, Prop::left), f.get_int(grid, Prop::width),
                                                     f.get_int(grid, Prop::client_width));
  for (const EditorPlace& p : property_editor_places(cells_right)) {
    const ComponentRef ref = main_control(f, p.name);
    f.set_int(ref, Prop::left, p.left);
    if (p.width >= 0) f.set_int(ref, Prop::width, p.width);
  }
  // Over their rows as the grid's new height shows them.
  properties::show_editors_over_rows(f);
}

void load_examples_list(Forms& f) {
  const ComponentRef list = main_control(f, main_window::kExamplesList);
  f.clear_items(list);
  ExamplesListing listing = list_examples_folder(examples_folder_text(state().run_dir));
  for (const Text& name : listing.listed_names) f.add_item(list, name);
  state().example_paths = std::move(listing.paths);
}

void register_arrow_hotkeys(Forms& f) {
  const ComponentRef label = main_control(f, main_window::kArrowKeyLabel);
  for (int key = 37; key <= 40; ++key) f.register_hot_key(key, label, WindowId::designer);
}

void exit_program(Forms& f) {
  if (documents::confirm_leaving_all_documents(f)) f.destroy_window(WindowId::main);
}

namespace {

// The whole available area of the screen, frame and all (the desktop's panels
// stay clear); the moved and resized handlers lay out the panes in the client
// area the window gets.
void fill_screen(Forms& f) {
  const platform::ScreenArea area = f.services().available_area();
  f.set_int(kMainWindowRef, Prop::left, area.left);
  f.set_int(kMainWindowRef, Prop::top, area.top);
  f.set_int(kMainWindowRef, Prop::width, area.width);
  f.set_int(kMainWindowRef, Prop::height, area.height);
}

void show_welcome_banner(Forms& f) {
  f.set_text(main_control(f, main_window::kBanner), Prop::caption, GB("欢迎来到：Corvane 编程世界"));
}

// The layout's corrections for the running system.
void apply_layout_adjustments(ProgramState& s) {
  get_os_version_name(s.os_version_name);
  const LayoutAdjustments adjust = layout_adjustments_for(s.os_version_name);
  s.info_width_adjust = adjust.info_width_adjust;
  s.tab_width_adjust = adjust.tab_width_adjust;
  s.info_height_adjust = adjust.info_height_adjust;
  s.start_page_top_adjust = adjust.start_page_top_adjust;
}

// The mode switches and the banner on the first toolbar's background.
void paint_switches_like_toolbar(Forms& f) {
  const int toolbar_back = f.get_int(main_control(f, main_window::kToolbar1), Prop::back_colour);
  f.set_int(main_control(f, main_window::kChineseModeBox), Prop::back_colour, toolbar_back);
  f.set_int(main_control(f, main_window::kEnglishModeBox), Prop::back_colour, toolbar_back);
  f.set_int(main_control(f, main_window::kBanner), Prop::back_colour, toolbar_back);
}

// The designer window, loaded hidden; its created handler runs inside.
void load_designer_window_hidden(Forms& f) {
  f.load_window(WindowId::designer, WindowId::main);
  apply_pending_designer_writes(f);
  documents::load_start_page_pictures(f);
  set_visible(f, kDesignerWindowRef, false);
}

// The component box hidden; the information tabs open on their first page.
void hide_component_box(Forms& f) {
  set_visible(f, main_control(f, main_window::kComponentBox), false);
  f.set_int(main_control(f, main_window::kInformationTabs), Prop::current_item, 0);
}

// The other dialect editors where the HTML editor is, the conversion side
// editors over its right half; then the HTML editor fills its tab page and
// the first toolbar spans the window.
void place_dialect_editors(Forms& f) {
  const ComponentRef html = main_control(f, main_window::dialect_controls(Dialect::html).editor);
  // Across their pages: the HTML editor's own width may leave room for the
  // component box or a conversion side editor.
  const int page_width = tab_page_editor_width(f);
  for (Prop p : {Prop::left, Prop::top, Prop::width, Prop::height}) {
    const int value = p == Prop::width ? page_width : f.get_int(html, p);
    for (Dialect d : kDialects)
      if (d != Dialect::html) f.set_int(main_control(f, main_window::dialect_controls(d).editor), p, value);
  }
  for (Dialect d : kDialects) {
    if (main_window::dialect_controls(d).side_editor.empty()) continue;
    const ComponentRef side = main_control(f, main_window::dialect_controls(d).side_editor);
    f.set_int(side, Prop::top, f.get_int(html, Prop::top));
    f.set_int(side, Prop::left, f.get_int(html, Prop::left));
    f.set_int(side, Prop::width, page_width / 2);
    f.set_int(side, Prop::height, f.get_int(html, Prop::height));
  }
  f.set_int(html, Prop::width, page_width);
  f.set_int(main_control(f, main_window::kToolbar1), Prop::width, main_client_width(f));
}

// Every editor and the hyperlink box hidden, and every page of the project
// tabs.
void hide_editors(Forms& f) {
  for (Dialect d : kDialects) {
    set_visible(f, main_control(f, main_window::dialect_controls(d).editor), false);
    if (!main_window::dialect_controls(d).side_editor.empty())
      set_visible(f, main_control(f, main_window::dialect_controls(d).side_editor), false);
  }
  set_visible(f, main_control(f, main_window::kHyperlinkBox), false);
  // No page of the project tabs until its document is started or opened.
  const ComponentRef project_tabs = main_control(f, main_window::kProjectTabs);
  for (const DialectFacts& d : kDialectFacts) f.set_sub_page_hidden(project_tabs, d.page, 1);
}

// The second toolbar's document buttons wait for a document.
void disable_document_buttons(Forms& f) {
  using B2 = main_window::Toolbar2Button;
  for (B2 b : {B2::edit, B2::view, B2::run, B2::compile, B2::component_box, B2::design_window, B2::code_area,
               B2::convert, B2::leave_conversion, B2::preview})
    set_toolbar_button_enabled(f, b, false);
}

// The bar colour picker starts white and the arrow key label hidden.
void reset_picker_and_arrow_label(Forms& f) {
  f.set_int(main_control(f, main_window::kBarColourPicker), Prop::colour, kWhite);
  set_visible(f, main_control(f, main_window::kArrowKeyLabel), false);
}

// Undo, redo and compile wait for a document.
void disable_undo_redo_compile(Forms& f) {
  using B1 = main_window::Toolbar1Button;
  for (B1 b : {B1::undo, B1::redo, B1::compile}) set_toolbar_button_enabled(f, b, false);
}

void hide_hint_lists_and_palettes(Forms& f) {
  for (Dialect d : kHintDialects) {
    set_visible(f, main_control(f, main_window::dialect_controls(d).hint_list), false);
    set_visible(f, main_control(f, main_window::dialect_controls(d).palette), false);
  }
}

}  // namespace

void on_main_window_created(Forms& f) {
  ProgramState& s = state();
  design_property_grid(f);
  reference::fill_library_tree(f);  // the reference tree's nodes belong to the form
  fill_screen(f);
  show_welcome_banner(f);
  apply_layout_adjustments(s);
  load_interface_colours(f);
  place_property_editors(f);
  paint_switches_like_toolbar(f);
  load_designer_window_hidden(f);
  prepare_html_editor(f, main_control(f, main_window::kHtmlEditor));
  prepare_html_editor(f, main_control(f, main_window::kHtmlSideEditor));
  hide_component_box(f);
  place_dialect_editors(f);
  designer::set_page_mode(f, PageMode::chinese);
  hide_editors(f);
  disable_document_buttons(f);
  load_examples_list(f);
  reset_picker_and_arrow_label(f);
  // The tags the HTML hints offer.
  editors::hint_state().html_tag_names = split_at_delimiter(html_tag_name_text(), "\r\n");
  disable_undo_redo_compile(f);
  editors::follow_shown_editor(f);  // no editor shows yet: the edit commands wait for one
  hide_hint_lists_and_palettes(f);
  editors::show_hint_pictures(f);
  show_toolbar1_pictures(f);
  keep_room_for_every_control(f);
}

void bind_program_handlers(Forms& f) {
  f.bind(WindowId::main, "", EventKind::created, [&f](EventArgs&) { on_main_window_created(f); });
  f.bind(WindowId::main, gb(main_window::kExitItem), EventKind::menu_item, [&f](EventArgs&) { exit_program(f); });
  f.bind(WindowId::main, "", EventKind::may_close,
         [&f](EventArgs& a) { a.refuse = !documents::confirm_leaving_all_documents(f); });
  designer::bind_designer_hooks({
      .show_component_properties = properties::fill_properties,
      .show_page_properties = properties::show_page_properties,
      .list_component_events = events::list_events,
      .list_page_events = events::list_window_events,
      .register_arrow_keys = register_arrow_hotkeys,
  });
  designer::bind_designer_window(f);
  designer::bind_design_surface(f);
  designer::bind_canvas(f);
  designer::bind_component_menu(f);
  bind_layout_handlers(f);
  documents::bind_project_tabs(f);
  bind_toolbar2(f);
  bind_settings_window(f);
  bind_colour_tool(f);
  documents::bind_start_page(f);
  documents::bind_design_document(f);
  documents::bind_dialect_documents(f);
  events::bind_event_list(f);
  editors::bind_hint_editors(f);
  editors::bind_palettes(f);
  editors::bind_edit_commands(f);
  editors::bind_find_window(f);
  bind_shell_commands(f);
  reference::bind_library_tree(f);
  properties::bind_property_grid(f);
}

void free_run_state() {
  // The preview's last write ends before the run's folders may go.
  designer::forget_live_preview();
  editors::free_hint_state();
  free_program_globals();
}

void start_program(Forms& f, const Text& run_dir) {
  allocate_program_globals();
  editors::allocate_hint_state();
  {
    // Built once at start and dropped; the reference tree's lookups use the
    // same index, built here.
    std::vector<Text> names, docs;
    reference::build_js_reference_tables(names, docs);
  }
  platform::set_exit_routine(free_run_state);
  state().run_dir = run_dir;
  bind_program_handlers(f);
  f.load_window(WindowId::main);
}

int run_program() {
  static int argc = 1;
  static char name[] = "corvane";
  static char* argv[] = {name, nullptr};
  platform::Application application(argc, argv);
  platform::QtServices services;
  Forms forms(services);
  start_program(forms, platform::Services::program_folder());
  application.run();
  return 0;
}

}  // namespace corvane::app
