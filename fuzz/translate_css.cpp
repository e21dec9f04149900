// The CSS translator on any text: well-formed GBK in gives well-formed GBK
// out, so no double-byte character is ever cut in two.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "translate/css_translator.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool whole = fuzz::is_gbk(text);
  for (const Text& out :
       {translate_css_text(text), translate_css_rule_line(text), translate_css_selector_line(text),
        translate_css_declarations(text), translate_css_declarations(text, BarePieces::drop),
        translate_css_function_line(text), translate_css_value(":" + std::string(text)),
        translate_css_rule_declarations(text), translate_css_attribute_selector("[" + std::string(text))}) {
    if (whole) FUZZ_CHECK(fuzz::is_gbk(out));
  }
  return 0;
}
