// Values as every writer of page source writes them: the page generators,
// the code inserters and the property patchers. No caption, text, path or
// option can end a tag or an attribute early: "&", "<" and ">" are written
// as &amp;, &lt; and &gt;, a double-byte character that the page translator
// folds into such a character, a quote, "=" or a blank (the full-width
// forms, the typographic double quotes) as a numeric character reference
// ("＞" as &#65310;), and a value that would end or break a bare
// attribute value (a blank, a tab, a double quote, "=" or "`", or a leading
// single quote) goes in double quotes, with a double quote inside written as
// &quot;. Any other value stays as it is, so that pages without such values
// read as they always did. CR and LF would split the tag's line: they are
// dropped.
#pragma once

#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane {

// The value without CR and LF.
Text without_line_breaks(std::string_view value);

// A text written between tags (a caption beside its box, a label's text):
// "&", "<" and ">" escaped, CR and LF dropped.
Text html_text(std::string_view text);

// The value as written after its "=": escaped, bare or quoted as above; `always`
// quotes it whatever it holds (paths and link addresses).
Text attribute_text(std::string_view value, bool always = false);

// The lines of a text area as one value: the lines (page text: character
// references stay as they are, "<" and ">" are escaped) joined by an encoded
// line break, quoted where needed, so that a text of several lines survives
// a single-line box and comes back whole.
inline constexpr std::string_view kEncodedLineBreak = "&#13;&#10;";
Text attribute_text_of_lines(const std::vector<Text>& lines);

// A code record's attribute field (a blank, the key, "=" and the value, as
// " 说明=我的 图片") with its value written by attribute_text. A field
// without "=" stays as it is.
Text attribute_field_text(std::string_view field, bool always = false);

}  // namespace corvane
