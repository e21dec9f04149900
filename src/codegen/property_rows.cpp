#include "codegen/property_rows.h"

#include <array>

#include "model/kind_descriptor.h"

namespace corvane::patching {
namespace {

Row rule_row(PatchProperty p, const char* grid_row, Literal key) {
  return {p, grid_row, Edit::key, {}, std::move(key), Term::px, ValueForm::plain};
}

Row tag_row(PatchProperty p, const char* grid_row, const Literal& marker, Literal key, Term term = Term::attribute,
            ValueForm value = ValueForm::attribute) {
  return {p, grid_row, Edit::key, marker, std::move(key), term, value};
}

std::vector<Row> position_rows() {
  return {rule_row(PatchProperty::left, "左边", lit("左边:", "left:")),
          rule_row(PatchProperty::top, "上边", lit("上边:", "top:"))};
}

std::vector<Row> with(std::vector<Row> rows, std::initializer_list<Row> more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

std::vector<Row> rule_geometry_rows() {
  return with(position_rows(), {rule_row(PatchProperty::width, "宽度", lit("宽度:", "width:")),
                                rule_row(PatchProperty::height, "高度", lit("高度:", "height:"))});
}

// Width and height as style lengths of the tag lines holding `marker`.
std::vector<Row> style_size_rows(const Literal& marker) {
  return with(position_rows(),
              {tag_row(PatchProperty::width, "宽度", marker, lit("宽度:", "width:"), Term::px, ValueForm::plain),
               tag_row(PatchProperty::height, "高度", marker, lit("高度:", "height:"), Term::px, ValueForm::plain)});
}

// Width and height as attributes of the tag lines holding `marker`.
std::vector<Row> attribute_size_rows(const Literal& marker) {
  return with(position_rows(), {tag_row(PatchProperty::width, "宽度", marker, lit("宽度=", "width=")),
                                tag_row(PatchProperty::height, "高度", marker, lit("高度=", "height="))});
}

}  // namespace

const EditBoxMarkers& edit_box_markers() {
  static const EditBoxMarkers m;
  return m;
}

// Indexed by PropertyRows.
const KindTable& kind_table(ComponentKind kind) {
  static const std::array<KindTable, kPropertyRowsCount> tables = [] {
    std::array<KindTable, kPropertyRowsCount> t{};
    auto at = [&](PropertyRows r) -> KindTable& { return t[static_cast<size_t>(r)]; };
    const Literal link_marker = lit("<链接 ", "<A ");
    const Literal link_key = lit("超链接=", "href=");

    KindTable& label = at(PropertyRows::label);
    label.has_block = true;
    label.chinese = label.english = {false, true, false};
    label.rows = with(rule_geometry_rows(),
                      {{PatchProperty::caption, "标题", Edit::label_caption, link_marker, {}, Term::attribute,
                        ValueForm::text, true},
                       {PatchProperty::link, "超链接", Edit::label_link, link_marker, link_key, Term::attribute,
                        ValueForm::quoted}});

    KindTable& button = at(PropertyRows::button);
    const Literal input = edit_box_markers().input;
    button.has_block = true;
    button.chinese = button.english = {false, true, false};
    button.rows = with(style_size_rows(input),
                       {tag_row(PatchProperty::caption, "标题", input, lit("标题=", "value=")),
                        {PatchProperty::button_type, "按钮类型", Edit::button_type, input, {}, Term::attribute,
                         ValueForm::button_type}});

    KindTable& edit_box = at(PropertyRows::edit_box);
    const Literal area_opener = lit("<文字区块 ", "<TEXTAREA ", false);
    edit_box.has_block = true;
    edit_box.chinese = edit_box.english = {false, false, true};
    edit_box.rows = with(position_rows(),
                         {{PatchProperty::width, "宽度", Edit::edit_box_size, {}, lit("宽度:", "width:"), Term::px,
                           ValueForm::plain},
                          {PatchProperty::height, "高度", Edit::edit_box_size, {}, lit("高度:", "height:"), Term::px,
                           ValueForm::plain},
                          {PatchProperty::input_mode, "方式", Edit::input_mode, {}, {}, Term::attribute,
                           ValueForm::input_mode},
                          {PatchProperty::rows, "行数", Edit::area_key, area_opener, lit("行数=", "rows=", false),
                           Term::blank, ValueForm::attribute},
                          {PatchProperty::columns, "列数", Edit::area_key, area_opener, lit("列数=", "cols=", false),
                           Term::blank, ValueForm::attribute}});

    KindTable& picture = at(PropertyRows::picture_box);
    const Literal image = lit("<图片 ", "<IMG ");
    picture.has_block = true;
    picture.chinese = picture.english = {false, false, true};
    picture.rows = with(attribute_size_rows(image),
                        {tag_row(PatchProperty::description, "说明", image, lit("说明=", "alt=")),
                         tag_row(PatchProperty::picture_path, "路径", image, lit("路径=", "src="), Term::attribute,
                                 ValueForm::quoted),
                         {PatchProperty::link, "超链接", Edit::picture_link, link_marker, link_key, Term::attribute,
                          ValueForm::quoted}});

    at(PropertyRows::choice_box).rows = rule_geometry_rows();

    KindTable& combo = at(PropertyRows::combo_box);
    combo.has_block = true;
    combo.chinese = {true, false, true};
    combo.english = {false, true, false};
    combo.rows = with(style_size_rows(lit("<组合框 ", "<SELECT ")),
                      {tag_row(PatchProperty::caption, "标题", lit("<选项 ", "<OPTION "), lit("标题=", "value="))});

    KindTable& player = at(PropertyRows::player);
    const Literal media = lit("<多媒体 ", "<EMBED ");
    player.has_block = true;
    player.chinese = {true, false, true};
    player.english = {false, false, true};
    player.rows = with(
        attribute_size_rows(media),
        {tag_row(PatchProperty::media_path, "路径：", media, lit("路径=", "src="), Term::attribute, ValueForm::quoted),
         tag_row(PatchProperty::start_time, "开始时间", media, lit("开始时间=", "starttime=")),
         tag_row(PatchProperty::volume, "音量", media, lit("音量=", "volume=")),
         tag_row(PatchProperty::control_style, "风格", media, lit("风格=", "controls="), Term::attribute,
                 ValueForm::control_style),
         tag_row(PatchProperty::autostart, "自动播放", media, lit("自动播放=", "autostart="), Term::attribute,
                 ValueForm::truth),
         tag_row(PatchProperty::loop, "循环播放", media, lit("循环播放=", "loop="), Term::attribute, ValueForm::truth),
         {PatchProperty::hidden, "隐藏画面", Edit::flag, media, lit("隐藏画面=", "hidden="), Term::attribute,
          ValueForm::truth}});

    KindTable& text_box = at(PropertyRows::text_box);
    const Literal font = lit("<设置文字 ", "<FONT ");
    text_box.has_block = true;
    text_box.chinese = {true, false, true};
    text_box.english = {true, true, true};
    text_box.rows = with(rule_geometry_rows(), {tag_row(PatchProperty::text_colour, "颜色", font, lit("颜色=", "color=")),
                                                tag_row(PatchProperty::font_face, "字体", font, lit("字体=", "face=")),
                                                tag_row(PatchProperty::font_size, "大小", font, lit("大小=", "size="))});

    KindTable& table = at(PropertyRows::table);
    const Literal grid = lit("<表格 ", "<TABLE ");
    table.has_block = true;
    table.chinese = {true, false, true};
    table.english = {false, true, true};
    table.rows = with(attribute_size_rows(grid),
                      {tag_row(PatchProperty::border, "边框", grid, lit("边框=", "border=")),
                       tag_row(PatchProperty::cell_spacing, "间距", grid, lit("间距=", "cellspacing=")),
                       tag_row(PatchProperty::frame_spacing, "距离", grid, lit("距离=", "framespacing=")),
                       tag_row(PatchProperty::border_colour, "边框颜色", grid, lit("边框颜色=", "bordercolor=")),
                       tag_row(PatchProperty::light_border_colour, "左上颜色", grid,
                               lit("左上颜色=", "bordercolorlight=")),
                       tag_row(PatchProperty::dark_border_colour, "右下颜色", grid, lit("右下颜色=", "bordercolordark=")),
                       tag_row(PatchProperty::background_colour, "背景颜色", grid, lit("背景颜色=", "bgcolor="))});

    at(PropertyRows::rectangle_bar).rows =
        with(rule_geometry_rows(), {{PatchProperty::background_colour, "颜色", Edit::key, {},
                                     lit("背景颜色:", "background-color:"), Term::semicolon, ValueForm::plain}});
    return t;
  }();
  return tables[static_cast<size_t>(kind_descriptor(kind).code.properties)];
}

}  // namespace corvane::patching
