/*
 * Checks the design records of components, whose fields are joined by "|". A record is built when
 * a component is placed and composed again from its edited values; others of the tests look
 * records up by name, move them to the front, or split and join a combo box's items. Expected
 * records are written as whole UTF-8 texts, so field order, default values and empty fields are
 * compared together. Built and composed records are both held to design_record_field_count, so a
 * change to a kind's fields has to be made in all three places.
 */
#include "model/design_records.h"

#include <gtest/gtest.h>

#include "model/record_texts.h"

namespace corvane {
namespace {

using testing::items_of;
using testing::items_utf8;
using testing::record_of;
using testing::record_utf8;

// The field count is written by hand beside the expected text, so that the record and
// design_record_field_count are both measured against a number neither of them produced.
struct PlacementCase {
  ComponentKind kind;
  PlacementValues values;  // texts in UTF-8, converted by the test
  const char* expected;    // UTF-8
  size_t field_count;
};

// Values for a component that is not a table. The texts stay in UTF-8 here and are converted in
// the test's loop, so a result of this function should not go straight to build_design_record
// unless its texts are plain ASCII.
PlacementValues at(int number, int handle, int left, int top, int width, int height, const char* caption = "",
                   const char* name_row = "", const char* input_mode = "") {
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

// Position and size are fixed at 5, 6, 300 and 120. The four table values are taken in the order
// in which they stand in the record: 24, 64, 3, 2 gives "24|64|3|2" after the size.
PlacementValues table_at(int number, int handle, int row_height, int column_width, int rows, int columns) {
  PlacementValues v = at(number, handle, 5, 6, 300, 120);
  v.row_height = row_height;
  v.column_width = column_width;
  v.row_count = rows;
  v.column_count = columns;
  return v;
}

TEST(DesignRecords, PlacementRecordOfEveryKind) {
  // A record starts with the kind's word joined to the number, then the handle: an edit box with
  // number 3 and handle 4003 starts "编辑框3|4003", with no caption needed. Label and button put the
  // name row's value third, which moves the position to fields 4 to 7; in the other kinds it is in
  // fields 3 to 6.
  const PlacementCase cases[] = {
      {ComponentKind::label, at(1, 4001, 10, 20, 100, 30, "标签1", "标签"), "标签1|4001|标签|10|20|100|30|标签1|真|XXX",
       10},
      {ComponentKind::button, at(2, 4002, 10, 20, 80, 30, "按钮2", "按钮"),
       "按钮2|4002|按钮|10|20|80|30|按钮2|真|普通按钮", 10},
      {ComponentKind::edit_box, at(3, 4003, 1, 2, 3, 4, "", "", "单行输入"), "编辑框3|4003|1|2|3|4|真|单行输入|1|10",
       10},
      {ComponentKind::picture_box, at(1, 4004, 1, 2, 3, 4), "图片框1|4004|1|2|3|4|真|XXX|XXX|XXX", 10},
      {ComponentKind::table, table_at(1, 4005, 24, 64, 3, 2),
       "表格1|4005|5|6|300|120|24|64|3|2|1|1|1|#000000|#000000|#000000|#FFFFFF", 17},
      {ComponentKind::radio_button, at(4, 4006, 1, 2, 3, 4, "单选框4"), "单选框4|4006|1|2|3|4|单选框4|真", 8},
      {ComponentKind::check_box, at(1, 4007, 1, 2, 3, 4, "选择框1"), "选择框1|4007|1|2|3|4|选择框1|真", 8},
      {ComponentKind::combo_box, at(1, 4008, 1, 2, 3, 4), "组合框1|4008|1|2|3|4|真|无标题", 8},
      {ComponentKind::player, at(1, 4009, 1, 2, 3, 4), "播放器1|4009|1|2|3|4|真|媒体地址|1|20|正常面板|真|假|假", 14},
      {ComponentKind::text_box, at(1, 4010, 1, 2, 3, 4), "文本框1|4010|1|2|3|4|真|#000000|默认|默认", 10},
      // A reversed drag gives negative sizes, a plain click zero.
      {ComponentKind::rectangle_bar, at(1, 4011, 50, 60, -40, 0), "矩形条1|4011|50|60|-40|0|真|#FFFFFF", 8},
  };
  for (const PlacementCase& c : cases) {
    // The cases are const, so the texts are converted in a copy. A text member added to
    // PlacementValues and used by a case needs its conversion here too.
    PlacementValues v = c.values;
    v.caption = gb(v.caption);
    v.name_row_value = gb(v.name_row_value);
    v.input_mode = gb(v.input_mode);
    const DesignRecord record = build_design_record(c.kind, v);
    EXPECT_EQ(record_utf8(record), c.expected);
    EXPECT_EQ(record.fields.size(), c.field_count) << c.expected;
    // Together with the line above this ties the real record, the hand-written count and the
    // function's answer to one number for the kind.
    EXPECT_EQ(design_record_field_count(c.kind), static_cast<int>(c.field_count)) << c.expected;
  }
}

TEST(DesignRecords, ItemsOfANewComboBox) {
  // The false at the end says that no bar follows the one item, which is why the stored text below
  // is the item alone.
  EXPECT_EQ(new_combo_items(3), (ComboItems{gb("组合框3"), {gb("项目")}, false}));
  EXPECT_EQ(combo_items_text(new_combo_items(3)), gb("项目"));
}

// The items' stored text comes back byte for byte from its items: "|" after
// each item (as the dialog stores them) or between them alone, empty items
// kept; a double-byte character ending in the byte of "|" splits nothing.
TEST(DesignRecords, ComboItemsKeepTheirStoredText) {
  // The flag is what tells "甲|乙|" from "甲|乙", as both give the same two items. It also goes with
  // an empty text: "" is no items with the flag set, while "|" is one empty item with the flag
  // set. In "||乙" each bar ends an empty item and the last item has no bar after it, so there are
  // three items and the flag is false.
  const struct {
    const char* text;
    std::vector<const char*> items;
    bool bar_after_last;
  } cases[] = {
      {"", {}, true},
      {"项目", {"项目"}, false},
      {"甲|乙|", {"甲", "乙"}, true},
      {"甲|乙", {"甲", "乙"}, false},
      {"|", {""}, true},
      {"甲||", {"甲", ""}, true},
      {"||乙", {"", "", "乙"}, false},
      {"東京|東", {"東京", "東"}, false},
      {"a\r\nb|", {"a\r\nb"}, true},
  };
  for (const auto& c : cases) {
    const ComboItems items = combo_items_from_text(gb("组合框1"), gb(c.text));
    std::vector<Text> expected;
    for (const char* item : c.items) expected.push_back(gb(item));
    EXPECT_EQ(items.items, expected) << c.text;
    EXPECT_EQ(items.bar_after_last, c.bar_after_last) << c.text;
    // Joining the parsed items must give the input again, so opening and storing a list unchanged
    // does not alter it.
    EXPECT_EQ(utf8(combo_items_text(items)), c.text);
  }
  // The items the dialog stores, none among them.
  EXPECT_EQ(combo_items_text({gb("组合框1"), {}, true}), "");
  // The same round trip with the component's name in front of the items, as in a whole record.
  EXPECT_EQ(items_utf8(items_of(gb("组合框2|甲|"))), "组合框2|甲|");
}

TEST(DesignRecords, FieldsAreCountedFromOne) {
  const DesignRecord record = record_of(gb("标签2|77|标签|1|2|3|4|東京|真|XXX"));
  // Field 8 begins with a double-byte character whose second byte is that of "|". Splitting at
  // that byte would give eleven fields and shift the ones after it.
  EXPECT_EQ(record.fields.size(), 10u);
  EXPECT_EQ(record.field(8), gb("東京"));
  EXPECT_EQ(record.field(10), "XXX");
  // Numbers outside 1 to 10 give an empty text on both sides. Zero needs care, because turning it
  // into a zero-based index would go below the start.
  EXPECT_EQ(record.field(11), "");
  EXPECT_EQ(record.field(0), "");
  EXPECT_EQ(record.name(), gb("标签2"));
  // A record without fields has an empty name, so callers may ask for it without checking the size
  // first.
  EXPECT_EQ(DesignRecord().name(), "");
}

TEST(DesignRecords, RecordsAreFoundByTheirWholeName) {
  // The longer name comes first on purpose: a search by prefix would find 标签12 at 0 when asked for
  // 标签1. The name 标签1 occurs twice, and the earlier one, at 1, is the one expected.
  const std::vector<DesignRecord> records = {record_of(gb("标签12|1|标签|0|0|0|0|x|真|L12")),
                                             record_of(gb("标签1|2|标签|0|0|0|0|y|真|L1")),
                                             record_of(gb("标签1|3|标签|0|0|0|0|z|真|old"))};
  EXPECT_EQ(find_design_record(records, gb("标签1")), 1);
  EXPECT_EQ(find_design_record(records, gb("标签12")), 0);
  EXPECT_EQ(find_design_record(records, gb("标签")), -1);
  EXPECT_EQ(find_design_record(records, gb("标签123")), -1);

  // The index has to agree with find_design_record on the same records, including the choice among
  // equal names; a name not found is a null pointer here instead of -1.
  const DesignRecordIndex index(records);
  // Must stop the test on null, since the next line dereferences the result.
  ASSERT_NE(index.find(gb("标签1")), nullptr);
  EXPECT_EQ(*index.find(gb("标签1")), records[1]);  // the first of that name
  EXPECT_EQ(index.find(gb("标签")), nullptr);
  EXPECT_EQ(index.find(gb("按钮1")), nullptr);
}

// The sources of a rebuilt record: the component's own values and the grid
// rows and editor controls, UTF-8 texts by row.
RecordSources sources(int number, int left, int top, int width, int height, const char* caption,
                      std::initializer_list<std::pair<int, const char*>> cells,
                      std::initializer_list<std::pair<int, const char*>> editor_texts = {},
                      std::initializer_list<std::pair<int, int>> colours = {}) {
  // The handle is always 4242, so that number stands second in each expected record below.
  // Visibility and the table's counts keep their defaults unless the caller sets them afterwards.
  RecordSources s;
  s.number = number;
  s.handle = 4242;
  s.left = left, s.top = top, s.width = width, s.height = height;
  s.caption = gb(caption);
  // Entries are stored by row number, so their order in the list does not matter, and a row not
  // listed has no entry at all, which differs from a row with an empty text.
  for (const auto& [row, text] : cells) s.cells[row] = gb(text);
  for (const auto& [row, text] : editor_texts) s.editor_texts[row] = gb(text);
  for (const auto& [row, colour] : colours) s.editor_colours[row] = colour;
  return s;
}

TEST(DesignRecords, RebuiltRecordOfEveryKind) {
  struct Case {
    ComponentKind kind;
    RecordSources sources;
    const char* expected;
  };
  // Rows 8 and 9 hold x and y, which must not appear in the record. Rows 13 and 16 have a picker
  // colour and rows 14 and 15 have none.
  RecordSources table = sources(4, 1, 2, 300, 90, "",
                                {{6, "24"},
                                 {7, "64"},
                                 {8, "x"},
                                 {9, "y"},
                                 {10, "2"},
                                 {11, "3"},
                                 {12, "4"},
                                 {13, "#FF0000"},
                                 {14, "#000000"},
                                 {15, "#000000"},
                                 {16, "#FFFFFF"}},
                                {}, {{13, 255}, {16, 16777215}});
  // These take the places of x and y, so the record reads "24|64|5|6" and goes on with 2, 3 and 4
  // from rows 10 to 12.
  table.row_count = 5;
  table.column_count = 6;
  // The input mode comes from the editor control of row 7, while rows 8 and 9 come from the grid
  // cells. Row 9 is empty and last, so the record must end in a bar to keep its tenth field.
  RecordSources hidden_edit = sources(3, 5, 6, 7, 8, "", {{8, "4"}, {9, ""}}, {{7, "多行输入"}});
  hidden_edit.visible = false;
  // The colour cases join text and number without a separator: "#FF0000" with 255 gives
  // "#FF0000255", and a missing picker value counts as 0, so "#000000" becomes "#0000000". In the
  // label case the text in row 6 is passed over in favour of the caption.
  const Case cases[] = {
      // A cleared link cell gives XXX; the caption is the label's own.
      {ComponentKind::label, sources(3, 120, 80, 100, 24, "欢迎", {{1, "标签"}, {6, "typed"}, {8, ""}}),
       "标签3|4242|标签|120|80|100|24|欢迎|真|XXX"},
      {ComponentKind::button, sources(2, 1, 2, 3, 4, "确定", {{1, "按钮"}}, {{8, "提交按钮"}}),
       "按钮2|4242|按钮|1|2|3|4|确定|真|提交按钮"},
      // An emptied last field stays empty.
      {ComponentKind::edit_box, hidden_edit, "编辑框3|4242|5|6|7|8|假|多行输入|4|"},
      // Only a picture box's link becomes XXX when empty.
      {ComponentKind::picture_box, sources(1, 0, 0, 9, 9, "", {{7, ""}, {8, "a b.jpg"}, {9, ""}}),
       "图片框1|4242|0|0|9|9|真||a b.jpg|XXX"},
      // A radio button's name keeps its kind word whatever its caption.
      {ComponentKind::radio_button, sources(7, 1, 1, 50, 20, "是", {}), "单选框7|4242|1|1|50|20|是|真"},
      {ComponentKind::combo_box, sources(1, 1, 1, 80, 20, "", {{8, "城市"}}), "组合框1|4242|1|1|80|20|真|城市"},
      {ComponentKind::player,
       sources(2, 0, 0, 200, 60, "", {{7, "a.avi"}, {8, "1"}, {9, "20"}},
               {{10, "较小面板"}, {11, "假"}, {12, "真"}, {13, "假"}}),
       "播放器2|4242|0|0|200|60|真|a.avi|1|20|较小面板|假|真|假"},
      // A colour field is the row's text and the picker's number at once;
      // a text box's size empty or not.
      {ComponentKind::text_box, sources(2, 40, 200, 180, 60, "", {{7, "#FF0000"}}, {{8, "宋体"}, {9, "2"}}, {{7, 255}}),
       "文本框2|4242|40|200|180|60|真|#FF0000255|宋体|2"},
      {ComponentKind::text_box, sources(2, 40, 200, 180, 60, "", {{7, "#000000"}}, {{8, "宋体"}}),
       "文本框2|4242|40|200|180|60|真|#0000000|宋体|"},
      // A table's counts are the component's, not its rows'.
      {ComponentKind::table, table,
       "表格4|4242|1|2|300|90|24|64|5|6|2|3|4|#FF0000255|#0000000|#0000000|#FFFFFF16777215"},
      {ComponentKind::rectangle_bar, sources(1, 0, 0, 10, 10, "", {{7, "#FFFFFF"}}, {}, {{7, 16777215}}),
       "矩形条1|4242|0|0|10|10|真|#FFFFFF16777215"},
  };
  for (const Case& c : cases) {
    const DesignRecord record = compose_design_record(c.kind, c.sources);
    EXPECT_EQ(record_utf8(record), c.expected) << kind_word_utf8(c.kind);
    // Every record has its kind's fields, the emptied last ones included.
    EXPECT_EQ(record.fields.size(), static_cast<size_t>(design_record_field_count(c.kind))) << kind_word_utf8(c.kind);
  }
}

TEST(DesignRecords, ABarTypedIntoAValueKeepsTheRecordsShape) {
  // Each bar is replaced by its full-width form, including the two in a row at the end; none is
  // dropped.
  EXPECT_EQ(utf8(record_value(gb("a|b||"))), "a｜b｜｜");
  // A double-byte character whose second byte is "|" stays as it is.
  EXPECT_EQ(record_value(gb("東")), gb("東"));
  // One bar is in the caption and one in a grid cell, so both sources have to be treated. Left as
  // they are, the two bars would make twelve fields out of a label's ten.
  const DesignRecord record =
      compose_design_record(ComponentKind::label, sources(1, 0, 0, 1, 1, "是|否", {{1, "标签"}, {8, "a|b"}}));
  EXPECT_EQ(record_utf8(record), "标签1|4242|标签|0|0|1|1|是｜否|真|a｜b");
}

TEST(DesignRecords, ARebuiltRecordGoesFirstInPlaceOfItsOwn) {
  const auto shown = [](const std::vector<DesignRecord>& records) {
    std::vector<std::string> texts;
    for (const DesignRecord& r : records) texts.push_back(record_utf8(r));
    return texts;
  };
  // Holds two records named 标签1, and 标签12 before them, to show which one is taken out.
  std::vector<DesignRecord> records = {record_of(gb("标签2|0|a")), record_of(gb("标签12|0|b")),
                                       record_of(gb("标签1|0|c")), record_of(gb("标签1|0|d"))};
  // The first record of the name, c, is replaced and the new one goes to the front. The second, d,
  // stays, and so does 标签12, whose name merely begins the same way.
  put_design_record_first(records, record_of(gb("标签1|0|new")));
  EXPECT_EQ(shown(records), (std::vector<std::string>{"标签1|0|new", "标签2|0|a", "标签12|0|b", "标签1|0|d"}));
  // The records that are not replaced keep their order among themselves: 标签1, 标签2 and the later
  // 标签1 move back behind the new one.
  put_design_record_first(records, record_of(gb("标签12|0|again")));
  EXPECT_EQ(shown(records), (std::vector<std::string>{"标签12|0|again", "标签1|0|new", "标签2|0|a", "标签1|0|d"}));
  // A component without a record gets one.
  put_design_record_first(records, record_of(gb("标签3|0|first")));
  // The two replacements above left four records; this one found none to take out, so the count
  // grows by one.
  EXPECT_EQ(records.size(), 5u);
  EXPECT_EQ(record_utf8(records.front()), "标签3|0|first");
}

}  // namespace
}  // namespace corvane
