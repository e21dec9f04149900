// Values as every writer of page source writes them: the page generators,
// the code inserters and the property patchers. No caption, text, path or
// option can end a tag or an attribute early: "&", "<" and ">" are written
// as &amp;, &lt; and &gt;, a double-byte character that the page translator
// folds into such a character, a quote, "=" or a blank (the full-width
// forms, the typographic double quotes) as a numeric character reference
// ("＞" as &#65310;), and a value that would end or break a bare
// attribute value (an empty one, a blank, a tab, a form feed, a double
// quote, "=" or "`", or a leading single quote) goes in double quotes, with
// a double quote inside written as &quot;. Any other value stays as it is,
// so that pages without such values read as they always did. CR and LF
// would split the tag's line: in a value they are written as &#13; and
// &#10;, so that the value reads back whole; between tags they are dropped.
#pragma once

#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane {

// The value without CR and LF.
Text without_line_breaks(std::string_view value);

// A text written between tags (a caption beside its box, a table's cell, a
// line of a text box): "&", "<" and ">" escaped, CR and LF dropped.
Text html_text(std::string_view text);

// A text written as a line of its own (a label's caption, a line of a text
// area, a combo box's item): as html_text, and a ":" written as &#58; when
// the line would also hold a ";" (an escape's among them), so that the
// page translator does not take the line for style declarations.
Text html_line_text(std::string_view text);

// A line of page text (escaped already) as html_line_text leaves it: its
// colons written as &#58; (the full-width one as &#65306;) when it also holds
// a semicolon, half or full width.
Text line_without_declaration_look(std::string_view line);

// The lines of `text` (split at CR LF) as the lines of a text area: each
// written by html_line_text and followed by CR LF.
Text text_area_lines(std::string_view text);

// The lines of `text` (split at CR LF) as the lines of a text box: each
// written by html_text and followed by `line_break` (a line-break tag and
// CR LF).
Text text_box_lines(std::string_view text, std::string_view line_break);

// The value as written after its "=": escaped, bare or quoted as above; `always`
// quotes it whatever it holds (paths and link addresses). A single-line
// edit box's text of several lines is one such value: its line breaks
// written as kEncodedLineBreak.
Text attribute_text(std::string_view value, bool always = false);

// The lines of a text area as one value: the lines (page text: character
// references stay as they are, but &#58; gives its colon back; "<" and ">"
// are escaped) joined by an encoded
// line break, quoted where needed, so that a text of several lines survives
// a single-line box and comes back whole.
inline constexpr std::string_view kEncodedLineBreak = "&#13;&#10;";
Text attribute_text_of_lines(const std::vector<Text>& lines);

// A code record's attribute field (a blank, the key, "=" and the value, as
// " 说明=我的 图片") with its value written by attribute_text. A field
// without "=" stays as it is.
Text attribute_field_text(std::string_view field, bool always = false);

}  // namespace corvane
