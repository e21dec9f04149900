// Pinyin initials of GB2312 hanzi.
#pragma once

#include <string_view>

namespace corvane {

// The initial consonant of the first reading of the text's first character,
// when its first two bytes are a GB2312 hanzi (first byte 176 to 247,
// second byte 161 to 254): one of zh ch sh b p m f d t n l g k h j q x r z c s y w. Empty
// for a reading that begins with a vowel, any other character, or a text
// shorter than two bytes. `reading` is always 1 (the first reading).
std::string_view pinyin_initial_of(std::string_view text, int reading = 1);

}  // namespace corvane
