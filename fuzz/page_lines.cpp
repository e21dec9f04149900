// The page-source line engine and the geometry patchers on any page: the
// lines split and join back, spans lie inside the page, and a patch's edits
// are in order, whole lines, and leave every other line byte for byte. (The
// content patchers have their own target.)
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "codegen/geometry_patch.h"
#include "codegen/source_lines.h"
#include "fuzz_support.h"
#include "patch_check.h"

using namespace corvane;

namespace {

void check_span(const PageLines& lines, LineSpan s) {
  if (!s.opened()) return;
  FUZZ_CHECK(s.first < lines.size());
  if (s.closed()) FUZZ_CHECK(s.first <= s.last && s.last < lines.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto kind = static_cast<ComponentKind>(in.ConsumeIntegralInRange(0, kComponentKindCount - 1));
  const auto mode = in.ConsumeBool() ? PageMode::chinese : PageMode::english;
  const bool resized = in.ConsumeBool();
  const std::string name = in.ConsumeRandomLengthString(12);
  Geometry g;
  g.left = in.ConsumeRandomLengthString(6);
  g.top = in.ConsumeRandomLengthString(6);
  g.width = in.ConsumeRandomLengthString(6);
  g.height = in.ConsumeRandomLengthString(6);
  const std::string page = in.ConsumeRemainingBytesAsString();

  const PageLines lines(page);
  Text joined;
  for (int i = 0; i < lines.size(); ++i) joined += Text(lines[i]) + "\r\n";
  FUZZ_CHECK(joined == page || (!lines.ends_with_line_end() && joined == page + "\r\n"));
  for (int i = 0; i < lines.size(); ++i) FUZZ_CHECK(lines.editor_line(i) >= i);

  const LineSpan rule = find_style_rule(lines, name);
  check_span(lines, rule);
  const BlockTags tags = element_tags(mode);
  const LineSpan block = find_element_block(lines, name, tags);
  check_span(lines, block);
  if (block.closed()) check_span(lines, find_block_within(lines, block, tags));

  const PagePatch patch =
      resized ? patch_resized_geometry(lines, kind, mode, name, g) : patch_moved_geometry(lines, kind, mode, name, g);
  fuzz::check_patch(lines, patch);
  // The same patch made in place keeps the page's line index whole.
  if (patch.edits_apart()) {
    Text in_place = page;
    LineIndex index(in_place);
    apply_patch_in_place(in_place, index, patch);
    FUZZ_CHECK(in_place == apply_patch(lines, patch));
    const LineIndex fresh(in_place);
    FUZZ_CHECK(index.size() == fresh.size());
    for (int i = 0; i < fresh.size(); ++i) {
      FUZZ_CHECK(index.line(in_place, i) == fresh.line(in_place, i));
      FUZZ_CHECK(index.lone_breaks_before(i) == fresh.lone_breaks_before(i));
    }
  }
  return 0;
}
