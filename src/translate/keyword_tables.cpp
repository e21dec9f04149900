#include "translate/keyword_tables.h"

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generated/keyword_texts.h"

namespace corvane {
namespace {

constexpr std::string_view k_long_delimiter = "|qovtemr|";
constexpr std::string_view k_short_delimiter = "|qovt|";
constexpr std::string_view k_row_end = "\r\n";

struct RowCut {
  std::string_view key;
  std::string_view value;
};

// Key and value of one row. A row without the delimiter keeps an empty key
// and, as value, the row without as many leading bytes as the delimiter has
// less one; that value is only ever reached by the empty word.
RowCut cut_row(std::string_view row, std::string_view delimiter) {
  const int p = search_text(row, delimiter);
  RowCut cut;
  if (p > 1) cut.key = row.substr(0, static_cast<size_t>(p - 1));
  const long n = static_cast<long>(row.size()) - p - (static_cast<long>(delimiter.size()) - 1);
  if (n > 0) cut.value = row.substr(row.size() - static_cast<size_t>(n));
  return cut;
}

// A table's rows parsed once, with the first row of every key.
class TableIndex {
 public:
  TableIndex(std::string_view text, std::string_view delimiter)
      : rows_(split_at_delimiter(text, k_row_end)) {
    first_row_.reserve(rows_.size());
    for (const Text& row : rows_) {
      const RowCut cut = cut_row(row, delimiter);
      first_row_.emplace(cut.key, cut.value);  // a later equal key never replaces the first
    }
  }

  std::optional<std::string_view> find(std::string_view word) const {
    const auto it = first_row_.find(word);
    if (it == first_row_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::vector<Text> rows_;  // owns the bytes the views below point into
  std::unordered_map<std::string_view, std::string_view> first_row_;
};

constexpr std::array k_all_tables = {
    KeywordTable::html_tag,  KeywordTable::html_attribute, KeywordTable::attribute_value,
    KeywordTable::css_property, KeywordTable::css_value,   KeywordTable::script_word,
    KeywordTable::selector_tag,
};

const TableIndex& index_of(KeywordTable table) {
  // Built on first use; the tables never change afterwards.
  static const std::vector<TableIndex> indexes = [] {
    std::vector<TableIndex> built;
    built.reserve(k_all_tables.size());
    for (const KeywordTable t : k_all_tables)
      built.emplace_back(keyword_table_text(t), keyword_table_delimiter(t));
    return built;
  }();
  return indexes[static_cast<size_t>(table)];
}

}  // namespace

std::string_view keyword_table_text(KeywordTable table) {
  switch (table) {
    case KeywordTable::html_tag: return data::html_tag_table_text();
    case KeywordTable::html_attribute: return data::html_attribute_table_text();
    case KeywordTable::attribute_value: return data::attribute_value_table_text();
    case KeywordTable::css_property: return data::css_property_table_text();
    case KeywordTable::css_value: return data::css_value_table_text();
    case KeywordTable::script_word: return data::script_word_table_text();
    case KeywordTable::selector_tag: return data::selector_tag_table_text();
  }
  return {};
}

std::string_view keyword_table_delimiter(KeywordTable table) {
  return table == KeywordTable::selector_tag ? k_short_delimiter : k_long_delimiter;
}

std::optional<Text> scan_keyword_rows(std::string_view table_text, std::string_view delimiter,
                                      std::string_view word) {
  for (const Text& row : split_at_delimiter(table_text, k_row_end)) {
    const RowCut cut = cut_row(row, delimiter);
    if (cut.key == word) return Text(cut.value);
  }
  return std::nullopt;
}

std::optional<std::string_view> find_keyword(KeywordTable table, std::string_view word) {
  return index_of(table).find(word);
}

std::optional<Text> lookup_keyword(KeywordTable table, std::string_view word) {
  const auto value = find_keyword(table, word);
  if (!value) return std::nullopt;
  return Text(*value);
}

Text translate_keyword(KeywordTable table, std::string_view word) {
  std::optional<Text> value = lookup_keyword(table, word);
  return value ? std::move(*value) : Text(word);
}

}  // namespace corvane
