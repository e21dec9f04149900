// Carrying a drop and an arrow-key nudge into the page source of a page of
// 1,000 components through the running program, in both modes with dynamic
// generation on: the patch alone (read the editor, patch, write the changed
// lines back) and the whole handler with its live preview refresh. For
// comparison, the same patch written back as the whole text, as every patch
// was before.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/program.h"
#include "../bench_sizes.h"
#include "../step_times.h"
#include "bench_program.h"
#include "codegen/geometry_patch.h"
#include "designer/code_sync.h"
#include "designer/drag.h"
#include "designer/page_refresh.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "designer/preview_design.h"
#include "designer/selection.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"

namespace corvane::designer {
namespace {

constexpr int kComponents = 1000;

struct CodeSyncProgram : BenchProgram {
  CodeSyncProgram() : BenchProgram("code_sync") {
    testing::place_mixed_components(*forms, kComponents);
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), platform::Prop::checked, 1);
  }

  // The whole page of the mode in the editor, and a label from the middle
  // of the design selected (the grid shows it).
  void prepare(bool chinese) {
    designer::set_page_mode(*forms, chinese ? PageMode::chinese : PageMode::english);
    editor().clear_all();
    regenerate_page_and_preview(*forms);
    const auto& labels = state().design.components_of(ComponentKind::label);
    label = labels[labels.size() / 2];
    grab_component(*forms, ComponentKind::label, label, 1, 1);
    forms->release_capture();
    state().surface.gesture = corvane::Gesture::none;
  }

  platform::CodeEditor& editor() { return *forms->editor(ui::main_control(*forms, main_window::kHtmlEditor)); }
  int left() { return forms->get_int(label, platform::Prop::left); }

  // The label one pixel right or back, as the grid shows it.
  void step(int dx) {
    forms->set_int(label, platform::Prop::left, left() + dx);
    forms->set_grid_cell(ui::main_control(*forms, main_window::kPropertyGrid), 2, 1, std::to_string(left()));
  }

  ComponentRef label;
};

CodeSyncProgram& program() { return bench_program<CodeSyncProgram>(); }

bool chinese(const benchmark::State& state) { return state.range(0) == 1; }

PagePatch moved(CodeSyncProgram& p, const PageLines& lines, PageMode mode) {
  return patch_moved_geometry(lines, ComponentKind::label, mode, code_name(*p.forms, ComponentKind::label, p.label),
                              geometry_from_grid(*p.forms));
}

// The patch of a drop or a nudge: read the editor, patch the label's rule,
// write its line back.
void BM_MovePatch(benchmark::State& state) {
  CodeSyncProgram& p = program();
  p.prepare(chinese(state));
  const PageMode mode = chinese(state) ? PageMode::chinese : PageMode::english;
  int dx = 1;
  for (auto _ : state) {
    state.PauseTiming();
    p.step(dx);
    dx = -dx;
    state.ResumeTiming();
    if (!patch_page_source(*p.forms, mode, [&](const PageLines& l, PageMode m) { return moved(p, l, m); }))
      state.SkipWithError("not patched");
  }
  state.counters["page_bytes"] = static_cast<double>(p.editor().length());
}
BENCHMARK(BM_MovePatch)->ArgName("chinese")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same patch written back as the editor's whole text: how every patch
// and insertion wrote the page before.
void BM_MovePatchWholeTextWrite(benchmark::State& state) {
  CodeSyncProgram& p = program();
  p.prepare(chinese(state));
  const PageMode mode = chinese(state) ? PageMode::chinese : PageMode::english;
  int dx = 1;
  for (auto _ : state) {
    state.PauseTiming();
    p.step(dx);
    dx = -dx;
    state.ResumeTiming();
    const std::optional<Text> page = read_page_source(*p.forms);
    const PageLines lines(*page);
    GeneratedPage whole;
    whole.page = apply_patch(lines, moved(p, lines, mode));
    whole.editor = page_to_editor_text(whole.page);
    write_page_source(*p.forms, whole);
  }
}
BENCHMARK(BM_MovePatchWholeTextWrite)->ArgName("chinese")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One line of the editor written back, near the top, in the middle or near
// the end of the page (in percent of its lines): what a patch costs in the
// editor alone must not grow with where its line stands.
void BM_ReplaceLineAt(benchmark::State& state) {
  CodeSyncProgram& p = program();
  p.prepare(false);
  platform::CodeEditor& editor = p.editor();
  const int line = static_cast<int>((editor.line_count() - 1) * state.range(0) / 100);
  const std::string text = editor.line_text(line);
  std::string other = text;
  other.insert(0, " ");
  bool turn = false;
  for (auto _ : state) {
    editor.replace_lines({{line, 1, turn ? text : other}});
    turn = !turn;
  }
  state.counters["line"] = line;
}
BENCHMARK(BM_ReplaceLineAt)->ArgName("percent")->Arg(1)->Arg(50)->Arg(95)->Unit(benchmark::kMicrosecond);

// A nudge by the arrow keys, until the program is idle with the preview
// refreshed, after the page the preview showed before has loaded.
void BM_Nudge(benchmark::State& state) {
  CodeSyncProgram& p = program();
  p.prepare(chinese(state));
  int id = kArrowRightId;
  bench::StepTimes steps(state);
  for (auto _ : state) {
    settle_earlier_work(*p.forms);
    steps.time([&] {
      nudge_selected_component(*p.forms, id);
      settle_step(*p.forms);
    });
    id = id == kArrowRightId ? kArrowLeftId : kArrowRightId;
  }
  steps.report();
}
BENCHMARK(BM_Nudge)->ArgName("chinese")->Arg(1)->Arg(0)->Apply(bench::with_p90)->Apply(bench::steps);

// The drop of a dragged label, timed as the nudge is.
void BM_Drop(benchmark::State& state) {
  CodeSyncProgram& p = program();
  p.prepare(chinese(state));
  int dx = 1;
  bench::StepTimes steps(state);
  for (auto _ : state) {
    corvane::state().surface.press_position = {p.left(), p.forms->get_int(p.label, platform::Prop::top)};
    p.step(dx);
    dx = -dx;
    settle_earlier_work(*p.forms);
    steps.time([&] {
      release_component(*p.forms, ComponentKind::label);
      settle_step(*p.forms);
    });
  }
  steps.report();
}
BENCHMARK(BM_Drop)->ArgName("chinese")->Arg(1)->Arg(0)->Apply(bench::with_p90)->Apply(bench::steps);

}  // namespace
}  // namespace corvane::designer
