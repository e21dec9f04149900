// Design records: the property values of one placed component as one text
// of fields joined by "|" (no quoting, no escaping), kept in its kind's
// record list. Field 1 is the component's name (kind word and number, also
// for radio buttons and check boxes), field 2 its window handle in decimal.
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
Text build_design_record(ComponentKind kind, const PlacementValues& values,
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
// followed at once by its picker's colour in decimal, and a text box's
// record ends with "|". Every text taken goes in as record_value makes it,
// so that a record keeps its fields. An empty link cell (Property::link of a
// label or picture box) gives "XXX".
Text compose_design_record(ComponentKind kind, const RecordSources& sources);

// A text as records and item lists store it: a "|", which would split the
// record, becomes the full-width "｜".
Text record_value(std::string_view text);

// Puts `record` at the front of `records`, in place of the first record of
// the same name (the others keep their order).
void put_design_record_first(std::vector<Text>& records, Text record);

// The combo_items entry placement creates for combo box `number`:
// "组合框" and the number, "|项目" (one item, no closing "|").
Text new_combo_items_entry(int number);

// The fields of a record, split at "|", field 1 first.
std::vector<Text> design_record_fields(std::string_view record);

// Field n (counted from 1), or "" when the record has fewer fields.
Text design_record_field(std::string_view record, int n);

// The record's name: its text before the first "|" (the whole text if none).
std::string_view design_record_name(std::string_view record);

// Position (from 0) of the first record whose name equals `name` whole,
// or -1.
int find_design_record(const std::vector<Text>& records, std::string_view name);

// A name lookup over a whole record list, for writers that look up every
// component of a kind at once: the first record of each name wins. The
// index refers into `records`, which must outlive it unchanged.
class DesignRecordIndex {
 public:
  explicit DesignRecordIndex(const std::vector<Text>& records);
  // The first record named `name`, or nullptr.
  const Text* find(std::string_view name) const;

 private:
  std::unordered_map<std::string_view, const Text*> first_by_name_;
};

}  // namespace corvane
