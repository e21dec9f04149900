#include "properties/fill_properties.h"

#include <string>

#include "common/colour.h"
#include "designer/component_state.h"
#include "forms/main_window.h"
#include "model/design_records.h"
#include "model/program_state.h"
#include "ui/controls.h"

namespace corvane::properties {

using platform::Forms;
using platform::Prop;

namespace {

// Where a row's value comes from.
enum class From {
  fixed,          // the text given (empty: the cell stays empty)
  kind_word,      // "标签"
  kind_word_tag,  // "编辑框3"
  left, top, width, height,
  caption,
  visible,        // "真" or "假"
  row_height, column_width, row_count, column_count,
};

struct RowSpec {
  std::string_view caption;  // UTF-8
  From from = From::fixed;
  std::string_view fixed{};  // UTF-8
};

const std::vector<RowSpec>& row_specs(ComponentKind kind) {
  static const RowSpec kGeometry[] = {
      {"左边", From::left}, {"上边", From::top}, {"宽度", From::width}, {"高度", From::height}};
  auto with_geometry = [](RowSpec name, std::initializer_list<RowSpec> rest) {
    std::vector<RowSpec> rows{name};
    rows.insert(rows.end(), std::begin(kGeometry), std::end(kGeometry));
    rows.insert(rows.end(), rest);
    return rows;
  };
  static const std::vector<RowSpec> kRows[kComponentKindCount] = {
      // label
      with_geometry({"名称", From::kind_word},
                    {{"标题", From::caption}, {"可视", From::visible}, {"超链接", From::fixed, "XXX"}}),
      // button
      with_geometry({"名称", From::kind_word},
                    {{"标题", From::caption}, {"可视", From::visible}, {"按钮类型"}}),
      // edit box
      with_geometry({"名称", From::kind_word_tag},
                    {{"可视", From::visible}, {"方式"}, {"行数", From::fixed, "1"},
                     {"列数", From::fixed, "10"}}),
      // picture box
      with_geometry({"名称", From::kind_word_tag},
                    {{"可视", From::visible}, {"说明", From::fixed, "XXX"},
                     {"路径", From::fixed, "XXX"}, {"超链接", From::fixed, "XXX"}}),
      // radio button
      with_geometry({"名称", From::kind_word}, {{"标题", From::caption}, {"可视", From::visible}}),
      // check box
      with_geometry({"名称", From::kind_word}, {{"标题", From::caption}, {"可视", From::visible}}),
      // combo box
      with_geometry({"名称", From::kind_word_tag},
                    {{"可视", From::visible}, {"项目"}, {"标题", From::fixed, "无标题"}}),
      // player
      with_geometry({"名称", From::kind_word_tag},
                    {{"可视", From::visible}, {"路径：", From::fixed, "媒体地址"},
                     {"开始时间", From::fixed, "1"}, {"音量", From::fixed, "20"}, {"风格"},
                     {"自动播放"}, {"循环播放"}, {"隐藏画面"}}),
      // text box
      with_geometry({"名称", From::kind_word_tag},
                    {{"可视", From::visible}, {"颜色", From::fixed, "#000000"}, {"字体"}, {"大小"}}),
      // table: no visibility row
      with_geometry({"名称", From::kind_word_tag},
                    {{"行高", From::row_height}, {"列宽", From::column_width},
                     {"行数", From::row_count}, {"列数", From::column_count},
                     {"边框", From::fixed, "1"}, {"间距", From::fixed, "1"},
                     {"距离", From::fixed, "1"}, {"边框颜色", From::fixed, "#000000"},
                     {"左上颜色", From::fixed, "#000000"}, {"右下颜色", From::fixed, "#000000"},
                     {"背景颜色", From::fixed, "#FFFFFF"}}),
      // rectangle bar
      with_geometry({"名称", From::kind_word_tag},
                    {{"可视", From::visible}, {"颜色", From::fixed, "#FFFFFF"}}),
  };
  return kRows[kind_index(kind)];
}

Text row_value(ComponentKind kind, const RowSpec& row_spec, const ComponentValues& v) {
  switch (row_spec.from) {
    case From::fixed: return gb(row_spec.fixed);
    case From::kind_word: return kind_word(kind);
    case From::kind_word_tag: return kind_word(kind) + std::to_string(v.number);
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

constexpr int kBlack = 0;
constexpr int kWhiteColour = 16777215;

}  // namespace

std::vector<GridRow> component_property_rows(ComponentKind kind, const ComponentValues& values) {
  std::vector<GridRow> rows{{GB("属性"), GB("属性值")}};
  for (const RowSpec& row_spec : row_specs(kind)) rows.push_back({gb(row_spec.caption), row_value(kind, row_spec, values)});
  return rows;
}

const std::vector<EditorSetting>& component_property_editors(ComponentKind kind) {
  static const std::vector<EditorSetting> kEditors[kComponentKindCount] = {
      {},                                                // label
      {{main_window::kButtonTypeCombo, 8, "普通按钮"}},               // button
      {{main_window::kInputModeCombo, 7, "单行输入"}},               // edit box
      {{main_window::kPictureLabel, 8}},                             // picture box
      {},                                                // radio button
      {},                                                // check box
      {{main_window::kComboItemsLabel, 7}},                       // combo box
      {{main_window::kStyleCombo, 10, "正常面板"}, {main_window::kAutoPlayCombo, 11, "真"}, {main_window::kLoopCombo, 12, "假"},
       {main_window::kHiddenCombo, 13, "假"}, {main_window::kMovieAddressLabel, 7}},  // player
      {{main_window::kFontCombo, 8, "默认"}, {main_window::kFontSizeCombo, 9, "默认"},
       {main_window::kTextColourPicker, 7, "", kBlack}},  // text box
      {{main_window::kBorderColourPicker, 13, "", kBlack}, {main_window::kTopLeftColourPicker, 14, "", kBlack},
       {main_window::kBottomRightColourPicker, 15, "", kBlack}, {main_window::kBackColourPicker, 16, "", kWhiteColour}},  // table
      {{main_window::kBarColourPicker, 7, "", kWhiteColour}},  // rectangle bar
  };
  return kEditors[kind_index(kind)];
}

Text property_row_caption(ComponentKind kind, int row) {
  const std::vector<RowSpec>& rows = row_specs(kind);
  if (row < 1 || row > static_cast<int>(rows.size())) return {};
  return gb(rows[static_cast<size_t>(row - 1)].caption);
}

namespace {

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
    for (int field = 11; field <= 13; ++field) t.push_back({field, To::row, field - 1});
    for (int field = 14; field <= 17; ++field) t.push_back({field, To::row_colour, field - 1});
    t.push_back({14, To::editor_colour, 0, main_window::kBorderColourPicker, kBlack});
    t.push_back({15, To::editor_colour, 0, main_window::kTopLeftColourPicker, kBlack});
    t.push_back({16, To::editor_colour, 0, main_window::kBottomRightColourPicker, kBlack});
    t.push_back({17, To::editor_colour, 0, main_window::kBackColourPicker, kWhiteColour});
    return t;
  }();
  static const std::vector<FieldTarget> kTargets[kComponentKindCount] = {
      // label
      {{10, To::row, 8}},
      // button
      {{10, To::editor_text, 0, main_window::kButtonTypeCombo}},
      // edit box
      {{8, To::editor_text, 0, main_window::kInputModeCombo}, {9, To::row, 8}, {10, To::row, 9}},
      // picture box
      {{8, To::row, 7}, {9, To::row, 8}, {10, To::row, 9}},
      // radio button, check box: the grid shows the component alone
      {},
      {},
      // combo box
      {{8, To::row, 8}},
      // player
      {{8, To::row, 7}, {9, To::row, 8}, {10, To::row, 9},
       {11, To::editor_text, 0, main_window::kStyleCombo}, {12, To::editor_text, 0, main_window::kAutoPlayCombo},
       {13, To::editor_text, 0, main_window::kLoopCombo}, {14, To::editor_text, 0, main_window::kHiddenCombo}},
      // text box
      {{8, To::row_colour, 7}, {8, To::editor_colour, 0, main_window::kTextColourPicker, kBlack},
       {9, To::editor_text, 0, main_window::kFontCombo}, {10, To::editor_text, 0, main_window::kFontSizeCombo}},
      // table
      table_targets,
      // rectangle bar
      {{8, To::row_colour, 7}, {8, To::bar_colour, 0, main_window::kBarColourPicker, kWhiteColour}},
  };
  return kTargets[kind_index(kind)];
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
        if (t.to == To::bar_colour && f.is_live(component)) f.set_int(component, Prop::back_colour, colour);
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
  state().grid_target = {kind_index(kind), ref};
  const std::vector<GridRow> rows = component_property_rows(kind, values);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    f.set_grid_cell(grid, row, 0, rows[row].caption);
    f.set_grid_cell(grid, row, 1, rows[row].value);
  }
  hide_property_editors(f);
  for (const EditorSetting& e : component_property_editors(kind)) {
    const ComponentRef editor = ui::main_control(f, e.control);
    if (!e.text.empty()) f.set_text(editor, Prop::caption, gb(e.text));
    if (e.colour >= 0) f.set_int(editor, Prop::colour, e.colour);
  }
  // The values the component was given, so that an edit rebuilds its
  // record from them and not from the defaults.
  const std::vector<Text>& records = state().design.records_of(kind);
  const int at = find_design_record(records, component_name(kind, values.number));
  if (at >= 0) show_record_in_grid(f, kind, ref, design_record_fields(records[static_cast<size_t>(at)]));
  for (const EditorSetting& e : component_property_editors(kind))
    ui::set_visible(f, ui::main_control(f, e.control), true);
}

std::optional<ShownComponent> shown_component(Forms& f) {
  const GridTarget& t = state().grid_target;
  if (t.is_page() || t.kind >= kComponentKindCount || !f.is_live(t.ref)) return std::nullopt;
  return ShownComponent{static_cast<ComponentKind>(t.kind), t.ref};
}

}  // namespace corvane::properties
