// The steps of the design surface that a user repeats many times a second,
// on pages of 100, 1,000 and 10,000 components, driven through the test
// driver as mouse events on the real program: one mouse move of a drag, one
// mouse move of a resize with a handle, a selecting press with its release,
// and one mouse move of the rubber band that places a component. Each step
// ends with what the message loop does before the next mouse event (the
// deferred repaints), so that the figure is what the user waits for. None of
// them may grow with the page. Each is timed until the program is idle.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "../bench_sizes.h"
#include "../step_times.h"
#include "app/program.h"
#include "bench_program.h"
#include "designer/handles.h"
#include "designer/page_refresh.h"
#include "platform/editor/code_editor.h"
#include "platform/test_driver.h"

namespace corvane::designer {
namespace {

struct SurfaceProgram : BenchProgram {
  SurfaceProgram() : BenchProgram("surface") {
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), platform::Prop::checked, 1);
    driver = std::make_unique<platform::TestDriver>(*forms);
    open_new_html_page(*forms, *driver);
  }

  // A page of `count` components with its whole source in the editor.
  void prepare(int count) {
    if (count != components) {
      lay_out_bench_page(*forms, count);
      forms->editor(ui::main_control(*forms, main_window::kHtmlEditor))->clear_all();
      regenerate_page_and_preview(*forms);
      components = count;
    }
    settle();
  }

  // The n-th label of the page, from 0. The first ones stand at the top of
  // the canvas, in view, and lie under all the others, so that finding the
  // control under the mouse passes every later one.
  ComponentRef label(size_t n) const { return state().design.components_of(ComponentKind::label)[n]; }

  void settle() { settle_step(*forms); }

  std::unique_ptr<platform::TestDriver> driver;
  int components = -1;
};

SurfaceProgram& program() { return bench_program<SurfaceProgram>(); }

int count_of(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// One mouse move of a drag: the label one pixel right, then back.
void BM_DragStep(benchmark::State& state) {
  SurfaceProgram& p = program();
  p.prepare(count_of(state));
  const ComponentRef label = p.label(1);
  p.driver->press(label, 5, 5);
  p.settle();
  const int left = p.forms->get_int(label, platform::Prop::left);
  int dx = 1;
  bench::StepTimes steps(state);
  for (auto _ : state) {
    steps.time([&] {
      p.driver->move(label, 5 + dx, 5);
      p.settle();
    });
    dx = -dx;
  }
  steps.report();
  if (p.forms->get_int(label, platform::Prop::left) != left + static_cast<int>(state.iterations() % 2))
    state.SkipWithError("the label did not follow the mouse");
  p.driver->release(label, 5, 5);
  p.settle();
}
BENCHMARK(BM_DragStep)->Apply(bench::component_counts)->Apply(bench::steps);

// One mouse move of a resize with the right-middle handle: the label one
// pixel wider, then back. The handle follows the mouse, so the mouse stands
// where it was pressed in the handle, one pixel right or left of it.
void BM_ResizeStep(benchmark::State& state) {
  SurfaceProgram& p = program();
  p.prepare(count_of(state));
  const ComponentRef label = p.label(1);
  p.driver->click(label, 5, 5);
  const ComponentRef handle = handle_control(*p.forms, 4);
  p.driver->press(handle, 3, 3);
  p.settle();
  const int width = p.forms->get_int(label, platform::Prop::width);
  int dx = 1;
  bench::StepTimes steps(state);
  for (auto _ : state) {
    steps.time([&] {
      p.driver->move(handle, 3 + dx, 3);
      p.settle();
    });
    dx = -dx;
  }
  steps.report();
  if (p.forms->get_int(label, platform::Prop::width) != width + static_cast<int>(state.iterations() % 2))
    state.SkipWithError("the label's width did not follow the mouse");
  p.driver->release(handle, 3, 3);
  p.settle();
}
BENCHMARK(BM_ResizeStep)->Apply(bench::component_counts)->Apply(bench::steps);

// A left press and release that select a label, two labels in turn: the
// handles move, the grid and the event list are filled.
void BM_SelectionPress(benchmark::State& state) {
  SurfaceProgram& p = program();
  p.prepare(count_of(state));
  const ComponentRef labels[] = {p.label(0), p.label(2)};
  size_t turn = 0;
  bench::StepTimes steps(state);
  for (auto _ : state) {
    steps.time([&] {
      p.driver->click(labels[turn], 5, 5);
      p.settle();
    });
    turn ^= 1;
  }
  steps.report();
  if (corvane::state().selection.ref != labels[turn ^ 1]) state.SkipWithError("the label was not selected");
}
BENCHMARK(BM_SelectionPress)->Apply(bench::component_counts)->Apply(bench::steps);

// One mouse move of the rubber band over the page, a pixel wider, then back.
void BM_RubberBandStep(benchmark::State& state) {
  SurfaceProgram& p = program();
  p.prepare(count_of(state));
  const ComponentRef canvas = ui::designer_control(*p.forms, designer_window::kCanvas);
  p.driver->press(canvas, 5, 5);
  p.driver->move(canvas, 300, 200);
  p.settle();
  if (corvane::state().surface.gesture != corvane::Gesture::placement_pending) state.SkipWithError("no rubber band");
  int dx = 1;
  bench::StepTimes steps(state);
  for (auto _ : state) {
    steps.time([&] {
      p.driver->move(canvas, 300 + dx, 200);
      p.settle();
    });
    dx = -dx;
  }
  steps.report();
  p.driver->release(canvas, 300, 200);  // no tool armed: nothing is placed
  p.settle();
}
BENCHMARK(BM_RubberBandStep)->Apply(bench::component_counts)->Apply(bench::steps);

}  // namespace
}  // namespace corvane::designer
