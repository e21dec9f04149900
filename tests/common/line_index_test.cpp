// The line index of a text split at CR LF, and its upkeep through line
// replacements, which must always agree with splitting the new text anew.
#include "common/line_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random_lines.h"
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

// Random texts of short lines made of `pieces`, and random replacements of
// their lines, each made to the text and to its index.
class RandomEdits {
 public:
  RandomEdits(unsigned seed, std::vector<std::string> pieces) : random_(seed, std::move(pieces)) {}
  std::string text(int max_pieces) { return random_.line(static_cast<size_t>(max_pieces) + 1); }
  void replace_lines(std::string& text, LineIndex& index) {
    const int first = static_cast<int>(random_.below(static_cast<size_t>(index.size()) + 1));
    const int count = static_cast<int>(random_.below(static_cast<size_t>(index.size() - first) + 1));
    std::string replacement;
    for (size_t k = random_.below(3); k > 0; --k) replacement += this->text(4) + "\r\n";
    const size_t from = index.start(first);
    text.replace(from, index.start(first + count) - from, replacement);
    index.replace_lines(text, first, count, replacement);
  }
  size_t below(size_t n) { return random_.below(n); }

 private:
  testing::RandomLines random_;
};

// Random texts (with lone CR and LF, double-byte characters and lead bytes
// before a line end) and random replacements: the kept index always equals
// a fresh split of the new text.
TEST(LineIndex, ReplacementsKeepTheIndexOfTheNewText) {
  RandomEdits edits(20261212, {"a", "bc", "\r\n", "\r\n", "\r", "\n", "\xB0", "\xD6\xD0", " "});
  for (int round = 0; round < 4000; ++round) {
    std::string text = edits.text(30);
    LineIndex index(text);
    for (int step = 0; step < 4; ++step) {
      edits.replace_lines(text, index);
      const LineIndex fresh(text);
      ASSERT_EQ(lines_of(index, text), lines_of(fresh, text)) << "round " << round;
      for (int i = 0; i <= fresh.size(); ++i)
        ASSERT_EQ(index.lone_breaks_before(i), fresh.lone_breaks_before(i)) << "round " << round;
    }
  }
}

// The lines holding a needle, kept through replacements, always equal a
// search of the new text line by line: for needles asked before the
// changes, between them and after more needles than are kept.
TEST(LineIndex, LinesHoldingANeedleFollowReplacements) {
  RandomEdits edits(20261214, {"a", "bc", "\r\n", "\r\n", "\r", "\n", "\xB0", "\xD6\xD0", " ", "<b"});
  const std::string needles[] = {"bc", "\xD6\xD0", "<b", "a", "c\xB0", "\xD0 "};
  auto searched = [](const LineIndex& index, std::string_view text, std::string_view needle) {
    std::vector<int> lines;
    for (int i = 0; i < index.size(); ++i)
      if (index.line(text, i).find(needle) != std::string_view::npos) lines.push_back(i);
    return lines;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text = edits.text(40);
    LineIndex index(text);
    for (int step = 0; step < 6; ++step) {
      const std::string& asked = needles[edits.below(std::size(needles))];
      ASSERT_EQ(index.lines_holding(text, asked), searched(index, text, asked)) << "round " << round << " " << asked;
      edits.replace_lines(text, index);
      // The first three stay kept (with the one asked above, four are);
      // now and then all are asked, and the others push out the oldest.
      const size_t asking = step % 3 == 2 ? std::size(needles) : 3;
      for (size_t k = 0; k < asking; ++k)
        ASSERT_EQ(index.lines_holding(text, needles[k]), searched(index, text, needles[k]))
            << "round " << round << " " << needles[k];
    }
  }
  // Needles no line can hold whole.
  const LineIndex index("a\r\nb");
  EXPECT_TRUE(index.lines_holding("a\r\nb", "").empty());
  EXPECT_TRUE(index.lines_holding("a\r\nb", "a\r").empty());
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// Whether `changes` turn `before` into `after`: in order and apart, with
// the bytes between them equal in both texts.
::testing::AssertionResult changes_fit(std::string_view before, std::string_view after,
                                       const std::vector<LineChange>& changes) {
  const LineIndex old_lines(before), new_lines(after);
  int o = 0, n = 0;
  const auto equal_to = [&](int old_to, int new_to) {
    if (old_to < o || new_to < n || old_to - o != new_to - n) return false;
    return before.substr(old_lines.start(o), old_lines.start(old_to) - old_lines.start(o)) ==
           after.substr(new_lines.start(n), new_lines.start(new_to) - new_lines.start(n));
  };
  for (const LineChange& c : changes) {
    if (c.count < 0 || c.new_count < 0 || (c.count == 0 && c.new_count == 0))
      return ::testing::AssertionFailure() << "an empty change at line " << c.first;
    if (!equal_to(c.first, c.new_first)) return ::testing::AssertionFailure() << "lines differ before line " << c.first;
    o = c.first + c.count;
    n = c.new_first + c.new_count;
  }
  if (!equal_to(old_lines.size(), new_lines.size())) return ::testing::AssertionFailure() << "the ends differ";
  return ::testing::AssertionSuccess();
}

std::vector<LineChange> changes_between(std::string_view before, std::string_view after) {
  return line_changes(before, LineIndex(before), after, LineIndex(after));
}

// A page of style blocks much alike, as the designer writes one per
// component: a block put in after its first line and another near its end
// are found as the two insertions they are, not as every block after the
// first shifted by one.
TEST(LineChanges, FindsEachPlaceThatChanged) {
  std::vector<std::string> page = {"<HTML>", "<TITLE>t</TITLE>"};
  for (int i = 0; i < 400; ++i) {
    for (const std::string& l : {std::string("<STYLE>"), "#b" + std::to_string(i) + " {",
                                 std::string("position:absolute;"), std::string(" }"), std::string("</STYLE>")})
      page.push_back(l);
  }
  page.push_back("<BODY>");
  page.push_back("</BODY>");
  const Text before = testing::joined_lines(page);
  std::vector<std::string> grown = page;
  const std::vector<std::string> block = {"<STYLE>", "#b400 {", "position:absolute;", " }", "</STYLE>"};
  grown.insert(grown.begin() + 2, block.begin(), block.end());
  grown.insert(grown.end() - 1, "<DIV id=b400></DIV>");
  const Text after = testing::joined_lines(grown);
  const int body = static_cast<int>(page.size()) - 2;
  const std::vector<LineChange> expected = {{3, 0, 3, 5}, {body + 1, 0, body + 6, 1}};
  EXPECT_EQ(changes_between(before, after), expected);
  // And back: two deletions.
  EXPECT_EQ(changes_between(after, before), (std::vector<LineChange>{{3, 5, 3, 0}, {body + 6, 1, body + 1, 0}}));

  struct Case {
    const char* what;
    std::string before, after;
    std::vector<LineChange> changes;
  };
  const Case cases[] = {
      {"equal texts", "a\r\nb\r\n", "a\r\nb\r\n", {}},
      {"both empty", "", "", {}},
      {"one line in the middle", "a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n", {{1, 1, 1, 1}}},
      {"from nothing", "", "a\r\nb\r\n", {{0, 0, 0, 2}}},
      {"to nothing", "a\r\nb\r\n", "", {{0, 2, 0, 0}}},
      {"the last line loses its line end", "a\r\nb\r\n", "a\r\nb", {{1, 1, 1, 1}}},
      {"a line end after a lead byte ends no line", "a\r\nb\r\n", "a\xB0\r\nb\r\n", {{0, 2, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<LineChange> found = changes_between(c.before, c.after);
    EXPECT_EQ(found, c.changes);
    EXPECT_TRUE(changes_fit(c.before, c.after, found));
  }
}

// Texts of few distinct lines (so that many lines repeat), changed at a few
// random places at once: the changes found always turn one into the other.
TEST(LineChanges, RandomChangesAreAlwaysAccountedFor) {
  testing::RandomLines random(11, {"<STYLE>", " }", "a", "", "\xB0", "\r", "\n", "b b", "</STYLE>"});
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> lines = random.lines(40, 3);
    const Text before = testing::joined_lines(lines);
    random.change_places(lines, 4, 4, 3);
    Text after = testing::joined_lines(lines);
    if (!after.empty() && random.below(5) == 0) after.resize(after.size() - 2);
    ASSERT_TRUE(changes_fit(before, after, changes_between(before, after))) << "round " << round;
  }
}

}  // namespace
}  // namespace corvane
