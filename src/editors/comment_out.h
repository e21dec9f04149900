// "屏蔽": the marks that comment code out in each dialect, and a range of
// code commented out with them.
#pragma once

#include <string>
#include <string_view>

#include "model/dialect.h"

namespace corvane::editors {

// How a dialect's code marks a comment: a block from `open` to `close`, or,
// when `close` is empty, a line from `open` to its end.
struct CommentMarks {
  std::string_view open;
  std::string_view close;
};

// HTML "<!--" "-->", CSS "/*" "*/", JavaScript and PHP "//"; the ASP and
// VBScript documents are VBScript, whose comment is "'".
CommentMarks comment_marks(Dialect dialect);

// `range` commented out: a block's marks around it, or a line mark before it
// and at the start of every further line it holds (a line break at its very
// end starts no line of it). The text may be UTF-8 or GB2312: a line break
// is never part of a character in either.
std::string commented_out(std::string_view range, CommentMarks marks);

}  // namespace corvane::editors
