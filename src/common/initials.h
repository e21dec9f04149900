// Finding words by the pinyin initials of their leading characters.
//
// A candidate list keeps, beside each word, the initials of its first nine
// characters, read once when the list is set; the scans that run at every
// typed letter then compare letters with these codes and never ask for an
// initial or split a word again.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane {

// Letters a scan compares at most: from the tenth typed letter on nothing is
// found.
inline constexpr int kMaxInitialLetters = 9;

class CandidateList {
 public:
  CandidateList() = default;
  CandidateList(std::vector<Text> words) { assign(std::move(words)); }  // NOLINT: a list is its words
  CandidateList& operator=(std::vector<Text> words) {
    assign(std::move(words));
    return *this;
  }

  const std::vector<Text>& words() const { return words_; }
  size_t size() const { return words_.size(); }
  bool empty() const { return words_.empty(); }
  const Text& operator[](size_t i) const { return words_[i]; }
  const Text& front() const { return words_.front(); }
  const Text& back() const { return words_.back(); }
  auto begin() const { return words_.begin(); }
  auto end() const { return words_.end(); }

  // The initial of character `n` (from 1) of word `i`, coded: its first
  // letter, plus kTwoLetterInitial for "zh", "ch" and "sh"; 0 for none.
  // Character n is the two bytes at byte positions 2n-1 and 2n, so an ASCII
  // byte shifts every later character by one byte.
  uint8_t initial(size_t i, int n) const { return initials_[i][static_cast<size_t>(n - 1)]; }
  static constexpr uint8_t kTwoLetterInitial = 0x80;

 private:
  void assign(std::vector<Text> words);
  std::vector<Text> words_;
  std::vector<std::array<uint8_t, kMaxInitialLetters>> initials_;
};

// The initials scan at a typed letter. `typed` holds the k letters typed so
// far (one-letter texts, the last just typed); `slots` the nine letters of
// the latest scans that found something. With 1 to 4 letters a word is found
// when slot p fits the initial of its character p for p < k and one of the k
// typed letters fits that of character k, each fit loose ("z" also fits
// "zh"); with 5 to 9 letters the fits are exact; from 10 on nothing is
// found. When something is found, slot k becomes the letter just typed.
// Returns the indexes of the found words in list order.
std::vector<int> scan_initials(const CandidateList& list, const std::vector<Text>& typed, std::vector<Text>& slots);

// The refilter after a backspace, over the typed letters themselves: one
// letter finds the words whose first initial begins with it; 2 to 8 letters
// need exact fits of letters 1 to k-1 and one of the k letters fitting
// character k exactly; 0 or 9 and more find nothing.
std::vector<int> refilter_initials(const CandidateList& list, const std::vector<Text>& typed);

// The words whose characters 1 to k have initials that the k letters of
// `letters` ("a" to "z") fit loosely, in order: "kd" finds "宽度", "z"
// also "资" and "中". No letters, or more than kMaxInitialLetters, find
// nothing.
std::vector<int> words_by_initials(const CandidateList& list, std::string_view letters);

// The words whose leading bytes equal `prefix` (an empty prefix finds every
// word), by index in list order.
std::vector<int> words_with_prefix(const std::vector<Text>& words, std::string_view prefix);

}  // namespace corvane
