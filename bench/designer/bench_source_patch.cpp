// Property edits through the running program, in both modes with dynamic
// generation on: a label's caption, a table's background colour and a
// player's media path, each the patch alone (read the editor, patch, write
// the changed line back), and the caption through the grid's entry with its
// live preview refresh. The caption on pages of 100, 1,000 and 10,000
// components, the others on 1,000.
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
#include "properties/source_patch.h"

namespace corvane::designer {
namespace {

struct PropertyPatchProgram : BenchProgram {
  PropertyPatchProgram() : BenchProgram("property_patch") {
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), platform::Prop::checked, 1);
  }

  // A page of `count` components, its whole source of the mode in the editor.
  void prepare(int count, bool chinese) {
    if (count != components) {
      lay_out_bench_page(*forms, count);
      components = count;
    }
    designer::set_page_mode(*forms, chinese ? PageMode::chinese : PageMode::english);
    forms->editor(ui::main_control(*forms, main_window::kHtmlEditor))->clear_all();
    regenerate_page_and_preview(*forms);
  }

  // A component of `kind` from the middle of the design.
  ComponentRef middle(ComponentKind kind) {
    const auto& list = state().design.components_of(kind);
    return list[list.size() / 2];
  }

  int components = -1;
};

PropertyPatchProgram& program() { return bench_program<PropertyPatchProgram>(); }

// Arguments: the number of components, then whether in Chinese mode.
int count_of(const benchmark::State& state) { return static_cast<int>(state.range(0)); }
bool chinese(const benchmark::State& state) { return state.range(1) == 1; }

void components_and_mode(benchmark::internal::Benchmark* b) {
  b->ArgNames({"components", "chinese"})->ArgsProduct({{100, 1000, 10000}, {1, 0}});
  bench::with_p90(b);
}
void mode_at_1000(benchmark::internal::Benchmark* b) {
  b->ArgNames({"components", "chinese"})->ArgsProduct({{1000}, {1, 0}});
}

void patch_in_editor(benchmark::State& state, ComponentKind kind, PatchProperty property, const char* a,
                     const char* b) {
  PropertyPatchProgram& p = program();
  p.prepare(count_of(state), chinese(state));
  const PageMode mode = chinese(state) ? PageMode::chinese : PageMode::english;
  const Text name = code_name(*p.forms, kind, p.middle(kind));
  const PatchRequest requests[] = {{property, gb(a)}, {property, gb(b)}};
  size_t i = 0;
  for (auto _ : state) {
    const PatchRequest& r = requests[i++ % 2];
    if (!patch_page_source(*p.forms, mode, [&](const PageLines& lines, PageMode m) {
          return patch_component_property(lines, kind, m, name, r);
        }))
      state.SkipWithError("not patched");
  }
}

void BM_LabelCaptionInEditor(benchmark::State& s) {
  patch_in_editor(s, ComponentKind::label, PatchProperty::caption, "欢迎光临", "再见");
}
void BM_TableColourInEditor(benchmark::State& s) {
  patch_in_editor(s, ComponentKind::table, PatchProperty::background_colour, "#123456", "#654321");
}
void BM_PlayerPathInEditor(benchmark::State& s) {
  patch_in_editor(s, ComponentKind::player, PatchProperty::media_path, "影片/第一部.avi", "影片/第 二 部.avi");
}
BENCHMARK(BM_LabelCaptionInEditor)->Apply(components_and_mode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableColourInEditor)->Apply(mode_at_1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayerPathInEditor)->Apply(mode_at_1000)->Unit(benchmark::kMicrosecond);

// The caption through the grid's entry, until the program is idle with the
// preview refreshed, after the page the preview showed before has loaded.
void BM_LabelCaptionWithPreview(benchmark::State& state) {
  PropertyPatchProgram& p = program();
  p.prepare(count_of(state), chinese(state));
  const ComponentRef label = p.middle(ComponentKind::label);
  const PatchRequest requests[] = {{PatchProperty::caption, gb("欢迎光临")}, {PatchProperty::caption, gb("再见")}};
  size_t i = 0;
  bench::StepTimes steps(state);
  for (auto _ : state) {
    settle_earlier_work(*p.forms);
    steps.time([&] {
      properties::patch_component_source(*p.forms, ComponentKind::label, label, requests[i++ % 2]);
      settle_step(*p.forms);
    });
  }
  steps.report();
}
BENCHMARK(BM_LabelCaptionWithPreview)->Apply(components_and_mode)->Apply(bench::steps);

}  // namespace
}  // namespace corvane::designer
