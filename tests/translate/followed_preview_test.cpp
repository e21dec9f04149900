// The live preview made from a copy of the page that is told only the lines
// each step changed: after any run of changes, made in either mode, it must
// be byte for byte the preview of the whole page as the editor holds it.
#include "translate/followed_preview.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/change_log.h"
#include "common/random_lines.h"
#include "common/text.h"
#include "translate/html_translator.h"

namespace corvane {
namespace {

// What the preview writes for `page` in `mode`, made from the whole page.
Text whole_preview(const Text& page, PageMode mode, const MediaPresent& present) {
  return preview_page_text(mode == PageMode::chinese ? translate_html_page(page) : page, present);
}

// The changes `log` holds, with the bytes of `page` (the changed page) that
// each brought.
std::vector<PageChangeBytes> told(const ChangeLog& log, const Text& page) {
  std::vector<PageChangeBytes> out;
  for (const SpanChange& c : log.changes())
    out.push_back({c, page.substr(c.bytes.new_from, c.bytes.new_to - c.bytes.new_from)});
  return out;
}

// Pieces of Chinese and English page lines: script blocks, own function
// names, style blocks, players whose file comes and goes, head and body tags.
const std::vector<std::string>& pieces() {
  static const std::vector<std::string> all = {
      gb("<脚本>"),
      gb("</脚本>"),
      gb("<样式表>"),
      gb("</样式表>"),
      gb("<定义元素 身份=标签1>"),
      gb("函数 颜色("),
      gb("颜色();"),
      gb("“"),
      gb("文字"),
      gb("<开头>"),
      gb("<内容>"),
      "<STYLE>a{}</STYLE>",
      "<STYLE>",
      "</STYLE>",
      "b{x:1;",
      "<EMBED src=\"a.avi\">",
      "<HEAD>",
      "<BODY>",
      "charset",
      "a<b",
      "\"",
      " ",
      "",
  };
  return all;
}

// Steps of one to three changes each, a few steps told before each make,
// the mode switched now and then and the page now and then given whole: the
// copy is the page and the preview is the whole page's.
TEST(FollowedPreview, ToldChangesAlwaysGiveTheWholePagesPreview) {
  testing::RandomLines random(54, pieces());
  std::set<std::string> there;
  const MediaPresent present = [&there](std::string_view src) { return there.count(std::string(src)) > 0; };
  for (int round = 0; round < 600; ++round) {
    std::vector<std::string> lines = random.lines(24, 4);
    FollowedPreview preview;
    preview.take_page(testing::joined_lines(lines));
    for (int step = 0; step < 10; ++step) {
      const PageMode mode = random.below(3) == 0 ? PageMode::english : PageMode::chinese;
      const Text page = testing::joined_lines(lines);
      ASSERT_EQ(preview.page(), page) << "round " << round << " step " << step;
      ASSERT_EQ(preview.make(mode, present), whole_preview(page, mode, present))
          << "round " << round << " step " << step;
      for (size_t told_steps = 1 + random.below(3); told_steps > 0; --told_steps) {
        ChangeLog log;
        random.change_places(lines, 0, 3, 4, &log);
        if (random.below(12) == 0) {
          preview.take_page(testing::joined_lines(lines));
        } else {
          ASSERT_TRUE(preview.follow(told(log, testing::joined_lines(lines)))) << "round " << round << " step " << step;
        }
      }
      if (random.below(6) == 0 && !there.erase("a.avi")) there.insert("a.avi");
    }
  }
}

// Changes that do not fit the page kept (beyond its end, out of order, or
// bringing other bytes than they say) change nothing, and the page is
// unknown until it is given whole again.
TEST(FollowedPreview, ChangesThatDoNotFitLoseThePage) {
  const Text page = gb("<内容>\r\n文字\r\n</内容>\r\n");
  const auto change = [](int first, int count, size_t from, size_t to, std::string bytes) {
    return PageChangeBytes{{{first, count, first, 1}, {from, to, from, from + bytes.size()}}, bytes};
  };
  const struct Case {
    const char* what;
    std::vector<PageChangeBytes> changes;
  } cases[] = {
      {"past the end", {change(3, 0, 40, 40, "x\r\n")}},
      {"out of order", {change(2, 1, 12, 20, "a\r\n"), change(0, 1, 0, 6, "b\r\n")}},
      {"bytes not as said", {{{{1, 1, 1, 1}, {8, 14, 8, 20}}, "x\r\n"}}},
      {"lines past the end", {change(2, 3, 12, 20, "x\r\n")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FollowedPreview preview;
    EXPECT_FALSE(preview.follow({})) << "no page kept yet";
    preview.take_page(page);
    EXPECT_FALSE(preview.follow(c.changes));
    EXPECT_FALSE(preview.knows_page());
    EXPECT_EQ(preview.page(), page);
    EXPECT_FALSE(preview.follow({}));
    preview.take_page(page);
    EXPECT_TRUE(preview.knows_page());
    const MediaPresent none = [](std::string_view) { return false; };
    EXPECT_EQ(preview.make(PageMode::chinese, none), whole_preview(page, PageMode::chinese, none));
  }
}

}  // namespace
}  // namespace corvane
