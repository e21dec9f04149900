/*
 * Checks the Chinese-mode page source that generate_page_source_cn writes from a ProgramState and
 * a fake component reader. Tests fill these two through add, mark and pick, generate, and compare
 * the page, its body or its body tag with text spelled out here or loaded from a golden page. Live
 * components, design records, event marks and picked events are set independently, so a test can
 * make them disagree and show which one the page follows. Pages are GB2312 while the literals are
 * UTF-8, so one side is converted before a comparison.
 */
#include "codegen/generate_cn.h"

#include <gtest/gtest.h>

#include "codegen/event_code.h"
#include "codegen/generate_cn_fixture.h"
#include "model/record_texts.h"

namespace corvane {
using corvane::testing::items_of;
namespace {

using K = ComponentKind;
using testing::box;
using testing_cn::FakeComponent;
using testing_cn::FakeReader;

// Readable failure output: the pages are GB2312.
std::string show(const Text& page) { return utf8(page); }

// Compares two pages and names the first line where they part.
::testing::AssertionResult same_page(const Text& actual, const Text& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const std::vector<Text> a = split_at_delimiter(actual, "\r\n"), e = split_at_delimiter(expected, "\r\n");
  size_t i = 0;
  while (i < a.size() && i < e.size() && a[i] == e[i]) ++i;
  return ::testing::AssertionFailure() << "pages part at line " << i + 1 << "\n  actual:   ["
                                       << (i < a.size() ? show(a[i]) : "<end>") << "]\n  expected: ["
                                       << (i < e.size() ? show(e[i]) : "<end>") << "]\n(" << a.size() << " and "
                                       << e.size() << " lines; the line ends may differ too)";
}

class GenerateCn : public ::testing::Test {
 protected:
  // The refs kept in state.design are keys into the reader, so the two belong together: a test
  // that starts over inside a loop must replace both.
  ProgramState state;
  FakeReader reader;

  // A new page's title.
  void SetUp() override { reader.title = gb("无标题"); }

  // Expects a convertible page and an editor text equal to it. As body and body_tag go through
  // here, their tests check this as well. The expectations are not fatal: the page is returned
  // even when they fail.
  Text run() {
    GeneratedPage result = generate_page_source_cn(state, reader);
    EXPECT_TRUE(result.ok()) << show(result.page);
    EXPECT_EQ(result.editor.utf8, utf8(result.page));
    return result.page;
  }

  // The body between the "<内容 ...>" line and "</内容>".
  Text body() {
    const Text page = run();
    const int open = search_text(page, gb("<内容"));
    // Positions count from 1, hence the "- 1" in substr. On the empty page "<内容" is at byte 51,
    // its CR LF at 57, so start is 59; "</内容>" is at 59 too, and the body is the empty string.
    const int start = search_text(page, "\r\n", open) + 2;
    const int end = search_text(page, gb("</内容>"));
    return page.substr(start - 1, end - start);
  }

  // The "<内容 ...>" line, without its CR LF.
  Text body_tag() {
    const Text page = run();
    const int open = search_text(page, gb("<内容"));
    // The length stops just before the CR LF: 57 - 51 = 6 bytes for a bare "<内容>", a Chinese
    // character taking two.
    return page.substr(open - 1, search_text(page, "\r\n", open) - open);
  }

  // The number is explicit, so a test can have 按钮12 without the eleven before it. Tag and handle
  // of `live` are overwritten by place; its other fields need not agree with the record.
  ComponentRef add(K kind, int number, FakeComponent live, const char* utf8_record) {
    return testing_cn::place(state, reader, kind, number, live, gb(utf8_record));
  }

  // Appends without any check that the component exists; the order of calls is the binding order,
  // which the order of attributes and skeletons depends on.
  void mark(const char* name, int index, const char* mark_text) {
    state.event_marks.push_back({gb(name), index, gb(mark_text)});
  }

  // There is one picked event per kind, so a second pick for the same kind replaces the first.
  void pick(K kind, const char* component, const char* event) {
    state.design.picked_event[kind_index(kind)] = PickedEvent{gb(component), gb(event)};
  }
};

// Expected pages take their skeletons from script_skeleton itself; the literal wording is spelled
// out in ScriptSkeletonIsTheSevenLineFunction.
Text skeleton(const char* name) { return script_skeleton(PageMode::chinese, SkeletonForm::generated, gb(name)); }

// ---------------------------------------------------------------------------

TEST_F(GenerateCn, EmptyDesignGivesThePageFrameAlone) {
  EXPECT_EQ(show(run()),
            "<文件声明>\r\n<开头>\r\n<标题>无标题</标题>\r\n</开头>\r\n<内容>\r\n</内容>\r\n</文件声明>\r\n");
}

TEST_F(GenerateCn, ScriptSkeletonIsTheSevenLineFunction) {
  // The blanks at both ends of the first line and before the inner lines are part of the text, as
  // is the CR LF after the last line.
  EXPECT_EQ(show(skeleton("主页")),
            " <脚本 type=text/javascript> \r\n//<![CDATA[\r\n 函数 主页() {\r\n"
            " //在这里写你的调用内容，列如： alert(\"要提示的文本\")\r\n }\r\n //]]>\r\n</脚本>\r\n");
}

TEST_F(GenerateCn, FullDesignWithoutEventsEqualsTheExpectedPage) {
  testing_cn::build_full_design(state, reader);
  // A missing or malformed fixture comes back as a message in place of the page, so it shows up as
  // the expected text of the line where the pages part.
  const Text expected = testing_cn::load_expected_page("page_plain.txt");
  EXPECT_TRUE(same_page(run(), expected));
}

TEST_F(GenerateCn, FullDesignWithEventsEqualsTheExpectedPage) {
  testing_cn::build_full_design(state, reader);
  testing_cn::bind_full_design_events(state);
  const Text expected = testing_cn::load_expected_page("page_events.txt");
  const Text first = run();
  EXPECT_TRUE(same_page(first, expected));
  // A run changes nothing it reads: the next run writes the same page, and
  // the collector is left empty.
  EXPECT_EQ(run(), first);
  EXPECT_TRUE(state.page_body_text.empty());
  EXPECT_EQ(state.event_marks.size(), 17u);
  // The pick keeps its "√ " too: the generator must recognise an already bound event without
  // stripping the mark in the state.
  EXPECT_EQ(state.design.picked_event[kind_index(K::button)], (PickedEvent{gb("按钮1"), gb("√ 单击鼠标")}));
}

// A value holding a blank, ">", "=" or a double quote is written in double
// quotes, so that the page reads no stray attribute; other values stay bare.
TEST_F(GenerateCn, AttributeValuesThatWouldBreakTheTagAreQuoted) {
  FakeComponent button = box(0, 0, 8, 9);
  button.caption = gb("OK Go");
  add(K::button, 1, button, "按钮1|0|按钮|0|0|8|9|OK Go|真|普通按钮");
  // Double quotes inside a value become &quot;, as bare ones would end the quoted value early.
  add(K::picture_box, 1, box(0, 0, 64, 48), "图片框1|0|0|0|64|48|真|我的 图片|a\"b\".jpg|XXX");
  add(K::text_box, 1, box(0, 0, 4, 4, "t"), "文本框1|0|0|0|4|4|真|#000000|Times New|3");
  add(K::combo_box, 1, box(0, 0, 80, 20), "组合框1|0|0|0|80|20|真|a=b");
  state.design.combo_items = {items_of(gb("组合框1|甲|"))};
  const Text page = body();
  for (const char* line : {"<输入域 类型=普通按钮 标题=\"OK Go\" 样式=宽度:8px;高度:9px; >",
                           "  说明=\"我的 图片\"  路径=\"a&quot;b&quot;.jpg\" >", " 字体=\"Times New\" 大小=3 >",
                           "<组合框 名称=\"a=b\" 样式=", "<选项  标题=\"a=b\" >"}) {
    // A found text has a position of at least 1, so greater than 0 means the line is in the page.
    EXPECT_GT(search_text(page, gb(line)), 0) << line << "\n" << show(page);
  }
}

// ---------------------------------------------------------------------------
// Page events

TEST_F(GenerateCn, PageEventsFollowTheLastPickedPageEvent) {
  reader.title = gb("主页");
  mark("开发窗口", 5, "√ 单击鼠标");
  mark("开发窗口", 0, "√ 项目创建完毕");
  mark("开发窗口", 6, "√ 双击鼠标");
  // A radio button captioned 开发窗口2 is not the page.
  FakeComponent radio = box(0, 0, 10, 10);
  // The caption begins with the page's own mark name, so matching by prefix would add a third
  // event to the body tag and a third skeleton.
  radio.caption = gb("开发窗口2");
  add(K::radio_button, 1, radio, "单选框1|0|0|0|10|10|开发窗口2|真");
  mark("开发窗口2", 5, "√ 单击鼠标");

  // 项目创建完毕 is bound as well but gets no attribute; the other two follow in binding order.
  const Text both = gb(" 单击鼠标=\"主页();\" 双击鼠标=\"主页();\"");
  struct Case {
    const char* picked;  // the page's picked event; none for nullptr
    Text attributes;
    int skeletons;
  };
  const Case cases[] = {
      {"双击鼠标", both, 2},
      // An already bound event picked again counts as that event.
      {"√ 单击鼠标", both, 2},
      // 项目创建完毕 builds the page anew with the page's bound events.
      {"项目创建完毕", both, 2},
      {"√ 项目创建完毕", both, 2},
      {nullptr, "", 0},
  };
  for (const Case& c : cases) {
    // The state is shared by all cases, so the pick of the case before must go, or the nullptr
    // case would depend on its place in the table.
    state.picked_window_event.reset();
    if (c.picked) state.picked_window_event = PickedEvent{gb("开发窗口"), gb(c.picked)};
    EXPECT_EQ(show(body_tag()), show(gb("<内容") + c.attributes + ">")) << (c.picked ? c.picked : "none");
    Text expected_start;
    for (int i = 0; i < c.skeletons; ++i) expected_start += skeleton("主页");
    // The radio button's opening tag ends the compared stretch: it proves that no further skeleton
    // stands before the first element. What follows it is not compared.
    expected_start += gb("<定义元素 身份=开发窗口2>");
    EXPECT_EQ(show(body().substr(0, expected_start.size())), show(expected_start)) << (c.picked ? c.picked : "none");
  }
}

TEST_F(GenerateCn, BodyTagHoldsColourPictureThenPageEvents) {
  reader.title = gb("主页");
  // The page writes the colour's text; the number beside it holds the same bytes in reverse order
  // and would show if it were used instead.
  state.page_background_colour = PageColour{gb("#112233"), 0x332211, true};
  state.page_background_picture_path = gb("a b.jpg");
  mark("开发窗口", 5, "√ 单击鼠标");
  state.picked_window_event = PickedEvent{gb("开发窗口"), gb("单击鼠标")};
  EXPECT_EQ(show(body_tag()), "<内容 背景颜色=#112233 背景图片=\"a b.jpg\" 单击鼠标=\"主页();\">");
}

// ---------------------------------------------------------------------------
// Edit boxes

TEST_F(GenerateCn, EditBoxElementFollowsItsInputMode) {
  struct Case {
    const char* mode;
    const char* content;
    const char* element;
  };
  // A lone CR LF counts as no text in a single-line box, and a password's text is left out of the
  // page. In a text area a final CR LF is not doubled: "一\r\n\r\n" gives 一 and one empty line,
  // while "x" gains the line end it lacks.
  const Case cases[] = {
      {"单行输入", "", "<输入域 类型=单行输入 样式=宽度:120px;高度:20px; >\r\n"},
      {"单行输入", "\r\n", "<输入域 类型=单行输入 样式=宽度:120px;高度:20px; >\r\n"},
      {"单行输入", "abc", "<输入域 类型=单行输入 标题=abc 样式=宽度:120px;高度:20px; >\r\n"},
      // Every line of the text, in one value.
      {"单行输入", "一\r\n二", "<输入域 类型=单行输入 标题=一&#13;&#10;二 样式=宽度:120px;高度:20px; >\r\n"},
      {"单行输入", "\r\n二", "<输入域 类型=单行输入 标题=&#13;&#10;二 样式=宽度:120px;高度:20px; >\r\n"},
      {"单行输入", "if a<b", "<输入域 类型=单行输入 标题=\"if a&lt;b\" 样式=宽度:120px;高度:20px; >\r\n"},
      {"密码方式", "秘密", "<输入域 类型=密码方式 样式=宽度:120px;高度:20px; >\r\n"},
      {"多行输入", "", "<文字区块  行数=2 列数=30 样式=宽度:120px;高度:20px; >\r\n</文字区块>\r\n"},
      {"多行输入", "一\r\n二", "<文字区块  行数=2 列数=30 样式=宽度:120px;高度:20px; >\r\n一\r\n二\r\n</文字区块>\r\n"},
      {"多行输入", "一\r\n\r\n", "<文字区块  行数=2 列数=30 样式=宽度:120px;高度:20px; >\r\n一\r\n\r\n</文字区块>\r\n"},
      // Escaped lines, none of which reads as style declarations.
      {"多行输入", "a<b\r\n</文字区块>\r\n宽度:5px;",
       "<文字区块  行数=2 列数=30 样式=宽度:120px;高度:20px; >\r\na&lt;b\r\n&lt;/文字区块&gt;\r\n宽度&#58;5px;\r\n"
       "</文字区块>\r\n"},
      // Any mode but the two single-line ones is a text area.
      {"", "x", "<文字区块  行数=2 列数=30 样式=宽度:120px;高度:20px; >\r\nx\r\n</文字区块>\r\n"},
  };
  for (const Case& c : cases) {
    // Replacing only the reader would leave the old ref in the design, and since control numbers
    // restart at 100 it would name the new component, writing it twice. The title set in SetUp is
    // lost here, which the body does not show.
    state = ProgramState();
    reader = FakeReader();
    // The record's last two fields, 2 and 30, become 行数 and 列数 of a text area; the single-line
    // modes ignore them.
    add(K::edit_box, 1, box(5, 6, 120, 20, c.content),
        (std::string("编辑框1|0|5|6|120|20|真|") + c.mode + "|2|30").c_str());
    EXPECT_EQ(show(body()), show(gb(std::string("<定义元素 身份=编辑框1>\r\n") + c.element + "</定义元素>\r\n")))
        << c.mode << " / " << c.content;
  }
}

TEST_F(GenerateCn, PasswordEditBoxCarriesItsEventsAndSkeleton) {
  add(K::edit_box, 1, box(0, 0, 50, 20, "秘密"), "编辑框1|0|0|0|50|20|真|密码方式|1|10");
  add(K::edit_box, 2, box(0, 0, 50, 20), "编辑框2|0|0|0|50|20|真|多行输入|1|10");
  mark("编辑框1", 5, "√ 单击鼠标");
  // Picking on 编辑框2 opens the event path for the whole kind: 编辑框1 gets its bound event though it
  // was not picked, and 编辑框2 gets nothing, as a pick without a mark writes no attribute.
  pick(K::edit_box, "编辑框2", "获得焦点");
  EXPECT_EQ(show(body()), show(gb("<定义元素 身份=编辑框1>\r\n"
                                  "<输入域 类型=密码方式 样式=宽度:50px;高度:20px; 单击鼠标=\"编辑框1();\" >\r\n"
                                  "</定义元素>\r\n") +
                               skeleton("编辑框1") +
                               gb("<定义元素 身份=编辑框2>\r\n<文字区块  行数=1 列数=10 样式=宽度:50px;高度:20px; >\r\n"
                                  "</文字区块>\r\n</定义元素>\r\n")));
}

// ---------------------------------------------------------------------------
// Names match whole, events take their kind's path

TEST_F(GenerateCn, MarksReachOnlyTheComponentOfTheirWholeName) {
  FakeComponent b1 = box(0, 0, 8, 9), b12 = box(0, 0, 8, 9);
  b1.caption = gb("甲");
  b12.caption = gb("乙");
  add(K::button, 1, b1, "按钮1|0|按钮|0|0|8|9|甲|真|普通按钮");
  add(K::button, 12, b12, "按钮12|0|按钮|0|0|8|9|乙|真|普通按钮");
  mark("按钮1", 5, "√ 单击鼠标");
  pick(K::button, "按钮12", "双击鼠标");
  // Radio buttons go by caption (in the page by its page code name); a
  // caption may hold "|" or a character whose second byte is "|".
  FakeComponent r1 = box(0, 0, 1, 1), r2 = box(0, 0, 1, 1), r3 = box(0, 0, 1, 1);
  // The records below say "x" as caption, so the expected page shows that the live caption is the
  // one used.
  r1.caption = gb("a|b");
  r2.caption = gb("a");
  r3.caption = gb("東");
  add(K::radio_button, 1, r1, "单选框1|0|0|0|1|1|x|真");
  add(K::radio_button, 2, r2, "单选框2|0|0|0|1|1|x|真");
  add(K::radio_button, 3, r3, "单选框3|0|0|0|1|1|x|真");
  mark("a|b", 3, "√ 鼠标移入");
  mark("東", 4, "√ 鼠标移出");
  // The pick names the radio button by kind and number while the marks go by caption; it still
  // opens the event path for all three.
  pick(K::radio_button, "单选框1", "鼠标移入");

  // The id and function take the page code name a_b, while the visible text keeps a|b. The radio
  // button captioned "a" gets no event from the mark of "a|b".
  const Text expected =
      gb("<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 标题=甲 样式=宽度:8px;高度:9px; 单击鼠标=\"按钮1();\" >\r\n"
         "</定义元素>\r\n") +
      skeleton("按钮1") +
      gb("<定义元素 身份=按钮12>\r\n<输入域 类型=普通按钮 标题=乙 样式=宽度:8px;高度:9px; >\r\n</定义元素>\r\n"
         "<定义元素 身份=a_b>\r\n<输入域 类型=单选框 名称=单选组 鼠标移入=\"a_b();\" >a|b\r\n</定义元素>\r\n") +
      skeleton("a_b") +
      gb("<定义元素 身份=a>\r\n<输入域 类型=单选框 名称=单选组 >a\r\n</定义元素>\r\n"
         "<定义元素 身份=東>\r\n<输入域 类型=单选框 名称=单选组 鼠标移出=\"東();\" >東\r\n</定义元素>\r\n") +
      skeleton("東");
  EXPECT_EQ(show(body()), show(expected));
}

TEST_F(GenerateCn, EventPathNeedsAPickedEventOfTheKind) {
  add(K::text_box, 1, box(0, 0, 4, 4, "t"), "文本框1|0|0|0|4|4|真|#000000|默认|默认");
  // Placed after the text box, yet expected before it: the page goes by kind, not by order of
  // placement.
  FakeComponent label_live = box(0, 0, 4, 4);
  label_live.caption = "L";
  add(K::label, 1, label_live, "标签1|0|标签|0|0|4|4|L|真|XXX");
  add(K::rectangle_bar, 1, box(0, 0, 4, 4), "矩形条1|0|0|0|4|4|真|#FFFFFF");
  mark("文本框1", 5, "√ 单击鼠标");
  mark("标签1", 5, "√ 单击鼠标");
  mark("矩形条1", 5, "√ 单击鼠标");

  const Text plain_text_box =
      gb("<定义元素 身份=文本框1>\r\n<设置文字  颜色=#000000  字体=默认 大小=默认 >\r\nt<换行> \r\n</设置文字>\r\n"
         "</定义元素>\r\n");
  const Text event_text_box =
      gb("<定义元素 身份=文本框1>\r\n<设置文字  颜色=#000000  字体=默认 大小=默认 单击鼠标=\"文本框1();\" >\r\n"
         "t<换行> \r\n</设置文字>\r\n</定义元素>\r\n") +
      skeleton("文本框1");
  // Labels and rectangle bars never carry events.
  const Text rest = gb("<定义元素 身份=矩形条1>\r\n</定义元素>\r\n");
  const Text label = gb("<定义元素 身份=标签1>\r\nL\r\n</定义元素>\r\n");

  struct Case {
    const char* component;  // none picked for nullptr
    const char* event;
    bool event_path;
  };
  // What counts is that an event is named, not which: "x" is bound nowhere and still opens the
  // path, and the component named need not be the one with the mark.
  const Case cases[] = {
      {nullptr, "", false},       {"文本框1", "", false},
      {"文本框1", "√", false},  // the mark of a bound event alone names none
      {"文本框1", "x", true},     {"文本框1", "√ 单击鼠标", true},
      {"选项", "单击鼠标", true},  // radio buttons and check boxes go by their captions
  };
  for (const Case& c : cases) {
    state.design.picked_event[kind_index(K::text_box)].reset();
    if (c.component) pick(K::text_box, c.component, c.event);
    EXPECT_EQ(show(body()), show(label + (c.event_path ? event_text_box : plain_text_box) + rest)) << c.event;
  }
}

// ---------------------------------------------------------------------------
// Kind particulars

TEST_F(GenerateCn, ComboBoxWritesOneOptionPerItem) {
  struct Case {
    const char* items_entry;
    const char* options;
  };
  // Each "|" ends an item, so a||東| gives three options, the middle one empty, and no fourth after
  // the last bar; a final item without its bar counts too.
  const Case cases[] = {
      {"组合框1|a||東|", "<选项  标题=无标题 >\r\na\r\n<选项  标题=无标题 >\r\n\r\n<选项  标题=无标题 >\r\n東\r\n"},
      {"组合框1|项目", "<选项  标题=无标题 >\r\n项目\r\n"},
      {"组合框1|", ""},
      {"组合框12|x|", ""},  // another combo box's entry
  };
  for (const Case& c : cases) {
    state = ProgramState();
    reader = FakeReader();
    add(K::combo_box, 1, box(1, 2, 30, 40), "组合框1|0|1|2|30|40|真|无标题");
    // The entry is the first in the list in each case, so 组合框12 shows that entries are matched by
    // whole name and not by position.
    state.design.combo_items = {items_of(gb(c.items_entry))};
    EXPECT_EQ(show(body()),
              show(gb(std::string("<定义元素 身份=组合框1>\r\n<组合框 名称=无标题 样式=宽度:30px;高度:40px; >\r\n") +
                      c.options + "</组合框>\r\n</定义元素>\r\n")))
        << c.items_entry;
  }
}

TEST_F(GenerateCn, LinksAreWrittenUnlessTheValueIsExactlyXXX) {
  FakeComponent l1 = box(0, 0, 1, 1), l2 = box(0, 0, 1, 1);
  l1.caption = gb("甲");
  l2.caption = gb("乙");
  // Nothing after the last "|" is an empty link, not a missing one, so the link element is still
  // written.
  add(K::label, 1, l1, "标签1|0|标签|0|0|1|1|甲|真|");
  add(K::label, 2, l2, "标签2|0|标签|0|0|1|1|乙|真|XXX");
  add(K::picture_box, 1, box(0, 0, 5, 6), "图片框1|0|0|0|5|6|真|说|p.jpg|xxx");
  EXPECT_EQ(show(body()),
            "<定义元素 身份=标签1>\r\n<链接 超链接=\"\">\r\n甲\r\n</链接>\r\n</定义元素>\r\n"
            "<定义元素 身份=标签2>\r\n乙\r\n</定义元素>\r\n"
            "<定义元素 身份=图片框1>\r\n<链接 超链接=\"xxx\">\r\n<图片  宽度=5   高度=6  说明=说  路径=\"p.jpg\" >\r\n"
            "</图片>\r\n</链接>\r\n</定义元素>\r\n");
}

TEST_F(GenerateCn, TablesWriteTheirCellsAndTheirSkeletonsAfterTheLastTable) {
  FakeComponent empty = box(0, 0, 10, 10), one_column = box(0, 0, 10, 10);
  one_column.cells = {{"x"}, {""}};
  one_column.rows = 2;
  one_column.columns = 1;
  add(K::table, 1, empty, "表格1|0|0|0|10|10|-1|-1|0|0|1|1|1|#000000|#000000|#000000|#FFFFFF");
  add(K::table, 2, one_column, "表格2|0|0|0|10|10|5|5|2|1|2|3|4|#000000|#000000|#000000|#FFFFFF");
  // The binding order 表格2, 表格1, 表格2 differs from the table order on purpose: attributes gather in
  // each table's own tag, while the skeletons follow the binding order, giving 2, 1, 2.
  mark("表格2", 5, "√ 单击鼠标");
  mark("表格1", 6, "√ 双击鼠标");
  mark("表格2", 7, "√ 鼠标移入");
  pick(K::table, "表格2", "x");
  EXPECT_EQ(
      show(body()),
      show(gb("<定义元素 身份=表格1>\r\n<表格  宽度=10  高度=10  边框=1   间距=1  距离=1  边框颜色=#000000  "
              "左上颜色=#000000  右下颜色=#000000  背景颜色=#FFFFFF 双击鼠标=\"表格1();\" >\r\n"
              "</表格>\r\n</定义元素>\r\n"
              "<定义元素 身份=表格2>\r\n<表格  宽度=10  高度=10  边框=2   间距=3  距离=4  边框颜色=#000000  "
              "左上颜色=#000000  右下颜色=#000000  背景颜色=#FFFFFF 单击鼠标=\"表格2();\" 鼠标移入=\"表格2();\" >\r\n"
              "<表格行><表格列>x</表格列></表格行>\r\n<表格行><表格列></表格列></表格行>\r\n"
              "</表格>\r\n</定义元素>\r\n") +
           skeleton("表格2") + skeleton("表格1") + skeleton("表格2")));
}

// A colour typed with a Chinese character where the cut falls loses that
// whole character: half of one would leave a page the editor cannot take.
TEST_F(GenerateCn, ColourCutsNeverEndInsideACharacter) {
  // The cut keeps at most 7 bytes. #00000红 has 6 + 2 = 8, so the cut would split 红 and #00000
  // remains; #0000红 has 5 + 2 = 7 and stays whole.
  add(K::table, 1, box(0, 0, 10, 10), "表格1|0|0|0|10|10|-1|-1|0|0|1|1|1|#00000红|#0000红|#000000|#FFFFFF");
  EXPECT_EQ(show(body()),
            "<定义元素 身份=表格1>\r\n<表格  宽度=10  高度=10  边框=1   间距=1  距离=1  边框颜色=#00000  "
            "左上颜色=#0000红  右下颜色=#000000  背景颜色=#FFFFFF >\r\n</表格>\r\n</定义元素>\r\n");
}

TEST_F(GenerateCn, ChoiceBoxesReadTheirCheckedStateByPosition) {
  // The first one is unchecked, the second checked.
  FakeComponent off = box(0, 0, 1, 1), on = box(0, 0, 1, 1);
  off.caption = gb("选择框1");
  on.caption = gb("选择框2");
  on.checked = true;
  // Unchecked comes first and checked second, so a state read from the wrong component would put
  // "checked" in the wrong tag.
  add(K::check_box, 1, off, "选择框1|0|0|0|1|1|选择框1|真");
  add(K::check_box, 2, on, "选择框2|0|0|0|1|1|选择框2|真");
  EXPECT_EQ(show(body()),
            "<定义元素 身份=选择框1>\r\n<输入域 类型=选择框 >选择框1\r\n</定义元素>\r\n"
            "<定义元素 身份=选择框2>\r\n<输入域 类型=选择框 checked >选择框2\r\n</定义元素>\r\n");
}

// ---------------------------------------------------------------------------
// A page that cannot be converted for the editor

TEST_F(GenerateCn, AnUnconvertibleCharacterIsReportedNotWritten) {
  reader.title = gb("页") + "\xFF" + "x";
  add(K::label, 1, box(0, 0, 1, 1), "标签1|0|标签|0|0|1|1|甲|真|XXX");
  // Calls the generator directly, because run() would fail the test on a page that is not ok.
  const GeneratedPage result = generate_page_source_cn(state, reader);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.editor.utf8.empty());
  // The bad character is reported as two bytes, 0xFF together with the x after it. The escape ends
  // before x, which is no hex digit.
  EXPECT_EQ(result.editor.bad_bytes, "\xFFx");
  EXPECT_EQ(result.editor.bad_line, 3);
  EXPECT_EQ(result.editor.bad_position, static_cast<int>(gb("<文件声明>\r\n<开头>\r\n<标题>页").size()) + 1);
  EXPECT_EQ(bytes_as_hex(result.editor.bad_bytes), "0xFF 0x78");
  // The run still ends clean.
  EXPECT_TRUE(state.page_body_text.empty());
}

}  // namespace
}  // namespace corvane
