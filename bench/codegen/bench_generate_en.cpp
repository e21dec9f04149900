// Regeneration of an English page of 100, 1,000 or 10,000 components of
// mixed kinds, a third of them with a bound event.
#include <benchmark/benchmark.h>

#include <string>

#include "../bench_sizes.h"
#include "codegen/generate_en.h"
#include "codegen/generate_en_fixture.h"

namespace {

using corvane::ComponentKind;
using corvane::testing::FixtureComponent;
using corvane::testing::FixtureDesign;

// The DesignRecord of component `n` of `kind` at the given place, with the
// placement values of each kind.
std::string design_record(ComponentKind kind, int n, int left, int top, const std::string& caption) {
  const std::string word(corvane::kind_word_utf8(kind));
  // 80 and 24 repeat the width and height that mixed_design sets on the component; change both
  // together.
  const std::string geometry = std::to_string(left) + "|" + std::to_string(top) + "|80|24";
  // The %h stays in the record as literal text; nothing in this function fills it in.
  const std::string head = word + std::to_string(n) + "|%h|";
  switch (kind) {
    // Label and button share one layout, with the kind's word before the geometry, and differ only
    // in the last value.
    case ComponentKind::label:
    case ComponentKind::button:
      return head + word + "|" + geometry + "|" + caption + "|真|" +
             (kind == ComponentKind::label ? "XXX" : "普通按钮");
    case ComponentKind::edit_box: return head + geometry + "|真|多行输入|3|20";
    case ComponentKind::picture_box: return head + geometry + "|真|XXX|XXX|XXX";
    case ComponentKind::radio_button:
    case ComponentKind::check_box: return head + geometry + "|" + caption + "|真";
    case ComponentKind::combo_box: return head + geometry + "|真|无标题";
    case ComponentKind::player: return head + geometry + "|真|媒体地址|1|20|正常面板|真|假|假";
    case ComponentKind::text_box: return head + geometry + "|真|#000000|默认|默认";
    case ComponentKind::table: return head + geometry + "|20|60|3|3|1|1|1|#000000|#000000|#000000|#FFFFFF";
    case ComponentKind::rectangle_bar: return head + geometry + "|真|#FFFFFF";
  }
  return head;
}

// State and reader are filled together in one design returned by value, so the benchmark owns all
// that it hands to the generator.
FixtureDesign mixed_design(int count) {
  FixtureDesign d;
  d.reader.title = corvane::gb("性能测试");
  d.state.picked_window_event = corvane::PickedEvent{corvane::gb("开发窗口"), corvane::gb("单击鼠标")};
  d.mark("开发窗口", 5, "√ 单击鼠标");
  for (int i = 0; i < count; ++i) {
    const ComponentKind kind = corvane::kAllComponentKinds[i % corvane::kComponentKindCount];
    const int n = i / corvane::kComponentKindCount + 1;
    const std::string name = std::string(corvane::kind_word_utf8(kind)) + std::to_string(n);
    FixtureComponent c;
    c.kind = kind;
    c.number = n;
    // Twenty to a row, 90 apart, with rows 30 apart, so components of 80 by 24 never overlap: i =
    // 45 stands at left 450, top 60.
    c.left = (i % 20) * 90;
    c.top = (i / 20) * 30;
    c.width = 80;
    c.height = 24;
    c.caption = name;
    c.text = "第一行\r\n第二行";
    c.cells = {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}};
    c.design_record = design_record(kind, n, c.left, c.top, name);
    // Built on every turn but handed to place only for a combo box; other kinds pass null. Number
    // 2 gives 组合框2|北京|上海|.
    const std::string items = "组合框" + std::to_string(n) + "|北京|上海|";
    d.place(std::move(c), kind == ComponentKind::combo_box ? items.c_str() : nullptr);
    // c has been moved from by now, so the mark and the pick go by name. Of 100 components, 34 get
    // an event.
    if (i % 3 == 0) {
      d.mark(name.c_str(), 3, "√ 单击鼠标");
      d.pick(kind, name.c_str(), "单击鼠标");
    }
  }
  return d;
}

// The page lives for one iteration, so releasing it is timed along with generating it; the design
// is built before the loop and is not.
void BM_GeneratePageSourceEn(benchmark::State& state) {
  FixtureDesign d = mixed_design(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    const corvane::GeneratedPage page = corvane::generate_page_source_en(d.state, d.reader);
    bytes = page.page.size();
    benchmark::DoNotOptimize(page.page.data());
  }
  state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GeneratePageSourceEn)->Apply(corvane::bench::component_counts)->Unit(benchmark::kMillisecond);

}  // namespace
