// A design saved, read and saved again is byte-identical: the header, the
// interface file and the page code. The design is one the program can make:
// components of every kind with texts, captions, cells and combo items
// pieced together from the file formats' own markers, line breaks, dashes
// and bars, well-formed GB2312 throughout.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document_files/design_file.h"
#include "codegen/design_fixture.h"
#include "fuzz_support.h"

using namespace corvane;
using testing::DesignFixture;
using testing::FakeComponent;

namespace {

// Pieces of texts: what a writer of these files must keep apart.
const std::vector<Text>& pieces() {
  // The list is built on the first call and kept, so an index names the same piece throughout a
  // run. Adding or reordering pieces changes which texts an already saved input produces.
  static const std::vector<Text> p = [] {
    std::vector<Text> v;
    for (const char* s : {"a",
                          "1",
                          "-",
                          "|",
                          "\r\n",
                          "\r",
                          "\n",
                          " ",
                          "=",
                          "%",
                          "#",
                          "*",
                          "qovtemr",
                          "qovtemr%",
                          "qovtemr%s",
                          "qovtemr%e",
                          "qovtemr%%",
                          "qovtemr%n",
                          "$qovtemr&",
                          "|qovtemr名称|",
                          "qovtemr开始#￥%*",
                          "qovtemr结束#￥%*",
                          "开始",
                          "结束",
                          "￥",
                          "编辑框1",
                          "编辑框2",
                          "组合框1",
                          "文本框1",
                          "表格1",
                          "表格2",
                          "按钮1",
                          "窗口1",
                          "@#￥代码开始%&*",
                          "qovtemr|中文模式",
                          "qovtemr|英文模式",
                          " 类别=单选框1",
                          "男",
                          "身份",
                          "你好"})
      v.push_back(gb(s));
    return v;
  }();
  return p;
}

// `most` limits the number of pieces, not bytes. Pieces are joined whole, so a double-byte
// character is never split. Once the input runs out each draw gives its minimum: a count drawn
// then is 0 and the text empty, while a loop already under way goes on adding the first piece,
// "a".
Text fuzzed_text(FuzzedDataProvider& in, int most) {
  Text t;
  const int n = in.ConsumeIntegralInRange(0, most);
  for (int i = 0; i < n; ++i) t += pieces()[in.ConsumeIntegralInRange<size_t>(0, pieces().size() - 1)];
  return t;
}

// A caption as the property grid leaves it: a typed "|" is stored as "｜".
Text fuzzed_caption(FuzzedDataProvider& in) { return replace_all(fuzzed_text(in, 4), "|", gb("｜")); }

// Position and size are drawn from the same limits the loaded values must keep. Only the fields
// that matter for `kind` are filled in after that, and the rest keep their defaults.
FakeComponent fuzzed_component(FuzzedDataProvider& in, ComponentKind kind, int handle) {
  FakeComponent c;
  c.handle = handle;
  c.left = in.ConsumeIntegralInRange(kMinCoordinate, kMaxCoordinate);
  c.top = in.ConsumeIntegralInRange(kMinCoordinate, kMaxCoordinate);
  c.width = in.ConsumeIntegralInRange(0, kMaxExtent);
  c.height = in.ConsumeIntegralInRange(0, kMaxExtent);
  switch (kind) {
    case ComponentKind::label:
    case ComponentKind::button:
    case ComponentKind::radio_button:
    case ComponentKind::check_box: c.caption = fuzzed_caption(in); break;
    // Unlike captions, these texts keep their plain "|" and line breaks, so the file format itself
    // has to keep them apart from its own marks.
    case ComponentKind::edit_box:
    case ComponentKind::text_box: c.text = fuzzed_text(in, 6); break;
    case ComponentKind::table:
      c.rows = in.ConsumeIntegralInRange(0, 4);
      c.columns = in.ConsumeIntegralInRange(0, 4);
      c.first_cell_height = in.ConsumeIntegralInRange(0, kMaxTableCellSize);
      c.first_cell_width = in.ConsumeIntegralInRange(0, kMaxTableCellSize);
      // The cells must match the counts: 2 rows and 3 columns give two vectors of three texts.
      // With 0 columns the rows are still there but empty, and with 0 rows there are none.
      c.cells.resize(static_cast<size_t>(c.rows));
      for (auto& row : c.cells)
        for (int col = 0; col < c.columns; ++col) row.push_back(fuzzed_text(in, 3));
      break;
    // A combo box gets nothing here, because its items live in the design and are added once it
    // has been placed.
    default: break;
  }
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  DesignFixture f;
  const int count = in.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < count; ++i) {
    const auto kind = static_cast<ComponentKind>(in.ConsumeIntegralInRange(0, kComponentKindCount - 1));
    // Handles run from 1000 upwards, so no two components of a design share one.
    f.place(kind, fuzzed_component(in, kind, 1000 + i));
    // This has to follow `place` directly, as it takes the last combo entry to be the one for this
    // component.
    if (kind == ComponentKind::combo_box) {
      // Items as the items window stores them: one line each, followed by "|".
      ComboItems& entry = f.design.combo_items.back();
      Text stored = combo_items_text(entry);
      const int items = in.ConsumeIntegralInRange(0, 3);
      for (int j = 0; j < items; ++j) {
        Text item = replace_all(fuzzed_text(in, 3), "|", gb("｜"));
        // Removing single bytes cannot damage a double-byte character, since neither CR nor LF
        // occurs as a second byte. Pieces "a", "|", "\r\n" and "1" end up stored as "a｜1|"; an
        // item with no pieces is stored as just "|".
        std::erase_if(item, [](char c) { return c == '\r' || c == '\n'; });
        stored += item + "|";
      }
      entry = combo_items_from_text(entry.combo, stored);
    }
  }
  const PageMode mode = in.ConsumeBool() ? PageMode::chinese : PageMode::english;
  f.reader.title = fuzzed_caption(in);
  DesignPage page;
  page.width = in.ConsumeIntegralInRange(0, kMaxExtent);
  page.height = in.ConsumeIntegralInRange(0, kMaxExtent);
  page.background_colour = gb("#FFEECC") + std::to_string(in.ConsumeIntegralInRange(0, 0xFFFFFF));
  page.picture_path = fuzzed_caption(in);
  const Text code = fuzzed_text(in, 12);

  const DesignHeaderText first = build_design_header_text(f.design, f.reader, page, mode);
  const DesignFileReading reading = read_design_file(*design_file_bytes(first.header, code), first.interface_text);
  // Checked before the dereference below, so a refused file stops the run here.
  FUZZ_CHECK(reading.design.has_value());
  const LoadedDesign& d = *reading.design;
  FUZZ_CHECK(d.code == code);
  FUZZ_CHECK(d.mode == mode);
  FUZZ_CHECK(d.page.title == f.reader.title && d.page.picture_path == page.picture_path);
  FUZZ_CHECK(d.components.size() == static_cast<size_t>(count));

  std::optional<DesignFixture> rebuilt_design = rebuilt(d, f);
  FUZZ_CHECK(rebuilt_design.has_value());
  DesignFixture& again = *rebuilt_design;
  again.reader.title = d.page.title;
  // Width, height and background colour are carried over from the original page, so of this
  // struct's fields only the picture path makes the trip through the file.
  DesignPage page2 = page;
  page2.picture_path = d.page.picture_path;
  const DesignHeaderText second = build_design_header_text(again.design, again.reader, page2, mode);
  FUZZ_CHECK(second.header == first.header);
  // The check below prints only its condition, so both texts are written out before it aborts.
  if (second.interface_text != first.interface_text)
    std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n", utf8(first.interface_text).c_str(),
                 utf8(second.interface_text).c_str());
  FUZZ_CHECK(second.interface_text == first.interface_text);
  FUZZ_CHECK(*design_file_bytes(second.header, d.code) == *design_file_bytes(first.header, code));
  return 0;
}
