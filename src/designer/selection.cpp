#include "designer/selection.h"

#include <string>

#include "app/ui.h"
#include "designer/component_menu.h"
#include "designer/handles.h"
#include "events/event_lists.h"
#include "model/design_records.h"
#include "model/program_state.h"
#include "properties/fill_properties.h"

namespace corvane::designer {

using platform::Forms;
using platform::Prop;

namespace {

constexpr int kWhite = 16777215;

// Where a record field goes.
enum class To {
  row,             // the grid's value cell of `row`, the whole field
  row_colour,      // the grid's value cell of `row`, the field's colour text
  editor_text,     // the text of the editor control
  editor_colour,   // the colour of the editor control, from the field's colour
  bar_colour,      // the colour picker and the rectangle bar's own background
};

struct FieldTarget {
  int field;
  To to;
  int row = 0;
  std::string_view control{};  // UTF-8
  int fallback_colour = 0;     // when the field spells no colour
};

const std::vector<FieldTarget>& record_targets(ComponentKind kind) {
  static const std::vector<FieldTarget> table_targets = [] {
    std::vector<FieldTarget> t;
    for (int field = 3; field <= 17; ++field) t.push_back({field, To::row_colour, field - 1});
    t.push_back({14, To::editor_colour, 0, "边框颜色选择器", 0});
    t.push_back({15, To::editor_colour, 0, "左上颜色选择器", 0});
    t.push_back({16, To::editor_colour, 0, "右下颜色选择器", 0});
    t.push_back({17, To::editor_colour, 0, "背景颜色选择器", kWhite});
    return t;
  }();
  static const std::vector<FieldTarget> kTargets[kComponentKindCount] = {
      // label
      {{8, To::row, 6}, {10, To::row, 8}},
      // button
      {{10, To::editor_text, 0, "按钮方式组合框"}},
      // edit box
      {{8, To::editor_text, 0, "输入方式组合框"}, {9, To::row, 8}, {10, To::row, 9}},
      // picture box
      {{8, To::row, 7}, {9, To::row, 8}, {10, To::row, 9}},
      // radio button, check box: the grid shows the component alone
      {},
      {},
      // combo box
      {{8, To::row, 8}},
      // player
      {{8, To::row, 7}, {9, To::row, 8}, {10, To::row, 9},
       {11, To::editor_text, 0, "样式组合框"}, {12, To::editor_text, 0, "自动播放组合框"},
       {13, To::editor_text, 0, "循环组合框"}, {14, To::editor_text, 0, "隐藏画面组合框"}},
      // text box
      {{8, To::row_colour, 7}, {8, To::editor_colour, 0, "文本颜色选择器", 0},
       {9, To::editor_text, 0, "字体组合框"}, {10, To::editor_text, 0, "文字型号组合框"}},
      // table
      table_targets,
      // rectangle bar
      {{8, To::row_colour, 7}, {8, To::bar_colour, 0, "矩形条_颜色选择器", kWhite}},
  };
  return kTargets[kind_index(kind)];
}

// The first `count` characters of a text (a double-byte character counts
// once and is never cut).
Text first_characters(const Text& text, int count) {
  size_t at = 0;
  for (int i = 0; i < count && at < text.size(); ++i) {
    at += char_width_at(text, at);
  }
  return text.substr(0, at);
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The colour "#RRGGBB" spells, or -1.
int colour_of_text(const Text& text) {
  if (text.size() != 7 || text[0] != '#') return -1;
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = hex_digit(text[1 + 2 * i]), lo = hex_digit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return -1;
    parts[i] = hi * 16 + lo;
  }
  return parts[0] + parts[1] * 256 + parts[2] * 65536;
}

void write_value_cell(Forms& f, int row, const Text& text) {
  f.set_grid_cell(app::main_control(f, "高级表格1"), row, 1, text);
}

// The name a left press gives the selection, and a right press.
Text left_press_name(Forms& f, ComponentKind kind, ComponentRef ref) {
  if (kind == ComponentKind::radio_button || kind == ComponentKind::check_box)
    return f.get_text(ref, Prop::caption);
  return kind_word(kind) + std::to_string(f.get_int(ref, Prop::tag));
}

Text right_press_name(Forms& f, ComponentKind kind, ComponentRef ref) {
  switch (kind) {
    case ComponentKind::label:
    case ComponentKind::button:
    case ComponentKind::radio_button:
    case ComponentKind::check_box: return f.get_text(ref, Prop::caption);
    default: return kind_word(kind) + std::to_string(f.get_int(ref, Prop::tag));
  }
}

void set_selection(Forms& f, ComponentKind kind, ComponentRef ref, Text name) {
  ProgramState& s = state();
  s.selected_name = std::move(name);
  s.selected_ref = ref;
  s.selected_kind = kind_index(kind);
  s.selected_hwnd = f.hwnd(ref);
}

}  // namespace

std::optional<Selection> selected_component(Forms& f) {
  const ProgramState& s = state();
  if (s.selected_kind < 0 || s.selected_kind >= kComponentKindCount) return std::nullopt;
  if (!s.selected_ref.valid() || !f.is_live(s.selected_ref)) return std::nullopt;
  return Selection{static_cast<ComponentKind>(s.selected_kind), s.selected_ref};
}

void select_page() {
  ProgramState& s = state();
  s.selected_name = GB("开发窗口");
  s.selected_ref = {};
  s.selected_kind = -1;
}

void forget_selection() {
  ProgramState& s = state();
  s.selected_name.clear();
  s.selected_ref = {};
  s.selected_kind = -1;
  s.selected_hwnd = 0;
}

RecordColour record_colour(const Text& field) {
  RecordColour c;
  c.text = first_characters(field, 7);
  const Text rest = field.substr(c.text.size());
  bool digits = !rest.empty();
  for (char ch : rest) digits = digits && ch >= '0' && ch <= '9';
  if (digits && rest.size() <= 9) {
    c.number = std::stoi(rest);
  } else {
    c.number = colour_of_text(c.text);
  }
  return c;
}

void show_record_in_grid(Forms& f, ComponentKind kind, ComponentRef component,
                         const std::vector<Text>& fields) {
  for (const FieldTarget& t : record_targets(kind)) {
    if (t.field > static_cast<int>(fields.size())) continue;
    const Text& field = fields[t.field - 1];
    switch (t.to) {
      case To::row: write_value_cell(f, t.row, field); break;
      case To::row_colour: write_value_cell(f, t.row, first_characters(field, 7)); break;
      case To::editor_text: f.set_text(app::main_control(f, t.control), Prop::caption, field); break;
      case To::editor_colour:
      case To::bar_colour: {
        const RecordColour c = record_colour(field);
        const int colour = c.number >= 0 ? c.number : t.fallback_colour;
        f.set_int(app::main_control(f, t.control), Prop::colour, colour);
        if (t.to == To::bar_colour && f.is_live(component)) f.set_int(component, Prop::back_colour, colour);
        break;
      }
    }
  }
}

void grab_component(Forms& f, ComponentKind kind, ComponentRef pressed, int x, int y) {
  if (!f.is_live(pressed)) return;
  ProgramState& s = state();
  // 1 to 3: the kind's current component, the drag start and the capture.
  s.design.current[kind_index(kind)] = pressed;
  s.dragging_component = 1;
  s.drag_press_x = x;
  s.drag_press_y = y;
  f.set_capture(pressed);
  // 4 to 6.
  place_handles(f, pressed);
  set_selection(f, kind, pressed, left_press_name(f, kind, pressed));
  const Text own_name = kind_word(kind) + std::to_string(f.get_int(pressed, Prop::tag));
  if (kind == ComponentKind::label) s.selected_label_name = own_name;
  if (kind == ComponentKind::button) s.selected_button_name = own_name;
  // 7. An edit box is multi-line while it is worked on.
  if (kind == ComponentKind::edit_box) {
    const Text content = f.get_text(pressed, Prop::caption);
    f.set_int(pressed, Prop::multi_line, 1);
    f.set_text(pressed, Prop::caption, content);
  }
  // 8, 9. The grid: the component, then its record's stored values.
  properties::fill_properties(f, kind, pressed);
  if (kind != ComponentKind::radio_button && kind != ComponentKind::check_box) {
    const std::vector<Text>& records = s.design.records_of(kind);
    const int at = find_design_record(records, own_name);
    if (at >= 0) show_record_in_grid(f, kind, pressed, design_record_fields(records[at]));
  }
  // 10, 11.
  events::list_events(f, kind);
  s.press_position = {f.get_int(pressed, Prop::left), f.get_int(pressed, Prop::top)};
}

void open_menu_for_component(Forms& f, ComponentKind kind, ComponentRef pressed) {
  if (!f.is_live(pressed)) return;
  ProgramState& s = state();
  f.set_int(app::kDesignerWindowRef, Prop::mouse_pointer, 0);
  if (kind == ComponentKind::button) s.dragging_component = 0;
  s.design.current[kind_index(kind)] = pressed;
  if (kind != ComponentKind::rectangle_bar) place_handles(f, pressed);
  set_selection(f, kind, pressed, right_press_name(f, kind, pressed));
  properties::fill_properties(f, kind, pressed);
  open_component_menu(f, true);
}

}  // namespace corvane::designer
