#include "model/design_records.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct PlacementCase {
  ComponentKind kind;
  PlacementValues values;  // texts in UTF-8, converted by the test
  const char* expected;    // UTF-8
  size_t field_count;
};

PlacementValues at(int number, int handle, int left, int top, int width, int height,
                   const char* caption = "", const char* name_row = "", const char* input_mode = "") {
  PlacementValues v;
  v.number = number;
  v.handle = handle;
  v.left = left;
  v.top = top;
  v.width = width;
  v.height = height;
  v.caption = caption;
  v.name_row_value = name_row;
  v.input_mode = input_mode;
  return v;
}

PlacementValues table_at(int number, int handle, int row_height, int column_width, int rows,
                         int columns) {
  PlacementValues v = at(number, handle, 5, 6, 300, 120);
  v.row_height = row_height;
  v.column_width = column_width;
  v.row_count = rows;
  v.column_count = columns;
  return v;
}

TEST(DesignRecords, PlacementRecordOfEveryKind) {
  const PlacementCase cases[] = {
      {ComponentKind::label, at(1, 4001, 10, 20, 100, 30, "标签1", "标签"),
       "标签1|4001|标签|10|20|100|30|标签1|真|XXX", 10},
      {ComponentKind::button, at(2, 4002, 10, 20, 80, 30, "按钮2", "按钮"),
       "按钮2|4002|按钮|10|20|80|30|按钮2|真|普通按钮", 10},
      {ComponentKind::edit_box, at(3, 4003, 1, 2, 3, 4, "", "", "单行输入"),
       "编辑框3|4003|1|2|3|4|真|单行输入|1|10", 10},
      {ComponentKind::picture_box, at(1, 4004, 1, 2, 3, 4),
       "图片框1|4004|1|2|3|4|真|XXX|XXX|XXX", 10},
      {ComponentKind::table, table_at(1, 4005, 24, 64, 3, 2),
       "表格1|4005|5|6|300|120|24|64|3|2|1|1|1|#000000|#000000|#000000|#FFFFFF", 17},
      {ComponentKind::radio_button, at(4, 4006, 1, 2, 3, 4, "单选框4"),
       "单选框4|4006|1|2|3|4|单选框4|真", 8},
      {ComponentKind::check_box, at(1, 4007, 1, 2, 3, 4, "选择框1"),
       "选择框1|4007|1|2|3|4|选择框1|真", 8},
      {ComponentKind::combo_box, at(1, 4008, 1, 2, 3, 4), "组合框1|4008|1|2|3|4|真|无标题", 8},
      {ComponentKind::player, at(1, 4009, 1, 2, 3, 4),
       "播放器1|4009|1|2|3|4|真|媒体地址|1|20|正常面板|真|假|假", 14},
      {ComponentKind::text_box, at(1, 4010, 1, 2, 3, 4),
       "文本框1|4010|1|2|3|4|真|#000000|默认|默认", 10},
      // A reversed drag gives negative sizes, a plain click zero.
      {ComponentKind::rectangle_bar, at(1, 4011, 50, 60, -40, 0),
       "矩形条1|4011|50|60|-40|0|真|#FFFFFF", 8},
  };
  for (const PlacementCase& c : cases) {
    PlacementValues v = c.values;
    v.caption = gb(v.caption);
    v.name_row_value = gb(v.name_row_value);
    v.input_mode = gb(v.input_mode);
    const Text record = build_design_record(c.kind, v);
    EXPECT_EQ(utf8(record), c.expected);
    EXPECT_EQ(design_record_fields(record).size(), c.field_count) << c.expected;
    EXPECT_EQ(design_record_field_count(c.kind), static_cast<int>(c.field_count)) << c.expected;
  }
}

TEST(DesignRecords, ComboItemsEntryOfANewComboBox) {
  EXPECT_EQ(new_combo_items_entry(3), gb("组合框3|项目"));
}

TEST(DesignRecords, FieldsSplitOnlyAtWholeBars) {
  // "東" ends in the byte of "|"; it must not split the caption.
  const Text record = gb("标签2|77|标签|1|2|3|4|東京|真|XXX");
  EXPECT_EQ(design_record_fields(record).size(), 10u);
  EXPECT_EQ(design_record_field(record, 8), gb("東京"));
  EXPECT_EQ(design_record_field(record, 10), "XXX");
  EXPECT_EQ(design_record_field(record, 11), "");
  EXPECT_EQ(design_record_field(record, 0), "");
  EXPECT_EQ(design_record_name(record), gb("标签2"));
  // A record rebuilt for a text box closes with "|"; its fields are the same.
  EXPECT_EQ(design_record_fields(gb("文本框1|9|1|2|3|4|真|#FF0000255|默认|默认|")).size(), 10u);
}

TEST(DesignRecords, RecordsAreFoundByTheirWholeName) {
  const std::vector<Text> records = {gb("标签12|1|标签|0|0|0|0|x|真|L12"),
                                     gb("标签1|2|标签|0|0|0|0|y|真|L1"),
                                     gb("标签1|3|标签|0|0|0|0|z|真|old")};
  EXPECT_EQ(find_design_record(records, gb("标签1")), 1);
  EXPECT_EQ(find_design_record(records, gb("标签12")), 0);
  EXPECT_EQ(find_design_record(records, gb("标签")), -1);
  EXPECT_EQ(find_design_record(records, gb("标签123")), -1);

  const DesignRecordIndex index(records);
  ASSERT_NE(index.find(gb("标签1")), nullptr);
  EXPECT_EQ(*index.find(gb("标签1")), records[1]);  // the first of that name
  EXPECT_EQ(index.find(gb("标签")), nullptr);
  EXPECT_EQ(index.find(gb("按钮1")), nullptr);
}

}  // namespace
}  // namespace corvane
