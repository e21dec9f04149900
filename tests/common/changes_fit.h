// Whether a list of changes in lines and bytes (common/change_log.h) turns
// one text into another, for the tests and the fuzz target that take the
// changes of a kept text.
#pragma once

#include <string>
#include <vector>

#include "common/change_log.h"
#include "common/line_index.h"
#include "common/text.h"

namespace corvane::testing {

// Why `changes` do not turn `before` into `after` in lines and bytes (in
// order and apart, every line and byte outside them the same in both); ""
// when they do.
inline std::string changes_fault(const Text& before, const Text& after, const std::vector<SpanChange>& changes) {
  const LineIndex old_lines(before), new_lines(after);
  size_t o = 0, n = 0;
  int ol = 0, nl = 0;
  for (const SpanChange& c : changes) {
    const LineChange& l = c.lines;
    const TextChange& b = c.bytes;
    const std::string at = " at line " + std::to_string(l.first);
    if (l.first < ol || l.new_first < nl || l.first - ol != l.new_first - nl || b.from < o || b.new_from < n)
      return "not in order and apart" + at;
    if (b.from != old_lines.start(l.first) || b.to != old_lines.start(l.first + l.count) ||
        b.new_from != new_lines.start(l.new_first) || b.new_to != new_lines.start(l.new_first + l.new_count))
      return "bytes and lines disagree" + at;
    if (before.substr(o, b.from - o) != after.substr(n, b.new_from - n))
      return "the text before the change changed" + at;
    o = b.to;
    n = b.new_to;
    ol = l.first + l.count;
    nl = l.new_first + l.new_count;
  }
  if (before.substr(o) != after.substr(n)) return "the end changed";
  if (old_lines.size() - ol != new_lines.size() - nl) return "the lines at the end";
  return "";
}

}  // namespace corvane::testing
