// The log of changes made one after another: merged into one list, it must
// always say which lines and bytes of the first version the changes left as
// they were, and where they stand in the text as it is now.
#include "common/change_log.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace corvane {
namespace {

// A text as its lines: each an identity (the lines of the first version
// keep theirs through every change, a new line gets a new one) and a length
// in bytes.
struct Line {
  int id;
  size_t bytes;
};

size_t bytes_before(const std::vector<Line>& lines, int i) {
  return std::accumulate(lines.begin(), lines.begin() + i, size_t{0},
                         [](size_t n, const Line& l) { return n + l.bytes; });
}

// Whether `changes` are in order and apart, stand at the right bytes, and
// turn `before` into `after`: every line outside them is the same line in
// both, in the same order.
::testing::AssertionResult log_fits(const std::vector<Line>& before, const std::vector<Line>& after,
                                    const std::vector<SpanChange>& changes) {
  int o = 0, n = 0;
  for (const SpanChange& c : changes) {
    const LineChange& l = c.lines;
    if (l.first < o || l.new_first < n || (o > 0 && l.first == o) || l.count < 0 || l.new_count < 0)
      return ::testing::AssertionFailure() << "not in order and apart at line " << l.first;
    if (l.first - o != l.new_first - n) return ::testing::AssertionFailure() << "a gap differs at " << l.first;
    for (; o < l.first; ++o, ++n)
      if (before[static_cast<size_t>(o)].id != after[static_cast<size_t>(n)].id)
        return ::testing::AssertionFailure() << "line " << o << " changed outside the changes";
    if (c.bytes.from != bytes_before(before, l.first) || c.bytes.to != bytes_before(before, l.first + l.count) ||
        c.bytes.new_from != bytes_before(after, l.new_first) ||
        c.bytes.new_to != bytes_before(after, l.new_first + l.new_count))
      return ::testing::AssertionFailure() << "the bytes of the change at line " << l.first << " are wrong";
    o = l.first + l.count;
    n = l.new_first + l.new_count;
  }
  if (before.size() - static_cast<size_t>(o) != after.size() - static_cast<size_t>(n))
    return ::testing::AssertionFailure() << "the ends differ";
  for (; static_cast<size_t>(o) < before.size(); ++o, ++n)
    if (before[static_cast<size_t>(o)].id != after[static_cast<size_t>(n)].id)
      return ::testing::AssertionFailure() << "line " << o << " changed after the last change";
  return ::testing::AssertionSuccess();
}

class RandomText {
 public:
  explicit RandomText(unsigned seed) : random_(seed) {}
  size_t below(size_t n) { return random_() % n; }
  std::vector<Line> lines(size_t count) {
    std::vector<Line> out;
    for (size_t i = 0; i < count; ++i) out.push_back(new_line());
    return out;
  }
  // One change at a random place of `lines`, told to `log` as it is made.
  void change(std::vector<Line>& lines, ChangeLog& log) {
    const int first = static_cast<int>(below(lines.size() + 1));
    const int count = static_cast<int>(below(std::min<size_t>(4, lines.size() - static_cast<size_t>(first) + 1)));
    const int new_count = static_cast<int>(below(4));
    const size_t from = bytes_before(lines, first), to = bytes_before(lines, first + count);
    std::vector<Line> added;
    for (int k = 0; k < new_count; ++k) added.push_back(new_line());
    lines.erase(lines.begin() + first, lines.begin() + first + count);
    lines.insert(lines.begin() + first, added.begin(), added.end());
    log.add(first, count, new_count, from, to, bytes_before(added, new_count));
  }

 private:
  Line new_line() { return {next_id_++, 2 + below(40)}; }
  std::mt19937 random_;
  int next_id_ = 0;
};

TEST(ChangeLog, ChangesMadeOneAfterAnotherMergeIntoTheChangesFromTheFirstVersion) {
  RandomText random(11);
  for (int round = 0; round < 2000; ++round) {
    const std::vector<Line> first = random.lines(random.below(30));
    std::vector<Line> now = first;
    ChangeLog log;
    for (int step = 0; step < 12; ++step) {
      random.change(now, log);
      ASSERT_TRUE(log_fits(first, now, log.changes())) << "round " << round << " step " << step;
    }
  }
}

// A log of later changes added to one of earlier changes gives the changes
// from the first version to the last.
TEST(ChangeLog, LaterChangesAddedToEarlierOnes) {
  RandomText random(12);
  for (int round = 0; round < 2000; ++round) {
    const std::vector<Line> first = random.lines(random.below(30));
    std::vector<Line> now = first;
    ChangeLog earlier, later;
    for (size_t k = random.below(5); k > 0; --k) random.change(now, earlier);
    for (size_t k = random.below(5); k > 0; --k) random.change(now, later);
    earlier.add(later.changes());
    ASSERT_TRUE(log_fits(first, now, earlier.changes())) << "round " << round;
  }
}

// Changes far apart stay apart and keep their own lines; a change that
// touches another takes it in.
TEST(ChangeLog, KeepsChangesApartUntilTheyTouch) {
  ChangeLog log;
  log.add(2, 1, 1, 20, 30, 12);     // line 2 rewritten
  log.add(50, 0, 3, 500, 500, 30);  // three lines put in before line 50
  ASSERT_EQ(log.changes().size(), 2u);
  EXPECT_EQ(log.changes()[1].lines, (LineChange{50, 0, 50, 3}));
  EXPECT_EQ(log.changes()[1].bytes, (TextChange{498, 498, 500, 530}));
  EXPECT_EQ(log.lines_reached(), 1);
  log.add(3, 47, 0, 32, 500, 0);  // the lines between them removed
  ASSERT_EQ(log.changes().size(), 1u);
  EXPECT_EQ(log.changes()[0].lines, (LineChange{2, 48, 2, 4}));
  EXPECT_EQ(log.changes()[0].bytes, (TextChange{20, 498, 20, 62}));
}

}  // namespace
}  // namespace corvane
