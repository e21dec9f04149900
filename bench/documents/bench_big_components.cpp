// Opening a design of five components of 20000 by 20000 pixels (a button,
// an edit box, a text box, a table and a combo box) beside opening the same
// five at an ordinary size, both on a page of 600 by 500: the canvas shows
// the same part of the page either way, so both should cost about the same.
// Each open runs in a fresh process (this program started again with
// --open), which reports the time from the open's start until the design is
// laid out and painted, and the peak of its resident memory; each benchmark
// reports their medians and 90th percentiles (median_ms, p90_ms, peak_mib,
// peak_p90_mib).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_sizes.h"
#include "designer/bench_program.h"
#include "designer/clear_surface.h"
#include "designer/preview_design.h"
#include "window_data/designer_window.h"
#include "model/program_state.h"
#include "documents/design_document.h"
#include "documents/document_file.h"
#include "ui/controls.h"

namespace corvane::documents {
namespace {

using platform::Prop;

constexpr ComponentKind kKinds[] = {ComponentKind::button, ComponentKind::edit_box, ComponentKind::text_box,
                                    ComponentKind::table, ComponentKind::combo_box};

// The program that writes the two designs; its designer window stays hidden,
// so that nothing of them is painted here.
struct DesignWriter : designer::BenchProgram {
  DesignWriter() : designer::BenchProgram("big_components") { ui::set_visible(*forms, ui::kDesignerWindowRef, false); }

  // The five kinds at `size` by `size`, one below the other, on a page of
  // 600 by 500, saved as `name` in the run folder; its path.
  std::string write(const std::string& name, int size) {
    designer::clear_design_surface(*forms);
    ProgramState& s = state();
    for (auto& records : s.design.records) records.clear();
    for (int& counter : s.design.counter) counter = 0;
    s.design.combo_items.clear();
    const ComponentRef canvas = ui::designer_control(*forms, designer_window::kCanvas);
    forms->set_int(canvas, Prop::width, 600);
    forms->set_int(canvas, Prop::height, 500);
    int top = 10;
    for (ComponentKind kind : kKinds) {
      designer::testing::place_component(*forms, kind, 10, top, size, size);
      top += 70;
    }
    // Saved under its own name, which its tab gives it.
    const std::filesystem::path path = run_dir / name;
    forms->set_sub_page_title(ui::main_control(*forms, main_window::kProjectTabs), 0, gb(name));
    documents::take_document_file(Dialect::html, gb(path.string()));
    if (!save_html_file(*forms)) return {};
    designer::settle_bench_events(services);
    return path.string();
  }
};

DesignWriter& writer() { return designer::bench_program<DesignWriter>(); }

struct Open {
  double ms = -1;
  double peak_mib = -1;
};

// Opens the design at `path` in a fresh process of this program.
Open open_in_fresh_process(const std::string& path) {
  const std::string out = path + ".result";
  std::filesystem::remove(out);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl(self.c_str(), self.c_str(), "--open", path.c_str(), out.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (child < 0) return {};
  // The child's exit is not looked at: the web engine may have the system
  // reap it. What it wrote says whether the design opened.
  int status = 0;
  ::waitpid(child, &status, 0);
  Open o;
  std::ifstream in(out);
  in >> o.ms >> o.peak_mib;
  return in ? o : Open{};
}

void median_and_p90(benchmark::State& state, const char* median, const char* p90, std::vector<double> figures) {
  if (figures.empty()) return;
  std::sort(figures.begin(), figures.end());
  state.counters[median] = figures[figures.size() / 2];
  state.counters[p90] = bench::percentile_90(figures);
}

void BM_OpenDesignInFreshProcess(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const std::string path = writer().write("组件" + std::to_string(size) + ".QeHTML", size);
  if (path.empty()) {
    state.SkipWithError("the design was not saved");
    return;
  }
  std::vector<double> times, peaks;
  for (auto _ : state) {
    const Open o = open_in_fresh_process(path);
    if (o.ms < 0) {
      state.SkipWithError("the design did not open");
      break;
    }
    state.SetIterationTime(o.ms / 1000.0);
    times.push_back(o.ms);
    peaks.push_back(o.peak_mib);
  }
  median_and_p90(state, "median_ms", "p90_ms", times);
  median_and_p90(state, "peak_mib", "peak_p90_mib", peaks);
}
BENCHMARK(BM_OpenDesignInFreshProcess)
    ->ArgName("size")
    ->Arg(60)
    ->Arg(20000)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The child: opens the design as the program's open does, lets the program
// lay it out and paint it, and writes the time and the peak memory.
int open_once(const char* design, const char* out) {
  double ms = -1;
  {
    designer::BenchProgram p("big_open");
    designer::settle_bench_events(p.services);
    QElapsedTimer timer;
    timer.start();
    const bool opened = load_design_file(*p.forms, gb(design));
    designer::settle_bench_events(p.services);
    designer::settle_bench_events(p.services);
    if (opened) ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }
  designer::close_bench_programs();
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  std::ofstream(out) << ms << ' ' << static_cast<double>(usage.ru_maxrss) / 1024.0 << '\n';
  return ms < 0 ? 1 : 0;
}

}  // namespace
}  // namespace corvane::documents

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--open") == 0) return corvane::documents::open_once(argv[2], argv[3]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  corvane::designer::close_bench_programs();
  benchmark::Shutdown();
  return 0;
}
