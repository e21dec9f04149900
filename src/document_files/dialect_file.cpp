#include "document_files/dialect_file.h"

#include "common/cipher.h"

namespace corvane {

namespace {

std::string_view up_to_nul(std::string_view text) {
  const size_t nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

}  // namespace

SourceFileBytes dialect_file_bytes(std::string_view gb_text) {
  return source_file_bytes(gb_text, [gb_text](size_t at) { return code_line_place(gb_text, at); });
}

DialectFileReading read_dialect_file(std::string_view file_bytes) {
  DialectFileReading reading;
  const std::optional<std::string> plain = decipher_bytes(file_bytes);
  if (!plain) {
    reading.refusal = GB("文件无法解密：它不是源文件，或已损坏。文件未打开。");
    return reading;
  }
  Text text(up_to_nul(*plain));
  if (!transcode_bytes(text, "GB2312", "UTF-8")) {
    reading.refusal = GB("文件中有无法转换的字符：它不是源文件，或已损坏。文件未打开。");
    return reading;
  }
  reading.text = std::move(text);
  return reading;
}

DialectFileReading read_dialect_file_at(std::string_view path, std::size_t max_bytes) {
  const FileRead file = read_whole_file(path_from_text(path), max_bytes);
  if (!file.bytes) return {std::nullopt, unread_file_refusal(file.failure, max_bytes)};
  return read_dialect_file(*file.bytes);
}

}  // namespace corvane
