// Table rows and text-box text carried into any page: the patch's edits are
// in order, whole lines, and leave every other line byte for byte; its texts
// convert for the editor, or it names a line of the patched page.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "codegen/content_sync.h"
#include "codegen/page_lines.h"
#include "fuzz_support.h"
#include "patch_check.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto mode = in.ConsumeBool() ? PageMode::chinese : PageMode::english;
  const bool table = in.ConsumeBool();
  const std::string name = in.ConsumeRandomLengthString(12);
  const std::string text = in.ConsumeRandomLengthString(40);
  const std::string page = in.ConsumeRemainingBytesAsString();

  const PageLines lines(page);
  PagePatch patch;
  if (table) {
    // Rows as the cells give them: one line per "|"-separated piece.
    Text rows;
    for_each_piece(text, "|", [&](std::string_view cell) { rows += "<TR><TD>" + Text(cell) + "</TD></TR>\r\n"; });
    patch = patch_table_rows(lines, mode, name, rows);
  } else {
    patch = patch_text_box_content(lines, mode, name, text);
  }
  fuzz::check_patch(lines, patch);

  const PatchConversion converted = patch_to_editor_texts(patch);
  if (converted.ok) {
    FUZZ_CHECK(converted.utf8.size() == patch.edits().size());
  } else {
    FUZZ_CHECK(converted.bad_line >= 1 && !converted.bad_bytes.empty());
  }
  return 0;
}
