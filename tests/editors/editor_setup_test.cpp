#include "editor_fixture.h"
#include "editors/editor_setup.h"

namespace corvane::editors {
namespace {

using EditorSetup = testing::EditorTest;

// Every dialect editor gets the lexer of its own language, as the editor
// reports the lexer really in use.
TEST_F(EditorSetup, EachDialectEditorGetsItsLanguagesLexer) {
  struct Case {
    std::string_view editor;
    const char* dialect;
    const char* lexer;
  };
  const Case cases[] = {
      {main_window::kHtmlEditor, "HTML", "hypertext"}, {main_window::kCssEditor, "CSS", "css"},
      {main_window::kJsEditor, "JS", "cpp"},           {main_window::kAspEditor, "ASP", "hypertext"},
      {main_window::kVsEditor, "VS", "vbscript"},      {main_window::kPhpEditor, "PHP", "hypertext"},
      {main_window::kCssSideEditor, "CSS", "css"},     {main_window::kJsSideEditor, "JS", "cpp"},
  };
  for (const Case& c : cases) {
    const auto language = language_of_dialect(c.dialect);
    ASSERT_TRUE(language) << c.dialect;
    set_up_dialect_editor(editor(c.editor), *language);
    EXPECT_EQ(editor(c.editor).lexer_language(), c.lexer) << c.editor;
    EXPECT_EQ(editor(c.editor).margin_width(), 25);
  }
  EXPECT_FALSE(language_of_dialect("TXT"));
  // The HTML editors have theirs from the start.
  EXPECT_EQ(editor(main_window::kHtmlSideEditor).lexer_language(), "hypertext");
}

}  // namespace
}  // namespace corvane::editors
