#include "common/kept_text.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

// Whether a CR or LF in `bytes` stands outside a CR LF.
bool has_lone_break(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return true;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return true;
  }
  return false;
}

int line_ends_in(std::string_view bytes) {
  int n = 0;
  for (size_t at = bytes.find("\r\n"); at != std::string_view::npos; at = bytes.find("\r\n", at + 2)) ++n;
  return n;
}

// Whether `position` stands between the CR and the LF of a CR LF.
bool inside_line_end(const EditorText& editor, long position) {
  return editor.byte_at(position - 1) == '\r' && editor.byte_at(position) == '\n';
}

}  // namespace

void KeptText::keep_room(Text& text) {
  const size_t room = bytes_with_room(text.size());
  if (text.capacity() < room) text.reserve(room);
}

// --- Following the changes -------------------------------------------------------

void KeptText::before_change(const EditorText& editor, long position) {
  insertion_done(editor);
  if (known_) {
    known_ = false;
    edits_.clear();
    followed_ = text_.has_value();
    lines_then_ = editor.line_of(editor.length()) + 1;
  }
  if (followed_ && inside_line_end(editor, position)) stop_following();
}

void KeptText::before_insertion(const EditorText& editor, long position, long length) {
  before_change(editor, position);
  if (followed_) insertion_ = Insertion{position, length, editor.length()};
}

void KeptText::before_deletion(const EditorText& editor, long position, long length) {
  before_change(editor, position);
  if (!followed_) return;
  const long end = position + length;
  if (inside_line_end(editor, end)) {
    stop_following();
    return;
  }
  // Bytes from a line start or a CR LF's end to another never hold a lone
  // CR or LF, and leave none behind.
  const long line = editor.line_of(position);
  note_lines(line, editor.line_of(end) - line + 1, 1);
}

// The insertion reported last is in: its line now holds as many lines as it
// brought line ends, unless it brought a lone CR or LF (the editor's lines
// and the text's then part), or is not where it was reported.
void KeptText::insertion_done(const EditorText& editor) {
  if (!insertion_) return;
  const Insertion in = *insertion_;
  insertion_.reset();
  if (!followed_) return;
  if (editor.length() != in.editor_length + in.length) {
    stop_following();
    return;
  }
  const long line = editor.line_of(in.position);
  note_lines(line, 1, editor.line_of(in.position + in.length) - line + 1);
  // Changes reaching most of the text are read whole before the inserted
  // bytes are looked at.
  if (followed_ && has_lone_break(editor.bytes(in.position, in.position + in.length))) stop_following();
}

// Changes reaching most of the text (a whole new text) are read whole, and
// what really changed is found by comparing.
void KeptText::note_lines(long first, long count, long new_count) {
  edits_.add(static_cast<int>(first), static_cast<int>(count), static_cast<int>(new_count), 0, 0, 0);
  if (2 * static_cast<long>(edits_.lines_reached()) > lines_then_) stop_following();
}

// --- Reading ------------------------------------------------------------------------

const Text* KeptText::text(const EditorText& editor) {
  if (!known_) {
    if (!read_edited_lines(editor)) read_whole_text(editor);
    handed_out_ = false;
    known_ = true;
  }
  return text_ ? &*text_ : nullptr;
}

const LineIndex& KeptText::lines(const EditorText& editor) {
  const bool reads = !known_;
  text(editor);
  if (!lines_known_) {
    if (!reads) bytes_read_ = 0;
    split_lines();
  }
  return lines_;
}

void KeptText::split_lines() {
  if (lines_known_) return;
  lines_ = text_ ? LineIndex(*text_) : LineIndex();
  lines_known_ = text_.has_value();
  if (text_) bytes_read_ += text_->size();
}

bool KeptText::known_as(std::string_view gb_text) const {
  if (!known_ || !text_) return false;
  // A view of the known text itself needs no comparison of its bytes.
  return (text_->data() == gb_text.data() && text_->size() == gb_text.size()) || *text_ == gb_text;
}

// text_ brought up to the editor's text by converting only the lines the
// noted changes reached; false (text_ as it was) when they could not be
// followed so.
bool KeptText::read_edited_lines(const EditorText& editor) {
  insertion_done(editor);
  if (!text_ || !followed_) return false;
  bytes_read_ = 0;
  split_lines();
  // The editor's lines are the text's only while it holds no lone CR or LF.
  if (lines_.has_lone_breaks()) return false;
  // Each change made again to the kept text, from the last to the first, so
  // that the lines and bytes before each are still those it was made to;
  // what they changed, in the text's own lines and bytes.
  std::vector<Text> converted;  // each change's new lines
  converted.reserve(edits_.changes().size());
  for (auto e = edits_.changes().rbegin(); e != edits_.changes().rend(); ++e) {
    const std::string utf8 =
        editor.bytes(editor.line_start(e->lines.new_first), editor.line_start(e->lines.new_first + e->lines.new_count));
    bytes_read_ += utf8.size();
    std::optional<Text> gb = transcode_bytes(utf8, "UTF-8", "GB2312");
    if (!gb) return false;
    converted.push_back(std::move(*gb));
  }
  Text& text = *text_;
  ChangeLog made;
  size_t k = 0;
  for (auto e = edits_.changes().rbegin(); e != edits_.changes().rend(); ++e, ++k) {
    const Text& lines = converted[k];
    const int size = lines_.size();
    const int first = std::min(e->lines.first, size);
    const int count = std::min(e->lines.first + e->lines.count, size) - first;
    const size_t from = lines_.start(first), to = lines_.start(first + count);
    text.replace(from, to - from, lines);
    lines_.replace_lines(text, first, count, lines);
    const int new_count = line_ends_in(lines) + (lines.ends_with("\r\n") || lines.empty() ? 0 : 1);
    made.add(first, count, new_count, from, to, lines.size());
  }
  if (unread_known_) unread_.add(made.changes());
  edits_.clear();
  return true;
}

// The editor's text read whole, and split into its lines: the changes from
// text_, where it was there, found by comparing the two.
void KeptText::read_whole_text(const EditorText& editor) {
  const std::string utf8 = editor.bytes(0, editor.length());
  std::optional<Text> now = transcode_bytes(utf8, "UTF-8", "GB2312");
  bytes_read_ = utf8.size() + (now ? now->size() : 0);
  take_whole_text(std::move(now));
}

// text_ gives way to `now`, the editor's whole text as read or told: what
// changed since the text known before, where there was one, is found by
// comparing. A whole text comes with its lines, split once here: the step
// that set or read it whole pays for them, and a later one (an event picked
// after typing) reads only what changed since.
void KeptText::take_whole_text(std::optional<Text> now) {
  if (now) keep_room(*now);
  if (now && text_ && unread_known_) {
    note_whole_change(*now);
  } else {
    unread_known_ = false;
    lines_ = now ? LineIndex(*now) : LineIndex();
    lines_known_ = now.has_value();
  }
  text_ = std::move(now);
  edits_.clear();
  insertion_.reset();
}

// text_ gives way to `now`, the editor's whole text: the changes are found by
// comparing the two, line by line.
void KeptText::note_whole_change(const Text& now) {
  if (!lines_known_) lines_ = LineIndex(*text_);
  LineIndex now_lines(now);
  const std::vector<LineChange> found = line_changes(*text_, lines_, now, now_lines);
  ChangeLog made;
  for (auto c = found.rbegin(); c != found.rend(); ++c)
    made.add(c->first, c->count, c->new_count, lines_.start(c->first), lines_.start(c->first + c->count),
             now_lines.start(c->new_first + c->new_count) - now_lines.start(c->new_first));
  unread_.add(made.changes());
  lines_ = std::move(now_lines);
  lines_known_ = true;
}

// --- Told and handed out ------------------------------------------------------------

void KeptText::remember(Text gb_text) {
  // A whole text told is a whole step's. (A text handed out is gone from
  // text_ until it comes back.)
  take_whole_text(std::move(gb_text));
  known_ = true;
  handed_out_ = false;
}

bool KeptText::take(Text& gb_text, LineIndex& lines) {
  if (!known_ || !text_) return false;
  if (!lines_known_) {
    bytes_read_ = 0;
    split_lines();
  }
  gb_text = std::move(*text_);
  lines = std::move(lines_);
  text_.reset();
  known_ = false;
  lines_known_ = false;
  handed_out_ = true;
  stop_following();
  return true;
}

void KeptText::remember(Text gb_text, LineIndex lines, const std::vector<SpanChange>& changes) {
  if (handed_out_ && unread_known_) unread_.add(changes);
  else unread_known_ = false;
  text_ = std::move(gb_text);
  known_ = true;
  lines_ = std::move(lines);
  lines_known_ = true;
  handed_out_ = false;
  edits_.clear();
  insertion_.reset();
}

std::optional<std::vector<SpanChange>> KeptText::take_changes(const EditorText& editor) {
  const bool readable = text(editor) != nullptr;
  std::optional<std::vector<SpanChange>> changes;
  if (readable && unread_known_) changes = unread_.changes();
  unread_.clear();
  unread_known_ = readable;
  return changes;
}

}  // namespace corvane
