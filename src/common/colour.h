// Colour texts: a colour held as red + green*256 + blue*65536, written as
// two upper-case hexadecimal digits per part.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/text.h"

namespace corvane {

// The red, green and blue parts, two digits each ("0A" for 10).
std::array<Text, 3> colour_parts_hex(int rgb);
// "#" and the six digits of red, green and blue.
Text colour_text(int rgb);
// The colour a text of "#" and six hexadecimal digits (either case) spells;
// nullopt for any other text.
std::optional<int> colour_of_text(std::string_view text);

}  // namespace corvane
