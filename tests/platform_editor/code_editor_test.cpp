#include "platform/editor/code_editor.h"

#include <Qsci/qsciscintillabase.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWindow>
#include <functional>
#include <QImage>
#include <string>
#include <vector>

#include "common/style_runs.h"

namespace corvane::platform {
namespace {

class CodeEditorTest : public ::testing::Test {
 protected:
  CodeEditor editor;

  QsciScintillaBase* sci() { return static_cast<QsciScintillaBase*>(editor.widget()); }

  void show() {
    editor.widget()->resize(400, 300);
    editor.widget()->show();
    editor.widget()->activateWindow();
    editor.widget()->setFocus();
    QApplication::processEvents();
  }
};

// --- Whole text ----------------------------------------------------------------

TEST_F(CodeEditorTest, WholeTextRoundTripsThroughGb2312) {
  struct Case {
    const char* what;
    std::string utf8;
  };
  const std::vector<Case> cases = {
      {"ascii with CR LF", "<HTML>\r\n<BODY>\r\n</BODY>\r\n"},
      {"GB2312 Chinese", "<定义元素 身份=标签1>中文</定义元素>\r\n"},
      {"GBK only, traditional", "繁體字"},
      {"GBK second byte is |", "亅|晐|"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    const Text gb_text = gb(c.utf8);
    ASSERT_TRUE(c.utf8.empty() || !gb_text.empty()) << c.what;
    ASSERT_TRUE(editor.set_text(gb_text)) << c.what;
    EXPECT_EQ(editor.utf8_text(), c.utf8) << c.what;
    EXPECT_EQ(editor.length(), static_cast<int>(c.utf8.size())) << c.what;
    const auto back = editor.text();
    ASSERT_TRUE(back.has_value()) << c.what;
    EXPECT_EQ(*back, gb_text) << c.what;
  }
  // Two bytes per Chinese character in the program, three in the editor.
  ASSERT_TRUE(editor.set_text(gb("中文")));
  EXPECT_EQ(editor.text()->size(), 4u);
  EXPECT_EQ(editor.length(), 6);
}

// The text read or told once is not converted again until it changes; every
// kind of change is seen, also one the user makes, whether or not assistive
// technology listens to the editor.
TEST_F(CodeEditorTest, TheTextReadAfterAnyChangeIsTheNewText) {
  struct Case {
    const char* what;
    std::function<void(CodeEditor&)> change;
    std::string utf8_after;
  };
  const std::vector<Case> cases = {
      {"insert", [](CodeEditor& e) { e.insert_text(0, "新"); }, "新甲乙\r\n"},
      {"replace lines",
       [](CodeEditor& e) {
         e.replace_lines({{0, 1, "丙\r\n"}});
       },
       "丙\r\n"},
      {"whole text", [](CodeEditor& e) { e.set_text(gb("丁")); }, "丁"},
      {"undo",
       [](CodeEditor& e) {
         e.insert_text(0, "新");
         e.undo();
       },
       "甲乙\r\n"},
      {"redo",
       [](CodeEditor& e) {
         e.insert_text(0, "新");
         e.undo();
         e.text();
         e.redo();
       },
       "新甲乙\r\n"},
      {"clear", [](CodeEditor& e) { e.clear_all(); }, ""},
      {"paste",
       [](CodeEditor& e) {
         e.set_selection(0, 3);  // 甲
         e.copy();
         e.set_selection(3, 3);
         e.paste();
       },
       "甲甲乙\r\n"},
      {"typed",
       [](CodeEditor& e) {
         e.set_selection(0, 0);
         QTest::keyClicks(e.widget(), "x");
       },
       "x甲乙\r\n"},
  };
  show();
  for (const bool assistive : {false, true}) {
    QAccessible::setActive(assistive);
    for (const Case& c : cases) {
      editor.set_utf8_text("甲乙\r\n");
      ASSERT_EQ(editor.text(), gb("甲乙\r\n")) << c.what;
      c.change(editor);
      EXPECT_EQ(editor.text(), gb(c.utf8_after)) << c.what << (assistive ? ", assistive" : "");
    }
  }
  QAccessible::setActive(false);
  // A text told after a write stands until the next change.
  editor.set_utf8_text("甲\r\n");
  editor.remember_text(gb("甲\r\n"));
  EXPECT_TRUE(editor.text_known_as(gb("甲\r\n")));
  EXPECT_EQ(editor.text(), gb("甲\r\n"));
  editor.append_text("乙");
  EXPECT_FALSE(editor.text_known_as(gb("甲\r\n")));
  EXPECT_EQ(editor.text(), gb("甲\r\n乙"));
}

// While no assistive technology listens, an editor's accessible interface
// is a plain one that follows neither text nor caret (the editor's own
// counts the characters up to the caret after every key); once one listens,
// the editor's own serves, with the caret counted in characters.
TEST_F(CodeEditorTest, AssistiveTechnologyGetsTheEditorsOwnInterfaceOnlyWhileItListens) {
  editor.set_utf8_text("甲乙丙");
  show();
  struct Step {
    bool assistive;
    bool follows_the_caret;
  };
  for (const Step step : {Step{false, false}, Step{true, true}, Step{false, false}}) {
    QAccessible::setActive(step.assistive);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(editor.widget());
    ASSERT_NE(iface, nullptr);
    editor.set_selection(0, 0);
    QApplication::processEvents();
    editor.set_selection(6, 6);
    QApplication::processEvents();
    QAccessibleTextInterface* text = iface->textInterface();
    EXPECT_EQ(text != nullptr, step.follows_the_caret) << "assistive " << step.assistive;
    if (text) {
      EXPECT_EQ(text->cursorPosition(), 2);
    }
  }
  QAccessible::setActive(false);
}

TEST_F(CodeEditorTest, CharacterOutsideGbkFailsTheReadAndKeepsTheText) {
  const std::string with_emoji = "标签\xF0\x9F\x98\x80x\r\n";
  editor.set_utf8_text(with_emoji);
  EXPECT_FALSE(editor.text().has_value());
  EXPECT_EQ(editor.utf8_text(), with_emoji);
}

TEST_F(CodeEditorTest, UnconvertibleGb2312WriteChangesNothing) {
  ASSERT_TRUE(editor.set_text(gb("原来的内容")));
  for (const char* bad : {"\xFF\xFF", "ab\xB0"}) {
    EXPECT_FALSE(editor.set_text(bad));
    EXPECT_EQ(editor.utf8_text(), "原来的内容");
  }
}

TEST_F(CodeEditorTest, TextKeepsItsLineEndsAndEnterTypesCrLf) {
  // Line ends set by the program stay as they are, even bare LF.
  editor.set_utf8_text("a\r\nb\nc\r\n");
  EXPECT_EQ(editor.utf8_text(), "a\r\nb\nc\r\n");

  editor.set_utf8_text("xy");
  show();
  editor.set_selection(1, 1);
  QTest::keyClick(editor.widget(), Qt::Key_Return);
  EXPECT_EQ(editor.utf8_text(), "x\r\ny");
}

TEST_F(CodeEditorTest, NulBytesSurviveAWholeTextWrite) {
  const std::string with_nul("a\0b", 3);
  editor.set_utf8_text(with_nul);
  EXPECT_EQ(editor.utf8_text(), with_nul);
}

// --- Text by position ------------------------------------------------------------

TEST_F(CodeEditorTest, RangesAndLinesCountUtf8Bytes) {
  editor.set_utf8_text("中a\r\n文b\r\nend");
  // 中 is bytes 0..3, a 3, CR LF 4..6, 文 6..9, b 9, CR LF 10..12, end 12..15.
  struct Case {
    int start, end;
    std::string expected;
  };
  const std::vector<Case> ranges = {
      {0, 3, "中"},   {3, 4, "a"},     {0, 6, "中a\r\n"},
      {6, 10, "文b"}, {12, -1, "end"}, {12, 99, "end"},  // clamped to the text
      {5, 5, ""},     {9, 6, ""},                        // empty and reversed
      {-4, 3, "中"},
  };
  for (const auto& r : ranges) EXPECT_EQ(editor.text_range(r.start, r.end), r.expected) << r.start << ".." << r.end;

  EXPECT_EQ(editor.line_count(), 3);
  EXPECT_EQ(editor.line_text(0), "中a\r\n");
  EXPECT_EQ(editor.line_text(1), "文b\r\n");
  EXPECT_EQ(editor.line_text(2), "end");  // the last line has no line end
  EXPECT_EQ(editor.line_text(3), "");
  EXPECT_EQ(editor.line_text(-1), "");

  EXPECT_EQ(editor.position_from_line(1), 6);
  EXPECT_EQ(editor.position_from_line(2), 12);
  EXPECT_EQ(editor.line_from_position(9), 1);
  EXPECT_EQ(editor.line_from_position(12), 2);
  EXPECT_EQ(editor.line_end_position(0), 4);
  EXPECT_EQ(editor.line_end_position(2), 15);
}

TEST_F(CodeEditorTest, InsertAtTheCaretLeavesTheCaretBeforeTheText) {
  editor.set_utf8_text("ab");
  editor.set_selection(1, 1);
  editor.insert_text(1, "中");
  EXPECT_EQ(editor.utf8_text(), "a中b");
  EXPECT_EQ(editor.caret(), 1);

  // Text inserted before the caret pushes it along.
  editor.insert_text(0, "xy");
  EXPECT_EQ(editor.utf8_text(), "xya中b");
  EXPECT_EQ(editor.caret(), 3);

  // -1 inserts at the caret.
  editor.insert_text(-1, "!");
  EXPECT_EQ(editor.utf8_text(), "xya!中b");
  EXPECT_EQ(editor.caret(), 3);
}

TEST_F(CodeEditorTest, InsertNeverSplitsACharacterNorWritesBeyondTheText) {
  editor.set_utf8_text("中文");
  editor.insert_text(4, "x");  // inside 文 (bytes 3..6): goes before it
  EXPECT_EQ(editor.utf8_text(), "中x文");
  editor.insert_text(99, "y");
  editor.insert_text(-5, "y");
  EXPECT_EQ(editor.utf8_text(), "中x文");
  editor.insert_text(7, "z");  // exactly at the end is allowed
  EXPECT_EQ(editor.utf8_text(), "中x文z");
}

// --- Line replacement ---------------------------------------------------------------

TEST_F(CodeEditorTest, ReplaceLinesRewritesOnlyItsLinesAndKeepsTheCaretOnItsText) {
  struct Case {
    const char* what;
    std::vector<LineReplacement> replacements;
    std::string after;
    int caret_line, caret_column;  // where the caret behind 中 ends up (columns in bytes)
  };
  const std::string before = "l0\r\nl1\r\n中文字\r\nl3\r\nl4";
  const std::vector<Case> cases = {
      {"a longer line above", {{1, 1, "line one\r\n"}}, "l0\r\nline one\r\n中文字\r\nl3\r\nl4", 2, 3},
      {"lines inserted before the caret's line",
       {{2, 0, "a\r\nb\r\n"}},
       "l0\r\nl1\r\na\r\nb\r\n中文字\r\nl3\r\nl4",
       4,
       3},
      {"lines below, to the end of the text", {{3, 2, "x\r\n"}}, "l0\r\nl1\r\n中文字\r\nx\r\n", 2, 3},
      {"the caret's own line: its column, never inside a character",
       {{2, 1, "ab中\r\n"}},
       "l0\r\nl1\r\nab中\r\nl3\r\nl4",
       2,
       2},
      {"the caret's own line, shorter", {{2, 1, "a\r\n"}}, "l0\r\nl1\r\na\r\nl3\r\nl4", 2, 1},
      {"the caret's line deleted", {{1, 2, ""}}, "l0\r\nl3\r\nl4", 1, 0},
      {"several at once",
       {{0, 1, "L0\r\n"}, {2, 0, "new\r\n"}, {4, 1, "L4\r\n"}},
       "L0\r\nl1\r\nnew\r\n中文字\r\nl3\r\nL4\r\n",
       3,
       3},
  };
  for (const Case& c : cases) {
    editor.set_utf8_text(before);
    const int caret = editor.position_from_line(2) + 3;  // behind 中
    editor.set_selection(caret, caret);
    editor.replace_lines(c.replacements);
    EXPECT_EQ(editor.utf8_text(), c.after) << c.what;
    const int line = editor.line_from_position(editor.caret());
    EXPECT_EQ(line, c.caret_line) << c.what;
    EXPECT_EQ(editor.caret() - editor.position_from_line(line), c.caret_column) << c.what;
    EXPECT_EQ(editor.selection_start(), editor.selection_end()) << c.what;
    // One undo takes the whole replacement back.
    editor.undo();
    EXPECT_EQ(editor.utf8_text(), before) << c.what;
  }
}

TEST_F(CodeEditorTest, ReplaceLinesIsOneUndoStepAndKeepsTheFirstVisibleLine) {
  show();
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r\n";
  editor.set_utf8_text(text);
  const int caret = editor.position_from_line(60) + 2;
  editor.set_selection(caret, caret);
  editor.add_text("typed");  // the user's own edit
  editor.set_first_visible_line(50);
  editor.replace_lines({{5, 0, "new a\r\nnew b\r\n"}, {55, 1, "changed\r\n"}, {120, 1, "far below\r\n"}});
  QApplication::processEvents();
  EXPECT_EQ(editor.first_visible_line(), 50);
  EXPECT_EQ(editor.line_text(62), "litypedne 60\r\n");
  EXPECT_EQ(editor.line_from_position(editor.caret()), 62);
  EXPECT_EQ(editor.line_text(57), "changed\r\n");
  editor.undo();  // the replacement alone
  EXPECT_EQ(editor.line_text(60), "litypedne 60\r\n");
  EXPECT_EQ(editor.line_text(55), "line 55\r\n");
  EXPECT_EQ(editor.line_count(), 201);
  editor.undo();  // then the typing
  EXPECT_EQ(editor.utf8_text(), text);
}

TEST_F(CodeEditorTest, AddAppendAndReplaceSelection) {
  editor.set_utf8_text("color:red;");
  // Add at the caret: the caret moves behind the text, a selection stays.
  editor.set_selection(6, 6);
  editor.add_text("/*");
  EXPECT_EQ(editor.utf8_text(), "color:/*red;");
  EXPECT_EQ(editor.caret(), 8);
  // Append: caret and selection stay.
  editor.append_text("*/");
  EXPECT_EQ(editor.utf8_text(), "color:/*red;*/");
  EXPECT_EQ(editor.caret(), 8);

  editor.set_selection(8, 11);
  EXPECT_EQ(editor.selection_start(), 8);
  EXPECT_EQ(editor.selection_end(), 11);
  editor.replace_selection("蓝色");
  EXPECT_EQ(editor.utf8_text(), "color:/*蓝色;*/");
  EXPECT_EQ(editor.caret(), 14);

  // The hint code's selection from a line start plus an offset to a caret.
  editor.set_utf8_text("<文wj");
  const int line_start = editor.position_from_line(editor.line_from_position(6));
  editor.set_selection(line_start + 4, 6);
  editor.replace_selection("件");
  EXPECT_EQ(editor.utf8_text(), "<文件");
  EXPECT_EQ(editor.text_range(1, 7), "文件");
}

TEST_F(CodeEditorTest, SelectionFollowsScintillaRules) {
  editor.set_utf8_text("abc中");
  editor.set_selection(1, 3);
  EXPECT_EQ(editor.selection_start(), 1);
  EXPECT_EQ(editor.selection_end(), 3);
  editor.set_selection(3, 1);  // anchor after caret
  EXPECT_EQ(editor.caret(), 1);
  EXPECT_EQ(editor.selection_end(), 3);
  editor.set_selection(-1, 2);  // a negative anchor removes the selection
  EXPECT_EQ(editor.selection_start(), 2);
  EXPECT_EQ(editor.selection_end(), 2);
  editor.set_selection(0, -1);  // a negative caret is the end of the text
  EXPECT_EQ(editor.caret(), 6);
  editor.set_selection(5, 5);  // inside 中: moved to its start
  EXPECT_EQ(editor.caret(), 3);
}

// --- Edit commands and undo ---------------------------------------------------------

TEST_F(CodeEditorTest, EditCommands) {
  editor.set_utf8_text("one\r\ntwo");
  editor.select_all();
  EXPECT_EQ(editor.selection_start(), 0);
  EXPECT_EQ(editor.selection_end(), 8);
  editor.copy();
  editor.clear_all();
  EXPECT_EQ(editor.utf8_text(), "");
  editor.paste();
  EXPECT_EQ(editor.utf8_text(), "one\r\ntwo");

  editor.set_selection(0, 3);
  editor.cut();
  EXPECT_EQ(editor.utf8_text(), "\r\ntwo");
  editor.set_selection(2, 2);
  editor.paste();
  EXPECT_EQ(editor.utf8_text(), "\r\nonetwo");

  editor.set_selection(2, 5);
  editor.delete_selection();
  EXPECT_EQ(editor.utf8_text(), "\r\ntwo");

  editor.go_to_line(1);
  EXPECT_EQ(editor.caret(), 2);
}

TEST_F(CodeEditorTest, UndoAndRedoAvailability) {
  EXPECT_FALSE(editor.can_undo());
  EXPECT_FALSE(editor.can_redo());

  editor.set_utf8_text("abc");  // one undo step
  editor.set_selection(3, 3);
  editor.add_text("d");
  EXPECT_TRUE(editor.can_undo());
  EXPECT_FALSE(editor.can_redo());

  editor.undo();
  EXPECT_EQ(editor.utf8_text(), "abc");
  EXPECT_TRUE(editor.can_redo());
  editor.undo();
  EXPECT_EQ(editor.utf8_text(), "");
  // Everything undone: undo is no longer possible, redo is.
  EXPECT_FALSE(editor.can_undo());
  EXPECT_TRUE(editor.can_redo());

  editor.undo();  // nothing to undo: no change
  EXPECT_EQ(editor.utf8_text(), "");
  editor.redo();
  editor.redo();
  EXPECT_EQ(editor.utf8_text(), "abcd");
  EXPECT_FALSE(editor.can_redo());

  // A cleared history keeps the text and offers neither.
  editor.undo();
  editor.clear_undo_history();
  EXPECT_FALSE(editor.can_undo());
  EXPECT_FALSE(editor.can_redo());
  editor.undo();
  EXPECT_EQ(editor.utf8_text(), "abc");
}

// --- Search ----------------------------------------------------------------------------

TEST_F(CodeEditorTest, FindInRangeWithFlags) {
  // 0   4   8    13   18
  // Abc abc abcd ABC x12y345
  editor.set_utf8_text("Abc abc abcd ABC x12y345 中文");
  const int n = editor.length();
  struct Case {
    const char* what;
    int start, end;
    std::string pattern;
    int flags;
    int found_start, found_end;
  };
  const std::vector<Case> cases = {
      {"match case", 0, n, "abc", kFindMatchCase, 4, 7},
      {"whole word ignores case", 0, n, "abc", kFindWholeWord, 0, 3},
      {"whole word and case", 5, n, "ABC", kFindWholeWord | kFindMatchCase, 13, 16},
      {"whole word skips abcd", 5, 12, "abc", kFindWholeWord, -1, -1},
      {"backward when start > end", n, 0, "abc", kFindMatchCase, 8, 11},
      {"range end limits the search", 0, 6, "abc", kFindMatchCase, -1, -1},
      {"regexp selects the whole match", 0, n, "[0-9]+", kFindRegexp, 18, 20},
      {"Chinese is six bytes", 0, n, "中文", kFindMatchCase, 25, 31},
      {"not found", 0, n, "xyz", kFindMatchCase, -1, -1},
      {"positions beyond the text are clamped", -3, n + 50, "x12", kFindMatchCase, 17, 20},
  };
  for (const auto& c : cases) {
    const EditorRange r = editor.find_text(c.start, c.end, c.pattern, c.flags);
    EXPECT_EQ(r.start, c.found_start) << c.what;
    EXPECT_EQ(r.end, c.found_end) << c.what;
  }
}

TEST_F(CodeEditorTest, SearchNextAndPreviousStartAtTheUnmovedAnchor) {
  editor.set_utf8_text("abc xabc abc");
  // The search anchor is never set, so it stays at the start of the text:
  // every forward search finds the first match, wherever the caret is.
  EXPECT_EQ(editor.search_next(kFindMatchCase, "abc"), 0);
  EXPECT_EQ(editor.selection_start(), 0);
  EXPECT_EQ(editor.selection_end(), 3);
  editor.set_selection(10, 10);
  EXPECT_EQ(editor.search_next(kFindMatchCase, "abc"), 0);
  EXPECT_EQ(editor.search_next(kFindWholeWord, "abc"), 0);
  EXPECT_EQ(editor.search_next(kFindRegexp, "x[a-c]+"), 4);
  EXPECT_EQ(editor.search_next(kFindMatchCase, "ABC"), -1);
  // Backward from the start of the text finds nothing.
  EXPECT_EQ(editor.search_prev(kFindMatchCase, "abc"), -1);
}

TEST_F(CodeEditorTest, SearchAnchorMovesWithoutTouchingTheSelection) {
  // 0        9  12       21
  // 中文 ab 中文 ab
  editor.set_utf8_text("中文 ab 中文 ab");
  editor.set_selection(7, 9);
  editor.set_search_anchor(11);  // inside the second 中: its start, 10
  EXPECT_EQ(editor.selection_start(), 7);
  EXPECT_EQ(editor.selection_end(), 9);
  EXPECT_EQ(editor.search_next(kFindMatchCase, "中文"), 10);
  EXPECT_EQ(editor.selection_start(), 10);
  EXPECT_EQ(editor.selection_end(), 16);
  editor.set_search_anchor(10);
  EXPECT_EQ(editor.search_prev(kFindMatchCase, "中文"), 0);
  EXPECT_EQ(editor.search_next(kFindMatchCase, "中文"), 10);
  // Nothing found: the selection stays as the last match left it.
  editor.set_search_anchor(16);
  EXPECT_EQ(editor.search_next(kFindMatchCase, "中文"), -1);
  EXPECT_EQ(editor.selection_start(), 10);
  EXPECT_EQ(editor.selection_end(), 16);
  // Beyond the text: the anchor is the end.
  editor.set_search_anchor(500);
  EXPECT_EQ(editor.search_prev(kFindMatchCase, "ab"), 17);
}

// --- Colouring ---------------------------------------------------------------------------

TEST_F(CodeEditorTest, LexerIdsSelectTheRealLexer) {
  struct Case {
    int id;
    std::string language;
  };
  const std::vector<Case> cases = {
      {kLexerHypertext, "hypertext"}, {kLexerCss, "css"}, {kLexerCpp, "cpp"},
      {kLexerVbScript, "vbscript"},   {29, "null"},       {30, "null"},
  };
  for (const auto& c : cases) {
    editor.set_lexer(c.id);
    EXPECT_EQ(editor.lexer_language(), c.language) << c.id;
  }
}

TEST_F(CodeEditorTest, LexerStylesTextAndStyleColoursAreSet) {
  editor.set_utf8_text("<b>x</b>");
  editor.set_lexer(kLexerHypertext);
  // Style 1 is the hypertext lexer's tag style.
  EXPECT_EQ(sci()->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1UL), 1);
  editor.set_style_foreground(1, 0x0000FF);  // red
  EXPECT_EQ(sci()->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 1UL), 0x0000FF);
  EXPECT_EQ(sci()->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0UL), 25);
}

// Styles as the lexer alone gives them: a plain Scintilla editor with the
// same lexer and text.
struct ReferenceEditor {
  QsciScintillaBase sci;
  ReferenceEditor(int lexer, const std::vector<std::pair<int, std::string>>& keywords) {
    sci.SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    sci.SendScintilla(QsciScintillaBase::SCI_SETLEXER, static_cast<unsigned long>(lexer));
    for (const auto& [set, words] : keywords)
      sci.SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, static_cast<unsigned long>(set), words.c_str());
  }
  std::string text() {
    const long n = sci.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    std::string out(static_cast<size_t>(n) + 1, '\0');
    sci.SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(n) + 1, out.data());
    out.resize(static_cast<size_t>(n));
    return out;
  }
  std::string styles() {
    sci.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    return styles_of(sci);
  }
  static std::string styles_of(QsciScintillaBase& e) {
    const long n = e.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    std::string out;
    for (long i = 0; i < n; ++i)
      out += static_cast<char>(e.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(i)));
    return out;
  }
};

// Styles the editor shows, from where its styling stopped to the end, as
// painting asks for them.
std::string shown_styles(QsciScintillaBase* sci) {
  sci->SendScintilla(QsciScintillaBase::SCI_COLOURISE,
                     static_cast<unsigned long>(sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)), -1L);
  return ReferenceEditor::styles_of(*sci);
}

std::string repeated(const std::string& segment, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += segment;
  return out;
}

// Long runs of one style are shown in short segments of twin styles, which
// read back as the lexer's own: through typing, edits anywhere, undo and
// redo, every byte reads as the lexer alone styles it.
TEST_F(CodeEditorTest, LongLinesAreColouredAsTheLexerAloneColoursThem) {
  const std::string prose = "这是一段很长的说明文字，用来检查颜色。";
  struct Case {
    int lexer;
    std::vector<std::pair<int, std::string>> keywords;
    std::string text;
  };
  const Case cases[] = {
      {kLexerHypertext,
       {{1, "var if"}},
       "<p class=\"a\">" + repeated(prose, 30) + "</p><!-- " + repeated(prose, 5) + " -->\r\n<script>var s = \"" +
           repeated(prose, 8) + "\"; // " + repeated(prose, 6) + "\r\n</script>\r\n" +
           repeated("<b id=x1>" + prose + "</b>", 20)},
      {kLexerCpp,
       {{0, "var if return"}},
       "var s = \"" + repeated(prose, 10) + "\";\r\n/* " + repeated(prose, 10) + "\r\n" + repeated(prose, 3) +
           " */ if (a) return b; // " + repeated(prose, 12) + "\r\n" + repeated("x = y + 1; ", 40)},
      {kLexerCss, {}, "p { color: red; } /* " + repeated(prose, 12) + " */\r\n" + repeated("b{margin:1px}", 30)},
      {kLexerVbScript,
       {{0, "dim if then"}},
       "dim a ' " + repeated(prose, 12) + "\r\na = \"" + repeated(prose, 9) + "\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lexer);
    editor.set_utf8_text("");
    editor.set_lexer(c.lexer);
    for (const auto& [set, words] : c.keywords) editor.set_keywords(set, words);
    ReferenceEditor reference(c.lexer, c.keywords);
    auto same_as_the_lexer = [&](const char* after) {
      SCOPED_TRACE(after);
      ASSERT_EQ(editor.utf8_text(), reference.text());
      const std::string shown = shown_styles(sci());
      const std::string lexed = reference.styles();
      ASSERT_EQ(shown.size(), lexed.size());
      // The segments as cutting the whole text afresh gives them.
      std::string segments = lexed;
      cut_long_style_runs(reference.text(), segments);
      size_t twins = 0;
      for (size_t i = 0; i < shown.size(); ++i) {
        const int style = static_cast<unsigned char>(shown[i]);
        twins += style >= kTwinStyleOffset ? 1 : 0;
        ASSERT_EQ(base_style(style), static_cast<unsigned char>(lexed[i])) << "at byte " << i;
        ASSERT_EQ(shown[i], segments[i]) << "a twin out of place at byte " << i;
      }
      EXPECT_GT(twins, 0u);
    };
    auto both = [&](const std::function<void()>& edit, const std::function<void(QsciScintillaBase&)>& same) {
      edit();
      same(reference.sci);
    };
    both([&] { editor.set_utf8_text(c.text); },
         [&](QsciScintillaBase& r) { r.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, c.text.c_str()); });
    same_as_the_lexer("the text set");
    // Chinese typed at the end of the first line, a character at a time:
    // the segments at the end of a long run grow and are cut anew.
    const int end_of_line = editor.line_end_position(0);
    editor.set_selection(end_of_line, end_of_line);
    for (const char* letter : {"这", "是", "一", "段", "很", "长", "的", "说", "明", "文", "字", "，", "用", "来"}) {
      both([&] { editor.add_text(letter); },
           [&](QsciScintillaBase& r) {
             r.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT,
                             static_cast<unsigned long>(editor.caret() - std::string(letter).size()), letter);
           });
      same_as_the_lexer(letter);
    }
    // Typed at the end of the first line, then in the middle of the text.
    const int end_of_first = editor.line_end_position(0);
    editor.set_selection(end_of_first, end_of_first);
    for (const char* letter : {"x", "字", "\"", "y"}) {
      both([&] { editor.add_text(letter); },
           [&](QsciScintillaBase& r) {
             r.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT,
                             static_cast<unsigned long>(editor.caret() - std::string(letter).size()), letter);
           });
    }
    same_as_the_lexer("typing at the end of a line");
    int middle = editor.position_from_line(editor.line_count() / 2) + 9;
    while ((static_cast<unsigned char>(editor.text_range(middle, middle + 1)[0]) & 0xC0) == 0x80) --middle;
    both([&] { editor.insert_text(middle, "/* "); },
         [&](QsciScintillaBase& r) {
           r.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(middle), "/* ");
         });
    same_as_the_lexer("an insertion that opens a comment");
    both([&] { editor.undo(); },
         [&](QsciScintillaBase& r) {
           r.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(middle), 3L);
         });
    same_as_the_lexer("undo");
    both([&] { editor.redo(); },
         [&](QsciScintillaBase& r) {
           r.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(middle), "/* ");
         });
    same_as_the_lexer("redo");
    both(
        [&] {
          editor.replace_lines({{1, 1, "\"" + prose + "\r\n"}});
        },
        [&](QsciScintillaBase& r) {
          const long from = r.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 1UL);
          const long to = r.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 2UL);
          const std::string line = "\"" + prose + "\r\n";
          r.SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, static_cast<unsigned long>(from));
          r.SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, static_cast<unsigned long>(to));
          r.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, line.size(), line.c_str());
        });
    same_as_the_lexer("a replaced line");
    // Deleted as the editor selects (whole characters), in both.
    auto delete_in_both = [&](int from, int to) {
      editor.set_selection(from, to);
      const int start = editor.selection_start();
      const int n = editor.selection_end() - start;
      editor.delete_selection();
      reference.sci.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(start),
                                  static_cast<long>(n));
    };
    // Most of the first line's long run deleted: what is left is short.
    delete_in_both(editor.position_from_line(0) + 40, editor.line_end_position(0) - 9);
    same_as_the_lexer("most of a long run deleted");
    // The last character of the text deleted.
    delete_in_both(editor.length() - 1, editor.length());
    same_as_the_lexer("the last character deleted");
  }
}

// The lexer's copy of the text follows every edit as it is made: an edit
// on the last line has the lexer go over that line again, never over the
// text from its start (a mark left in the copy's first line stays).
TEST_F(CodeEditorTest, AnEditHasTheLexerGoOverItsLineOnly) {
  editor.set_lexer(kLexerCpp);
  editor.set_utf8_text(repeated("int a = 1; // 说明\r\n", 30) + "b = 2;");
  shown_styles(sci());
  auto* copy = editor.widget()->findChild<QsciScintillaBase*>();
  ASSERT_NE(copy, nullptr);
  // The mark is made unseen: the copy does not report it as a change.
  const auto length = static_cast<unsigned long>(copy->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  const long reports = copy->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
  copy->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
  copy->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0xFFL);
  copy->SendScintilla(QsciScintillaBase::SCI_SETSTYLING, 3UL, 77L);
  copy->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, length, 0xFFL);  // styled to the end, as before
  copy->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, static_cast<unsigned long>(reports));
  ReferenceEditor reference(kLexerCpp, {});
  const int end = editor.length();
  editor.set_selection(end, end);
  editor.add_text("x");
  editor.add_text("字");
  editor.set_selection(end, end + 1);
  editor.delete_selection();
  editor.undo();
  editor.redo();
  editor.add_text("y");
  reference.sci.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, editor.utf8_text().c_str());
  const std::string shown = shown_styles(sci());
  const std::string lexed = reference.styles();
  ASSERT_EQ(shown.size(), lexed.size());
  for (size_t i = 0; i < shown.size(); ++i)
    ASSERT_EQ(base_style(static_cast<unsigned char>(shown[i])), static_cast<unsigned char>(lexed[i])) << i;
  EXPECT_EQ(copy->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 0UL), 77);
}

// A page set whole leaves room for the edits that follow: an edit of a few
// lines moves those lines, and neither the editor nor the lexer's copy of
// the text copies the whole text into a larger buffer (each text buffer
// stays where it is).
TEST_F(CodeEditorTest, AnEditAfterAWholeTextWriteKeepsTheTextBuffers) {
  editor.set_lexer(kLexerHypertext);
  auto* copy = editor.widget()->findChild<QsciScintillaBase*>();
  ASSERT_NE(copy, nullptr);
  const auto buffer = [](QsciScintillaBase* s) { return s->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER); };
  const std::string line = "<p class=\"a\">段落</p>\r\n";
  for (const int lines : {2000, 20000}) {
    editor.set_utf8_text(repeated(line, lines));
    shown_styles(sci());
    const long shown_before = buffer(sci()), copy_before = buffer(copy);
    const std::string inserted = "<div>新的一行</div>\r\n<div>" + std::string(200, 'x') + "</div>\r\n";
    editor.replace_lines({{lines / 2, 1, inserted}});
    shown_styles(sci());
    EXPECT_EQ(buffer(sci()), shown_before) << lines;
    EXPECT_EQ(buffer(copy), copy_before) << lines;
    EXPECT_EQ(editor.utf8_text(), repeated(line, lines / 2) + inserted + repeated(line, lines / 2 - 1)) << lines;
    EXPECT_EQ(copy->SendScintilla(QsciScintillaBase::SCI_GETLENGTH), editor.length()) << lines;
  }
}

// Deep inside a long line the lexer starts shortly before a key, where it
// rests between tokens, and goes over the whole line once typing pauses:
// what the short pass got otherwise is set right then.
TEST_F(CodeEditorTest, ALongLineIsLexedWholeOnceTypingPauses) {
  editor.set_lexer(kLexerCpp);
  // The only blanks come before a "#", which opens a directive only at the
  // start of a line; a pass that starts after such a blank has seen nothing
  // of the line before it and opens one.
  const std::string line = repeated("a=1;b= #c;", 800);
  editor.set_utf8_text(repeated("x = 1;\r\n", 20) + line + "\r\nw = 2;");
  show();
  shown_styles(sci());
  const int end = editor.line_end_position(20);
  editor.set_selection(end, end);
  QTest::keyClicks(editor.widget(), "q");
  ReferenceEditor reference(kLexerCpp, {});
  reference.sci.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, editor.utf8_text().c_str());
  const std::string lexed = reference.styles();
  auto shown_bases = [&] {
    std::string shown = shown_styles(sci());
    for (char& style : shown) style = static_cast<char>(base_style(static_cast<unsigned char>(style)));
    return shown;
  };
  auto mismatches = [&] {
    const std::string shown = shown_bases();
    size_t n = shown.size() == lexed.size() ? 0 : 1;
    for (size_t i = 0; i < std::min(shown.size(), lexed.size()); ++i) n += shown[i] != lexed[i] ? 1 : 0;
    return n;
  };
  ASSERT_GT(mismatches(), 0u) << "the key had the lexer go over the whole line";
  EXPECT_TRUE(QTest::qWaitFor([&] { return mismatches() == 0; }, 3000));
  // With the twins where cutting the whole text afresh puts them.
  std::string segments = lexed;
  cut_long_style_runs(reference.text(), segments);
  EXPECT_EQ(shown_styles(sci()), segments);
}

// A character typed into a long line goes in as on any other line: at the
// caret as one undo step with the characters typed before it, over a
// selection, and in overtype. On the long line the caret is brought into
// view with the line coloured already, before anything is painted.
TEST_F(CodeEditorTest, TypingIntoALongLineIsTypingAsIntoAnyLine) {
  editor.set_lexer(kLexerCpp);
  show();
  for (const int length : {40, 6000}) {
    SCOPED_TRACE(length);
    const std::string line = "x = 1; // " + std::string(static_cast<size_t>(length), 'c');
    editor.set_utf8_text("a = 1;\r\n" + line + "\r\nb = 2;");
    editor.clear_undo_history();
    QApplication::processEvents();
    const int end = editor.line_end_position(1);
    editor.set_selection(end, end);
    for (const QString& typed : {QString("a"), QString("b"), QString("字")}) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
      QApplication::sendEvent(editor.widget(), &press);
    }
    EXPECT_EQ(editor.line_text(1), line + "ab字\r\n");
    EXPECT_EQ(editor.caret(), end + 5);
    if (length > 4096) {
      constexpr int kCommentLine = 2;
      for (int at = end; at < end + 5; ++at)
        EXPECT_EQ(base_style(static_cast<unsigned char>(
                      sci()->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(at)))),
                  kCommentLine)
            << at;
    }
    const EditorPoint caret = editor.caret_point();
    EXPECT_GE(caret.x, 0);
    EXPECT_LT(caret.x, editor.widget()->width());
    editor.set_selection(end, end + 2);
    QTest::keyClicks(editor.widget(), "Z");
    EXPECT_EQ(editor.line_text(1), line + "Z字\r\n");
    sci()->SendScintilla(QsciScintillaBase::SCI_SETOVERTYPE, 1UL);
    editor.set_selection(end + 1, end + 1);
    QTest::keyClicks(editor.widget(), "Y");
    sci()->SendScintilla(QsciScintillaBase::SCI_SETOVERTYPE, 0UL);
    EXPECT_EQ(editor.line_text(1), line + "ZY\r\n");
    for (const std::string& before : {line + "Z字", line + "ab字", line}) {
      editor.undo();
      EXPECT_EQ(editor.line_text(1), before + "\r\n");
    }
  }
}

// The cache of measured segments a long line needs after each key holds
// megabytes once filled: an editor takes it only once a long line shows,
// not for one out of view.
TEST_F(CodeEditorTest, OnlyALongLineShownTakesTheLargeSegmentCache) {
  const auto cache = [this] { return sci()->SendScintilla(QsciScintillaBase::SCI_GETPOSITIONCACHE); };
  std::string page = repeated("<b id=n1>x</b>\r\n", 300);
  page += std::string(6000, 'c');
  editor.set_utf8_text(page);
  show();
  QTest::qWait(50);
  EXPECT_EQ(cache(), 1024);
  sci()->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 295UL);
  QTest::qWait(50);
  EXPECT_EQ(cache(), 65536);
}

// A key on a short line takes from the lexer's copy the styles of its line
// only, also while the text set whole is painted in part and an edit below
// the painted lines waits: a mark left in the shown editor's first line
// stays. What waits is taken when the rest is painted.
TEST_F(CodeEditorTest, AKeyTakesTheStylesOfItsLineOnly) {
  editor.set_lexer(kLexerHypertext);
  editor.set_utf8_text(repeated("<b id=n1>x</b>\r\n", 300));
  show();
  QTest::qWait(50);
  ASSERT_LT(sci()->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED), editor.position_from_line(100));
  // A comment opened far below the painted lines.
  editor.insert_text(editor.position_from_line(250), "<!-- ");
  const long styled = sci()->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED);
  sci()->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0xFFL);
  sci()->SendScintilla(QsciScintillaBase::SCI_SETSTYLING, 3UL, 77L);
  sci()->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(styled), 0xFFL);
  const int at = editor.position_from_line(10) + 1;
  editor.set_selection(at, at);
  QTest::keyClick(editor.widget(), Qt::Key_W);
  QTest::qWait(50);
  ASSERT_NE(editor.line_text(10).find("<wb"), std::string::npos);
  for (unsigned long i = 0; i < 3; ++i) EXPECT_EQ(sci()->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, i), 77) << i;
  ReferenceEditor reference(kLexerHypertext, {});
  reference.sci.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, editor.utf8_text().c_str());
  const std::string shown = shown_styles(sci());
  const std::string lexed = reference.styles();
  ASSERT_EQ(shown.size(), lexed.size());
  for (size_t i = 3; i < shown.size(); ++i)
    ASSERT_EQ(base_style(static_cast<unsigned char>(shown[i])), static_cast<unsigned char>(lexed[i])) << i;
}

// The twins look as their base styles: an editor showing its segments gives
// the same pixels as an editor without a lexer given the lexer's own styles
// (the same fonts, so also the same line height).
TEST(CodeEditorColouring, TwinStylesLookAsTheirBase) {
  QWidget window;
  window.resize(800, 120);
  CodeEditor segments(&window), plain(&window);
  segments.widget()->setGeometry(0, 0, 400, 120);
  plain.widget()->setGeometry(400, 0, 400, 120);
  const std::string prose = "这是一段很长的说明文字，用来检查颜色。";
  const std::string text = "int a; // " + repeated(prose, 4) + "\r\n/* " + repeated("ftxwt中文ftxw说明f，yx", 4) +
                           "*/\r\nb = \"" + repeated(prose, 3) + "\"; // " +
                           repeated("Long words, WAVE away: fit AV To Ty kerning. ", 20);
  segments.set_lexer(kLexerCpp);
  for (CodeEditor* e : {&segments, &plain}) {
    e->set_utf8_text(text);
    for (int style = 0; style < 20; ++style) e->set_style_foreground(style, 0x101010 * (style % 8) + 0x40 * style);
    static_cast<QsciScintillaBase*>(e->widget())->SendScintilla(QsciScintillaBase::SCI_SETCARETWIDTH, 0UL);
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* segments_sci = static_cast<QsciScintillaBase*>(segments.widget());
  auto* plain_sci = static_cast<QsciScintillaBase*>(plain.widget());
  const std::string shown = shown_styles(segments_sci);
  ASSERT_NE(shown.find(static_cast<char>(2 + kTwinStyleOffset)), std::string::npos);
  // Blanks in the comment of words are twins too.
  const size_t words = text.rfind("// ");
  size_t twin_blanks = 0;
  for (size_t i = words; i < text.size(); ++i)
    twin_blanks += text[i] == ' ' && static_cast<unsigned char>(shown[i]) >= kTwinStyleOffset ? 1 : 0;
  ASSERT_GT(twin_blanks, 50u);
  std::string base = shown;
  for (char& s : base) s = static_cast<char>(base_style(static_cast<unsigned char>(s)));
  plain_sci->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0UL, 0xFFL);
  plain_sci->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, base.size(), base.data());
  ASSERT_EQ(ReferenceEditor::styles_of(*plain_sci), base);
  EXPECT_EQ(segments.line_height(), plain.line_height());
  // Also far into the lines, where the widths of the segments add up.
  for (const unsigned long x_offset : {0UL, 900UL, 2600UL, 5200UL}) {
    for (QsciScintillaBase* e : {segments_sci, plain_sci})
      e->SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, x_offset);
    EXPECT_TRUE(segments.widget()->grab().toImage() == plain.widget()->grab().toImage()) << x_offset;
  }
}

// --- Events -------------------------------------------------------------------------------

// Each event with the editor's text and caret at the moment it arrived.
struct Seen {
  std::string what;
  int code;
  std::string text;
  int caret;
};

class CodeEditorEventTest : public CodeEditorTest {
 protected:
  std::vector<Seen> seen;

  void SetUp() override {
    show();
    editor.set_key_handler([this](const EditorKeyEvent& k) {
      seen.push_back({k.down ? "down" : "up", k.key_code, editor.utf8_text(), editor.caret()});
    });
    editor.set_char_handler([this](int code) { seen.push_back({"char", code, editor.utf8_text(), editor.caret()}); });
  }

  const Seen* find(const std::string& what) const {
    for (const auto& s : seen)
      if (s.what == what) return &s;
    return nullptr;
  }
};

TEST_F(CodeEditorEventTest, TypedCharacterArrivesBeforeItIsInserted) {
  editor.set_utf8_text("xy");
  editor.set_selection(1, 1);
  // Through the window, as a real key press travels to the focused editor.
  QTest::keyClick(editor.widget()->windowHandle(), Qt::Key_A);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].what, "down");
  EXPECT_EQ(seen[0].code, 65);
  EXPECT_EQ(seen[0].text, "xy");
  EXPECT_EQ(seen[1].what, "char");
  EXPECT_EQ(seen[1].code, 97);
  EXPECT_EQ(seen[1].text, "xy");
  EXPECT_EQ(seen[1].caret, 1);
  EXPECT_EQ(seen[2].what, "up");
  EXPECT_EQ(editor.utf8_text(), "xay");
}

TEST_F(CodeEditorEventTest, ChineseCharacterArrivesAsItsGb2312Code) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("中"));
  QApplication::sendEvent(editor.widget(), &press);
  const Seen* c = find("char");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->code, 0xD6D0);
  EXPECT_EQ(c->text, "");
  EXPECT_EQ(editor.utf8_text(), "中");
}

TEST_F(CodeEditorEventTest, BackspaceCharacterArrivesAfterTheDeletion) {
  editor.set_utf8_text("ab");
  editor.set_selection(2, 2);
  QTest::keyClick(editor.widget(), Qt::Key_Backspace);
  const Seen* down = find("down");
  const Seen* c = find("char");
  ASSERT_NE(down, nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(down->code, 8);
  EXPECT_EQ(down->text, "ab");  // the key is reported before the editor acts
  EXPECT_EQ(c->code, 8);
  EXPECT_EQ(c->text, "a");
  EXPECT_EQ(c->caret, 1);
}

TEST_F(CodeEditorEventTest, HandlerThatWritesTheEditorDoesNotChangeTheTypedCharacter) {
  // A handler may insert text at the caret; the typed character then lands
  // at the caret, after that text stays behind it.
  editor.set_char_handler([this](int code) {
    if (code == '=') editor.insert_text(editor.caret(), "\"#FF0000\"");
  });
  QTest::keyClicks(editor.widget(), "c=");
  EXPECT_EQ(editor.utf8_text(), "c=\"#FF0000\"");
}

TEST_F(CodeEditorEventTest, MouseEventsArriveBeforeTheEditorMovesTheCaret) {
  std::vector<EditorMouseEvent> mouse;
  int caret_at_press = -1;
  editor.set_mouse_handler([&](const EditorMouseEvent& m) {
    mouse.push_back(m);
    if (m.action == MouseAction::press) caret_at_press = editor.caret();
  });
  editor.set_utf8_text("first line\r\nsecond line");
  editor.set_selection(0, 0);
  QWidget* viewport = static_cast<QsciScintillaBase*>(editor.widget())->viewport();
  const int line_height = static_cast<int>(sci()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
  const QPoint on_second_line(200, line_height + line_height / 2);

  // Through the window, so the press is routed to the viewport as a real one
  // (the pointer moves there first).
  QWindow* window = editor.widget()->windowHandle();
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, viewport->mapTo(editor.widget(), on_second_line));
  ASSERT_FALSE(mouse.empty());
  const EditorMouseEvent press = mouse.back();
  EXPECT_EQ(press.action, MouseAction::press);
  EXPECT_EQ(press.button, 1);
  EXPECT_EQ(press.x, 200);
  EXPECT_EQ(press.y, on_second_line.y());
  EXPECT_EQ(caret_at_press, 0);  // the editor had not moved the caret yet
  EXPECT_EQ(editor.line_from_position(editor.caret()), 1);
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, viewport->mapTo(editor.widget(), on_second_line));
  ASSERT_FALSE(mouse.empty());
  EXPECT_EQ(mouse.back().action, MouseAction::release);
  EXPECT_EQ(mouse.back().button, 1);

  mouse.clear();
  QMouseEvent move(QEvent::MouseMove, QPointF(30, 5), viewport->mapToGlobal(QPointF(30, 5)), Qt::NoButton,
                   Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mousePress(viewport, Qt::RightButton, Qt::ControlModifier, QPoint(10, 5));
  QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(40, 5));

  struct Expected {
    MouseAction action;
    int button, x, y, keys;
  };
  const std::vector<Expected> expected = {
      {MouseAction::move, 1, 30, 5, 1},   // held buttons and shift
      {MouseAction::press, 2, 10, 5, 2},  // right button with control
  };
  ASSERT_GE(mouse.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(mouse[i].action, expected[i].action) << i;
    EXPECT_EQ(mouse[i].button, expected[i].button) << i;
    EXPECT_EQ(mouse[i].x, expected[i].x) << i;
    EXPECT_EQ(mouse[i].y, expected[i].y) << i;
    EXPECT_EQ(mouse[i].keys, expected[i].keys) << i;
  }
  bool double_click = false;
  for (const auto& m : mouse) double_click = double_click || m.action == MouseAction::double_click;
  EXPECT_TRUE(double_click);
}

TEST_F(CodeEditorTest, CaretPointMovesWithLinesAndColumns) {
  show();
  editor.set_utf8_text("abcdef\r\nabcdef");
  editor.set_selection(0, 0);
  const EditorPoint start = editor.caret_point();
  editor.set_selection(3, 3);
  const EditorPoint column = editor.caret_point();
  editor.set_selection(8, 8);
  const EditorPoint second_line = editor.caret_point();
  EXPECT_GE(start.x, 25);  // right of the line-number margin
  EXPECT_GT(column.x, start.x);
  EXPECT_EQ(column.y, start.y);
  EXPECT_EQ(second_line.x, start.x);
  EXPECT_GT(second_line.y, start.y);
}

// The line-number margin: its width moves the text's start by as many
// pixels; margin 0 counts lines whatever its type was before.
TEST_F(CodeEditorTest, MarginWidthMovesTheTextAndShowsLineNumbers) {
  show();
  editor.set_utf8_text("abc\r\ndef");
  EXPECT_EQ(editor.margin_width(), 25);
  editor.set_selection(0, 0);
  const int at_25 = editor.caret_point().x;
  sci()->SendScintilla(QsciScintillaBase::SCI_SETMARGINTYPEN, 0UL, long{QsciScintillaBase::SC_MARGIN_SYMBOL});
  editor.set_margin_width(40);
  EXPECT_EQ(editor.margin_width(), 40);
  EXPECT_EQ(sci()->SendScintilla(QsciScintillaBase::SCI_GETMARGINTYPEN, 0UL),
            long{QsciScintillaBase::SC_MARGIN_NUMBER});
  EXPECT_EQ(editor.caret_point().x, at_25 + 15);
  editor.set_margin_width(0);
  EXPECT_EQ(editor.caret_point().x, at_25 - 25);
  editor.set_margin_width(-3);  // changes nothing
  EXPECT_EQ(editor.margin_width(), 0);
  editor.set_margin_width(25);
  EXPECT_EQ(editor.caret_point().x, at_25);
}

// The margin widens as the line count gains digits, whatever changed the
// text, so that no line number is cut ("9970" never reads "970"), and
// narrows back to the width set when the lines go again.
TEST_F(CodeEditorTest, MarginWidensWithTheLineCount) {
  show();
  auto margin = [&] {
    QCoreApplication::processEvents();  // the editor's update after the change
    return static_cast<int>(sci()->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0UL));
  };
  auto fits = [&](int number) {
    const std::string text = std::to_string(number);
    const long width =
        sci()->SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                             static_cast<unsigned long>(QsciScintillaBase::STYLE_LINENUMBER), text.c_str());
    return width + 3 <= margin();
  };
  auto lines = [](int n) {
    std::string text;
    for (int i = 1; i < n; ++i) text += "x\r\n";
    return text + "x";
  };
  for (int count : {1, 999, 1000, 9970, 10000, 123456}) {
    SCOPED_TRACE(count);
    editor.set_utf8_text(lines(count));
    EXPECT_TRUE(fits(count)) << margin();
    if (count <= 999) {
      EXPECT_EQ(margin(), 25);
    }
  }
  // Typed line ends widen it too: 999 lines, then an Enter at the end.
  editor.set_utf8_text(lines(999));
  EXPECT_EQ(margin(), 25);
  editor.set_selection(-1, -1);
  QTest::keyClick(sci(), Qt::Key_Return);
  EXPECT_EQ(editor.line_count(), 1000);
  EXPECT_TRUE(fits(1000)) << margin();
  // Undone, it narrows back; a wider setting stays as set.
  editor.undo();
  EXPECT_EQ(margin(), 25);
  editor.set_margin_width(60);
  editor.set_utf8_text(lines(10000));
  EXPECT_EQ(margin(), 60);
  editor.set_margin_width(0);  // hidden stays hidden
  EXPECT_EQ(margin(), 0);
  EXPECT_EQ(editor.margin_width(), 0);
}

TEST(VirtualKeyCode, QtKeysMapToWindowsCodes) {
  struct Case {
    int qt_key;
    bool keypad;
    int code;
  };
  const std::vector<Case> cases = {
      {Qt::Key_A, false, 65},      {Qt::Key_Z, false, 90},        {Qt::Key_7, false, 55},
      {Qt::Key_7, true, 103},      {Qt::Key_Backspace, false, 8}, {Qt::Key_Return, false, 13},
      {Qt::Key_Enter, true, 13},   {Qt::Key_Left, false, 37},     {Qt::Key_Down, false, 40},
      {Qt::Key_Delete, false, 46}, {Qt::Key_F1, false, 112},      {Qt::Key_F12, false, 123},
      {Qt::Key_Plus, false, 187},  {Qt::Key_Plus, true, 107},     {Qt::Key_Exclam, false, 49},
      {Qt::Key_Colon, false, 186}, {Qt::Key_Less, false, 188},    {Qt::Key_unknown, false, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(virtual_key_code(c.qt_key, c.keypad), c.code) << c.qt_key << " " << c.keypad;
}

// A letter typed into an editor whose right part lies under another
// control (as the component box stands over the HTML editor) repaints its
// line only: the text is never painted whole again after the line.
TEST(CodeEditorRepaint, LetterUnderACoveringControlRepaintsOnlyItsLine) {
  QWidget window;
  window.resize(600, 300);
  CodeEditor editor(&window);
  editor.widget()->setGeometry(0, 0, 600, 300);
  editor.set_lexer(kLexerHypertext);
  std::string text;
  for (int i = 0; i < 200; ++i) text += "<b id=n" + std::to_string(i) + ">x</b>\r\n";
  editor.set_utf8_text(text);
  QWidget cover(&window);
  cover.setAutoFillBackground(true);
  cover.setGeometry(450, 0, 150, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  editor.widget()->setFocus();
  QTest::qWait(50);

  struct PaintRects : QObject {
    std::vector<QRect> rects;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(e)->rect());
      return false;
    }
  } painted;
  QWidget* viewport = static_cast<QsciScintillaBase*>(editor.widget())->viewport();
  viewport->installEventFilter(&painted);
  const int line_height = editor.line_height();
  // Each a letter typed into a tag name, so that the lexer styles the line
  // anew while it is painted.
  for (int line : {3, 8}) {
    const int at = editor.position_from_line(line) + 1;
    editor.set_selection(at, at);
    QTest::qWait(20);
    painted.rects.clear();
    QTest::keyClick(editor.widget(), Qt::Key_W);
    QTest::qWait(100);
    EXPECT_NE(editor.line_text(line).find("<wb"), std::string::npos) << line;
    ASSERT_FALSE(painted.rects.empty()) << line;
    for (const QRect& r : painted.rects) EXPECT_LE(r.height(), 2 * line_height) << line << " " << r.y();
  }
}

TEST(CodeEditorLifetime, OperationsAfterTheParentDestroyedTheWidgetDoNothing) {
  auto* parent = new QWidget;
  CodeEditor editor(parent);
  editor.set_utf8_text("abc");
  delete parent;
  EXPECT_EQ(editor.widget(), nullptr);
  EXPECT_FALSE(editor.set_text("x"));
  EXPECT_EQ(editor.utf8_text(), "");
  editor.insert_text(0, "x");
  editor.undo();
  EXPECT_EQ(editor.find_text(0, 10, "a", kFindMatchCase).start, -1);
}

}  // namespace
}  // namespace corvane::platform
