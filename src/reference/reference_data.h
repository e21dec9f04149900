// The library reference's data: the tree "支持库_树型框" and the documentation
// texts, compiled in from data/reference and indexed once.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/text.h"

namespace corvane::reference {

// One node of the tree, in pre-order: its parent is the nearest earlier node
// one level up.
struct TreeNode {
  std::string_view text;  // GB2312, the caption and the key every lookup compares
  int level = 1;          // 1 for a top node, up to 5
  int picture = 0;        // index into the tree's image list (also when selected)
  bool bold = false;
  bool expanded = false;  // expanded when the window opens
};

// The pictures of the node kinds, as tree.txt numbers them.
enum NodePicture : int {
  kTopPicture,
  kCategoryPicture,
  kTagPicture,
  kAttributePicture,
  kValuePicture,
  kEventPicture,
  kMethodPicture,
  kObjectPicture,
  kHeadingPicture,
  kMemberPicture,
  kSelectorPicture,
  kNodePictureCount
};

// A section of a documentation file: the keys of its header lines and its
// text (the lines up to the next header, CR LF between them, without the
// empty lines that end the section).
struct DocSection {
  std::vector<std::string_view> keys;
  std::string_view text;
};

// The sections of one documentation file. Anything the format does not allow
// (lines before the first header, a header without a key, a section without
// a text) is described in `problems`.
std::vector<DocSection> parse_doc_sections(std::string_view data, std::vector<std::string>* problems);

// The tree's nodes as tree.txt gives them; malformed lines in `problems`.
std::vector<TreeNode> parse_tree(std::string_view data, std::vector<std::string>* problems);

// Texts by key; a key names one text (a later duplicate is a problem and
// ignored, so the first wins).
using DocTable = std::unordered_map<std::string_view, std::string_view>;

// Every table of the reference, built once from the compiled-in files.
struct ReferenceIndex {
  std::vector<TreeNode> tree;
  std::string_view heading_title;      // frame.txt line 1
  std::string_view credit;             // frame.txt line 2
  DocTable category_docs;              // by level-2 category
  DocTable html_tag_docs;              // by tag category
  DocTable html_attribute_docs;        // by tag, or "category > tag"
  DocTable html_attribute_value_docs;  // by "tag > attribute"
  DocTable css_property_docs;          // by property category
  DocTable css_selector_docs;          // by selector or unit kind
  DocTable css_value_docs;             // by property
  DocTable component_property_docs;    // by property group
  // The Javascript tables: the 986 entry names in order (empty ones separate
  // the groups) and the documentation text of each, empty for a separator.
  std::vector<std::string_view> js_names;
  std::vector<std::string_view> js_docs;
  // The first entry (0-based) of each entry name and of each member name.
  std::unordered_map<std::string_view, size_t> js_first_by_entry;
  std::unordered_map<std::string_view, size_t> js_first_by_member;
  // The sections of each documentation file, in file order, with its name.
  std::vector<std::pair<std::string_view, std::vector<DocSection>>> files;
  std::vector<std::string> problems;  // empty when the data is well formed
};

const ReferenceIndex& reference_index();

// The separator between the two keys of a pair: "grandparent > parent".
inline constexpr std::string_view kPairSeparator = " > ";
Text pair_key(std::string_view grandparent, std::string_view parent);

// The part of a Javascript entry name before its first "_" (the member
// name), or nothing when it has none.
std::string_view js_member_name(std::string_view entry);

// The compiled-in data files by name (tree.txt as "tree", ...), GB2312.
struct DataFile {
  std::string_view name;
  std::string_view text;
};
std::vector<DataFile> reference_data_files();

}  // namespace corvane::reference
