// Regenerating a Chinese-mode page of 100, 1,000 or 10,000 components of
// mixed kinds.
#include <benchmark/benchmark.h>

#include <string>

#include "../bench_sizes.h"
#include "../../tests/codegen/generate_cn_fixture.h"
#include "codegen/generate_cn.h"

namespace corvane {
namespace {

using testing_cn::FakeComponent;
using testing_cn::FakeReader;

// The design record of a component of `kind` numbered `n`, with the kind's
// placement values.
Text design_record(ComponentKind kind, int n) {
  // The record is put together in UTF-8 and converted whole by gb on return, so the component's
  // name has to be brought to UTF-8 first.
  const std::string name = utf8(component_name(kind, n));
  // Wraps as build_large_design wraps the live position, so record and component agree: number
  // 910, the highest at 10,000 components, gives |210|410|90|24.
  const std::string place = "|" + std::to_string(n % 700) + "|" + std::to_string(n % 500) + "|90|24";
  const std::string geometry = "|0" + place;
  switch (kind) {
    case ComponentKind::label: return gb(name + "|0|标签" + place + "|" + name + "|真|XXX");
    case ComponentKind::button: return gb(name + "|0|按钮" + place + "|" + name + "|真|普通按钮");
    case ComponentKind::edit_box: return gb(name + geometry + "|真|" + (n % 2 ? "单行输入" : "多行输入") + "|3|20");
    case ComponentKind::picture_box: return gb(name + geometry + "|真|XXX|XXX|XXX");
    case ComponentKind::radio_button:
    case ComponentKind::check_box: return gb(name + geometry + "|" + name + "|真");
    case ComponentKind::combo_box: return gb(name + geometry + "|真|无标题");
    case ComponentKind::player: return gb(name + geometry + "|真|媒体地址|1|20|正常面板|真|假|假");
    case ComponentKind::text_box: return gb(name + geometry + "|真|#000000|默认|默认");
    case ComponentKind::table: return gb(name + geometry + "|12|30|3|4|1|1|1|#000000|#000000|#000000|#FFFFFF");
    case ComponentKind::rectangle_bar: return gb(name + geometry + "|真|#FFFFFF");
  }
  return {};
}

// `count` components, the eleven kinds in turn; every third one has a bound
// event, and every kind that can has a picked event, so that the event
// paths run too.
void build_large_design(ProgramState& state, FakeReader& reader, int count) {
  reader.title = gb("大页面");
  for (int i = 0; i < count; ++i) {
    // Kind and number come from the same index: with eleven kinds, i = 0 to 10 give number 1 of
    // each, and i = 11 starts again with number 2 of the first kind.
    const ComponentKind kind = kAllComponentKinds[i % kComponentKindCount];
    const int n = i / kComponentKindCount + 1;
    FakeComponent live;
    live.left = n % 700;
    live.top = n % 500;
    live.width = 90;
    live.height = 24;
    live.caption = component_name(kind, n);
    live.checked = n % 2 == 0;
    live.text = gb("第一行\r\n第二行\r\n第三行");
    if (kind == ComponentKind::table) {
      // Three rows of four cells, matching the 3|4 in the table's design record; the two must
      // change together.
      live.cells.assign(3, std::vector<Text>(4, gb("格子")));
      live.rows = 3;
      live.columns = 4;
    }
    testing_cn::place(state, reader, kind, n, live, design_record(kind, n));
    if (kind == ComponentKind::combo_box)
      state.design.combo_items.push_back(combo_items_from_text(component_name(kind, n), gb("甲|乙|丙|")));
    // Three and eleven share no factor, so the marks move through all the kinds: i = 0, 3, 6, 9,
    // then 12, which is number 2 of the second kind.
    if (i % 3 == 0) state.event_marks.push_back({component_name(kind, n), 5, gb("√ 单击鼠标")});
  }
  // Names number 1 of each kind, which exists because even the smallest count, 100, goes through
  // all eleven kinds.
  for (ComponentKind kind : kAllComponentKinds)
    state.design.picked_event[kind_index(kind)] = PickedEvent{component_name(kind, 1), gb("单击鼠标")};
}

// The design is built once, before the timed loop, so an iteration covers generating a page and
// not the placing of components.
void BM_GeneratePageSourceCn(benchmark::State& bench) {
  ProgramState state;
  FakeReader reader;
  build_large_design(state, reader, static_cast<int>(bench.range(0)));
  size_t bytes = 0;
  for (auto _ : bench) {
    GeneratedPage page = generate_page_source_cn(state, reader);
    bytes = page.page.size();
    benchmark::DoNotOptimize(page);
  }
  bench.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GeneratePageSourceCn)->Apply(corvane::bench::component_counts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
