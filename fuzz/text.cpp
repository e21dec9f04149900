// The text operations: searches land on whole characters, splits give the
// text back, cuts never end inside a double-byte character.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "common/text.h"
#include "fuzz_support.h"

using namespace corvane;
using corvane::fuzz::on_character_boundary;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string pattern = in.ConsumeRandomLengthString(8);
  const std::string other = in.ConsumeRandomLengthString(8);
  const int start = in.ConsumeIntegralInRange(-2, 40);
  const int count = in.ConsumeIntegralInRange(-2, 40);
  const std::string text = in.ConsumeRemainingBytesAsString();

  const int found = search_text(text, pattern, start);
  if (found != -1) {
    FUZZ_CHECK(!pattern.empty() && found >= 1 && found >= start);
    FUZZ_CHECK(text.compare(static_cast<size_t>(found - 1), pattern.size(), pattern) == 0);
    FUZZ_CHECK(on_character_boundary(text, static_cast<size_t>(found - 1)));
  }
  const int last = search_text_backward(text, pattern);
  if (last != -1) {
    FUZZ_CHECK(text.compare(static_cast<size_t>(last - 1), pattern.size(), pattern) == 0);
    FUZZ_CHECK(on_character_boundary(text, static_cast<size_t>(last - 1)));
    FUZZ_CHECK(search_text(text, pattern, last + 1) == -1 || search_text(text, pattern, last + 1) > last);
  }
  FUZZ_CHECK((search_text(text, pattern) == -1) == (last == -1));

  // The pieces joined by the delimiter give the text, less at most one
  // final delimiter; the view walk gives the same pieces.
  const std::vector<Text> pieces = split_at_delimiter(text, pattern);
  std::vector<std::string_view> walked;
  for_each_piece(text, pattern, [&](std::string_view p) { walked.push_back(p); });
  FUZZ_CHECK(walked.size() == pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) FUZZ_CHECK(walked[i] == pieces[i]);
  Text joined;
  for (size_t i = 0; i < pieces.size(); ++i) joined += (i ? pattern : std::string()) + pieces[i];
  FUZZ_CHECK(joined == text || joined + pattern == text);

  const size_t limit = static_cast<size_t>(count < 0 ? 0 : count);
  const std::string_view lead = leading_whole_characters(text, limit);
  FUZZ_CHECK(lead.size() <= limit && text.substr(0, lead.size()) == lead);
  FUZZ_CHECK(on_character_boundary(text, lead.size()) || lead.size() == text.size());

  const Text mid = mid_text(text, start, count);
  FUZZ_CHECK(mid.size() <= text.size());
  // Replacing by the pattern itself changes nothing.
  FUZZ_CHECK(replace_all(text, pattern, pattern) == text);
  (void)replace_all(text, pattern, other);

  const Text trimmed = trim_spaces(text);
  FUZZ_CHECK(trimmed.size() <= text.size());
  FUZZ_CHECK(trim_leading_spaces(trim_trailing_spaces(text)) == trimmed);
  const Text folded = fold_to_half_width(text);
  FUZZ_CHECK(folded.size() <= text.size());
  // A GB2312 offset counted back in UTF-8 bytes lies in the text, and the
  // GB2312 bytes before it are the offset's, less a character cut in two.
  const int down = utf8_offset_of_gb2312(text, start, false), up = utf8_offset_of_gb2312(text, start, true);
  FUZZ_CHECK(0 <= down && down <= up && static_cast<size_t>(up) <= text.size());
  const int total = gb2312_length_of_utf8(text);
  const int wanted = start < 0 ? 0 : start > total ? total : start;
  FUZZ_CHECK(gb2312_length_of_utf8(text.substr(0, static_cast<size_t>(down))) <= wanted);
  FUZZ_CHECK(gb2312_length_of_utf8(text.substr(0, static_cast<size_t>(up))) >= wanted);
  (void)parse_number(text);
  (void)parse_int(text);
  (void)join_lines(pieces);
  return 0;
}
