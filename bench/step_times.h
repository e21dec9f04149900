// The time of each step of a benchmark that runs a step of the program as a
// user takes it: each step is timed by itself (the benchmark is registered
// with UseManualTime), and the benchmark reports the median and the 90th
// percentile of its steps in milliseconds (median_ms, p90_ms), and the
// median of the processor time the benchmark's thread took in them
// (thread_cpu_ms), which other programs busy on the machine do not lengthen.
//
// Run under `perf record -D -1 --control=fifo:CTL,ACK`, with PERF_CTL and
// PERF_ACK naming those two fifos, or under `valgrind --tool=callgrind
// --collect-atstart=no`, only the steps are recorded.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_sizes.h"

namespace corvane::bench {

// The processor time the calling thread has run, in milliseconds.
inline double thread_cpu_ms() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class StepTimes {
 public:
  explicit StepTimes(benchmark::State& state) : state_(state) {}
  StepTimes(const StepTimes&) = delete;
  StepTimes& operator=(const StepTimes&) = delete;

  // Runs `step` on the clock; its time is the iteration's.
  template <typename Step>
  void time(Step&& step) {
    perf("enable");
    CALLGRIND_TOGGLE_COLLECT;
    const double cpu_start = thread_cpu_ms();
    start_ = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
    cpu_ms_.push_back(thread_cpu_ms() - cpu_start);
    CALLGRIND_TOGGLE_COLLECT;
    perf("disable");
    state_.SetIterationTime(took.count());
    ms_.push_back(took.count() * 1e3);
  }

  // Called inside a step once the program's own thread is idle, before
  // what it then waits for (the live preview's writing thread, which ran
  // beside it): the time so far is kept as well, and reported as
  // idle_median_ms and idle_p90_ms.
  void idle_now() {
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
    idle_ms_.push_back(took.count() * 1e3);
  }

  // The median and the 90th percentile of the steps timed so far.
  void report() const {
    if (ms_.empty()) return;
    state_.counters["median_ms"] = median(ms_);
    state_.counters["p90_ms"] = percentile_90(ms_);
    state_.counters["thread_cpu_ms"] = median(cpu_ms_);
    if (idle_ms_.empty()) return;
    state_.counters["idle_median_ms"] = median(idle_ms_);
    state_.counters["idle_p90_ms"] = percentile_90(idle_ms_);
  }

 private:
  static double median(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
  }
  // Tells perf to record, or not, and waits until it has.
  static void perf(const char* what) {
    static std::FILE* ctl = std::getenv("PERF_CTL") ? std::fopen(std::getenv("PERF_CTL"), "w") : nullptr;
    static std::FILE* ack = std::getenv("PERF_ACK") ? std::fopen(std::getenv("PERF_ACK"), "r") : nullptr;
    if (!ctl) return;
    std::fprintf(ctl, "%s\n", what);
    std::fflush(ctl);
    char line[16];
    if (ack && !std::fgets(line, sizeof line, ack)) ack = nullptr;
  }

  benchmark::State& state_;
  std::chrono::steady_clock::time_point start_;
  std::vector<double> ms_, cpu_ms_, idle_ms_;
};

// A step benchmark: timed by StepTimes, in milliseconds.
inline void steps(benchmark::internal::Benchmark* b) { b->UseManualTime()->Unit(benchmark::kMillisecond); }

}  // namespace corvane::bench
