#include "editors/hint_tables.h"

#include <unordered_set>

#include "generated/hint_texts.h"

namespace corvane::editors {

HintTable::HintTable(std::string_view text) {
  for_each_piece(text, "\r\n", [this](std::string_view row) {
    const int dash = search_text(row, "-");
    const Text key(dash > 0 ? row.substr(0, static_cast<size_t>(dash - 1)) : row);
    const std::string_view rest = dash > 0 ? row.substr(static_cast<size_t>(dash)) : row;
    // A key's items are offered once, however often its rows repeat them.
    std::vector<size_t>& rows = rows_by_key_[key];
    std::unordered_set<Text> held;
    for (size_t r : rows) held.insert(items_[r].begin(), items_[r].end());
    std::vector<Text> items;
    for (Text& item : split_at_delimiter(rest, ","))
      if (held.insert(item).second) items.push_back(std::move(item));
    rows.push_back(items_.size());
    items_.push_back(std::move(items));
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

namespace {

// Adds the words of `from` that `to` does not hold yet, in their order; an
// empty row (a group's end) is kept as it stands.
void add_new_words(std::vector<Text>& to, std::unordered_set<Text>& held, const std::vector<Text>& from) {
  for (const Text& w : from)
    if (w.empty() || held.insert(w).second) to.push_back(w);
}

std::vector<Text> each_once(const std::vector<Text>& words) {
  std::vector<Text> out;
  std::unordered_set<Text> held;
  add_new_words(out, held, words);
  return out;
}

}  // namespace

void fill_css_property_names(CandidateList& names) {
  names = each_once(split_at_delimiter(data::css_property_names(), "\r\n"));
}

// The words a letter finds are the object words and then every other word
// the script word table translates ("变量" among them); the member words
// offered behind a "." are the table's keys. Each list holds a word once.
void fill_script_words(CandidateList& object_words, CandidateList& member_words) {
  const std::vector<Text> members = split_at_delimiter(data::js_member_words(), "\r\n");
  std::vector<Text> objects;
  std::unordered_set<Text> held;
  add_new_words(objects, held, split_at_delimiter(data::js_object_words(), "\r\n"));
  while (!objects.empty() && objects.back().empty()) objects.pop_back();
  objects.emplace_back();
  std::vector<Text> rest;
  for (const Text& w : members)
    if (!w.empty()) rest.push_back(w);
  add_new_words(objects, held, rest);
  object_words = std::move(objects);
  member_words = each_once(members);
}

}  // namespace corvane::editors
