// The page translator on any text: well-formed GBK in gives well-formed GBK
// out, so no double-byte character is ever cut in two, and no line of the
// page is lost (blank lines of a script included). The preview's kept
// translation, made from the translation of one part of the input, gives
// for the whole input byte for byte the whole page's translation, and the
// kept preview text the whole preview text. The page
// the preview writes keeps every line and well-formed GBK, and a page with
// neither style blocks nor embeds is written as the compile writes it.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "codegen/attribute_text.h"
#include "fuzz_support.h"
#include "translate/compile.h"
#include "translate/html_translator.h"
#include "translate/kept_preview.h"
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
    const Text translated_before = kept.update(before);
    FUZZ_CHECK(translated_before == translate_html_page(before));
    const Text translated = kept.update(page);
    FUZZ_CHECK(translated == translate_html_page(page));

    // The preview's kept page text, led by the lines that changed or by the
    // kept translation's changes, gives what a whole rebuild gives.
    const MediaPresent present = [](std::string_view src) { return src.size() % 2 == 0; };
    KeptPreviewText by_lines;
    FUZZ_CHECK(by_lines.update(before, LineIndex(before), present) == preview_page_text(before, present));
    FUZZ_CHECK(by_lines.update(page, LineIndex(page), present) == preview_page_text(page, present));
    KeptPreviewText by_translation;
    FUZZ_CHECK(by_translation.update(translated_before, nullptr, present) ==
               preview_page_text(translated_before, present));
    const std::vector<TextChange>* changes = kept.translated_whole() ? nullptr : &kept.last_changes();
    FUZZ_CHECK(by_translation.update(translated, changes, present) == preview_page_text(translated, present));
  }
  return 0;
}
