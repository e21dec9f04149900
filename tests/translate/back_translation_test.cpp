// An English page brought back into the Chinese tag dialect: lines kept from
// the Chinese page it was translated from, and the lines changed in English
// translated back through the keyword tables only where that compiles to
// what they say.
#include "translate/back_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/text.h"
#include "translate/html_translator.h"
#include "translate/keyword_tables.h"
#include "translate/translate_cases.h"

namespace corvane {
namespace {

// A page of UTF-8 lines, each ended by CR LF, in GB2312.
Text page_of(const std::vector<std::string>& lines) {
  Text out;
  for (const std::string& line : lines) out += gb(line) + "\r\n";
  return out;
}

// A text without blanks and line ends: what two pages must agree in.
Text without_blanks(std::string_view text) {
  Text out;
  for (char c : text)
    if (c != ' ' && c != '\r' && c != '\n') out += c;
  return out;
}

TEST(BackTranslation, WordsComeBackAsThePageWriterWritesThem) {
  const std::vector<testing::Case> tags = {
      {"<HTML>", "<文件声明>"},
      {"<TITLE>我的页</TITLE>", "<标题>我的页</标题>"},
      {"<DIV id=标签1>", "<定义元素 身份=标签1>"},
      {"</DIV>", "</定义元素>"},
      {"<BODY bgcolor=#C0FFEE onclick=\"主页();\">", "<内容 背景颜色=#C0FFEE 单击鼠标=\"主页();\">"},
      {"<INPUT type=Button  value=确定 style=width:80px;height:30px; onclick=\"按钮1();\" >",
       "<输入域 类型=普通按钮  标题=确定 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮1();\" >"},
      {"<TEXTAREA  rows=3 cols=20 style=width:160px;height:60px; >",
       "<文字区块  行数=3 列数=20 样式=宽度:160px;高度:60px; >"},
      {"<EMBED  width=200  height=100  src=\"a.mp3\" loop=false hidden=true >",
       "<多媒体  宽度=200  高度=100  路径=\"a.mp3\" 循环播放=假 隐藏画面=真 >"},
      {"<TR><TD>a</TD><TD>b</TD></TR>", "<表格行><表格列>a</表格列><表格列>b</表格列></表格行>"},
      // HTML reads its words in any case.
      {"<div id=a>", "<定义元素 身份=a>"},
      {" <script type=text/javascript> ", " <脚本 类型=text/javascript> "},
      // Text keeps its words.
      {"<P>type value here</P>", "<段落>type value here</段落>"},
      {"Hello world", "Hello world"},
      // Style declarations.
      {"position:absolute;", "定位:绝对定位;"},
      {"left:11px; top:10px; width:80px; height:30px; background-color:#00FF00;",
       "左边:11px; 上边:10px; 宽度:80px; 高度:30px; 背景颜色:#00FF00;"},
      // A caption that is a keyword stays the caption.
      {"<INPUT type=Text value=真 >", "<输入域 类型=单行输入 标题=真 >"},
      // A word the dialect would translate cannot come back: as written.
      {"<IMG src=\"a.png\" 说明=风景 >", "<IMG src=\"a.png\" 说明=风景 >"},
  };
  testing::expect_cases([](std::string_view line) { return translate_line_back(line, false); }, tags);
  const std::vector<testing::Case> script = {
      {" function 按钮1() {", " 函数 按钮1() {"},
      {"var total = 0;", "变量 total = 0;"},
      {"alert(\"var if\");", "警告框(\"var if\");"},
      // Each word that compiles back where not all of them do together.
      {"alert(x); y = var;", "警告框(x); y = var;"},
      // Comments and words that stand for several Chinese ones stay.
      {" //在这里写你的调用内容,列如: alert(\"要提示的文本\")",
       " //在这里写你的调用内容,列如: alert(\"要提示的文本\")"},
      {"n = list.length;", "n = list.length;"},
      {"</script>", "</脚本>"},
  };
  testing::expect_cases([](std::string_view line) { return translate_line_back(line, true); }, script);
}

// The keys the tables give for an English word: one plain key, the page
// writer's among several, none where several give it alike.
TEST(BackTranslation, TheTablesNameTheChineseWordOfAnEnglishOne) {
  const struct {
    KeywordTable table;
    const char* english;
    const char* chinese;  // "" for none
  } cases[] = {
      {KeywordTable::html_tag, "<STYLE>", "<样式表>"}, {KeywordTable::html_tag, "<style>", "<样式表>"},
      {KeywordTable::html_tag, "<EMBED>", "<多媒体>"}, {KeywordTable::html_attribute, "width", "宽度"},
      {KeywordTable::html_attribute, "VALUE", "标题"}, {KeywordTable::html_attribute, "align", ""},
      {KeywordTable::css_property, "left", "左边"},    {KeywordTable::css_property, "LEFT", ""},
      {KeywordTable::css_value, "none", ""},           {KeywordTable::script_word, "function", "函数"},
      {KeywordTable::script_word, "length", ""},       {KeywordTable::script_word, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    const auto key = find_keyword_source(c.table, c.english);
    EXPECT_EQ(key ? utf8(*key) : "", c.chinese);
    // The key translates into the word again (in its own case).
    if (key) {
      EXPECT_TRUE(equal_ignoring_ascii_case(find_keyword(c.table, *key).value_or("?"), c.english));
    }
  }
}

// The Chinese page the English one was translated from: its lines come back
// byte for byte where the English page kept their translation (full-width
// punctuation, typographic quotes, blanks and hand-written script among
// them); what was changed in English comes back in Chinese.
const std::vector<std::string> kChinesePage = {
    "<文件声明>",
    "<开头>",
    "<标题>报名</标题>",
    "<样式表>",
    "#标签1 {",
    "定位:绝对定位;",
    "左边:10px; 上边:10px; 宽度:80px; 高度:30px;",
    " }",
    "</样式表>",
    "</开头>",
    "<内容 单击鼠标=\"报名();\" 双击鼠标=\"报名();\">",
    " <脚本 type=text/javascript> ",
    "//<![CDATA[",
    " 函数 报名() {",
    " //手写：先检查，再提交",
    "   变量 次数 = 0;",
    "   如果真 (次数 < 3) { 警告框(“还可以再试”); }",
    " }",
    " //]]>",
    "</脚本>",
    "<!-- 注释：页面开始 -->",
    "<定义元素 身份=标签1>",
    "姓名：",
    "</定义元素>",
    "</内容>",
    "</文件声明>",
};

TEST(BackTranslation, AnUntouchedPageComesBackByteForByte) {
  const Text chinese = page_of(kChinesePage);
  const BackTranslation back = translate_page_back(chinese, translate_html_page(chinese));
  EXPECT_EQ(utf8(back.page), utf8(chinese));
  EXPECT_TRUE(back.unkept_lines.empty());
}

TEST(BackTranslation, LinesChangedInEnglishComeBackInChineseAndTheRestAsTheyWere) {
  const Text chinese = page_of(kChinesePage);
  const Text english = translate_html_page(chinese);
  // In English mode: a nudge rewrote the label's rule, a button was added
  // with its rule and block, a line was typed and the title line removed.
  Text edited = replace_all(english, "left:10px;top:10px;width:80px;height:30px;",
                            "left:11px; top:10px; width:80px; height:30px;");
  edited = replace_all(
      edited, " }\r\n</STYLE>\r\n",
      gb(" }\r\n</STYLE>\r\n<STYLE>\r\n#按钮1 {\r\nposition:absolute;\r\nleft:5px; top:50px;\r\n }\r\n</STYLE>\r\n"));
  edited = replace_all(
      edited, "</DIV>\r\n",
      gb("</DIV>\r\n<DIV id=按钮1>\r\n<INPUT type=Button  value=提交 style=width:80px;height:30px; >\r\n</DIV>\r\n<P>typed in English</P>\r\n"));
  edited = replace_all(edited, gb("<TITLE>报名</TITLE>\r\n"), "");
  const BackTranslation back = translate_page_back(chinese, edited);
  EXPECT_TRUE(back.unkept_lines.empty());
  std::vector<std::string> expected = kChinesePage;
  expected.erase(expected.begin() + 2);  // the title line
  expected[5] = "左边:11px; 上边:10px; 宽度:80px; 高度:30px;";
  expected.insert(expected.begin() + 8,
                  {"<样式表>", "#按钮1 {", "定位:绝对定位;", "左边:5px; 上边:50px;", " }", "</样式表>"});
  const auto closer = std::find(expected.begin() + 20, expected.end(), "</定义元素>");
  expected.insert(closer + 1, {"<定义元素 身份=按钮1>", "<输入域 类型=普通按钮  标题=提交 样式=宽度:80px;高度:30px; >",
                               "</定义元素>", "<段落>typed in English</段落>"});
  EXPECT_EQ(utf8(back.page), utf8(page_of(expected)));
  // The page compiles to what the English one says.
  EXPECT_EQ(without_blanks(translate_html_page(back.page)), without_blanks(normalise_html_text(edited)));
}

// Without the Chinese page (a page opened in English mode), every line is
// translated back; a line the dialect reads otherwise stays as written and
// is named.
TEST(BackTranslation, APageWithoutItsChineseOriginIsTranslatedBackLineByLine) {
  const Text english = page_of({
      "<HTML>",
      "<HEAD>",
      "<STYLE>",
      "#标签1 {",
      "position:absolute;",
      "left:10px; top:10px;",
      " }",
      "</STYLE>",
      "</HEAD>",
      "<BODY onclick=\"主页();\">",
      "<SCRIPT type=text/javascript>",
      " function 主页() {",
      "   次数 = 如果真 + 1;",
      "   if (x < 2) { alert(\"a<b\"); }",
      " }",
      "</SCRIPT>",
      "<DIV id=标签1>",
      "<IMG src=\"a.png\" 说明=风景 >",
      "</DIV>",
      "</BODY>",
      "</HTML>",
  });
  const BackTranslation back = translate_page_back("", english);
  EXPECT_EQ(back.unkept_lines, (std::vector<int>{13, 18}));
  EXPECT_EQ(utf8(back.page), utf8(page_of({
                                 "<文件声明>",
                                 "<开头>",
                                 "<样式表>",
                                 "#标签1 {",
                                 "定位:绝对定位;",
                                 "左边:10px; 上边:10px;",
                                 " }",
                                 "</样式表>",
                                 "</开头>",
                                 "<内容 单击鼠标=\"主页();\">",
                                 "<脚本 类型=text/javascript>",
                                 " 函数 主页() {",
                                 "   次数 = 如果真 + 1;",
                                 "   如果真 (x < 2) { alert(\"a<b\"); }",
                                 " }",
                                 "</脚本>",
                                 "<定义元素 身份=标签1>",
                                 "<IMG src=\"a.png\" 说明=风景 >",
                                 "</定义元素>",
                                 "</内容>",
                                 "</文件声明>",
                             })));
  // A page that ends without a line end comes back so.
  const Text last = "<P>a</P>";
  EXPECT_EQ(utf8(translate_page_back("", last).page), "<段落>a</段落>");
  EXPECT_TRUE(translate_page_back("", "").page.empty());
}

// An English page whose check box is captioned 颜色 and whose button calls
// the check box's function: the call comes back as it stands, since the
// Chinese page declares that function too, and is no line to confirm;
// with the Chinese page it was translated from, a call added in English
// comes back the same.
TEST(BackTranslation, CallsOfThePagesOwnFunctionsComeBackAsTheyStand) {
  const std::vector<std::string> chinese_lines = {
      "<文件声明>", "<内容>",
      "<脚本>",     "函数 按钮2() {",
      "颜色();",    "}",
      "</脚本>",    "<输入域 类型=选择框 单击鼠标=\"颜色();\" >颜色",
      "<脚本>",     "函数 颜色() {",
      "}",          "</脚本>",
      "</内容>",    "</文件声明>",
  };
  const Text chinese = page_of(chinese_lines);
  const Text english = page_of({
      "<HTML>",
      "<BODY>",
      "<SCRIPT>",
      "function 按钮2() {",
      "颜色();",
      "}",
      "</SCRIPT>",
      "<INPUT type=Checkbox onclick=\"颜色();\" >颜色",
      "<SCRIPT>",
      "function 颜色() {",
      "}",
      "</SCRIPT>",
      "</BODY>",
      "</HTML>",
  });
  EXPECT_EQ(utf8(translate_html_page(chinese)), utf8(english));
  const BackTranslation back = translate_page_back("", english);
  EXPECT_TRUE(back.unkept_lines.empty()) << back.unkept_lines.size();
  EXPECT_EQ(utf8(back.page), utf8(chinese));
  const Text edited = replace_all(english, gb("颜色();\r\n}"), gb("颜色();\r\n  颜色();\r\n}"));
  const BackTranslation changed = translate_page_back(chinese, edited);
  EXPECT_TRUE(changed.unkept_lines.empty()) << changed.unkept_lines.size();
  std::vector<std::string> expected = chinese_lines;
  expected.insert(expected.begin() + 5, "  颜色();");
  EXPECT_EQ(utf8(changed.page), utf8(page_of(expected)));
  EXPECT_EQ(without_blanks(translate_html_page(changed.page)), without_blanks(edited));
}

}  // namespace
}  // namespace corvane
