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

// find_text for one ASCII character, by a walk inline: the translators look
// for single characters in words and tags a few bytes long, where a call to
// a library search costs more than the walk.
inline size_t find_char(std::string_view text, char c, size_t from = 0) {
  const size_t n = text.size();
  for (size_t i = from; i < n;) {
    if (text[i] == c) return i;
    i += is_lead_byte(text[i]) && i + 1 < n ? 2 : 1;
  }
  return std::string_view::npos;
}

// holds() for one ASCII character.
inline bool holds_char(std::string_view text, char c) { return find_char(text, c) != std::string_view::npos; }

// The ASCII characters that begin a character of `text`: one walk answers
// every question holds(text, "x") about a single ASCII character x.
class AsciiHeld {
 public:
  explicit AsciiHeld(std::string_view text) { walk<false>(text); }
  // The same walk also telling whether every ASCII byte of the text begins
  // a character, that is, no lead byte takes one as its second byte (true of
  // every GB2312 text, whose second bytes are 0xA1 and above).
  AsciiHeld(std::string_view text, bool& ascii_bytes_begin_characters) {
    ascii_bytes_begin_characters = walk<true>(text);
  }
  bool operator()(char c) const {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 && ((bits_[u >> 6] >> (u & 63)) & 1) != 0;
  }

 private:
  // The walk of char_width_at: a lead byte (0x81 and above) begins a
  // double-byte character and the walk steps over its second byte (past the
  // end for a lone lead byte, which ends it); 0x80 stands alone. The two
  // halves are kept in registers during the walk. With `kCheck`, false when
  // a second byte was below 0x80.
  template <bool kCheck>
  bool walk(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    uint64_t low = 0, high = 0;
    bool ascii_second = false;
    while (p < end) {
      const unsigned c = *p;
      if (c < 0x80) {
        const uint64_t bit = uint64_t{1} << (c & 63);
        if (c < 64) low |= bit;
        else high |= bit;
        ++p;
      } else {
        const bool pair = c > 0x80 && end - p > 1;
        if constexpr (kCheck) ascii_second |= pair && p[1] < 0x80;
        p += pair ? 2 : 1;
      }
    }
    bits_[0] = low;
    bits_[1] = high;
    return !ascii_second;
  }

  uint64_t bits_[2] = {0, 0};
};

// Whether every ASCII byte of `text` begins a character, as the walk from
// its start sees them: then a byte search finds what that walk finds.
inline bool ascii_bytes_begin_characters(std::string_view text) {
  bool begin = false;
  [[maybe_unused]] const AsciiHeld held(text, begin);
  return begin;
}

// The ASCII bytes of a text whose ASCII bytes all begin characters: what
// AsciiHeld gives there, each question answered by a byte search. Parts of
// such a text cut at character starts are such texts too.
class AsciiBytes {
 public:
  explicit AsciiBytes(std::string_view text) : text_(text) {}
  bool operator()(char c) const { return text_.find(c) != std::string_view::npos; }

 private:
  std::string_view text_;
};

// How the walkers below find one ASCII character. CharacterWalk walks the
// characters and is right on any text; ByteWalk searches the bytes and is
// right on a text where ascii_bytes_begin_characters holds (and on its parts
// cut at character starts), at less cost.
struct CharacterWalk {
  using Held = AsciiHeld;
  static size_t find(std::string_view text, char c, size_t from) { return find_char(text, c, from); }
};
struct ByteWalk {
  using Held = AsciiBytes;
  static size_t find(std::string_view text, char c, size_t from) { return text.find(c, from); }
};

// The same as for_each_piece at one ASCII character, found by the walk (or
// by `Walk`): the translators split words and tags a few bytes long, where a
// library search per piece costs more than the walk.
template <typename Walk = CharacterWalk, typename F>
void for_each_piece(std::string_view text, char delimiter, F&& f) {
  size_t start = 0;
  for (size_t at; (at = Walk::find(text, delimiter, start)) != std::string_view::npos; start = at + 1)
    f(text.substr(start, at - start));
  if (start < text.size()) f(text.substr(start));
}

// Where `delimiter` next begins at a character of `text`, from `from` (a
// character's start) on, or npos; one ASCII character is found by the walk
// (or by `Walk`).
template <typename Walk = CharacterWalk>
size_t find_delimiter(std::string_view text, std::string_view delimiter, size_t from) {
  if (delimiter.size() == 1 && static_cast<unsigned char>(delimiter[0]) < 0x80)
    return Walk::find(text, delimiter[0], from);
  return find_text(text, delimiter, from, from);
}

// Calls f(piece, closed, last) for each piece that split_at_delimiter gives,
// as views into the text: `closed` when the delimiter followed the piece in
// the text, `last` for the final piece (the split drops the empty remainder
// after a final delimiter, so a closed piece can be the last one). The
// delimiter is not empty.
template <typename Walk = CharacterWalk, typename F>
void for_each_delimited_piece(std::string_view text, std::string_view delimiter, F&& f) {
  size_t start = 0;
  for (size_t at; (at = find_delimiter<Walk>(text, delimiter, start)) != std::string_view::npos;) {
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
template <typename Walk = CharacterWalk, typename F>
void for_each_piece_keeping_remainder(std::string_view text, std::string_view delimiter, F&& f) {
  size_t start = 0;
  for (size_t at; (at = find_delimiter<Walk>(text, delimiter, start)) != std::string_view::npos;) {
    f(text.substr(start, at - start), false);
    start = at + delimiter.size();
  }
  f(text.substr(start), true);
}

inline bool begins_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

inline bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace corvane::translate_detail
