// The property grid filled for the page and for each component kind: the
// rows, the editor controls shown and the values they are given.
#include "properties/fill_properties.h"

#include "designer/surface_fixture.h"
#include "model/kind_descriptor.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

class PropertyGrid : public SurfaceTest {
 protected:
  // The grid's rows 0 to 16 as "caption=value" texts, up to the last row
  // with a caption.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (int row = 0; row < 17; ++row) {
      const Text caption = cell(row, 0);
      if (caption.empty()) break;
      out.push_back(utf8(caption) + "=" + utf8(cell(row, 1)));
    }
    return out;
  }
  std::vector<std::string_view> shown_editors() {
    std::vector<std::string_view> out;
    using namespace main_window;
    for (std::string_view name :
         {kPageColourPicker, kBackgroundLabel, kMovieAddressLabel, kBorderColourPicker, kTopLeftColourPicker,
          kBottomRightColourPicker, kBackColourPicker, kStyleCombo, kAutoPlayCombo, kLoopCombo, kHiddenCombo,
          kButtonTypeCombo, kInputModeCombo, kComboItemsLabel, kFontCombo, kFontSizeCombo, kPictureLabel,
          kBarColourPicker, kTextColourPicker}) {
      if (visible(main(name))) out.push_back(name);
    }
    return out;
  }
  std::string text_of(std::string_view name) { return utf8(forms_->get_text(main(name), Prop::caption)); }
};

using Rows = std::vector<std::string>;
using Editors = std::vector<std::string_view>;

// Every kind's rows for a component at (12, 34), 56 x 78, numbered 1.
TEST_F(PropertyGrid, EveryKindsRowsAndEditors) {
  struct Case {
    ComponentKind kind;
    Rows rows;  // after the header and the four geometry rows
    Editors editors;
  };
  const Case cases[] = {
      {ComponentKind::label, {"标题=标签1", "可视=真", "超链接=XXX"}, {}},
      {ComponentKind::button, {"标题=按钮1", "可视=真", "按钮类型="}, {main_window::kButtonTypeCombo}},
      {ComponentKind::edit_box, {"可视=真", "方式=", "行数=1", "列数=10"}, {main_window::kInputModeCombo}},
      {ComponentKind::picture_box, {"可视=真", "说明=XXX", "路径=XXX", "超链接=XXX"}, {main_window::kPictureLabel}},
      {ComponentKind::radio_button, {"标题=单选框1", "可视=真"}, {}},
      {ComponentKind::check_box, {"标题=选择框1", "可视=真"}, {}},
      {ComponentKind::combo_box, {"可视=真", "项目=", "标题=无标题"}, {main_window::kComboItemsLabel}},
      {ComponentKind::player,
       {"可视=真", "路径：=媒体地址", "开始时间=1", "音量=20", "风格=", "自动播放=", "循环播放=", "隐藏画面="},
       {main_window::kMovieAddressLabel, main_window::kStyleCombo, main_window::kAutoPlayCombo, main_window::kLoopCombo,
        main_window::kHiddenCombo}},
      {ComponentKind::text_box,
       {"可视=真", "颜色=#000000", "字体=", "大小="},
       {main_window::kFontCombo, main_window::kFontSizeCombo, main_window::kTextColourPicker}},
      {ComponentKind::rectangle_bar, {"可视=真", "颜色=#FFFFFF"}, {main_window::kBarColourPicker}},
  };
  start_design();
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(kind_word(c.kind)));
    const ComponentRef ref = put(c.kind, 12, 34, 56, 78);
    properties::fill_properties(*forms_, c.kind, ref);
    const bool bare = c.kind == ComponentKind::label || c.kind == ComponentKind::button ||
                      c.kind == ComponentKind::radio_button || c.kind == ComponentKind::check_box;
    Rows expected = {"属性=属性值", "名称=" + utf8(kind_word(c.kind)) + (bare ? "" : "1"),
                     "左边=12",     "上边=34",
                     "宽度=56",     "高度=78"};
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(shown_editors(), c.editors);
  }
  EXPECT_EQ(text_of(main_window::kButtonTypeCombo), "普通按钮");
  EXPECT_EQ(text_of(main_window::kInputModeCombo), "单行输入");
  EXPECT_EQ(text_of(main_window::kStyleCombo), "正常面板");
  EXPECT_EQ(text_of(main_window::kAutoPlayCombo), "真");
  EXPECT_EQ(text_of(main_window::kLoopCombo), "假");
  EXPECT_EQ(text_of(main_window::kHiddenCombo), "假");
  EXPECT_EQ(text_of(main_window::kFontCombo), "默认");
  EXPECT_EQ(text_of(main_window::kFontSizeCombo), "默认");
  EXPECT_EQ(get(main(main_window::kTextColourPicker), Prop::colour), 0);
  EXPECT_EQ(get(main(main_window::kBarColourPicker), Prop::colour), 16777215);
}

TEST_F(PropertyGrid, TableRowsComeFromTheGridComponent) {
  start_design();
  const ComponentRef table = put(ComponentKind::table, 5, 6, 200, 100);
  forms_->set_int(table, Prop::row_count, 3);
  forms_->set_int(table, Prop::column_count, 4);
  forms_->set_grid_row_height(table, -1, 21);
  forms_->set_grid_column_width(table, -1, 45);
  // An invisible table shows no visibility row at all.
  forms_->set_int(table, Prop::visible, 0);
  properties::fill_properties(*forms_, ComponentKind::table, table);
  EXPECT_EQ(rows(), (Rows{"属性=属性值", "名称=表格1", "左边=5", "上边=6", "宽度=200", "高度=100", "行高=21", "列宽=45",
                          "行数=3", "列数=4", "边框=1", "间距=1", "距离=1", "边框颜色=#000000", "左上颜色=#000000",
                          "右下颜色=#000000", "背景颜色=#FFFFFF"}));
  EXPECT_EQ(shown_editors(), (Editors{main_window::kBorderColourPicker, main_window::kTopLeftColourPicker,
                                      main_window::kBottomRightColourPicker, main_window::kBackColourPicker}));
  EXPECT_EQ(get(main(main_window::kBorderColourPicker), Prop::colour), 0);
  EXPECT_EQ(get(main(main_window::kBackColourPicker), Prop::colour), 16777215);
}

TEST_F(PropertyGrid, AComponentNoLongerAliveLeavesTheGridAlone) {
  start_design();
  const ComponentRef label = put(ComponentKind::label, 5, 6, 20, 10);
  forms_->destroy_control(label);
  const Rows before = rows();
  properties::fill_properties(*forms_, ComponentKind::label, label);
  EXPECT_EQ(rows(), before);
}

// The page's colour row shows the page's own colour (the canvas's, for a
// page without one yet), whatever pixel the screen has under the mouse; the
// canvas shows the page's colour as kept.
TEST_F(PropertyGrid, PageColourIsTheCanvasColour) {
  services_.set_screen_pixel(0x123456);
  start_design();
  const ComponentRef canvas = designer(designer_window::kCanvas);
  state().page_background_colour.reset();
  forms_->set_int(canvas, Prop::back_colour, 255 + 128 * 256);  // red 255, green 128
  properties::show_page_properties(*forms_);
  EXPECT_EQ(cell(8), "#FF8000");
  EXPECT_EQ(state().page_background_colour, (PageColour{gb("#FF8000"), 33023}));
  forms_->set_int(canvas, Prop::back_colour, 0);
  properties::show_page_properties(*forms_);
  EXPECT_EQ(cell(8), "#FF8000");
  EXPECT_EQ(get(canvas, Prop::back_colour), 33023);
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(visible(handle(n)));
  EXPECT_EQ(shown_editors(), (Editors{main_window::kPageColourPicker, main_window::kBackgroundLabel}));
}

// The facts each kind keeps in one place name the rows its fill writes: a
// captioned kind's caption is row 6, every warned row is the name or the
// visibility, and the link row, where a kind has one, is its "超链接".
TEST(KindFacts, AgreeWithTheKindsGridRows) {
  for (ComponentKind kind : kAllComponentKinds) {
    SCOPED_TRACE(kind_word_utf8(kind));
    const KindDescriptor& d = kind_descriptor(kind);
    auto caption = [kind](int row) { return utf8(properties::property_row_caption(kind, row)); };
    EXPECT_EQ(d.captioned, caption(6) == "标题");
    EXPECT_TRUE(d.captioned || !d.named_by_caption);
    ASSERT_FALSE(d.warned_rows.empty());
    EXPECT_EQ(d.warned_rows.front(), 1);
    for (int row : d.warned_rows) EXPECT_TRUE(caption(row) == "名称" || caption(row) == "可视") << row;
    int link = -1;
    for (int row = 1; row < kPropertyGridRowCount; ++row)
      if (caption(row) == "超链接") link = row;
    EXPECT_EQ(d.link_row, link);
    // A kind without a visibility field in its record has no visibility row.
    bool visibility_row = false;
    for (int row = 1; row < kPropertyGridRowCount; ++row) visibility_row = visibility_row || caption(row) == "可视";
    EXPECT_EQ(record_field(kind, Property::visible) > 0, visibility_row);
  }
}

}  // namespace
}  // namespace corvane::app::testing
