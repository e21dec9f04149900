#include "platform/controls/edit_box.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBoundaryFinder>

#include "platform/controls/long_text_view.h"
#include "platform/qt_text.h"

namespace corvane::platform {

namespace {

// The widget keeps "\n"; the program sees CR LF. Each "\r" before a "\n"
// goes in one pass over the text, which a page-long text (the compile
// monitor's) feels against a replace of each line end in turn.
QString from_crlf(QString s) {
  qsizetype out = s.indexOf(u"\r\n");
  if (out < 0) return s;
  QChar* d = s.data();
  const qsizetype n = s.size();
  for (qsizetype i = out; i < n; ++i)
    if (d[i] != u'\r' || i + 1 == n || d[i + 1] != u'\n') d[out++] = d[i];
  s.truncate(out);
  return s;
}
QString to_crlf(QString s) {
  s.replace("\r\n", "\n");
  s.replace("\n", "\r\n");
  return s;
}

// Keeps a widget that is only ever rendered into pictures from painting
// itself: its window would keep a picture of its whole size, and a stand-in
// it is set up like may be 20000 pixels square.
class NoSelfPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::UpdateRequest || e->type() == QEvent::UpdateLater;
  }
};

// The hidden edit widgets that paint every stand-in, one single-line and
// one multi-line, set up like the one they paint at the time.
EditBoxWidget& painter_edit(bool multi) {
  static QPointer<EditBoxWidget> edits[2];
  static auto* no_self_paint = new NoSelfPaint;  // lives as long as the process
  QPointer<EditBoxWidget>& edit = edits[multi ? 1 : 0];
  if (!edit) {
    edit = new EditBoxWidget(nullptr);
    edit->set_multi_line(multi);
    edit->installEventFilter(no_self_paint);
    // Shown, though never on the screen: a hidden edit widget works out its
    // scroll range as if no line fitted.
    edit->setAttribute(Qt::WA_DontShowOnScreen);
    edit->show();
  }
  return *edit;
}

// The part of `text` a box of `size` can show: as many lines as fit, each
// cut after as many characters as the box has pixels across (no character
// is narrower than a pixel), a wrapped line after as many as fit in all its
// lines. `cut` tells whether anything was left out.
QString shown_part(const QString& text, QSize size, const QFontMetrics& metrics, bool wrapped, bool& cut) {
  const qsizetype lines = size.height() / std::max(1, metrics.lineSpacing()) + 2;
  const qsizetype across = size.width() + 2;
  const qsizetype per_line = wrapped ? lines * across : across;
  cut = false;
  if (text.size() <= per_line) return text;
  QString shown;
  qsizetype at = 0;
  for (qsizetype line = 0; line < lines && at <= text.size(); ++line) {
    qsizetype end = text.indexOf(u'\n', at);
    if (end < 0) end = text.size();
    if (line > 0) shown += u'\n';
    shown += QStringView(text).mid(at, std::min(end - at, per_line));
    cut = cut || end - at > per_line;
    at = end + 1;
  }
  cut = cut || at < text.size();
  return shown;
}

}  // namespace

bool long_unbreakable_run(const QString& text) {
  // Runs as long as a line of a wide box hold no danger; a run past this
  // is never text meant to be read.
  constexpr qsizetype kLongRun = 1000;
  if (text.size() <= kLongRun) return false;
  // A line may always break after a line end, so only a line longer than
  // a long run can hold one: the others are not looked into.
  const QStringView all(text);
  for (qsizetype from = 0; from < all.size();) {
    qsizetype to = all.indexOf(u'\n', from);
    to = to < 0 ? all.size() : to + 1;
    if (to - from > kLongRun) {
      const QStringView line = all.sliced(from, to - from);
      QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line.data(), line.size());
      qsizetype last = 0;
      for (qsizetype next = breaks.toNextBoundary(); next >= 0; next = breaks.toNextBoundary()) {
        if (next - last > kLongRun) return true;
        last = next;
      }
    }
    from = to;
  }
  return false;
}

EditBoxWidget::EditBoxWidget(QWidget* parent) : Ctl<QPlainTextEdit>(parent) {
  set_multi_line(false);
  QScrollBar* bar = verticalScrollBar();
  bar->installEventFilter(this);
  QObject::connect(bar, &QAbstractSlider::actionTriggered, this, [this](int action) {
    if (long_) long_->bar_action(action);
  });
  // A scroll bar set for the empty document by a step not run as the box's
  // own is set from the long text again.
  QObject::connect(bar, &QAbstractSlider::rangeChanged, this, [this] {
    if (!long_ || own_steps_ > 0 || long_->syncing() || long_->bar_in_sync()) return;
    QTimer::singleShot(0, this, [this] {
      if (long_) long_->sync_bar();
    });
  });
}

EditBoxWidget::~EditBoxWidget() = default;

template <typename Step>
void EditBoxWidget::own_step(Step&& step) {
  ++own_steps_;
  step();
  --own_steps_;
  if (long_ && own_steps_ == 0) long_->sync_bar();
}

void EditBoxWidget::lay_in(const QString& text, bool long_run) {
  drop_long();
  const QTextOption::WrapMode mode = long_run ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wordWrapMode() != mode) {
    // The old text goes first, so that it is not laid out again in the new mode.
    document()->clear();
    setWordWrapMode(mode);
  }
  // Through the document: the widget's own setPlainText formats every line
  // once more, which a page-long text (the compile monitor) feels.
  document()->setPlainText(text);
}

void EditBoxWidget::show_long(const QString& text) {
  pending_.reset();
  const QTextOption::WrapMode mode =
      long_unbreakable_run(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  own_step([&] {
    long_.reset();
    if (!document()->isEmpty()) document()->clear();
    if (wordWrapMode() != mode) setWordWrapMode(mode);
  });
  long_ = std::make_unique<LongTextView>(*this, text);
  long_->sync_bar();
  viewport()->update();
}

void EditBoxWidget::drop_long() {
  if (!long_) return;
  long_.reset();
  // The empty document's scroll bar, until the document sets its own.
  verticalScrollBar()->setRange(0, 0);
  viewport()->update();
}

void EditBoxWidget::make_editable() {
  if (!long_) return;
  const std::unique_ptr<LongTextView> view = std::move(long_);
  verticalScrollBar()->setRange(0, 0);
  {
    // The program wrote this text, earlier: no user's change to report.
    const QSignalBlocker quiet(this);
    lay_in(view->text(), long_unbreakable_run(view->text()));
    QTextCursor caret(document());
    caret.setPosition(static_cast<int>(view->anchor()));
    caret.setPosition(static_cast<int>(view->position()), QTextCursor::KeepAnchor);
    setTextCursor(caret);
  }
  // The document shows from the line that was at the top, at the same row.
  const auto [line, row] = view->top();
  const QTextBlock block = document()->findBlockByNumber(line);
  if (row > 0) document()->documentLayout()->blockBoundingRect(block);
  verticalScrollBar()->setValue(block.firstLineNumber() + row);
}

void EditBoxWidget::set_text(const QString& text, bool long_run) {
  pending_.reset();
  lay_in(text, long_run);
}

void EditBoxWidget::set_multi_line(bool on) {
  // A long text goes into the document before it stops wrapping.
  if (!on) make_editable();
  multi_ = on;
  own_step([&] { setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); });
  setVerticalScrollBarPolicy(on && scroll_bar_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void EditBoxWidget::set_scroll_bar(bool on) {
  scroll_bar_ = on;
  set_multi_line(multi_);
}

void EditBoxWidget::set_text(const QString& text) {
  // A short text costs nothing to lay in; it goes in at once.
  constexpr qsizetype kLongText = 64 * 1024;
  if (text.size() >= kLongText && !isVisible()) {
    drop_long();
    pending_ = text;
    return;
  }
  if (text.size() >= kLongText && multi_) {
    show_long(text);
    return;
  }
  pending_.reset();
  lay_in(text, long_unbreakable_run(text));
}

QString EditBoxWidget::text() const {
  if (long_) return long_->text();
  return pending_ ? *pending_ : toPlainText();
}

void EditBoxWidget::settle() {
  if (!pending_) return;
  const QString text = std::move(*pending_);
  pending_.reset();
  // The program wrote this text, earlier: no user's change to report.
  const QSignalBlocker quiet(this);
  if (multi_) show_long(text);
  else lay_in(text, long_unbreakable_run(text));
}

// --- the long text's events -----------------------------------------------------

namespace {

// Whether the box takes `e` as an edit of its text.
bool edits(QKeyEvent* e) {
  static constexpr QKeySequence::StandardKey kEdits[] = {
      QKeySequence::Delete,          QKeySequence::DeleteEndOfWord,          QKeySequence::DeleteStartOfWord,
      QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,       QKeySequence::Cut,
      QKeySequence::Paste,           QKeySequence::InsertParagraphSeparator, QKeySequence::InsertLineSeparator,
  };
  if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) return true;
  for (const QKeySequence::StandardKey k : kEdits)
    if (e->matches(k)) return true;
  const QString typed = e->text();
  return !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == u'\t');
}

}  // namespace

void EditBoxWidget::keyPressEvent(QKeyEvent* e) {
  if (!multi_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    e->ignore();
    return;
  }
  if (long_) {
    if (long_->key(e)) {
      e->accept();
      return;
    }
    // Nothing to undo: the text was set, not edited.
    if (!isReadOnly() && (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))) {
      e->accept();
      return;
    }
    if (isReadOnly() || !edits(e)) {
      e->ignore();
      return;
    }
    make_editable();
  }
  QPlainTextEdit::keyPressEvent(e);
}

void EditBoxWidget::showEvent(QShowEvent* e) {
  settle();
  own_step([&] { QPlainTextEdit::showEvent(e); });
}

void EditBoxWidget::paintEvent(QPaintEvent* e) {
  if (!long_) {
    QPlainTextEdit::paintEvent(e);
    return;
  }
  // Rows that wrapped as they were laid out change the scroll bar's range.
  if (long_->paint(e->rect()))
    QTimer::singleShot(0, this, [this] {
      if (long_) long_->sync_bar();
    });
}

void EditBoxWidget::resizeEvent(QResizeEvent* e) {
  own_step([&] { QPlainTextEdit::resizeEvent(e); });
  if (long_ && e->oldSize().width() != e->size().width()) long_->relayout();
}

void EditBoxWidget::changeEvent(QEvent* e) {
  own_step([&] { QPlainTextEdit::changeEvent(e); });
  if (long_ && (e->type() == QEvent::FontChange || e->type() == QEvent::ApplicationFontChange)) long_->relayout();
}

void EditBoxWidget::scrollContentsBy(int dx, int dy) {
  if (!long_) {
    QPlainTextEdit::scrollContentsBy(dx, dy);
    return;
  }
  if (own_steps_ == 0) long_->scrolled(verticalScrollBar()->value());
}

void EditBoxWidget::mousePressEvent(QMouseEvent* e) {
  // A middle click pastes the selection of the system, an edit.
  if (long_ && e->button() == Qt::MiddleButton && !isReadOnly() && QApplication::clipboard()->supportsSelection())
    make_editable();
  if (!long_) {
    Ctl<QPlainTextEdit>::mousePressEvent(e);
    return;
  }
  long_->press(e);
  e->accept();
}

void EditBoxWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!long_) {
    Ctl<QPlainTextEdit>::mouseMoveEvent(e);
    return;
  }
  long_->move(e);
  e->accept();
}

void EditBoxWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (!long_) {
    Ctl<QPlainTextEdit>::mouseReleaseEvent(e);
    return;
  }
  long_->release(e);
  e->accept();
}

void EditBoxWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!long_) {
    Ctl<QPlainTextEdit>::mouseDoubleClickEvent(e);
    return;
  }
  long_->double_click(e);
  e->accept();
}

void EditBoxWidget::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  if (long_) long_->focus_changed(true);
}

void EditBoxWidget::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  if (long_) long_->focus_changed(false);
}

void EditBoxWidget::timerEvent(QTimerEvent* e) {
  if (long_ && long_->timer(e)) return;
  QPlainTextEdit::timerEvent(e);
}

void EditBoxWidget::inputMethodEvent(QInputMethodEvent* e) {
  if (long_) {
    if (e->preeditString().isEmpty() && e->commitString().isEmpty()) {
      e->accept();
      return;
    }
    make_editable();
  }
  QPlainTextEdit::inputMethodEvent(e);
}

QVariant EditBoxWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (long_) {
    const QVariant answer = long_->input_query(query);
    if (answer.isValid()) return answer;
  }
  return QPlainTextEdit::inputMethodQuery(query);
}

void EditBoxWidget::dragEnterEvent(QDragEnterEvent* e) {
  // A drop is an edit.
  if (long_ && !isReadOnly() && e->mimeData()->hasText()) make_editable();
  if (long_) {
    e->ignore();
    return;
  }
  QPlainTextEdit::dragEnterEvent(e);
}

bool EditBoxWidget::eventFilter(QObject* watched, QEvent* e) {
  if (long_ && watched == verticalScrollBar()) long_->bar_touched();
  return QPlainTextEdit::eventFilter(watched, e);
}

void EditBoxWidget::contextMenuEvent(QContextMenuEvent* e) {
  if (!long_) {
    QPlainTextEdit::contextMenuEvent(e);
    return;
  }
  show_long_text_menu(e);
}

void EditBoxWidget::show_long_text_menu(QContextMenuEvent* e) {
  // The box's own menu, its items working on the long text: copying and
  // selecting all as it shows, the edits on the document laid in first.
  std::unique_ptr<QMenu> own(createStandardContextMenu());
  if (!own) return;
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool chosen = long_->has_selection();
  for (QAction* item : own->actions()) {
    if (item->isSeparator()) {
      menu->addSeparator();
      continue;
    }
    QAction* a = menu->addAction(item->icon(), item->text());
    const QString name = item->objectName();
    a->setObjectName(name);
    a->setEnabled(item->isEnabled());
    if (name == u"edit-copy") {
      a->setEnabled(chosen);
      QObject::connect(a, &QAction::triggered, this, [this] { long_ ? long_->copy() : copy(); });
    } else if (name == u"select-all") {
      a->setEnabled(!long_->text().isEmpty());
      QObject::connect(a, &QAction::triggered, this, [this] { long_ ? long_->select_all() : selectAll(); });
    } else if (name == u"edit-cut" || name == u"edit-delete") {
      a->setEnabled(chosen);
      const bool cut_it = name == u"edit-cut";
      QObject::connect(a, &QAction::triggered, this, [this, cut_it] {
        make_editable();
        if (cut_it) cut();
        else textCursor().removeSelectedText();
      });
    } else if (name == u"edit-paste") {
      QObject::connect(a, &QAction::triggered, this, [this] {
        make_editable();
        paste();
      });
    }
  }
  // A menu asked for by the keyboard comes up at the caret.
  QPoint at = e->globalPos();
  const QRectF caret = long_->input_query(Qt::ImCursorRectangle).toRectF();
  if (e->reason() == QContextMenuEvent::Keyboard && caret.isValid())
    at = viewport()->mapToGlobal(caret.center().toPoint());
  menu->popup(at);
}

QImage EditFace::draw_picture(const QRect& part) {
  EditBoxWidget& v = painter_edit(multi);
  v.setReadOnly(read_only);
  if (v.scroll_bar() != scroll_bar) v.set_scroll_bar(scroll_bar);
  // Only what the box shows of the text, broken into lines as the whole
  // text is; dressed after it, so that its scroll bars follow the text.
  bool cut = false;
  const QString shown = shown_part(text, size(), fontMetrics(), multi, cut);
  v.set_text(shown, long_unbreakable_run(text));
  dress_painter(v);
  // Rendered into a picture: a painter already open on this widget is not
  // one another widget can render into.
  QImage picture = empty_picture(part);
  v.render(&picture, QPoint(), QRegion(part), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  // Text that overflows scrolls under the wheel (a multi-line box shows a
  // scroll bar): the real widget takes over before the user can reach it.
  const bool overflows = cut || v.verticalScrollBar()->maximum() > 0 || v.horizontalScrollBar()->maximum() > 0;
  hand_over_when_reached([overflows] { return overflows; });
  return picture;
}

void EditBoxControl::build(const BuildContext& ctx) {
  // A copy starts as a stand-in; an edit box of the program's own windows
  // is a real one from the start.
  if (!ctx.def) {
    face_ = new EditFace(ctx.parent);
    face_->setCursor(Qt::IBeamCursor);
    face_->multi = kind == ControlKind::rich_edit;
    face_->on_overflow = [this] { edit(); };
    set_widget(face_);
    return;
  }
  auto* e = new EditBoxWidget(ctx.parent);
  if (kind == ControlKind::rich_edit || ctx.def->multi_line) e->set_multi_line(true);
  if (ctx.def->read_only) e->setReadOnly(true);
  e->set_text(ctx.caption());
  QObject::connect(e, &QPlainTextEdit::textChanged, &host(), [ev = events()] {
    if (ev.user()) ev.raise(EventKind::text_changed);
  });
  set_widget(e);
}

QWidget* EditBoxControl::focus_widget() const {
  // Whoever takes the widget sees its whole text.
  EditBoxWidget* e = edit();
  e->settle();
  return e;
}

EditBoxWidget* EditBoxControl::edit() const {
  if (EditBoxWidget* e = built()) return e;
  // The stand-in hands over to a real widget in its place, with its text,
  // switches, colours, font and focus policy.
  EditFace* f = face_;
  auto* e = new EditBoxWidget(f);
  e->set_scroll_bar(f->scroll_bar);
  e->set_multi_line(f->multi);
  e->setReadOnly(f->read_only);
  // At its size before the text comes, which is laid out once.
  e->setGeometry(f->rect());
  e->set_text(f->text);
  f->text.clear();
  f->real = e;
  f->unsetCursor();
  QObject::connect(e, &QPlainTextEdit::textChanged, &host(), [ev = events()] {
    if (ev.user()) ev.raise(EventKind::text_changed);
  });
  e->setMouseTracking(true);
  e->viewport()->setMouseTracking(true);
  auto* self = const_cast<EditBoxControl*>(this);
  if (pointer != 0) e->setCursor(cursor_shape(pointer));
  if (selects_only) self->set_selects_only(true);
  fill_background_by_hand(e);
  e->show();
  host().adopt(*self);
  return e;
}

std::vector<QObject*> EditBoxControl::event_objects() const {
  std::vector<QObject*> out = Control::event_objects();
  if (EditBoxWidget* e = face_ ? built() : nullptr) {
    out.push_back(e);
    out.push_back(e->viewport());
  }
  return out;
}

void EditBoxControl::release() {
  if (face_) face_->on_overflow = nullptr;
  Control::release();
}

void EditBoxControl::release_with_window() {
  if (face_) face_->on_overflow = nullptr;
}

int EditBoxControl::get_int(Prop p) const {
  const EditBoxWidget* e = built();
  switch (p) {
    case Prop::multi_line: return (e ? e->multi_line() : face_->multi) ? 1 : 0;
    case Prop::read_only: return (e ? e->isReadOnly() : face_->read_only) ? 1 : 0;
    case Prop::scroll_bar: return (e ? e->scroll_bar() : face_->scroll_bar) ? 1 : 0;
    default: return Control::get_int(p);
  }
}

void EditBoxControl::set_int(Prop p, int v) {
  EditBoxWidget* e = built();
  switch (p) {
    case Prop::multi_line:
      if (e) e->set_multi_line(v != 0);
      else face_->multi = v != 0, face_->forget_picture();
      return;
    case Prop::read_only:
      if (e) e->setReadOnly(v != 0);
      else face_->read_only = v != 0, face_->forget_picture();
      return;
    case Prop::scroll_bar:
      if (e) e->set_scroll_bar(v != 0);
      else face_->scroll_bar = v != 0, face_->forget_picture();
      return;
    case Prop::mouse_pointer:
      // A stand-in shows the text's I-beam, as the real widget's text area
      // does whatever pointer the box has.
      Control::set_int(p, v);
      if (face_ && !e) face_->setCursor(Qt::IBeamCursor);
      return;
    default: Control::set_int(p, v);
  }
}

std::optional<Text> EditBoxControl::caption(bool strict) const {
  if (const EditBoxWidget* e = built()) return text_out(to_crlf(e->text()), strict);
  return text_out(to_crlf(face_->text), strict);
}

std::string EditBoxControl::unstorable_in(Prop p) const {
  if (p != Prop::caption) return {};
  const EditBoxWidget* e = built();
  return unstorable_character(e ? e->text() : face_->text);
}

bool EditBoxControl::set_caption(const Text&, const QString& q) {
  if (EditBoxWidget* e = built()) {
    e->set_text(from_crlf(q));
    return true;
  }
  face_->text = from_crlf(q);
  face_->forget_picture();
  return true;
}

void EditBoxControl::copy_own(const Control& tmpl) {
  const auto& t = static_cast<const EditBoxControl&>(tmpl);
  const bool multi = t.get_int(Prop::multi_line) != 0, read_only = t.get_int(Prop::read_only) != 0,
             scroll_bar = t.get_int(Prop::scroll_bar) != 0;
  const QString text = t.built() ? t.built()->text() : t.face_->text;
  if (EditBoxWidget* e = built()) {
    e->set_scroll_bar(scroll_bar);
    e->set_multi_line(multi);
    e->setReadOnly(read_only);
    e->set_text(text);
    return;
  }
  face_->multi = multi;
  face_->read_only = read_only;
  face_->scroll_bar = scroll_bar;
  face_->text = text;
  face_->forget_picture();
}

}  // namespace corvane::platform
