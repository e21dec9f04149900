#include "model/design_records.h"

#include <array>
#include <string>

namespace corvane {
namespace {

// How a kind's placement record is laid out after its name and handle:
// optional name-row value, the geometry, optional table sizes, optional
// caption, optional visibility "真", optional input mode, then constants.
struct PlacementLayout {
  bool name_row = false;
  bool table_sizes = false;
  bool caption = false;
  bool visible = true;
  bool input_mode = false;
  std::vector<std::string_view> defaults;  // UTF-8
};

const std::array<PlacementLayout, kComponentKindCount>& placement_layouts() {
  static const std::array<PlacementLayout, kComponentKindCount> layouts = [] {
    std::array<PlacementLayout, kComponentKindCount> l{};
    auto at = [&l](ComponentKind k) -> PlacementLayout& { return l[kind_index(k)]; };
    at(ComponentKind::label) = {true, false, true, true, false, {"XXX"}};
    at(ComponentKind::button) = {true, false, true, true, false, {"普通按钮"}};
    at(ComponentKind::edit_box) = {false, false, false, true, true, {"1", "10"}};
    at(ComponentKind::picture_box) = {false, false, false, true, false, {"XXX", "XXX", "XXX"}};
    at(ComponentKind::radio_button) = {false, false, true, true, false, {}};
    at(ComponentKind::check_box) = {false, false, true, true, false, {}};
    at(ComponentKind::combo_box) = {false, false, false, true, false, {"无标题"}};
    at(ComponentKind::player) = {false, false, false, true, false,
                                 {"媒体地址", "1", "20", "正常面板", "真", "假", "假"}};
    at(ComponentKind::text_box) = {false, false, false, true, false, {"#000000", "默认", "默认"}};
    at(ComponentKind::table) = {false, true, false, false, false,
                                {"1", "1", "1", "#000000", "#000000", "#000000", "#FFFFFF"}};
    at(ComponentKind::rectangle_bar) = {false, false, false, true, false, {"#FFFFFF"}};
    return l;
  }();
  return layouts;
}

// The defaults of every kind converted to GB2312 once.
const std::array<std::vector<Text>, kComponentKindCount>& placement_defaults() {
  static const std::array<std::vector<Text>, kComponentKindCount> texts = [] {
    std::array<std::vector<Text>, kComponentKindCount> t;
    for (int i = 0; i < kComponentKindCount; ++i)
      for (std::string_view d : placement_layouts()[i].defaults) t[i].push_back(gb(d));
    return t;
  }();
  return texts;
}

// The last default of a pasted component, where it differs from a placed one's.
const Text* paste_tail(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::table:
    case ComponentKind::rectangle_bar: return &GB("#000000");
    case ComponentKind::combo_box: return &GB("项目1");
    default: return nullptr;
  }
}

}  // namespace

Text build_design_record(ComponentKind kind, const PlacementValues& v, RecordOrigin origin) {
  const PlacementLayout& layout = placement_layouts()[kind_index(kind)];
  std::vector<Text> fields;
  fields.push_back(component_name(kind, v.number));
  fields.push_back(std::to_string(v.handle));
  if (layout.name_row) fields.push_back(v.name_row_value);
  for (int n : {v.left, v.top, v.width, v.height}) fields.push_back(std::to_string(n));
  if (layout.table_sizes)
    for (int n : {v.row_height, v.column_width, v.row_count, v.column_count})
      fields.push_back(std::to_string(n));
  if (layout.caption) fields.push_back(v.caption);
  if (layout.visible) fields.push_back(GB("真"));
  if (layout.input_mode) fields.push_back(v.input_mode);
  for (const Text& d : placement_defaults()[kind_index(kind)]) fields.push_back(d);
  if (origin == RecordOrigin::paste)
    if (const Text* tail = paste_tail(kind)) fields.back() = *tail;

  Text record;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += '|';
    record += fields[i];
  }
  return record;
}

int design_record_field_count(ComponentKind kind) {
  const PlacementLayout& l = placement_layouts()[kind_index(kind)];
  return 6 + (l.name_row ? 1 : 0) + (l.table_sizes ? 4 : 0) + (l.caption ? 1 : 0) +
         (l.visible ? 1 : 0) + (l.input_mode ? 1 : 0) + static_cast<int>(l.defaults.size());
}

Text new_combo_items_entry(int number) {
  return component_name(ComponentKind::combo_box, number) + "|" + GB("项目");
}

std::vector<Text> design_record_fields(std::string_view record) {
  return split_at_delimiter(record, "|");
}

Text design_record_field(std::string_view record, int n) {
  if (n < 1) return {};
  const std::vector<Text> fields = design_record_fields(record);
  return static_cast<size_t>(n) <= fields.size() ? fields[static_cast<size_t>(n - 1)] : Text();
}

std::string_view design_record_name(std::string_view record) {
  const int bar = search_text(record, "|");
  return bar > 0 ? record.substr(0, static_cast<size_t>(bar - 1)) : record;
}

int find_design_record(const std::vector<Text>& records, std::string_view name) {
  for (size_t i = 0; i < records.size(); ++i)
    if (design_record_name(records[i]) == name) return static_cast<int>(i);
  return -1;
}

DesignRecordIndex::DesignRecordIndex(const std::vector<Text>& records) {
  first_by_name_.reserve(records.size());
  for (const Text& r : records) first_by_name_.try_emplace(design_record_name(r), &r);
}

const Text* DesignRecordIndex::find(std::string_view name) const {
  const auto it = first_by_name_.find(name);
  return it == first_by_name_.end() ? nullptr : it->second;
}

}  // namespace corvane
