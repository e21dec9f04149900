// Expected pages written as changes of a fixture page: each change names a
// whole line (or run of lines) of the page and what stands there afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "codegen/pilcrow_page.h"
#include "common/text.h"

namespace corvane::testing {

// A page of tests/codegen/fixtures/lines (see pilcrow_page.h).
inline Text lines_fixture(const char* file) {
  return load_pilcrow_page((std::filesystem::path(CORVANE_TESTS_DIR) / "codegen") / "fixtures" / "lines" / file);
}

struct LineChange {
  const char* before;  // whole lines of the page, UTF-8, joined by CR LF
  const char* after;   // what replaces them ("" and the CR LF before it drops them)
};

// `page` with each `before` (which must stand in it exactly once, as whole
// lines) replaced by its `after`.
inline Text with_changes(const Text& page, const std::vector<LineChange>& changes) {
  Text out = page;
  for (const LineChange& c : changes) {
    const Text before = "\r\n" + gb(c.before) + "\r\n";
    const int at = search_text(out, before);
    EXPECT_GT(at, 0) << c.before;
    if (at < 0) continue;
    EXPECT_EQ(search_text(out, before, at + 1), -1) << c.before;
    const Text after = *c.after ? "\r\n" + gb(c.after) + "\r\n" : Text("\r\n");
    out.replace(static_cast<size_t>(at - 1), before.size(), after);
  }
  return out;
}

}  // namespace corvane::testing
