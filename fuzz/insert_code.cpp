// Code insertion of a newly placed component into any page source, with any
// caption and text: every line of the page comes out unchanged, the
// component's blocks only added between the lines.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "codegen/design_fixture.h"
#include "codegen/insert_code.h"
#include "fuzz_support.h"
#include "patch_check.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto kind = static_cast<ComponentKind>(in.ConsumeIntegralInRange(0, kComponentKindCount - 1));
  const auto mode = in.ConsumeBool() ? PageMode::chinese : PageMode::english;
  testing::FakeComponent c;
  c.handle = in.ConsumeIntegral<int>();
  c.left = in.ConsumeIntegral<int>();
  c.top = in.ConsumeIntegral<int>();
  c.width = in.ConsumeIntegralInRange(0, 2000);
  c.height = in.ConsumeIntegralInRange(0, 2000);
  c.caption = in.ConsumeRandomLengthString(16);
  c.text = in.ConsumeRandomLengthString(32);
  c.rows = in.ConsumeIntegralInRange(0, 4);
  c.columns = in.ConsumeIntegralInRange(0, 4);
  c.cells.assign(static_cast<size_t>(c.rows),
                 std::vector<Text>(static_cast<size_t>(c.columns), in.ConsumeRandomLengthString(8)));
  c.first_cell_height = in.ConsumeIntegralInRange(0, 100);
  c.first_cell_width = in.ConsumeIntegralInRange(0, 100);
  const bool unreadable = in.ConsumeProbability<float>() < 0.05f;
  const std::string page = in.ConsumeRemainingBytesAsString();

  testing::DesignFixture f;
  const ComponentRef ref = f.place(kind, c);
  f.design.current[kind_index(kind)] = ref;
  ProgramState state;
  state.design = std::move(f.design);
  const Text name = component_name(kind, 1);
  const PageLines lines(page);
  const InsertResult r = insert_component_code(state, f.reader, kind, mode, name, unreadable ? nullptr : &lines);
  if (!r.should_write()) return 0;
  // Blocks go in between the lines; only a last line without its CR LF is
  // rewritten: to itself, the CR LF and any blocks that follow it.
  fuzz::check_patch(lines, r.patch);
  for (const LineEdit& e : r.patch.edits())
    if (e.count > 0)
      FUZZ_CHECK(e.count == 1 && e.first == lines.size() - 1 &&
                 e.text.compare(0, lines[e.first].size() + 2, Text(lines[e.first]) + "\r\n") == 0);
  return 0;
}
