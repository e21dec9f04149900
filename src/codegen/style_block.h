// The style block of one component: the rule, selected by "#" and its name,
// that places the component absolutely in the page.
#pragma once

#include <optional>
#include <string_view>

#include "codegen/records.h"
#include "model/kinds.h"

namespace corvane {

// Six lines, each ended by CR LF:
//   "<STYLE>"               ("<样式表>")
//   "#" NAME " {"
//   "position:absolute;"    ("定位:绝对定位;")
//   the declarations: left (leading blanks removed), top, then width and
//     height and the colour when given, each with the blank its field starts
//     with; a geometry declaration is key ":" value "px;", the colour one
//     key ":" the value's first seven bytes ("#" and six hex digits) ";"
//   " }"
//   "</STYLE>"              ("</样式表>")
// The fields are whole code-record fields (a blank, the key, "=", the
// value); NAME is `name_text` before "|qovtemr名称|". An absent optional
// field adds nothing; an empty one that is given adds ":px;".
Text build_style_block(std::string_view left_field, std::string_view top_field,
                       std::optional<std::string_view> width_field, std::optional<std::string_view> height_field,
                       std::string_view name_text, std::optional<std::string_view> colour_field, PageMode mode);

// The style block of a code record of `kind`, with the fields each kind
// passes: labels, radio buttons, check boxes and text boxes their position
// and size, rectangle bars also their colour, the other kinds their
// position only.
Text style_block_for_record(ComponentKind kind, std::string_view record, PageMode mode);

}  // namespace corvane
