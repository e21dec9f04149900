// The line index of a text split at CR LF, and its upkeep through line
// replacements, which must always agree with splitting the new text anew.
#include "common/line_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/text.h"

namespace corvane {
namespace {

std::vector<std::string> lines_of(const LineIndex& index, std::string_view text) {
  std::vector<std::string> out;
  for (int i = 0; i < index.size(); ++i) out.emplace_back(index.line(text, i));
  return out;
}

TEST(LineIndex, SplitsAsThePieceWalkDoes) {
  const std::string texts[] = {
      "",
      "\r\n",
      "a",
      "a\r\nb\r\n",
      "a\r\n\r\nb",
      "a\nb\r\nc\rd\r\n",
      // The second byte of a double-byte character is never a line end.
      std::string("\xB0\r\nx\r\n"),
      std::string("b\x92\r\n"),
      gb("中文\r\n行"),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const LineIndex index(text);
    std::vector<std::string> expected;
    for_each_piece(text, "\r\n", [&](std::string_view l) { expected.emplace_back(l); });
    EXPECT_EQ(lines_of(index, text), expected);
    EXPECT_EQ(index.start(index.size()), text.size());
  }
  // Lone breaks count for the lines after them.
  const LineIndex index("a\nb\r\nc\r\nd\re\n\r\nf");
  EXPECT_EQ(index.lone_breaks_before(0), 0);
  EXPECT_EQ(index.lone_breaks_before(1), 1);
  EXPECT_EQ(index.lone_breaks_before(3), 3);
  EXPECT_EQ(index.line_at(0), 0);
  EXPECT_EQ(index.line_at(5), 1);
  EXPECT_EQ(index.line_at(4), 0);
}

// Random texts of short lines (with lone CR and LF, double-byte characters
// and lead bytes before a line end) and random replacements: the kept index
// always equals a fresh split of the new text.
TEST(LineIndex, ReplacementsKeepTheIndexOfTheNewText) {
  std::mt19937 random(20261212);
  const std::string pieces[] = {"a", "bc", "\r\n", "\r\n", "\r", "\n", "\xB0", "\xD6\xD0", " "};
  auto random_text = [&](int max_pieces) {
    std::string t;
    const int n = static_cast<int>(random() % static_cast<unsigned>(max_pieces + 1));
    for (int i = 0; i < n; ++i) t += pieces[random() % std::size(pieces)];
    return t;
  };
  for (int round = 0; round < 4000; ++round) {
    std::string text = random_text(30);
    LineIndex index(text);
    for (int step = 0; step < 4; ++step) {
      const int first = static_cast<int>(random() % static_cast<unsigned>(index.size() + 1));
      const int count = static_cast<int>(random() % static_cast<unsigned>(index.size() - first + 1));
      std::string replacement;
      for (int k = static_cast<int>(random() % 3); k > 0; --k) replacement += random_text(4) + "\r\n";
      const size_t from = index.start(first);
      text.replace(from, index.start(first + count) - from, replacement);
      index.replace_lines(text, first, count, replacement);
      const LineIndex fresh(text);
      ASSERT_EQ(lines_of(index, text), lines_of(fresh, text)) << "round " << round;
      for (int i = 0; i <= fresh.size(); ++i)
        ASSERT_EQ(index.lone_breaks_before(i), fresh.lone_breaks_before(i)) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace corvane
