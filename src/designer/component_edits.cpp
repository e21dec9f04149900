#include "designer/component_edits.h"

#include "app/ui.h"
#include "designer/handles.h"
#include "model/program_state.h"

namespace corvane::designer {

using platform::Forms;
using platform::Prop;

void join_design_edit_box_lines(Forms& f, ComponentRef edit_box, int character) {
  if (character != 13) return;
  // The edit box that received the Enter, not the one pressed last.
  if (!f.is_live(edit_box)) return;
  if (f.get_text(app::main_control(f, "输入方式组合框"), Prop::caption) != GB("单行输入")) return;
  const Text joined = replace_all(f.get_text(edit_box, Prop::caption), "\r\n", "");
  f.set_int(edit_box, Prop::multi_line, 0);
  f.set_text(edit_box, Prop::caption, joined);
}

void nudge_combo_box_by_key(Forms& f, int key) {
  const ComponentRef c = state().design.current[kind_index(ComponentKind::combo_box)];
  if (!f.is_live(c)) return;
  switch (key) {
    case 37: f.set_int(c, Prop::left, f.get_int(c, Prop::left) - 1); break;
    case 38: f.set_int(c, Prop::top, f.get_int(c, Prop::top) - 1); break;
    case 39: f.set_int(c, Prop::left, f.get_int(c, Prop::left) + 1); break;
    case 40: f.set_int(c, Prop::top, f.get_int(c, Prop::top) + 1); break;
    default: return;
  }
  place_handles(f, c);
}

void mark_text_box_edited() { state().text_box_edited = 1; }

void end_rectangle_bar_right_press(Forms& f) {
  ProgramState& s = state();
  s.dragging_component = 0;
  f.release_capture();
  s.placement_pending = 0;
}

}  // namespace corvane::designer
