/*
 * Runs insert_component_code over small whole pages and checks the resulting page, the status and
 * the message. A test places fake components in the fixture's design, may edit their records, and
 * then inserts by name; the fixture lends the design to the inserter and applies the returned
 * patch to the page. The style block goes after a title line and the element block after a body
 * line, in the keys of the chosen mode. Test texts are UTF-8 and are converted to GB2312 for the
 * call, and the new page is converted back for comparison.
 */
#include "codegen/insert_code.h"

#include <gtest/gtest.h>

#include "codegen/design_fixture.h"
#include "codegen/property_patch.h"
#include "translate/html_translator.h"
#include "model/record_texts.h"

namespace corvane {
using corvane::testing::items_of;
namespace {

using testing::box;
using testing::DesignFixture;
using testing::FakeComponent;
using testing::with_handle;

// A generated page of each mode, cut where the blocks go: after the title
// line and after the body line, before the blocks already there.
struct PageParts {
  const char* head;    // through the title line
  const char* middle;  // through the body line
  const char* tail;
};
// 旧1 is a component already on the page, with a style block and an element of its own. New blocks
// must land in front of both, and its text must come through unchanged.
const PageParts kEnglishPage = {
    "<HTML>\r\n<HEAD>\r\n<TITLE>测试页</TITLE>\r\n",
    "<STYLE>\r\n#旧1 {\r\nposition:absolute;\r\nleft:1px; top:1px;\r\n }\r\n</STYLE>\r\n</HEAD>\r\n"
    "<BODY bgcolor=#FFFFFF>\r\n",
    "<DIV id=旧1>\r\n</DIV>\r\n</BODY>\r\n</HTML>\r\n"};
const PageParts kChinesePage = {
    "<文件声明>\r\n<开头>\r\n<标题>测试页</标题>\r\n",
    "<样式表>\r\n#旧1 {\r\n定位:绝对定位;\r\n左边:1px; 上边:1px;\r\n }\r\n</样式表>\r\n</开头>\r\n"
    "<内容 背景颜色=#FFFFFF>\r\n",
    "<定义元素 身份=旧1>\r\n</定义元素>\r\n</内容>\r\n</文件声明>\r\n"};

const PageParts& page_parts(PageMode mode) { return mode == PageMode::chinese ? kChinesePage : kEnglishPage; }
std::string page_of(PageMode mode) {
  const PageParts& p = page_parts(mode);
  return std::string(p.head) + p.middle + p.tail;
}

// GoogleTest builds a new Insertion for each TEST_F, so tests share no design. Within one test the
// design lives on between insertions, and a loop that needs a clean one assigns a new
// DesignFixture to f.
class Insertion : public ::testing::Test {
 public:
  // Places as the component box does and makes the component its kind's
  // current one.
  ComponentRef place(ComponentKind kind, FakeComponent c) {
    const ComponentRef ref = f.place(kind, std::move(c));
    f.design.current[kind_index(kind)] = ref;
    return ref;
  }

  // Runs the inserter on a UTF-8 page (nullopt: the editor's text did not
  // convert).
  InsertResult insert(ComponentKind kind, PageMode mode, std::string_view name, std::optional<std::string> page_utf8) {
    ProgramState state;
    // The design is moved into the state for the call and moved back after it. Without the second
    // move the next insertion would not find the records placed or edited before.
    state.design = std::move(f.design);
    if (page_utf8) last_page = gb(*page_utf8);
    // Stays empty for std::nullopt, which then reaches the inserter as a null pointer. An empty
    // string is something else: it makes a PageLines of an empty page.
    std::optional<PageLines> lines;
    if (page_utf8) lines.emplace(last_page);
    InsertResult r = insert_component_code(state, f.reader, kind, mode, gb(name), lines ? &*lines : nullptr);
    f.design = std::move(state.design);
    // The patch is applied whatever the status says, so this text alone does not prove that the
    // page is to be written. Without a page, it keeps the result of the call before.
    if (lines) after = apply_patch(*lines, r.patch);
    return r;
  }
  Text last_page;  // the page of the last insertion
  Text after;      // that page with the insertion's patch

  // The new page in UTF-8, asserting it is to be written.
  std::string inserted(ComponentKind kind, PageMode mode, std::string_view name, const std::string& page_utf8) {
    // These checks are EXPECT and not ASSERT, which cannot stand in a function that returns a
    // value. A wrong status is reported and the caller's text comparison still runs.
    const InsertResult r = insert(kind, mode, name, page_utf8);
    EXPECT_EQ(r.status, InsertStatus::written);
    EXPECT_TRUE(r.should_write());
    EXPECT_TRUE(r.message.empty());
    return utf8(after);
  }

  // Replaces `from` by `to` in the first DesignRecord of `kind`, as a
  // property edit would.
  void edit_record(ComponentKind kind, std::string_view from, std::string_view to) {
    // A component of this kind must have been placed first, since front() needs a record. With
    // several of them, only the first record is changed.
    DesignRecord& record = f.design.records_of(kind).front();
    // The record makes a round trip through its text form. The replacement applies to all matches
    // in it, which is why some callers include the separators, as in |按钮1|真|, to single out one
    // field.
    record = testing::record_of(replace_all(testing::record_text(record), gb(from), gb(to)));
  }

  DesignFixture f;
};

// The example component of each kind, placed with the placement values.
void place_example(Insertion& t, ComponentKind kind);

// What one kind yields in one mode: style is the whole block expected after the title line,
// element the whole block expected after the body line.
struct KindCase {
  ComponentKind kind;
  PageMode mode;
  const char* name;
  const char* style;
  const char* element;
};

constexpr PageMode CN = PageMode::chinese;
constexpr PageMode EN = PageMode::english;

// The numbers come from place_example: the label's box(10, 20, 100, 30) turns into left:10px;
// top:20px; width:100px; height:30px;. Label, radio button, check box, text box and rectangle bar
// hold their size in the rule; the others write only left and top there and put the size on the
// element. Blanks are part of the expectation and differ between the modes, as in the two picture
// tags.
const KindCase kKindCases[] = {
    {ComponentKind::label, EN, "标签1",
     "<STYLE>\r\n#标签1 {\r\nposition:absolute;\r\nleft:10px; top:20px; width:100px; height:30px;\r\n"
     " }\r\n</STYLE>\r\n",
     "<DIV id=标签1>\r\n标签1\r\n</DIV>\r\n"},
    {ComponentKind::label, CN, "标签1",
     "<样式表>\r\n#标签1 {\r\n定位:绝对定位;\r\n左边:10px; 上边:20px; 宽度:100px; 高度:30px;\r\n"
     " }\r\n</样式表>\r\n",
     "<定义元素 身份=标签1>\r\n标签1\r\n</定义元素>\r\n"},
    {ComponentKind::button, EN, "按钮2",
     "<STYLE>\r\n#按钮2 {\r\nposition:absolute;\r\nleft:5px; top:6px;\r\n }\r\n</STYLE>\r\n",
     "<DIV id=按钮2>\r\n<INPUT type=Button  value=按钮2 style=width:80px;height:30px; >\r\n</DIV>\r\n"},
    {ComponentKind::button, CN, "按钮2",
     "<样式表>\r\n#按钮2 {\r\n定位:绝对定位;\r\n左边:5px; 上边:6px;\r\n }\r\n</样式表>\r\n",
     "<定义元素 身份=按钮2>\r\n<输入域 类型=普通按钮 标题=按钮2 样式=宽度:80px;高度:30px; >\r\n"
     "</定义元素>\r\n"},
    {ComponentKind::edit_box, EN, "编辑框1",
     "<STYLE>\r\n#编辑框1 {\r\nposition:absolute;\r\nleft:1px; top:2px;\r\n }\r\n</STYLE>\r\n",
     "<DIV id=编辑框1>\r\n<INPUT type=Text style=width:100px;height:20px; >\r\n</DIV>\r\n"},
    {ComponentKind::edit_box, CN, "编辑框1",
     "<样式表>\r\n#编辑框1 {\r\n定位:绝对定位;\r\n左边:1px; 上边:2px;\r\n }\r\n</样式表>\r\n",
     "<定义元素 身份=编辑框1>\r\n<输入域 类型=单行输入 样式=宽度:100px;高度:20px; >\r\n</定义元素>\r\n"},
    {ComponentKind::picture_box, EN, "图片框1",
     "<STYLE>\r\n#图片框1 {\r\nposition:absolute;\r\nleft:3px; top:4px;\r\n }\r\n</STYLE>\r\n",
     "<DIV id=图片框1>\r\n<IMG  width=64  height=48  alt=XXX  src=\"XXX\" >\r\n</IMG>\r\n</DIV>\r\n"},
    {ComponentKind::picture_box, CN, "图片框1",
     "<样式表>\r\n#图片框1 {\r\n定位:绝对定位;\r\n左边:3px; 上边:4px;\r\n }\r\n</样式表>\r\n",
     "<定义元素 身份=图片框1>\r\n<图片  宽度=64   高度=48  说明=XXX  路径=\"XXX\" >\r\n</图片>\r\n"
     "</定义元素>\r\n"},
    {ComponentKind::radio_button, EN, "单选框1",
     "<STYLE>\r\n#单选框1 {\r\nposition:absolute;\r\nleft:14px; top:24px; width:70px; height:20px;\r\n"
     " }\r\n</STYLE>\r\n",
     "<DIV id=单选框1>\r\n<INPUT type=Radio name=单选组 >单选框1\r\n</DIV>\r\n"},
    {ComponentKind::radio_button, CN, "单选框1",
     "<样式表>\r\n#单选框1 {\r\n定位:绝对定位;\r\n左边:14px; 上边:24px; 宽度:70px; 高度:20px;\r\n"
     " }\r\n</样式表>\r\n",
     "<定义元素 身份=单选框1>\r\n<输入域 类型=单选框 名称=单选组 >单选框1\r\n</定义元素>\r\n"},
    // The example check box is checked.
    {ComponentKind::check_box, EN, "选择框1",
     "<STYLE>\r\n#选择框1 {\r\nposition:absolute;\r\nleft:15px; top:25px; width:71px; height:21px;\r\n"
     " }\r\n</STYLE>\r\n",
     "<DIV id=选择框1>\r\n<INPUT type=Checkbox checked >选择框1\r\n</DIV>\r\n"},
    {ComponentKind::check_box, CN, "选择框1",
     "<样式表>\r\n#选择框1 {\r\n定位:绝对定位;\r\n左边:15px; 上边:25px; 宽度:71px; 高度:21px;\r\n"
     " }\r\n</样式表>\r\n",
     "<定义元素 身份=选择框1>\r\n<输入域 类型=选择框 checked >选择框1\r\n</定义元素>\r\n"},
    {ComponentKind::combo_box, EN, "组合框1",
     "<STYLE>\r\n#组合框1 {\r\nposition:absolute;\r\nleft:16px; top:26px;\r\n }\r\n</STYLE>\r\n",
     "<DIV id=组合框1>\r\n<SELECT name=无标题 style=width:100px;height:20px; >\r\n"
     "<OPTION  value=无标题 >\r\n项目\r\n</SELECT>\r\n</DIV>\r\n"},
    {ComponentKind::combo_box, CN, "组合框1",
     "<样式表>\r\n#组合框1 {\r\n定位:绝对定位;\r\n左边:16px; 上边:26px;\r\n }\r\n</样式表>\r\n",
     "<定义元素 身份=组合框1>\r\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\r\n"
     "<选项  标题=无标题 >\r\n项目\r\n</组合框>\r\n</定义元素>\r\n"},
    {ComponentKind::player, EN, "播放器1",
     "<STYLE>\r\n#播放器1 {\r\nposition:absolute;\r\nleft:17px; top:27px;\r\n }\r\n</STYLE>\r\n",
     "<DIV id=播放器1>\r\n<EMBED  width=200  height=100  src=\"媒体地址\"  starttime=1   volume=20"
     " controls=console autostart=true loop=false >\r\n</EMBED>\r\n</DIV>\r\n"},
    {ComponentKind::player, CN, "播放器1",
     "<样式表>\r\n#播放器1 {\r\n定位:绝对定位;\r\n左边:17px; 上边:27px;\r\n }\r\n</样式表>\r\n",
     "<定义元素 身份=播放器1>\r\n<多媒体   宽度=200   高度=100  路径=\"媒体地址\"  开始时间=1   音量=20"
     "  风格=正常面板  自动播放=真  循环播放=假 >\r\n</多媒体>\r\n</定义元素>\r\n"},
    {ComponentKind::text_box, EN, "文本框1",
     "<STYLE>\r\n#文本框1 {\r\nposition:absolute;\r\nleft:18px; top:28px; width:150px; height:60px;\r\n"
     " }\r\n</STYLE>\r\n",
     "<DIV id=文本框1>\r\n<FONT  color=#000000  face=默认 size=默认 >\r\na<BR> \r\nb<BR> \r\n"
     "</FONT>\r\n</DIV>\r\n"},
    {ComponentKind::text_box, CN, "文本框1",
     "<样式表>\r\n#文本框1 {\r\n定位:绝对定位;\r\n左边:18px; 上边:28px; 宽度:150px; 高度:60px;\r\n"
     " }\r\n</样式表>\r\n",
     "<定义元素 身份=文本框1>\r\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\r\na<换行> \r\n"
     "b<换行> \r\n</设置文字>\r\n</定义元素>\r\n"},
    {ComponentKind::table, EN, "表格1",
     "<STYLE>\r\n#表格1 {\r\nposition:absolute;\r\nleft:19px; top:29px;\r\n }\r\n</STYLE>\r\n",
     "<DIV id=表格1>\r\n<TABLE  width=300  height=150  border=1   cellspacing=1  framespacing=1"
     "  bordercolor=#000000  bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >\r\n"
     "<TR><TD>a</TD><TD>b</TD><TD>c</TD></TR>\r\n<TR><TD>d</TD><TD>e</TD><TD>f</TD></TR>\r\n"
     "</TABLE>\r\n</DIV>\r\n"},
    {ComponentKind::table, CN, "表格1",
     "<样式表>\r\n#表格1 {\r\n定位:绝对定位;\r\n左边:19px; 上边:29px;\r\n }\r\n</样式表>\r\n",
     "<定义元素 身份=表格1>\r\n<表格  宽度=300  高度=150  边框=1   间距=1  距离=1  边框颜色=#000000"
     "  左上颜色=#000000  右下颜色=#000000  背景颜色=#FFFFFF >\r\n"
     "<表格行><表格列>a</表格列><表格列>b</表格列><表格列>c</表格列></表格行>\r\n"
     "<表格行><表格列>d</表格列><表格列>e</表格列><表格列>f</表格列></表格行>\r\n"
     "</表格>\r\n</定义元素>\r\n"},
    {ComponentKind::rectangle_bar, EN, "矩形条1",
     "<STYLE>\r\n#矩形条1 {\r\nposition:absolute;\r\n"
     "left:-5px; top:30px; width:400px; height:8px; background-color:#FFFFFF;\r\n }\r\n</STYLE>\r\n",
     "<DIV id=矩形条1>\r\n</DIV>\r\n"},
    {ComponentKind::rectangle_bar, CN, "矩形条1",
     "<样式表>\r\n#矩形条1 {\r\n定位:绝对定位;\r\n"
     "左边:-5px; 上边:30px; 宽度:400px; 高度:8px; 背景颜色:#FFFFFF;\r\n }\r\n</样式表>\r\n",
     "<定义元素 身份=矩形条1>\r\n</定义元素>\r\n"},
};

// Sets up the component whose blocks kKindCases describes, so the boxes, texts and cells here must
// change together with that table. The example is placed last and is thereby the current one of
// its kind.
void place_example(Insertion& t, ComponentKind kind) {
  FakeComponent c;
  // There is no default branch, so a compiler that checks switches over enums can point out a kind
  // that is added later.
  switch (kind) {
    case ComponentKind::label: c = with_handle(7010, box(10, 20, 100, 30)); break;
    case ComponentKind::button:
      t.place(kind, with_handle(7300, box(300, 300, 90, 40)));  // 按钮1, not the one inserted
      // As the second button placed it gets the name 按钮2, which the table expects. Its box differs
      // from that of 按钮1 in all four values, so code made from the wrong button would show.
      c = with_handle(7005, box(5, 6, 80, 30));
      break;
    case ComponentKind::edit_box: c = with_handle(7001, box(1, 2, 100, 20)); break;
    case ComponentKind::picture_box: c = with_handle(7003, box(3, 4, 64, 48)); break;
    case ComponentKind::radio_button: c = with_handle(7014, box(14, 24, 70, 20)); break;
    case ComponentKind::check_box:
      c = with_handle(7015, box(15, 25, 71, 21));
      c.checked = true;
      break;
    case ComponentKind::combo_box: c = with_handle(7016, box(16, 26, 100, 20)); break;
    case ComponentKind::player: c = with_handle(7017, box(17, 27, 200, 100)); break;
    case ComponentKind::text_box:
      c = with_handle(7018, box(18, 28, 150, 60));
      // Two lines of text give two lines in the element, each ended by its own break tag.
      c.text = "a\r\nb";
      break;
    case ComponentKind::table:
      c = with_handle(7019, box(19, 29, 300, 150));
      c.rows = 2;
      c.columns = 3;
      // Two inner lists of three agree with rows and columns. The letters run from a to f so that
      // a mix-up of rows and columns would show in the order.
      c.cells = {{"a", "b", "c"}, {"d", "e", "f"}};
      break;
    // A left edge outside the page goes into the rule with its sign, as left:-5px.
    case ComponentKind::rectangle_bar: c = with_handle(6995, box(-5, 30, 400, 8)); break;
  }
  t.place(kind, c);
}

TEST_F(Insertion, EveryKindInBothModesOnAGeneratedPage) {
  for (const KindCase& k : kKindCases) {
    SCOPED_TRACE(std::string(kind_word_utf8(k.kind)) + (k.mode == CN ? " Chinese" : " English"));
    // Each kind comes twice in the table. Without a new design the second label would be numbered
    // on and would no longer be 标签1.
    f = DesignFixture();
    place_example(*this, k.kind);
    const PageParts& p = page_parts(k.mode);
    // The whole page is compared, so this also checks that the blocks of 旧1 are kept and that
    // nothing else is added.
    EXPECT_EQ(inserted(k.kind, k.mode, k.name, page_of(k.mode)),
              std::string(p.head) + k.style + p.middle + k.element + p.tail);
  }
}

// Marker lines are looked for in the keys of the chosen mode: English mode wants TITLE and BODY,
// which a Chinese page writes as 标题 and 内容. Finding none is not an error, and inserted() still
// expects the status written.
TEST_F(Insertion, PageOfTheOtherModeGetsNoBlocks) {
  for (const KindCase& k : kKindCases) {
    SCOPED_TRACE(std::string(kind_word_utf8(k.kind)) + (k.mode == CN ? " Chinese" : " English"));
    f = DesignFixture();
    place_example(*this, k.kind);
    const std::string other = page_of(k.mode == CN ? EN : CN);
    // The last line gains its CR LF; nothing else changes.
    EXPECT_EQ(inserted(k.kind, k.mode, k.name, other.substr(0, other.size() - 2)), other);
  }
}

TEST_F(Insertion, NamesMatchWhole) {
  // Button i sits at left i * 10 and top i, so the numbers in the rule tell which record was used:
  // 按钮1 must give left:10px; top:1px; and 按钮10 must give left:100px; top:10px;.
  for (int i = 1; i <= 10; ++i) place(ComponentKind::button, with_handle(7000 + i * 10, box(i * 10, i, 80, 30)));
  const std::string page = page_of(EN);
  const PageParts& p = kEnglishPage;
  EXPECT_EQ(inserted(ComponentKind::button, EN, "按钮1", page),
            std::string(p.head) +
                "<STYLE>\r\n#按钮1 {\r\nposition:absolute;\r\nleft:10px; top:1px;\r\n }\r\n</STYLE>\r\n" + p.middle +
                "<DIV id=按钮1>\r\n<INPUT type=Button  value=按钮1 style=width:80px;height:30px; >\r\n"
                "</DIV>\r\n" +
                p.tail);
  // The other direction: the search for the longer name must not stop at 按钮1, which was placed
  // first and is the start of it.
  EXPECT_EQ(inserted(ComponentKind::button, EN, "按钮10", page),
            std::string(p.head) +
                "<STYLE>\r\n#按钮10 {\r\nposition:absolute;\r\nleft:100px; top:10px;\r\n }\r\n</STYLE>\r\n" + p.middle +
                "<DIV id=按钮10>\r\n<INPUT type=Button  value=按钮10 style=width:80px;height:30px; >\r\n"
                "</DIV>\r\n" +
                p.tail);
  // A name that is only the start of a record's name finds nothing.
  EXPECT_EQ(inserted(ComponentKind::button, EN, "按钮", page), page);
}

TEST_F(Insertion, MarkerLines) {
  place(ComponentKind::rectangle_bar, with_handle(7001, box(1, 2, 3, 4)));
  const std::string style =
      "<STYLE>\r\n#矩形条1 {\r\nposition:absolute;\r\nleft:1px; top:2px; width:3px; height:4px;"
      " background-color:#FFFFFF;\r\n }\r\n</STYLE>\r\n";
  // A rectangle bar has no content, so its element is just the opening and the closing line.
  const std::string element = "<DIV id=矩形条1>\r\n</DIV>\r\n";
  // Both markers on one line: the style block only. Lower case is no
  // marker; every body line gets the element; empty lines stay; the last
  // line gains its CR LF.
  EXPECT_EQ(inserted(ComponentKind::rectangle_bar, EN, "矩形条1",
                     "<TITLE>t</TITLE><BODY>\r\n\r\n<body>\r\n<BODY a>\r\nx<BODY b>\r\n\r\nend"),
            "<TITLE>t</TITLE><BODY>\r\n" + style + "\r\n<body>\r\n<BODY a>\r\n" + element + "x<BODY b>\r\n" + element +
                "\r\nend\r\n");
  // Two title lines get a block each, with the same text. The inserter does not stop at the first
  // marker, for titles no more than for bodies.
  EXPECT_EQ(inserted(ComponentKind::rectangle_bar, CN, "矩形条1", "<标题>一</标题>\r\n<标题>二</标题>\r\n<内容>\r\n"),
            "<标题>一</标题>\r\n" +
                std::string("<样式表>\r\n#矩形条1 {\r\n定位:绝对定位;\r\n左边:1px; 上边:2px; 宽度:3px; 高度:4px;"
                            " 背景颜色:#FFFFFF;\r\n }\r\n</样式表>\r\n") +
                "<标题>二</标题>\r\n"
                "<样式表>\r\n#矩形条1 {\r\n定位:绝对定位;\r\n左边:1px; 上边:2px; 宽度:3px; 高度:4px;"
                " 背景颜色:#FFFFFF;\r\n }\r\n</样式表>\r\n"
                "<内容>\r\n<定义元素 身份=矩形条1>\r\n</定义元素>\r\n");
}

TEST_F(Insertion, NothingIsWrittenWhenTheEditorTextDidNotConvert) {
  // With a label in place, the status has to speak of the page and not of missing components.
  place(ComponentKind::label, with_handle(7001, box(1, 1, 1, 1)));
  const InsertResult r = insert(ComponentKind::label, EN, "标签1", std::nullopt);
  EXPECT_EQ(r.status, InsertStatus::unreadable_page);
  EXPECT_FALSE(r.should_write());
  EXPECT_TRUE(r.patch.empty());
  EXPECT_FALSE(r.message.empty());
  EXPECT_TRUE(holds(r.message, gb("GB2312")));
}

// A caption holding bytes that are no GB2312 character would leave the
// editor unable to take the page: the editor keeps its text.
TEST_F(Insertion, NothingIsWrittenWhenTheNewPageDoesNotConvert) {
  FakeComponent c = with_handle(7001, box(1, 1, 1, 1));
  // 0xFF cannot start a GB2312 character. The message shows it together with the byte after it,
  // the letter x, which is 0x78.
  c.caption = "\xFFx";
  place(ComponentKind::label, c);
  // The call goes to insert() directly, because inserted() expects the status written.
  const InsertResult r = insert(ComponentKind::label, EN, "标签1", "<TITLE>\r\n<BODY>\r\n");
  EXPECT_EQ(r.status, InsertStatus::unwritable_page);
  EXPECT_FALSE(r.should_write());
  // The number counts lines of the page as it would be after the insertion; the page passed in has
  // only two.
  EXPECT_EQ(r.bad_line, 10);  // title, six style lines, body, opener, caption
  EXPECT_TRUE(holds(r.message, "10"));
  EXPECT_TRUE(holds(r.message, "0xFF 0x78"));
}

TEST_F(Insertion, NothingHappensWithoutComponentsOrLines) {
  // The page itself is a normal one, so the status comes from the missing table. No message goes
  // with it, unlike the two refusals tested above.
  const InsertResult none = insert(ComponentKind::table, EN, "表格1", page_of(EN));
  EXPECT_EQ(none.status, InsertStatus::no_components);
  EXPECT_FALSE(none.should_write());
  EXPECT_TRUE(none.message.empty());

  place(ComponentKind::table, with_handle(7001, box(1, 1, 1, 1)));
  // An empty string is an editor text that converted but holds nothing. It has a status of its
  // own, apart from the failed conversion that std::nullopt stands for.
  const InsertResult empty = insert(ComponentKind::table, EN, "表格1", std::string());
  EXPECT_EQ(empty.status, InsertStatus::empty_page);
  EXPECT_FALSE(empty.should_write());
}

// An unknown name is not an error: the status is written and the text comes back as it was. The
// page already ends in CR LF, so not even a line ending is added.
TEST_F(Insertion, NoRecordOfTheNameWritesThePageBackWithoutBlocks) {
  for (const ComponentKind kind : kAllComponentKinds) {
    SCOPED_TRACE(std::string(kind_word_utf8(kind)));
    f = DesignFixture();
    place_example(*this, kind);
    const std::string page = page_of(EN);
    EXPECT_EQ(inserted(kind, EN, "其他9", page), page);
  }
}

// Element lines of the same component under different values; the element
// is the part of the page between the body line and the old element.
std::string element_of(const std::string& page, PageMode mode) {
  const PageParts& p = page_parts(mode);
  // The middle part has to be searched for, because the style block in front of it moves it by a
  // length that depends on the component. The page must have been built from page_parts(mode);
  // otherwise find() gives npos and the cut is wrong.
  const size_t from = page.find(p.middle) + std::string(p.middle).size();
  // The tail is counted back from the end of the page. What remains between the two is the
  // inserted element, with nothing of the old one.
  return page.substr(from, page.size() - std::string(p.tail).size() - from);
}

// A caption or description holding a blank, ">", "=" or a double quote is
// written in double quotes; a path's double quote as &quot;.
TEST_F(Insertion, AttributeValuesThatWouldBreakTheTagAreQuoted) {
  FakeComponent button = with_handle(7001, box(1, 1, 80, 30));
  button.caption = gb("OK Go");
  place(ComponentKind::button, button);
  // The record is brought to the same caption as the component. The insertion below still goes by
  // the name 按钮1.
  edit_record(ComponentKind::button, "|按钮1|真|", "|OK Go|真|");
  place(ComponentKind::picture_box, with_handle(7003, box(3, 4, 64, 48)));
  edit_record(ComponentKind::picture_box, "|XXX|XXX|", "|我的 图片|a\"b\".jpg|");
  // The values are treated in two ways. The description holds a blank and just gains quotes around
  // it; the quotes inside the path would end its quoted value early, so they are escaped. Only
  // these parts of the page are searched for, since kKindCases covers the blocks around them.
  const struct {
    ComponentKind kind;
    PageMode mode;
    const char* name;
    const char* line;
  } cases[] = {
      {ComponentKind::button, CN, "按钮1", "<输入域 类型=普通按钮 标题=\"OK Go\" 样式=宽度:80px;高度:30px; >"},
      {ComponentKind::button, EN, "按钮1", "<INPUT type=Button  value=\"OK Go\" style=width:80px;height:30px; >"},
      {ComponentKind::picture_box, CN, "图片框1", "  说明=\"我的 图片\"  路径=\"a&quot;b&quot;.jpg\" >"},
      {ComponentKind::picture_box, EN, "图片框1", " alt=\"我的 图片\"  src=\"a&quot;b&quot;.jpg\" >"},
  };
  for (const auto& c : cases) {
    const std::string page = inserted(c.kind, c.mode, c.name, page_of(c.mode));
    EXPECT_NE(page.find(c.line), std::string::npos) << c.line << "\n" << page;
  }
}

TEST_F(Insertion, ButtonTypes) {
  place(ComponentKind::button, with_handle(7001, box(1, 1, 80, 30)));
  // A submit button gets a form line in front of its input line, both inside the element. A reset
  // button is the plain input line with another type.
  struct Case {
    const char* type;
    PageMode mode;
    const char* element;
  } cases[] = {
      {"提交按钮", CN,
       "<定义元素 身份=按钮1>\r\n<表单 名称=xxx 提交地址=xxx 方式=post >\r\n"
       "<输入域 类型=提交按钮 标题=按钮1 样式=宽度:80px;高度:30px; >\r\n</定义元素>\r\n"},
      {"提交按钮", EN,
       "<DIV id=按钮1>\r\n<FORM name=xxx action=xxx method=post >\r\n"
       "<INPUT type=Submit value=按钮1 style=width:80px;height:30px; >\r\n</DIV>\r\n"},
      {"撤销按钮", CN,
       "<定义元素 身份=按钮1>\r\n<输入域 类型=撤销按钮 标题=按钮1 样式=宽度:80px;高度:30px; >\r\n"
       "</定义元素>\r\n"},
      {"撤销按钮", EN, "<DIV id=按钮1>\r\n<INPUT type=Reset value=按钮1 style=width:80px;height:30px; >\r\n</DIV>\r\n"},
  };
  // Edits add up in the one record, so the loop must know the word it holds at the moment. A new
  // button starts as 普通按钮. The second case of a type replaces the word by itself, which changes
  // nothing.
  const char* previous = "普通按钮";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    edit_record(ComponentKind::button, previous, c.type);
    previous = c.type;
    EXPECT_EQ(element_of(inserted(ComponentKind::button, c.mode, "按钮1", page_of(c.mode)), c.mode), c.element);
  }
}

TEST_F(Insertion, EditBoxModesAndTexts) {
  const ComponentRef edit = place(ComponentKind::edit_box, with_handle(7001, box(1, 1, 100, 20)));
  // In a one-line box a CR LF inside the text becomes &#13;&#10; in the value. A text of just CR
  // LF gives no value at all, while CR LF followed by x keeps both. The password cases leave the
  // text out of the page. In a text area the text stands between the tags line by line with its
  // angle brackets escaped, so a typed closing tag does not end the area.
  struct Case {
    const char* mode_word;
    const char* text;
    PageMode mode;
    const char* element;
  } cases[] = {
      // Every line of the text, in one value.
      {"单行输入", "ab\r\ncd", EN,
       "<DIV id=编辑框1>\r\n<INPUT type=Text value=ab&#13;&#10;cd style=width:100px;height:20px; >\r\n</DIV>\r\n"},
      {"单行输入", "ab\r\ncd", CN,
       "<定义元素 身份=编辑框1>\r\n<输入域 类型=单行输入 标题=ab&#13;&#10;cd 样式=宽度:100px;高度:20px; >\r\n"
       "</定义元素>\r\n"},
      {"单行输入", "\r\n", EN, "<DIV id=编辑框1>\r\n<INPUT type=Text style=width:100px;height:20px; >\r\n</DIV>\r\n"},
      {"单行输入", "\r\nx", EN,
       "<DIV id=编辑框1>\r\n<INPUT type=Text value=&#13;&#10;x style=width:100px;height:20px; >\r\n</DIV>\r\n"},
      {"密码方式", "secret", EN,
       "<DIV id=编辑框1>\r\n<INPUT type=Password style=width:100px;height:20px; >\r\n</DIV>\r\n"},
      {"密码方式", "secret", CN,
       "<定义元素 身份=编辑框1>\r\n<输入域 类型=密码方式 样式=宽度:100px;高度:20px; >\r\n</定义元素>\r\n"},
      {"多行输入", "x\r\ny", EN,
       "<DIV id=编辑框1>\r\n<TEXTAREA  rows=1 cols=10 style=width:100px;height:20px; >\r\nx\r\ny\r\n"
       "</TEXTAREA>\r\n</DIV>\r\n"},
      {"多行输入", "a<b\r\n</文字区块>", CN,
       "<定义元素 身份=编辑框1>\r\n<文字区块  行数=1 列数=10 样式=宽度:100px;高度:20px; >\r\na&lt;b\r\n"
       "&lt;/文字区块&gt;\r\n</文字区块>\r\n</定义元素>\r\n"},
      {"多行输入", "x\r\n\r\n", CN,
       "<定义元素 身份=编辑框1>\r\n<文字区块  行数=1 列数=10 样式=宽度:100px;高度:20px; >\r\nx\r\n\r\n"
       "</文字区块>\r\n</定义元素>\r\n"},
      {"多行输入", "", EN,
       "<DIV id=编辑框1>\r\n<TEXTAREA  rows=1 cols=10 style=width:100px;height:20px; >\r\n"
       "</TEXTAREA>\r\n</DIV>\r\n"},
  };
  const char* previous = "单行输入";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode_word) + " [" + c.text + "]");
    edit_record(ComponentKind::edit_box, previous, c.mode_word);
    previous = c.mode_word;
    // The input mode is a field of the record, but the text is read from the live component, so
    // each case sets both.
    f.reader.at(edit).text = gb(c.text);
    EXPECT_EQ(element_of(inserted(ComponentKind::edit_box, c.mode, "编辑框1", page_of(c.mode)), c.mode), c.element);
  }
  // The Chinese text area's keys are those the preview's translation knows.
  const Text page = gb(inserted(ComponentKind::edit_box, CN, "编辑框1", page_of(CN)));
  EXPECT_TRUE(holds(translate_html_page(page), "<TEXTAREA rows=1 cols=10 style=")) << utf8(translate_html_page(page));
}

// Of #FF0000255 only the # and six digits reach the page, giving #FF0000; the 255 behind them is
// dropped. The four colours differ, so a swap between border, light, dark and background would
// show.
TEST_F(Insertion, TableCellsAndColours) {
  const ComponentRef table = place(ComponentKind::table, with_handle(7001, box(1, 1, 300, 150)));
  // Colours edited in the grid carry their decimal number after the digits.
  edit_record(ComponentKind::table, "#000000|#000000|#000000|#FFFFFF",
              "#FF0000255|#00FF0065280|#0000FF16711680|#FFFFFF16777215");
  // The reference stays usable across insertions, since insert() moves the design and leaves the
  // reader in place. The same table is changed again further down.
  FakeComponent& t = f.reader.at(table);
  t.rows = 2;
  t.columns = 1;
  t.cells = {{gb("甲")}, {gb("乙")}};
  EXPECT_EQ(element_of(inserted(ComponentKind::table, EN, "表格1", page_of(EN)), EN),
            "<DIV id=表格1>\r\n<TABLE  width=300  height=150  border=1   cellspacing=1  framespacing=1"
            "  bordercolor=#FF0000  bordercolorlight=#00FF00  bordercolordark=#0000FF  bgcolor=#FFFFFF >\r\n"
            "<TR><TD>甲</TD></TR>\r\n<TR><TD>乙</TD></TR>\r\n</TABLE>\r\n</DIV>\r\n");
  // The cells stay filled, so the output shows that the row count decides: with no rows, the table
  // is an opening and a closing line.
  t.rows = 0;
  EXPECT_EQ(element_of(inserted(ComponentKind::table, CN, "表格1", page_of(CN)), CN),
            "<定义元素 身份=表格1>\r\n<表格  宽度=300  高度=150  边框=1   间距=1  距离=1  边框颜色=#FF0000"
            "  左上颜色=#00FF00  右下颜色=#0000FF  背景颜色=#FFFFFF >\r\n</表格>\r\n</定义元素>\r\n");
}

TEST_F(Insertion, ComboBoxItems) {
  place(ComponentKind::combo_box, with_handle(7001, box(1, 1, 100, 20)));
  // An entry is the name of the combo box followed by its items, each ended by a bar. 组合框1|a|b|
  // gives two options, and 组合框1| gives a SELECT whose closing line follows at once.
  struct Case {
    const char* entry;
    PageMode mode;
    const char* element;
  } cases[] = {
      {"组合框1|a|b|", EN,
       "<DIV id=组合框1>\r\n<SELECT name=无标题 style=width:100px;height:20px; >\r\n"
       "<OPTION  value=无标题 >\r\na\r\n<OPTION  value=无标题 >\r\nb\r\n</SELECT>\r\n</DIV>\r\n"},
      {"组合框1|", EN,
       "<DIV id=组合框1>\r\n<SELECT name=无标题 style=width:100px;height:20px; >\r\n</SELECT>\r\n"
       "</DIV>\r\n"},
      {"组合框1|", CN,
       "<定义元素 身份=组合框1>\r\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\r\n</组合框>\r\n"
       "</定义元素>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Replaces the whole list that placing set up, in which the box has the single item 项目.
    f.design.combo_items = {items_of(gb(c.entry))};
    EXPECT_EQ(element_of(inserted(ComponentKind::combo_box, c.mode, "组合框1", page_of(c.mode)), c.mode), c.element);
  }
}

TEST_F(Insertion, PlayerStyles) {
  place(ComponentKind::player, with_handle(7001, box(1, 1, 200, 100)));
  // Each text runs from the blank before controls to autostart=, so the value between them is
  // matched whole. This matters for 大面板, which must write an empty value.
  struct Case {
    const char* style;
    const char* controls;
  } cases[] = {
      {"播放按钮", " controls=playbutton autostart="},
      {"暂停按钮", " controls=pausecutton autostart="},
      {"音量按钮", " controls=volumelever autostart="},
      {"大面板", " controls= autostart="},
  };
  // The same chain as for the button types: a new player's record starts at 正常面板, and each edit
  // needs the word that the last one left.
  const char* previous = "正常面板";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    edit_record(ComponentKind::player, previous, c.style);
    previous = c.style;
    EXPECT_NE(inserted(ComponentKind::player, EN, "播放器1", page_of(EN)).find(c.controls), std::string::npos);
  }
  // Autoplay off, loop and hidden on.
  edit_record(ComponentKind::player, "|真|假|假", "|假|真|真");
  EXPECT_NE(
      inserted(ComponentKind::player, EN, "播放器1", page_of(EN)).find(" autostart=false loop=true hidden=true >\r\n"),
      std::string::npos);
  // The loop left the style at 大面板. Chinese code writes that word as it stands, where English code
  // has an empty controls value.
  EXPECT_NE(inserted(ComponentKind::player, CN, "播放器1", page_of(CN))
                .find("  风格=大面板  自动播放=假  循环播放=真  隐藏画面=真 >\r\n"),
            std::string::npos);
}

// A browser hides a player that carries "hidden" whatever its value, so a
// shown player's code has none; the grid's edit of 隐藏画面 gives the code the
// inserter writes for the new value, and back.
TEST_F(Insertion, APlayerCarriesItsHiddenAttributeOnlyWhileHiddenAndTheGridEditAgrees) {
  place(ComponentKind::player, with_handle(7001, box(1, 1, 200, 100)));
  for (PageMode mode : {EN, CN}) {
    SCOPED_TRACE(mode == CN ? "Chinese" : "English");
    // On the first pass the new player is already shown and this edit finds nothing to replace. On
    // the second pass it undoes the 真 that the first pass left in the record.
    edit_record(ComponentKind::player, "|真|假|真", "|真|假|假");
    const std::string shown = inserted(ComponentKind::player, mode, "播放器1", page_of(mode));
    EXPECT_EQ(shown.find(mode == CN ? "隐藏画面" : "hidden"), std::string::npos);
    edit_record(ComponentKind::player, "|真|假|假", "|真|假|真");
    const std::string hidden = inserted(ComponentKind::player, mode, "播放器1", page_of(mode));
    EXPECT_NE(hidden.find(mode == CN ? "循环播放=假  隐藏画面=真 >" : "loop=false hidden=true >"), std::string::npos);
    // Does to a finished page what an edit in the grid does: it patches the one property. The new
    // value is given as 真 or 假 in both modes, also where the page then says true.
    auto edit = [mode](const std::string& page, const char* value) {
      const Text text = gb(page);
      const PageLines lines(text);
      return utf8(apply_patch(lines, patch_component_property(lines, ComponentKind::player, mode, gb("播放器1"),
                                                              {PatchProperty::hidden, gb(value)})));
    };
    // Whole pages are compared in both directions, so the patch has to add and remove the
    // attribute with the same blanks that the inserter writes.
    EXPECT_EQ(edit(shown, "真"), hidden);
    EXPECT_EQ(edit(hidden, "假"), shown);
  }
}

TEST_F(Insertion, TextBoxColourAndLines) {
  const ComponentRef tb = place(ComponentKind::text_box, with_handle(7001, box(1, 1, 150, 60)));
  // The number after the six digits is cut off, as with the table colours, and the page gets
  // #FF00FF.
  edit_record(ComponentKind::text_box, "#000000", "#FF00FF16711935");
  // An empty text gives no lines between the tags. In the second text the empty line in the middle
  // becomes a bare break tag, while the final CR LF adds no line of its own, which makes three
  // lines in all.
  struct Case {
    const char* text;
    PageMode mode;
    const char* element;
  } cases[] = {
      {"", EN, "<DIV id=文本框1>\r\n<FONT  color=#FF00FF  face=默认 size=默认 >\r\n</FONT>\r\n</DIV>\r\n"},
      {"一\r\n\r\n二\r\n", CN,
       "<定义元素 身份=文本框1>\r\n<设置文字  颜色=#FF00FF  字体=默认 大小=默认 >\r\n一<换行> \r\n"
       "<换行> \r\n二<换行> \r\n</设置文字>\r\n</定义元素>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    f.reader.at(tb).text = gb(c.text);
    EXPECT_EQ(element_of(inserted(ComponentKind::text_box, c.mode, "文本框1", page_of(c.mode)), c.mode), c.element);
  }
}

// A user gave radio button 1 the caption that the next placement uses: the
// one just placed takes a code name of its own, and the page gets its
// blocks, once.
TEST_F(Insertion, SharedCaptionGivesTheNewComponentsBlocks) {
  FakeComponent renamed = with_handle(7001, box(1, 1, 50, 20));
  renamed.caption = gb("单选框2");
  place(ComponentKind::radio_button, renamed);
  // Differs from the first radio button in position, width and check mark, so the expected
  // left:40px and checked can come from this one alone.
  FakeComponent placed = with_handle(7040, box(40, 50, 60, 20));
  placed.checked = true;
  place(ComponentKind::radio_button, placed);
  const PageParts& p = kEnglishPage;
  // The code name 单选框2_2 goes into the selector and the id, where it keeps the two components
  // apart. The text beside the button is still the caption 单选框2.
  EXPECT_EQ(inserted(ComponentKind::radio_button, EN, "单选框2_2", page_of(EN)),
            std::string(p.head) +
                "<STYLE>\r\n#单选框2_2 {\r\nposition:absolute;\r\nleft:40px; top:50px; width:60px;"
                " height:20px;\r\n }\r\n</STYLE>\r\n" +
                p.middle + "<DIV id=单选框2_2>\r\n<INPUT type=Radio name=单选组 checked >单选框2\r\n</DIV>\r\n" +
                p.tail);
}

}  // namespace
}  // namespace corvane
