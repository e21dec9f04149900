/*
 * Builds the program's folder paths, counts and renews folder contents, and lists the examples.
 * Paths travel as GB2312 texts and are converted at the file-system calls, whose failures come
 * back as error codes and end in an empty or partial result or a FolderRenewal value.
 */
#include "model/program_files.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "common/files.h"
#include "model/dialect.h"

namespace corvane {

Text examples_folder_text(const Text& run_dir) { return run_dir + GB("/例程/"); }

Text test_folder_text(const Text& run_dir) { return run_dir + GB("/测试程序"); }

int count_files_in(const Text& folder) {
  const auto dir = to_fs_path(folder);
  if (!dir) return 0;
  std::error_code error;
  int count = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(*dir, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    // The iterator does not enter linked folders by default, and is_directory follows the link, so
    // a link to a folder adds nothing.
    if (!it->is_directory(error)) ++count;
  }
  return count;
}

FolderRenewal renew_folder(const Text& folder) {
  const auto dir = to_fs_path(folder);
  if (!dir) return FolderRenewal::removal_failed;
  std::error_code error;
  // Nothing there (a missing parent included) is nothing to remove.
  if (std::filesystem::symlink_status(*dir, error).type() != std::filesystem::file_type::not_found) {
    // The type is tested before the error because a missing path may set the error too.
    if (error) return FolderRenewal::removal_failed;
    std::filesystem::remove_all(*dir, error);
    if (error) return FolderRenewal::removal_failed;
  }
  std::filesystem::create_directories(*dir, error);
  if (error || !std::filesystem::is_directory(*dir, error)) return FolderRenewal::creation_failed;
  return FolderRenewal::renewed;
}

std::optional<Text> from_fs_path(const std::filesystem::path& path) {
  return transcode_bytes(path.string(), "UTF-8", "GB2312");
}

std::optional<int> example_document_type(const Text& name) {
  for (const DialectFacts& facts : kDialectFacts)
    if (holds(name, facts.source_extension)) return static_cast<int>(dialect_index(facts.dialect));
  return std::nullopt;
}

ExamplesListing list_examples_folder(const Text& folder) {
  ExamplesListing listing;
  auto dir = to_fs_path(folder);
  if (!dir) return listing;
  std::error_code error;
  std::vector<Text> names;
  for (std::filesystem::directory_iterator it(*dir, error), end; !error && it != end; it.increment(error)) {
    // Kept apart from the loop's error, so an entry whose type cannot be read is skipped without
    // ending the listing.
    std::error_code type_error;
    if (!it->is_regular_file(type_error)) continue;
    auto name = from_fs_path(it->path().filename());
    if (!name || name->empty()) continue;
    names.push_back(std::move(*name));
  }
  std::sort(names.begin(), names.end());
  for (Text& name : names) {
    // The two lists can differ in length: "a.QeCSS", "b.txt", "c.QeJS" give two names and three
    // paths, so "c.QeJS" has index 1 in one and 2 in the other.
    if (example_document_type(name)) listing.listed_names.push_back(name);
    // Joined without a separator, so the folder must end in "/".
    listing.paths.push_back(folder + name);
  }
  return listing;
}

}  // namespace corvane
