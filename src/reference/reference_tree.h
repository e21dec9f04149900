// The reference tree "支持库_树型框" on the page "支持库" of the main window:
// its nodes and pictures, and the selection handler that shows a node's
// documentation in "信息_编辑框".
#pragma once

#include <string>
#include <vector>

#include "platform/forms.h"

namespace corvane::reference {

// Gives the tree its nodes and the pictures of the node kinds.
void fill_library_tree(platform::Forms& f);

// The handler of the tree's selection change: turns the info pane to its
// first page and shows the current node's documentation.
void show_library_node_doc(platform::Forms& f);

void bind_library_tree(platform::Forms& f);

// The pictures of the node kinds as XPM texts, in NodePicture order.
std::vector<std::string> node_pictures();

}  // namespace corvane::reference
