// Deleting one component through the menu handler on a page of 100, 1,000
// and 10,000 components, in both modes with dynamic generation on: the model, the
// property grid, the removal of its code from the page source written back
// in place, and the live preview refresh. With the test folder missing the
// preview file is not written (the page is still read, and in Chinese mode
// translated, for it); BM_PreviewRefreshWithoutFolder measures that share.
// The delete is timed until the program is idle, after what the placement
// of the button before it set going has settled.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/program.h"
#include "../bench_sizes.h"
#include "../step_times.h"
#include "bench_program.h"
#include "designer/code_sync.h"
#include "designer/component_menu.h"
#include "designer/page_refresh.h"
#include "designer/page_sync.h"
#include "designer/placement.h"
#include "designer/preview_design.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"

namespace corvane::designer {
namespace {

struct DeleteProgram : BenchProgram {
  DeleteProgram() : BenchProgram("delete") {
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), platform::Prop::checked, 1);
  }

  platform::CodeEditor& editor() { return *forms->editor(ui::main_control(*forms, main_window::kHtmlEditor)); }

  // A page of `count` components, its whole source of the mode in the
  // editor; the test folder there or not.
  void prepare(int count, bool chinese, bool preview) {
    if (count != components) {
      lay_out_bench_page(*forms, count);
      components = count;
    }
    designer::set_page_mode(*forms, chinese ? PageMode::chinese : PageMode::english);
    std::filesystem::create_directories(run_dir / "测试程序");
    regenerate_page_and_preview(*forms);
    if (!preview) std::filesystem::remove_all(run_dir / "测试程序");
  }

  // A new button with its code in the page, selected as a right press
  // selects it.
  void place_button() {
    const ComponentRef ref = create_component(*forms, ComponentKind::button, {300, 200, 80, 30});
    select_new_component(*forms, ComponentKind::button, ref);
    insert_placed_component_code(*forms, ComponentKind::button, code_name(*forms, ComponentKind::button, ref));
  }

  int components = -1;
};

void BM_DeleteComponent(benchmark::State& state) {
  DeleteProgram& p = bench_program<DeleteProgram>();
  p.prepare(static_cast<int>(state.range(0)), state.range(1) == 1, state.range(2) == 1);
  size_t page_bytes = 0;
  bench::StepTimes steps(state);
  for (auto _ : state) {
    p.place_button();
    const size_t before = p.editor().utf8_text().size();
    page_bytes = before;
    settle_earlier_work(*p.forms);
    steps.time([&] {
      delete_component(*p.forms);
      settle_step(*p.forms);
    });
    if (p.editor().utf8_text().size() >= before) state.SkipWithError("no code was removed");
  }
  steps.report();
  state.counters["page_bytes"] = static_cast<double>(page_bytes);
}
BENCHMARK(BM_DeleteComponent)
    ->ArgNames({"components", "chinese", "preview"})
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}, {1, 0}})
    ->Apply(bench::with_p90)
    ->Apply(bench::steps);

// The preview's share of a delete while the test folder is missing: the
// page read (and translated in Chinese mode) for a file that is not
// written. A delete without its preview costs BM_DeleteComponent with
// preview:0 less this.
void BM_PreviewRefreshWithoutFolder(benchmark::State& state) {
  DeleteProgram& p = bench_program<DeleteProgram>();
  p.prepare(1000, state.range(0) == 1, false);
  for (auto _ : state) benchmark::DoNotOptimize(refresh_live_preview(*p.forms));
}
BENCHMARK(BM_PreviewRefreshWithoutFolder)->ArgName("chinese")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::designer
