// A page taken into English mode brought back into the Chinese tag dialect.
// The lines the English page still holds as they were translated come back
// as the Chinese lines they were translated from; every other line is
// translated back through the keyword tables where the Chinese line then
// compiles to what the English line says, and otherwise stays as written.
// Pure functions over GB2312 texts.
#pragma once

#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane {

struct BackTranslation {
  Text page;  // the page in the Chinese dialect
  // The lines of the English page (numbered from 1) that no Chinese line
  // compiles to: they stand in `page` as written, and translate_html_page
  // reads them otherwise than the English page does.
  std::vector<int> unkept_lines;
};

// `english_page` brought back into the Chinese dialect. `chinese_before` is
// the Chinese page whose translation (translate_html_page) the English page
// started from, or empty when there is none. An English page that is still
// that translation gives `chinese_before` itself. Every line of the result
// but an unkept one compiles (translate_html_page, blanks aside) to what its
// English line says once the Chinese dialect's own folding of full-width
// characters and typographic quotes is done.
BackTranslation translate_page_back(std::string_view chinese_before, std::string_view english_page);

// One line of an English page in the Chinese dialect, `script_mode` saying
// whether it stands inside a script: its tags, attributes, values, style
// declarations and script words translated back where that compiles to the
// line again; the line as written where nothing does.
Text translate_line_back(std::string_view english_line, bool script_mode);

}  // namespace corvane
