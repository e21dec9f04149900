/*
 * Finds the explanatory text for a node of the reference tree. library_node_doc turns an index
 * into the node's own, parent and grandparent texts, and write_library_node_doc uses these and the
 * level to choose the tables to search. A lookup writes into the InfoBox only when its table has
 * the key, so several can be tried in a row. If nothing useful was written, the answer falls back
 * to a list of children, then to the parent's text. All of it reads the shared reference_index().
 */
#include "reference/library_docs.h"

#include "reference/reference_data.h"

namespace corvane::reference {

namespace {

// Plain ASCII, so it compares equal to GB text without conversion.
const std::string_view kJavascript = "Javascript";

// Names the dispatch compares, converted once.
struct Names {
  Text html = gb("HTML");
  Text unordered_list = gb("无序列表");
  std::vector<Text> event_categories, method_categories, html5_property_object_categories;
  Names() {
    for (const char* s : {"window对象触发的事件", "表单事件", "键盘事件", "鼠标事件", "媒体事件", "Audio/Video事件"})
      event_categories.push_back(gb(s));
    for (const char* s : {"Audio/Video方法", "渐变方法", "路径方法", "转换方法", "图像绘制方法", "data方法", "其他方法",
                          "文本方法", "矩形方法"})
      method_categories.push_back(gb(s));
    for (const char* s : {"HTML5标记", "HTML5标准属性", "颜色样式阴影属性", "线条样式属性", "文本属性", "像素属性",
                          "合成属性", "AudioTrackList对象", "MediaController对象", "MediaError对象",
                          "TextTrackList对象", "VideoTrackList对象", "TimeRanges对象"})
      html5_property_object_categories.push_back(gb(s));
  }
};

// Built on the first call and shared afterwards, so the conversions do not run again for each
// node.
const Names& names() {
  static const Names n;
  return n;
}

bool one_of(std::string_view text, const std::vector<Text>& list) {
  for (const Text& t : list)
    if (t == text) return true;
  return false;
}

// Copies no text: the view refers to what the table holds and is good only as long as that is.
std::optional<std::string_view> find(const DocTable& table, std::string_view key) {
  const auto it = table.find(key);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace

// Returns the first line that begins with `sel`, or an empty view. This is a prefix test, so line
// order matters: for "ab", a line "abc" standing before "ab" is the one returned. An empty `sel`
// matches the first line.
std::string_view doc_line_for_node(std::string_view doc, std::string_view sel) {
  std::string_view found;
  bool done = false;
  for_each_piece(doc, kCrLf, [&](std::string_view line) {
    // A separate flag is needed because a matching line may itself be empty. Lines after the match
    // are still visited but ignored.
    if (!done && line.substr(0, sel.size()) == sel) {
      found = line;
      done = true;
    }
  });
  return found;
}

Text framed_doc_line(std::string_view line) {
  const ReferenceIndex& index = reference_index();
  Text out;
  // The 11 is the fixed text below: 4 characters of line breaks before the line, then 4 more and 3
  // spaces after it.
  out.reserve(index.heading_title.size() + line.size() + index.credit.size() + 11);
  out.append(index.heading_title).append("\r\n\r\n").append(line);
  out.append("\r\n\r\n   ").append(index.credit);
  return out;
}

// When no line matches, the frame is still written around an empty line; library_node_doc
// recognises that result and looks further.
void show_doc_line_for_node(std::string_view doc, const NodeTexts& node, InfoBox& box) {
  box.write(framed_doc_line(doc_line_for_node(doc, node.sel)));
}

void show_html_category_doc(const NodeTexts& node, InfoBox& box) {
  if (auto doc = find(reference_index().html_tag_docs, node.par)) show_doc_line_for_node(*doc, node, box);
}

void show_css_category_doc(const NodeTexts& node, InfoBox& box) {
  if (auto doc = find(reference_index().css_property_docs, node.par)) show_doc_line_for_node(*doc, node, box);
}

// Keyed by the node itself rather than its parent, and the entry is written whole, without the
// frame.
void show_css_selector_doc(const NodeTexts& node, InfoBox& box) {
  if (auto doc = find(reference_index().css_selector_docs, node.sel)) box.write(Text(*doc));
}

void show_html_attribute_doc(const NodeTexts& node, InfoBox& box) {
  const DocTable& table = reference_index().html_attribute_docs;
  // By the tag alone; then by the tag's category and the tag, for the tags
  // whose names need their category to be told apart.
  if (auto doc = find(table, node.par)) {
    // This tag's entry is shown whole instead of being searched for the attribute's line.
    if (node.par == names().unordered_list) box.write(Text(*doc));
    else show_doc_line_for_node(*doc, node, box);
  }
  // Tried even when the tag alone was found, since the two keys are independent entries of one
  // table.
  if (auto doc = find(table, pair_key(node.gp, node.par))) show_doc_line_for_node(*doc, node, box);
}

void show_component_property_doc(const NodeTexts& node, InfoBox& box) {
  if (auto doc = find(reference_index().component_property_docs, node.par)) show_doc_line_for_node(*doc, node, box);
}

void show_css_value_doc(const NodeTexts& node, InfoBox& box) {
  if (auto doc = find(reference_index().css_value_docs, node.par)) show_doc_line_for_node(*doc, node, box);
}

void show_html_attribute_value_doc(const NodeTexts& node, InfoBox& box) {
  if (auto doc = find(reference_index().html_attribute_value_docs, pair_key(node.gp, node.par)))
    show_doc_line_for_node(*doc, node, box);
}

// Looks up "sel_par" and then `sel` alone, and takes whichever points to the earlier entry: with
// 40 for the pair and 12 for the member, entry 12 wins. The more specific key has no priority.
std::optional<std::string_view> js_reference_doc(std::string_view sel, std::string_view par) {
  const ReferenceIndex& index = reference_index();
  // One past the last index stands for "not found"; any hit is smaller, so std::min below works
  // without a special case.
  size_t best = index.js_names.size();
  Text entry;
  entry.reserve(sel.size() + 1 + par.size());
  entry.append(sel).append("_").append(par);
  if (auto it = index.js_first_by_entry.find(entry); it != index.js_first_by_entry.end()) best = it->second;
  if (auto it = index.js_first_by_member.find(sel); it != index.js_first_by_member.end())
    best = std::min(best, it->second);
  if (best == index.js_names.size()) return std::nullopt;
  // The index comes from the names, so js_docs must stay parallel to js_names.
  return index.js_docs[best];
}

void write_library_node_doc(const NodeTexts& node, InfoBox& box) {
  // Javascript nodes end here, found or not, so their names are not looked up in the HTML and CSS
  // tables.
  if (node.par == kJavascript || node.gp == kJavascript) {
    if (auto doc = js_reference_doc(node.sel, node.par)) box.write(Text(*doc));
    return;
  }
  const Names& n = names();
  const DocTable& categories = reference_index().category_docs;
  auto category_line = [&] {
    if (auto doc = find(categories, node.par)) show_doc_line_for_node(*doc, node, box);
  };
  // The else covers the event categories only: below HTML they are skipped, while the two category
  // tests that follow run for either branch.
  if (node.gp == n.html) show_html_category_doc(node, box);
  else if (one_of(node.par, n.event_categories)) category_line();
  if (one_of(node.par, n.method_categories)) category_line();
  if (one_of(node.par, n.html5_property_object_categories)) category_line();
  // The level decides what the parent text means: a category at 3, a tag, component or CSS
  // property at 4. Other levels than 3 to 5 get nothing from this switch.
  switch (node.level) {
    case 3:
      show_css_category_doc(node, box);
      show_css_selector_doc(node, box);
      break;
    case 4:
      show_html_attribute_doc(node, box);
      show_component_property_doc(node, box);
      show_css_value_doc(node, box);
      break;
    case 5: show_html_attribute_value_doc(node, box); break;
    default: break;
  }
}

namespace {

// The nearest earlier node one level higher; none for a top node.
std::optional<size_t> parent_of(const std::vector<TreeNode>& tree, size_t index) {
  // Walks back to the first node with a smaller level. With levels 0, 1, 2, 1, the node at index 3
  // passes over indexes 2 and 1 and gets 0. `index` must lie within the tree.
  const int level = tree[index].level;
  for (size_t i = index; i-- > 0;)
    if (tree[i].level < level) return i;
  return std::nullopt;
}

// A missing parent or grandparent becomes an empty text, so top nodes need no separate handling in
// the lookups.
NodeTexts node_texts(const std::vector<TreeNode>& tree, size_t index) {
  const auto parent = parent_of(tree, index);
  const auto grandparent = parent ? parent_of(tree, *parent) : std::nullopt;
  return {tree[index].text, parent ? tree[*parent].text : std::string_view(),
          grandparent ? tree[*grandparent].text : std::string_view(), tree[index].level};
}

// "父－节点：包含 N 项：甲、乙、丙。": the children of a node that has no
// text of its own, named so that the user sees what to open.
std::optional<Text> group_summary(const std::vector<TreeNode>& tree, size_t index) {
  const int level = tree[index].level;
  std::vector<std::string_view> children;
  // A subtree is the run of deeper nodes right after its root. From the first of levels 1, 2, 3,
  // 2, 1 the scan counts the two nodes of level 2, skips the 3 and stops at the last 1.
  for (size_t i = index + 1; i < tree.size() && tree[i].level > level; ++i)
    if (tree[i].level == level + 1) children.push_back(tree[i].text);
  if (children.empty()) return std::nullopt;
  const NodeTexts node = node_texts(tree, index);
  Text line;
  if (!node.par.empty()) line.append(node.par).append(GB("－"));
  line.append(node.sel).append(GB("：包含 ")).append(std::to_string(children.size())).append(GB(" 项："));
  for (size_t i = 0; i < children.size(); ++i) {
    if (i) line.append(GB("、"));
    line.append(children[i]);
  }
  line.append(GB("。请展开并选择其中一项查看说明。"));
  return framed_doc_line(line);
}

}  // namespace

// The recursion ends because a parent's index is smaller than its child's. An index past the tree
// gives an empty text.
Text library_node_doc(size_t index) {
  const std::vector<TreeNode>& tree = reference_index().tree;
  if (index >= tree.size()) return {};
  InfoBox box;
  write_library_node_doc(node_texts(tree, index), box);
  // What a lookup leaves when its table has the key but no line fits the node; comparing with it
  // tells that case from a real text.
  static const Text frame_alone = framed_doc_line("");
  if (box.content && !box.content->empty() && *box.content != frame_alone) return *box.content;
  if (auto summary = group_summary(tree, index)) return *summary;
  // A leaf without a text of its own: what its parent says.
  if (const auto parent = parent_of(tree, index)) return library_node_doc(*parent);
  // Reached only without direct children and without a parent; the node's own name is then framed
  // as the text.
  return framed_doc_line(tree[index].text);
}

// Names are appended to what `names_out` already holds, while `docs` is replaced. The two match
// index for index only if `names_out` comes in empty.
void build_js_reference_tables(std::vector<Text>& names_out, std::vector<Text>& docs) {
  const ReferenceIndex& index = reference_index();
  names_out.reserve(names_out.size() + index.js_names.size());
  for (std::string_view name : index.js_names) names_out.emplace_back(name);
  docs.assign(index.js_docs.begin(), index.js_docs.end());
}

}  // namespace corvane::reference
