// The program's own folders and file paths: the examples folder beside the
// program and its listing, the test folder, and file-system paths as GB2312
// path texts (common/files.h to_fs_path converts the other way).
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "common/text.h"

namespace corvane {

// --- Examples ----------------------------------------------------------------

// The examples folder as the program names it: the run directory followed by
// "/例程/" (GB2312).
Text examples_folder_text(const Text& run_dir);

struct ExamplesListing {
  std::vector<Text> listed_names;  // names carrying a dialect extension
  std::vector<Text> paths;         // folder followed by the name, every file
};

// Which document type an example's name carries: the index of the first
// dialect, in Dialect's order, whose source extension (".QeHTML", ".QeCSS",
// ".QeJS", ".QeASP", ".QeVS", ".QePHP") it holds anywhere; nullopt when it
// holds none.
std::optional<int> example_document_type(const Text& name);

// Lists the regular files of `folder` (a GB2312 path) in name order. A
// missing or empty folder gives empty lists. A file whose name cannot be
// held in GB2312 is skipped: the program could not name it.
ExamplesListing list_examples_folder(const Text& folder);

// --- Test folder ---------------------------------------------------------------

// The test folder as the program names it: the run directory followed by
// "/测试程序" (GB2312).
Text test_folder_text(const Text& run_dir);

// How many files (everything but folders) the folder holds, its
// sub-folders included; 0 for a missing or unreadable folder.
int count_files_in(const Text& folder);

enum class FolderRenewal { renewed, removal_failed, creation_failed };

// Removes the folder with everything in it and creates it again, empty; a
// missing folder is only created. `renewed` only when the folder exists
// afterwards.
FolderRenewal renew_folder(const Text& folder);

// --- File paths --------------------------------------------------------------

// A file-system path as a GB2312 text; nullopt when it cannot be held.
std::optional<Text> from_fs_path(const std::filesystem::path& path);

}  // namespace corvane
