#include "editors/css_hints.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editors/hint_tables.h"
#include "hint_fixture.h"

namespace corvane::editors {
namespace {

using testing::FakeEditor;
using Items = std::vector<std::string>;

bool contains(const Items& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

class CssHints : public ::testing::Test {
 protected:
  FakeEditor ed{css_editor_char, testing::css_property_names()};
  // Accepts `item` as a click on the list does.
  void accept(std::string_view item) {
    const auto span = accept_css_hint(ed.state, ed.record_holds());
    ASSERT_TRUE(span.has_value());
    ed.replace(*span, item);
  }
};

// Letters are read as initials wherever they are typed (a selector, a
// value); accepting replaces exactly the letters typed.
TEST_F(CssHints, TypedInitialsFindPropertyNamesAndAcceptingReplacesTheLetters) {
  ed.set("p {\r\n    |\r\n}");
  ed.type("bjys");
  EXPECT_TRUE(contains(ed.view.shown(), "背景颜色"));
  EXPECT_TRUE(ed.view.list_visible);
  EXPECT_EQ(ed.view.last_extra_x, 3);
  EXPECT_EQ(ed.state.typed_count, 4);
  accept("背景颜色");
  EXPECT_EQ(ed.text(), "p {\r\n    背景颜色\r\n}");
  EXPECT_EQ(ed.state.typed_count, 0);
  EXPECT_TRUE(ed.state.typed_initials.empty());

  // The letters' range is found in the editor's own bytes, whatever number
  // of Chinese characters stands before them.
  for (const char* line : {"甲|", "甲乙丙|", "颜色:红色;|"}) {
    ed.set(line);
    ed.type("zt");
    ASSERT_TRUE(contains(ed.view.shown(), "字体")) << line;
    accept("字体");
    std::string expected = line;
    expected.replace(expected.find('|'), 1, "字体");
    EXPECT_EQ(ed.text(), expected);
  }
}

// A backspace in a property name lists the names starting with the word
// before the caret; pending letters append what the refilter finds.
TEST_F(CssHints, ABackspaceInANameListsTheNamesStartingWithIt) {
  struct Case {
    const char* line;   // before the backspace, "|" the caret
    size_t count;       // names listed
    const char* first;  // the first of them
    const char* accepted;
    const char* result;
  };
  const Case cases[] = {
      {"背景x|", 9, "背景", "背景图片", "背景图片"},
      {"    背景x|", 9, "背景", "背景颜色", "    背景颜色"},
      {"颜色:红色; 背景x|", 9, "背景", "背景颜色", "颜色:红色; 背景颜色"},
      {"颜色:红色;x|", 243, "动画", "宽度", "颜色:红色;宽度"},  // every name once
      {"甲乙丙;字体样x|", 1, "字体样式", "字体样式", "甲乙丙;字体样式"},
  };
  for (const Case& c : cases) {
    ed.set(c.line);
    ed.backspace();
    ASSERT_EQ(ed.view.items.size(), c.count) << c.line;
    EXPECT_EQ(ed.view.shown().front(), c.first) << c.line;
    EXPECT_EQ(ed.state.hint_mode, HintMode::backspace_attribute);
    accept(c.accepted);
    EXPECT_EQ(ed.text(), c.result) << c.line;
  }

  // Letters still pending: of "zt" the backspace leaves "z", and the
  // refilter appends the names read with "z" first.
  ed.set("|");
  ed.type("zt");
  ed.set("字体样x|");
  ed.backspace();
  const Items listed = ed.view.shown();
  EXPECT_EQ(listed.front(), "字体样式");
  EXPECT_TRUE(contains(listed, "字体系列"));
  EXPECT_EQ(ed.state.typed_initials, std::vector<Text>{"z"});
}

// A backspace in a value lists the property's values starting with what
// stands after the ":"; the value accepted replaces everything after it.
TEST_F(CssHints, ABackspaceInAValueListsThePropertysValues) {
  struct Case {
    const char* line;
    Items shown;
    const char* accepted;
    const char* result;
  };
  const Case cases[] = {
      {"字体样式:倾x|", {"倾斜字体"}, "倾斜字体", "字体样式:倾斜字体"},
      {"字体样式:x|", {"正常字体", "特殊字体", "倾斜字体"}, "特殊字体", "字体样式:特殊字体"},
      {"  字体样式 :x|", {"正常字体", "特殊字体", "倾斜字体"}, "正常字体", "  字体样式 :正常字体"},
      {"甲;字体样式:倾x|", {"倾斜字体"}, "倾斜字体", "甲;字体样式:倾斜字体"},
      {"甲乙丙;颜色:红色; 字体样式:倾x|", {"倾斜字体"}, "倾斜字体", "甲乙丙;颜色:红色; 字体样式:倾斜字体"},
  };
  for (const Case& c : cases) {
    ed.set(c.line);
    ed.backspace();
    EXPECT_EQ(ed.view.shown(), c.shown) << c.line;
    EXPECT_EQ(ed.view.pictures.front(), kValuePicture);
    EXPECT_EQ(ed.state.hint_mode, HintMode::backspace_value);
    accept(c.accepted);
    EXPECT_EQ(ed.text(), c.result) << c.line;
  }
  // A property whose values all fail the prefix hides the list; one
  // without a row lists nothing and keeps the list as it was.
  ed.set("字体样式:乙x|");
  ed.view.list_visible = true;
  ed.backspace();
  EXPECT_FALSE(ed.view.list_visible);
  ed.set("未知:乙x|");
  ed.view.list_visible = true;
  ed.backspace();
  EXPECT_TRUE(ed.view.items.empty());
  EXPECT_TRUE(ed.view.list_visible);
}

// Behind a ":" a value starting with "#" shows the palette; a blank before
// the "#" keeps it hidden.
TEST_F(CssHints, AValueStartingWithAHashShowsThePalette) {
  ed.set("颜色:#12345x|");
  ed.backspace();
  EXPECT_TRUE(ed.view.palette_visible);
  EXPECT_EQ(ed.view.palette_places, 1);
  ed.set("颜色: #12345x|");
  ed.backspace();
  EXPECT_FALSE(ed.view.palette_visible);
}

// The ":" behind a colour name shows the palette and hides the list; behind
// a path name (the whole text after the last ";") the path follows with
// ";"; behind any other property all its values are listed.
TEST_F(CssHints, TheColonShowsThePaletteThePathOrTheValues) {
  struct Case {
    const char* line;
    bool palette, path;
    Items values;
  };
  const Case cases[] = {
      {"背景颜色|", true, false, {}},
      {"a:b;边框颜色|", true, false, {}},
      {"路径颜色|", true, false, {}},
      {"背景图片|", false, true, {}},
      {"颜色:红色;地址|", false, true, {}},
      {"图片地址|", false, true, {}},
      {"背景图片位置|", false, false, {"居中", "左边", "右边", "上边", "下边"}},
      // Not a path name: the values of the word after the blank.
      {" 背景图片|",
       false,
       false,
       {"无背景图片", "地址", "线性渐变创建", "径向渐变创建", "重复线性渐变创建", "重复径向渐变创建"}},
      {"字体样式|", false, false, {"正常字体", "特殊字体", "倾斜字体"}},
      {"    字体样式|", false, false, {"正常字体", "特殊字体", "倾斜字体"}},
      {"颜色:红色; 字体样式|", false, false, {"正常字体", "特殊字体", "倾斜字体"}},
      // A row that offers no value lists nothing.
      {"背景图片区域|", false, false, {}},
  };
  for (const Case& c : cases) {
    ed.set(c.line);
    ed.view = {};
    ed.view.list_visible = true;
    const HintOutcome out = ed.type(":");
    EXPECT_EQ(ed.view.palette_visible, c.palette) << c.line;
    EXPECT_EQ(out.insert_path, c.path) << c.line;
    if (c.path) {
      EXPECT_EQ(out.path_suffix, ";");
    }
    if (c.palette) {
      EXPECT_FALSE(ed.view.list_visible) << c.line;
    }
    EXPECT_EQ(ed.view.shown(), c.values) << c.line;
    EXPECT_EQ(ed.state.palette_insert_pos, ed.caret() - 1) << c.line;
  }
}

// An accepted value of the list after ":" goes in right behind the ":".
TEST_F(CssHints, AValueListedAfterTheColonGoesInBehindIt) {
  ed.set("p { 字体样式|}");
  ed.type(":");
  accept("倾斜字体");
  EXPECT_EQ(ed.text(), "p { 字体样式:倾斜字体}");
}

// Once the editor changed otherwise, an accept replaces nothing.
TEST_F(CssHints, AnAcceptAfterTheEditorChangedReplacesNothing) {
  ed.set("ab|");
  ed.type("zt");
  ed.move_caret(0);
  EXPECT_FALSE(accept_css_hint(ed.state, ed.record_holds()).has_value());
  EXPECT_TRUE(ed.state.typed_initials.empty());
}

// The script palette writes as the CSS one: over a value a backspace found
// behind the ":", else at the caret, always followed by ";".
TEST_F(CssHints, APickedColourGoesOverTheValueOrToTheCaret) {
  ed.set("颜色:#12x|");
  ed.backspace();
  auto write = css_palette_write(ed.state, ed.record_holds());
  ASSERT_TRUE(write && write->span);
  EXPECT_EQ(write->span->start, static_cast<int>(std::string("颜色:").size()));
  EXPECT_EQ(write->span->end, ed.caret());
  EXPECT_EQ(write->suffix, ";");
  ed.set("颜色|");
  ed.type(":");
  write = css_palette_write(ed.state, ed.record_holds());
  ASSERT_TRUE(write);
  EXPECT_FALSE(write->span);
}

}  // namespace
}  // namespace corvane::editors
