// A component's position and size carried into the page source in place:
// the resize patch (style rule and element size) and the move patch (style
// rule), per kind and mode over pages holding one component of each kind,
// and the rewrite of single lines, hand-edited ones included.
#include "codegen/geometry_patch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "codegen/line_changes.h"

namespace corvane {
namespace {

using testing::LineChange;
using testing::with_changes;

// The texts are left, top, width and height in that order, as the expected lines show. Each
// differs from the value it replaces in the two kind tables, so a value that was left alone cannot
// pass for one that was written.
const Geometry kNew{"15", "25", "120", "40"};

Text fixture(const char* file) { return testing::lines_fixture(file); }

// One component of the fixture page with the lines its new geometry changes. A label keeps all
// four values in the style rule and has no tag; a button keeps its position in the rule and its
// size on the element's own line, so a resize touches two lines.
struct KindCase {
  ComponentKind kind;
  const char* name;
  // The first text is the line as the fixture holds it, the second the line after the patch. A
  // move is expected to make this change and no other.
  LineChange rule;
  std::optional<LineChange> tag;  // the element's size line, for the kinds whose rule holds no size
};

// The fixture pages hold 标签10 before 标签1, a submit button with its form
// line, a picture box with its link, and a table row with a width of its
// own; only the lines named here may change.
const std::vector<KindCase>& english_cases() {
  // A function-local static is built on the first call and stays at one address. The test of mixed
  // modes further down relies on that: it compares addresses to tell this table from the Chinese
  // one.
  static const std::vector<KindCase> cases{
      {ComponentKind::label,
       "标签1",
       {"left:2px; top:2px; width:20px; height:20px;", "left:15px; top:25px; width:120px; height:40px;"},
       {}},
      {ComponentKind::button,
       "按钮1",
       {"left:3px; top:3px;", "left:15px; top:25px;"},
       LineChange{"<INPUT type=Submit value=提交 style=width:80px;height:30px; >",
                  "<INPUT type=Submit value=提交 style=width:120px;height:40px; >"}},
      {ComponentKind::edit_box,
       "编辑框1",
       {"left:4px; top:4px;", "left:15px; top:25px;"},
       LineChange{"<TEXTAREA  rows=3 cols=20 style=width:160px;height:60px; >",
                  "<TEXTAREA  rows=3 cols=20 style=width:120px;height:40px; >"}},
      {ComponentKind::picture_box,
       "图片框1",
       {"left:5px; top:5px;", "left:15px; top:25px;"},
       LineChange{"<IMG  width=100  height=80  alt=风景  src=\"pics/a.jpg\" >",
                  "<IMG  width=120  height=40  alt=风景  src=\"pics/a.jpg\" >"}},
      {ComponentKind::radio_button,
       "女",
       {"left:6px; top:6px; width:60px; height:16px;", "left:15px; top:25px; width:120px; height:40px;"},
       {}},
      {ComponentKind::check_box,
       "选择框1",
       {"left:7px; top:7px; width:70px; height:17px;", "left:15px; top:25px; width:120px; height:40px;"},
       {}},
      {ComponentKind::combo_box,
       "组合框1",
       {"left:8px; top:8px;", "left:15px; top:25px;"},
       LineChange{"<SELECT name=城市 style=width:100px;height:24px; >",
                  "<SELECT name=城市 style=width:120px;height:40px; >"}},
      {ComponentKind::player,
       "播放器1",
       {"left:9px; top:9px;", "left:15px; top:25px;"},
       LineChange{"<EMBED  width=200  height=100  src=\"b.wav\"  starttime=0   volume=50 controls=console "
                  "autostart=false loop=false hidden=false >",
                  "<EMBED  width=120  height=40  src=\"b.wav\"  starttime=0   volume=50 controls=console "
                  "autostart=false loop=false hidden=false >"}},
      {ComponentKind::text_box,
       "文本框1",
       {"left:11px; top:11px; width:110px; height:31px;", "left:15px; top:25px; width:120px; height:40px;"},
       {}},
      {ComponentKind::table,
       "表格1",
       {"left:12px; top:12px;", "left:15px; top:25px;"},
       LineChange{"<TABLE  width=300  height=150  border=1   cellspacing=1  framespacing=1  bordercolor=#00FF00  "
                  "bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >",
                  "<TABLE  width=120  height=40  border=1   cellspacing=1  framespacing=1  bordercolor=#00FF00  "
                  "bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >"}},
      {ComponentKind::rectangle_bar,
       "矩形条1",
       {"left:13px; top:13px; width:130px; height:8px; background-color:#0000FF;",
        "left:15px; top:25px; width:120px; height:40px; background-color:#0000FF;"},
       {}},
  };
  return cases;
}

// The same kinds, names and numbers as in the English table, with Chinese keys and tags. The
// blanks in the tags count, because whole pages are compared.
const std::vector<KindCase>& chinese_cases() {
  static const std::vector<KindCase> cases{
      {ComponentKind::label,
       "标签1",
       {"左边:2px; 上边:2px; 宽度:20px; 高度:20px;", "左边:15px; 上边:25px; 宽度:120px; 高度:40px;"},
       {}},
      {ComponentKind::button,
       "按钮1",
       {"左边:3px; 上边:3px;", "左边:15px; 上边:25px;"},
       LineChange{"<输入域 类型=提交按钮 标题=提交 样式=宽度:80px;高度:30px; >",
                  "<输入域 类型=提交按钮 标题=提交 样式=宽度:120px;高度:40px; >"}},
      {ComponentKind::edit_box,
       "编辑框1",
       {"左边:4px; 上边:4px;", "左边:15px; 上边:25px;"},
       LineChange{"<文字区块  行数=3 列数=20 样式=宽度:160px;高度:60px; >",
                  "<文字区块  行数=3 列数=20 样式=宽度:120px;高度:40px; >"}},
      {ComponentKind::picture_box,
       "图片框1",
       {"左边:5px; 上边:5px;", "左边:15px; 上边:25px;"},
       LineChange{"<图片 宽度=100  高度=80 说明=风景  路径=\"pics/a.jpg\" >",
                  "<图片 宽度=120  高度=40 说明=风景  路径=\"pics/a.jpg\" >"}},
      {ComponentKind::radio_button,
       "女",
       {"左边:6px; 上边:6px; 宽度:60px; 高度:16px;", "左边:15px; 上边:25px; 宽度:120px; 高度:40px;"},
       {}},
      {ComponentKind::check_box,
       "选择框1",
       {"左边:7px; 上边:7px; 宽度:70px; 高度:17px;", "左边:15px; 上边:25px; 宽度:120px; 高度:40px;"},
       {}},
      {ComponentKind::combo_box,
       "组合框1",
       {"左边:8px; 上边:8px;", "左边:15px; 上边:25px;"},
       LineChange{"<组合框 名称=城市 样式=宽度:100px;高度:24px; >", "<组合框 名称=城市 样式=宽度:120px;高度:40px; >"}},
      {ComponentKind::player,
       "播放器1",
       {"左边:9px; 上边:9px;", "左边:15px; 上边:25px;"},
       LineChange{"<多媒体  宽度=200  高度=100  路径=\"b.wav\" 开始时间=0  音量=50 风格=console 自动播放=false "
                  "循环播放=false 隐藏画面=false >",
                  "<多媒体  宽度=120  高度=40  路径=\"b.wav\" 开始时间=0  音量=50 风格=console 自动播放=false "
                  "循环播放=false 隐藏画面=false >"}},
      {ComponentKind::text_box,
       "文本框1",
       {"左边:11px; 上边:11px; 宽度:110px; 高度:31px;", "左边:15px; 上边:25px; 宽度:120px; 高度:40px;"},
       {}},
      {ComponentKind::table,
       "表格1",
       {"左边:12px; 上边:12px;", "左边:15px; 上边:25px;"},
       LineChange{"<表格 宽度=300 高度=150 边框=1  间距=1 距离=1 边框颜色=#00FF00 左上颜色=#000000 右下颜色=#000000 "
                  "背景颜色=#FFFFFF >",
                  "<表格 宽度=120 高度=40 边框=1  间距=1 距离=1 边框颜色=#00FF00 左上颜色=#000000 右下颜色=#000000 "
                  "背景颜色=#FFFFFF >"}},
      {ComponentKind::rectangle_bar,
       "矩形条1",
       {"左边:13px; 上边:13px; 宽度:130px; 高度:8px; 背景颜色:#0000FF;",
        "左边:15px; 上边:25px; 宽度:120px; 高度:40px; 背景颜色:#0000FF;"},
       {}},
  };
  return cases;
}

// Patches each listed component on its own, once as a resize and once as a move, and compares the
// whole result with the page in which just the expected lines are replaced. A change that strays
// to another component, such as 标签10 when 标签1 is meant, shows up as a difference.
void check_kinds(PageMode mode, const char* file, const std::vector<KindCase>& cases) {
  const Text page = fixture(file);
  // An ASSERT in a helper returns from the helper only. The loop does not run on an empty fixture,
  // and the failure names the file.
  ASSERT_FALSE(page.empty()) << file;
  // Both patches of a component are worked out against these lines and applied to them. The lines
  // themselves stay as they were, so one case does not see the changes of another.
  const PageLines lines(page);
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PagePatch resized = patch_resized_geometry(lines, c.kind, mode, gb(c.name), kNew);
    // One change for a kind with its size in the rule, two for the others. For 按钮1 these are the
    // position line, left:3px to left:15px, and the INPUT line, width:80px to width:120px.
    std::vector<LineChange> changes{c.rule};
    if (c.tag) changes.push_back(*c.tag);
    EXPECT_EQ(apply_patch(lines, resized), with_changes(page, changes));
    // The patch holds the changed lines and nothing else.
    EXPECT_EQ(resized.edits().size(), changes.size());

    // A move receives the full geometry as well. Where the rule line holds four values it writes
    // all four, so 标签1 goes to width:120px here too; for the other kinds the element line must
    // keep its old size.
    const PagePatch moved = patch_moved_geometry(lines, c.kind, mode, gb(c.name), kNew);
    EXPECT_EQ(apply_patch(lines, moved), with_changes(page, {c.rule}));
    // The count also catches an edit that writes a line back with the text it already had, which
    // the page comparison cannot see.
    EXPECT_EQ(moved.edits().size(), 1u);

    // The page as patched takes the same patch again without a change.
    const Text again = apply_patch(lines, resized);
    // Lines that already hold 15, 25, 120 and 40 must give no edit at all, not an edit with the
    // same text.
    EXPECT_TRUE(patch_resized_geometry(PageLines(again), c.kind, mode, gb(c.name), kNew).empty());
  }
}

TEST(GeometryPatch, ResizeAndMoveRewriteEachKindsLinesOfAnEnglishPage) {
  check_kinds(PageMode::english, "page_en.txt", english_cases());
}

TEST(GeometryPatch, ResizeAndMoveRewriteEachKindsLinesOfAChinesePage) {
  check_kinds(PageMode::chinese, "page_cn.txt", chinese_cases());
}

// The modes are not mirror images. Chinese mode accepts both key families and keeps the one it
// finds, so an English page stays English, while English mode knows the English keys alone and
// finds nothing on a Chinese page.
TEST(GeometryPatch, ChineseModeWritesEnglishPagesInTheirOwnKeysAndEnglishModeLeavesChinesePages) {
  const Text en_page = fixture("page_en.txt");
  const Text cn_page = fixture("page_cn.txt");
  const PageLines en_lines(en_page), cn_lines(cn_page);
  for (const std::vector<KindCase>* cases : {&english_cases(), &chinese_cases()}) {
    for (const KindCase& c : *cases) {
      SCOPED_TRACE(c.name);
      // The comparison of addresses works because english_cases() returns the same object on each
      // call.
      const bool english = cases == &english_cases();
      if (english) {
        std::vector<LineChange> changes{c.rule};
        if (c.tag) changes.push_back(*c.tag);
        EXPECT_EQ(apply_patch(en_lines, patch_resized_geometry(en_lines, c.kind, PageMode::chinese, gb(c.name), kNew)),
                  with_changes(en_page, changes));
      } else {
        // The component is on the page under this name, so the empty patch comes from the keys and
        // not from a missing component. Not even the position line may change.
        EXPECT_TRUE(patch_resized_geometry(cn_lines, c.kind, PageMode::english, gb(c.name), kNew).empty());
        EXPECT_TRUE(patch_moved_geometry(cn_lines, c.kind, PageMode::english, gb(c.name), kNew).empty());
      }
    }
  }
}

// A page of UTF-8 lines, each ended by CR LF, as GB2312.
Text page_of(std::initializer_list<std::string_view> lines) {
  Text page;
  for (std::string_view l : lines) page += gb(l) + "\r\n";
  return page;
}

// Small hand-made pages around 按钮1 pin down where a rule and an element block begin and end. The
// two parts are looked for separately, so one can be patched while the other is left alone.
TEST(GeometryPatch, FindsTheComponentsCodeOrLeavesThePageAsItWas) {
  struct Case {
    const char* what;
    Text page;
    bool resize;
    Text after;
  };
  // A rule is patched only when a closing brace follows: without one, left:1px stays while the
  // INPUT line still goes to 120 by 40. The brace may share the line with the position and is then
  // kept. An empty rule gives no rule edit and does not hold back the element. With left and top
  // on separate lines, each line becomes the full pair, so the pair stands there twice.
  const Case cases[] = {
      {"no rule: the element keeps its size",
       page_of({"<DIV id=按钮1>", "<INPUT style=width:1px;height:1px; >", "</DIV>"}), true,
       page_of({"<DIV id=按钮1>", "<INPUT style=width:1px;height:1px; >", "</DIV>"})},
      {"no rule, no final CR LF: the page only gets it", "<DIV id=按钮1>\r\n</DIV>", true,
       "<DIV id=按钮1>\r\n</DIV>\r\n"},
      {"a rule without its closing line: the element still gets its size",
       page_of({"#按钮1 {", "left:1px; top:1px;", "<DIV id=按钮1>", "<INPUT style=width:1px;height:1px; >", "</DIV>"}),
       true,
       page_of(
           {"#按钮1 {", "left:1px; top:1px;", "<DIV id=按钮1>", "<INPUT style=width:120px;height:40px; >", "</DIV>"})},
      {"a block on one line patches nothing",
       page_of({"#按钮1 {", "left:1px; top:1px; }", "<DIV id=按钮1><INPUT style=width:1px;height:1px; ></DIV>"}), true,
       page_of({"#按钮1 {", "left:15px; top:25px; }", "<DIV id=按钮1><INPUT style=width:1px;height:1px; ></DIV>"})},
      {"only the first block of the name",
       page_of({"#按钮1 { }", "<DIV id=按钮1>", "<INPUT style=width:1px;height:1px; >", "</DIV>", "<DIV id=按钮1>",
                "<INPUT style=width:2px;height:2px; >", "</DIV>"}),
       true,
       page_of({"#按钮1 { }", "<DIV id=按钮1>", "<INPUT style=width:120px;height:40px; >", "</DIV>", "<DIV id=按钮1>",
                "<INPUT style=width:2px;height:2px; >", "</DIV>"})},
      {"keys on several lines: each line gets the whole template", page_of({"#按钮1 {", "left:1px;", "top:2px;", " }"}),
       false, page_of({"#按钮1 {", "left:15px; top:25px;", "left:15px; top:25px;", " }"})},
      {"a move leaves the element alone",
       page_of({"#按钮1 {", "left:1px; top:1px;", " }", "<DIV id=按钮1>", "<INPUT style=width:1px;height:1px; >",
                "</DIV>"}),
       false,
       page_of({"#按钮1 {", "left:15px; top:25px;", " }", "<DIV id=按钮1>", "<INPUT style=width:1px;height:1px; >",
                "</DIV>"})},
      {"the rule of 按钮10 and the block of 按钮10 stand first",
       page_of({"#按钮10 {", "left:1px; top:1px;", " }", "#按钮1 {", "left:2px; top:2px;", " }", "<DIV id=按钮10>",
                "<INPUT style=width:1px;height:1px; >", "</DIV>", "<DIV id=按钮1>",
                "<INPUT style=width:2px;height:2px; >", "</DIV>"}),
       true,
       page_of({"#按钮10 {", "left:1px; top:1px;", " }", "#按钮1 {", "left:15px; top:25px;", " }", "<DIV id=按钮10>",
                "<INPUT style=width:1px;height:1px; >", "</DIV>", "<DIV id=按钮1>",
                "<INPUT style=width:120px;height:40px; >", "</DIV>"})},
  };
  for (const Case& c : cases) {
    const PageLines lines(c.page);
    // A button suits both calls, since its position lies in the rule and its size on the element:
    // a move and a resize give different pages.
    const PagePatch patch =
        c.resize ? patch_resized_geometry(lines, ComponentKind::button, PageMode::english, gb("按钮1"), kNew)
                 : patch_moved_geometry(lines, ComponentKind::button, PageMode::english, gb("按钮1"), kNew);
    // Applying a patch also completes the last line with CR LF, even when the patch holds no edit,
    // so the comparison covers that as well.
    EXPECT_EQ(apply_patch(lines, patch), c.after) << c.what;
  }
  EXPECT_TRUE(patch_moved_geometry(PageLines(""), ComponentKind::label, PageMode::chinese, gb("标签1"), kNew).empty());
}

// Stands for a rewrite that returns no value. The tests compare it as a pointer, so it cannot be
// mixed up with a case that expects some text.
constexpr const char* kUnchanged = nullptr;

// Tests the rewrite on one line with no page around it. The form's declarations are written in
// fixed order, the old ones they replace are dropped wherever they stood, and the other
// declarations follow. A selector and its brace stay in front.
TEST(RewriteRuleLine, WritesTheFormsTemplateAndKeepsOtherDeclarations) {
  struct Case {
    PageMode mode;
    RuleForm form;
    const char* line;
    const char* after;  // kUnchanged: the line meets none of the form's tests
  };
  const PageMode cn = PageMode::chinese, en = PageMode::english;
  // Both four-value forms write the same text. They part in English mode on a line without left:,
  // which four_values_from_left passes by and four_values rewrites.
  const RuleForm four = RuleForm::four_values, resize_four = RuleForm::four_values_from_left,
                 two = RuleForm::two_values;
  // In the two-value form, margin-left:4px; left:1px; top:2px; loses its left and top, and the new
  // pair goes in front of margin-left. Keys the form needs are added when the line lacks them, so
  // line-height:9px;left:1px; comes out with all four values. When both key families are on a
  // line, Chinese mode writes the Chinese keys and drops the English left.
  const Case cases[] = {
      {cn, four, "左边:10px; 上边:20px; 宽度:100px; 高度:30px;", "左边:15px; 上边:25px; 宽度:120px; 高度:40px;"},
      {cn, four, "left:1px; top:2px; width:3px; height:4px;", "left:15px; top:25px; width:120px; height:40px;"},
      {en, four, "左边:1px; 上边:2px; 宽度:3px; 高度:4px;", kUnchanged},
      // Without "left:" only the resize form of English mode passes a line by.
      {en, resize_four, "top:2px; width:3px; height:4px;", kUnchanged},
      {en, four, "top:2px; width:3px; height:4px;", "left:15px; top:25px; width:120px; height:40px;"},
      {cn, resize_four, "top:2px; width:3px; height:4px;", "left:15px; top:25px; width:120px; height:40px;"},
      // Two values: a size on the line is no position and stays.
      {en, two, "top:2px; width:3px; height:4px;", "left:15px; top:25px; width:3px; height:4px;"},
      {cn, two, "左边:40px;上边:60px;", "左边:15px; 上边:25px;"},
      {cn, two, "左边:1px; left:1px; 上边:2px;", "左边:15px; 上边:25px;"},
      // Whole keys: a margin is no position, and it survives the rewrite.
      {en, two, "margin-left:4px;", kUnchanged},
      {en, two, "margin-left:4px; left:1px; top:2px;", "left:15px; top:25px; margin-left:4px;"},
      {cn, four, "left:1px; margin-left:4px; top:2px; width:3px; height:4px;",
       "left:15px; top:25px; width:120px; height:40px; margin-left:4px;"},
      {en, four, "line-height:9px;left:1px;", "left:15px; top:25px; width:120px; height:40px; line-height:9px;"},
      // What follows the last value stays byte for byte.
      {cn, four, "左边:1px; 上边:2px; 宽度:3px; 高度:4px;  背景颜色:#FFFFFF;",
       "左边:15px; 上边:25px; 宽度:120px; 高度:40px;  背景颜色:#FFFFFF;"},
      {en, four, "left:1px; top:2px; width:3px; height:4px; background-color:#0000FF;",
       "left:15px; top:25px; width:120px; height:40px; background-color:#0000FF;"},
      // A rule on one line keeps its selector and brace; indentation goes.
      {en, two, "#按钮1 { left:1px; top:2px; }", "#按钮1 { left:15px; top:25px; }"},
      {en, two, "   left:1px; top:2px;", "left:15px; top:25px;"},
      // Values without "px;" are replaced whole.
      {en, two, "left:1; top:2", "left:15px; top:25px;"},
      {cn, four, "定位:绝对定位;", kUnchanged},
      {en, four, "position:absolute;", kUnchanged},
  };
  for (const Case& c : cases) {
    const std::optional<Text> after = rewrite_rule_line(gb(c.line), c.mode, c.form, kNew);
    if (c.after == kUnchanged) {
      EXPECT_FALSE(after.has_value()) << c.line;
    } else {
      // With value_or, a rewrite that gives no value where one is expected fails as a readable
      // text difference instead of reading an empty optional.
      EXPECT_EQ(after.value_or("(unchanged)"), gb(c.after)) << c.line;
    }
  }
  // The values go in as they are.
  EXPECT_EQ(rewrite_rule_line("left:40px; top:60px;", en, two, Geometry{"", "60", "", ""}), "left:px; top:60px;");
  // No range check is applied, so -1 gives left:-1px. The two-value form does not use the size,
  // and the empty width and height leave no trace.
  EXPECT_EQ(rewrite_rule_line("left:0px; top:0px;", en, two, Geometry{"-1", "-1", "", ""}), "left:-1px; top:-1px;");
}

// Covers elements that carry their size in a style attribute. The pair is written as a unit at the
// start of the attribute, so a line that had only the height gains the width.
TEST(RewriteStyleAttributeSize, ReplacesTheSizeDeclarationsOfTheStyleAttribute) {
  struct Case {
    PageMode mode;
    const char* line;
    const char* after;
  };
  const PageMode cn = PageMode::chinese, en = PageMode::english;
  // From style=color:red;width:80px;height:24px; the old pair is taken out,
  // width:120px;height:40px; goes first and color:red; follows. Quotes around the value stay. A
  // width outside a style attribute, or a longer key such as line-height, gives no rewrite.
  const Case cases[] = {
      {en, "<INPUT type=Button  value=按钮1 style=width:80px;height:24px; >",
       "<INPUT type=Button  value=按钮1 style=width:120px;height:40px; >"},
      {cn, "<输入域 类型=普通按钮 标题=按钮1 样式=宽度:80px;高度:24px; >",
       "<输入域 类型=普通按钮 标题=按钮1 样式=宽度:120px;高度:40px; >"},
      {cn, "<INPUT style=width:80px;height:24px; >", "<INPUT style=width:120px;height:40px; >"},
      {en, "<输入域 样式=宽度:80px;高度:24px; >", kUnchanged},
      // The key family decides the form, not the tag.
      {cn, "<INPUT style=width:1px; 样式=宽度:80px;高度:24px; >",
       "<INPUT style=width:1px; 样式=宽度:120px;高度:40px; >"},
      {en, "<INPUT style=height:24px; >", "<INPUT style=width:120px;height:40px; >"},
      {en, "<INPUT style=height:24px;color:red; >", "<INPUT style=width:120px;height:40px;color:red; >"},
      {en, "<INPUT style=color:red;width:80px;height:24px; >", "<INPUT style=width:120px;height:40px;color:red; >"},
      {en, "<INPUT style=width:80px;height:24px;>", "<INPUT style=width:120px;height:40px;>"},
      {en, "<INPUT style=\"width:80px; height:24px;\" >", "<INPUT style=\"width:120px;height:40px;\" >"},
      {en, "<INPUT type=Button >", kUnchanged},
      {en, "<INPUT style=line-height:9px; >", kUnchanged},
      {en, "<INPUT width:80px; >", kUnchanged},
  };
  for (const Case& c : cases) {
    const std::optional<Text> after = rewrite_style_attribute_size(gb(c.line), c.mode, kNew);
    if (c.after == kUnchanged) {
      EXPECT_FALSE(after.has_value()) << c.line;
    } else {
      EXPECT_EQ(after.value_or("(unchanged)"), gb(c.after)) << c.line;
    }
  }
  // An empty width is written as width:px; rather than skipped. The attribute is found although
  // the line has no tag opener.
  EXPECT_EQ(rewrite_style_attribute_size("style=width:1px;height:1px; >", en, Geometry{"", "", "", "7"}),
            "style=width:px;height:7px; >");
}

// Covers sizes held in attributes of their own. Here the values are replaced where they stand:
// order, blanks and other attributes stay.
TEST(RewriteAttributeSize, ReplacesTheValuesOfWidthAndHeight) {
  struct Case {
    PageMode mode;
    const char* line;
    const char* after;
  };
  const PageMode cn = PageMode::chinese, en = PageMode::english;
  // An IMG line with width=1 and no height gets width=120 and still no height, unlike the style
  // form, which adds the missing half. Quotes around an old value go with it. A line that ends in
  // width= still receives the 120. 边框宽度 is a key of its own and keeps its 1, while the 宽度 after it
  // goes from 5 to 120.
  const Case cases[] = {
      {en, "<IMG  width=100  height=80  alt=XXX >", "<IMG  width=120  height=40  alt=XXX >"},
      {cn, "<多媒体  宽度=320   高度=240 >", "<多媒体  宽度=120   高度=40 >"},
      {en, "<TABLE border=1 width=300 height=90>", "<TABLE border=1 width=120 height=40>"},
      {en, "<IMG width=\"100\" height='80' >", "<IMG width=120 height=40 >"},
      {cn, "<图片 宽度=1 高度=2 width=3 >", "<图片 宽度=120 高度=40 width=3 >"},
      {cn, "<IMG width=1 height=2 >", "<IMG width=120 height=40 >"},
      {en, "<图片 宽度=1 高度=2 >", kUnchanged},
      {en, "<IMG width=1 alt=x>", "<IMG width=120 alt=x>"},
      {en, "<TABLE width=300>  <TR>", "<TABLE width=120>  <TR>"},
      {en, "<TABLE border=1 width=", "<TABLE border=1 width=120"},
      {cn, "<表格 边框宽度=1 宽度=5 高度=6 >", "<表格 边框宽度=1 宽度=120 高度=40 >"},
      {en, "<TABLE cellwidth=5 >", kUnchanged},
  };
  for (const Case& c : cases) {
    const std::optional<Text> after = rewrite_attribute_size(gb(c.line), c.mode, kNew);
    if (c.after == kUnchanged) {
      EXPECT_FALSE(after.has_value()) << c.line;
    } else {
      EXPECT_EQ(after.value_or("(unchanged)"), gb(c.after)) << c.line;
    }
  }
  // The empty width leaves width= with nothing after it, and the negative height goes in
  // unchecked.
  EXPECT_EQ(rewrite_attribute_size("<IMG width=1 height=2 >", en, Geometry{"", "", "", "-5"}),
            "<IMG width= height=-5 >");
}

}  // namespace
}  // namespace corvane
