/*
 * Recomposes a component's whole design record from what the component, the grid's value column
 * and the overlaid editors show at the moment of the call, so a new value has to stand in its cell
 * or control before update_design_record runs.
 */
#include "properties/record_update.h"

#include "designer/component_state.h"
#include "window_data/main_window.h"
#include "model/kind_descriptor.h"
#include "model/program_state.h"
#include "properties/fill_properties.h"
#include "ui/controls.h"

namespace corvane::properties {

using platform::Forms;
using platform::Prop;

RecordSources read_record_sources(Forms& f, ComponentKind kind, ComponentRef ref) {
  // The component's own values, then the grid's cells and editors.
  RecordSources s{designer::read_component_values(f, kind, ref), {}, {}, {}};
  const ComponentRef grid = ui::main_control(f, main_window::kPropertyGrid);
  for (int row = 0; row < kPropertyGridRowCount; ++row) s.cells[static_cast<size_t>(row)] = f.grid_cell(grid, row, 1);
  // Slots are indexed by grid row, as the cells are. A row whose editor has no text setting, or a
  // negative colour, keeps its initial slot value.
  for (const EditorSetting& e : component_property_editors(kind)) {
    const ComponentRef editor = ui::main_control(f, e.control);
    if (!e.text.empty()) s.editor_texts[static_cast<size_t>(e.row)] = f.get_text(editor, Prop::caption);
    if (e.colour >= 0) s.editor_colours[static_cast<size_t>(e.row)] = f.get_int(editor, Prop::colour);
  }
  return s;
}

void update_design_record(Forms& f, ComponentKind kind, ComponentRef ref) {
  if (!f.is_live(ref)) return;
  const int link = kind_descriptor(kind).link_row;
  const ComponentRef grid = ui::main_control(f, main_window::kPropertyGrid);
  // Filled in before the sources are read below, so the placeholder enters the record as well as
  // the grid. A link_row of 0 skips this step.
  if (link > 0 && f.grid_cell(grid, link, 1).empty()) f.set_grid_cell(grid, link, 1, "XXX");
  put_design_record_first(state().design.records_of(kind),
                          compose_design_record(kind, read_record_sources(f, kind, ref)));
}

}  // namespace corvane::properties
