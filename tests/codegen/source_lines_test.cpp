// The page-source line engine: splitting, finding a component's rule and
// blocks by whole names, and patches that replace only their lines.
#include "codegen/source_lines.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>

namespace corvane {
namespace {

// A page of the given UTF-8 lines, each ended by CR LF, as GB2312.
Text page_of(std::initializer_list<std::string_view> lines) {
  // The CR LF goes on after every line, the last one too, so a page built here ends with a line
  // end. Cases that need an unfinished last line write their bytes out instead.
  Text page;
  for (std::string_view l : lines) {
    page += gb(l);
    page += "\r\n";
  }
  return page;
}

TEST(PageLines, SplitsAtCrLfAndCountsTheLinesAnEditorSees) {
  struct Case {
    Text page;
    std::vector<Text> lines;
    bool ends_with_line_end;
    std::vector<int> editor_lines;  // editor_line of each line
  };
  const Case cases[] = {
      {"", {}, true, {}},
      {"a\r\nb\r\n", {"a", "b"}, true, {0, 1}},
      {"a\r\n\r\nb", {"a", "", "b"}, false, {0, 1, 2}},
      // A lone LF or CR stays inside its line, but an editor breaks there.
      {"a\nb\r\nc\r\nd\re\n\r\nf", {"a\nb", "c", "d\re\n", "f"}, false, {0, 2, 3, 6}},
      // The second byte of a double-byte character is never a line end.
      {gb("中\r\n") + std::string("\xB0\r\nx"), {gb("中"), std::string("\xB0\r\nx")}, false, {0, 1}},
      // Nor at the page's end: the last line keeps its bytes, and the page
      // has no final line end.
      {std::string("a\r\nb\x92\r\n"), {"a", std::string("b\x92\r\n")}, false, {0, 1}},
  };
  for (const Case& c : cases) {
    const PageLines lines(c.page);
    // Stops the test on a wrong count, because the loop below uses the same index in the two
    // expected vectors.
    ASSERT_EQ(lines.size(), static_cast<int>(c.lines.size())) << c.page;
    for (int i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i], c.lines[static_cast<size_t>(i)]);
      EXPECT_EQ(lines.editor_line(i), c.editor_lines[static_cast<size_t>(i)]) << c.page << " line " << i;
    }
    EXPECT_EQ(lines.ends_with_line_end(), c.ends_with_line_end) << c.page;
  }
}

// The name must end where the rule's name ends: "#标签10 {" begins with "#标签1" but is passed over,
// so the span is 3 to 5 and not 0 to 2. A span of -1, -1 means no first line was found; a first
// line with last -1 means the rule was opened but no closing line followed.
TEST(FindStyleRule, TakesTheRuleOfTheWholeName) {
  struct Case {
    const char* what;
    Text page;
    const char* name;
    int first, last;
  };
  const Case cases[] = {
      {"plain", page_of({"<STYLE>", "#标签1 {", "position:absolute;", "left:1px;", " }"}), "标签1", 1, 4},
      {"a newer component's rule whose name begins with it stands first",
       page_of({"#标签10 {", "left:1px;", " }", "#标签1 {", "left:2px;", " }"}), "标签1", 3, 5},
      {"no blank before the brace", page_of({"#标签1{", " }"}), "标签1", 0, 1},
      {"a later first line before the brace closes takes the place",
       page_of({"#标签1 {", "#标签1 {", "left:1px;", " }"}), "标签1", 1, 3},
      {"a rule on one line", page_of({"x", "#标签1 { left:1px; }", "#标签1 {", " }"}), "标签1", 1, 1},
      {"no closing line", page_of({"#标签1 {", "left:1px;"}), "标签1", 0, -1},
      {"the name without a brace is no rule", page_of({"#标签1", " }"}), "标签1", -1, -1},
      {"only a longer name", page_of({"#标签12 {", " }"}), "标签1", -1, -1},
      {"a caption as name", page_of({"#选项A {", " }", "#选项 {", " }"}), "选项", 2, 3},
  };
  for (const Case& c : cases) {
    const LineSpan span = find_style_rule(PageLines(c.page), gb(c.name));
    EXPECT_EQ(span.first, c.first) << c.what;
    EXPECT_EQ(span.last, c.last) << c.what;
  }
}

// The Chinese tags also find a block written with English tags, but the English tags find nothing
// in a Chinese page. As with style rules, the last opener before the closer gives the start, and a
// missing closer leaves last at -1.
TEST(FindElementBlock, TakesTheBlockOfTheWholeNameWithTheModesTags) {
  struct Case {
    const char* what;
    Text page;
    const char* name;
    // The two optional arguments of element_tags loosen the match when false: the first drops the
    // blank after the opener's tag word, so "<DIV\tid=" matches, and the second drops the closer's
    // bracket, so "</DIV >" matches.
    BlockTags tags;
    int first, last;
  };
  const Text cn_page = page_of(
      {"<定义元素 身份=按钮10>", "</定义元素>", "<定义元素 身份=按钮1>", "<输入域 类型=普通按钮 >", "</定义元素>"});
  const Text en_page = page_of({"<DIV id=按钮10>", "</DIV>", "<DIV id=按钮1>", "</DIV>"});
  const Case cases[] = {
      {"Chinese page, Chinese tags", cn_page, "按钮1", element_tags(PageMode::chinese), 2, 4},
      {"English page, Chinese tags", en_page, "按钮1", element_tags(PageMode::chinese), 2, 3},
      {"Chinese page, English tags", cn_page, "按钮1", element_tags(PageMode::english), -1, -1},
      {"opener and closer on one line", page_of({"<DIV id=按钮1></DIV>", "</DIV>"}), "按钮1",
       element_tags(PageMode::english), 0, 0},
      {"a further opener before the closer moves the start",
       page_of({"<DIV id=按钮1>", "<DIV id=按钮1 class=b>", "x", "</DIV>"}), "按钮1", element_tags(PageMode::english),
       1, 3},
      {"no closer", page_of({"<DIV id=按钮1>", "x"}), "按钮1", element_tags(PageMode::english), 0, -1},
      {"the name glued to other text", page_of({"<DIV id=x按钮1>", "</DIV>"}), "按钮1", element_tags(PageMode::english),
       -1, -1},
      {"a closer with a blank before its bracket, only without the bracket",
       page_of({"<DIV id=按钮1>", "</DIV >", "</DIV>"}), "按钮1", element_tags(PageMode::english, true, false), 0, 1},
      {"the same with the bracket", page_of({"<DIV id=按钮1>", "</DIV >", "</DIV>"}), "按钮1",
       element_tags(PageMode::english), 0, 2},
      {"an opener without its blank", page_of({"<DIV\tid=按钮1>", "</DIV>"}), "按钮1",
       element_tags(PageMode::english, false), 0, 1},
      {"the same with the blank", page_of({"<DIV\tid=按钮1>", "</DIV>"}), "按钮1", element_tags(PageMode::english), -1,
       -1},
  };
  for (const Case& c : cases) {
    const LineSpan span = find_element_block(PageLines(c.page), gb(c.name), c.tags);
    EXPECT_EQ(span.first, c.first) << c.what;
    EXPECT_EQ(span.last, c.last) << c.what;
  }
}

TEST(FindBlockWithin, LooksOnlyInsideTheOuterBlock) {
  const Text page = page_of(
      {"<TABLE >", "</TABLE>", "<DIV id=表格1>", "<TABLE >", "<TABLE x>", "<TR>", "</TABLE>", "</DIV>", "</TABLE>"});
  const PageLines lines(page);
  const LineSpan block = find_element_block(lines, gb("表格1"), element_tags(PageMode::english));
  const BlockTags table{{"<TABLE "}, {"</TABLE>"}};
  const LineSpan part = find_block_within(lines, block, table);
  EXPECT_EQ(part.first, 4);
  EXPECT_EQ(part.last, 6);
  EXPECT_FALSE(find_block_within(lines, LineSpan{2, 5}, table).closed());
  // An outer block that was itself not closed has no inside to search, so not even an opener is
  // reported.
  EXPECT_FALSE(find_block_within(lines, LineSpan{2, -1}, table).opened());
}

TEST(PagePatch, ReplacesOnlyItsLinesAndEndsThePageWithCrLf) {
  struct Case {
    const char* what;
    Text page;
    std::vector<LineEdit> edits;  // given in this order
    Text after;
    int changed_first, changed_last;
  };
  const Case cases[] = {
      {"one line", "a\r\nb\r\nc\r\n", {{1, 1, "B\r\n"}}, "a\r\nB\r\nc\r\n", 1, 1},
      {"edits given out of order", "a\r\nb\r\nc\r\n", {{2, 1, "C\r\n"}, {0, 1, "A\r\n"}}, "A\r\nb\r\nC\r\n", 0, 2},
      {"insert and delete", "a\r\nb\r\nc\r\n", {{1, 0, "x\r\ny\r\n"}, {2, 1, ""}}, "a\r\nx\r\ny\r\nb\r\n", 1, 2},
      {"a last line without CR LF gets one", "a\r\nb", {{0, 1, "A\r\n"}}, "A\r\nb\r\n", 0, 1},
      {"also when nothing else changes", "a\r\nb", {}, "a\r\nb\r\n", 1, 1},
      {"an insertion behind it follows the CR LF", "a\r\nb", {{2, 0, "c\r\n"}}, "a\r\nb\r\nc\r\n", 1, 1},
      {"an edit of the last line brings its own", "a\r\nb", {{1, 1, "B\r\n"}}, "a\r\nB\r\n", 1, 1},
      {"a page with CR LF and no edit", "a\r\n", {}, "a\r\n", -1, -1},
  };
  for (const Case& c : cases) {
    const PageLines lines(c.page);
    PagePatch patch;
    for (const LineEdit& e : c.edits) patch.replace(e.first, e.count, e.text);
    patch.end_with_line_end(lines);
    EXPECT_EQ(apply_patch(lines, patch), c.after) << c.what;
    EXPECT_EQ(patch.changed_lines().first, c.changed_first) << c.what;
    EXPECT_EQ(patch.changed_lines().last, c.changed_last) << c.what;
  }
}

TEST(PagePatch, EditsLieApartUnlessTwoTakeTheSameLine) {
  struct Case {
    std::vector<LineEdit> edits;
    bool apart;
  };
  const Case cases[] = {
      {{}, true},
      {{{0, 1, "a\r\n"}, {1, 2, ""}, {3, 0, "b\r\n"}}, true},
      {{{2, 0, "x\r\n"}, {2, 0, "y\r\n"}, {2, 1, "z\r\n"}}, true},  // insertions before a replaced line
      {{{1, 2, "a\r\n"}, {2, 1, "b\r\n"}}, false},
      {{{1, 1, "a\r\n"}, {1, 1, "b\r\n"}}, false},
      {{{-1, 1, "a\r\n"}}, false},
  };
  for (const Case& c : cases) {
    PagePatch patch;
    for (const LineEdit& e : c.edits) patch.replace(e.first, e.count, e.text);
    EXPECT_EQ(patch.edits_apart(), c.apart) << c.edits.size() << " edits";
  }
}

TEST(PagePatch, SetLineMakesNoEditForALineThatAlreadyReadsSo) {
  const Text page = "a\r\nb\r\n";
  const PageLines lines(page);
  PagePatch patch;
  patch.set_line(lines, 0, "a");
  EXPECT_TRUE(patch.empty());
  // The text is given without a line end; set_line supplies the CR LF, as the page below shows.
  patch.set_line(lines, 1, "c");
  ASSERT_EQ(patch.edits().size(), 1u);
  EXPECT_EQ(apply_patch(lines, patch), "a\r\nc\r\n");
}

// A patch made in place on the page and its line index gives the page
// apply_patch gives and the index of a fresh split, whatever the edits
// (insertions, removals, the last line with or without CR LF, lone breaks,
// a lead byte before a line end).
TEST(PagePatch, InPlaceGivesTheSamePageAndKeepsItsLines) {
  // The fixed seed repeats the same pages and patches on every run, so the round number in a
  // failure message is enough to find the case again.
  std::mt19937 random(4242);
  // CR LF is listed three times so that three pieces in eight end a line. "\xB0" is a lone lead
  // byte: drawn just before a CR LF, it takes the CR as its second byte, and that line does not
  // end there.
  const std::string pieces[] = {"a", gb("标签"), "\r\n", "\r\n", "\r\n", "\n", "\xB0", " "};
  auto random_text = [&](int max_pieces) {
    std::string t;
    for (int n = static_cast<int>(random() % static_cast<unsigned>(max_pieces + 1)); n > 0; --n)
      t += pieces[random() % std::size(pieces)];
    return t;
  };
  for (int round = 0; round < 3000; ++round) {
    const Text page = random_text(24);
    const PageLines lines(page);
    PagePatch patch;
    int line = 0;
    // The position may equal lines.size(), one past the last line, so that insertions at the end
    // of the page are tried too.
    while (line <= lines.size() && random() % 3 != 0) {
      line += static_cast<int>(random() % 3);
      if (line > lines.size()) break;
      // The count is 0 to 2 but no more than the lines left. At lines.size() it can only be 0, a
      // pure insertion.
      const int count = static_cast<int>(random() % static_cast<unsigned>(std::min(2, lines.size() - line) + 1));
      Text text;
      // Adds up to two pieces of text, each followed by CR LF. The random part can hold breaks of
      // its own or end in a lead byte, so one edit may bring more or fewer lines than k counts.
      for (int k = static_cast<int>(random() % 3); k > 0; --k) text += random_text(3) + "\r\n";
      patch.replace(line, count, text);
      // Moves on by at least one line, even after an insertion, so the edits come in rising order
      // and no two of them start at the same line.
      line += std::max(count, 1);
    }
    patch.end_with_line_end(lines);
    if (!patch.edits_apart()) continue;
    Text in_place = page;
    // Built from the page before the change, since apply_patch_in_place must bring text and index
    // forward together. The original page stays as it was for apply_patch below.
    LineIndex index(in_place);
    apply_patch_in_place(in_place, index, patch);
    const Text expected = apply_patch(lines, patch);
    ASSERT_EQ(in_place, expected) << "round " << round;
    const LineIndex fresh(expected);
    // The sizes must agree first, because the loop reads both indexes up to the size of the fresh
    // one.
    ASSERT_EQ(index.size(), fresh.size()) << "round " << round;
    for (int i = 0; i < fresh.size(); ++i) {
      ASSERT_EQ(index.line(in_place, i), fresh.line(expected, i)) << "round " << round;
      // Equal line texts alone would not show a stale count of lone breaks, so the running count
      // before each line is compared as well.
      ASSERT_EQ(index.lone_breaks_before(i), fresh.lone_breaks_before(i)) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace corvane
