/*
 * Checks how event handlers get into a generated page, for components already in it, for new
 * components and for the page's own body tag. A fixture is written in UTF-8, turned into the
 * engine's encoding, split into lines and handed over with the ticked event marks. The engine
 * answers with a patch against those lines, which is applied and compared with the expected page
 * in full. Most tests are tables of before and after texts, in which a short placeholder keeps the
 * inserted script out of the way. Further tests pin the script text itself, the edits of one patch
 * and the rewriting of a single tag.
 */
#include "codegen/insert_events.h"

#include <gtest/gtest.h>

#include "codegen/design_fixture.h"
#include "codegen/event_code.h"
#include "codegen/page_events.h"

namespace corvane {
namespace {

using testing::box;
using testing::DesignFixture;
using testing::FakeComponent;
using testing::with_handle;
using K = ComponentKind;
// The mode chooses the tag language of a whole page and the words of its event attributes: the
// same click mark becomes 单击鼠标 in a Chinese page and onclick in an English one.
constexpr PageMode CN = PageMode::chinese;
constexpr PageMode EN = PageMode::english;

// "{S}" in a fixture stands for the inserted skeleton of the component.
std::string with_skeletons(std::string text, PageMode mode, std::string_view name) {
  // The name goes in as the design has it, not as a page code name, because script_skeleton makes
  // the function name itself: "open" comes out as open_ in the last test.
  const std::string skeleton = utf8(script_skeleton(mode, SkeletonForm::inserted, gb(name)));
  // Each round replaces the first placeholder left, so "{S}{S}" becomes two skeletons in a row.
  // The 3 is the length of "{S}". The loop ends because the skeleton text does not hold the
  // placeholder again.
  for (size_t at; (at = text.find("{S}")) != std::string::npos;) text.replace(at, 3, skeleton);
  return text;
}

// A page of one mode around element blocks, with the style rule of each
// named component in its head.
std::string page_around(PageMode mode, std::initializer_list<const char*> names, const std::string& blocks) {
  // The rules go into both the before and the after page, so a test also fails when the engine
  // disturbs the head. The names must be page code names already, since they are put after the "#"
  // unchanged.
  std::string rules;
  for (const char* name : names)
    rules += mode == CN ? std::string("#") + name + " {\r\n定位:绝对定位;\r\n左边:1px; 上边:2px;\r\n }\r\n"
                        : std::string("#") + name + " {\r\nposition:absolute;\r\nleft:1px; top:2px;\r\n }\r\n";
  // The closing body tag follows the blocks directly, so a block has to bring its own last CR LF.
  // An empty string is fine and gives an empty body. The page ends in CR LF, which the open-end
  // test cuts off again.
  if (mode == CN)
    return "<文件声明>\r\n<开头>\r\n<标题>页</标题>\r\n<样式表>\r\n" + rules + "</样式表>\r\n</开头>\r\n<内容>\r\n" +
           blocks + "</内容>\r\n</文件声明>\r\n";
  return "<HTML>\r\n<HEAD>\r\n<TITLE>页</TITLE>\r\n<STYLE>\r\n" + rules + "</STYLE>\r\n</HEAD>\r\n<BODY>\r\n" + blocks +
         "</BODY>\r\n</HTML>\r\n";
}

// One ticked event in UTF-8, converted field by field when it is put into the state. The expected
// attributes follow the order of the list, not the index: a Chinese body tag case lists 11 before
// 0 and expects 单击鼠标 before 文档加载.
struct Mark {
  // Compared as a whole name: a mark of 按钮10 must not bind to 按钮1, nor one of 是 to 是|否.
  const char* name;
  // The same number goes with different events by kind: 12 comes with 提交表单 for a button and with
  // 表单改变 for an edit box. The attribute is built from the text, and event_attribute takes no index
  // at all.
  int index;
  // A "√ " and the event word. The mode's attribute is looked up by the word: 表单改变 gives 被改变 in a
  // Chinese page and onchange in an English one, while 未知事件, which has no HTML attribute, is
  // written as it is.
  const char* text;
};

// Runs the engine on a UTF-8 page; returns the page after its patch.
std::string insert(ProgramState& state, const testing::FakeComponentReader& reader, K kind, PageMode mode,
                   const char* name, const std::string& page_utf8, std::initializer_list<Mark> marks) {
  // Marks are added to what the state holds, so a caller that reuses a state carries its earlier
  // marks along. The tests here pass a fresh one.
  for (const Mark& m : marks) state.event_marks.push_back({gb(m.name), m.index, gb(m.text)});
  const Text page = gb(page_utf8);
  // The patch names its edits by position in these lines, so the same object must go both to the
  // engine and to apply_patch.
  const PageLines lines(page);
  // No pick is given, so the default applies, which adds a skeleton on each call even when the
  // page has one. Tests of a repeated pick pass EventPick::again themselves and do not come
  // through here.
  return utf8(apply_patch(lines, insert_event_code(state, reader, kind, mode, gb(name), lines)));
}

// Shorthand for components whose code is in the page. The state has no design record, so the
// engine has nothing to build a new component from, and a change can come just from the page text
// and the marks.
std::string insert(K kind, PageMode mode, const char* name, const std::string& page_utf8,
                   std::initializer_list<Mark> marks) {
  ProgramState state;
  testing::FakeComponentReader reader;
  return insert(state, reader, kind, mode, name, page_utf8, marks);
}

// Pins the skeleton literally. The other tests build their expected pages with script_skeleton, so
// a change of its wording would pass there and has to be caught here.
TEST(ScriptSkeleton, InsertedFormsOfBothModes) {
  // The "//" in front of the CDATA markers makes them comments to the script, while an XML parser
  // still reads them as markers.
  EXPECT_EQ(utf8(script_skeleton(CN, SkeletonForm::inserted, gb("按钮1"))),
            "<脚本 type=text/javascript> \r\n//<![CDATA[\r\n函数 按钮1() {\r\n"
            " //在这里写你的调用内容，列如： alert(\"要提示的文本\")\r\n }\r\n //]]>\r\n</脚本>\r\n");
  // The tags and the word "function" are all that changes with the mode. The hint inside the body
  // stays Chinese in an English page.
  EXPECT_EQ(utf8(script_skeleton(EN, SkeletonForm::inserted, gb("按钮1"))),
            "<SCRIPT type=text/javascript> \r\n//<![CDATA[\r\nfunction 按钮1() {\r\n"
            " //在这里写你的调用内容，列如： alert(\"要提示的文本\")\r\n }\r\n //]]>\r\n</SCRIPT>\r\n");
}

// ---------------------------------------------------------------------------
// Components whose code is in the page

struct BlockCase {
  // Printed when the comparison fails, so it states the rule the case stands for.
  const char* what;
  K kind;
  PageMode mode;
  // The name in the design, which may differ from the one in the page: 是|否 stands there as 是_否, in
  // the id as well as in the call.
  const char* name;
  // The arrays behind these lists live as long as kBlockCases, because the aggregate is
  // initialised from the braces directly. A copied BlockCase would still point into the table's
  // arrays, so keep to references, as the loop does.
  std::initializer_list<Mark> marks;
  const char* before;  // the element block (and what follows it) in the page
  const char* after;   // the same lines after the insertion
};

// Chinese cases come first, then English ones. Without an earlier attribute the run goes before
// the end of the tag; otherwise it takes the place of the first one removed, as where 双击鼠标 opened
// the tag and 单击鼠标 stood further on. The skeleton goes right after the block's closing line, so a
// newer one lands above an older one. Whether there is one depends on that line: a Chinese picture
// box closed by </DIV> gets none, a combo box does. Moving inner closers past later lines is
// expected of Chinese text boxes and tables, while the English table keeps its order.
const BlockCase kBlockCases[] = {
    {"a submit button's first event keeps its type and form",
     K::button,
     CN,
     "按钮1",
     {{"按钮1", 4, "√ 单击鼠标"}},
     "<定义元素 身份=按钮1>\r\n<表单 名称=xxx 提交地址=xxx 方式=post >\r\n"
     "<输入域 类型=提交按钮 标题=确定 样式=宽度:80px;高度:24px; >\r\n</定义元素>\r\n",
     "<定义元素 身份=按钮1>\r\n<表单 名称=xxx 提交地址=xxx 方式=post >\r\n"
     "<输入域 类型=提交按钮 标题=确定 样式=宽度:80px;高度:24px; 单击鼠标=\"按钮1();\" >\r\n</定义元素>\r\n{S}"},
    {"a second event replaces the run; the newest skeleton comes first",
     K::button,
     CN,
     "按钮1",
     {{"按钮1", 4, "√ 单击鼠标"}, {"按钮1", 5, "√ 双击鼠标"}},
     "<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 标题=确定 样式=宽度:80px;高度:24px; 单击鼠标=\"按钮1();\" >\r\n"
     "</定义元素>\r\n{S}",
     "<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 标题=确定 样式=宽度:80px;高度:24px; 单击鼠标=\"按钮1();\""
     " 双击鼠标=\"按钮1();\" >\r\n</定义元素>\r\n{S}{S}"},
    {"hand-edited attributes go one by one; the others stay",
     K::button,
     CN,
     "按钮1",
     {{"按钮1", 4, "√ 单击鼠标"}, {"按钮1", 5, "√ 双击鼠标"}},
     "<定义元素 身份=按钮1>\r\n<输入域 双击鼠标=\"按钮1();\" 类型=普通按钮 单击鼠标=按钮1(); 标题=确定>\r\n"
     "  </定义元素>  \r\n",
     "<定义元素 身份=按钮1>\r\n<输入域 单击鼠标=\"按钮1();\" 双击鼠标=\"按钮1();\" 类型=普通按钮 标题=确定>\r\n"
     "</定义元素>\r\n{S}"},
    {"a quoted \">\" does not end the tag",
     K::picture_box,
     CN,
     "图片框1",
     {{"图片框1", 4, "√ 单击鼠标"}},
     "<定义元素 身份=图片框1>\r\n<图片  宽度=64   高度=48  说明=XXX  路径=\"a>b.png\" >\r\n</图片>\r\n</定义元素>\r\n",
     "<定义元素 身份=图片框1>\r\n<图片  宽度=64   高度=48  说明=XXX  路径=\"a>b.png\" 单击鼠标=\"图片框1();\" >\r\n"
     "</图片>\r\n</定义元素>\r\n{S}"},
    {"a block closed by </DIV> keeps its inner closer and gets no skeleton",
     K::picture_box,
     CN,
     "图片框1",
     {{"图片框1", 4, "√ 单击鼠标"}},
     "<DIV id=图片框1>\r\n<图片 路径=\"x\">\r\n</图片>\r\n</DIV>\r\n",
     "<DIV id=图片框1>\r\n<图片 路径=\"x\" 单击鼠标=\"图片框1();\">\r\n</图片>\r\n</DIV>\r\n"},
    {"a text area edit box",
     K::edit_box,
     CN,
     "编辑框1",
     {{"编辑框1", 12, "√ 表单改变"}},
     "<定义元素 身份=编辑框1>\r\n<文字区块  行数=3 列数=20 样式=宽度:100px;高度:60px; >\r\n一行\r\n</文字区块>\r\n"
     "</定义元素>\r\n",
     "<定义元素 身份=编辑框1>\r\n<文字区块  行数=3 列数=20 样式=宽度:100px;高度:60px; 被改变=\"编辑框1();\" >\r\n"
     "一行\r\n</文字区块>\r\n</定义元素>\r\n{S}"},
    {"an event's attribute as an earlier page wrote it gives way",
     K::edit_box,
     CN,
     "编辑框1",
     {{"编辑框1", 12, "√ 表单改变"}},
     "<定义元素 身份=编辑框1>\r\n<输入域 类型=密码方式 表单改变=\"编辑框1();\" >\r\n</定义元素>\r\n",
     "<定义元素 身份=编辑框1>\r\n<输入域 类型=密码方式 被改变=\"编辑框1();\" >\r\n</定义元素>\r\n{S}"},
    {"a radio button goes by its caption",
     K::radio_button,
     CN,
     "男",
     {{"男", 4, "√ 单击鼠标"}},
     "<定义元素 身份=男>\r\n<输入域 类型=单选框 checked >\r\n</定义元素>\r\n",
     "<定义元素 身份=男>\r\n<输入域 类型=单选框 checked 单击鼠标=\"男();\" >\r\n</定义元素>\r\n{S}"},
    {"a check box",
     K::check_box,
     CN,
     "选择框1",
     {{"选择框1", 0, "√ 获得焦点"}},
     "<定义元素 身份=选择框1>\r\n<输入域 类型=选择框 >\r\n</定义元素>\r\n",
     "<定义元素 身份=选择框1>\r\n<输入域 类型=选择框 获得焦点=\"选择框1();\" >\r\n</定义元素>\r\n{S}"},
    {"a combo box's skeleton follows its closing line whatever it holds",
     K::combo_box,
     CN,
     "组合框1",
     {{"组合框1", 4, "√ 单击鼠标"}},
     "<定义元素 身份=组合框1>\r\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; >\r\n<选项  标题=无标题 >\r\n项目\r\n"
     "</组合框></DIV>\r\n",
     "<定义元素 身份=组合框1>\r\n<组合框 名称=无标题 样式=宽度:100px;高度:20px; 单击鼠标=\"组合框1();\" >\r\n"
     "<选项  标题=无标题 >\r\n项目\r\n</组合框></DIV>\r\n{S}"},
    {"a player with its inner closer in place",
     K::player,
     CN,
     "播放器1",
     {{"播放器1", 6, "√ 鼠标被按下"}},
     "<定义元素 身份=播放器1>\r\n<多媒体   宽度=200  路径=\"媒体地址\"  循环播放=假 >\r\n</多媒体>\r\n</定义元素>\r\n",
     "<定义元素 身份=播放器1>\r\n<多媒体   宽度=200  路径=\"媒体地址\"  循环播放=假 鼠标被按下=\"播放器1();\" >\r\n"
     "</多媒体>\r\n</定义元素>\r\n{S}"},
    {"a text box's inner closer moves before the closing line",
     K::text_box,
     CN,
     "文本框1",
     {{"文本框1", 4, "√ 单击鼠标"}},
     "<定义元素 身份=文本框1>\r\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\r\na<换行> \r\n</设置文字>\r\nb\r\n"
     "</定义元素>\r\n",
     "<定义元素 身份=文本框1>\r\n<设置文字  颜色=#000000  字体=默认 大小=默认 单击鼠标=\"文本框1();\" >\r\n"
     "a<换行> \r\nb\r\n</设置文字>\r\n</定义元素>\r\n{S}"},
    {"a table keeps its rows in place",
     K::table,
     CN,
     "表格1",
     {{"表格1", 4, "√ 单击鼠标"}},
     "<定义元素 身份=表格1>\r\n<表格  宽度=300  高度=150 >\r\n<表格行><表格列>a</表格列></表格行>\r\n"
     "<表格行><表格列>b</表格列></表格行>\r\n</表格>\r\n</定义元素>\r\n",
     "<定义元素 身份=表格1>\r\n<表格  宽度=300  高度=150 单击鼠标=\"表格1();\" >\r\n"
     "<表格行><表格列>a</表格列></表格行>\r\n<表格行><表格列>b</表格列></表格行>\r\n</表格>\r\n</定义元素>\r\n{S}"},
    {"a table's rows come back before </表格> in their order",
     K::table,
     CN,
     "表格1",
     {{"表格1", 4, "√ 单击鼠标"}},
     "<定义元素 身份=表格1>\r\n<表格  宽度=300 >\r\n<表格行>1</表格行>\r\n</表格>\r\n<表格行>2</表格行>\r\n"
     "</定义元素>\r\n",
     "<定义元素 身份=表格1>\r\n<表格  宽度=300 单击鼠标=\"表格1();\" >\r\n<表格行>1</表格行>\r\n<表格行>2</表格行>\r\n"
     "</表格>\r\n</定义元素>\r\n{S}"},
    {"marks of another component whose name starts alike are not bound",
     K::button,
     CN,
     "按钮1",
     {{"按钮10", 4, "√ 单击鼠标"}, {"按钮1", 5, "√ 双击鼠标"}},
     "<定义元素 身份=按钮10>\r\n<输入域 类型=普通按钮 >\r\n</定义元素>\r\n"
     "<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 >\r\n</定义元素>\r\n",
     "<定义元素 身份=按钮10>\r\n<输入域 类型=普通按钮 >\r\n</定义元素>\r\n"
     "<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 双击鼠标=\"按钮1();\" >\r\n</定义元素>\r\n{S}"},
    {"a name holding \"|\" is its marks' text before the last \"|\", its code its page code name",
     K::check_box,
     CN,
     "是|否",
     {{"是|否", 4, "√ 单击鼠标"}, {"是", 5, "√ 双击鼠标"}},
     "<定义元素 身份=是_否>\r\n<输入域 类型=选择框 >\r\n</定义元素>\r\n",
     "<定义元素 身份=是_否>\r\n<输入域 类型=选择框 单击鼠标=\"是_否();\" >\r\n</定义元素>\r\n{S}"},
    {"an element block without its closer is left alone",
     K::button,
     CN,
     "按钮1",
     {{"按钮1", 4, "√ 单击鼠标"}},
     "<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 >\r\n",
     "<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 >\r\n"},
    {"a block without an input tag still gets its skeleton",
     K::edit_box,
     CN,
     "编辑框1",
     {{"编辑框1", 4, "√ 单击鼠标"}},
     "<定义元素 身份=编辑框1>\r\n</定义元素>\r\n",
     "<定义元素 身份=编辑框1>\r\n</定义元素>\r\n{S}"},
    {"an attribute spaced around its \"=\", cased or in the other tag language gives way, never a second",
     K::button,
     CN,
     "按钮1",
     {{"按钮1", 4, "√ 单击鼠标"}, {"按钮1", 5, "√ 双击鼠标"}},
     "<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 单击鼠标 = \"按钮1();\"\tONDBLCLICK\t=\t\"按钮1();\" 标题=确定>\r\n"
     "</定义元素>\r\n",
     "<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 单击鼠标=\"按钮1();\" 双击鼠标=\"按钮1();\" 标题=确定>\r\n"
     "</定义元素>\r\n{S}"},

    {"a tag over several lines takes its attributes on the line of its \">\"; the inner closer moves past it",
     K::text_box,
     CN,
     "文本框1",
     {{"文本框1", 4, "√ 单击鼠标"}},
     "<定义元素 身份=文本框1>\r\n<设置文字 颜色=#000000\r\n  大小=默认 >\r\na<换行> \r\n</设置文字>\r\nb\r\n"
     "</定义元素>\r\n",
     "<定义元素 身份=文本框1>\r\n<设置文字 颜色=#000000\r\n  大小=默认 单击鼠标=\"文本框1();\" >\r\na<换行> \r\nb\r\n"
     "</设置文字>\r\n</定义元素>\r\n{S}"},

    {"an English submit button",
     K::button,
     EN,
     "按钮1",
     {{"按钮1", 12, "√ 提交表单"}},
     "<DIV id=按钮1>\r\n<FORM name=xxx action=xxx method=post >\r\n"
     "<INPUT type=Submit value=确定 style=width:80px;height:24px; >\r\n</DIV>\r\n",
     "<DIV id=按钮1>\r\n<FORM name=xxx action=xxx method=post >\r\n"
     "<INPUT type=Submit value=确定 style=width:80px;height:24px; onsubmit=\"按钮1();\" >\r\n</DIV>\r\n{S}"},
    {"an English second event",
     K::button,
     EN,
     "按钮1",
     {{"按钮1", 4, "√ 单击鼠标"}, {"按钮1", 9, "√ 鼠标移入"}},
     "<DIV id=按钮1>\r\n<INPUT type=Button  value=确定 style=width:80px;height:24px; onclick=\"按钮1();\" >\r\n"
     "</DIV>\r\n{S}",
     "<DIV id=按钮1>\r\n<INPUT type=Button  value=确定 style=width:80px;height:24px; onclick=\"按钮1();\""
     " onmouseover=\"按钮1();\" >\r\n</DIV>\r\n{S}{S}"},
    {"an edit box's event gets its standard attribute, over the word an earlier page wrote",
     K::edit_box,
     EN,
     "编辑框1",
     {{"编辑框1", 12, "√ 表单改变"}},
     "<DIV id=编辑框1>\r\n<INPUT type=Password style=width:100px;height:20px; 表单改变=\"编辑框1();\" >\r\n</DIV>\r\n",
     "<DIV id=编辑框1>\r\n<INPUT type=Password style=width:100px;height:20px; onchange=\"编辑框1();\" >\r\n</DIV>\r\n{S}"},
    {"an event as older pages wrote it, its \";\" after the quote, gives way whole",
     K::button,
     EN,
     "按钮1",
     {{"按钮1", 4, "√ 单击鼠标"}},
     "<DIV id=按钮1>\r\n<INPUT type=Button  value=确定 onclick=\"按钮1()\"; >\r\n</DIV>\r\n",
     "<DIV id=按钮1>\r\n<INPUT type=Button  value=确定 onclick=\"按钮1();\" >\r\n</DIV>\r\n{S}"},
    {"an event without an HTML attribute keeps its word",
     K::edit_box,
     EN,
     "编辑框1",
     {{"编辑框1", 3, "√ 未知事件"}},
     "<DIV id=编辑框1>\r\n<INPUT type=Password style=width:100px;height:20px; >\r\n</DIV>\r\n",
     "<DIV id=编辑框1>\r\n<INPUT type=Password style=width:100px;height:20px; 未知事件=\"编辑框1();\" >\r\n</DIV>\r\n{S}"},
    {"an English attribute spaced or cased gives way, never a second",
     K::check_box,
     EN,
     "选择框1",
     {{"选择框1", 4, "√ 单击鼠标"}},
     "<DIV id=选择框1>\r\n<INPUT type=Checkbox ONCLICK = \"选择框1();\" >\r\n</DIV>\r\n",
     "<DIV id=选择框1>\r\n<INPUT type=Checkbox onclick=\"选择框1();\" >\r\n</DIV>\r\n{S}"},
    {"an English text box keeps its lines and closer",
     K::text_box,
     EN,
     "文本框1",
     {{"文本框1", 5, "√ 双击鼠标"}},
     "<DIV id=文本框1>\r\n<FONT  color=#000000  face=默认 size=默认 >\r\na<BR> \r\n</FONT>\r\n</DIV>\r\n",
     "<DIV id=文本框1>\r\n<FONT  color=#000000  face=默认 size=默认 ondblclick=\"文本框1();\" >\r\na<BR> \r\n</FONT>\r\n"
     "</DIV>\r\n{S}"},
    {"an English player gets its missing inner closer",
     K::player,
     EN,
     "播放器1",
     {{"播放器1", 4, "√ 单击鼠标"}},
     "<DIV id=播放器1>\r\n<EMBED src=\"a\" >\r\n</DIV>\r\n",
     "<DIV id=播放器1>\r\n<EMBED src=\"a\" onclick=\"播放器1();\" >\r\n</EMBED>\r\n</DIV>\r\n{S}"},
    {"an English table leaves its rows where they are",
     K::table,
     EN,
     "表格1",
     {{"表格1", 7, "√ 鼠标被松开"}},
     "<DIV id=表格1>\r\n<TABLE  width=300 >\r\n</TABLE>\r\n<TR><TD>a</TD></TR>\r\n</DIV>\r\n",
     "<DIV id=表格1>\r\n<TABLE  width=300 onmouseup=\"表格1();\" >\r\n</TABLE>\r\n<TR><TD>a</TD></TR>\r\n</DIV>\r\n{S}"},
    {"an English closing line holding more than </DIV> gets no skeleton",
     K::button,
     EN,
     "按钮1",
     {{"按钮1", 4, "√ 单击鼠标"}},
     "<DIV id=按钮1>\r\n<INPUT type=Button  value=确定 />\r\n</DIV><BR>\r\n",
     "<DIV id=按钮1>\r\n<INPUT type=Button  value=确定 onclick=\"按钮1();\" />\r\n</DIV><BR>\r\n"},
    {"an English combo box",
     K::combo_box,
     EN,
     "组合框1",
     {{"组合框1", 1, "√ 失去焦点"}},
     "<DIV id=组合框1>\r\n<SELECT name=无标题 style=width:100px;height:20px; >\r\n</SELECT>\r\n</DIV>\r\n",
     "<DIV id=组合框1>\r\n<SELECT name=无标题 style=width:100px;height:20px; onblur=\"组合框1();\" >\r\n</SELECT>\r\n"
     "</DIV>\r\n{S}"},
};

// Compares whole pages, so a line changed outside the component's block fails a case just as a
// wrong attribute does.
TEST(InsertEventCode, ComponentsInThePage) {
  for (const BlockCase& c : kBlockCases) {
    // The style rule names the component by its page code name.
    const std::string code = utf8(page_code_name(gb(c.name)));
    // The style rule takes the page code name, but the skeletons take the design's name. For 是|否
    // the rule reads #是_否, while script_skeleton is given 是|否 and converts it.
    const std::string before = page_around(c.mode, {code.c_str()}, with_skeletons(c.before, c.mode, c.name));
    const std::string after = page_around(c.mode, {code.c_str()}, with_skeletons(c.after, c.mode, c.name));
    EXPECT_EQ(insert(c.kind, c.mode, c.name, before, c.marks), after) << c.what;
  }
}

TEST(InsertEventCode, PagesLeftAsTheyAre) {
  // A plain bindable block. It serves the open-end check at the bottom, where a skeleton has to
  // appear after it.
  const std::string block = "<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 >\r\n</定义元素>\r\n";
  // The style rule without the element block: the page as it was.
  const std::string no_block = page_around(CN, {"按钮1"}, "");
  EXPECT_EQ(insert(K::button, CN, "按钮1", no_block, {{"按钮1", 4, "√ 单击鼠标"}}), no_block);
  // Labels and rectangle bars have no event code.
  const std::string page = page_around(CN, {"标签1", "矩形条1"}, "<定义元素 身份=标签1>\r\n</定义元素>\r\n");
  // The label has a complete block with a closing line, which would earn an edit box a skeleton
  // even without an input tag. So it is the kind alone that keeps the page unchanged here.
  EXPECT_EQ(insert(K::label, CN, "标签1", page, {{"标签1", 4, "√ 单击鼠标"}}), page);
  EXPECT_EQ(insert(K::rectangle_bar, CN, "矩形条1", page, {{"矩形条1", 4, "√ 单击鼠标"}}), page);
  // A page whose last line has no CR LF gains one.
  std::string open_end = page_around(CN, {"按钮1"}, block);
  // Drops the two bytes of the last CR LF, so the page ends in "</文件声明>" with no line break.
  open_end.resize(open_end.size() - 2);
  // The list of marks is empty, so the input line keeps its text, yet the skeleton is added: for a
  // component in the page it does not depend on a bound event. For the page's own events it does,
  // as the body tag cases show.
  EXPECT_EQ(insert(K::button, CN, "按钮1", open_end, {}),
            page_around(CN, {"按钮1"}, with_skeletons(block + "{S}", CN, "按钮1")));
}

// An event picked again (its item showed "√") has its handler in the page:
// the attributes are written again, no further skeleton, in every shape of
// element block.
TEST(InsertEventCode, AnEventPickedAgainWritesNoFurtherSkeleton) {
  // Counts places where a part occurs. search_text counts positions from 1, so a result above 0 is
  // a hit, and the next search starts one position after it, which would count overlapping hits
  // too.
  const auto occurrences = [](const Text& text, const Text& part) {
    int n = 0;
    for (int at = search_text(text, part); at > 0; at = search_text(text, part, at + 1)) ++n;
    return n;
  };
  // The shapes differ in what could hide the handler already there: blanks around the "=", an
  // indented closing line, an inner closer, an attribute in capitals, and a closer sharing its
  // line with </DIV>.
  const struct {
    K kind;
    PageMode mode;
    const char* name;
    const char* block;  // bound already, its skeleton after it
  } cases[] = {
      {K::button, EN, "按钮1", "<DIV id=按钮1>\r\n<INPUT type=Button onclick = \"按钮1();\" >\r\n</DIV>\r\n{S}"},
      {K::button, CN, "按钮1", "<定义元素 身份=按钮1>\r\n<输入域 单击鼠标=\"按钮1();\" >\r\n  </定义元素>\r\n{S}"},
      {K::text_box, CN, "文本框1",
       "<定义元素 身份=文本框1>\r\n<设置文字 单击鼠标=\"文本框1();\" >\r\na\r\n</设置文字>\r\n</定义元素>\r\n{S}"},
      {K::combo_box, EN, "组合框1", "<DIV id=组合框1>\r\n<SELECT ONCLICK=\"组合框1();\" >\r\n</SELECT></DIV>\r\n{S}"},
  };
  for (const auto& c : cases) {
    ProgramState state;
    // Index 4 with the click event, the one bound in all these blocks, so the pick has nothing new
    // to add.
    state.event_marks = {{gb(c.name), 4, gb("√ 单击鼠标")}};
    const std::string before = page_around(c.mode, {c.name}, with_skeletons(c.block, c.mode, c.name));
    const Text page = gb(before);
    const PageLines lines(page);
    testing::FakeComponentReader reader;
    const Text after =
        apply_patch(lines, insert_event_code(state, reader, c.kind, c.mode, gb(c.name), lines, EventPick::again));
    // Built by the same function for the expected spelling, so finding it also shows that "onclick
    // = " and "ONCLICK=" were rewritten in the standard form.
    const Text attribute = event_attribute(c.mode, gb("√ 单击鼠标"), gb(c.name));
    EXPECT_EQ(occurrences(after, attribute), 1) << utf8(after);
    // The block came with one skeleton. The default pick would have put a second one above it,
    // making the count 2.
    EXPECT_EQ(occurrences(after, script_skeleton(c.mode, SkeletonForm::inserted, gb(c.name))), 1) << utf8(after);
  }
}

// A tag written by hand over several lines (blanks, tabs, CR LF between
// its name and its attributes and between these) is found whole: an event
// picked again rewrites its attribute where it stands, on whichever line,
// and writes no second attribute and no second handler.
TEST(InsertEventCode, APickRewritesTheAttributeOfATagBrokenOverLines) {
  // The case holds just the lines of the tag; the loop adds the block's opening and closing lines
  // in the language of the mode.
  const struct {
    const char* what;
    PageMode mode;
    const char* tag;    // the button's tag lines, bound already
    // The run brings its own leading blank and takes the place of one blank or tab before the old
    // attribute. So four blanks before onclick stay four, a tab before ONCLICK becomes a blank,
    // and an attribute directly after CR LF gains one. A ";" after the closing quote goes with the
    // old attribute.
    const char* after;  // the same after the pick
  } cases[] = {
      {"onclick on the next line", EN, "<INPUT type=button name=按钮1\r\n    onclick=\"按钮1()\" value=确定>",
       "<INPUT type=button name=按钮1\r\n    onclick=\"按钮1();\" value=确定>"},
      {"the name alone on its line, tabs, blanks around the \"=\"", EN,
       "<INPUT\r\n\ttype=button\tname=按钮1\r\n\tONCLICK\t=\t\"按钮1()\"\r\n>",
       "<INPUT\r\n\ttype=button\tname=按钮1\r\n onclick=\"按钮1();\"\r\n>"},
      {"a quoted \">\" on the first line", EN, "<INPUT type=button value=\"a>b\"\r\n onclick=按钮1()>",
       "<INPUT type=button value=\"a>b\"\r\n onclick=\"按钮1();\">"},
      {"a Chinese tag, the attribute as written already", CN,
       "<输入域 类型=普通按钮 标题=确定\r\n  单击鼠标=\"按钮1();\"\r\n  样式=宽度:80px;>",
       "<输入域 类型=普通按钮 标题=确定\r\n  单击鼠标=\"按钮1();\"\r\n  样式=宽度:80px;>"},
      {"a Chinese tag's English attribute", CN, "<输入域\t类型=普通按钮\r\nonclick=\"按钮1()\";>",
       "<输入域\t类型=普通按钮\r\n 单击鼠标=\"按钮1();\">"},
  };
  for (const auto& c : cases) {
    const std::string open = c.mode == CN ? "<定义元素 身份=按钮1>\r\n" : "<DIV id=按钮1>\r\n";
    // One placeholder on both sides: the handler is there before the pick and must still be the
    // only one afterwards.
    const std::string close = c.mode == CN ? "</定义元素>\r\n{S}" : "</DIV>\r\n{S}";
    const std::string before =
        page_around(c.mode, {"按钮1"}, with_skeletons(open + c.tag + "\r\n" + close, c.mode, "按钮1"));
    const std::string after =
        page_around(c.mode, {"按钮1"}, with_skeletons(open + c.after + "\r\n" + close, c.mode, "按钮1"));
    ProgramState state;
    state.event_marks = {{gb("按钮1"), 4, gb("√ 单击鼠标")}};
    const Text page = gb(before);
    const PageLines lines(page);
    testing::FakeComponentReader reader;
    // The patch is kept in a variable so that its edits can be checked by themselves before they
    // are applied; the resulting text alone would not show how they lie to each other.
    const PagePatch patch = insert_event_code(state, reader, K::button, c.mode, gb("按钮1"), lines, EventPick::again);
    EXPECT_TRUE(patch.edits_apart()) << c.what;
    EXPECT_EQ(utf8(apply_patch(lines, patch)), after) << c.what;
  }
}

// The patch touches the input line and adds the skeleton, nothing else.
TEST(InsertEventCode, PatchNamesOnlyTheLinesItChanges) {
  // The table's rows and its closer are in their proper places already, so rebuilding the block
  // must not show up as edits of these lines.
  ProgramState state;
  state.event_marks = {{gb("表格1"), 4, gb("√ 单击鼠标")}};
  const Text page = gb(page_around(
      CN, {"表格1"}, "<定义元素 身份=表格1>\r\n<表格 >\r\n<表格行>1</表格行>\r\n</表格>\r\n</定义元素>\r\n"));
  const PageLines lines(page);
  testing::FakeComponentReader reader;
  const PagePatch patch = insert_event_code(state, reader, K::table, CN, gb("表格1"), lines);
  // An ASSERT, because the checks below index the first and second edit and must not run on a
  // shorter list.
  ASSERT_EQ(patch.edits().size(), 2u);
  // One line is replaced, the table's opening tag, which takes the attribute.
  EXPECT_EQ(patch.edits()[0].count, 1);
  EXPECT_EQ(utf8(lines[patch.edits()[0].first]), "<表格 >");
  // A count of 0 replaces nothing and inserts before the line at first, so the line in front of it
  // is the closing line that the skeleton follows.
  EXPECT_EQ(patch.edits()[1].count, 0);
  EXPECT_EQ(utf8(lines[patch.edits()[1].first - 1]), "</定义元素>");
}

// Tests the rewriting of one tag without a page around it. W plays an event attribute written
// earlier and R the new run: the run goes where W stood, or else to the end of the tag. A blank
// before ">" or "/>" then stays behind the run, but a CR LF there stays in front of it, as the
// last case shows.
TEST(WriteTagEvents, WhereTheRunGoes) {
  const struct {
    // The text may go on before and after the tag. A ">" ahead of the tag is not its end, and a W
    // behind its end is not its attribute.
    const char* line;
    // A removed value ends by its form: a quoted one at its quote, so the blanks and ";" in 'a();
    // b()' belong to it, and a bare one at a blank, a line break or the ">".
    const char* after;
  } cases[] = {
      {"<输入域 类型=单选框 >", "<输入域 类型=单选框 R=1; >"},
      {"<输入域 类型=单选框>", "<输入域 类型=单选框 R=1;>"},
      {"<输入域 类型=单选框 />", "<输入域 类型=单选框 R=1; />"},
      {"<输入域 类型=单选框", "<输入域 类型=单选框 R=1;"},                   // no ">": the line's end
      {"a><输入域 W=\"x\"; 类型=单选框>b", "a><输入域 R=1; 类型=单选框>b"},  // the tag alone
      {"<输入域 W=x>", "<输入域 R=1;>"},                                     // an unquoted value
      {"<输入域 W=\"x\" 类型=单选框>", "<输入域 R=1; 类型=单选框>"},         // no ";" after it
      {"<输入域 W='a(); b()'; 类型=单选框>", "<输入域 R=1; 类型=单选框>"},   // in single quotes
      {"<输入域 类型=单选框> W=1;", "<输入域 类型=单选框 R=1;> W=1;"},       // after the tag: not its own
      // A tag's lines joined by CR LF: the breaks stand as blanks.
      {"<输入域 类型=单选框\r\n\tW=\"x\"\r\n>", "<输入域 类型=单选框\r\n R=1;\r\n>"},
      {"<输入域 W=x\r\n类型=单选框>", "<输入域 R=1;\r\n类型=单选框>"},
      {"<输入域\r\n类型=单选框\r\n>", "<输入域\r\n类型=单选框\r\n R=1;>"},
  };
  for (const auto& c : cases) {
    const Text line = gb(c.line);
    // Turns a position counted from 1 into an offset counted from 0. For the line starting "a>"
    // the tag is found at 3, so start is 2.
    const size_t start = static_cast<size_t>(search_text(line, gb("<输入域")) - 1);
    // The name to remove is given with its leading blank and its "=". A W after a line break and a
    // tab is still found by it, since these count as blanks.
    EXPECT_EQ(utf8(write_tag_events(line, start, {" W="}, " R=1;")), c.after) << c.line;
  }
}

// ---------------------------------------------------------------------------
// Components not yet in the page: their whole code as placement writes it

TEST(InsertEventCode, NewComponentsGetTheirWholeCode) {
  // The pages here hold no style rule for the component, so its rule and its element block both
  // have to be written, with the event attribute in the tag from the start.
  const struct {
    K kind;
    PageMode mode;
    const char* name;
    Mark mark;
    // Expected between the title and the end of the head. Its left and top come from the
    // component's box.
    const char* style;
    // Expected right before the closing body tag, with the skeleton directly after the block's
    // closing line.
    const char* element;
  } cases[] = {
      {K::button,
       CN,
       "按钮1",
       {"按钮1", 4, "√ 单击鼠标"},
       "<样式表>\r\n#按钮1 {\r\n定位:绝对定位;\r\n左边:5px; 上边:6px;\r\n }\r\n</样式表>\r\n",
       "<定义元素 身份=按钮1>\r\n<表单 名称=xxx 提交地址=xxx 方式=post >\r\n"
       "<输入域 类型=提交按钮 标题=按钮1 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮1();\" >\r\n</定义元素>\r\n{S}"},
      {K::button,
       EN,
       "按钮1",
       {"按钮1", 4, "√ 单击鼠标"},
       "<STYLE>\r\n#按钮1 {\r\nposition:absolute;\r\nleft:5px; top:6px;\r\n }\r\n</STYLE>\r\n",
       "<DIV id=按钮1>\r\n<FORM name=xxx action=xxx method=post >\r\n"
       "<INPUT type=Submit value=按钮1 style=width:80px;height:30px; onclick=\"按钮1();\" >\r\n</DIV>\r\n{S}"},
      {K::table,
       CN,
       "表格1",
       {"表格1", 4, "√ 单击鼠标"},
       "<样式表>\r\n#表格1 {\r\n定位:绝对定位;\r\n左边:5px; 上边:6px;\r\n }\r\n</样式表>\r\n",
       "<定义元素 身份=表格1>\r\n<表格  宽度=80  高度=30  边框=1   间距=1  距离=1  边框颜色=#000000  左上颜色=#000000"
       "  右下颜色=#000000  背景颜色=#FFFFFF 单击鼠标=\"表格1();\" >\r\n<表格行><表格列>a</表格列></表格行>\r\n</表格>\r\n"
       "</定义元素>\r\n{S}"},
  };
  for (const auto& c : cases) {
    DesignFixture f;
    // The box is left 5, top 6, width 80 and height 30. The first two show up in the style rule,
    // the last two in the element's tag.
    FakeComponent component = with_handle(9005, box(5, 6, 80, 30));
    // One row with one cell is the smallest table with content; it gives the single row line
    // holding "a".
    if (c.kind == K::table) {
      component.rows = 1;
      component.columns = 1;
      component.cells = {{gb("a")}};
    }
    f.place(c.kind, component);
    // Turns the placed button into a submit button by changing the field that holds its type. The
    // expected code then has a form line ahead of the input tag. The change has to come before the
    // design is handed to the state.
    for (Text& field : f.design.records_of(c.kind).front().fields)
      if (field == gb("普通按钮")) field = gb("提交按钮");
    ProgramState state;
    state.design = f.design;
    // Little more than the places the new code goes to: the end of the head and the end of the
    // body.
    const std::string page = c.mode == CN ? "<文件声明>\r\n<标题>页</标题>\r\n</开头>\r\n<内容>\r\n</内容>\r\n"
                                          : "<HTML>\r\n<TITLE>页</TITLE>\r\n</HEAD>\r\n<BODY>\r\n</BODY>\r\n";
    // The page is put together again around the two new parts, so what stood there before must
    // come back unchanged and in order.
    const std::string expected =
        c.mode == CN ? "<文件声明>\r\n<标题>页</标题>\r\n" + std::string(c.style) + "</开头>\r\n<内容>\r\n" +
                           with_skeletons(c.element, c.mode, c.name) + "</内容>\r\n"
                     : "<HTML>\r\n<TITLE>页</TITLE>\r\n" + std::string(c.style) + "</HEAD>\r\n<BODY>\r\n" +
                           with_skeletons(c.element, c.mode, c.name) + "</BODY>\r\n";
    EXPECT_EQ(insert(state, f.reader, c.kind, c.mode, c.name, page, {c.mark}), expected) << c.name;
  }
}

// Without its record the component has no code to write; a page without
// the markers takes none.
TEST(InsertEventCode, NewComponentWithoutRecordOrMarkers) {
  DesignFixture f;
  f.place(K::button, with_handle(9005, box(5, 6, 80, 30)));
  ProgramState state;
  state.design = f.design;
  const std::string page = "<文件声明>\r\n<标题>页</标题>\r\n<内容>\r\n</内容>\r\n";
  // One button was placed, and it goes by 按钮1, so 按钮2 has no record. Its mark alone must not bring
  // any code into the page, not even a skeleton.
  EXPECT_EQ(insert(state, f.reader, K::button, CN, "按钮2", page, {{"按钮2", 4, "√ 单击鼠标"}}), page);
  const std::string bare = "<p>\r\n</p>\r\n";
  // Here the component does have its record, so it is the page, with neither a head nor a body to
  // write into, that keeps the code out.
  EXPECT_EQ(insert(state, f.reader, K::button, CN, "按钮1", bare, {{"按钮1", 4, "√ 单击鼠标"}}), bare);
}

// The page's events go onto the body tag and a skeleton after it; the rest
// of the page stays.
TEST(InsertPageEventCode, BodyTagAndSkeleton) {
  // These cases show three things beyond the component tables. With no event to write there is no
  // skeleton either. A handler the user wrote stays in front of the call, gaining a ";" if it had
  // none and keeping its kind of quotes. And where a script opens on the body's line, the skeleton
  // waits for its end, since inside it the text would be read as part of that script.
  const struct {
    const char* what;
    PageMode mode;
    // Marks named 开发窗口 belong to the page; those under a component's name are passed over.
    std::vector<Mark> marks;
    const char* before;
    const char* after;  // {S}: the skeleton of "My_Page"
  } cases[] = {
      {"a Chinese body tag with its colour",
       CN,
       {{"开发窗口", 0, "√ 窗口创建完毕"}},
       "<内容 背景颜色=#FFFFFF>\r\n<!-- x -->\r\n</内容>\r\n",
       "<内容 背景颜色=#FFFFFF 文档加载=\"My_Page();\">\r\n{S}<!-- x -->\r\n</内容>\r\n"},
      {"an English body tag in lower case, the attribute an older page wrote gives way",
       EN,
       {{"开发窗口", 0, "√ 窗口创建完毕"}, {"开发窗口", 11, "√ 单击鼠标"}},
       "<html>\r\n<body 窗口创建完毕=\"My_Page();\">\r\n</body>\r\n",
       "<html>\r\n<body onload=\"My_Page();\" onclick=\"My_Page();\">\r\n{S}</body>\r\n"},
      {"项目创建完毕 is never written", EN, {{"开发窗口", 1, "√ 项目创建完毕"}}, "<BODY>\r\n", "<BODY>\r\n"},
      {"a component's marks are not the page's", EN, {{"按钮1", 4, "√ 单击鼠标"}}, "<BODY>\r\n", "<BODY>\r\n"},
      {"a page without a body tag stays",
       CN,
       {{"开发窗口", 0, "√ 窗口创建完毕"}},
       "<内容表>\r\nx\r\n",
       "<内容表>\r\nx\r\n"},
      // The real body tag, not one a script, a comment, a title or a value
      // mentions.
      {"a body tag in a script's string",
       CN,
       {{"开发窗口", 0, "√ 窗口创建完毕"}},
       "<开头>\r\n<脚本>\r\nvar s = \"<内容>\";\r\n</脚本>\r\n</开头>\r\n<内容 背景颜色=#FFFFFF>\r\n</内容>\r\n",
       "<开头>\r\n<脚本>\r\nvar s = \"<内容>\";\r\n</脚本>\r\n</开头>\r\n<内容 背景颜色=#FFFFFF 文档加载=\"My_Page();\">\r\n{S}"
       "</内容>\r\n"},
      {"body tags in a comment, a title and a value",
       EN,
       {{"开发窗口", 11, "√ 单击鼠标"}},
       "<HEAD><TITLE>a <body> b</TITLE></HEAD>\r\n<!-- <BODY> below\r\n<BODY> -->\r\n<A title=\"<BODY>\"></A>\r\n"
       "<BODY>\r\n</BODY>\r\n",
       "<HEAD><TITLE>a <body> b</TITLE></HEAD>\r\n<!-- <BODY> below\r\n<BODY> -->\r\n<A title=\"<BODY>\"></A>\r\n"
       "<BODY onclick=\"My_Page();\">\r\n{S}</BODY>\r\n"},
      {"a body tag over two lines stays two lines",
       EN,
       {{"开发窗口", 0, "√ 窗口创建完毕"}},
       "<BODY bgcolor=#FFFFFF\r\n   background=\"a b.jpg\">x\r\n</BODY>\r\n",
       "<BODY bgcolor=#FFFFFF\r\n   background=\"a b.jpg\" onload=\"My_Page();\">x\r\n{S}</BODY>\r\n"},
      {"an attribute on the tag's first line is replaced there",
       CN,
       {{"开发窗口", 11, "√ 单击鼠标"}},
       "<内容 单击鼠标=\"My_Page();\"\r\n 背景颜色=#FFFFFF>\r\n</内容>\r\n",
       "<内容 单击鼠标=\"My_Page();\"\r\n 背景颜色=#FFFFFF>\r\n{S}</内容>\r\n"},
      {"a script opened on the body's line: the skeleton after it",
       EN,
       {{"开发窗口", 11, "√ 单击鼠标"}},
       "<BODY><SCRIPT>\r\nvar a = \"</BODY>\";\r\n</SCRIPT>\r\n</BODY>\r\n",
       "<BODY onclick=\"My_Page();\"><SCRIPT>\r\nvar a = \"</BODY>\";\r\n</SCRIPT>\r\n{S}</BODY>\r\n"},
      // A handler the user wrote is kept, the call beside it; binding again
      // changes nothing.
      {"the user's own handler",
       EN,
       {{"开发窗口", 11, "√ 单击鼠标"}},
       "<BODY onClick=\"a()\">\r\n",
       "<BODY onclick=\"a(); My_Page();\">\r\n{S}"},
      {"the user's handler and the call, bound again",
       EN,
       {{"开发窗口", 11, "√ 单击鼠标"}},
       "<BODY onclick=\"a(); My_Page();\">\r\n",
       "<BODY onclick=\"a(); My_Page();\">\r\n{S}"},
      {"the user's handler in single quotes",
       EN,
       {{"开发窗口", 0, "√ 窗口创建完毕"}},
       "<BODY onload='alert(\"hi\");'>\r\n",
       "<BODY onload='alert(\"hi\"); My_Page();'>\r\n{S}"},
      {"a Chinese page's handler, in either tag language",
       CN,
       {{"开发窗口", 11, "√ 单击鼠标"}, {"开发窗口", 0, "√ 窗口创建完毕"}},
       "<内容 onclick=\"a()\" 窗口创建完毕=\"b();\">\r\n",
       "<内容 单击鼠标=\"a(); My_Page();\" 文档加载=\"b(); My_Page();\">\r\n{S}"},
  };
  for (const auto& c : cases) {
    // Names the case in the output of a failure anywhere in this round.
    SCOPED_TRACE(c.what);
    ProgramState state;
    for (const Mark& m : c.marks) state.event_marks.push_back({gb(m.name), m.index, gb(m.text)});
    const Text page = gb(c.before);
    const PageLines lines(page);
    // The title holds a blank, which a function name cannot, so the handler and its calls go by
    // My_Page.
    const Text skeleton = script_skeleton(c.mode, SkeletonForm::inserted, gb("My Page"));
    // Replaced in the converted text, since the skeleton is in the page's encoding already. A case
    // without the placeholder expects no skeleton.
    const Text expected = replace_all(gb(c.after), "{S}", skeleton);
    // Both sides are turned back into UTF-8 so that a failure prints readable Chinese text.
    EXPECT_EQ(utf8(apply_patch(lines, insert_page_event_code(state, c.mode, gb("My Page"), lines))), utf8(expected));
  }
}

// A page titled with a name no handler reaches ("open" empties the page):
// its handler goes by "open_", and an older page's call of "open" gives way
// to it, the user's own code kept.
TEST(InsertPageEventCode, AnOlderCallOfATitleNoHandlerReachesGivesWay) {
  ProgramState state;
  state.event_marks = {{gb("开发窗口"), 0, gb("√ 窗口创建完毕")}};
  // Plain ASCII, so it needs no conversion. In an inline handler names are looked up on the
  // document before the window, so open() there means document.open and not a function of the
  // page.
  const Text page = "<BODY onload=\"a(); open();\">\r\n";
  const PageLines lines(page);
  // The a() in front is the user's and stays, while the old call is replaced where it stood
  // instead of a second one being added beside it.
  EXPECT_EQ(apply_patch(lines, insert_page_event_code(state, EN, "open", lines)),
            "<BODY onload=\"a(); open_();\">\r\n" + script_skeleton(EN, SkeletonForm::inserted, "open"));
  // The comparison above uses script_skeleton on its expected side and would accept any name
  // there. This pins the function name, so that it matches the call in the body tag.
  EXPECT_NE(script_skeleton(EN, SkeletonForm::inserted, "open").find("function open_() {"), std::string::npos);
}

}  // namespace
}  // namespace corvane
