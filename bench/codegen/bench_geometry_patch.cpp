// The pure geometry patches on pages of 100, 1,000 and 10,000 components, in
// each mode: split the page into lines and patch the style rule (a move) or
// the rule and the element (a resize) of a button in the middle of the page.
#include <benchmark/benchmark.h>

#include <string>

#include "codegen/geometry_patch.h"

namespace corvane {
namespace {

// A page of `count` buttons as the generators lay it out: the style blocks
// after the title, newest first, the element blocks in the body.
Text page_of_buttons(int count, PageMode mode) {
  const bool cn = mode == PageMode::chinese;
  Text page = cn ? gb("<文件声明>\r\n<开头>\r\n<标题>页</标题>\r\n") : gb("<HTML>\r\n<HEAD>\r\n<TITLE>页</TITLE>\r\n");
  Text body;
  for (int i = count; i >= 1; --i) {
    const std::string n = std::to_string(i);
    page += cn ? gb("<样式表>\r\n#按钮" + n + " {\r\n定位:绝对定位;\r\n左边:10px; 上边:20px;\r\n }\r\n</样式表>\r\n")
               : gb("<STYLE>\r\n#按钮" + n + " {\r\nposition:absolute;\r\nleft:10px; top:20px;\r\n }\r\n</STYLE>\r\n");
    body += cn ? gb("<定义元素 身份=按钮" + n + ">\r\n<输入域 类型=普通按钮 标题=按钮" + n +
                    " 样式=宽度:80px;高度:30px; >\r\n</定义元素>\r\n")
               : gb("<DIV id=按钮" + n + ">\r\n<INPUT type=Button  value=按钮" + n +
                    " style=width:80px;height:30px; >\r\n</DIV>\r\n");
  }
  page += cn ? gb("</开头>\r\n<内容>\r\n") : gb("</HEAD>\r\n<BODY>\r\n");
  page += body;
  page += cn ? gb("</内容>\r\n</文件声明>\r\n") : gb("</BODY>\r\n</HTML>\r\n");
  return page;
}

template <bool Resize>
void BM_GeometryPatch(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const PageMode mode = state.range(1) == 1 ? PageMode::chinese : PageMode::english;
  const Text page = page_of_buttons(count, mode);
  const Text name = gb("按钮" + std::to_string(count / 2));
  const Geometry g{"15", "25", "120", "40"};
  for (auto _ : state) {
    const PageLines lines(page);
    PagePatch patch = Resize ? patch_resized_geometry(lines, ComponentKind::button, mode, name, g)
                             : patch_moved_geometry(lines, ComponentKind::button, mode, name, g);
    if (patch.empty()) state.SkipWithError("nothing patched");
    benchmark::DoNotOptimize(patch);
  }
  state.counters["page_bytes"] = static_cast<double>(page.size());
}

void BM_MovePatchOfPage(benchmark::State& state) { BM_GeometryPatch<false>(state); }
void BM_ResizePatchOfPage(benchmark::State& state) { BM_GeometryPatch<true>(state); }
BENCHMARK(BM_MovePatchOfPage)
    ->ArgNames({"components", "chinese"})
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResizePatchOfPage)
    ->ArgNames({"components", "chinese"})
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
