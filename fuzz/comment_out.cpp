// "屏蔽" on any text: it only inserts marks, so the range stands in the
// result unchanged, byte for byte and in order, and the caret's place lies
// inside the result.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "editors/comment_out.h"
#include "fuzz_support.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const Dialect dialect = kDialects[in.ConsumeIntegralInRange<size_t>(0, kDialectCount - 1)];
  const bool in_server_code = in.ConsumeBool();
  const std::string range = in.ConsumeRemainingBytesAsString();

  const editors::CommentedRange out = editors::comment_out(dialect, range, in_server_code);
  FUZZ_CHECK(out.text.size() >= range.size());
  FUZZ_CHECK(out.behind_first_mark <= out.text.size());
  size_t at = 0;
  for (const char c : out.text)
    if (at < range.size() && c == range[at]) ++at;
  FUZZ_CHECK(at == range.size());
  return 0;
}
