// The edits of the property patches: one request on one page, made by the
// edit its kind's row names.
#pragma once

#include <optional>
#include <string_view>

#include "codegen/property_rows.h"
#include "codegen/source_lines.h"

namespace corvane::patching {

// One request on one page: the component's code as found, and the value as
// it is to be written.
struct Call {
  const PageLines& lines;
  PageMode mode;
  const Row& row;
  Text value;            // the written value
  std::string_view raw;  // the value as the request gives it
  const PatchCells& cells;
  LineSpan rule, block;
  PagePatch& patch;

  bool chinese() const { return mode == PageMode::chinese; }
  Views keys() const { return row.key.in(mode); }
  // Line i with the row's key edited; nullopt where the line keeps its text.
  std::optional<Text> edited(int i) const { return edit_key(lines[i], keys(), row.key.written(mode), value, row.term); }
  void edit_line(int i) const {
    if (std::optional<Text> t = edited(i)) patch.set_line(lines, i, *t);
  }
  // The lines of the block that hold one of `markers`.
  template <typename F>
  void for_block_lines(const Views& markers, F&& f) const {
    if (!block.closed()) return;
    for (int i = block.first; i <= block.last; ++i)
      if (holds_any(lines[i], markers)) f(i);
  }
};

// The row's edit of the request; false when it writes nothing at all (not
// even the page's final CR LF).
bool run_edit(const Call& c);

}  // namespace corvane::patching
