// Matching the unchanged lines of two versions of a text.
#include "common/line_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace corvane {
namespace {

// One line per character of `text`.
std::vector<std::string_view> lines(const std::string& text) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < text.size(); ++i) out.push_back(std::string_view(text).substr(i, 1));
  return out;
}

// The match of each line of `after` as the line of `before` it keeps, or
// "-" for a new line: "a-c" keeps a and c and adds the middle line.
std::string kept(const std::string& before, const std::string& after) {
  const std::vector<int> match = match_lines(lines(before), lines(after));
  std::string out;
  for (int m : match) out += m < 0 ? '-' : before[static_cast<size_t>(m)];
  return out;
}

// Every match keeps an equal line, and the kept lines rise in both versions.
void expect_sound(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after,
                  const std::vector<int>& match) {
  ASSERT_EQ(match.size(), after.size());
  int last = -1;
  for (size_t j = 0; j < match.size(); ++j) {
    if (match[j] < 0) continue;
    ASSERT_LT(match[j], static_cast<int>(before.size()));
    EXPECT_EQ(before[static_cast<size_t>(match[j])], after[j]) << j;
    EXPECT_GT(match[j], last) << j;
    last = match[j];
  }
}

TEST(LineMatch, KeepsTheLinesBothVersionsShare) {
  const struct {
    const char* before;
    const char* after;
    const char* kept;
  } cases[] = {
      {"", "", ""},
      {"abc", "", ""},
      {"", "abc", "---"},
      {"abcde", "abcde", "abcde"},
      {"abcde", "abXcde", "ab-cde"},   // a line added
      {"abcde", "abde", "abde"},       // a line taken away
      {"abcde", "aXYe", "a--e"},       // lines replaced
      {"axbxcx", "axbycx", "axb-cx"},  // repeated lines around a change
      {"abcdef", "defabc", "---abc"},  // a block moved: one run stays
      {"xxxx", "xxx", "xxx"},          // nothing once: line by line
      {"pqrs", "sqrp", "-qr-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    EXPECT_EQ(kept(c.before, c.after), c.kept);
  }
}

// The longest common sequence of two small texts, by its table.
size_t common_length(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> t(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
  for (size_t i = a.size(); i-- > 0;)
    for (size_t j = b.size(); j-- > 0;)
      t[i][j] = a[i] == b[j] ? t[i + 1][j + 1] + 1 : std::max(t[i + 1][j], t[i][j + 1]);
  return t[0][0];
}

// Texts of two repeated lines (no line stands once) are matched line by
// line: as many lines kept as the longest common sequence has.
TEST(LineMatch, TextsWithoutSingleLinesKeepTheLongestCommonSequence) {
  std::mt19937 random(41);
  for (int round = 0; round < 300; ++round) {
    std::string a, b;
    const size_t n = 4 + random() % 30, m = 4 + random() % 30;
    for (size_t i = 0; i < n; ++i) a += "xy"[random() % 2];
    for (size_t i = 0; i < m; ++i) b += "xy"[random() % 2];
    a += "xxyy";
    b += "xxyy";
    SCOPED_TRACE(a + " -> " + b);
    const std::vector<int> match = match_lines(lines(a), lines(b));
    expect_sound(lines(a), lines(b), match);
    EXPECT_EQ(static_cast<size_t>(std::count_if(match.begin(), match.end(), [](int k) { return k >= 0; })),
              common_length(a, b));
  }
}

// A long page of repeated and single lines with a few edits scattered over
// it: every line the edits left alone is kept, quickly.
TEST(LineMatch, AFewEditsToALongPageKeepEverythingElse) {
  std::vector<std::string> before;
  for (int i = 0; i < 40000; ++i) {
    before.push_back("#part" + std::to_string(i) + " {");
    before.push_back("position:absolute;");
    before.push_back(" }");
  }
  std::vector<std::string> after = before;
  std::mt19937 random(7);
  std::vector<bool> changed(after.size(), false);
  for (int edit = 0; edit < 40; ++edit) {
    const size_t at = random() % after.size();
    after[at] = "edited " + std::to_string(edit);
    changed[at] = true;
  }
  after.insert(after.begin() + 500, "added");
  changed.insert(changed.begin() + 500, true);
  const std::vector<std::string_view> a(before.begin(), before.end()), b(after.begin(), after.end());
  const auto start = std::chrono::steady_clock::now();
  const std::vector<int> match = match_lines(a, b);
  const auto took = std::chrono::steady_clock::now() - start;
  expect_sound(a, b, match);
  for (size_t j = 0; j < b.size(); ++j) EXPECT_EQ(match[j] >= 0, !changed[j]) << j;
  EXPECT_LT(took, std::chrono::seconds(2));
}

}  // namespace
}  // namespace corvane
