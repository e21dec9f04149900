/*
 * Finds words in a candidate list by the letters typed for their pinyin initials, or by leading
 * bytes. Setting a list codes the initials of each word once, one byte per character; the scans
 * then only compare letters with these codes and return word indexes in list order. Two kinds of
 * fit run through them: a loose one that ignores the two-letter mark, and an exact one that
 * refuses it. scan_initials also depends on the caller's slots, which carry letters from one
 * successful scan to the next.
 */
#include "common/initials.h"

#include "common/pinyin.h"

namespace corvane {
namespace {

using Code = uint8_t;
// ASCII letters leave the top bit free for this mark: "z" is 0x7A and "zh" becomes 0xFA.
constexpr Code kTwo = CandidateList::kTwoLetterInitial;

// The letter of a one-letter text, 0 for anything else (an empty slot).
Code letter_of(const Text& t) { return t.size() == 1 && t[0] >= 'a' && t[0] <= 'z' ? static_cast<Code>(t[0]) : 0; }

// The test for 0 matters: without it an empty slot would match a character that has no initial.
bool fits_loosely(Code letter, Code initial) { return letter != 0 && (initial & ~kTwo) == letter; }
bool fits_exactly(Code letter, Code initial) { return letter != 0 && initial == letter; }

// The typed letters as a set, for "one of the k letters fits".
uint32_t letter_set(const std::vector<Text>& typed) {
  uint32_t set = 0;
  for (const Text& t : typed)
    if (Code c = letter_of(t)) set |= 1u << (c - 'a');
  return set;
}
bool set_fits(uint32_t set, Code initial, bool exact) {
  // An initial of 0 must leave here, as it would make the shift below negative.
  if (initial == 0 || (exact && (initial & kTwo))) return false;
  return (set >> ((initial & ~kTwo) - 'a')) & 1u;
}

}  // namespace

void CandidateList::assign(std::vector<Text> words) {
  words_ = std::move(words);
  // Kept parallel to words_, all codes starting at 0.
  initials_.assign(words_.size(), {});
  for (size_t i = 0; i < words_.size(); ++i) {
    const std::string_view w = words_[i];
    for (size_t n = 0; n < kMaxInitialLetters && 2 * n + 2 <= w.size(); ++n) {
      const std::string_view initial = pinyin_initial_of(w.substr(2 * n, 2));
      // The place stays 0, so later characters keep their own numbers.
      if (initial.empty()) continue;
      initials_[i][n] = static_cast<Code>(initial[0]) | (initial.size() == 2 ? kTwo : 0);
    }
  }
}

std::vector<int> words_by_initials(const CandidateList& list, std::string_view letters) {
  std::vector<int> found;
  if (letters.empty() || letters.size() > static_cast<size_t>(kMaxInitialLetters)) return found;
  for (size_t i = 0; i < list.size(); ++i) {
    bool fits = true;
    for (size_t p = 0; fits && p < letters.size(); ++p) {
      const char c = letters[p];
      // A word shorter than the letters has 0 at the missing places and drops out.
      fits = c >= 'a' && c <= 'z' && fits_loosely(static_cast<Code>(c), list.initial(i, static_cast<int>(p) + 1));
    }
    if (fits) found.push_back(static_cast<int>(i));
  }
  return found;
}

std::vector<int> scan_initials(const CandidateList& list, const std::vector<Text>& typed, std::vector<Text>& slots) {
  std::vector<int> found;
  const int k = static_cast<int>(typed.size());
  if (k < 1 || k > kMaxInitialLetters) return found;
  const bool exact = k >= 5;
  const uint32_t set = letter_set(typed);
  Code slot[kMaxInitialLetters] = {};
  // Only places before k come from the slots; a place not filled stays 0, which fits nothing.
  for (int p = 0; p < k - 1 && p < static_cast<int>(slots.size()); ++p) slot[p] = letter_of(slots[p]);
  for (size_t i = 0; i < list.size(); ++i) {
    // Character k may fit any typed letter, not just the last: after "z" and "g", a second
    // character with the initial "z" passes too.
    bool fits = set_fits(set, list.initial(i, k), exact);
    for (int p = 1; fits && p < k; ++p) {
      const Code initial = list.initial(i, p);
      fits = exact ? fits_exactly(slot[p - 1], initial) : fits_loosely(slot[p - 1], initial);
    }
    if (fits) found.push_back(static_cast<int>(i));
  }
  // A scan that finds nothing leaves the slots alone, so the next one still compares with the
  // older letter at this place.
  if (!found.empty() && static_cast<int>(slots.size()) >= k) slots[static_cast<size_t>(k - 1)] = typed.back();
  return found;
}

std::vector<int> refilter_initials(const CandidateList& list, const std::vector<Text>& typed) {
  std::vector<int> found;
  const int k = static_cast<int>(typed.size());
  if (k < 1 || k > kMaxInitialLetters - 1) return found;
  const uint32_t set = letter_set(typed);
  for (size_t i = 0; i < list.size(); ++i) {
    bool fits;
    if (k == 1) {
      // An exact fit here would lose the words starting with "zh", "ch" or "sh".
      fits = fits_loosely(letter_of(typed[0]), list.initial(i, 1));
    } else {
      // Stricter than scan_initials at 2 to 4 letters: "z" and "g" find no word whose first
      // initial is "zh".
      fits = set_fits(set, list.initial(i, k), true);
      for (int p = 1; fits && p < k; ++p)
        fits = fits_exactly(letter_of(typed[static_cast<size_t>(p - 1)]), list.initial(i, p));
    }
    if (fits) found.push_back(static_cast<int>(i));
  }
  return found;
}

std::vector<int> words_with_prefix(const std::vector<Text>& words, std::string_view prefix) {
  std::vector<int> found;
  // substr stops at the word's end, so a word shorter than the prefix just compares unequal.
  for (size_t i = 0; i < words.size(); ++i)
    if (std::string_view(words[i]).substr(0, prefix.size()) == prefix) found.push_back(static_cast<int>(i));
  return found;
}

}  // namespace corvane
