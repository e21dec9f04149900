// The dialect source file reader: any bytes give a checked GB2312 text or a
// refusal that says why, and a text read is written back to the same bytes'
// text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document_files/dialect_file.h"
#include "common/text.h"
#include "fuzz_support.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const DialectFileReading reading = read_dialect_file(bytes);
  if (!reading.text) {
    FUZZ_CHECK(!reading.refusal.empty());
    return 0;
  }
  FUZZ_CHECK(reading.text->find('\0') == std::string::npos);
  FUZZ_CHECK(transcode_bytes(*reading.text, "GB2312", "UTF-8").has_value());
  const DialectFileReading again = read_dialect_file(*dialect_file_bytes(*reading.text));
  FUZZ_CHECK(again.text == reading.text);
  return 0;
}
