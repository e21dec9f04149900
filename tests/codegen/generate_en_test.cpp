#include "codegen/generate_en.h"

#include <gtest/gtest.h>

#include <string>

#include "codegen/generate_en_fixture.h"

namespace corvane {
namespace {

using testing::FixtureComponent;
using testing::FixtureDesign;
using testing::load_expected_en_page;
using testing::make_en_fixture_design;
using K = ComponentKind;

// Shows a GB2312 page readably when an expectation fails.
std::string shown(const Text& page) { return utf8(page); }

Text generate(FixtureDesign& d) {
  const GeneratedPage result = generate_page_source_en(d.state, d.reader);
  EXPECT_TRUE(result.ok());
  return result.page;
}

// The script skeleton of the function `name`, in UTF-8.
std::string skeleton(const std::string& name) {
  return " <script type=text/javascript> \r\n//<![CDATA[\r\n function " + name +
         "() {\r\n //在这里写你的调用内容，列如： alert(\"要提示的文本\")\r\n }\r\n //]]>\r\n"
         "</script>\r\n";
}

// The page between "<BODY" and "</BODY>", for the tests that look at one part.
Text body_of(const Text& page) {
  const int from = search_text(page, "<BODY");
  const int to = search_text(page, "</BODY>");
  return from > 0 && to > from ? mid_text(page, from, to - from) : Text();
}

TEST(GeneratePageSourceEn, FixtureDesignWithEventsGivesTheExpectedPage) {
  FixtureDesign d = make_en_fixture_design(true);
  const Text expected = load_expected_en_page("page_with_events.txt");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(shown(generate(d)), shown(expected));
}

TEST(GeneratePageSourceEn, FixtureDesignWithoutPickedEventsGivesTheExpectedPage) {
  FixtureDesign d = make_en_fixture_design(false);
  const Text expected = load_expected_en_page("page_without_events.txt");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(shown(generate(d)), shown(expected));
}

TEST(GeneratePageSourceEn, RunEmptiesTheBodyItCollects) {
  FixtureDesign d;
  d.place({K::button, 1, 1, 2, 3, 4, "按钮1", true, "", false, {}, "按钮1|%h|按钮|1|2|3|4|按钮1|真|普通按钮"});
  d.state.page_body_text = gb("left over");
  generate(d);
  EXPECT_TRUE(d.state.page_body_text.empty());
}

TEST(GeneratePageSourceEn, EmptyDesignGivesThePageFrameOnly) {
  FixtureDesign d;
  d.reader.title = gb("页");
  EXPECT_EQ(shown(generate(d)), "<HTML>\r\n<HEAD>\r\n<TITLE>页</TITLE>\r\n</HEAD>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n");

  // An empty caption still names the page's functions, by a valid name.
  d.reader.title.clear();
  d.state.picked_window_event = PickedEvent{gb("开发窗口"), gb("单击鼠标")};
  d.mark("开发窗口", 5, "√ 单击鼠标");
  const std::string page = shown(generate(d));
  EXPECT_NE(page.find("<TITLE></TITLE>\r\n"), std::string::npos);
  EXPECT_NE(page.find("<BODY onclick=\"_();\">\r\n <script type=text/javascript> \r\n//<![CDATA[\r\n"
                      " function _() {\r\n"),
            std::string::npos);
}

// Page events are written once one has been picked; a bound event picked
// again ("√") counts as the event it names.
TEST(GeneratePageSourceEn, PickedPageEventDecidesThePageEvents) {
  const std::string with_events = "<BODY onload=\"页();\" onclick=\"页();\">\r\n";
  const std::string without_events = "<BODY>\r\n";
  const struct {
    const char* picked;  // the page's picked event; none for nullptr
    const std::string& body_line;
  } cases[] = {
      {nullptr, without_events},
      {"单击鼠标", with_events},
      {"√ 单击鼠标", with_events},
      // 项目创建完毕 builds the page anew with the page's bound events.
      {"项目创建完毕", with_events},
      {"√ 项目创建完毕", with_events},
  };
  for (const auto& c : cases) {
    FixtureDesign d;
    d.reader.title = gb("页");
    if (c.picked) d.state.picked_window_event = PickedEvent{gb("开发窗口"), gb(c.picked)};
    d.mark("开发窗口", 0, "√ 窗口创建完毕");
    d.mark("开发窗口", 1, "√ 项目创建完毕");
    d.mark("开发窗口", 5, "√ 单击鼠标");
    const std::string page = shown(generate(d));
    EXPECT_NE(page.find(c.body_line), std::string::npos) << (c.picked ? c.picked : "none") << "\n" << page;
    const bool skeletons = page.find(" function 页() {") != std::string::npos;
    EXPECT_EQ(skeletons, &c.body_line == &with_events) << (c.picked ? c.picked : "none");
  }
}

// Marks belong to the owner whose whole name they carry: 编辑框1 takes none of
// 编辑框12's marks, and a radio button captioned 开发窗口1 none of the page's.
TEST(GeneratePageSourceEn, MarksMatchWholeNames) {
  FixtureDesign d;
  d.reader.title = gb("页");
  d.place({K::edit_box, 1, 0, 0, 50, 20, "", true, "", false, {}, "编辑框1|%h|0|0|50|20|真|单行输入|1|10"});
  d.place({K::edit_box, 12, 0, 30, 50, 20, "", true, "", false, {}, "编辑框12|%h|0|30|50|20|真|单行输入|1|10"});
  d.place({K::radio_button, 1, 0, 60, 50, 20, "开发窗口1", true, "", false, {}, "单选框1|%h|0|60|50|20|开发窗口1|真"});
  d.mark("编辑框12", 3, "√ 单击鼠标");
  d.mark("开发窗口1", 3, "√ 单击鼠标");
  d.state.picked_window_event = PickedEvent{gb("开发窗口"), gb("单击鼠标")};
  d.pick(K::edit_box, "编辑框12", "单击鼠标");
  d.pick(K::radio_button, "单选框1", "单击鼠标");
  const std::string body = shown(body_of(generate(d)));
  EXPECT_EQ(
      body,
      "<BODY>\r\n"
      "<DIV id=编辑框1>\r\n<INPUT type=Text style=width:50px;height:20px; >\r\n</DIV>\r\n"
      "<DIV id=编辑框12>\r\n"
      "<INPUT type=Text style=width:50px;height:20px; onclick=\"编辑框12();\" >\r\n</DIV>\r\n" +
          skeleton("编辑框12") +
          "<DIV id=开发窗口1>\r\n<INPUT type=Radio name=单选组 onclick=\"开发窗口1();\" >开发窗口1\r\n</DIV>\r\n" +
          skeleton("开发窗口1"));
}

// A caption holding "|" names the block id, the selector and the handler by
// its page code name, and its marks (the caption whole) reach it.
TEST(GeneratePageSourceEn, CaptionWithBarNamesItsCodeByItsPageCodeName) {
  FixtureDesign d;
  d.place({K::check_box, 1, 5, 6, 70, 20, "是|否", true, "", false, {}, "选择框1|%h|5|6|70|20|是|否|真"});
  d.mark("是|否", 3, "√ 单击鼠标");
  d.pick(K::check_box, "选择框1", "单击鼠标");
  const std::string page = shown(generate(d));
  EXPECT_NE(page.find("#是_否 {\r\n"), std::string::npos) << page;
  EXPECT_NE(page.find("<DIV id=是_否>\r\n<INPUT type=Checkbox onclick=\"是_否();\" >"), std::string::npos) << page;
  EXPECT_NE(page.find(" <script type=text/javascript> \r\n//<![CDATA[\r\n function 是_否() {"), std::string::npos)
      << page;
}

// A value holding a blank, ">", "=" or a double quote is written in double
// quotes, so that the browser reads no stray attribute; other values stay
// bare.
TEST(GeneratePageSourceEn, AttributeValuesThatWouldBreakTheTagAreQuoted) {
  FixtureDesign d;
  d.place({K::button, 1, 0, 0, 8, 9, "OK Go", true, "", false, {}, "按钮1|%h|按钮|0|0|8|9|OK Go|真|普通按钮"});
  d.place(
      {K::picture_box, 1, 0, 0, 64, 48, "", true, "", false, {}, "图片框1|%h|0|0|64|48|真|我的 图片|a\"b\".jpg|XXX"});
  d.place({K::text_box, 1, 0, 0, 4, 4, "", true, "t", false, {}, "文本框1|%h|0|0|4|4|真|#000000|Times New|3"});
  d.place({K::combo_box, 1, 0, 0, 80, 20, "", true, "", false, {}, "组合框1|%h|0|0|80|20|真|a=b"}, "组合框1|甲|");
  const std::string page = shown(generate(d));
  for (const char* line : {"<INPUT type=Button  value=\"OK Go\" style=width:8px;height:9px; >",
                           " alt=\"我的 图片\"  src=\"a&quot;b&quot;.jpg\" >", " face=\"Times New\" size=3 >",
                           "<SELECT name=\"a=b\" style=", "<OPTION  value=\"a=b\" >"}) {
    EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
  }
}

// The edit box element by input mode and text.
TEST(GeneratePageSourceEn, EditBoxElementFollowsItsModeAndText) {
  const struct {
    const char* mode;
    const char* text;
    const char* element;
  } cases[] = {
      {"单行输入", "", "<INPUT type=Text style=width:90px;height:20px; >\r\n"},
      {"单行输入", "\r\n", "<INPUT type=Text style=width:90px;height:20px; >\r\n"},
      // Every line of the text, in one value.
      {"单行输入", "一 二\r\n三", "<INPUT type=Text value=\"一 二&#13;&#10;三\" style=width:90px;height:20px; >\r\n"},
      {"单行输入", "\r\n后", "<INPUT type=Text value=&#13;&#10;后 style=width:90px;height:20px; >\r\n"},
      {"单行输入", "a<b & c", "<INPUT type=Text value=\"a&lt;b &amp; c\" style=width:90px;height:20px; >\r\n"},
      {"密码方式", "秘密", "<INPUT type=Password style=width:90px;height:20px; >\r\n"},
      {"多行输入", "", "<TEXTAREA  rows=4 cols=30 style=width:90px;height:20px; >\r\n</TEXTAREA>\r\n"},
      {"", "甲\r\n\r\n乙",
       "<TEXTAREA  rows=4 cols=30 style=width:90px;height:20px; >\r\n甲\r\n\r\n乙\r\n</TEXTAREA>\r\n"},
      // The lines of a text area are escaped, "</TEXTAREA>" among them.
      {"多行输入", "a<b\r\n</TEXTAREA>&",
       "<TEXTAREA  rows=4 cols=30 style=width:90px;height:20px; >\r\na&lt;b\r\n&lt;/TEXTAREA&gt;&amp;\r\n</TEXTAREA>\r\n"},
  };
  for (const auto& c : cases) {
    FixtureDesign d;
    d.place({K::edit_box,
             1,
             0,
             0,
             90,
             20,
             "",
             true,
             c.text,
             false,
             {},
             std::string("编辑框1|%h|0|0|90|20|真|") + c.mode + "|4|30"});
    const std::string body = shown(body_of(generate(d)));
    EXPECT_EQ(body, std::string("<BODY>\r\n<DIV id=编辑框1>\r\n") + c.element + "</DIV>\r\n")
        << c.mode << " / " << c.text;
  }
}

// A button's input line follows its type; a reset button stays a reset
// button, as the grid's type edit and the Chinese page write it.
TEST(GeneratePageSourceEn, ButtonElementFollowsItsType) {
  const struct {
    const char* type;
    const char* element;
  } cases[] = {
      {"普通按钮", "<INPUT type=Button  value=按钮1 style=width:80px;height:30px; >\r\n"},
      {"提交按钮",
       "<FORM name=xxx action=xxx method=post >\r\n<INPUT type=Submit value=按钮1 style=width:80px;height:30px; >\r\n"},
      {"撤销按钮", "<INPUT type=Reset value=按钮1 style=width:80px;height:30px; >\r\n"},
  };
  for (const auto& c : cases) {
    FixtureDesign d;
    d.place({K::button,
             1,
             0,
             0,
             80,
             30,
             "按钮1",
             true,
             "",
             false,
             {},
             std::string("按钮1|%h|按钮|0|0|80|30|按钮1|真|") + c.type});
    EXPECT_EQ(shown(body_of(generate(d))), std::string("<BODY>\r\n<DIV id=按钮1>\r\n") + c.element + "</DIV>\r\n")
        << c.type;
  }
}

TEST(GeneratePageSourceEn, TableWithoutRowsOrColumnsHasNoCells) {
  FixtureDesign d;
  d.place({K::table,
           1,
           0,
           0,
           100,
           50,
           "",
           true,
           "",
           false,
           {},
           "表格1|%h|0|0|100|50|-1|-1|0|0|1|1|1|#000000|#000000|#000000|#FFFFFF"});
  const std::string body = shown(body_of(generate(d)));
  EXPECT_EQ(body,
            "<BODY>\r\n<DIV id=表格1>\r\n"
            "<TABLE  width=100  height=50  border=1   cellspacing=1  framespacing=1  bordercolor=#000000"
            "  bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >\r\n"
            "</TABLE>\r\n</DIV>\r\n");
}

// A colour cut after "#" and six digits never ends inside a Chinese
// character typed into it; a colour without "#" stays whole.
TEST(GeneratePageSourceEn, TableColourCutsNeverEndInsideACharacter) {
  FixtureDesign d;
  d.place({K::table,
           1,
           0,
           0,
           100,
           50,
           "",
           true,
           "",
           false,
           {},
           "表格1|%h|0|0|100|50|-1|-1|0|0|1|1|1|#00000红|#0000红1|红色|#FFFFFF"});
  EXPECT_EQ(shown(body_of(generate(d))),
            "<BODY>\r\n<DIV id=表格1>\r\n"
            "<TABLE  width=100  height=50  border=1   cellspacing=1  framespacing=1  bordercolor=#00000"
            "  bordercolorlight=#0000红  bordercolordark=红色  bgcolor=#FFFFFF >\r\n"
            "</TABLE>\r\n</DIV>\r\n");
}

// A page that cannot go to the editor reports its first unconvertible
// character and leaves nothing behind.
TEST(GeneratePageSourceEn, UnconvertiblePageReportsItsFirstBadCharacter) {
  FixtureDesign d;
  d.reader.title =
      "ab\xFF"
      "cd";
  d.place({K::label, 1, 0, 0, 10, 10, "标签1", true, "", false, {}, "标签1|%h|标签|0|0|10|10|标签1|真|XXX"});
  const GeneratedPage result = generate_page_source_en(d.state, d.reader);
  ASSERT_FALSE(result.ok());
  EXPECT_TRUE(result.editor.utf8.empty());
  EXPECT_EQ(result.editor.bad_position, 26);  // "<HTML>\r\n<HEAD>\r\n<TITLE>ab" is 25 bytes
  EXPECT_EQ(result.editor.bad_line, 3);
  // A byte of 0x80 or above takes the byte after it, as in every text operation.
  EXPECT_EQ(result.editor.bad_bytes,
            "\xFF"
            "c");
  EXPECT_TRUE(d.state.page_body_text.empty());
}

// A picked event names the event after the mark of a bound one; the mark
// and its blanks alone name none.
TEST(PickedEvent, NamesTheEventAfterTheMark) {
  const struct {
    const char* event;
    bool names;
  } cases[] = {{"鼠标移入", true}, {"√ 鼠标移入", true}, {"√鼠标移入", true},
               {"", false},        {"√", false},         {"√  ", false}};
  for (const auto& c : cases) EXPECT_EQ((PickedEvent{gb("按钮2"), gb(c.event)}.names_an_event()), c.names) << c.event;
}

}  // namespace
}  // namespace corvane
