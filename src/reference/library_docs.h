// The documentation writers of the reference tree: which text a selected node
// shows in "信息_编辑框". They work on the texts of the node, its parent and
// its grandparent, and write into an InfoBox that stands for the edit box;
// every write replaces the whole content, so the last write stands.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane::reference {

// The selected node as the writers see it. A missing parent or grandparent
// reads as an empty text; level counts the node itself (a top node is 1).
struct NodeTexts {
  std::string_view sel, par, gp;
  int level = 1;
};

// What the writers leave for "信息_编辑框": nothing when none wrote.
struct InfoBox {
  std::optional<Text> content;
  void write(Text text) { content = std::move(text); }
};

// The first line of `doc` (lines split at CR LF) whose leading bytes equal
// `sel`, or an empty text when none does.
std::string_view doc_line_for_node(std::string_view doc, std::string_view sel);
// The heading, `line` and the credit line, as the box shows them.
Text framed_doc_line(std::string_view line);

// The line of `doc` that begins with the node's text, framed; always writes.
void show_doc_line_for_node(std::string_view doc, const NodeTexts& node, InfoBox& box);
void show_html_category_doc(const NodeTexts& node, InfoBox& box);
void show_css_category_doc(const NodeTexts& node, InfoBox& box);
void show_css_selector_doc(const NodeTexts& node, InfoBox& box);
void show_html_attribute_doc(const NodeTexts& node, InfoBox& box);
void show_component_property_doc(const NodeTexts& node, InfoBox& box);
void show_css_value_doc(const NodeTexts& node, InfoBox& box);
void show_html_attribute_value_doc(const NodeTexts& node, InfoBox& box);

// The Javascript lookup: the documentation of the first entry that equals
// sel "_" par or whose member name (before its first "_") equals sel.
std::optional<std::string_view> js_reference_doc(std::string_view sel, std::string_view par);

// Every writer the selection of `node` runs, in order.
void write_library_node_doc(const NodeTexts& node, InfoBox& box);

// What the box shows for node `index` of the tree (in tree order): what
// the writers write for it; for a node they leave without a text (nothing
// written, or the frame around no line), what it groups, the names of its
// children; for a leaf, its parent's text. Never empty.
Text library_node_doc(size_t index);

// Appends the 986 entry names to `names` and replaces `docs` by the
// documentation of each entry (empty for a separator), as copies.
void build_js_reference_tables(std::vector<Text>& names, std::vector<Text>& docs);

}  // namespace corvane::reference
