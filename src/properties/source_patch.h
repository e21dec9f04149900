// The property grid's entry to property code patching: one property edit of
// a design component, or of the page, carried into the page source of
// "HTML_代码编辑框" in place (codegen/property_patch.h says what each edit
// does) and shown in the live preview.
//
// After the grid has applied an edit to the component and its design record:
//
//   if (auto p = patch_property_of(kind, row_property))       // column 0
//     patch_component_source(forms, kind, ref, {*p, value});   // column 1
//
// An editor control laid over a row (a choice box, a colour picker, a file
// chooser) sends the property of that row with its own text. The page:
// patch_page_source_property(forms, {PatchProperty::background_colour,
// colour_text}) or {PatchProperty::picture_path, path}.
//
// Both do nothing while "动态代码生成_选择框" is unchecked; an empty editor
// is regenerated whole instead; otherwise the edit is written in the page
// mode, only the changed lines replaced in the editor
// (one undo step; caret and first visible line kept), and the live preview
// refreshed. A page the editor cannot hold in GB2312 is left as it is and
// the information pane says why.
#pragma once

#include "codegen/property_patch.h"
#include "model/kinds.h"
#include "platform/forms.h"

namespace corvane::properties {

// The edit of component `ref` of `kind`. A button's type change reads its
// caption from grid row 6, an edit box's switch to multi-line input its rows
// and columns from rows 8 and 9 (column 1). Nothing when `ref` is no longer
// a live control.
void patch_component_source(platform::Forms& forms, ComponentKind kind, ComponentRef ref, const PatchRequest& request);

// The page's background colour or picture in its body line.
void patch_page_source_property(platform::Forms& forms, const PatchRequest& request);

// The same tail for an edit that changes no code: an empty editor is
// regenerated whole, otherwise the live preview is refreshed; nothing while
// generation is off.
void refresh_page_source(platform::Forms& forms);

}  // namespace corvane::properties
