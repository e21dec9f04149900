// The script translator on any text: well-formed GBK in gives well-formed
// GBK out, so no double-byte character is ever cut in two. The own function
// names it gathers in its one walk over the text give what the names of the
// whole text give.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "translate/script_translator.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool whole = fuzz::is_gbk(text);
  for (const Text& out : {translate_script_block(text), translate_script_expression(text), translate_script_words(text),
                          translate_script_call_line(text), translate_script_call_target(text)}) {
    if (whole) FUZZ_CHECK(fuzz::is_gbk(out));
  }
  Text with_all_names;
  append_script_block(with_all_names, text, own_function_names(trim_spaces_view(text)));
  FUZZ_CHECK(translate_script_block(text) == with_all_names);
  return 0;
}
