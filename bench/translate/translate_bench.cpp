// The three translators over Chinese-mode texts of 10 KB, 100 KB and 1 MB,
// beside glibc iconv converting the same bytes from GB2312 to UTF-8, apart
// and in turns; and the translated page written out for the compile and for
// the live preview.
#include <benchmark/benchmark.h>

#include <iconv.h>

#include <chrono>
#include <map>
#include <string>

#include "../bench_sizes.h"
#include "common/text.h"
#include "translate/back_translation.h"
#include "translate/compile.h"
#include "translate/css_translator.h"
#include "translate/html_translator.h"
#include "translate/script_translator.h"

namespace {

using corvane::gb;
using corvane::Text;

Text number_text(int n) { return std::to_string(n); }

// The text `build` makes of at least `size` bytes, made once per size.
template <typename Build>
const Text& text_of_size(std::map<size_t, Text>& made, size_t size, Build&& build) {
  auto it = made.find(size);
  if (it == made.end()) it = made.emplace(size, build(size)).first;
  return it->second;
}

// A page as the Chinese-mode page writers produce it: style blocks in the
// head, then the element blocks and script functions of every kind.
const Text& page(size_t size) {
  static std::map<size_t, Text> made;
  return text_of_size(made, size, [](size_t min_size) {
    Text head = gb("<文件声明>\r\n<开头>\r\n<标题>无标题</标题>\r\n");
    Text body;
    for (int i = 1; head.size() + body.size() < min_size; ++i) {
      const Text n = number_text(i);
      head += gb("<样式表>\r\n#标签") + n +
              gb(" {\r\n定位:绝对定位;\r\n左边:10px; 上边:20px; 宽度:100px; 高度:30px;\r\n }\r\n</样式表>\r\n");
      head +=
          gb("<样式表>\r\n#矩形条") + n +
          gb(" {\r\n定位:绝对定位;\r\n左边:5px; 上边:8px; 宽度:60px; 高度:10px; 背景颜色:#FFFFFF;\r\n }\r\n</样式表>\r\n");
      body += gb("<定义元素 身份=编辑框") + n +
              gb(">\r\n<输入域 类型=单行输入 样式=宽度:120px;高度:20px; >\r\n</定义元素>\r\n");
      body +=
          gb("<定义元素 身份=编辑框") + n +
          gb("0>\r\n<文字区块  行数=3 列数=20 样式=宽度:120px;高度:60px; >\r\n第一行\r\n第二行\r\n</文字区块>\r\n</定义元素>\r\n");
      body += gb("<定义元素 身份=标签") + n + gb(">\r\n<链接 超链接=\"http://www.example.cn/\">\r\n标签") + n +
              gb("\r\n</链接>\r\n</定义元素>\r\n");
      body += gb("<定义元素 身份=按钮") + n +
              gb(">\r\n<表单 名称=xxx 提交地址=xxx 方式=post >\r\n<输入域 类型=提交按钮 标题=按钮") + n +
              gb(" 样式=宽度:80px;高度:30px; 单击鼠标=\"按钮") + n + gb("()\"; >\r\n</定义元素>\r\n");
      body += gb(" <脚本 type=text/javascript> \r\n//<![CDATA[\r\n 函数 按钮") + n +
              gb("() {\r\n //在这里写你的调用内容，列如： alert(\"要提示的文本\")\r\n }\r\n //]]>\r\n</脚本>\r\n");
      body += gb("<定义元素 身份=单选框") + n + gb(">\r\n<输入域 类型=单选框 checked >\r\n</定义元素>\r\n");
      body +=
          gb("<定义元素 身份=组合框") + n +
          gb(">\r\n<组合框 名称=无标题 样式=宽度:80px;高度:20px; >\r\n<选项  标题=无标题 >\r\n项目\r\n</组合框>\r\n</定义元素>\r\n");
      body +=
          gb("<定义元素 身份=文本框") + n +
          gb(">\r\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\r\n第一行<换行> \r\n</设置文字>\r\n</定义元素>\r\n");
      body += gb("<定义元素 身份=图片框") + n +
              gb(">\r\n<图片  宽度=100  高度=80 说明=XXX  路径=\"XXX\" >\r\n</图片>\r\n</定义元素>\r\n");
      body +=
          gb("<定义元素 身份=播放器") + n +
          gb(">\r\n<多媒体   宽度=80   高度=40  路径=\"媒体地址\"  开始时间=1   音量=20  风格=正常面板  自动播放=真  循环播放=假  隐藏画面=假 >\r\n</多媒体>\r\n</定义元素>\r\n");
      body +=
          gb("<定义元素 身份=表格") + n +
          gb(">\r\n<表格  宽度=300 高度=200 边框=1   间距=2 距离=2 边框颜色=#000000 左上颜色=#FFFFFF 右下颜色=#808080 背景颜色=#FFFFFF >\r\n"
             "<表格行><表格列>甲</表格列><表格列>乙</表格列></表格行>\r\n</表格>\r\n</定义元素>\r\n");
    }
    return head + gb("</开头>\r\n<内容 背景颜色=#FFFFFF>\r\n") + body + gb("</内容>\r\n</文件声明>\r\n");
  });
}

// A stylesheet of rules, selector lines, declarations and function lines.
const Text& stylesheet(size_t size) {
  static std::map<size_t, Text> made;
  return text_of_size(made, size, [](size_t min_size) {
    const Text block =
        gb("段落{颜色:红色;宽度:100px;}\r\n"
           "定义元素 > 段落{外边距:0;}\r\n"
           "链接[名称=首页]{边框:实线;}\r\n"
           "定义元素 {\r\n"
           "  定位:绝对定位;\r\n"
           "  宽度:100px; 高度:20px; 背景颜色:#FFFFFF;\r\n"
           "  边框样式:实线轮廓;\r\n"
           "  背景图片:url(图片/背景.jpg);\r\n"
           "  变换时过渡: 背景颜色 2s 线性过渡;\r\n"
           "}\r\n"
           "/* 注释:说明; */\r\n");
    Text t;
    while (t.size() < min_size) t += block;
    return t;
  });
}

// A script of declarations, calls, conditions and loops.
const Text& script(size_t size) {
  static std::map<size_t, Text> made;
  return text_of_size(made, size, [](size_t min_size) {
    const Text block =
        gb("函数 按钮1_单击鼠标() {\r\n"
           "    变量 x = 数学类型.取随机数();\r\n"
           "    变量 t = 窗口操作对象.提示框(\"名字\");\r\n"
           "    如果真 (x > 0.5) {\r\n"
           "        窗口操作对象.警告框(\"你好\");\r\n"
           "    } 否则 {\r\n"
           "        接口.输出(\"x\");\r\n"
           "    }\r\n"
           "    变量循环 (i = 0; i < 10; i++) {\r\n"
           "        接口.取身份(\"a\").内容 = i;\r\n"
           "    }\r\n"
           "    返回 x + 1;\r\n"
           "}\r\n");
    Text t;
    while (t.size() < min_size) t += block;
    return t;
  });
}

template <typename F>
void run(benchmark::State& state, const Text& (*text)(size_t), F&& f) {
  const Text& input = text(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(f(input));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.size()));
}

// glibc iconv itself, not the program's conversion (which takes long texts
// by a table): the floor the translators are held to. The converter is
// opened once, as a caller converting many texts would keep it.
Text iconv_to_utf8(const Text& t) {
  static const iconv_t cd = iconv_open("UTF-8", "GBK");
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  Text out(t.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(t.data());
  size_t in_left = t.size();
  char* o = out.data();
  size_t out_left = out.size();
  if (iconv(cd, &in, &in_left, &o, &out_left) == static_cast<size_t>(-1)) return Text();
  out.resize(out.size() - out_left);
  return out;
}

void BM_TranslatePage(benchmark::State& s) { run(s, page, corvane::translate_html_page); }
void BM_IconvPage(benchmark::State& s) { run(s, page, iconv_to_utf8); }
void BM_TranslateStylesheet(benchmark::State& s) { run(s, stylesheet, corvane::translate_css_text); }
void BM_IconvStylesheet(benchmark::State& s) { run(s, stylesheet, iconv_to_utf8); }
void BM_TranslateScript(benchmark::State& s) { run(s, script, corvane::translate_script_block); }
void BM_IconvScript(benchmark::State& s) { run(s, script, iconv_to_utf8); }

// A translator and iconv over the same bytes in turns, each iteration timing
// both, so that both see the same load on a shared machine: "x_iconv" is the
// translator's time over iconv's.
template <typename F>
void run_beside_iconv(benchmark::State& state, const Text& (*text)(size_t), F&& f) {
  using Clock = std::chrono::steady_clock;
  const Text& input = text(static_cast<size_t>(state.range(0)));
  Clock::duration translating{}, converting{};
  bool iconv_first = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const auto start = Clock::now();
      if ((turn == 0) == iconv_first) {
        benchmark::DoNotOptimize(iconv_to_utf8(input));
        converting += Clock::now() - start;
      } else {
        benchmark::DoNotOptimize(f(input));
        translating += Clock::now() - start;
      }
    }
    iconv_first = !iconv_first;
  }
  state.counters["x_iconv"] = std::chrono::duration<double>(translating) / std::chrono::duration<double>(converting);
}

void BM_TranslatePageBesideIconv(benchmark::State& s) { run_beside_iconv(s, page, corvane::translate_html_page); }
void BM_TranslateStylesheetBesideIconv(benchmark::State& s) {
  run_beside_iconv(s, stylesheet, corvane::translate_css_text);
}
void BM_TranslateScriptBesideIconv(benchmark::State& s) {
  run_beside_iconv(s, script, corvane::translate_script_block);
}

// The translated page as the compile writes it and as the live preview
// writes it (its style blocks joined, its missing players' media emptied).
const Text& translated_page(size_t size) {
  static std::map<size_t, Text> made;
  return text_of_size(made, size, [](size_t min_size) { return corvane::translate_html_page(page(min_size)); });
}
void BM_DeclarePageCharset(benchmark::State& s) { run(s, translated_page, corvane::declare_page_charset); }
void BM_PreviewPageText(benchmark::State& s) {
  run(s, translated_page,
      [](const Text& t) { return corvane::preview_page_text(t, [](std::string_view) { return false; }); });
}
// The switch back into Chinese mode: the English page still as it was
// translated; with a few lines changed and added in English; and without
// the Chinese page, every line translated back.
const Text& edited_translation(size_t size) {
  static std::map<size_t, Text> made;
  return text_of_size(made, size, [](size_t min_size) {
    Text english = corvane::translate_html_page(page(min_size));
    const size_t middle = english.find("\r\n", english.size() / 2) + 2;
    english.insert(middle,
                   gb("<DIV id=按钮0>\r\n<INPUT type=Button value=新 style=width:80px;height:30px; >\r\n</DIV>\r\n"));
    const std::string_view rule = "left:10px;top:20px;width:100px;height:30px;";
    english.replace(english.find(rule), rule.size(), "left:11px; top:20px; width:100px; height:30px;");
    return english;
  });
}
void BM_BackTranslateUntouchedPage(benchmark::State& s) {
  run(s, translated_page, [&s](const Text& english) {
    return corvane::translate_page_back(page(static_cast<size_t>(s.range(0))), english);
  });
}
void BM_BackTranslateEditedPage(benchmark::State& s) {
  run(s, edited_translation, [&s](const Text& english) {
    return corvane::translate_page_back(page(static_cast<size_t>(s.range(0))), english);
  });
}
void BM_BackTranslateWithoutChinesePage(benchmark::State& s) {
  run(s, translated_page, [](const Text& english) { return corvane::translate_page_back("", english); });
}
BENCHMARK(BM_BackTranslateUntouchedPage)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackTranslateEditedPage)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackTranslateWithoutChinesePage)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_DeclarePageCharset)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewPageText)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_TranslatePage)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconvPage)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslateStylesheet)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconvStylesheet)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslateScript)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconvScript)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslatePageBesideIconv)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslateStylesheetBesideIconv)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TranslateScriptBesideIconv)->Apply(corvane::bench::text_sizes)->Unit(benchmark::kMicrosecond);

}  // namespace
