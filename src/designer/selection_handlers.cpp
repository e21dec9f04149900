/*
 * Connects events on the designer and main windows to the functions that select, drag, resize and
 * edit components. The binding happens in one pass, and the lambdas do their work later, as events
 * arrive. Each holds the Forms object by reference, so that object must outlive the bindings, but
 * its kind or handle number by value. A left press passes on the control that raised it;
 * grab_component stores that control as the kind's current component, and the move and release
 * handlers are then given the kind alone.
 */
#include "designer/selection_handlers.h"
#include "window_data/main_window.h"

#include <string>

#include "designer/code_sync.h"
#include "designer/component_edits.h"
#include "designer/drag.h"
#include "designer/resize.h"
#include "designer/selection.h"
#include "designer/tools.h"
#include "window_data/designer_window.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;

void bind_design_surface(Forms& f) {
  // Tool names count from 1 and the array from 0: tool 3 arms kToolOrder[2], the edit box.
  for (int n = 1; n <= kComponentKindCount; ++n) {
    const ComponentKind kind = kToolOrder[n - 1];
    f.bind(WindowId::main, gb(main_window::tool_name(n)), EventKind::left_down,
           [&f, kind](EventArgs&) { choose_tool(f, kind); });
  }
  for (ComponentKind kind : kAllComponentKinds) {
    const Text& name = template_name(kind);
    f.bind(WindowId::designer, name, EventKind::left_down,
           [&f, kind](EventArgs& a) { grab_component(f, kind, a.source, a.x, a.y); });
    f.bind(WindowId::designer, name, EventKind::right_down,
           [&f, kind](EventArgs& a) { open_menu_for_component(f, kind, a.source); });
    f.bind(WindowId::designer, name, EventKind::mouse_move, [&f, kind](EventArgs&) { drag_component(f, kind); });
    f.bind(WindowId::designer, name, EventKind::left_up, [&f, kind](EventArgs&) { release_component(f, kind); });
  }
  f.bind(WindowId::designer, template_name(ComponentKind::edit_box), EventKind::character,
         [&f](EventArgs& a) { join_design_edit_box_lines(f, a.source, a.character); });
  f.bind(WindowId::designer, template_name(ComponentKind::combo_box), EventKind::key_down,
         [&f](EventArgs& a) { nudge_combo_box_by_key(f, a.source, a.key); });
  // Typing only marks the control as edited; the content goes to the code when the focus leaves,
  // through the two bindings below.
  for (ComponentKind kind : {ComponentKind::text_box, ComponentKind::edit_box})
    f.bind(WindowId::designer, template_name(kind), EventKind::text_changed,
           [&f](EventArgs& a) { mark_text_edited(f, a.source); });
  f.bind(WindowId::designer, template_name(ComponentKind::text_box), EventKind::focus_out,
         [&f](EventArgs& a) { sync_text_box_content_to_code(f, a.source); });
  f.bind(WindowId::designer, template_name(ComponentKind::edit_box), EventKind::focus_out,
         [&f](EventArgs& a) { sync_edit_box_content_to_code(f, a.source); });
  f.bind(WindowId::designer, template_name(ComponentKind::table), EventKind::cell_edit_end,
         [&f](EventArgs& a) { sync_table_cells_to_code(f, a.source); });
  f.bind(WindowId::main, gb(main_window::kArrowKeyLabel), EventKind::label_feedback,
         [&f](EventArgs& a) { nudge_selected_component(f, a.key); });
  // An addition to the right press bound for every kind above: only rectangle bars also act on the
  // right button's release.
  f.bind(WindowId::designer, template_name(ComponentKind::rectangle_bar), EventKind::right_up,
         [&f](EventArgs&) { end_rectangle_bar_right_press(f); });
  // The handle number is copied into each lambda, since n is gone once the loop ends.
  for (int n = 1; n <= designer_window::kHandleCount; ++n) {
    const Text name = gb(designer_window::handle(n));
    f.bind(WindowId::designer, name, EventKind::left_down, [&f, n](EventArgs& a) { grab_handle(f, n, a.x, a.y); });
    f.bind(WindowId::designer, name, EventKind::mouse_move, [&f, n](EventArgs&) { resize_by_handle(f, n); });
    f.bind(WindowId::designer, name, EventKind::left_up, [&f, n](EventArgs&) { release_handle(f, n); });
  }
}

}  // namespace corvane::designer
