// "屏蔽": the marks that comment code out in each dialect (its facts,
// model/dialect.h), and a range of code commented out with them, as the
// dialect reads a comment.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/dialect.h"

namespace corvane::editors {

using corvane::CommentMarks;
using corvane::ServerCode;

// HTML "<!--" "-->", CSS "/*" "*/", JavaScript "//", VBScript "'". ASP and
// PHP documents are pages: their text outside the server code takes the
// HTML marks.
inline CommentMarks comment_marks(Dialect dialect) { return dialect_facts(dialect).comment; }

// The server code of a page, ASP: "<%" to "%>", VBScript's "'" (a comment
// there ends at the "%>" too); PHP: "<?" to "?>", "//" (likewise ends at the
// "?>"). nullopt for the other dialects.
inline std::optional<ServerCode> server_code(Dialect dialect) { return dialect_facts(dialect).server; }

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

// Whether `line` holds one of the marks that "屏蔽" writes in `dialect`
// (its comment marks, and a page's server code's), which "解除屏蔽" asks the
// user to take out. UTF-8 or GB2312, as above.
bool holds_comment_mark(Dialect dialect, std::string_view line);

}  // namespace corvane::editors
