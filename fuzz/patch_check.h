// Shared by the targets of the page-source patchers: a patch's edits are in
// order, whole lines, and every line no edit covers comes out byte for byte.
#pragma once

#include "codegen/source_lines.h"
#include "fuzz_support.h"

namespace corvane::fuzz {

// Checks the edits and returns the page the patch must give: the lines no
// edit covers as they were, each edit's text in its place.
inline Text expected_page(const PageLines& lines, const PagePatch& patch) {
  Text out;
  int next = 0;
  auto keep_until = [&](int end) {
    for (; next < end; ++next) {
      out += lines[next];
      if (next + 1 < lines.size() || lines.ends_with_line_end()) out += "\r\n";
    }
  };
  for (const LineEdit& e : patch.edits()) {
    FUZZ_CHECK(e.first >= next && e.count >= 0 && e.first + e.count <= lines.size());
    FUZZ_CHECK(e.text.empty() || (e.text.size() >= 2 && e.text.compare(e.text.size() - 2, 2, "\r\n") == 0));
    keep_until(e.first);
    out += e.text;
    next = e.first + e.count;
  }
  keep_until(lines.size());
  return out;
}

// The patch applied gives exactly that page.
inline void check_patch(const PageLines& lines, const PagePatch& patch) {
  FUZZ_CHECK(apply_patch(lines, patch) == expected_page(lines, patch));
  if (!patch.empty()) FUZZ_CHECK(patch.changed_lines().first == patch.edits().front().first);
}

}  // namespace corvane::fuzz
