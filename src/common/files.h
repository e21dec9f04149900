// Whole-file reads and atomic whole-file writes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/text.h"

namespace corvane {

// Largest file the program reads whole (design files, examples, pictures).
inline constexpr std::size_t kMaxReadBytes = 64u * 1024u * 1024u;

// Largest picture file the program reads (a page's background, a picture
// box's picture).
inline constexpr std::size_t kMaxPictureFileBytes = 32u * 1024u * 1024u;

// The bytes of a regular file no larger than `max_bytes`, or nullopt when it
// is missing, not a regular file, too large or unreadable.
std::optional<std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes = kMaxReadBytes);

// Why a whole file was not read: it is not there, not a regular file, larger
// than the bytes the program reads, or the system would not read it.
enum class ReadFailure { none, missing, not_regular, too_large, unreadable };
struct FileRead {
  std::optional<std::string> bytes;  // as read_file reads them
  ReadFailure failure = ReadFailure::none;
};
// A stored file that its opening did not take as stored: cut at a NUL, a
// value held to a limit, or not read at all. The user is told `warning` at
// the open; a save that would replace the file first asks, with `what`
// (which names the file) leading the question.
struct UnkeptFile {
  Text path;  // a program text
  Text warning;
  Text what;
};

FileRead read_whole_file(const std::filesystem::path& path, std::size_t max_bytes = kMaxReadBytes);

// Why a read failed, in Chinese words for the user (GB2312): a file too
// large says the limit ("大于 64 MB"); "" for none.
Text read_failure_text(ReadFailure failure, std::size_t max_bytes = kMaxReadBytes);
// What the user is told of a document's file that could not be read whole:
// it was not opened, and why.
Text unread_file_refusal(ReadFailure failure, std::size_t max_bytes = kMaxReadBytes);

// Replaces the file with `bytes` atomically: a temporary file in the same
// folder, flushed, then renamed over the target. The file keeps what it is:
// its permissions stay (a new file gets 0644), a symbolic link is written
// through to the file it names and stays a link, and a read-only file is
// refused. False, with the old file untouched and no temporary file left,
// when any step fails. Every file the program writes is written through here.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);
// The same; a failure also says why in `error` (no_such_file_or_directory
// when the folder is missing, read_only_file_error() for a read-only file).
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);

// The error of a write refused because the file is read-only: nobody may
// write it, or this user may not.
std::error_code read_only_file_error();

// A scratch file that the program writes anew at every step and that no one
// reads back but a viewer (the live preview) is still replaced atomically,
// but not flushed to the disk first: a crash can lose only what the next
// step writes again, and the user does not wait for the disk at every step.
// For the same reason the new file trades places with the old one (which
// then goes) rather than being renamed over it: some file systems write a
// file renamed over another out to the disk first.
enum class Flush { to_disk, not_for_scratch };
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes, std::error_code& error, Flush flush);

// Why a write failed, in Chinese words for the user (GB2312) whatever the
// process locale: no permission, a read-only file, a read-only or full disk,
// a folder in the file's place, a missing folder and the other common
// reasons; "系统错误" and the number for any other.
Text write_error_text(std::error_code error);

// The steps of write_file_atomic where the system can fail it. A short
// write stores part of the bytes and then fails, as a full disk does; a
// refused link is a file system without hard links (write_files_atomic
// then keeps an old file by a copy).
enum class WriteStep { create, write, short_write, flush, close, rename, link };

// Makes every following write fail at `step` as the system would there,
// after the first `spared` files have got past it. Each call adds a fault
// to those made before; nullopt ends them all. For tests that prove no
// failure loses a file.
void inject_write_fault(std::optional<WriteStep> step, int spared = 0);

// Files that belong together (a design file and its interface file).
struct FileToWrite {
  std::filesystem::path path;
  std::string_view bytes;
};

// Writes every file or none, each as write_file_atomic does (a read-only
// one refuses the whole write before anything is written): each to a
// temporary file beside it, then all renamed into place. When any step
// fails, the temporary files go and a file already renamed gets its old
// bytes back (or goes, when there was none), so that every target is as it
// was. `errors` gets one entry per file: its own failure, operation_canceled
// for a file left as it was because another failed, none for a file that
// holds its new bytes: every file when all were written, and when a write
// failed, one already renamed that could not be put back.
bool write_files_atomic(const std::vector<FileToWrite>& files, std::vector<std::error_code>& errors);

// A GB2312 program text as a file-system path (file names on this system
// are UTF-8); nullopt when the text does not convert.
std::optional<std::filesystem::path> to_fs_path(std::string_view gb_path);
// The same, but a text that does not convert is taken as the file name's
// bytes as they are, where a caller has always named the file so.
std::filesystem::path to_fs_path_or_raw_bytes(std::string_view gb_path);

// A name typed in a save dialog with the extension of the dialog's filter
// ("描述(*.QeHTML)|*.QeHTML": its first pattern) added when the file name
// has no extension of its own. Anything else stays as typed.
Text with_filter_extension(std::string_view gb_path, std::string_view filter);

// What the user is told of a path chosen in a save dialog that names no file
// to save under: nothing after its last "/" (no name typed, or one ending
// in "/": a file name cannot hold "/", which parts folders), or "." or "..",
// which name folders. Nothing for a path that names a file.
std::optional<Text> unsavable_name_message(std::string_view gb_path);

// What the user is told of a path chosen in a file or folder dialog (UTF-8,
// as the system names it) that holds a character GB2312 cannot hold: the
// program keeps its paths in GB2312, so it can neither open nor write
// there. Names the path (such characters as "?") and the first of them.
Text unusable_path_message(std::string_view utf8_path);

}  // namespace corvane
