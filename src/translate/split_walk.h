// Splitting helpers shared by the translators.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane::translate_detail {

// The view-based split walk of common/text.h, under the name the
// translators use.
using ::corvane::for_each_piece;

// Calls f(piece, closed, last) for each piece that split_at_delimiter gives,
// as views into the text: `closed` when the delimiter followed the piece in
// the text, `last` for the final piece (the split drops the empty remainder
// after a final delimiter, so a closed piece can be the last one). The
// delimiter is not empty.
template <typename F>
void for_each_delimited_piece(std::string_view text, std::string_view delimiter, F&& f) {
  size_t start = 0;
  for (size_t at; (at = find_text(text, delimiter, start, start)) != std::string_view::npos;) {
    const size_t next = at + delimiter.size();
    f(text.substr(start, at - start), true, next == text.size());
    start = next;
  }
  if (start < text.size()) f(text.substr(start), false, true);
}

// Calls f(piece, last) for each piece of `text` between delimiters, like
// split_at_delimiter, but an empty remainder after a final delimiter (or an
// empty text) is a last empty piece, so that joining the pieces with the
// delimiter gives the text back. The delimiter is not empty.
template <typename F>
void for_each_piece_keeping_remainder(std::string_view text, std::string_view delimiter, F&& f) {
  size_t start = 0;
  for (size_t at; (at = find_text(text, delimiter, start, start)) != std::string_view::npos;) {
    f(text.substr(start, at - start), false);
    start = at + delimiter.size();
  }
  f(text.substr(start), true);
}

// The ASCII characters that begin a character of `text`: one walk answers
// every question holds(text, "x") about a single ASCII character x.
class AsciiHeld {
 public:
  explicit AsciiHeld(std::string_view text) {
    // The walk of char_width_at: a lead byte (0x81 and above) begins a
    // double-byte character and the walk steps over its second byte (past the
    // end for a lone lead byte, which ends it); 0x80 stands alone.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
      const unsigned c = *p;
      if (c < 0x80) {
        bits_[c >> 6] |= uint64_t{1} << (c & 63);
        ++p;
      } else {
        p += c > 0x80 && end - p > 1 ? 2 : 1;
      }
    }
  }
  bool operator()(char c) const {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 && ((bits_[u >> 6] >> (u & 63)) & 1) != 0;
  }

 private:
  uint64_t bits_[2] = {0, 0};
};

inline bool begins_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

inline bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace corvane::translate_detail
