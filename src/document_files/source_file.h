// What the enciphered source files share: the one writer they are all made
// by (a design file, a dialect file, the source file a compile writes), and
// the words for a file that could not be read.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/files.h"
#include "common/text.h"

namespace corvane {

// A source file's bytes, or, for a text that cannot be stored, where it
// holds the NUL byte that keeps it from being stored.
struct SourceFileBytes {
  std::optional<std::string> bytes;
  Text nul_place;  // where the NUL is ("代码第3行", "按钮1的文字中"), when bytes is empty
  explicit operator bool() const { return bytes.has_value(); }
  const std::string& operator*() const { return *bytes; }
};

// `plain` enciphered whole (no bytes for an empty text). A text holding a
// NUL byte is refused: reading a source file ends its text at the first NUL,
// so what follows it would be lost without a word. `place` names where the
// byte at an offset of `plain` lies, for the user.
SourceFileBytes source_file_bytes(std::string_view plain, const std::function<Text(size_t at)>& place);

// "代码第3行": the line (from 1, each LF ending one) that byte `at` of a
// GB2312 text lies on.
Text code_line_place(std::string_view text, size_t at);

// What the user is told of a file that could not be read whole.
Text unread_file_refusal(ReadFailure failure, std::size_t max_bytes = kMaxReadBytes);

}  // namespace corvane
