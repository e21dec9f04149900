// Splitting helpers shared by the translators.
#pragma once

#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane::translate_detail {

// Pieces of `text` split at `delimiter` (split_at_delimiter), and whether the
// last piece was followed by the delimiter in the text (the split drops the
// empty remainder after a final delimiter, so that cannot be seen from the
// pieces alone).
struct Pieces {
  std::vector<Text> items;
  bool last_closed = false;
};

inline Pieces split_pieces(std::string_view text, std::string_view delimiter) {
  Pieces p;
  p.items = split_at_delimiter(text, delimiter);
  size_t total = 0;
  for (const auto& item : p.items) total += item.size();
  p.last_closed = !p.items.empty() && total + p.items.size() * delimiter.size() == text.size();
  return p;
}

// True when piece `i` (0-based) of `p` was followed by the delimiter.
inline bool piece_closed(const Pieces& p, size_t i) {
  return i + 1 < p.items.size() || p.last_closed;
}

// Like split_at_delimiter, but an empty remainder after a final delimiter is
// kept as a last empty piece, so joining the pieces with the delimiter gives
// the text back.
inline std::vector<Text> split_keeping_remainder(std::string_view text, std::string_view delimiter) {
  Pieces p = split_pieces(text, delimiter);
  if (p.last_closed) p.items.emplace_back();
  if (p.items.empty()) p.items.emplace_back();
  return std::move(p.items);
}

// Calls `f` with each piece of `text` split at `delimiter`, as views into
// the text: the same pieces as split_at_delimiter (empty pieces kept, an
// empty remainder after the last delimiter dropped, no match on the second
// byte of a double-byte character), without building a list of copies.
template <typename F>
void for_each_piece(std::string_view text, std::string_view delimiter, F&& f) {
  size_t start = 0, i = 0;
  while (i < text.size()) {
    if (text[i] == delimiter[0] && text.substr(i, delimiter.size()) == delimiter) {
      f(text.substr(start, i - start));
      i += delimiter.size();
      start = i;
    } else {
      i += (static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size()) ? 2 : 1;
    }
  }
  if (start < text.size()) f(text.substr(start));
}

inline bool begins_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

inline bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace corvane::translate_detail
