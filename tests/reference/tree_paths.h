// Finding nodes of the reference tree by the path of their texts, for tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "reference/library_docs.h"
#include "reference/reference_data.h"

namespace corvane::reference::testing {

inline const std::vector<TreeNode>& tree() { return reference_index().tree; }

// The parent of each node (-1 for a top node).
inline const std::vector<int>& parents() {
  static const std::vector<int> result = [] {
    std::vector<int> out, open;
    for (const TreeNode& n : tree()) {
      while (static_cast<int>(open.size()) >= n.level) open.pop_back();
      out.push_back(open.empty() ? -1 : open.back());
      open.push_back(static_cast<int>(out.size()) - 1);
    }
    return out;
  }();
  return result;
}

// The children of node `index` (-1: the top nodes), in order.
inline std::vector<int> children(int index) {
  std::vector<int> out;
  for (size_t i = 0; i < tree().size(); ++i)
    if (parents()[i] == index) out.push_back(static_cast<int>(i));
  return out;
}

inline std::vector<std::string> child_texts(int index) {
  std::vector<std::string> out;
  for (int c : children(index)) out.push_back(utf8(tree()[static_cast<size_t>(c)].text));
  return out;
}

// The node at the end of a path of UTF-8 texts from a top node; -1 if none.
inline int node_at(std::initializer_list<const char*> path) {
  int at = -1;
  for (const char* step : path) {
    int found = -1;
    for (int c : children(at))
      if (tree()[static_cast<size_t>(c)].text == gb(step)) {
        found = c;
        break;
      }
    if (found < 0) return -1;
    at = found;
  }
  return at;
}

// The texts the writers read for node `index`.
inline NodeTexts texts_of(int index) {
  NodeTexts t;
  const TreeNode& n = tree()[static_cast<size_t>(index)];
  t.sel = n.text;
  t.level = n.level;
  const int p = parents()[static_cast<size_t>(index)];
  if (p >= 0) {
    t.par = tree()[static_cast<size_t>(p)].text;
    const int g = parents()[static_cast<size_t>(p)];
    if (g >= 0) t.gp = tree()[static_cast<size_t>(g)].text;
  }
  return t;
}

// The lines of a GB2312 text, split at CR LF, as UTF-8.
inline std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> out;
  for_each_piece(text, "\r\n", [&](std::string_view line) { out.push_back(utf8(line)); });
  return out;
}

inline std::vector<std::string> split_names(const std::string& list) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t end = list.find(", ", start);
    out.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return out;
}

}  // namespace corvane::reference::testing
