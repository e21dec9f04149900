// Selecting a design component: a left press selects it and starts a drag,
// a right press selects it and opens the component menu "组件操作".
//
// The selection keeps the component's reference and kind beside its name,
// and every operation on the selection dispatches on that kind: a radio
// button captioned "按钮A" is a radio button.
#pragma once

#include <optional>
#include <vector>

#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::designer {

inline constexpr int kLockedPointer = 7;

struct Selection {
  ComponentKind kind;
  ComponentRef ref;
};

// The selected component, when a component is selected and its control is
// still alive.
std::optional<Selection> selected_component(platform::Forms& forms);

// Makes the page itself the selection ("开发窗口"): no component is selected.
void select_page();

// Forgets the selected component (its reference, kind and window handle),
// leaving no selection.
void forget_selection();

// The left press on a component of `kind` (`pressed` raised it; x and y in
// its own pixels): the kind's current component, the selection, the drag
// start, the handles, the grid's rows from the component and its design
// record, the event list and the press position.
void grab_component(platform::Forms& forms, ComponentKind kind, ComponentRef pressed, int x, int y);

// The right press on a component of `kind`: the kind's current component,
// the selection, the handles (not for rectangle bars) and the grid's rows
// from the component and its design record; then the component menu at the
// mouse.
void open_menu_for_component(platform::Forms& forms, ComponentKind kind, ComponentRef pressed);

}  // namespace corvane::designer
