#include "editors/comment_out.h"

#include "common/text.h"

namespace corvane::editors {

namespace {

// The marks of the text outside a page's server code.
constexpr CommentMarks kHtmlMarks = dialect_facts(Dialect::html).comment;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool all_blank(std::string_view text) {
  for (const char c : text)
    if (!is_blank(c)) return false;
  return true;
}

// Appends `mark` to `out`, noting where the first mark written ends.
void add_mark(std::string& out, std::string_view mark, size_t& first_mark_end) {
  out.append(mark);
  if (first_mark_end == std::string::npos) first_mark_end = out.size();
}

// A stretch of a page's text outside its server code: an HTML comment
// between its leading and trailing blanks.
void comment_page_text(std::string& out, std::string_view piece, size_t& first_mark_end) {
  if (all_blank(piece)) {
    out.append(piece);
    return;
  }
  size_t from = 0, to = piece.size();
  while (is_blank(piece[from])) ++from;
  while (is_blank(piece[to - 1])) --to;
  out.append(piece.substr(0, from));
  if (first_mark_end == std::string::npos) first_mark_end = out.size() + kHtmlMarks.open.size();
  out.append(commented_out(piece.substr(from, to - from), kHtmlMarks));
  out.append(piece.substr(to));
}

// Server code: the line mark before the first non-blank character of each
// line that has one.
void comment_server_code(std::string& out, std::string_view piece, std::string_view mark, size_t& first_mark_end) {
  bool line_marked = false;
  for (const char c : piece) {
    if (c == '\n') {
      line_marked = false;
    } else if (!line_marked && !is_blank(c)) {
      add_mark(out, mark, first_mark_end);
      line_marked = true;
    }
    out.push_back(c);
  }
}

// The length of the server code's long opening tag (PHP's "<?php") at the
// start of `text` (any letter case, followed by a blank or the end), or 0
// when the text starts with a short or echo tag.
size_t long_tag_length(std::string_view text, const ServerCode& server) {
  const std::string tag = std::string(server.open) + std::string(server.long_tag);
  if (text.size() < tag.size()) return 0;
  for (size_t i = server.open.size(); i < tag.size(); ++i)
    if ((text[i] | 0x20) != tag[i]) return 0;
  return text.size() == tag.size() || is_blank(text[tag.size()]) ? tag.size() : 0;
}

}  // namespace

std::string commented_out(std::string_view range, CommentMarks marks) {
  std::string out(marks.open);
  size_t from = 0;
  if (!marks.close.empty()) {
    // Behind each close mark inside the range the comment opens again.
    for (size_t close = range.find(marks.close); close != std::string_view::npos;
         close = range.find(marks.close, from)) {
      const size_t end = close + marks.close.size();
      out.append(range.substr(from, end - from)).append(marks.open);
      from = end;
    }
    return out.append(range.substr(from)).append(marks.close);
  }
  for (size_t br = find_text(range, "\n"); br != std::string_view::npos; br = find_text(range, "\n", from, from)) {
    out.append(range.substr(from, br + 1 - from));
    from = br + 1;
    if (from < range.size()) out.append(marks.open);
  }
  return out.append(range.substr(from));
}

CommentedRange comment_out(Dialect dialect, std::string_view range, bool in_server_code) {
  CommentedRange result;
  const std::optional<ServerCode> server = server_code(dialect);
  if (!server) {
    const CommentMarks marks = comment_marks(dialect);
    result.text = commented_out(range, marks);
    result.behind_first_mark = marks.open.size();
    return result;
  }
  std::string& out = result.text;
  size_t first_mark_end = std::string::npos;
  bool inside = in_server_code;
  size_t at = 0;
  while (at < range.size()) {
    const size_t next = range.find(inside ? server->close : server->open, at);
    const std::string_view piece =
        range.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
    if (inside) comment_server_code(out, piece, server->marks.open, first_mark_end);
    else comment_page_text(out, piece, first_mark_end);
    if (next == std::string_view::npos) break;
    if (inside) {
      out.append(server->close);
      at = next + server->close.size();
    } else {
      // Short and echo tags become the long tag (PHP's) when their code is
      // commented: "<?=" with its expression gone would not parse.
      const std::string_view rest = range.substr(next);
      size_t tag = server->open.size();
      const bool long_tags = !server->long_tag.empty();
      if (long_tags && long_tag_length(rest, *server) == 0) {
        const size_t close = rest.find(server->close);
        if (!all_blank(rest.substr(tag, close == std::string_view::npos ? std::string_view::npos : close - tag))) {
          out.append(server->open).append(server->long_tag).append(" ");
          at = next + tag;
          inside = true;
          continue;
        }
      } else if (long_tags) {
        tag = long_tag_length(rest, *server);
      }
      out.append(rest.substr(0, tag));
      at = next + tag;
    }
    inside = !inside;
  }
  result.behind_first_mark = first_mark_end == std::string::npos ? 0 : first_mark_end;
  return result;
}

bool holds_comment_mark(Dialect dialect, std::string_view line) {
  const auto holds = [line](CommentMarks marks) {
    return line.find(marks.open) != std::string_view::npos ||
           (!marks.close.empty() && line.find(marks.close) != std::string_view::npos);
  };
  const std::optional<ServerCode> server = server_code(dialect);
  return holds(comment_marks(dialect)) || (server && holds(server->marks));
}

}  // namespace corvane::editors
