// A page of many components for the benchmarks of page-source work: a
// design placed through the test fixtures and its page generated whole.
#pragma once

#include <utility>

#include "codegen/design_fixture.h"
#include "codegen/generate_cn.h"
#include "codegen/generate_en.h"

namespace corvane::bench {

using testing::DesignFixture;
using testing::FakeComponent;

// A design of `count` placed components and the page holding their code,
// generated whole as the program does when it rebuilds the page (building
// 10,000 components placement after placement would take minutes).
// `one_kind` places labels only, so the label writer rebuilds `count`
// records per insertion; otherwise the kinds take turns.
struct PageOfComponents {
  DesignFixture f;
  ProgramState state;
  Text page;
  PageMode mode;

  PageOfComponents(PageMode m, bool one_kind, int count) : mode(m) {
    for (int i = 0; i < count; ++i)
      place(one_kind ? ComponentKind::label : kAllComponentKinds[static_cast<size_t>(i) % kComponentKindCount], i);
    f.reader.title = gb("大页面");
    state.design = std::move(f.design);
    page = (mode == PageMode::chinese ? generate_page_source_cn(state, f.reader)
                                      : generate_page_source_en(state, f.reader))
               .page;
    f.design = std::move(state.design);
  }

  void place(ComponentKind kind, int i) {
    FakeComponent c;
    c.handle = 10000 + i;
    c.left = i % 800;
    c.top = (i * 7) % 600;
    c.width = 80 + i % 40;
    c.height = 20 + i % 10;
    if (kind == ComponentKind::text_box || kind == ComponentKind::edit_box) c.text = gb("第一行文字\r\n第二行");
    if (kind == ComponentKind::table) {
      c.rows = 3;
      c.columns = 3;
      c.cells = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};
    }
    const ComponentRef ref = f.place(kind, std::move(c));
    f.design.current[kind_index(kind)] = ref;
    last_name = component_name(kind, f.design.counter[kind_index(kind)]);
  }

  Text last_name;
};

}  // namespace corvane::bench
