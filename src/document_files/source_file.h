// What the enciphered source files share: the one writer they are all made
// by (a design file, a dialect file, the source file a compile writes), the
// write of files to disk, and the words for a file that could not be read
// or written.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files.h"
#include "common/text.h"

namespace corvane {

// A source file's bytes, or, for a text that cannot be stored, where it
// holds the NUL byte that keeps it from being stored, or that its file
// would be too large to be read.
struct SourceFileBytes {
  std::optional<std::string> bytes;
  Text nul_place;          // where the NUL is ("代码第3行", "按钮1的文字中"), when that refused it
  bool too_large = false;  // the file would be larger than kMaxReadBytes
  explicit operator bool() const { return bytes.has_value(); }
  const std::string& operator*() const { return *bytes; }
};

// `plain` enciphered whole (no bytes for an empty text). A text holding a
// NUL byte is refused: reading a source file ends its text at the first NUL,
// so what follows it would be lost. So is one whose file would be larger
// than the program reads (kMaxReadBytes). `place` names where the byte at an
// offset of `plain` lies, for the user.
SourceFileBytes source_file_bytes(std::string_view plain, const std::function<Text(size_t at)>& place);

// "代码第3行": the line (from 1, each LF ending one) that byte `at` of a
// GB2312 text lies on.
Text code_line_place(std::string_view text, size_t at);

// A file to be written: where (a program text) and its bytes.
struct StoredFile {
  Text path;
  std::string_view bytes;
};

// A file a write did not leave holding its new bytes as asked: its path, and
// why it was not written with what is on disk of it ("磁盘已满，文件保持原样").
struct UnwrittenFile {
  Text path;
  Text reason;
};

// What a write of files that belong together did: nothing to say when every
// file holds its new bytes; otherwise one entry per file, in the order given.
struct StoredFilesWrite {
  std::vector<UnwrittenFile> unwritten;
  explicit operator bool() const { return unwritten.empty(); }
};

// Writes the files as one, every file or none (write_files_atomic): a
// failure leaves each file as it was, or none where there was none, and
// says so of each; a file that could not be put back is said to hold the
// new bytes.
StoredFilesWrite write_stored_files(const std::vector<StoredFile>& files);
// Writes one file alone (write_file_atomic, flushed as `flush` says), and
// says as write_stored_files does why it was not written: a compile's files,
// which the test folder holds as scratch.
StoredFilesWrite write_stored_file(const StoredFile& file, Flush flush);

// Why a text cannot be stored, for the user: where it holds a NUL byte, or
// that its file would be too large to be read.
Text unstorable_text_reason(const SourceFileBytes& refused);

// The file at `path`, called `label` for the user ("设计文件"), that its
// opening read, but not as stored: `notes` say what it did not take.
UnkeptFile file_not_as_stored(std::string_view label, std::string_view path, const Text& notes);
// The question asked before a save replaces `file`: yes to replace it.
Text replace_unkept_question(const UnkeptFile& file);

}  // namespace corvane
