// The property grid "高级表格1" filled for a design component: the kind's
// rows from the component's own properties, its attribute rows and editor
// controls from its design record (the kind's defaults where it has none),
// and the kind's editor controls laid over the value cells.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/design_records.h"
#include "model/kinds.h"
#include "platform/forms.h"
#include "properties/page_properties.h"

namespace corvane::properties {

// The grid's rows for a component of `kind`, header row 0 first. A row
// whose value cell stays empty (an editor control lies over it) has an
// empty value.
std::vector<RowText> component_property_rows(ComponentKind kind, const ComponentValues& values);

// The caption (column 0, GB2312) the kind's fill gives grid row `row`; ""
// for a row the kind does not fill.
Text property_row_caption(ComponentKind kind, int row);

// What a fill sets on one editor control before showing it.
struct EditorSetting {
  std::string_view control{};  // UTF-8 name on the main window
  int row = 0;                 // the grid row it lies over
  std::string_view text{};     // the combo box's text (UTF-8); empty for none
  int colour = -1;             // the colour picker's colour; -1 for none
};
// The editor controls a fill of `kind` shows, in order, with their values.
const std::vector<EditorSetting>& component_property_editors(ComponentKind kind);

// A colour field of a design record: "#" and six hexadecimal digits, and,
// once the colour was edited, its decimal number right after.
struct RecordColour {
  Text text;   // the first seven characters
  int number;  // the decimal number, or the colour the text spells; -1 for none
};
RecordColour record_colour(const Text& field);

// Overwrites the grid's attribute rows and the kind's editor controls with
// the stored values of the component's design record `fields` (split at
// "|", field 1 first); a field the record lacks reads empty. `component`
// is the shown component (a rectangle bar takes its colour).
void show_record_in_grid(platform::Forms& forms, ComponentKind kind, ComponentRef component, std::vector<Text> fields);

// Resets the grid and writes the rows of the component `ref` of `kind`: its
// own properties, then what its design record holds (the kind's defaults
// when it has none); hides every editor control and shows the kind's own;
// the component becomes the grid's target. Nothing happens when `ref` is
// no longer a live control.
void fill_properties(platform::Forms& forms, ComponentKind kind, ComponentRef ref);

// The component the grid shows (its target), while it is a live control
// and the grid's rows are live; nullopt while the grid shows the page or
// waits (idle_property_grid).
struct ShownComponent {
  ComponentKind kind;
  ComponentRef ref;
};
std::optional<ShownComponent> shown_component(platform::Forms& forms);

}  // namespace corvane::properties
