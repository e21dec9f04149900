#include "common/line_index.h"

#include <string.h>

#include <algorithm>
#include <cstring>

#include "common/text.h"

namespace corvane {
namespace {

int lone_breaks(std::string_view bytes) {
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\r') + std::count(bytes.begin(), bytes.end(), '\n'));
}

}  // namespace

LineIndex::LineIndex(std::string_view text) : text_size_(text.size()) {
  for_each_piece(text, "\r\n", [&](std::string_view line) {
    const auto start = static_cast<uint32_t>(line.data() - text.data());
    spans_.push_back({start, start + static_cast<uint32_t>(line.size())});
  });
  count_lone_breaks(text);
}

void LineIndex::count_lone_breaks(std::string_view text) {
  breaks_before_.clear();
  // Most pages hold no lone CR or LF: then nothing is counted line by line.
  const bool ends_with_break = !spans_.empty() && spans_.back().end < text.size();
  const long separators = static_cast<long>(ends_with_break ? spans_.size() : spans_.size() - 1);
  if (spans_.empty() || lone_breaks(text) == 2 * separators) return;
  breaks_before_.reserve(spans_.size() + 1);
  int breaks = 0;
  for (int i = 0; i < size(); ++i) {
    breaks_before_.push_back(breaks);
    breaks += lone_breaks(line(text, i));
  }
  breaks_before_.push_back(breaks);
}

int LineIndex::line_at(size_t at, int from) const {
  const auto after =
      std::upper_bound(spans_.begin() + from, spans_.end(), at, [](size_t p, const Span& s) { return p < s.start; });
  return static_cast<int>(after - spans_.begin()) - 1;
}

int LineIndex::lone_breaks_before(int i) const {
  if (breaks_before_.empty()) return 0;
  const size_t at = std::min(static_cast<size_t>(std::max(i, 0)), breaks_before_.size() - 1);
  return breaks_before_[at];
}

void LineIndex::replace_lines(std::string_view new_text, int first, int count, std::string_view replacement) {
  first = std::clamp(first, 0, size());
  count = std::clamp(count, 0, size() - first);
  const size_t from = start(first);
  const size_t to = start(first + count);
  const bool last_line_open = !spans_.empty() && spans_.back().end == text_size_;
  const bool whole_lines = replacement.empty() || replacement.ends_with("\r\n");
  const bool appends_to_open_line = last_line_open && first == size() && !replacement.empty();
  if (!whole_lines || appends_to_open_line || new_text.size() != text_size_ - (to - from) + replacement.size()) {
    *this = LineIndex(new_text);
    return;
  }
  std::vector<Span> added;
  for_each_piece(replacement, "\r\n", [&](std::string_view line) {
    const auto s = static_cast<uint32_t>(from + static_cast<size_t>(line.data() - replacement.data()));
    added.push_back({s, s + static_cast<uint32_t>(line.size())});
  });
  // A replacement whose last CR LF is no line end (it follows a lead byte)
  // joins the line after it: the page is split anew.
  const size_t covered = added.empty() ? from : added.back().end + 2;
  if (covered != from + replacement.size()) {
    *this = LineIndex(new_text);
    return;
  }
  const auto shift = static_cast<int64_t>(replacement.size()) - static_cast<int64_t>(to - from);
  const auto begin = spans_.begin() + first;
  const auto old_end = begin + count;
  for (auto it = old_end; it != spans_.end(); ++it) {
    it->start = static_cast<uint32_t>(it->start + shift);
    it->end = static_cast<uint32_t>(it->end + shift);
  }
  if (added.size() == static_cast<size_t>(count)) {
    std::copy(added.begin(), added.end(), begin);
  } else {
    spans_.erase(begin, old_end);
    spans_.insert(spans_.begin() + first, added.begin(), added.end());
  }
  text_size_ = new_text.size();
  if (!breaks_before_.empty() || lone_breaks(replacement) > 2 * static_cast<int>(added.size()))
    count_lone_breaks(new_text);
  keep_found(new_text, first, count, static_cast<int>(added.size()));
}

namespace {

bool holds_bytes(std::string_view line, std::string_view needle) { return line.find(needle) != line.npos; }

}  // namespace

void LineIndex::keep_found(std::string_view new_text, int first, int count, int added) {
  for (Found& f : found_) {
    std::vector<int>& lines = f.lines;
    const auto from = std::lower_bound(lines.begin(), lines.end(), first);
    const auto to = std::lower_bound(from, lines.end(), first + count);
    for (auto it = to; it != lines.end(); ++it) *it += added - count;
    std::vector<int> found;
    for (int i = first; i < first + added; ++i)
      if (holds_bytes(line(new_text, i), f.needle)) found.push_back(i);
    lines.insert(lines.erase(from, to), found.begin(), found.end());
  }
}

std::vector<int> LineIndex::lines_holding(std::string_view text, std::string_view needle) const {
  if (needle.empty() || needle.find_first_of("\r\n") != needle.npos) return {};
  const auto kept = std::find_if(found_.begin(), found_.end(), [&](const Found& f) { return f.needle == needle; });
  if (kept != found_.end()) {
    std::rotate(kept, kept + 1, found_.end());
    return found_.back().lines;
  }
  constexpr size_t kMostKept = 4;
  if (found_.size() == kMostKept) found_.erase(found_.begin());
  Found f{std::string(needle), {}};
  // One search of the whole text; a line cannot hold a needle without CR
  // or LF across its own CR LF, so each hit lies inside the line it starts in.
  const char* const begin = text.data();
  const size_t size = std::min(text.size(), text_size_);
  for (size_t at = 0; at < size;) {
    const void* hit = ::memmem(begin + at, size - at, needle.data(), needle.size());
    if (hit == nullptr) break;
    const int i = line_at(static_cast<size_t>(static_cast<const char*>(hit) - begin), 0);
    if (i < 0) break;
    f.lines.push_back(i);
    at = start(i + 1);
  }
  found_.push_back(std::move(f));
  return found_.back().lines;
}

namespace {

// The length of the common start of a and b, compared a block at a time.
size_t common_prefix(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  constexpr size_t kBlock = 4096;
  size_t at = 0;
  while (at + kBlock <= n && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0) at += kBlock;
  while (at < n && a[at] == b[at]) ++at;
  return at;
}

// The length of the common end of a and b.
size_t common_suffix(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  constexpr size_t kBlock = 4096;
  size_t at = 0;
  while (at + kBlock <= n &&
         std::memcmp(a.data() + a.size() - at - kBlock, b.data() + b.size() - at - kBlock, kBlock) == 0)
    at += kBlock;
  while (at < n && a[a.size() - at - 1] == b[b.size() - at - 1]) ++at;
  return at;
}

// How far after a change the next run of equal lines is looked for, how
// long a run must be to be taken (unless it reaches both ends), and how
// many changes are told apart before the rest is taken as one.
constexpr int kLinesAhead = 256;
constexpr size_t kRunBytes = 1024;
constexpr size_t kMostChanges = 256;

}  // namespace

std::vector<LineChange> line_changes(std::string_view before, const LineIndex& before_lines, std::string_view after,
                                     const LineIndex& after_lines) {
  std::vector<LineChange> changes;
  const int old_n = before_lines.size();
  const int new_n = after_lines.size();
  int o = 0;
  int n = 0;
  const auto line_bytes = [](const LineIndex& lines, int i) { return lines.start(i + 1) - lines.start(i); };
  // Passes over the equal lines from o and n on: those the common start of
  // the rest of both texts holds whole.
  const auto pass_equal_lines = [&] {
    const size_t old_from = before_lines.start(o);
    const size_t run = common_prefix(before.substr(old_from), after.substr(after_lines.start(n)));
    while (o < old_n && n < new_n && before_lines.start(o + 1) - old_from <= run &&
           line_bytes(before_lines, o) == line_bytes(after_lines, n)) {
      ++o;
      ++n;
    }
  };
  // Whether the rest of both texts from old line oo and new line nn on
  // begins with a run of equal lines long enough to take.
  const auto run_starts = [&](int oo, int nn) {
    if (oo == old_n || nn == new_n) return oo == old_n && nn == new_n;
    const size_t first_line = line_bytes(before_lines, oo);
    if (first_line != line_bytes(after_lines, nn)) return false;
    const std::string_view old_rest = before.substr(before_lines.start(oo));
    const std::string_view new_rest = after.substr(after_lines.start(nn));
    const size_t need = std::max(kRunBytes, first_line);
    if (old_rest.size() < need || new_rest.size() < need) return old_rest == new_rest;
    return std::memcmp(old_rest.data(), new_rest.data(), need) == 0;
  };
  for (;;) {
    pass_equal_lines();
    if (o == old_n && n == new_n) break;
    bool found = false;
    for (int d = 1; d <= kLinesAhead && !found && changes.size() < kMostChanges; ++d) {
      for (int dx = 0; dx <= d; ++dx) {
        const int oo = o + dx;
        const int nn = n + d - dx;
        if (oo > old_n || nn > new_n || !run_starts(oo, nn)) continue;
        changes.push_back({o, oo - o, n, nn - n});
        o = oo;
        n = nn;
        found = true;
        break;
      }
    }
    if (found) continue;
    // One change up to the common end: the first old line that begins in
    // it where a new line begins at the same distance from the end.
    const size_t old_from = before_lines.start(o);
    const size_t new_from = after_lines.start(n);
    const size_t suffix = common_suffix(before.substr(old_from), after.substr(new_from));
    const long shift = static_cast<long>(after.size()) - static_cast<long>(before.size());
    int old_resume = std::max(before_lines.line_at(before.size() - suffix), o);
    if (before_lines.start(old_resume) < before.size() - suffix) ++old_resume;
    int new_resume = new_n;
    for (; old_resume < old_n; ++old_resume) {
      const int candidate = old_resume + (new_n - old_n);
      if (candidate >= n && candidate < new_n &&
          static_cast<long>(after_lines.start(candidate)) ==
              static_cast<long>(before_lines.start(old_resume)) + shift) {
        new_resume = candidate;
        break;
      }
    }
    if (old_resume >= old_n) {
      old_resume = old_n;
      new_resume = new_n;
    }
    changes.push_back({o, old_resume - o, n, new_resume - n});
    break;
  }
  return changes;
}

}  // namespace corvane
