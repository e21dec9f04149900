// The keyword look-up: the row scan on any table text and delimiter, and the
// tables' index giving the same answer as the scan.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "translate/keyword_tables.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto table = static_cast<KeywordTable>(in.ConsumeIntegralInRange(0, 6));
  const std::string delimiter = in.ConsumeRandomLengthString(10);
  const std::string word = in.ConsumeRandomLengthString(24);
  const std::string table_text = in.ConsumeRemainingBytesAsString();

  (void)scan_keyword_rows(table_text, delimiter, word);
  FUZZ_CHECK(lookup_keyword(table, word) ==
             scan_keyword_rows(keyword_table_text(table), keyword_table_delimiter(table), word));
  return 0;
}
