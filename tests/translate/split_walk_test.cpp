#include "translate/split_walk.h"

#include <gtest/gtest.h>

#include <random>

namespace corvane {
namespace {

using translate_detail::for_each_delimited_piece;
using translate_detail::for_each_piece;
using translate_detail::for_each_piece_keeping_remainder;

// The line walker must cut exactly where split_at_delimiter does.
TEST(Pieces, WalkerCutsWhereTheSplitCuts) {
  const Text bar_trail = gb("亅");  // second byte "|"
  const std::vector<std::pair<Text, Text>> cases = {
      {"", "\r\n"},
      {"a\r\nb", "\r\n"},
      {"a\r\n\r\nb\r\n", "\r\n"},
      {"\r\n", "\r\n"},
      {std::string("a\xB0\r\nb"), "\r\n"},  // a lone lead byte swallows the CR
      {std::string("a\xB0"), "\r\n"},
      {bar_trail + "|x|", "|"},
      {gb("键|qovtemr|值|qovtemr|"), "|qovtemr|"},
      {"a b  c ", " "},
      {std::string("a\xB0 b"), " "},     // a lead byte takes the blank
      {std::string("\x80|a\xB0"), "|"},  // 0x80 stands alone; a lone lead byte ends the text
  };
  for (const auto& [text, delimiter] : cases) {
    std::vector<Text> walked;
    for_each_piece(text, delimiter, [&](std::string_view piece) { walked.emplace_back(piece); });
    EXPECT_EQ(walked, split_at_delimiter(text, delimiter)) << utf8(text);
    if (delimiter.size() != 1) continue;
    // The walk at one character cuts there too.
    std::vector<Text> at_char;
    for_each_piece(text, delimiter[0], [&](std::string_view piece) { at_char.emplace_back(piece); });
    EXPECT_EQ(at_char, walked) << utf8(text);
  }
}

// Each piece as "text", then "; " when the delimiter followed it and "." on
// the last one.
std::string delimited(std::string_view text, std::string_view delimiter) {
  std::string out;
  for_each_delimited_piece(text, delimiter, [&](std::string_view piece, bool closed, bool last) {
    out += "[" + std::string(piece) + "]" + (closed ? ";" : "") + (last ? "." : "");
  });
  return out;
}

std::vector<std::string_view> keeping_remainder(std::string_view text, std::string_view delimiter) {
  std::vector<std::string_view> pieces;
  for_each_piece_keeping_remainder(text, delimiter, [&](std::string_view piece, bool last) {
    EXPECT_EQ(last, piece.data() + piece.size() == text.data() + text.size());
    pieces.push_back(piece);
  });
  return pieces;
}

TEST(Pieces, KnowsWhetherTheLastPieceWasClosed) {
  EXPECT_EQ(delimited("a;b;", ";"), "[a];[b];.");
  EXPECT_EQ(delimited("a;b", ";"), "[a];[b].");
  EXPECT_EQ(delimited("", ";"), "");
  EXPECT_EQ(delimited(";", ";"), "[];.");
  EXPECT_EQ(delimited(";;x", ";"), "[];[];[x].");
  EXPECT_EQ(keeping_remainder("a b ", " "), (std::vector<std::string_view>{"a", "b", ""}));
  EXPECT_EQ(keeping_remainder("", " "), (std::vector<std::string_view>{""}));
  // A second byte is no delimiter.
  EXPECT_EQ(keeping_remainder("\xB0(a(", "("), (std::vector<std::string_view>{"\xB0(a", ""}));
  const Text bar_trail = gb("亅");  // second byte "|"
  EXPECT_EQ(keeping_remainder(bar_trail + "|x", "|"), (std::vector<std::string_view>{bar_trail, "x"}));
  EXPECT_EQ(keeping_remainder(bar_trail + "||x", "||"), (std::vector<std::string_view>{bar_trail, "x"}));
}

// One walk answers for every ASCII character what holds() answers: a second
// byte is never taken for punctuation, and 0x80 stands alone, so the byte
// after it is a character of its own.
TEST(Pieces, AsciiHeldAnswersAsHoldsDoes) {
  const std::vector<Text> texts = {
      "",
      "a;b:c",
      gb("颜色:亄亇;"),       // second bytes of "{" and "}"
      std::string("x\x80;"),  // the euro sign, then a character
      std::string("\x80\x80:"),
      std::string("\xB0;"),  // a lead byte takes the ";"
      std::string("a\xB0"),  // a lone lead byte at the end
      std::string("\x81\x80;\x80<"),
  };
  for (const Text& text : texts) {
    const translate_detail::AsciiHeld held(text);
    for (int c = 1; c < 0x80; ++c) {
      const char ch = static_cast<char>(c);
      EXPECT_EQ(held(ch), holds(text, std::string_view(&ch, 1))) << utf8(text) << " char " << c;
    }
  }
}

// The bytes of a hostile text, in hex.
std::string hex(std::string_view text) {
  std::string out;
  for (const char c : text) out += "0123456789ABCDEF"[(c >> 4) & 15], out += "0123456789ABCDEF"[c & 15], out += ' ';
  return out;
}

// The byte starts of the characters of `text`, by the plain walk.
std::vector<size_t> character_starts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); i += char_width_at(text, i)) starts.push_back(i);
  return starts;
}

// Where no lead byte takes an ASCII byte, the byte search finds every ASCII
// character the walk finds, from every character start, and in every part
// of the text that begins at one; the check itself is held to its
// definition on hostile texts, at random and by a table.
TEST(Pieces, ByteSearchFindsWhatTheWalkFindsWhereItMay) {
  using translate_detail::ascii_bytes_begin_characters;
  const std::vector<std::pair<Text, bool>> table = {
      {"", true},
      {gb("标(") + gb("类."), true},     // second bytes of 0xA1 and above
      {std::string("\xB0("), false},     // a lead byte takes the "("
      {gb("亅|"), false},                // second byte "|"
      {std::string("\x81\x80("), true},  // 0x80 taken as a second byte
      {std::string("\x80("), true},      // 0x80 alone
      {std::string("a\xB0"), true},      // a lone lead byte at the end
      {std::string("\xB0\xB0("), true},  // two lead bytes: one character
      {std::string("\xB0\xB0\xB0("), false},
  };
  for (const auto& [text, begin] : table) EXPECT_EQ(ascii_bytes_begin_characters(text), begin) << hex(text);

  const std::string alphabet = std::string("(). ;{a|") + "\x80\x81\xA1\xB0\xEA";
  std::mt19937 random(7);
  for (int round = 0; round < 4000; ++round) {
    Text text;
    for (int n = static_cast<int>(random() % 24); n > 0; --n) text += alphabet[random() % alphabet.size()];
    const std::vector<size_t> starts = character_starts(text);
    bool begin = true;
    for (size_t i = 0; i < text.size(); ++i)
      if (static_cast<unsigned char>(text[i]) < 0x80 && std::find(starts.begin(), starts.end(), i) == starts.end())
        begin = false;
    ASSERT_EQ(ascii_bytes_begin_characters(text), begin) << hex(text);
    if (!begin) continue;
    for (const size_t from : starts) {
      const std::string_view part = std::string_view(text).substr(from);
      const translate_detail::AsciiHeld held(part);
      const translate_detail::AsciiBytes bytes(part);
      for (const char c : std::string_view("(). ;{a|")) {
        ASSERT_EQ(translate_detail::ByteWalk::find(text, c, from), translate_detail::find_char(text, c, from))
            << hex(text) << "from " << from << " char " << c;
        ASSERT_EQ(bytes(c), held(c)) << hex(text) << "from " << from << " char " << c;
      }
    }
  }
}

}  // namespace
}  // namespace corvane
