#include "properties/fill_properties.h"

#include <array>
#include <string>

#include "common/colour.h"
#include "designer/component_state.h"
#include "window_data/main_window.h"
#include "model/design_records.h"
#include "model/program_state.h"
#include "properties/page_properties.h"
#include "ui/controls.h"

namespace corvane::properties {

using platform::Forms;
using platform::Prop;

namespace {

// A kind's rows in GB2312, converted once: the caption and, for a
// From::initial row, the cell's starting text.
struct RowTexts {
  const PropertyDescription* description;
  Text caption, initial;
};

const std::vector<RowTexts>& row_texts(ComponentKind kind) {
  static const std::array<std::vector<RowTexts>, kComponentKindCount> texts = [] {
    std::array<std::vector<RowTexts>, kComponentKindCount> t;
    for (ComponentKind k : kAllComponentKinds)
      for (const PropertyDescription& d : kind_properties_of(k))
        t[kind_index(k)].push_back({&d, gb(d.caption), gb(initial_cell(d))});
    return t;
  }();
  return texts[kind_index(kind)];
}

Text row_value(ComponentKind kind, const RowTexts& row, const ComponentValues& v) {
  switch (row.description->from) {
    case From::initial: return row.initial;
    case From::kind_word: return kind_word(kind);
    case From::kind_word_number: return kind_word(kind) + std::to_string(v.number);
    case From::left: return std::to_string(v.left);
    case From::top: return std::to_string(v.top);
    case From::width: return std::to_string(v.width);
    case From::height: return std::to_string(v.height);
    case From::caption: return v.caption;
    case From::visible: return v.visible ? GB("真") : GB("假");
    case From::row_height: return std::to_string(v.row_height);
    case From::column_width: return std::to_string(v.column_width);
    case From::row_count: return std::to_string(v.row_count);
    case From::column_count: return std::to_string(v.column_count);
  }
  return {};
}

// The colour a picker shows for a colour text it cannot read: that of its
// property's starting text.
int starting_colour(const PropertyDescription& d) { return colour_of_text(d.initial).value_or(0); }

}  // namespace

std::vector<RowText> component_property_rows(ComponentKind kind, const ComponentValues& values) {
  std::vector<RowText> rows{{GB("属性"), GB("属性值")}};
  for (const RowTexts& row : row_texts(kind)) rows.push_back({row.caption, row_value(kind, row, values)});
  return rows;
}

const std::vector<EditorSetting>& component_property_editors(ComponentKind kind) {
  static const std::array<std::vector<EditorSetting>, kComponentKindCount> editors = [] {
    std::array<std::vector<EditorSetting>, kComponentKindCount> t;
    for (ComponentKind k : kAllComponentKinds) {
      const PropertyList properties = kind_properties_of(k);
      for (size_t i = 0; i < properties.size(); ++i) {
        const PropertyDescription& d = properties[i];
        if (d.editor == GridEditor::none) continue;
        EditorSetting e{main_window::grid_editor_control(d.editor), static_cast<int>(i) + 1};
        if (editor_role(d.editor) == EditorRole::choice) e.text = d.initial;
        if (editor_role(d.editor) == EditorRole::colour) e.colour = starting_colour(d);
        t[kind_index(k)].push_back(e);
      }
    }
    return t;
  }();
  return editors[kind_index(kind)];
}

Text property_row_caption(ComponentKind kind, int row) {
  const std::vector<RowTexts>& rows = row_texts(kind);
  if (row < 1 || row > static_cast<int>(rows.size())) return {};
  return rows[static_cast<size_t>(row - 1)].caption;
}

namespace {

// Where a record field goes.
enum class To {
  row,            // the grid's value cell of `row`, the whole field
  row_colour,     // the grid's value cell of `row`, the field's colour text
  editor_text,    // the text of the editor control
  editor_colour,  // the colour of the editor control, from the field's colour
  bar_colour,     // the colour picker and the rectangle bar's own background
};

struct FieldTarget {
  int field;
  To to;
  int row = 0;
  std::string_view control{};  // UTF-8
  int fallback_colour = 0;     // when the field spells no colour
};

// The kept fields a kind's record has beyond what the component shows
// itself: the rows and editors of its From::initial properties.
const std::vector<FieldTarget>& record_targets(ComponentKind kind) {
  static const std::array<std::vector<FieldTarget>, kComponentKindCount> targets = [] {
    std::array<std::vector<FieldTarget>, kComponentKindCount> t;
    for (ComponentKind k : kAllComponentKinds) {
      const PropertyList properties = kind_properties_of(k);
      std::vector<FieldTarget>& out = t[kind_index(k)];
      for (size_t i = 0; i < properties.size(); ++i) {
        const PropertyDescription& d = properties[i];
        if (!d.kept || d.from != From::initial) continue;
        const int row = static_cast<int>(i) + 1;
        const int field = record_field(k, d.property);
        const std::string_view control = main_window::grid_editor_control(d.editor);
        switch (editor_role(d.editor)) {
          case EditorRole::choice: out.push_back({field, To::editor_text, 0, control}); break;
          case EditorRole::colour:
            out.push_back({field, To::row_colour, row});
            out.push_back({field, k == ComponentKind::rectangle_bar ? To::bar_colour : To::editor_colour, 0, control,
                           starting_colour(d)});
            break;
          default: out.push_back({field, To::row, row}); break;
        }
      }
    }
    return t;
  }();
  return targets[kind_index(kind)];
}

// The first `count` characters of a text (a double-byte character counts
// once and is never cut).
Text first_characters(const Text& text, int count) {
  return Text(leading_whole_characters(text, static_cast<size_t>(count)));
}

}  // namespace

RecordColour record_colour(const Text& field) {
  RecordColour c;
  c.text = first_characters(field, 7);
  const Text rest = field.substr(c.text.size());
  bool digits = !rest.empty();
  for (char ch : rest) digits = digits && ch >= '0' && ch <= '9';
  if (digits && rest.size() <= 9) {
    c.number = std::stoi(rest);
  } else {
    c.number = colour_of_text(c.text).value_or(-1);
  }
  return c;
}

void show_record_in_grid(Forms& f, ComponentKind kind, ComponentRef component, std::vector<Text> fields) {
  // An emptied last field leaves no piece after the record's last "|".
  if (static_cast<int>(fields.size()) < design_record_field_count(kind))
    fields.resize(static_cast<size_t>(design_record_field_count(kind)));
  const ComponentRef grid = ui::main_control(f, main_window::kPropertyGrid);
  for (const FieldTarget& t : record_targets(kind)) {
    const Text& field = fields[static_cast<size_t>(t.field - 1)];
    switch (t.to) {
      case To::row: f.set_grid_cell(grid, t.row, 1, field); break;
      case To::row_colour: f.set_grid_cell(grid, t.row, 1, first_characters(field, 7)); break;
      case To::editor_text: f.set_text(ui::main_control(f, t.control), Prop::caption, field); break;
      case To::editor_colour:
      case To::bar_colour: {
        const RecordColour c = record_colour(field);
        const int colour = c.number >= 0 ? c.number : t.fallback_colour;
        f.set_int(ui::main_control(f, t.control), Prop::colour, colour);
        // The component shows the colour its page writes.
        if (f.is_live(component)) designer::show_colour_field(f, kind, component, field);
        break;
      }
    }
  }
}

void fill_properties(Forms& f, ComponentKind kind, ComponentRef ref) {
  if (!f.is_live(ref)) return;
  const ComponentValues values = designer::read_component_values(f, kind, ref);
  const ComponentRef grid = ui::main_control(f, main_window::kPropertyGrid);
  f.reset_grid(grid);
  state().selection.grid_target = {kind, ref, true};
  const std::vector<RowText> rows = component_property_rows(kind, values);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    f.set_grid_cell(grid, row, 0, rows[row].caption);
    f.set_grid_cell(grid, row, 1, rows[row].value);
  }
  hide_editors_before_refill(f);
  for (const EditorSetting& e : component_property_editors(kind)) {
    const ComponentRef editor = ui::main_control(f, e.control);
    if (!e.text.empty()) f.set_text(editor, Prop::caption, gb(e.text));
    if (e.colour >= 0) f.set_int(editor, Prop::colour, e.colour);
  }
  // The values the component was given, so that an edit rebuilds its
  // record from them and not from the defaults.
  const std::vector<DesignRecord>& records = state().design.records_of(kind);
  const int at = find_design_record(records, component_name(kind, values.number));
  if (at >= 0) show_record_in_grid(f, kind, ref, records[static_cast<size_t>(at)].fields);
  show_editors_over_rows(f);
}

std::optional<ShownComponent> shown_component(Forms& f) {
  const GridTarget& t = state().selection.grid_target;
  if (t.is_page() || !t.editors_shown || !f.is_live(t.ref)) return std::nullopt;
  return ShownComponent{*t.kind, t.ref};
}

}  // namespace corvane::properties
