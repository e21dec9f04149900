// Whole-page regeneration and the live preview on the real program, headless,
// for a page of 1,000 components of every kind in turn, in both modes, and
// the preview of pages of 100, 1,000 and 10,000 components until it shows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/program.h"
#include "../bench_sizes.h"
#include "../step_times.h"
#include "bench_program.h"
#include "designer/page_refresh.h"
#include "designer/page_sync.h"
#include "designer/preview_design.h"
#include "platform/bootstrap.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#include "platform/services.h"

namespace corvane::designer {
namespace {

constexpr int kComponents = 1000;

// The program, started once for every benchmark, with the page placed.
struct Program {
  Program() {
    ensure_bench_application();
    run_dir = make_bench_run_dir("preview");
    services.set_screen_size(1280, 800);
    forms = std::make_unique<platform::Forms>(services);
    app::start_program(*forms, gb(run_dir.string()));
    testing::place_mixed_components(*forms, kComponents);
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), platform::Prop::checked, 1);
  }
  ~Program() { std::filesystem::remove_all(run_dir); }

  void set_chinese(bool on) { designer::set_page_mode(*forms, on ? PageMode::chinese : PageMode::english); }
  platform::WebBrowser& browser() {
    return *forms->browser(ui::main_control(*forms, main_window::kLivePreviewBrowser));
  }

  std::filesystem::path run_dir;
  platform::ScriptedServices services;
  std::unique_ptr<platform::Forms> forms;
};

Program& program() { return bench_program<Program>(); }

bool chinese(const benchmark::State& state) { return state.range(0) == 1; }
void name_mode(benchmark::internal::Benchmark* b) { b->ArgName("chinese")->Arg(1)->Arg(0); }

// The generator of the mode with its hand-over to the editor.
void BM_GeneratePage(benchmark::State& state) {
  Program& p = program();
  p.set_chinese(chinese(state));
  for (auto _ : state) {
    const bool ok = chinese(state) ? generate_page_source_cn(*p.forms) : generate_page_source_en(*p.forms);
    if (!ok) state.SkipWithError("the page was not set");
  }
  state.counters["page_bytes"] =
      static_cast<double>(p.forms->editor(ui::main_control(*p.forms, main_window::kHtmlEditor))->length());
}
BENCHMARK(BM_GeneratePage)->Apply(name_mode)->Unit(benchmark::kMillisecond);

// The refresh alone: read the editor, translate in Chinese mode, write the
// file, point the browser at it.
void BM_RefreshLivePreview(benchmark::State& state) {
  Program& p = program();
  p.set_chinese(chinese(state));
  regenerate_page_and_preview(*p.forms);
  for (auto _ : state) {
    if (!refresh_live_preview(*p.forms)) state.SkipWithError("the preview was not written");
  }
}
BENCHMARK(BM_RefreshLivePreview)->Apply(name_mode)->Unit(benchmark::kMillisecond);

// The whole routine a design edit calls on an empty page.
void BM_RegeneratePageAndPreview(benchmark::State& state) {
  Program& p = program();
  p.set_chinese(chinese(state));
  for (auto _ : state) regenerate_page_and_preview(*p.forms);
}
BENCHMARK(BM_RegeneratePageAndPreview)->Apply(name_mode)->Unit(benchmark::kMillisecond);

// A page of 100, 1,000 and 10,000 components in the live preview: from the
// refresh until the web engine has loaded the page, as the user waits to see
// it.
struct ShownProgram : BenchProgram {
  ShownProgram() : BenchProgram("preview_shown") {
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), platform::Prop::checked, 1);
  }
  void prepare(int count, bool chinese) {
    if (count != components) {
      lay_out_bench_page(*forms, count);
      components = count;
    }
    designer::set_page_mode(*forms, chinese ? PageMode::chinese : PageMode::english);
    forms->editor(ui::main_control(*forms, main_window::kHtmlEditor))->clear_all();
    regenerate_page_and_preview(*forms);
    browser().wait_until_loaded(kPatienceMs);
  }
  platform::WebBrowser& browser() {
    return *forms->browser(ui::main_control(*forms, main_window::kLivePreviewBrowser));
  }

  static constexpr int kPatienceMs = 600000;
  int components = -1;
};

void BM_RefreshUntilShown(benchmark::State& state) {
  ShownProgram& p = bench_program<ShownProgram>();
  p.prepare(static_cast<int>(state.range(0)), state.range(1) == 1);
  bench::StepTimes steps(state);
  for (auto _ : state) {
    settle_earlier_work(*p.forms);
    bool loaded = false;
    steps.time([&] {
      refresh_live_preview(*p.forms);
      loaded = p.browser().wait_until_loaded(ShownProgram::kPatienceMs);
      settle_step(*p.forms);
    });
    if (!loaded) state.SkipWithError("the page did not load");
  }
  steps.report();
}
BENCHMARK(BM_RefreshUntilShown)
    ->ArgNames({"components", "chinese"})
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}})
    ->Apply(bench::with_p90)
    ->Apply(bench::steps);

}  // namespace
}  // namespace corvane::designer
