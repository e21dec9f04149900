// The switch from English mode back into Chinese mode through the running
// program on a page of 100, 1,000 and 10,000 components: the click on
// "中文模式_选择框" with what the message loop does after it, the page source
// brought into the Chinese dialect and, with dynamic generation on, the live
// preview refreshed. The English page is either the page as the switch into
// English mode translated it, or that page with one line typed in English.
// A question about unsaved work, where one is asked, is answered No.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../bench_sizes.h"
#include "../step_times.h"
#include "bench_program.h"
#include "designer/page_refresh.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"

namespace corvane::designer {
namespace {

struct ModeSwitchProgram : BenchProgram {
  ModeSwitchProgram() : BenchProgram("mode_switch"), driver(*forms) {}

  platform::CodeEditor& editor() { return *forms->editor(ui::main_control(*forms, main_window::kHtmlEditor)); }
  void click_mode(bool chinese) {
    driver.click_button(
        ui::main_control(*forms, chinese ? main_window::kChineseModeBox : main_window::kEnglishModeBox));
  }
  bool chinese_ticked() {
    return forms->get_int(ui::main_control(*forms, main_window::kChineseModeBox), platform::Prop::checked) == 1;
  }

  // A page of `count` components, its Chinese source in the editor, in
  // Chinese mode; the live preview on or off. The page is written with
  // dynamic generation on, which writes it; with the box off it would stay
  // empty.
  void prepare(int count, bool preview) {
    const ComponentRef generation = ui::main_control(*forms, main_window::kDynamicGenerationBox);
    forms->set_int(generation, platform::Prop::checked, 1);
    if (count != components) {
      lay_out_bench_page(*forms, count);
      components = count;
    }
    if (!chinese_ticked()) {
      services.answer_message(platform::Answer::no);
      click_mode(true);
    }
    regenerate_page_and_preview(*forms);
    forms->set_int(generation, platform::Prop::checked, preview);
    settle_bench_events(services);
  }

  int components = -1;
  platform::TestDriver driver;
};

void BM_SwitchBackToChineseMode(benchmark::State& state) {
  ModeSwitchProgram& p = bench_program<ModeSwitchProgram>();
  p.prepare(static_cast<int>(state.range(0)), state.range(2) == 1);
  const bool edited = state.range(1) == 1;
  bench::StepTimes steps(state);
  for (auto _ : state) {
    p.click_mode(false);
    if (edited) {
      Text page = gb(p.editor().utf8_text());
      const size_t body = page.rfind("</BODY>");
      if (body == Text::npos) {
        state.SkipWithError("the English page has no </BODY>");
        break;
      }
      page.insert(body, "<P>typed in English</P>\r\n");
      p.editor().set_text(page);
    }
    settle_earlier_work(*p.forms);
    p.services.clear_requests();
    p.services.answer_message(platform::Answer::no);
    steps.time([&] {
      p.click_mode(true);
      settle_step(*p.forms);
    });
    // An answer the switch did not ask for is not left for the next one.
    if (p.services.requests_of(platform::ScriptedServices::RequestKind::message_box).empty())
      p.services.message_box({}, {}, platform::Buttons::yes_no_cancel, platform::Icon::none);
    if (!p.chinese_ticked()) state.SkipWithError("the switch did not happen");
  }
  steps.report();
}
BENCHMARK(BM_SwitchBackToChineseMode)
    ->ArgNames({"components", "edited", "preview"})
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}, {1, 0}})
    ->Apply(bench::with_p90)
    ->Apply(bench::steps);

}  // namespace
}  // namespace corvane::designer
