#include "translate/script_translator.h"

#include "translate_cases.h"

namespace corvane {
namespace {

using testing::expect_cases;

TEST(ScriptBlock, SingleLines) {
  expect_cases(translate_script_block,
               {
                   {"变量 a = 1;", "var a = 1;\r\n"},
                   {"如果真 (a > b) {", "if(a > b) {\r\n"},
                   {"变量循环 (i = 0; i < 10; i++) {", "for(i = 0; i < 10; i++) {\r\n"},
                   {"函数 按钮1_单击鼠标() {", "function 按钮1_单击鼠标() {\r\n"},
                   {"数学类型.取随机数();", "Math.random();\r\n"},
                   {"变量 x = 数学类型.取随机数();", "var x = Math.random();\r\n"},
                   {"接口.输出(\"x\");", "document.write(\"x\");\r\n"},
                   // The blanks that end a table value go before the "." of a target
                   // with blanks; joined by "." alone they stay.
                   {"变量 t = 窗口操作对象.提示框(\"名字\");", "var t = window.prompt(\"名字\");\r\n"},
                   {"窗口操作对象.警告框(\"你好\");", "window                              .alert(\"你好\");\r\n"},
                   {"警告框(取整数(a));", "alert(取整数(a));\r\n"},
                   {"f(a); 变量 b = 1;", "f(a);var b = 1;\r\n"},
                   {"}", "}\r\n"},
                   {"//<![CDATA[", "//<![CDATA[\r\n"},
                   {"  变量 a = 1;  ", "var a = 1;\r\n"},
               });
}

TEST(ScriptBlock, Declarations) {
  expect_cases(translate_script_block, {
                                           {"变量 a = 1", "var a = 1\r\n"},
                                           // Only the leading keyword of a declaration is replaced.
                                           {"我的变量 x", "我的变量 x\r\n"},
                                           {"变量循环 x", "for x\r\n"},
                                           {"x = 1; 变量 y = 2", "x = 1; var y = 2\r\n"},
                                           // One kind of parenthesis only: copied.
                                           {"变量 a = (1", "变量 a = (1\r\n"},
                                           {"变量 a = 1)", "变量 a = 1)\r\n"},
                                           // With "." and ";" the declaration is translated part by part; «输出;»
                                           // is looked up with its ";" and has no row.
                                           {"变量 a = 接口.输出;", "var a = document.输出;\r\n"},
                                           {"变量 a = 接口.输出 ;", "var a = document.write ;\r\n"},
                                           {"变量 a = 接口.输出", "var a = 接口.输出\r\n"},
                                       });
}

TEST(ScriptBlock, Expressions) {
  expect_cases(translate_script_block, {
                                           {"a..b", "a..b\r\n"},
                                           {"a.", "a\r\n"},
                                           {"接口.输出", "document.write\r\n"},
                                           // The separators found between words stay.
                                           {"return a;", "return a;\r\n"},
                                           {"return  接口.输出 ;", "return  document.write ;\r\n"},
                                           // A word whose row has an empty value becomes empty.
                                           {"赋值操作符 x", " x\r\n"},
                                       });
}

TEST(ScriptBlock, CallLines) {
  expect_cases(translate_script_block,
               {
                   // An argument and the tail after the call are kept.
                   {"接口.取身份(\"a\").内容 = 1;", "document.getElementById(\"a\").value = 1;\r\n"},
                   {"f(接口.输出);", "f(document.write);\r\n"},
                   // A later statement keeps its own text, and a last statement gets a
                   // ";" only when it had one.
                   {"f(a); x = 数学类型.取随机数;", "f(a); x = Math.random;\r\n"},
                   {"f(a); g(x);", "f(a); g(x);\r\n"},
                   {"f(a)(", "f(a)(\r\n"},
                   // In a block the object stays and the member is a call target; with an
                   // operator the statement is translated word by word, without two dots.
                   {"如果真 (a) { x = 数学类型.取随机数;", "if(a) { x = 数学类型.random;\r\n"},
                   {"如果真 (a) { x = 数学类型.取随机数 + 1;", "if(a) { x = Math.random + 1;\r\n"},
                   {"变量循环 (;;) {", "for(;;) {\r\n"},
                   {"(a)", "(a)\r\n"},
               });
}

// A function is declared by the name the page's event attributes call, even
// when that name is a word of the table: a check box captioned 颜色 calls
// 颜色() and gets function 颜色(), one captioned 变量 never a function var().
// Calls and other words translate as before.
TEST(ScriptBlock, DeclaredFunctionsKeepTheirNames) {
  expect_cases(translate_script_block, {
                                           {"函数 颜色() {", "function 颜色() {\r\n"},
                                           {"函数 变量() {", "function 变量() {\r\n"},
                                           {"函数 名称(a, b) {", "function 名称(a, b) {\r\n"},
                                           {"函数  样式() {", "function  样式() {\r\n"},
                                           {"function 颜色() {", "function 颜色() {\r\n"},
                                           {"变量 f = 函数 颜色() {", "var f = function 颜色() {\r\n"},
                                           {"变量 f = 函数 (a) {", "var f = function(a) {\r\n"},
                                           {"函数(a) {", "function(a) {\r\n"},
                                           {"颜色();", "color();\r\n"},
                                           {"接口.样式.颜色 = 1;", "document.Style.color = 1;\r\n"},
                                       });
}

// The name a line declares its function by, when that name is a word of
// the table: only such names change how calls translate.
TEST(ScriptBlock, OwnFunctionNamesAreTheDeclaredWordsOfTheTable) {
  expect_cases(own_function_declared, {
                                          {"函数 颜色() {", "颜色"},
                                          {"  function 变量(a) {", "变量"},
                                          {"变量 f = 函数 样式() {", "样式"},
                                          // Read word by word, the line's head ends at its first "(".
                                          {"函数 名称 (a,", "名称"},
                                          {"函数 名称(a", "名称"},
                                          {"函数 按钮1() {", ""},
                                          {"函数颜色() {", ""},
                                          {"a.b = 函数 颜色() {", ""},
                                          {"颜色();", ""},
                                          {"函数 (颜色) {", ""},
                                          {"函数 颜色", ""},
                                      });
  EXPECT_EQ(own_function_names(gb("函数 颜色() {\r\n}\r\n函数 变量() {\r\n函数 颜色() {\r\n颜色();")),
            (OwnFunctionNames{gb("变量"), gb("颜色")}));
}

// A call by the name of a function the script declares, wherever the
// declaration stands, reaches that function: the name stays at the head of
// a call line as the declaration keeps it. A member of that name, and a
// call in a script that declares no such function, translate as before.
TEST(ScriptBlock, CallsOfTheScriptsOwnFunctionsKeepTheirNames) {
  expect_cases(
      translate_script_block,
      {
          {"函数 按钮2() {\r\n颜色();\r\n  x = 颜色(1);\r\n变量 c = 颜色();\r\n}\r\n函数 颜色() {\r\n}",
           "function 按钮2() {\r\n颜色();\r\n  x = 颜色(1);\r\nvar c = 颜色();\r\n}\r\n"
           "function 颜色() {\r\n}\r\n"},
          {"函数 变量() {\r\n}\r\n变量();\r\n变量 a = 1;", "function 变量() {\r\n}\r\n变量();\r\nvar a = 1;\r\n"},
          {"函数 颜色() {\r\n接口.样式.颜色 = 1;\r\n接口.颜色();\r\n警告框(1);\r\n}",
           "function 颜色() {\r\ndocument.Style.color = 1;\r\ndocument.color();\r\nalert(1);\r\n}\r\n"},
          // Declared with a blank before its "(" on a line of its own.
          {"函数 颜色 (a,\r\nb) {\r\n}\r\n颜色(1, 2);", "function 颜色 (a,\r\nb) {\r\n}\r\n颜色(1, 2);\r\n"},
          {"颜色();", "color();\r\n"},
      });
}

// The names gathered in the one walk over the text give what the names of
// the whole text, known before the first line, give: wherever the calls
// stand against the declarations, however many there are, and when the
// line that declares a name calls it first.
TEST(ScriptBlock, NamesGatheredInTheWalkGiveWhatAllTheNamesGive) {
  for (const char* text : {
           "颜色();\r\n如果真 (a) {\r\n  x = 颜色(1);\r\n}\r\n函数 颜色() {\r\n}",
           "样式();\r\n函数 颜色() {\r\n颜色();\r\n样式();\r\n}\r\n变量();\r\n函数 样式() {\r\n}\r\n函数 变量(a,",
           "函数 颜色() {\r\n颜色();\r\n}\r\n函数 颜色() {\r\n}\r\n样式 函数 样式() {",
           "颜色 函数 颜色() {\r\n如果真 (a) {\r\n函数 如果真() {",
           "颜色();\r\n函数 颜色 (a,\r\nb) {\r\n}",
           "颜色();\r\n警告框(1);",
       }) {
    const Text script = gb(text);
    Text with_all_names;
    append_script_block(with_all_names, script, own_function_names(script));
    EXPECT_EQ(translate_script_block(script), with_all_names) << text;
  }
}

// A double-byte character whose second byte is that of an ASCII character
// («亄» of "{", «亅» of "|») holds no such character.
TEST(ScriptBlock, SecondBytesAreNoPunctuation) {
  expect_cases(translate_script_block,
               {
                   // No block opens: the statement is translated word by word.
                   {"如果真 (a) 亄 x = 数学类型.取随机数;", "if(a) 亄 x = Math.random;\r\n"},
                   // On such a line the real punctuation still counts: a block opens.
                   {"如果真 (a) { x = 数学类型.取随机数; 亅", "if(a) { x = 数学类型.random; 亅\r\n"},
               });
}

TEST(ScriptBlock, WholeTexts) {
  expect_cases(translate_script_block, {
                                           {"", ""},
                                           {"   ", ""},
                                           {"a\r\n\r\nb", "a\r\n\r\nb\r\n"},
                                           {"a\r\n", "a\r\n"},
                                           // Indented declarations keep their indentation; an indented call line
                                           // whose target has a row loses it.
                                           {"如果真 (a) {\r\n    变量 x = 1;\r\n    警告框(x);\r\n    f(x);\r\n}",
                                            "if(a) {\r\n    var x = 1;\r\nalert(x);\r\n    f(x);\r\n}\r\n"},
                                       });
}

// An indented line inside a script document, translated between a first and
// a last line so that the trimming of the whole text does not reach it.
Text translate_inner_line(std::string_view line) {
  const Text out = translate_script_block("{\r\n" + Text(line) + "\r\n}");
  const std::string_view head = "{\r\n", tail = "\r\n}\r\n";
  if (out.size() < head.size() + tail.size() || !out.starts_with(head) || !out.ends_with(tail)) return out;
  return out.substr(head.size(), out.size() - head.size() - tail.size());
}

TEST(ScriptBlock, IndentedLinesKeepTheirIndentation) {
  expect_cases(translate_inner_line,
               {
                   // Call targets with a blank, a "." or both are cut as written: the
                   // leading blanks become empty words and stay.
                   {"  函数 按钮1_单击鼠标() {", "  function 按钮1_单击鼠标() {"},
                   {"  函数 变量() {", "  function 变量() {"},
                   {"    变量 x = 数学类型.取随机数();", "    var x = Math.random();"},
                   {"    变量 t = 窗口操作对象.提示框(\"名字\");", "    var t = window.prompt(\"名字\");"},
                   {"    x = 接口.取身份(\"a\");", "    x = document.getElementById(\"a\");"},
                   {"    a.b(2);", "    a.b(2);"},
                   {"　　x = 接口.输出(1);", "　　x = document.write(1);"},
                   // A blank before the "(" is kept too when its word has no row.
                   {"    a.b (2);", "    a.b (2);"},
                   {"    变量 a = 1;", "    var a = 1;"},
                   {"    return a;", "    return a;"},
                   // A word with a row is replaced by its value, the blanks it was
                   // looked up without included: a target found whole, or the first word
                   // of a dotted target.
                   {"    警告框(x);", "alert(x);"},
                   {"    数学类型.取随机数();", "Math.random();"},
               });
}

TEST(ScriptCallTarget, ClassesTheTarget) {
  expect_cases(translate_script_call_target, {
                                                 {"变量 t = 窗口操作对象.提示框", "var t = window.prompt"},
                                                 {"窗口操作对象.提示框", "window                              .prompt"},
                                                 {"函数 f", "function f"},
                                                 {" 警告框 ", "alert"},
                                                 {" f ", " f "},
                                                 // The member after the first "." is looked up whole.
                                                 {"x = 接口.输出.取身份", "x = document.输出.取身份"},
                                                 {"接口.输出.取身份", "document.write.getElementById"},
                                             });
}

}  // namespace
}  // namespace corvane
