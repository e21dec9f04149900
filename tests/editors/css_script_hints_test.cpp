// What the CSS and the script editor's hints do alike, a case per editor:
// the characters that are no initials, the backspace behind a blank or at
// the line start, and the letters typed after an item from a backspace list.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editors/css_hints.h"
#include "editors/js_hints.h"
#include "hint_fixture.h"
#include "support/named_cases.h"

namespace corvane::editors {
namespace {

using testing::FakeEditor;
using testing::Step;
using Items = std::vector<std::string>;

struct HintEditor {
  const char* name;
  Step step;
  const CandidateList& (*candidates)();
  std::optional<EditorSpan> (*accept)(EditorHintState&, bool);
  const char* initial;                   // a letter that lists words
  std::vector<const char*> no_initials;  // characters that leave letters and list alone
  std::vector<const char*> blank_lines;  // "|" the caret, behind a blank or at the line start
  // A backspace list after letters: the line and the letters typed, the
  // items listed (empty: any), the text an accepted item leaves in front of
  // itself, and the letters and the word accepted next.
  const char* list_line;
  const char* list_letters;
  Items listed;
  const char* kept;
  const char* next_letters;
  const char* next_word;
};

const HintEditor kEditors[] = {
    {"Css",
     css_editor_char,
     testing::css_property_names,
     accept_css_hint,
     "z",
     // Capitals, digits, ";", braces and Chinese characters.
     {"Z", "7", ";", "{", "}", "甲", "："},
     {"背景 |", "|"},
     // "背w": no name; the refilter lists the names read with "w".
     "颜色:红色;背|",
     "wx",
     {},
     "颜色:红色;",
     "zt",
     "字体"},
    {"Script",
     testing::script_step,
     []() -> const CandidateList& { return testing::script_words().js_object_words; },
     accept_js_hint,
     "q",
     {"Q", "7", " ", "(", "甲", ";"},
     {"甲 |", "|"},
     // "c" is left behind the ".".
     "甲.|",
     "cl",
     {"clearInterval", "clearTimeout"},
     "甲.",
     "qd",
     "取对象数据"},
};

class CssAndScriptHints : public ::testing::TestWithParam<HintEditor> {
 protected:
  const HintEditor& editor = GetParam();
  FakeEditor ed{editor.step, editor.candidates()};
  // Accepts `item` as a click on the list does.
  void accept(std::string_view item) {
    const auto span = editor.accept(ed.state, ed.record_holds());
    ASSERT_TRUE(span.has_value());
    ed.replace(*span, item);
  }
};

// Characters that are no initials leave the letters, the count and the
// list as they are.
TEST_P(CssAndScriptHints, OtherCharactersDoNothing) {
  ed.set("|");
  ed.type(editor.initial);
  const Items listed = ed.view.shown();
  for (const char* typed : editor.no_initials) {
    EXPECT_FALSE(ed.type(typed).recorded) << typed;
    EXPECT_EQ(ed.view.shown(), listed) << typed;
    EXPECT_EQ(ed.state.typed_initials.size(), 1u) << typed;
  }
}

TEST_P(CssAndScriptHints, ABackspaceBehindABlankOrAtTheLineStartHidesTheListAndDropsALetter) {
  for (const char* line : editor.blank_lines) {
    ed.set(line);
    ed.type(editor.initial);
    ASSERT_TRUE(ed.view.list_visible);
    EXPECT_FALSE(ed.backspace().recorded) << line;
    EXPECT_FALSE(ed.view.list_visible) << line;
    EXPECT_TRUE(ed.state.typed_initials.empty());
    EXPECT_EQ(ed.state.typed_count, 0);
  }
}

// Accepting from a backspace list empties the typed letters, and their
// count with them: the letters typed next are all that the next accepted
// word replaces.
TEST_P(CssAndScriptHints, AfterAnItemFromABackspaceListTheNextLettersAloneAreReplaced) {
  ed.set(editor.list_line);
  ed.type(editor.list_letters);
  ed.backspace();
  ASSERT_FALSE(ed.view.items.empty());
  if (!editor.listed.empty()) {
    EXPECT_EQ(ed.view.shown(), editor.listed);
  }
  const std::string item = ed.view.shown().front();
  accept(item);
  EXPECT_EQ(ed.state.typed_count, 0);
  ed.type(editor.next_letters);
  accept(editor.next_word);
  EXPECT_EQ(ed.text(), editor.kept + item + editor.next_word);
}

INSTANTIATE_TEST_SUITE_P(, CssAndScriptHints, ::testing::ValuesIn(kEditors), corvane::testing::ByName());

}  // namespace
}  // namespace corvane::editors
