// Placing a new design component: the canvas release after a rubber band
// creates a component of the armed tool's kind, numbers and records it,
// selects it and carries its code into the page source.
#pragma once

#include <optional>

#include "model/design_records.h"
#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::designer {

// The canvas's left release at (x, y), canvas pixels (they may lie outside
// the canvas: the canvas holds the capture). Ends the rubber band; while a
// placement is pending and a tool is armed, places a component of the
// tool's kind in the rectangle from the press point to (x, y), whichever
// way it was dragged. Releases the mouse capture on every path.
void place_new_component(platform::Forms& forms, int x, int y);

// The rectangle of a placement: the top-left corner of the dragged
// rectangle and its (never negative) size.
struct PlacementRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const PlacementRect&, const PlacementRect&) = default;
};
PlacementRect placement_rect(int press_x, int press_y, int release_x, int release_y);

// Creates a component of `kind` in `rect` as placement does (number, copy
// of the template, lists, own properties, grid, design record, selection)
// and returns it; {0, 0} when the template cannot be copied.
ComponentRef create_component(platform::Forms& forms, ComponentKind kind, const PlacementRect& rect);

// Rows times columns of the design's tables together, but for `except`'s.
long long design_table_cells(platform::Forms& forms, ComponentRef except = {});

// The kind's next-numbered component in `rect`: the counter raised, a copy
// of the template appended to the kind's list as its current component,
// placed, shown, numbered and captioned ("标签3"); the property grid, the
// records and the selection are the caller's. {0, 0}, with no list or
// counter changed, when the template cannot be copied, or when a table's
// cells would take the design's tables past their limit (kMaxTableCells;
// the information pane says so).
ComponentRef create_next_component(platform::Forms& forms, ComponentKind kind, const PlacementRect& rect);

// Appends the first design record of the new component `ref`, read from
// it and from what the kind's grid fill left behind.
void append_first_record(platform::Forms& forms, ComponentKind kind, ComponentRef ref, RecordOrigin origin);

// The new component becomes the selection, as a left press on it would make
// it (handles, event list): the property grid shows it, so the next
// property edit must reach it.
void select_new_component(platform::Forms& forms, ComponentKind kind, ComponentRef ref);

// The component a design file names: a copy of the kind's template under
// `number` (its tag; the kind's counter is left alone), appended to the
// kind's list as its current component and placed in `rect`, still hidden.
// The caller sets its caption, contents and record and shows it: set while
// hidden, they have the toolkit lay out nothing around it. {0, 0} when the
// template cannot be copied.
ComponentRef create_numbered_component(platform::Forms& forms, ComponentKind kind, int number,
                                       const PlacementRect& rect);

// The code step after a placement of component `name` of `kind`: an empty
// editor is regenerated whole; otherwise, while dynamic generation is on,
// the component's code is inserted in the current mode and the live
// preview refreshed. A page that cannot be read or written is left as it
// is and the information pane says why.
void insert_placed_component_code(platform::Forms& forms, ComponentKind kind, const Text& name);

}  // namespace corvane::designer
