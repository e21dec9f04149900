/*
 * Shows a long text in the viewport of a plain text edit, doing the painting, caret, selection,
 * scrolling and keys itself. The view's place is a line and a row within it, which the scroll bar
 * mirrors as a number of rows; the selection lies between anchor_ and position_, and the caret is
 * at position_. Lines are laid out as they are needed, which can change the count of rows: paint()
 * reports that to its caller, and sync_bar() brings the bar up to date. The mouse, key and timer
 * handlers work on the same state, and the timers deliver their events to the box.
 */
#include "platform/controls/long_text_view.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextLine>
#include <QTimerEvent>

#include <algorithm>

namespace corvane::platform {

// A row is what wrapping shows, a line is what the line ends in the text divide; an unwrapped line
// is one row.
enum class LongTextView::Move {
  next_char,
  previous_char,
  next_word,
  previous_word,
  next_row,
  previous_row,
  row_start,
  row_end,
  line_start,
  line_end,
  text_start,
  text_end,
  next_page,
  previous_page,
};

namespace {

// The height of row `row` of a laid-out line: to the next row, or to the
// line's end.
qreal row_height(const QTextLayout& layout, int row) {
  // Taken from the places of the rows, as a negative leading makes the step to the next row differ
  // from the row's own height.
  const qreal top = layout.lineAt(row).y();
  return (row + 1 < layout.lineCount() ? layout.lineAt(row + 1).y() : layout.boundingRect().bottom()) - top;
}

// The word of `line` around `at`, as a double click selects it.
std::pair<qsizetype, qsizetype> word_around(const QString& line, qsizetype at) {
  // In "ab cd" the place 1 gives 0 to 2. At 5, the end, there is no next boundary, so the word
  // before is taken: 3 to 5. The finder is put back each time because every search moves it.
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, line);
  words.setPosition(at);
  qsizetype from = words.isAtBoundary() ? at : words.toPreviousBoundary();
  words.setPosition(at);
  qsizetype to = words.toNextBoundary();
  if (to < 0) {
    to = at;
    words.setPosition(at);
    from = words.toPreviousBoundary();
  }
  return {std::max<qsizetype>(from, 0), to};
}

}  // namespace

// The format is set at once, so that any layout made later has the box's font and width. The box
// is held by reference and must outlive the view.
LongTextView::LongTextView(QPlainTextEdit& box, QString text) : box_(box), text_(std::move(text)) { update_format(); }

QString LongTextView::selected() const {
  // The anchor lies after the caret when the selection was made backwards.
  const qsizetype from = std::min(anchor_, position_);
  return text_.text().mid(from, std::max(anchor_, position_) - from);
}

// The caret goes to the end of the text, but the view does not scroll to it.
void LongTextView::select_all() {
  anchor_ = 0;
  position_ = text_.text().size();
  show_caret(true);
}

void LongTextView::copy() const {
  if (has_selection()) QApplication::clipboard()->setText(selected());
}

// Setting the format drops every layout and counts each line as one row again, so this is also
// what a change of width needs.
void LongTextView::update_format() {
  const QTextDocument& document = *box_.document();
  text_.set_format({document.defaultFont(), document.defaultTextOption(), qreal(box_.viewport()->width()),
                    document.documentMargin(), box_.viewport()});
}

void LongTextView::relayout() {
  update_format();
  // The top line may wrap into fewer rows than before: row 4 of a line that now has three becomes
  // row 2.
  top_row_ = std::min(top_row_, text_.layout(top_line_).lineCount() - 1);
  // Below zero, no column is remembered, and the next move by rows or pages takes the caret's own.
  wanted_x_ = -1;
  box_.viewport()->update();
  sync_bar();
}

// --- scrolling ---------------------------------------------------------------

void LongTextView::sync_bar() {
  QScrollBar& bar = *box_.verticalScrollBar();
  if (box_.isVisible()) {
    // As many rows as show whole at the end: the last place of the top row.
    const qreal visible = box_.viewport()->height() - text_.format().margin - 1;
    qreal y = text_.format().margin;
    int from_bottom = 0;
    // Adds up the lines from the last one upwards until the viewport is full. This lays them out
    // and so corrects their rows, which is why the total is read only after the loop.
    for (int line = text_.lines() - 1; line >= 0; --line) {
      const QTextLayout& layout = text_.layout(line);
      y += layout.boundingRect().bottom();
      if (y > visible) {
        // The part of this line that does not fit is y - visible. With rows of 20 starting at 0,
        // 20 and 40, and 20 too much, the first row is skipped and the other two count.
        int row = 0;
        while (row < layout.lineCount() && layout.lineAt(row).naturalTextRect().top() < y - visible) ++row;
        from_bottom += layout.lineCount() - row;
        break;
      }
      from_bottom += layout.lineCount();
    }
    // With 100 rows of which the last 10 fit, the top row can go no further than 90.
    max_ = std::max(0, text_.rows() - from_bottom);
    page_ = from_bottom;
  } else {
    // A hidden box lays nothing out: the range goes to the last row, and the page is estimated
    // from the font's line spacing.
    max_ = std::max(0, text_.rows() - 1);
    const int spacing = box_.fontMetrics().lineSpacing();
    page_ = spacing != 0 ? box_.viewport()->height() / spacing : 0;
  }
  // After the text has become shorter in rows, the top is pulled back to the last place allowed.
  if (top_value() > max_) std::tie(top_line_, top_row_) = text_.at_row(max_);
  // The bar signals its changes, and scrolled() must not take these for scrolling. The range goes
  // before the value, as the bar limits a value to the range it has.
  syncing_ = true;
  bar.setRange(0, max_);
  bar.setPageStep(page_);
  bar.setSingleStep(1);
  bar.setValue(top_value());
  syncing_ = false;
}

// Tells whether the bar still has the range and value this view would give it; anything else that
// sets the bar makes this false.
bool LongTextView::bar_in_sync() const {
  const QScrollBar& bar = *box_.verticalScrollBar();
  return bar.minimum() == 0 && bar.maximum() == max_ && bar.value() == top_value();
}

void LongTextView::scrolled(int value) {
  const QScrollBar& bar = *box_.verticalScrollBar();
  // A value in a range other than this view's does not count rows of this text, so it is ignored.
  if (syncing_ || bar.minimum() != 0 || bar.maximum() != max_ || value == top_value()) return;
  std::tie(top_line_, top_row_) = text_.at_row(value);
  box_.viewport()->update();
}

void LongTextView::bar_action(int action) {
  // The box pages up its empty document by putting the bar at its top; the
  // page is the text's.
  if (action != QAbstractSlider::SliderPageStepSub) return;
  QScrollBar& bar = *box_.verticalScrollBar();
  // While an action is being reported the bar has not taken its new value yet, so the slider
  // position set here is the one it ends with. From 30 with a page of 12 that is 18.
  bar.setSliderPosition(std::max(before_action_ - bar.pageStep(), 0));
}

void LongTextView::set_top_value(int value) {
  // max_ is the one found by the last sync_bar(); rows counted since then do not widen the range
  // here.
  value = std::clamp(value, 0, max_);
  std::tie(top_line_, top_row_) = text_.at_row(value);
  QScrollBar& bar = *box_.verticalScrollBar();
  if (bar.value() != value) {
    syncing_ = true;
    bar.setValue(value);
    syncing_ = false;
  }
  box_.viewport()->update();
}

// How far the start of the top line lies above the viewport's edge. With rows of 20 and top row 2
// it is 40; at the very start of the text it is minus the margin, which moves the first line down
// by that much.
qreal LongTextView::top_offset() {
  qreal y = top_row_ > 0 ? text_.layout(top_line_).lineAt(top_row_ - 1).naturalTextRect().bottom() : 0;
  if (top_line_ == 0 && top_row_ == 0) y -= text_.format().margin;
  return y;
}

// Gives nothing for a line above the top line or one that starts below the viewport. The walk
// stops at the bottom edge, so asking for a distant line does not lay out everything before it.
// The answer can be negative for the top line, whose first rows may be scrolled away.
std::optional<qreal> LongTextView::line_y(int line) {
  if (line < top_line_) return std::nullopt;
  const qreal bottom = box_.viewport()->height();
  qreal y = -top_offset();
  for (int at = top_line_; at < line; ++at) {
    y += text_.height(at);
    if (y > bottom) return std::nullopt;
  }
  return y;
}

// --- painting ----------------------------------------------------------------

bool LongTextView::paint(const QRect& area) {
  QPainter painter(box_.viewport());
  const QPalette palette = box_.palette();
  painter.setPen(palette.text().color());
  // As the box keeps its right margin clear of a selection past a row's end.
  QRect rect = area;
  rect.setRight(std::min(rect.right(), box_.viewport()->width() - int(text_.format().margin) + 1));
  painter.setClipRect(rect);
  // Without the focus the selection takes the palette's inactive colours.
  const QPalette::ColorGroup group = box_.hasFocus() ? QPalette::Active : QPalette::Inactive;
  QTextCharFormat chosen;
  chosen.setBackground(palette.brush(group, QPalette::Highlight));
  chosen.setForeground(palette.brush(group, QPalette::HighlightedText));
  const qsizetype from = std::min(anchor_, position_), to = std::max(anchor_, position_);
  const qreal bottom = box_.viewport()->height();
  qreal y = -top_offset();
  int line = top_line_;
  for (; line < text_.lines() && y <= bottom; ++line) {
    QTextLayout& layout = text_.layout(line);
    const qreal height = layout.boundingRect().bottom();
    // Counting the line end puts a caret at the end of the line in this line, and lets a selection
    // of the line end alone show.
    const qsizetype start = text_.start(line), length = text_.end(line) - start + 1;  // with its line end
    // Lines outside the area to repaint are still measured, since the ones below need their
    // heights.
    if (y + height >= rect.top() && y <= rect.bottom()) {
      // A selection from 5 to 12 in a line that starts at 8 becomes a range from -3 with length 7.
      QList<QTextLayout::FormatRange> ranges;
      // As the box gives a line its part of the selection: from where the
      // selection starts, which may lie in a line before.
      if (from < start + length && to > start && to > from) ranges.append({int(from - start), int(to - from), chosen});
      layout.draw(&painter, QPointF(0, y), ranges, rect);
      if (caret_shown() && position_ >= start && position_ < start + length)
        layout.drawCursor(&painter, QPointF(0, y), int(position_ - start), 1);
    }
    y += height;
  }
  // `line` is one past the last line walked here, so the layouts on the screen are among those
  // kept.
  text_.keep_layouts_of(top_line_, line);
  return text_.take_rows_changed();
}

// --- the caret and the selection ----------------------------------------------

qsizetype LongTextView::position_at(QPointF point) {
  // Starts at the top line and walks up or down, so a point outside the viewport finds its line
  // too, as dragging past an edge needs. Above the text the answer is its start, below it the end.
  qreal y = -top_offset();
  int line = top_line_;
  if (point.y() < y) {
    while (line > 0 && point.y() < y) y -= text_.height(--line);
  } else {
    while (line + 1 < text_.lines()) {
      const qreal height = text_.height(line);
      if (y + height > point.y()) break;
      y += height;
      ++line;
    }
  }
  // As the box finds the place in a line of its document.
  const QTextLayout& layout = text_.layout(line);
  const qreal in = point.y() - y;
  int at = 0;
  for (int row = 0; row < layout.lineCount(); ++row) {
    const QTextLine r = layout.lineAt(row);
    const QRectF place = r.naturalTextRect();
    // A row below the point pulls the place back to its start, a row above pushes it on to its
    // end, and the row that holds the point decides by x and ends the search.
    if (place.top() > in) {
      at = std::min(at, r.textStart());
    } else if (place.bottom() <= in) {
      at = std::max(at, r.textStart() + r.textLength());
    } else {
      at = r.xToCursor(point.x());
      break;
    }
  }
  return std::min(text_.start(line) + at, text_.end(line));
}

qsizetype LongTextView::moved(qsizetype from, Move how) {
  const int line = text_.line_at(from);
  const qsizetype start = text_.start(line), end = text_.end(line);
  const int in = int(from - start);
  const bool last = line + 1 >= text_.lines();
  switch (how) {
    case Move::next_char:
    case Move::next_word:
      // A layout knows only its own line, so the step over a line end is made here: from the end
      // of a line to the start of the next. At the end of the text the caret stays.
      if (from >= end) return last ? from : text_.start(line + 1);
      return start + text_.layout(line).nextCursorPosition(
                         in, how == Move::next_word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
    case Move::previous_char:
    case Move::previous_word:
      // The same step backwards, from the start of a line to the end of the one before.
      if (from <= start) return line == 0 ? from : text_.end(line - 1);
      return start + text_.layout(line).previousCursorPosition(
                         in, how == Move::previous_word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
    case Move::next_row: return row_moved(from, 1);
    case Move::previous_row: return row_moved(from, -1);
    case Move::row_start: return start + text_.layout(line).lineForTextPosition(in).textStart();
    case Move::row_end: {
      const QTextLine row = text_.layout(line).lineForTextPosition(in);
      // In "hello world" broken after the space, the first row has six characters. Place 6 would
      // show at the start of the second row, so the step back below gives 5.
      qsizetype at = std::min(start + row.textStart() + row.textLength(), end);
      // A wrapped row ends before the space it broke at.
      if (row.lineNumber() + 1 < text_.layout(line).lineCount() && at > start && text_.text().at(at - 1).isSpace())
        --at;
      return at;
    }
    case Move::line_start: return start;
    case Move::line_end: return end;
    case Move::text_start: return 0;
    case Move::text_end: return text_.text().size();
    case Move::next_page: return page_moved(from, 1);
    case Move::previous_page: return page_moved(from, -1);
  }
  return from;
}

qsizetype LongTextView::row_moved(qsizetype from, int rows) {
  int line = text_.line_at(from);
  const int in = int(from - text_.start(line));
  const QTextLine now = text_.layout(line).lineForTextPosition(in);
  // The column is taken at the first move and kept for those that follow, so that passing a short
  // row does not lose it.
  if (wanted_x_ < 0) wanted_x_ = now.cursorToX(in);
  int row = now.lineNumber() + rows;
  // A negative row counts back from the end of the line above: from row 0 up into a line of three
  // rows, -1 becomes 2. In the first row of the text the caret stays where it is.
  while (row < 0) {
    if (line == 0) return from;
    row += text_.layout(--line).lineCount();
  }
  // Going down, the rows of this line are taken off before the next line is entered; past the last
  // row the caret stays.
  while (row >= text_.layout(line).lineCount()) {
    if (line + 1 >= text_.lines()) return from;
    row -= text_.layout(line++).lineCount();
  }
  return text_.start(line) + text_.layout(line).lineAt(row).xToCursor(wanted_x_);
}

qsizetype LongTextView::page_moved(qsizetype from, int direction) {
  // The view moves a page and the caret keeps its place on the screen;
  // where the view cannot move, the caret goes to the first or last row.
  ensure_visible(from);
  // This needs the caret's line on the screen, since caret_rect() is empty otherwise; hence the
  // call before it.
  const QRectF caret = caret_rect();
  if (wanted_x_ < 0) wanted_x_ = caret.x();
  const int before = top_value();
  // A page of no rows still moves by one.
  set_top_value(before + direction * std::max(page_, 1));
  qreal y = caret.center().y();
  if (top_value() == before) y = direction > 0 ? box_.viewport()->height() - 1 : 0;
  return position_at(QPointF(wanted_x_, y));
}

// With the anchor kept, the selection grows or shrinks to the new place; otherwise it is empty.
// Nothing scrolls here: callers that want the caret in sight call ensure_visible() as well.
void LongTextView::set_caret(qsizetype position, bool keep_anchor) {
  position_ = std::clamp(position, qsizetype(0), text_.text().size());
  if (!keep_anchor) anchor_ = position_;
  show_caret(true);
}

void LongTextView::ensure_visible(qsizetype position) {
  const int line = text_.line_at(position);
  const QTextLayout& layout = text_.layout(line);
  const QTextLine row = layout.lineForTextPosition(int(position - text_.start(line)));
  // Places are compared in rows of the whole text. A row above the view becomes the top row, which
  // is the shortest way to show it.
  const int target = text_.first_row(line) + row.lineNumber();
  if (target < top_value()) {
    set_top_value(target);
    return;
  }
  const qreal height = box_.viewport()->height();
  const std::optional<qreal> y = line_y(line);
  // The row is in sight down to its bottom edge, so the view stays still.
  if (y && *y + row.naturalTextRect().bottom() < height) return;
  // The row becomes the last shown: rows above it as long as they fit.
  int top_line = line, top_row = row.lineNumber();
  qreal used = row_height(layout, top_row);
  // In a viewport 100 high with rows of 20, five rows fit exactly; the sixth makes 120 and ends
  // the walk, which leaves the wanted row last.
  for (int l = line, r = top_row;;) {
    if (r > 0) {
      --r;
    } else if (l > 0) {
      r = text_.layout(--l).lineCount() - 1;
    } else {
      break;
    }
    used += row_height(text_.layout(l), r);
    if (used > height) break;
    top_line = l, top_row = r;
  }
  // The first row is asked for only now, because the line that no longer fitted was laid out too
  // and may have changed the count of rows above.
  set_top_value(text_.first_row(top_line) + top_row);
}

// A read-only box has a caret only if its text can be selected by the keyboard; without one, key()
// scrolls instead of moving.
bool LongTextView::has_caret() const {
  return !box_.isReadOnly() || (box_.textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

bool LongTextView::caret_shown() const { return caret_on_ && has_caret() && box_.hasFocus(); }

void LongTextView::show_caret(bool on) {
  caret_on_ = on;
  const int flash = QApplication::cursorFlashTime();
  // The flash time covers one showing and one hiding, so the timer takes half. Below 2 there is no
  // blinking and the caret stays on. Starting again at each move keeps the caret visible while it
  // travels.
  if (on && flash >= 2 && box_.hasFocus() && has_caret()) blink_.start(flash / 2, &box_);
  else blink_.stop();
  box_.viewport()->update();
}

// Empty when the caret's line does not start in the view or is above it.
QRectF LongTextView::caret_rect() {
  const int line = text_.line_at(position_);
  const std::optional<qreal> y = line_y(line);
  if (!y) return {};
  const int in = int(position_ - text_.start(line));
  const QTextLine row = text_.layout(line).lineForTextPosition(in);
  return {row.cursorToX(in), *y + row.y(), 1, row.height()};
}

// --- the mouse -----------------------------------------------------------------

void LongTextView::press(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  selecting_ = true;
  wanted_x_ = -1;
  // Only a double click starts this timer, so a press near it in time and place is the third
  // click.
  if (triple_.isActive() && (e->position() - triple_at_).manhattanLength() < QApplication::startDragDistance()) {
    // A third click takes the whole line, with its line end.
    triple_.stop();
    const int line = text_.line_at(position_);
    anchor_ = text_.start(line);
    // The last line has no line end to take, so the end is limited to the text's.
    position_ = std::min(text_.end(line) + 1, text_.text().size());
    show_caret(true);
    return;
  }
  // Shift must be the only modifier to extend the selection; with Control as well, a new one
  // begins.
  set_caret(position_at(e->position()), e->modifiers() == Qt::ShiftModifier);
  ensure_visible(position_);
}

void LongTextView::move(QMouseEvent* e) {
  if (!selecting_ || !(e->buttons() & Qt::LeftButton)) return;
  set_caret(position_at(e->position()), true);
  // Outside the viewport a timer goes on scrolling while the pointer rests. One already running is
  // left alone, as starting it at every move would put its next tick off.
  if (box_.viewport()->rect().contains(e->position().toPoint())) scroll_.stop();
  else if (!scroll_.isActive()) scroll_.start(100, &box_);
}

void LongTextView::release(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  selecting_ = false;
  scroll_.stop();
  QClipboard& clipboard = *QApplication::clipboard();
  // Only some platforms have this second clipboard, which takes a selection without a copy
  // command.
  if (has_selection() && clipboard.supportsSelection()) clipboard.setText(selected(), QClipboard::Selection);
}

void LongTextView::double_click(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const qsizetype at = position_at(e->position());
  const int line = text_.line_at(at);
  const qsizetype start = text_.start(line);
  const auto [from, to] = word_around(text_.text().mid(start, text_.end(line) - start), at - start);
  // The word was found within its line, so the line's start is added back.
  anchor_ = start + from;
  position_ = start + to;
  // Moving the pointer with the button still down does not change the selected word.
  selecting_ = false;
  triple_.start(QApplication::doubleClickInterval(), &box_);
  triple_at_ = e->position();
  show_caret(true);
}

void LongTextView::auto_scroll() {
  // As the box scrolls while a selection is dragged past its edge: the
  // farther out, the faster.
  const QPoint at = box_.viewport()->mapFromGlobal(QCursor::pos());
  const QRect visible = box_.viewport()->rect();
  set_caret(position_at(at), true);
  // The distance past the nearer edge, negative inside. In a viewport 100 high, a pointer at 120
  // gives 20.
  int delta = std::max(at.y() - visible.top(), visible.bottom() - at.y()) - visible.height();
  if (delta < 0) return;
  delta = std::max(delta, 7);
  // At the least distance of 7 the next step comes after 100 milliseconds, at 20 after 12.
  scroll_.start(4900 / (delta * delta), &box_);
  bar_touched();
  box_.verticalScrollBar()->triggerAction(at.y() < visible.center().y() ? QAbstractSlider::SliderSingleStepSub
                                                                        : QAbstractSlider::SliderSingleStepAdd);
  // The scrolling has put other text under the pointer, so the selection is extended again.
  set_caret(position_at(at), true);
}

// --- keys, focus, timers ------------------------------------------------------

bool LongTextView::key(QKeyEvent* e) {
  // These two come before the test for a caret, so they work in a box that only scrolls as well.
  if (e->matches(QKeySequence::SelectAll)) {
    select_all();
    return true;
  }
  if (e->matches(QKeySequence::Copy)) {
    copy();
    return true;
  }
  QScrollBar& bar = *box_.verticalScrollBar();
  if (!has_caret()) {
    // A read-only box scrolls by the keys, as the box does.
    const auto action = [&]() -> std::optional<QAbstractSlider::SliderAction> {
      const bool plain = e->modifiers() == Qt::NoModifier;
      if (e->key() == Qt::Key_Space)
        return e->modifiers() & Qt::ShiftModifier ? QAbstractSlider::SliderPageStepSub
                                                  : QAbstractSlider::SliderPageStepAdd;
      if (plain && e->key() == Qt::Key_Home) return QAbstractSlider::SliderToMinimum;
      if (plain && e->key() == Qt::Key_End) return QAbstractSlider::SliderToMaximum;
      if (e->matches(QKeySequence::MoveToPreviousPage)) return QAbstractSlider::SliderPageStepSub;
      if (e->matches(QKeySequence::MoveToNextPage)) return QAbstractSlider::SliderPageStepAdd;
      if (e->key() == Qt::Key_Up) return QAbstractSlider::SliderSingleStepSub;
      if (e->key() == Qt::Key_Down) return QAbstractSlider::SliderSingleStepAdd;
      return std::nullopt;
    }();
    // A key that means no scrolling is reported as not handled.
    if (!action) return false;
    bar_touched();
    bar.triggerAction(*action);
    return true;
  }
  struct KeyMove {
    QKeySequence::StandardKey key;
    Move move;
    bool select;
  };
  // Each move is listed twice, once alone and once selecting, which keeps the anchor. The first
  // entry that matches the key is taken.
  static constexpr KeyMove kMoves[] = {
      {QKeySequence::MoveToNextChar, Move::next_char, false},
      {QKeySequence::SelectNextChar, Move::next_char, true},
      {QKeySequence::MoveToPreviousChar, Move::previous_char, false},
      {QKeySequence::SelectPreviousChar, Move::previous_char, true},
      {QKeySequence::MoveToNextWord, Move::next_word, false},
      {QKeySequence::SelectNextWord, Move::next_word, true},
      {QKeySequence::MoveToPreviousWord, Move::previous_word, false},
      {QKeySequence::SelectPreviousWord, Move::previous_word, true},
      {QKeySequence::MoveToNextLine, Move::next_row, false},
      {QKeySequence::SelectNextLine, Move::next_row, true},
      {QKeySequence::MoveToPreviousLine, Move::previous_row, false},
      {QKeySequence::SelectPreviousLine, Move::previous_row, true},
      {QKeySequence::MoveToStartOfLine, Move::row_start, false},
      {QKeySequence::SelectStartOfLine, Move::row_start, true},
      {QKeySequence::MoveToEndOfLine, Move::row_end, false},
      {QKeySequence::SelectEndOfLine, Move::row_end, true},
      {QKeySequence::MoveToStartOfBlock, Move::line_start, false},
      {QKeySequence::SelectStartOfBlock, Move::line_start, true},
      {QKeySequence::MoveToEndOfBlock, Move::line_end, false},
      {QKeySequence::SelectEndOfBlock, Move::line_end, true},
      {QKeySequence::MoveToStartOfDocument, Move::text_start, false},
      {QKeySequence::SelectStartOfDocument, Move::text_start, true},
      {QKeySequence::MoveToEndOfDocument, Move::text_end, false},
      {QKeySequence::SelectEndOfDocument, Move::text_end, true},
      {QKeySequence::MoveToNextPage, Move::next_page, false},
      {QKeySequence::SelectNextPage, Move::next_page, true},
      {QKeySequence::MoveToPreviousPage, Move::previous_page, false},
      {QKeySequence::SelectPreviousPage, Move::previous_page, true},
  };
  for (const KeyMove& k : kMoves) {
    if (!e->matches(k.key)) continue;
    // Only moves by rows and pages keep the remembered column. From x 200 through a row that ends
    // at 50, the next long row puts the caret at 200 again.
    const bool keeps_x = k.move == Move::next_row || k.move == Move::previous_row || k.move == Move::next_page ||
                         k.move == Move::previous_page;
    if (!keeps_x) wanted_x_ = -1;
    set_caret(moved(position_, k.move), k.select);
    ensure_visible(position_);
    return true;
  }
  return false;
}

// Losing the focus hides the caret and stops its timer; gaining it shows the caret at once.
void LongTextView::focus_changed(bool in) { show_caret(in); }

bool LongTextView::timer(QTimerEvent* e) {
  if (e->timerId() == blink_.timerId()) {
    caret_on_ = !caret_on_;
    // Only the caret's own place is repainted, with a pixel more on each side.
    box_.viewport()->update(caret_rect().toAlignedRect().adjusted(-1, -1, 1, 1));
    return true;
  }
  if (e->timerId() == scroll_.timerId()) {
    auto_scroll();
    return true;
  }
  // The time for a third click is over, so the next press is an ordinary one.
  if (e->timerId() == triple_.timerId()) {
    triple_.stop();
    return true;
  }
  return false;
}

// Input methods are told of the caret's line as if it were the whole text, so places count from
// its start; only the absolute position counts from the start of the text.
QVariant LongTextView::input_query(Qt::InputMethodQuery query) {
  const int line = text_.line_at(position_);
  const qsizetype start = text_.start(line), end = text_.end(line);
  switch (query) {
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: return caret_rect();
    case Qt::ImCursorPosition: return int(position_ - start);
    // An anchor in another line is moved to the nearer end of this one: in a line from 10 to 20,
    // an anchor at 3 is reported as 0.
    case Qt::ImAnchorPosition: return int(std::clamp(anchor_, start, end) - start);
    case Qt::ImAbsolutePosition: return int(position_);
    case Qt::ImSurroundingText: return text_.text().mid(start, end - start);
    case Qt::ImTextBeforeCursor: return text_.text().mid(start, position_ - start);
    case Qt::ImTextAfterCursor: return text_.text().mid(position_, end - position_);
    case Qt::ImCurrentSelection: return selected();
    default: return {};
  }
}

}  // namespace corvane::platform
