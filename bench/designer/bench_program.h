// What the designer benchmarks share: one application per benchmark program,
// a run directory each, and programs that are torn down before main returns
// (torn down among the exit handlers, windows and the web engine would
// outlive the thread storage they need).
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bootstrap.h"

namespace corvane::designer {

inline std::unique_ptr<platform::Application>& bench_application() {
  static std::unique_ptr<platform::Application> application;
  return application;
}

inline std::vector<std::function<void()>>& bench_closers() {
  static std::vector<std::function<void()>> closers;
  return closers;
}

// The application of this benchmark program, made by the first caller
// (offscreen unless a platform is set).
inline void ensure_bench_application() {
  static int argc = 1;
  static char name[] = "corvane";
  static char* argv[] = {name, nullptr};
  if (bench_application()) return;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  bench_application() = std::make_unique<platform::Application>(argc, argv);
}

// The one program of type P, made on first use and closed by
// close_bench_programs.
template <typename P>
P& bench_program() {
  static P* program = [] {
    auto* p = new P;
    bench_closers().push_back([p] { delete p; });
    return p;
  }();
  return *program;
}

// Closes every program, newest first, then the application.
inline void close_bench_programs() {
  auto& closers = bench_closers();
  while (!closers.empty()) {
    closers.back()();
    closers.pop_back();
  }
  bench_application().reset();
}

// A fresh run directory with its examples and test folders.
inline std::filesystem::path make_bench_run_dir(std::string_view tag) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("corvane_bench_" + std::string(tag) + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "例程");
  std::filesystem::create_directories(dir / "测试程序");
  return dir;
}

}  // namespace corvane::designer
