// The words the hints offer are words the translators know: an accepted
// hint always translates.
#include <gtest/gtest.h>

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
  ProgramState p;
  fill_css_property_names(p);
  std::vector<Text> keys;
  for (const Text& row : split_at_delimiter(keyword_table_text(KeywordTable::css_property), "\r\n"))
    if (const int at = search_text(row, "|qovtemr|"); at > 0) keys.push_back(row.substr(0, static_cast<size_t>(at - 1)));
  EXPECT_EQ(p.css_property_names.words(), keys);
  EXPECT_EQ(p.css_property_names.size(), 246u);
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
}

TEST(HintWords, EveryScriptWordOfferedTranslates) {
  ProgramState p;
  fill_script_words(p);
  EXPECT_EQ(p.js_object_words.size(), 739u);
  EXPECT_EQ(p.js_member_words.size(), 957u);
  EXPECT_EQ(unknown_words(p.js_object_words, KeywordTable::script_word), std::vector<std::string>{});
  EXPECT_EQ(unknown_words(p.js_member_words, KeywordTable::script_word), std::vector<std::string>{});
  // Groups stand apart by an empty row; the list ends with a word.
  EXPECT_EQ(utf8(p.js_object_words.front()), "取对象数据");
  EXPECT_EQ(utf8(p.js_object_words.back()), "数值到文本");
  EXPECT_EQ(std::count(p.js_object_words.begin(), p.js_object_words.end(), Text()), 65);
}

}  // namespace
}  // namespace corvane::editors
