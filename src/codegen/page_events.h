// The page's own events written into the page source the way a component's
// events are: their attributes on the body tag, a script skeleton after it,
// the rest of the page untouched. The page is not regenerated: the patch
// names the lines it changes.
#pragma once

#include <string_view>

#include "codegen/records.h"
#include "codegen/source_lines.h"
#include "model/program_state.h"

namespace corvane {

// The patch that writes the events bound to the page ("开发窗口") into the
// page `lines` (GB2312) in `mode`, every one calling the function named
// after the page title `title` (by its page code name). 项目创建完毕 is
// never written. The attributes of the bound events replace those already
// on the body tag (the first line holding "<内容" or "<BODY", in either
// letter case, and the attributes as earlier pages wrote them), or go in
// before its final ">"; a new skeleton follows the body line. A page
// without a body tag, or without any page event to write, gets an empty
// patch.
PagePatch insert_page_event_code(const ProgramState& state, PageMode mode, std::string_view title,
                                 const PageLines& lines);

}  // namespace corvane
