// Byte-text operations on the program's GB2312 texts.
//
// A text is a std::string of GB2312 (GBK) bytes. Positions count bytes and
// start at 1; "not found" is -1. A byte of 0x81 or above starts a double-byte
// character, and no search, split or trim ever matches on its second byte.
// 0x80, the euro sign, stands alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

using Text = std::string;

// The line end of every program text, page source and file the program writes.
inline constexpr std::string_view kCrLf = "\r\n";

// True for a byte that starts a double-byte character (0x81 and above).
inline bool is_lead_byte(char c) { return static_cast<unsigned char>(c) >= 0x81; }

// Width in bytes of the character that starts at byte `i` of `text`: 2 for a
// lead byte with a byte after it, else 1 (a lone lead byte at the end counts
// as one). Every walk over a text steps by this width, so that nothing ever
// matches on a second byte.
inline size_t char_width_at(std::string_view text, size_t i) {
  return (is_lead_byte(text[i]) && i + 1 < text.size()) ? 2 : 1;
}

// The first `limit` bytes of `text`, less one when byte `limit` would end
// inside a double-byte character: never half a character.
std::string_view leading_whole_characters(std::string_view text, size_t limit);

// Byte index (from 0) of the first occurrence of `pattern` at or after byte
// `from` that begins a character, or npos. Characters are counted from byte
// `anchor` (at most `from`), which the caller knows to begin one, or from the
// last byte below 0x80 before a find (character_start_from). An empty
// pattern is never found.
size_t find_text(std::string_view text, std::string_view pattern, size_t from = 0, size_t anchor = 0);

// A byte below 0x40 is no second byte of a well-formed double-byte
// character (second bytes are 0x40 and above): a pattern that begins with
// one can be looked for byte by byte and each find checked with
// at_character_start, with no walk over the characters before it.
inline bool never_second_byte(char c) { return static_cast<unsigned char>(c) < 0x40; }

// The first character start at or after byte `i`, as the walk by
// char_width_at sees it: after a byte below 0x80 a character starts, so only
// the bytes of 0x80 and above right before `i` are walked, back to `known`
// at most (a byte the caller knows to begin a character).
inline size_t character_start_from(std::string_view text, size_t i, size_t known = 0) {
  size_t at = i;
  while (at > known && static_cast<unsigned char>(text[at - 1]) >= 0x80) --at;
  while (at < i) at += char_width_at(text, at);
  return at;
}

// Whether byte `i` starts a character.
inline bool at_character_start(std::string_view text, size_t i) { return character_start_from(text, i) == i; }

// Calls `f` with each piece of `text` between occurrences of `delimiter`, as
// views into the text: the pieces of split_at_delimiter (empty pieces kept,
// an empty remainder after the last delimiter dropped) without a list of
// copies.
template <typename F>
void for_each_piece(std::string_view text, std::string_view delimiter, F&& f) {
  if (delimiter.empty()) {
    if (!text.empty()) f(text);
    return;
  }
  size_t start = 0;
  // The byte after a delimiter begins a character.
  for (size_t at; (at = find_text(text, delimiter, start, start)) != std::string_view::npos;) {
    f(text.substr(start, at - start));
    start = at + delimiter.size();
  }
  if (start < text.size()) f(text.substr(start));
}

// Position of the first occurrence of `pattern` at or after `start`, or -1.
// An empty pattern is never found.
int search_text(std::string_view text, std::string_view pattern, int start = 1);

// Position of the last occurrence of `pattern`, or -1.
int search_text_backward(std::string_view text, std::string_view pattern);
// The same on a UTF-8 text (an editor's own bytes): steps over whole UTF-8
// characters, so a match starts only where a character starts.
int search_utf8_backward(std::string_view utf8_text, std::string_view pattern);
// The length in GB2312 bytes of a UTF-8 text: one per ASCII character, two
// per other character (a character GB2312 cannot hold counts two as well).
int gb2312_length_of_utf8(std::string_view utf8_text);
// The UTF-8 offset in `utf8_text` of GB2312 byte `gb_offset`, counted as
// gb2312_length_of_utf8 counts: an offset inside a character gives the
// character's start, or with `round_up` its end. A negative offset gives
// the text's start and an offset beyond the text gives its end.
int utf8_offset_of_gb2312(std::string_view utf8_text, int gb_offset, bool round_up);

// Position of the first occurrence of `pattern` at or after `start` that
// stands whole, or -1: where the pattern begins with a word character, the
// character before it is none, and where it ends with one, the character
// after it is none. Word characters are ASCII letters and digits, "_", "-"
// and every double-byte character but the full-width space. So "#标签1"
// never matches in "#标签10", "left:" never in "margin-left:", and "<DIV "
// (which begins and ends with no word character) matches wherever it stands.
int search_whole(std::string_view text, std::string_view pattern, int start = 1);

// True when `text` holds `pattern` whole (search_whole finds it).
inline bool holds_whole(std::string_view text, std::string_view pattern) { return search_whole(text, pattern) > 0; }

// Pieces of `text` between occurrences of `delimiter`. Empty pieces are kept;
// an empty remainder after the last delimiter is dropped, so "" gives no pieces.
std::vector<Text> split_at_delimiter(std::string_view text, std::string_view delimiter);

// Remove half-width blanks and full-width spaces (A1A1) only; tabs stay.
Text trim_spaces(std::string_view text);
Text trim_leading_spaces(std::string_view text);
Text trim_trailing_spaces(std::string_view text);
// The same cuts as views into `text`. Most texts neither begin nor end with
// a blank or the byte A1 that a full-width space is made of: those are
// answered here, the others by a walk over the text.
std::string_view trim_leading_spaces_walk(std::string_view text);
std::string_view trim_trailing_spaces_walk(std::string_view text);
inline bool may_be_space_byte(char c) { return c == ' ' || static_cast<unsigned char>(c) == 0xA1; }
inline std::string_view trim_leading_spaces_view(std::string_view text) {
  return text.empty() || !may_be_space_byte(text.front()) ? text : trim_leading_spaces_walk(text);
}
inline std::string_view trim_trailing_spaces_view(std::string_view text) {
  return text.empty() || !may_be_space_byte(text.back()) ? text : trim_trailing_spaces_walk(text);
}
inline std::string_view trim_spaces_view(std::string_view text) {
  return trim_trailing_spaces_view(trim_leading_spaces_view(text));
}

// Full-width printable ASCII (A3A1..A3FE) to ASCII, A1A1 to a blank, A1AB to
// "~", A1EE and A1EF to "*"; everything else unchanged.
Text fold_to_half_width(std::string_view text);

// The text with its ASCII capitals made small; every other byte as it is.
Text ascii_lower(std::string_view text);
// Whether two texts are equal once their ASCII letters are of one case.
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b);

// The leading decimal number after folding to half width and skipping
// blanks: optional sign, digits, optional fraction. 0 when there is none.
double parse_number(std::string_view text);

// parse_number truncated toward zero into a 32-bit integer (saturating).
int parse_int(std::string_view text);

// True when `text` holds `pattern` (search_text finds it).
inline bool holds(std::string_view text, std::string_view pattern) { return search_text(text, pattern) > 0; }

// Substring by 1-based position and byte count, clamped to the text.
Text mid_text(std::string_view text, int position, int count = -1);

// Joins `parts`, each followed by `terminator`.
Text join_lines(const std::vector<Text>& parts, std::string_view terminator = "\r\n");

// Replaces every occurrence of `from` (never from a second byte) by `to`.
Text replace_all(std::string_view text, std::string_view from, std::string_view to);

// Converts between named character sets ("GB2312", "UTF-8"). "GB2312" is
// converted as GBK, its superset. nullopt when the input cannot be converted;
// an empty input gives an empty text.
std::optional<std::string> transcode_bytes(std::string_view bytes, std::string_view from, std::string_view to);

// UTF-8 to GB2312 for texts known to convert (program literals); "" on failure.
Text gb(std::string_view utf8);
// GB2312 to UTF-8 for display and diagnostics; "" on failure.
std::string utf8(std::string_view gb_text);

// The first UTF-8 character of `utf8_text` that GB2312 (GBK) cannot hold, as
// UTF-8 bytes, or "" when every character converts. For messages that say
// which character could not be stored.
std::string first_unconvertible_utf8(std::string_view utf8_text);

// Where the first character of a UTF-8 text that GB2312 (GBK) cannot hold
// lies: its line from 1 and its code point as "U+1F600". Line 0 (and no
// code point) when every character converts. A large text is converted line
// by line, not one character at a time.
struct UnstorableCharacter {
  int line = 0;
  std::string code_point;
};
UnstorableCharacter find_unstorable_character(std::string_view utf8_text);

// A UTF-8 text in GB2312 for showing it, each character GB2312 cannot hold
// written as "?". `first_unholdable`, when given and empty, receives the
// first such character as "U+1F600".
Text gb2312_for_display(std::string_view utf8_text, std::string* first_unholdable = nullptr);

}  // namespace corvane

// A Chinese literal written in UTF-8 source, converted to GB2312 once.
#define GB(literal)                                                  \
  ([]() -> const ::corvane::Text& {                                  \
    static const ::corvane::Text converted = ::corvane::gb(literal); \
    return converted;                                                \
  }())
