// The settings-file reader on any bytes, and a written key that reads back
// as written.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "common/ini.h"
#include "fuzz_support.h"

using namespace corvane;

namespace {

// A name or value a settings line can hold: no line break, no bracket or
// "=" or ";" that would change what the line is, no blanks at the ends, and
// no double-byte character cut at its end.
bool fits_a_line(std::string_view s, bool is_value) {
  if (s.find_first_of("\r\n") != std::string_view::npos) return false;  // line ends, even as second bytes
  for (size_t i = 0; i < s.size(); i += char_width_at(s, i)) {
    const char c = s[i];
    if (!is_value && (c == '[' || c == ']' || c == '=' || c == ';')) return false;
  }
  if (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t')) return false;
  return fuzz::ends_whole(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string section = in.ConsumeRandomLengthString(16);
  const std::string key = in.ConsumeRandomLengthString(16);
  const std::string value = in.ConsumeRandomLengthString(16);
  const std::string file = in.ConsumeRemainingBytesAsString();

  IniText ini(file);
  (void)ini.read(section, key);
  ini.write(section, key, value);
  const std::string written = ini.bytes();
  if (fits_a_line(section, false) && fits_a_line(key, false) && fits_a_line(value, true))
    FUZZ_CHECK(IniText(written).read(section, key) == value);
  return 0;
}
