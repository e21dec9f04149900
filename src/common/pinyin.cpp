/*
 * Two lookups give the initial: the character's two bytes select a code in a table, and the code
 * selects a spelling.
 */
#include "common/pinyin.h"

#include <array>

namespace corvane {
namespace {

#include "common/pinyin_table.inc"

// Table codes are positions here, so reordering this list alone changes the results.
constexpr std::array<std::string_view, 24> kPinyinInitials = {
    "",  "zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l",
    "g", "k",  "h",  "j",  "q", "x", "r", "z", "c", "s", "y", "w",
};

static_assert(sizeof(kPinyinInitialCodes) == (0xF7 - 0xB0 + 1) * 94);

}  // namespace

std::string_view pinyin_initial_of(std::string_view text, int /*reading*/) {
  if (text.size() < 2) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  const auto trail = static_cast<unsigned char>(text[1]);
  if (lead < 0xB0 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE) return {};
  // Rows of 94 per first byte: B0 A1 gives 0, B1 A1 gives 94, F7 FE gives 6767.
  const unsigned code = kPinyinInitialCodes[(lead - 0xB0) * 94 + (trail - 0xA1)];
  return code < kPinyinInitials.size() ? kPinyinInitials[code] : std::string_view();
}

}  // namespace corvane
