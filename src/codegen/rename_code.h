// A component whose code goes by a name from its caption (a radio button
// or a check box) renamed in the page source in place, so that later
// patches, moves and event insertions still find it.
#pragma once

#include <string_view>

#include "codegen/records.h"
#include "codegen/source_lines.h"

namespace corvane {

// The code of component `old_name` renamed `new_name` (by its page code
// name) in the page `lines` of `mode`: the name in the first line of its
// style rule ("#name {") and in its element's opening line ("身份=name",
// "id=name"), the calls of its event attributes inside the element block
// ("name()"), and the functions of its script skeletons anywhere in the
// page ("函数 name() {", "function name() {"). The old code is found as
// name_in_page finds it; its calls and functions by its page code name or
// by the name as it is. Names are found whole. Empty when the names are
// equal or either is empty, and where the page holds none of it.
PagePatch rename_component_code(const PageLines& lines, PageMode mode, std::string_view old_name,
                                std::string_view new_name);

// A radio button's or check box's caption changed to `caption`: its code
// renamed from `old_name` to `new_name` as above, and the caption written
// beside its box (escaped, after the input tag of its element block,
// replacing what stood there), as one patch. Empty when the page holds none
// of it.
PagePatch recaption_choice_code(const PageLines& lines, PageMode mode, std::string_view old_name,
                                std::string_view new_name, std::string_view caption);
// The same where the new code name is the caption's page code name.
PagePatch recaption_choice_code(const PageLines& lines, PageMode mode, std::string_view old_caption,
                                std::string_view caption);

}  // namespace corvane
