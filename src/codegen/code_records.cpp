#include "codegen/code_records.h"

#include "codegen/code_names.h"
#include "codegen/event_code.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "model/design_records.h"
#include "model/kind_descriptor.h"
#include "model/kind_table.h"

namespace corvane {
namespace {

// Where a field's value comes from.
enum class Source {
  design_field,  // a field of the component's DesignRecord
  left,
  top,
  width,
  height,
  caption,
  visible,
  text,
  first_cell_height,  // height of the table's cell (0, 0), -1 without one
  first_cell_width,
  row_count,
  column_count,
};

using Content = KindContent;

// The field prefixes of one kind, " key=" in each mode, converted once.
struct CompiledField {
  Text chinese_prefix, english_prefix;
  Source source;
  int design_field;
};

struct CompiledLayout {
  bool named_by_caption = false;
  Content content = Content::none;
  bool reads_design_record = false;
  bool reads_caption = false;
  std::vector<CompiledField> fields;
};

// Where the code record takes a kept property's value from: the live
// component, or the design record's field for what only the record keeps.
constexpr Source source_of(From from) {
  switch (from) {
    case From::left: return Source::left;
    case From::top: return Source::top;
    case From::width: return Source::width;
    case From::height: return Source::height;
    case From::caption: return Source::caption;
    case From::visible: return Source::visible;
    case From::row_height: return Source::first_cell_height;
    case From::column_width: return Source::first_cell_width;
    case From::row_count: return Source::row_count;
    case From::column_count: return Source::column_count;
    case From::initial:
    case From::kind_word:
    case From::kind_word_number: return Source::design_field;
  }
  return Source::design_field;
}

// An edit box's record ends with its text; a text box keeps its text in its
// content block only.
constexpr bool writes_text_field(ComponentKind kind) { return kind == ComponentKind::edit_box; }

const CompiledLayout& compiled_layout(ComponentKind kind) {
  static const std::array<CompiledLayout, kComponentKindCount> compiled = [] {
    std::array<CompiledLayout, kComponentKindCount> c{};
    for (ComponentKind k : kAllComponentKinds) {
      CompiledLayout& l = c[kind_index(k)];
      l.named_by_caption = kind_descriptor(k).named_by_caption;
      l.content = kind_descriptor(k).content;
      // The record's fields from 3 on are the kept properties in grid order.
      const auto add = [&l](CodeKey key, Source source, int design_field) {
        const Text cn = " " + gb(key.chinese) + "=";
        const Text en = key.english.empty() ? cn : " " + Text(key.english) + "=";
        l.fields.push_back({cn, en, source, design_field});
        if (source == Source::design_field) l.reads_design_record = true;
        if (source == Source::caption) l.reads_caption = true;
      };
      int field = kFirstPropertyField;
      for (const PropertyDescription& d : kind_properties_of(k))
        if (d.kept) add(d.code, source_of(d.from), field++);
      if (writes_text_field(k)) add({"内容", ""}, Source::text, 0);
    }
    return c;
  }();
  return compiled[kind_index(kind)];
}

const Text& truth_text(bool b) { return b ? GB("真") : GB("假"); }

// The cells of a table, row by row, each cell followed by "-", every row
// ended by CR LF after its last cell.
Text table_cells_text(const ComponentReader& reader, ComponentRef c, int rows, int columns, RecordUse use) {
  Text cells;
  for (int r = 0; r < rows; ++r) {
    for (int col = 0; col < columns; ++col) {
      if (use == RecordUse::design_file)
        cells += escape_stored_value(reader.cell_text(c, r, col), StoredValue::table_cell);
      else cells += reader.cell_text(c, r, col);
      cells += '-';
    }
    if (columns > 0) cells += "\r\n";
  }
  return cells;
}

// Appends a value as the use wants it.
void append_value(Text& record, std::string_view value, bool stored) {
  if (stored) record += escape_stored_value(value);
  else record += value;
}

// The design records of a kind by name: a writer of one wanted record (a
// paste, a placement) looks it up in the list; from a second lookup on, the
// names are indexed once.
class DesignRecordLookup {
 public:
  DesignRecordLookup(const std::vector<DesignRecord>& all, bool one_wanted) : all_(all), one_wanted_(one_wanted) {}

  const DesignRecord* find(std::string_view name) {
    if (!index_ && (!one_wanted_ || ++lookups_ > 1)) index_.emplace(all_);
    if (index_) return index_->find(name);
    const int at = find_design_record(all_, name);
    return at >= 0 ? &all_[static_cast<size_t>(at)] : nullptr;
  }

 private:
  const std::vector<DesignRecord>& all_;
  bool one_wanted_;
  std::optional<DesignRecordIndex> index_;
  int lookups_ = 0;
};

// Combo boxes: the first combo_items entry of each name gives the items.
using ItemsByName = std::unordered_map<std::string_view, const ComboItems*>;
ItemsByName combo_items_by_name(const DesignModel& design) {
  ItemsByName items_by_name;
  for (const ComboItems& entry : design.combo_items) items_by_name.try_emplace(entry.combo, &entry);
  return items_by_name;
}

// What one component's record is written from: its design record's fields
// (none without a record) and its live values, read once each, only where
// the kind uses them.
struct RecordInputs {
  const ComponentReader& reader;
  ComponentRef c;
  const std::vector<Text>* design_fields;
  Text caption, text;
  int rows = 0, columns = 0;
};

void read_live_values(const CompiledLayout& layout, RecordInputs& v) {
  if (layout.reads_caption && !layout.named_by_caption) v.caption = v.reader.caption(v.c);
  if (layout.content == Content::text) v.text = v.reader.text(v.c);
  if (layout.content == Content::table_cells) {
    v.rows = v.reader.row_count(v.c);
    v.columns = v.reader.column_count(v.c);
  }
}

// Appends the value of field `f` to `record`.
void append_field_value(Text& record, const CompiledField& f, const RecordInputs& v, bool stored) {
  const ComponentReader& reader = v.reader;
  const ComponentRef c = v.c;
  const bool has_first_cell = v.rows > 0 && v.columns > 0;
  switch (f.source) {
    case Source::design_field:
      if (static_cast<size_t>(f.design_field) <= v.design_fields->size())
        append_value(record, (*v.design_fields)[static_cast<size_t>(f.design_field - 1)], stored);
      break;
    case Source::left: record += std::to_string(reader.left(c)); break;
    case Source::top: record += std::to_string(reader.top(c)); break;
    case Source::width: record += std::to_string(reader.width(c)); break;
    case Source::height: record += std::to_string(reader.height(c)); break;
    case Source::caption: append_value(record, v.caption, stored); break;
    case Source::visible: record += truth_text(reader.visible(c)); break;
    case Source::text: append_value(record, v.text, stored); break;
    case Source::first_cell_height: record += std::to_string(has_first_cell ? reader.cell_height(c, 0, 0) : -1); break;
    case Source::first_cell_width: record += std::to_string(has_first_cell ? reader.cell_width(c, 0, 0) : -1); break;
    case Source::row_count: record += std::to_string(v.rows); break;
    case Source::column_count: record += std::to_string(v.columns); break;
  }
}

// A design file keeps a radio button's or check box's kind and number and
// its code name in last fields.
void append_kind_and_code_name(Text& record, std::string_view own_name, std::string_view code_name) {
  record += kFieldOpener;
  record += kind_field_key();
  record += '=';
  record += own_name;
  record += kFieldOpener;
  record += code_name_field_key();
  record += '=';
  append_value(record, code_name, true);
}

// The content block of component `own_name`: its text, its table's cells
// or its combo box's items.
Text content_block(const CompiledLayout& layout, const Text& own_name, const RecordInputs& v, RecordUse use,
                   const ItemsByName& items_by_name) {
  const bool stored = use == RecordUse::design_file;
  switch (layout.content) {
    case Content::none: break;
    case Content::text:
      return own_name + content_start_marker() + (stored ? escape_stored_value(v.text, StoredValue::content) : v.text) +
             own_name + content_end_marker();
    case Content::table_cells:
      return own_name + content_start_marker() + table_cells_text(v.reader, v.c, v.rows, v.columns, use) + own_name +
             content_end_marker();
    case Content::combo_items: {
      const auto it = items_by_name.find(own_name);
      const Text items = it == items_by_name.end() ? Text() : combo_items_text(*it->second);
      return own_name + content_start_marker() + (stored ? escape_stored_value(items, StoredValue::content) : items) +
             content_end_marker() + own_name;
    }
  }
  return {};
}

}  // namespace

bool has_content_blocks(ComponentKind kind) { return compiled_layout(kind).content != Content::none; }

const Text& kind_field_key() { return GB(" 类别"); }

const Text& code_name_field_key() { return GB(" 代码名称"); }

KindCodeRecords write_code_records(ComponentKind kind, const DesignModel& design, const ComponentReader& reader,
                                   PageMode mode, RecordUse use, const RecordWanted& wanted,
                                   std::optional<ComponentRef> only) {
  const CompiledLayout& layout = compiled_layout(kind);
  const bool stored = use == RecordUse::design_file;
  const Text& word = kind_word(kind);
  KindCodeRecords out;
  DesignRecordLookup design_records(design.records_of(kind), wanted || only);
  ItemsByName items_by_name;
  if (layout.content == Content::combo_items) items_by_name = combo_items_by_name(design);

  const std::vector<Text> no_fields;
  for (const ComponentRef c : design.components_of(kind)) {
    if (only && c != *only) {
      out.records.emplace_back();
      if (layout.content != Content::none) out.content_blocks.emplace_back();
      continue;
    }
    const Text own_name = word + reader.tag(c);
    // The record's name first: a record not wanted stays empty, and its
    // component is read no further.
    RecordInputs values{reader, c, &no_fields, {}, {}};
    if (layout.reads_caption && layout.named_by_caption) values.caption = reader.caption(c);
    Text record;
    // A radio button's or check box's code goes by its code name in the
    // page (as a page code name, which a name kept from an older page may
    // not be yet); a design file keeps the caption itself, and the code name
    // in a last field.
    const Text code_name =
        layout.named_by_caption ? component_code_name(design, kind, own_name, values.caption) : Text();
    append_value(record,
                 !layout.named_by_caption ? own_name
                 : stored                 ? values.caption
                                          : page_code_name(code_name),
                 stored);
    record += name_marker();
    record += kFieldOpener;
    if (wanted && !wanted(record)) {
      out.records.emplace_back();
      if (layout.content != Content::none) out.content_blocks.emplace_back();
      continue;
    }
    if (layout.reads_design_record)
      if (const DesignRecord* r = design_records.find(own_name)) values.design_fields = &r->fields;
    read_live_values(layout, values);

    record += GB(" 句柄=");
    record += std::to_string(reader.handle(c));
    for (const CompiledField& f : layout.fields) {
      record += kFieldOpener;
      record += mode == PageMode::chinese ? f.chinese_prefix : f.english_prefix;
      append_field_value(record, f, values, stored);
    }
    if (stored && layout.named_by_caption) append_kind_and_code_name(record, own_name, code_name);
    out.records.push_back(std::move(record));
    if (layout.content != Content::none)
      out.content_blocks.push_back(content_block(layout, own_name, values, use, items_by_name));
  }
  return out;
}

}  // namespace corvane
