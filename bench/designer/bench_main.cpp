// The designer benchmarks' main: runs them, then closes the programs they
// started while the application can still tear its windows down.
#include <benchmark/benchmark.h>

#include "bench_program.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  corvane::designer::close_bench_programs();
  benchmark::Shutdown();
  return 0;
}
