// Each component kind's properties, and the page's, in grid order: row n of
// the property grid shows the kind's n-th property (row 0 is the header),
// and the properties its design record keeps stand in its fields from 3 on
// in the same order. The lookups below are constant, so a writer takes a
// row or a field number once when it is compiled, and the checks at the end
// fail the build on a list that breaks the grid's or the records' rules.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "model/kinds.h"
#include "model/properties.h"

namespace corvane {

namespace kind_properties {

using P = Property;
using E = GridEditor;
using D = PropertyDescription;

// The name row shows the kind word (with the number for most kinds) and
// applies nothing; the geometry rows follow it in every kind.
inline constexpr D kLeft{P::left, "左边", From::left, {}, {}, E::none, true, {"左边", "left"}};
inline constexpr D kTop{P::top, "上边", From::top, {}, {}, E::none, true, {"上边", "top"}};
inline constexpr D kWidth{P::width, "宽度", From::width, {}, {}, E::none, true, {"宽度", "width"}};
inline constexpr D kHeight{P::height, "高度", From::height, {}, {}, E::none, true, {"高度", "height"}};
inline constexpr D kNumberedName{P::name, "名称", From::kind_word_number, {}, {}, E::none, false, {}, true};
inline constexpr D kCaption{P::caption, "标题", From::caption, {}, {}, E::none, true, {"标题", ""}};
inline constexpr D kVisible{P::visible, "可视", From::visible, {}, {}, E::none, true, {"可视", ""}, true};

// A property the element writers write as a plain attribute of the kind's
// tag, keyed by its code keys (PropertyDescription::tag_attribute).
constexpr D tag_attribute(D d) {
  d.tag_attribute = true;
  return d;
}

inline constexpr D kLabel[] = {
    {P::name, "名称", From::kind_word, {}, {}, E::none, true, {"名称", ""}, true},
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kCaption,
    kVisible,
    {P::link, "超链接", From::initial, "XXX", {}, E::none, true, {"网页地址", ""}},
};
inline constexpr D kButton[] = {
    {P::name, "名称", From::kind_word, {}, {}, E::none, true, {"名称", ""}, true},
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kCaption,
    kVisible,
    // The cell stays empty under its choice box.
    {P::button_type, "按钮类型", From::initial, "普通按钮", {}, E::button_type, true, {"按钮类型", ""}},
};
inline constexpr D kEditBox[] = {
    kNumberedName,
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kVisible,
    {P::input_mode, "方式", From::initial, "单行输入", {}, E::input_mode, true, {"输入方式", ""}},
    {P::rows, "行数", From::initial, "1", {}, E::none, true, {"行数", "rows"}},
    {P::columns, "列数", From::initial, "10", {}, E::none, true, {"列数", "cols"}},
};
inline constexpr D kPictureBox[] = {
    kNumberedName,
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kVisible,
    {P::description, "说明", From::initial, "XXX", {}, E::none, true, {"说明", "alt"}},
    {P::picture_path, "路径", From::initial, "XXX", {}, E::picture_file, true, {"路径", "src"}},
    {P::link, "超链接", From::initial, "XXX", {}, E::none, true, {"网页地址", ""}},
};
// Radio buttons and check boxes: the record keeps no name-row value.
inline constexpr D kChoiceBox[] = {
    {P::name, "名称", From::kind_word, {}, {}, E::none, false, {}, true},
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kCaption,
    kVisible,
};
inline constexpr D kComboBox[] = {
    kNumberedName,
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kVisible,
    // The items live in their own list, edited through a dialog.
    {P::items, "项目", From::initial, {}, {}, E::combo_items, false},
    {P::caption, "标题", From::initial, "无标题", "项目1", E::none, true, {"标题", "value"}},
};
inline constexpr D kPlayer[] = {
    kNumberedName,
    kLeft,
    kTop,
    kWidth,
    kHeight,
    // Its visibility row does not beep.
    {P::visible, "可视", From::visible, {}, {}, E::none, true, {"可视", ""}},
    {P::media_path, "路径：", From::initial, "媒体地址", {}, E::movie_file, true, {"路径", "src"}},
    {P::start_time, "开始时间", From::initial, "1", {}, E::none, true, {"开始时间", "starttime"}},
    {P::volume, "音量", From::initial, "20", {}, E::none, true, {"音量", "volume"}},
    {P::control_style, "风格", From::initial, "正常面板", {}, E::style, true, {"风格", "controls"}},
    {P::autostart, "自动播放", From::initial, "真", {}, E::auto_play, true, {"自动播放", "autostart"}},
    {P::loop, "循环播放", From::initial, "假", {}, E::loop, true, {"循环播放", "loop"}},
    {P::hidden, "隐藏画面", From::initial, "假", {}, E::hidden, true, {"隐藏画面", "hidden"}},
};
inline constexpr D kTextBox[] = {
    kNumberedName,
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kVisible,
    {P::text_colour, "颜色", From::initial, "#000000", {}, E::text_colour, true, {"颜色", "color"}},
    tag_attribute({P::font_face, "字体", From::initial, "默认", {}, E::font, true, {"字体", "face"}}),
    tag_attribute({P::font_size, "大小", From::initial, "默认", {}, E::font_size, true, {"大小", "size"}}),
};
// No visibility row.
inline constexpr D kTable[] = {
    kNumberedName,
    kLeft,
    kTop,
    kWidth,
    kHeight,
    {P::row_height, "行高", From::row_height, {}, {}, E::none, true, {"行高", ""}},
    {P::column_width, "列宽", From::column_width, {}, {}, E::none, true, {"列宽", ""}},
    {P::row_count, "行数", From::row_count, {}, {}, E::none, true, {"行数", ""}},
    {P::column_count, "列数", From::column_count, {}, {}, E::none, true, {"列数", ""}},
    {P::border, "边框", From::initial, "1", {}, E::none, true, {"边框", "border"}},
    {P::cell_spacing, "间距", From::initial, "1", {}, E::none, true, {"间距", "cellspacing"}},
    {P::frame_spacing, "距离", From::initial, "1", {}, E::none, true, {"距离", "framespacing"}},
    {P::border_colour, "边框颜色", From::initial, "#000000", {}, E::border_colour, true, {"边框颜色", "bordercolor"}},
    {P::light_border_colour,
     "左上颜色",
     From::initial,
     "#000000",
     {},
     E::top_left_colour,
     true,
     {"左上颜色", "bordercolorlight"}},
    {P::dark_border_colour,
     "右下颜色",
     From::initial,
     "#000000",
     {},
     E::bottom_right_colour,
     true,
     {"右下颜色", "bordercolordark"}},
    {P::background_colour,
     "背景颜色",
     From::initial,
     "#FFFFFF",
     "#000000",
     E::back_colour,
     true,
     {"背景颜色", "bgcolor"}},
};
inline constexpr D kRectangleBar[] = {
    kNumberedName,
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kVisible,
    {P::background_colour,
     "颜色",
     From::initial,
     "#FFFFFF",
     "#000000",
     E::bar_colour,
     true,
     {"背景颜色", "background-color"}},
};

// The page's rows; page_properties fills their values from the canvas.
inline constexpr D kPage[] = {
    {P::name, "名称", From::initial, "窗口", {}, E::none, false, {}, true},
    kLeft,
    kTop,
    kWidth,
    kHeight,
    {P::caption, "标题", From::caption, {}, {}, E::none, false},
    {P::visible, "可视", From::visible, {}, {}, E::none, false, {}, true},
    {P::background_colour, "背景颜色", From::initial, {}, {}, E::page_colour, false},
    {P::picture_path, "背景图片", From::initial, {}, {}, E::background_file, false},
    {P::window_class, "窗口类名", From::initial, "窗口", {}, E::none, false, {}, true},
};

}  // namespace kind_properties

using PropertyList = std::span<const PropertyDescription>;

// Indexed by kind.
inline constexpr std::array<PropertyList, kComponentKindCount> kKindProperties = {{
    kind_properties::kLabel,
    kind_properties::kButton,
    kind_properties::kEditBox,
    kind_properties::kPictureBox,
    kind_properties::kChoiceBox,
    kind_properties::kChoiceBox,
    kind_properties::kComboBox,
    kind_properties::kPlayer,
    kind_properties::kTextBox,
    kind_properties::kTable,
    kind_properties::kRectangleBar,
}};
inline constexpr PropertyList kPageProperties = kind_properties::kPage;

constexpr PropertyList kind_properties_of(ComponentKind kind) { return kKindProperties[kind_index(kind)]; }

// The grid's rows, header included: one more than the longest list.
inline constexpr int kPropertyGridRowCount = [] {
  size_t longest = kPageProperties.size();
  for (PropertyList l : kKindProperties) longest = l.size() > longest ? l.size() : longest;
  return static_cast<int>(longest) + 1;
}();

// The grid row of `p` in `list`, or -1.
constexpr int grid_row(PropertyList list, Property p) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].property == p) return static_cast<int>(i) + 1;
  return -1;
}
constexpr int grid_row(ComponentKind kind, Property p) { return grid_row(kind_properties_of(kind), p); }
constexpr int page_row(Property p) { return grid_row(kPageProperties, p); }

// The description on grid row `row` of `list`, or nullptr.
constexpr const PropertyDescription* at_row(PropertyList list, int row) {
  return row >= 1 && row <= static_cast<int>(list.size()) ? &list[static_cast<size_t>(row - 1)] : nullptr;
}
constexpr const PropertyDescription* at_row(ComponentKind kind, int row) {
  return at_row(kind_properties_of(kind), row);
}

// The description of `p` for `kind`, or nullptr when the kind lacks it.
constexpr const PropertyDescription* find_property(ComponentKind kind, Property p) {
  return at_row(kind, grid_row(kind, p));
}
constexpr bool has_property(ComponentKind kind, Property p) { return grid_row(kind, p) > 0; }

// The design-record field (counted from 1) that keeps `p`, or -1.
constexpr int record_field(ComponentKind kind, Property p) {
  int field = kFirstPropertyField;
  for (const PropertyDescription& d : kind_properties_of(kind)) {
    if (d.property == p) return d.kept ? field : -1;
    if (d.kept) ++field;
  }
  return -1;
}

// How many of a kind's properties are plain attributes of its tag.
constexpr int tag_attribute_count(ComponentKind kind) {
  int count = 0;
  for (const PropertyDescription& d : kind_properties_of(kind)) count += d.tag_attribute ? 1 : 0;
  return count;
}

// The number of fields of a kind's design record, name and handle included.
constexpr int design_record_field_count(ComponentKind kind) {
  int count = kFirstPropertyField - 1;
  for (const PropertyDescription& d : kind_properties_of(kind)) count += d.kept ? 1 : 0;
  return count;
}

// The kind and property an editor control serves (no kind: the page), and
// the grid row it lies over.
struct EditorTarget {
  std::optional<ComponentKind> kind;
  Property property = Property::name;
  int row = -1;
};
constexpr EditorTarget editor_target(GridEditor e) {
  for (size_t i = 0; i < kPageProperties.size(); ++i)
    if (kPageProperties[i].editor == e) return {std::nullopt, kPageProperties[i].property, static_cast<int>(i) + 1};
  for (ComponentKind k : kAllComponentKinds) {
    const PropertyList l = kind_properties_of(k);
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i].editor == e) return {k, l[i].property, static_cast<int>(i) + 1};
  }
  return {};
}

// The property whose row has caption `caption` (UTF-8) for `kind`.
constexpr std::optional<Property> property_of_caption(ComponentKind kind, std::string_view caption) {
  for (const PropertyDescription& d : kind_properties_of(kind))
    if (d.caption == caption) return d.property;
  return std::nullopt;
}

// --- Checks on the lists ----------------------------------------------------

namespace kind_properties {

constexpr bool starts_with_name_and_geometry(PropertyList l) {
  return l.size() >= kHeightRow && at_row(l, kNameRow)->property == P::name &&
         at_row(l, kLeftRow)->property == P::left && at_row(l, kTopRow)->property == P::top &&
         at_row(l, kWidthRow)->property == P::width && at_row(l, kHeightRow)->property == P::height;
}
constexpr bool each_property_once(PropertyList l) {
  for (size_t i = 0; i < l.size(); ++i)
    for (size_t j = i + 1; j < l.size(); ++j)
      if (l[i].property == l[j].property || l[i].caption == l[j].caption) return false;
  return true;
}
constexpr bool kept_ones_have_code_keys(PropertyList l) {
  for (const PropertyDescription& d : l)
    if (d.kept && d.code.chinese.empty()) return false;
  return true;
}
// A plain attribute of the tag is written from its record field under its
// key of each mode, bare unless it must be quoted: a colour field carries
// its picker's colour after the text, and a path is always quoted.
constexpr bool tag_attributes_are_plain(PropertyList l) {
  for (const PropertyDescription& d : l) {
    if (!d.tag_attribute) continue;
    const EditorRole role = editor_role(d.editor);
    if (!d.kept || d.code.chinese.empty() || d.code.english.empty()) return false;
    if (role != EditorRole::none && role != EditorRole::choice) return false;
  }
  return true;
}
// A choice box or colour picker starts from the initial text; a colour's
// starting text is a colour text, which the picker's colour falls back to.
constexpr bool editors_start_from_initial(PropertyList l) {
  for (const PropertyDescription& d : l) {
    const EditorRole role = editor_role(d.editor);
    if ((role == EditorRole::choice || role == EditorRole::colour) && d.from != From::initial) return false;
    if (role == EditorRole::colour && !d.initial.empty() && d.initial != "#000000" && d.initial != "#FFFFFF")
      return false;
  }
  return true;
}
constexpr int editor_uses(GridEditor e) {
  int uses = 0;
  for (const PropertyDescription& d : kPageProperties) uses += d.editor == e ? 1 : 0;
  for (ComponentKind k : kAllComponentKinds)
    for (const PropertyDescription& d : kind_properties_of(k)) uses += d.editor == e ? 1 : 0;
  return uses;
}
constexpr bool every_list(bool (*check)(PropertyList)) {
  if (!check(kPageProperties)) return false;
  for (PropertyList l : kKindProperties)
    if (!check(l)) return false;
  return true;
}
constexpr bool each_editor_serves_one_property() {
  for (int e = 1; e < kGridEditorCount; ++e)
    if (editor_uses(static_cast<GridEditor>(e)) != 1) return false;
  return true;
}
// Only the last kept property may differ when pasted: a paste rewrites the
// record's last field.
constexpr bool pasted_value_is_last_field(PropertyList l) {
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i].initial_pasted.empty()) continue;
    for (size_t j = i + 1; j < l.size(); ++j)
      if (l[j].kept) return false;
  }
  return true;
}

static_assert(every_list(starts_with_name_and_geometry), "rows 1 to 5 are the name and the geometry");
static_assert(every_list(each_property_once), "a property or a caption twice in one list");
static_assert(every_list(kept_ones_have_code_keys), "a kept property without a code key");
static_assert(every_list(tag_attributes_are_plain),
              "a tag attribute that is not kept, lacks a key or is no plain value");
static_assert(every_list(editors_start_from_initial), "an editor that does not start from its initial text");
static_assert(every_list(pasted_value_is_last_field), "a pasted value before the record's last field");
static_assert(each_editor_serves_one_property(), "an editor control serves one property of one kind");

}  // namespace kind_properties

}  // namespace corvane
