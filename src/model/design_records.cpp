#include "model/design_records.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/kind_descriptor.h"

namespace corvane {
namespace {

// The constant fields of every kind converted to GB2312 once.
const std::array<std::vector<Text>, kComponentKindCount>& placement_defaults() {
  static const std::array<std::vector<Text>, kComponentKindCount> texts = [] {
    std::array<std::vector<Text>, kComponentKindCount> t;
    for (ComponentKind k : kAllComponentKinds)
      for (std::string_view d : kind_descriptor(k).record.defaults) t[kind_index(k)].push_back(gb(d));
    return t;
  }();
  return texts;
}

}  // namespace

Text build_design_record(ComponentKind kind, const PlacementValues& v, RecordOrigin origin) {
  const KindDescriptor& kd = kind_descriptor(kind);
  const RecordLayout& layout = kd.record;
  std::vector<Text> fields;
  fields.push_back(component_name(kind, v.number));
  fields.push_back(std::to_string(v.handle));
  if (layout.name_row) fields.push_back(v.name_row_value);
  for (int n : {v.left, v.top, v.width, v.height}) fields.push_back(std::to_string(n));
  if (layout.table_sizes)
    for (int n : {v.row_height, v.column_width, v.row_count, v.column_count})
      fields.push_back(std::to_string(n));
  if (kd.captioned) fields.push_back(v.caption);
  if (layout.visible) fields.push_back(GB("真"));
  if (layout.input_mode) fields.push_back(v.input_mode);
  for (const Text& d : placement_defaults()[kind_index(kind)]) fields.push_back(d);
  if (origin == RecordOrigin::paste && !layout.pasted_last_default.empty())
    fields.back() = gb(layout.pasted_last_default);

  Text record;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += '|';
    record += fields[i];
  }
  return record;
}

namespace {

// Where one field of a rebuilt record comes from.
enum class Source { name, handle, cell, left, top, width, height, caption, visible, row_count,
                    column_count, editor_text, colour };

struct FieldSource {
  Source source;
  int row = 0;  // cell, editor_text, colour: the grid row
};

using S = Source;

const std::vector<FieldSource>& record_layout(ComponentKind kind) {
  static const std::array<std::vector<FieldSource>, kComponentKindCount> layouts = [] {
    const std::vector<FieldSource> head = {{S::name}, {S::handle}};
    const std::vector<FieldSource> geometry = {{S::left}, {S::top}, {S::width}, {S::height}};
    auto layout = [&](bool name_row, std::initializer_list<FieldSource> rest) {
      std::vector<FieldSource> fields = head;
      if (name_row) fields.push_back({S::cell, 1});
      fields.insert(fields.end(), geometry.begin(), geometry.end());
      fields.insert(fields.end(), rest);
      return fields;
    };
    std::array<std::vector<FieldSource>, kComponentKindCount> l;
    auto at = [&l](ComponentKind k) -> std::vector<FieldSource>& { return l[kind_index(k)]; };
    at(ComponentKind::label) = layout(true, {{S::caption}, {S::visible}, {S::cell, 8}});
    at(ComponentKind::button) = layout(true, {{S::caption}, {S::visible}, {S::editor_text, 8}});
    at(ComponentKind::edit_box) = layout(false, {{S::visible}, {S::editor_text, 7}, {S::cell, 8}, {S::cell, 9}});
    at(ComponentKind::picture_box) = layout(false, {{S::visible}, {S::cell, 7}, {S::cell, 8}, {S::cell, 9}});
    at(ComponentKind::radio_button) = layout(false, {{S::caption}, {S::visible}});
    at(ComponentKind::check_box) = layout(false, {{S::caption}, {S::visible}});
    at(ComponentKind::combo_box) = layout(false, {{S::visible}, {S::cell, 8}});
    at(ComponentKind::player) =
        layout(false, {{S::visible}, {S::cell, 7}, {S::cell, 8}, {S::cell, 9}, {S::editor_text, 10},
                       {S::editor_text, 11}, {S::editor_text, 12}, {S::editor_text, 13}});
    at(ComponentKind::text_box) =
        layout(false, {{S::visible}, {S::colour, 7}, {S::editor_text, 8}, {S::editor_text, 9}});
    at(ComponentKind::table) =
        layout(false, {{S::cell, 6}, {S::cell, 7}, {S::row_count}, {S::column_count}, {S::cell, 10},
                       {S::cell, 11}, {S::cell, 12}, {S::colour, 13}, {S::colour, 14}, {S::colour, 15},
                       {S::colour, 16}});
    at(ComponentKind::rectangle_bar) = layout(false, {{S::visible}, {S::colour, 7}});
    return l;
  }();
  return layouts[kind_index(kind)];
}

Text row_text(const std::array<Text, kPropertyGridRowCount>& texts, int row) {
  return row >= 0 && row < kPropertyGridRowCount ? record_value(texts[static_cast<size_t>(row)]) : Text();
}

}  // namespace

Text compose_design_record(ComponentKind kind, const RecordSources& s) {
  const int link = kind_descriptor(kind).link_row;
  Text record;
  bool first = true;
  for (const FieldSource& f : record_layout(kind)) {
    if (!first) record += '|';
    first = false;
    switch (f.source) {
      case S::name: record += component_name(kind, s.number); break;
      case S::handle: record += std::to_string(s.handle); break;
      case S::cell: {
        const Text value = row_text(s.cells, f.row);
        record += value.empty() && f.row == link ? Text("XXX") : value;
        break;
      }
      case S::left: record += std::to_string(s.left); break;
      case S::top: record += std::to_string(s.top); break;
      case S::width: record += std::to_string(s.width); break;
      case S::height: record += std::to_string(s.height); break;
      case S::caption: record += record_value(s.caption); break;
      case S::visible: record += s.visible ? GB("真") : GB("假"); break;
      case S::row_count: record += std::to_string(s.row_count); break;
      case S::column_count: record += std::to_string(s.column_count); break;
      case S::editor_text: record += row_text(s.editor_texts, f.row); break;
      case S::colour:
        record += row_text(s.cells, f.row);
        if (f.row >= 0 && f.row < kPropertyGridRowCount)
          record += std::to_string(s.editor_colours[static_cast<size_t>(f.row)]);
        break;
    }
  }
  if (kind == ComponentKind::text_box) record += '|';
  return record;
}

Text record_value(std::string_view text) { return replace_all(text, "|", GB("｜")); }

void put_design_record_first(std::vector<Text>& records, Text record) {
  const std::string_view name = design_record_name(record);
  const int at = find_design_record(records, name);
  if (at >= 0) {
    // The records before it move up by one; the new record takes the front.
    std::move_backward(records.begin(), records.begin() + at, records.begin() + at + 1);
    records.front() = std::move(record);
  } else {
    records.insert(records.begin(), std::move(record));
  }
}

int design_record_field_count(ComponentKind kind) {
  const KindDescriptor& kd = kind_descriptor(kind);
  const RecordLayout& l = kd.record;
  return 6 + (l.name_row ? 1 : 0) + (l.table_sizes ? 4 : 0) + (kd.captioned ? 1 : 0) +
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
