// Bringing an English page back into the Chinese dialect, on any Chinese
// page and any change made to its translation: an untouched translation
// gives the Chinese page back byte for byte; well-formed GBK in gives
// well-formed GBK out; and a page brought back with no line named as
// unkept compiles to what the changed English page says, blanks and ASCII
// letter case aside, once Chinese mode's own folding is done.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "translate/back_translation.h"
#include "translate/html_translator.h"

using namespace corvane;

namespace {

Text reading(std::string_view text) {
  Text out;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first byte says where the Chinese page ends and the change begins.
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const size_t cut = static_cast<size_t>(data[0]) * text.size() / 256;
  const std::string_view chinese = text.substr(0, cut), change = text.substr(cut);
  const bool whole = fuzz::is_gbk(chinese) && fuzz::is_gbk(change);

  const Text english = translate_html_page(chinese);
  const BackTranslation same = translate_page_back(chinese, english);
  FUZZ_CHECK(same.page == chinese || chinese.empty());
  FUZZ_CHECK(same.unkept_lines.empty());

  // The change goes in after the translation's middle line.
  Text changed = english;
  size_t at = changed.find("\r\n", changed.size() / 2);
  at = at == Text::npos ? changed.size() : at + 2;
  changed.insert(at, Text(change) + "\r\n");
  const BackTranslation back = translate_page_back(chinese, changed);
  if (whole) FUZZ_CHECK(fuzz::is_gbk(back.page));
  if (whole && back.unkept_lines.empty()) {
    const bool quotes = holds(back.page, GB("“"));
    Text expected;
    for_each_piece(changed, "\r\n", [&](std::string_view line) { expected += normalise_html_line(line, quotes); });
    FUZZ_CHECK(reading(translate_html_page(back.page)) == reading(expected));
  }
  return 0;
}
