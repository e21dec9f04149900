// Translation of a Chinese-keyword page into standard HTML. Tag lines are
// translated word by word through the tag, attribute and value tables,
// script lines by the script translator and CSS lines by the CSS translator.
// Pure functions over GB2312 texts.
#pragma once

#include <string_view>

#include "common/text.h"

namespace corvane {

// The page text with its typographic double quotes made ASCII (only when it
// holds a left one) and its full-width forms folded to half width.
Text normalise_html_text(std::string_view page_text);

// The whole page translated, every line ending in CR LF; empty for an empty
// page.
Text translate_html_page(std::string_view page_text);

// One piece of a tag line (the text after a "<", without it): the translated
// tag followed by the rest of the piece; a piece without ">" unchanged.
Text translate_html_tag(std::string_view piece);

// One attribute word ("name=value", or a bare name): translated, followed by
// one blank.
Text translate_html_attribute(std::string_view word);

// The value part of an attribute word (everything after its first "=").
Text translate_attribute_value(std::string_view value);

}  // namespace corvane
