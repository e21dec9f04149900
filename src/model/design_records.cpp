#include "model/design_records.h"

#include <algorithm>
#include <array>
#include <string>

namespace corvane {
namespace {

// A kept property of a kind, with its grid row and its starting texts in
// GB2312, converted once.
struct KeptField {
  const PropertyDescription* description;
  int row;
  Text initial, initial_pasted;
};

const std::vector<KeptField>& kept_fields(ComponentKind kind) {
  static const std::array<std::vector<KeptField>, kComponentKindCount> fields = [] {
    std::array<std::vector<KeptField>, kComponentKindCount> t;
    for (ComponentKind k : kAllComponentKinds) {
      const PropertyList properties = kind_properties_of(k);
      for (size_t i = 0; i < properties.size(); ++i) {
        const PropertyDescription& d = properties[i];
        if (d.kept) t[kind_index(k)].push_back({&d, static_cast<int>(i) + 1, gb(d.initial), gb(d.initial_pasted)});
      }
    }
    return t;
  }();
  return fields[kind_index(kind)];
}

Text join_fields(const std::vector<Text>& fields) {
  Text record;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += '|';
    record += fields[i];
  }
  return record;
}

}  // namespace

Text build_design_record(ComponentKind kind, const PlacementValues& v, RecordOrigin origin) {
  std::vector<Text> fields;
  fields.push_back(component_name(kind, v.number));
  fields.push_back(std::to_string(v.handle));
  for (const KeptField& k : kept_fields(kind)) {
    switch (k.description->from) {
      case From::kind_word: fields.push_back(v.name_row_value); break;
      case From::left: fields.push_back(std::to_string(v.left)); break;
      case From::top: fields.push_back(std::to_string(v.top)); break;
      case From::width: fields.push_back(std::to_string(v.width)); break;
      case From::height: fields.push_back(std::to_string(v.height)); break;
      case From::row_height: fields.push_back(std::to_string(v.row_height)); break;
      case From::column_width: fields.push_back(std::to_string(v.column_width)); break;
      case From::row_count: fields.push_back(std::to_string(v.row_count)); break;
      case From::column_count: fields.push_back(std::to_string(v.column_count)); break;
      case From::caption: fields.push_back(v.caption); break;
      case From::visible: fields.push_back(GB("真")); break;
      case From::kind_word_number: break;  // never kept
      case From::initial:
        // The input mode is what its choice box shows after the fill.
        if (k.description->property == Property::input_mode) fields.push_back(v.input_mode);
        else
          fields.push_back(origin == RecordOrigin::paste && !k.initial_pasted.empty() ? k.initial_pasted : k.initial);
        break;
    }
  }
  return join_fields(fields);
}

namespace {

Text row_text(const std::array<Text, kPropertyGridRowCount>& texts, int row) {
  return row >= 0 && row < kPropertyGridRowCount ? record_value(texts[static_cast<size_t>(row)]) : Text();
}

}  // namespace

Text compose_design_record(ComponentKind kind, const RecordSources& s) {
  std::vector<Text> fields;
  fields.push_back(component_name(kind, s.number));
  fields.push_back(std::to_string(s.handle));
  for (const KeptField& k : kept_fields(kind)) {
    const PropertyDescription& d = *k.description;
    switch (d.from) {
      case From::left: fields.push_back(std::to_string(s.left)); break;
      case From::top: fields.push_back(std::to_string(s.top)); break;
      case From::width: fields.push_back(std::to_string(s.width)); break;
      case From::height: fields.push_back(std::to_string(s.height)); break;
      case From::caption: fields.push_back(record_value(s.caption)); break;
      case From::visible: fields.push_back(s.visible ? GB("真") : GB("假")); break;
      // A table's counts as the table took them; its sizes as the grid shows them.
      case From::row_count: fields.push_back(std::to_string(s.row_count)); break;
      case From::column_count: fields.push_back(std::to_string(s.column_count)); break;
      case From::kind_word:
      case From::kind_word_number:
      case From::row_height:
      case From::column_width: fields.push_back(row_text(s.cells, k.row)); break;
      case From::initial:
        switch (editor_role(d.editor)) {
          case EditorRole::choice: fields.push_back(row_text(s.editor_texts, k.row)); break;
          case EditorRole::colour:
            fields.push_back(row_text(s.cells, k.row) + std::to_string(s.editor_colours[static_cast<size_t>(k.row)]));
            break;
          default: {
            Text value = row_text(s.cells, k.row);
            if (value.empty() && d.property == Property::link) value = "XXX";
            fields.push_back(std::move(value));
          }
        }
        break;
    }
  }
  Text record = join_fields(fields);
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

Text new_combo_items_entry(int number) { return component_name(ComponentKind::combo_box, number) + "|" + GB("项目"); }

std::vector<Text> design_record_fields(std::string_view record) { return split_at_delimiter(record, "|"); }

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
  // A record of that name begins with it: the others are passed by their
  // first bytes.
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i].starts_with(name) && design_record_name(records[i]) == name) return static_cast<int>(i);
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
