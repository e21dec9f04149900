#include "translate/split_walk.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corvane
