// The live preview's kept text: after each change of a page, at one place or
// several, it must be byte for byte what preview_page_text gives for the
// new page, while looking again only at the stretch around each change.
#include "translate/kept_preview.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/change_log.h"
#include "common/random_lines.h"
#include "common/text.h"

namespace corvane {
namespace {

// Pieces of lines that open and close style blocks (joining ones, ones with
// an at-rule or left open), comments, scripts and players whose files come
// and go, with head and body tags, "charset", lead bytes and blanks.
std::vector<std::string> preview_pieces() {
  return {
      "<STYLE>",
      "</STYLE>",
      "a{}",
      "b{x:1;",
      "@import x;",
      "/*",
      "*/",
      "<!--",
      "-->",
      "<SCRIPT>",
      "</SCRIPT>",
      "<EMBED src=\"a.avi\">",
      "<EMBED src=b.avi>",
      "<EMBED src=\"",
      "<HEAD>",
      "<BODY>",
      "<HTML>",
      "charset",
      " ",
      "\t",
      "\xB0",
      gb("中"),
      "<P>",
      "<P>" + std::string(900, 'x'),  // long stretches where nothing is looked for
      "<STYLE media=x>",
      "<",
      ">",
      "\"",
      // Whole blocks, so that blocks in a row that join or not are common.
      "<STYLE>a{}</STYLE>",
      "<STYLE>a{}</STYLE>",
      "<STYLE>b{x:1;</STYLE>",
      "<STYLE>@import x;</STYLE>",
      "<STYLE media=x>a{}</STYLE>",
      "<!-- c -->",
      "<SCRIPT>s</SCRIPT>",
      "",
      "",
  };
}

// Pages of random lines of those pieces, changed at one to three places at
// once, again and again.
TEST(KeptPreviewText, RandomChangesAlwaysGiveTheWholePagesPreview) {
  testing::RandomLines random(5, preview_pieces());
  std::set<std::string> there;
  const MediaPresent present = [&there](std::string_view src) { return there.count(std::string(src)) > 0; };
  for (int round = 0; round < 1500; ++round) {
    std::vector<std::string> lines = random.lines(30, 4);
    KeptPreviewText kept;
    for (int step = 0; step < 8; ++step) {
      Text page = testing::joined_lines(lines);
      if (!page.empty() && random.below(6) == 0) page.resize(page.size() - 2);
      ASSERT_EQ(kept.update(page, LineIndex(page), present), preview_page_text(page, present))
          << "round " << round << " step " << step;
      random.change_places(lines, 3, 3, 4);
      if (random.below(5) == 0) {
        const std::string file = random.below(2) ? "a.avi" : "b.avi";
        if (!there.erase(file)) there.insert(file);
      }
    }
  }
}

// The same pages changed at random places, the preview told what changed:
// always the whole page's preview, also from a comparing update after them.
TEST(KeptPreviewText, KnownChangesGiveTheWholePagesPreview) {
  testing::RandomLines random(6, preview_pieces());
  std::set<std::string> there;
  const MediaPresent present = [&there](std::string_view src) { return there.count(std::string(src)) > 0; };
  for (int round = 0; round < 1500; ++round) {
    std::vector<std::string> lines = random.lines(30, 4);
    KeptPreviewText kept;
    ChangeLog log;
    for (int step = 0; step < 8; ++step) {
      const Text page = testing::joined_lines(lines);
      const std::vector<TextChange> changes = log.byte_changes();
      const Text& made = random.below(8) == 0 ? kept.update(page, LineIndex(page), present)
                                              : kept.update_known(page, &changes, present);
      ASSERT_EQ(made, preview_page_text(page, present)) << "round " << round << " step " << step;
      log.clear();
      random.change_places(lines, 3, 3, 4, &log);
      if (random.below(5) == 0) {
        const std::string file = random.below(2) ? "a.avi" : "b.avi";
        if (!there.erase(file)) there.insert(file);
      }
    }
  }
}

// A page as the designer writes it, a style block per component in its
// head and an element per component in its body: a block put into the head
// and an element into the body are looked at, not the page between them.
TEST(KeptPreviewText, ChangesAtTwoPlacesLookAtThoseAlone) {
  std::vector<std::string> lines = {"<HTML>", "<HEAD>", "<TITLE>t</TITLE>"};
  for (int i = 0; i < 3000; ++i) {
    for (const std::string& l : {std::string("<STYLE>"), "#b" + std::to_string(i) + " {",
                                 std::string("position:absolute;"), std::string(" }"), std::string("</STYLE>")})
      lines.push_back(l);
  }
  lines.push_back("</HEAD>");
  lines.push_back("<BODY>");
  for (int i = 0; i < 3000; ++i) lines.push_back("<DIV id=b" + std::to_string(i) + "><EMBED src=m.avi></DIV>");
  lines.push_back("</BODY>");
  const MediaPresent present = [](std::string_view) { return false; };
  KeptPreviewText kept;
  Text page = testing::joined_lines(lines);
  ASSERT_EQ(kept.update(page, LineIndex(page), present), preview_page_text(page, present));
  const std::vector<std::string> block = {"<STYLE>", "#b3000 {", "position:absolute;", " }", "</STYLE>"};
  lines.insert(lines.begin() + 3, block.begin(), block.end());
  lines.insert(lines.end() - 1, "<DIV id=b3000><EMBED src=m.avi></DIV>");
  page = testing::joined_lines(lines);
  EXPECT_EQ(kept.update(page, LineIndex(page), present), preview_page_text(page, present));
  EXPECT_LT(kept.bytes_scanned(), page.size() / 20);
  // Changes that do not fit the page kept look at the whole page.
  const std::vector<TextChange> wrong = {{0, 1, 0, 2}};
  lines.erase(lines.begin() + 3);
  page = testing::joined_lines(lines);
  EXPECT_EQ(kept.update(page, &wrong, present), preview_page_text(page, present));
  EXPECT_EQ(kept.bytes_scanned(), page.size());
}

}  // namespace
}  // namespace corvane
