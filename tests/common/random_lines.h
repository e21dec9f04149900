// Random pages of lines for the tests that hold kept state (a line index, a
// kept translation, a kept preview text) to a fresh computation: lines of a
// few random pieces, changed at a few random places at once.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace corvane::testing {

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
  // (0: any number) give way to fewer than `inserted_below` new ones.
  void change_places(std::vector<std::string>& lines, size_t removed_below, size_t inserted_below,
                     size_t pieces_below) {
    for (size_t places = 1 + below(3); places > 0; --places) {
      const size_t first = below(lines.size() + 1);
      const size_t left = lines.size() - first + 1;
      const size_t count = below(removed_below == 0 ? left : std::min(left, removed_below));
      lines.erase(lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(first + count));
      for (size_t k = below(inserted_below); k > 0; --k)
        lines.insert(lines.begin() + static_cast<long>(first), line(pieces_below));
    }
  }

 private:
  std::mt19937 random_;
  std::vector<std::string> pieces_;
};

}  // namespace corvane::testing
