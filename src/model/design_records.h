// Design records: the property values of one placed component, field by
// field, kept in its kind's record list. Field 1 is the component's name
// (kind word and number, also for radio buttons and check boxes), field 2
// its window handle in decimal. And the combo boxes' item lists.
//
// Records are found by their name field compared whole, never by position:
// a record rebuilt after a property change moves to the front of its list,
// and "标签1" must never find "标签12"'s record.
#pragma once

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/text.h"
#include "model/kind_table.h"
#include "model/kinds.h"

namespace corvane {

// One component's design record: its values in its kind's field order,
// field 1 first.
struct DesignRecord {
  std::vector<Text> fields;

  // Field n (counted from 1), or "" when the record has fewer fields.
  const Text& field(int n) const {
    static const Text empty;
    return n >= 1 && static_cast<size_t>(n) <= fields.size() ? fields[static_cast<size_t>(n - 1)] : empty;
  }
  // The record's name: field 1.
  const Text& name() const { return field(1); }
  friend bool operator==(const DesignRecord&, const DesignRecord&) = default;
};

// A combo box's items: the combo box by its own name ("组合框1") and its
// items in order. The interface file and the page hold the items as one
// text, each item followed by "|" as the items dialog stores them, or with
// "|" only between them (placement's one item, some older files):
// `bar_after_last` keeps which, so that the text comes back byte for byte.
struct ComboItems {
  Text combo;
  std::vector<Text> items;
  bool bar_after_last = false;
  friend bool operator==(const ComboItems&, const ComboItems&) = default;
};

// A combo box's items from their stored text, split at "|" (an empty piece
// after the last "|" is no item); and their stored text.
ComboItems combo_items_from_text(Text combo, std::string_view items_text);
Text combo_items_text(const ComboItems& items);

// A component's own values as its control shows them.
struct ComponentValues {
  int number = 0;  // the component's number (its tag)
  int handle = 0;  // window handle
  int left = 0, top = 0, width = 0, height = 0;
  Text caption;  // captioned kinds only
  bool visible = true;
  // Tables only: the first row's height, the first column's width, the row
  // and column count.
  int row_height = 0, column_width = 0, row_count = 0, column_count = 0;
};

// What placement reads of a newly created component and of the property
// grid after the kind's fill, to build the component's first record.
struct PlacementValues : ComponentValues {
  Text name_row_value;  // labels, buttons: the grid's name-row value ("标签", "按钮")
  Text input_mode;      // edit boxes: the text of "输入方式组合框" ("单行输入")
};

// How a component came to be: placed from the component box or pasted.
// A pasted table's background colour is "#000000" (placed: "#FFFFFF"), a
// pasted combo box's title "项目1" (placed: "无标题"), a pasted rectangle
// bar's colour "#000000" (placed: "#FFFFFF").
enum class RecordOrigin { placement, paste };

// The record a new component starts with: its own values and the kind's
// defaults.
DesignRecord build_design_record(ComponentKind kind, const PlacementValues& values,
                                 RecordOrigin origin = RecordOrigin::placement);

// What a property change rebuilds a component's record from: the
// component's own values, the value cells (column 1) of the property grid
// by row, and the editor controls laid over the grid by the row each lies
// over (a choice box's text, a colour picker's colour).
struct RecordSources : ComponentValues {
  std::array<Text, kPropertyGridRowCount> cells;
  std::array<Text, kPropertyGridRowCount> editor_texts;
  std::array<int, kPropertyGridRowCount> editor_colours{};
};

// The record of a component after a property change, in its kind's layout:
// a colour field is the row's colour text ("#" and six hexadecimal digits)
// followed at once by its picker's colour in decimal. Every text taken goes
// in as record_value makes it. An empty link cell (Property::link of a label
// or picture box) gives "XXX".
DesignRecord compose_design_record(ComponentKind kind, const RecordSources& sources);

// A text as records and item lists store it: a "|" becomes the full-width
// "｜", as the grid and the items dialog have always stored a typed value
// (an item list's stored text splits at "|").
Text record_value(std::string_view text);

// Puts `record` at the front of `records`, in place of the first record of
// the same name (the others keep their order).
void put_design_record_first(std::vector<DesignRecord>& records, DesignRecord record);

// The items placement gives combo box `number`: one item, "项目", without a
// "|" after it.
ComboItems new_combo_items(int number);

// Position (from 0) of the first record whose name equals `name` whole,
// or -1.
int find_design_record(const std::vector<DesignRecord>& records, std::string_view name);

// A name lookup over a whole record list, for writers that look up every
// component of a kind at once: the first record of each name wins. The
// index refers into `records`, which must outlive it unchanged.
class DesignRecordIndex {
 public:
  explicit DesignRecordIndex(const std::vector<DesignRecord>& records);
  // The first record named `name`, or nullptr.
  const DesignRecord* find(std::string_view name) const;

 private:
  std::unordered_map<std::string_view, const DesignRecord*> first_by_name_;
};

}  // namespace corvane
