// A component whose code goes by its caption (a radio button or a check
// box) renamed in the page source in place, so that later patches, moves
// and event insertions still find it.
#pragma once

#include <string_view>

#include "codegen/records.h"
#include "codegen/source_lines.h"

namespace corvane {

// The code of component `old_name` renamed `new_name` in the page `lines`
// of `mode`: the name in the first line of its style rule ("#name {") and
// in its element's opening line ("身份=name", "id=name"), the calls of its
// event attributes inside the element block ("name()"), and the functions
// of its script skeletons anywhere in the page ("函数 name() {",
// "function name() {"). Names are found whole. Empty when the names are
// equal or either is empty, and where the page holds none of it.
PagePatch rename_component_code(const PageLines& lines, PageMode mode, std::string_view old_name,
                                std::string_view new_name);

// A radio button's or check box's caption changed from `old_caption` to
// `caption`: its code renamed as above (by the page code names of the two),
// and the caption written beside its box (escaped, after the input tag of
// its element block, replacing what stood there), as one patch. Empty when
// the page holds none of it.
PagePatch recaption_choice_code(const PageLines& lines, PageMode mode, std::string_view old_caption,
                                std::string_view caption);

}  // namespace corvane
