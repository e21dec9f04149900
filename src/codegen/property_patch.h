// One property edit of a design component, or of the page, carried into the
// page source in place: the value of the property's key in the component's
// style rule or in the tag lines of its element block is replaced, and a
// few edits insert or drop whole lines (a button's form line, a link around
// a label or picture, an edit box's text area). The page is never
// regenerated, so hand-written code around the component survives.
//
// The property grid hands over a PatchRequest: which property changed and
// its new value as the grid's cell or editor control shows it. The handler
// entry is properties/property_patch.h:
//
//   patch_component_source(forms, kind, ref, {PatchProperty::caption, gb("确定")});
//   patch_page_source_property(forms, {PatchProperty::background_colour, gb("#FF0000")});
//
// patch_property_of_row gives the property of a grid row by its caption
// (column 0), for the kinds that carry that row into the page source.
//
// Chinese mode writes Chinese keys and finds the English keys and tags of a
// page written in English as well (an English key it edits gives way to the
// Chinese one); English mode knows the English forms only. Keys and names
// are found whole, as everywhere in the line engine.
//
// Values are written safely: CR and LF are dropped; an attribute value that
// holds a blank, ">", a double quote or "=" is written in double quotes
// (a double quote inside as &quot;), and paths and link addresses always
// are; an old value in quotes ends at its closing quote. A key with no end
// after it in its line leaves the line as it is.
#pragma once

#include <optional>
#include <string_view>

#include "codegen/records.h"
#include "codegen/source_lines.h"
#include "common/text.h"
#include "model/kinds.h"

namespace corvane {

// What changed. The grid rows named are those of the kinds that carry it.
enum class PatchProperty {
  left,                 // "左边"
  top,                  // "上边"
  width,                // "宽度"
  height,               // "高度"
  caption,              // "标题": a label's or button's caption, a combo box's title
  link,                 // "超链接": a label's or picture box's link address
  button_type,          // "按钮类型": "普通按钮", "提交按钮" or "撤销按钮"
  input_mode,           // "方式" of an edit box: "单行输入", "密码方式" or "多行输入"
  rows,                 // "行数" of an edit box's text area
  columns,              // "列数" of an edit box's text area
  description,          // "说明" of a picture box
  picture_path,         // "路径" of a picture box; the page's "背景图片"
  media_path,           // "路径：" of a player
  start_time,           // "开始时间"
  volume,               // "音量"
  control_style,        // "风格": "正常面板", "较小面板", "播放按钮", ...
  autostart,            // "自动播放": "真" or "假"
  loop,                 // "循环播放": "真" or "假"
  hidden,               // "隐藏画面": "真" or "假"; the attribute stands only while true
  text_colour,          // "颜色" of a text box
  font_face,            // "字体"
  font_size,            // "大小"
  border,               // "边框" of a table
  cell_spacing,         // "间距"
  frame_spacing,        // "距离"
  border_colour,        // "边框颜色"
  light_border_colour,  // "左上颜色"
  dark_border_colour,   // "右下颜色"
  background_colour,    // "背景颜色" of a table and the page; "颜色" of a rectangle bar
};

// One property edit. `value` is the GB2312 text of the grid's value cell or
// of the editor control laid over it, unquoted, in the grid's own words
// ("真", "提交按钮", "正常面板"): English mode writes the English word of a
// fixed choice ("true", "Submit", "console") and ignores a word outside the
// choice's list.
struct PatchRequest {
  PatchProperty property = PatchProperty::left;
  Text value;
};

// The grid's cells that two edits read besides the request, as they stand
// when the edit is made: a button's caption (row 6) for a type change, and
// an edit box's rows and columns (rows 8 and 9) for the switch to
// multi-line input.
struct PatchCells {
  Text caption;
  Text rows;
  Text columns;
};

// The property a grid row carries into the page source for `kind`, by the
// row's caption (GB2312); nullopt for a row that changes no code (名称,
// 可视, 项目, a table's 行高 ...).
std::optional<PatchProperty> patch_property_of_row(ComponentKind kind, std::string_view row_caption);

// The edit of component `name` (its code name: a radio button's or check
// box's, found as name_in_page finds it, else kind word and number) in the page
// `lines` of `mode`. Empty when the kind carries no such property, for a
// choice word outside its list, and for an edit that has nothing to do (the
// switch to multi-line input of an edit box that has a text area, its rows
// or columns without one). Otherwise the page also ends with CR LF
// afterwards, whether or not the component's code was found.
PagePatch patch_component_property(const PageLines& lines, ComponentKind kind, PageMode mode,
                                   std::string_view name, const PatchRequest& request,
                                   const PatchCells& cells = {});

// The page's own edit: the background colour or picture (background_colour,
// picture_path) in the page's body line ("<内容", "<BODY"), the attribute
// replaced where it stands or added after the tag's name (a picture after
// the colour). Empty for another property and for a page without a body
// line.
PagePatch patch_page_property(const PageLines& lines, PageMode mode, const PatchRequest& request);

}  // namespace corvane
