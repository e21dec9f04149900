// Placing a component on a page of 100, 1,000 and 10,000 components through
// the running program, in both modes with dynamic generation on: the canvas
// press, the release that creates, records and selects the component, the
// insertion of its code into the page source and the live preview refresh.
// Pasting a copied component ("粘贴组件") does the same for a new component
// of the copied kind.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/program.h"
#include "codegen/insert_code.h"
#include "../bench_sizes.h"
#include "../step_times.h"
#include "bench_program.h"
#include "designer/canvas.h"
#include "designer/component_menu.h"
#include "designer/page_refresh.h"
#include "designer/page_sync.h"
#include "designer/placement.h"
#include "designer/preview_design.h"
#include "designer/tools.h"
#include "platform/bootstrap.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"

namespace corvane::designer {
namespace {

struct PlacementProgram : BenchProgram {
  PlacementProgram() : BenchProgram("placement") {
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), platform::Prop::checked, 1);
  }

  // A page of `count` components, its whole source of the mode in the
  // editor.
  void prepare(int count, bool chinese) {
    if (count != components) {
      lay_out_bench_page(*forms, count);
      components = count;
    }
    designer::set_page_mode(*forms, chinese ? PageMode::chinese : PageMode::english);
    regenerate_page_and_preview(*forms);
    page = forms->editor(ui::main_control(*forms, main_window::kHtmlEditor))->utf8_text();
    settle_bench_events(services);
  }

  // Takes the component placed last out of the design again and puts the
  // page back, so that every round places into the same page.
  void undo_placement(ComponentKind kind) {
    DesignModel& d = state().design;
    forms->destroy_control(d.components_of(kind).back());
    d.components_of(kind).pop_back();
    d.records_of(kind).pop_back();
    --d.counter[kind_index(kind)];
    if (kind == ComponentKind::combo_box) d.combo_items.pop_back();
    restore_page();
  }

  // The page as it was before the round, known to the editor in GB2312 and
  // split into its lines, as the write of the edit before leaves it: an
  // insertion before this one has found the lines holding the markers.
  void restore_page() {
    platform::CodeEditor& editor = *forms->editor(ui::main_control(*forms, main_window::kHtmlEditor));
    editor.set_utf8_text(page);
    editor.clear_undo_history();  // no page's worth of history per round
    insert_after_markers(PageLines(*editor.text_ref(), editor.text_lines()), state().page_mode, Text(), Text());
  }

  std::string page;
  int components = -1;
};

PlacementProgram& program() { return bench_program<PlacementProgram>(); }

int count_of(const benchmark::State& state) { return static_cast<int>(state.range(0)); }
bool chinese(const benchmark::State& state) { return state.range(1) == 1; }

// One placement from the tool press to the program idle with the preview
// refreshed, after the page the preview showed before has loaded, as a user
// places one; the kind is the third argument (its index in the tool order).
void BM_PlaceWithCodeInsertion(benchmark::State& state) {
  PlacementProgram& p = program();
  p.prepare(count_of(state), chinese(state));
  const ComponentKind kind = kToolOrder[static_cast<size_t>(state.range(2))];
  const size_t before = p.page.size();
  bench::StepTimes steps(state);
  for (auto _ : state) {
    settle_earlier_work(*p.forms);
    steps.time([&] {
      choose_tool(*p.forms, kind);
      arm_placement_and_select_page(*p.forms, 300, 200);
      draw_placement_rubber_band(*p.forms, 380, 230);
      place_new_component(*p.forms, 400, 240);
      settle_step(*p.forms, &steps);
    });
    if (state.iterations() == 0 &&
        p.forms->editor(ui::main_control(*p.forms, main_window::kHtmlEditor))->utf8_text().size() <= before)
      state.SkipWithError("no code was inserted");
    p.undo_placement(kind);
  }
  steps.report();
  state.counters["page_bytes"] = static_cast<double>(before);
}
BENCHMARK(BM_PlaceWithCodeInsertion)
    ->ArgNames({"components", "chinese", "kind"})
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}, {0, 4, 9}})
    ->Apply(bench::with_p90)
    ->Apply(bench::steps);

// "粘贴组件" of a copied button, from the menu item to the program idle with
// the preview refreshed, after the page the preview showed before has
// loaded, as a user pastes.
void BM_PasteComponent(benchmark::State& state) {
  PlacementProgram& p = program();
  p.prepare(count_of(state), chinese(state));
  ProgramState& s = corvane::state();
  const auto& buttons = s.design.components_of(ComponentKind::button);
  s.selection.ref = buttons[buttons.size() / 2];
  s.selection.kind = ComponentKind::button;
  copy_component(*p.forms);
  const size_t before = p.page.size();
  bench::StepTimes steps(state);
  for (auto _ : state) {
    settle_earlier_work(*p.forms);
    steps.time([&] {
      paste_component(*p.forms);
      settle_step(*p.forms, &steps);
    });
    if (state.iterations() == 0 &&
        p.forms->editor(ui::main_control(*p.forms, main_window::kHtmlEditor))->utf8_text().size() <= before)
      state.SkipWithError("no code was inserted");
    p.undo_placement(ComponentKind::button);
  }
  steps.report();
  state.counters["page_bytes"] = static_cast<double>(before);
}
BENCHMARK(BM_PasteComponent)
    ->ArgNames({"components", "chinese"})
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}})
    ->Apply(bench::with_p90)
    ->Apply(bench::steps);

// The code step alone: read the page, insert the new label's blocks, set the
// page, write the preview.
void BM_InsertPlacedComponentCode(benchmark::State& state) {
  PlacementProgram& p = program();
  p.prepare(count_of(state), chinese(state));
  const PlacementRect rect{300, 200, 100, 40};
  create_component(*p.forms, ComponentKind::label, rect);
  const Text name =
      component_name(ComponentKind::label, corvane::state().design.counter[kind_index(ComponentKind::label)]);
  for (auto _ : state) {
    insert_placed_component_code(*p.forms, ComponentKind::label, name);
    state.PauseTiming();
    p.restore_page();
    state.ResumeTiming();
  }
  p.undo_placement(ComponentKind::label);
}
BENCHMARK(BM_InsertPlacedComponentCode)
    ->ArgNames({"components", "chinese"})
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::designer
