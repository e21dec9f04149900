// Translation of Chinese-keyword script into JavaScript, line by line through
// the script word table. Pure functions over GB2312 texts; a word that no
// table row matches stays as written.
#pragma once

#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane {

// The names a page or script file declares its own functions by that are
// also words of the script table (颜色, 变量 ...), sorted, each once. Such a
// function keeps its name in JavaScript, and so does a call by that name at
// the head of a line, so that the call reaches the user's function and not
// what the word means.
using OwnFunctionNames = std::vector<Text>;

// The name `line` declares a function by when that name is a word of the
// table, else "": in the text before the line's first "(", which holds no
// ".", the word after the word "函数" or "function", words parted by
// blanks.
Text own_function_declared(std::string_view line);

// The own function names the lines of `text` (at CR LF) declare.
OwnFunctionNames own_function_names(std::string_view text);

// A script text of one or more lines: each output line ends in CR LF. The
// text's own function names are its own declarations'.
Text translate_script_block(std::string_view text);

// The same appended to `out`, with the own function names of the page the
// text stands in: nothing for a text of blanks alone.
void append_script_block(Text& out, std::string_view text, const OwnFunctionNames& own);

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
