// The sizes every benchmark of whole-page work runs at, so that its growth
// shows: pages of 100, 1,000 and 10,000 components, or texts of 10 KB,
// 100 KB and 1 MB.
#pragma once

#include <benchmark/benchmark.h>

namespace corvane::bench {

inline void component_counts(benchmark::internal::Benchmark* b) {
  b->ArgName("components")->Arg(100)->Arg(1000)->Arg(10000);
}

inline void text_sizes(benchmark::internal::Benchmark* b) {
  b->ArgName("bytes")->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20);
}

}  // namespace corvane::bench
