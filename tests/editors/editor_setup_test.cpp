#include "editor_fixture.h"
#include "editors/editor_setup.h"

namespace corvane::editors {
namespace {

using EditorSetup = testing::EditorTest;

// Every dialect editor gets the lexer of its own language, as the editor
// reports the lexer really in use.
TEST_F(EditorSetup, EachDialectEditorGetsItsLanguagesLexer) {
  struct Case { const char* editor; const char* dialect; const char* lexer; };
  const Case cases[] = {
      {"HTML_代码编辑框", "HTML", "hypertext"}, {"CSS_代码编辑框", "CSS", "css"},
      {"JS_代码编辑框", "JS", "cpp"},           {"ASP_代码编辑框", "ASP", "hypertext"},
      {"VS_代码编辑框", "VS", "vbscript"},      {"PHP_代码编辑框", "PHP", "hypertext"},
      {"CSS_转换_代码编辑框", "CSS", "css"},    {"JS_转换_代码编辑框", "JS", "cpp"},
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
  EXPECT_EQ(editor("HTML_转换_代码编辑框").lexer_language(), "hypertext");
}

}  // namespace
}  // namespace corvane::editors
