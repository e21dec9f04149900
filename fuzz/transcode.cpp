// Transcoding both ways: whatever converts converts back to the same bytes,
// and the first unconvertible character is named exactly when a UTF-8 text
// does not convert.
#include <cstddef>
#include <cstdint>

#include "common/text.h"
#include "fuzz_support.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (const auto u = transcode_bytes(bytes, "GB2312", "UTF-8")) {
    FUZZ_CHECK(transcode_bytes(*u, "UTF-8", "GB2312") == std::string(bytes));
    FUZZ_CHECK(utf8(bytes) == *u);
  }
  const auto g = transcode_bytes(bytes, "UTF-8", "GB2312");
  // A long text converts by table: behind a long ASCII prefix the bytes
  // convert as they do alone.
  const std::string prefix(300, 'p');
  const auto long_g = transcode_bytes(prefix + std::string(bytes), "UTF-8", "GB2312");
  FUZZ_CHECK(long_g.has_value() == g.has_value());
  if (g && long_g) FUZZ_CHECK(*long_g == prefix + *g);
  if (g) {
    FUZZ_CHECK(transcode_bytes(*g, "GB2312", "UTF-8") == std::string(bytes));
    FUZZ_CHECK(first_unconvertible_utf8(bytes).empty());
  } else {
    const std::string bad = first_unconvertible_utf8(bytes);
    FUZZ_CHECK(!bad.empty() && bytes.find(bad) != std::string_view::npos);
  }
  return 0;
}
