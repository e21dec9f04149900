#include "editors/hint_tables.h"

#include "generated/hint_texts.h"

namespace corvane::editors {

HintTable::HintTable(std::string_view text) {
  for_each_piece(text, "\r\n", [this](std::string_view row) {
    const int dash = search_text(row, "-");
    const Text key(dash > 0 ? row.substr(0, static_cast<size_t>(dash - 1)) : row);
    const std::string_view rest = dash > 0 ? row.substr(static_cast<size_t>(dash)) : row;
    rows_by_key_[key].push_back(items_.size());
    items_.push_back(split_at_delimiter(rest, ","));
  });
}

std::vector<const std::vector<Text>*> HintTable::rows(std::string_view key) const {
  std::vector<const std::vector<Text>*> found;
  if (auto it = rows_by_key_.find(Text(key)); it != rows_by_key_.end())
    for (size_t row : it->second) found.push_back(&items_[row]);
  return found;
}

const std::vector<Text>* HintTable::first_row(std::string_view key) const {
  auto it = rows_by_key_.find(Text(key));
  return it == rows_by_key_.end() ? nullptr : &items_[it->second.front()];
}

const HintTable& html_attribute_hint_table() {
  static const HintTable table(data::html_attribute_hints());
  return table;
}

const HintTable& css_value_hint_table() {
  static const HintTable table(data::css_value_hints());
  return table;
}

void fill_css_property_names(ProgramState& s) {
  s.css_property_names = split_at_delimiter(data::css_property_names(), "\r\n");
}

void fill_script_words(ProgramState& s) {
  s.js_object_words = split_at_delimiter(data::js_object_words(), "\r\n");
  s.js_member_words = split_at_delimiter(data::js_member_words(), "\r\n");
}

}  // namespace corvane::editors
