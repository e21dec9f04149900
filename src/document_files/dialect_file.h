// The source files of the five dialect documents (style sheet, script, ASP,
// VBScript, PHP): the editor's text in GB2312, enciphered whole, with
// nothing around it. Read and written here, the documents only showing what
// a reading or a writing says.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/files.h"
#include "common/text.h"
#include "document_files/source_file.h"

namespace corvane {

// The file's bytes for an editor text (GB2312), enciphered; a text holding a
// NUL byte is refused (source_file_bytes). An empty text gives no bytes.
SourceFileBytes dialect_file_bytes(std::string_view gb_text);

struct DialectFileReading {
  std::optional<Text> text;  // GB2312, checked to convert to UTF-8
  Text refusal;              // why the file was not read or refused (GB2312), when text is empty
  // Where a NUL ended the text, so that what follows it was not read
  // ("代码第3行有空字符（NUL），其后的内容没有读入"); "" for a text read whole.
  Text not_as_stored;
  // read_dialect_file_at: the file, when not_as_stored is said.
  std::optional<UnkeptFile> unkept;
};

// Reads a dialect file's bytes: the deciphered text up to its first NUL
// (not_as_stored then says where it was). Refused when the bytes do not
// decipher or the text is not GB2312.
DialectFileReading read_dialect_file(std::string_view file_bytes);
// Reads the dialect file at `path` (a program text) as read_dialect_file
// does; a file that cannot be read whole (missing, not a regular file,
// larger than `max_bytes`, not readable) is refused, naming why.
DialectFileReading read_dialect_file_at(std::string_view path, std::size_t max_bytes = kMaxReadBytes);
// Writes a dialect file's bytes to `path` (a program text) atomically
// (write_stored_files), saying why it was not written and what is on disk
// of it.
StoredFilesWrite write_dialect_file_at(std::string_view path, std::string_view file_bytes);

}  // namespace corvane
