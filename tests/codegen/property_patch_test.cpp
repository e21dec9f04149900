// Property edits carried into the page source in place: every kind's
// properties in both modes over generated pages (with event attributes,
// and each edit done twice giving the page of the first),
// the Chinese-mode edits of pages written in English, and small hand-edited
// pages for the frame's edge cases, the safe values, the lines a request
// inserts or drops, and the page's own body line.
#include "codegen/property_patch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/generate_cn_fixture.h"
#include "codegen/generate_en_fixture.h"
#include "codegen/line_changes.h"
#include "model/kind_table.h"

namespace corvane {
namespace {

using K = ComponentKind;
using P = PatchProperty;
using testing::LineChange;
using testing::with_changes;

// The mode is the language a request is made in, not the language of the page: tests below also
// run kCn on pages with English tags and kEn on pages with Chinese ones.
constexpr PageMode kCn = PageMode::chinese;
constexpr PageMode kEn = PageMode::english;

// The pages the generators write for their fixture designs, events included.
const Text& generated_page(PageMode mode) {
  // Both pages are loaded on the first call, whichever mode is asked for, and live until the
  // program ends. Callers may therefore keep the returned reference, and no test may change the
  // page behind it.
  static const Text cn = testing_cn::load_expected_page("page_events.txt");
  static const Text en = testing::load_expected_en_page("page_with_events.txt");
  return mode == kCn ? cn : en;
}

// Runs one request from start to end and returns the new page, leaving `page` as it was. Name and
// value come in as UTF-8 and are converted here. `cells` matters only to requests that rebuild a
// line, such as a button type or an input mode.
Text patched(const Text& page, K kind, PageMode mode, const char* name, P property, const char* value,
             const PatchCells& cells = {}) {
  // The patch is computed from these lines and applied to the same ones, so the object is named
  // instead of being built twice.
  const PageLines lines(page);
  return apply_patch(lines, patch_component_property(lines, kind, mode, gb(name), {property, gb(value)}, cells));
}

// Failure output in readable text.
std::string show(const Text& page) { return utf8(page); }

// One key edit on a generated page: `line` (whole lines, UTF-8) becomes
// `line` with every `from` replaced by `to`.
struct KeyCase {
  K kind;
  const char* name;
  // The property also decides where the edit lands: a label's width stands in its style rule, a
  // button's in the style of its input tag, a picture's in an attribute of its own.
  P property;
  const char* value;
  // May span several lines joined by "\r\n" when the edited text alone would not tell which place
  // is meant, or when lines are inserted.
  const char* line;
  // Has to occur in `line` only where the edit belongs, since each occurrence is replaced. "\n标签1"
  // with its leading line feed, for instance, matches the caption line of "<DIV id=标签1>\r\n标签1"
  // but not the id.
  const char* from;
  const char* to;
};

// The whole page is compared, not only the edited line, so a request that disturbs anything
// elsewhere fails as well. The table states the expected change by hand, and the expectation never
// goes through the patch code.
void expect_key_cases(const Text& page, PageMode mode, const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    // The replacement is done on page text and turned back to UTF-8, the form in which the changed
    // lines are handed over. Replacing each occurrence is needed for a combo box caption, which
    // stands in every option line: "标题=城市" occurs twice in the case for 组合框1, and both become
    // "标题=省份".
    const std::string after = utf8(replace_all(gb(c.line), gb(c.from), gb(c.to)));
    const Text expected = with_changes(page, {{c.line, after.c_str()}});
    const Text once = patched(page, c.kind, mode, c.name, c.property, c.value);
    EXPECT_EQ(show(once), show(expected)) << c.name << " " << c.value;
    // The second run starts from the result of the first, not from `page`. That catches edits that
    // insert something: a second request for a link has to find the wrapper just written, and a
    // second request for a hidden player the attribute, instead of adding another.
    EXPECT_EQ(show(patched(once, c.kind, mode, c.name, c.property, c.value)), show(once)) << "again " << c.name;
  }
}

// The lines of the generated pages that the tables below edit.
constexpr const char* kCnSubmit =
    "<输入域 类型=提交按钮 标题=提交 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮1();\" 鼠标移入=\"按钮1();\" >";
// Rows and columns are attributes of the tag while width and height sit inside its style, so each
// of the four must change without touching the other three. The runs of blanks must survive too.
constexpr const char* kCnArea = "<文字区块  行数=3 列数=20 样式=宽度:200px;高度:60px; 获得焦点=\"编辑框3();\" >";
// The event attribute follows 循环播放 directly, which fixes the place of an inserted 隐藏画面: after the
// loop attribute and before the event.
constexpr const char* kCnMedia =
    "<多媒体   宽度=80   高度=40  路径=\"媒体地址\"  开始时间=1   音量=20  风格=正常面板  自动播放=真  循环播放=假 "
    "单击鼠标=\"播放器1();\" >";
constexpr const char* kCnFont = "<设置文字  颜色=#FF0000  字体=宋体 大小=3 单击鼠标=\"文本框1();\" >";
// Many keys here share words or values: 边框=1 beside 边框颜色, 间距=1 beside 距离=1, and two colours that
// are both #000000. An edit that matched only part of a key, or the value alone, would change the
// wrong attribute and fail the comparison.
constexpr const char* kCnTable =
    "<表格  宽度=300  高度=60  边框=1   间距=1  距离=1  边框颜色=#0000FF  左上颜色=#000000  右下颜色=#000000  "
    "背景颜色=#FFFFFF 双击鼠标=\"表格1();\" >";
// The description is unquoted and the path quoted. A new description with a blank, "山 水", has to
// gain quotes, while a new path keeps the ones it has.
constexpr const char* kCnPicture = "<图片  宽度=120   高度=90  说明=风景  路径=\"pic/a.jpg\" 双击鼠标=\"图片框2();\" >";

// The rows cover the different places a value can stand in: the style rule (左边:150px;), the style
// inside a tag (高度:30px;), a plain attribute (宽度=100), a quoted attribute (路径), and the text of
// the element itself for a label's caption. Button types and input modes rebuild whole lines and
// have tests of their own below.
TEST(PropertyPatch, EveryPropertyOfEveryKindIsEditedInPlaceInAChinesePage) {
  const Text& page = generated_page(kCn);
  // Two rows add something that was not there. The link for 标签1 puts an opening and a closing line
  // around "欢迎", while 标签2 already has a link and only its address changes. The hidden row writes
  // "  隐藏画面=真", with two blanks before it like its neighbours. A label's caption is element text,
  // so "你好 世界" is written without quotes.
  expect_key_cases(
      page, kCn,
      {
          {K::label, "标签1", P::left, "35", "左边:150px; 上边:10px; 宽度:100px; 高度:30px;", "左边:150", "左边:35"},
          {K::label, "标签2", P::height, "44", "左边:150px; 上边:50px; 宽度:100px; 高度:30px;", "高度:30", "高度:44"},
          {K::label, "标签1", P::caption, "你好 世界", "欢迎", "欢迎", "你好 世界"},
          {K::label, "标签2", P::caption, "主页", "首页", "首页", "主页"},
          {K::label, "标签1", P::link, "http://c.cn/?q=1", "<定义元素 身份=标签1>\r\n欢迎\r\n</定义元素>", "欢迎",
           "<链接 超链接=\"http://c.cn/?q=1\">\r\n欢迎\r\n</链接>"},
          {K::label, "标签2", P::link, "b.html", "<链接 超链接=\"http://a.cn/\">", "\"http://a.cn/\"", "\"b.html\""},
          {K::button, "按钮1", P::width, "90", kCnSubmit, "宽度:80", "宽度:90"},
          {K::button, "按钮2", P::top, "55", "左边:300px; 上边:50px;", "上边:50", "上边:55"},
          {K::button, "按钮2", P::caption, "好的", "<输入域 类型=普通按钮 标题=确定 样式=宽度:80px;高度:30px; >",
           "标题=确定", "标题=好的"},
          {K::edit_box, "编辑框1", P::height, "22",
           "<输入域 类型=单行输入 标题=你好&#13;&#10;第二行 样式=宽度:120px;高度:20px; 单击鼠标=\"编辑框1();\" >",
           "高度:20", "高度:22"},
          {K::edit_box, "编辑框3", P::width, "210", kCnArea, "宽度:200", "宽度:210"},
          {K::edit_box, "编辑框3", P::height, "61", kCnArea, "高度:60", "高度:61"},
          {K::edit_box, "编辑框3", P::rows, "5", kCnArea, "行数=3", "行数=5"},
          {K::edit_box, "编辑框3", P::columns, "30", kCnArea, "列数=20", "列数=30"},
          {K::picture_box, "图片框1", P::width, "101", "<图片  宽度=100   高度=80  说明=XXX  路径=\"XXX\" >",
           "宽度=100", "宽度=101"},
          {K::picture_box, "图片框2", P::description, "山 水", kCnPicture, "说明=风景", "说明=\"山 水\""},
          {K::picture_box, "图片框2", P::picture_path, "pic/my b.jpg", kCnPicture, "\"pic/a.jpg\"", "\"pic/my b.jpg\""},
          {K::picture_box, "图片框2", P::link, "http://d.cn/", "<链接 超链接=\"http://b.cn/\">", "b.cn", "d.cn"},
          {K::radio_button, "男", P::width, "66", "左边:80px; 上边:150px; 宽度:60px; 高度:20px;", "宽度:60", "宽度:66"},
          {K::check_box, "東沖", P::left, "95", "左边:90px; 上边:180px; 宽度:70px; 高度:20px;", "左边:90", "左边:95"},
          {K::combo_box, "组合框2", P::height, "25", "<组合框 名称=无标题 样式=宽度:100px;高度:20px; >", "高度:20",
           "高度:25"},
          {K::combo_box, "组合框1", P::caption, "省份", "<选项  标题=城市 >\r\n北京\r\n<选项  标题=城市 >\r\n東京",
           "标题=城市", "标题=省份"},
          {K::player, "播放器1", P::width, "81", kCnMedia, "宽度=80", "宽度=81"},
          {K::player, "播放器1", P::media_path, "mv/a b.avi", kCnMedia, "\"媒体地址\"", "\"mv/a b.avi\""},
          {K::player, "播放器1", P::start_time, "3", kCnMedia, "开始时间=1", "开始时间=3"},
          {K::player, "播放器1", P::volume, "50", kCnMedia, "音量=20", "音量=50"},
          {K::player, "播放器1", P::control_style, "播放按钮", kCnMedia, "风格=正常面板", "风格=播放按钮"},
          {K::player, "播放器1", P::autostart, "假", kCnMedia, "自动播放=真", "自动播放=假"},
          {K::player, "播放器1", P::loop, "真", kCnMedia, "循环播放=假", "循环播放=真"},
          {K::player, "播放器1", P::hidden, "真", kCnMedia, "循环播放=假 ", "循环播放=假  隐藏画面=真 "},
          {K::text_box, "文本框1", P::width, "201", "左边:10px; 上边:240px; 宽度:200px; 高度:80px;", "宽度:200",
           "宽度:201"},
          {K::text_box, "文本框1", P::text_colour, "#00FF00", kCnFont, "颜色=#FF0000", "颜色=#00FF00"},
          {K::text_box, "文本框1", P::font_face, "黑体", kCnFont, "字体=宋体", "字体=黑体"},
          {K::text_box, "文本框1", P::font_size, "5", kCnFont, "大小=3", "大小=5"},
          {K::table, "表格1", P::top, "210", "左边:400px; 上边:200px;", "上边:200", "上边:210"},
          {K::table, "表格1", P::width, "320", kCnTable, "宽度=300", "宽度=320"},
          {K::table, "表格1", P::height, "70", kCnTable, "高度=60", "高度=70"},
          {K::table, "表格1", P::border, "2", kCnTable, "边框=1", "边框=2"},
          {K::table, "表格1", P::cell_spacing, "3", kCnTable, "间距=1", "间距=3"},
          {K::table, "表格1", P::frame_spacing, "4", kCnTable, "距离=1", "距离=4"},
          {K::table, "表格1", P::border_colour, "#111111", kCnTable, "边框颜色=#0000FF", "边框颜色=#111111"},
          {K::table, "表格1", P::light_border_colour, "#222222", kCnTable, "左上颜色=#000000", "左上颜色=#222222"},
          {K::table, "表格1", P::dark_border_colour, "#333333", kCnTable, "右下颜色=#000000", "右下颜色=#333333"},
          {K::table, "表格1", P::background_colour, "#444444", kCnTable, "背景颜色=#FFFFFF", "背景颜色=#444444"},
          {K::rectangle_bar, "矩形条1", P::background_colour, "#123456",
           "左边:10px; 上边:350px; 宽度:300px; 高度:10px; 背景颜色:#00FF00;", "#00FF00", "#123456"},
          {K::rectangle_bar, "矩形条1", P::height, "12",
           "左边:10px; 上边:350px; 宽度:300px; 高度:10px; 背景颜色:#00FF00;", "高度:10", "高度:12"},
      });
}

// One event key is English and the other Chinese. Both have to come through an edit unchanged.
constexpr const char* kEnButton =
    "<INPUT type=Button  value=确定 style=width:80px;height:30px; onclick=\"按钮1();\" 按下某键=\"按钮1();\" >";
constexpr const char* kEnArea =
    "<TEXTAREA  rows=3 cols=20 style=width:160px;height:60px; onfocus=\"编辑框3();\" ondblclick=\"编辑框3();\" >";
constexpr const char* kEnImage = "<IMG  width=100  height=80  alt=XXX  src=\"XXX\" onclick=\"图片框1();\" >";
// The control style is held as an English word, so a request with the Chinese item 停止按钮 has to be
// translated to stopbutton before it is written.
constexpr const char* kEnMedia =
    "<EMBED  width=200  height=100  src=\"媒体地址\"  starttime=1   volume=20 controls=console autostart=true "
    "loop=false >";
constexpr const char* kEnFont = "<FONT  color=#000000  face=默认 size=默认 ondblclick=\"文本框2();\" >";
// The three border colours hold the same value and their keys begin with the same letters, so
// matching a key by its beginning would be seen here.
constexpr const char* kEnTable =
    "<TABLE  width=100  height=60  border=2   cellspacing=0  framespacing=0  bordercolor=#000000  "
    "bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFF00 ondblclick=\"表格2();\" >";

// In English mode the choice words are translated as well as the keys: 停止按钮 becomes stopbutton,
// 正常面板 becomes console, and 真 and 假 become true and false. Free text such as a caption is written
// as given, apart from the escaping and quoting that an attribute needs.
TEST(PropertyPatch, EveryPropertyOfEveryKindIsEditedInPlaceInAnEnglishPage) {
  const Text& page = generated_page(kEn);
  // The description a"b has no blank but still needs quotes because of the quote mark inside it,
  // and comes out as "a&quot;b". The combo box caption changes all three option lines. An inserted
  // hidden attribute takes one blank before it here, where the Chinese page takes two. The link of
  // 图片框2 starts as an empty pair of quotes, which is an existing link to edit and not a missing
  // one.
  expect_key_cases(
      page, kEn,
      {
          {K::label, "标签1", P::width, "90", "left:200px; top:10px; width:80px; height:20px;", "width:80", "width:90"},
          {K::label, "标签1", P::caption, "新", "<DIV id=标签1>\r\n标签1", "\n标签1", "\n新"},
          {K::label, "标签2", P::caption, "首 页", "主页 链接", "主页 链接", "首 页"},
          {K::label, "标签1", P::link, "x.html", "<DIV id=标签1>\r\n标签1\r\n</DIV>", "\n标签1\r\n",
           "\n<A href=\"x.html\">\r\n标签1\r\n</A>\r\n"},
          {K::label, "标签2", P::link, "y.html", "<A href=\"page.html?a=1\">", "page.html?a=1", "y.html"},
          {K::button, "按钮1", P::caption, "好", kEnButton, "value=确定", "value=好"},
          {K::button, "按钮2", P::height, "33",
           "<INPUT type=Submit value=提交 style=width:80px;height:30px; onmouseover=\"按钮2();\" >", "height:30",
           "height:33"},
          {K::edit_box, "编辑框1", P::width, "130",
           "<INPUT type=Text value=你好&#13;&#10;第二行 style=width:120px;height:24px; onclick=\"编辑框1();\" >",
           "width:120", "width:130"},
          {K::edit_box, "编辑框3", P::height, "70", kEnArea, "height:60", "height:70"},
          {K::edit_box, "编辑框3", P::rows, "4", kEnArea, "rows=3", "rows=4"},
          {K::edit_box, "编辑框3", P::columns, "25", kEnArea, "cols=20", "cols=25"},
          {K::picture_box, "图片框1", P::height, "81", kEnImage, "height=80", "height=81"},
          {K::picture_box, "图片框1", P::description, "a\"b", kEnImage, "alt=XXX", "alt=\"a&quot;b\""},
          {K::picture_box, "图片框1", P::picture_path, "p/q.png", kEnImage, "src=\"XXX\"", "src=\"p/q.png\""},
          {K::picture_box, "图片框2", P::link, "http://e.cn/", "<A href=\"\">", "\"\"", "\"http://e.cn/\""},
          {K::radio_button, "女", P::top, "155", "left:100px; top:150px; width:60px; height:20px;", "top:150",
           "top:155"},
          {K::check_box, "记住我", P::width, "90", "left:100px; top:180px; width:80px; height:20px;", "width:80",
           "width:90"},
          {K::combo_box, "组合框1", P::width, "130", "<SELECT name=无标题 style=width:120px;height:24px; >",
           "width:120", "width:130"},
          {K::combo_box, "组合框2", P::caption, "City",
           "<OPTION  value=城市 >\r\n北京\r\n<OPTION  value=城市 >\r\n上海\r\n<OPTION  value=城市 >", "value=城市",
           "value=City"},
          {K::player, "播放器1", P::width, "201", kEnMedia, "width=200", "width=201"},
          {K::player, "播放器1", P::media_path, "v/c d.mp4", kEnMedia, "\"媒体地址\"", "\"v/c d.mp4\""},
          {K::player, "播放器1", P::start_time, "9", kEnMedia, "starttime=1", "starttime=9"},
          {K::player, "播放器1", P::volume, "30", kEnMedia, "volume=20", "volume=30"},
          {K::player, "播放器1", P::control_style, "停止按钮", kEnMedia, "controls=console", "controls=stopbutton"},
          {K::player, "播放器1", P::autostart, "假", kEnMedia, "autostart=true", "autostart=false"},
          {K::player, "播放器1", P::loop, "真", kEnMedia, "loop=false", "loop=true"},
          {K::player, "播放器1", P::hidden, "真", kEnMedia, "loop=false >", "loop=false hidden=true >"},
          // An empty old value ends at the blank right after the key.
          {K::player, "播放器3", P::control_style, "正常面板",
           "<EMBED  width=200  height=40  src=\"b.wav\"  starttime=0   volume=50 controls= autostart=false "
           "loop=false hidden=true >",
           "controls= ", "controls=console "},
          {K::text_box, "文本框2", P::text_colour, "#0000FF", kEnFont, "color=#000000", "color=#0000FF"},
          {K::text_box, "文本框2", P::font_face, "Arial Black", kEnFont, "face=默认", "face=\"Arial Black\""},
          {K::text_box, "文本框2", P::font_size, "4", kEnFont, "size=默认", "size=4"},
          {K::table, "表格2", P::left, "331", "left:330px; top:300px;", "left:330", "left:331"},
          {K::table, "表格2", P::width, "110", kEnTable, "width=100", "width=110"},
          {K::table, "表格2", P::border, "0", kEnTable, "border=2", "border=0"},
          {K::table, "表格2", P::cell_spacing, "2", kEnTable, "cellspacing=0", "cellspacing=2"},
          {K::table, "表格2", P::frame_spacing, "3", kEnTable, "framespacing=0", "framespacing=3"},
          {K::table, "表格2", P::border_colour, "#111111", kEnTable, "bordercolor=#000000 ", "bordercolor=#111111 "},
          {K::table, "表格2", P::light_border_colour, "#222222", kEnTable, "bordercolorlight=#000000",
           "bordercolorlight=#222222"},
          {K::table, "表格2", P::dark_border_colour, "#333333", kEnTable, "bordercolordark=#000000",
           "bordercolordark=#333333"},
          {K::table, "表格2", P::background_colour, "#FFFFFF", kEnTable, "bgcolor=#FFFF00", "bgcolor=#FFFFFF"},
          {K::rectangle_bar, "矩形条1", P::background_colour, "#ABCDEF",
           "left:10px; top:470px; width:420px; height:8px; background-color:#0000FF;", "#0000FF", "#ABCDEF"},
      });
}

// Chinese mode recognises the English spelling of a key but replaces key and value together, so
// left:200 becomes 左边:35. Tag names and the other attributes stay English, and the page ends up
// with both languages on one line. The second run of each case then has to find the Chinese key it
// wrote itself.
TEST(PropertyPatch, ChineseModeEditsAnEnglishPageAndWritesItsOwnKeys) {
  // One English key can turn into different Chinese ones, and it is the kind that decides: value=
  // becomes 标题= both for a button and for an option line, and bgcolor= in a tag becomes 背景颜色=
  // while background-color: in a rule becomes 背景颜色:.
  expect_key_cases(
      generated_page(kEn), kCn,
      {
          {K::label, "标签1", P::left, "35", "left:200px; top:10px; width:80px; height:20px;", "left:200", "左边:35"},
          {K::label, "标签2", P::link, "z.html", "<A href=\"page.html?a=1\">", "href=\"page.html?a=1\"",
           "超链接=\"z.html\""},
          {K::button, "按钮1", P::caption, "好", kEnButton, "value=确定", "标题=好"},
          {K::edit_box, "编辑框3", P::height, "70", kEnArea, "height:60", "高度:70"},
          {K::picture_box, "图片框1", P::description, "x", kEnImage, "alt=XXX", "说明=x"},
          {K::radio_button, "女", P::height, "25", "left:100px; top:150px; width:60px; height:20px;", "height:20",
           "高度:25"},
          {K::combo_box, "组合框1", P::caption, "甲", "<OPTION  value=无标题 >", "value=无标题", "标题=甲"},
          {K::player, "播放器1", P::volume, "30", kEnMedia, "volume=20", "音量=30"},
          {K::text_box, "文本框2", P::text_colour, "#0000FF", kEnFont, "color=#000000", "颜色=#0000FF"},
          {K::table, "表格2", P::background_colour, "#FFFFFF", kEnTable, "bgcolor=#FFFF00", "背景颜色=#FFFFFF"},
          {K::rectangle_bar, "矩形条1", P::background_colour, "#123456",
           "left:10px; top:470px; width:420px; height:8px; background-color:#0000FF;", "background-color:#0000FF",
           "背景颜色:#123456"},
      });
}

// The reverse direction does not work: English mode does not look for Chinese keys, so these
// requests find nothing to edit. A label's caption is the exception because it has no key; it is
// the text line inside the element, and the element is found in either language.
TEST(PropertyPatch, EnglishModeLeavesAChinesePageAloneButALabelCaptionIsWrittenInEither) {
  const Text& page = generated_page(kCn);
  // The values are valid for their properties, including the two choice words, so it is the
  // language of the page and not a refused value that leaves it alone.
  const struct {
    K kind;
    const char* name;
    P property;
    const char* value;
  } untouched[] = {
      {K::label, "标签1", P::left, "1"},         {K::label, "标签2", P::link, "a"},
      {K::button, "按钮2", P::caption, "x"},     {K::button, "按钮1", P::button_type, "普通按钮"},
      {K::edit_box, "编辑框3", P::rows, "9"},    {K::edit_box, "编辑框1", P::input_mode, "多行输入"},
      {K::picture_box, "图片框2", P::link, "b"}, {K::combo_box, "组合框1", P::width, "9"},
      {K::player, "播放器1", P::volume, "9"},    {K::text_box, "文本框1", P::text_colour, "#000000"},
      {K::table, "表格1", P::border, "9"},       {K::rectangle_bar, "矩形条1", P::background_colour, "#000000"},
  };
  // Only the resulting page is compared. Whether the patch itself is empty is not asked here.
  for (const auto& c : untouched)
    EXPECT_EQ(show(patched(page, c.kind, kEn, c.name, c.property, c.value)), show(page)) << c.name;
  // The change is given with the opener line in front, which ties "欢迎" to 标签1. Only the second of
  // the two lines differs.
  EXPECT_EQ(show(patched(page, K::label, kEn, "标签1", P::caption, "新")),
            show(with_changes(page, {{"<定义元素 身份=标签1>\r\n欢迎", "<定义元素 身份=标签1>\r\n新"}})));
}

// --- Small pages -----------------------------------------------------------------

// A request on a small page written with "¶" line ends; `after` nullptr:
// the patch is empty (nothing is written at all).
struct PageCase {
  // Names the case in failure output. A text beginning with "..." continues the case before it, so
  // the order of the rows matters to a reader.
  const char* what;
  PageMode mode;
  K kind;
  const char* name;
  P property;
  const char* value;
  const char* before;
  // Null and a copy of `before` are different expectations. Null asks for an empty patch; a copy
  // of `before` only asks that the page is the same once the patch is applied, whatever the patch
  // holds.
  const char* after;
  // In order: caption, rows and columns, the values a rebuilt line takes when the request itself
  // does not carry them. {"", "1", "10"} gives 行数=1 列数=10 in a new text area. Empty for plain
  // edits.
  PatchCells cells = {};
};

// Turns a literal from the tables into a page. Each line, the last included, must end with "¶" and
// a line feed; otherwise the conversion gives an empty page.
Text pilcrow(const char* utf8_page) {
  const Text page = testing::pilcrow_page(utf8_page);
  // Without this check a mistyped table row would go unnoticed or fail obscurely, since the empty
  // page would simply be patched or compared. It reports the literal and lets the test go on. An
  // empty literal fails here as well.
  EXPECT_FALSE(page.empty()) << utf8_page;
  return page;
}

// Like expect_key_cases, but with the full page before and after written out, which allows
// malformed pages and expectations of no patch at all.
void expect_page_cases(const std::vector<PageCase>& cases) {
  for (const PageCase& c : cases) {
    const Text before = pilcrow(c.before);
    const PageLines lines(before);
    const PagePatch patch =
        patch_component_property(lines, c.kind, c.mode, gb(c.name), {c.property, gb(c.value)}, c.cells);
    if (c.after == nullptr) {
      // On failure the patched page is printed, which shows what the unwanted patch would have
      // done.
      EXPECT_TRUE(patch.empty()) << c.what << "\n" << show(apply_patch(lines, patch));
    } else {
      const Text once = apply_patch(lines, patch);
      EXPECT_EQ(show(once), show(pilcrow(c.after))) << c.what;
      // The same request again leaves the page as it is.
      const PageLines again(once);
      // The repeat needs lines built from the result, because a patch belongs to the lines it was
      // computed from. It gets the same cells, so a rebuilt line has to come out identical the
      // second time.
      EXPECT_EQ(show(apply_patch(again, patch_component_property(again, c.kind, c.mode, gb(c.name),
                                                                 {c.property, gb(c.value)}, c.cells))),
                show(once))
          << "again " << c.what;
    }
  }
}

// The cases mark the limits of the search for a rule, a key and a value. A rule runs from the last
// opener before the first closer, so with "#按钮1 {" written twice only the second 左边 changes.
// Within a rule the first of two equal keys is taken. Names and keys must match whole: 标签1 is not
// found in 标签10, nor left: in margin-left:.
TEST(PropertyPatch, TheFrameFindsTheRuleAndTheKeyAsTheLineEngineDoes) {
  // A value is replaced only when its terminator belongs to the same declaration. In "左边:10;
  // 上边:20px;" the next px is that of 上边; reading up to it would take "10; 上边:20" as the value and
  // lose the second declaration, so the line stays. Whether a block is edited without a style rule
  // depends on the kind: a button's is, a table's is not, and a combo box's is in English mode
  // only. For a table the opening of the rule is enough, even when the rule never closes.
  expect_page_cases({
      {"a rule on one line", kCn, K::button, "按钮1", P::left, "35", "#按钮1 { 左边:10px; 上边:20px; }¶\n",
       "#按钮1 { 左边:35px; 上边:20px; }¶\n"},
      {"a second opener before the closer starts the rule", kCn, K::button, "按钮1", P::left, "35",
       "#按钮1 {¶\n左边:1px;¶\n#按钮1 {¶\n左边:2px;¶\n }¶\n", "#按钮1 {¶\n左边:1px;¶\n#按钮1 {¶\n左边:35px;¶\n }¶\n"},
      {"only the first of a key twice", kCn, K::label, "标签1", P::left, "35", "#标签1 { 左边:1px; 左边:2px; }¶\n",
       "#标签1 { 左边:35px; 左边:2px; }¶\n"},
      {"px before the key ends nothing", kCn, K::label, "标签1", P::left, "35",
       "#标签1 {¶\n上边:2px; 左边:10px;¶\n }¶\n", "#标签1 {¶\n上边:2px; 左边:35px;¶\n }¶\n"},
      {"the Chinese key replaces the English one", kCn, K::label, "标签1", P::top, "40", "#标签1 {¶\ntop:12px;¶\n }¶\n",
       "#标签1 {¶\n上边:40px;¶\n }¶\n"},
      {"English mode knows no Chinese key", kEn, K::label, "标签1", P::top, "40", "#标签1 {¶\n上边:12px;¶\n }¶\n",
       "#标签1 {¶\n上边:12px;¶\n }¶\n"},
      {"a key without its terminator stays", kCn, K::label, "标签1", P::left, "35", "#标签1 {¶\n左边:10¶\n }¶\n",
       "#标签1 {¶\n左边:10¶\n }¶\n"},
      {"... as does one whose declaration ends before a px", kCn, K::label, "标签1", P::left, "35",
       "#标签1 {¶\n左边:10; 上边:20px;¶\n }¶\n", "#标签1 {¶\n左边:10; 上边:20px;¶\n }¶\n"},
      {"... or a colour without its semicolon", kEn, K::rectangle_bar, "矩形条1", P::background_colour, "#000000",
       "#矩形条1 { background-color:#FFFFFF }¶\n", "#矩形条1 { background-color:#FFFFFF }¶\n"},
      {"keys are whole", kEn, K::label, "标签1", P::left, "35", "#标签1 { margin-left:3px; left:10px; }¶\n",
       "#标签1 { margin-left:3px; left:35px; }¶\n"},
      {"颜色= is not inside 背景颜色=", kCn, K::text_box, "文本框1", P::text_colour, "#00FF00",
       "#文本框1 { }¶\n<定义元素 身份=文本框1>¶\n<设置文字 背景颜色=#FFFFFF 颜色=#000000 >¶\n</定义元素>¶\n",
       "#文本框1 { }¶\n<定义元素 身份=文本框1>¶\n<设置文字 背景颜色=#FFFFFF 颜色=#00FF00 >¶\n</定义元素>¶\n"},
      {"names are whole", kCn, K::label, "标签1", P::left, "35",
       "#标签10 {¶\n左边:1px;¶\n }¶\n#标签1 {¶\n左边:2px;¶\n }¶\n",
       "#标签10 {¶\n左边:1px;¶\n }¶\n#标签1 {¶\n左边:35px;¶\n }¶\n"},
      {"a block without its closer", kCn, K::label, "标签1", P::caption, "新", "<定义元素 身份=标签1>¶\n旧¶\n",
       "<定义元素 身份=标签1>¶\n旧¶\n"},
      {"without a rule a table's block is not looked for", kCn, K::table, "表格1", P::width, "9",
       "<定义元素 身份=表格1>¶\n<表格 宽度=1 >¶\n</定义元素>¶\n",
       "<定义元素 身份=表格1>¶\n<表格 宽度=1 >¶\n</定义元素>¶\n"},
      {"a button's block is found without a rule", kCn, K::button, "按钮1", P::caption, "是",
       "<定义元素 身份=按钮1>¶\n<输入域 类型=普通按钮 标题=否 样式=宽度:8px; >¶\n</定义元素>¶\n",
       "<定义元素 身份=按钮1>¶\n<输入域 类型=普通按钮 标题=是 样式=宽度:8px; >¶\n</定义元素>¶\n"},
      {"an English combo box is edited without a rule", kEn, K::combo_box, "组合框1", P::width, "90",
       "<DIV id=组合框1>¶\n<SELECT name=a style=width:10px; >¶\n</DIV>¶\n",
       "<DIV id=组合框1>¶\n<SELECT name=a style=width:90px; >¶\n</DIV>¶\n"},
      {"a Chinese combo box is not", kCn, K::combo_box, "组合框1", P::width, "90",
       "<DIV id=组合框1>¶\n<SELECT name=a style=width:10px; >¶\n</DIV>¶\n",
       "<DIV id=组合框1>¶\n<SELECT name=a style=width:10px; >¶\n</DIV>¶\n"},
      {"a rule without its closer still opens the block", kCn, K::table, "表格1", P::width, "9",
       "#表格1 {¶\n左边:1px;¶\n<定义元素 身份=表格1>¶\n<表格 宽度=1 >¶\n</定义元素>¶\n",
       "#表格1 {¶\n左边:1px;¶\n<定义元素 身份=表格1>¶\n<表格 宽度=9 >¶\n</定义元素>¶\n"},
      {"... but its left is not edited", kCn, K::table, "表格1", P::left, "9",
       "#表格1 {¶\n左边:1px;¶\n<定义元素 身份=表格1>¶\n<表格 宽度=1 >¶\n</定义元素>¶\n",
       "#表格1 {¶\n左边:1px;¶\n<定义元素 身份=表格1>¶\n<表格 宽度=1 >¶\n</定义元素>¶\n"},
      {"a kind without the property", kCn, K::radio_button, "单选框1", P::caption, "x", "#单选框1 { }¶\n", nullptr},
  });
}

// The patch can change the page even if it edits nothing: a request for a property the kind has
// ends the last line, whether or not the named component is there.
TEST(PropertyPatch, APageWithoutItsLastLineEndGetsOneFromAnyRequestOfTheKind) {
  // Built with gb and explicit line ends, because the "¶" form cannot express a page whose last
  // line has no end.
  const Text without_end = gb("#标签1 {\r\n左边:2px;\r\n }");
  // No component is called 标签9, so the added line end is the whole difference.
  EXPECT_EQ(show(patched(without_end, K::label, kCn, "标签9", P::left, "5")), show(without_end + "\r\n"));
  EXPECT_EQ(show(patched(without_end, K::label, kCn, "标签1", P::left, "5")),
            show(gb("#标签1 {\r\n左边:5px;\r\n }\r\n")));
  // A request the kind has no row for writes nothing at all.
  EXPECT_TRUE(patch_component_property(PageLines(without_end), K::label, kCn, gb("标签1"), {P::volume, "5"}).empty());
}

// The button block the value tests edit, with the caption `caption`.
std::string button_page(const char* caption) {
  // The caption is inserted exactly as given, so the caller passes it in its written form, with
  // quotes and escapes already in place. The result is in the "¶" form and still has to go through
  // pilcrow.
  return std::string("#按钮1 {¶\n }¶\n<定义元素 身份=按钮1>¶\n<输入域 类型=普通按钮 标题=") + caption +
         " 样式=宽度:80px; >¶\n</定义元素>¶\n";
}

// Two separate steps are tested. Markup characters, double quotes and line breaks become character
// references; then quotes are put around a value that is empty or holds a blank, a form feed, an
// equals sign or a quote mark of either sort. So "a>b" becomes a&gt;b without quotes, and "a & b"
// becomes "a &amp; b" with them. A line break needs none, as nothing of it is left after escaping.
TEST(PropertyPatch, ValuesAreWrittenSafelyAndOldQuotedValuesAreReplacedWhole) {
  const struct {
    const char* value;
    // Includes the surrounding quotes where the value needs them, because it is put straight into
    // the page line.
    const char* written;
  } cases[] = {
      {"OK Go", "\"OK Go\""},
      {"a>b", "a&gt;b"},
      {"say \"hi\"", "\"say &quot;hi&quot;\""},
      {"<go>", "&lt;go&gt;"},
      {"a & b", "\"a &amp; b\""},
      {"a=b", "\"a=b\""},
      {"两\r\n行", "两&#13;&#10;行"},
      {"", "\"\""},
      {"a\fb", "\"a\fb\""},
      {"'x'", "\"'x'\""},
      {"简单", "简单"},
  };
  for (const auto& c : cases) {
    const Text before = pilcrow(button_page("确定").c_str());
    EXPECT_EQ(show(patched(before, K::button, kCn, "按钮1", P::caption, c.value)),
              show(pilcrow(button_page(c.written).c_str())))
        << c.value;
    // The written value is replaced whole by the next edit.
    const Text quoted = pilcrow(button_page(c.written).c_str());
    // An old value in quotes must be read up to its closing quote. Ending it at the first blank
    // would turn 标题="OK Go" into 标题=好 followed by a stray Go".
    EXPECT_EQ(show(patched(quoted, K::button, kCn, "按钮1", P::caption, "好")),
              show(pilcrow(button_page("好").c_str())))
        << c.written;
  }
  // An unquoted old value ends at a blank or before ">", whichever comes first. In "<A href=a>标签
  // 一</A>" the first blank lies in the caption, so looking for a blank alone would swallow "a>标签".
  // With neither on the line, as in "音量=20" at a line end, the end is unknown and nothing is
  // written.
  expect_page_cases({
      {"an old path with a blank", kCn, K::picture_box, "图片框1", P::picture_path, "c.jpg",
       "#图片框1 { }¶\n<定义元素 身份=图片框1>¶\n<图片 宽度=1 路径=\"a b.jpg\" >¶\n</定义元素>¶\n",
       "#图片框1 { }¶\n<定义元素 身份=图片框1>¶\n<图片 宽度=1 路径=\"c.jpg\" >¶\n</定义元素>¶\n"},
      {"a value ends before > when no blank follows", kEn, K::text_box, "文本框1", P::font_size, "4",
       "#文本框1 { }¶\n<DIV id=文本框1>¶\n<FONT size=2>¶\n</DIV>¶\n",
       "#文本框1 { }¶\n<DIV id=文本框1>¶\n<FONT size=4>¶\n</DIV>¶\n"},
      {"... and before > when the line goes on after it", kEn, K::label, "标签1", P::link, "b",
       "<DIV id=标签1>¶\n<A href=a>标签 一</A>¶\n</DIV>¶\n", "<DIV id=标签1>¶\n<A href=\"b\">标签 一</A>¶\n</DIV>¶\n"},
      {"an attribute without an end stays", kCn, K::player, "播放器1", P::volume, "9",
       "#播放器1 { }¶\n<定义元素 身份=播放器1>¶\n<多媒体 音量=20¶\n</定义元素>¶\n",
       "#播放器1 { }¶\n<定义元素 身份=播放器1>¶\n<多媒体 音量=20¶\n</定义元素>¶\n"},
  });
}

// English mode takes a choice in either language, 假 or false, and writes the English word; a word
// it cannot place gives an empty patch. Chinese mode writes a control style as it stands, even one
// English mode refuses, such as 大面板. Button types and input modes are checked in Chinese mode too,
// where Reset is refused.
TEST(PropertyPatch, AChoiceWordIsWrittenInThePagesLanguageAndAnyOtherWordChangesNothing) {
  const char* media_cn =
      "#播放器1 { }¶\n<定义元素 身份=播放器1>¶\n<多媒体 风格=正常面板 自动播放=真 >¶\n</定义元素>¶\n";
  const char* media_en = "#播放器1 { }¶\n<DIV id=播放器1>¶\n<EMBED controls=console autostart=true >¶\n</DIV>¶\n";
  // The rows hold bare pointers into the strings that button_page returns. Those temporaries live
  // until this whole call ends; moving the table into a variable of its own would leave the
  // pointers dangling.
  expect_page_cases({
      {"English truth", kEn, K::player, "播放器1", P::autostart, "假", media_en,
       "#播放器1 { }¶\n<DIV id=播放器1>¶\n<EMBED controls=console autostart=false >¶\n</DIV>¶\n"},
      {"an English truth word", kEn, K::player, "播放器1", P::autostart, "false", media_en,
       "#播放器1 { }¶\n<DIV id=播放器1>¶\n<EMBED controls=console autostart=false >¶\n</DIV>¶\n"},
      {"no truth word", kEn, K::player, "播放器1", P::autostart, "也许", media_en, nullptr},
      {"a style word", kEn, K::player, "播放器1", P::control_style, "暂停按钮", media_en,
       "#播放器1 { }¶\n<DIV id=播放器1>¶\n<EMBED controls=pausecutton autostart=true >¶\n</DIV>¶\n"},
      {"a control word", kEn, K::player, "播放器1", P::control_style, "smallconsole", media_en,
       "#播放器1 { }¶\n<DIV id=播放器1>¶\n<EMBED controls=smallconsole autostart=true >¶\n</DIV>¶\n"},
      {"no style word", kEn, K::player, "播放器1", P::control_style, "大面板", media_en, nullptr},
      {"Chinese mode writes the item as it is", kCn, K::player, "播放器1", P::control_style, "大面板", media_cn,
       "#播放器1 { }¶\n<定义元素 身份=播放器1>¶\n<多媒体 风格=大面板 自动播放=真 >¶\n</定义元素>¶\n"},
      {"a button type of the other language", kCn, K::button, "按钮1", P::button_type, "Reset",
       button_page("确定").c_str(), nullptr},
      {"no button type", kEn, K::button, "按钮1", P::button_type, "图片按钮", button_page("确定").c_str(), nullptr},
      {"no input mode", kCn, K::edit_box, "编辑框1", P::input_mode, "两行输入", "#编辑框1 { }¶\n", nullptr},
  });
}

// A player's hidden attribute hides it whatever its value, so it stands only
// while true: in pages the generators write today (none for a shown player)
// and in older pages that carry it with the false word.
TEST(PropertyPatch, APlayersHiddenAttributeStandsOnlyWhileTrue) {
  // The text is put directly after loop=false and brings its own leading blank, so an empty text
  // gives exactly the line of a shown player. This is also the place where an inserted attribute
  // is expected.
  auto en = [](const char* attributes) {
    return "#播放器1 { }¶\n<DIV id=播放器1>¶\n<EMBED  width=200 autostart=true loop=false" + std::string(attributes) +
           " >¶\n</EMBED>¶\n</DIV>¶\n";
  };
  // Here the leading gap is two blanks, as between the other attributes of the Chinese tag.
  auto cn = [](const char* attributes) {
    return "#播放器1 { }¶\n<定义元素 身份=播放器1>¶\n<多媒体   宽度=200  自动播放=真  循环播放=假" +
           std::string(attributes) + " >¶\n</多媒体>¶\n</定义元素>¶\n";
  };
  // The table keeps pointers to these pages, so they are held in named strings. Each serves both
  // as a starting page and as an expected result.
  const std::string en_old_false = en(" hidden=false"), en_true = en(" hidden=true"), en_none = en("");
  // With an event attribute after loop, the insertion has to go between the two and not simply
  // before ">".
  const std::string en_events = en(" onclick=\"播放器1();\""),
                    en_events_true = en(" hidden=true onclick=\"播放器1();\"");
  const std::string cn_old_false = cn("  隐藏画面=假"), cn_true = cn("  隐藏画面=真"), cn_none = cn("");
  const std::string cn_events = cn(" 单击鼠标=\"播放器1();\""),
                    cn_events_true = cn("  隐藏画面=真 单击鼠标=\"播放器1();\"");
  // Has no loop attribute to insert after, so the attribute goes right behind the tag's name:
  // "<EMBED hidden=true src=a.wav >".
  const char* en_bare = "#播放器1 { }¶\n<DIV id=播放器1>¶\n<EMBED src=a.wav >¶\n</DIV>¶\n";
  // Setting true edits an existing attribute in place or inserts one. Setting false removes the
  // attribute together with the blanks before it, so dropping " hidden=false" gives the line of a
  // shown player to the character. Chinese mode also removes an English attribute, but inserts its
  // own 隐藏画面=真 even in an English page. If the old value has an opening quote and no closing one,
  // its extent is unknown and the line is left alone.
  expect_page_cases({
      {"old page: true replaces the false word", kEn, K::player, "播放器1", P::hidden, "真", en_old_false.c_str(),
       en_true.c_str()},
      {"old page: false drops the attribute", kEn, K::player, "播放器1", P::hidden, "假", en_old_false.c_str(),
       en_none.c_str()},
      {"an English false word drops it too", kEn, K::player, "播放器1", P::hidden, "false", en_true.c_str(),
       en_none.c_str()},
      {"new page: true inserts it after loop", kEn, K::player, "播放器1", P::hidden, "真", en_none.c_str(),
       en_true.c_str()},
      {"new page: false changes nothing", kEn, K::player, "播放器1", P::hidden, "假", en_none.c_str(), en_none.c_str()},
      {"inserted before the event attributes", kEn, K::player, "播放器1", P::hidden, "true", en_events.c_str(),
       en_events_true.c_str()},
      {"without loop, after the tag's name", kEn, K::player, "播放器1", P::hidden, "真", en_bare,
       "#播放器1 { }¶\n<DIV id=播放器1>¶\n<EMBED hidden=true src=a.wav >¶\n</DIV>¶\n"},
      {"no truth word", kEn, K::player, "播放器1", P::hidden, "也许", en_old_false.c_str(), nullptr},
      {"Chinese old page: true", kCn, K::player, "播放器1", P::hidden, "真", cn_old_false.c_str(), cn_true.c_str()},
      {"Chinese old page: false", kCn, K::player, "播放器1", P::hidden, "假", cn_old_false.c_str(), cn_none.c_str()},
      {"Chinese new page: true", kCn, K::player, "播放器1", P::hidden, "真", cn_none.c_str(), cn_true.c_str()},
      {"Chinese new page: false", kCn, K::player, "播放器1", P::hidden, "假", cn_none.c_str(), cn_none.c_str()},
      {"Chinese, before the event attributes", kCn, K::player, "播放器1", P::hidden, "真", cn_events.c_str(),
       cn_events_true.c_str()},
      {"Chinese mode: an English page's false attribute dropped", kCn, K::player, "播放器1", P::hidden, "假",
       en_old_false.c_str(), en_none.c_str()},
      {"Chinese mode: inserted in its own words in an English page", kCn, K::player, "播放器1", P::hidden, "真",
       en_none.c_str(), en("  隐藏画面=真").c_str()},
      {"an old value with no end stays", kEn, K::player, "播放器1", P::hidden, "假",
       "#播放器1 { }¶\n<DIV id=播放器1>¶\n<EMBED loop=false hidden=\"false¶\n</DIV>¶\n",
       "#播放器1 { }¶\n<DIV id=播放器1>¶\n<EMBED loop=false hidden=\"false¶\n</DIV>¶\n"},
  });
}

// --- Lines inserted and dropped -------------------------------------------------------

TEST(PropertyPatch, AButtonTypeRebuildsItsInputLinesAndInsertsOrDropsItsFormLine) {
  // This form line ends in " >", while one that the patch inserts ends in "> " with a blank after
  // the bracket. The two spellings tell a kept form line from a newly written one.
  const char* submit_cn =
      "<定义元素 身份=按钮1>¶\n<表单 名称=xxx 提交地址=xxx 方式=post >¶\n"
      "<输入域 类型=提交按钮 标题=提交 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮1();\" >¶\n</定义元素>¶\n";
  const char* plain_cn =
      "<定义元素 身份=按钮1>¶\n<输入域 类型=普通按钮 标题=发送 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮1();\" >¶\n"
      "</定义元素>¶\n";
  const char* submit_en =
      "<DIV id=按钮1>¶\n<FORM name=xxx action=xxx method=post >¶\n"
      "<INPUT type=Submit value=提交 style=width:80px;height:30px; >¶\n</DIV>¶\n";
  // The caption differs from the one in submit_cn on purpose: the rebuilt line takes its caption
  // from the cells, so 提交 turns into 发送.
  const PatchCells send{gb("发送"), {}, {}};
  // A rebuilt input line gets a new type and caption and keeps everything from its style on,
  // events included; without a style, what follows the old caption is kept. With two input lines
  // in a block both are rebuilt, each with its own style: 宽度:8px and 高度:9px stay apart while both
  // captions become c. Only a submit button has a form line. An existing one is reused even if the
  // button was not a submit button before, and changing to another type removes it.
  expect_page_cases({
      {"ordinary drops the form", kCn, K::button, "按钮1", P::button_type, "普通按钮", submit_cn, plain_cn, send},
      {"submit inserts a form line after the opener", kCn, K::button, "按钮1", P::button_type, "提交按钮", plain_cn,
       "<定义元素 身份=按钮1>¶\n<表单 名称=xxx 提交地址=xxx 方式=post > ¶\n"
       "<输入域 类型=提交按钮 标题=发送 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮1();\" >¶\n</定义元素>¶\n",
       send},
      {"submit again writes no second form line",
       kCn,
       K::button,
       "按钮1",
       P::button_type,
       "提交按钮",
       submit_cn,
       submit_cn,
       {gb("提交"), {}, {}}},
      {"a form whose button is not submit yet",
       kCn,
       K::button,
       "按钮1",
       P::button_type,
       "提交按钮",
       "<定义元素 身份=按钮1>¶\n<表单 名称=xxx >¶\n<输入域 类型=普通按钮 标题=a 样式=宽度:8px; >¶\n</定义元素>¶\n",
       "<定义元素 身份=按钮1>¶\n<表单 名称=xxx >¶\n<输入域 类型=提交按钮 标题=a 样式=宽度:8px; >¶\n</定义元素>¶\n",
       {gb("a"), {}, {}}},
      {"English reset",
       kEn,
       K::button,
       "按钮1",
       P::button_type,
       "撤销按钮",
       submit_en,
       "<DIV id=按钮1>¶\n<INPUT type=Reset value=好 style=width:80px;height:30px; >¶\n</DIV>¶\n",
       {gb("好"), {}, {}}},
      {"English submit",
       kEn,
       K::button,
       "按钮1",
       P::button_type,
       "提交按钮",
       "<DIV id=按钮1>¶\n<INPUT type=Button  value=OK style=width:8px; >¶\n</DIV>¶\n",
       "<DIV id=按钮1>¶\n<FORM name=xxx action=xxx method=post > ¶\n<INPUT type=Submit value=OK style=width:8px; >¶\n"
       "</DIV>¶\n",
       {"OK", {}, {}}},
      {"every input line of the block",
       kCn,
       K::button,
       "按钮1",
       P::button_type,
       "撤销按钮",
       "<定义元素 身份=按钮1>¶\n<输入域 类型=普通按钮 标题=a 样式=宽度:8px; >¶\n<输入域 类型=普通按钮 标题=b 样式=高度:9px; >¶\n"
       "</定义元素>¶\n",
       "<定义元素 身份=按钮1>¶\n<输入域 类型=撤销按钮 标题=c 样式=宽度:8px; >¶\n<输入域 类型=撤销按钮 标题=c 样式=高度:9px; >¶\n"
       "</定义元素>¶\n",
       {gb("c"), {}, {}}},
      {"a line without a style keeps its line",
       kCn,
       K::button,
       "按钮1",
       P::button_type,
       "撤销按钮",
       "<定义元素 身份=按钮1>¶\n<输入域 类型=普通按钮 标题=确定 onclick=f()>¶\n</定义元素>¶\n",
       "<定义元素 身份=按钮1>¶\n<输入域 类型=撤销按钮 标题=好 onclick=f()>¶\n</定义元素>¶\n",
       {gb("好"), {}, {}}},
  });
}

// These pages have no style rule, as a label's block is found without one. The caption is the
// first text line after the opener, or after the link line if there is one; later lines such as
// 第二行 belong to the page's author and stay.
TEST(PropertyPatch, ALabelLinkIsWrappedAroundTheCaptionOrEditedWithItsQuotes) {
  // Wrapping needs the opener and closer on lines of their own. An empty block of two lines gets a
  // link with nothing in it, while a block written on one line has no place for the new lines and
  // stays unchanged. An emptied caption leaves its empty line standing.
  expect_page_cases({
      {"a link line kept in quotes", kCn, K::label, "标签1", P::link, "new page.html",
       "<定义元素 身份=标签1>¶\n<链接 超链接=\"old.html\">¶\n旧¶\n</链接>¶\n</定义元素>¶\n",
       "<定义元素 身份=标签1>¶\n<链接 超链接=\"new page.html\">¶\n旧¶\n</链接>¶\n</定义元素>¶\n"},
      {"a link opened on the opener line", kEn, K::label, "标签1", P::link, "b",
       "<DIV id=标签1><A href=\"a\">¶\n标签1¶\n</A></DIV>¶\n", "<DIV id=标签1><A href=\"b\">¶\n标签1¶\n</A></DIV>¶\n"},
      {"a block of two lines", kCn, K::label, "标签1", P::link, "a", "<定义元素 身份=标签1>¶\n</定义元素>¶\n",
       "<定义元素 身份=标签1>¶\n<链接 超链接=\"a\">¶\n</链接>¶\n</定义元素>¶\n"},
      {"a block of one line", kCn, K::label, "标签1", P::link, "a", "<定义元素 身份=标签1>x</定义元素>¶\n",
       "<定义元素 身份=标签1>x</定义元素>¶\n"},
      {"the caption line only, after a link", kCn, K::label, "标签1", P::caption, "新",
       "<定义元素 身份=标签1>¶\n<链接 超链接=\"a\">¶\n旧¶\n</链接>¶\n第二行¶\n</定义元素>¶\n",
       "<定义元素 身份=标签1>¶\n<链接 超链接=\"a\">¶\n新¶\n</链接>¶\n第二行¶\n</定义元素>¶\n"},
      {"the caption line only, without a link", kCn, K::label, "标签1", P::caption, "新",
       "<定义元素 身份=标签1>¶\n旧¶\n<换行>第二行¶\n</定义元素>¶\n",
       "<定义元素 身份=标签1>¶\n新¶\n<换行>第二行¶\n</定义元素>¶\n"},
      {"an empty caption keeps its line", kCn, K::label, "标签1", P::caption, "",
       "<定义元素 身份=标签1>¶\n旧¶\n</定义元素>¶\n", "<定义元素 身份=标签1>¶\n¶\n</定义元素>¶\n"},
  });
}

// For a picture's link both "XXX" and an empty value mean no link, so either removes the wrapper.
// For any other value an existing link is edited and a missing one is added.
TEST(PropertyPatch, APictureLinkIsWrappedAroundThePictureEditedOrDropped) {
  const char* bare =
      "#图片框1 { }¶\n<定义元素 身份=图片框1>¶\n<图片 宽度=1 路径=\"a.jpg\" >¶\n</图片>¶\n</定义元素>¶\n";
  // The same picture as in `bare` with a link around it: wrapping leads from one to the other and
  // dropping leads back, to the character.
  const char* linked =
      "#图片框1 { }¶\n<定义元素 身份=图片框1>¶\n<链接 超链接=\"http://a.cn/\">¶\n<图片 宽度=1 路径=\"a.jpg\" >¶\n"
      "</图片>¶\n</链接>¶\n</定义元素>¶\n";
  const char* english =
      "#图片框1 { }¶\n<DIV id=图片框1>¶\n<A href=\"a\">¶\n<IMG src=\"x\" >¶\n</IMG>¶\n</A>¶\n</DIV>¶\n";
  // The closing link line goes after the picture's closer, or straight after the picture line when
  // there is no closer. Dropping takes out whole lines, so a link that shares its line with the
  // picture stays; removing that line would remove the picture too. Chinese mode finds an English
  // link and changes only the attribute: <A href="a"> becomes <A 超链接="b">, with the tag and its
  // closer left in English.
  expect_page_cases({
      {"wrapped", kCn, K::picture_box, "图片框1", P::link, "http://a.cn/", bare, linked},
      {"edited", kCn, K::picture_box, "图片框1", P::link, "b c.html", linked,
       "#图片框1 { }¶\n<定义元素 身份=图片框1>¶\n<链接 超链接=\"b c.html\">¶\n<图片 宽度=1 路径=\"a.jpg\" >¶\n"
       "</图片>¶\n</链接>¶\n</定义元素>¶\n"},
      {"dropped by XXX", kCn, K::picture_box, "图片框1", P::link, "XXX", linked, bare},
      {"dropped by an empty link", kCn, K::picture_box, "图片框1", P::link, "", linked, bare},
      {"XXX without a link", kCn, K::picture_box, "图片框1", P::link, "XXX", bare, bare},
      {"English dropped", kEn, K::picture_box, "图片框1", P::link, "", english,
       "#图片框1 { }¶\n<DIV id=图片框1>¶\n<IMG src=\"x\" >¶\n</IMG>¶\n</DIV>¶\n"},
      {"a link sharing its line stays", kEn, K::picture_box, "图片框1", P::link, "XXX",
       "#图片框1 { }¶\n<DIV id=图片框1>¶\n<A href=\"a\"><IMG src=\"x\" ></A>¶\n</DIV>¶\n",
       "#图片框1 { }¶\n<DIV id=图片框1>¶\n<A href=\"a\"><IMG src=\"x\" ></A>¶\n</DIV>¶\n"},
      {"Chinese mode finds an English link", kCn, K::picture_box, "图片框1", P::link, "b", english,
       "#图片框1 { }¶\n<DIV id=图片框1>¶\n<A 超链接=\"b\">¶\n<IMG src=\"x\" >¶\n</IMG>¶\n</A>¶\n</DIV>¶\n"},
      {"wrapped without a picture closer", kEn, K::picture_box, "图片框1", P::link, "a",
       "#图片框1 { }¶\n<DIV id=图片框1>¶\n<IMG src=\"x\" >¶\n</DIV>¶\n",
       "#图片框1 { }¶\n<DIV id=图片框1>¶\n<A href=\"a\">¶\n<IMG src=\"x\" >¶\n</DIV>¶\n"},
  });
}

// Switching moves the box's text between two places: an attribute of the input tag and the lines
// inside the text area. The text comes from the page itself and not from the cells. Style and
// event attributes move along with the tag.
TEST(PropertyPatch, AnEditBoxKeepsItsTextAcrossModeSwitches) {
  const char* single =
      "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<输入域 类型=单行输入 标题=abc 样式=宽度:100px;高度:20px; >¶\n</定义元素>¶\n";
  // Rows and columns exist only in this form. They come from the cells on the way in and are lost
  // on the way back to `single`.
  const char* area =
      "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<文字区块 行数=1 列数=10 样式=宽度:100px;高度:20px; >¶\nabc¶\n</文字区块>¶\n"
      "</定义元素>¶\n";
  const char* spaced_area =
      "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<文字区块 行数=1 样式=宽度:1px; >¶\na b¶\n</文字区块>¶\n</定义元素>¶\n";
  // Two text lines, which have to be joined by &#13;&#10; in the attribute and split there again,
  // and an event attribute that must survive the change of tag.
  const char* area_en =
      "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<TEXTAREA  rows=3 cols=20 style=width:160px; onfocus=\"f();\" >¶\n第一行¶\n第二行¶\n"
      "</TEXTAREA>¶\n</DIV>¶\n";
  // The caption cell is left empty to show that the text does not come from there.
  const PatchCells one_by_ten{{}, "1", "10"};
  // Escapes already in the text are kept and raw brackets are escaped, so "a<b> &amp;" becomes
  // "a&lt;b&gt; &amp;" and its brackets cannot close the tag. Going back, the colon of 宽度:5px; in
  // a text line is written as &#58;, so that a later width edit cannot take the text for the tag's
  // style. An empty text writes no caption attribute at all. Without the text area's closer a
  // width edit is refused but a height edit is made. Asking for several lines twice gives an empty
  // patch.
  expect_page_cases({
      {"single-line text becomes the text area's", kCn, K::edit_box, "编辑框1", P::input_mode, "多行输入", single, area,
       one_by_ten},
      {"and comes back", kCn, K::edit_box, "编辑框1", P::input_mode, "单行输入", area, single},
      {"a text with a blank comes back in quotes", kCn, K::edit_box, "编辑框1", P::input_mode, "单行输入", spaced_area,
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<输入域 类型=单行输入 标题=\"a b\" 样式=宽度:1px; >¶\n</定义元素>¶\n"},
      {"password keeps it", kCn, K::edit_box, "编辑框1", P::input_mode, "密码方式", single,
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<输入域 类型=密码方式 标题=abc 样式=宽度:100px;高度:20px; >¶\n"
       "</定义元素>¶\n"},
      {"English back to one line: every line in the value, no stray text", kEn, K::edit_box, "编辑框1", P::input_mode,
       "单行输入", area_en,
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<INPUT type=Text value=第一行&#13;&#10;第二行 style=width:160px; onfocus=\"f();\" >¶\n"
       "</DIV>¶\n"},
      {"... and back to the lines",
       kEn,
       K::edit_box,
       "编辑框1",
       P::input_mode,
       "多行输入",
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<INPUT type=Text value=第一行&#13;&#10;第二行 style=width:160px; >¶\n</DIV>¶\n",
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<TEXTAREA rows=3 cols=20 style=width:160px; >¶\n第一行¶\n第二行¶\n</TEXTAREA>¶\n"
       "</DIV>¶\n",
       {{}, "3", "20"}},
      {"a two-line text holding a style's words and an escape survives the round trip", kCn, K::edit_box, "编辑框1",
       P::input_mode, "单行输入",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<文字区块 行数=2 列数=10 样式=宽度:1px; >¶\n甲 &lt;b&gt;¶\n乙 宽度:5px;¶\n"
       "</文字区块>¶\n</定义元素>¶\n",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<输入域 类型=单行输入 标题=\"甲 &lt;b&gt;&#13;&#10;乙 宽度:5px;\" 样式=宽度:1px; >¶\n"
       "</定义元素>¶\n"},
      {"a text area line holding a tag's brackets cannot end the input tag", kEn, K::edit_box, "编辑框1", P::input_mode,
       "单行输入",
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<TEXTAREA rows=1 style=width:1px; >¶\na<b> &amp;¶\n</TEXTAREA>¶\n</DIV>¶\n",
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<INPUT type=Text value=\"a&lt;b&gt; &amp;\" style=width:1px; >¶\n</DIV>¶\n"},
      {"... and back, a line that holds a style's words never taken for them",
       kCn,
       K::edit_box,
       "编辑框1",
       P::input_mode,
       "多行输入",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<输入域 类型=单行输入 标题=\"甲 &lt;b&gt;&#13;&#10;乙 宽度:5px;\" 样式=宽度:1px; >¶\n"
       "</定义元素>¶\n",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<文字区块 行数=2 列数=10 样式=宽度:1px; >¶\n甲 &lt;b&gt;¶\n乙 宽度&#58;5px;¶\n"
       "</文字区块>¶\n</定义元素>¶\n",
       {{}, "2", "10"}},
      {"English to a text area",
       kEn,
       K::edit_box,
       "编辑框1",
       P::input_mode,
       "多行输入",
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<INPUT type=Password style=width:9px; >¶\n</DIV>¶\n",
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<TEXTAREA rows=4 cols=30 style=width:9px; >¶\n</TEXTAREA>¶\n</DIV>¶\n",
       {{}, "4", "30"}},
      {"a line without a style", kCn, K::edit_box, "编辑框1", P::input_mode, "多行输入",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<输入域 类型=单行输入 标题=x>¶\n</定义元素>¶\n",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<文字区块 行数=1 列数=10 >¶\nx¶\n</文字区块>¶\n</定义元素>¶\n",
       one_by_ten},
      {"Chinese mode converts only a Chinese input line", kCn, K::edit_box, "编辑框1", P::input_mode, "多行输入",
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<INPUT type=Text style=width:9px; >¶\n</DIV>¶\n",
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<INPUT type=Text style=width:9px; >¶\n</DIV>¶\n", one_by_ten},
      {"multi-line twice writes nothing", kCn, K::edit_box, "编辑框1", P::input_mode, "多行输入", area, nullptr,
       one_by_ten},
      // An empty box carries no text attribute, as a newly placed one does.
      {"an empty password box to one line", kCn, K::edit_box, "编辑框1", P::input_mode, "单行输入",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<输入域 类型=密码方式 样式=宽度:100px;高度:20px; >¶\n</定义元素>¶\n",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<输入域 类型=单行输入 样式=宽度:100px;高度:20px; >¶\n</定义元素>¶\n"},
      {"an empty text area to one line", kEn, K::edit_box, "编辑框1", P::input_mode, "单行输入",
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<TEXTAREA  rows=1 cols=10 style=width:9px; >¶\n</TEXTAREA>¶\n</DIV>¶\n",
       "#编辑框1 { }¶\n<DIV id=编辑框1>¶\n<INPUT type=Text style=width:9px; >¶\n</DIV>¶\n"},
      {"a text area of one empty line to a password", kCn, K::edit_box, "编辑框1", P::input_mode, "密码方式",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<文字区块 行数=1 列数=10 样式=宽度:9px; >¶\n¶\n</文字区块>¶\n"
       "</定义元素>¶\n",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<输入域 类型=密码方式 样式=宽度:9px; >¶\n</定义元素>¶\n"},
      {"rows without a text area write nothing", kCn, K::edit_box, "编辑框1", P::rows, "5", single, nullptr},
      {"width of a text area without its closer stays", kCn, K::edit_box, "编辑框1", P::width, "5",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<文字区块 行数=1 样式=宽度:1px;高度:2px; >¶\n</定义元素>¶\n",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<文字区块 行数=1 样式=宽度:1px;高度:2px; >¶\n</定义元素>¶\n"},
      {"... its height is rewritten", kCn, K::edit_box, "编辑框1", P::height, "5",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<文字区块 行数=1 样式=宽度:1px;高度:2px; >¶\n</定义元素>¶\n",
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<文字区块 行数=1 样式=宽度:1px;高度:5px; >¶\n</定义元素>¶\n"},
      {"single-line width in the input line", kCn, K::edit_box, "编辑框1", P::width, "120", single,
       "#编辑框1 { }¶\n<定义元素 身份=编辑框1>¶\n<输入域 类型=单行输入 标题=abc 样式=宽度:120px;高度:20px; >¶\n</定义元素>¶\n"},
  });
}

// The box in both pages holds a caption of two lines, so the round trip has to split it into text
// lines and join it again. The final page must match to the character, event attributes included.
TEST(PropertyPatch, GeneratedEditBoxesSwitchModeAndBackToTheSameLines) {
  for (PageMode mode : {kCn, kEn}) {
    const Text& page = generated_page(mode);
    // Used on the way to the text area. The input line has neither rows nor columns, so none of
    // this may remain after the way back.
    const PatchCells cells{{}, gb("3"), gb("20")};
    // The single-line box with text, through a text area and back.
    const Text multi = patched(page, K::edit_box, mode, "编辑框1", P::input_mode, "多行输入", cells);
    // Without this check the test would also pass if neither switch did anything.
    EXPECT_NE(multi, page);
    EXPECT_EQ(show(patched(multi, K::edit_box, mode, "编辑框1", P::input_mode, "单行输入", cells)), show(page));
  }
}

// --- The page's body line --------------------------------------------------------------

TEST(PropertyPatch, ThePagesBackgroundColourAndPictureAreWrittenInItsBodyLine) {
  // Page properties go through patch_page_property, which takes no component name and no cells.
  // The rows cover the background colour and picture in the body tag and the title in the head. A
  // new colour goes in front of the other attributes, a new picture behind the colour and ahead of
  // the events, and emptying the picture removes the attribute.
  const struct {
    const char* what;
    PageMode mode;
    P property;
    const char* value;
    // May hold only the lines that matter; neither a body line nor a title is required. A title is
    // searched for only ahead of the body tag, so one that follows it does not count.
    const char* before;
    const char* after;  // nullptr: no patch
  } cases[] = {
      {"colour replaced", kCn, P::background_colour, "#00FF00", "<内容 背景颜色=#FFFFFF>¶\n",
       "<内容 背景颜色=#00FF00>¶\n"},
      {"English colour", kEn, P::background_colour, "#00FF00", "<BODY bgcolor=#FFFFFF onload=\"f();\">¶\n",
       "<BODY bgcolor=#00FF00 onload=\"f();\">¶\n"},
      {"Chinese colour in an English body", kCn, P::background_colour, "#00FF00", "<BODY bgcolor=#FFFFFF>¶\n",
       "<BODY 背景颜色=#00FF00>¶\n"},
      {"colour added first", kCn, P::background_colour, "#010203", "<内容 背景图片=\"a.jpg\" 单击鼠标=\"f();\">¶\n",
       "<内容 背景颜色=#010203 背景图片=\"a.jpg\" 单击鼠标=\"f();\">¶\n"},
      {"picture added after the colour", kCn, P::picture_path, "img/b g.jpg", "<内容 背景颜色=#FFFFFF>¶\n",
       "<内容 背景颜色=#FFFFFF 背景图片=\"img/b g.jpg\">¶\n"},
      {"picture added to a bare body", kEn, P::picture_path, "b.jpg", "<HTML>¶\n<BODY>¶\n</BODY>¶\n",
       "<HTML>¶\n<BODY background=\"b.jpg\">¶\n</BODY>¶\n"},
      {"picture replaced whole", kCn, P::picture_path, "c.jpg", "<内容 背景图片=\"a b.jpg\" 背景颜色=#FFFFFF>¶\n",
       "<内容 背景图片=\"c.jpg\" 背景颜色=#FFFFFF>¶\n"},
      {"the first body line", kEn, P::background_colour, "#000000", "<BODY>¶\n<BODY>¶\n",
       "<BODY bgcolor=#000000>¶\n<BODY>¶\n"},
      {"no body line", kEn, P::background_colour, "#000000", "<内容>¶\n", nullptr},
      // The real body tag, found as the page events find it: never one that a
      // script's string or a comment holds, over as many lines as it runs.
      {"not the body tag of a script's string", kCn, P::background_colour, "#FF0000",
       "<脚本>¶\n变量 s = \"<内容>\";¶\n</脚本>¶\n<内容>¶\n</内容>¶\n",
       "<脚本>¶\n变量 s = \"<内容>\";¶\n</脚本>¶\n<内容 背景颜色=#FF0000>¶\n</内容>¶\n"},
      {"not the body tag of a comment", kEn, P::picture_path, "b.jpg",
       "<!-- <BODY bgcolor=#FFFFFF> -->¶\n<BODY bgcolor=#000000>¶\n",
       "<!-- <BODY bgcolor=#FFFFFF> -->¶\n<BODY bgcolor=#000000 background=\"b.jpg\">¶\n"},
      {"a body tag over two lines", kEn, P::background_colour, "#00FF00",
       "<body onload=\"f();\"¶\n      BGCOLOR=#FFFFFF>x¶\n", "<body onload=\"f();\"¶\n      bgcolor=#00FF00>x¶\n"},
      {"a key inside another attribute's value", kCn, P::background_colour, "#00FF00",
       "<内容 单击鼠标=\"背景颜色=1\">¶\n", "<内容 背景颜色=#00FF00 单击鼠标=\"背景颜色=1\">¶\n"},
      {"a page with no body tag but a script's", kCn, P::background_colour, "#00FF00",
       "<脚本>¶\nx = \"<内容>\";¶\n</脚本>¶\n", nullptr},
      {"picture emptied", kCn, P::picture_path, "", "<内容 背景颜色=#FFFFFF 背景图片=\"a b.jpg\" 单击鼠标=\"f();\">¶\n",
       "<内容 背景颜色=#FFFFFF 单击鼠标=\"f();\">¶\n"},
      {"no picture to empty", kEn, P::picture_path, "", "<BODY bgcolor=#FFFFFF>¶\n", nullptr},
      {"not a page property", kCn, P::left, "x", "<内容>¶\n", nullptr},
      // The title: the text of the page's title element, escaped as the page
      // generators write it, in either tag language.
      {"title replaced", kCn, P::caption, "我的页面", "<开头>¶\n<标题>无标题</标题>¶\n</开头>¶\n<内容>¶\n",
       "<开头>¶\n<标题>我的页面</标题>¶\n</开头>¶\n<内容>¶\n"},
      {"English title escaped", kEn, P::caption, "a<b & c>", "<HEAD>¶\n<TITLE>无标题</TITLE>¶\n</HEAD>¶\n<BODY>¶\n",
       "<HEAD>¶\n<TITLE>a&lt;b &amp; c&gt;</TITLE>¶\n</HEAD>¶\n<BODY>¶\n"},
      {"title's line breaks dropped", kEn, P::caption, "a\r\nb", "<TITLE>x</TITLE>¶\n", "<TITLE>ab</TITLE>¶\n"},
      {"an English title in Chinese mode, its line kept", kCn, P::caption, "新", "  <title>x</title> <meta>¶\n",
       "  <title>新</title> <meta>¶\n"},
      {"a title over two lines", kEn, P::caption, "c", "<TITLE>a¶\nb</TITLE>¶\n<BODY>¶\n",
       "<TITLE>c</TITLE>¶\n<BODY>¶\n"},
      {"an emptied title", kCn, P::caption, "", "<标题>x</标题>¶\n", "<标题></标题>¶\n"},
      {"no title in a comment or after the body", kEn, P::caption, "y",
       "<!-- <TITLE>x</TITLE> -->¶\n<BODY>¶\n<TITLE>x</TITLE>¶\n", nullptr},
      {"a title never closed", kEn, P::caption, "y", "<TITLE>x¶\n<BODY>¶\n", nullptr},
      {"the title already so", kCn, P::caption, "a&b", "<标题>a&amp;b</标题>¶\n", nullptr},
  };
  // Each request runs once here. A title that already reads as asked is a row of its own and gives
  // an empty patch, not a rewrite of the same text.
  for (const auto& c : cases) {
    const Text before = pilcrow(c.before);
    const PageLines lines(before);
    const PagePatch patch = patch_page_property(lines, c.mode, {c.property, gb(c.value)});
    // A tag that is not found, a title never closed, a property pages do not have and a value that
    // changes nothing all end the same way, with an empty patch.
    if (c.after == nullptr) EXPECT_TRUE(patch.empty()) << c.what;
    else EXPECT_EQ(show(apply_patch(lines, patch)), show(pilcrow(c.after))) << c.what;
  }
  // On the generated pages.
  EXPECT_EQ(show(apply_patch(PageLines(generated_page(kCn)), patch_page_property(PageLines(generated_page(kCn)), kCn,
                                                                                 {P::picture_path, gb("新 图.jpg")}))),
            show(replace_all(generated_page(kCn), gb("背景图片=\"bg.jpg\""), gb("背景图片=\"新 图.jpg\""))));
  // The title line of each generated page, as a rebuild with the new title writes it.
  for (const auto& [mode, title_line] :
       {std::pair{kCn, "<标题>示例页</标题>"}, std::pair{kEn, "<TITLE>测试页面</TITLE>"}}) {
    const PageLines lines(generated_page(mode));
    // The new title is given here in its escaped form, 新&amp;页, while the request below passes the
    // plain 新&页. The comparison therefore also checks that the escaping is done once and not
    // twice.
    const std::string after =
        utf8(replace_all(gb(title_line), gb(mode == kCn ? "示例页" : "测试页面"), gb("新&amp;页")));
    EXPECT_EQ(show(apply_patch(lines, patch_page_property(lines, mode, {P::caption, gb("新&页")}))),
              show(with_changes(generated_page(mode), {{title_line, after.c_str()}})));
  }
}

// The same caption can mean different things: 颜色 is the text colour of a text box but the
// background of a rectangle bar, and 标题 can be edited for a label but not for a radio button. The
// kind therefore goes into both lookups.
TEST(PropertyPatch, GridRowsNameTheirProperty) {
  const struct {
    K kind;
    // Has to be spelled exactly as the grid shows it. The player's 路径： ends in a full-width colon,
    // unlike the picture box's 路径.
    const char* row;
    // Empty for a row that exists in the grid but has no edit in the page source, such as 可视 of a
    // label or 行高 of a table.
    std::optional<P> property;
  } cases[] = {
      {K::label, "左边", P::left},
      {K::label, "标题", P::caption},
      {K::label, "超链接", P::link},
      {K::label, "可视", std::nullopt},
      {K::button, "按钮类型", P::button_type},
      {K::edit_box, "方式", P::input_mode},
      {K::edit_box, "列数", P::columns},
      {K::picture_box, "路径", P::picture_path},
      {K::radio_button, "标题", std::nullopt},
      {K::combo_box, "标题", P::caption},
      {K::player, "路径：", P::media_path},
      {K::player, "隐藏画面", P::hidden},
      {K::text_box, "颜色", P::text_colour},
      {K::table, "背景颜色", P::background_colour},
      {K::table, "行高", std::nullopt},
      {K::rectangle_bar, "颜色", P::background_colour},
      {K::rectangle_bar, "高度", P::height},
  };
  for (const auto& c : cases) {
    // First step, from the caption to the property the component holds. It must succeed for every
    // row in the table, including those with no patch property.
    const std::optional<P> held = property_of_caption(c.kind, c.row);
    // ASSERT and not EXPECT, because the next line dereferences the result. A missing property
    // ends the test here.
    ASSERT_TRUE(held.has_value()) << c.row;
    // Second step, from the held property to the one a patch can write, or to nothing.
    EXPECT_EQ(patch_property_of(c.kind, *held), c.property) << c.row;
  }
}

}  // namespace
}  // namespace corvane
