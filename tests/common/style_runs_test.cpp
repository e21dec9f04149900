// Long runs of one style cut into short segments by twin characters: what the
// editor measures must stay short, the look must stay the base style, and
// an edit must leave the segments away from it as they were.
#include "common/style_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// One style per byte, a run per (text, style) part.
struct Part {
  std::string utf8;
  char style;
};
struct Styled {
  std::string utf8;
  std::string styles;
};
Styled styled(const std::vector<Part>& parts) {
  Styled s;
  for (const Part& p : parts) {
    s.utf8 += p.utf8;
    s.styles.append(p.utf8.size(), p.style);
  }
  return s;
}
std::string repeat(const std::string& segment, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += segment;
  return out;
}
std::string cut(const Styled& s) {
  std::string styles = s.styles;
  cut_long_style_runs(s.utf8, styles);
  return styles;
}
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

TEST(StyleRuns, EveryRunIsShortReadsAsItsBaseAndNoCharacterIsSplit) {
  const std::string prose = "这是一段很长的说明文字，用来看每一块是否都短。";
  const struct Case {
    const char* what;
    Styled text;
  } cases[] = {
      {"Chinese text", styled({{repeat(prose, 40), 0}})},
      {"Chinese between ASCII", styled({{repeat("ab中文c，", 100), 1}})},
      {"four-byte characters", styled({{repeat("\xF0\x9F\x98\x80", 200), 2}})},
      {"words", styled({{repeat("var item = list[3]; ", 60), 11}})},
      {"runs of several styles on several lines", styled({{"<b>", 1},
                                                          {repeat(prose, 5), 0},
                                                          {"</b>", 1},
                                                          {"\r\n", 0},
                                                          {"x+y", 10},
                                                          {"\r\n", 10},
                                                          {"// " + repeat(prose, 3), 1}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string out = cut(c.text);
    ASSERT_EQ(out.size(), c.text.styles.size());
    size_t run = 0;
    bool twins = false;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(base_style(static_cast<unsigned char>(out[i])), c.text.styles[i]) << i;
      twins = twins || out[i] != c.text.styles[i];
      if (continuation(c.text.utf8[i])) {
        EXPECT_EQ(out[i], out[i - 1]) << "inside a character at " << i;
      }
      const bool line_end = c.text.utf8[i] == '\r' || c.text.utf8[i] == '\n';
      if (line_end) {
        EXPECT_EQ(out[i], c.text.styles[i]) << i;
      }
      run = (i > 0 && out[i] == out[i - 1] && !line_end) ? run + 1 : 1;
      EXPECT_LT(run, 30u) << "a run of one style reaches byte " << i;
    }
    EXPECT_TRUE(twins);
  }
}

TEST(StyleRuns, ShortRunsLineEndsAndAsciiWithoutBlanksStayAsTheyAre) {
  const struct Case {
    const char* what;
    Styled text;
  } cases[] = {
      // 29 bytes of one style, then line ends, then 30 bytes split by a line end.
      {"short runs", styled({{"中文中文中文中文中" + std::string("ab"), 3},
                             {"\r\n", 3},
                             {repeat("字", 5), 4},
                             {"\r\n", 4},
                             {repeat("字", 5), 4}})},
      {"ASCII without blanks", styled({{repeat("a", 500), 1}, {repeat("var(item)=list[3];", 60), 11}})},
  };
  for (const Case& c : cases) EXPECT_EQ(cut(c.text), c.text.styles) << c.what;
}

TEST(StyleRuns, TwinsAreNeverAsciiButBlanks) {
  // The second text has lead bytes whose continuation bytes are missing:
  // the ASCII after them stays out of the twin.
  const std::string broken =
      "\xE6"
      "ab"
      "\xE4\xB8"
      "c"
      "\xF0\x9F"
      "d";
  for (const Styled& s : {styled({{repeat("ftxw中文f，yx ", 60), 2}}), styled({{repeat("中文" + broken, 60), 2}})}) {
    const std::string out = cut(s);
    ASSERT_NE(out, s.styles);
    for (size_t i = 0; i < out.size(); ++i) {
      if (static_cast<unsigned char>(s.utf8[i]) < 0x80 && s.utf8[i] != ' ') {
        EXPECT_EQ(out[i], s.styles[i]) << i;
      }
    }
  }
}

TEST(StyleRuns, AnEditChangesOnlyTheSegmentsNearIt) {
  const std::string prose = "每一块的宽度都被记下，改动只动它附近的几块，其余照旧。";
  const Styled line = styled({{"<p>", 1}, {repeat(prose, 60), 0}});
  const std::string before = cut(line);
  // Typed at the end of the line: every segment before the last one stays.
  {
    Styled typed = line;
    typed.utf8 += "字";
    typed.styles.append(3, 0);
    const std::string after = cut(typed);
    size_t same = 0;
    while (same < before.size() && before[same] == after[same]) ++same;
    EXPECT_GE(same + 24, before.size());
  }
  // Typed in the middle: the segments from the edit on come back within a
  // few segments, then match the old ones shifted by the insertion.
  {
    const size_t at = line.utf8.size() / 2 - line.utf8.size() / 2 % 3 + 3;  // a character start in the text
    ASSERT_FALSE(continuation(line.utf8[at]));
    Styled typed = line;
    typed.utf8.insert(at, "，");
    typed.styles.insert(at, 3, 0);
    const std::string after = cut(typed);
    EXPECT_EQ(after.substr(0, at), before.substr(0, at));
    size_t differ_last = 0;
    for (size_t i = at + 3; i < after.size(); ++i)
      if (after[i] != before[i - 3]) differ_last = i;
    EXPECT_LT(differ_last, at + 3 * 24) << "the segments far behind the edit changed";
  }
  // Cut again from just after any twin, as the rest of a long run, the
  // segments come out as cutting the whole run gives them.
  for (size_t after = 1; after < before.size(); ++after) {
    if (static_cast<unsigned char>(before[after - 1]) < kTwinStyleOffset ||
        static_cast<unsigned char>(before[after]) >= kTwinStyleOffset)
      continue;
    std::string rest = line.styles.substr(after);
    cut_long_style_runs(std::string_view(line.utf8).substr(after), rest, true);
    ASSERT_EQ(rest, before.substr(after)) << after;
  }
  // A line's segments do not depend on the lines before it.
  {
    Styled two = styled({{repeat("前一行", 20), 0}, {"\r\n", 0}});
    const size_t second = two.utf8.size();
    two.utf8 += line.utf8;
    two.styles += line.styles;
    EXPECT_EQ(cut(two).substr(second), before);
  }
}

}  // namespace
}  // namespace corvane
