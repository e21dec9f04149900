#include "translate/split_walk.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using translate_detail::for_each_piece;
using translate_detail::split_keeping_remainder;
using translate_detail::split_pieces;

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
  };
  for (const auto& [text, delimiter] : cases) {
    std::vector<Text> walked;
    for_each_piece(text, delimiter, [&](std::string_view piece) { walked.emplace_back(piece); });
    EXPECT_EQ(walked, split_at_delimiter(text, delimiter)) << utf8(text);
  }
}

TEST(Pieces, KnowsWhetherTheLastPieceWasClosed) {
  EXPECT_TRUE(split_pieces("a;b;", ";").last_closed);
  EXPECT_FALSE(split_pieces("a;b", ";").last_closed);
  EXPECT_FALSE(split_pieces("", ";").last_closed);
  EXPECT_TRUE(split_pieces(";", ";").last_closed);
  EXPECT_EQ(split_keeping_remainder("a b ", " "), (std::vector<Text>{"a", "b", ""}));
  EXPECT_EQ(split_keeping_remainder("", " "), (std::vector<Text>{""}));
}

}  // namespace
}  // namespace corvane
