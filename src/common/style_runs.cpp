#include "common/style_runs.h"

#include <algorithm>

namespace corvane {
namespace {

// The editor keeps the widths of runs shorter than this.
constexpr size_t kLongRun = 30;
// A segment between twin characters: at least this long before a character
// may become a twin, and ended by the first one that would make it longer
// than the most.
constexpr size_t kLeastSegment = 8;
constexpr size_t kMostSegment = 24;

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// The length of the character at `at`, before `end`: what its lead byte
// says, cut short where a continuation byte is missing, so that a broken
// sequence never takes an ASCII byte into a twin.
size_t character_length(std::string_view utf8, size_t at, size_t end) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const size_t said = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;  // below 0xC0: ASCII or stray
  size_t length = 1;
  while (length < said && at + length < end && (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80) ++length;
  return length;
}

// A character that ends a segment before it is the most: about one in four
// characters of several bytes, chosen by their last byte, so that the
// choice moves with the text; every blank.
bool is_natural_cut(unsigned char last_byte) { return (last_byte & 3) == 0; }

void cut_run(std::string_view utf8, std::string& styles, size_t begin, size_t end) {
  const char twin = static_cast<char>(static_cast<unsigned char>(styles[begin]) + kTwinStyleOffset);
  size_t segment = 0;
  for (size_t at = begin; at < end;) {
    const size_t length = character_length(utf8, at, end);
    // Only characters of several bytes and blanks become twins (see the
    // header).
    const bool cut =
        segment >= kLeastSegment && (length > 1 || utf8[at] == ' ') &&
        (segment + length > kMostSegment || is_natural_cut(static_cast<unsigned char>(utf8[at + length - 1])));
    if (cut) {
      std::fill(styles.begin() + static_cast<std::ptrdiff_t>(at),
                styles.begin() + static_cast<std::ptrdiff_t>(at + length), twin);
      segment = 0;
    } else {
      segment += length;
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
