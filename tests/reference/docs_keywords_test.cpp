// The documentation texts against the keyword tables the translator uses:
// every line whose head and English name the tables contradict says what
// the tables really give, every such remark agrees with the tables, and no
// line is left without a description.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "translate/keyword_tables.h"
#include "tree_paths.h"

namespace corvane::reference {
namespace {

using namespace testing;

// The files of documentation lines and the table each one's keywords are
// translated by (the category texts: the attribute table; their HTML5 tags
// and every "<...>" keyword: the tag table).
const std::pair<std::string_view, std::optional<KeywordTable>> kDocFiles[] = {
    {"categories", KeywordTable::html_attribute},
    {"html_tags", KeywordTable::html_tag},
    {"html_attributes", KeywordTable::html_attribute},
    {"html_attribute_values", KeywordTable::attribute_value},
    {"css_properties", KeywordTable::css_property},
    {"css_values", KeywordTable::css_value},
    {"css_selectors", std::nullopt},
    {"components", std::nullopt},
};

const std::string kComma = "，";

std::string before(const std::string& s, std::string_view separator) {
  const size_t at = s.find(separator);
  return at == std::string::npos ? s : s.substr(0, at);
}

std::string after(const std::string& s, std::string_view separator) {
  const size_t at = s.find(separator);
  return at == std::string::npos ? std::string() : s.substr(at + separator.size());
}

std::string trim_blanks(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

bool is_ascii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

bool same_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The English a keyword translates to (UTF-8, blanks trimmed), or nothing
// when the table has no row for it.
std::optional<std::string> translated(KeywordTable table, const std::string& keyword) {
  const auto value = find_keyword(table, gb(keyword));
  if (!value) return std::nullopt;
  return trim_blanks(utf8(*value));
}

KeywordTable table_of_keyword(KeywordTable file_table, const std::string& keyword) {
  return keyword.rfind('<', 0) == 0 ? KeywordTable::html_tag : file_table;
}

// A remark on a keyword: “X”译为Y, “X”也译为Y or “X”不翻译.
struct Remark {
  std::string keyword;
  std::optional<std::string> english;  // nothing for 不翻译
};

std::vector<Remark> remarks_in(const std::string& line) {
  std::vector<Remark> out;
  const std::string open = "“", close = "”";
  for (size_t at = line.find(open); at != std::string::npos; at = line.find(open, at + 1)) {
    const size_t end = line.find(close, at);
    if (end == std::string::npos) break;
    Remark r{line.substr(at + open.size(), end - at - open.size()), std::nullopt};
    std::string rest = line.substr(end + close.size());
    if (rest.rfind("也", 0) == 0) rest = rest.substr(std::string("也").size());
    if (rest.rfind("不翻译", 0) == 0) {
      out.push_back(r);
    } else if (rest.rfind("译为", 0) == 0) {
      rest = rest.substr(std::string("译为").size());
      size_t n = 0;
      while (n < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[n])) ||
                                 std::string_view("<>/_.-").find(rest[n]) != std::string_view::npos))
        ++n;
      r.english = rest.substr(0, n);
      out.push_back(r);
    }
  }
  return out;
}

// The keyword a line documents and the English name it gives, by the line
// form of its file; nothing for a line that names no keyword.
struct Named {
  std::string keyword, english;
};

std::optional<Named> named_by(std::string_view file, const std::string& key, const std::string& line) {
  Named n;
  if (file == "categories" && key == "HTML5标记") {
    n = {"<" + before(line, " ") + ">", trim_blanks(line.substr(line.rfind('<')))};
  } else if (file == "categories" || file == "css_properties") {
    n = {before(line, kComma), before(after(line, kComma), " ")};
    if (n.english.size() > 2 && n.english.substr(n.english.size() - 2) == "()") n.english.resize(n.english.size() - 2);
  } else if (file == "html_tags") {
    n = {"<" + before(line, kComma) + ">", before(after(line, "英文名称："), "/")};
  } else if (file == "html_attributes") {
    n = {before(before(line, kComma), " "), after(line, "英文名称：")};
  } else if (file == "html_attribute_values") {
    n = {before(line, kComma), trim_blanks(after(line, "英文名称："))};
  } else if (file == "css_values") {
    std::string english = trim_blanks(after(line, kComma));
    english = before(before(before(english, " "), "："), "(");
    n = {trim_blanks(before(line, kComma)), english};
  } else {
    return std::nullopt;
  }
  if (is_ascii(n.keyword)) return std::nullopt;  // an English head is no keyword
  return n;
}

template <typename Visit>
void for_each_doc_line(Visit&& visit) {
  for (const auto& [name, sections] : reference_index().files)
    for (const auto& [file, table] : kDocFiles)
      if (name == file)
        for (const DocSection& s : sections) {
          const std::string key = utf8(s.keys.front());
          for (const std::string& line : lines_of(s.text))
            if (!line.empty()) visit(file, table, key, line);
        }
}

TEST(DocKeywords, RemarksAgreeWithTheTables) {
  int remarks = 0;
  for_each_doc_line(
      [&](std::string_view file, std::optional<KeywordTable> table, const std::string& key, const std::string& line) {
        for (const Remark& r : remarks_in(line)) {
          ++remarks;
          ASSERT_TRUE(table) << file << " has a remark on a keyword: " << line;
          const auto english = translated(table_of_keyword(*table, r.keyword), r.keyword);
          EXPECT_EQ(english, r.english) << file << " " << key << ": “" << r.keyword << "” in " << line;
        }
      });
  EXPECT_GT(remarks, 0);
}

// Lines whose head and English name disagree with the tables and need no
// remark, each with the reason.
struct Exception {
  const char* file;
  const char* key;
  const char* keyword;
  const char* reason;
};
const Exception kExceptions[] = {
    {"categories", "文本属性", "字体",
     "the canvas property is written in script, where no keyword applies; the attribute table's 字体 is FONT's face"},
    {"html_tags", "排版标记", "<注释>", "the comment markup is no tag"},
    {"html_attribute_values", "输入域 > 类型", "单行文本",
     "a line fixed word for word; the input type's keyword is 单行输入"},
};

TEST(DocKeywords, LinesThatDisagreeWithTheTablesSaySo) {
  std::set<std::string> excepted;
  int named = 0;
  for_each_doc_line(
      [&](std::string_view file, std::optional<KeywordTable> table, const std::string& key, const std::string& line) {
        const auto n = named_by(file, key, line);
        if (!n || !table) return;
        ++named;
        const KeywordTable t = table_of_keyword(*table, n->keyword);
        // A head with a blank before its comma is looked up with it, then without.
        auto english = translated(t, n->keyword);
        if (!english) english = translated(t, trim_blanks(n->keyword));
        if (english && same_ignoring_case(*english, n->english)) return;
        for (const Exception& e : kExceptions)
          if (file == e.file && key == e.key && trim_blanks(n->keyword) == e.keyword) {
            excepted.insert(e.keyword);
            return;
          }
        bool remarked = false;
        for (const Remark& r : remarks_in(line)) remarked |= trim_blanks(r.keyword) == trim_blanks(n->keyword);
        EXPECT_TRUE(remarked) << file << " " << key << ": “" << n->keyword << "” gives " << english.value_or("nothing")
                              << ", the line names " << n->english;
      });
  EXPECT_GT(named, 900);
  EXPECT_EQ(excepted.size(), std::size(kExceptions)) << "an exception no longer applies";
}

// A line keeps a description of its own once its head and the words every
// line of its kind repeats are taken away.
TEST(DocKeywords, NoLineWithoutADescription) {
  const char* fixed_words[] = {"英文名称：", "CANVAS的方法", "说明：", "语法：", "取值：", "默认值：", "本组件的"};
  for_each_doc_line(
      [&](std::string_view file, std::optional<KeywordTable>, const std::string& key, const std::string& line) {
        // The heading, the credit line and the kind's title of a selector text.
        if (file == "css_selectors" && (line == utf8(reference_index().heading_title) || line.front() == ' ')) return;
        const size_t head_end = std::min(line.find(kComma), line.find(' '));
        std::string rest = head_end == std::string::npos ? std::string() : line.substr(head_end);
        for (std::string_view word : fixed_words)
          for (size_t at = rest.find(word); at != std::string::npos; at = rest.find(word)) rest.erase(at, word.size());
        // A Han character (U+4E00 to U+9FFF) is left.
        bool han = false;
        for (size_t i = 0; i + 1 < rest.size(); ++i) {
          const auto b0 = static_cast<unsigned char>(rest[i]), b1 = static_cast<unsigned char>(rest[i + 1]);
          han |= (b0 == 0xE4 && b1 >= 0xB8) || (b0 >= 0xE5 && b0 <= 0xE9);
        }
        EXPECT_TRUE(han) << file << " " << key << ": " << line;
      });
}

}  // namespace
}  // namespace corvane::reference
