// The seven keyword tables: constant GB2312 texts of CR LF separated rows,
// each pair row being key, delimiter, value.
#pragma once

#include <optional>
#include <string_view>

#include "common/text.h"

namespace corvane {

enum class KeywordTable {
  html_tag,
  html_attribute,
  attribute_value,
  css_property,
  css_value,
  script_word,
  selector_tag,
};

// The whole table text (GB2312).
std::string_view keyword_table_text(KeywordTable table);

// "|qovtemr|" for six tables, "|qovt|" for the selector tag table.
std::string_view keyword_table_delimiter(KeywordTable table);

// The value of the first row whose key equals `word` (the empty word
// included), or nullopt when no row has that key.
std::optional<Text> lookup_keyword(KeywordTable table, std::string_view word);

// `word` translated by the table, or `word` itself when no row has it.
Text translate_keyword(KeywordTable table, std::string_view word);

}  // namespace corvane
