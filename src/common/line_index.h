// The lines of a text split at CR LF, as byte offsets into it, kept up to
// date through line replacements: a large page is split once, and a change
// of a few lines costs those lines and a shift of the offsets after them,
// not another walk over the whole text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class LineIndex {
 public:
  LineIndex() = default;
  // The lines of `text` as for_each_piece splits it at CR LF: an empty
  // remainder after the last CR LF makes no line, so "" has none.
  explicit LineIndex(std::string_view text);

  int size() const { return static_cast<int>(spans_.size()); }
  bool empty() const { return spans_.empty(); }
  // Byte offset where line i starts, and where it ends (before its CR LF).
  // start(size()) is the length of the text.
  size_t start(int i) const { return i < size() ? spans_[static_cast<size_t>(i)].start : text_size_; }
  size_t end(int i) const { return spans_[static_cast<size_t>(i)].end; }
  std::string_view line(std::string_view text, int i) const {
    const Span& s = spans_[static_cast<size_t>(i)];
    return text.substr(s.start, s.end - s.start);
  }
  // The last line whose start is at or before byte `at` (from line `from`
  // on), or from - 1 when none is.
  int line_at(size_t at, int from = 0) const;
  // Lone CR and LF bytes (which stay inside a line) in the lines before line
  // i: an editor that also breaks lines there numbers line i by i plus this.
  int lone_breaks_before(int i) const;
  // Whether the text holds a lone CR or LF anywhere.
  bool has_lone_breaks() const { return !breaks_before_.empty(); }

  // Brings the index up to date after the text's lines first to
  // first + count - 1 gave way to `replacement` (whole lines, each ended by
  // CR LF; "" removes them; count 0 inserts before line first), `new_text`
  // being the whole text after the change. A change the offsets cannot
  // follow (an insertion behind a last line that has no CR LF) splits the
  // new text anew.
  void replace_lines(std::string_view new_text, int first, int count, std::string_view replacement);

  // The lines of `text` (the text this index describes) whose bytes hold
  // `needle`, in order; none for an empty needle or one holding a CR or LF.
  // The first call for a needle searches the text once; the lines found are
  // then kept up to date through replace_lines, which looks only at the new
  // lines, so the lines holding a page's markers cost nothing per change. A
  // few needles are kept, the one asked for longest ago giving way first.
  // Like the rest of the index, not for two threads at once.
  std::vector<int> lines_holding(std::string_view text, std::string_view needle) const;

  // Equal when they split alike (the needles found are no part of it).
  bool operator==(const LineIndex& other) const {
    return spans_ == other.spans_ && text_size_ == other.text_size_ && breaks_before_ == other.breaks_before_;
  }

 private:
  struct Span {
    uint32_t start = 0;
    uint32_t end = 0;
    bool operator==(const Span&) const = default;
  };
  std::vector<Span> spans_;
  size_t text_size_ = 0;
  std::vector<int> breaks_before_;  // lone CR and LF before each line, one more at the end; empty when none
  struct Found {
    std::string needle;
    std::vector<int> lines;
  };
  mutable std::vector<Found> found_;  // most recently asked last
  void count_lone_breaks(std::string_view text);
  void keep_found(std::string_view new_text, int first, int count, int added);
};

// One change between two versions of a text split at CR LF: the old lines
// first to first + count - 1 gave way to the new lines new_first to
// new_first + new_count - 1.
struct LineChange {
  int first = 0;
  int count = 0;
  int new_first = 0;
  int new_count = 0;
  bool operator==(const LineChange&) const = default;
};

// The changes that turn `before` into `after` (each split by its line
// index), in order and apart: the lines between two changes, and before the
// first and after the last, are equal in both. Equal lines are found by
// comparing bytes from line starts; after a change the next run of equal
// lines is looked for a short distance of lines ahead, and taken only when
// it goes on for a good stretch (or to both ends); where none is found, one
// change reaches to the texts' common end. So the cost grows with the bytes
// compared and the lines changed, not with a match of every line. Empty for
// equal texts.
std::vector<LineChange> line_changes(std::string_view before, const LineIndex& before_lines, std::string_view after,
                                     const LineIndex& after_lines);

// One change between two versions of a text, in bytes: the old bytes from
// `from` to `to` gave way to the new bytes from `new_from` to `new_to`.
struct TextChange {
  size_t from = 0;
  size_t to = 0;
  size_t new_from = 0;
  size_t new_to = 0;
  bool operator==(const TextChange&) const = default;
};

}  // namespace corvane
