// Writing a picked event into a page that holds the code of 100, 1,000 or
// 10,000 components, in each mode: the engine alone (page split, search,
// patch, new page joined), for a button in the middle of the page.
#include <benchmark/benchmark.h>

#include "../bench_sizes.h"
#include "codegen/design_fixture.h"
#include "codegen/generate_cn.h"
#include "codegen/generate_en.h"
#include "codegen/insert_events.h"

namespace corvane {
namespace {

struct PageOfComponents {
  testing::DesignFixture f;
  ProgramState state;
  Text page;

  PageOfComponents(PageMode mode, int count) {
    for (int i = 0; i < count; ++i) {
      testing::FakeComponent c;
      c.handle = 10000 + i;
      c.left = i % 800;
      c.top = (i * 7) % 600;
      c.width = 80;
      c.height = 24;
      f.place(kAllComponentKinds[static_cast<size_t>(i) % kComponentKindCount], std::move(c));
    }
    f.reader.title = gb("大页面");
    state.design = std::move(f.design);
    page = (mode == PageMode::chinese ? generate_page_source_cn(state, f.reader)
                                      : generate_page_source_en(state, f.reader))
               .page;
    // Events bound all over the page, and one to the button picked.
    for (int n = 1; n <= count / 11; n += 7) {
      state.event_marks.push_back({component_name(ComponentKind::edit_box, n), 4, gb("√ 单击鼠标")});
    }
    state.event_marks.push_back({picked(), 4, gb("√ 单击鼠标")});
  }

  Text picked() const {
    return component_name(ComponentKind::button, state.design.counter[kind_index(ComponentKind::button)] / 2 + 1);
  }
};

void BM_InsertEventCode(benchmark::State& s) {
  const PageMode mode = s.range(1) ? PageMode::chinese : PageMode::english;
  PageOfComponents p(mode, static_cast<int>(s.range(0)));
  const Text name = p.picked();
  size_t changed = 0;
  for (auto _ : s) {
    const PageLines lines(p.page);
    const PagePatch patch = insert_event_code(p.state, p.f.reader, ComponentKind::button, mode, name, lines);
    changed = patch.edits().size();
    benchmark::DoNotOptimize(apply_patch(lines, patch));
  }
  if (changed != 2) s.SkipWithError("the button's event was not written");
  s.counters["page_bytes"] = static_cast<double>(p.page.size());
}
BENCHMARK(BM_InsertEventCode)
    ->ArgNames({"components", "chinese"})
    ->ArgsProduct({{100, 1000, 10000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
