// The property patchers on any page with any request: a patch's edits are in
// order and whole lines, and no value adds a line break.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "codegen/property_patch.h"
#include "fuzz_support.h"
#include "patch_check.h"

using namespace corvane;

namespace {

constexpr int kLastProperty = static_cast<int>(PatchProperty::background_colour);

size_t line_ends(std::string_view text) {
  size_t n = 0;
  for (size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++n;
  return n;
}

PagePatch run(const PageLines& lines, bool page_edit, ComponentKind kind, PageMode mode, std::string_view name,
              const PatchRequest& request, const PatchCells& cells) {
  return page_edit ? patch_page_property(lines, mode, request)
                   : patch_component_property(lines, kind, mode, name, request, cells);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto kind = static_cast<ComponentKind>(in.ConsumeIntegralInRange(0, kComponentKindCount - 1));
  const auto mode = in.ConsumeBool() ? PageMode::chinese : PageMode::english;
  const auto property = static_cast<PatchProperty>(in.ConsumeIntegralInRange(0, kLastProperty));
  const bool page_edit = in.ConsumeBool();
  const std::string name = in.ConsumeRandomLengthString(12);
  const PatchRequest request{property, in.ConsumeRandomLengthString(24)};
  const PatchCells cells{in.ConsumeRandomLengthString(8), in.ConsumeRandomLengthString(4),
                         in.ConsumeRandomLengthString(4)};
  const std::string page = in.ConsumeRemainingBytesAsString();
  patch_property_of(kind, property);

  const PageLines lines(page);
  const PagePatch patch = run(lines, page_edit, kind, mode, name, request, cells);
  fuzz::check_patch(lines, patch);
  // Each edit's lines: at most three in place of one (an input line that
  // becomes a text area), plus a line ending the page.
  const Text after = apply_patch(lines, patch);
  FUZZ_CHECK(line_ends(after) <= line_ends(page) + 3 * patch.edits().size() + 1);

  return 0;
}
