// The layers of the program, read from the layer table of
// docs/ARCHITECTURE.md, and the check of every include of src/ against it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::layers {

// One row of the table: a layer, the CMake targets built of its files, the
// layers it may include (and through them what those may include), and
// whether it may include Qt headers.
struct Layer {
  std::string name;
  std::vector<std::string> targets;
  std::vector<std::string> may_include;
  bool qt = false;
};

struct LayerTable {
  std::vector<Layer> layers;
  std::vector<std::string> errors;  // what is wrong with the table itself
};

// Reads the first Markdown table of `markdown` whose header row is
// "| Layer | Built as | May include | Qt |". Targets are written in
// backquotes, layers by name, separated by commas; "yes" in the last column
// allows Qt.
LayerTable read_layer_table(std::string_view markdown);

// One target's link to another of the build's targets.
struct Link {
  std::string from;
  std::string to;
};

// The files of a build: each file's target, by the path its includes spell
// it with ("model/kinds.h"), the text of the files to check, and the links
// between the targets.
struct SourceTree {
  std::map<std::string, std::string> owners;
  std::map<std::string, std::string> texts;
  std::vector<Link> links;
};

// Every include in `tree.texts` that the table does not allow, one message
// each naming the file, the include and the edge between layers; and every
// target of the tree that no row names.
std::vector<std::string> check_includes(const LayerTable& table, const SourceTree& tree);

// Every link in `tree.links` that the table does not allow, one message
// each naming the two targets and the edge between their layers. A target
// in no row is left to check_includes, which reports it.
std::vector<std::string> check_links(const LayerTable& table, const SourceTree& tree);

// Reads the owners list the build writes ("<target> <path>" a line), the
// text of every file it names under `source_root` (headers the build
// generates are owned but not read), and the links list the build writes
// ("<target> <linked target>" a line).
SourceTree read_source_tree(const std::filesystem::path& owners_file, const std::filesystem::path& links_file,
                            const std::filesystem::path& source_root);

}  // namespace corvane::layers
