/*
 * Switches the main window between the HTML design view and the five code-only pages. The tab
 * handler reads the current page number, hands it to one of two page routines and then refreshes
 * the undo and redo buttons from that page's editor. The page number is also the index into the
 * dialect table, which ties page, dialect name and editor control together. Layout runs from the
 * outside in: the tab control's width first, then the designer window from the tabs, then the
 * canvas and scroll bars from the designer window, each step reading back sizes the one before has
 * set.
 */
#include "app/project_tabs.h"

#include <array>
#include <string>

#include "app/layout.h"
#include "app/page_properties.h"
#include "app/ui.h"
#include "editors/editor_setup.h"
#include "events/event_lists.h"
#include "model/program_state.h"

namespace corvane::app {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

// The button state for a greyed button; 0 is the state for a usable one.
constexpr int kDisabled = 4;

struct DialectPage {
  std::string_view dialect;
  std::string_view editor;  // UTF-8 name
};
// Indexed directly by the tab page number, so the order must stay that of the tabs: page 1 is CSS
// and page 2 is JS, as choose_dialect_page also assumes.
constexpr std::array<DialectPage, 6> kPages = {{
    {"HTML", "HTML_代码编辑框"},
    {"CSS", "CSS_代码编辑框"},
    {"JS", "JS_代码编辑框"},
    {"ASP", "ASP_代码编辑框"},
    {"VS", "VS_代码编辑框"},
    {"PHP", "PHP_代码编辑框"},
}};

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
  // The other two go down before `top` is raised, so none of the three is left covering it.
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
  show_page_properties(f);
  f.set_sub_page_hidden(tabs, 0, 0);
  f.set_int(tabs, Prop::current_item, 0);
  // 12.
  const ComponentRef box = main_control(f, "组件箱_分组框");
  f.set_int(box, Prop::left, component_box_left(f));
  // 13, 14.
  events::list_window_events(f);
  // The other dialects' editors are not hidden here; only this page's own editor is switched on.
  set_visible(f, main_control(f, "HTML_代码编辑框"), true);
  // 15.
  if (!f.get_bool(designer_control(f, "新建窗口_画板"), Prop::visible)) {
    set_visible(f, designer_control(f, "横向滚动条1"), true);
    set_visible(f, designer_control(f, "纵向滚动条1"), true);
    f.set_int(kDesignerWindowRef, Prop::border_style, 1);
  }
}

// `page` must be 1 to 5: it indexes kPages unchecked, and on_project_tab_changed keeps other
// values out. Toolbar button 10 is not touched, so it keeps the state it had on the page before.
void choose_dialect_page(Forms& f, int page) {
  // 1 to 3.
  set_visible(f, main_control(f, kPages[page].editor), true);
  set_visible(f, main_control(f, "组件箱_分组框"), false);
  set_toolbar2(f, {3}, false);
  set_toolbar2(f, {4}, true);
  set_toolbar2(f, {5, 6, 7}, false);
  set_toolbar2(f, {8, 9}, true);
  state().current_dialect = Text(kPages[page].dialect);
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
    // Puts the conversion editor just past the main JS editor's width: a width of 400 gives a left
    // of 401.
    f.set_int(side, Prop::left, f.get_int(main_control(f, "JS_代码编辑框"), Prop::width) + 1);
    set_visible(f, side, true);
  }
}

}  // namespace

// Compares exactly, so "html" finds nothing. The returned view points at a string literal and
// stays valid for the whole run.
std::string_view dialect_editor_name(std::string_view dialect) {
  for (const DialectPage& p : kPages)
    if (p.dialect == dialect) return p.editor;
  return {};
}

void lay_out_design_view(Forms& f) { place_designer_over_tabs(f, 32, 18); }

void place_designer_window(Forms& f, int top_offset, int box_gap) {
  // Clear of the bottom of the tab page (below the tabs) and 10 pixels or
  // more clear of the component box beside it.
  constexpr int kBelowTabs = 28, kBottomGap = 8, kBoxGap = 12;
  const ComponentRef tabs = main_control(f, "项目_高级选择夹");
  // The designer window is placed in screen coordinates, so the main window's own position is
  // added to the tab control's.
  set_designer_screen_top(f, f.get_int(tabs, Prop::top) + f.get_int(kMainWindowRef, Prop::top) + top_offset);
  designer_set(f, "", Prop::height, f.get_int(tabs, Prop::height) - kBelowTabs - kBottomGap);
  // With tabs 1000 wide, a component box of 200 and a gap of 18, the width is 1000 - 200 - 18 - 12
  // = 770. The left inset of 10 then puts the right edge at 780, which is 20 short of the box's
  // share.
  designer_set(f, "", Prop::width,
               f.get_int(tabs, Prop::width) - f.get_int(main_control(f, "组件箱_分组框"), Prop::width) -
                   box_gap - kBoxGap);
  set_designer_screen_left(f, f.get_int(tabs, Prop::left) + f.get_int(kMainWindowRef, Prop::left) + 10);
}

void place_designer_over_tabs(Forms& f, int top_offset, int box_gap) {
  const ComponentRef tabs = main_control(f, "项目_高级选择夹");
  // Must come before place_designer_window, which works out the designer's width from this one.
  f.set_int(tabs, Prop::width, project_tabs_width(f, -state().tab_width_adjust));
  place_designer_window(f, top_offset, box_gap);
  const int designer_width = f.get_int(kDesignerWindowRef, Prop::width);
  const int designer_height = f.get_int(kDesignerWindowRef, Prop::height);
  const ComponentRef canvas = designer_control(f, "窗口画板");
  // Canvas and bars follow the designer's new size: at 800 by 600 the canvas is 767 by 545, the
  // vertical bar starts at 767 and the horizontal one at 545, so both touch the canvas edges.
  f.set_int(canvas, Prop::width, designer_width - 33);
  f.set_int(canvas, Prop::height, designer_height - 55);
  const ComponentRef vbar = designer_control(f, "纵向滚动条1");
  f.set_int(vbar, Prop::height, designer_height - 52);
  f.set_int(vbar, Prop::left, f.get_int(canvas, Prop::width));
  const ComponentRef hbar = designer_control(f, "横向滚动条1");
  f.set_int(hbar, Prop::width, f.get_int(canvas, Prop::width));
  f.set_int(hbar, Prop::top, f.get_int(canvas, Prop::height));
}

void on_project_tab_changed(Forms& f) {
  const int page = f.get_int(main_control(f, "项目_高级选择夹"), Prop::current_item);
  if (page == 0) {
    choose_html_page(f);
  } else if (page >= 1 && page <= 5) {
    choose_dialect_page(f, page);
  } else {
    // Leaving here also keeps the kPages lookup below within its six entries.
    return;
  }
  // The undo and redo buttons show the history of the editor now in front.
  if (const platform::CodeEditor* e = f.editor(main_control(f, kPages[page].editor)))
    editors::refresh_undo_buttons(f, *e);
}

void bind_project_tabs(Forms& f) {
  // The handler holds `f` by reference, so the forms object must outlive the binding.
  f.bind(kMainWindow, gb("项目_高级选择夹"), EventKind::tab_changed,
         [&f](EventArgs&) { on_project_tab_changed(f); });
}

}  // namespace corvane::app
