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

// The same value as a view into the table, which lives for the whole run.
std::optional<std::string_view> find_keyword(KeywordTable table, std::string_view word);

// `word` translated by the table, or `word` itself when no row has it.
Text translate_keyword(KeywordTable table, std::string_view word);

// The other way: the key whose row translates into `value`, where the
// table says so plainly: the one key that translates into it, or, where
// several do, the one the Chinese page writer writes ("宽度" for width,
// "标题" for value, "路径" for src, ...). The three HTML tables (tags, attributes and their
// values) match `value` in any ASCII letter case, as HTML reads it.
// nullopt for a value no key gives, or several keys give alike.
std::optional<std::string_view> find_keyword_source(KeywordTable table, std::string_view value);

// The lookup rule itself, scanning the rows of any table text in order: the
// text is split at CR LF; a row's key is the text before the first
// `delimiter` (empty when the row has none or starts with it); its value is
// the row's last (length - p - |delimiter| + 1) bytes, p being the delimiter's
// 1-based position (-1 when absent). The first row whose key equals `word`
// wins. `lookup_keyword` gives the same results from an index.
std::optional<Text> scan_keyword_rows(std::string_view table_text, std::string_view delimiter, std::string_view word);

}  // namespace corvane
