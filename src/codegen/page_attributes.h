// The attributes the page's own facts give its body tag ("<内容", "<BODY"),
// made where the page is written from the facts as the program state keeps
// them: the colour the page carries and the background picture's path.
#pragma once

#include "codegen/patch_keys.h"
#include "common/text.h"
#include "model/dialect.h"
#include "model/program_state.h"

namespace corvane {

// The keys of the colour's and the picture's attributes in the body tag
// ("背景颜色=" or "bgcolor=", "背景图片=" or "background="), as the page
// writers write them and the patch of the page's own edits finds and
// writes them.
const patching::Literal& page_colour_key();
const patching::Literal& page_picture_key();

// " 背景颜色=#RRGGBB" (" bgcolor=#RRGGBB" in English mode) while the page
// carries a colour, else empty.
Text page_colour_attribute(const ProgramState& state, PageMode mode);

// " 背景图片=" (" background=" in English mode) and the path in double
// quotes, escaped as every path is; empty while the page has no picture.
Text page_picture_attribute(const ProgramState& state, PageMode mode);

}  // namespace corvane
