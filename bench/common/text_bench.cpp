// The text operations over a 1 MB page-like GB2312 text.
#include <benchmark/benchmark.h>

#include "common/text.h"

namespace {

// Built on the first call and kept, so every benchmark here reads the same bytes.
const corvane::Text& page() {
  static const corvane::Text text = [] {
    const corvane::Text line =
        corvane::gb("<定义元素 身份=标签12 样式=\"定位:绝对定位;左边:10px\">标签12</定义元素>") + "\r\n";
    // Whole lines are added until 1 MB is reached, so the page may run over by less than a line
    // and no two-byte character is cut.
    corvane::Text t;
    while (t.size() < (1u << 20)) t += line;
    return t;
  }();
  return text;
}

// No q stands in the page, so the search cannot end early on a match.
void BM_SearchTextMiss(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(corvane::search_text(page(), "qovtemr"));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page().size()));
}
BENCHMARK(BM_SearchTextMiss);

void BM_SearchTextBackward(benchmark::State& state) {
  // Converted ahead of the loop to keep the conversion out of the timing. The name stands twice in
  // every line.
  const corvane::Text name = corvane::gb("标签12");
  for (auto _ : state) benchmark::DoNotOptimize(corvane::search_text_backward(page(), name));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page().size()));
}
BENCHMARK(BM_SearchTextBackward);

void BM_SplitLines(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(corvane::split_at_delimiter(page(), "\r\n"));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page().size()));
}
BENCHMARK(BM_SplitLines);

void BM_TrimAndFold(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(corvane::fold_to_half_width(corvane::trim_spaces(page())));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page().size()));
}
BENCHMARK(BM_TrimAndFold);

void BM_TranscodeToUtf8(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(corvane::transcode_bytes(page(), "GB2312", "UTF-8"));
  // Throughput counts the GB2312 bytes read, not the longer UTF-8 text made from them.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(page().size()));
}
BENCHMARK(BM_TranscodeToUtf8);

}  // namespace
