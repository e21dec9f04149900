// An editor's kept GB2312 text through any sequence of edits: insertions and
// deletions of CR, LF, CR LF, Chinese characters and characters whose second
// byte is ASCII, whole texts set and told, program patches, with reads and
// takes of the changes anywhere between. Every read is the editor's whole
// text converted, with its lines, and the changes taken turn the text taken
// before into the text now.
//
// The input is read byte by byte: a text (a count, then one byte per piece),
// then steps, each an operation byte and its arguments (a position is two
// bytes, taken modulo the text's length plus one).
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
const char* const kPieces[] = {"\r", "\n", "\r\n", "a", " ", "文字", "丂", "乗", "亐", "<按钮>", "b", "X"};

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ == size_; }
  unsigned next() { return at_ < size_ ? data_[at_++] : 0; }
  std::string text() {
    std::string s;
    for (unsigned n = next() % 8; n > 0; --n) s += kPieces[next() % std::size(kPieces)];
    return s;
  }
  long position(const testing::StringEditor& editor) {
    const unsigned high = next(), low = next();
    return editor.character_start(static_cast<long>((high << 8 | low) % (editor.length() + 1)));
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  KeptText kept;
  testing::StringEditor editor(kept);
  editor.set(in.text());
  std::optional<Text> taken;
  for (int step = 0; step < 256 && !in.empty(); ++step) {
    switch (in.next() % 8) {
      case 0: {
        const long at = in.position(editor);
        editor.insert(at, in.text());
        break;
      }
      case 1: {
        const long a = in.position(editor), b = in.position(editor);
        editor.erase(std::min(a, b), std::max(a, b));
        break;
      }
      case 2: editor.set(in.text()); break;
      case 3: kept.remember(gb(editor.utf8())); break;
      case 4: {
        const int first = static_cast<int>(in.next() % 16), count = static_cast<int>(in.next() % 4);
        std::string lines;
        for (unsigned n = in.next() % 3; n > 0; --n) lines += "文字 a\r\n";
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
