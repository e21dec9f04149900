// Property edits on pages of 100, 1,000 and 10,000 components, in each mode:
// split the page into lines and patch a label's caption, a table's
// background colour and a player's media path, each of a component from the
// middle of the design, and the page's own colour.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "codegen/property_patch.h"
#include "page_of_components.h"

namespace corvane {
namespace {

using bench::PageOfComponents;

// The kinds take turns, so component i of the design is of kind i mod 11.
Text middle_name(ComponentKind kind, int count) {
  return component_name(kind, std::max(1, count / kComponentKindCount / 2));
}

void patch_big_page(benchmark::State& bench, ComponentKind kind, PatchProperty property, const char* value_a,
                    const char* value_b) {
  const int count = static_cast<int>(bench.range(0));
  const PageMode mode = bench.range(1) == 1 ? PageMode::chinese : PageMode::english;
  const PageOfComponents p(mode, false, count);
  const Text name = middle_name(kind, count);
  const PatchRequest requests[] = {{property, gb(value_a)}, {property, gb(value_b)}};
  size_t i = 0;
  for (auto _ : bench) {
    const PageLines lines(p.page);
    PagePatch patch = patch_component_property(lines, kind, mode, name, requests[i++ % 2]);
    if (patch.empty()) bench.SkipWithError("nothing patched");
    benchmark::DoNotOptimize(patch);
  }
  bench.counters["page_bytes"] = static_cast<double>(p.page.size());
}

void BM_LabelCaptionPatch(benchmark::State& s) {
  patch_big_page(s, ComponentKind::label, PatchProperty::caption, "欢迎光临", "再见");
}
void BM_TableColourPatch(benchmark::State& s) {
  patch_big_page(s, ComponentKind::table, PatchProperty::background_colour, "#123456", "#654321");
}
void BM_PlayerPathPatch(benchmark::State& s) {
  patch_big_page(s, ComponentKind::player, PatchProperty::media_path, "影片/第一部.avi", "影片/第 二 部.avi");
}

// The page's own colour goes onto its body tag, which stands after the
// style rules of every component in the head.
void BM_PageColourPatch(benchmark::State& bench) {
  const int count = static_cast<int>(bench.range(0));
  const PageMode mode = bench.range(1) == 1 ? PageMode::chinese : PageMode::english;
  const PageOfComponents p(mode, false, count);
  const PatchRequest requests[] = {{PatchProperty::background_colour, "#123456"},
                                   {PatchProperty::background_colour, "#654321"}};
  size_t i = 0;
  for (auto _ : bench) {
    const PageLines lines(p.page);
    PagePatch patch = patch_page_property(lines, mode, requests[i++ % 2]);
    if (patch.empty()) bench.SkipWithError("nothing patched");
    benchmark::DoNotOptimize(patch);
  }
  bench.counters["page_bytes"] = static_cast<double>(p.page.size());
}

void sizes_and_modes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"components", "chinese"})->ArgsProduct({{100, 1000, 10000}, {1, 0}})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_LabelCaptionPatch)->Apply(sizes_and_modes);
BENCHMARK(BM_TableColourPatch)->Apply(sizes_and_modes);
BENCHMARK(BM_PlayerPathPatch)->Apply(sizes_and_modes);
BENCHMARK(BM_PageColourPatch)->Apply(sizes_and_modes);

}  // namespace
}  // namespace corvane
