// What the designer's handlers ask of the folders above the designer: when
// the selection changes, the property grid and the event list show what is
// selected now; when the designer window is set up, the arrow keys start
// moving the selected component. The program binds the hooks before the
// designer window loads (bind_designer_hooks); a hook left unbound does
// nothing.
//
//   designer::bind_designer_hooks({
//       .show_component_properties = properties::fill_properties,
//       .show_page_properties = properties::show_page_properties,
//       ...});
#pragma once

#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::designer {

struct DesignerHooks {
  // The grid shows the component `ref` of `kind`.
  void (*show_component_properties)(platform::Forms&, ComponentKind, ComponentRef) = nullptr;
  // The grid shows the page.
  void (*show_page_properties)(platform::Forms&) = nullptr;
  // The event list shows the events of `kind` for the selection.
  void (*list_component_events)(platform::Forms&, ComponentKind) = nullptr;
  // The event list shows the page's events.
  void (*list_page_events)(platform::Forms&) = nullptr;
  // The arrow keys reach the designer while its window is active.
  void (*register_arrow_keys)(platform::Forms&) = nullptr;
};

void bind_designer_hooks(const DesignerHooks& hooks);

// Each calls its hook.
void show_component_properties(platform::Forms& forms, ComponentKind kind, ComponentRef ref);
void show_page_properties(platform::Forms& forms);
void list_component_events(platform::Forms& forms, ComponentKind kind);
void list_page_events(platform::Forms& forms);
void register_arrow_keys(platform::Forms& forms);

}  // namespace corvane::designer
