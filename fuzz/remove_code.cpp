// The code removal of a deleted component on any page and any name: the
// patch only drops whole lines (and gives the last line its CR LF), never
// every line, never a line holding a lone line break, and every span it
// drops holds whole the name or its page code name (the finder looks the
// component up under either, as the page was written).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "codegen/event_code.h"
#include "codegen/remove_code.h"
#include "fuzz_support.h"
#include "patch_check.h"

using namespace corvane;

namespace {

void check_span(const PageLines& lines, LineSpan s, std::string_view name) {
  if (!s.closed()) return;
  FUZZ_CHECK(0 <= s.first && s.first <= s.last && s.last < lines.size());
  const Text code_name = page_code_name_of(name);
  bool named = false;
  for (int i = s.first; i <= s.last && !named; ++i)
    named = holds_whole(lines[i], name) || holds_whole(lines[i], code_name);
  FUZZ_CHECK(named);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto kind = static_cast<ComponentKind>(in.ConsumeIntegralInRange(0, kComponentKindCount - 1));
  const auto mode = in.ConsumeBool() ? PageMode::chinese : PageMode::english;
  const std::string name = in.ConsumeRandomLengthString(16);
  const std::string page = in.ConsumeRemainingBytesAsString();
  const PageLines lines(page);

  const ComponentCode code = find_component_code(lines, kind, mode, name);
  check_span(lines, code.style, name);
  check_span(lines, code.element, name);
  if (code.tag_line.opened()) FUZZ_CHECK(code.element.contains(code.tag_line.first));
  int after = -1;
  for (const LineSpan& s : code.scripts) {
    check_span(lines, s, name);
    FUZZ_CHECK(s.first > after);
    after = s.last;
  }
  FUZZ_CHECK(static_cast<int>(code.scripts.size()) <= code.calls);

  const PagePatch patch = remove_component_code(lines, kind, mode, name);
  fuzz::check_patch(lines, patch);
  int dropped = 0;
  for (const LineEdit& e : patch.edits()) {
    if (!e.text.empty()) {
      // The last line, given its CR LF.
      FUZZ_CHECK(e.count == 1 && e.first == lines.size() - 1 && e.text == Text(lines[e.first]) + "\r\n");
      continue;
    }
    dropped += e.count;
    for (int i = e.first; i < e.first + e.count; ++i)
      FUZZ_CHECK(lines[i].find_first_of("\r\n") == std::string_view::npos);
  }
  FUZZ_CHECK(dropped < lines.size() || lines.empty());
  if (name.empty()) FUZZ_CHECK(dropped == 0);
  return 0;
}
