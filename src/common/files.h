// Whole-file reads and atomic whole-file writes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "common/text.h"

namespace corvane {

// Largest file the program reads whole (design files, examples, pictures).
inline constexpr std::size_t kMaxReadBytes = 64u * 1024u * 1024u;

// The bytes of a regular file no larger than `max_bytes`, or nullopt when it
// is missing, not a regular file, too large or unreadable.
std::optional<std::string> read_file(const std::filesystem::path& path,
                                     std::size_t max_bytes = kMaxReadBytes);

// Replaces the file with `bytes` atomically: a temporary file in the same
// folder, flushed, then renamed over the target. False, with the old file
// untouched and no temporary file left, when any step fails. Every file the
// program writes is written through here.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes);
// The same; a failure also says why in `error` (no_such_file_or_directory
// when the folder is missing).
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                       std::error_code& error);

// Why a write failed, in words for the user (GB2312): no permission, a
// read-only or full disk, a folder in the file's place, or the system's own
// words for anything else.
Text write_error_text(std::error_code error);

// The steps of write_file_atomic where the system can fail it. A short
// write stores part of the bytes and then fails, as a full disk does.
enum class WriteStep { create, write, short_write, flush, close, rename };

// Makes every following write_file_atomic fail at `step` as the system would
// there; nullopt ends it. For tests that prove no failure loses a file.
void inject_write_fault(std::optional<WriteStep> step);

// A path from a GB2312 program text (file names on this system are UTF-8).
std::filesystem::path path_from_text(std::string_view gb_path);

}  // namespace corvane
