// The sizes every benchmark of whole-page work runs at, so that its growth
// shows: pages of 100, 1,000 and 10,000 components, or texts of 10 KB,
// 100 KB and 1 MB. Run with --benchmark_repetitions, every benchmark given
// these sizes reports the 90th percentile of its repetitions beside their
// mean, median and deviation.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace corvane::bench {

// The 90th percentile of `figures`: the smallest one that at least nine in
// ten are not above.
inline double percentile_90(const std::vector<double>& figures) {
  if (figures.empty()) return 0.0;
  std::vector<double> sorted(figures);
  std::sort(sorted.begin(), sorted.end());
  const auto rank = static_cast<size_t>(std::ceil(0.9 * static_cast<double>(sorted.size())));
  return sorted[std::max<size_t>(rank, 1) - 1];
}

inline void with_p90(benchmark::internal::Benchmark* b) { b->ComputeStatistics("p90", percentile_90); }

inline void component_counts(benchmark::internal::Benchmark* b) {
  b->ArgName("components")->Arg(100)->Arg(1000)->Arg(10000);
  with_p90(b);
}

inline void text_sizes(benchmark::internal::Benchmark* b) {
  b->ArgName("bytes")->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20);
  with_p90(b);
}

}  // namespace corvane::bench
