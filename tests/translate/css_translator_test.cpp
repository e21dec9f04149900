#include "translate/css_translator.h"

#include "translate_cases.h"

namespace corvane {
namespace {

using testing::expect_cases;

TEST(CssText, DeclarationLines) {
  expect_cases(translate_css_text, {
                                       {"边框:实线;", "border:solid;\r\n"},
                                       {"宽度:100px;边框:实线;", "width:100px;border:solid;\r\n"},
                                       // The property is trimmed, the value is not (« 红色 » has no row).
                                       {" 颜色 : 红色 ;", "color: 红色 ;\r\n"},
                                       {"未知:1;宽度:2px;", "未知:1;\r\nwidth:2px;\r\n"},
                                       {"颜色:;", "color:;\r\n"},
                                       {"字体:a:b;", "font:a:b;\r\n"},
                                       // Values with "p" or "m" pass unchanged; upper-case «PX» does not count.
                                       {"颜色:实线px;", "color:实线px;\r\n"},
                                       {"颜色:实线;", "color:solid;\r\n"},
                                       {"颜色:10PX;", "color:10PX;\r\n"},
                                       // A value's trailing blank in the table stays; the property line of
                                       // the value table does not limit the search.
                                       {"字体:线性过渡;", "font:linear ;\r\n"},
                                       // A rule opened on the line of its first declaration, without "}".
                                       {"段落{颜色:红色;", "段落{颜色:红色;\r\n"},
                                       // Full-width punctuation counts as ASCII.
                                       {"宽度：100px；", "width:100px;\r\n"},
                                       // A row holding its delimiter twice gives the plain English name here.
                                       {"左边框样式:实线;", "border-left-style:solid;\r\n"},
                                   });
}

TEST(CssText, PiecesWithoutPropertyAreKept) {
  expect_cases(translate_css_text, {
                                       // The end of a comment survives.
                                       {"/* 颜色:红色; */", "/* 颜色:红色;\r\n */\r\n"},
                                       // A blank after the last ";" stays, and the line keeps its end.
                                       {"宽度:2px; ", "width:2px; \r\n"},
                                       {"宽度:1px; ;高度:2px;", "width:1px; ;height:2px;\r\n"},
                                       {":悬停;宽度:1px;", ":悬停;width:1px;\r\n"},
                                   });
}

TEST(CssText, FunctionLines) {
  expect_cases(translate_css_text,
               {
                   {"背景图片:url(图片/背景.jpg);", "background-image:url(图片/背景.jpg);\r\n"},
                   {"变换时过渡: 背景颜色 2s steps(4);", "transition: background-color 2s steps(4);\r\n"},
                   // A property word joined to the ":" is kept.
                   {"变换时过渡:背景颜色 2s steps(4);", "transition:背景颜色 2s steps(4);\r\n"},
                   // Runs of blanks collapse; a lone ";" word is dropped and put back.
                   {"变换时过渡:  背景颜色 (1) ;", "transition: background-color (1);\r\n"},
                   {"变换时过渡: 高度; x(1)", "transition: height x(1);\r\n"},
                   {"变换时过渡: 未知; x(1)", "transition: 未知; x(1)\r\n"},
               });
}

TEST(CssText, SelectorLines) {
  expect_cases(translate_css_text, {
                                       {"定义元素 {", "DIV{\r\n"},
                                       {"段落{ ", "P{ \r\n"},
                                       {"段落 链接 {", "段落 链接 {\r\n"},
                                       {"段落:悬停 {", "段落:悬停 {\r\n"},
                                       {"{", "{\r\n"},
                                       {"@media screen {", "@media screen {\r\n"},
                                   });
}

TEST(CssText, RuleLines) {
  expect_cases(translate_css_text, {
                                       {"段落{颜色:红色;宽度:100px;}", "P{color:红色;width:100px;}\r\n"},
                                       {"链接[名称=首页]{边框:实线;}", "A[name=首页]{border:实线;}\r\n"},
                                       {"段落 {颜色:红色;}", "P{color:红色;}\r\n"},
                                       {"*{外边距:0;}", "*{margin:0;}\r\n"},
                                       {"[标题]{外边距:0;}", "[标题]{margin:0;}\r\n"},
                                       {":悬停{外边距:0;}", ":悬停{margin:0;}\r\n"},
                                       {"链接:悬停{外边距:0;}", "A:悬停{margin:0;}\r\n"},
                                       {"链接::之前{外边距:0;}", "A::之前{margin:0;}\r\n"},
                                       {".段落{外边距:0;}", ".P{margin:0;}\r\n"},
                                       {"* 段落{外边距:0;}", "*P{margin:0;}\r\n"},
                                       {"#未知{外边距:0;}", "#未知{margin:0;}\r\n"},
                                       {"段落.{外边距:0;}", "P.{margin:0;}\r\n"},
                                       {"定义元素,段落{外边距:0;}", "DIV,P{margin:0;}\r\n"},
                                       {"定义元素 段落{外边距:0;}", "DIV P{margin:0;}\r\n"},
                                       // The blank is preferred over ">", which matches no row.
                                       {"定义元素 > 段落{外边距:0;}", "DIV > P{margin:0;}\r\n"},
                                       {"定义元素,段落 链接{外边距:0;}", "DIV,段落 链接{margin:0;}\r\n"},
                                       {"定义元素,,段落{外边距:0;}", "DIV,P{margin:0;}\r\n"},
                                       {"未知{外边距:0;}", "未知{margin:0;}\r\n"},
                                       // A last declaration not closed by ";" is translated and kept.
                                       {"段落{颜色:红色;宽度:100px}", "P{color:红色;width:100px}\r\n"},
                                       // No ":" or ";": copied.
                                       {"段落{}", "段落{}\r\n"},
                                       // A property row holding its delimiter twice gives the plain name.
                                       {"段落{左边框样式:实线;}", "P{border-left-style:实线;}\r\n"},
                                   });
}

TEST(CssText, LinesAndLineEnds) {
  expect_cases(translate_css_text, {
                                       {"", ""},
                                       {"a\r\nb", "a\r\nb\r\n"},
                                       {"a\r\nb\r\n", "a\r\nb\r\n"},
                                       {"a\r\n\r\nb", "a\r\n\r\nb\r\n"},
                                       {"段落 {\r\n 颜色:红色;\r\n}\r\n", "P{\r\ncolor:红色;\r\n}\r\n"},
                                   });
}

TEST(CssText, SecondBytesAreNoPunctuation) {
  // 亄 and 亇 end in the bytes of "{" and "}"; 乕 and 乚 in "[" and "]".
  expect_cases(translate_css_text, {
                                       {"颜色:亄亇;", "color:亄亇;\r\n"},
                                       {"段落{颜色:亄;}", "P{color:亄;}\r\n"},
                                       {"亄亇", "亄亇\r\n"},
                                       {"链接[乕名称乚]{颜色:红色;}", "A[乕名称乚]{color:红色;}\r\n"},
                                   });
  // The euro sign 0x80 is a character of one byte: the ";" after it is one.
  EXPECT_EQ(translate_css_text(gb("宽度:1px") + "\x80;"), "width:1px\x80;\r\n");
}

TEST(CssRuleDeclarations, TranslatesPropertiesOnly) {
  expect_cases(translate_css_rule_declarations, {
                                                    {"{颜色:红色;宽度:100px;}", "{color:红色;width:100px;}"},
                                                    {"{颜色:红色;宽度:100px}", "{color:红色;width:100px}"},
                                                    {"{ 颜色 : 红色 ; }", "{color: 红色 ; }"},
                                                    {"{颜色:红色;", "{color:红色;}"},
                                                    {"{未知:1;}", "{未知:1;}"},
                                                    {"{ : 1;}", "{ : 1;}"},
                                                    {"{", "{}"},
                                                });
}

TEST(CssAttributeSelector, TranslatesTheAttributeName) {
  expect_cases(translate_css_attribute_selector, {
                                                     {"[名称=首页]", "[name=首页]"},
                                                     {"[身份^=nav]", "[id^=nav]"},
                                                     {"[身份~=a]", "[id~=a]"},
                                                     {"[身份$=a]", "[id$=a]"},
                                                     {"[身份*=a]", "[id*=a]"},
                                                     {"[身份|=a]", "[id|=a]"},
                                                     {"[名称]", "[name]"},
                                                     // What follows the "]" is kept.
                                                     {"[名称]:悬停", "[name]:悬停"},
                                                     {"[ 名称 ]", "[ 名称 ]"},
                                                     {"[未知=1]", "[未知=1]"},
                                                     {"[=1]", "[=1]"},
                                                     {"[]", "[]"},
                                                 });
}

TEST(CssValue, TranslatesTheWordAfterTheColon) {
  expect_cases(translate_css_value, {
                                        {":实线", ":solid"},
                                        {":", ":"},
                                        {": 实线", ": 实线"},
                                        {":!important", ":!important"},
                                        {":未知", ":未知"},
                                    });
}

}  // namespace
}  // namespace corvane
