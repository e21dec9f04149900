#include "common/text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// "亅" is 0x81 0x7C in GBK: its second byte is "|". "乕" ends in "[".
const Text kBarTrail = gb("亅");
const Text kBracketTrail = gb("乕");

TEST(SearchText, FindsFirstAndLastOccurrenceByBytePosition) {
  struct Case { Text text, pattern; int start, forward, backward; };
  const Case cases[] = {
      {"abcabc", "bc", 1, 2, 5},
      {"abcabc", "bc", 3, 5, 5},
      {"abc", "x", 1, -1, -1},
      {"abc", "", 1, -1, -1},
      {"", "a", 1, -1, -1},
      {gb("标签1|标签12"), gb("标签12"), 1, 7, 7},
      {gb("按钮") + "|", "|", 1, 5, 5},
      // The "|" inside 亅 is a second byte: only the real delimiter counts.
      {kBarTrail + "|", "|", 1, 3, 3},
      {"a" + kBarTrail + "|" + kBarTrail, "|", 1, 4, 4},
      {kBracketTrail + "[x", "[", 1, 3, 3},
      // A pattern that starts on a second byte never matches there.
      {gb("中国"), gb("中国").substr(1, 2), 1, -1, -1},
      {"abc", "c", 9, -1, 3},
      // Patterns that begin below 0x40 are found by byte and checked for a
      // character start: a lead byte swallows the CR after it.
      {gb("中国\r\n中\r\n"), "\r\n", 1, 5, 9},
      {std::string("a\xB0\r\nb"), "\r\n", 1, -1, -1},
      {std::string("\xB0\xB0;\xB0;"), ";", 1, 3, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(search_text(c.text, c.pattern, c.start), c.forward) << utf8(c.text);
    EXPECT_EQ(search_text_backward(c.text, c.pattern), c.backward) << utf8(c.text);
  }
}

// An editor's UTF-8 text is searched by UTF-8 characters: after one Chinese
// character (three bytes) a walk by GB2312 byte pairs would step over "<".
TEST(SearchUtf8Backward, StepsOverWholeUtf8Characters) {
  struct Case { std::string text, pattern; int found; };
  const Case cases[] = {
      {"\xE4\xB8\xAD<", "<", 4},               // 中<
      {"<\xE4\xB8\xAD<\xE6\x96\x87", "<", 5},  // <中<文
      {"\xF0\x9F\x98\x80 ", " ", 5},            // a four-byte character, then a blank
      {"\xC3\xA9#a#", "#", 5},                     // é#a#
      {"abc", "x", -1},
      {"abc", "", -1},
      // A pattern that would start inside a character is not found there.
      {"\xE4\xB8\xAD", "\xB8\xAD", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(search_utf8_backward(c.text, c.pattern), c.found) << c.text;
}

TEST(SearchWhole, FindsNamesAndKeysOnlyWhereTheyStandWhole) {
  struct Case { Text text, pattern; int found; };
  const Case cases[] = {
      {gb("#标签10 {#标签1 {"), gb("#标签1"), 10},
      {gb("#标签10 {"), gb("#标签1"), -1},
      {gb("#标签1{"), gb("#标签1"), 1},
      {gb("#标签1"), gb("#标签1"), 1},
      // A double-byte character glued to a name continues it; the full-width
      // space does not.
      {gb("#标签1号 {"), gb("#标签1"), -1},
      {gb("#标签1　{"), gb("#标签1"), 1},
      {gb("<DIV id=x标签1>"), gb("标签1"), -1},
      {gb("<DIV id=标签1>"), gb("标签1"), 9},
      {"margin-left:4px; left:5px;", "left:", 18},
      {"margin-left:4px;", "left:", -1},
      {"line-height:3px;height:4px;", "height:", 17},
      {gb("边框宽度=1 宽度=80"), gb("宽度="), 12},
      // A key after the second byte of 亅 ("|") follows a double-byte
      // character, so it is not whole.
      {kBarTrail + "left:1px;", "left:", -1},
      {"<DIVX id=a><DIV id=b>", "<DIV", 12},
      {"</DIV >", "</DIV", 1},
      {"", "left:", -1},
      {"left:", "", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(search_whole(c.text, c.pattern), c.found) << utf8(c.text);
  EXPECT_EQ(search_whole("left: left:", "left:", 2), 7);
}

TEST(SplitAtDelimiter, KeepsEmptyPiecesAndDropsEmptyRemainder) {
  using V = std::vector<Text>;
  EXPECT_EQ(split_at_delimiter("a|b|c", "|"), (V{"a", "b", "c"}));
  EXPECT_EQ(split_at_delimiter("a||c|", "|"), (V{"a", "", "c"}));
  EXPECT_EQ(split_at_delimiter("|a", "|"), (V{"", "a"}));
  EXPECT_EQ(split_at_delimiter("", "|"), V{});
  EXPECT_EQ(split_at_delimiter("|", "|"), (V{""}));
  EXPECT_EQ(split_at_delimiter("a\r\n\r\nb\r\n", "\r\n"), (V{"a", "", "b"}));
  EXPECT_EQ(split_at_delimiter("abc", "|"), (V{"abc"}));
  // The second byte of 亅 is no delimiter.
  EXPECT_EQ(split_at_delimiter(kBarTrail + "|x", "|"), (V{kBarTrail, "x"}));
  // A delimiter right after a lone lead byte is swallowed by it.
  EXPECT_EQ(split_at_delimiter(std::string("a\xB0\r\nb"), "\r\n"), (V{std::string("a\xB0\r\nb")}));
  EXPECT_EQ(split_at_delimiter(gb("键|qovtemr|值"), "|qovtemr|"), (V{gb("键"), gb("值")}));
  // No delimiter: the whole text is the one piece.
  EXPECT_EQ(split_at_delimiter("a|b", ""), (V{"a|b"}));
  EXPECT_EQ(split_at_delimiter("", ""), V{});
}

TEST(LeadingWholeCharacters, CutsAtTheLimitButNeverInsideACharacter) {
  struct Case { Text text; size_t limit; Text expected; };
  const Text red = gb("红");  // two bytes
  const Case cases[] = {
      {"#FF0000255", 7, "#FF0000"},
      {"#F00", 7, "#F00"},
      {"abc", 0, ""},
      {"", 5, ""},
      // The limit falls on the second byte of 红: the whole character goes.
      {"a" + red + "b", 2, "a"},
      {"a" + red + "b", 3, "a" + red},
      {red + red, 3, red},
      // A lone lead byte at the end is one byte wide.
      {std::string("ab\xBA"), 3, std::string("ab\xBA")},
      // "亅" ends in "|": it is still one character.
      {kBarTrail + "|", 1, ""},
      {kBarTrail + "|", 3, kBarTrail + "|"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(leading_whole_characters(c.text, c.limit), c.expected) << utf8(c.text) << " " << c.limit;
}

TEST(TrimSpaces, RemovesHalfAndFullWidthSpacesOnly) {
  const Text full = gb("　");  // ideographic space A1A1
  EXPECT_EQ(trim_spaces("  a b  "), "a b");
  EXPECT_EQ(trim_spaces(full + " a" + full), "a");
  EXPECT_EQ(trim_spaces("\ta\t"), "\ta\t");
  EXPECT_EQ(trim_spaces("   "), "");
  EXPECT_EQ(trim_leading_spaces(full + "a "), "a ");
  EXPECT_EQ(trim_trailing_spaces(" a" + full), " a");
  // "啊" is B0A1: its trail byte A1 followed by a lead A1 must not look like a space.
  const Text a = gb("啊");
  EXPECT_EQ(trim_trailing_spaces(a + full), a);
  EXPECT_EQ(trim_trailing_spaces(gb("测试") + std::string("\xA1")), gb("测试") + std::string("\xA1"));
}

TEST(FoldToHalfWidth, FoldsPrintableAsciiFormsAndTheListedSymbols) {
  EXPECT_EQ(fold_to_half_width(gb("ＡＢｃ１２３！")), "ABc123!");
  EXPECT_EQ(fold_to_half_width(gb("　～☆★")), " ~**");
  EXPECT_EQ(fold_to_half_width(gb("“中”")), gb("“中”"));
  EXPECT_EQ(fold_to_half_width("plain"), "plain");
}

TEST(ParseNumber, TakesTheLeadingDecimalNumber) {
  struct Case { Text text; double value; };
  const Case cases[] = {
      {"123", 123}, {"  42px", 42}, {gb("１２３"), 123}, {"", 0}, {"abc", 0},
      {"-7", -7}, {"12.5", 12.5}, {"3a4", 3}, {gb("１２") + "3", 123}, {"1e5", 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(parse_number(c.text), c.value) << c.text;
  EXPECT_EQ(parse_int("12.9"), 12);
  EXPECT_EQ(parse_int("-12.9"), -12);
  EXPECT_EQ(parse_int("99999999999"), INT32_MAX);
}

TEST(Transcode, ConvertsGbkAndReportsFailureApartFromEmptyInput) {
  EXPECT_EQ(transcode_bytes("", "UTF-8", "GB2312"), std::optional<std::string>(""));
  EXPECT_EQ(transcode_bytes("中文", "UTF-8", "GB2312"), std::optional<std::string>("\xD6\xD0\xCE\xC4"));
  EXPECT_EQ(transcode_bytes("\xD6\xD0\xCE\xC4", "GB2312", "UTF-8"), std::optional<std::string>("中文"));
  // GBK-only (traditional) characters survive the round trip.
  const auto trad = transcode_bytes("體驗", "UTF-8", "GB2312");
  ASSERT_TRUE(trad.has_value());
  EXPECT_EQ(transcode_bytes(*trad, "GB2312", "UTF-8"), std::optional<std::string>("體驗"));
  // Characters outside GBK fail, as does a cut double-byte character.
  EXPECT_FALSE(transcode_bytes("a😀b", "UTF-8", "GB2312").has_value());
  EXPECT_FALSE(transcode_bytes("a\xD6", "GB2312", "UTF-8").has_value());
  EXPECT_EQ(first_unconvertible_utf8("ab中😀c"), "😀");
  EXPECT_EQ(first_unconvertible_utf8("ab中"), "");
}

TEST(ReplaceAll, NeverMatchesOnASecondByte) {
  EXPECT_EQ(replace_all("a|b|", "|", "/"), "a/b/");
  EXPECT_EQ(replace_all(kBarTrail + "|", "|", "/"), kBarTrail + "/");
  EXPECT_EQ(mid_text("abcdef", 2, 3), "bcd");
  EXPECT_EQ(mid_text("abc", 5), "");
  EXPECT_EQ(join_lines({"a", "b"}), "a\r\nb\r\n");
}

}  // namespace
}  // namespace corvane
