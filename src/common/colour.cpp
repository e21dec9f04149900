/*
 * Converts between a packed colour and its hexadecimal spelling, both directions taking the lowest
 * byte first so that text and number agree on the order of parts.
 */
#include "common/colour.h"

namespace corvane {

std::array<Text, 3> colour_parts_hex(int rgb) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<Text, 3> parts;
  for (size_t i = 0; i < parts.size(); ++i) {
    // The mask drops bits above the low 24, so none reach the text.
    const int part = (rgb >> (8 * i)) & 0xFF;
    parts[i] = {kDigits[part >> 4], kDigits[part & 0xF]};
  }
  return parts;
}

Text colour_text(int rgb) {
  const auto parts = colour_parts_hex(rgb);
  return "#" + parts[0] + parts[1] + parts[2];
}

std::optional<int> colour_of_text(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  int rgb = 0;
  for (int part = 0; part < 3; ++part) {
    // For "#0A8000", part 1 reads characters 3 and 4, giving 10 + 128*256 = 32778.
    const int hi = digit(text[1 + 2 * part]), lo = digit(text[2 + 2 * part]);
    if (hi < 0 || lo < 0) return std::nullopt;
    rgb |= (hi * 16 + lo) << (8 * part);
  }
  return rgb;
}

}  // namespace corvane
