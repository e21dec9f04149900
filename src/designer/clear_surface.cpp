#include "designer/clear_surface.h"

#include <vector>

#include "designer/handles.h"
#include "designer/page_source.h"
#include "designer/selection.h"
#include "model/kinds.h"
#include "model/program_state.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace corvane::designer {

using platform::Forms;

void clear_design_surface(Forms& f) {
  hide_handles(f);
  // Every kind's list is emptied first, then the components go together.
  std::vector<ComponentRef> components;
  for (ComponentKind kind : kAllComponentKinds) {
    std::vector<ComponentRef>& list = state().design.components_of(kind);
    components.insert(components.end(), list.begin(), list.end());
    list.clear();
  }
  f.destroy_controls(components);
  ui::set_page_title(f, new_page_title());
  forget_design_information(f);
  // Nothing may go on naming a destroyed control.
  ProgramState& s = state();
  for (ComponentRef& current : s.design.current) current = {};
  forget_selection();
  s.surface.edited_texts.clear();
  // A gesture on a component ends with it; a band on the canvas goes on.
  if (s.surface.gesture == Gesture::dragging_component || s.surface.gesture == Gesture::dragging_handle)
    s.surface.gesture = Gesture::none;
  s.surface.handle_press_x = 0;
  s.surface.handle_press_y = 0;
}

}  // namespace corvane::designer
