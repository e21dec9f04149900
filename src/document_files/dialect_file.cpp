/*
 * Converts editor text to enciphered bytes and back, and carries those bytes to and from disk. A
 * read deciphers, cuts at the first NUL, then checks the encoding; a failure at either check
 * returns a refusal with no text.
 */
#include "document_files/dialect_file.h"

#include "common/cipher.h"

namespace corvane {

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
  // Without a NUL this is npos, and substr then keeps the whole text.
  const size_t nul = plain->find('\0');
  Text text(std::string_view(*plain).substr(0, nul));
  if (nul != std::string::npos)
    reading.not_as_stored = code_line_place(text, text.size()) + GB("有空字符（NUL），其后的内容没有读入");
  if (!transcode_bytes(text, "GB2312", "UTF-8")) {
    reading.refusal = GB("文件中有无法转换的字符：它不是源文件，或已损坏。文件未打开。");
    return reading;
  }
  reading.text = std::move(text);
  return reading;
}

DialectFileReading read_dialect_file_at(std::string_view path, std::size_t max_bytes) {
  const FileRead file = read_whole_file(to_fs_path_or_raw_bytes(path), max_bytes);
  if (!file.bytes) return {std::nullopt, unread_file_refusal(file.failure, max_bytes), {}, {}};
  DialectFileReading reading = read_dialect_file(*file.bytes);
  // A refused reading can still carry a NUL note, so the text is tested too.
  if (reading.text && !reading.not_as_stored.empty())
    reading.unkept = file_not_as_stored(GB("文件"), path, reading.not_as_stored);
  return reading;
}

StoredFilesWrite write_dialect_file_at(std::string_view path, std::string_view file_bytes) {
  return write_stored_files({{Text(path), file_bytes}});
}

}  // namespace corvane
