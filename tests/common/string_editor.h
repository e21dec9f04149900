// An editor's text held in a string, for the tests and the fuzz target that
// hold a kept GB2312 text (common/kept_text.h) to a whole read: its lines
// break at CR LF, at a lone CR and at a lone LF, as a code editor's do, and
// every change is reported to the kept text before it is made.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/change_log.h"
#include "common/kept_text.h"
#include "common/line_index.h"
#include "common/text.h"

namespace corvane::testing {

class StringEditor : public EditorText {
 public:
  explicit StringEditor(KeptText& kept) : kept_(kept) {}

  const std::string& utf8() const { return utf8_; }
  long length() const override { return static_cast<long>(utf8_.size()); }
  char byte_at(long position) const override {
    return position < 0 || position >= length() ? '\0' : utf8_[static_cast<size_t>(position)];
  }
  long line_of(long position) const override {
    const auto at = std::upper_bound(starts_.begin(), starts_.end(), std::clamp(position, 0L, length()));
    return static_cast<long>(at - starts_.begin()) - 1;
  }
  long line_start(long line) const override {
    return line < 0 ? 0 : line >= static_cast<long>(starts_.size()) ? length() : starts_[static_cast<size_t>(line)];
  }
  std::string bytes(long from, long to) const override {
    from = std::clamp(from, 0L, length());
    to = std::clamp(to, from, length());
    return utf8_.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
  }

  // A position at a character's start at or before `position` in the text.
  long character_start(long position) const {
    position = std::clamp(position, 0L, length());
    while (position > 0 && position < length() && (static_cast<unsigned char>(byte_at(position)) & 0xC0) == 0x80)
      --position;
    return position;
  }

  void insert(long position, std::string_view bytes) {
    if (bytes.empty()) return;
    kept_.before_insertion(*this, position, static_cast<long>(bytes.size()));
    utf8_.insert(static_cast<size_t>(position), bytes);
    split();
  }
  void erase(long from, long to) {
    if (to <= from) return;
    kept_.before_deletion(*this, from, to - from);
    utf8_.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    split();
  }
  // The whole text set anew, as an editor does it: emptied, then filled.
  void set(std::string_view bytes) {
    erase(0, length());
    insert(0, bytes);
  }

 private:
  // Line starts: 0, and after every LF and every CR not followed by an LF.
  void split() {
    starts_.assign(1, 0);
    for (size_t i = 0; i < utf8_.size(); ++i)
      if (utf8_[i] == '\n' || (utf8_[i] == '\r' && (i + 1 == utf8_.size() || utf8_[i + 1] != '\n')))
        starts_.push_back(static_cast<long>(i + 1));
  }

  KeptText& kept_;
  std::string utf8_;
  std::vector<long> starts_{0};
};

// A program's patch of whole lines: the text is taken from `kept`, its lines
// `first` to `first + count - 1` (clamped to the text) give way to `new_utf8`
// (whole lines, each ended by CR LF) in the editor as in the text, and the
// text comes back with the change. Nothing when the text is not known.
inline void patch_lines(KeptText& kept, StringEditor& editor, int first, int count, std::string_view new_utf8) {
  Text text;
  LineIndex lines;
  if (!kept.take(text, lines)) return;
  first = std::clamp(first, 0, lines.size());
  count = std::clamp(count, 0, lines.size() - first);
  // Lines go in before a line, or after a last line that has its CR LF.
  if (count == 0 && first == lines.size() && !text.empty() && !text.ends_with("\r\n")) --first, ++count;
  const size_t from = lines.start(first), to = lines.start(first + count);
  const Text new_lines = gb(new_utf8);
  const auto at = static_cast<long>(utf8(text.substr(0, from)).size());
  editor.erase(at, at + static_cast<long>(utf8(text.substr(from, to - from)).size()));
  editor.insert(at, new_utf8);
  text.replace(from, to - from, new_lines);
  int new_count = 0;
  for (size_t k = new_lines.find("\r\n"); k != Text::npos; k = new_lines.find("\r\n", k + 2)) ++new_count;
  const SpanChange change{{first, count, first, new_count}, {from, to, from, from + new_lines.size()}};
  LineIndex now(text);
  kept.remember(std::move(text), std::move(now), {change});
}

// A GB2312 text in UTF-8 with its CR and LF bytes written out, for messages.
inline std::string shown(std::string_view gb_text) {
  std::string out;
  for (char c : utf8(gb_text))
    out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

// Why the kept text read now is not the editor's whole text converted, with
// its lines; "" when it is.
inline std::string kept_text_fault(KeptText& kept, const StringEditor& editor) {
  const std::optional<Text> whole = transcode_bytes(editor.utf8(), "UTF-8", "GB2312");
  const Text* read = kept.text(editor);
  if (!whole || !read) return whole || read ? "one of the two is unreadable" : "";
  if (*read != *whole) return "read \"" + shown(*read) + "\" for \"" + shown(*whole) + "\"";
  if (!(kept.lines(editor) == LineIndex(*whole))) return "the lines differ";
  return "";
}

}  // namespace corvane::testing
