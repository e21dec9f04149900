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
      {"x = 1 ' one\r\ny", comment_marks(Dialect::vbscript), "'x = 1 ' one\r\n'y"},
      // A block comment does not nest: behind a close mark it opens again.
      {"a*/b", comment_marks(Dialect::css), "/*a*//*b*/"},
      {"<!-- x -->y", block, "<!--<!-- x --><!--y-->"},
  };
  for (const Case& c : cases) EXPECT_EQ(commented_out(c.range, c.marks), c.out) << c.range;
}

// On an ASP or PHP page the text around the server code becomes an HTML
// comment, the server code takes its language's line mark: a mark before
// "<% ... %>" or "<?php ... ?>" would comment nothing out.
TEST(CommentOut, PagesCommentTheirTextAndTheirServerCodeEachAsItIsRead) {
  struct Case {
    Dialect dialect;
    bool in_server_code;
    const char* range;
    const char* out;
    size_t behind_first_mark;
  };
  const Case cases[] = {
      {Dialect::asp, false, "<%\r\nDim a\r\n  a = 1\r\n%>\r\n<p>x</p>\r\n",
       "<%\r\n'Dim a\r\n  'a = 1\r\n%>\r\n<!--<p>x</p>-->\r\n", 5},
      {Dialect::asp, false, "<h1><%= greeting %>！</h1>", "<!--<h1>--><%'= greeting %><!--！</h1>-->", 4},
      {Dialect::asp, false, "<% x = 1 %>", "<% 'x = 1 %>", 4},
      {Dialect::asp, true, "a = 1\r\nb = 2 %>\r\n<p>", "'a = 1\r\n'b = 2 %>\r\n<!--<p>-->", 1},
      {Dialect::asp, false, "<% %>\r\n", "<% %>\r\n", 0},
      {Dialect::asp, false, "Dim a", "<!--Dim a-->", 4},
      {Dialect::php, false, "<?php\r\n$a = 1;\r\n?>\r\n<b>x</b>", "<?php\r\n//$a = 1;\r\n?>\r\n<!--<b>x</b>-->", 9},
      // "<?=" without its expression would not parse: it becomes "<?php ".
      {Dialect::php, false, "<p><?= $t; ?></p>", "<!--<p>--><?php //= $t; ?><!--</p>-->", 4},
      {Dialect::php, false, "<?PHP echo 1; ?>", "<?PHP //echo 1; ?>", 8},
      {Dialect::php, false, "<? ?>", "<? ?>", 0},
      {Dialect::php, true, "echo 1; // one\r\n?>", "//echo 1; // one\r\n?>", 2},
      {Dialect::php, false, "$a;\r\n$b;", "<!--$a;\r\n$b;-->", 4},
      {Dialect::js, false, "a\r\nb", "//a\r\n//b", 2},
      {Dialect::css, true, "a{}", "/*a{}*/", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    const CommentedRange out = comment_out(c.dialect, c.range, c.in_server_code);
    EXPECT_EQ(out.text, c.out);
    EXPECT_EQ(out.behind_first_mark, c.behind_first_mark);
  }
}

// A line holds a mark of "屏蔽" when it holds the dialect's own marks, or on a
// page its server code's; another dialect's marks are plain text.
TEST(CommentOut, ALineHoldsTheMarksItsDialectComments) {
  struct Case {
    Dialect dialect;
    const char* line;
    bool holds;
  };
  const Case cases[] = {
      {Dialect::html, "<!--<p>x</p>-->", true},
      {Dialect::html, "<p>x</p>-->", true},
      {Dialect::html, "<p>x</p>", false},
      {Dialect::html, "// a", false},
      {Dialect::css, "a*/", true},
      {Dialect::css, "a{}", false},
      {Dialect::js, "//a", true},
      {Dialect::js, "a = '/';", false},
      {Dialect::vbscript, "'a", true},
      {Dialect::vbscript, "a = 1", false},
      {Dialect::asp, "  'a = 1", true},
      {Dialect::asp, "<!--x", true},
      {Dialect::asp, "<% a = 1 %>", false},
      {Dialect::php, "//$a = 1;", true},
      {Dialect::php, "<?php $a = 1; ?>", false},
      {Dialect::php, "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(holds_comment_mark(c.dialect, c.line), c.holds) << c.line;
}

}  // namespace
}  // namespace corvane::editors
