// Removing a deleted component's code from the page source: over the pages
// the two whole-page generators write (the exact page after each delete, in
// both modes) and over small hand-edited pages that show where a removal
// could take too much or too little.
#include "codegen/remove_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/pilcrow_page.h"

namespace corvane {
namespace {

using K = ComponentKind;
constexpr PageMode cn = PageMode::chinese;
constexpr PageMode en = PageMode::english;

// The same split serves both calls, so the line positions in the patch refer to the lines it was
// made from. Tests judge the page that results rather than the patch, which leaves the patch free
// to describe its cuts in whatever way it likes.
Text removed(const Text& page, K kind, PageMode mode, std::string_view utf8_name) {
  const PageLines lines(page);
  return apply_patch(lines, remove_component_code(lines, kind, mode, gb(utf8_name)));
}

// Lines (UTF-8) joined as a page, each ended by CR LF.
Text page_of(const std::vector<std::string>& lines) {
  // Joined while still UTF-8 and converted once at the end, so the literals in the cases stay
  // readable.
  std::string p;
  for (const std::string& l : lines) p += l + "\r\n";
  return gb(p);
}

// ---------------------------------------------------------------------------
// Pages the generators write: the component's style block, element block and
// its own skeletons go, every other line stays in its order.

Text en_page() {
  return testing::load_pilcrow_page((std::filesystem::path(CORVANE_TESTS_DIR) / "codegen") / "fixtures" / "en" /
                                    "page_with_events.txt");
}

// The Chinese generator's page: every line of the file ends with the four
// characters \r\n, standing for CR LF.
Text cn_page() {
  // Binary mode hands the bytes over untranslated. A file that can't be opened gives an empty page
  // here, which the test stops on with its ASSERT.
  std::ifstream in((std::filesystem::path(CORVANE_TESTS_DIR) / "codegen") / "fixtures" / "cn" / "page_events.txt",
                   std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  std::string p, line;
  // std::getline drops the LF, then the last four characters are cut and a real CR LF is put in
  // their place. Each line of the file must therefore end with those four characters and nothing
  // after them: a CR before the LF would shift the cut by one. A blank line of the page is a line
  // holding just the four.
  for (std::istringstream lines(whole.str()); std::getline(lines, line);) p += line.substr(0, line.size() - 4) + "\r\n";
  return gb(p);
}

// Lines of a page given by an anchor, a whole line that stands in the page
// exactly once, the offset of their first line from it and their count.
struct Lines {
  const char* anchor;
  // Counted in lines and negative when the range starts above the anchor. For a style block the
  // rule's header is the anchor, as <STYLE> itself is not unique: -1 steps back to <STYLE> and a
  // count of 6 reaches </STYLE>.
  int offset;
  int count;
};

// Builds the expected page from ranges counted by hand, without asking the code under test. Ranges
// are marked first and the page is copied afterwards in one pass, so cuts may be listed in any
// order, may overlap, and never shift each other's positions.
Text without(const Text& page, const std::vector<Lines>& cuts) {
  const PageLines lines(page);
  std::vector<bool> cut(static_cast<size_t>(lines.size()), false);
  for (const Lines& c : cuts) {
    const Text anchor = gb(c.anchor);
    // With no match, at stays -1 and nothing is marked. With several, the last one is used, and
    // the count makes the case fail anyway.
    int at = -1, found = 0;
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i] == anchor) at = i, ++found;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so can't
    // be used in a function returning Text. Work goes on after a failure, which is why the loop
    // below tests at itself.
    EXPECT_EQ(found, 1) << c.anchor;
    for (int i = at + c.offset; at >= 0 && i < at + c.offset + c.count; ++i) cut[static_cast<size_t>(i)] = true;
  }
  // Each kept line gets its CR LF back, the last one too, which matches how apply_patch ends a
  // page.
  Text out;
  for (int i = 0; i < lines.size(); ++i)
    if (!cut[static_cast<size_t>(i)]) out += Text(lines[i]) + "\r\n";
  return out;
}

// One deletion from a generated page. The page itself is shared by the whole test, so a case holds
// only what should vanish from it.
struct GeneratedCase {
  const char* what;
  K kind;
  const char* name;
  std::vector<Lines> cuts;
};

// The English generator's page, deleted from in either mode (Chinese mode
// knows the English tags and the "</script>" the generator ends skeletons
// with).
TEST(RemoveComponentCode, EnglishGeneratedPage) {
  // How the numbers add up: a generated skeleton is 7 lines with its function header third, hence
  // -2, 7. Where skeletons directly follow their element block, one range covers both, so the
  // button's 17 is 3 lines of block plus two skeletons of 7. 表格1 has two skeletons with the same
  // header, which can't serve as an anchor since it stands there twice; they are reached from 表格2
  // instead, 6 lines on, past its block, for 2 * 7 = 14 lines.
  const std::vector<GeneratedCase> cases = {
      {"text box whose skeleton follows the next text box",
       K::text_box,
       "文本框1",
       {{"#文本框1 {", -1, 6}, {"<DIV id=文本框1>", 0, 6}, {" function 文本框1() {", -2, 7}}},
      {"table with two calls, skeletons after the last table",
       K::table,
       "表格1",
       {{"#表格1 {", -1, 6}, {"<DIV id=表格1>", 0, 6}, {"<DIV id=表格2>", 6, 14}}},
      {"second table keeps the first's skeletons",
       K::table,
       "表格2",
       {{"#表格2 {", -1, 6}, {"<DIV id=表格2>", 0, 6}, {" function 表格2() {", -2, 7}}},
      {"button with two calls", K::button, "按钮1", {{"#按钮1 {", -1, 6}, {"<DIV id=按钮1>", 0, 17}}},
      {"text area with two calls", K::edit_box, "编辑框3", {{"#编辑框3 {", -1, 6}, {"<DIV id=编辑框3>", 0, 20}}},
      {"edit box without events", K::edit_box, "编辑框2", {{"#编辑框2 {", -1, 6}, {"<DIV id=编辑框2>", 0, 3}}},
      {"label", K::label, "标签1", {{"#标签1 {", -1, 6}, {"<DIV id=标签1>", 0, 3}}},
      {"label with a link", K::label, "标签2", {{"#标签2 {", -1, 6}, {"<DIV id=标签2>", 0, 5}}},
      {"radio button by its caption", K::radio_button, "女", {{"#女 {", -1, 6}, {"<DIV id=女>", 0, 10}}},
      {"check box without events", K::check_box, "记住我", {{"#记住我 {", -1, 6}, {"<DIV id=记住我>", 0, 3}}},
      {"combo box with two calls", K::combo_box, "组合框2", {{"#组合框2 {", -1, 6}, {"<DIV id=组合框2>", 0, 24}}},
      {"picture box with one call", K::picture_box, "图片框1", {{"#图片框1 {", -1, 6}, {"<DIV id=图片框1>", 0, 11}}},
      {"player", K::player, "播放器2", {{"#播放器2 {", -1, 6}, {"<DIV id=播放器2>", 0, 4}}},
      {"rectangle bar", K::rectangle_bar, "矩形条1", {{"#矩形条1 {", -1, 6}, {"<DIV id=矩形条1>", 0, 2}}},
  };
  const Text page = en_page();
  // Without this stop, a fixture that failed to load would show up as a run of missing anchors.
  ASSERT_FALSE(page.empty());
  for (const GeneratedCase& c : cases) {
    // Computed once, as both modes must give the identical page.
    const Text expected = without(page, c.cuts);
    EXPECT_EQ(utf8(removed(page, c.kind, en, c.name)), utf8(expected)) << c.what << " (English mode)";
    EXPECT_EQ(utf8(removed(page, c.kind, cn, c.name)), utf8(expected)) << c.what << " (Chinese mode)";
  }
}

TEST(RemoveComponentCode, ChineseGeneratedPage) {
  // The first case needs three separate ranges, because the other table's skeleton stands between
  // 表格1's block and its own. Deleting by position alone would take the wrong one.
  const std::vector<GeneratedCase> cases = {
      {"table whose skeleton follows the next table's",
       K::table,
       "表格1",
       {{"#表格1 {", -1, 6}, {"<定义元素 身份=表格1>", 0, 6}, {" 函数 表格1() {", -2, 7}}},
      {"submit button with two calls", K::button, "按钮1", {{"#按钮1 {", -1, 6}, {"<定义元素 身份=按钮1>", 0, 18}}},
      {"text box", K::text_box, "文本框1", {{"#文本框1 {", -1, 6}, {"<定义元素 身份=文本框1>", 0, 14}}},
      {"label", K::label, "标签1", {{"#标签1 {", -1, 6}, {"<定义元素 身份=标签1>", 0, 3}}},
      {"rectangle bar", K::rectangle_bar, "矩形条1", {{"#矩形条1 {", -1, 6}, {"<定义元素 身份=矩形条1>", 0, 2}}},
  };
  // The page ends with CR LF, which the unchanged check in English mode relies on: apply_patch
  // would otherwise add one and the pages would differ.
  const Text page = cn_page();
  ASSERT_FALSE(page.empty());
  for (const GeneratedCase& c : cases)
    EXPECT_EQ(utf8(removed(page, c.kind, cn, c.name)), utf8(without(page, c.cuts))) << c.what;
  // English mode knows no Chinese tag: the page stays as it is.
  for (const GeneratedCase& c : cases) EXPECT_EQ(removed(page, c.kind, en, c.name), page) << c.what;
}

// ---------------------------------------------------------------------------
// Hand-edited pages.

std::vector<std::string> style(const std::string& name) {
  // Six lines with the rule's header second, the same shape as the generated style blocks.
  return {"<STYLE>", "#" + name + " {", "position:absolute;", "left:1px; top:2px;", " }", "</STYLE>"};
}

// The closer can be varied to cover the lower-case form as well. This skeleton is 6 lines, one
// fewer than a generated one, and its header has no leading blank, so a removal tied to the
// generators' exact layout would fail here.
std::vector<std::string> skeleton(const std::string& name, const char* closer = "</SCRIPT>") {
  return {"<SCRIPT type=text/javascript> ", "//<![CDATA[", "function " + name + "() {", " }", " //]]>", closer};
}

// Joins blocks in the order given. A braced list of strings counts as a block too, which lets a
// case place odd lines between the ready-made ones.
std::vector<std::string> cat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Both pages are written out in full, so a case can be read without counting offsets.
struct HandCase {
  const char* what;
  K kind;
  // Chinese mode is also run on English tags, and in the text-area case on a Chinese element block
  // followed by an English skeleton.
  PageMode mode;
  const char* name;
  std::vector<std::string> page;
  std::vector<std::string> expected;
};

TEST(RemoveComponentCode, HandEditedPages) {
  // The closing </HEAD> belongs to body, so style blocks placed between head and body land inside
  // the head.
  const std::vector<std::string> head{"<HTML>", "<HEAD>"}, body{"</HEAD>", "<BODY>"}, tail{"</BODY>", "</HTML>"};
  // One name is the beginning of the other, so a search for 按钮1 as bare text would also hit 按钮10's
  // rule, block, call and function.
  const std::vector<std::string> button1{"<DIV id=按钮1>", "<INPUT type=Button onclick=\"按钮1();\" >", "</DIV>"};
  const std::vector<std::string> button10{"<DIV id=按钮10>", "<INPUT type=Button onclick=\"按钮10();\" >", "</DIV>"};
  // The parts are judged separately, with one dependence. An unclosed style block stays while the
  // element block still goes, and the reverse holds too. Skeletons, however, hang on the element
  // block: if it stays, or its tag line holds no call, they stay as well. The calls set how many
  // may go: 选择框1 is called twice on its tag line, so both skeletons go, while two calls with one
  // skeleton present take just that one.
  const std::vector<HandCase> cases = {
      {"a name that begins another's: 按钮1 leaves 按钮10", K::button, en, "按钮1",
       cat({head, style("按钮10"), style("按钮1"), body, button10, skeleton("按钮10"), button1, skeleton("按钮1"),
            tail}),
       cat({head, style("按钮10"), body, button10, skeleton("按钮10"), tail})},
      {"and 按钮10 leaves 按钮1", K::button, cn, "按钮10",
       cat({head, style("按钮10"), style("按钮1"), body, button10, skeleton("按钮10"), button1, skeleton("按钮1"),
            tail}),
       cat({head, style("按钮1"), body, button1, skeleton("按钮1"), tail})},
      {"a tag line ending in a call still counts that call", K::check_box, en, "选择框1",
       cat({head,
            body,
            {"<DIV id=选择框1>", "<INPUT type=Checkbox onclick=\"选择框1();\" onblur=\"选择框1()\""},
            {"</DIV>"},
            skeleton("选择框1"),
            skeleton("选择框1"),
            {"<P>after</P>"},
            tail}),
       cat({head, body, {"<P>after</P>"}, tail})},
      {"skeletons moved by hand above the element block go too", K::button, en, "按钮1",
       cat({head, body, skeleton("按钮1"), {"<P>between</P>"}, button1, tail}),
       cat({head, body, {"<P>between</P>"}, tail})},
      {"a one-line element block ends on its own line", K::button, cn, "按钮1",
       cat({head,
            body,
            {"<DIV id=按钮1><INPUT type=Button onclick=\"按钮1();\" ></DIV>"},
            button10,
            skeleton("按钮1"),
            tail}),
       cat({head, body, button10, tail})},
      {"an element block with no closer before the next block stays", K::button, en, "按钮1",
       cat({head,
            style("按钮1"),
            body,
            {"<DIV id=按钮1>", "<INPUT type=Button onclick=\"按钮1();\" >"},
            button10,
            skeleton("按钮1"),
            tail}),
       cat({head,
            body,
            {"<DIV id=按钮1>", "<INPUT type=Button onclick=\"按钮1();\" >"},
            button10,
            skeleton("按钮1"),
            tail})},
      {"a style block with no closer before the body stays", K::label, en, "标签1",
       cat({head, {"<STYLE>", "#标签1 {", " }"}, body, {"<DIV id=标签1>", "标签1", "</DIV>"}, tail}),
       cat({head, {"<STYLE>", "#标签1 {", " }"}, body, tail})},
      {"a rule sharing its block with a later rule goes alone", K::label, en, "标签1",
       cat({head, {"<STYLE>", "#标签1 {", "left:1px;", " }", "#标签2 {", "left:2px;", " }", "</STYLE>"}, body, tail}),
       cat({head, {"<STYLE>", "#标签2 {", "left:2px;", " }", "</STYLE>"}, body, tail})},
      {"a rule after another rule in one block is passed over", K::label, en, "标签1",
       cat({head,
            {"<STYLE>", "#标签2 {", " }", "#标签1 {", " }", "</STYLE>"},
            body,
            {"<DIV id=标签1>", "标签1", "</DIV>"},
            tail}),
       cat({head, {"<STYLE>", "#标签2 {", " }", "#标签1 {", " }", "</STYLE>"}, body, tail})},
      {"more calls than skeletons: the one there goes", K::button, en, "按钮1",
       cat({head,
            body,
            {"<DIV id=按钮1>", "<INPUT type=Button onclick=\"按钮1();\" onblur=\"按钮1();\" >", "</DIV>"},
            skeleton("按钮1", "</script>"),
            tail}),
       cat({head, body, tail})},
      {"a script defining further functions is no skeleton", K::button, en, "按钮1",
       cat({head,
            body,
            button1,
            {"<SCRIPT>", "function 按钮1() {", " }", "function mine() {", " }", "</SCRIPT>"},
            tail}),
       cat({head, body, {"<SCRIPT>", "function 按钮1() {", " }", "function mine() {", " }", "</SCRIPT>"}, tail})},
      {"a skeleton without its closer stays", K::button, en, "按钮1",
       cat({head, body, button1, {"<SCRIPT>", "function 按钮1() {", " }"}, button10, tail}),
       cat({head, body, {"<SCRIPT>", "function 按钮1() {", " }"}, button10, tail})},
      {"no tag line: no skeleton goes", K::button, en, "按钮1",
       cat({head, body, {"<DIV id=按钮1>", "<INPUT type=Button >", "</DIV>"}, skeleton("按钮1"), tail}),
       cat({head, body, skeleton("按钮1"), tail})},
      {"a caption inside another component's text is not its code", K::radio_button, en, "女",
       cat({head,
            style("女"),
            body,
            {"<DIV id=标签1>", "女", "</DIV>", "<DIV id=女>", "<INPUT type=Radio >", "</DIV>"},
            tail}),
       cat({head, body, {"<DIV id=标签1>", "女", "</DIV>"}, tail})},
      {"the Chinese text-area line counts when no input line calls", K::edit_box, cn, "编辑框1",
       cat({head,
            body,
            {"<定义元素 身份=编辑框1>", "<文字区块 行数=1 单击鼠标=\"编辑框1();\" >", "</文字区块>", "</定义元素>"},
            skeleton("编辑框1"),
            {"<P>x</P>"},
            tail}),
       cat({head, body, {"<P>x</P>"}, tail})},
      {"an empty caption names nothing", K::check_box, cn, "", cat({head, style("选择框1"), body, tail}),
       cat({head, style("选择框1"), body, tail})},
  };
  for (const HandCase& c : cases)
    EXPECT_EQ(utf8(removed(page_of(c.page), c.kind, c.mode, c.name)), utf8(page_of(c.expected))) << c.what;
}

TEST(RemoveComponentCode, PageEnds) {
  // The last line gets its CR LF; empty lines outside the code stay.
  const Text last_without = gb("<BODY>\r\n\r\n<DIV id=标签1>\r\n标签1\r\n</DIV>\r\n</BODY>");
  // The empty line after <BODY> survives, giving two CR LF in a row, and </BODY> gains the ending
  // it lacked.
  EXPECT_EQ(utf8(removed(last_without, K::label, en, "标签1")), "<BODY>\r\n\r\n</BODY>\r\n");
  // Nothing found: only the CR LF.
  EXPECT_EQ(utf8(removed(gb("<BODY>\r\n</BODY>"), K::label, en, "标签1")), "<BODY>\r\n</BODY>\r\n");
  // A page of the component's code alone stays as it is.
  const Text alone = page_of(cat({style("标签1"), {"<DIV id=标签1>", "标签1", "</DIV>"}}));
  const PageLines lines(alone);
  // Style block and element block, 6 + 3 lines, are the whole page here. The patch itself is
  // checked, since an applied result could not tell an empty patch from one that rewrites the same
  // text.
  EXPECT_TRUE(remove_component_code(lines, K::label, en, gb("标签1")).empty());
  // Lines ended by LF alone make one line of the split, holding more than
  // the component's code: it stays.
  const Text lf = gb("<BODY>\r\n<P>mine</P>\n<DIV id=标签1>\n标签1\n</DIV>\n</BODY>");
  // Only CR LF splits, so the page is two lines, and the second runs from <P>mine</P> to </BODY>.
  // Cutting it whole would take the user's paragraph along.
  EXPECT_EQ(removed(lf, K::label, en, "标签1"), lf + "\r\n");
}

}  // namespace
}  // namespace corvane
