// A long text in a multi-line edit box: shown without laying it into the
// box's document, it reads back whole, scrolls to its last row by the bar,
// the wheel and the keys, is selected by the mouse and the keys and copied,
// takes the box's colours, and becomes the box's document at the user's
// first edit, where the caret was and with the place shown kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "platform/controls/edit_box.h"
#include "platform/forms.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/test_app.h"

namespace corvane::platform {
namespace {

using window_data::WindowDef;

WindowDef long_text_def() {
  WindowDef w;
  w.number = 4;
  w.name = "长文本窗口";
  w.width = 640;
  w.height = 480;
  testing::add_control(w, 1, "长文本_编辑框", ControlKind::edit_box, 10, 10, 400, 300).multi_line = true;
  auto& read_only = testing::add_control(w, 2, "只读_编辑框", ControlKind::edit_box, 420, 10, 200, 300);
  read_only.multi_line = true;
  read_only.read_only = true;
  return w;
}

// Lines "第1行 ..." to "第<count>行 ...", CR LF between them, none after
// the last; `last` in place of the last line when given.
Text numbered_lines(int count, const std::string& last = {}) {
  std::string utf8;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) utf8 += "\r\n";
    utf8 += i == count && !last.empty() ? last : "第" + std::to_string(i) + "行 文字 words";
  }
  return gb(utf8);
}

QString shown_form(const Text& text) { return to_qstring(text).replace("\r\n", "\n"); }

class LongTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ensure_application();
    forms = std::make_unique<Forms>(services);
    ASSERT_TRUE(forms->load_window(long_text_def(), 0));
    QWidget* top = forms->widget({4, 0});
    top->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
  }
  void TearDown() override {
    forms.reset();
    QApplication::processEvents();
  }
  EditBoxWidget* box(int n = 1) { return dynamic_cast<EditBoxWidget*>(forms->widget({4, n})); }
  QWidget* port(int n = 1) { return box(n)->viewport(); }
  QScrollBar* bar(int n = 1) { return box(n)->verticalScrollBar(); }
  void set(const Text& text, int n = 1) {
    ASSERT_TRUE(forms->set_text({4, n}, Prop::caption, text));
    QApplication::processEvents();
  }
  Text read(int n = 1) { return forms->get_text({4, n}, Prop::caption); }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = {}, int n = 1) {
    QTest::keyClick(box(n), k, mods);
    QApplication::processEvents();
  }
  QString copied(int n = 1) {
    QApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier, n);
    return QApplication::clipboard()->text();
  }
  // Selects from one place of the box to another with the mouse.
  void drag(QPoint from, QPoint to, int n = 1) {
    QTest::mousePress(port(n), Qt::LeftButton, {}, from);
    QTest::mouseMove(port(n), to);
    QTest::mouseRelease(port(n), Qt::LeftButton, {}, to);
    QApplication::processEvents();
  }
  // What the user copies of the box's first row shown: a click at its
  // start, Shift+End.
  QString top_row(int n = 1) {
    QTest::mouseClick(port(n), Qt::LeftButton, {}, QPoint(1, 1));
    key(Qt::Key_End, Qt::ShiftModifier, n);
    return copied(n);
  }
  // The whole box shown, dragged over from corner to corner and copied.
  QString all_shown(int n = 1) {
    drag(QPoint(1, 1), QPoint(port(n)->width() - 1, port(n)->height() - 1), n);
    return copied(n);
  }

  ScriptedServices services;
  std::unique_ptr<Forms> forms;
};

TEST_F(LongTextTest, AHundredThousandLinesReadBackScrollToTheEndAndCopy) {
  const Text text = numbered_lines(100000);
  set(text);
  EXPECT_EQ(read(), text);
  ASSERT_TRUE(box()->shows_long_text());
  EXPECT_LT(box()->document()->characterCount(), 100);

  // One row a line, as many at the end as the box shows whole.
  EXPECT_EQ(bar()->maximum() + bar()->pageStep(), 100000);
  EXPECT_EQ(top_row(), QString::fromUtf8("第1行 文字 words"));
  QWheelEvent down(QPointF(5, 5), port()->mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton, {},
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(port(), &down);
  EXPECT_EQ(bar()->value(), 3);
  EXPECT_EQ(top_row(), QString::fromUtf8("第4行 文字 words"));
  key(Qt::Key_PageDown);
  EXPECT_EQ(top_row(), QString::fromUtf8("第%1行 文字 words").arg(4 + bar()->pageStep()));

  key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(bar()->value(), bar()->maximum());
  const QString end = all_shown();
  EXPECT_TRUE(end.startsWith(QString::fromUtf8("第%1行").arg(bar()->maximum() + 1))) << end.toStdString();
  EXPECT_TRUE(end.endsWith(QString::fromUtf8("第100000行 文字 words"))) << end.toStdString();
  key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(bar()->value(), 0);

  key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(copied(), shown_form(text));
  EXPECT_TRUE(box()->shows_long_text());
}

TEST_F(LongTextTest, TheFirstEditLaysTheTextInWhereTheCaretIs) {
  int changes = 0;
  forms->bind({4, 1}, EventKind::text_changed, [&](EventArgs&) { ++changes; });
  const Text text = numbered_lines(100000);
  set(text);
  bar()->setValue(50000);
  QApplication::processEvents();
  QTest::mouseClick(port(), Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(changes, 0);
  QTest::keyClicks(box(), "X");
  EXPECT_FALSE(box()->shows_long_text());
  const std::string at = "第50001行";
  std::string edited = text;
  edited.insert(edited.find(gb(at)), "X");
  EXPECT_EQ(read(), edited);
  EXPECT_EQ(changes, 1);
  // The box shows the place it showed, and undoes the edit only.
  EXPECT_EQ(box()->cursorForPosition(QPoint(1, 1)).blockNumber(), 50000);
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(read(), text);
}

TEST_F(LongTextTest, AWrappedLastLineScrollsIntoViewAfterAResize) {
  std::string last;
  for (int i = 0; i < 150; ++i) last += "一段很长的文字 words " + std::to_string(i) + " ";
  last += "末尾";
  const Text text = numbered_lines(6000, last);
  set(text);
  // The last line counts the rows it wraps into.
  EXPECT_GT(bar()->maximum() + bar()->pageStep(), 6000 + 20);
  bar()->setValue(bar()->maximum());
  QApplication::processEvents();
  EXPECT_TRUE(all_shown().endsWith(QString::fromUtf8("末尾")));

  // Narrower, the lines wrap again and the line at the top stays there.
  bar()->setValue(3000);
  QApplication::processEvents();
  const QString top = top_row();
  forms->set_int({4, 1}, Prop::width, 250);
  QApplication::processEvents();
  EXPECT_TRUE(top.startsWith(top_row())) << top.toStdString();
  bar()->setValue(bar()->maximum());
  QApplication::processEvents();
  EXPECT_TRUE(all_shown().endsWith(QString::fromUtf8("末尾")));
}

// The box's own menu works on the long text: copy and select all on what
// it shows, paste as an edit.
TEST_F(LongTextTest, TheBoxMenuCopiesSelectsAllAndPastes) {
  const Text text = numbered_lines(20000);
  set(text);
  const auto menu_item = [&](const char* name) -> QAction* {
    const QPoint at(20, 20);
    QContextMenuEvent ask(QContextMenuEvent::Mouse, at, port()->mapToGlobal(at));
    QApplication::sendEvent(port(), &ask);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return nullptr;
    menu->close();
    for (QAction* a : menu->actions())
      if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
  };
  drag(QPoint(1, 10), QPoint(port()->width() - 1, 10));
  QAction* copy = menu_item("edit-copy");
  ASSERT_TRUE(copy && copy->isEnabled());
  QApplication::clipboard()->clear();
  copy->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("第1行 文字 words"));
  QAction* all = menu_item("select-all");
  ASSERT_TRUE(all && all->isEnabled());
  all->trigger();
  EXPECT_EQ(copied(), shown_form(text));

  key(Qt::Key_Home, Qt::ControlModifier);
  copy = menu_item("edit-copy");
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isEnabled());
  QApplication::clipboard()->setText("Y");
  QAction* paste = menu_item("edit-paste");
  ASSERT_TRUE(paste && paste->isEnabled());
  paste->trigger();
  EXPECT_FALSE(box()->shows_long_text());
  EXPECT_EQ(read(), "Y" + text);
}

TEST_F(LongTextTest, ACarriageReturnAloneEndsALineAndReadsBackAsSet) {
  const Text text = gb("甲\r乙\r\n") + numbered_lines(20000);
  set(text);
  EXPECT_EQ(read(), text);
  EXPECT_EQ(top_row(), QString::fromUtf8("甲"));
}

TEST_F(LongTextTest, AReadOnlyBoxScrollsByItsKeysAndKeepsItsText) {
  const Text text = numbered_lines(20000);
  set(text, 2);
  key(Qt::Key_End, {}, 2);
  EXPECT_EQ(bar(2)->value(), bar(2)->maximum());
  key(Qt::Key_PageUp, {}, 2);
  EXPECT_EQ(bar(2)->value(), bar(2)->maximum() - bar(2)->pageStep());
  QTest::keyClicks(box(2), "X");
  key(Qt::Key_Backspace, {}, 2);
  EXPECT_TRUE(box(2)->shows_long_text());
  EXPECT_EQ(read(2), text);
  key(Qt::Key_A, Qt::ControlModifier, 2);
  EXPECT_EQ(copied(2), shown_form(text));
}

TEST_F(LongTextTest, TheBoxColoursPaintTheLongText) {
  set(numbered_lines(20000));
  forms->set_int({4, 1}, Prop::back_colour, 0x00FFFF);
  forms->set_int({4, 1}, Prop::text_colour, 0xFF0000);
  const QColor back = box()->palette().color(QPalette::Base), fore = box()->palette().color(QPalette::Text);
  ASSERT_NE(back, fore);
  const QImage shot = port()->grab().toImage();
  int back_pixels = 0, text_pixels = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      back_pixels += shot.pixelColor(x, y) == back;
      text_pixels += shot.pixelColor(x, y) == fore;
    }
  }
  EXPECT_GT(back_pixels, shot.width() * shot.height() / 2);
  EXPECT_GT(text_pixels, 100);
}

}  // namespace
}  // namespace corvane::platform
