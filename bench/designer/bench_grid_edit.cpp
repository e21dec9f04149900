// A width typed into the property grid for one component of a page of 1,000
// components, in both modes with dynamic generation on: the whole edit as
// the grid's editing-ended event runs it (component, design record, page
// source and live preview), and the same edit without the preview: the
// design side alone (generation off) and the page source's patch alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/program.h"
#include "../bench_sizes.h"
#include "../step_times.h"
#include "bench_program.h"
#include "codegen/property_patch.h"
#include "designer/code_sync.h"
#include "designer/page_refresh.h"
#include "designer/page_sync.h"
#include "designer/preview_design.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "properties/fill_properties.h"
#include "properties/grid_edit.h"
#include "ui/controls.h"

namespace corvane::designer {
namespace {

constexpr int kComponents = 1000;
constexpr int kWidthRow = 4;

struct GridEditProgram : BenchProgram {
  GridEditProgram() : BenchProgram("grid_edit") {
    testing::place_mixed_components(*forms, kComponents);
    const auto& edit_boxes = state().design.components_of(ComponentKind::edit_box);
    edit_box = edit_boxes[edit_boxes.size() / 2];
    properties::fill_properties(*forms, ComponentKind::edit_box, edit_box);
  }

  void set_switches(bool dynamic, bool chinese) {
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), platform::Prop::checked, dynamic);
    designer::set_page_mode(*forms, chinese ? PageMode::chinese : PageMode::english);
  }
  // The whole page of the mode in the editor.
  void prepare(bool chinese) {
    set_switches(true, chinese);
    forms->editor(ui::main_control(*forms, main_window::kHtmlEditor))->clear_all();
    regenerate_page_and_preview(*forms);
  }
  // Types the next of two widths into the grid's width cell, as the edit
  // has it when the editing ends.
  const Text& type_width() {
    static const Text widths[] = {"121", "120"};
    const Text& w = widths[typed++ % 2];
    forms->set_grid_cell(ui::main_control(*forms, main_window::kPropertyGrid), kWidthRow, 1, w);
    return w;
  }

  ComponentRef edit_box;
  size_t typed = 0;
};

GridEditProgram& program() { return bench_program<GridEditProgram>(); }

bool chinese(const benchmark::State& state) { return state.range(0) == 1; }

// The whole edit: component, record, patch and live preview, until the
// program is idle, after the page the preview showed before has loaded.
void BM_GridWidthEdit(benchmark::State& state) {
  GridEditProgram& p = program();
  p.prepare(chinese(state));
  bench::StepTimes steps(state);
  for (auto _ : state) {
    p.type_width();
    settle_earlier_work(*p.forms);
    steps.time([&] {
      properties::apply_property_grid_edit(*p.forms, kWidthRow, 1);
      settle_step(*p.forms);
    });
  }
  steps.report();
}
BENCHMARK(BM_GridWidthEdit)->ArgName("chinese")->Arg(1)->Arg(0)->Apply(bench::with_p90)->Apply(bench::steps);

// The design side: generation off, so the edit stops after the component
// and its record.
void BM_GridWidthEditDesignSide(benchmark::State& state) {
  GridEditProgram& p = program();
  p.prepare(chinese(state));
  p.set_switches(false, chinese(state));
  for (auto _ : state) {
    p.type_width();
    properties::apply_property_grid_edit(*p.forms, kWidthRow, 1);
  }
}
BENCHMARK(BM_GridWidthEditDesignSide)->ArgName("chinese")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The page source side: the edit's patch read from the editor and its
// changed line written back, as the edit does it before the preview.
void BM_GridWidthEditPatch(benchmark::State& state) {
  GridEditProgram& p = program();
  p.prepare(chinese(state));
  const PageMode mode = chinese(state) ? PageMode::chinese : PageMode::english;
  const Text name = code_name(*p.forms, ComponentKind::edit_box, p.edit_box);
  for (auto _ : state) {
    const PatchRequest request{PatchProperty::width, p.type_width()};
    if (!patch_page_source(*p.forms, mode, [&](const PageLines& lines, PageMode m) {
          return patch_component_property(lines, ComponentKind::edit_box, m, name, request);
        }))
      state.SkipWithError("not patched");
  }
}
BENCHMARK(BM_GridWidthEditPatch)->ArgName("chinese")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane::designer
