// A design filled directly by tests: fake components read through
// ComponentReader, and placement that appends component, DesignRecord and
// combo-box items entry as the component box does.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "codegen/code_names.h"
#include "codegen/component_reader.h"
#include "document_files/design_file.h"
#include "model/kind_descriptor.h"
#include "model/design_records.h"
#include "model/program_state.h"
#include "model/record_texts.h"

namespace corvane::testing {

struct FakeComponent {
  Text tag;
  int handle = 0;
  int left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  Text caption;
  bool checked = false;
  Text text;
  // Tables.
  int rows = 0, columns = 0;
  std::vector<std::vector<Text>> cells;  // missing cells read as ""
  int first_cell_height = 0, first_cell_width = 0;
};

// A component at the given place and size.
inline FakeComponent box(int left, int top, int width, int height) {
  FakeComponent c;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  return c;
}

// The component with the given window handle.
inline FakeComponent with_handle(int handle, FakeComponent c) {
  c.handle = handle;
  return c;
}

// A component at the given place and size holding a text (UTF-8), as an
// edit box or a text box holds one.
inline FakeComponent box(int left, int top, int width, int height, std::string_view utf8_text) {
  FakeComponent c = box(left, top, width, height);
  c.text = gb(utf8_text);
  return c;
}

class FakeComponentReader : public ComponentReader {
 public:
  ComponentRef add(FakeComponent c) {
    const ComponentRef ref{1, next_control_++};
    components_[key(ref)] = std::move(c);
    return ref;
  }
  FakeComponent& at(ComponentRef c) { return components_.at(key(c)); }
  const FakeComponent& at(ComponentRef c) const { return components_.at(key(c)); }

  Text title;

  Text tag(ComponentRef c) const override { return at(c).tag; }
  int handle(ComponentRef c) const override { return at(c).handle; }
  int left(ComponentRef c) const override { return at(c).left; }
  int top(ComponentRef c) const override { return at(c).top; }
  int width(ComponentRef c) const override { return at(c).width; }
  int height(ComponentRef c) const override { return at(c).height; }
  bool visible(ComponentRef c) const override { return at(c).visible; }
  Text caption(ComponentRef c) const override { return at(c).caption; }
  bool checked(ComponentRef c) const override { return at(c).checked; }
  Text text(ComponentRef c) const override { return at(c).text; }
  int row_count(ComponentRef c) const override { return at(c).rows; }
  int column_count(ComponentRef c) const override { return at(c).columns; }
  Text cell_text(ComponentRef c, int row, int column) const override {
    const auto& cells = at(c).cells;
    if (row < 0 || static_cast<size_t>(row) >= cells.size()) return {};
    if (column < 0 || static_cast<size_t>(column) >= cells[row].size()) return {};
    return cells[row][column];
  }
  int cell_height(ComponentRef c, int, int) const override { return at(c).first_cell_height; }
  int cell_width(ComponentRef c, int, int) const override { return at(c).first_cell_width; }
  Text page_title() const override { return title; }

 private:
  static std::pair<int, int> key(ComponentRef c) { return {c.window, c.control}; }
  std::map<std::pair<int, int>, FakeComponent> components_;
  int next_control_ = 100;
};

// The kinds that show their name as caption when placed: labels, buttons,
// radio buttons and check boxes.
inline bool has_caption(ComponentKind k) {
  return k == ComponentKind::label || k == ComponentKind::button || k == ComponentKind::radio_button ||
         k == ComponentKind::check_box;
}

// What placement gives the first record of a new component numbered
// `number`: the component's handle, place, size and caption, the kind word
// in the grid's name row, the default input mode, and a table's first cell
// and its size.
inline PlacementValues placement_values(ComponentKind kind, int number, const FakeComponent& c) {
  PlacementValues v;
  v.number = number;
  v.handle = c.handle;
  v.left = c.left;
  v.top = c.top;
  v.width = c.width;
  v.height = c.height;
  v.caption = c.caption;
  v.name_row_value = kind_word(kind);
  v.input_mode = gb("单行输入");
  v.row_height = c.first_cell_height;
  v.column_width = c.first_cell_width;
  v.row_count = c.rows;
  v.column_count = c.columns;
  return v;
}

// Places components the way the component box does: the kind's counter
// gives the number and tag, labels, buttons, radio buttons and check boxes
// take the kind word and number as caption (unless the test set one), a
// radio button or check box its code name from it, the DesignRecord gets
// the placement defaults, a combo box its items entry.
struct DesignFixture {
  DesignModel design;
  FakeComponentReader reader;

  ComponentRef place(ComponentKind kind, FakeComponent c) {
    const int number = ++design.counter[kind_index(kind)];
    c.tag = std::to_string(number);
    if (has_caption(kind) && c.caption.empty()) c.caption = component_name(kind, number);
    const PlacementValues v = placement_values(kind, number, c);
    const Text caption = c.caption;
    const ComponentRef ref = reader.add(std::move(c));
    design.components_of(kind).push_back(ref);
    if (kind_descriptor(kind).named_by_caption)
      give_code_name(design, reader, ref, component_name(kind, number), caption);
    if (kind == ComponentKind::combo_box) design.combo_items.push_back(new_combo_items(number));
    design.records_of(kind).push_back(build_design_record(kind, v));
    return ref;
  }
};

// Puts a loaded design back into a fake designer, as the loader does, so
// that it can be written again. Each component keeps the live handle of the
// original's component of its kind and order (the file keeps handles);
// nothing when the loaded design holds more of a kind than the original.
inline std::optional<DesignFixture> rebuilt(const LoadedDesign& d, const DesignFixture& original) {
  DesignFixture r;
  std::vector<size_t> seen(kComponentKindCount, 0);
  for (const LoadedComponent& c : d.components) {
    const int k = kind_index(c.kind);
    if (seen[k] >= original.design.components[k].size()) return std::nullopt;
    const ComponentRef old = original.design.components[k][seen[k]++];
    FakeComponent fc = with_handle(original.reader.at(old).handle, box(c.left, c.top, c.width, c.height));
    fc.tag = std::to_string(c.number);
    fc.caption = c.caption;
    fc.text = c.text;
    fc.rows = c.rows;
    fc.columns = c.columns;
    fc.cells = c.cells.as_rows();
    fc.first_cell_height = c.row_height;
    fc.first_cell_width = c.column_width;
    r.design.components[k].push_back(r.reader.add(fc));
    r.design.records[k].push_back(c.record);
    if (!c.code_name.empty()) r.design.code_names[component_name(c.kind, c.number)] = c.code_name;
  }
  r.design.combo_items = d.combo_items;
  r.design.counter = d.counters;
  return r;
}

}  // namespace corvane::testing
