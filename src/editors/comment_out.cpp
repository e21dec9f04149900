#include "editors/comment_out.h"

#include "common/text.h"

namespace corvane::editors {

CommentMarks comment_marks(Dialect dialect) {
  switch (dialect) {
    case Dialect::html: return {"<!--", "-->"};
    case Dialect::css: return {"/*", "*/"};
    case Dialect::asp:
    case Dialect::vs: return {"'", ""};
    case Dialect::js:
    case Dialect::php: break;
  }
  return {"//", ""};
}

std::string commented_out(std::string_view range, CommentMarks marks) {
  std::string out(marks.open);
  if (!marks.close.empty()) return out.append(range).append(marks.close);
  size_t from = 0;
  for (size_t br = find_text(range, "\n"); br != std::string_view::npos; br = find_text(range, "\n", from, from)) {
    out.append(range.substr(from, br + 1 - from));
    from = br + 1;
    if (from < range.size()) out.append(marks.open);
  }
  return out.append(range.substr(from));
}

}  // namespace corvane::editors
