#include "common/line_index.h"

#include <algorithm>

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
}

}  // namespace corvane
