// The editor's style cutter on any text and styles: every byte keeps its
// base style, only whole characters of several bytes and blanks become
// twins, cutting again changes nothing, and cutting from just after any twin
// gives the segments that cutting the whole text gave.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/style_runs.h"
#include "fuzz_support.h"

using namespace corvane;

namespace {

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // Few styles, so that long runs of one style are common.
  const int style_count = in.ConsumeIntegralInRange(1, 4);
  const std::string utf8 = in.ConsumeRandomLengthString(4096);
  std::string styles;
  while (styles.size() < utf8.size()) {
    const size_t run = in.ConsumeIntegralInRange<size_t>(1, 120);
    const char style = static_cast<char>(in.ConsumeIntegralInRange(0, style_count - 1) * 40);
    styles.append(run, style);
  }
  styles.resize(utf8.size());

  std::string cut = styles;
  cut_long_style_runs(utf8, cut);
  FUZZ_CHECK(cut.size() == styles.size());
  for (size_t i = 0; i < cut.size(); ++i) {
    const auto was = static_cast<unsigned char>(styles[i]);
    const auto now = static_cast<unsigned char>(cut[i]);
    FUZZ_CHECK(base_style(now) == was);
    if (now == was) continue;
    // A twin: never an ASCII byte but a blank, and its character is a twin
    // whole.
    FUZZ_CHECK(static_cast<unsigned char>(utf8[i]) >= 0x80 || utf8[i] == ' ');
    if (i > 0 && is_continuation(utf8[i])) FUZZ_CHECK(cut[i - 1] == cut[i]);
  }

  std::string again = cut;
  cut_long_style_runs(utf8, again);
  FUZZ_CHECK(again == cut);

  // The editor re-cuts a run from just after its last twin before an edit.
  for (size_t i = 0; i + 1 < cut.size(); ++i) {
    if (cut[i] == styles[i] || cut[i + 1] == cut[i] || styles[i + 1] != styles[i]) continue;
    std::string rest = styles.substr(i + 1);
    cut_long_style_runs(std::string_view(utf8).substr(i + 1), rest, true);
    FUZZ_CHECK(rest == cut.substr(i + 1));
  }
  return 0;
}
