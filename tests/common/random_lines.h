// Random pages of lines for the tests that hold kept state (a line index, a
// kept translation, a kept preview text) to a fresh computation: lines of a
// few random pieces, changed at a few random places at once.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/change_log.h"

namespace corvane::testing {

// The bytes of lines `from` to `to` - 1, each ended by CR LF.
inline size_t bytes_of(const std::vector<std::string>& lines, size_t from, size_t to) {
  size_t n = 0;
  for (size_t i = from; i < to; ++i) n += lines[i].size() + 2;
  return n;
}

// The lines as a page, each ended by CR LF.
inline std::string joined_lines(const std::vector<std::string>& lines) {
  std::string page;
  for (const std::string& l : lines) page += l + "\r\n";
  return page;
}

class RandomLines {
 public:
  RandomLines(unsigned seed, std::vector<std::string> pieces) : random_(seed), pieces_(std::move(pieces)) {}

  // A number from 0 to n - 1.
  size_t below(size_t n) { return random_() % n; }
  // Fewer than `pieces_below` pieces, joined.
  std::string line(size_t pieces_below) {
    std::string l;
    for (size_t n = below(pieces_below); n > 0; --n) l += pieces_[below(pieces_.size())];
    return l;
  }
  // Fewer than `lines_below` lines.
  std::vector<std::string> lines(size_t lines_below, size_t pieces_below) {
    std::vector<std::string> out(below(lines_below));
    for (std::string& l : out) l = line(pieces_below);
    return out;
  }
  // One to three places changed: at each, fewer than `removed_below` lines
  // (0: any number) give way to fewer than `inserted_below` new ones. Each
  // change is told to `log`, when given, in the lines and bytes of the page
  // the lines make, each ended by CR LF.
  void change_places(std::vector<std::string>& lines, size_t removed_below, size_t inserted_below, size_t pieces_below,
                     ChangeLog* log = nullptr) {
    for (size_t places = 1 + below(3); places > 0; --places) {
      const size_t first = below(lines.size() + 1);
      const size_t left = lines.size() - first + 1;
      const size_t count = below(removed_below == 0 ? left : std::min(left, removed_below));
      const size_t from = bytes_of(lines, 0, first), to = bytes_of(lines, first, first + count) + from;
      lines.erase(lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(first + count));
      const size_t inserted = below(inserted_below);
      for (size_t k = inserted; k > 0; --k) lines.insert(lines.begin() + static_cast<long>(first), line(pieces_below));
      if (log)
        log->add(static_cast<int>(first), static_cast<int>(count), static_cast<int>(inserted), from, to,
                 bytes_of(lines, first, first + inserted));
    }
  }

 private:
  std::mt19937 random_;
  std::vector<std::string> pieces_;
};

}  // namespace corvane::testing
