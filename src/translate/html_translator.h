// Translation of a Chinese-keyword page into standard HTML. Tag lines are
// translated word by word through the tag, attribute and value tables,
// script lines by the script translator and CSS lines by the CSS translator.
// Pure functions over GB2312 texts.
#pragma once

#include <functional>
#include <string_view>

#include "common/text.h"
#include "translate/script_translator.h"

namespace corvane {

// The page text with its typographic double quotes made ASCII (only when it
// holds a left one) and its full-width forms folded to half width.
Text normalise_html_text(std::string_view page_text);

// The whole page translated, every line ending in CR LF; empty for an empty
// page.
Text translate_html_page(std::string_view page_text);

// One line of a page as translate_html_page translated it: the line as
// normalised (without its CR LF), what it became (with its CR LF), whether
// it was read as a tag line, and whether a script block was open after it.
struct TranslatedLine {
  std::string_view line;
  std::string_view translated;
  bool tag_line = false;
  bool in_script = false;
};
// translate_html_page, calling `each` for every line once it is translated
// (its views hold only during the call).
Text translate_html_page_by_line(std::string_view page_text, const std::function<void(const TranslatedLine&)>& each);

// The two steps of translate_html_page, line by line (kept_translation.h
// keeps a translation up to date with them). One line of the page (without
// its CR LF) as normalise_html_text makes it, given whether the whole page
// holds a typographic left double quote.
Text normalise_html_line(std::string_view line, bool page_has_left_quote);
// The own function name (own_function_declared) a line of a page declares
// once normalised as normalise_html_line does it.
Text own_function_declared_in(std::string_view line, bool page_has_left_quote);

// One normalised line translated onto `out`, ended by CR LF; `script_mode`
// says whether the line stands inside a script block and is brought up to
// date for the next line, and `own` holds the own function names of the
// normalised page (own_function_names). What a line gives depends on its
// bytes, that state and those names alone.
void translate_page_line(Text& out, std::string_view line, bool& script_mode, const OwnFunctionNames& own);

// One piece of a tag line (the text after a "<", without it): the translated
// tag followed by the rest of the piece; a piece without ">" unchanged.
Text translate_html_tag(std::string_view piece);

// One attribute word ("name=value", or a bare name): translated, followed by
// one blank.
Text translate_html_attribute(std::string_view word);

// The value part of an attribute word (everything after its first "=").
Text translate_attribute_value(std::string_view value);

}  // namespace corvane
