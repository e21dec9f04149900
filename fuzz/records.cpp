// Design and code records as design files deliver them: any text. Names are
// found whole and first, the index agrees with the scan, an item list's text
// comes back whole, and no accessor cuts a double-byte character.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "codegen/event_code.h"
#include "codegen/records.h"
#include "codegen/style_block.h"
#include "fuzz_support.h"
#include "model/design_records.h"
#include "model/program_state.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto kind = static_cast<ComponentKind>(in.ConsumeIntegralInRange(0, kComponentKindCount - 1));
  const auto mode = in.ConsumeBool() ? PageMode::chinese : PageMode::english;
  const int n = in.ConsumeIntegralInRange(-1, 20);
  const std::string name = in.ConsumeRandomLengthString(12);
  const std::string text = in.ConsumeRemainingBytesAsString();
  const std::vector<Text> records = split_at_delimiter(text, "\n");

  // Any name becomes a script identifier: ASCII letters, digits, "_" and
  // "$", or whole double-byte characters; never a leading digit, never
  // empty; naming it again changes nothing.
  const Text code_name = page_code_name(name);
  FUZZ_CHECK(!code_name.empty() && !(code_name[0] >= '0' && code_name[0] <= '9'));
  for (size_t i = 0; i < code_name.size();) {
    const unsigned char c = static_cast<unsigned char>(code_name[i]);
    if (c < 0x80) {
      FUZZ_CHECK((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$');
      ++i;
    } else {
      FUZZ_CHECK(i + 1 < code_name.size() && static_cast<unsigned char>(code_name[i + 1]) >= 0x40);
      i += 2;
    }
  }
  FUZZ_CHECK(page_code_name(code_name) == code_name);

  int first = -1;
  std::vector<DesignRecord> design_records;
  for (size_t i = 0; i < records.size(); ++i) {
    const Text& r = records[i];
    const DesignRecord& design = design_records.emplace_back(DesignRecord{split_at_delimiter(r, "|")});
    const std::vector<Text>& fields = design.fields;
    FUZZ_CHECK(design.field(n) ==
               (n >= 1 && n <= static_cast<int>(fields.size()) ? fields[static_cast<size_t>(n - 1)] : Text()));
    if (first < 0 && design.name() == name) first = static_cast<int>(i);
    // An item list's stored text comes back byte for byte.
    FUZZ_CHECK(combo_items_text(combo_items_from_text(Text(name), r)) == r);

    const RecordFields code(r);
    (void)code.name();
    (void)code.handler_name();
    const Text field = code[n];
    FUZZ_CHECK(field_key(field).size() + field_value(field).size() <= field.size());
    (void)value_after_equals(field);
    (void)field_less(field, static_cast<size_t>(n < 0 ? 0 : n));
    (void)geometry_declaration(field);
    (void)size_declaration(field);
    const std::string_view colour = colour_field_through_digits(field);
    FUZZ_CHECK(field.substr(0, colour.size()) == colour);
    if (fuzz::ends_whole(field)) FUZZ_CHECK(fuzz::ends_whole(colour));
    (void)player_controls_value(field);
    (void)truth_word(field);
    (void)PickedEvent{Text(), r}.names_an_event();
    (void)combo_items_text_of_block(r);
    (void)style_block_for_record(kind, r, mode);
    (void)kind_of_component_name(r);
  }
  FUZZ_CHECK(find_design_record(design_records, name) == first);
  const DesignRecordIndex index(design_records);
  FUZZ_CHECK(index.find(name) == (first < 0 ? nullptr : &design_records[static_cast<size_t>(first)]));
  return 0;
}
