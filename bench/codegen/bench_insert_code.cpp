// Code insertion of a newly placed component into a page that already holds
// the code of 100, 1,000 or 10,000 components, in each mode.
#include <benchmark/benchmark.h>

#include "../bench_sizes.h"
#include "codegen/insert_code.h"
#include "page_of_components.h"

namespace corvane {
namespace {

using bench::PageOfComponents;

// Places a label and inserts its code into the page of `count` components;
// the page itself is left as built, so every iteration does the same work.
void insert_into_big_page(benchmark::State& bench, PageMode mode, bool one_kind) {
  const int count = static_cast<int>(bench.range(0));
  PageOfComponents p(mode, one_kind, count);
  p.place(ComponentKind::label, count);
  p.state.design = std::move(p.f.design);
  size_t out_bytes = 0;
  for (auto _ : bench) {
    // The page is split as the handler splits what it read from the editor.
    const PageLines lines(p.page);
    InsertResult r = insert_component_code(p.state, p.f.reader, ComponentKind::label, mode, p.last_name, &lines);
    out_bytes = 0;
    for (const LineEdit& e : r.patch.edits()) out_bytes += e.text.size();
    benchmark::DoNotOptimize(r);
  }
  bench.counters["page_bytes"] = static_cast<double>(p.page.size());
  bench.counters["inserted_bytes"] = static_cast<double>(out_bytes);
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) * static_cast<int64_t>(p.page.size()));
}

void BM_InsertIntoPageOfMixed_Chinese(benchmark::State& s) { insert_into_big_page(s, PageMode::chinese, false); }
void BM_InsertIntoPageOfMixed_English(benchmark::State& s) { insert_into_big_page(s, PageMode::english, false); }
void BM_InsertIntoPageOfLabels_Chinese(benchmark::State& s) { insert_into_big_page(s, PageMode::chinese, true); }
void BM_InsertIntoPageOfLabels_English(benchmark::State& s) { insert_into_big_page(s, PageMode::english, true); }

BENCHMARK(BM_InsertIntoPageOfMixed_Chinese)->Apply(bench::component_counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertIntoPageOfMixed_English)->Apply(bench::component_counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertIntoPageOfLabels_Chinese)->Apply(bench::component_counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertIntoPageOfLabels_English)->Apply(bench::component_counts)->Unit(benchmark::kMicrosecond);

// The handler's own share of the step: reading the editor's UTF-8 page as
// GB2312 (the inserter itself converts the new page back).
void BM_EditorPageReadAsGb2312(benchmark::State& bench) {
  static const PageOfComponents p(PageMode::chinese, false, 1000);
  static const std::string editor_text = *transcode_bytes(p.page, "GB2312", "UTF-8");
  for (auto _ : bench) {
    auto page = transcode_bytes(editor_text, "UTF-8", "GB2312");
    benchmark::DoNotOptimize(page);
  }
  bench.counters["page_bytes"] = static_cast<double>(p.page.size());
}
BENCHMARK(BM_EditorPageReadAsGb2312)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
