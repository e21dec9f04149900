#include "designer/selection.h"

#include <string>

#include "designer/code_sync.h"
#include "designer/component_menu.h"
#include "designer/handles.h"
#include "designer/hooks.h"
#include "model/kind_descriptor.h"
#include "model/program_state.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::Forms;
using platform::Prop;

namespace {

// The name a right press gives the selection (a left press gives its code
// name): a label or button goes by its caption, a radio button or check box
// by its code name as on a left press.
Text right_press_name(Forms& f, ComponentKind kind, ComponentRef ref) {
  if (kind_descriptor(kind).named_by_caption) return code_name(f, kind, ref);
  if (kind_descriptor(kind).captioned) return f.get_text(ref, Prop::caption);
  return kind_word(kind) + std::to_string(f.get_int(ref, Prop::tag));
}

void set_selection(Forms& f, ComponentKind kind, ComponentRef ref, Text name) {
  ProgramState& s = state();
  s.selection.name = std::move(name);
  s.selection.ref = ref;
  s.selection.kind = kind;
}

}  // namespace

std::optional<Selection> selected_component(Forms& f) {
  const ProgramState& s = state();
  if (!s.selection.kind || !s.selection.ref.valid() || !f.is_live(s.selection.ref)) return std::nullopt;
  return Selection{*s.selection.kind, s.selection.ref};
}

void select_page() {
  ProgramState& s = state();
  s.selection.name = GB("开发窗口");
  s.selection.ref = {};
  s.selection.kind.reset();
}

void forget_selection() {
  ProgramState& s = state();
  s.selection.name.clear();
  s.selection.ref = {};
  s.selection.kind.reset();
}

void grab_component(Forms& f, ComponentKind kind, ComponentRef pressed, int x, int y) {
  if (!f.is_live(pressed)) return;
  ProgramState& s = state();
  // The kind's current component, the drag start and the capture.
  s.design.current[kind_index(kind)] = pressed;
  s.surface.gesture = Gesture::dragging_component;
  s.surface.drag_press_x = x;
  s.surface.drag_press_y = y;
  f.set_capture(pressed);
  // The handles round it, the selection and the name it is known by.
  place_handles(f, pressed);
  set_selection(f, kind, pressed, code_name(f, kind, pressed));
  // An edit box is multi-line while it is worked on.
  if (kind == ComponentKind::edit_box) {
    const Text content = f.get_text(pressed, Prop::caption);
    f.set_int(pressed, Prop::multi_line, 1);
    f.set_text(pressed, Prop::caption, content);
  }
  // The grid: the component and its record's stored values.
  show_component_properties(f, kind, pressed);
  // Its events listed, and where it stood when pressed.
  list_component_events(f, kind);
  s.surface.press_position = {f.get_int(pressed, Prop::left), f.get_int(pressed, Prop::top)};
}

void open_menu_for_component(Forms& f, ComponentKind kind, ComponentRef pressed) {
  if (!f.is_live(pressed)) return;
  ProgramState& s = state();
  f.set_int(ui::kDesignerWindowRef, Prop::mouse_pointer, 0);
  if (kind == ComponentKind::button && s.surface.gesture == Gesture::dragging_component)
    s.surface.gesture = Gesture::none;
  s.design.current[kind_index(kind)] = pressed;
  if (kind != ComponentKind::rectangle_bar) place_handles(f, pressed);
  set_selection(f, kind, pressed, right_press_name(f, kind, pressed));
  show_component_properties(f, kind, pressed);
  open_component_menu(f, true);
}

}  // namespace corvane::designer
