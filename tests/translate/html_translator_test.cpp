#include "translate/html_translator.h"

#include "translate_cases.h"

namespace corvane {
namespace {

using testing::expect_cases;

TEST(HtmlPage, TagLines) {
  expect_cases(translate_html_page, {
                                        {"<内容>", "<BODY>\r\n"},
                                        {"  <标题>我的网页</标题>", "<TITLE>我的网页</TITLE>\r\n"},
                                        {"<表格行><表格列>1</表格列></表格行>", "<TR><TD>1</TD></TR>\r\n"},
                                        {"你好<换行>", "你好<BR>\r\n"},
                                        {"<未知>x", "<未知>x\r\n"},
                                        {"<段落>a>b", "<P>a>b\r\n"},
                                        {"<嵌入对象>", "<OBJECT> \r\n"},
                                        // The text before the first "<" is a tag when it holds a ">".
                                        {"--> <段落>", "<--> <P>\r\n"},
                                        // A final "<" and an empty piece vanish.
                                        {"<段落>x<", "<P>x\r\n"},
                                        {"<<段落>", "<P>\r\n"},
                                        {"<段落><<", "<P>\r\n"},
                                        // A "<" inside text stays.
                                        {"<段落>a<b</段落>", "<P>a<b</P>\r\n"},
                                    });
}

// A line of many tags, the script tags among them, translates each tag as
// it does alone, however many there are.
TEST(HtmlPage, LinesOfManyTags) {
  const Text tag = gb("<输入域 类型=单选框 检查><段落>");
  const Text one = translate_html_page(tag);
  ASSERT_EQ(one, "<INPUT type=Radio checked ><P>\r\n");
  for (const int count : {1, 7, 8, 9, 20}) {
    Text line, expected;
    for (int i = 0; i < count; ++i) {
      line += tag + " ";
      expected += one.substr(0, one.size() - 2) + " ";
    }
    EXPECT_EQ(translate_html_page(line), expected.substr(0, expected.size() - 1) + "\r\n") << count;
    // The script tags count wherever they stand on the line.
    EXPECT_EQ(translate_html_page(line + gb("<脚本>\r\na < b\r\n</脚本>")),
              expected + "<SCRIPT>\r\na < b\r\n</SCRIPT>\r\n")
        << count;
  }
}

TEST(HtmlPage, AttributePieces) {
  expect_cases(translate_html_page,
               {
                   {"<段落 水平位置=\"左边\">你好<换行>", "<P align=\"left\"> 你好<BR>\r\n"},
                   // The unquoted value «左边>» holds the ">" and has no row.
                   {"<段落 水平位置=左边>你好", "<P align=左边> 你好\r\n"},
                   {"<段落 水平位置=左边 >你好", "<P align=left >你好\r\n"},
                   {"<输入域 类型=普通按钮 标题=按钮1 样式=宽度:80px;高度:30px;>",
                    "<INPUT type=Button value=按钮1 style=width:80px;height:30px; >\r\n"},
                   {"<定义元素 身份=标签1 样式=\"宽度:100px;高度:20px;\">",
                    "<DIV id=标签1 style=\"width:100px;height:20px;\"> \r\n"},
                   {"<表单 名称=xxx 提交地址=xxx 方式=post >", "<FORM name=xxx action=xxx method=post >\r\n"},
                   {"<图片 路径=\"a.jpg\" 说明=真>", "<IMG src=\"a.jpg\" alt=真> \r\n"},
                   {"<未知 名称=a>", "<未知 name=a> \r\n"},
                   // Two blanks give an empty word, which vanishes.
                   {"<段落  水平位置=左边 >", "<P align=left >\r\n"},
                   // Bare attributes: translated where the table has them, else kept.
                   {"<输入域 类型=单选框 checked >", "<INPUT type=Radio checked >\r\n"},
                   {"<输入域 类型=单选框 检查>", "<INPUT type=Radio checked >\r\n"},
                   {"<选项 选择 标题=a>", "<OPTION selected value=a> \r\n"},
                   {"<图片 路径 = \"a.jpg\">", "<IMG src = \"a.jpg\">\r\n"},
                   // A tag value ending in a blank keeps its attributes inside the tag.
                   {"<嵌入对象 类型=x>", "<OBJECT type=x> \r\n"},
                   // A tag not closed on the line is copied.
                   {"<段落>x <图片 路径=a", "<P>x <图片 路径=a\r\n"},
                   {"a = b <段落>", "a = b <P>\r\n"},
               });
}

// Attributes are read inside the tag only: the text after a tag is text,
// whatever blanks and "=" it holds, and the tag is translated as it is
// without that text.
TEST(HtmlPage, TextAfterATagIsText) {
  expect_cases(translate_html_page, {
                                        {"<段落>价格 = 10元</段落>", "<P>价格 = 10元</P>\r\n"},
                                        {"<1号>a = b</1号>", "<H1>a = b</H1>\r\n"},
                                        {"<标题>My = Page</标题>", "<TITLE>My = Page</TITLE>\r\n"},
                                        {"<表格行><表格列>价格 = 10元</表格列><表格列>x=1 y</表格列></表格行>",
                                         "<TR><TD>价格 = 10元</TD><TD>x=1 y</TD></TR>\r\n"},
                                        {"<段落>a = b \"c\" d</段落>", "<P>a = b \"c\" d</P>\r\n"},
                                        // A tag with attributes keeps them, the text after it as it was.
                                        {"<段落 水平位置=左边 >a = b</段落>", "<P align=left >a = b</P>\r\n"},
                                        {"<输入域 类型=单选框 >是 = 否", "<INPUT type=Radio >是 = 否\r\n"},
                                        // A blank without "=" in the tag: the tag as a whole, as without the text.
                                        {"<换行 >a = b", "<换行 >a = b\r\n"},
                                    });
}

// The values the page writers write for texts and names (a caption, a
// description, a name, an id, an address) are never read as keywords: a
// button captioned 是 keeps its caption. Other attributes' keywords are
// translated as before.
TEST(HtmlPage, TextValuesAreNotKeywords) {
  expect_cases(translate_html_page, {
                                        {"<输入域 类型=普通按钮 标题=是 样式=宽度:1px; >",
                                         "<INPUT type=Button value=是 style=width:1px; >\r\n"},
                                        {"<输入域 类型=普通按钮 标题=\"单选框\" 样式=宽度:1px; >",
                                         "<INPUT type=Button value=\"单选框\" style=width:1px; >\r\n"},
                                        {"<图片 说明=真 路径=\"否\" >", "<IMG alt=真 src=\"否\" >\r\n"},
                                        {"<组合框 名称=左边 >", "<SELECT name=左边 >\r\n"},
                                        {"<定义元素 身份=是 >", "<DIV id=是 >\r\n"},
                                        {"<链接 超链接=\"高度\" >", "<A href=\"高度\" >\r\n"},
                                        {"<多媒体 循环播放=真 自动播放=假 >", "<EMBED loop=true autostart=false >\r\n"},
                                        {"<输入域 类型=单选框 名称=单选组 >", "<INPUT type=Radio name=单选组 >\r\n"},
                                    });
}

// A value as the page writers write it is read back whole: a quoted value
// keeps its blanks, words and ">", and only a style value is read as
// declarations.
TEST(HtmlPage, WrittenValuesAreReadBackWhole) {
  expect_cases(translate_html_page,
               {
                   {"<输入域 类型=普通按钮 标题=\"a 检查 b\" 样式=宽度:1px;>",
                    "<INPUT type=Button value=\"a 检查 b\" style=width:1px; >\r\n"},
                   {"<输入域 类型=普通按钮 标题=\"x>y 1\" 样式=宽度:1px;>",
                    "<INPUT type=Button value=\"x>y 1\" style=width:1px; >\r\n"},
                   {"<输入域 类型=普通按钮 标题=&lt;go&gt; 样式=宽度:1px;>",
                    "<INPUT type=Button value=&lt;go&gt; style=width:1px; >\r\n"},
                   {"<输入域 标题=时间:5&gt;3 >", "<INPUT value=时间:5&gt;3 >\r\n"},
                   {"<输入域 标题=\"宽度:5px; 高度\" 样式=\"宽度:5px;\">",
                    "<INPUT value=\"宽度:5px; 高度\" style=\"width:5px;\"> \r\n"},
                   {"<输入域 类型=单选框 >&lt;男&gt; &amp; \"女\"", "<INPUT type=Radio >&lt;男&gt; &amp; \"女\"\r\n"},
                   // An unclosed quote splits as before.
                   {"<段落 标题=\"a b>x", "<P value=\"a b>x\r\n"},
               });
}

TEST(HtmlPage, AttributeValues) {
  expect_cases(translate_attribute_value, {
                                              {"\"左边\"", "\"left\""},
                                              {"\"左边\">", "\"left\">"},
                                              {" 左边 ", "left"},
                                              {"左边>", "左边>"},
                                              {"\"", "\""},
                                              {"\"未知\"", "\"未知\""},
                                              {"a\"b", "a\"b"},
                                              {"", ""},
                                              {"\"宽度:1px;\" ", "\"width:1px;\""},
                                              {"宽度:1px", "宽度:1px"},
                                          });
}

TEST(HtmlPage, LineClasses) {
  expect_cases(translate_html_page, {
                                        {"", ""},
                                        // "<" without ">" is no tag line.
                                        {"<段落 a", "<段落 a\r\n"},
                                        {"<a 宽度:1px;高度:2px;", "<a 宽度:1px;\r\nheight:2px;\r\n"},
                                        {"宽度:100px;", "width:100px;\r\n"},
                                        {":;", ":;\r\n"},
                                        {"  缩进的文字", "  缩进的文字\r\n"},
                                        {"a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
                                    });
}

TEST(HtmlPage, ScriptMode) {
  expect_cases(
      translate_html_page,
      {
          {"<脚本 type=text/javascript>\r\n变量 a = 1;\r\n如果真 (a < b && c > d) {\r\n}\r\n</脚本>\r\n宽度:1px;\r\n变量 a = 1;",
           "<SCRIPT type=text/javascript> \r\nvar a = 1;\r\nif(a < b && c > d) {\r\n}\r\n</SCRIPT>\r\n"
           "width:1px;\r\n变量 a = 1;\r\n"},
          // Opening and closing on one line leaves script mode off.
          {"<脚本>x</脚本>\r\n变量 a = 1;", "<SCRIPT>x</SCRIPT>\r\n变量 a = 1;\r\n"},
          // Script mode does not outlive one translation.
          {"变量 a = 1;", "变量 a = 1;\r\n"},
          {" <脚本 type=text/javascript> \r\n//<![CDATA[\r\n 函数 标签1() {\r\n }\r\n //]]>\r\n</脚本>",
           "<SCRIPT type=text/javascript> \r\n//<![CDATA[\r\n function 标签1() {\r\n }\r\n //]]>\r\n</SCRIPT>\r\n"},
      });
}

// Each script line of a page is translated alone and keeps its leading
// blanks, whatever its shape; a blank line stays a line.
TEST(HtmlPage, ScriptLinesKeepTheirIndentation) {
  const auto in_script = [](const char* line) { return std::string("<脚本>\r\n") + line + "\r\n</脚本>"; };
  const auto out_script = [](const char* line) { return std::string("<SCRIPT>\r\n") + line + "</SCRIPT>\r\n"; };
  const struct {
    const char* line;
    const char* translated;  // with its line end
  } cases[] = {
      {"  函数 f() {", "  function f() {\r\n"},
      {"    变量 a = 1;", "    var a = 1;\r\n"},
      {"    变量 x = 数学类型.取随机数();", "    var x = Math.random();\r\n"},
      {"    x = 接口.取身份(\"a\");", "    x = document.getElementById(\"a\");\r\n"},
      {"    a.b (2);", "    a.b (2);\r\n"},
      {"      如果真 (a > 1) {", "      if(a > 1) {\r\n"},
      {"   数学类型.取随机数();", "   Math.random();\r\n"},
      {"  x = 1", "  x = 1\r\n"},
      {"  }", "  }\r\n"},
      {"  // 注释", "  // 注释\r\n"},
      {"　变量 a = 1;", " var a = 1;\r\n"},  // a full-width blank, folded
      {"变量 a = 1;   ", "var a = 1;\r\n"},
      // Blank lines reach the page too.
      {"    ", "    \r\n"},
      {"", "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(utf8(translate_html_page(gb(in_script(c.line)))), out_script(c.translated));
  }
  // A whole script of indented lines, as a page holds it; blank lines, also
  // inside a template string, keep their place.
  expect_cases(
      translate_html_page,
      {
          {"<脚本>\r\n\r\n变量 s = `a\r\n\r\nb`;\r\n\r\n</脚本>",
           "<SCRIPT>\r\n\r\nvar s = `a\r\n\r\nb`;\r\n\r\n</SCRIPT>\r\n"},
          {"<脚本>\r\n  函数 f() {\r\n    变量 x = 数学类型.取随机数();\r\n    x = 接口.取身份(\"a\");\r\n"
           "    a.b (2);\r\n  }\r\n</脚本>",
           "<SCRIPT>\r\n  function f() {\r\n    var x = Math.random();\r\n    x = document.getElementById(\"a\");\r\n"
           "    a.b (2);\r\n  }\r\n</SCRIPT>\r\n"},
      });
}

// A page whose check box is captioned 颜色: a button's handler calls 颜色()
// in a script before the one that declares it, and the compiled page calls
// the check box's function by the name it is declared by, as its event
// attribute does. A declaration written with full-width parentheses counts
// once folded.
TEST(HtmlPage, CallsOfThePagesOwnFunctionsReachThemFromEveryScript) {
  expect_cases(translate_html_page, {
                                        {"<脚本>\r\n函数 按钮2() {\r\n颜色();\r\n}\r\n</脚本>\r\n"
                                         "<输入域 类型=选择框 单击鼠标=\"颜色();\" >颜色\r\n"
                                         "<脚本>\r\n 函数 颜色() {\r\n }\r\n</脚本>",
                                         "<SCRIPT>\r\nfunction 按钮2() {\r\n颜色();\r\n}\r\n</SCRIPT>\r\n"
                                         "<INPUT type=Checkbox onclick=\"颜色();\" >颜色\r\n"
                                         "<SCRIPT>\r\n function 颜色() {\r\n }\r\n</SCRIPT>\r\n"},
                                        {"<脚本>\r\n样式();\r\n函数 样式（） {\r\n}\r\n</脚本>",
                                         "<SCRIPT>\r\n样式();\r\nfunction 样式() {\r\n}\r\n</SCRIPT>\r\n"},
                                        // A page that declares no such function calls what the word means.
                                        {"<脚本>\r\n样式();\r\n</脚本>", "<SCRIPT>\r\nStyle();\r\n</SCRIPT>\r\n"},
                                    });
}

// The page's names gathered in its one walk give what translating each line
// with the names of the whole page gives, whichever line declares them (a
// script line, a tag line, a line outside any script) and wherever the
// calls stand.
TEST(HtmlPage, NamesGatheredInTheWalkGiveWhatAllTheNamesGive) {
  for (
      const char* page : {
          "<脚本>\r\n颜色();\r\n如果真 (a) {\r\n}\r\n</脚本>\r\n<段落>函数 颜色() {</段落>\r\n<脚本>\r\n样式();\r\n</脚本>",
          "<脚本>\r\n样式();\r\n 颜色();\r\n</脚本>\r\n函数 样式（a，\r\n<脚本>\r\n函数 颜色() {\r\n颜色();\r\n}\r\n</脚本>",
          "<脚本>\r\n函数 颜色() {\r\n}\r\n颜色();\r\n</脚本>\r\n<脚本>颜色();</脚本>",
      }) {
    const Text text = normalise_html_text(gb(page));
    const OwnFunctionNames own = own_function_names(text);
    Text with_all_names;
    bool script_mode = false;
    for_each_piece(text, kCrLf,
                   [&](std::string_view line) { translate_page_line(with_all_names, line, script_mode, own); });
    EXPECT_EQ(translate_html_page(gb(page)), with_all_names) << page;
  }
}

TEST(HtmlPage, QuotesAndFullWidthForms) {
  expect_cases(translate_html_page, {
                                        {"<段落 水平位置=“左边”>", "<P align=\"left\"> \r\n"},
                                        // Without a left quote the right one stays.
                                        {"<段落 水平位置=左边”>", "<P align=左边”> \r\n"},
                                        {"＜段落　水平位置＝左边　＞", "<P align=left >\r\n"},
                                    });
}

}  // namespace
}  // namespace corvane
