// The code sync every handler runs when a design change is carried into the
// page source in place: the page read from "HTML_代码编辑框", a pure patcher
// of src/codegen saying which lines change, only those lines written back
// (one undo step; caret and scroll stay) and the live preview refreshed.
//
//   sync_page_source(forms, [&](const PageLines& lines, PageMode mode) {
//     return patch_moved_geometry(lines, kind, mode, name, values);
//   });
//
// Handlers of other layers (property patching, events) link corvane_designer
// for it.
#pragma once

#include <functional>

#include "codegen/records.h"
#include "codegen/source_lines.h"
#include "platform/forms.h"

namespace corvane::designer {

// A patcher: the patch of the page `lines` in a mode.
using PagePatcher = std::function<PagePatch(const PageLines&, PageMode)>;

// Makes `mode` the page mode and shows it: the box of the mode ticked
// ("中文模式_选择框" or "英文模式_选择框"), the other not.
void set_page_mode(platform::Forms& forms, PageMode mode);

// Whether "动态代码生成_选择框" is checked.
bool dynamic_generation_on(platform::Forms& forms);

// Reads the page source, runs the patcher on it in `mode` and writes the
// patch back (write_page_patch). False when the page could not be read or
// the patch not written: the editor keeps its text and the information pane
// says why. Lets no window events run.
bool patch_page_source(platform::Forms& forms, PageMode mode, const PagePatcher& patcher);

// The common tail of a design change: nothing while "动态代码生成_选择框" is
// unchecked; an empty editor is regenerated whole (which refreshes the
// preview itself); otherwise the patch in the page mode,
// then the live preview, whether or not the patch found the component's
// code (not when the page could not be read or written).
void sync_page_source(platform::Forms& forms, const PagePatcher& patcher);

}  // namespace corvane::designer
