// Saving and opening an HTML page of 100, 1,000 and 10,000 components of
// mixed kinds through the running program: the design header, the
// enciphering and the two atomic writes; the reading, checking and
// rebuilding of every component, record and the page source.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "bench_sizes.h"
#include "step_times.h"
#include "designer/bench_program.h"
#include "designer/clear_surface.h"
#include "designer/page_refresh.h"
#include "designer/preview_design.h"
#include "model/program_state.h"
#include "platform/bootstrap.h"
#include "platform/controls/copy_layer.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "documents/design_document.h"
#include "documents/document_file.h"
#include "events/event_choice.h"
#include "events/event_lists.h"
#include "platform/test_driver.h"
#include "ui/controls.h"

namespace corvane::documents {
namespace {

using platform::Prop;

struct DocumentProgram : designer::BenchProgram {
  // On a new HTML page, in front as the user picks its events.
  DocumentProgram() : designer::BenchProgram("design_file") {
    platform::TestDriver driver(*forms);
    designer::open_new_html_page(*forms, driver);
    forms->set_sub_page_title(ui::main_control(*forms, main_window::kProjectTabs), 0, gb("无标题.QeHTML"));
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), Prop::checked, 1);
  }

  // A design of `count` components with contents, its whole page in the
  // editor, saved once as "无标题.QeHTML" in the run folder.
  void prepare(int count) {
    if (count == components) return;
    designer::lay_out_bench_page(*forms, count);
    ProgramState& s = state();
    for (ComponentKind kind : {ComponentKind::edit_box, ComponentKind::text_box})
      for (ComponentRef ref : s.design.components_of(kind)) forms->set_text(ref, Prop::caption, gb("第一行\r\n第二行"));
    designer::regenerate_page_and_preview(*forms);
    // Saved under its own name: a save without one asks where.
    documents::take_document_file(Dialect::html, design_path());
    save_html_file(*forms);
    components = count;
  }

  Text design_path() const { return gb((run_dir / "无标题.QeHTML").string()); }

  int components = -1;
};

DocumentProgram& program() { return designer::bench_program<DocumentProgram>(); }

void BM_SaveHtmlFile(benchmark::State& state) {
  DocumentProgram& p = program();
  p.prepare(static_cast<int>(state.range(0)));
  bench::StepTimes steps(state);
  for (auto _ : state) {
    designer::settle_earlier_work(*p.forms);
    bool saved = false;
    steps.time([&] {
      saved = save_html_file(*p.forms);
      designer::settle_bench_events(p.services);
    });
    if (!saved) state.SkipWithError("save failed");
  }
  steps.report();
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(p.run_dir / "无标题.QeHTML"));
}
BENCHMARK(BM_SaveHtmlFile)->Apply(bench::component_counts)->Apply(bench::steps);

void BM_LoadDesignFile(benchmark::State& state) {
  DocumentProgram& p = program();
  p.prepare(static_cast<int>(state.range(0)));
  const Text path = p.design_path();
  // The load, the events it leaves to the message loop (layout, paint) until
  // the program is idle, which run before the user sees the page, and the
  // deletion of the design it replaced, which the program does while idle
  // right after: a load costs the user all three.
  bench::StepTimes steps(state);
  for (auto _ : state) {
    designer::settle_earlier_work(*p.forms);
    bool loaded = false;
    steps.time([&] {
      loaded = load_design_file(*p.forms, path);
      designer::settle_bench_events(p.services);
      platform::delete_retired_widgets();
      designer::settle_bench_events(p.services);
    });
    if (!loaded) state.SkipWithError("load failed");
  }
  steps.report();
  p.components = -1;  // the loaded design is laid out anew
}
BENCHMARK(BM_LoadDesignFile)->Apply(bench::component_counts)->Apply(bench::steps);

// An event picked for the middle button of a design just opened, right
// after a blank was typed into its page, with dynamic generation off: the
// pick reads the page as the open left it and the typing changed it. The
// open and the typing settle off the clock; each round opens the file
// anew, so the rounds are few.
void BM_PickEventAfterOpeningAndTyping(benchmark::State& state) {
  DocumentProgram& p = program();
  p.prepare(static_cast<int>(state.range(0)));
  const Text path = p.design_path();
  const ComponentRef dynamic = ui::main_control(*p.forms, main_window::kDynamicGenerationBox);
  const ComponentRef page = ui::main_control(*p.forms, main_window::kHtmlEditor);
  p.forms->set_int(dynamic, Prop::checked, 0);
  platform::TestDriver driver(*p.forms);
  bench::StepTimes steps(state);
  for (auto _ : state) {
    if (!load_design_file(*p.forms, path)) {
      state.SkipWithError("load failed");
      break;
    }
    platform::delete_retired_widgets();
    designer::settle_earlier_work(*p.forms);
    ProgramState& s = corvane::state();
    const auto& buttons = s.design.components_of(ComponentKind::button);
    s.selection.ref = buttons[buttons.size() / 2];
    s.selection.kind = ComponentKind::button;
    s.selection.name = component_name(ComponentKind::button, p.forms->get_int(s.selection.ref, Prop::tag));
    events::list_events(*p.forms, ComponentKind::button);
    platform::CodeEditor& editor = *p.forms->editor(page);
    const int end = editor.line_end_position(editor.line_count() / 2);
    editor.set_selection(end, end);
    driver.type(page, " ");
    designer::settle_bench_events(p.services);
    steps.time([&] {
      events::on_event_combo_item_selected(*p.forms, 4);
      designer::settle_bench_events(p.services);
    });
  }
  steps.report();
  p.forms->set_int(dynamic, Prop::checked, 1);
  p.components = -1;  // the loaded design is laid out anew
}
BENCHMARK(BM_PickEventAfterOpeningAndTyping)->Apply(bench::component_counts)->Apply(bench::steps)->Iterations(20);

}  // namespace
}  // namespace corvane::documents
