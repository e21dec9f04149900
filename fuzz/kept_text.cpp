// An editor's kept GB2312 text through any sequence of edits: insertions and
// deletions of CR, LF, CR LF, Chinese characters and characters whose second
// byte is ASCII, whole texts set and told, program patches, with reads and
// takes of the changes anywhere between. Every read is the editor's whole
// text converted, with its lines, and the changes taken turn the text taken
// before into the text now.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/changes_fit.h"
#include "common/kept_text.h"
#include "common/string_editor.h"
#include "fuzz_support.h"

using namespace corvane;

namespace {

// 丂 乗 亐 are 81 40, 81 5C, 81 7E in GB2312 (GBK).
const char* const kPieces[] = {"\r", "\n", "\r\n", "a", " ", "文字", "丂", "乗", "亐", "<按钮>"};

std::string some_text(FuzzedDataProvider& in) {
  std::string s;
  for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n) {
    if (in.ConsumeBool()) {
      s += kPieces[in.ConsumeIntegralInRange<size_t>(0, std::size(kPieces) - 1)];
    } else {
      // ASCII bytes as they come: CR and LF among them.
      for (char c : in.ConsumeRandomLengthString(4))
        if (static_cast<unsigned char>(c) < 0x80) s += c;
    }
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  KeptText kept;
  testing::StringEditor editor(kept);
  const auto somewhere = [&] { return editor.character_start(in.ConsumeIntegralInRange<long>(0, editor.length())); };
  editor.set(some_text(in) + some_text(in) + some_text(in));
  if (in.ConsumeBool()) kept.text(editor);
  std::optional<Text> taken;
  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0: editor.insert(somewhere(), some_text(in)); break;
      case 1: {
        const long a = somewhere(), b = somewhere();
        editor.erase(std::min(a, b), std::max(a, b));
        break;
      }
      case 2: editor.set(some_text(in) + some_text(in)); break;
      case 3: kept.remember(gb(editor.utf8())); break;
      case 4: {
        const int first = in.ConsumeIntegralInRange(0, 8), count = in.ConsumeIntegralInRange(0, 3);
        std::string lines;
        for (int n = in.ConsumeIntegralInRange(0, 2); n > 0; --n) lines += "文字 a\r\n";
        testing::patch_lines(kept, editor, first, count, lines);
        break;
      }
      case 5: {
        const std::optional<std::vector<SpanChange>> changes = kept.take_changes(editor);
        const Text* now = kept.text(editor);
        if (changes && taken && now) FUZZ_CHECK(testing::changes_fault(*taken, *now, *changes).empty());
        taken = now ? std::optional<Text>(*now) : std::nullopt;
        break;
      }
      default: FUZZ_CHECK(testing::kept_text_fault(kept, editor).empty()); break;
    }
  }
  FUZZ_CHECK(testing::kept_text_fault(kept, editor).empty());
  return 0;
}
