// "屏蔽": the marks that comment code out in each dialect, and a range of
// code commented out with them, as the dialect reads a comment.
#pragma once

#include <cstddef>
#include <optional>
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

// HTML "<!--" "-->", CSS "/*" "*/", JavaScript "//", VBScript "'". ASP and
// PHP documents are pages: their text outside the server code takes the
// HTML marks.
CommentMarks comment_marks(Dialect dialect);

// The server code of a page: from `open` to `close`, commented line by line
// with `marks`. ASP: "<%" to "%>", VBScript's "'" (a comment there ends at
// the "%>" too); PHP: "<?" to "?>", "//" (likewise ends at the "?>").
struct ServerCode {
  std::string_view open;
  std::string_view close;
  CommentMarks marks;
};
std::optional<ServerCode> server_code(Dialect dialect);

// `range` commented out with one dialect's marks: block marks around it,
// opened again behind every close mark the range holds (a block comment
// does not nest), or a line mark before it and at the start of every
// further line it holds (a line break at its very end starts no line of it).
// The text may be UTF-8 or GB2312: no mark is part of a character in either.
std::string commented_out(std::string_view range, CommentMarks marks);

struct CommentedRange {
  std::string text;
  size_t behind_first_mark = 0;  // where the first mark written ends
};
// `range` commented out as `dialect` reads it; `in_server_code`: the range
// starts inside a page's server code. On a page (ASP, PHP) each stretch of
// text outside the server code becomes an HTML comment (its leading and
// trailing blanks stay outside it; a blank stretch stays as it is), and each
// line of server code takes the line mark before its first non-blank
// character (blank lines stay). PHP's short and echo tags ("<?", "<?=")
// become "<?php " first, whose comment does not depend on the server's
// settings.
CommentedRange comment_out(Dialect dialect, std::string_view range, bool in_server_code);

}  // namespace corvane::editors
