#include "app/program.h"

#include <string>

#include "app/colour_tool.h"
#include "app/interface_colours.h"
#include "app/layout.h"
#include "app/settings_window.h"
#include "app/shell_commands.h"
#include "app/shell_logic.h"
#include "app/toolbar2.h"
#include "designer/canvas.h"
#include "designer/component_menu.h"
#include "designer/designer_window.h"
#include "designer/hooks.h"
#include "designer/selection_handlers.h"
#include "editors/edit_commands.h"
#include "editors/editor_setup.h"
#include "editors/find_window.h"
#include "editors/hint_editors.h"
#include "editors/palettes.h"
#include "events/event_choice.h"
#include "events/event_lists.h"
#include "model/program_state.h"
#include "platform/bootstrap.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "project/design_document.h"
#include "project/dialect_document.h"
#include "project/project_tabs.h"
#include "project/start_page.h"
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

constexpr int kToolbarDisabled = 4;
constexpr int kPropertyGridRows = 17;       // the table's rows 0 to 16 are the most
constexpr int kPropertyGridRowHeight = 20;  // as the form places the editor controls

void disable_toolbar_buttons(Forms& f, std::string_view toolbar,
                             std::initializer_list<int> buttons) {
  const ComponentRef ref = main_control(f, toolbar);
  for (int index : buttons) f.set_toolbar_button_state(ref, index, kToolbarDisabled);
}

// An HTML editor's 25-pixel line-number margin, the hypertext lexer and the
// colours of tags, text and attributes.
void prepare_html_editor(Forms& f, ComponentRef ref) {
  if (platform::CodeEditor* editor = f.editor(ref))
    editors::set_up_dialect_editor(*editor, editors::EditorLanguage::html);
}

// The property grid's design: a header row and room for the longest kind's
// rows, in two columns (the names, the values), rows as high as the editor
// controls' places expect, in the grid's present colours. Every fill of the grid resets it to this
// design, so the colours of the settings become part of it.
void design_property_grid(Forms& f) {
  const ComponentRef grid = main_control(f, "高级表格1");
  platform::GridDesign design;
  design.back_colour = f.get_int(grid, Prop::back_colour);
  design.text_colour = f.get_int(grid, Prop::text_colour);
  design.header_colour = f.get_int(grid, Prop::header_colour);
  design.rows = kPropertyGridRows;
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
    const ComponentRef info = main_control(f, "信息_编辑框");
    const Text shown = f.get_text(info, Prop::caption);
    f.set_text(info, Prop::caption, shown.empty() ? incomplete_settings_note()
                                                  : shown + "\r\n" + incomplete_settings_note());
  }
  ProgramState& st = state();
  st.syntax_hints_enabled = s.syntax_hints_enabled;
  st.hint_list_back_colour = s.hint_list_back_colour;
  st.hint_list_text_colour = s.hint_list_text_colour;
  st.hint_list_text_back_colour = s.hint_list_text_back_colour;
  design_property_grid(f);
}

void place_property_editors(Forms& f) {
  const int grid_height = f.get_int(main_control(f, "高级表格1"), Prop::height);
  for (const EditorPlace& p : property_editor_places(grid_height)) {
    const ComponentRef ref = main_control(f, p.name);
    f.set_int(ref, Prop::left, p.left);
    if (p.width >= 0) f.set_int(ref, Prop::width, p.width);
  }
}

void load_examples_list(Forms& f) {
  const ComponentRef list = main_control(f, "例程_列表框");
  f.clear_items(list);
  ExamplesListing listing = list_examples_folder(examples_folder_text(state().run_dir));
  for (const Text& name : listing.listed_names) f.add_item(list, name);
  state().example_paths = std::move(listing.paths);
}

void register_arrow_hotkeys(Forms& f) {
  const ComponentRef label = main_control(f, "返回事件_标签");
  for (int key = 37; key <= 40; ++key) f.register_hot_key(key, label, kDesignerWindow);
}

void exit_program(Forms& f) {
  if (project::confirm_leaving_all_documents(f)) f.destroy_window(kMainWindow);
}

void on_main_window_created(Forms& f) {
  ProgramState& s = state();
  design_property_grid(f);
  // The reference tree's nodes belong to the form.
  reference::fill_library_tree(f);
  // 1. Fill the screen's available area, frame and all (the panels of the
  // desktop stay clear); the moved and resized handlers lay out the panes
  // in the client area the window gets.
  const platform::ScreenArea area = f.services().available_area();
  f.set_int(kMainWindowRef, Prop::left, area.left);
  f.set_int(kMainWindowRef, Prop::top, area.top);
  f.set_int(kMainWindowRef, Prop::width, area.width);
  f.set_int(kMainWindowRef, Prop::height, area.height);
  // 2. The first banner slogan.
  const ComponentRef banner = main_control(f, "广告标签");
  f.set_text(banner, Prop::caption, GB("欢迎来到：Corvane 编程世界"));
  // 3, 4. The layout adjustments of the running system.
  get_os_version_name(s.os_version_name);
  const LayoutAdjustments adjust = layout_adjustments_for(s.os_version_name);
  s.info_width_adjust = adjust.info_width_adjust;
  s.tab_width_adjust = adjust.tab_width_adjust;
  s.info_height_adjust = adjust.info_height_adjust;
  s.start_page_top_adjust = adjust.start_page_top_adjust;
  // 5, 6. Settings and the grid's editor controls.
  load_interface_colours(f);
  place_property_editors(f);
  // 7. The switches and the banner on the toolbar's background.
  const int toolbar_back = f.get_int(main_control(f, "工具条1"), Prop::back_colour);
  f.set_int(main_control(f, "中文模式_选择框"), Prop::back_colour, toolbar_back);
  f.set_int(main_control(f, "英文模式_选择框"), Prop::back_colour, toolbar_back);
  f.set_int(banner, Prop::back_colour, toolbar_back);
  // 8. The designer window, loaded hidden; its created handler runs inside.
  f.load_window(kDesignerWindow, kMainWindow);
  apply_pending_designer_writes(f);
  project::load_start_page_pictures(f);
  set_visible(f, kDesignerWindowRef, false);
  // 9. The HTML editor and its conversion side editor.
  const ComponentRef html = main_control(f, "HTML_代码编辑框");
  prepare_html_editor(f, html);
  prepare_html_editor(f, main_control(f, "HTML_转换_代码编辑框"));
  // 10, 11.
  set_visible(f, main_control(f, "组件箱_分组框"), false);
  f.set_int(main_control(f, "信息提示高级选择夹"), Prop::current_item, 0);
  // 12. The other dialect editors where the HTML editor is.
  const std::string_view dialect_editors[] = {"CSS_代码编辑框", "JS_代码编辑框",
                                              "ASP_代码编辑框", "VS_代码编辑框",
                                              "PHP_代码编辑框"};
  for (Prop p : {Prop::left, Prop::top, Prop::width, Prop::height}) {
    const int value = f.get_int(html, p);
    for (std::string_view name : dialect_editors) f.set_int(main_control(f, name), p, value);
  }
  // 13. The side editors over the right half.
  for (std::string_view name :
       {"HTML_转换_代码编辑框", "CSS_转换_代码编辑框", "JS_转换_代码编辑框"}) {
    const ComponentRef side = main_control(f, name);
    f.set_int(side, Prop::top, f.get_int(html, Prop::top));
    f.set_int(side, Prop::left, f.get_int(html, Prop::left));
    f.set_int(side, Prop::width, f.get_int(html, Prop::width) / 2);
    f.set_int(side, Prop::height, f.get_int(html, Prop::height));
  }
  // 14, 15.
  f.set_int(html, Prop::width, tab_page_editor_width(f));
  f.set_int(main_control(f, "工具条1"), Prop::width, main_client_width(f));
  // 16. Chinese mode.
  f.set_int(main_control(f, "中文模式_选择框"), Prop::checked, 1);
  f.set_int(main_control(f, "英文模式_选择框"), Prop::checked, 0);
  // 17. Every editor and the hyperlink box hidden.
  for (std::string_view name :
       {"HTML_代码编辑框", "HTML_转换_代码编辑框", "CSS_代码编辑框", "CSS_转换_代码编辑框",
        "JS_转换_代码编辑框", "JS_代码编辑框", "ASP_代码编辑框", "VS_代码编辑框",
        "PHP_代码编辑框", "超级链接框1"}) {
    set_visible(f, main_control(f, name), false);
  }
  // 18. Only the HTML page of the project tabs.
  const ComponentRef project_tabs = main_control(f, "项目_高级选择夹");
  for (int page = 1; page <= 5; ++page) f.set_sub_page_hidden(project_tabs, page, 1);
  // 19. The second toolbar's document buttons.
  disable_toolbar_buttons(f, "工具条2", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // 20. The examples.
  load_examples_list(f);
  // 21, 22.
  f.set_int(main_control(f, "矩形条_颜色选择器"), Prop::colour, kWhite);
  set_visible(f, main_control(f, "返回事件_标签"), false);
  // 23. The tag names the HTML hints offer.
  s.html_tag_names = split_at_delimiter(html_tag_name_text(), "\r\n");
  // 24. Undo, redo and compile wait for a document.
  disable_toolbar_buttons(f, "工具条1", {8, 9, 14});
  // 25. Hint lists and palettes hidden.
  for (std::string_view name :
       {"HTML_语法提示_超级列表框", "CSS_语法提示_超级列表框", "JS_语法提示_超级列表框",
        "配色版_HTML_分组框", "配色版_CSS_分组框", "配色版_JS_分组框"}) {
    set_visible(f, main_control(f, name), false);
  }
  editors::show_hint_pictures(f);
  show_toolbar1_pictures(f);
}

void bind_program_handlers(Forms& f) {
  f.bind(kMainWindow, "", EventKind::created, [&f](EventArgs&) { on_main_window_created(f); });
  f.bind(kMainWindow, gb("退出"), EventKind::menu_item, [&f](EventArgs&) { exit_program(f); });
  f.bind(kMainWindow, "", EventKind::may_close,
         [&f](EventArgs& a) { a.refuse = !project::confirm_leaving_all_documents(f); });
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
  project::bind_project_tabs(f);
  bind_toolbar2(f);
  bind_settings_window(f);
  bind_colour_tool(f);
  project::bind_start_page(f);
  project::bind_design_document(f);
  project::bind_dialect_documents(f);
  events::bind_event_list(f);
  editors::bind_hint_editors(f);
  editors::bind_palettes(f);
  editors::bind_edit_commands(f);
  editors::bind_find_window(f);
  bind_shell_commands(f);
  reference::bind_library_tree(f);
  properties::bind_property_grid(f);
}

void start_program(Forms& f, const Text& run_dir) {
  allocate_program_globals();
  {
    // Built once at start and dropped; the reference tree's lookups use the
    // same index, built here.
    std::vector<Text> names, docs;
    reference::build_js_reference_tables(names, docs);
  }
  platform::set_exit_routine(free_program_globals);
  state().run_dir = run_dir;
  bind_program_handlers(f);
  f.load_window(kMainWindow, 0);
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
