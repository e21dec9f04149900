// Translation of Chinese-keyword script into JavaScript, line by line through
// the script word table. Pure functions over GB2312 texts; a word that no
// table row matches stays as written.
#pragma once

#include <string_view>

#include "common/text.h"

namespace corvane {

// A script text of one or more lines: each output line ends in CR LF.
Text translate_script_block(std::string_view text);

// The same appended to `out`: nothing for a text of blanks alone.
void append_script_block(Text& out, std::string_view text);

// One line without a call, or a declaration holding "." and ";".
Text translate_script_expression(std::string_view expression);

// One part of an expression that holds blanks, word by word; the blanks
// between the words stay as they were.
Text translate_script_words(std::string_view part);

// One line holding "(" and ")".
Text translate_script_call_line(std::string_view line);

// A call target, a member or an argument text.
Text translate_script_call_target(std::string_view text);

}  // namespace corvane
