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
      {"JS", "/web/a.qejs", "/web/a.JS"},            // any letter case
      {"PHP", "/web/b.QEPHP", "/web/b.PHP"},
      {"HTML", "/d/page.txt", "/d/page.txt.html"},  // another name keeps all of itself
      {"CSS", "/d/a.QeJS", "/d/a.QeJS.CSS"},        // another dialect's extension too
      {"CSS", "/测试程序/QeCSS", "/测试程序/QeCSS.CSS"},  // a page title without its dot
      {"VS", "", ".VS"},
      {"HTML", ".QeHTML", ".html"},
      {"ASP", "/页面.QeASP.QeASP", "/页面.QeASP.ASP"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(compile_output_path(gb(c.source), row(c.dialect)), gb(c.output)) << c.source;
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

TEST(CompileReport, ExactLinesOfEveryDialect) {
  struct Case {
    std::string_view dialect, source_ok, source_failed, output_ok, output_failed;
  };
  // P is "/d/a", B is "/b", the page title "页.QeJS", the designer caption "标题".
  const Case cases[] = {
      {"HTML", "     恭喜...    写出源码文本：/d/a  成功！\r\n",
       "   写出源码文本：标题.Qehtml  失败，请检查你的代码！\r\n   编译失败...\r\n",
       "     恭喜...    写出源码文本：/b.html  成功！\r\n   编译完成...\r\n",
       "   写出可执行文本： .html  失败，请检查你的代码！\r\n   编译失败...\r\n"},
      {"CSS", "     恭喜...    写出源码文本：/d/a  成功！\r\n",
       "   写出源码文本：/d/a   失败，请检查你的代码！\r\n   编译失败...\r\n",
       "     恭喜...    写出源码文本：/b.CSS    成功！\r\n",
       "   写出源码文本：/b.CSS  失败，请检查你的代码！\r\n   编译失败...\r\n"},
      {"JS", "     恭喜...    写出源码文本：页.QeJS  成功！\r\n",
       "   写出源码文本：/d/a   失败，请检查你的代码！\r\n   编译失败...\r\n",
       "     恭喜...    写出源码文本：/b.JS  成功！\r\n",
       "   写出源码文本：/b.JS  失败，请检查你的代码！\r\n   编译失败...\r\n"},
      {"ASP", "     恭喜...    写出源码文本：/d/a   成功！\r\n",
       "   写出源码文本：/d/a 失败，请检查你的代码！\r\n   编译失败...\r\n",
       "     恭喜...    写出源码文本：/b.ASP  成功！\r\n",
       "   写出源码文本：/b.ASP 失败，请检查你的代码！\r\n   编译失败...\r\n"},
      {"VS", "     恭喜...    写出源码文本：/d/a  成功！\r\n",
       "   写出源码文本：/d/a  失败，请检查你的代码！\r\n   编译失败...\r\n",
       "     恭喜...    写出源码文本：/b.VS  成功！\r\n",
       "   写出源码文本：/b.VS  失败，请检查你的代码！\r\n   编译失败...\r\n"},
      {"PHP", "     恭喜...    写出源码文本：/d/a   成功！\r\n",
       "   写出源码文本：/d/a   失败，请检查你的代码！\r\n   编译失败...\r\n",
       "     恭喜...    写出源码文本：/b.PHP  成功！\r\n",
       "   写出源码文本：/b.PHP  失败，请检查你的代码！\r\n   编译失败...\r\n"},
  };
  const CompileNames names{"/d/a", "/b", gb("页.QeJS"), gb("标题")};
  for (const Case& c : cases) {
    const DialectFacts& r = row(c.dialect);
    EXPECT_EQ(utf8(source_report(r, names, true)), c.source_ok) << c.dialect;
    EXPECT_EQ(utf8(source_report(r, names, false)), c.source_failed) << c.dialect;
    EXPECT_EQ(utf8(output_report(r, names, true)), c.output_ok) << c.dialect;
    EXPECT_EQ(utf8(output_report(r, names, false)), c.output_failed) << c.dialect;
  }
  EXPECT_EQ(utf8(compile_start_line()), "开始编译：请稍等...\r\n");
  // A reason comes before the closing line.
  EXPECT_EQ(utf8(output_report(row("CSS"), names, false, gb("   为何\r\n"))),
            "   写出源码文本：/b.CSS  失败，请检查你的代码！\r\n   为何\r\n   编译失败...\r\n");
}

}  // namespace
}  // namespace corvane
