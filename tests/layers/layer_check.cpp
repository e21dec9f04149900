/*
 * Parses a table of layers out of Markdown and holds a source tree's includes and links against
 * it. read_layer_table and read_source_tree build the two inputs, and check_includes and
 * check_links each derive an Edges from the table and return their findings as text, empty when
 * there are none. What a layer may include carries on through the rows it names. Faults of the
 * table itself go to its errors, which neither check looks at, so a caller has to read them
 * separately.
 */
#include "layers/layer_check.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace corvane::layers {
namespace {

// Cutting "\r" as well lets lines that end in CRLF parse like the others. The result is a view
// into `s`, empty when `s` is all blanks.
std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// parts are views, so the text behind `s` must outlive them.
std::vector<std::string_view> split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = s.find(separator, start);
    parts.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The cells of a table row ("| a | b |"), or nothing for a line that is no row.
std::vector<std::string_view> row_cells(std::string_view line) {
  line = trim(line);
  // The size test comes first because a lone "|" is both front and back, and size() - 2 would then
  // wrap around.
  if (line.size() < 2 || line.front() != '|' || line.back() != '|') return {};
  std::vector<std::string_view> cells = split(line.substr(1, line.size() - 2), '|');
  for (auto& cell : cells) cell = trim(cell);
  return cells;
}

// The words between backquotes.
std::vector<std::string> quoted_names(std::string_view cell) {
  std::vector<std::string> names;
  for (std::size_t open = cell.find('`'); open != std::string_view::npos; open = cell.find('`', open)) {
    const auto close = cell.find('`', open + 1);
    if (close == std::string_view::npos) break;
    names.emplace_back(cell.substr(open + 1, close - open - 1));
    // Steps past the closing backquote, or it would be taken for the next opening one: "`a`, `b`"
    // gives a and b, not the ", " between them.
    open = close + 1;
  }
  return names;
}

std::vector<std::string> listed_names(std::string_view cell) {
  std::vector<std::string> names;
  for (std::string_view part : split(cell, ',')) {
    part = trim(part);
    // An empty cell splits into one empty part; dropping it makes the layer one that may include
    // no other.
    if (!part.empty()) names.emplace_back(part);
  }
  return names;
}

// The layers `from` may include through its row and theirs; false when it
// reaches itself.
bool reachable(const std::map<std::string, const Layer*>& by_name, const Layer& from, std::set<std::string>& reached) {
  std::vector<const Layer*> pending{&from};
  while (!pending.empty()) {
    const Layer* layer = pending.back();
    pending.pop_back();
    for (const std::string& name : layer->may_include) {
      const auto found = by_name.find(name);
      // A name is queued only when first inserted, so the walk ends even when rows form a circle.
      // Names without a row are left out of `reached`.
      if (found == by_name.end() || !reached.insert(name).second) continue;
      pending.push_back(found->second);
    }
  }
  // `from` is walked but not inserted at the start, so it is in the set only if some row leads
  // back to it: with A -> B and B -> A, starting at A reaches both and gives false.
  return !reached.contains(from.name);
}

// The quoted and angled includes of a text, in order.
struct Include {
  bool quoted;
  std::string name;
};

std::vector<Include> includes_of(std::string_view text) {
  std::vector<Include> found;
  for (std::string_view line : split(text, '\n')) {
    line = trim(line);
    if (line.empty() || line.front() != '#') continue;
    // Trimming after the "#" accepts "#  include" too. A line starting with "//" has already been
    // passed over, as its first character is no "#".
    line = trim(line.substr(1));
    if (!line.starts_with("include")) continue;
    line = trim(line.substr(7));
    if (line.empty() || (line.front() != '"' && line.front() != '<')) continue;
    const char close = line.front() == '"' ? '"' : '>';
    const auto end = line.find(close, 1);
    if (end == std::string_view::npos) continue;
    found.push_back({close == '"', std::string(line.substr(1, end - 1))});
  }
  return found;
}

// The layers by target and what each may reach through the table.
struct Edges {
  // The maps point into `table.layers`, so the table must outlive this object and stay unchanged.
  // With a name or target given twice, emplace keeps the first row.
  explicit Edges(const LayerTable& table) {
    std::map<std::string, const Layer*> by_name;
    for (const Layer& layer : table.layers) {
      by_name.emplace(layer.name, &layer);
      for (const std::string& target : layer.targets) by_target.emplace(target, &layer);
    }
    // Needs the finished by_name, as a row may name a later one. allowed[&layer] makes an entry
    // even for a layer that reaches nothing, which at() in allows relies on; the result is
    // dropped, since read_layer_table reports circles.
    for (const Layer& layer : table.layers) reachable(by_name, layer, allowed[&layer]);
  }
  // A layer reaches its own targets and those of the layers it may include.
  bool allows(const Layer& from, const Layer& to) const { return &from == &to || allowed.at(&from).contains(to.name); }
  std::map<std::string, const Layer*> by_target;
  std::map<const Layer*, std::set<std::string>> allowed;
};

}  // namespace

LayerTable read_layer_table(std::string_view markdown) {
  static const std::vector<std::string_view> kHeader = {"Layer", "Built as", "May include", "Qt"};
  LayerTable table;
  const std::vector<std::string_view> lines = split(markdown, '\n');
  // Cells are compared after trimming, so padding in the header doesn't matter, and tables with
  // other headings are passed over.
  auto line = std::find_if(lines.begin(), lines.end(), [](std::string_view l) { return row_cells(l) == kHeader; });
  if (line == lines.end()) {
    table.errors.push_back("no layer table: no table is headed | Layer | Built as | May include | Qt |");
    return table;
  }
  ++line;                           // past the header
  if (line != lines.end()) ++line;  // and its rule
  // The first line that is no row ends the table, so a blank line cuts off whatever follows.
  for (; line != lines.end() && !row_cells(*line).empty(); ++line) {
    const std::vector<std::string_view> cells = row_cells(*line);
    if (cells.size() != kHeader.size()) {
      table.errors.push_back("the layer table's row \"" + std::string(trim(*line)) + "\" has " +
                             std::to_string(cells.size()) + " cells, not 4");
      // Skipping the row here keeps the reads up to cells[3] within bounds.
      continue;
    }
    if (cells[3] != "" && cells[3] != "yes") {
      table.errors.push_back("layer " + std::string(cells[0]) + ": its Qt cell says \"" + std::string(cells[3]) +
                             "\", not \"yes\" or nothing");
    }
    // Copies the cells into strings, as they are views into `markdown`. A row with a bad Qt cell
    // is still kept, as a layer without Qt.
    table.layers.push_back({std::string(cells[0]), quoted_names(cells[1]), listed_names(cells[2]), cells[3] == "yes"});
  }

  // Filled only once all rows are in: the pointers go into table.layers, and a later push_back
  // could move its elements.
  std::map<std::string, const Layer*> by_name;
  std::set<std::string> targets;
  for (const Layer& layer : table.layers) {
    if (!by_name.emplace(layer.name, &layer).second) {
      table.errors.push_back("layer " + layer.name + " has two rows");
    }
    if (layer.targets.empty()) table.errors.push_back("layer " + layer.name + " names no target");
    for (const std::string& target : layer.targets) {
      if (!targets.insert(target).second) {
        table.errors.push_back("target " + target + " is named in two rows");
      }
    }
  }
  for (const Layer& layer : table.layers) {
    for (const std::string& name : layer.may_include) {
      if (!by_name.contains(name)) {
        table.errors.push_back("layer " + layer.name + " may include " + name + ", which is no layer");
      }
    }
    // A fresh set for each layer, so names reached from one don't count for the next. Each layer
    // on a circle gets its own error.
    std::set<std::string> reached;
    if (!reachable(by_name, layer, reached)) {
      table.errors.push_back("layer " + layer.name + " may include itself through the layers it includes");
    }
  }
  return table;
}

std::vector<std::string> check_includes(const LayerTable& table, const SourceTree& tree) {
  const Edges edges(table);
  const auto& by_target = edges.by_target;

  std::vector<std::string> problems;
  // Holds the targets already reported, so one that builds many files gives one problem, naming
  // the first path met.
  std::set<std::string> unplaced;
  for (const auto& [path, target] : tree.owners) {
    if (!by_target.contains(target) && unplaced.insert(target).second) {
      problems.push_back("target " + target + " (which builds " + path + ") is in no row of the layer table");
    }
  }

  for (const auto& [path, text] : tree.texts) {
    const auto owner = tree.owners.find(path);
    if (owner == tree.owners.end()) {
      problems.push_back(path + " is built by no target");
      continue;
    }
    const auto layer = by_target.find(owner->second);
    if (layer == by_target.end()) continue;  // reported above
    const Layer& from = *layer->second;
    for (const Include& include : includes_of(text)) {
      if (!include.quoted) {
        // Angled includes are judged only by a leading "Q": <QString> needs a layer with Qt, while
        // <vector> passes.
        if (include.name.starts_with('Q') && !from.qt) {
          problems.push_back(path + " includes <" + include.name + ">: " + from.name +
                             " -> Qt is not allowed by the layer table");
        }
        continue;
      }
      // The name is looked up as written, so a quoted include must spell the path just as the
      // owners file does, not relative to the including file.
      const auto target = tree.owners.find(include.name);
      if (target == tree.owners.end()) {
        problems.push_back(path + " includes \"" + include.name + "\", which no target of the build holds");
        continue;
      }
      const auto to = by_target.find(target->second);
      if (to == by_target.end()) continue;  // reported above
      if (!edges.allows(from, *to->second)) {
        problems.push_back(path + " includes \"" + include.name + "\": " + from.name + " -> " + to->second->name +
                           " is not allowed by the layer table");
      }
    }
  }
  return problems;
}

std::vector<std::string> check_links(const LayerTable& table, const SourceTree& tree) {
  const Edges edges(table);
  std::vector<std::string> problems;
  for (const Link& link : tree.links) {
    const auto from = edges.by_target.find(link.from);
    const auto to = edges.by_target.find(link.to);
    if (from == edges.by_target.end() || to == edges.by_target.end()) continue;  // check_includes reports it
    // Two targets of one row may link each other, as allows accepts a layer for itself.
    if (!edges.allows(*from->second, *to->second)) {
      problems.push_back("target " + link.from + " links " + link.to + ": " + from->second->name + " -> " +
                         to->second->name + " is not allowed by the layer table");
    }
  }
  return problems;
}

SourceTree read_source_tree(const std::filesystem::path& owners_file, const std::filesystem::path& links_file,
                            const std::filesystem::path& source_root) {
  auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  SourceTree tree;
  // Kept in a named string because the views from split point into it throughout the loop.
  const std::string owners = read(owners_file);
  for (std::string_view line : split(owners, '\n')) {
    line = trim(line);
    // Cuts at the first space, target before and path after, so a path may itself hold spaces. A
    // line without a space is skipped.
    const auto space = line.find(' ');
    if (space == std::string_view::npos) continue;
    const std::string path(trim(line.substr(space + 1)));
    tree.owners[path] = std::string(line.substr(0, space));
    // Generated files get an owner but no text: others may include them under the layer rules,
    // while their own includes aren't read.
    if (!path.starts_with("generated/")) tree.texts[path] = read(source_root / path);
  }
  const std::string links = read(links_file);
  for (std::string_view line : split(links, '\n')) {
    line = trim(line);
    const auto space = line.find(' ');
    if (space == std::string_view::npos) continue;
    tree.links.push_back({std::string(line.substr(0, space)), std::string(trim(line.substr(space + 1)))});
  }
  return tree;
}

}  // namespace corvane::layers
