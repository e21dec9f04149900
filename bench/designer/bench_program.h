// What the designer benchmarks share: one application per benchmark program
// and a run directory of their own.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/bootstrap.h"

namespace corvane::designer {

// The application of this benchmark program, made by the first caller
// (offscreen unless a platform is set).
inline void ensure_bench_application() {
  static int argc = 1;
  static char name[] = "corvane";
  static char* argv[] = {name, nullptr};
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static platform::Application application(argc, argv);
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
