// The design-file reader on any file: a plain text from the fuzzer,
// enciphered as the program stores it (or, now and then, the raw bytes),
// with any interface text. A file is loaded within the documented ranges or
// refused with a reason; never a crash.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <algorithm>
#include <cstdint>

#include "document_files/design_file.h"
#include "common/cipher.h"
#include "fuzz_support.h"

using namespace corvane;

namespace {

bool coordinate(int v) { return v >= kMinCoordinate && v <= kMaxCoordinate; }
bool extent(int v) { return v >= 0 && v <= kMaxExtent; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const bool raw = in.ConsumeIntegralInRange(0, 15) == 0;
  const std::string interface_text = in.ConsumeRandomLengthString(256);
  const std::string plain = in.ConsumeRemainingBytesAsString();

  const DesignFileReading r = read_design_file(raw ? plain : encipher_bytes(plain), interface_text);
  if (!r.design) {
    FUZZ_CHECK(!r.refusal.empty());
    return 0;
  }
  const LoadedDesign& d = *r.design;
  FUZZ_CHECK(extent(d.page.width) && extent(d.page.height));
  for (const LoadedComponent& c : d.components) {
    FUZZ_CHECK(coordinate(c.left) && coordinate(c.top) && extent(c.width) && extent(c.height));
    FUZZ_CHECK(d.counters[kind_index(c.kind)] >= std::min(std::max(c.number, 0), kMaxComponentNumber));
    FUZZ_CHECK(c.rows >= 0 && c.rows <= kMaxTableRows && c.columns >= 0 && c.columns <= kMaxTableColumns);
    FUZZ_CHECK(c.row_height >= 0 && c.row_height <= kMaxTableCellSize);
    FUZZ_CHECK(c.column_width >= 0 && c.column_width <= kMaxTableCellSize);
    FUZZ_CHECK(c.cells.rows() <= static_cast<size_t>(c.rows));
    for (size_t row = 0; row < c.cells.rows(); ++row)
      FUZZ_CHECK(c.cells.row_size(row) <= static_cast<size_t>(c.columns));
  }
  for (const int counter : d.counters) FUZZ_CHECK(counter >= 0 && counter <= kMaxComponentNumber);
  FUZZ_CHECK(fuzz::is_gbk(d.code));
  return 0;
}
