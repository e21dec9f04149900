#include "common/text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace corvane {
namespace {

// "亅" is 0x81 0x7C in GBK: its second byte is "|". "乕" ends in "[".
const Text kBarTrail = gb("亅");
const Text kBracketTrail = gb("乕");

TEST(SearchText, FindsFirstAndLastOccurrenceByBytePosition) {
  struct Case {
    Text text, pattern;
    int start, forward, backward;
  };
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
      // The euro sign (0x80) stands alone: the byte after it is found.
      {gb("€") + "|", "|", 1, 2, 2},
      {gb("€") + "\r\n", "\r\n", 1, 2, 2},
      {std::string("\xB0\x80\x80;"), ";", 1, 4, 4},
      {std::string("\x80\xB0;"), ";", 1, -1, -1},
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
  struct Case {
    std::string text, pattern;
    int found;
  };
  const Case cases[] = {
      {"\xE4\xB8\xAD<", "<", 4},               // 中<
      {"<\xE4\xB8\xAD<\xE6\x96\x87", "<", 5},  // <中<文
      {"\xF0\x9F\x98\x80 ", " ", 5},           // a four-byte character, then a blank
      {"\xC3\xA9#a#", "#", 5},                 // é#a#
      {"abc", "x", -1},
      {"abc", "", -1},
      // A pattern that would start inside a character is not found there.
      {"\xE4\xB8\xAD", "\xB8\xAD", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(search_utf8_backward(c.text, c.pattern), c.found) << c.text;
}

TEST(SearchWhole, FindsNamesAndKeysOnlyWhereTheyStandWhole) {
  struct Case {
    Text text, pattern;
    int found;
  };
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
  // A line ending in the euro sign (one byte, 0x80) still ends at its CR LF.
  EXPECT_EQ(split_at_delimiter(std::string("\x05\x93\x93\x80\r\nb"), "\r\n"),
            (V{std::string("\x05\x93\x93\x80"), "b"}));
  EXPECT_EQ(split_at_delimiter(gb("键|qovtemr|值"), "|qovtemr|"), (V{gb("键"), gb("值")}));
  // No delimiter: the whole text is the one piece.
  EXPECT_EQ(split_at_delimiter("a|b", ""), (V{"a|b"}));
  EXPECT_EQ(split_at_delimiter("", ""), V{});
}

TEST(LeadingWholeCharacters, CutsAtTheLimitButNeverInsideACharacter) {
  struct Case {
    Text text;
    size_t limit;
    Text expected;
  };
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
  struct Case {
    Text text;
    double value;
  };
  const Case cases[] = {
      {"123", 123},   {"  42px", 42}, {gb("１２３"), 123},     {"", 0},    {"abc", 0}, {"-7", -7},
      {"12.5", 12.5}, {"3a4", 3},     {gb("１２") + "3", 123}, {"1e5", 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(parse_number(c.text), c.value) << c.text;
  EXPECT_EQ(parse_int("12.9"), 12);
  EXPECT_EQ(parse_int("-12.9"), -12);
  EXPECT_EQ(parse_int("99999999999"), INT32_MAX);
}

// A long text goes by a table read off the converter: it gives what the
// character-by-character conversion gives, for every GBK character, and
// fails wherever that fails.
TEST(Transcode, ALongTextConvertsAsItsCharactersConvertOneByOne) {
  std::string all_utf8, all_gbk, pairs_gbk, pairs_utf8;
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    for (unsigned trail = 0x3F; trail <= 0xFF; ++trail) {
      std::string gbk(1, static_cast<char>(lead));
      if (trail >= 0x40) gbk += static_cast<char>(trail);
      const auto u = transcode_bytes(gbk, "GB2312", "UTF-8");
      if (!u) continue;
      const auto back = transcode_bytes(*u, "UTF-8", "GB2312");  // short: one by one
      ASSERT_TRUE(back.has_value()) << *u;
      all_utf8 += *u + "a";
      all_gbk += *back + "a";
      if (gbk.size() == 2) {
        pairs_gbk += gbk + "a";
        pairs_utf8 += *u + "a";
      }
    }
  }
  ASSERT_GT(all_utf8.size(), 60000u);
  EXPECT_EQ(transcode_bytes(all_utf8, "UTF-8", "GB2312"), std::optional<std::string>(all_gbk));
  EXPECT_EQ(transcode_bytes(pairs_gbk, "GB2312", "UTF-8"), std::optional<std::string>(pairs_utf8));
  // Each byte from 0x80 in a long text, alone, cut at its end or before an
  // ASCII byte: as iconv reads it on its own.
  const std::string pad(300, 'x');
  for (unsigned b = 0x80; b <= 0xFF; ++b) {
    const std::string one(1, static_cast<char>(b));
    for (const std::string& tail : {std::string(), std::string("A")}) {
      const auto alone = transcode_bytes(one + tail, "GB2312", "UTF-8");
      const auto padded = transcode_bytes(pad + one + tail, "GB2312", "UTF-8");
      EXPECT_EQ(padded, alone ? std::optional<std::string>(pad + *alone) : std::nullopt) << b;
    }
  }
  // Bad anywhere in a long text: stray, cut, overlong and surrogate forms,
  // and characters GBK does not hold.
  for (const std::string bad :
       {"\x80", "\xE4\xB8", "\xC0\x80", "\xE0\x80\xAD", "\xED\xA0\x80", "😀", "\xF0\x9F", "\xE2\x80\xA8", "\xFF"}) {
    EXPECT_FALSE(transcode_bytes(bad, "UTF-8", "GB2312").has_value()) << ::testing::PrintToString(bad);
    for (const std::string& text : {pad + bad, bad + pad, pad + bad + pad})
      EXPECT_FALSE(transcode_bytes(text, "UTF-8", "GB2312").has_value()) << ::testing::PrintToString(bad);
  }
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
  EXPECT_FALSE(transcode_bytes("a\xE4\xB8"
                               "b",
                               "UTF-8", "GB2312")
                   .has_value());  // cut before an ASCII byte
  // ASCII between characters, and a GBK second byte in the ASCII range.
  EXPECT_EQ(transcode_bytes("<中 a=文>x", "UTF-8", "GB2312"), std::optional<std::string>("<\xD6\xD0 a=\xCE\xC4>x"));
  const std::string bar_text = kBarTrail + "|" + kBarTrail + "x";
  EXPECT_EQ(transcode_bytes(bar_text, "GB2312", "UTF-8"), std::optional<std::string>("亅|亅x"));
  EXPECT_EQ(transcode_bytes("亅|亅x", "UTF-8", "GB2312"), std::optional<std::string>(bar_text));
  EXPECT_EQ(first_unconvertible_utf8("ab中😀c"), "😀");
  EXPECT_EQ(first_unconvertible_utf8("ab中"), "");
  // The line and code point of the first character that cannot be stored.
  struct Case {
    std::string_view utf8;
    int line;
    std::string code_point;
  };
  for (const Case& c : {Case{"ab\r\n中文", 0, ""}, Case{"a\r\nb\r\nc😀d\r\n€", 3, "U+1F600"},
                        Case{"\r\n\r\n\xC3\xA9\xE2\x82\xAC\xE2\x80\xA8", 3, "U+2028"}}) {
    const UnstorableCharacter bad = find_unstorable_character(c.utf8);
    EXPECT_EQ(bad.line, c.line) << c.utf8;
    EXPECT_EQ(bad.code_point, c.code_point) << c.utf8;
  }
}

TEST(ReplaceAll, NeverMatchesOnASecondByte) {
  EXPECT_EQ(replace_all("a|b|", "|", "/"), "a/b/");
  EXPECT_EQ(replace_all(kBarTrail + "|", "|", "/"), kBarTrail + "/");
  EXPECT_EQ(mid_text("abcdef", 2, 3), "bcd");
  EXPECT_EQ(mid_text("abc", 5), "");
  EXPECT_EQ(join_lines({"a", "b"}), "a\r\nb\r\n");
}

// The text operations against a plain character walk, on every text of up
// to six bytes over blanks, "|", a line end, a letter and the lead bytes A1
// and A3 (which also pair up as full-width space and full-width "!"): lone
// lead bytes, second bytes that look like delimiters and patterns that begin
// on a second byte all occur.
namespace walk {

bool matches_at(std::string_view t, size_t i, std::string_view p) {
  return t.size() - i >= p.size() && std::memcmp(t.data() + i, p.data(), p.size()) == 0;
}

std::vector<size_t> starts(std::string_view t) {
  std::vector<size_t> out;
  for (size_t i = 0; i < t.size(); i += char_width_at(t, i)) out.push_back(i);
  return out;
}

bool is_space(std::string_view t, size_t i) {
  return t[i] == ' ' || (i + 1 < t.size() && t.compare(i, 2, "\xA1\xA1") == 0);
}

std::vector<Text> split(std::string_view t, std::string_view d) {
  std::vector<Text> out;
  size_t start = 0, i = 0;
  while (i < t.size()) {
    if (matches_at(t, i, d)) {
      out.emplace_back(t.substr(start, i - start));
      i += d.size();
      start = i;
    } else {
      i += char_width_at(t, i);
    }
  }
  if (start < t.size()) out.emplace_back(t.substr(start));
  return out;
}

Text replace(std::string_view t, std::string_view from, std::string_view to) {
  Text out;
  for (size_t i = 0; i < t.size();) {
    if (matches_at(t, i, from)) {
      out += to;
      i += from.size();
    } else {
      out += t.substr(i, char_width_at(t, i));
      i += char_width_at(t, i);
    }
  }
  return out;
}

Text trim_trailing(std::string_view t) {
  size_t keep = 0;
  for (size_t i = 0; i < t.size();) {
    if (is_space(t, i)) {
      i += t[i] == ' ' ? 1 : 2;
    } else {
      i += char_width_at(t, i);
      keep = i;
    }
  }
  return Text(t.substr(0, keep));
}

Text fold(std::string_view t) {
  Text out;
  for (size_t i : starts(t)) {
    const Text c(t.substr(i, char_width_at(t, i)));
    if (c.size() == 2 && c[0] == '\xA3' && static_cast<unsigned char>(c[1]) >= 0xA1)
      out += static_cast<char>(static_cast<unsigned char>(c[1]) - 0x80);
    else out += c == "\xA1\xA1" ? Text(" ") : c;
  }
  return out;
}

}  // namespace walk

TEST(TextOperations, AgreeWithACharacterWalkOnEveryShortText) {
  const std::string_view alphabet = "a |\n\xA1\xA3";
  const std::string_view patterns[] = {"|", " ", "\n", "|a", "\xA1\xA1", "\xA3\xA1", "\xA1", "a\xA3"};
  std::vector<Text> texts = {""};
  for (size_t begin = 0; texts.back().size() < 6;) {
    const size_t end = texts.size();
    for (size_t k = begin; k < end; ++k)
      for (char c : alphabet) texts.push_back(texts[k] + c);
    begin = end;
  }
  for (const Text& t : texts) {
    SCOPED_TRACE(::testing::PrintToString(t));
    const std::vector<size_t> starts = walk::starts(t);
    for (const std::string_view p : patterns) {
      int first = -1, last = -1, from_third = -1;
      for (size_t i : starts) {
        if (!walk::matches_at(t, i, p)) continue;
        if (first < 0) first = static_cast<int>(i + 1);
        if (from_third < 0 && i >= 2) from_third = static_cast<int>(i + 1);
        last = static_cast<int>(i + 1);
      }
      ASSERT_EQ(search_text(t, p), first) << ::testing::PrintToString(p);
      ASSERT_EQ(search_text(t, p, 3), from_third) << ::testing::PrintToString(p);
      // Short texts are walked, long ones searched: behind a long prefix of
      // single-byte characters the finds move by the prefix alone.
      const Text prefix(64, 'b');
      const auto moved = [&](int at) { return at < 0 ? at : at + static_cast<int>(prefix.size()); };
      ASSERT_EQ(search_text(prefix + t, p), moved(first)) << ::testing::PrintToString(p);
      ASSERT_EQ(search_text(prefix + t, p, 3 + static_cast<int>(prefix.size())), moved(from_third))
          << ::testing::PrintToString(p);
      ASSERT_EQ(search_text_backward(t, p), last) << ::testing::PrintToString(p);
      ASSERT_EQ(split_at_delimiter(t, p), walk::split(t, p)) << ::testing::PrintToString(p);
      ASSERT_EQ(replace_all(t, p, "/"), walk::replace(t, p, "/")) << ::testing::PrintToString(p);
    }
    ASSERT_EQ(trim_trailing_spaces(t), walk::trim_trailing(t));
    ASSERT_EQ(fold_to_half_width(t), walk::fold(t));
  }
}

TEST(Gb2312Length, OneByteForAsciiTwoForEveryOtherCharacter) {
  const std::pair<const char*, int> cases[] = {
      {"", 0}, {"ab", 2}, {"中", 2}, {"中ab\r\n", 6}, {"é", 2}, {"\xF0\x9F\x98\x80", 2}, {"a中b国", 6}};
  for (const auto& [text, length] : cases) EXPECT_EQ(gb2312_length_of_utf8(text), length) << text;
}

// A GB2312 offset back in an editor's UTF-8 bytes: inside a character it
// gives the character's start or, rounded up, its end.
TEST(Gb2312Length, OffsetsCountBackToUtf8Bytes) {
  struct Case {
    const char* text;
    int gb, down, up;
  };
  const Case cases[] = {
      {"a中b", 0, 0, 0},
      {"a中b", 1, 1, 1},
      {"a中b", 2, 1, 4},
      {"a中b", 3, 4, 4},
      {"a中b", 4, 5, 5},
      {"a中b", 9, 5, 5},
      {"a中b", -3, 0, 0},
      {"", 2, 0, 0},
      {"\xF0\x9F\x98\x80x", 2, 4, 4},
      {"\xF0\x9F\x98\x80x", 1, 0, 4},
      {"\x80\x80"
       "ab",
       1, 3, 3},  // stray continuation bytes count nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.gb));
    EXPECT_EQ(utf8_offset_of_gb2312(c.text, c.gb, false), c.down);
    EXPECT_EQ(utf8_offset_of_gb2312(c.text, c.gb, true), c.up);
  }
}

}  // namespace
}  // namespace corvane
