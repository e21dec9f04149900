// Picking an event for a button on a page of 100, 1,000 and 10,000
// components through the running program, in both modes: the list's item-selected handler reads the
// page, writes the event's lines into the HTML editor, refills the list and
// hides the designer window; then the message loop runs what the pick left
// it (the editor's change report, layout, paint, deferred deletions), all on
// the clock, as the user waits for it. With dynamic generation off the live
// preview is not written; with it on the preview refresh is part of the
// step. The code step alone is measured apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/program.h"
#include "bench_program.h"
#include "../bench_sizes.h"
#include "../step_times.h"
#include "codegen/insert_events.h"
#include "designer/component_state.h"
#include "designer/page_refresh.h"
#include "designer/page_sync.h"
#include "designer/preview_design.h"
#include "events/event_choice.h"
#include "events/event_lists.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "platform/test_driver.h"

namespace corvane::designer {
namespace {

struct EventProgram : BenchProgram {
  // On a new HTML page, in front as the user picks its events.
  EventProgram() : BenchProgram("event_pick"), driver(*forms) { open_new_html_page(*forms, driver); }

  platform::CodeEditor& editor() { return *forms->editor(ui::main_control(*forms, main_window::kHtmlEditor)); }

  // A page of `count` components, its whole source of the mode in the
  // editor, and the middle button selected.
  void prepare(int count, bool chinese, bool dynamic) {
    if (count != components) {
      lay_out_bench_page(*forms, count);
      components = count;
    }
    designer::set_page_mode(*forms, chinese ? PageMode::chinese : PageMode::english);
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), platform::Prop::checked, 1);
    regenerate_page_and_preview(*forms);
    forms->set_int(ui::main_control(*forms, main_window::kDynamicGenerationBox), platform::Prop::checked, dynamic);
    page = editor().utf8_text();
    ProgramState& s = state();
    const auto& buttons = s.design.components_of(ComponentKind::button);
    s.selection.ref = buttons[buttons.size() / 2];
    s.selection.kind = ComponentKind::button;
    s.selection.name = component_name(ComponentKind::button, forms->get_int(s.selection.ref, platform::Prop::tag));
    reset();
  }

  // The page, the marks and the list as they were before the pick.
  void reset() {
    // Putting the page back is no edit of the user's: its undo step goes,
    // or a page's worth of history piles up in every round.
    editor().set_utf8_text(page);
    editor().clear_undo_history();
    // Known in GB2312 with its lines, as the design step before the pick
    // leaves it.
    editor().text_lines();
    state().forget_bound_events();
    ui::set_visible(*forms, ui::kDesignerWindowRef, true);
    events::list_events(*forms, ComponentKind::button);
    // What the last pick and the reset set going settles before the next
    // pick, as it does between two user actions.
    settle_earlier_work(*forms);
  }

  // A blank typed at the end of the page's middle line, as a user types
  // into the page between two design steps.
  void type_into_page() {
    const int line = editor().line_count() / 2;
    const int end = editor().line_end_position(line);
    editor().set_selection(end, end);
    driver.type(ui::main_control(*forms, main_window::kHtmlEditor), " ");
    settle_bench_events(services);
  }

  std::string page;
  int components = -1;
  platform::TestDriver driver;
};

EventProgram& program() { return bench_program<EventProgram>(); }

void BM_PickComponentEvent(benchmark::State& state) {
  EventProgram& p = program();
  p.prepare(static_cast<int>(state.range(0)), state.range(1) == 1, state.range(2) == 1);
  bench::StepTimes steps(state);
  for (auto _ : state) {
    steps.time([&] {
      events::on_event_combo_item_selected(*p.forms, 4);
      settle_step(*p.forms, &steps);
    });
    if (state.iterations() == 0 && p.editor().utf8_text().size() <= p.page.size())
      state.SkipWithError("no event code was written");
    p.reset();
  }
  steps.report();
  state.counters["page_bytes"] = static_cast<double>(p.page.size());
}
BENCHMARK(BM_PickComponentEvent)
    ->ArgNames({"components", "chinese", "dynamic"})
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}, {0, 1}})
    ->Apply(bench::with_p90)
    ->Apply(bench::steps);

// The same pick right after a character was typed into the page: the pick
// reads the page the typing changed.
void BM_PickComponentEventAfterTyping(benchmark::State& state) {
  EventProgram& p = program();
  p.prepare(static_cast<int>(state.range(0)), true, false);
  bench::StepTimes steps(state);
  for (auto _ : state) {
    p.type_into_page();
    steps.time([&] {
      events::on_event_combo_item_selected(*p.forms, 4);
      settle_step(*p.forms, &steps);
    });
    p.reset();
  }
  steps.report();
}
BENCHMARK(BM_PickComponentEventAfterTyping)->Apply(bench::component_counts)->Apply(bench::steps);

// The code step alone: read the page, write the event's lines back.
void BM_WriteEventCode(benchmark::State& state) {
  EventProgram& p = program();
  p.prepare(1000, state.range(0) == 1, false);
  ProgramState& s = corvane::state();
  s.event_marks.push_back({s.selection.name, 4, gb("√ 单击鼠标")});
  const FormsComponentReader reader(*p.forms);
  for (auto _ : state) {
    patch_page_source(*p.forms, s.page_mode, [&](const PageLines& lines, PageMode mode) {
      return insert_event_code(s, reader, ComponentKind::button, mode, s.selection.name, lines);
    });
    state.PauseTiming();
    p.editor().set_utf8_text(p.page);
    state.ResumeTiming();
  }
  s.forget_bound_events();
}
BENCHMARK(BM_WriteEventCode)->ArgName("chinese")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::designer
