// Removing a deleted component's code from a page that holds the code of
// 100, 1,000 or 10,000 components, in each mode: a button from the middle
// of the page, and the first button, whose name begins the names of many
// others (按钮1 against 按钮10 to 按钮19, 按钮100 ...).
#include <benchmark/benchmark.h>

#include <string>

#include "../bench_sizes.h"
#include "codegen/remove_code.h"
#include "page_of_components.h"

namespace corvane {
namespace {

void remove_from_big_page(benchmark::State& bench, PageMode mode, bool first) {
  const int count = static_cast<int>(bench.range(0));
  const bench::PageOfComponents p(mode, false, count);
  const int buttons = (count + kComponentKindCount - 2) / kComponentKindCount;
  const Text name = component_name(ComponentKind::button, first ? 1 : std::max(1, buttons / 2));
  size_t dropped = 0;
  for (auto _ : bench) {
    // The page is split as the handler splits what it read from the editor.
    const PageLines lines(p.page);
    PagePatch patch = remove_component_code(lines, ComponentKind::button, mode, name);
    dropped = 0;
    for (const LineEdit& e : patch.edits()) dropped += static_cast<size_t>(e.count);
    benchmark::DoNotOptimize(patch);
  }
  if (dropped == 0) bench.SkipWithError("no code was found");
  bench.counters["page_bytes"] = static_cast<double>(p.page.size());
  bench.counters["lines_dropped"] = static_cast<double>(dropped);
}

void BM_RemoveFromPage_Chinese(benchmark::State& s) { remove_from_big_page(s, PageMode::chinese, false); }
void BM_RemoveFromPage_English(benchmark::State& s) { remove_from_big_page(s, PageMode::english, false); }
void BM_RemoveFirstButtonFromPage_Chinese(benchmark::State& s) { remove_from_big_page(s, PageMode::chinese, true); }

BENCHMARK(BM_RemoveFromPage_Chinese)->Apply(bench::component_counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveFromPage_English)->Apply(bench::component_counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RemoveFirstButtonFromPage_Chinese)->Apply(bench::component_counts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
