// Design changes carried into the page source in place: the release of a
// resize handle, the drop of a dragged component, the arrow-key nudge, an
// edited table cell and the text of a text box or edit box. Each runs the
// common tail of sync_page_source: nothing while dynamic generation is off, an empty
// editor regenerated whole, otherwise the component's lines patched in the
// page mode and the live preview refreshed.
#pragma once

#include "codegen/geometry_patch.h"
#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::designer {

// The name a component's code carries in the page source: the code name
// the design keeps for a radio button or check box (codegen/code_names.h),
// else the kind word and its number.
Text code_name(platform::Forms& forms, ComponentKind kind, ComponentRef component);

// Rows 2 to 5 of the property grid ("左边", "上边", "宽度", "高度") as they
// read: the texts go into the page source unparsed.
Geometry geometry_from_grid(platform::Forms& forms);

// After a resize-handle release: the selected component's position and size
// from the grid, into its style rule and, for the kinds whose rule holds no
// size, its element's tag line.
void sync_resized_geometry(platform::Forms& forms);

// After a drop that moved `component` of `kind`: its style rule from the
// grid (left and top; width and height too where the rule holds them).
void sync_moved_geometry(platform::Forms& forms, ComponentKind kind, ComponentRef component);

// The hot-key ids of the arrow keys, in the order they are registered.
inline constexpr int kArrowLeftId = 33001, kArrowUpId = 33002, kArrowRightId = 33003, kArrowDownId = 33004;

// An arrow key (hot-key id 33001 Left, 33002 Up, 33003 Right, 33004 Down)
// moves the selected component by one pixel: only a live, unlocked
// component that is both the selection and the property grid's target.
// Grid rows 2 and 3 show its new place, its style rule follows, and the
// handles are placed around it.
void nudge_selected_component(platform::Forms& forms, int hot_key_id);

// An arrow key (virtual key 37 to 40) pressed in the combo box `combo`: the
// nudge, when that combo box is the selection.
void nudge_combo_box_by_key(platform::Forms& forms, ComponentRef combo, int key);

// The end of a cell edit in the design table `table`: all its rows, from
// its cells, replace the rows of its table in the page source.
void sync_table_cells_to_code(platform::Forms& forms, ComponentRef table);

// A change of the text of `box` (a text box or edit box) typed by the user:
// it is marked edited until its sync, and a refusal of its text goes once
// GB2312 holds it.
void mark_text_edited(platform::Forms& forms, ComponentRef box);

// `text_box` lost the focus: when its text changed since its last sync, the
// lines of its font block in the page source become its text. The mark is
// cleared whatever the switches say. A text that GB2312 cannot store
// changes nothing, and the information pane names its character.
void sync_text_box_content_to_code(platform::Forms& forms, ComponentRef text_box);

// `edit_box` lost the focus: the same for an edit box, whose text goes into
// its text area's lines or its single-line input's text attribute
// (patch_edit_box_content).
void sync_edit_box_content_to_code(platform::Forms& forms, ComponentRef edit_box);

}  // namespace corvane::designer
