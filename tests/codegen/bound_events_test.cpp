#include "codegen/bound_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/design_fixture.h"
#include "codegen/generate_cn.h"
#include "codegen/generate_en.h"
#include "support/named_cases.h"

namespace corvane {
namespace {

using testing::box;
using testing::DesignFixture;
using K = ComponentKind;

// Event lists of the shape the program's have: events, a separator, events
// that share one standard attribute.
std::vector<Text> items_of(std::initializer_list<const char*> utf8_items) {
  std::vector<Text> items;
  for (const char* item : utf8_items) items.push_back(gb(item));
  return items;
}
const std::vector<Text>& component_items() {
  static const std::vector<Text> items =
      items_of({"   获得焦点", " ---------公有事件----------", "   单击鼠标", "   双击鼠标", "   表单获得用户输入",
                "   元素获得用户输入", "   按下按键入"});
  return items;
}
const std::vector<Text>& page_items() {
  static const std::vector<Text> items = items_of({"   窗口创建完毕", "   项目创建完毕", "   单击鼠标"});
  return items;
}

EventMark mark(const char* name, int index, const std::vector<Text>& items) {
  const Text& item = items[static_cast<size_t>(index)];
  return {gb(name), index, gb("√") + item.substr(2)};
}

class EventsBoundInPage : public ::testing::TestWithParam<PageMode> {};

// A whole page written from a design with bound events gives those events
// back, in either mode and for every kind that carries them: the marks the
// event lists showed before the page was saved.
TEST_P(EventsBoundInPage, AGeneratedPageGivesBackItsMarks) {
  const PageMode mode = GetParam();
  DesignFixture f;
  const K kinds[] = {K::button,    K::edit_box, K::picture_box, K::radio_button, K::check_box,
                     K::combo_box, K::player,   K::text_box,    K::table};
  std::vector<EventOwner> owners;
  for (K k : kinds) {
    testing::FakeComponent c = box(10, 10 + 40 * kind_index(k), 60, 24);
    if (k == K::radio_button) c.caption = gb("同意 条款");
    f.place(k, c);
    const Text own = component_name(k, 1);
    owners.push_back({component_code_name(f.design, k, own, c.caption), k, &component_items()});
  }
  ProgramState state;
  state.design = f.design;
  // Every owner but the last one binds something; the edit box three events.
  for (size_t o = 0; o + 1 < owners.size(); ++o) {
    const std::string name = utf8(owners[o].name);
    state.event_marks.push_back(mark(name.c_str(), o % 2 == 0 ? 2 : 0, component_items()));
    if (owners[o].kind == K::edit_box) {
      state.event_marks.push_back(mark(name.c_str(), 4, component_items()));
      state.event_marks.push_back(mark(name.c_str(), 6, component_items()));
    }
    state.design.picked_event[kind_index(owners[o].kind)] = PickedEvent{owners[o].name, "x"};
  }
  state.event_marks.push_back(mark("开发窗口", 0, page_items()));
  state.event_marks.push_back(mark("开发窗口", 2, page_items()));
  state.picked_window_event = PickedEvent{gb("开发窗口"), gb("单击鼠标")};
  f.reader.title = gb("页");
  const std::vector<EventMark> bound = state.event_marks;

  const GeneratedPage page =
      mode == PageMode::chinese ? generate_page_source_cn(state, f.reader) : generate_page_source_en(state, f.reader);
  const std::vector<EventMark> found = events_bound_in_page(PageLines(page.page), mode, owners, page_items());
  ASSERT_EQ(found.size(), bound.size()) << utf8(page.page);
  for (size_t i = 0; i < bound.size(); ++i) {
    EXPECT_EQ(utf8(found[i].name), utf8(bound[i].name)) << i;
    EXPECT_EQ(found[i].index, bound[i].index) << utf8(bound[i].name);
    EXPECT_EQ(utf8(found[i].text), utf8(bound[i].text)) << utf8(bound[i].name);
  }
}

INSTANTIATE_TEST_SUITE_P(, EventsBoundInPage, ::testing::ValuesIn(corvane::testing::kPageModes),
                         corvane::testing::mode_name);

// Attributes as earlier pages and other hands wrote them still bind their
// event; what only looks like one does not.
TEST(EventsBoundInPageByHand, AttributesAsWrittenByHandOrEarlierPages) {
  const std::vector<EventOwner> owners = {{gb("按钮1"), K::button, &component_items()},
                                          {gb("编辑框1"), K::edit_box, &component_items()}};
  struct Case {
    const char* what;
    const char* page;
    std::vector<std::pair<const char*, int>> marks;  // owner, index
  };
  const Case cases[] = {
      {"an earlier page's event word and a standard attribute in capitals",
       "<内容 ONCLICK=\"页();\">\r\n<定义元素 身份=按钮1>\r\n<输入域 类型=普通按钮 双击鼠标=\"a();\" >\r\n</定义元素>\r\n"
       "<定义元素 身份=编辑框1>\r\n<输入域 类型=单行输入 按下按键入=\"编辑框1();\" >\r\n</定义元素>\r\n</内容>\r\n",
       {{"按钮1", 3}, {"编辑框1", 6}, {"开发窗口", 2}}},
      {"one attribute for two events binds the first",
       "<BODY>\r\n<DIV id=编辑框1>\r\n<INPUT type=Text oninput=\"编辑框1();\" >\r\n</DIV>\r\n</BODY>\r\n",
       {{"编辑框1", 4}}},
      {"an event word inside a value, a tag of another block, an unknown name",
       "<BODY>\r\n<DIV id=按钮1>\r\n<INPUT type=Button value=\"onclick=x\" >\r\n</DIV>\r\n<DIV id=按钮2>\r\n"
       "<INPUT type=Button onclick=\"按钮2();\" >\r\n</DIV>\r\n</BODY>\r\n",
       {}},
      {"only the first block of a name counts, and 项目创建完毕 never",
       "<BODY 项目创建完毕=\"x();\">\r\n<DIV id=按钮1>\r\n<INPUT type=Button >\r\n</DIV>\r\n<DIV id=按钮1>\r\n"
       "<INPUT type=Button onclick=\"按钮1();\" >\r\n</DIV>\r\n</BODY>\r\n",
       {}},
  };
  for (const Case& c : cases) {
    const Text page = gb(c.page);
    const std::vector<EventMark> found = events_bound_in_page(PageLines(page), PageMode::chinese, owners, page_items());
    std::vector<std::pair<std::string, int>> got, expected;
    for (const EventMark& m : found) got.emplace_back(utf8(m.name), m.index);
    for (const auto& [owner, index] : c.marks) expected.emplace_back(owner, index);
    EXPECT_EQ(got, expected) << c.what;
  }
}

// An attribute binds its event however it is spaced around its "=" (blanks,
// tabs) or cased, in the tag language of either mode.
TEST(EventsBoundInPageByHand, AttributesSpacedOrCasedAnyWay) {
  const std::vector<EventOwner> owners = {{gb("按钮1"), K::button, &component_items()}};
  const struct {
    PageMode mode;
    const char* page;
  } cases[] = {
      {PageMode::chinese,
       "<内容 窗口创建完毕 = \"页();\" 单击鼠标\t=\t'页();'>\r\n<定义元素 身份=按钮1>\r\n"
       "<输入域 类型=普通按钮 单击鼠标 = \"按钮1();\"\t双击鼠标\t=\"按钮1();\" >\r\n</定义元素>\r\n</内容>\r\n"},
      {PageMode::english,
       "<BODY ONLOAD = \"页();\"\r\n  onClick=\t\"页();\">\r\n<DIV id=按钮1>\r\n"
       "<INPUT type=Button onclick = \"按钮1();\" ONDBLCLICK\t= '按钮1();' >\r\n</DIV>\r\n</BODY>\r\n"},
  };
  for (const auto& c : cases) {
    const Text page = gb(c.page);
    std::vector<std::pair<std::string, int>> got;
    for (const EventMark& m : events_bound_in_page(PageLines(page), c.mode, owners, page_items()))
      got.emplace_back(utf8(m.name), m.index);
    const std::vector<std::pair<std::string, int>> expected = {
        {"按钮1", 2}, {"按钮1", 3}, {"开发窗口", 0}, {"开发窗口", 2}};
    EXPECT_EQ(got, expected) << c.page;
  }
}

// A tag written by hand over several lines is one tag: blanks, tabs and
// CR LF between its name and its attributes and between the attributes, up
// to its ">" (not one inside a quoted value), in the tag language of either
// mode. What follows its ">" is not its own.
TEST(EventsBoundInPageByHand, TagsBrokenOverLines) {
  const std::vector<EventOwner> owners = {{gb("按钮1"), K::button, &component_items()},
                                          {gb("编辑框1"), K::edit_box, &component_items()}};
  struct Case {
    const char* what;
    PageMode mode;
    const char* tags;        // the button's element block's lines between its opener and closer
    std::vector<int> marks;  // the button's
  };
  const Case cases[] = {
      {"onclick on the next line, indented",
       PageMode::english,
       "<INPUT type=button name=按钮1\r\n    onclick=\"按钮1()\" value=确定>\r\n",
       {2}},
      {"the name alone on its line, tabs between the attributes",
       PageMode::english,
       "<INPUT\r\n\ttype=Button\tname=按钮1\r\n\tONDBLCLICK\t=\t'按钮1();'\r\n>\r\n",
       {3}},
      {"tabs only", PageMode::english, "<INPUT\ttype=Button\tonclick=\"按钮1();\">\r\n", {2}},
      {"a Chinese tag over three lines",
       PageMode::chinese,
       "<输入域\r\n  类型=普通按钮 标题=确定\r\n  单击鼠标=\"按钮1();\"\r\n  双击鼠标=\"按钮1();\">\r\n",
       {2, 3}},
      {"an English tag in a Chinese page", PageMode::chinese, "<INPUT type=Button\r\n onclick=\"按钮1();\">\r\n", {2}},
      {"a \">\" in a quoted value does not end the tag",
       PageMode::english,
       "<INPUT type=Button value=\"a>b\"\r\n onclick=\"按钮1();\">\r\n",
       {2}},
      {"a value ending in half a character before the break",
       PageMode::english,
       "<INPUT type=Button value={half}\r\n onclick=\"按钮1();\">\r\n",
       {2}},
      {"an attribute after the tag's \">\" is not its own",
       PageMode::english,
       "<INPUT type=Button >\r\n onclick=\"按钮1();\"\r\n",
       {}},
  };
  for (const Case& c : cases) {
    const bool chinese = c.mode == PageMode::chinese;
    const std::string open = chinese ? "<定义元素 身份=按钮1>\r\n" : "<DIV id=按钮1>\r\n";
    const std::string close = chinese ? "</定义元素>\r\n" : "</DIV>\r\n";
    // The edit box's block after it keeps its own binding.
    const std::string edit = chinese
                                 ? "<定义元素 身份=编辑框1>\r\n<输入域 类型=单行输入\r\n 获得焦点=\"编辑框1();\">\r\n"
                                 : "<DIV id=编辑框1>\r\n<INPUT type=Text\r\n onfocus=\"编辑框1();\">\r\n";
    // {half}: a lead byte without its second byte.
    const Text page =
        replace_all(gb(std::string(chinese ? "<内容>\r\n" : "<BODY>\r\n") + open + c.tags + close + edit + close),
                    "{half}", "\xB0");
    std::vector<std::pair<std::string, int>> got, expected;
    for (const EventMark& m : events_bound_in_page(PageLines(page), c.mode, owners, page_items()))
      got.emplace_back(utf8(m.name), m.index);
    for (int index : c.marks) expected.emplace_back("按钮1", index);
    expected.emplace_back("编辑框1", 0);
    EXPECT_EQ(got, expected) << c.what;
  }
}

// A rebuild keeps what the user wrote into the handlers of the page it
// replaces: each function takes the body of the function of its name there,
// the n-th for the n-th; everything else is the rebuild's.
TEST(KeepHandlerBodies, FunctionsTakeTheBodiesOfTheReplacedPage) {
  const std::string skeleton_a = " 函数 按钮1() {\r\n //在这里写\r\n }\r\n";
  struct Case {
    const char* what;
    std::string replaced, rebuilt, expected;
  };
  const Case cases[] = {
      {"a body over several lines, braces and a brace in a string and a comment",
       "x\r\n 函数 按钮1() {\r\n if (a) {\r\n  b(\"}\"); // }\r\n }\r\n /* } */ }\r\n",
       "<p>\r\n" + skeleton_a + "</p>\r\n",
       "<p>\r\n 函数 按钮1() {\r\n if (a) {\r\n  b(\"}\"); // }\r\n }\r\n /* } */ }\r\n</p>\r\n"},
      {"the n-th function of a name for the n-th, in either keyword",
       "function 按钮1() {\r\n one();\r\n}\r\n函数 按钮1() {\r\n two();\r\n}\r\n", skeleton_a + "<i>\r\n" + skeleton_a,
       " 函数 按钮1() {\r\n one();\r\n}\r\n<i>\r\n 函数 按钮1() {\r\n two();\r\n}\r\n"},
      {"a function the replaced page lacks, and one written on one line there", "函数 按钮2() { a(); }\r\n",
       skeleton_a + " 函数 按钮2() {\r\n //在这里写\r\n }\r\n",
       skeleton_a + " 函数 按钮2() {\r\n //在这里写\r\n }\r\n"},
      {"a double-byte character whose second byte is a brace", "函数 按钮1() {\r\n s = \"亇\";\r\n}\r\n", skeleton_a,
       " 函数 按钮1() {\r\n s = \"亇\";\r\n}\r\n"},
      {"a function named anew since (\"name\" no handler reaches), from the one whose page code name it is",
       "function name() {\r\n a();\r\n}\r\nfunction name_() {\r\n b();\r\n}\r\n",
       "function name_() {\r\n}\r\nfunction name_() {\r\n}\r\n",
       "function name_() {\r\n b();\r\n}\r\nfunction name_() {\r\n a();\r\n}\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8(keep_handler_bodies(gb(c.replaced), gb(c.rebuilt))), c.expected) << c.what;
}

// Braces inside regular expressions, strings, template strings and
// comments neither end nor open a handler's body: each body is kept whole
// and the function after it keeps its own.
TEST(KeepHandlerBodies, BracesInsideScriptTextNeitherEndNorStartABody) {
  const struct {
    const char* what;
    const char* body;
  } cases[] = {
      {"regular expressions holding braces, after a bracket, an operator, return and a line's start",
       " if (/[{]/.test(s)) { s = s.replace(/}/g, \"\"); }\r\n t = x ? /{/ : /\\/}/;\r\n return /}[/]}/.test(s);\r\n"
       "/}/.exec(s);\r\n"},
      {"a division is no regular expression", " if (a / 2 > b) { c = d / 4; }\r\n e = (f) / g[1] / 2;\r\n"},
      {"strings in either quote, escaped quotes", " t = '}' + \"{\" + '\\'}' + \"\\\"{\";\r\n"},
      {"template strings over lines, braces in their text and in their code",
       " s = `a } ${ {x: 1}.x } b\r\n { ${\"}\"} ${`}`} `;\r\n"},
      {"comments", " a(); // }\r\n /* {\r\n } */ b();\r\n"},
  };
  const std::string skeletons = " 函数 按钮1() {\r\n //在这里写\r\n }\r\n 函数 按钮2() {\r\n //在这里写\r\n }\r\n";
  const std::string second = "函数 按钮2() {\r\n two();\r\n}\r\n";
  for (const auto& c : cases) {
    const std::string replaced = "函数 按钮1() {\r\n" + std::string(c.body) + "}\r\n" + second;
    const std::string expected =
        " 函数 按钮1() {\r\n" + std::string(c.body) + "}\r\n 函数 按钮2() {\r\n two();\r\n}\r\n";
    EXPECT_EQ(utf8(keep_handler_bodies(gb(replaced), gb(skeletons))), expected) << c.what;
  }
}

// The page's handlers are named after the page's title: a rebuild after the
// title changed calls them by the new name, and each takes the body of the
// handler that the same attribute of the replaced body tag called. Here the
// title went from 无标题 to 首页 after 装入 was bound, and 单击 was bound
// after that.
TEST(KeepHandlerBodies, PageHandlersKeepTheirBodiesWhenTheTitleRenamesThem) {
  const std::string replaced =
      "<内容 装入=\"无标题();\" 单击=\"首页();\">\r\n函数 无标题() {\r\n alert(\"载入\");\r\n }\r\n"
      "函数 首页() {\r\n b();\r\n }\r\n</内容>\r\n";
  const auto skeleton = [](const std::string& name) { return "函数 " + name + "() {\r\n //在这里写\r\n }\r\n"; };
  struct Case {
    const char* what;
    std::string rebuilt, expected;
  };
  const Case cases[] = {
      {"the same attribute calls the renamed handler", "<内容 装入=\"首页();\">\r\n" + skeleton("首页") + "</内容>\r\n",
       "<内容 装入=\"首页();\">\r\n函数 首页() {\r\n alert(\"载入\");\r\n }\r\n</内容>\r\n"},
      {"each attribute's handler, the k-th call of a name the k-th function of it",
       "<内容 单击=\"首页();\" 装入=\"首页();\">\r\n" + skeleton("首页") + skeleton("首页") + "</内容>\r\n",
       "<内容 单击=\"首页();\" 装入=\"首页();\">\r\n函数 首页() {\r\n b();\r\n }\r\n"
       "函数 首页() {\r\n alert(\"载入\");\r\n }\r\n</内容>\r\n"},
      {"an attribute the replaced body tag did not have, calling a new name",
       "<内容 卸载=\"新页();\">\r\n" + skeleton("新页") + "</内容>\r\n",
       "<内容 卸载=\"新页();\">\r\n" + skeleton("新页") + "</内容>\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8(keep_handler_bodies(gb(replaced), gb(c.rebuilt))), c.expected) << c.what;
}

}  // namespace
}  // namespace corvane
