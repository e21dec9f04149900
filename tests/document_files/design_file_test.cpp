/*
 * Checks that a page design written to its enciphered file and its interface text reads back as
 * the same model. Some tests build a model in DesignFixture, turn it into text with
 * build_design_header_text and pass the bytes to read_design_file; others join header lines by
 * hand and encipher them. The reader needs a window line and then a code marker line, so hand-made
 * files carry both unless their absence is what is tested. Lines before the marker are records,
 * what follows is page code, and edit text, combo items and table cells come from the interface
 * text.
 */
#include "document_files/design_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "codegen/design_fixture.h"
#include "common/cipher.h"
#include "common/files.h"
#include "model/record_texts.h"

// One field opener with its blank, as the record layouts read.
#define F "$qovtemr& "

namespace corvane {
using corvane::testing::items_of;
using corvane::testing::items_utf8;
using corvane::testing::record_utf8;
namespace {

using testing::box;
using testing::DesignFixture;
using testing::FakeComponent;
using testing::FakeComponentReader;
using testing::with_handle;

// The file as the save commands write it, read back with the interface text.
DesignFileReading reread(const DesignHeaderText& h, std::string_view code) {
  // The optional is dereferenced unchecked, so the header and code passed in must be ones that
  // design_file_bytes accepts. The interface text bypasses the cipher and goes to the reader as it
  // was built.
  return read_design_file(*design_file_bytes(h.header, code), h.interface_text);
}

// A hand-written design file: the lines (UTF-8) joined by CR LF, enciphered.
std::string hand_written(std::initializer_list<std::string_view> lines, std::string_view code = "") {
  // Each line gets its own CR LF, the last one too, and the code follows with nothing between. A
  // caller who wants the code read as code therefore gives the marker as the last line. Nothing is
  // added for the caller: leaving out the marker or the window line makes a file that the reader
  // refuses.
  Text plain;
  for (std::string_view l : lines) plain += gb(l) + "\r\n";
  plain += gb(code);
  return encipher_bytes(plain);
}

// The colour is the text #FF0000 followed directly by the decimal 255, which is the same red with
// the red part in the low byte. Tests that use this line expect width 800, height 600 and the
// title 首页.
const char* const kWindowLine =
    "窗口1" F "左边=0" F "顶边=0" F "宽度=800" F "高度=600" F "颜色=#FF0000255" F "背景图地址=" F "窗口标题=首页";

// One component of every kind with contents that a naive writer would
// break: line breaks, field openers, dashes in cells, a renamed radio button.
class EveryKindDesign : public ::testing::Test {
 protected:
  // The components are placed in the order of kAllComponentKinds, one of each, so a component's
  // place in the file equals its kind's place in that list. Handles and corners differ from one
  // component to the next, so a value that lands in the wrong record or field shows up in the
  // comparisons.
  void SetUp() override {
    f.place(ComponentKind::label, with_handle(5001, box(10, 20, 100, 30)));
    FakeComponent button = with_handle(5002, box(11, 21, 80, 25));
    // The caption holds a whole field opener and what looks like a handle field. Written raw, it
    // would split the button's line and bring in a second 句柄.
    button.caption = gb("确定$qovtemr& 句柄=9");
    f.place(ComponentKind::button, button);
    FakeComponent edit = with_handle(5003, box(12, 22, 120, 40));
    // The second line begins with the kind word of a button, so a raw line break in the header
    // would leave a line that looks like a component. The last line is text that already reads
    // like a stored line break and must not turn into one.
    edit.text = gb("第一行\r\n按钮 second\r\nqovtemr%n");
    f.place(ComponentKind::edit_box, edit);
    f.place(ComponentKind::picture_box, with_handle(5004, box(13, 23, 64, 48)));
    FakeComponent radio = with_handle(5005, box(14, 24, 70, 20));
    // The caption begins with the words that open the window line. As the caption also becomes the
    // first piece of the record's line, the reader has to tell this radio button from the window
    // by other means.
    radio.caption = gb("窗口1男");
    f.place(ComponentKind::radio_button, radio);
    f.place(ComponentKind::check_box, with_handle(5006, box(15, 25, 71, 21)));
    f.place(ComponentKind::combo_box, with_handle(5007, box(16, 26, 90, 22)));
    // An item list begins with the component's own name. The interface text leaves that first
    // piece out and the reader puts it back.
    f.design.combo_items[0] = items_of(gb("组合框1|红|绿|"));
    f.place(ComponentKind::player, with_handle(5008, box(17, 27, 200, 150)));
    FakeComponent text_box = with_handle(5009, box(18, 28, 150, 60));
    text_box.text = gb("你好\r\n世界");
    f.place(ComponentKind::text_box, text_box);
    FakeComponent table = with_handle(5010, box(19, 29, 300, 100));
    table.rows = 3;
    table.columns = 2;
    // Three rows of two cells, matching the counts above. The dashes of the date, the empty cell
    // and the line break inside a cell each collide with the way cells are stored: a dash ends a
    // cell and a CR LF ends a row.
    table.cells = {{"2024-01-01", "b"}, {"", gb("行\r\n二")}, {"e", "f"}};
    table.first_cell_height = 24;
    table.first_cell_width = 60;
    f.place(ComponentKind::table, table);
    f.place(ComponentKind::rectangle_bar, with_handle(5011, box(-5, 30, 400, 8)));
    f.reader.title = gb("我的页");
    page.left = 0;
    page.top = 0;
    page.width = 800;
    page.height = 600;
    page.background_colour = gb("#FF0000255");
    page.picture_path = gb("/图/背景.jpg");
  }

  // The header is built anew from the current state of f and page at each call, so a test can ask
  // for both modes or change the model first.
  DesignHeaderText header(PageMode mode = PageMode::chinese) {
    return build_design_header_text(f.design, f.reader, page, mode);
  }

  DesignFixture f;
  // Holds geometry, colour and picture but not the title: the window line's title comes from
  // f.reader.title.
  DesignPage page;
};

TEST_F(EveryKindDesign, HeaderKeepsOneLinePerRecordAndNamesRenamedRadioButtonsByKind) {
  const DesignHeaderText h = header();
  // The header ends in CR LF, yet 13 pieces are expected: the split gives no empty piece after the
  // last delimiter.
  const std::vector<Text> lines = split_at_delimiter(h.header, "\r\n");
  ASSERT_EQ(lines.size(), 13u);  // eleven components, window line, mode line
  // The opener inside the caption is stored as qovtemr%d, while the blank and the text after it
  // stay as they are. The line can then still be cut at its real openers.
  EXPECT_EQ(utf8(lines[1]), "按钮1|qovtemr名称|" F "句柄=5002" F "名称=按钮" F "左边=11" F "上边=21" F "宽度=80" F
                            "高度=25" F "标题=确定qovtemr%d 句柄=9" F "可视=真" F "按钮类型=普通按钮");
  // In a header field CR becomes qovtemr%r and LF becomes qovtemr%n. The literal qovtemr%n at the
  // end gets its percent sign doubled, which is how restoring tells it from a real line break.
  EXPECT_EQ(utf8(lines[2]).substr(utf8(lines[2]).find("内容=")),
            "内容=第一行qovtemr%rqovtemr%n按钮 secondqovtemr%rqovtemr%nqovtemr%%n");
  // The first piece is the caption, not 单选框1. The kind and number survive in the 类别 field near the
  // end, and the code name has a field of its own.
  EXPECT_EQ(utf8(lines[4]), "窗口1男|qovtemr名称|" F "句柄=5005" F "左边=14" F "上边=24" F "宽度=70" F "高度=20" F
                            "标题=窗口1男" F "可视=真" F "类别=单选框1" F "代码名称=窗口1男");
  EXPECT_EQ(utf8(lines[11]), "窗口1" F "左边=0" F "顶边=0" F "宽度=800" F "高度=600" F "颜色=#FF0000255" F
                             "背景图地址=/图/背景.jpg" F "窗口标题=我的页");
  EXPECT_EQ(utf8(lines[12]), "qovtemr|中文模式");
  // Contents of edit and text boxes keep their line breaks here, as the block markers bound them.
  // Combo items lose their leading name, and their end marker puts the name last, unlike the other
  // kinds. Table cells each end in a dash, so a dash inside a cell is stored as qovtemr%h and a
  // line break as in a header field.
  EXPECT_EQ(utf8(h.interface_text),
            "编辑框1qovtemr开始#￥%*第一行\r\n按钮 second\r\nqovtemr%n编辑框1qovtemr结束#￥%*\r\n"
            "组合框1qovtemr开始#￥%*红|绿|qovtemr结束#￥%*组合框1\r\n"
            "文本框1qovtemr开始#￥%*你好\r\n世界文本框1qovtemr结束#￥%*\r\n"
            "表格1qovtemr开始#￥%*2024qovtemr%h01qovtemr%h01-b-\r\n-行qovtemr%rqovtemr%n二-\r\ne-f-\r\n"
            "表格1qovtemr结束#￥%*\r\n");
}

TEST_F(EveryKindDesign, EnglishModeChangesOnlyTheKeysThatHaveAnEnglishForm) {
  const std::vector<Text> lines = split_at_delimiter(header(PageMode::english).header, "\r\n");
  // Geometry and font keys change to English, while 句柄 and 可视 and their values stay Chinese. A
  // reader of the format must therefore accept lines that mix both.
  EXPECT_EQ(utf8(lines[8]), "文本框1|qovtemr名称|" F "句柄=5009" F "left=18" F "top=28" F "width=150" F "height=60" F
                            "可视=真" F "color=#000000" F "face=默认" F "size=默认");
  // The comparison stops before the border field; row height, column width and the row and column
  // counts show that table keys without an English form are left alone.
  EXPECT_EQ(utf8(lines[9]).substr(0, utf8(lines[9]).find(F "border")),
            "表格1|qovtemr名称|" F "句柄=5010" F "left=19" F "top=29" F "width=300" F "height=100" F "行高=24" F
            "列宽=60" F "行数=3" F "列数=2");
  EXPECT_EQ(utf8(lines[12]), "qovtemr|英文模式");
}

TEST_F(EveryKindDesign, RoundTripGivesTheSameModelHeaderInterfaceAndCode) {
  // The middle line of the code is plain text between brackets and the end has no CR LF, so a
  // reader that trims or completes the code would be noticed.
  const Text code = gb("<html>\r\n<内容>\r\n</html>");
  const DesignHeaderText first = header();
  const DesignFileReading reading = reread(first, code);
  // A failed assertion ends the test before the optional is dereferenced, and prints the reader's
  // refusal.
  ASSERT_TRUE(reading.design) << utf8(reading.refusal);
  const LoadedDesign& d = *reading.design;

  EXPECT_EQ(d.code, code);
  EXPECT_EQ(d.mode, PageMode::chinese);
  EXPECT_EQ(d.page.width, 800);
  EXPECT_EQ(d.page.height, 600);
  // From #FF0000255 the reader takes the decimal part, 255.
  EXPECT_EQ(d.page.colour.rgb, 255);
  EXPECT_EQ(utf8(d.page.title), "我的页");
  EXPECT_EQ(utf8(d.page.picture_path), "/图/背景.jpg");
  ASSERT_EQ(d.components.size(), 11u);
  // One component of each kind was placed, numbered 1, so each counter must come back as 1. A
  // lower counter would let the next placed component take a number already in use.
  for (ComponentKind k : kAllComponentKinds) {
    EXPECT_EQ(d.counters[kind_index(k)], 1) << utf8(kind_word(k));
  }
  EXPECT_EQ(d.combo_items, f.design.combo_items);
  // Every record as placement made it (the records were never edited).
  size_t i = 0;
  // Walks the loaded list and the kinds in step. This works because the file lists components by
  // kind and the fixture holds one per kind; a second component of a kind would shift i.
  for (ComponentKind k : kAllComponentKinds) {
    EXPECT_EQ(record_utf8(d.components[i].record), record_utf8(f.design.records_of(k)[0])) << utf8(kind_word(k));
    EXPECT_EQ(d.components[i].kind, k);
    ++i;
  }
  const LoadedComponent& radio = d.components[4];
  EXPECT_EQ(utf8(radio.caption), "窗口1男");
  const LoadedComponent& text_box = d.components[8];
  EXPECT_EQ(utf8(text_box.text), "你好\r\n世界");  // no CR LF added
  const LoadedComponent& table = d.components[9];
  // Goes through the interface text and back: the dashes, the empty cell and the line break must
  // equal the cells the fake table was given.
  EXPECT_EQ(table.cells.as_rows(), f.reader.at(f.design.components_of(ComponentKind::table)[0]).cells);

  // Written again from the loaded design: the same bytes.
  std::optional<DesignFixture> rebuilt_design = rebuilt(d, f);
  // The rebuilt fixture takes its model from the loaded design, so writing it once more compares
  // the reader's result with the first output as a whole, including fields that are not checked
  // one by one above.
  ASSERT_TRUE(rebuilt_design.has_value());
  DesignFixture& again = *rebuilt_design;
  // The title is set by hand because the header builder asks the reader for it; the page copied
  // below does not carry one.
  again.reader.title = d.page.title;
  DesignPage page2 = page;
  const DesignHeaderText second = build_design_header_text(again.design, again.reader, page2, PageMode::chinese);
  EXPECT_EQ(utf8(second.header), utf8(first.header));
  EXPECT_EQ(utf8(second.interface_text), utf8(first.interface_text));
}

// Texts holding the interface file's own markers, a stray escape and a
// line break come back whole; texts without them are written as before.
TEST(DesignFile, ContentsHoldingTheInterfaceMarkersComeBackWhole) {
  DesignFixture f;
  // The texts hold a start marker naming edit box 2, an end marker naming text box 1, strings that
  // look like escapes, and an end marker cut short by its last character. Placed four times over,
  // they land in boxes 1 to 4 of both kinds, so some name their own box and others a neighbour.
  const Text texts[] = {gb("编辑框2qovtemr开始#￥%*假"), gb("前文本框1qovtemr结束#￥%*后"),
                        gb("a\r\nqovtemr%s qovtemr%e qovtemr%% qovtemr%n qovtemr%"), gb("编辑框1qovtemr结束#￥%")};
  for (const Text& t : texts) {
    FakeComponent edit = with_handle(1, box(1, 1, 10, 10));
    edit.text = t;
    f.place(ComponentKind::edit_box, edit);
    FakeComponent text_box = with_handle(2, box(1, 1, 10, 10));
    text_box.text = t;
    f.place(ComponentKind::text_box, text_box);
  }
  f.design.combo_items.clear();
  f.place(ComponentKind::combo_box, with_handle(3, box(1, 1, 10, 10)));
  // The second piece holds this combo box's own end marker. A reader that took it for the real one
  // would lose the rest of that item and 绿.
  f.design.combo_items[0] = items_of(gb("组合框1|红qovtemr结束#￥%*组合框1|绿|"));
  DesignPage page;
  page.background_colour = gb("#FFFFFF");
  const DesignHeaderText h = build_design_header_text(f.design, f.reader, page, PageMode::chinese);
  const DesignFileReading r = reread(h, "");
  ASSERT_TRUE(r.design) << utf8(r.refusal);
  // Gathered by kind in file order, which must be the order of placement, so that text number i
  // can be compared with box number i.
  std::vector<Text> edits, text_boxes;
  for (const LoadedComponent& c : r.design->components) {
    if (c.kind == ComponentKind::edit_box) edits.push_back(c.text);
    if (c.kind == ComponentKind::text_box) text_boxes.push_back(c.text);
  }
  EXPECT_EQ(edits, std::vector<Text>(std::begin(texts), std::end(texts)));
  EXPECT_EQ(text_boxes, std::vector<Text>(std::begin(texts), std::end(texts)));
  EXPECT_EQ(items_utf8(r.design->combo_items.at(0)), items_utf8(f.design.combo_items[0]));

  // Plain contents, line breaks and a lone "qovtemr%n" included, are
  // written byte for byte as they are.
  for (const char* plain : {"第一行\r\n第二行", "qovtemr%n", "a-b|c", ""})
    EXPECT_EQ(escape_stored_value(gb(plain), StoredValue::content), gb(plain)) << plain;
}

// A hand-made file: a value holding "|", two components of one number,
// more table cells than a design may hold.
TEST(DesignFile, ValuesWithBarsDuplicateNumbersAndTooManyCells) {
  // A record's fields are joined by bars, so a bar in a value could shift the fields behind it.
  // Two values hold one here: the name and the caption.
  const std::string bars = hand_written({"按钮1|qovtemr名称|" F "句柄=1" F "名称=按|钮" F "左边=1" F "上边=2" F
                                         "宽度=3" F "高度=4" F "标题=a|b" F "可视=真" F "按钮类型=提交按钮",
                                         kWindowLine, "@#￥代码开始%&*"});
  const DesignFileReading r = read_design_file(bars, "");
  ASSERT_TRUE(r.design);
  const LoadedComponent& button = r.design->components.at(0);
  // The component's own caption keeps the plain bar, unlike the name in the record, where the bar
  // is replaced by the full-width one.
  EXPECT_EQ(utf8(button.caption), "a|b");
  const std::vector<Text>& fields = button.record.fields;
  // Ten fields: the kind with its number, handle, name, four for geometry, caption, visibility and
  // type. A bar taken as a separator would give more.
  ASSERT_EQ(fields.size(), 10u) << record_utf8(button.record);
  EXPECT_EQ(utf8(fields[2]), "按｜钮");
  EXPECT_EQ(utf8(fields[9]), "提交按钮");

  const char* const table_line = "表格%d|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F
                                 "行高=20" F "列宽=30" F "行数=500" F "列数=500" F "边框=1" F "间距=1" F "距离=1" F
                                 "边框颜色=#0" F "左上颜色=#0" F "右下颜色=#0" F "背景颜色=#0";
  // The line above serves as a printf format with the table number as its one argument, so it must
  // hold no other percent sign.
  const auto table = [&](int n) {
    char buf[512];
    std::snprintf(buf, sizeof buf, table_line, n);
    return std::string(buf);
  };
  const std::string one_table = hand_written({table(1), kWindowLine, "@#￥代码开始%&*"});
  EXPECT_TRUE(read_design_file(one_table, "").design);  // 250,000 cells: the limit itself
  // Each table alone holds 500 × 500 = 250,000 cells and would pass. Together they hold 500,000,
  // which shows that the limit counts the whole design and not one table.
  const std::string two_tables = hand_written({table(1), table(2), kWindowLine, "@#￥代码开始%&*"});
  const DesignFileReading too_many = read_design_file(two_tables, "");
  EXPECT_FALSE(too_many.design);
  EXPECT_TRUE(holds(too_many.refusal, "250000")) << utf8(too_many.refusal);

  // This pair is over the cell limit as well as sharing a number, so the check below looks for the
  // name 表格1 in the refusal and not just for a failed reading.
  const std::string twice = hand_written({table(1), table(1), kWindowLine, "@#￥代码开始%&*"});
  const DesignFileReading duplicate = read_design_file(twice, "");
  EXPECT_FALSE(duplicate.design);
  EXPECT_TRUE(holds(duplicate.refusal, gb("表格1"))) << utf8(duplicate.refusal);
}

TEST(DesignFile, EmptyDesignIsTwoLinesThenTheMarkerAndTheCode) {
  DesignModel design;
  FakeComponentReader reader;
  // The page colour is the text #FFFFFF followed by 16777215, the decimal form of the same white.
  // The reader's title is left unset, and the window line must still carry its empty title field.
  const DesignHeaderText h =
      build_design_header_text(design, reader, DesignPage{0, 0, 10, 20, gb("#FFFFFF16777215"), {}}, PageMode::english);
  EXPECT_EQ(utf8(h.header), "窗口1" F "左边=0" F "顶边=0" F "宽度=10" F "高度=20" F "颜色=#FFFFFF16777215" F
                            "背景图地址=" F "窗口标题=\r\nqovtemr|英文模式\r\n");
  EXPECT_EQ(h.interface_text, "");
  // Putting the file together adds the marker line after the header, with its CR LF even when
  // there is no code, so the marker stays a complete line.
  EXPECT_EQ(utf8(design_file_text(h.header, "")), utf8(h.header) + "@#￥代码开始%&*\r\n");
  const DesignFileReading r = read_design_file(*design_file_bytes(h.header, ""), "");
  ASSERT_TRUE(r.design);
  EXPECT_TRUE(r.design->components.empty());
  EXPECT_EQ(r.design->code, "");
  EXPECT_EQ(r.design->mode, PageMode::english);
}

TEST(DesignFile, HandWrittenFileLoadsByPosition) {
  // Marks several leniencies at once: the first label has English keys and the second Chinese ones
  // under one mode line, so the keys are not tied to the mode. The numbers have gaps, some
  // geometry values are not usable as they stand, and the code ends with what looks like a label's
  // line.
  const std::string file = hand_written(
      {"标签2|qovtemr名称|" F "句柄=1" F "名称=标签" F "left=5" F "top=6" F "width=7" F "height=8" F "标题=你好" F
       "可视=假" F "网页地址=x.htm",
       "标签12|qovtemr名称|" F "句柄=2" F "名称=标签" F "左边=1.9" F "上边=abc" F "宽度=-3" F "高度=4" F "标题=t" F
       "可视=真" F "网页地址=XXX",
       "按钮7|qovtemr名称|" F "句柄=3" F "名称=按钮" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "标题=b" F
       "可视=真" F "按钮类型=提交按钮",
       "矩形条3|qovtemr名称|" F "句柄=4" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "可视=真" F
       "背景颜色=#00FF0065280",
       "矩形条4|qovtemr名称|" F "句柄=5" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "可视=真" F "背景颜色=#0080FF",
       kWindowLine, "qovtemr|英文模式", "@#￥代码开始%&*"},
      "<p>\r\n标签9|qovtemr名称|");
  const DesignFileReading r = read_design_file(file, "");
  ASSERT_TRUE(r.design) << utf8(r.refusal);
  const LoadedDesign& d = *r.design;
  ASSERT_EQ(d.components.size(), 5u);
  const LoadedComponent& first = d.components[0];
  EXPECT_EQ(first.number, 2);
  EXPECT_EQ(utf8(first.caption), "你好");
  // The record drops the keys and keeps the values in order, starting with the kind word and
  // number. The second piece of the line, the name marker, is not part of it.
  EXPECT_EQ(record_utf8(first.record), "标签2|1|标签|5|6|7|8|你好|假|x.htm");
  const LoadedComponent& second = d.components[1];
  EXPECT_EQ(second.left, 1);   // truncated
  EXPECT_EQ(second.top, 0);    // not a number
  EXPECT_EQ(second.width, 0);  // never negative
  // From #00FF0065280 the decimal part is used: 65280 is 255 × 256, full green.
  EXPECT_EQ(d.components[3].colour, 65280);
  // Without a decimal part a rectangle bar's colour is worked out from the hexadecimal digits,
  // with red in the low byte: 0 + 32768 + 16711680. A page colour in the same state reads as 0
  // instead.
  EXPECT_EQ(d.components[4].colour, 0x00 + 0x80 * 256 + 0xFF * 65536);  // a colour never edited
  // A counter takes the highest number found, not the count: labels 2 and 12 give 12, and bars 3
  // and 4 give 4. New components numbered from it cannot clash with loaded ones.
  EXPECT_EQ(d.counters[kind_index(ComponentKind::label)], 12);
  EXPECT_EQ(d.counters[kind_index(ComponentKind::button)], 7);
  EXPECT_EQ(d.counters[kind_index(ComponentKind::rectangle_bar)], 4);
  EXPECT_EQ(d.counters[kind_index(ComponentKind::edit_box)], 0);
  EXPECT_EQ(d.mode, PageMode::english);
  // Had the last line been taken as a component, the list would hold six instead of five.
  EXPECT_EQ(utf8(d.code), "<p>\r\n标签9|qovtemr名称|");  // lines after the marker are code
  EXPECT_EQ(utf8(d.page.title), "首页");
}

TEST(DesignFile, LineDispatchFollowsKindWordsMarkersAndTheKindField) {
  struct Case {
    const char* what;
    const char* line;
    int components;  // how many the line makes
    ComponentKind kind;
    const char* caption;
  };
  // The order matters: the check after the loop reads cases[3] again, so a new case belongs after
  // it or that index must follow.
  const Case cases[] = {
      {"a label without the name marker is ignored",
       "标签1" F "句柄=1" F "名称=标签" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "标题=a" F "可视=真" F
       "网页地址=x",
       0, ComponentKind::label, ""},
      {"a button without it is rebuilt",
       "按钮4" F "句柄=1" F "名称=按钮" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "标题=b" F "可视=真" F
       "按钮类型=x",
       1, ComponentKind::button, "b"},
      {"a renamed radio button of an older file is ignored",
       "男|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "标题=男" F "可视=真", 0,
       ComponentKind::radio_button, ""},
      {"the kind field keeps a renamed check box",
       "按钮很好|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "标题=按钮很好" F "可视=真" F
       "类别=选择框5",
       1, ComponentKind::check_box, "按钮很好"},
      {"a line with too few pieces is no component", "按钮 second line of an edit box", 0, ComponentKind::button, ""},
      {"an empty line", "", 0, ComponentKind::label, ""},
  };
  for (const Case& c : cases) {
    const DesignFileReading r = read_design_file(hand_written({c.line, kWindowLine, "@#￥代码开始%&*"}), "");
    ASSERT_TRUE(r.design) << c.what;
    ASSERT_EQ(static_cast<int>(r.design->components.size()), c.components) << c.what;
    // Where no component is made, the kind and caption of the case are fillers and nothing is left
    // to compare.
    if (c.components == 0) continue;
    EXPECT_EQ(r.design->components[0].kind, c.kind) << c.what;
    EXPECT_EQ(utf8(r.design->components[0].caption), c.caption) << c.what;
  }
  // A check box found by its kind field keeps its kind word and number in
  // its record and counter.
  const DesignFileReading r = read_design_file(hand_written({cases[3].line, kWindowLine, "@#￥代码开始%&*"}), "");
  // The record starts with 选择框5 from the kind field and not with the caption that opened the line;
  // the caption sits in its own field. If the caption had decided, its first two characters would
  // have made this a button.
  EXPECT_EQ(record_utf8(r.design->components[0].record), "选择框5|1|1|2|3|4|按钮很好|真");
  EXPECT_EQ(r.design->components[0].number, 5);
  EXPECT_EQ(r.design->counters[kind_index(ComponentKind::check_box)], 5);
}

// A field added to a kind's line later costs a file written before it
// nothing: its lines still make their components, the missing fields
// reading as a new component's, wherever they stood in the line. A line
// without the fields the component itself gives stays no component.
TEST(DesignFile, ALineWrittenBeforeAFieldWasAddedKeepsItsComponent) {
  struct Case {
    const char* what;
    const char* line;
    const char* record;  // nullptr: no component
  };
  // The expected records show what fills each gap: 普通按钮 for a button's type, XXX for a link,
  // #000000 for three table colours and #FFFFFF for its background. In the text box the colour is
  // absent in the middle, and 宋体 and 5 must still land in their own fields, which filling by
  // position alone would not achieve. Lines lacking geometry, caption or visibility give nothing.
  const Case cases[] = {
      {"a button without its type",
       "按钮7|qovtemr名称|" F "句柄=3" F "名称=按钮" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "标题=b" F "可视=真",
       "按钮7|3|按钮|1|2|3|4|b|真|普通按钮"},
      {"a label without its link",
       "标签2|qovtemr名称|" F "句柄=1" F "名称=标签" F "左边=5" F "上边=6" F "宽度=7" F "高度=8" F "标题=你好" F
       "可视=假",
       "标签2|1|标签|5|6|7|8|你好|假|XXX"},
      {"a table without its colours",
       "表格1|qovtemr名称|" F "句柄=9" F "左边=1" F "上边=2" F "宽度=300" F "高度=100" F "行高=24" F "列宽=60" F
       "行数=3" F "列数=2" F "边框=1" F "间距=1" F "距离=1",
       "表格1|9|1|2|300|100|24|60|3|2|1|1|1|#000000|#000000|#000000|#FFFFFF"},
      {"an English-mode player without its last three",
       "播放器4|qovtemr名称|" F "句柄=8" F "left=1" F "top=2" F "width=3" F "height=4" F "可视=真" F "src=a.mp3" F
       "starttime=5" F "volume=30" F "controls=正常面板",
       "播放器4|8|1|2|3|4|真|a.mp3|5|30|正常面板|真|假|假"},
      {"a text box without a field in the middle, the rest read by key",
       "文本框1|qovtemr名称|" F "句柄=2" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "可视=真" F "字体=宋体" F
       "大小=5",
       "文本框1|2|1|2|3|4|真|#000000|宋体|5"},
      {"a check box without its visibility",
       "选择框1|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "标题=选择框1" F "类别=选择框1" F
       "代码名称=选择框1",
       nullptr},
      {"a value's continuation line", "按钮 second line of an edit box", nullptr},
      {"a line without its geometry", "按钮3|qovtemr名称|" F "句柄=1" F "名称=按钮", nullptr},
      {"a label without its caption",
       "标签3|qovtemr名称|" F "句柄=1" F "名称=标签" F "左边=5" F "上边=6" F "宽度=7" F "高度=8", nullptr},
  };
  for (const Case& c : cases) {
    const DesignFileReading r = read_design_file(hand_written({c.line, kWindowLine, "@#￥代码开始%&*"}), "");
    // A line that yields no component does not make the file unreadable: the design must load in
    // the nullptr cases too, just with an empty list.
    ASSERT_TRUE(r.design) << c.what;
    if (!c.record) {
      EXPECT_TRUE(r.design->components.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(r.design->components.size(), 1u) << c.what;
    EXPECT_EQ(record_utf8(r.design->components[0].record), c.record) << c.what;
  }
}

// Every example that ships with the program opens with all its components.
TEST(DesignFile, EveryShippedExampleOpensWithAllItsComponents) {
  struct Example {
    const char* name;
    std::vector<std::pair<ComponentKind, size_t>> kinds;  // kinds not named hold none
  };
  // Adding or removing a component in a shipped example means changing its counts here.
  const Example examples[] = {
      {"报名表",
       {{ComponentKind::label, 10},
        {ComponentKind::button, 2},
        {ComponentKind::edit_box, 3},
        {ComponentKind::radio_button, 2},
        {ComponentKind::check_box, 1},
        {ComponentKind::combo_box, 1},
        {ComponentKind::text_box, 1},
        {ComponentKind::table, 1},
        {ComponentKind::rectangle_bar, 1}}},
      {"点击计数", {{ComponentKind::label, 2}, {ComponentKind::button, 2}, {ComponentKind::text_box, 2}}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.name);
    const std::string base = std::string(CORVANE_EXAMPLES_DIR) + "/" + e.name;
    // An example is a pair of files with one base name: the enciphered design and its interface
    // text. Both must be present for the test to go on.
    const std::optional<std::string> bytes = read_file(base + ".QeHTML");
    const std::optional<std::string> interface_text = read_file(base + ".JM");
    ASSERT_TRUE(bytes && interface_text);
    const DesignFileReading r = read_design_file(*bytes, *interface_text);
    ASSERT_TRUE(r.design) << utf8(r.refusal);
    // The maps are compared whole, so a component of a kind not listed fails the test just as a
    // wrong count does. Kinds with no component are left out of the list, since a zero entry would
    // never match.
    std::map<ComponentKind, size_t> expected(e.kinds.begin(), e.kinds.end()), found;
    for (const LoadedComponent& c : r.design->components) ++found[c.kind];
    EXPECT_EQ(found, expected);
  }
}

// Radio buttons and check boxes come back with the code names the file
// keeps; a file written before code names were kept gives each the caption
// under which the page holds its code, else a name from the caption, never
// one another component has.
TEST(DesignFile, CodeNamesComeBackAndOlderFilesTakeThemFromTheCaptions) {
  // The caption serves both as the first piece and as the caption field, as in a real line. A null
  // code_name leaves the last field out, which gives a line in the older form. All choices share
  // one geometry, so place cannot tell them apart here.
  const auto choice = [](const char* kind, int n, const char* caption, const char* code_name) {
    std::string line = std::string(caption) +
                       "|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "标题=" + caption +
                       F "可视=真" F "类别=" + kind + std::to_string(n);
    if (code_name) line += std::string(F "代码名称=") + code_name;
    return line;
  };
  const std::string button = "按钮1|qovtemr名称|" F "句柄=3" F "名称=按钮" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F
                             "标题=b" F "可视=真" F "按钮类型=普通按钮";
  // In the second case the page holds one name in a style rule and the other as an element's id,
  // and both stay unaltered with bar and blank. In the twins case a radio button and a check box
  // share a caption, so names must be unique across kinds. In the last case 按钮1 already belongs to
  // the button, so the third choice falls back to its caption x.
  const struct {
    const char* what;
    std::vector<std::string> lines;
    const char* code;
    std::vector<std::string> names;
  } cases[] = {
      {"kept as the file names them",
       {choice("单选框", 1, "是", "是"), choice("单选框", 2, "是", "是_2")},
       "",
       {"是", "是_2"}},
      {"an older page holds them under their captions",
       {choice("选择框", 1, "是|否", nullptr), choice("选择框", 2, "同意 条款", nullptr)},
       "#是|否 {\r\n }\r\n<DIV id=同意 条款>\r\n</DIV>\r\n",
       {"是|否", "同意 条款"}},
      {"a page written since holds them under their page code names",
       {choice("选择框", 1, "是|否", nullptr)},
       "#是_否 {\r\n }\r\n",
       {"是_否"}},
      {"older twins", {choice("单选框", 1, "是", nullptr), choice("选择框", 1, "是", nullptr)}, "", {"是", "是_2"}},
      {"a name the file gives twice, or a numbered component's, is given anew",
       {button, choice("单选框", 1, "是", "是"), choice("单选框", 2, "是", "是"), choice("单选框", 3, "x", "按钮1")},
       "",
       {"是", "是_2", "x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string header;
    // The lines are converted here because design_file_bytes takes a header already in the file's
    // encoding; it adds the marker itself, so none is listed.
    for (const std::string& l : c.lines) header += gb(l) + "\r\n";
    header += gb(kWindowLine) + "\r\n";
    const DesignFileReading r = read_design_file(*design_file_bytes(header, gb(c.code)), "");
    ASSERT_TRUE(r.design) << utf8(r.refusal);
    // The button takes part in the clash of names but is left out of the result, as the expected
    // lists name just the choices.
    std::vector<std::string> names;
    for (const LoadedComponent& component : r.design->components)
      if (component.kind != ComponentKind::button) names.push_back(utf8(component.code_name));
    EXPECT_EQ(names, c.names);
  }
}

// The name a radio button or check box goes by after an open is the one
// under which the page holds its own code, told by the place its style rule
// gives: an older page's twin captions each reach their own code (the
// further ones renamed in the page), and a kept name under which the page
// holds another one's code is not taken.
TEST(DesignFile, OlderTwinsAndStaleNamesGoByTheirOwnCode) {
  // Left, width and height are fixed and match those in the code lambda below, so top alone ties a
  // component to its code: top 60 in a line belongs to the rule that says 上边:60px.
  const auto choice = [](int n, const char* caption, int top, const char* code_name) {
    std::string line = std::string(caption) + "|qovtemr名称|" F "句柄=1" F "左边=10" F "上边=" + std::to_string(top) +
                       F "宽度=60" F "高度=20" F "标题=" + caption + F "可视=真" F "类别=单选框" + std::to_string(n);
    if (code_name) line += std::string(F "代码名称=") + code_name;
    return line;
  };
  // Writes a style rule with the place, followed by an element of the same name. A renaming has to
  // reach both, as page_after is built by this same lambda with the new name.
  const auto code = [](const char* name, int top) {
    return std::string("#") + name + " {\r\n定位:绝对定位;\r\n左边:10px; 上边:" + std::to_string(top) +
           "px; 宽度:60px; 高度:20px;\r\n }\r\n<定义元素 身份=" + name +
           ">\r\n<输入域 类型=单选框 >x\r\n</定义元素>\r\n";
  };
  // In the reversed case the rule at 110 comes first in the page and keeps 是, so the third
  // component gets that name. The other two are numbered in component order: top 10 gets 是_2 and
  // top 60 gets 是_3. In the next case the kept name 乙 belongs to the code at 60, so the component
  // at 10 goes by 甲, under which its own code stands.
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::string page, page_after;
    std::vector<std::string> names;
  } cases[] = {
      {"twins whose codes stand in their order",
       {choice(1, "是", 10, nullptr), choice(2, "是", 60, nullptr)},
       code("是", 10) + code("是", 60),
       code("是", 10) + code("是_2", 60),
       {"是", "是_2"}},
      {"twins whose codes stand the other way round (the newer code first)",
       {choice(1, "是", 10, nullptr), choice(2, "是", 60, nullptr), choice(3, "是", 110, nullptr)},
       code("是", 110) + code("是", 60) + code("是", 10),
       code("是", 110) + code("是_3", 60) + code("是_2", 10),
       {"是_2", "是_3", "是"}},
      {"a kept name under which the page holds another's code",
       {choice(1, "甲", 10, "乙"), choice(2, "乙", 60, nullptr)},
       code("甲", 10) + code("乙", 60),
       code("甲", 10) + code("乙", 60),
       {"甲", "乙"}},
      {"a kept name whose code stands at no component's place stays",
       {choice(1, "甲", 10, "丙")},
       code("丙", 300),
       code("丙", 300),
       {"丙"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string header;
    for (const std::string& l : c.lines) header += gb(l) + "\r\n";
    header += gb(kWindowLine) + "\r\n";
    const DesignFileReading r = read_design_file(*design_file_bytes(header, gb(c.page)), "");
    ASSERT_TRUE(r.design) << utf8(r.refusal);
    std::vector<std::string> names;
    for (const LoadedComponent& component : r.design->components) names.push_back(utf8(component.code_name));
    EXPECT_EQ(names, c.names);
    // The code is checked together with the names: a component renamed without its code, or the
    // reverse, would lose its link to the page.
    EXPECT_EQ(utf8(r.design->code), c.page_after);
  }
}

TEST(DesignFile, ModeLineAfterTheMarkerIsCodeAndTheLastWindowLineHolds) {
  // Two window lines with widths 1 and 800, and a mode line that comes too late because the marker
  // has already ended the header.
  const DesignFileReading r = read_design_file(hand_written({"窗口1" F "左边=0" F "顶边=0" F "宽度=1" F "高度=2" F
                                                             "颜色=#FFFFFF" F "背景图地址=a" F "窗口标题=x",
                                                             kWindowLine, "@#￥代码开始%&*", "qovtemr|中文模式"}),
                                               "");
  ASSERT_TRUE(r.design);
  // The mode is optional and stays unset when no mode line stands before the marker, instead of
  // falling back to one of the two.
  EXPECT_FALSE(r.design->mode);
  EXPECT_EQ(r.design->page.width, 800);
  EXPECT_EQ(utf8(r.design->code), "qovtemr|中文模式\r\n");
  // A colour value without its decimal part gives colour 0.
  const DesignFileReading bare = read_design_file(
      hand_written({"窗口1" F "左边=0" F "顶边=0" F "宽度=1" F "高度=2" F "颜色=#FFFFFF" F "背景图地址=" F "窗口标题=x",
                    "@#￥代码开始%&*"}),
      "");
  ASSERT_TRUE(bare.design);
  EXPECT_EQ(bare.design->page.colour.rgb, 0);
  // Colour 0 could also be a stored black, and carried tells the two apart: it is false when the
  // value had no decimal part.
  EXPECT_FALSE(bare.design->page.colour.carried);
}

// The window line's colour value: the maker writes the text then the
// decimal colour; the reader takes the colour from the decimal part alone.
TEST(DesignFile, PageColourIsStoredAsTextAndDecimalAndReadFromTheDecimal) {
  EXPECT_EQ(stored_page_colour(std::nullopt), "");
  // 0xFF0000 is 16711680 in decimal. Red is in the low byte, so this number is blue and its text
  // form is #0000FF.
  EXPECT_EQ(stored_page_colour(PageColour{gb("#0000FF"), 0xFF0000, true}), "#0000FF16711680");
  // The text form is derived anew from the number: #FFFFFF255 comes back as #FF0000, since 255 is
  // pure red. A decimal that is too large is held to 0xFFFFFF, and a decimal 0 still counts as
  // carried.
  const struct {
    const char* stored;
    PageColour read;
  } cases[] = {
      {"#0000FF16711680", {"#0000FF", 0xFF0000, true}},
      {"#FFFFFF255", {"#FF0000", 255, true}},  // the text before the decimal is not read
      {"#ffffff0", {"#000000", 0, true}},
      {"#FFFFFF99999999999", {"#FFFFFF", 0xFFFFFF, true}},
      {"#FFFFFF", {"#000000", 0, false}},
      {"", {"#000000", 0, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(read_stored_page_colour(c.stored), c.read) << c.stored;
}

TEST(DesignFile, BrokenAndHostileFilesAreRefused) {
  const std::string good = hand_written({kWindowLine, "@#￥代码开始%&*"}, "<p>");
  // A lead byte followed by a blank: no GBK character.
  const std::string bad_code = encipher_bytes(gb(kWindowLine) + "\r\n" + gb("@#￥代码开始%&*") + "\r\n" + "\x81\x20");
  // Cutting eight bytes takes away one whole block and adding eight repeats the first one, so a
  // check for uneven length would not catch these two; the file a byte short covers that. In the
  // case with the window line after the marker, the line counts as code and the design has no
  // window.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"an empty file", ""},
      {"a plain text file", "<html></html>\r\n"},
      {"truncated", good.substr(0, good.size() - 8)},
      {"a byte short", good.substr(0, good.size() - 1)},
      {"a block too many", good + good.substr(0, 8)},
      {"no marker", hand_written({kWindowLine})},
      {"no window line", hand_written({"qovtemr|中文模式", "@#￥代码开始%&*"})},
      {"the window line only after the marker", hand_written({"@#￥代码开始%&*", kWindowLine})},
      {"code that is not GBK", bad_code},
  };
  for (const auto& c : cases) {
    const DesignFileReading r = read_design_file(c.bytes, "");
    EXPECT_FALSE(r.design) << c.what;
    // A refused file must also come with a text to show, or the user would not learn why it did
    // not open.
    EXPECT_FALSE(r.refusal.empty()) << c.what;
  }
  // The unchanged file has to open; otherwise the refusals of its cut and extended forms would
  // prove nothing.
  EXPECT_TRUE(read_design_file(good, "").design);
}

TEST(DesignFile, HugeValuesAreClamped) {
  // One file carries values beyond both ends of their ranges. It must still load, with each value
  // held to its nearest limit, in contrast to the structural faults above, which are refused.
  const DesignFileReading r = read_design_file(
      hand_written({"表格99999999999|qovtemr名称|" F "句柄=1" F "左边=-99999999" F "上边=99999999" F "宽度=99999999" F
                    "高度=-1" F "行高=-7" F "列宽=999999" F "行数=2147483647" F "列数=3" F "边框=1" F "间距=1" F
                    "距离=1" F "边框颜色=#000000" F "左上颜色=#000000" F "右下颜色=#000000" F "背景颜色=#FFFFFF",
                    "矩形条-4|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "可视=真" F
                    "背景颜色=#FFFFFF99999999999",
                    "窗口1" F "左边=0" F "顶边=0" F "宽度=9999999" F "高度=-5" F "颜色=#FFFFFF1" F "背景图地址=" F
                    "窗口标题=x",
                    "@#￥代码开始%&*"}),
      "");
  ASSERT_TRUE(r.design);
  const LoadedComponent& t = r.design->components[0];
  EXPECT_EQ(t.left, kMinCoordinate);
  EXPECT_EQ(t.top, kMaxCoordinate);
  EXPECT_EQ(t.width, kMaxExtent);
  EXPECT_EQ(t.height, 0);
  EXPECT_EQ(t.row_height, 0);
  EXPECT_EQ(t.column_width, kMaxTableCellSize);
  // Rows are held to their limit before the cells are counted. With the stored 2147483647 rows of
  // three columns the table would be far over the cell limit and the file would be refused.
  EXPECT_EQ(t.rows, kMaxTableRows);
  EXPECT_EQ(t.columns, 3);
  // The table's number is too large as well and is held to its own maximum, which the counter then
  // takes.
  EXPECT_EQ(r.design->counters[kind_index(ComponentKind::table)], kMaxComponentNumber);
  EXPECT_EQ(r.design->components[1].colour, 0xFFFFFF);
  EXPECT_EQ(r.design->counters[kind_index(ComponentKind::rectangle_bar)], 0);  // negative never wins
  EXPECT_EQ(r.design->page.width, kMaxExtent);
  EXPECT_EQ(r.design->page.height, 0);
}

// A value at its limit reads as stored; one past it is held to the limit and
// named, by the reader and by the check a save makes, in the same words.
TEST(DesignFile, ValuesPastTheirLimitsAreNamedByTheReaderAndTheSaveCheck) {
  // Starts from values that are within their limits and replaces a single one, so any note in the
  // result must come from the field under test.
  const auto table_line = [](std::string_view field, std::string_view value) {
    std::map<std::string, std::string> v = {{"左边", "1"},  {"上边", "2"},  {"宽度", "3"}, {"高度", "4"},
                                            {"行高", "20"}, {"列宽", "60"}, {"行数", "2"}, {"列数", "2"}};
    v[std::string(field)] = std::string(value);
    std::string line = "表格1|qovtemr名称|" F "句柄=1";
    // The keys are listed once more because the map sorts them by their bytes, while the line must
    // follow the order of a real table record.
    for (const char* k : {"左边", "上边", "宽度", "高度", "行高", "列宽", "行数", "列数"})
      line += F + std::string(k) + "=" + v[k];
    return line + F "边框=1" F "间距=1" F "距离=1" F "边框颜色=#000000" F "左上颜色=#000000" F "右下颜色=#000000" F
                    "背景颜色=#FFFFFF";
  };
  const auto window_line = [](std::string_view width) {
    return "窗口1" F "左边=0" F "顶边=0" F "宽度=" + std::string(width) +
           F "高度=600" F "颜色=" F "背景图地址=" F "窗口标题=x";
  };
  // Limits are tested from both sides: -32768 reads as stored and -32769 gets a note. A note gives
  // the component, the field, the stored value and the limit it broke; for the page the name is 网页
  // without a number.
  const struct {
    const char* field;  // of the table, or "page" for the page's width
    const char* value;
    const char* note;  // "" when it reads as stored
  } cases[] = {
      {"左边", "-32768", ""},
      {"左边", "-32769", "表格1的“左边”-32769 低于下限 -32768"},
      {"上边", "32767", ""},
      {"上边", "32768", "表格1的“上边”32768 超过上限 32767"},
      {"宽度", "32767", ""},
      {"宽度", "40000", "表格1的“宽度”40000 超过上限 32767"},
      {"高度", "-1", "表格1的“高度”-1 低于下限 0"},
      {"行高", "2000", ""},
      {"列宽", "2001", "表格1的“列宽”2001 超过上限 2000"},
      {"行数", "500", ""},
      {"行数", "600", "表格1的“行数”600 超过上限 500"},
      {"列数", "501", "表格1的“列数”501 超过上限 500"},
      {"page", "32767", ""},
      {"page", "40000", "网页的“宽度”40000 超过上限 32767"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.value);
    // In the page cases the table keeps valid values and the window width changes; in the others
    // the window stays at 800. At most one value is then out of range.
    const bool page = std::string_view(c.field) == "page";
    const std::string table = page ? table_line("左边", "1") : table_line(c.field, c.value);
    const std::string window = window_line(page ? c.value : "800");
    const DesignFileReading r = read_design_file(hand_written({table, window, "@#￥代码开始%&*"}), "");
    ASSERT_TRUE(r.design) << utf8(r.refusal);
    EXPECT_EQ(utf8(r.not_as_stored), c.note);
    // The save check works on the plain header lines, without cipher or marker, and must give the
    // same words as the reader.
    EXPECT_EQ(utf8(values_past_limits(gb(table + "\r\n" + window + "\r\n"))), c.note);
    // Comparing the number makes sense just where it was read unchanged; a value with a note has
    // been held to its limit. The page has no entry in the map below.
    if (!*c.note && !page) {
      const LoadedComponent& t = r.design->components[0];
      const std::map<std::string, int> read = {{"左边", t.left},   {"上边", t.top},        {"宽度", t.width},
                                               {"高度", t.height}, {"行高", t.row_height}, {"列宽", t.column_width},
                                               {"行数", t.rows},   {"列数", t.columns}};
      EXPECT_EQ(read.at(c.field), std::stoi(c.value));
    }
  }
  // Tables that together hold more cells than the limit: the save check
  // names them; the reader refuses such a file.
  std::string tables = table_line("行数", "400") + "\r\n" + "表格2" + table_line("行数", "400").substr(7);
  // The second table reuses the first one's line with its name cut off, seven bytes in UTF-8. Here
  // each 列数=2, eight bytes, becomes 列数=400; the loop ends because the new text no longer contains
  // the old. Two tables of 400 × 400 make 320,000 cells.
  for (size_t at; (at = tables.find("列数=2")) != std::string::npos;) tables.replace(at, 8, "列数=400");
  EXPECT_EQ(utf8(values_past_limits(gb(tables + "\r\n" + window_line("800") + "\r\n"))),
            "设计中表格的单元格共 320000 个，超过 250000 个的上限");
  // Rows and columns of both tables are within their own limits, so it is the sum that makes the
  // reader refuse the file.
  EXPECT_FALSE(read_design_file(hand_written({tables, window_line("800"), "@#￥代码开始%&*"}), "").design);
}

// A NUL ends the text a design file is read as; the reading says where.
TEST(DesignFile, ANulEndsTheTextAndTheReadingSaysWhere) {
  // The NUL is added as a counted string, since a literal would end at it. It stands in the second
  // line of the code, directly after 页.
  const Text code = gb("<p>\r\n页") + std::string(1, '\0') + gb("丢失</p>");
  // The same header with ordinary code gives an empty note, so the note below is due to the NUL.
  const DesignFileReading whole = read_design_file(hand_written({kWindowLine, "@#￥代码开始%&*"}, "<p>"), "");
  ASSERT_TRUE(whole.design);
  EXPECT_TRUE(whole.not_as_stored.empty());
  // Joined by hand because the code is already converted, and hand_written would convert it a
  // second time.
  const Text plain = gb(std::string(kWindowLine) + "\r\n@#￥代码开始%&*\r\n") + code;
  const DesignFileReading r = read_design_file(encipher_bytes(plain), "");
  ASSERT_TRUE(r.design);
  EXPECT_EQ(utf8(r.design->code), "<p>\r\n页");
  // The line number counts from the start of the code and not of the file: the window line and the
  // marker are left out. The design still loads, so this note is what tells the user that the rest
  // was dropped.
  EXPECT_EQ(utf8(r.not_as_stored), "代码第2行有空字符（NUL），其后的内容没有读入");
}

TEST(DesignFile, ContentsComeFromTheInterfaceText) {
  // The edit box also carries a content field in its header line, which must lose to the interface
  // text. The table is declared with two rows and two columns, fewer than its block will hold.
  const std::string file = hand_written(
      {"编辑框2|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "可视=真" F "输入方式=单行输入" F
       "行数=1" F "列数=10" F "内容=ignored",
       "组合框3|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "可视=真" F "标题=t",
       "组合框4|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "可视=真" F "标题=t",
       "表格1|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "行高=20" F "列宽=30" F "行数=2" F
       "列数=2" F "边框=1" F "间距=1" F "距离=1" F "边框颜色=#0" F "左上颜色=#0" F "右下颜色=#0" F "背景颜色=#0",
       "文本框1|qovtemr名称|" F "句柄=1" F "左边=1" F "上边=2" F "宽度=3" F "高度=4" F "可视=真" F "颜色=#0" F
       "字体=a" F "大小=b",
       kWindowLine, "@#￥代码开始%&*"});
  // The edit box's end marker also stands before its start marker; the
  // combo box's block is found only at a line start; the table holds more
  // cells than it has rows and columns.
  const Text interface_text =
      gb("编辑框2qovtemr结束#￥%*\r\n"
         "编辑框12qovtemr开始#￥%*not mine编辑框12qovtemr结束#￥%*\r\n"
         "x组合框3qovtemr开始#￥%*no|qovtemr结束#￥%*组合框3\r\n"
         "组合框3qovtemr开始#￥%*甲|乙|qovtemr结束#￥%*组合框3\r\n"
         "编辑框2qovtemr开始#￥%*一\r\n二编辑框2qovtemr结束#￥%*\r\n"
         "表格1qovtemr开始#￥%*a-b-c-\r\nd--\r\ne-f-\r\n表格1qovtemr结束#￥%*\r\n");
  const DesignFileReading r = read_design_file(file, interface_text);
  ASSERT_TRUE(r.design);
  const LoadedDesign& d = *r.design;
  ASSERT_EQ(d.components.size(), 5u);
  // The end marker at the very top must not close the block, so the search for the end has to
  // begin after the start marker. The block of box 12 must not be taken for that of box 2 either.
  EXPECT_EQ(utf8(d.components[0].text), "一\r\n二");
  // The first block for this combo box has an x before its name and is passed over, so no item
  // named no appears. The name piece is put back in front.
  EXPECT_EQ(items_utf8(d.combo_items[0]), "组合框3|甲|乙|");
  EXPECT_EQ(items_utf8(d.combo_items[1]), "组合框4|");  // no block
  // The third cell of a-b-c- and the third row are dropped, as the record says 2 × 2. The row d--
  // gives d and an empty cell.
  EXPECT_EQ(d.components[3].cells.as_rows(), (std::vector<std::vector<Text>>{{"a", "b"}, {"d", ""}}));
  EXPECT_EQ(d.components[4].text, "");  // no block

  // Without an interface file every content is empty.
  const DesignFileReading bare = read_design_file(file, "");
  ASSERT_TRUE(bare.design);
  // The content field in the edit box's header line is not used even when there is no interface
  // text to take its place.
  EXPECT_EQ(bare.design->components[0].text, "");
  EXPECT_TRUE(bare.design->components[3].cells.empty());
}

TEST(DesignFile, StoredValuesRestoreExactlyAndPlainValuesStayAsTheyAre) {
  const Text cases[] = {gb("普通文字 a=b|c"),
                        "a\r\nb\rc\nd",
                        gb("$qovtemr&|qovtemr名称|"),
                        "qovtemr%n",
                        "qovtemr%%",
                        "x-y",
                        gb("啊q"),
                        "qovtemr%",
                        ""};
  for (const Text& v : cases) {
    // Content is left out of the loop because it keeps its line breaks, so the checks for CR and
    // LF below would not hold for it.
    for (StoredValue where : {StoredValue::header_field, StoredValue::table_cell}) {
      const Text stored = escape_stored_value(v, where);
      // Restoring is not told the place, so one function must undo the escapes of all of them.
      EXPECT_EQ(restore_stored_value(stored), v) << utf8(v);
      EXPECT_EQ(search_text(stored, "\r"), -1);
      EXPECT_EQ(search_text(stored, "\n"), -1);
      // A stored value free of line breaks and openers can stand inside a header line without
      // ending the line or starting another field.
      EXPECT_EQ(search_text(stored, "$qovtemr&"), -1);
      // A dash separates cells, so it is escaped there; in a header field it stays.
      if (where == StoredValue::table_cell) {
        EXPECT_EQ(search_text(stored, "-"), -1);
      }
    }
  }
  EXPECT_EQ(escape_stored_value(cases[0]), cases[0]);
  // A double-byte character whose second byte is "q" starts no escape.
  const Text tricky = "\x81\x71ovtemr%n\x81\x71ovtemr%";
  EXPECT_EQ(escape_stored_value(tricky), tricky);
  EXPECT_EQ(restore_stored_value(tricky), tricky);
  // Called without a place, the function leaves the dash alone, so a table cell has to name its
  // place.
  EXPECT_EQ(escape_stored_value("x-y"), "x-y");
  // The stored bytes: an escaped text is replaced wherever it begins a
  // character, and only the texts of the place are escaped.
  const struct {
    Text plain;
    StoredValue where;
    Text stored;
  } exact[] = {
      {"a\r\nb", StoredValue::header_field, "aqovtemr%rqovtemr%nb"},
      {gb("啊-") + "-", StoredValue::table_cell, gb("啊") + "qovtemr%hqovtemr%h"},
      {gb("啊-"), StoredValue::header_field, gb("啊-")},
      {"\x81-", StoredValue::table_cell, "\x81-"},  // "-" as a second byte
      {"qovtemr%sq", StoredValue::content, "qovtemr%%sq"},
      {"qovtemr%q", StoredValue::content, "qovtemr%q"},
  };
  for (const auto& c : exact) EXPECT_EQ(escape_stored_value(c.plain, c.where), c.stored) << utf8(c.plain);
}

TEST(DesignFile, PathsFollowTheDocument) {
  // Three cuts differ. The interface path replaces the last extension, so a.b.QeHTML gives a.b.JM;
  // the base name ends at the first dot, giving a; and the design extension is added unless the
  // path already ends in it, in either case of letters. A dot in a folder name, as in /x.d/page,
  // counts for none of them.
  const struct {
    const char* in;
    const char* interface_path;
    const char* with_extension;
    const char* folder;
    const char* base;
  } cases[] = {
      {"/x/a.b.QeHTML", "/x/a.b.JM", "/x/a.b.QeHTML", "/x/", "a"},
      {"/x/页.qehtml", "/x/页.JM", "/x/页.qehtml", "/x/", "页"},
      {"/x.d/page", "/x.d/page.JM", "/x.d/page.QeHTML", "/x.d/", "page"},
      {"page.html", "page.JM", "page.html.QeHTML", "", "page"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8(interface_file_path(gb(c.in))), c.interface_path) << c.in;
    EXPECT_EQ(utf8(with_design_extension(gb(c.in))), c.with_extension) << c.in;
    const PathParts parts = split_path(gb(c.in));
    EXPECT_EQ(utf8(parts.folder), c.folder) << c.in;
    EXPECT_EQ(utf8(parts.base_name), c.base) << c.in;
  }
  // The dialect documents' extensions: added to a save-as target, cut from
  // an opened file's path only where they end it.
  const struct {
    const char* in;
    const char* with_extension;
    const char* without_extension;
  } dialect_cases[] = {
      {"/x/样式.QeCSS", "/x/样式.QeCSS", "/x/样式"},
      {"/x/样式.qecss", "/x/样式.qecss", "/x/样式"},
      {"/x/a.QeCSS.bak", "/x/a.QeCSS.bak.QeCSS", "/x/a.QeCSS.bak"},
      {"/x.QeCSS/a", "/x.QeCSS/a.QeCSS", "/x.QeCSS/a"},
      {".QeCSS", ".QeCSS", ""},
  };
  for (const auto& c : dialect_cases) {
    EXPECT_EQ(utf8(with_extension(gb(c.in), ".QeCSS")), c.with_extension) << c.in;
    EXPECT_EQ(utf8(without_extension(gb(c.in), ".QeCSS")), c.without_extension) << c.in;
  }
}

}  // namespace
}  // namespace corvane
