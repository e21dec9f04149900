// Event code insertion into any page source, for any component name and
// any event marks: the patch is well formed, every line it does not cover
// comes out unchanged, and no table row is lost.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "codegen/design_fixture.h"
#include "codegen/insert_events.h"
#include "fuzz_support.h"
#include "patch_check.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto kind = static_cast<ComponentKind>(in.ConsumeIntegralInRange(0, kComponentKindCount - 1));
  const auto mode = in.ConsumeBool() ? PageMode::chinese : PageMode::english;
  // The component's own name, or any text (a radio button's caption).
  const Text name = in.ConsumeBool() ? component_name(kind, 1) : in.ConsumeRandomLengthString(12);
  ProgramState state;
  for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n) {
    // Bound to the component, or to any other name.
    Text mark_name = in.ConsumeBool() ? name : in.ConsumeRandomLengthString(12);
    const int index = in.ConsumeIntegralInRange(0, 20);
    state.event_marks.push_back({std::move(mark_name), index, in.ConsumeRandomLengthString(16)});
  }
  testing::FakeComponent c;
  c.width = in.ConsumeIntegralInRange(0, 2000);
  c.height = in.ConsumeIntegralInRange(0, 2000);
  c.caption = name;
  c.text = in.ConsumeRandomLengthString(16);
  const std::string page = in.ConsumeRemainingBytesAsString();

  testing::DesignFixture f;
  f.design.current[kind_index(kind)] = f.place(kind, c);
  state.design = std::move(f.design);
  const PageLines lines(page);
  const PagePatch patch = insert_event_code(state, f.reader, kind, mode, name, lines);
  fuzz::check_patch(lines, patch);
  // A table row an edit takes out comes back elsewhere.
  const Text after = apply_patch(lines, patch);
  const Text row = gb("<表格行>");
  for (const LineEdit& e : patch.edits())
    for (int i = e.first; e.text.empty() && i < e.first + e.count; ++i)
      if (search_text(lines[i], row) > 0) FUZZ_CHECK(search_text(after, "\r\n" + Text(lines[i]) + "\r\n") > 0);
  return 0;
}
