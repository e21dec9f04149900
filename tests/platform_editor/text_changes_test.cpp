// The editor's text in GB2312 followed through its changes: after any edit
// (typed, a program's, an undo, a whole new text) the text read is what
// converting the whole editor text gives, with its lines, and the changes
// told since the last time they were taken turn the text then into the
// text now.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/change_log.h"
#include "common/line_index.h"
#include "common/changes_fit.h"
#include "common/text.h"
#include "platform/editor/code_editor.h"

namespace corvane::platform {
namespace {

class TextChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor.widget()->resize(400, 300);
    editor.widget()->show();
    editor.widget()->activateWindow();
    editor.widget()->setFocus();
    QApplication::processEvents();
  }

  // The text read equals the whole text converted, and its lines are its own.
  ::testing::AssertionResult reads_as_whole() {
    const std::optional<Text> whole = transcode_bytes(editor.utf8_text(), "UTF-8", "GB2312");
    const Text* read = editor.text_ref();
    if (!whole || !read) return ::testing::AssertionFailure() << "unreadable";
    if (*read != *whole) return ::testing::AssertionFailure() << "read " << utf8(*read) << " for " << utf8(*whole);
    if (!(editor.text_lines() == LineIndex(*whole))) return ::testing::AssertionFailure() << "the lines differ";
    return ::testing::AssertionSuccess();
  }

  CodeEditor editor;
};

// A position at a character's start, in the editor's UTF-8 bytes.
int character_start(const std::string& utf8, size_t at) {
  while (at > 0 && at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) --at;
  return static_cast<int>(at);
}

TEST_F(TextChangesTest, AfterEveryKindOfEditTheTextReadAndTheChangesTakenAreRight) {
  const std::vector<std::string> pieces = {
      "<定义元素 身份=标签1>", "文字", "a", " ", "</定义元素>", "\r\n", "\r\n", "#按钮2 {", "x:1;", "丂乗亐"};
  std::mt19937 random(3);
  const auto below = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  const auto piece_run = [&] {
    std::string s;
    for (size_t k = below(4); k > 0; --k) s += pieces[below(pieces.size())];
    return s;
  };
  // Each edit at a random place, as the user or the program makes it.
  const std::vector<std::function<void()>> edits = {
      [&] { editor.insert_text(character_start(editor.utf8_text(), below(editor.length() + 1)), piece_run()); },
      [&] {
        const std::string t = editor.utf8_text();
        const int a = character_start(t, below(t.size() + 1)), b = character_start(t, below(t.size() + 1));
        editor.set_selection(std::min(a, b), std::max(a, b));
        editor.delete_selection();
      },
      [&] {
        const int line = static_cast<int>(below(editor.line_count() + 1));
        editor.replace_lines({{line, static_cast<int>(below(3)), piece_run() + "\r\n"}});
      },
      [&] {
        const int at = character_start(editor.utf8_text(), below(editor.length() + 1));
        editor.set_selection(at, at);
        QTest::keyClicks(editor.widget(), "w");
      },
      [&] {
        editor.set_selection(character_start(editor.utf8_text(), below(editor.length() + 1)), -1);
        QTest::keyClick(editor.widget(), Qt::Key_Return);
      },
      [&] { editor.undo(); },
      [&] { editor.redo(); },
      [&] {
        std::string page;
        for (size_t k = below(8); k > 0; --k) page += piece_run() + "\r\n";
        editor.set_utf8_text(page);
      },
      // A lone CR or LF made, joined to another or taken away.
      [&] { editor.insert_text(character_start(editor.utf8_text(), below(editor.length() + 1)), "\r"); },
      [&] { editor.insert_text(character_start(editor.utf8_text(), below(editor.length() + 1)), "\n"); },
  };
  for (int round = 0; round < 60; ++round) {
    std::string start;
    for (int k = 0; k < 12; ++k) start += piece_run() + "\r\n";
    editor.set_utf8_text(start);
    Text taken = *editor.text();
    editor.take_text_changes();
    for (int step = 0; step < 30; ++step) {
      const size_t which = below(edits.size());
      edits[which]();
      if (below(3) == 0) continue;  // several edits between two reads
      ASSERT_TRUE(reads_as_whole()) << "round " << round << " step " << step << " edit " << which;
      if (below(2) == 0) continue;  // several reads between two takes
      const std::optional<std::vector<SpanChange>> changes = editor.take_text_changes();
      const Text now = *editor.text();
      if (changes) {
        ASSERT_EQ(testing::changes_fault(taken, now, *changes), "") << "round " << round << " step " << step;
      }
      taken = now;
    }
  }
}

// Where the editor's lines and the text's part (a lone CR or LF): the cut
// of three lines of "b CR X LF c", the page read as a save reads it, the cut
// undone and X deleted by its key; a CR and then an LF inserted after it
// with no read between.
TEST_F(TextChangesTest, ALoneCrOrLfJoinedToALineEndReadsAsTheWholeText) {
  editor.set_utf8_text("<文件声明>\r\nb\rX\nc\r\n</文件声明>\r\n");
  ASSERT_TRUE(reads_as_whole());
  const int b = editor.position_from_line(1);
  editor.set_selection(b, editor.line_end_position(3));
  editor.cut();
  ASSERT_TRUE(reads_as_whole());
  editor.undo();
  const int x = editor.position_from_line(2);
  editor.set_selection(x, x);
  QTest::keyClick(editor.widget(), Qt::Key_Delete);
  EXPECT_EQ(editor.utf8_text(), "<文件声明>\r\nb\r\nc\r\n</文件声明>\r\n");
  EXPECT_TRUE(reads_as_whole());

  editor.set_utf8_text("ab\r\ncd\r\n");
  ASSERT_TRUE(reads_as_whole());
  editor.insert_text(1, "\r");
  editor.insert_text(2, "\n");
  EXPECT_TRUE(reads_as_whole());
}

// Keys as the user types them at random places of a page of a few hundred
// lines: letters and Chinese characters typed into a line or over a
// selection, Enter and Backspace and Delete making and joining lines,
// multi-byte characters deleted, and undo and redo of all that, with reads
// after one to three of them. Every read is the text and the lines a fresh
// read of the whole text gives, and converts only the lines the keys
// reached.
TEST_F(TextChangesTest, TypedKeysAreReadExactlyAndAsTheLinesTheyReached) {
  std::string page;
  for (int i = 0; i < 300; ++i)
    page += i % 3 == 0 ? "#按钮" + std::to_string(i) + " {\r\n"
                       : "<定义元素 身份=标签" + std::to_string(i) + ">文字</定义元素>\r\n";
  std::mt19937 random(11);
  const auto below = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  // A place at a character's start, never inside a CR LF, as the caret goes.
  const auto some_place = [&] {
    const std::string t = editor.utf8_text();
    int at = character_start(t, below(t.size() + 1));
    if (at > 0 && t[static_cast<size_t>(at)] == '\n' && t[static_cast<size_t>(at) - 1] == '\r') --at;
    return at;
  };
  const auto type_text = [&](const char* text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(text));
    QApplication::sendEvent(editor.widget(), &press);
  };
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(editor.widget(), k, modifiers);
  };
  struct Step {
    const char* what;
    std::function<void()> keys;
  };
  const Step steps[] = {
      {"a letter", [&] { key(Qt::Key_W); }},
      {"a Chinese character", [&] { type_text("字"); }},
      {"Enter", [&] { key(Qt::Key_Return); }},
      {"Backspace", [&] { key(Qt::Key_Backspace); }},
      {"Delete", [&] { key(Qt::Key_Delete); }},
      {"Backspace at a line start",
       [&] {
         const int line = editor.line_from_position(editor.caret());
         editor.set_selection(editor.position_from_line(line), editor.position_from_line(line));
         key(Qt::Key_Backspace);
       }},
      {"Delete at a line end",
       [&] {
         const int end = editor.line_end_position(editor.line_from_position(editor.caret()));
         editor.set_selection(end, end);
         key(Qt::Key_Delete);
       }},
      {"a character over a selection of up to three lines",
       [&] {
         const int from = editor.caret();
         const int line = editor.line_from_position(from);
         const int to = std::min(editor.length(), editor.position_from_line(line + static_cast<int>(below(3))) + 3);
         const std::string t = editor.utf8_text();
         editor.set_selection(from, std::max(from, character_start(t, static_cast<size_t>(to))));
         type_text(below(2) ? "文" : "q");
       }},
      {"undo", [&] { key(Qt::Key_Z, Qt::ControlModifier); }},
      {"redo", [&] { key(Qt::Key_Y, Qt::ControlModifier); }},
  };
  editor.set_utf8_text(page);
  ASSERT_TRUE(reads_as_whole());
  for (int read = 0; read < 400; ++read) {
    std::string done;
    for (size_t n = 1 + below(3); n > 0; --n) {
      const int at = some_place();
      editor.set_selection(at, at);
      const Step& step = steps[below(std::size(steps))];
      step.keys();
      done += std::string(step.what) + "; ";
    }
    ASSERT_TRUE(reads_as_whole()) << "read " << read << " after " << done;
    EXPECT_LT(editor.bytes_last_read(), 1000u) << "read " << read << " after " << done;
  }
}

// A typed character, an Enter, a line inserted or a selection deleted by the
// program: the read converts the lines the edit reached, not the page, and
// only those lines are told as changed. The first take of all is not known.
TEST_F(TextChangesTest, AnEditIsReadAndToldAsTheLinesItReached) {
  std::string page;
  for (int i = 0; i < 2000; ++i) page += "<定义元素 身份=标签" + std::to_string(i) + ">文字</定义元素>\r\n";
  const auto caret_at_line_end = [this](int line) {
    const int at = editor.line_end_position(line);
    editor.set_selection(at, at);
  };
  struct Case {
    const char* what;
    std::function<void()> edit;
    int new_lines;  // the lines the edit's line became
  };
  const Case cases[] = {
      {"a typed letter", [&] { QTest::keyClicks(editor.widget(), "w"); }, 1},
      {"a typed Chinese character",
       [&] {
         QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("字"));
         QApplication::sendEvent(editor.widget(), &press);
       },
       1},
      {"an Enter", [&] { QTest::keyClick(editor.widget(), Qt::Key_Return); }, 2},
      {"lines inserted", [&] { editor.insert_text(editor.position_from_line(1000), "甲\r\n乙\r\n"); }, 3},
      {"a backspace", [&] { QTest::keyClick(editor.widget(), Qt::Key_Backspace); }, 1},
      {"a line ended", [&] { editor.insert_text(editor.caret(), "\r\n"); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor.set_utf8_text(page);
    ASSERT_TRUE(reads_as_whole());
    editor.take_text_changes();
    caret_at_line_end(1000);
    c.edit();
    ASSERT_TRUE(reads_as_whole());
    EXPECT_LT(editor.bytes_last_read(), 300u);
    const std::optional<std::vector<SpanChange>> changes = editor.take_text_changes();
    ASSERT_TRUE(changes.has_value());
    ASSERT_EQ(changes->size(), 1u);
    EXPECT_EQ((*changes)[0].lines.first, 1000);
    EXPECT_EQ((*changes)[0].lines.count, 1);
    EXPECT_EQ((*changes)[0].lines.new_count, c.new_lines);
    EXPECT_TRUE(editor.take_text_changes()->empty());  // nothing since
  }
  CodeEditor fresh;
  EXPECT_FALSE(fresh.take_text_changes().has_value());
}

// A whole text the program wrote and told, or read whole, while no one takes
// the changes (no live preview): its lines are split then, and it is kept
// with room to grow, so that the first read after a typed key goes over the
// lines the key reached, not over the page to split it or to copy it into
// a larger buffer.
TEST_F(TextChangesTest, AWholeTextToldOrReadComesWithItsLinesAndRoomToGrow) {
  std::string page;
  for (int i = 0; i < 2000; ++i) page += "<定义元素 身份=标签" + std::to_string(i) + ">文字</定义元素>\r\n";
  const Text gb_page = *transcode_bytes(page, "UTF-8", "GB2312");
  struct Case {
    const char* what;
    std::function<void()> set_whole;
  };
  const Case cases[] = {
      {"told", [&] { editor.remember_text(gb_page); }},
      {"read", [&] { editor.text(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor.set_utf8_text(page);
    c.set_whole();
    const char* const kept = editor.text_ref()->data();
    const int at = editor.line_end_position(1000);
    editor.set_selection(at, at);
    QTest::keyClicks(editor.widget(), "w");
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("字"));
    QApplication::sendEvent(editor.widget(), &press);
    ASSERT_TRUE(reads_as_whole());
    EXPECT_LT(editor.bytes_last_read(), 300u);
    EXPECT_EQ(editor.text_ref()->data(), kept);
  }
}

}  // namespace
}  // namespace corvane::platform
