// How a multi-line edit box shows a long text without laying it into its
// document (see long_text.h): it paints the rows on the screen, scrolls
// them with the box's own scroll bar as the box scrolls its document's, and
// keeps a caret and a selection that the mouse and the keys move, copy and
// select all, as the box does. Editing is the box's own: its owner lays the
// text into the document first, at the caret and the place shown here.
#pragma once

#include <QBasicTimer>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

#include "platform/controls/long_text.h"

class QKeyEvent;
class QMouseEvent;
class QPlainTextEdit;
class QTimerEvent;

namespace corvane::platform {

class LongTextView {
 public:
  // `text` with "\n" line ends.
  LongTextView(QPlainTextEdit& box, QString text);

  const QString& text() const { return text_.text(); }
  qsizetype anchor() const { return anchor_; }
  qsizetype position() const { return position_; }
  // The line at the top of the box and its row there.
  std::pair<int, int> top() const { return {top_line_, top_row_}; }
  bool has_selection() const { return anchor_ != position_; }
  QString selected() const;
  void select_all();
  void copy() const;

  // The box's width, font or wrapping changed: the lines are laid out anew.
  void relayout();
  // Sets the scroll bar from the text's rows, as the box sets it from its
  // document's rows.
  void sync_bar();
  bool bar_in_sync() const;
  bool syncing() const { return syncing_; }
  // The scroll bar moved; a move of the bar while it is not set from the
  // text is the box's own (its empty document's) and changes nothing.
  void scrolled(int value);
  // Something reaches the scroll bar: the place before its action.
  void bar_touched() { before_action_ = top_value(); }
  // The scroll bar's action, after the box took it for its empty document.
  void bar_action(int action);

  // Paints the rows in `rect`; true when laying them out changed the count
  // of rows (the scroll bar is then set again).
  bool paint(const QRect& rect);
  void press(QMouseEvent* e);
  void move(QMouseEvent* e);
  void release(QMouseEvent* e);
  void double_click(QMouseEvent* e);
  // Takes a key that moves the caret or the view, copies or selects all;
  // false for any other key (an edit, or one the box leaves).
  bool key(QKeyEvent* e);
  void focus_changed(bool in);
  // Whether the timer was the view's own.
  bool timer(QTimerEvent* e);
  // What an input method asks of the caret's line; an invalid answer for
  // what the box answers itself.
  QVariant input_query(Qt::InputMethodQuery query);

 private:
  enum class Move;
  int top_value() const { return text_.first_row(top_line_) + top_row_; }
  void set_top_value(int value);
  qreal top_offset();
  // Where line `line` is drawn in the viewport, if it is on it.
  std::optional<qreal> line_y(int line);
  qsizetype position_at(QPointF point);
  qsizetype moved(qsizetype from, Move how);
  qsizetype row_moved(qsizetype from, int rows);
  qsizetype page_moved(qsizetype from, int direction);
  void set_caret(qsizetype position, bool keep_anchor);
  void ensure_visible(qsizetype position);
  void show_caret(bool on);
  QRectF caret_rect();
  void auto_scroll();
  void update_format();
  // Whether the box shows a caret the keys move (not read-only).
  bool has_caret() const;
  bool caret_shown() const;

  QPlainTextEdit& box_;
  LongText text_;
  int top_line_ = 0, top_row_ = 0;
  int max_ = 0, page_ = 1;
  bool syncing_ = false;
  int before_action_ = 0;
  qsizetype anchor_ = 0, position_ = 0;
  qreal wanted_x_ = -1;  // the caret's place across, kept as it goes up and down
  bool selecting_ = false, caret_on_ = false;
  QBasicTimer blink_, scroll_, triple_;
  QPointF triple_at_;
};

}  // namespace corvane::platform
