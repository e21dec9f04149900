// A range of code commented out with block and line marks.
#include "editors/comment_out.h"

#include <gtest/gtest.h>

namespace corvane::editors {
namespace {

TEST(CommentOut, BlockMarksWrapAndLineMarksStartEveryLineOfTheRange) {
  const CommentMarks block = comment_marks(Dialect::html), line = comment_marks(Dialect::js);
  struct Case {
    const char* range;
    CommentMarks marks;
    const char* out;
  };
  const Case cases[] = {
      {"", block, "<!---->"},
      {"", line, "//"},
      {"a\r\n\r\nb", block, "<!--a\r\n\r\nb-->"},
      // Blank lines are lines of the range too; a break at its end starts none.
      {"a\r\n\r\nb", line, "//a\r\n//\r\n//b"},
      {"a\nb\n", line, "//a\n//b\n"},
      {"\r\n", line, "//\r\n"},
      {"x = 1 ' one\r\ny", comment_marks(Dialect::vs), "'x = 1 ' one\r\n'y"},
  };
  for (const Case& c : cases) EXPECT_EQ(commented_out(c.range, c.marks), c.out) << c.range;
}

}  // namespace
}  // namespace corvane::editors
