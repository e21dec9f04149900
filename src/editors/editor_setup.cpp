/*
 * Colours the code editors and keeps the undo and redo buttons in step with the shown editor. A
 * language picks a lexer, which splits the text into numbered styles; the word lists tell the
 * lexer which words are keywords, and the style tables give each listed number a foreground
 * colour. Script keywords also take in Chinese words from the translation table, joined into one
 * list on first use and kept for the rest of the run. The button refresh shares nothing with the
 * colouring: it reads the history of whichever editor is shown at the time of the call.
 */
#include "editors/editor_setup.h"

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "editors/edit_commands.h"
#include "window_data/main_window.h"
#include "translate/keyword_tables.h"
#include "ui/controls.h"

namespace corvane::editors {
namespace {

using platform::CodeEditor;

// Colours as red + green*256 + blue*65536.
enum Colour : int {
  kBlue = 16711680,   // text, identifiers, numbers
  kRed = 255,         // tags, selectors, keywords
  kGreen = 32780,     // attributes, properties, variables (red 12, green 128)
  kOlive = 32896,     // comments
  // Worked out: 128 + 0*256 + 128*65536 = 8388736, equal parts of red and blue.
  kPurple = 8388736,  // strings
};

// The style is the lexer's own number, or an offset where the table serves two sections of a page;
// apply adds the section's first style.
struct StyleColour {
  int style;
  Colour colour;
};
using Styles = std::initializer_list<StyleColour>;

// The hypertext lexer: markup, then the scripts it finds inside the page
// (client JavaScript from 40, ASP JavaScript from 55, VBScript from 70,
// ASP VBScript from 80) and PHP from 118.
constexpr Styles kMarkupStyles = {
    {0, kBlue},   {1, kRed},  {2, kRed},   {3, kGreen},   {4, kGreen},  {5, kBlue}, {6, kPurple},
    {7, kPurple}, {8, kBlue}, {9, kOlive}, {10, kPurple}, {11, kRed},   {12, kRed}, {13, kRed},
    {15, kRed},   {16, kRed}, {18, kRed},  {19, kPurple}, {20, kOlive},
};
// Offset 7 is the keyword style, so it lands on 47 for client scripts (40 + 7) and on 62 for ASP
// scripts (55 + 7).
constexpr Styles kEmbeddedJsStyles = {
    // offsets from the section's first style
    {0, kRed}, {1, kBlue},   {2, kOlive},  {3, kOlive}, {4, kOlive},   {5, kBlue},    {6, kBlue},
    {7, kRed}, {8, kPurple}, {9, kPurple}, {10, kBlue}, {11, kPurple}, {12, kPurple},
};
constexpr Styles kEmbeddedVbScriptStyles = {
    {0, kRed}, {1, kBlue}, {2, kOlive}, {3, kBlue}, {4, kRed}, {5, kPurple}, {6, kBlue}, {7, kPurple},
};
constexpr Styles kPhpStyles = {
    {118, kBlue},  {119, kPurple}, {120, kPurple}, {121, kRed},   {122, kBlue},
    {123, kGreen}, {124, kOlive},  {125, kOlive},  {126, kGreen}, {127, kBlue},
};
constexpr Styles kCssStyles = {
    {0, kBlue},   {1, kRed},    {2, kRed},  {3, kRed},    {4, kRed},  {5, kBlue},    {6, kGreen},   {7, kGreen},
    {8, kBlue},   {9, kOlive},  {10, kRed}, {11, kRed},   {12, kRed}, {13, kPurple}, {14, kPurple}, {15, kGreen},
    {16, kGreen}, {17, kGreen}, {18, kRed}, {19, kGreen}, {20, kRed}, {21, kRed},    {22, kRed},    {23, kGreen},
};
constexpr Styles kCppStyles = {
    {0, kBlue},    {1, kOlive},  {2, kOlive},  {3, kOlive},  {4, kBlue},   {5, kRed},     {6, kPurple},
    {7, kPurple},  {8, kBlue},   {9, kRed},    {10, kBlue},  {11, kBlue},  {12, kPurple}, {13, kPurple},
    {14, kPurple}, {15, kOlive}, {16, kGreen}, {17, kOlive}, {18, kOlive}, {19, kGreen},
};
constexpr Styles kVbScriptStyles = {
    {0, kBlue}, {1, kOlive},  {2, kBlue},   {3, kRed},  {4, kPurple}, {5, kRed},  {6, kBlue},
    {7, kBlue}, {8, kPurple}, {9, kPurple}, {10, kRed}, {11, kRed},   {12, kRed},
};

// The spaces are part of the data: script_keywords splits the text at them and also passes it on
// whole as the start of the lexer's list.
constexpr std::string_view kJsKeywords =
    "async await break case catch class const continue debugger default delete do else export "
    "extends false finally for function if import in instanceof let new null return super switch "
    "this throw true try typeof var void while with yield";
// The VBScript lexers compare in lower case.
constexpr std::string_view kVbKeywords =
    "and as byref byval call case class const dim do each else elseif empty end eqv erase error "
    "exit explicit false for function get goto if imp in is let loop mod new next not nothing null "
    "on option or preserve private property public redim rem resume select set step sub then to "
    "true until wend while with xor";
constexpr std::string_view kPhpKeywords =
    "abstract and array as break callable case catch class clone const continue declare default "
    "do echo else elseif empty enddeclare endfor endforeach endif endswitch endwhile extends false "
    "final finally fn for foreach function global goto if implements include include_once "
    "instanceof insteadof interface isset list match namespace new null or print private "
    "protected public readonly require require_once return static switch throw trait true try "
    "unset use var while xor yield";

// The script keywords, and the Chinese script words that translate to one
// of them (in the editor's UTF-8), so that Chinese script is coloured too.
const std::string& script_keywords() {
  // The lambda runs on the first call only, so table rows changed after that would not reach the
  // list.
  static const std::string words = [] {
    std::set<std::string, std::less<>> english;
    for_each_piece(kJsKeywords, " ", [&](std::string_view w) { english.emplace(w); });
    std::string out(kJsKeywords);
    const std::string_view delimiter = keyword_table_delimiter(KeywordTable::script_word);
    for_each_piece(keyword_table_text(KeywordTable::script_word), "\r\n", [&](std::string_view row) {
      const int at = search_text(row, delimiter);
      // The position counts from 1, so 1 means that nothing stands before the delimiter; such
      // rows, and rows without a delimiter, are skipped.
      if (at <= 1) return;
      // With a two-byte delimiter found at position 5, the key is the first 4 bytes and the value
      // starts at offset 4 + 2 = 6.
      const std::string_view key = row.substr(0, static_cast<size_t>(at - 1));
      const Text value = trim_spaces(row.substr(static_cast<size_t>(at - 1) + delimiter.size()));
      // Rows whose translation is not a JavaScript keyword would colour ordinary names as
      // keywords. A key with a space in it would fall apart into separate words in the
      // space-separated list.
      if (!english.contains(value) || holds(key, " ")) return;
      out += ' ';
      out += utf8(key);
    });
    return out;
  }();
  return words;
}

void apply(CodeEditor& e, Styles styles, int first = 0) {
  for (const StyleColour& s : styles) e.set_style_foreground(first + s.style, s.colour);
}

}  // namespace

// Only the styles listed for the language get a colour; nothing here resets those that an earlier
// language set on the same editor.
void colour_editor(CodeEditor& e, EditorLanguage language) {
  switch (language) {
    case EditorLanguage::html:
    case EditorLanguage::asp:
    case EditorLanguage::php:
      // The lexer comes first because Scintilla's word lists belong to the lexer in use. The
      // hypertext lexer takes JavaScript words in list 1, VBScript in 2 and PHP in 4. List 0, the
      // HTML names, is not set here; known and unknown tags (1, 2) share red and known and unknown
      // attributes (3, 4) share green, so the colours do not depend on it.
      e.set_lexer(platform::kLexerHypertext);
      e.set_keywords(1, script_keywords());
      e.set_keywords(2, kVbKeywords);
      e.set_keywords(4, kPhpKeywords);
      apply(e, kMarkupStyles);
      apply(e, kEmbeddedJsStyles, 40);
      apply(e, kEmbeddedJsStyles, 55);
      apply(e, kEmbeddedVbScriptStyles, 70);
      apply(e, kEmbeddedVbScriptStyles, 80);
      apply(e, kPhpStyles);
      break;
    case EditorLanguage::css:
      e.set_lexer(platform::kLexerCss);
      // No property list is given either: known and unknown properties (6, 7) are both green.
      apply(e, kCssStyles);
      break;
    case EditorLanguage::javascript:
      e.set_lexer(platform::kLexerCpp);
      // This lexer reads its main keywords from list 0, unlike the hypertext lexer, which expects
      // the same words in list 1.
      e.set_keywords(0, script_keywords());
      apply(e, kCppStyles);
      break;
    case EditorLanguage::vbscript:
      e.set_lexer(platform::kLexerVbScript);
      e.set_keywords(0, kVbKeywords);
      apply(e, kVbScriptStyles);
      break;
  }
}

void set_up_dialect_editor(CodeEditor& e, EditorLanguage language) {
  e.set_margin_width(25);
  colour_editor(e, language);
}

void refresh_undo_buttons(platform::Forms& f) {
  const CodeEditor* editor = shown_dialect_editor(f);
  // Without a shown editor the null pointer ends the test before can_undo is called, and the
  // button is greyed.
  ui::set_toolbar_button_enabled(f, main_window::Toolbar1Button::undo, editor && editor->can_undo());
  ui::set_toolbar_button_enabled(f, main_window::Toolbar1Button::redo, editor && editor->can_redo());
}

}  // namespace corvane::editors
