// What one property of a component kind, or of the page, is: its caption in
// the property grid, where the grid takes its value from, the text a new one
// starts with, the editor control laid over its row and its key in the code
// records. Each kind lists its properties once (model/kind_table.h); the
// grid's rows, the design records' fields and the editors' rows follow from
// that list.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

// Every property any kind or the page shows in the grid. A property a kind
// lacks has no row there and no field in its record.
enum class Property : uint8_t {
  name,                 // "名称"
  left,                 // "左边"
  top,                  // "上边"
  width,                // "宽度"
  height,               // "高度"
  caption,              // "标题": a caption, a combo box's title, the page's title
  visible,              // "可视"
  link,                 // "超链接" of a label or picture box
  button_type,          // "按钮类型"
  input_mode,           // "方式" of an edit box
  rows,                 // "行数" of an edit box's text area
  columns,              // "列数" of an edit box's text area
  items,                // "项目" of a combo box
  description,          // "说明" of a picture box
  picture_path,         // "路径" of a picture box; the page's "背景图片"
  media_path,           // "路径：" of a player
  start_time,           // "开始时间"
  volume,               // "音量"
  control_style,        // "风格"
  autostart,            // "自动播放"
  loop,                 // "循环播放"
  hidden,               // "隐藏画面"
  text_colour,          // "颜色" of a text box
  font_face,            // "字体"
  font_size,            // "大小"
  row_height,           // "行高" of a table
  column_width,         // "列宽"
  row_count,            // "行数" of a table
  column_count,         // "列数" of a table
  border,               // "边框"
  cell_spacing,         // "间距"
  frame_spacing,        // "距离"
  border_colour,        // "边框颜色"
  light_border_colour,  // "左上颜色"
  dark_border_colour,   // "右下颜色"
  background_colour,    // "背景颜色" of a table and the page; "颜色" of a rectangle bar
  window_class,         // "窗口类名" of the page
};

// Where the grid's value cell of a property comes from when the grid is
// filled.
enum class From : uint8_t {
  // The description's `initial` text; the cell stays empty under a choice
  // box, whose text it is instead.
  initial,
  kind_word,         // "标签"
  kind_word_number,  // "编辑框3"
  left,
  top,
  width,
  height,
  caption,
  visible,  // "真" or "假"
  row_height,
  column_width,
  row_count,
  column_count,
};

// The editor controls laid over the grid's value cells; each serves one
// property of one kind (or of the page).
enum class GridEditor : uint8_t {
  none,
  input_mode,
  button_type,
  style,
  auto_play,
  loop,
  hidden,
  font,
  font_size,
  text_colour,
  bar_colour,
  border_colour,
  top_left_colour,
  bottom_right_colour,
  back_colour,
  page_colour,
  picture_file,
  movie_file,
  background_file,
  combo_items,
};
inline constexpr int kGridEditorCount = 20;

// What an editor control is: a choice box (its text is the value), a colour
// picker (the row shows its colour text, the record keeps the colour too), a
// label that chooses a file for the row, or one that opens a dialog.
enum class EditorRole : uint8_t { none, choice, colour, file, dialog };

constexpr EditorRole editor_role(GridEditor e) {
  switch (e) {
    case GridEditor::none: return EditorRole::none;
    case GridEditor::input_mode:
    case GridEditor::button_type:
    case GridEditor::style:
    case GridEditor::auto_play:
    case GridEditor::loop:
    case GridEditor::hidden:
    case GridEditor::font:
    case GridEditor::font_size: return EditorRole::choice;
    case GridEditor::text_colour:
    case GridEditor::bar_colour:
    case GridEditor::border_colour:
    case GridEditor::top_left_colour:
    case GridEditor::bottom_right_colour:
    case GridEditor::back_colour:
    case GridEditor::page_colour: return EditorRole::colour;
    case GridEditor::picture_file:
    case GridEditor::movie_file:
    case GridEditor::background_file: return EditorRole::file;
    case GridEditor::combo_items: return EditorRole::dialog;
  }
  return EditorRole::none;
}

// A property's key in the code records (" key=value"), UTF-8; an empty
// English key writes the Chinese one in both modes.
struct CodeKey {
  std::string_view chinese, english;
};

struct PropertyDescription {
  Property property;
  std::string_view caption;  // the grid's column 0, UTF-8
  From from = From::initial;
  // A new component's value, UTF-8: the grid's cell (From::initial), the
  // design record's field and the editor's starting text.
  std::string_view initial = {};
  // A pasted component's value where it differs from a placed one's.
  std::string_view initial_pasted = {};
  GridEditor editor = GridEditor::none;
  // Whether the design record keeps it; its field number then follows from
  // its place among the kind's kept properties.
  bool kept = true;
  CodeKey code = {};
  // Starting an edit of its row beeps: the value applies nothing.
  bool beeps = false;
  // A plain attribute of the kind's element tag: the element writers write
  // its code record field (" key=value", the value escaped as any attribute
  // value) after the tag's own attributes, in list order, and its patch row
  // edits the key in the tag's lines.
  bool tag_attribute = false;
};

// The text a fill writes into the value cell of a From::initial row.
constexpr std::string_view initial_cell(const PropertyDescription& d) {
  return editor_role(d.editor) == EditorRole::choice ? std::string_view() : d.initial;
}

// The grid rows every kind and the page give alike (row 0 is the header).
inline constexpr int kHeaderRow = 0;
inline constexpr int kNameRow = 1;
inline constexpr int kLeftRow = 2;
inline constexpr int kTopRow = 3;
inline constexpr int kWidthRow = 4;
inline constexpr int kHeightRow = 5;

// The height of a grid row, which the editor controls are placed by.
inline constexpr int kPropertyGridRowHeight = 20;

// A design record's name and window handle stand in fields 1 and 2; the
// kept properties follow from field 3.
inline constexpr int kFirstPropertyField = 3;

}  // namespace corvane
