#include "document_files/source_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/cipher.h"

namespace corvane {

SourceFileBytes source_file_bytes(std::string_view plain, const std::function<Text(size_t at)>& place) {
  // A NUL is never part of a double-byte character, whatever stands before it.
  if (const size_t nul = plain.find('\0'); nul != std::string_view::npos) return {std::nullopt, place(nul)};
  std::string bytes = encipher_bytes(plain);
  if (bytes.size() > kMaxReadBytes) return {std::nullopt, {}, true};
  return {std::move(bytes), {}};
}

Text unstorable_text_reason(const SourceFileBytes& refused) {
  if (refused.too_large) return read_failure_text(ReadFailure::too_large);
  return refused.nul_place + GB("有空字符（NUL），打开文件时文字会在那里截断");
}

UnkeptFile file_not_as_stored(std::string_view label, std::string_view path, const Text& notes) {
  const Text named = Text(label) + GB("“") + Text(path) + GB("”");
  return {Text(path), named + GB("没有照原样读入：") + notes + GB("。保存前会先问是否替换这个文件。"),
          named + GB("打开时没有照原样读入（") + notes + GB("）")};
}

Text replace_unkept_question(const UnkeptFile& file) {
  return file.what + GB("。保存会用当前文档的内容替换它，原有的内容将丢失。\r\n要替换它吗？选“否”则什么也不保存。");
}

Text code_line_place(std::string_view text, size_t at) {
  // An LF is never the second byte of a double-byte character.
  const auto line =
      std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(at, text.size())), '\n');
  return GB("代码第") + std::to_string(line + 1) + GB("行");
}

namespace {

// Whether a file is at `path` (a link, where it leads).
bool file_exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// What a failed write left on disk of a file that `existed` before it: the
// file as it was, or none.
Text left_unwritten(bool existed) { return existed ? GB("文件保持原样") : GB("文件没有写出"); }

// Why a file failed with an error of its own, and what is on disk of it.
Text failed_write_reason(std::error_code error, bool existed) {
  return write_error_text(error) + GB("，") + left_unwritten(existed);
}

}  // namespace

StoredFilesWrite write_stored_files(const std::vector<StoredFile>& files) {
  std::vector<FileToWrite> targets;
  std::vector<bool> existed;
  for (const StoredFile& file : files) {
    targets.push_back({to_fs_path_or_raw_bytes(file.path), file.bytes});
    existed.push_back(file_exists(targets.back().path));
  }
  std::vector<std::error_code> errors;
  if (write_files_atomic(targets, errors)) return {};
  StoredFilesWrite write;
  for (size_t i = 0; i < files.size(); ++i) {
    // A file with no error of its own was put in place and could not be put back.
    Text reason = !errors[i] ? GB("另一个文件未能保存，这个文件已写入新的内容，未能恢复原样")
                  : errors[i] == std::errc::operation_canceled
                      ? GB("另一个文件未能保存，这个") + left_unwritten(existed[i])
                      : failed_write_reason(errors[i], existed[i]);
    write.unwritten.push_back({files[i].path, std::move(reason)});
  }
  return write;
}

StoredFilesWrite write_stored_file(const StoredFile& file, Flush flush) {
  const std::filesystem::path path = to_fs_path_or_raw_bytes(file.path);
  const bool existed = file_exists(path);
  std::error_code error;
  if (write_file_atomic(path, file.bytes, error, flush)) return {};
  return {{{file.path, failed_write_reason(error, existed)}}};
}

}  // namespace corvane
