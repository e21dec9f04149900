// An editor's text in GB2312, kept from one read to the next: the editor
// holds its text in UTF-8, and converting a large page at every read would
// cost every step the whole page. The kept text follows the editor's changes
// as they are reported, by the lines they reached, and a read converts only
// those lines; where the lines reached cannot be told, the read converts the
// whole text. Either way the text read is what converting the editor's
// whole text gives.
//
// The rule: the changes are noted in the editor's lines, which break at CR
// LF and may break at a lone CR or LF as well, and made again to the kept
// text, split at CR LF alone. The two agree while no lone CR or LF stands in
// the text: so the changes are followed line by line only from a kept text
// without one, and only while every change keeps it so (an insertion
// bringing none, no change starting or ending inside a CR LF). A change
// that splits a CR LF or brings a lone CR or LF (which a later change may
// join to another), an insertion not found where it was reported, and
// changes reaching most of the text (a whole new text) have the next read
// convert the whole text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/change_log.h"
#include "common/line_index.h"
#include "common/text.h"

namespace corvane {

// What a kept text asks of its editor: the editor's text as it is now, in
// UTF-8, and its lines, which break at every CR LF (and may break at a lone
// CR or LF too). Positions count bytes from 0.
class EditorText {
 public:
  virtual ~EditorText() = default;
  virtual long length() const = 0;
  // The byte at `position`; '\0' outside the text.
  virtual char byte_at(long position) const = 0;
  // The line holding `position`, and where line `line` starts (the length
  // of the text for a line after the last).
  virtual long line_of(long position) const = 0;
  virtual long line_start(long line) const = 0;
  // The bytes from `from` to `to`.
  virtual std::string bytes(long from, long to) const = 0;
};

// A buffer for `bytes` bytes with room for edits of a few lines: a text set
// whole fills its buffer exactly, and the first insertion would otherwise
// copy it whole into a larger one.
inline size_t bytes_with_room(size_t bytes) { return bytes + bytes / 6 + 4096; }

class KeptText {
 public:
  // The editor's text is about to change (reported before the change is
  // made, an undo or redo alike): `length` bytes at `position` go in, or go.
  void before_insertion(const EditorText& editor, long position, long length);
  void before_deletion(const EditorText& editor, long position, long length);

  // The editor's text in GB2312, read as little as the changes since the
  // last read need; nullptr when it holds a character GBK cannot store.
  // Valid until the text changes.
  const Text* text(const EditorText& editor);
  // Its lines split at CR LF, split once whole with a text read or told
  // whole and kept up to date through the reads of a few lines.
  const LineIndex& lines(const EditorText& editor);
  // Whether the text, read or told since the editor's last change, is
  // `gb_text` (false when that is not known without reading).
  bool known_as(std::string_view gb_text) const;
  // How many bytes the last read went over: those of the editor's text it
  // converted, and those of the GB2312 text it split into lines anew.
  size_t bytes_read() const { return bytes_read_; }

  // The editor's whole text, as a caller that has just written it knows it.
  void remember(Text gb_text);
  // Hands the known text and its lines to a caller about to change the
  // editor, which tells them back through remember(text, lines, changes);
  // false, and nothing handed over, when the text is not known.
  bool take(Text& gb_text, LineIndex& lines);
  // The text handed out comes back as `gb_text` with its `lines`, changed
  // by `changes` (in order and apart).
  void remember(Text gb_text, LineIndex lines, const std::vector<SpanChange>& changes);
  // The changes of the text since the last call, the text read first;
  // nullopt when they are not known (at the first call, or when the text
  // cannot be read).
  std::optional<std::vector<SpanChange>> take_changes(const EditorText& editor);

  // Gives `text` room to grow (bytes_with_room), so that the lines a read
  // splices into it never bring the page into a new buffer.
  static void keep_room(Text& text);

 private:
  struct Insertion {
    long position = 0;
    long length = 0;
    long editor_length = 0;  // the editor's length before it
  };
  void before_change(const EditorText& editor, long position);
  void insertion_done(const EditorText& editor);
  void stop_following() {
    followed_ = false;
    edits_.clear();
  }
  void note_lines(long first, long count, long new_count);
  bool read_edited_lines(const EditorText& editor);
  void read_whole_text(const EditorText& editor);
  void take_whole_text(std::optional<Text> now);
  void note_whole_change(const Text& now);
  // Splits text_ into lines_ unless they are known, adding its bytes to
  // bytes_read_.
  void split_lines();

  // The text as last read or told; known_ while it is the editor's text.
  // Handed to a caller that patches it (handed_out_) until it comes back.
  std::optional<Text> text_;
  bool known_ = false;
  bool handed_out_ = false;
  LineIndex lines_;
  bool lines_known_ = false;
  // The changes since text_ was the editor's text, in the editor's lines,
  // while every one could be followed line by line (followed_); the
  // editor's lines when the first came.
  ChangeLog edits_;
  bool followed_ = false;
  long lines_then_ = 0;
  // An insertion reported and not yet looked at: the report before it does
  // not carry its text, which is read once it is in (at the next change or
  // read).
  std::optional<Insertion> insertion_;
  size_t bytes_read_ = 0;
  // The changes of text_ since take_changes() last gave them.
  ChangeLog unread_;
  bool unread_known_ = false;
};

}  // namespace corvane
