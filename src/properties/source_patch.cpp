/*
 * Turns a property edit into a callback for designer::sync_page_source, which supplies the page's
 * lines and mode and takes back the patch; whatever else the edit depends on is read from the
 * component and the grid before that call.
 */
#include "properties/source_patch.h"

#include "designer/code_sync.h"
#include "designer/page_sync.h"
#include "window_data/main_window.h"
#include "model/kind_table.h"
#include "ui/controls.h"

namespace corvane::properties {

namespace {

Text grid_value(platform::Forms& f, int row) {
  return f.grid_cell(ui::main_control(f, main_window::kPropertyGrid), row, 1);
}

// The grid cells the edit reads besides its request, as they stand now.
PatchCells cells_for(platform::Forms& f, PatchProperty property) {
  PatchCells cells;
  // Only two properties need neighbouring cells; for the others the cells stay at their defaults.
  // The rows are looked up by kind and property, so the request must belong to a button or an edit
  // box respectively.
  if (property == PatchProperty::button_type)
    cells.caption = grid_value(f, grid_row(ComponentKind::button, Property::caption));
  if (property == PatchProperty::input_mode) {
    cells.rows = grid_value(f, grid_row(ComponentKind::edit_box, Property::rows));
    cells.columns = grid_value(f, grid_row(ComponentKind::edit_box, Property::columns));
  }
  return cells;
}

}  // namespace

void patch_component_source(platform::Forms& forms, ComponentKind kind, ComponentRef ref, const PatchRequest& request) {
  if (!forms.is_live(ref)) return;
  const Text name = designer::code_name(forms, kind, ref);
  const PatchCells cells = cells_for(forms, request.property);
  // The callback holds name, cells and request by reference, so it must not be kept beyond this
  // call.
  designer::sync_page_source(forms, [&](const PageLines& lines, PageMode mode) {
    return patch_component_property(lines, kind, mode, name, request, cells);
  });
}

void patch_page_source_property(platform::Forms& forms, const PatchRequest& request) {
  designer::sync_page_source(
      forms, [&](const PageLines& lines, PageMode mode) { return patch_page_property(lines, mode, request); });
}

void refresh_page_source(platform::Forms& forms) {
  // An empty patch changes no line, which leaves just the steps that follow an edit.
  designer::sync_page_source(forms, [](const PageLines&, PageMode) { return PagePatch{}; });
}

}  // namespace corvane::properties
