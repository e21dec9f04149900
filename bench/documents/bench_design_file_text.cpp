// The pure part of saving and opening: the design header and interface
// text of a design of 100, 1,000 and 5,000 components of mixed kinds, the
// check a save makes that the next open takes every value as written, and
// reading the enciphered file back into a loaded design.
#include <benchmark/benchmark.h>

#include <string>

#include "document_files/design_file.h"
#include "codegen/design_fixture.h"

namespace corvane {
namespace {

using testing::DesignFixture;
using testing::FakeComponent;

DesignFixture mixed_design(int count) {
  DesignFixture f;
  for (int i = 0; i < count; ++i) {
    const ComponentKind kind = kAllComponentKinds[static_cast<size_t>(i) % kAllComponentKinds.size()];
    FakeComponent c;
    c.handle = 0x10000 + i;
    c.left = 10 + (i % 10) * 90;
    c.top = 10 + (i / 10) * 40;
    c.width = 80;
    c.height = 30;
    c.text = gb("第一行\r\n第二行");
    if (kind == ComponentKind::table) {
      c.rows = 3;
      c.columns = 4;
      c.cells.assign(3, std::vector<Text>(4, gb("格子")));
      c.first_cell_height = 24;
      c.first_cell_width = 64;
    }
    f.place(kind, c);
  }
  f.reader.title = gb("大页面");
  return f;
}

const DesignPage kPage{0, 0, 1200, 900, gb("#ECECEC15527148"), {}};

void BM_BuildDesignHeaderText(benchmark::State& state) {
  DesignFixture f = mixed_design(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    DesignHeaderText h = build_design_header_text(f.design, f.reader, kPage, PageMode::chinese);
    benchmark::DoNotOptimize(h);
  }
}
BENCHMARK(BM_BuildDesignHeaderText)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ValuesPastLimits(benchmark::State& state) {
  DesignFixture f = mixed_design(static_cast<int>(state.range(0)));
  const DesignHeaderText h = build_design_header_text(f.design, f.reader, kPage, PageMode::chinese);
  for (auto _ : state) {
    Text past = values_past_limits(h.header);
    if (!past.empty()) state.SkipWithError("past a limit");
    benchmark::DoNotOptimize(past);
  }
}
BENCHMARK(BM_ValuesPastLimits)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ReadDesignFile(benchmark::State& state) {
  DesignFixture f = mixed_design(static_cast<int>(state.range(0)));
  const DesignHeaderText h = build_design_header_text(f.design, f.reader, kPage, PageMode::chinese);
  const std::string bytes = *design_file_bytes(h.header, std::string(200000, 'x'));
  for (auto _ : state) {
    DesignFileReading r = read_design_file(bytes, h.interface_text);
    if (!r.design) state.SkipWithError("refused");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadDesignFile)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
