/*
 * Fills the reference tree and shows the documentation of the node selected in it. Items are added
 * in the order of the index's tree, and the selection handler takes the item's number as the
 * node's index. Filtering or sorting the items would therefore show the wrong texts.
 */
#include "reference/reference_tree.h"

#include "window_data/main_window.h"
#include "reference/library_docs.h"
#include "reference/reference_data.h"
#include "ui/controls.h"

namespace corvane::reference {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

ComponentRef library_tree_control(Forms& f) { return ui::main_control(f, main_window::kLibraryTree); }

}  // namespace

void fill_library_tree(Forms& f) {
  std::vector<platform::TreeItemDef> items;
  const std::vector<TreeNode>& nodes = reference_index().tree;
  items.reserve(nodes.size());
  for (const TreeNode& n : nodes) items.push_back({Text(n.text), n.level, n.picture, n.picture, n.bold, n.expanded});
  const ComponentRef tree = library_tree_control(f);
  f.set_tree_pictures(tree, node_pictures());
  f.set_tree_items(tree, items);
}

void show_library_node_doc(Forms& f) {
  const ComponentRef tree = library_tree_control(f);
  f.set_int(ui::main_control(f, main_window::kInformationTabs), Prop::current_item, 0);
  f.redraw(tree);
  // The tree holds the reference's nodes in their order, so the item is the
  // node.
  const int item = f.get_int(tree, Prop::current_item);
  // With no current item the box keeps its text, though the info pane has already been turned to
  // its first page.
  if (item < 0) return;
  f.set_text(ui::main_control(f, main_window::kInformationBox), Prop::caption,
             library_node_doc(static_cast<size_t>(item)));
}

void bind_library_tree(Forms& f) {
  // The handler holds f by reference, so f must outlive the binding.
  f.bind(WindowId::main, gb(main_window::kLibraryTree), EventKind::tree_selection_changed,
         [&f](EventArgs&) { show_library_node_doc(f); });
}

}  // namespace corvane::reference
