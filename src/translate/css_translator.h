// Translation of Chinese-keyword CSS into standard CSS, line by line and word
// by word through the keyword tables. Pure functions over GB2312 texts; a
// word that no table row matches stays as written.
#pragma once

#include <string_view>

#include "common/text.h"

namespace corvane {

// A whole CSS text or one line: every output line ends in CR LF.
Text translate_css_text(std::string_view text);

// The same for a text already folded to half width (as a normalised page
// line is), appended to `out`.
void append_css_text(Text& out, std::string_view folded_text);

// A one-line rule holding "{", "}", ":" and ";": selector, rule text, CR LF.
Text translate_css_rule_line(std::string_view line);

// A line that opens a rule ("{" and no "}"): the line, CR LF.
Text translate_css_selector_line(std::string_view line);

// What becomes of declaration pieces that hold no property (no ":" or
// nothing before it): kept as written on a declaration line, dropped in an
// inline style value, whose unquoted form ends in the tag's own ">" that
// the tag translator puts back.
enum class BarePieces { keep, drop };

// Declarations separated by ";", such as «宽度:100px;边框:实线;».
Text translate_css_declarations(std::string_view text, BarePieces bare = BarePieces::keep);
// The same appended to `out`.
void append_css_declarations(Text& out, std::string_view text, BarePieces bare);

// A declaration line holding "(" and ")", word by word: the line, CR LF.
Text translate_css_function_line(std::string_view line);

// One value beginning with its ":": ":" and the value.
Text translate_css_value(std::string_view value);

// The rule text of a one-line rule, from its "{" to the end of the line.
Text translate_css_rule_declarations(std::string_view rule_text);

// An attribute selector beginning with "[", and whatever follows its "]".
Text translate_css_attribute_selector(std::string_view text);

}  // namespace corvane
