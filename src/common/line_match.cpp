#include "common/line_match.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace corvane {
namespace {

// A part of each version still to be matched: before [a0, a1), after [b0, b1).
struct Part {
  size_t a0, a1, b0, b1;
};

// The largest part matched line by line: its table of common lengths, two
// bytes a cell, stays a few megabytes.
constexpr size_t kMaxTableCells = size_t{1} << 21;

class Matcher {
 public:
  Matcher(std::span<const std::string_view> before, std::span<const std::string_view> after)
      : a_(before), b_(after), match_(after.size(), -1) {}

  std::vector<int> run() {
    std::vector<Part> parts{{0, a_.size(), 0, b_.size()}};
    while (!parts.empty()) {
      Part p = parts.back();
      parts.pop_back();
      trim(p);
      if (p.a0 == p.a1 || p.b0 == p.b1) continue;
      if (!split_at_anchors(p, parts)) match_by_table(p);
    }
    return std::move(match_);
  }

 private:
  void keep(size_t a, size_t b) { match_[b] = static_cast<int>(a); }

  // The lines the part starts and ends with in both versions.
  void trim(Part& p) {
    while (p.a0 < p.a1 && p.b0 < p.b1 && a_[p.a0] == b_[p.b0]) keep(p.a0++, p.b0++);
    while (p.a0 < p.a1 && p.b0 < p.b1 && a_[p.a1 - 1] == b_[p.b1 - 1]) keep(--p.a1, --p.b1);
  }

  // Lines that occur once in each version of the part, the longest rising
  // chain of them matched, and the parts between them left to do. False
  // when the part holds no such line.
  bool split_at_anchors(const Part& p, std::vector<Part>& parts) {
    struct Seen {
      uint32_t in_a = 0, in_b = 0;
      size_t a = 0, b = 0;
    };
    std::unordered_map<std::string_view, Seen> seen;
    seen.reserve((p.a1 - p.a0) + (p.b1 - p.b0));
    for (size_t i = p.a0; i < p.a1; ++i) {
      Seen& s = seen[a_[i]];
      ++s.in_a;
      s.a = i;
    }
    for (size_t j = p.b0; j < p.b1; ++j) {
      const auto found = seen.find(b_[j]);
      if (found == seen.end()) continue;
      ++found->second.in_b;
      found->second.b = j;
    }
    // The anchors in the order of the new version, then the longest chain
    // whose places in the old version rise (patience sorting).
    std::vector<std::pair<size_t, size_t>> anchors;  // (b, a)
    for (const auto& [line, s] : seen)
      if (s.in_a == 1 && s.in_b == 1) anchors.emplace_back(s.b, s.a);
    if (anchors.empty()) return false;
    std::sort(anchors.begin(), anchors.end());
    std::vector<size_t> tails;                     // anchor index ending the best chain of each length
    std::vector<size_t> previous(anchors.size());  // the anchor before each in its chain
    for (size_t k = 0; k < anchors.size(); ++k) {
      const auto at = std::lower_bound(tails.begin(), tails.end(), anchors[k].second,
                                       [&](size_t t, size_t a) { return anchors[t].second < a; });
      previous[k] = at == tails.begin() ? SIZE_MAX : *(at - 1);
      if (at == tails.end()) tails.push_back(k);
      else *at = k;
    }
    std::vector<size_t> chain;
    for (size_t k = tails.back(); k != SIZE_MAX; k = previous[k]) chain.push_back(k);
    std::reverse(chain.begin(), chain.end());
    size_t a0 = p.a0, b0 = p.b0;
    for (size_t k : chain) {
      const auto [b, a] = anchors[k];
      keep(a, b);
      parts.push_back({a0, a, b0, b});
      a0 = a + 1;
      b0 = b + 1;
    }
    parts.push_back({a0, p.a1, b0, p.b1});
    return true;
  }

  // The longest common sequence of a small part, by its table of lengths.
  void match_by_table(const Part& p) {
    const size_t n = p.a1 - p.a0, m = p.b1 - p.b0;
    if (n * m > kMaxTableCells) return;
    // length[i][j]: the common length of before[a0+i..] and after[b0+j..].
    std::vector<uint16_t> length((n + 1) * (m + 1), 0);
    const auto at = [m](size_t i, size_t j) { return i * (m + 1) + j; };
    for (size_t i = n; i-- > 0;)
      for (size_t j = m; j-- > 0;)
        length[at(i, j)] = a_[p.a0 + i] == b_[p.b0 + j] ? static_cast<uint16_t>(length[at(i + 1, j + 1)] + 1)
                                                        : std::max(length[at(i + 1, j)], length[at(i, j + 1)]);
    for (size_t i = 0, j = 0; i < n && j < m;) {
      if (a_[p.a0 + i] == b_[p.b0 + j]) {
        keep(p.a0 + i++, p.b0 + j++);
      } else if (length[at(i + 1, j)] >= length[at(i, j + 1)]) {
        ++i;
      } else {
        ++j;
      }
    }
  }

  std::span<const std::string_view> a_, b_;
  std::vector<int> match_;
};

}  // namespace

std::vector<int> match_lines(std::span<const std::string_view> before, std::span<const std::string_view> after) {
  return Matcher(before, after).run();
}

}  // namespace corvane
