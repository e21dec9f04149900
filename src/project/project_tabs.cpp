/*
 * Rearranges the main window when another project tab is chosen. The tab_changed event leads to
 * on_project_tab_changed, which reads the page number and sends page 0 to the HTML set-up, with
 * the designer window and page properties, and pages 1 to 5 to the dialect set-up, which hides the
 * designer and the component box. Both record the dialect in the shared program state, and the
 * undo buttons are then matched to the page's editor.
 */
#include "project/project_tabs.h"

#include <array>
#include <string>

#include "editors/editor_setup.h"
#include "events/event_lists.h"
#include "model/program_state.h"
#include "properties/page_properties.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/main_window.h"

namespace corvane::project {

using namespace ui;

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

constexpr int kDisabled = 4;

// Indexed by the tab's page number, so the order has to follow the tabs.
constexpr std::array<std::string_view, 6> kPageDialects = {"HTML", "CSS", "JS", "ASP", "VS", "PHP"};

void set_toolbar2(Forms& f, std::initializer_list<int> buttons, bool enabled) {
  const ComponentRef bar = main_control(f, "工具条2");
  for (int b : buttons) f.set_toolbar_button_state(bar, b, enabled ? 0 : kDisabled);
}

void hide_hints_and_palettes(Forms& f) {
  for (std::string_view name :
       {"HTML_语法提示_超级列表框", "CSS_语法提示_超级列表框", "JS_语法提示_超级列表框",
        "配色版_HTML_分组框", "配色版_CSS_分组框", "配色版_JS_分组框"}) {
    set_visible(f, main_control(f, name), false);
  }
}

// The conversion side editor of `top` over the other two.
void side_editor_on_top(Forms& f, std::string_view top) {
  for (std::string_view name : {"HTML_转换_代码编辑框", "CSS_转换_代码编辑框", "JS_转换_代码编辑框"})
    if (name != top) f.send_to_back(main_control(f, name));
  f.bring_to_front(main_control(f, top));
}

void choose_html_page(Forms& f) {
  ProgramState& s = state();
  const ComponentRef tabs = main_control(f, "项目_高级选择夹");
  // 1 to 5.
  set_toolbar2(f, {3, 4, 5, 6, 7, 8, 9, 10}, true);
  s.current_dialect = "HTML";
  set_visible(f, kDesignerWindowRef, true);
  hide_hints_and_palettes(f);
  side_editor_on_top(f, "HTML_转换_代码编辑框");
  // 6. The tab keeps the document's name: it names where the page is saved.
  set_visible(f, tabs, true);
  // 7, 8.
  lay_out_design_view(f);
  // 9 to 11.
  set_visible(f, kDesignerWindowRef, true);
  f.set_bool(main_control(f, "高级表格1"), Prop::disabled, false);
  properties::show_page_properties(f);
  f.set_sub_page_hidden(tabs, 0, 0);
  f.set_int(tabs, Prop::current_item, 0);
  // 12.
  const ComponentRef box = main_control(f, "组件箱_分组框");
  f.set_int(box, Prop::left, component_box_left(f));
  // 13, 14.
  events::list_window_events(f);
  set_visible(f, main_control(f, "HTML_代码编辑框"), true);
  // 15.
  if (!f.get_bool(designer_control(f, "新建窗口_画板"), Prop::visible)) {
    set_visible(f, designer_control(f, "横向滚动条1"), true);
    set_visible(f, designer_control(f, "纵向滚动条1"), true);
    f.set_int(kDesignerWindowRef, Prop::border_style, 1);
  }
}

// Expects a page from 1 to 5, which the caller checks; it indexes kPageDialects directly.
void choose_dialect_page(Forms& f, int page) {
  // 1 to 3.
  set_visible(f, main_control(f, dialect_editor_name(kPageDialects[page])), true);
  set_visible(f, main_control(f, "组件箱_分组框"), false);
  // Buttons 3 and 5 to 7 go off, 4, 8 and 9 on. Button 10, which the HTML page enables, keeps its
  // state.
  set_toolbar2(f, {3}, false);
  set_toolbar2(f, {4}, true);
  set_toolbar2(f, {5, 6, 7}, false);
  set_toolbar2(f, {8, 9}, true);
  state().current_dialect = Text(kPageDialects[page]);
  // 4. (The designer window has no control box of its own to switch on.)
  set_visible(f, kDesignerWindowRef, false);
  // 5.
  if (page == 1) {
    hide_hints_and_palettes(f);
    side_editor_on_top(f, "CSS_转换_代码编辑框");
  } else if (page == 2) {
    hide_hints_and_palettes(f);
    side_editor_on_top(f, "JS_转换_代码编辑框");
    const ComponentRef side = main_control(f, "JS_转换_代码编辑框");
    // Starts the side editor just past the script editor's width: a width of 600 puts it at 601.
    f.set_int(side, Prop::left, f.get_int(main_control(f, "JS_代码编辑框"), Prop::width) + 1);
    set_visible(f, side, true);
  }
}

}  // namespace

void on_project_tab_changed(Forms& f) {
  const int page = f.get_int(main_control(f, "项目_高级选择夹"), Prop::current_item);
  if (page == 0) {
    choose_html_page(f);
  } else if (page >= 1 && page <= 5) {
    choose_dialect_page(f, page);
  } else {
    // Leaves before the page number is used as an index below.
    return;
  }
  // The undo and redo buttons show the history of the editor now in front.
  if (const platform::CodeEditor* e = f.editor(main_control(f, dialect_editor_name(kPageDialects[static_cast<size_t>(page)]))))
    editors::refresh_undo_buttons(f, *e);
}

void bind_project_tabs(Forms& f) {
  // The handler keeps a reference to the Forms object, which has to outlive the binding.
  f.bind(kMainWindow, gb("项目_高级选择夹"), EventKind::tab_changed,
         [&f](EventArgs&) { on_project_tab_changed(f); });
}

}  // namespace corvane::project
