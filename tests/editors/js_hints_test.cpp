#include "editors/js_hints.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editors/hint_tables.h"
#include "hint_fixture.h"

namespace corvane::editors {
namespace {

using testing::FakeEditor;
using Items = std::vector<std::string>;

using testing::script_step;
using testing::script_words;

class JsHints : public ::testing::Test {
 protected:
  FakeEditor ed{script_step, script_words().js_object_words};
  void accept(std::string_view item) {
    const auto span = accept_js_hint(ed.state, ed.record_holds());
    ASSERT_TRUE(span.has_value());
    ed.replace(*span, item);
  }
};

// Letters anywhere (a string, a comment) are read as initials; accepting
// replaces exactly the letters typed, after any number of Chinese characters.
TEST_F(JsHints, TypedInitialsFindWordsAndAcceptingReplacesTheLetters) {
  for (const char* line : {"|", "甲 = \"|\"", "// 甲乙丙|"}) {
    ed.set(line);
    ed.type("qd");
    const Items listed = ed.view.shown();
    ASSERT_TRUE(std::find(listed.begin(), listed.end(), "取对象数据") != listed.end()) << line;
    EXPECT_EQ(ed.view.last_extra_x, 3);
    accept("取对象数据");
    std::string expected = line;
    expected.replace(expected.find('|'), 1, "取对象数据");
    EXPECT_EQ(ed.text(), expected);
    EXPECT_EQ(ed.state.typed_count, 0);
  }
}

// A backspace on a line without "." lists the words starting with the
// line's text, in list order and each once; the accepted word
// replaces that text and keeps the indentation.
TEST_F(JsHints, ABackspaceListsTheWordsStartingWithTheLine) {
  ed.set("    取对象x|");
  ed.backspace();
  const Items listed = ed.view.shown();
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.front(), "取对象数据");
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "取对象数据"), 1);
  EXPECT_TRUE(std::all_of(listed.begin(), listed.end(), [](const std::string& w) { return w.starts_with("取对象"); }));
  EXPECT_EQ(ed.state.hint_mode, HintMode::object_words);
  EXPECT_EQ(ed.view.palette_places, 1);
  EXPECT_EQ(ed.view.last_extra_x, 0);
  accept("取对象类型");
  EXPECT_EQ(ed.text(), "    取对象类型");
  // A text no word starts with hides the list.
  ed.set("未知x|");
  ed.backspace();
  EXPECT_TRUE(ed.view.items.empty());
  EXPECT_FALSE(ed.view.list_visible);
}

// Behind a "." the member words starting with what follows it are listed;
// the accepted one replaces only that.
TEST_F(JsHints, ABackspaceBehindADotListsMemberWords) {
  ed.set("甲.x|");
  ed.backspace();
  EXPECT_EQ(ed.view.items.size(), script_words().js_member_words.size());  // empty rows too
  EXPECT_EQ(ed.state.hint_mode, HintMode::backspace_attribute);
  accept("取对象数据");
  EXPECT_EQ(ed.text(), "甲.取对象数据");

  ed.set("甲乙丙.取x|");
  ed.backspace();
  const Items listed = ed.view.shown();
  ASSERT_FALSE(listed.empty());
  EXPECT_TRUE(std::all_of(listed.begin(), listed.end(), [](const std::string& w) { return w.starts_with("取"); }));
  accept("取文档域名");
  EXPECT_EQ(ed.text(), "甲乙丙.取文档域名");
}

// The ":" shows the palette behind a colour name, runs the path insertion
// behind a path name, and otherwise moves the list as it stands; it never
// touches the letters, the list's items or the mode.
TEST_F(JsHints, TheColonShowsThePaletteOrThePathAndKeepsTheLetters) {
  struct Case {
    const char* line;
    bool palette, path;
  };
  const Case cases[] = {
      {"背景颜色|", true, false},    {"甲;文本颜色|", true, false}, {"地址|", false, true},
      {"甲;背景图片|", false, true}, {" 地址|", false, false},      {"宽度|", false, false},
  };
  for (const Case& c : cases) {
    ed.set(c.line);
    ed.state = {};
    ed.state.typed_initials = {"q"};
    ed.view = {};
    ed.view.items = {gb("取对象数据")};
    ed.view.list_visible = true;
    const HintOutcome out = ed.type(":");
    EXPECT_EQ(ed.view.palette_visible, c.palette) << c.line;
    EXPECT_EQ(out.insert_path, c.path) << c.line;
    if (c.path) {
      EXPECT_EQ(out.path_suffix, ";");
    }
    EXPECT_EQ(ed.view.shown(), Items{"取对象数据"}) << c.line;
    EXPECT_TRUE(ed.view.list_visible) << c.line;
    EXPECT_EQ(ed.state.typed_initials.size(), 1u) << c.line;
    EXPECT_EQ(ed.state.hint_mode, HintMode::letters) << c.line;
    EXPECT_EQ(ed.state.palette_insert_pos, ed.caret() - 1) << c.line;
  }
}

// Before a script document was started the lists are empty: nothing is
// listed and the list keeps its visibility.
TEST(JsHintsWithoutWords, NothingIsListed) {
  const CandidateList none;
  FakeEditor ed{[](EditorHintState& s, const HintCharInput& in, const CandidateList& c, HintView& v) {
                  return js_editor_char(s, in, ScriptWords{c, c}, v);
                },
                none};
  ed.set("取|");
  ed.type("q");
  ed.backspace();
  ed.backspace();
  EXPECT_TRUE(ed.view.items.empty());
  EXPECT_FALSE(ed.view.list_visible);
}

}  // namespace
}  // namespace corvane::editors
