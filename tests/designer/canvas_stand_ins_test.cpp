// Tables, edit boxes and text boxes on the canvas start as stand-ins that
// keep the control's state and paint as the real widget would; the real
// widget takes over when the user types into it or its content no longer
// fits, keeping every cell, size, text, colour and font.
#include <array>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "designer/surface_fixture.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

class CanvasStandIns : public SurfaceTest {
 protected:
  // A table of `rows` x `columns` with a header row and a few cell texts,
  // as a load makes it.
  ComponentRef table(int left, int top, int width, int height, int rows, int columns) {
    const ComponentRef t = put(ComponentKind::table, left, top, width, height);
    forms_->set_int(t, Prop::row_count, rows);
    forms_->set_int(t, Prop::column_count, columns);
    forms_->set_grid_row_height(t, -1, 18);
    forms_->set_grid_column_width(t, -1, 40);
    for (int c = 0; c < columns; ++c) forms_->set_grid_cell(t, 0, c, gb("列") + std::to_string(c));
    forms_->set_grid_cell(t, 1, 1, gb("甲乙丙丁戊己庚"));
    return t;
  }
  QAbstractItemView* view_in(ComponentRef t) { return forms_->widget(t)->findChild<QAbstractItemView*>(); }
  QPlainTextEdit* edit_in(ComponentRef t) { return forms_->widget(t)->findChild<QPlainTextEdit*>(); }
  // The pointer comes onto the canvas, then onto the component.
  void reach(ComponentRef t) {
    driver_->move(designer(designer_window::kCanvas), 2, 2);
    driver_->move(t, 20, 30);
  }
  QImage look(ComponentRef t) {
    QApplication::processEvents();
    return forms_->widget(t)->grab().toImage();
  }
};

// A table that fits builds no view for being loaded and painted, and paints
// pixel for pixel as its real view does afterwards, whatever its colours,
// header colour, font or enabled state; one whose rows overflow gets its
// real view (with scroll bars) once the pointer reaches it, and one that
// comes to overflow under the pointer gets it once painted.
TEST_F(CanvasStandIns, AStandInPaintsAsItsViewAndOverflowingRowsBuildTheView) {
  start_design();
  struct Case {
    const char* name;
    int back, fore, header;
    bool disabled, bold;
  };
  const Case cases[] = {
      {"plain", -1, -1, -1, false, false},
      {"coloured", 0xC0FFEE, 0x0000FF, 0x00FF00, false, true},
      {"disabled", 0xFFFFFF, 0x102030, -1, true, false},
  };
  int top = 10;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ComponentRef t = table(20, top, 130, 60, 3, 3);
    top += 70;
    if (k.back >= 0) forms_->set_int(t, Prop::back_colour, k.back);
    if (k.fore >= 0) forms_->set_int(t, Prop::text_colour, k.fore);
    if (k.header >= 0) forms_->set_int(t, Prop::header_colour, k.header);
    if (k.disabled) forms_->set_int(t, Prop::disabled, 1);
    if (k.bold) {
      QFont f = forms_->widget(t)->font();
      f.setBold(true);
      forms_->widget(t)->setFont(f);
    }
    const QImage before = look(t);
    EXPECT_EQ(view_in(t), nullptr);
    ASSERT_NE(forms_->focus_widget(t), nullptr);
    ASSERT_NE(view_in(t), nullptr);
    const QImage after = look(t);
    EXPECT_EQ(before, after);
  }
  const ComponentRef tall = table(300, 10, 130, 60, 9, 3);
  const QImage shown = look(tall);
  QApplication::processEvents();
  EXPECT_EQ(view_in(tall), nullptr);
  reach(tall);
  ASSERT_NE(view_in(tall), nullptr);
  EXPECT_TRUE(view_in(tall)->verticalScrollBar()->isVisible());
  EXPECT_EQ(look(tall), shown);
  EXPECT_EQ(forms_->grid_cell(tall, 1, 1), gb("甲乙丙丁戊己庚"));
  const ComponentRef grows = table(300, 90, 130, 60, 3, 3);
  look(grows);
  reach(grows);
  EXPECT_EQ(view_in(grows), nullptr);
  forms_->set_int(grows, Prop::row_count, 9);
  look(grows);
  QApplication::processEvents();
  ASSERT_NE(view_in(grows), nullptr);
  EXPECT_TRUE(view_in(grows)->verticalScrollBar()->isVisible());
}

// A press on a stand-in selects the table and drags it as any component; a
// double click hands it over to the real view in the middle of the gesture
// and edits the cell under the mouse: the typed text lands in the cell, and
// the rows, columns, sizes and place stay as they were.
TEST_F(CanvasStandIns, ADoubleClickTypesIntoTheCellUnderTheMouse) {
  start_design();
  const ComponentRef t = table(40, 30, 140, 90, 4, 3);
  forms_->set_grid_row_height(t, 2, 25);
  forms_->set_grid_column_width(t, 1, 50);
  look(t);
  driver_->press(t, 5, 5);
  EXPECT_EQ(state().selection.ref, t);
  driver_->release(t, 5, 5);
  ASSERT_EQ(view_in(t), nullptr);
  // Row 2 starts at 1 + 18 + 18, column 1 at 1 + 40 (inside the frame).
  driver_->double_click(t, 1 + 40 + 10, 1 + 36 + 10);
  QAbstractItemView* view = view_in(t);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->currentIndex().row(), 2);
  EXPECT_EQ(view->currentIndex().column(), 1);
  QWidget* editor = view->indexWidget(view->currentIndex());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), editor);
  QTest::keyClicks(editor, "ab");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(forms_->grid_cell(t, 2, 1), "ab");
  EXPECT_EQ(forms_->grid_cell(t, 1, 1), gb("甲乙丙丁戊己庚"));
  EXPECT_EQ(get(t, Prop::row_count), 4);
  EXPECT_EQ(get(t, Prop::column_count), 3);
  EXPECT_EQ(forms_->grid_row_height(t, 2), 25);
  EXPECT_EQ(forms_->grid_row_height(t, 3), 18);
  EXPECT_EQ(forms_->grid_column_width(t, 1), 50);
  EXPECT_EQ(forms_->grid_column_width(t, 2), 40);
  EXPECT_EQ(get(t, Prop::cursor_row), 2);
  EXPECT_EQ((std::array{get(t, Prop::left), get(t, Prop::top), get(t, Prop::width), get(t, Prop::height)}),
            (std::array{40, 30, 140, 90}));
  EXPECT_EQ(view->geometry(), forms_->widget(t)->rect());
}

// Edit boxes and text boxes paint as their real widgets do, whatever their
// text, colours or switches; one whose text overflows gets its real widget
// once the pointer reaches it, with the text kept.
TEST_F(CanvasStandIns, AnEditBoxStandInPaintsAsItsWidget) {
  start_design();
  struct Case {
    const char* name;
    ComponentKind kind;
    const char* text;
    int back, fore;
    bool disabled, read_only;
  };
  const Case cases[] = {
      {"edit box", ComponentKind::edit_box, "文字abc", -1, -1, false, false},
      {"text box", ComponentKind::text_box, "第一行\r\n第二行", -1, -1, false, false},
      {"coloured", ComponentKind::text_box, "彩色", 0xC0FFEE, 0x0000FF, false, false},
      {"disabled read-only", ComponentKind::edit_box, "灰", 0xFFFFFF, 0x102030, true, true},
  };
  int top = 10;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ComponentRef e = put(k.kind, 20, top, 160, 60);
    top += 70;
    forms_->set_text(e, Prop::caption, gb(k.text));
    if (k.back >= 0) forms_->set_int(e, Prop::back_colour, k.back);
    if (k.fore >= 0) forms_->set_int(e, Prop::text_colour, k.fore);
    if (k.disabled) forms_->set_int(e, Prop::disabled, 1);
    if (k.read_only) forms_->set_int(e, Prop::read_only, 1);
    const QImage before = look(e);
    EXPECT_EQ(edit_in(e), nullptr);
    ASSERT_NE(forms_->focus_widget(e), nullptr);
    ASSERT_NE(edit_in(e), nullptr);
    EXPECT_EQ(look(e), before);
    EXPECT_EQ(forms_->get_text(e, Prop::caption), gb(k.text));
    EXPECT_EQ(get(e, Prop::read_only), k.read_only ? 1 : 0);
  }
  const ComponentRef tall = put(ComponentKind::text_box, 300, 10, 120, 60);
  Text lines;
  for (int i = 0; i < 12; ++i) lines += gb("行") + std::to_string(i) + "\r\n";
  forms_->set_text(tall, Prop::caption, lines);
  look(tall);
  QApplication::processEvents();
  EXPECT_EQ(edit_in(tall), nullptr);
  reach(tall);
  ASSERT_NE(edit_in(tall), nullptr);
  EXPECT_TRUE(edit_in(tall)->verticalScrollBar()->isVisible());
  EXPECT_EQ(forms_->get_text(tall, Prop::caption), lines);
}

// A box holding more than it can show paints from what it shows: as its
// real widget paints the whole text (beside a text box's scroll bar, whose
// handle only the real widget sizes to the whole text), which takes over
// when the pointer reaches it, with the text kept. Lines broken at words; a
// run too long to break at words, which breaks anywhere; many lines; a long
// line after short ones.
TEST_F(CanvasStandIns, ALongTextPaintsFromWhatItsBoxShows) {
  start_design();
  const auto repeated = [](const Text& unit, size_t bytes) {
    Text t;
    while (t.size() < bytes) t += unit;
    return t;
  };
  const Text words = repeated(gb("ab 中文 "), 20000), letters = repeated("a", 20000),
             lines = repeated(gb("行\r\n"), 4000), short_then_long = gb("短\r\n短\r\n") + words + letters;
  struct Case {
    const char* name;
    ComponentKind kind;
    const Text& text;
  };
  const Case cases[] = {
      {"words in an edit box", ComponentKind::edit_box, words},
      {"letters in an edit box", ComponentKind::edit_box, letters},
      {"words in a text box", ComponentKind::text_box, words},
      {"letters in a text box", ComponentKind::text_box, letters},
      {"lines in a text box", ComponentKind::text_box, lines},
      {"a long line after short ones", ComponentKind::text_box, short_then_long},
  };
  int top = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ComponentRef e = put(c.kind, 20, top, 180, 60);
    top += 70;
    forms_->set_text(e, Prop::caption, c.text);
    const QImage stand_in = forms_->widget(e)->grab().toImage();
    QApplication::processEvents();
    ASSERT_EQ(edit_in(e), nullptr);
    reach(e);
    ASSERT_NE(edit_in(e), nullptr);
    const QImage real = look(e);
    const int scroll_bar = edit_in(e)->verticalScrollBar()->isVisible() ? edit_in(e)->verticalScrollBar()->width() : 0;
    const QRect text_area(0, 0, real.width() - scroll_bar, real.height());
    EXPECT_TRUE(stand_in.copy(text_area) == real.copy(text_area));
    EXPECT_TRUE(forms_->get_text(e, Prop::caption) == c.text);
  }
}

// A double click types into an edit box's stand-in at the mouse: the typed
// text joins the text there, and the box stays where it was.
TEST_F(CanvasStandIns, ADoubleClickTypesIntoAnEditBox) {
  start_design();
  const ComponentRef e = put(ComponentKind::edit_box, 40, 30, 160, 30);
  forms_->set_text(e, Prop::caption, "xyz");
  look(e);
  driver_->press(e, 3, 5);
  driver_->release(e, 3, 5);
  EXPECT_EQ(state().selection.ref, e);
  ASSERT_EQ(edit_in(e), nullptr);
  driver_->double_click(e, 150, 15);
  ASSERT_NE(edit_in(e), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), edit_in(e));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  QTest::keyClicks(QApplication::focusWidget(), "ab");
  EXPECT_EQ(forms_->get_text(e, Prop::caption), "xyzab");
  EXPECT_EQ((std::array{get(e, Prop::left), get(e, Prop::top), get(e, Prop::width), get(e, Prop::height)}),
            (std::array{40, 30, 160, 30}));
}

// On a page of any colour the fields and faces of the components keep
// their own colours, as the page's elements do: the canvas's colour does
// not tint an edit box, a text box, a table, a combo box or a button.
TEST_F(CanvasStandIns, ComponentsKeepTheirFieldsColourOnAnyPageColour) {
  start_design();
  forms_->set_int(designer(designer_window::kCanvas), Prop::back_colour, 0x00FFFF);  // yellow
  const QColor yellow(255, 255, 0);
  const ComponentKind kinds[] = {ComponentKind::edit_box, ComponentKind::text_box, ComponentKind::table,
                                 ComponentKind::combo_box, ComponentKind::button};
  int top = 10;
  for (const ComponentKind kind : kinds) {
    SCOPED_TRACE(kind_word_utf8(kind));
    const ComponentRef c = put(kind, 20, top, 120, 40);
    top += 50;
    const QImage shown = look(c);
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_NE(middle, yellow);
    if (kind != ComponentKind::combo_box && kind != ComponentKind::button) {
      EXPECT_EQ(middle, QColor(Qt::white));
    }
  }
}

// A copy made of a stand-in (a pasted component) takes its cells, sizes
// and text and is a stand-in that looks the same.
TEST_F(CanvasStandIns, ACopyOfAStandInKeepsItsState) {
  start_design();
  const ComponentRef t = table(20, 10, 200, 90, 3, 3);
  forms_->set_grid_row_height(t, 1, 30);
  const ComponentRef e = put(ComponentKind::text_box, 20, 120, 160, 60);
  forms_->set_text(e, Prop::caption, gb("第一行\r\n第二行"));
  for (const ComponentRef from : {t, e}) {
    const QImage original = look(from);
    const ComponentRef copy = forms_->clone_control(from);
    ASSERT_TRUE(forms_->is_live(copy));
    EXPECT_EQ(view_in(copy), nullptr);
    EXPECT_EQ(edit_in(copy), nullptr);
    EXPECT_EQ(look(copy), original);
    EXPECT_EQ(forms_->get_text(copy, Prop::caption), forms_->get_text(from, Prop::caption));
  }
  const ComponentRef copy = forms_->clone_control(t);
  EXPECT_EQ(get(copy, Prop::row_count), 3);
  EXPECT_EQ(forms_->grid_row_height(copy, 1), 30);
  EXPECT_EQ(forms_->grid_row_height(copy, 2), 18);
  EXPECT_EQ(forms_->grid_column_width(copy, 2), 40);
  EXPECT_EQ(forms_->grid_cell(copy, 1, 1), gb("甲乙丙丁戊己庚"));
  EXPECT_EQ(forms_->grid_cell(copy, 0, 2), gb("列2"));
}

}  // namespace
}  // namespace corvane::app::testing
