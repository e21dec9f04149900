#include "common/style_pieces.h"

#include <algorithm>

namespace corvane {
namespace {

// The editor keeps the widths of runs shorter than this.
constexpr size_t kLongRun = 30;
// A piece between twin characters: at least this long before a character
// may become a twin, and ended by the first one that would make it longer
// than the most.
constexpr size_t kLeastPiece = 8;
constexpr size_t kMostPiece = 24;

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

size_t character_length(unsigned char lead) {
  if (lead < 0xC0) return 1;  // ASCII, or a stray continuation byte
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// A character that ends a piece before it is the most: about one in four,
// chosen by its last byte, so that the choice moves with the text.
bool is_natural_cut(unsigned char last_byte) { return (last_byte & 3) == 0; }

void cut_run(std::string_view utf8, std::string& styles, size_t begin, size_t end) {
  const char twin = static_cast<char>(static_cast<unsigned char>(styles[begin]) + kTwinStyleOffset);
  size_t piece = 0;
  for (size_t at = begin; at < end;) {
    const size_t length = std::min(character_length(static_cast<unsigned char>(utf8[at])), end - at);
    // Only characters of several bytes become twins (see the header).
    const bool cut = piece >= kLeastPiece && length > 1 &&
                     (piece + length > kMostPiece || is_natural_cut(static_cast<unsigned char>(utf8[at + length - 1])));
    if (cut) {
      std::fill(styles.begin() + static_cast<std::ptrdiff_t>(at),
                styles.begin() + static_cast<std::ptrdiff_t>(at + length), twin);
      piece = 0;
    } else {
      piece += length;
    }
    at += length;
  }
}

}  // namespace

void cut_long_style_runs(std::string_view utf8, std::string& styles, bool continues_long_run) {
  const size_t n = std::min(utf8.size(), styles.size());
  for (size_t at = 0; at < n;) {
    if (is_line_end(utf8[at])) {
      ++at;
      continue;
    }
    const char style = styles[at];
    size_t end = at + 1;
    while (end < n && styles[end] == style && !is_line_end(utf8[end])) ++end;
    const bool long_run = end - at >= kLongRun || (at == 0 && continues_long_run);
    if (long_run && static_cast<unsigned char>(style) < kTwinStyleOffset) cut_run(utf8, styles, at, end);
    at = end;
  }
}

}  // namespace corvane
