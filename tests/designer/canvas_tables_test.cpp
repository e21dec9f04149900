// Tables on the canvas start as stand-ins that keep the table's state and
// paint as the table view would; the real view takes over when the user
// types into the table or its rows or columns no longer fit, keeping every
// cell, size, colour and font.
#include <array>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "designer/surface_fixture.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

class CanvasTables : public SurfaceTest {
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
  QImage look(ComponentRef t) {
    QApplication::processEvents();
    return forms_->widget(t)->grab().toImage();
  }
};

// A table that fits builds no view for being loaded and painted, and paints
// pixel for pixel as its real view does afterwards, whatever its colours,
// header colour, font or enabled state; one whose rows overflow gets its
// real view (with scroll bars) once painted.
TEST_F(CanvasTables, AStandInPaintsAsItsViewAndOverflowingRowsBuildTheView) {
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
  look(tall);
  QApplication::processEvents();
  ASSERT_NE(view_in(tall), nullptr);
  EXPECT_TRUE(view_in(tall)->verticalScrollBar()->isVisible());
  EXPECT_EQ(forms_->grid_cell(tall, 1, 1), gb("甲乙丙丁戊己庚"));
}

// A press on a stand-in selects the table and drags it as any component; a
// double click hands it over to the real view in the middle of the gesture
// and edits the cell under the mouse: the typed text lands in the cell, and
// the rows, columns, sizes and place stay as they were.
TEST_F(CanvasTables, ADoubleClickTypesIntoTheCellUnderTheMouse) {
  start_design();
  const ComponentRef t = table(40, 30, 140, 90, 4, 3);
  forms_->set_grid_row_height(t, 2, 25);
  forms_->set_grid_column_width(t, 1, 50);
  look(t);
  driver_->press(t, 5, 5);
  EXPECT_EQ(state().selected_ref, t);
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

}  // namespace
}  // namespace corvane::app::testing
