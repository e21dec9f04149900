// The source files of the five dialect documents (style sheet, script, ASP,
// VBScript, PHP): the editor's text in GB2312, enciphered whole, with
// nothing around it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/text.h"

namespace corvane {

// The file's bytes for an editor text (GB2312): the text up to its first
// NUL, enciphered. An empty text gives no bytes.
std::string dialect_file_bytes(std::string_view gb_text);

struct DialectFileReading {
  std::optional<Text> text;  // GB2312, checked to convert to UTF-8
  Text refusal;              // why the file was refused (GB2312), when text is empty
};

// Reads a dialect file's bytes: the deciphered text up to its first NUL.
// Refused when the bytes do not decipher or the text is not GB2312.
DialectFileReading read_dialect_file(std::string_view file_bytes);

}  // namespace corvane
