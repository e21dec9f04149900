/*
 * Turns a test's requests into Qt input and widget calls on the controls held by Forms. Mouse
 * requests share one path: the control is resolved to a widget, the point is mapped to the widget
 * that takes the events, the scripted mouse position is updated, and then QTest injects the event.
 * Keyboard requests first ask for focus and then pick a receiver, while menus, tabs, lists, grids
 * and trees are driven through their Qt widgets. A request whose control has no suitable widget,
 * or whose index is out of range, does nothing, so a test has to check the effect itself.
 */
#include "platform/test_driver.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "platform/controls/control.h"
#include "platform/controls/tree.h"
#include "platform/qt_text.h"
#include "platform/services.h"

namespace corvane::platform {

namespace {

// Where to send mouse events for a control: the widget that receives them
// (a scroll area's viewport) and the point in it.
QWidget* mouse_target(QWidget* w, QPoint& p) {
  // A scroll area's viewport can be inset from it, by a border for instance, so `p` is rewritten
  // in place: with the viewport at (2, 2), the control's (10, 10) becomes (8, 8). Callers must use
  // `p` together with the returned widget, not with `w`.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
    QWidget* vp = area->viewport();
    p = vp->mapFrom(w, p);
    return vp;
  }
  return w;
}

// Control 0 resolves to the first direct child widget that takes focus by click and is not a
// window itself; when no child matches, the window's own widget is used. Null means the control
// has no widget.
QWidget* target_widget(Forms& forms, ComponentRef ref) {
  QWidget* w = forms.widget(ref);
  if (!w) return nullptr;
  if (ref.control == 0) {
    // The window's own area is its client widget, the last child of the frame.
    for (QObject* o : w->children())
      if (auto* c = qobject_cast<QWidget*>(o); c && c->focusPolicy() == Qt::ClickFocus && !c->isWindow()) return c;
  }
  return w;
}

// Where keys go when the control's window does not have the focus: the
// control's widget, or the real widget a stand-in built for typing.
QWidget* typing_target(Forms& forms, ComponentRef ref) {
  QWidget* w = forms.widget(ref);
  if (dynamic_cast<StandIn*>(w)) return forms.focus_widget(ref);
  return w;
}

enum class Act { press, release, move, dbl };

// With scripted services the mouse position the program reads follows the
// injected mouse.
void follow_mouse(Forms& forms, QWidget* w, QPoint p) {
  // Other services fail the cast and are left alone. Callers run this before injecting the event,
  // so a handler that reads the mouse position during the event already sees the new point.
  if (auto* s = dynamic_cast<ScriptedServices*>(&forms.services())) {
    const QPoint g = w->mapToGlobal(p);
    s->set_mouse_position(g.x(), g.y());
  }
}

void mouse(Forms& forms, ComponentRef ref, Act act, Qt::MouseButton button, int x, int y, Qt::KeyboardModifiers mods) {
  QWidget* w = target_widget(forms, ref);
  if (!w) return;
  QPoint p(x, y);
  QWidget* recv = mouse_target(w, p);
  follow_mouse(forms, recv, p);
  QWidget* top = recv->window();
  QWindow* win = top->windowHandle();
  // Sending to the native window lets Qt choose the receiving widget and apply mouse grabs, which
  // needs the point in the top-level widget's coordinates. A window that is hidden or has no
  // native handle gets the event directly on the receiver, without that routing.
  if (win && top->isVisible()) {
    const QPoint wp = recv->mapTo(top, p);
    switch (act) {
      case Act::press: QTest::mousePress(win, button, mods, wp); break;
      case Act::release: QTest::mouseRelease(win, button, mods, wp); break;
      case Act::move: QTest::mouseMove(win, wp); break;
      case Act::dbl: QTest::mouseDClick(win, button, mods, wp); break;
    }
  } else {
    switch (act) {
      case Act::press: QTest::mousePress(recv, button, mods, p); break;
      case Act::release: QTest::mouseRelease(recv, button, mods, p); break;
      case Act::move: QTest::mouseMove(recv, p); break;
      case Act::dbl: QTest::mouseDClick(recv, button, mods, p); break;
    }
  }
}

Qt::KeyboardModifiers mods_of(int key_state) {
  Qt::KeyboardModifiers m;
  if (key_state & kShiftKey) m |= Qt::ShiftModifier;
  if (key_state & kControlKey) m |= Qt::ControlModifier;
  return m;
}

}  // namespace

void TestDriver::press(ComponentRef ref, int x, int y, int ks) {
  mouse(forms_, ref, Act::press, Qt::LeftButton, x, y, mods_of(ks));
}
void TestDriver::move(ComponentRef ref, int x, int y) { mouse(forms_, ref, Act::move, Qt::NoButton, x, y, {}); }
void TestDriver::release(ComponentRef ref, int x, int y, int ks) {
  mouse(forms_, ref, Act::release, Qt::LeftButton, x, y, mods_of(ks));
}
void TestDriver::right_press(ComponentRef ref, int x, int y) {
  mouse(forms_, ref, Act::press, Qt::RightButton, x, y, {});
}
void TestDriver::right_release(ComponentRef ref, int x, int y) {
  mouse(forms_, ref, Act::release, Qt::RightButton, x, y, {});
}
// Each half resolves the control afresh, so if the press moves the control, the release follows it
// to its new place; `drag` instead keeps its points fixed.
void TestDriver::click(ComponentRef ref, int x, int y) {
  press(ref, x, y);
  release(ref, x, y);
}
void TestDriver::double_click(ComponentRef ref, int x, int y) {
  // Press, release, double click, release: the order the user's two
  // clicks arrive in.
  mouse(forms_, ref, Act::dbl, Qt::LeftButton, x, y, {});
  release(ref, x, y);
}

void TestDriver::drag(ComponentRef ref, int x1, int y1, int x2, int y2, int steps) {
  // The points are fixed where the control was at the press: the control
  // may move under the mouse while it is dragged.
  QWidget* w = target_widget(forms_, ref);
  if (!w) return;
  QPoint p(x1, y1);
  QWidget* recv = mouse_target(w, p);
  QWidget* top = recv->window();
  QWindow* win = top->windowHandle();
  // Gives the control's own (0, 0) in window coordinates, even when a viewport receives the
  // events: with the viewport inset by 2, its origin lies 2 too far in, and `p - (x1, y1)` is -2,
  // which cancels it.
  const QPoint origin = recv->mapTo(top, QPoint(0, 0)) + (p - QPoint(x1, y1));
  if (!win || !top->isVisible()) return;
  follow_mouse(forms_, top, origin + QPoint(x1, y1));
  QTest::mousePress(win, Qt::LeftButton, {}, origin + QPoint(x1, y1));
  // At least one move is sent, and the division below never sees zero.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing keeps the integer steps even and makes the last one land exactly
    // on the end: from 0 to 10 in 4 steps gives 2, 5, 7, 10.
    const QPoint at = origin + QPoint(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
    follow_mouse(forms_, top, at);
    QTest::mouseMove(win, at);
  }
  follow_mouse(forms_, top, origin + QPoint(x2, y2));
  QTest::mouseRelease(win, Qt::LeftButton, {}, origin + QPoint(x2, y2));
}

void TestDriver::type(ComponentRef ref, const Text& text) {
  QWidget* w = forms_.widget(ref);
  if (!w) return;
  forms_.set_focus(ref);
  QWidget* recv = QApplication::focusWidget();
  // Focus may sit on a child of the control, such as an inner editor, and that child is kept as
  // receiver. With no focus, or focus elsewhere, the keys go to the control's typing target.
  if (!recv || (recv != w && !w->isAncestorOf(recv))) recv = typing_target(forms_, ref);
  const QString q = to_qstring(text);
  for (QChar ch : q) {
    const QString one(ch);
    int qt_key = 0;
    const char16_t u = ch.unicode();
    // Both letter cases give the same key code ('c' and 'C' are Key_A + 2); the case travels in
    // the event's text. Characters without a code here, such as Chinese ones, go out with key 0
    // and their text alone.
    if (u >= 'a' && u <= 'z') qt_key = Qt::Key_A + (u - 'a');
    else if (u >= 'A' && u <= 'Z') qt_key = Qt::Key_A + (u - 'A');
    else if (u >= '0' && u <= '9') qt_key = Qt::Key_0 + (u - '0');
    else if (u == ' ') qt_key = Qt::Key_Space;
    else if (u == '\r' || u == '\n') qt_key = Qt::Key_Return;
    else if (u == '\b') qt_key = Qt::Key_Backspace;
    QKeyEvent press(QEvent::KeyPress, qt_key, Qt::NoModifier, one);
    QApplication::sendEvent(recv, &press);
    QKeyEvent rel(QEvent::KeyRelease, qt_key, Qt::NoModifier, one);
    QApplication::sendEvent(recv, &rel);
  }
}

void TestDriver::key(ComponentRef ref, int vk, int ks) {
  QWidget* w = forms_.widget(ref);
  if (!w) return;
  forms_.set_focus(ref);
  QWidget* recv = QApplication::focusWidget();
  if (!recv || (recv != w && !w->isAncestorOf(recv))) recv = typing_target(forms_, ref);
  QTest::keyClick(recv, static_cast<Qt::Key>(qt_key_of(vk)), mods_of(ks));
}

// Focus is not moved here: the focused widget gets the key if it belongs to the same top-level
// window, otherwise the window's widget does.
void TestDriver::key_to_window(int window, int vk) {
  QWidget* w = forms_.widget({window, 0});
  if (!w) return;
  QWidget* recv = QApplication::focusWidget();
  if (!recv || recv->window() != w->window()) recv = w;
  QTest::keyClick(recv, static_cast<Qt::Key>(qt_key_of(vk)));
}

void TestDriver::choose_menu(ComponentRef item) {
  QAction* a = forms_.menu_action(item);
  if (a && a->isEnabled() && a->isVisible()) a->trigger();
}

void TestDriver::click_toolbar(ComponentRef toolbar, int index) {
  QWidget* w = forms_.widget(toolbar);
  if (!w) return;
  int i = 0;
  for (QObject* o : w->children()) {
    auto* b = qobject_cast<QToolButton*>(o);
    if (!b) continue;
    // The index counts tool buttons alone, in child order, disabled ones included; a disabled
    // button at that index ends the search without a click.
    if (i++ == index) {
      if (b->isEnabled()) b->click();
      return;
    }
  }
}

void TestDriver::choose_tab(ComponentRef tabs, int page) {
  auto* t = qobject_cast<QTabWidget*>(forms_.widget(tabs));
  if (!t || page < 0 || page >= t->count() || !t->isTabVisible(page) || !t->isTabEnabled(page)) return;
  t->setCurrentIndex(page);
}

void TestDriver::choose_item(ComponentRef list, int index) {
  QWidget* w = forms_.widget(list);
  if (auto* cb = qobject_cast<QComboBox*>(w)) {
    if (index < 0 || index >= cb->count()) return;
    cb->setCurrentIndex(index);
    // setCurrentIndex does not emit `activated`, which Qt reserves for a user's choice, so it is
    // emitted by hand, even when the index was already current.
    emit cb->activated(index);
  } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
    if (index < 0 || index >= lw->count()) return;
    QListWidgetItem* item = lw->item(index);
    const QRect r = lw->visualItemRect(item);
    lw->scrollToItem(item);
    // The rectangle is taken again after scrolling, because it is in viewport coordinates and
    // scrolling moves the item.
    QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(item).center());
    (void)r;
  }
}

void TestDriver::scroll_to(ComponentRef bar, int position) {
  if (auto* s = qobject_cast<QAbstractSlider*>(forms_.widget(bar))) s->setValue(position);
}

void TestDriver::click_button(ComponentRef button) {
  if (auto* b = qobject_cast<QAbstractButton*>(forms_.widget(button)); b && b->isEnabled()) b->click();
}

namespace {

// Edits the cell as the user does, typing `text` over the old one.
bool edit_grid_cell(Forms& forms, ComponentRef grid, int row, int column, const QString& text, bool commit) {
  // A grid still standing in for its view hands over to it, as a double
  // click into it would.
  auto* t = qobject_cast<QTableView*>(forms.focus_widget(grid));
  if (!t || row < 0 || column < 0 || row >= t->model()->rowCount() || column >= t->model()->columnCount()) return false;
  t->setFocus(Qt::OtherFocusReason);
  const QModelIndex index = t->model()->index(row, column);
  t->setCurrentIndex(index);
  t->edit(index);
  // For a cell being edited, indexWidget returns its open editor; a cell that cannot be edited has
  // none, and the result is false.
  auto* editor = qobject_cast<QLineEdit*>(t->indexWidget(index));
  if (!editor) return false;
  editor->setText(text);
  QTest::keyClick(editor, commit ? Qt::Key_Return : Qt::Key_Escape);
  // The editor closes from a queued call.
  QApplication::processEvents();
  // True means that an editor opened and was ended, also after Escape; it does not say that the
  // model accepted the text.
  return true;
}

}  // namespace

bool TestDriver::edit_cell(ComponentRef grid, int row, int column, const Text& text, bool commit) {
  return edit_grid_cell(forms_, grid, row, column, to_qstring(text), commit);
}

bool TestDriver::edit_cell_utf8(ComponentRef grid, int row, int column, std::string_view text, bool commit) {
  return edit_grid_cell(forms_, grid, row, column, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                        commit);
}

void TestDriver::choose_tree_item(ComponentRef tree, int index) {
  auto* t = qobject_cast<QTreeWidget*>(forms_.widget(tree));
  if (!t) return;
  const int count = forms_.get_int(tree, Prop::item_count);
  if (index < 0 || index >= count) return;
  if (auto* tw = dynamic_cast<TreeWidget*>(t)) {
    tw->setCurrentItem(tw->order[static_cast<size_t>(index)]);
    return;
  }
  // Definition order is the tree's pre-order.
  QTreeWidgetItemIterator it(t);
  for (int i = 0; *it; ++it, ++i) {
    if (i == index) {
      t->setCurrentItem(*it);
      return;
    }
  }
}

void TestDriver::drag_splitter(ComponentRef bar, int position) {
  QWidget* w = forms_.widget(bar);
  if (!w) return;
  const bool vertical = w->height() > w->width();
  const int from = vertical ? w->x() : w->y();
  const int dx = vertical ? position - from : 0, dy = vertical ? 0 : position - from;
  // The press is at (1, 1) inside the bar, so adding the offset to the release point moves the bar
  // by just that much: from x = 200 to 150, dx is -50 and the release is at (-49, 1).
  drag(bar, 1, 1, 1 + dx, 1 + dy, 2);
}

void TestDriver::request_close(int window) {
  if (QWidget* w = forms_.widget({window, 0})) {
    if (w->isWindow()) {
      // close() sends a close event that the window may refuse; a window embedded in another is
      // closed through Forms instead.
      w->close();
      QApplication::processEvents();
    } else {
      forms_.close_window(window);
    }
  }
}

}  // namespace corvane::platform
