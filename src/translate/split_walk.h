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

// The view-based split walk of common/text.h, under the name the
// translators use.
using ::corvane::for_each_piece;

inline bool begins_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

inline bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace corvane::translate_detail
