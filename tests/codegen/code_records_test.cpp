/*
 * Pins down the text of the code records that write_code_records gives for placed components,
 * field by field and in both page modes. A test places fake components through the fixture, which
 * puts their attributes in the design and their live state in the reader. The writer joins the
 * two: place, size, visibility and text come from the reader, the remaining attributes from the
 * design's stored record. Some kinds also get a content block at the same index as the record.
 * Tests that edit the design or the reader do so after placing and before writing, since placing
 * fills both.
 */
#include "codegen/code_records.h"

#include <gtest/gtest.h>

#include "codegen/design_fixture.h"
#include "codegen/records.h"
#include "model/record_texts.h"

// One field opener with its blank; expected records are written with it so
// that they read like the record layouts.
#define F "$qovtemr& "

namespace corvane {
namespace {

using testing::box;
using testing::DesignFixture;
using testing::FakeComponent;
using testing::items_of;
using testing::record_of;
using testing::with_handle;

// Expected texts are written as UTF-8 literals, so the records are converted for the comparison,
// which also keeps a failure message readable.
std::vector<std::string> utf8_all(const std::vector<Text>& texts) {
  std::vector<std::string> out;
  for (const Text& t : texts) out.push_back(utf8(t));
  return out;
}

// One component of every kind, placed from the component box.
class EveryKind : public ::testing::Test {
 protected:
  // The components differ in handle and box, and no box repeats a number, so a value taken from
  // the wrong component or written under the wrong key shows up against kEveryKind.
  void SetUp() override {
    f.place(ComponentKind::label, with_handle(5001, box(10, 20, 100, 30)));
    f.place(ComponentKind::button, with_handle(5002, box(11, 21, 80, 25)));
    // The two-line text ends up in the record's last field as well as in the content block, so a
    // record may hold a CR LF inside a field and can't be treated as one line.
    FakeComponent edit = with_handle(5003, box(12, 22, 120, 40));
    edit.text = gb("第一行\r\nsecond");
    f.place(ComponentKind::edit_box, edit);
    f.place(ComponentKind::picture_box, with_handle(5004, box(13, 23, 64, 48)));
    f.place(ComponentKind::radio_button, with_handle(5005, box(14, 24, 70, 20)));
    f.place(ComponentKind::check_box, with_handle(5006, box(15, 25, 71, 21)));
    f.place(ComponentKind::combo_box, with_handle(5007, box(16, 26, 90, 22)));
    f.place(ComponentKind::player, with_handle(5008, box(17, 27, 200, 150)));
    FakeComponent text_box = with_handle(5009, box(18, 28, 150, 60));
    text_box.text = gb("你好");
    f.place(ComponentKind::text_box, text_box);
    FakeComponent table = with_handle(5010, box(19, 29, 300, 100));
    table.rows = 2;
    table.columns = 2;
    table.cells = {{"a", "b"}, {"c", "d"}};
    // The first cell's size becomes 行高=24 and 列宽=60 in the record, while 宽度 and 高度 come from the
    // table's own box.
    table.first_cell_height = 24;
    table.first_cell_width = 60;
    f.place(ComponentKind::table, table);
    // The left of -5 checks that a negative place is written with its sign.
    f.place(ComponentKind::rectangle_bar, with_handle(5011, box(-5, 30, 400, 8)));
  }

  // Passes no predicate, so the records of the kind are all written; OnlyTheWantedRecordIsWritten
  // covers the narrowed call.
  KindCodeRecords write(ComponentKind kind, PageMode mode) {
    return write_code_records(kind, f.design, f.reader, mode);
  }

  // GoogleTest builds a new fixture object for each test, so a test may insert records or place
  // more components without affecting the next.
  DesignFixture f;
};

// Both modes share one block, because a content block carries no keys. The two records hold the
// same fields in the same order and differ in some keys.
struct KindCase {
  ComponentKind kind;
  const char* chinese;
  const char* english;
  const char* block;  // nullptr: the kind has none
};

// English mode translates only part of the keys: 句柄, 可视 and 行高, for instance, stay Chinese, and so
// do values such as 真. Field positions are therefore the same in both modes. In the blocks, the
// edit box, text box and table put their name before the opening and the closing marker, while the
// combo box puts it before the opening marker and after the closing one. Code that looks for the
// end of a block has to allow for both forms.
const KindCase kEveryKind[] = {
    {ComponentKind::label,
     "标签1|qovtemr名称|" F "句柄=5001" F "名称=标签" F "左边=10" F "上边=20" F "宽度=100" F "高度=30" F "标题=标签1" F
     "可视=真" F "网页地址=XXX",
     "标签1|qovtemr名称|" F "句柄=5001" F "名称=标签" F "left=10" F "top=20" F "width=100" F "height=30" F
     "标题=标签1" F "可视=真" F "网页地址=XXX",
     nullptr},
    {ComponentKind::button,
     "按钮1|qovtemr名称|" F "句柄=5002" F "名称=按钮" F "左边=11" F "上边=21" F "宽度=80" F "高度=25" F "标题=按钮1" F
     "可视=真" F "按钮类型=普通按钮",
     "按钮1|qovtemr名称|" F "句柄=5002" F "名称=按钮" F "left=11" F "top=21" F "width=80" F "height=25" F "标题=按钮1" F
     "可视=真" F "按钮类型=普通按钮",
     nullptr},
    {ComponentKind::edit_box,
     "编辑框1|qovtemr名称|" F "句柄=5003" F "左边=12" F "上边=22" F "宽度=120" F "高度=40" F "可视=真" F
     "输入方式=单行输入" F "行数=1" F "列数=10" F "内容=第一行\r\nsecond",
     "编辑框1|qovtemr名称|" F "句柄=5003" F "left=12" F "top=22" F "width=120" F "height=40" F "可视=真" F
     "输入方式=单行输入" F "rows=1" F "cols=10" F "内容=第一行\r\nsecond",
     "编辑框1qovtemr开始#￥%*第一行\r\nsecond编辑框1qovtemr结束#￥%*"},
    {ComponentKind::picture_box,
     "图片框1|qovtemr名称|" F "句柄=5004" F "左边=13" F "上边=23" F "宽度=64" F "高度=48" F "可视=真" F "说明=XXX" F
     "路径=XXX" F "网页地址=XXX",
     "图片框1|qovtemr名称|" F "句柄=5004" F "left=13" F "top=23" F "width=64" F "height=48" F "可视=真" F "alt=XXX" F
     "src=XXX" F "网页地址=XXX",
     nullptr},
    {ComponentKind::radio_button,
     "单选框1|qovtemr名称|" F "句柄=5005" F "左边=14" F "上边=24" F "宽度=70" F "高度=20" F "标题=单选框1" F "可视=真",
     "单选框1|qovtemr名称|" F "句柄=5005" F "left=14" F "top=24" F "width=70" F "height=20" F "标题=单选框1" F
     "可视=真",
     nullptr},
    {ComponentKind::check_box,
     "选择框1|qovtemr名称|" F "句柄=5006" F "左边=15" F "上边=25" F "宽度=71" F "高度=21" F "标题=选择框1" F "可视=真",
     "选择框1|qovtemr名称|" F "句柄=5006" F "left=15" F "top=25" F "width=71" F "height=21" F "标题=选择框1" F
     "可视=真",
     nullptr},
    {ComponentKind::combo_box,
     "组合框1|qovtemr名称|" F "句柄=5007" F "左边=16" F "上边=26" F "宽度=90" F "高度=22" F "可视=真" F "标题=无标题",
     "组合框1|qovtemr名称|" F "句柄=5007" F "left=16" F "top=26" F "width=90" F "height=22" F "可视=真" F
     "value=无标题",
     "组合框1qovtemr开始#￥%*项目qovtemr结束#￥%*组合框1"},
    {ComponentKind::player,
     "播放器1|qovtemr名称|" F "句柄=5008" F "左边=17" F "上边=27" F "宽度=200" F "高度=150" F "可视=真" F
     "路径=媒体地址" F "开始时间=1" F "音量=20" F "风格=正常面板" F "自动播放=真" F "循环播放=假" F "隐藏画面=假",
     "播放器1|qovtemr名称|" F "句柄=5008" F "left=17" F "top=27" F "width=200" F "height=150" F "可视=真" F
     "src=媒体地址" F "starttime=1" F "volume=20" F "controls=正常面板" F "autostart=真" F "loop=假" F "hidden=假",
     nullptr},
    {ComponentKind::text_box,
     "文本框1|qovtemr名称|" F "句柄=5009" F "左边=18" F "上边=28" F "宽度=150" F "高度=60" F "可视=真" F
     "颜色=#000000" F "字体=默认" F "大小=默认",
     "文本框1|qovtemr名称|" F "句柄=5009" F "left=18" F "top=28" F "width=150" F "height=60" F "可视=真" F
     "color=#000000" F "face=默认" F "size=默认",
     "文本框1qovtemr开始#￥%*你好文本框1qovtemr结束#￥%*"},
    {ComponentKind::table,
     "表格1|qovtemr名称|" F "句柄=5010" F "左边=19" F "上边=29" F "宽度=300" F "高度=100" F "行高=24" F "列宽=60" F
     "行数=2" F "列数=2" F "边框=1" F "间距=1" F "距离=1" F "边框颜色=#000000" F "左上颜色=#000000" F
     "右下颜色=#000000" F "背景颜色=#FFFFFF",
     "表格1|qovtemr名称|" F "句柄=5010" F "left=19" F "top=29" F "width=300" F "height=100" F "行高=24" F "列宽=60" F
     "行数=2" F "列数=2" F "border=1" F "cellspacing=1" F "framespacing=1" F "bordercolor=#000000" F
     "bordercolorlight=#000000" F "bordercolordark=#000000" F "bgcolor=#FFFFFF",
     "表格1qovtemr开始#￥%*a-b-\r\nc-d-\r\n表格1qovtemr结束#￥%*"},
    {ComponentKind::rectangle_bar,
     "矩形条1|qovtemr名称|" F "句柄=5011" F "左边=-5" F "上边=30" F "宽度=400" F "高度=8" F "可视=真" F
     "背景颜色=#FFFFFF",
     "矩形条1|qovtemr名称|" F "句柄=5011" F "left=-5" F "top=30" F "width=400" F "height=8" F "可视=真" F
     "background-color=#FFFFFF",
     nullptr},
};

TEST_F(EveryKind, RecordsAndContentBlocksInBothModes) {
  for (const KindCase& c : kEveryKind) {
    for (const PageMode mode : {PageMode::chinese, PageMode::english}) {
      const KindCodeRecords out = write(c.kind, mode);
      const char* expected = mode == PageMode::chinese ? c.chinese : c.english;
      // Comparing whole lists also checks that the kind gives exactly one record.
      EXPECT_EQ(utf8_all(out.records), std::vector<std::string>{expected});
      if (c.block) EXPECT_EQ(utf8_all(out.content_blocks), std::vector<std::string>{c.block}) << c.block;
      else EXPECT_TRUE(out.content_blocks.empty()) << expected;
      // has_content_blocks has to agree with what the writer does for the kind, so a new kind with
      // a block needs both changed.
      EXPECT_EQ(has_content_blocks(c.kind), c.block != nullptr) << expected;
    }
  }
}

TEST_F(EveryKind, AttributesEditedInTheGridAreCopiedAsTheRecordHoldsThem) {
  // Rebuilt records move to the front; their colours carry the decimal value.
  auto& bars = f.design.records_of(ComponentKind::rectangle_bar);
  // The record stored by SetUp stays in the list behind this one, so the expected colour also
  // shows that the first record with the component's name wins. The digits after the hex colour
  // are blue * 65536 + green * 256 + red: #0000FF gives 255 * 65536 = 16711680.
  bars.insert(bars.begin(), record_of(gb("矩形条1|5011|-5|30|400|8|真|#0000FF16711680")));
  auto& tables = f.design.records_of(ComponentKind::table);
  // Border, spacing and distance are 0, 2 and 3 where a fresh table has 1 each, and the four
  // colours differ, so swapped fields would show.
  tables.insert(tables.begin(), record_of(gb("表格1|5010|19|29|300|100|24|60|2|2|0|2|3|#FF0000255|#00FF0065280|"
                                             "#0000FF16711680|#FFFFFF16777215")));
  EXPECT_EQ(utf8_all(write(ComponentKind::rectangle_bar, PageMode::english).records),
            std::vector<std::string>{"矩形条1|qovtemr名称|" F "句柄=5011" F "left=-5" F "top=30" F "width=400" F
                                     "height=8" F "可视=真" F "background-color=#0000FF16711680"});
  EXPECT_EQ(utf8_all(write(ComponentKind::table, PageMode::chinese).records),
            std::vector<std::string>{"表格1|qovtemr名称|" F "句柄=5010" F "左边=19" F "上边=29" F "宽度=300" F
                                     "高度=100" F "行高=24" F "列宽=60" F "行数=2" F "列数=2" F "边框=0" F "间距=2" F
                                     "距离=3" F "边框颜色=#FF0000255" F "左上颜色=#00FF0065280" F
                                     "右下颜色=#0000FF16711680" F "背景颜色=#FFFFFF16777215"});
}

// A writer asked for one record writes that one as it writes it among all,
// in its place; the others stay empty, their content blocks too.
TEST_F(EveryKind, OnlyTheWantedRecordIsWritten) {
  for (const KindCase& c : kEveryKind) {
    // A second component of the kind, since narrowing to one record can't be seen with a single
    // one.
    f.place(c.kind, with_handle(6000, box(1, 2, 30, 40)));
    const KindCodeRecords all = write_code_records(c.kind, f.design, f.reader, PageMode::chinese);
    // Stops the test here on a wrong count, because records[1] is read right below.
    ASSERT_EQ(all.records.size(), 2u);
    // A view into all.records, so it holds as long as all is left unchanged.
    const std::string_view second = all.records[1];
    std::vector<Text> starts;
    const KindCodeRecords one = write_code_records(c.kind, f.design, f.reader, PageMode::chinese,
                                                   RecordUse::page_source, [&](std::string_view start) {
                                                     starts.emplace_back(start);
                                                     // The predicate is given only the start of a record,
                                                     // so it compares that many characters of the wanted
                                                     // one. The start runs past the name to the next
                                                     // opener; a bare name would let 标签1 match 标签12 too.
                                                     return start == second.substr(0, start.size());
                                                   });
    // The skipped record leaves an empty text instead of being dropped, so an index still points
    // to the same component in both lists.
    EXPECT_EQ(one.records, (std::vector<Text>{Text(), all.records[1]})) << c.chinese;
    if (c.block) EXPECT_EQ(one.content_blocks, (std::vector<Text>{Text(), all.content_blocks[1]})) << c.chinese;
    else EXPECT_TRUE(one.content_blocks.empty()) << c.chinese;
    // Each record's start is its name field and the opener of the next.
    ASSERT_EQ(starts.size(), 2u);
    // The predicate was asked about the unwanted record too, and was shown that record's real
    // beginning.
    EXPECT_TRUE(std::string_view(all.records[0]).starts_with(starts[0])) << c.chinese;
    EXPECT_TRUE(starts[0].ends_with(name_marker() + Text(kFieldOpener))) << c.chinese;
  }
}

// Without components the lists have no entries at all, unlike a skipped record, which leaves an
// empty text.
TEST(CodeRecords, KindWithoutComponentsGivesEmptyLists) {
  DesignFixture f;
  const KindCodeRecords out = write_code_records(ComponentKind::table, f.design, f.reader, PageMode::chinese);
  EXPECT_TRUE(out.records.empty());
  EXPECT_TRUE(out.content_blocks.empty());
}

TEST(CodeRecords, EachComponentGetsItsOwnRecordByWholeName) {
  DesignFixture f;
  for (int i = 1; i <= 12; ++i) f.place(ComponentKind::label, with_handle(600 + i, box(i, i, 10, 10)));
  // 标签12's link was edited: its record now stands first and holds the
  // kind word and number of 标签1 inside it.
  auto& records = f.design.records_of(ComponentKind::label);
  records.insert(records.begin(), record_of(gb("标签12|612|标签|12|12|10|10|标签12|真|L12")));
  const KindCodeRecords out = write_code_records(ComponentKind::label, f.design, f.reader, PageMode::chinese);
  ASSERT_EQ(out.records.size(), 12u);
  // Fields count from 1, the name being the first, so a label's link is the tenth. A search for
  // 标签1 by the beginning of the name would stop at 标签12's record and give L12 here.
  EXPECT_EQ(code_record_field(out.records[0], 10), gb(" 网页地址=XXX"));
  // 标签12 is still written last although its design record stands first: the order comes from the
  // component list.
  EXPECT_EQ(code_record_field(out.records[11], 10), gb(" 网页地址=L12"));
}

// The reader still supplies place, size and visibility. The seven attributes known only to the
// design record keep their keys with empty values, so the later fields don't shift.
TEST(CodeRecords, ComponentWithoutDesignRecordKeepsEveryKey) {
  DesignFixture f;
  f.place(ComponentKind::player, with_handle(700, box(1, 2, 3, 4)));
  f.design.records_of(ComponentKind::player).clear();
  EXPECT_EQ(utf8_all(write_code_records(ComponentKind::player, f.design, f.reader, PageMode::chinese).records),
            std::vector<std::string>{"播放器1|qovtemr名称|" F "句柄=700" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F
                                     "可视=真" F "路径=" F "开始时间=" F "音量=" F "风格=" F "自动播放=" F "循环播放=" F
                                     "隐藏画面="});
}

// Two radio buttons captioned alike: the second's code goes by the name
// followed by "_2".
TEST(CodeRecords, RadioButtonsGoByCodeNamesOfTheirOwn) {
  DesignFixture f;
  FakeComponent first = with_handle(801, box(1, 1, 50, 20));
  first.caption = gb("男");
  first.visible = false;
  FakeComponent second = first;
  // Apart from the handle the two are the same, so one expected tail serves both, and the title
  // stays 男 even where the code name becomes 男_2.
  second.handle = 802;
  f.place(ComponentKind::radio_button, first);
  f.place(ComponentKind::radio_button, second);
  const std::string expected_tail = F "左边=1" F "上边=1" F "宽度=50" F "高度=20" F "标题=男" F "可视=假";
  // The list stands in parentheses because the preprocessor would otherwise split the macro's
  // arguments at the comma inside its braces.
  EXPECT_EQ(utf8_all(write_code_records(ComponentKind::radio_button, f.design, f.reader, PageMode::chinese).records),
            (std::vector<std::string>{"男|qovtemr名称|" F "句柄=801" + expected_tail,
                                      "男_2|qovtemr名称|" F "句柄=802" + expected_tail}));
}

TEST(CodeRecords, ComboBoxItemsComeFromTheirOwnEntry) {
  DesignFixture f;
  for (int i = 1; i <= 3; ++i) f.place(ComponentKind::combo_box, with_handle(900 + i, box(0, 0, 60, 20)));
  // 组合框1's items were confirmed (its entry moved to the end); 组合框2's
  // title was edited (its record moved to the front); 组合框3 was pasted
  // and has no items entry.
  auto& items = f.design.combo_items;
  // This replaces the entries made by placing. 组合框12 belongs to no placed component; it stands
  // before 组合框1, so a match by the beginning of the name would give x instead of a|b|c|.
  items = {items_of(gb("组合框2|项目")), items_of(gb("组合框12|x|")), items_of(gb("组合框1|a|b|c|"))};
  auto& records = f.design.records_of(ComponentKind::combo_box);
  records.insert(records.begin(), record_of(gb("组合框2|902|0|0|60|20|真|城市")));
  const KindCodeRecords out = write_code_records(ComponentKind::combo_box, f.design, f.reader, PageMode::english);
  // Items are copied as the entry holds them, with a closing bar in a|b|c| and without one in 项目.
  // A combo box without an entry still gets its block, with nothing between the markers, so blocks
  // and records stay paired.
  EXPECT_EQ(utf8_all(out.content_blocks),
            (std::vector<std::string>{"组合框1qovtemr开始#￥%*a|b|c|qovtemr结束#￥%*组合框1",
                                      "组合框2qovtemr开始#￥%*项目qovtemr结束#￥%*组合框2",
                                      "组合框3qovtemr开始#￥%*qovtemr结束#￥%*组合框3"}));
  ASSERT_EQ(out.records.size(), 3u);
  EXPECT_EQ(code_record_field(out.records[0], 8), gb(" value=无标题"));
  // Only the second record shows the edited title, though its design record was put first.
  EXPECT_EQ(code_record_field(out.records[1], 8), gb(" value=城市"));
  EXPECT_EQ(code_record_field(out.records[2], 8), gb(" value=无标题"));
}

TEST(CodeRecords, TableCellsAndFirstCellSizes) {
  struct Case {
    int rows, columns;
    std::vector<std::vector<Text>> cells;
    // Row height, column width, row count and column count, whose keys stay Chinese although the
    // test writes in English mode.
    const char* fields_7_to_10;
    // A dash follows each cell and a CR LF each row, so the cells 1, empty and 3 give 1--3-.
    const char* content;
  };
  // The fake reports a first cell of 18 by 40 in all the cases. With no rows or no columns there
  // is no first cell, and the record says -1 for both sizes.
  const Case cases[] = {
      {2,
       3,
       {{"1", "", "3"}, {gb("四"), "5", "6"}},
       F "行高=18" F "列宽=40" F "行数=2" F "列数=3",
       "1--3-\r\n四-5-6-\r\n"},
      {3, 1, {{"a"}, {"b"}, {"c"}}, F "行高=18" F "列宽=40" F "行数=3" F "列数=1", "a-\r\nb-\r\nc-\r\n"},
      {0, 4, {}, F "行高=-1" F "列宽=-1" F "行数=0" F "列数=4", ""},
      {3, 0, {}, F "行高=-1" F "列宽=-1" F "行数=3" F "列数=0", ""},
  };
  for (const Case& c : cases) {
    DesignFixture f;
    FakeComponent table = with_handle(950, box(0, 0, 100, 100));
    table.rows = c.rows;
    table.columns = c.columns;
    table.cells = c.cells;
    table.first_cell_height = 18;
    table.first_cell_width = 40;
    f.place(ComponentKind::table, table);
    const KindCodeRecords out = write_code_records(ComponentKind::table, f.design, f.reader, PageMode::english);
    ASSERT_EQ(out.records.size(), 1u);
    const std::vector<Text> fields = code_record_fields(out.records[0]);
    ASSERT_EQ(fields.size(), 17u);
    std::string middle;
    // code_record_fields takes off the opener but leaves the blank after it, so the opener is put
    // back here without its blank to match F.
    for (int n = 7; n <= 10; ++n) middle += "$qovtemr&" + utf8(fields[n - 1]);
    EXPECT_EQ(middle, c.fields_7_to_10);
    EXPECT_EQ(utf8_all(out.content_blocks),
              std::vector<std::string>{std::string("表格1qovtemr开始#￥%*") + c.content + "表格1qovtemr结束#￥%*"});
  }
}

// The changes are made to the reader after placing, when the design record already exists, so the
// values expected below can come only from the live component.
TEST(CodeRecords, RecordsFollowTheComponentListAndReadLiveState) {
  DesignFixture f;
  const ComponentRef first = f.place(ComponentKind::edit_box, with_handle(1, box(0, 0, 10, 10)));
  f.place(ComponentKind::edit_box, with_handle(2, box(0, 0, 10, 10)));
  f.reader.at(first).left = 77;
  f.reader.at(first).visible = false;
  f.reader.at(first).text = gb("甲");
  const KindCodeRecords out = write_code_records(ComponentKind::edit_box, f.design, f.reader, PageMode::chinese);
  ASSERT_EQ(out.records.size(), 2u);
  EXPECT_EQ(code_record_name(code_record_field(out.records[0], 1)), gb("编辑框1"));
  EXPECT_EQ(code_record_field(out.records[0], 3), gb(" 左边=77"));
  EXPECT_EQ(code_record_field(out.records[0], 7), gb(" 可视=假"));
  EXPECT_EQ(code_record_field(out.records[0], 11), gb(" 内容=甲"));
  EXPECT_EQ(code_record_name(code_record_field(out.records[1], 1)), gb("编辑框2"));
  EXPECT_EQ(out.content_blocks[0], gb("编辑框1qovtemr开始#￥%*甲编辑框1qovtemr结束#￥%*"));
}

// A field is split at its first equals sign, so a value may hold more of them: 网页地址=a=b gives a=b.
// Without one, the key is empty and the whole text is the value.
TEST(RecordFields, KeysValuesNamesAndItems) {
  EXPECT_EQ(field_key(gb(" 左边=10")), gb(" 左边"));
  EXPECT_EQ(field_value(gb(" 左边=10")), "10");
  EXPECT_EQ(field_value(gb(" 网页地址=a=b")), "a=b");
  EXPECT_EQ(field_key("no equals"), "");
  EXPECT_EQ(field_value("no equals"), "no equals");
  // A name may hold a bar, so it ends at the name marker and not at the first bar. In GBK the
  // second byte of 東 is 0x7C, the bar's own code, which a search byte by byte would meet even
  // earlier.
  EXPECT_EQ(code_record_name(gb("東|x|qovtemr名称|")), gb("東|x"));
  // A field without the name marker gives an empty name, not the field itself.
  EXPECT_EQ(code_record_name(gb("标签1")), "");
  EXPECT_EQ(code_record_field(gb("a|qovtemr名称|$qovtemr& b=1"), 2), " b=1");
  // Asking for a field past the last one gives an empty text.
  EXPECT_EQ(code_record_field(gb("a|qovtemr名称|$qovtemr& b=1"), 3), "");
  EXPECT_EQ(combo_items_text_of_block(gb("组合框1qovtemr开始#￥%*a|b|qovtemr结束#￥%*组合框1")), "a|b|");
  EXPECT_EQ(combo_items_text_of_block(gb("组合框1qovtemr开始#￥%*qovtemr结束#￥%*组合框1")), "");
  // A text that is no block gives the same empty result as a block without items, so a caller
  // can't tell the two apart by it.
  EXPECT_EQ(combo_items_text_of_block("nothing"), "");
}

}  // namespace
}  // namespace corvane
