// The page translator on any text: well-formed GBK in gives well-formed GBK
// out, so no double-byte character is ever cut in two, and no line of the
// page is lost (blank lines of a script included). The preview's kept
// translation, made from the translation of one part of the input, gives
// for the whole input byte for byte the whole page's translation. The page
// the preview writes keeps every line and well-formed GBK, and a page with
// neither style blocks nor embeds is written as the compile writes it.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "codegen/attribute_text.h"
#include "fuzz_support.h"
#include "translate/compile.h"
#include "translate/html_translator.h"
#include "translate/kept_translation.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool whole = fuzz::is_gbk(text);
  for (const Text& out : {translate_html_page(text), normalise_html_text(text), translate_html_tag(text),
                          translate_html_attribute(text), translate_attribute_value(text)}) {
    if (whole) FUZZ_CHECK(fuzz::is_gbk(out));
  }
  if (whole) {
    size_t lines = 0, line_ends = 0;
    for_each_piece(normalise_html_text(text), "\r\n", [&](std::string_view) { ++lines; });
    for_each_piece(translate_html_page(text), "\r\n", [&](std::string_view) { ++line_ends; });
    FUZZ_CHECK(line_ends >= lines);

    // Any text written as a caption by the page writers stays inside its
    // attribute: the tag keeps one "<" and the next attribute is translated.
    const Text tag = GB("<输入域 标题=") + attribute_text(text) + GB(" 样式=宽度:1px; >");
    const Text translated = translate_html_page(tag);
    FUZZ_CHECK(holds(translated, "style=width:1px;"));
    size_t opens = 0;
    for (char c : translated) opens += c == '<';
    FUZZ_CHECK(opens == 1);
  }
  const Text preview = preview_page_text(text, [](std::string_view src) { return src.size() % 2 == 0; });
  FUZZ_CHECK(std::count(preview.begin(), preview.end(), '\n') == std::count(text.begin(), text.end(), '\n'));
  if (whole) FUZZ_CHECK(fuzz::is_gbk(preview));
  Text lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  if (whole && !holds(lower, "<style") && !holds(lower, "<embed")) FUZZ_CHECK(preview == declare_page_charset(text));
  // The first byte says where the page before the change ends; the change
  // is what follows, ahead of the page's last part.
  if (size > 1) {
    const std::string_view page = text.substr(1);
    const size_t cut = static_cast<size_t>(data[0]) * page.size() / 256;
    Text before(page.substr(0, cut / 2));
    before += page.substr(cut);
    KeptPageTranslation kept;
    FUZZ_CHECK(kept.update(before) == translate_html_page(before));
    FUZZ_CHECK(kept.update(page) == translate_html_page(page));
  }
  return 0;
}
