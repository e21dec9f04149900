// The changes that turned a text split at CR LF into what it is now, kept
// as they are made, one after another: each told in the lines and bytes of
// the text as it was when it was made, and all of them merged into one list
// of changes from the first version. A reader that kept something made from
// the first version (a translation, a preview) then redoes what these
// changes reached, not the whole text.
#pragma once

#include <cstddef>
#include <vector>

#include "common/line_index.h"

namespace corvane {

// One change between two versions of a text, in its lines and its bytes at
// once: the old lines `lines.first` to `lines.first + lines.count - 1`, the
// old bytes `bytes.from` to `bytes.to`, gave way to the new ones.
struct SpanChange {
  LineChange lines;
  TextChange bytes;
  bool operator==(const SpanChange&) const = default;
};

// The changes in lines alone, and in bytes alone.
std::vector<LineChange> line_changes_of(const std::vector<SpanChange>& changes);
std::vector<TextChange> byte_changes_of(const std::vector<SpanChange>& changes);

class ChangeLog {
 public:
  // Lines first to first + count - 1 of the text as it is now, bytes `from`
  // to `to`, gave way to `new_count` lines of `new_bytes` bytes. Changes
  // that overlap or touch become one, so that the list stays in order and
  // apart, with a line or more between two changes.
  void add(int first, int count, int new_count, size_t from, size_t to, size_t new_bytes);
  // Every change of `later`, which turned the text as it is now into a newer
  // one (in order and apart, as changes() is).
  void add(const std::vector<SpanChange>& later);

  // From the first version to the text as it is now, in order and apart.
  const std::vector<SpanChange>& changes() const { return changes_; }
  bool empty() const { return changes_.empty(); }
  void clear() { changes_.clear(); }
  std::vector<LineChange> line_changes() const { return line_changes_of(changes_); }
  std::vector<TextChange> byte_changes() const { return byte_changes_of(changes_); }
  // How many lines of the first version the changes reach.
  int lines_reached() const;

 private:
  std::vector<SpanChange> changes_;
};

}  // namespace corvane
