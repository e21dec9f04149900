/*
 * Builds the library reference's lookup tables from the compiled-in texts, once, when
 * reference_index is first called. The tree is split into nodes and the documentation into
 * sections, whose keys fill one table per kind, with a shared one for Javascript that is matched
 * against the list of entry names. Keys and texts are views into the compiled-in data, which must
 * outlive the index. Bad input does not stop the build: it adds a message to problems and the rest
 * is still read.
 */
#include "reference/reference_data.h"

#include "generated/reference_texts.h"

namespace corvane::reference {

namespace {

constexpr std::string_view kHeader = "@@ ";

// Offset of a piece (a view into `whole`) within `whole`.
size_t offset_in(std::string_view whole, std::string_view piece) {
  return static_cast<size_t>(piece.data() - whole.data());
}

void note(std::vector<std::string>* problems, std::string what) {
  if (problems) problems->push_back(std::move(what));
}

}  // namespace

// Header lines in a row share one text: "@@ a", "@@ b", "x" gives a single section with the keys a
// and b and the text x.
std::vector<DocSection> parse_doc_sections(std::string_view data, std::vector<std::string>* problems) {
  std::vector<DocSection> sections;
  // The open section's text runs from text_begin to text_end (the end of its
  // last non-empty line); it takes more keys while it has no line yet.
  size_t text_begin = 0, text_end = 0;
  bool has_lines = false;
  auto close = [&] {
    if (sections.empty()) return;
    if (text_end > text_begin) {
      sections.back().text = data.substr(text_begin, text_end - text_begin);
    } else {
      note(problems, "section without text: " + utf8(sections.back().keys.front()));
    }
  };
  for_each_piece(data, kCrLf, [&](std::string_view line) {
    if (line.substr(0, kHeader.size()) == kHeader) {
      const std::string_view key = line.substr(kHeader.size());
      if (key.empty()) {
        note(problems, "header without a key");
        return;
      }
      if (sections.empty() || has_lines) {
        // close writes to the last section, so it must run before the new one is added.
        close();
        sections.push_back({});
        has_lines = false;
        text_begin = text_end = 0;
      }
      sections.back().keys.push_back(key);
      return;
    }
    if (sections.empty()) {
      if (!line.empty()) note(problems, "text before the first header: " + utf8(line));
      return;
    }
    const size_t at = offset_in(data, line);
    // An empty line counts too, so a blank line between two headers ends the first section, which
    // is then reported as without text.
    if (!has_lines) {
      has_lines = true;
      text_begin = text_end = at;
    }
    // Only a non-empty line moves the end: "one", "", "two", "" start at offsets 0, 5, 7 and 12,
    // and the text stops at 10, keeping the inner blank line and dropping the last.
    if (!line.empty()) text_end = at + line.size();
  });
  close();
  return sections;
}

std::vector<TreeNode> parse_tree(std::string_view data, std::vector<std::string>* problems) {
  std::vector<TreeNode> nodes;
  for_each_piece(data, kCrLf, [&](std::string_view line) {
    // "L P F text": level digit, picture number, flags, the node's text.
    TreeNode node;
    size_t i = 0;
    // Reads one to three digits and the blank after them, leaving i behind the blank. The limit
    // keeps the value at 999 or less; a fourth digit stands where the blank should and fails the
    // line.
    auto number = [&](int& out) {
      const size_t start = i;
      out = 0;
      while (i < line.size() && line[i] >= '0' && line[i] <= '9' && i - start < 3) out = out * 10 + (line[i++] - '0');
      return i > start && i < line.size() && line[i++] == ' ';
    };
    bool ok = number(node.level) && node.level >= 1 && node.level <= 5 && number(node.picture) &&
              node.picture < kNodePictureCount;
    for (; ok && i < line.size() && line[i] != ' '; ++i) {
      if (line[i] == '+') node.expanded = true;
      else if (line[i] == 'B') node.bold = true;
      else if (line[i] != '-') ok = false;
    }
    ok = ok && i + 1 < line.size();
    const int previous = nodes.empty() ? 0 : nodes.back().level;
    // previous is the level of the last node kept, 0 at the start, so the first node must be at
    // level 1 and a node may go at most one level deeper. A rejected line does not count: after a
    // 1, a malformed 2 makes a following 3 fail as well.
    if (!ok || node.level > previous + 1) {
      note(problems, "malformed tree line: " + utf8(line));
      return;
    }
    node.text = line.substr(i + 1);
    nodes.push_back(node);
  });
  return nodes;
}

Text pair_key(std::string_view grandparent, std::string_view parent) {
  Text key;
  key.reserve(grandparent.size() + kPairSeparator.size() + parent.size());
  key.append(grandparent).append(kPairSeparator).append(parent);
  return key;
}

std::string_view js_member_name(std::string_view entry) {
  // The position counts from 1, so "ab_c" gives 3 and a name of 2 bytes. An entry that starts with
  // "_" gives 1 and an empty name, which build_index reports like a missing "_".
  const int at = search_text(entry, "_");
  if (at < 1) return {};
  return entry.substr(0, static_cast<size_t>(at - 1));
}

std::vector<DataFile> reference_data_files() {
  namespace t = texts;
  return {{"tree", t::tree_text()},
          {"frame", t::frame_text()},
          {"categories", t::categories_text()},
          {"html_tags", t::html_tags_text()},
          {"html_attributes", t::html_attributes_text()},
          {"html_attribute_values", t::html_attribute_values_text()},
          {"css_properties", t::css_properties_text()},
          {"css_selectors", t::css_selectors_text()},
          {"css_values", t::css_values_text()},
          {"components", t::components_text()},
          {"javascript_names", t::javascript_names_text()},
          {"javascript_core", t::javascript_core_text()},
          {"javascript_window", t::javascript_window_text()},
          {"javascript_page", t::javascript_page_text()},
          {"javascript_controls", t::javascript_controls_text()},
          {"javascript_style", t::javascript_style_text()},
          {"javascript_language", t::javascript_language_text()}};
}

namespace {

ReferenceIndex build_index() {
  ReferenceIndex index;
  std::vector<std::string>& problems = index.problems;
  const std::vector<DataFile> files = reference_data_files();
  auto file = [&](std::string_view name) {
    for (const DataFile& f : files)
      if (f.name == name) return f.text;
    return std::string_view();
  };

  index.tree = parse_tree(file("tree"), &problems);
  std::vector<std::string_view> frame;
  for_each_piece(file("frame"), kCrLf, [&](std::string_view line) { frame.push_back(line); });
  if (frame.size() != 2) problems.push_back("frame.txt must hold two lines");
  if (frame.size() > 0) index.heading_title = frame[0];
  if (frame.size() > 1) index.credit = frame[1];

  const std::pair<std::string_view, DocTable*> tables[] = {
      {"categories", &index.category_docs},
      {"html_tags", &index.html_tag_docs},
      {"html_attributes", &index.html_attribute_docs},
      {"html_attribute_values", &index.html_attribute_value_docs},
      {"css_properties", &index.css_property_docs},
      {"css_selectors", &index.css_selector_docs},
      {"css_values", &index.css_value_docs},
      {"components", &index.component_property_docs},
  };
  DocTable js_docs_by_name;
  for (const DataFile& f : files) {
    if (f.name == "tree" || f.name == "frame" || f.name == "javascript_names") continue;
    std::vector<DocSection> sections = parse_doc_sections(f.text, &problems);
    // A file whose name is not in tables falls to the Javascript table, so a new documentation
    // file needs a row there unless it holds Javascript entries.
    DocTable* table = &js_docs_by_name;
    for (const auto& [name, t] : tables)
      if (name == f.name) table = t;
    for (const DocSection& s : sections)
      for (std::string_view key : s.keys)
        if (!table->emplace(key, s.text).second)
          problems.push_back(std::string(f.name) + ": key given twice: " + utf8(key));
    index.files.emplace_back(f.name, std::move(sections));
  }

  for_each_piece(file("javascript_names"), kCrLf, [&](std::string_view name) {
    // Empty names are stored too, so that js_names and js_docs stay the same length and one index
    // serves both.
    const size_t i = index.js_names.size();
    index.js_names.push_back(name);
    std::string_view doc;
    if (!name.empty()) {
      const auto it = js_docs_by_name.find(name);
      if (it != js_docs_by_name.end()) doc = it->second;
      else problems.push_back("no documentation for the entry " + utf8(name));
      // emplace keeps the position already stored, so a repeated name still leads to its first
      // entry.
      index.js_first_by_entry.emplace(name, i);
      const std::string_view member = js_member_name(name);
      if (member.empty()) problems.push_back("entry without \"_\": " + utf8(name));
      else index.js_first_by_member.emplace(member, i);
    }
    index.js_docs.push_back(doc);
  });
  for (const auto& [name, text] : js_docs_by_name)
    if (!index.js_first_by_entry.count(name)) problems.push_back("documentation of an unknown entry: " + utf8(name));
  return index;
}

}  // namespace

const ReferenceIndex& reference_index() {
  static const ReferenceIndex index = build_index();
  return index;
}

}  // namespace corvane::reference
