#include "editor_fixture.h"
#include "editors/editor_setup.h"
#include "window_data/main_window.h"

namespace corvane::editors {
namespace {

using EditorSetup = testing::EditorTest;

// The lexer a dialect's code is coloured with, as the editor names it. A
// switch without a default, so that a new dialect does not compile here
// until its lexer is stated.
std::string_view expected_lexer(Dialect d) {
  switch (d) {
    case Dialect::html:
    case Dialect::asp:
    case Dialect::php: return "hypertext";
    case Dialect::css: return "css";
    case Dialect::js: return "cpp";
    case Dialect::vbscript: return "vbscript";
  }
  return {};
}

// Every dialect's editor, and its conversion view's side editor where it has
// one, set up with the language its dialect's facts give, gets the lexer of
// that dialect, as the editor reports the lexer really in use: a language
// given to the wrong dialect, or a language coloured by the wrong lexer,
// shows here.
TEST_F(EditorSetup, EachDialectsEditorsGetItsLexer) {
  // The HTML editors have theirs from the start.
  EXPECT_EQ(editor(main_window::kHtmlEditor).lexer_language(), "hypertext");
  EXPECT_EQ(editor(main_window::kHtmlSideEditor).lexer_language(), "hypertext");
  for (Dialect d : kDialects) {
    SCOPED_TRACE(dialect_facts(d).name);
    std::vector<std::string_view> editors = {main_window::dialect_controls(d).editor};
    if (!main_window::dialect_controls(d).side_editor.empty())
      editors.push_back(main_window::dialect_controls(d).side_editor);
    for (std::string_view name : editors) {
      set_up_dialect_editor(editor(name), dialect_facts(d).language);
      EXPECT_EQ(editor(name).lexer_language(), expected_lexer(d)) << name;
      EXPECT_EQ(editor(name).margin_width(), 25) << name;
    }
  }
}

}  // namespace
}  // namespace corvane::editors
