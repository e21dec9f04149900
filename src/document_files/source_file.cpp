#include "document_files/source_file.h"

#include <algorithm>

#include "common/cipher.h"

namespace corvane {

SourceFileBytes source_file_bytes(std::string_view plain, const std::function<Text(size_t at)>& place) {
  // A NUL is never part of a double-byte character, whatever stands before it.
  if (const size_t nul = plain.find('\0'); nul != std::string_view::npos) return {std::nullopt, place(nul)};
  return {encipher_bytes(plain), {}};
}

Text code_line_place(std::string_view text, size_t at) {
  // An LF is never the second byte of a double-byte character.
  const auto line =
      std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(at, text.size())), '\n');
  return GB("代码第") + std::to_string(line + 1) + GB("行");
}

Text unread_file_refusal(ReadFailure failure, std::size_t max_bytes) {
  return GB("文件无法读取（") + read_failure_text(failure, max_bytes) + GB("）。文件未打开。");
}

}  // namespace corvane
