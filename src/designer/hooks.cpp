/*
 * Forwards each designer call through one program-wide table of function pointers. The table
 * starts out all null, and a call made before binding is dropped, not replayed later.
 */
#include "designer/hooks.h"

namespace corvane::designer {

namespace {

DesignerHooks& bound() {
  static DesignerHooks hooks;
  return hooks;
}

}  // namespace

// Replaces the whole table: a second call that sets one hook clears the others.
void bind_designer_hooks(const DesignerHooks& hooks) { bound() = hooks; }

void show_component_properties(platform::Forms& forms, ComponentKind kind, ComponentRef ref) {
  if (bound().show_component_properties) bound().show_component_properties(forms, kind, ref);
}
void show_page_properties(platform::Forms& forms) {
  if (bound().show_page_properties) bound().show_page_properties(forms);
}
void list_component_events(platform::Forms& forms, ComponentKind kind) {
  if (bound().list_component_events) bound().list_component_events(forms, kind);
}
void list_page_events(platform::Forms& forms) {
  if (bound().list_page_events) bound().list_page_events(forms);
}
void register_arrow_keys(platform::Forms& forms) {
  if (bound().register_arrow_keys) bound().register_arrow_keys(forms);
}

}  // namespace corvane::designer
