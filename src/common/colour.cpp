#include "common/colour.h"

namespace corvane {

std::array<Text, 3> colour_parts_hex(int rgb) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<Text, 3> parts;
  for (size_t i = 0; i < parts.size(); ++i) {
    const int part = (rgb >> (8 * i)) & 0xFF;
    parts[i] = {kDigits[part >> 4], kDigits[part & 0xF]};
  }
  return parts;
}

Text colour_text(int rgb) {
  const auto parts = colour_parts_hex(rgb);
  return "#" + parts[0] + parts[1] + parts[2];
}

}  // namespace corvane
