// A test compile of a Chinese-mode page of 100, 1,000 and 10,000 components
// of mixed kinds through the running program: the page read from the editor
// and translated, the design header, the enciphering, the two atomic writes,
// the report and the monitor box, and what the message loop does after it
// (the boxes' layout and paint) until the program is idle. A test compile
// shows no dialog.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/compile_commands.h"
#include "app/program.h"
#include "bench_sizes.h"
#include "step_times.h"
#include "designer/bench_program.h"
#include "designer/page_refresh.h"
#include "model/program_state.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace corvane::app {
namespace {

using platform::Prop;

struct CompileProgram : designer::BenchProgram {
  CompileProgram() : designer::BenchProgram("compile") {
    forms->set_sub_page_title(ui::main_control(*forms, main_window::kProjectTabs), 0, gb("无标题.QeHTML"));
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), Prop::checked, 1);
    state().current_dialect = Dialect::html;
  }

  // A Chinese-mode design of `count` components with its whole page in the
  // editor.
  void prepare(int count) {
    if (count == components) return;
    designer::lay_out_bench_page(*forms, count);
    designer::regenerate_page_and_preview(*forms);
    components = count;
  }

  int components = -1;
};

void BM_TestCompileChinesePage(benchmark::State& bench) {
  CompileProgram& p = designer::bench_program<CompileProgram>();
  p.prepare(static_cast<int>(bench.range(0)));
  bench::StepTimes steps(bench);
  for (auto _ : bench) {
    designer::settle_earlier_work(*p.forms);
    steps.time([&] {
      on_test_compile(*p.forms);
      designer::settle_bench_events(p.services);
    });
  }
  steps.report();
  const auto output = p.run_dir / "测试程序" / "无标题.html";
  if (!std::filesystem::exists(output)) bench.SkipWithError("nothing compiled");
  else bench.counters["bytes"] = static_cast<double>(std::filesystem::file_size(output));
}
BENCHMARK(BM_TestCompileChinesePage)->Apply(bench::component_counts)->Apply(bench::steps);

// The page "编译监视器" brought to the front after a test compile, as the
// user turns to what was compiled: from the page change to the program idle
// with the compiled page shown in the monitor box.
void BM_ShowCompileMonitor(benchmark::State& bench) {
  CompileProgram& p = designer::bench_program<CompileProgram>();
  p.prepare(static_cast<int>(bench.range(0)));
  const ComponentRef tabs = ui::main_control(*p.forms, main_window::kInformationTabs);
  constexpr int kMonitorPage = 2;
  bench::StepTimes steps(bench);
  for (auto _ : bench) {
    on_test_compile(*p.forms);  // brings "信息提示" to the front
    designer::settle_earlier_work(*p.forms);
    steps.time([&] {
      p.forms->set_int(tabs, Prop::current_item, kMonitorPage);
      designer::settle_bench_events(p.services);
    });
  }
  steps.report();
  const Text shown = p.forms->get_text(ui::main_control(*p.forms, main_window::kMonitorBox), Prop::caption);
  if (shown.empty()) bench.SkipWithError("the monitor shows nothing");
  bench.counters["bytes"] = static_cast<double>(shown.size());
}
BENCHMARK(BM_ShowCompileMonitor)->Apply(bench::component_counts)->Apply(bench::steps);

}  // namespace
}  // namespace corvane::app
