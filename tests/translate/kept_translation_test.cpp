// The preview's kept translation: after each change of a page it must give,
// byte for byte, what translating the whole new page gives, while
// translating only the lines the change reached.
#include "translate/kept_translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/change_log.h"
#include "common/random_lines.h"
#include "common/text.h"
#include "translate/html_translator.h"

namespace corvane {
namespace {

Text page_of(const std::vector<const char*>& lines) {
  Text page;
  for (const char* l : lines) page += gb(l) + "\r\n";
  return page;
}

const std::vector<const char*> kLines = {
    "<文件声明>",
    "<开头>",
    "<样式表>",
    "#标签1 {",
    "定位:绝对定位; 左边:10px; 上边:20px;",
    " }",
    "</样式表>",
    "<脚本 语言=\"JavaScript\">",
    "function 按钮1_单击鼠标() {",
    "  如果 (a < b && c > d) 警告框(\"好\");",
    "",
    "}",
    "</脚本>",
    "</开头>",
    "<主体>",
    "<定义元素 身份=标签1 类别=\"x\">欢迎</定义元素>",
    "<定义元素 身份=按钮1>",
    "</定义元素>",
    "</主体>",
    "</文件声明>",
};

// Whether `changes` turn `before` into `after`: in order and apart, the
// bytes between them equal in both.
::testing::AssertionResult changes_fit(std::string_view before, std::string_view after,
                                       const std::vector<TextChange>& changes) {
  size_t o = 0, n = 0;
  for (const TextChange& c : changes) {
    if (c.from < o || c.new_from < n || c.to < c.from || c.new_to < c.new_from ||
        before.substr(o, c.from - o) != after.substr(n, c.new_from - n))
      return ::testing::AssertionFailure() << "the bytes before " << c.from << " differ";
    o = c.to;
    n = c.new_to;
  }
  if (before.substr(o) != after.substr(n)) return ::testing::AssertionFailure() << "the ends differ";
  return ::testing::AssertionSuccess();
}

// Each case changes the page of kLines and checks the kept translation
// against the whole one, and how many lines it had to translate at most.
TEST(KeptPageTranslation, EachChangeGivesTheWholePagesTranslation) {
  struct Case {
    const char* what;
    int first, count;               // lines of kLines replaced
    std::vector<const char*> with;  // UTF-8 lines
    int at_most;                    // lines translated again
  };
  const Case cases[] = {
      {"one element line", 15, 1, {"<定义元素 身份=标签1 类别=\"x\">再见</定义元素>"}, 1},
      {"a style line", 4, 1, {"定位:绝对定位; 左边:11px; 上边:20px;"}, 1},
      {"a script line, still in the script", 9, 1, {"  如果 (a < b) 警告框(\"坏\");"}, 1},
      {"lines inserted", 16, 0, {"<定义元素 身份=按钮2>", "</定义元素>"}, 2},
      {"lines removed", 16, 2, {}, 0},
      {"the first line", 0, 1, {"<文件声明 >"}, 1},
      {"the last line", 19, 1, {"</文件声明> "}, 1},
      // The script's closing line lost: every line after it is script now.
      {"script closing removed", 12, 1, {}, 8},
      // A script opened early: the lines after it change their state up to
      // where the old script began.
      {"script opened earlier", 2, 0, {"<脚本>"}, 20},
      {"a typographic quote makes every line normalise anew", 15, 1, {"<定义元素 身份=标签1>“引”</定义元素>"}, 20},
      {"the page emptied", 0, 20, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeptPageTranslation kept;
    const Text before = page_of(kLines);
    ASSERT_EQ(kept.update(before), translate_html_page(before));
    std::vector<const char*> lines = kLines;
    lines.erase(lines.begin() + c.first, lines.begin() + c.first + c.count);
    lines.insert(lines.begin() + c.first, c.with.begin(), c.with.end());
    const Text after = page_of(lines);
    const Text translated_before = kept.update(before);
    const Text translated_after = kept.update(after);
    EXPECT_EQ(translated_after, translate_html_page(after));
    EXPECT_LE(kept.lines_translated(), c.at_most);
    if (!kept.translated_whole()) {
      EXPECT_TRUE(changes_fit(translated_before, translated_after, kept.last_changes()));
    }
    // And back again.
    EXPECT_EQ(kept.update(before), translate_html_page(before));
  }
}

// Changes at two places far apart translate the lines of those places,
// not the lines between them, and the changes of the translation say where
// it changed.
TEST(KeptPageTranslation, ChangesAtSeveralPlacesTranslateThoseAlone) {
  std::vector<const char*> lines = kLines;
  for (int i = 0; i < 100; ++i) lines.insert(lines.begin() + 7, "#标签1 { 定位:绝对定位; }");
  const Text before = page_of(lines);
  lines.insert(lines.begin() + 2, "<样式表>#按钮2 {}</样式表>");
  lines.insert(lines.end() - 3, "<定义元素 身份=按钮2>");
  const Text after = page_of(lines);
  KeptPageTranslation kept;
  const Text translated_before = kept.update(before);
  const Text translated_after = kept.update(after);
  EXPECT_EQ(translated_after, translate_html_page(after));
  EXPECT_EQ(kept.lines_translated(), 2);
  ASSERT_FALSE(kept.translated_whole());
  EXPECT_EQ(kept.last_changes().size(), 2u);
  EXPECT_TRUE(changes_fit(translated_before, translated_after, kept.last_changes()));
}

// A function named by a word of the table, declared, renamed or removed
// after the script that calls it: the call translates anew, as the whole
// page's translation has it; other changes still translate their lines
// alone.
TEST(KeptPageTranslation, DeclaringAnOwnFunctionTranslatesItsCallsAnew) {
  const std::vector<const char*> calling = {"<脚本>", "函数 按钮2() {", "颜色();", "}", "</脚本>"};
  const auto with = [&](std::vector<const char*> more) {
    std::vector<const char*> lines = calling;
    lines.insert(lines.end(), more.begin(), more.end());
    return page_of(lines);
  };
  const struct {
    const char* what;
    Text page;
    const char* call;  // the call line as translated
    int at_most;       // lines translated again
  } steps[] = {
      {"no declaration", with({}), "color();", 5},
      {"declared", with({"<脚本>", "函数 颜色() {", "}", "</脚本>"}), "颜色();", 9},
      {"a line of the body", with({"<脚本>", "函数 颜色() {", "x = 1;", "}", "</脚本>"}), "颜色();", 1},
      {"renamed", with({"<脚本>", "函数 颜色2() {", "x = 1;", "}", "</脚本>"}), "color();", 10},
      {"declared twice", with({"<脚本>", "函数 颜色() {", "}", "函数 颜色() {", "}", "</脚本>"}), "颜色();", 11},
      {"one of them removed", with({"<脚本>", "函数 颜色() {", "}", "</脚本>"}), "颜色();", 0},
      {"removed", with({}), "color();", 5},
  };
  KeptPageTranslation kept;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const Text& translated = kept.update(step.page);
    EXPECT_EQ(translated, translate_html_page(step.page));
    EXPECT_TRUE(holds(translated, "\r\n" + gb(step.call) + "\r\n")) << utf8(translated);
    EXPECT_LE(kept.lines_translated(), step.at_most);
  }
}

// Random pages of lines that open and close scripts, hold quotes, full-width
// forms, lone breaks and lead bytes, changed at random places again and
// again: the kept translation is always the whole page's.
TEST(KeptPageTranslation, RandomChangesAlwaysGiveTheWholePagesTranslation) {
  const std::vector<std::string> pieces = {
      gb("<脚本>"),
      gb("</脚本>"),
      "<B>",
      "a<b",
      "c>d",
      gb("<定义元素 身份=标签1>"),
      "x:1;",
      " ",
      gb("“"),
      gb("”"),
      gb("ＡＢ"),
      gb("　"),
      "\r",
      "\n",
      "\xB0",
      gb("文字"),
      "\"",
      "=",
      gb("函数 颜色("),
      gb("颜色();"),
      "(",
      gb("（"),
  };
  testing::RandomLines random(77, pieces);
  for (int round = 0; round < 1500; ++round) {
    std::vector<std::string> lines = random.lines(12, 4);
    auto join = [&] {
      Text page = testing::joined_lines(lines);
      if (!page.empty() && random.below(5) == 0) page.resize(page.size() - 2);
      return page;
    };
    KeptPageTranslation kept;
    Text kept_text;
    for (int step = 0; step < 6; ++step) {
      const Text page = join();
      const Text before = kept_text;
      kept_text = kept.update(page);
      ASSERT_EQ(kept_text, translate_html_page(page)) << "round " << round << " step " << step;
      if (step > 0 && !kept.translated_whole()) {
        ASSERT_TRUE(changes_fit(before, kept_text, kept.last_changes())) << "round " << round << " step " << step;
      }
      // One to three places changed at once.
      random.change_places(lines, 0, 3, 4);
    }
  }
}

// Pages whose lines are those of the random lines (no CR, LF or lone lead
// byte in them), changed at random places and told what changed: the kept
// translation is always the whole page's, and a comparing update after them
// still is.
TEST(KeptPageTranslation, KnownChangesGiveTheWholePagesTranslation) {
  const std::vector<std::string> pieces = {
      gb("<脚本>"),  gb("</脚本>"), "<B>",      "a<b",      "c>d", gb("<定义元素 身份=标签1>"),
      "x:1;",        " ",           gb("“"),    gb("”"),    "\"",  gb("ＡＢ"),
      gb("　"),      "=",           gb("文字"), "<SCRIPT>", "",    gb("函数 颜色("),
      gb("颜色();"),
  };
  testing::RandomLines random(78, pieces);
  for (int round = 0; round < 1500; ++round) {
    std::vector<std::string> lines = random.lines(12, 4);
    KeptPageTranslation kept;
    Text kept_text;
    ChangeLog log;
    for (int step = 0; step < 8; ++step) {
      const Text page = testing::joined_lines(lines);
      const LineIndex index(page);
      ASSERT_EQ(index.size(), static_cast<int>(lines.size()));
      const Text before = kept_text;
      const bool compared = random.below(8) == 0;
      const std::vector<LineChange> changes = log.line_changes();
      kept_text = compared ? kept.update(page, index) : kept.update_known(page, index, &changes);
      ASSERT_EQ(kept_text, translate_html_page(page)) << "round " << round << " step " << step;
      if (step > 0 && !kept.translated_whole()) {
        ASSERT_TRUE(changes_fit(before, kept_text, kept.last_changes())) << "round " << round << " step " << step;
      }
      log.clear();
      random.change_places(lines, 0, 3, 4, &log);
    }
  }
}

// A change told is made where it stands: a line rewritten in a long page
// translates that line alone.
TEST(KeptPageTranslation, AKnownChangeTranslatesItsLinesAlone) {
  std::vector<const char*> lines = kLines;
  for (int i = 0; i < 500; ++i) lines.insert(lines.begin() + 7, "#标签1 { 定位:绝对定位; }");
  const Text before = page_of(lines);
  KeptPageTranslation kept;
  const Text translated_before = kept.update_known(before, LineIndex(before), nullptr);
  lines[3] = "#标签2 {";
  lines.insert(lines.end() - 3, "<定义元素 身份=按钮2>");
  const Text after = page_of(lines);
  const std::vector<LineChange> changes = {{3, 1, 3, 1}, {517, 0, 517, 1}};
  const Text translated_after = kept.update_known(after, LineIndex(after), &changes);
  EXPECT_EQ(translated_after, translate_html_page(after));
  EXPECT_EQ(kept.lines_translated(), 2);
  EXPECT_TRUE(changes_fit(translated_before, translated_after, kept.last_changes()));
}

}  // namespace
}  // namespace corvane
