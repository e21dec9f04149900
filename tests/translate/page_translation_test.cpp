// A Chinese-mode page as the page writers produce it, holding every tag,
// attribute, CSS property and value and script word that they write,
// translated whole and compared byte for byte with the standard page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "translate/html_translator.h"

namespace corvane {
namespace {

struct Line {
  const char* chinese;  // UTF-8
  const char* english;  // UTF-8, without the line end
};

// clang-format off
const std::vector<Line> kPage = {
    {"<文件声明>", "<HTML>"},
    {"<开头>", "<HEAD>"},
    {"<标题>无标题</标题>", "<TITLE>无标题</TITLE>"},
    // Style blocks: the rule's selector line has no ":" or ";" and stays.
    {"<样式表>", "<STYLE>"},
    {"#标签1 {", "#标签1 {"},
    {"定位:绝对定位;", "position:absolute;"},
    {"左边:10px; 上边:20px; 宽度:100px; 高度:30px;", "left:10px;top:20px;width:100px;height:30px;"},
    {" }", " }"},
    {"</样式表>", "</STYLE>"},
    {"<样式表>", "<STYLE>"},
    {"#矩形条1 {", "#矩形条1 {"},
    {"定位:绝对定位;", "position:absolute;"},
    {"左边:5px; 上边:8px; 宽度:60px; 高度:10px; 背景颜色:#FFFFFF;",
     "left:5px;top:8px;width:60px;height:10px;background-color:#FFFFFF;"},
    {" }", " }"},
    {"</样式表>", "</STYLE>"},
    {"</开头>", "</HEAD>"},
    // The page's background and a page event.
    {"<内容 背景颜色=#FF0000 背景图片=\"图片/背景.jpg\" 单击鼠标=\"主页();\">",
     "<BODY bgcolor=#FF0000 background=\"图片/背景.jpg\" onclick=\"主页();\"> "},
    {" <脚本 type=text/javascript> ", "<SCRIPT type=text/javascript> "},
    {"//<![CDATA[", "//<![CDATA["},
    {" 函数 主页() {", " function 主页() {"},
    // Full-width punctuation reaches the script translator folded.
    {" //在这里写你的调用内容，列如： alert(\"要提示的文本\")", " //在这里写你的调用内容,列如: alert(\"要提示的文本\")"},
    {" }", " }"},
    {" //]]>", " //]]>"},
    {"</脚本>", "</SCRIPT>"},
    // Edit boxes: single line, password, text area.
    {"<定义元素 身份=编辑框1>", "<DIV id=编辑框1> "},
    {"<输入域 类型=单行输入 标题=你好 样式=宽度:120px;高度:20px; >", "<INPUT type=Text value=你好 style=width:120px;height:20px; >"},
    {"</定义元素>", "</DIV>"},
    {"<定义元素 身份=编辑框2>", "<DIV id=编辑框2> "},
    {"<输入域 类型=密码方式 样式=宽度:120px;高度:20px; >", "<INPUT type=Password style=width:120px;height:20px; >"},
    {"</定义元素>", "</DIV>"},
    {"<定义元素 身份=编辑框3>", "<DIV id=编辑框3> "},
    {"<文字区块  行数=3 列数=20 样式=宽度:120px;高度:60px; >", "<TEXTAREA rows=3 cols=20 style=width:120px;height:60px; >"},
    {"第一行", "第一行"},
    {"", ""},
    {"</文字区块>", "</TEXTAREA>"},
    {"</定义元素>", "</DIV>"},
    // A label with a link.
    {"<定义元素 身份=标签1>", "<DIV id=标签1> "},
    {"<链接 超链接=\"http://www.example.cn/\">", "<A href=\"http://www.example.cn/\"> "},
    {"标签1", "标签1"},
    {"</链接>", "</A>"},
    {"</定义元素>", "</DIV>"},
    // Buttons of every type, a submit button with its form and an event.
    {"<定义元素 身份=按钮1>", "<DIV id=按钮1> "},
    {"<表单 名称=xxx 提交地址=xxx 方式=post >", "<FORM name=xxx action=xxx method=post >"},
    {"<输入域 类型=提交按钮 标题=按钮1 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮1();\" >",
     "<INPUT type=Submit value=按钮1 style=width:80px;height:30px; onclick=\"按钮1();\" >"},
    {"</定义元素>", "</DIV>"},
    {" <脚本 type=text/javascript> ", "<SCRIPT type=text/javascript> "},
    {"//<![CDATA[", "//<![CDATA["},
    {" 函数 按钮1() {", " function 按钮1() {"},
    {" }", " }"},
    {" //]]>", " //]]>"},
    {"</脚本>", "</SCRIPT>"},
    {"<输入域 类型=普通按钮 标题=按钮2 样式=宽度:80px;高度:30px; >", "<INPUT type=Button value=按钮2 style=width:80px;height:30px; >"},
    {"<输入域 类型=撤销按钮 标题=按钮3 样式=宽度:80px;高度:30px; >", "<INPUT type=Reset value=按钮3 style=width:80px;height:30px; >"},
    {"<输入域 类型=显示图片 标题=按钮4 样式=宽度:80px;高度:30px; >", "<INPUT type=Image value=按钮4 style=width:80px;height:30px; >"},
    {"<输入域 类型=文件上传 标题=按钮5 样式=宽度:80px;高度:30px; >", "<INPUT type=File value=按钮5 style=width:80px;height:30px; >"},
    {"<输入域 类型=隐藏域 标题=按钮6 样式=宽度:80px;高度:30px; >", "<INPUT type=Hidden value=按钮6 style=width:80px;height:30px; >"},
    // Radio buttons and check boxes.
    {"<输入域 类型=单选框 checked >", "<INPUT type=Radio checked >"},
    {"<输入域 类型=单选框 >", "<INPUT type=Radio >"},
    {"<输入域 类型=选择框 checked >", "<INPUT type=Checkbox checked >"},
    // A combo box.
    {"<组合框 名称=无标题 样式=宽度:80px;高度:20px; >", "<SELECT name=无标题 style=width:80px;height:20px; >"},
    {"<选项  标题=无标题 >", "<OPTION value=无标题 >"},
    {"项目", "项目"},
    {"</组合框>", "</SELECT>"},
    // A text box.
    {"<设置文字  颜色=#000000  字体=默认 大小=默认 >", "<FONT color=#000000 face=默认 size=默认 >"},
    {"第一行<换行> ", "第一行<BR>"},
    {"<换行> ", "<BR>"},
    {"</设置文字>", "</FONT>"},
    // A picture box with a link.
    {"<链接 超链接=\"XXX1\">", "<A href=\"XXX1\"> "},
    {"<图片  宽度=100  高度=80 说明=XXX  路径=\"XXX\" >", "<IMG width=100 height=80 alt=XXX src=\"XXX\" >"},
    {"</图片>", "</IMG>"},
    {"</链接>", "</A>"},
    // Players in every style.
    {"<多媒体   宽度=80   高度=40  路径=\"媒体地址\"  开始时间=1   音量=20  风格=正常面板  自动播放=真  循环播放=假  隐藏画面=假 >",
     "<EMBED width=80 height=40 src=\"媒体地址\" starttime=1 volume=20 controls=console autostart=true loop=false hidden=false >"},
    {"</多媒体>", "</EMBED>"},
    {"<多媒体   宽度=80   高度=40  路径=\"a.mp3\"  播放=真 风格=较小面板 >",
     "<EMBED width=80 height=40 src=\"a.mp3\" play=true controls=smallconsole >"},
    {"<多媒体 风格=播放按钮 >", "<EMBED controls=playbutton >"},
    {"<多媒体 风格=暂停按钮 >", "<EMBED controls=pausecutton >"},
    {"<多媒体 风格=停止按钮 >", "<EMBED controls=stopbutton >"},
    {"<多媒体 风格=音量按钮 >", "<EMBED controls=volumelever >"},
    // A table.
    {"<表格  宽度=300  高度=200  边框=1   间距=2  距离=2  边框颜色=#000000  左上颜色=#FFFFFF  右下颜色=#808080  背景颜色=#FFFFFF >",
     "<TABLE width=300 height=200 border=1 cellspacing=2 framespacing=2 bordercolor=#000000 bordercolorlight=#FFFFFF bordercolordark=#808080 bgcolor=#FFFFFF >"},
    {"<表格行><表格列>甲</表格列><表格列></表格列></表格行>", "<TR><TD>甲</TD><TD></TD></TR>"},
    {"</表格>", "</TABLE>"},
    {"</内容>", "</BODY>"},
    {"</文件声明>", "</HTML>"},
};
// clang-format on

TEST(PageTranslation, WholeChineseModePage) {
  Text chinese, english;
  for (const Line& line : kPage) {
    chinese += gb(line.chinese) + "\r\n";
    english += gb(line.english) + "\r\n";
  }
  const Text got = translate_html_page(chinese);
  // Compare line by line first, for a readable failure, then whole.
  const auto got_lines = split_at_delimiter(got, "\r\n");
  const auto want_lines = split_at_delimiter(english, "\r\n");
  for (size_t i = 0; i < std::min(got_lines.size(), want_lines.size()); ++i)
    EXPECT_EQ(utf8(got_lines[i]), utf8(want_lines[i])) << "line " << i + 1 << ": «" << kPage[i].chinese << "»";
  EXPECT_EQ(got, english);
}

TEST(PageTranslation, TranslatingTwiceGivesTheSamePage) {
  Text chinese;
  for (const Line& line : kPage) chinese += gb(line.chinese) + "\r\n";
  EXPECT_EQ(translate_html_page(chinese), translate_html_page(chinese));
  EXPECT_EQ(translate_html_page(chinese.substr(0, chinese.size() - 2)), translate_html_page(chinese));
}

}  // namespace
}  // namespace corvane
