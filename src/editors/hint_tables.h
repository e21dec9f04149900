// The hint tables: the attributes offered for an HTML tag and the values
// offered for a CSS property. Each row is a key, "-" and the key's items
// separated by ","; an empty remainder after a final "," gives no item.
// Each table is read once; lookups go through a map by key, rows keep
// their table order.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/initials.h"
#include "common/text.h"

namespace corvane::editors {

class HintTable {
 public:
  explicit HintTable(std::string_view text);

  // The items of every row whose key equals `key` (compared whole), in
  // table order; empty when no row has that key.
  std::vector<const std::vector<Text>*> rows(std::string_view key) const;
  // The items of the first such row; nullptr when there is none.
  const std::vector<Text>* first_row(std::string_view key) const;
  size_t row_count() const { return items_.size(); }

 private:
  std::vector<std::vector<Text>> items_;
  std::unordered_map<Text, std::vector<size_t>> rows_by_key_;
};

// The 25 rows of tag attributes (two rows for "多媒体").
const HintTable& html_attribute_hint_table();
// The 54 rows of CSS property values.
const HintTable& css_value_hint_table();

// The word lists the hints offer, filled when a document of their dialect
// is started or opened: the 246 CSS property names (the keys of the CSS
// property table, in its order), the script's object words (groups apart
// by an empty row) and its member words (the script word table's keys,
// empty where a row has none). Every word they hold translates.
void fill_css_property_names(CandidateList& names);
void fill_script_words(CandidateList& object_words, CandidateList& member_words);

}  // namespace corvane::editors
