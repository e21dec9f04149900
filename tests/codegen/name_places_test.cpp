// Every engine that looks a component up by name finds it only where a name
// stands (its element's 身份= or id= value, its rule's selector, its own
// functions), and every patcher finds an attribute only at an attribute's
// place in a tag. A component whose closing line was deleted by hand is
// left alone: no patch reaches the next component's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/design_fixture.h"
#include "codegen/event_code.h"
#include "codegen/geometry_patch.h"
#include "codegen/insert_events.h"
#include "codegen/property_patch.h"
#include "codegen/remove_code.h"
#include "codegen/rename_code.h"
#include "codegen/tag_attributes.h"

namespace corvane {
namespace {

using K = ComponentKind;
using P = PatchProperty;
constexpr PageMode CN = PageMode::chinese;
constexpr PageMode EN = PageMode::english;

// Lines (UTF-8) joined as a page, each ended by CR LF.
Text page_of(const std::vector<std::string>& lines) {
  std::string p;
  for (const std::string& l : lines) p += l + "\r\n";
  return gb(p);
}

// A page whose check box `name` stands first in the body, before a
// rectangle bar and an edit box with a bound event, titled 示例页 with a page
// event of its own. `own` gets the page's line numbers of the check box's
// code (its rule, its element block, its skeleton).
Text page_with_check_box(PageMode mode, const std::string& name, std::vector<int>& own) {
  const bool cn = mode == CN;
  const std::string style = cn ? "<样式表>" : "<STYLE>", style_end = cn ? "</样式表>" : "</STYLE>";
  const std::string position = cn ? "定位:绝对定位;" : "position:absolute;";
  const std::string div = cn ? "<定义元素 身份=" : "<DIV id=", div_end = cn ? "</定义元素>" : "</DIV>";
  const std::string script = cn ? "<脚本 type=text/javascript> " : "<SCRIPT type=text/javascript> ";
  const std::string script_end = cn ? "</脚本>" : "</SCRIPT>";
  const std::string function = cn ? "函数 " : "function ";
  const std::string click = cn ? "单击鼠标" : "onclick";
  std::vector<std::string> l = {cn ? "<文件声明>" : "<HTML>",
                                cn ? "<开头>" : "<HEAD>",
                                cn ? "<标题>示例页</标题>" : "<TITLE>示例页</TITLE>",
                                style,
                                "#矩形条1 {",
                                position,
                                cn ? "左边:10px; 上边:10px; 宽度:300px; 高度:10px; 背景颜色:#00FF00;"
                                   : "left:10px; top:10px; width:300px; height:10px; background-color:#00FF00;",
                                " }",
                                style_end,
                                style,
                                "#编辑框1 {",
                                position,
                                cn ? "左边:10px; 上边:40px;" : "left:10px; top:40px;",
                                " }",
                                style_end};
  own.clear();
  const auto add_own = [&](std::initializer_list<std::string> lines) {
    for (const std::string& s : lines) {
      own.push_back(static_cast<int>(l.size()));
      l.push_back(s);
    }
  };
  add_own({style, "#" + name + " {", position,
           cn ? "左边:10px; 上边:70px; 宽度:60px; 高度:20px;" : "left:10px; top:70px; width:60px; height:20px;", " }",
           style_end});
  l.insert(l.end(), {cn ? "</开头>" : "</HEAD>",
                     (cn ? "<内容 背景颜色=#FFFFFF " : "<BODY bgcolor=#FFFFFF ") + click + "=\"示例页();\">", script,
                     " " + function + "示例页() {", " }", script_end});
  add_own({div + name + ">", (cn ? "<输入域 类型=选择框 " : "<INPUT type=Checkbox ") + click + "=\"" + name + "()\">",
           div_end, script, function + name + "() {", " }", script_end});
  l.insert(l.end(), {div + "矩形条1>", div_end, div + "编辑框1>",
                     (cn ? "<输入域 类型=文本 样式=宽度:100px;高度:20px; "
                         : "<INPUT type=Text style=width:100px;height:20px; ") +
                         click + "=\"编辑框1()\">",
                     div_end, script, function + "编辑框1() {", " }", script_end, cn ? "</内容>" : "</BODY>",
                     cn ? "</文件声明>" : "</HTML>"});
  return page_of(l);
}

// Whether every edit of the patch stays on the given lines (an insertion
// right after one of them counts as staying).
::testing::AssertionResult edits_only(const PagePatch& patch, const std::vector<int>& own) {
  const auto is_own = [&](int i) { return std::find(own.begin(), own.end(), i) != own.end(); };
  for (const LineEdit& e : patch.edits()) {
    if (e.count == 0 && !is_own(e.first - 1))
      return ::testing::AssertionFailure() << "an insertion before line " << e.first;
    for (int i = e.first; i < e.first + e.count; ++i)
      if (!is_own(i)) return ::testing::AssertionFailure() << "line " << i << " changed";
  }
  return ::testing::AssertionSuccess();
}

// Captions that are also words of the page's element lines, its keys or
// its title; and captions that a page saved before names were made
// identifiers wrote as they were, its rule, element, calls and function
// all under "是|否" or "同意 条款".
const char* const kCaptions[] = {"身份", "定义元素", "DIV",  "id",     "示例页", "样式",
                                 "宽度", "INPUT",    "类型", "选择框", "是|否",  "同意 条款"};

TEST(NamePlaces, ACheckBoxCaptionedLikeAWordOfThePageTouchesOnlyItsOwnCode) {
  for (PageMode mode : {CN, EN}) {
    for (const char* caption : kCaptions) {
      SCOPED_TRACE(std::string(caption) + (mode == CN ? " in a Chinese page" : " in an English page"));
      std::vector<int> own;
      const Text page = page_with_check_box(mode, caption, own);
      const PageLines lines(page);
      const Text name = gb(caption);

      // Removal takes exactly its own lines.
      const PagePatch removal = remove_component_code(lines, K::check_box, mode, name);
      EXPECT_TRUE(edits_only(removal, own));
      int removed = 0;
      for (const LineEdit& e : removal.edits()) removed += e.count;
      EXPECT_EQ(removed, static_cast<int>(own.size()));

      // A move, a resize and a rename change its lines only, and do change them.
      const Geometry g{"1", "2", "3", "4"};
      const PagePatch moved = patch_moved_geometry(lines, K::check_box, mode, name, g);
      EXPECT_FALSE(moved.empty());
      EXPECT_TRUE(edits_only(moved, own));
      EXPECT_TRUE(edits_only(patch_resized_geometry(lines, K::check_box, mode, name, g), own));
      const PagePatch left = patch_component_property(lines, K::check_box, mode, name, {P::left, gb("7")}, {});
      EXPECT_FALSE(left.empty());
      EXPECT_TRUE(edits_only(left, own));
      const PagePatch renamed = rename_component_code(lines, mode, name, gb("新名"));
      EXPECT_EQ(renamed.edits().size(), 4u) << utf8(apply_patch(lines, renamed));
      EXPECT_TRUE(edits_only(renamed, own));
      EXPECT_FALSE(holds(apply_patch(lines, renamed), "#" + name));

      // A bound event goes on its own tag.
      ProgramState state;
      state.event_marks.push_back({name, 4, gb("√ 单击鼠标")});
      testing::FakeComponentReader reader;
      const PagePatch events = insert_event_code(state, reader, K::check_box, mode, name, lines);
      EXPECT_FALSE(events.empty());
      EXPECT_TRUE(edits_only(events, own)) << utf8(apply_patch(lines, events));
      // Calling the component's page code name, with no second rule.
      const Text after = apply_patch(lines, events);
      EXPECT_TRUE(holds(after, gb(mode == CN ? " 单击鼠标=\"" : " onclick=\"") + page_code_name(name) + "();\""));
      EXPECT_EQ(search_text(after, "#" + page_code_name(name), search_text(after, "#" + page_code_name(name)) + 1), -1);
    }
  }
}

// A page of two tables (Chinese or English) with one line dropped.
Text two_tables(PageMode mode, const char* dropped_utf8) {
  const bool cn = mode == CN;
  std::vector<std::string> l;
  for (const char* n : {"表格1", "表格2"})
    l.insert(l.end(),
             {cn ? "<样式表>" : "<STYLE>", std::string("#") + n + " {", cn ? "定位:绝对定位;" : "position:absolute;",
              cn ? "左边:1px; 上边:2px;" : "left:1px; top:2px;", " }", cn ? "</样式表>" : "</STYLE>"});
  for (const char* n : {"表格1", "表格2"})
    l.insert(l.end(), {std::string(cn ? "<定义元素 身份=" : "<DIV id=") + n + ">",
                       cn ? "<表格 宽度=300 高度=150 边框=1 背景颜色=#FFFFFF >"
                          : "<TABLE width=300 height=150 border=1 bgcolor=#FFFFFF >",
                       cn ? "<表格行><表格列>a</表格列></表格行>" : "<TR><TD>a</TD></TR>", cn ? "</表格>" : "</TABLE>",
                       cn ? "</定义元素>" : "</DIV>"});
  // The first line reading `dropped` goes.
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == dropped_utf8) {
      l.erase(l.begin() + static_cast<long>(i));
      break;
    }
  return page_of(l);
}

TEST(NamePlaces, AMissingClosingLineNeverSpreadsAPatchToTheNextComponent) {
  struct Case {
    PageMode mode;
    const char* dropped;
  };
  const Case cases[] = {{CN, "</定义元素>"}, {CN, " }"}, {EN, "</DIV>"}, {EN, " }"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropped);
    const Text page = two_tables(c.mode, c.dropped);
    const PageLines lines(page);
    // 表格2's code: its style block and its element block, whole.
    const Text intact = two_tables(c.mode, "");
    const auto block_of_second = [&](const char* from, const char* to) {
      const int a = search_text(intact, gb(from));
      const int b = search_text(intact, gb(to), a);
      return intact.substr(static_cast<size_t>(a - 1), static_cast<size_t>(b - a) + std::string_view(gb(to)).size());
    };
    const bool cn = c.mode == CN;
    const Text second_rule = block_of_second("#表格2 {", cn ? "</样式表>" : "</STYLE>");
    const Text second_element =
        block_of_second(cn ? "<定义元素 身份=表格2>" : "<DIV id=表格2>", cn ? "</定义元素>" : "</DIV>");
    const auto keeps_second = [&](const PagePatch& p) {
      const Text after = apply_patch(lines, p);
      return holds(after, second_rule) && holds(after, second_element);
    };
    const Text name = gb("表格1");
    const Geometry g{"5", "6", "70", "80"};
    EXPECT_TRUE(keeps_second(remove_component_code(lines, K::table, c.mode, name)));
    EXPECT_TRUE(keeps_second(patch_moved_geometry(lines, K::table, c.mode, name, g)));
    EXPECT_TRUE(keeps_second(patch_resized_geometry(lines, K::table, c.mode, name, g)));
    for (P property : {P::border, P::background_colour, P::width, P::left}) {
      const PagePatch p = patch_component_property(lines, K::table, c.mode, name, {property, gb("9")}, {});
      EXPECT_TRUE(keeps_second(p)) << utf8(apply_patch(lines, p));
    }
    ProgramState state;
    state.event_marks.push_back({name, 4, gb("√ 单击鼠标")});
    testing::FakeComponentReader reader;
    EXPECT_TRUE(keeps_second(insert_event_code(state, reader, K::table, c.mode, name, lines)));
  }
}

TEST(NamePlaces, AnAttributeIsFoundOnlyAtAnAttributesPlace) {
  struct Case {
    const char* line;
    const char* key;
    int at;  // byte index of the key, -1 none
  };
  const Case cases[] = {
      {"<INPUT value=style=1 style=width:80px;>", "style=", 21},
      {"<INPUT value=\"a style=b\" style=x>", "style=", 25},
      {"<INPUT value='a width=1' width=2>", "width=", 25},
      {"<INPUT value=style=1>", "style=", -1},
      {"#a { width:1px; }", "width:", 5},  // no tag: anywhere whole
      {"left:1px; top:2px;", "top:", 10},
      {"<IMG alt=x>  width=5", "width=", -1},  // text after the tag is no attribute
      {"<A href=\"x\"><IMG width=5>", "width=", 17},
  };
  for (const Case& c : cases) {
    const std::optional<size_t> at = find_attribute_key(c.line, c.key);
    EXPECT_EQ(at ? static_cast<int>(*at) : -1, c.at) << c.line;
  }
  const std::vector<std::string_view> style{"style"};
  EXPECT_EQ(find_style_key("<INPUT value=width:5 style=width:80px;>", "width:", style), 27u);
  EXPECT_FALSE(find_style_key("<INPUT value=width:5>", "width:", style));
  EXPECT_TRUE(opens_element_named("<DIV id=\"a b\">", "a b", {"<DIV "}));
  EXPECT_FALSE(opens_element_named("<DIV id=x class=a>", "a", {"<DIV "}));
  EXPECT_FALSE(opens_element_named("<DIV id=x>", "id", {"<DIV "}));
}

TEST(NamePlaces, ACaptionHoldingAKeyKeepsItsTextThroughEveryPatch) {
  struct Case {
    PageMode mode;
    K kind;
    const char* tag_before;
    const char* tag_after;
    P property;  // P::width with value 90: a resize
  };
  const Case cases[] = {
      {EN, K::button, "<INPUT type=Button value=style=1 style=width:80px;height:30px; >",
       "<INPUT type=Button value=style=1 style=width:90px;height:30px; >", P::width},
      {CN, K::button, "<输入域 类型=普通按钮 标题=样式=1 样式=宽度:80px;高度:30px; >",
       "<输入域 类型=普通按钮 标题=样式=1 样式=宽度:90px;高度:30px; >", P::width},
      {EN, K::button, "<INPUT type=Button value=width:5 style=width:80px;height:30px; >",
       "<INPUT type=Button value=width:5 style=width:90px;height:30px; >", P::width},
      {EN, K::picture_box, "<IMG alt=width=1 width=100 height=80 >", "<IMG alt=width=1 width=90 height=80 >", P::width},
      {EN, K::picture_box, "<IMG alt=height=1 width=100 height=80 >", "<IMG alt=9 width=100 height=80 >",
       P::description},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag_before);
    const bool cn = c.mode == CN;
    const std::string name = c.kind == K::button ? "按钮1" : "图片框1";
    const auto page = [&](const char* tag) {
      return page_of({"#" + name + " {", cn ? "左边:1px; 上边:2px;" : "left:1px; top:2px;", " }",
                      (cn ? "<定义元素 身份=" : "<DIV id=") + name + ">", tag, cn ? "</定义元素>" : "</DIV>"});
    };
    const Text before = page(c.tag_before);
    const PageLines lines(before);
    const PagePatch p = patch_component_property(lines, c.kind, c.mode, gb(name),
                                                 {c.property, gb(c.property == P::width ? "90" : "9")}, {});
    EXPECT_EQ(utf8(apply_patch(lines, p)), utf8(page(c.tag_after)));
    if (c.property == P::width) {
      const Geometry g{"1", "2", "90", c.kind == K::button ? "30" : "80"};
      EXPECT_EQ(utf8(apply_patch(lines, patch_resized_geometry(lines, c.kind, c.mode, gb(name), g))),
                utf8(page(c.tag_after)));
    }
  }
  // An event attribute is replaced where it stands, not inside the caption.
  const Text line = gb("<INPUT type=Button value=\"a onclick=b\" onclick=\"x();\">");
  EXPECT_EQ(utf8(write_tag_events(line, 0, {" onclick="}, gb(" onclick=\"按钮1();\""))),
            "<INPUT type=Button value=\"a onclick=b\" onclick=\"按钮1();\">");
}

}  // namespace
}  // namespace corvane
