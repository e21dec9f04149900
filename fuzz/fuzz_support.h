// Shared helpers of the fuzz targets.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/text.h"

// Stops the run with a message when an invariant does not hold; libFuzzer
// reports it as a crash and keeps the input.
#define FUZZ_CHECK(condition)                                                                  \
  do {                                                                                         \
    if (!(condition)) {                                                                        \
      std::fprintf(stderr, "invariant failed at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                            \
    }                                                                                          \
  } while (0)

namespace corvane::fuzz {

// True when `text` is well-formed GBK: it converts to UTF-8.
inline bool is_gbk(std::string_view text) { return transcode_bytes(text, "GB2312", "UTF-8").has_value(); }

// True when byte `at` of `text` starts a character: walking from the start
// by character widths lands on it.
inline bool on_character_boundary(std::string_view text, size_t at) {
  size_t i = 0;
  while (i < at) i += char_width_at(text, i);
  return i == at;
}

// True when `text` does not end inside a double-byte character (its last
// character is whole, not a lead byte whose second byte is missing).
inline bool ends_whole(std::string_view text) {
  size_t i = 0, last = 0;
  while (i < text.size()) {
    last = i;
    i += char_width_at(text, i);
  }
  return text.empty() || i - last == 2 || !is_lead_byte(text[last]);
}

}  // namespace corvane::fuzz
