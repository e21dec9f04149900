/*
 * Carries design changes into the page source by handing sync_page_source a callback that builds
 * the patch for the component's name and the page mode. Geometry travels through the property
 * grid: the moved or resized place must stand in its rows before a sync runs, because the
 * callbacks read it from there. Typed text travels through the edited_texts list instead:
 * mark_text_edited enters a box, and the sync at loss of focus takes it out and reads its text.
 * Text and table syncs give an empty patch when the reader meets text it cannot convert, then
 * report the refusal.
 */
#include "designer/code_sync.h"

#include <algorithm>
#include <string>

#include "codegen/code_names.h"
#include "codegen/content_sync.h"
#include "designer/component_state.h"
#include "designer/handles.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "designer/selection.h"
#include "window_data/main_window.h"
#include "model/kind_descriptor.h"
#include "model/program_state.h"
#include "model/properties.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::Forms;
using platform::Prop;

namespace {

ComponentRef property_grid(Forms& f) { return ui::main_control(f, main_window::kPropertyGrid); }

// A component text that cannot be stored in GB2312 would reach the page as
// "?": the page keeps what it had and the information pane says so, naming
// the character. The component keeps the text, for the user to mend.
void refuse_unreadable_text(Forms& f, const Text& name, const FormsComponentReader& reader) {
  // The reader's unreadable() is dereferenced here, so callers must have found it set.
  show_text_refusal(
      f, *reader.unreadable(),
      GB("组件") + name + GB("的文字中") + unstorable_words(reader.unreadable_character()) + GB("，代码未改动。"),
      true);
}

// `box` (a text box or edit box) lost the focus: when its text changed since
// its last sync, `patch` (a content patcher) writes it into the box's code.
template <typename Patch>
void sync_typed_text(Forms& f, ComponentKind kind, ComponentRef box, Patch patch) {
  std::vector<ComponentRef>& edited = state().surface.edited_texts;
  const auto mark = std::find(edited.begin(), edited.end(), box);
  // The mark goes before the liveness test and the sync, so a destroyed box leaves no entry
  // behind, and a refused text is tried again only after another edit marks the box.
  if (mark == edited.end()) return;
  edited.erase(mark);
  if (!f.is_live(box)) return;
  const Text name = component_name(kind, f.get_int(box, Prop::tag));
  const FormsComponentReader reader(f);
  sync_page_source(f, [&](const PageLines& lines, PageMode mode) {
    // The text must be read before unreadable() is asked, since the reading is what sets it. The
    // reader lives outside the callback so that the refusal can still be seen after the sync.
    const Text text = reader.text(box);
    return reader.unreadable() ? PagePatch() : patch(lines, mode, name, text);
  });
  if (reader.unreadable()) refuse_unreadable_text(f, name, reader);
}

}  // namespace

Text code_name(Forms& f, ComponentKind kind, ComponentRef component) {
  const Text own_name = component_name(kind, f.get_int(component, Prop::tag));
  // Only kinds named by caption need the design's lookup, which takes the caption as it stands
  // now.
  if (!kind_descriptor(kind).named_by_caption) return own_name;
  return component_code_name(state().design, kind, own_name, f.get_text(component, Prop::caption));
}

Geometry geometry_from_grid(Forms& f) {
  const ComponentRef grid = property_grid(f);
  auto value = [&](int row) { return f.grid_cell(grid, row, 1); };
  return {value(kLeftRow), value(kTopRow), value(kWidthRow), value(kHeightRow)};
}

void sync_resized_geometry(Forms& f) {
  const std::optional<Selection> sel = selected_component(f);
  if (!sel) return;
  const Text name = code_name(f, sel->kind, sel->ref);
  sync_page_source(f, [&](const PageLines& lines, PageMode mode) {
    return patch_resized_geometry(lines, sel->kind, mode, name, geometry_from_grid(f));
  });
}

// The kind and component give only the name and the rule to patch; the numbers come from the grid,
// which must already show this component.
void sync_moved_geometry(Forms& f, ComponentKind kind, ComponentRef component) {
  const Text name = code_name(f, kind, component);
  sync_page_source(f, [&](const PageLines& lines, PageMode mode) {
    return patch_moved_geometry(lines, kind, mode, name, geometry_from_grid(f));
  });
}

void nudge_selected_component(Forms& f, int hot_key_id) {
  int dx = 0, dy = 0;
  switch (hot_key_id) {
    case kArrowLeftId: dx = -1; break;
    case kArrowUpId: dy = -1; break;
    case kArrowRightId: dx = 1; break;
    case kArrowDownId: dy = 1; break;
    default: return;
  }
  // Only the component the grid shows and the selection names, alive and
  // not locked: never a stale selection, never the page.
  const std::optional<Selection> sel = selected_component(f);
  if (!sel) return;
  const GridTarget& target = state().selection.grid_target;
  if (target.kind != sel->kind || target.ref != sel->ref) return;
  const ComponentRef c = sel->ref;
  if (f.get_int(c, Prop::mouse_pointer) == kLockedPointer) return;
  if (dx != 0) f.set_int(c, Prop::left, f.get_int(c, Prop::left) + dx);
  if (dy != 0) f.set_int(c, Prop::top, f.get_int(c, Prop::top) + dy);
  const ComponentRef grid = property_grid(f);
  // The place is read back from the component, not computed from dx and dy, and both rows are
  // written before sync_moved_geometry reads them.
  f.set_grid_cell(grid, kLeftRow, 1, std::to_string(f.get_int(c, Prop::left)));
  f.set_grid_cell(grid, kTopRow, 1, std::to_string(f.get_int(c, Prop::top)));
  sync_moved_geometry(f, sel->kind, c);
  place_handles(f, c);
}

void nudge_combo_box_by_key(Forms& f, ComponentRef combo, int key) {
  if (key < 37 || key > 40 || state().selection.ref != combo) return;
  // This relies on the four ids being consecutive in the order of the virtual keys: key 39 gives
  // 33001 + 2 = 33003, the right arrow.
  nudge_selected_component(f, kArrowLeftId + (key - 37));
}

void sync_table_cells_to_code(Forms& f, ComponentRef table) {
  if (!f.is_live(table)) return;
  const Text name = component_name(ComponentKind::table, f.get_int(table, Prop::tag));
  const FormsComponentReader reader(f);
  sync_page_source(f, [&](const PageLines& lines, PageMode mode) {
    // All the rows are built before the check, so one unreadable cell holds back the whole table's
    // patch.
    const Text rows = table_rows_text(reader, table, mode);
    return reader.unreadable() ? PagePatch() : patch_table_rows(lines, mode, name, rows);
  });
  if (reader.unreadable()) refuse_unreadable_text(f, name, reader);
  else check_text_refusal(f, table);
}

void mark_text_edited(Forms& f, ComponentRef box) {
  std::vector<ComponentRef>& edited = state().surface.edited_texts;
  // A box is entered once however many changes it sees, which lets sync_typed_text clear it by
  // erasing a single entry.
  if (std::find(edited.begin(), edited.end(), box) == edited.end()) edited.push_back(box);
  check_text_refusal(f, box);
}

void sync_text_box_content_to_code(Forms& f, ComponentRef text_box) {
  sync_typed_text(f, ComponentKind::text_box, text_box, patch_text_box_content);
}

void sync_edit_box_content_to_code(Forms& f, ComponentRef edit_box) {
  sync_typed_text(f, ComponentKind::edit_box, edit_box, patch_edit_box_content);
}

}  // namespace corvane::designer
