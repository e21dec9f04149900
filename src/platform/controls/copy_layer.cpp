#include "platform/controls/copy_layer.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <utility>

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

namespace corvane::platform {

namespace {

// How far a box grows beyond the copy that widened it, so that a copy
// dragged across its edge does not move the layer on every step.
constexpr int kSlack = 128;

bool is_copy_layer(const QObject* o) { return dynamic_cast<const CopyLayer*>(o) != nullptr; }

// The same pointer: the same shape, and for a picture the same picture.
bool same_pointer(const QCursor& a, const QCursor& b) {
  if (a.shape() != b.shape()) return false;
  if (a.shape() != Qt::BitmapCursor) return true;
  return a.pixmap().cacheKey() == b.pixmap().cacheKey() && a.hotSpot() == b.hotSpot();
}

// An event handed on to the widget beneath, at that widget's place: it
// keeps the origin of the event it hands on, so the user's own event is
// delivered as the user's, as it would have been had the toolkit found the
// target itself (a press gives the focus, a wheel goes on to the parents).
// Made anew by the program, it would count as the program's.
template <typename E>
class HandedOn : public E {
 public:
  template <typename... Args>
  explicit HandedOn(const QEvent& original, Args&&... args) : E(std::forward<Args>(args)...) {
    const bool accepted = this->isAccepted();
    QEvent::operator=(original);  // the event's own flags, its origin among them
    this->setAccepted(accepted);
  }
};

void deliver(QWidget* target, QEvent& e) { QCoreApplication::instance()->notify(target, &e); }

}  // namespace

CopyLayer::CopyLayer(QWidget* host) : QWidget(host) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

CopyLayer* CopyLayer::for_new_copy(QWidget* host) {
  CopyLayer* newest = nullptr;
  {
    const QObjectList& kids = host->children();
    for (qsizetype i = kids.size() - 1; i >= 0 && !newest; --i) {
      auto* layer = dynamic_cast<CopyLayer*>(kids[i]);
      if (layer && !layer->dying_) newest = layer;
    }
  }
  if (newest && newest->copies_ < kCopies) return newest;
  auto* layer = new CopyLayer(host);
  if (newest) {
    // Right above the newest layer: below whatever was raised above it.
    const QObjectList& kids = host->children();
    for (qsizetype i = kids.indexOf(newest) + 1; i < kids.size(); ++i) {
      auto* w = qobject_cast<QWidget*>(kids[i]);
      if (w && w != layer && !w->isWindow()) {
        layer->stackUnder(w);
        break;
      }
    }
  }
  layer->show();
  return layer;
}

void CopyLayer::took_copy() { ++copies_; }

void CopyLayer::copy_gone() {
  if (--copies_ > 0 || going_whole_) return;
  dying_ = true;
  hide();  // its copies are hidden already
  retire_widget(this);
}

namespace {

std::deque<QPointer<QWidget>>& retired() {
  static auto* widgets = new std::deque<QPointer<QWidget>>;
  return *widgets;
}

// How long one idle turn may spend deleting.
constexpr std::chrono::milliseconds kDeletingTurn{4};

void delete_some_retired() {
  const auto start = std::chrono::steady_clock::now();
  std::deque<QPointer<QWidget>>& widgets = retired();
  while (!widgets.empty() && std::chrono::steady_clock::now() - start < kDeletingTurn) {
    QPointer<QWidget> w = widgets.front();
    widgets.pop_front();
    delete w.data();  // a widget already gone with its parent is null
  }
  if (!widgets.empty()) QTimer::singleShot(0, QCoreApplication::instance(), delete_some_retired);
}

}  // namespace

void retire_widget(QWidget* w) {
  std::deque<QPointer<QWidget>>& widgets = retired();
  if (widgets.empty() && QCoreApplication::instance())
    QTimer::singleShot(0, QCoreApplication::instance(), delete_some_retired);
  widgets.emplace_back(w);
}

size_t retired_widget_count() { return retired().size(); }

void delete_retired_widgets() {
  std::deque<QPointer<QWidget>>& widgets = retired();
  while (!widgets.empty()) {
    QPointer<QWidget> w = widgets.front();
    widgets.pop_front();
    delete w.data();
  }
}

void CopyLayer::place(QWidget* copy, const QRect& rect) {
  const QRect box = geometry();
  const QRect needed(rect.topLeft(), QSize(std::max(1, rect.width()), std::max(1, rect.height())));
  // A hidden copy is fitted when it is shown: a new copy is placed, sized
  // and only then shown, and its passing places must not widen the box.
  if ((placed_ && box.contains(needed)) || copy->isHidden()) {
    copy->setGeometry(rect.translated(-box.topLeft()));
    return;
  }
  // The box around every copy at its place, the one being placed at its new
  // one; a copy that only passed through a place (a new copy made where its
  // template stands) no longer widens it.
  QRect tight = needed;
  for (QObject* o : children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w != copy && !w->isHidden()) tight |= w->geometry().translated(box.topLeft());
  }
  if (placed_) {
    if (needed.left() < box.left()) tight.setLeft(tight.left() - kSlack);
    if (needed.top() < box.top()) tight.setTop(tight.top() - kSlack);
    if (needed.right() > box.right()) tight.setRight(tight.right() + kSlack);
    if (needed.bottom() > box.bottom()) tight.setBottom(tight.bottom() + kSlack);
  }
  placed_ = true;
  const QPoint shift = box.topLeft() - tight.topLeft();
  if (!shift.isNull()) {
    for (QObject* o : children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && w != copy) w->move(w->pos() + shift);
    }
  }
  setGeometry(tight);
  copy->setGeometry(rect.translated(-tight.topLeft()));
}

namespace {

int copy_events_under_way = 0;

}  // namespace

CopyEventScope::CopyEventScope() { ++copy_events_under_way; }
CopyEventScope::~CopyEventScope() { --copy_events_under_way; }
bool CopyEventScope::any() { return copy_events_under_way > 0; }

bool CopyLayer::event(QEvent* e) {
  const CopyEventScope scope;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (pass_mouse_down(static_cast<QMouseEvent*>(e))) return true;
      e->ignore();  // on to the host, as from its own area
      return false;
    case QEvent::Wheel:
      if (pass_wheel_down(static_cast<QWheelEvent*>(e))) return true;
      e->ignore();
      return false;
    default: return QWidget::event(e);
  }
}

bool CopyLayer::pass_mouse_down(QMouseEvent* e) {
  const QPoint here = e->position().toPoint();
  // Coming up from one of this layer's own copies, which did not take it:
  // the host's, as for a copy placed on the host directly.
  if (childAt(here)) return false;
  const QEvent::Type type = e->type();
  const bool starts = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  const bool follows_press = !starts && (e->buttons() != Qt::NoButton || type == QEvent::MouseButtonRelease);
  // The moves and the release of a press go where the press went.
  QWidget* target = follows_press ? pressed_.data() : widget_beneath(mapToParent(here));
  if (starts) pressed_ = target;
  if (type == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton) pressed_ = nullptr;
  if (!target) {
    if (type == QEvent::MouseMove && !follows_press) show_pointer_of(nullptr);
    return false;
  }
  QPointer<QWidget> alive(target);
  HandedOn<QMouseEvent> passed(*e, type, target->mapFromGlobal(e->globalPosition()), e->scenePosition(),
                               e->globalPosition(), e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
  deliver(target, passed);
  if (type == QEvent::MouseMove && !follows_press) show_pointer_of(alive.data());
  return true;
}

bool CopyLayer::pass_wheel_down(QWheelEvent* e) {
  const QPoint here = e->position().toPoint();
  if (childAt(here)) return false;
  QWidget* target = widget_beneath(mapToParent(here));
  if (!target) return false;
  HandedOn<QWheelEvent> passed(*e, target->mapFromGlobal(e->globalPosition()), e->globalPosition(), e->pixelDelta(),
                               e->angleDelta(), e->buttons(), e->modifiers(), e->phase(), e->inverted(), e->source(),
                               e->pointingDevice());
  deliver(target, passed);
  return true;
}

QWidget* CopyLayer::widget_beneath(QPoint point) const {
  const QWidget* host = parentWidget();
  if (!host) return nullptr;
  const QObjectList& kids = host->children();
  for (qsizetype i = kids.indexOf(const_cast<CopyLayer*>(this)) - 1; i >= 0; --i) {
    auto* w = qobject_cast<QWidget*>(kids[i]);
    if (!w || w->isWindow() || w->isHidden() || w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
    if (!w->geometry().contains(point)) continue;
    const QPoint inside = point - w->pos();
    if (is_copy_layer(w)) {
      if (QWidget* hit = w->childAt(inside)) return hit;
      continue;  // that layer's box has no copy here either
    }
    if (QWidget* hit = w->childAt(inside)) return hit;
    return w;
  }
  return nullptr;
}

void CopyLayer::show_pointer_of(QWidget* target) {
  // The pointer the target shows: its own or that of the nearest widget
  // around it that set one, up to the host (whose pointer the layer shows
  // by setting none).
  const QWidget* from = nullptr;
  for (const QWidget* w = target; w && w != parentWidget(); w = w->parentWidget()) {
    if (!is_copy_layer(w) && w->testAttribute(Qt::WA_SetCursor)) {
      from = w;
      break;
    }
  }
  if (!from) {
    if (testAttribute(Qt::WA_SetCursor)) unsetCursor();
    return;
  }
  if (testAttribute(Qt::WA_SetCursor) && same_pointer(cursor(), from->cursor())) return;
  setCursor(from->cursor());
}

// --- backgrounds filled by hand ----------------------------------------------

namespace {

constexpr char kHandFill[] = "corvane_hand_fill";

// Fills the background of a widget that fills by hand before the widget
// paints, as the toolkit's own fill would.
class HandFill : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w->property(kHandFill).toBool()) {
      QPainter p(w);
      p.fillRect(static_cast<QPaintEvent*>(e)->rect(), w->palette().brush(w->backgroundRole()));
    }
    return false;
  }
};

HandFill& hand_fill() {
  static auto* filter = new HandFill;  // lives as long as the process
  return *filter;
}

void fill_by_hand(QWidget* w) {
  if (fills_background_by_hand(w)) return;
  const bool fill = w->autoFillBackground();
  w->setAutoFillBackground(false);
  w->setAttribute(Qt::WA_OpaquePaintEvent, false);
  w->setProperty(kHandFill, fill);
  w->installEventFilter(&hand_fill());
}

}  // namespace

void fill_background_by_hand(QWidget* root) {
  fill_by_hand(root);
  for (QWidget* w : root->findChildren<QWidget*>())
    if (!w->isWindow()) fill_by_hand(w);
}

bool fills_background_by_hand(const QWidget* w) { return w->property(kHandFill).isValid(); }

void set_hand_fill(QWidget* w, bool on) {
  if (w->property(kHandFill).toBool() == on) return;
  w->setProperty(kHandFill, on);
  w->update();
}

}  // namespace corvane::platform
