/*
 * Turns a component's values into a design record, finds records by name, and converts combo box
 * items to text and back. A record holds the component's name, its handle, then the kept
 * properties of its kind. build_design_record fills them from placement values,
 * compose_design_record from grid cells, editor values and the component's numbers; both walk
 * kept_fields, so the properties come in the same order either way.
 */
#include "model/design_records.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace corvane {
namespace {

// A kept property of a kind, with its grid row and its starting texts in
// GB2312, converted once.
struct KeptField {
  // Points at the entry in the kind's property list rather than copying it, so that entry must
  // stay in place as long as the table does.
  const PropertyDescription* description;
  // One-based: the first property of the kind is row 1, the third is row 3, whether or not those
  // before it are kept.
  int row;
  Text initial, initial_pasted;
};

// The table for all kinds is filled on the first call and then shared. Skipping properties that
// are not kept leaves the others in grid order, which becomes the field order of a record.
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

// Puts a bar only between pieces: "a" and "b" give "a|b", and no pieces give an empty text.
Text joined_at_bars(const std::vector<Text>& pieces) {
  Text text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += '|';
    text += pieces[i];
  }
  return text;
}

}  // namespace

// Joining the items again shows whether a last bar was lost: "a|b|" splits into "a" and "b", which
// join as "a|b", so bar_after_last is set; "a|b" joins back unchanged and leaves it clear.
ComboItems combo_items_from_text(Text combo, std::string_view items_text) {
  ComboItems c{std::move(combo), split_at_delimiter(items_text, "|"), false};
  // The split drops an empty piece after the last "|": the text had one more
  // "|" than the items joined. No items read as the dialog stores none.
  c.bar_after_last = c.items.empty() || joined_at_bars(c.items) != items_text;
  return c;
}

// With bar_after_last each item is followed by a bar, so "a" and "b" give "a|b|". No items give an
// empty text either way.
Text combo_items_text(const ComboItems& c) {
  if (!c.bar_after_last) return joined_at_bars(c.items);
  Text text;
  for (const Text& item : c.items) {
    text += item;
    text += '|';
  }
  return text;
}

// Each kept property must add exactly one field, even an empty one, or the fields after it would
// shift.
DesignRecord build_design_record(ComponentKind kind, const PlacementValues& v, RecordOrigin origin) {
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
      // A paste takes initial_pasted only where the property has one; otherwise it falls back to
      // initial, as other origins do.
      case From::initial:
        // The input mode is what its choice box shows after the fill.
        if (k.description->property == Property::input_mode) fields.push_back(v.input_mode);
        else
          fields.push_back(origin == RecordOrigin::paste && !k.initial_pasted.empty() ? k.initial_pasted : k.initial);
        break;
    }
  }
  return {std::move(fields)};
}

namespace {

// A row outside the grid reads as an empty text, so the caller still has a field to add.
Text row_text(const std::array<Text, kPropertyGridRowCount>& texts, int row) {
  return row >= 0 && row < kPropertyGridRowCount ? record_value(texts[static_cast<size_t>(row)]) : Text();
}

}  // namespace

DesignRecord compose_design_record(ComponentKind kind, const RecordSources& s) {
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
      // These come from the cell's text, not from a number, so the record keeps what the grid
      // displays.
      case From::kind_word:
      case From::kind_word_number:
      case From::row_height:
      case From::column_width: fields.push_back(row_text(s.cells, k.row)); break;
      case From::initial:
        switch (editor_role(d.editor)) {
          case EditorRole::choice: fields.push_back(row_text(s.editor_texts, k.row)); break;
          // The cell's text and the colour number are joined with no separator: "A" and 255 give
          // "A255". Here k.row also indexes editor_colours directly, so it must be a valid row.
          case EditorRole::colour:
            fields.push_back(row_text(s.cells, k.row) + std::to_string(s.editor_colours[static_cast<size_t>(k.row)]));
            break;
          default: {
            Text value = row_text(s.cells, k.row);
            // An empty link is stored as this placeholder; other properties may stay empty.
            if (value.empty() && d.property == Property::link) value = "XXX";
            fields.push_back(std::move(value));
          }
        }
        break;
    }
  }
  return {std::move(fields)};
}

// Swaps each bar for its full-width form, so the result holds no "|" that could be taken for a
// delimiter. Nothing here turns it back.
Text record_value(std::string_view text) { return replace_all(text, "|", GB("｜")); }

// A record with the same name is replaced, not duplicated. If it was at index 2, records 0 and 1
// move to 1 and 2, overwriting it, and the count stays the same; an unknown name grows the list by
// one.
void put_design_record_first(std::vector<DesignRecord>& records, DesignRecord record) {
  const int at = find_design_record(records, record.name());
  if (at >= 0) {
    // The records before it move up by one; the new record takes the front.
    std::move_backward(records.begin(), records.begin() + at, records.begin() + at + 1);
    records.front() = std::move(record);
  } else {
    records.insert(records.begin(), std::move(record));
  }
}

ComboItems new_combo_items(int number) {
  return {component_name(ComponentKind::combo_box, number), {GB("项目")}, false};
}

// Scans from the front, so the first of several equal names wins; -1 means none.
int find_design_record(const std::vector<DesignRecord>& records, std::string_view name) {
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i].name() == name) return static_cast<int>(i);
  return -1;
}

// try_emplace ignores a name already present, so duplicates resolve to the first record, as in
// find_design_record. The index keeps pointers into the vector: build it again after records are
// added, moved or removed.
DesignRecordIndex::DesignRecordIndex(const std::vector<DesignRecord>& records) {
  first_by_name_.reserve(records.size());
  for (const DesignRecord& r : records) first_by_name_.try_emplace(r.name(), &r);
}

const DesignRecord* DesignRecordIndex::find(std::string_view name) const {
  const auto it = first_by_name_.find(name);
  return it == first_by_name_.end() ? nullptr : it->second;
}

}  // namespace corvane
