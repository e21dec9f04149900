#include "designer/component_edits.h"

#include "window_data/main_window.h"
#include "model/program_state.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::Forms;
using platform::Prop;

void join_design_edit_box_lines(Forms& f, ComponentRef edit_box, int character) {
  if (character != 13) return;
  // The edit box that received the Enter, not the one pressed last.
  if (!f.is_live(edit_box)) return;
  if (f.get_text(ui::main_control(f, main_window::kInputModeCombo), Prop::caption) != GB("单行输入")) return;
  const Text joined = replace_all(f.get_text(edit_box, Prop::caption), "\r\n", "");
  f.set_int(edit_box, Prop::multi_line, 0);
  f.set_text(edit_box, Prop::caption, joined);
}

void end_rectangle_bar_right_press(Forms& f) {
  ProgramState& s = state();
  // A drag ends; a pending placement is given up, its band drawn on.
  if (s.surface.gesture == Gesture::dragging_component) s.surface.gesture = Gesture::none;
  if (s.surface.gesture == Gesture::placement_pending) s.surface.gesture = Gesture::rubber_band;
  f.release_capture();
}

}  // namespace corvane::designer
