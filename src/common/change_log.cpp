#include "common/change_log.h"

#include <algorithm>
#include <cstdint>

namespace corvane {
namespace {

// How far the changes up to `end` moved what follows them: in lines, and in
// bytes.
struct Shift {
  int64_t lines = 0;
  int64_t bytes = 0;
};

Shift shift_after(const SpanChange& c) {
  return {static_cast<int64_t>(c.lines.new_first + c.lines.new_count) - (c.lines.first + c.lines.count),
          static_cast<int64_t>(c.bytes.new_to) - static_cast<int64_t>(c.bytes.to)};
}

}  // namespace

void ChangeLog::add(int first, int count, int new_count, size_t from, size_t to, size_t new_bytes) {
  if (count == 0 && new_count == 0 && from == to && new_bytes == 0) return;
  const int end = first + count;
  // The changes the new one overlaps or touches, in the text as it is now.
  const auto lo = std::find_if(changes_.begin(), changes_.end(),
                               [first](const SpanChange& c) { return c.lines.new_first + c.lines.new_count >= first; });
  const auto hi = std::find_if(lo, changes_.end(), [end](const SpanChange& c) { return c.lines.new_first > end; });
  const Shift before = lo == changes_.begin() ? Shift{} : shift_after(*(lo - 1));
  SpanChange merged;
  LineChange& l = merged.lines;
  TextChange& b = merged.bytes;
  // Where it starts: at the first change it reaches, or where it starts
  // itself, whichever comes first.
  if (lo != hi && lo->lines.new_first <= first) {
    l.first = lo->lines.first;
    l.new_first = lo->lines.new_first;
    b.from = lo->bytes.from;
    b.new_from = lo->bytes.new_from;
  } else {
    l.first = static_cast<int>(first - before.lines);
    l.new_first = first;
    b.from = static_cast<size_t>(static_cast<int64_t>(from) - before.bytes);
    b.new_from = from;
  }
  // Where it ends, in the old text and in the text as it is now.
  const Shift after = lo == hi ? before : shift_after(*(hi - 1));
  int new_end = end;
  size_t new_to = to;
  if (lo != hi && (hi - 1)->lines.new_first + (hi - 1)->lines.new_count >= end) {
    l.count = (hi - 1)->lines.first + (hi - 1)->lines.count - l.first;
    b.to = (hi - 1)->bytes.to;
    new_end = (hi - 1)->lines.new_first + (hi - 1)->lines.new_count;
    new_to = (hi - 1)->bytes.new_to;
  } else {
    l.count = static_cast<int>(end - after.lines) - l.first;
    b.to = static_cast<size_t>(static_cast<int64_t>(to) - after.bytes);
  }
  // The new change's own lines and bytes take the place of those it removed.
  l.new_count = new_end - l.new_first + new_count - count;
  b.new_to = new_to + new_bytes - (to - from);
  const int moved_lines = new_count - count;
  const int64_t moved_bytes = static_cast<int64_t>(new_bytes) - static_cast<int64_t>(to - from);
  for (auto it = hi; it != changes_.end(); ++it) {
    it->lines.new_first += moved_lines;
    it->bytes.new_from = static_cast<size_t>(static_cast<int64_t>(it->bytes.new_from) + moved_bytes);
    it->bytes.new_to = static_cast<size_t>(static_cast<int64_t>(it->bytes.new_to) + moved_bytes);
  }
  const auto at = changes_.erase(lo, hi);
  changes_.insert(at, merged);
}

void ChangeLog::add(const std::vector<SpanChange>& later) {
  // From the last to the first: the lines and bytes before each are still
  // those of the text as it is now.
  for (auto c = later.rbegin(); c != later.rend(); ++c)
    add(c->lines.first, c->lines.count, c->lines.new_count, c->bytes.from, c->bytes.to,
        c->bytes.new_to - c->bytes.new_from);
}

std::vector<LineChange> line_changes_of(const std::vector<SpanChange>& changes) {
  std::vector<LineChange> out;
  out.reserve(changes.size());
  for (const SpanChange& c : changes) out.push_back(c.lines);
  return out;
}

std::vector<TextChange> byte_changes_of(const std::vector<SpanChange>& changes) {
  std::vector<TextChange> out;
  out.reserve(changes.size());
  for (const SpanChange& c : changes) out.push_back(c.bytes);
  return out;
}

int ChangeLog::lines_reached() const {
  int n = 0;
  for (const SpanChange& c : changes_) n += c.lines.count;
  return n;
}

}  // namespace corvane
