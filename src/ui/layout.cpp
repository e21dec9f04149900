#include "ui/layout.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "window_data/all_windows.h"
#include "model/program_state.h"
#include "ui/controls.h"

namespace corvane::ui {

using platform::Forms;
using platform::Prop;

namespace {

// Writes to the designer window made before it was loaded, in order.
std::vector<PendingDesignerWrite>& pending_writes() { return state().surface.pending_designer_writes; }

bool designer_loaded(Forms& f) { return f.window_loaded(WindowId::designer); }

// A property of the designer window's form, for reads before it is loaded.
int form_value(std::string_view control, Prop p) {
  // The latest write that is still waiting wins.
  const auto& writes = pending_writes();
  for (auto it = writes.rbegin(); it != writes.rend(); ++it)
    if (it->control == control && it->property == static_cast<int>(p)) return it->value;
  const window_data::WindowDef& def = window_data::designer_window_def();
  auto pick = [p](int left, int top, int width, int height, bool visible) {
    switch (p) {
      case Prop::left: return left;
      case Prop::top: return top;
      case Prop::width: return width;
      case Prop::height: return height;
      case Prop::visible: return visible ? 1 : 0;
      default: return 0;
    }
  };
  if (control.empty()) return pick(def.left, def.top, def.width, def.height, false);
  for (const window_data::ControlDef& c : def.controls)
    if (c.name == control) return pick(c.left, c.top, c.width, c.height, c.visible);
  return 0;
}

int get(Forms& f, ComponentRef ref, Prop p) { return f.get_int(ref, p); }
int main_get(Forms& f, std::string_view name, Prop p) { return f.get_int(main_control(f, name), p); }

// The panes fill the main window's client area, the room the window really
// got inside whatever frame the window system draws. Tab controls show their
// pages 2 pixels in from each side and 28 pixels below their top (the tabs);
// the controls on a page keep clear of its edges, and the panes of the main
// window keep clear of one another.
constexpr int kTabsRightGap = 6;        // the tab control ends 4 pixels short of the right edge
constexpr int kEditorWidthInset = 8;    // an editor at left 2 ends 2 pixels short of its page
constexpr int kStartPageTop = 2;        // the start page at the top of the project tab area
constexpr int kEditorHeightInset = 34;  // the code editors, at top 2 of their page
constexpr int kCodeAreaInset = 16;      // the HTML editor's room on its page, less the component box

}  // namespace

int designer_get(Forms& f, std::string_view control, Prop p) {
  if (!designer_loaded(f)) return form_value(control, p);
  const ComponentRef ref = control.empty() ? kDesignerWindowRef : designer_control(f, control);
  return f.get_int(ref, p);
}

void designer_set(Forms& f, std::string_view control, Prop p, int value) {
  if (!designer_loaded(f)) {
    pending_writes().push_back({std::string(control), static_cast<int>(p), value});
    return;
  }
  const ComponentRef ref = control.empty() ? kDesignerWindowRef : designer_control(f, control);
  f.set_int(ref, p, value);
}

void apply_pending_designer_writes(Forms& f) {
  std::vector<PendingDesignerWrite> writes;
  writes.swap(pending_writes());
  if (!designer_loaded(f)) return;
  for (const PendingDesignerWrite& w : writes) designer_set(f, w.control, static_cast<Prop>(w.property), w.value);
}

void set_designer_screen_left(Forms& f, int screen_left) {
  designer_set(f, "", Prop::left, screen_left - f.get_int(kMainWindowRef, Prop::left));
}
void set_designer_screen_top(Forms& f, int screen_top) {
  designer_set(f, "", Prop::top, screen_top - f.get_int(kMainWindowRef, Prop::top));
}

int main_client_width(Forms& f) { return get(f, kMainWindowRef, Prop::client_width); }
int main_client_height(Forms& f) { return get(f, kMainWindowRef, Prop::client_height); }

int project_tabs_width(Forms& f, int adjust) {
  return main_client_width(f) - main_get(f, main_window::kFunctionTabs, Prop::width) - kTabsRightGap + adjust;
}

int component_box_left(Forms& f) {
  return main_client_width(f) - main_get(f, main_window::kComponentBox, Prop::width) -
         main_get(f, main_window::kProjectTabs, Prop::left) - 17 + state().tab_width_adjust;
}

int tab_page_editor_width(Forms& f) { return main_get(f, main_window::kProjectTabs, Prop::width) - kEditorWidthInset; }

int html_code_area_width(Forms& f) {
  const ComponentRef box = main_control(f, main_window::kComponentBox);
  return main_get(f, main_window::kProjectTabs, Prop::width) - kCodeAreaInset -
         (f.get_bool(box, Prop::visible) ? f.get_int(box, Prop::width) : 0);
}

void fit_html_code_area(Forms& f) {
  const ComponentRef editor = main_control(f, main_window::kHtmlEditor);
  const ComponentRef side = main_control(f, main_window::kHtmlSideEditor);
  const int width = html_code_area_width(f);
  if (!f.get_bool(side, Prop::visible)) {
    f.set_int(editor, Prop::width, width);
    return;
  }
  // The editor in the left half of the tab page as "转换" opens it, or less
  // beside the component box; the side editor from its right edge on.
  const int half = std::min(main_get(f, main_window::kProjectTabs, Prop::width) / 2 - 10, width / 2);
  f.set_int(editor, Prop::width, half);
  f.set_int(side, Prop::top, get(f, editor, Prop::top));
  f.set_int(side, Prop::height, get(f, editor, Prop::height));
  f.set_int(side, Prop::left, half);
  f.set_int(side, Prop::width, get(f, editor, Prop::left) + width - half);
}

void fit_tools_in_component_box(Forms& f) {
  using namespace main_window;
  const ComponentRef box = main_control(f, kComponentBox);
  const ComponentRef bar = main_control(f, kComponentBoxScrollBar);
  const int room = get(f, box, Prop::height) - kToolsTop - kToolsBottomGap;
  const int rows_shown = room < kToolHeight ? 0 : std::min(kToolRows, (room - kToolHeight) / kToolRowPitch + 1);
  const bool scrolls = rows_shown < kToolRows;
  set_visible(f, bar, scrolls);
  int first = 0;
  if (scrolls) {
    f.set_int(bar, Prop::left, get(f, box, Prop::width) - 2 - kComponentBoxScrollBarWidth);
    f.set_int(bar, Prop::top, kToolsTop);
    f.set_int(bar, Prop::height, std::max(0, room));
    f.set_int(bar, Prop::minimum, 0);
    f.set_int(bar, Prop::maximum, kToolRows - rows_shown);
    f.set_int(bar, Prop::page_step, 1);
    first = std::clamp(get(f, bar, Prop::position), 0, kToolRows - rows_shown);
    f.set_int(bar, Prop::position, first);
  }
  const auto& lefts = scrolls ? kScrolledToolColumnLefts : kToolColumnLefts;
  for (int i = 0; i < static_cast<int>(kTools.size()); ++i) {
    const int row = i / kToolColumns - first;
    const ComponentRef tool = main_control(f, kTools[static_cast<size_t>(i)]);
    f.set_int(tool, Prop::left, lefts[static_cast<size_t>(i % kToolColumns)]);
    f.set_int(tool, Prop::top, kToolsTop + kToolRowPitch * row);
    set_visible(f, tool, row >= 0 && row < rows_shown);
  }
}

void place_start_page_designer(Forms& f) {
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  set_designer_screen_left(f, get(f, tabs, Prop::left) + get(f, kMainWindowRef, Prop::left) + 15);
  set_designer_screen_top(
      f, get(f, tabs, Prop::top) + get(f, kMainWindowRef, Prop::top) + kStartPageTop - state().start_page_top_adjust);
}

void place_designer_over_tabs(Forms& f) {
  ProgramState& s = state();
  if (s.surface.designer_width > s.surface.designer_initial_width ||
      s.surface.designer_height > s.surface.designer_initial_height + 5)
    return;
  place_designer_window(f);
}

void place_designer_window(Forms& f) {
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  const ComponentRef editor = main_control(f, main_window::kHtmlEditor);
  // Where the editor's corner lies in the tab control: the page's place
  // below the tabs is the style's, so it is measured, not assumed.
  const platform::Forms::Point tabs_corner = f.to_screen(tabs, 0, 0);
  const platform::Forms::Point editor_corner = f.to_screen(editor, 0, 0);
  designer_set(f, "", Prop::left, f.get_int(tabs, Prop::left) + editor_corner.x - tabs_corner.x);
  designer_set(f, "", Prop::top, f.get_int(tabs, Prop::top) + editor_corner.y - tabs_corner.y);
  // As high as the layout makes the editors; as wide as the page leaves
  // beside the component box (both on the page, so their lefts compare), or
  // as the editor while the box is hidden.
  designer_set(f, "", Prop::height, f.get_int(tabs, Prop::height) - kEditorHeightInset);
  const ComponentRef box = main_control(f, main_window::kComponentBox);
  designer_set(f, "", Prop::width,
               f.get_bool(box, Prop::visible) ? component_box_left(f) - f.get_int(editor, Prop::left)
                                              : tab_page_editor_width(f));
  // The size the layout gave it, against which a size given otherwise is
  // told apart: every placement of the layout sets it, so the designer
  // window follows every later move, resize and splitter drag.
  if (designer_loaded(f)) {
    ProgramState& s = state();
    s.surface.designer_initial_width = designer_get(f, "", Prop::width);
    s.surface.designer_initial_height = designer_get(f, "", Prop::height);
  }
}

void place_designer_scroll_bars(Forms& f) {
  const int client_width = f.get_int(kDesignerWindowRef, Prop::client_width);
  const int client_height = f.get_int(kDesignerWindowRef, Prop::client_height);
  const ComponentRef vbar = designer_control(f, designer_window::kVerticalScrollBar);
  const ComponentRef hbar = designer_control(f, designer_window::kHorizontalScrollBar);
  const int vbar_left = client_width - f.get_int(vbar, Prop::width);
  f.set_int(vbar, Prop::left, vbar_left);
  f.set_int(vbar, Prop::top, 0);
  f.set_int(vbar, Prop::height, client_height);
  f.set_int(hbar, Prop::left, 0);
  f.set_int(hbar, Prop::top, client_height - f.get_int(hbar, Prop::height));
  f.set_int(hbar, Prop::width, vbar_left);
}

void fit_canvas_to_page(Forms& f) {
  int width = designer_get(f, "", Prop::width) - 33, height = designer_get(f, "", Prop::height) - 55;
  const std::optional<std::array<int, 2>>& size = state().page_size;
  if (size && !designer_get(f, designer_window::kStartPage, Prop::visible)) {
    width = (*size)[0];
    height = (*size)[1];
  }
  designer_set(f, designer_window::kCanvas, Prop::width, width);
  designer_set(f, designer_window::kCanvas, Prop::height, height);
}

void set_page_title(Forms& f, const Text& title) {
  state().page_title = title;
  show_page_title(f);
}

void show_page_title(Forms& f) { f.set_text(kDesignerWindowRef, Prop::caption, state().page_title); }

void lay_out_design_view(Forms& f) {
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  f.set_int(tabs, Prop::width, project_tabs_width(f, -state().tab_width_adjust));
  place_designer_window(f);
  fit_canvas_to_page(f);
  place_designer_scroll_bars(f);
}

}  // namespace corvane::ui
