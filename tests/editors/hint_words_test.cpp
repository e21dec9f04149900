// The words the hints offer are words the translators know: an accepted
// hint always translates.
#include <gtest/gtest.h>

#include <algorithm>

#include "editors/hint_state.h"
#include "editors/hint_tables.h"
#include "generated/hint_texts.h"
#include "translate/keyword_tables.h"

namespace corvane::editors {
namespace {

// The words of a list that the table does not know, as UTF-8.
std::vector<std::string> unknown_words(const CandidateList& words, KeywordTable table) {
  std::vector<std::string> unknown;
  for (const Text& w : words)
    if (!w.empty() && !find_keyword(table, w)) unknown.push_back(utf8(w));
  return unknown;
}

TEST(HintWords, TheCssPropertyNamesAreTheKeysOfThePropertyTable) {
  CandidateList names;
  fill_css_property_names(names);
  std::vector<Text> keys;
  for (const Text& row : split_at_delimiter(keyword_table_text(KeywordTable::css_property), "\r\n"))
    if (const int at = search_text(row, "|qovtemr|"); at > 0) {
      Text key = row.substr(0, static_cast<size_t>(at - 1));
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
    }
  // Each key once, in the table's order ("高度", "宽度" and "文本阴影效果"
  // stand twice in the table).
  EXPECT_EQ(names.words(), keys);
  EXPECT_EQ(names.size(), 243u);
}

TEST(HintWords, EveryCssValueOfferedTranslates) {
  std::vector<std::string> unknown;
  for_each_piece(data::css_value_hints(), "\r\n", [&](std::string_view row) {
    const Text key(row.substr(0, row.find('-')));
    for (const std::vector<Text>* items : css_value_hint_table().rows(key))
      for (const Text& item : *items)
        if (!find_keyword(KeywordTable::css_value, item)) unknown.push_back(utf8(item));
  });
  EXPECT_EQ(unknown, std::vector<std::string>{});
  // The values of text-align the value table translates.
  const auto* align = css_value_hint_table().first_row(gb("文本水平位置"));
  ASSERT_NE(align, nullptr);
  for (const char* value : {"左边", "水平居中", "右边", "两端对齐"})
    EXPECT_NE(std::find(align->begin(), align->end(), gb(value)), align->end()) << value;
}

// The value table groups its pairs under a line naming their property: that
// property's list offers every one of them, each once, and a list stands only
// under a property the value table groups values for (or a property that
// takes the values of such a group).
TEST(HintWords, EachCssValueListHoldsItsPropertysValuesOnce) {
  // Property line -> its value keys, in table order. A row without the
  // delimiter is a property line, unless it is empty or an indented header.
  std::vector<std::pair<Text, std::vector<Text>>> groups;
  for (const Text& row : split_at_delimiter(keyword_table_text(KeywordTable::css_value), "\r\n")) {
    const int at = search_text(row, "|qovtemr|");
    if (at > 0 && !groups.empty()) groups.back().second.push_back(row.substr(0, static_cast<size_t>(at - 1)));
    else if (at <= 0 && !row.empty() && row[0] != ' ') groups.push_back({row, {}});
  }
  ASSERT_GE(groups.size(), 50u);

  std::vector<std::string> missing;
  for (const auto& [property, values] : groups) {
    if (values.empty()) continue;
    std::vector<Text> offered;
    for (const std::vector<Text>* items : css_value_hint_table().rows(property))
      offered.insert(offered.end(), items->begin(), items->end());
    for (const Text& v : values)
      if (std::find(offered.begin(), offered.end(), v) == offered.end())
        missing.push_back(utf8(property) + ": " + utf8(v));
  }
  EXPECT_EQ(missing, std::vector<std::string>{});

  // Every list's key names a property; no list offers a word twice or an
  // empty word.
  const auto is_group = [&](const Text& key) {
    return std::any_of(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
  };
  std::vector<std::string> stray, repeated;
  for_each_piece(data::css_value_hints(), "\r\n", [&](std::string_view row) {
    const Text key(row.substr(0, row.find('-')));
    if (!is_group(key) && !find_keyword(KeywordTable::css_property, key)) stray.push_back(utf8(key));
    std::vector<Text> offered;
    for (const std::vector<Text>* items : css_value_hint_table().rows(key))
      offered.insert(offered.end(), items->begin(), items->end());
    std::sort(offered.begin(), offered.end());
    if (std::adjacent_find(offered.begin(), offered.end()) != offered.end() ||
        (!offered.empty() && offered.front().empty()))
      repeated.push_back(utf8(key));
  });
  EXPECT_EQ(stray, std::vector<std::string>{});
  EXPECT_EQ(repeated, std::vector<std::string>{});

  // The transition's property list offers the values grouped under "过渡".
  const auto* transition_property = css_value_hint_table().first_row(gb("过渡属性"));
  ASSERT_NE(transition_property, nullptr);
  EXPECT_EQ(*transition_property, *css_value_hint_table().first_row(gb("过渡")));
}

// Every word a list offers translates, each stands once, and a letter finds
// every word of the script word table: the object words first, then the
// rest ("变量").
TEST(HintWords, EveryScriptWordOfferedTranslates) {
  HintState p;
  fill_script_words(p.js_object_words, p.js_member_words);
  EXPECT_EQ(p.js_object_words.size(), 694u);
  EXPECT_EQ(p.js_member_words.size(), 687u);
  for (const CandidateList* list : {&p.js_object_words, &p.js_member_words}) {
    std::vector<Text> words;
    for (const Text& w : *list)
      if (!w.empty()) words.push_back(w);
    std::sort(words.begin(), words.end());
    EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
  }
  for (const Text& w : p.js_member_words)
    EXPECT_NE(std::find(p.js_object_words.begin(), p.js_object_words.end(), w), p.js_object_words.end()) << utf8(w);
  EXPECT_EQ(std::count(p.js_object_words.begin(), p.js_object_words.end(), gb("警告框")), 1);
  std::vector<Text> slots(9);
  scan_initials(p.js_object_words, {"b"}, slots);  // as typed: "b", then "l"
  const std::vector<int> found = scan_initials(p.js_object_words, {"b", "l"}, slots);
  EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                          [&](int i) { return p.js_object_words[static_cast<size_t>(i)] == gb("变量"); }));
  EXPECT_EQ(unknown_words(p.js_object_words, KeywordTable::script_word), std::vector<std::string>{});
  EXPECT_EQ(unknown_words(p.js_member_words, KeywordTable::script_word), std::vector<std::string>{});
  // Groups stand apart by an empty row; the object words come first.
  EXPECT_EQ(utf8(p.js_object_words.front()), "取对象数据");
}

}  // namespace
}  // namespace corvane::editors
