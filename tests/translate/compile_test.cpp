#include "translate/compile.h"

#include <gtest/gtest.h>

#include "translate/css_translator.h"
#include "translate/html_translator.h"
#include "translate/script_translator.h"

namespace corvane {
namespace {

const DialectFacts& row(std::string_view name) {
  const DialectFacts* r = find_dialect(name);
  EXPECT_NE(r, nullptr) << name;
  return *r;
}

TEST(CompileTable, SixDialectsAndNothingElse) {
  const std::string_view names[] = {"HTML", "CSS", "JS", "ASP", "VS", "PHP"};
  for (int page = 0; page < 6; ++page) {
    const DialectFacts& r = row(names[page]);
    EXPECT_EQ(r.page, page);
    EXPECT_EQ(static_cast<int>(r.dialect), page);
  }
  for (std::string_view other : {"", "html", "QeCSS", "JS "}) EXPECT_EQ(find_dialect(other), nullptr);
}

TEST(CompileOutputPath, ReplacesTheSourceExtensionOrKeepsTheWholeName) {
  struct Case {
    std::string_view dialect, source, output;
  };
  const Case cases[] = {
      {"HTML", "/测试程序/无标题.QeHTML", "/测试程序/无标题.html"},
      {"CSS", "/web/site.QeCSS", "/web/site.CSS"},
      {"JS", "/web/a.qejs", "/web/a.JS"},  // any letter case
      {"PHP", "/web/b.QEPHP", "/web/b.PHP"},
      {"HTML", "/d/page.txt", "/d/page.txt.html"},        // another name keeps all of itself
      {"CSS", "/d/a.QeJS", "/d/a.QeJS.CSS"},              // another dialect's extension too
      {"CSS", "/测试程序/QeCSS", "/测试程序/QeCSS.CSS"},  // a page title without its dot
      {"VS", "", ".VS"},
      {"HTML", ".QeHTML", ".html"},
      {"ASP", "/页面.QeASP.QeASP", "/页面.QeASP.ASP"},
  };
  for (const Case& c : cases) EXPECT_EQ(compile_output_path(gb(c.source), row(c.dialect)), gb(c.output)) << c.source;
  EXPECT_EQ(compile_output_base(gb("/web/site.QeCSS"), row("CSS")), gb("/web/site"));
}

TEST(CompileOutputPath, LastCompiledPageFollowsTheSameRule) {
  EXPECT_EQ(last_compiled_page(""), ".html");
  EXPECT_EQ(last_compiled_page(gb("/运行/测试程序/无标题.QeHTML")), gb("/运行/测试程序/无标题.html"));
  EXPECT_EQ(last_compiled_page("/d/page.txt"), "/d/page.txt.html");
}

TEST(CompileOutputText, TranslatesOnlyHtmlCssAndScriptInChineseMode) {
  const Text page = gb("<内容>\r\n<段落>你好</段落>\r\n</内容>\r\n");
  const Text css = gb("宽度:100px;边框:实线;");
  const Text script = gb("变量 a = 1\r\n");
  EXPECT_EQ(compile_output_text(row("HTML"), true, page), translate_html_page(page));
  EXPECT_EQ(compile_output_text(row("CSS"), true, css), translate_css_text(css));
  EXPECT_EQ(compile_output_text(row("JS"), true, script), translate_script_block(script));
  EXPECT_NE(compile_output_text(row("CSS"), true, css), css);
  for (std::string_view d : {"ASP", "VS", "PHP"}) EXPECT_EQ(compile_output_text(row(d), true, script), script);
  for (std::string_view d : {"HTML", "CSS", "JS", "ASP", "VS", "PHP"})
    EXPECT_EQ(compile_output_text(row(d), false, css), css) << d;
}

// Every line names the file it wrote or failed to write by its full path,
// in the same words for every dialect; only an HTML page adds the closing
// line.
TEST(CompileReport, ExactLinesOfEveryDialect) {
  // P is "/d/页.QeX", B is "/d/页".
  const CompileNames names{gb("/d/页.QeX"), gb("/d/页"), gb("页.QeJS")};
  for (std::string_view d : {"HTML", "CSS", "JS", "ASP", "VS", "PHP"}) {
    SCOPED_TRACE(d);
    const DialectFacts& r = row(d);
    const std::string output = "/d/页" + std::string(r.output_extension);
    EXPECT_EQ(utf8(source_report(r, names, true)), "     恭喜...    写出源码文本：/d/页.QeX  成功！\r\n");
    EXPECT_EQ(utf8(source_report(r, names, false)),
              "   写出源码文本：/d/页.QeX  失败，请检查你的代码！\r\n   编译失败...\r\n");
    EXPECT_EQ(utf8(output_report(r, names, true)),
              "     恭喜...    写出可执行文本：" + output + "  成功！\r\n" + (d == "HTML" ? "   编译完成...\r\n" : ""));
    EXPECT_EQ(utf8(output_report(r, names, false)),
              "   写出可执行文本：" + output + "  失败，请检查你的代码！\r\n   编译失败...\r\n");
  }
  EXPECT_EQ(utf8(compile_start_line()), "开始编译：请稍等...\r\n");
  // A reason comes before the closing line.
  EXPECT_EQ(utf8(output_report(row("CSS"), names, false, gb("   为何\r\n"))),
            "   写出可执行文本：/d/页.CSS  失败，请检查你的代码！\r\n   为何\r\n   编译失败...\r\n");
}

// Every compiled and previewed page declares its encoding, on a line it
// already has; a page that declares one keeps it.
TEST(PageCharset, DeclaredOnceWithoutMovingALine) {
  const std::string meta = "<META http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">";
  const struct {
    const char* page;
    std::string declared;
  } cases[] = {
      {"<HTML>\r\n<HEAD>\r\n<TITLE>页</TITLE>\r\n</HEAD>\r\n",
       "<HTML>\r\n<HEAD>" + meta + "\r\n<TITLE>页</TITLE>\r\n</HEAD>\r\n"},
      {"<html><head lang=zh><title>x</title>", "<html><head lang=zh>" + meta + "<title>x</title>"},
      {"<!DOCTYPE html>\r\n<html>\r\n<body>\r\n", "<!DOCTYPE html>\r\n<html>" + meta + "\r\n<body>\r\n"},
      {"<!DOCTYPE html>\r\n<p>x", "<!DOCTYPE html>" + meta + "\r\n<p>x"},
      {"你好\r\n", meta + "你好\r\n"},
      {"<HEADER>\r\n", meta + "<HEADER>\r\n"},
      {"<head><meta charset=utf-8></head>", "<head><meta charset=utf-8></head>"},
      {"<HEAD><META http-equiv=Content-Type content=\"text/html; CHARSET=GBK\">",
       "<HEAD><META http-equiv=Content-Type content=\"text/html; CHARSET=GBK\">"},
      // A "charset" in the body is no declaration.
      {"<HEAD>\r\n<BODY>charset\r\n", "<HEAD>" + meta + "\r\n<BODY>charset\r\n"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8(declare_page_charset(gb(c.page))), c.declared) << c.page;
}

// The live preview's page: style blocks in a row become one style sheet
// when the one before is whole, an EMBED whose media file is missing gets
// an empty src, and nothing else changes: no line moves and every tag of a
// component stays.
TEST(PreviewPage, StyleBlocksInARowJoinAndMissingMediaLeaveTheirEmbeds) {
  const std::string head = "<HEAD><META charset=gb2312>\r\n";
  const MediaPresent present = [](std::string_view src) { return src == gb("影片/在.avi"); };
  const struct {
    const char* what;
    std::string page, preview;
  } cases[] = {
      {"two blocks", "<STYLE>\r\n#a {left:1px;}\r\n</STYLE>\r\n<STYLE>\r\n#b {top:2px;}\r\n</STYLE>\r\n<P>",
       "<STYLE>\r\n#a {left:1px;}\r\n\r\n\r\n#b {top:2px;}\r\n</STYLE>\r\n<P>"},
      {"three, any letter case, blanks between",
       "<style>a{}</style> \t\r\n<STYLE>b{x:1;}</Style>\r\n<Style>c{}</STYLE>",
       "<style>a{} \t\r\nb{x:1;}\r\nc{}</STYLE>"},
      {"a block ended by a declaration", "<STYLE>a{};</STYLE><STYLE>b{}</STYLE>", "<STYLE>a{};b{}</STYLE>"},
      {"a brace in a string or a comment", "<STYLE>a{content:\"}\"}/* { */</STYLE><STYLE>b{}</STYLE>",
       "<STYLE>a{content:\"}\"}/* { */b{}</STYLE>"},
      {"a brace left open", "<STYLE>a{left:1px;</STYLE><STYLE>b{}</STYLE>", ""},
      {"a comment left open", "<STYLE>a{}/* x</STYLE><STYLE>b{}</STYLE>", ""},
      {"a string left open", "<STYLE>a{content:\"x}</STYLE><STYLE>b{}</STYLE>", ""},
      {"a selector without its rule", "<STYLE>a{} #b</STYLE><STYLE>{}</STYLE>", ""},
      {"an at-rule after", "<STYLE>a{}</STYLE><STYLE>@import url(x.css);</STYLE>", ""},
      {"a block with attributes", "<STYLE>a{}</STYLE><STYLE media=print>b{}</STYLE><STYLE>c{}</STYLE>", ""},
      {"a closer with blanks", "<STYLE>a{}</STYLE ><STYLE>b{}</STYLE>", ""},
      {"a tag between", "<STYLE>a{}</STYLE><P></P><STYLE>b{}</STYLE>", ""},
      {"blocks inside a script and a comment",
       "<SCRIPT>s='<STYLE>a{}</STYLE><STYLE>b{}</STYLE>';</SCRIPT><!--<STYLE>a{}</STYLE><STYLE>b{}</STYLE>-->", ""},
      {"missing media", "<EMBED  width=80  src=\"媒体地址\"  loop=false >\r\n</EMBED>",
       "<EMBED  width=80  src=\"\"  loop=false >\r\n</EMBED>"},
      {"missing media, unquoted, last", "<embed SRC=媒体地址>", "<embed SRC=\"\">"},
      {"missing media in single quotes", "<EMBED src = '片.avi' />", "<EMBED src = '' />"},
      {"media that is there", "<EMBED src=\"影片/在.avi\">", ""},
      {"media by a scheme, query or escape",
       "<EMBED src=\"http://x/a.avi\"><EMBED src=\"file:///a.avi\"><EMBED src=\"a.avi?x=1\"><EMBED src=\"%41.avi\">",
       ""},
      {"two srcs", "<EMBED src=\"a.avi\" src=\"b.avi\">", ""},
      {"a src on a line of its own", "<EMBED\r\nsrc=\"a.avi\"\r\n>", "<EMBED\r\nsrc=\"\"\r\n>"},
      {"an empty src", "<EMBED src=\"\">", ""},
      {"not an embed", "<EMBEDDED src=\"a.avi\"><IMG src=\"a.gif\"><!-- <EMBED src=\"a.avi\"> -->", ""},
      {"an embed left open", "<EMBED src=\"a.avi\"", ""},
  };
  for (const auto& c : cases) {
    const std::string preview = c.preview.empty() ? c.page : c.preview;
    EXPECT_EQ(utf8(preview_page_text(gb(head + c.page), present)), head + preview) << c.what;
  }
  // A broken character (a lead byte before a line end) takes no line end
  // out of a player's src.
  EXPECT_EQ(preview_page_text(head + "<EMBED src=a\x9C\r\nb>", present), head + "<EMBED src=\"\"\r\nb>");
  // Nor from a quoted one that runs over a lone line end.
  for (const std::string page : {"<EMBED src=\"a\xFF\xFF\xFF\nb\">", "<EMBED src=\"a\x9C\rb\">"})
    EXPECT_EQ(preview_page_text(head + page, present), head + page);
  // The second byte of a double-byte character is no bracket.
  EXPECT_EQ(preview_page_text(head + "<STYLE>#\x81\x7B{}</STYLE><STYLE>b{}</STYLE>", present),
            head + "<STYLE>#\x81\x7B{}b{}</STYLE>");
  // The character set is declared as for the compiled page, before the
  // joined blocks.
  const std::string page = "<HTML>\r\n<HEAD><STYLE>a{}</STYLE>\r\n<STYLE>b{}</STYLE></HEAD>";
  EXPECT_EQ(utf8(preview_page_text(gb(page), present)),
            utf8(declare_page_charset(gb("<HTML>\r\n<HEAD><STYLE>a{}\r\nb{}</STYLE></HEAD>"))));
  EXPECT_EQ(preview_page_text("", present), "");
}

// The lines where a Chinese tag or attribute name passes untranslated, as
// the page translator classes them; script lines are never looked at.
TEST(UntranslatedNames, EachLineWithTheNamesLeft) {
  const Text page =
      gb("<文件声明>\r\n"                                  // 1
         "<内容 窗口创建完毕=\"页();\">\r\n"               // 2: an attribute the table does not know
         "<未知>x</未知>\r\n"                              // 3: an unknown tag, opened and closed
         "<段落 水平位置=左边\r\n"                         // 4: a tag not closed on its line
         "<输入域 类型=单选框 >&lt;男&gt;\r\n"             // 5: a caption, fine
         "<输入域 标题=\"未知 检查\" 样式=宽度:1px;>\r\n"  // 6: a quoted value, fine
         "<脚本>\r\n"                                      // 7
         "如果真 (a <变量 && b > c) {}\r\n"                // 8: script, not looked at
         "</脚本>\r\n"                                     // 9
         "<!-- 注释 -->\r\n"                               // 10
         "<表格行><表格列>1</表格列></表格行>\r\n");       // 11
  const std::vector<UntranslatedLine> found = untranslated_names(page);
  // The compile takes the page and the names from one translation.
  const TranslatedChinesePage translated = translate_chinese_page(page);
  EXPECT_EQ(utf8(translated.page), utf8(translate_html_page(page)));
  EXPECT_EQ(translated.untranslated.size(), found.size());
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[0].names, std::vector<Text>{gb("窗口创建完毕")});
  EXPECT_EQ(found[1].line, 3);
  EXPECT_EQ(found[1].names, (std::vector<Text>{gb("<未知"), gb("</未知")}));
  EXPECT_EQ(found[2].line, 4);
  EXPECT_EQ(found[2].names, (std::vector<Text>{gb("<段落"), gb("水平位置")}));
  EXPECT_EQ(utf8(untranslated_report(found)),
            "   第2行：未能翻译的中文标签或属性：窗口创建完毕\r\n"
            "   第3行：未能翻译的中文标签或属性：<未知、</未知\r\n"
            "   第4行：未能翻译的中文标签或属性：<段落、水平位置\r\n"
            "   编译完成，但有3行的中文标签或属性未能翻译，请检查你的代码！\r\n");
  EXPECT_TRUE(untranslated_names(gb("<内容 文档加载=\"页();\">\r\n<段落>你好</段落>\r\n")).empty());
  EXPECT_EQ(untranslated_report({}), "");
}

}  // namespace
}  // namespace corvane
