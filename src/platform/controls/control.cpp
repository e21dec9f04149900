// The toolkit declares the cache's flush of stale names only for its own
// tests; the function is exported all the same (see release()).
#define Q_TEST_QPIXMAPCACHE
#include "platform/controls/control.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QTimer>

#include "platform/qt_text.h"

namespace corvane::platform {

QString BuildContext::caption() const { return def ? to_qstring(gb(def->caption)) : QString(); }

std::vector<QString> BuildContext::items() const {
  std::vector<QString> out;
  if (def)
    for (auto it : def->items) out.push_back(to_qstring(gb(it)));
  return out;
}

Control::~Control() = default;

void Control::set_widget(QWidget* w) {
  widget_ = w;
  w->setMouseTracking(true);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) area->viewport()->setMouseTracking(true);
}

std::vector<QObject*> Control::event_objects() const {
  std::vector<QObject*> out;
  QWidget* w = widget();
  if (!w) return out;
  out.push_back(w);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) out.push_back(area->viewport());
  return out;
}

QRect Control::placed_geometry() const {
  const QWidget* w = widget();
  if (!w) return geom;
  return layer ? w->geometry().translated(layer->pos()) : w->geometry();
}

void Control::set_placed_geometry(const QRect& g) {
  geom = g;
  QWidget* w = widget();
  if (!w) return;
  if (!layer) {
    w->setGeometry(g);
    return;
  }
  layer->place(w, g);
}

void Control::leave_layer() {
  QWidget* w = widget();
  if (!layer || !w) return;
  const QRect g = placed_geometry();
  const bool shown = !w->isHidden();
  CopyLayer* from = layer;
  layer = nullptr;
  w->setParent(from->parentWidget());
  w->setGeometry(g);
  w->setVisible(shown);
  from->copy_gone();
}

int Control::get_int(Prop p) const {
  QWidget* w = widget();
  switch (p) {
    case Prop::left: return placed_geometry().x();
    case Prop::top: return placed_geometry().y();
    case Prop::width: return w ? w->width() : geom.width();
    case Prop::height: return w ? w->height() : geom.height();
    case Prop::tag: return tag;
    case Prop::visible:
      if (w) return w->isHidden() ? 0 : 1;
      return visible ? 1 : 0;
    case Prop::disabled:
      if (w) return w->testAttribute(Qt::WA_ForceDisabled) ? 1 : 0;
      return disabled ? 1 : 0;
    case Prop::mouse_pointer: return pointer;
    case Prop::handle: return hwnd;
    case Prop::back_colour:
      if (back >= 0) return back;
      return w ? rgb_of(w->palette().color(QPalette::Window)) : 0;
    case Prop::text_colour:
      if (fore >= 0) return fore;
      return w ? rgb_of(w->palette().color(QPalette::WindowText)) : 0;
    default: return 0;
  }
}

void Control::set_int(Prop p, int v) {
  QWidget* w = widget();
  switch (p) {
    case Prop::left:
    case Prop::top:
    case Prop::width:
    case Prop::height: {
      QRect g = placed_geometry();
      if (p == Prop::left) g.moveLeft(v);
      if (p == Prop::top) g.moveTop(v);
      if (p == Prop::width) g.setWidth(std::max(0, v));
      if (p == Prop::height) g.setHeight(std::max(0, v));
      set_placed_geometry(g);
      return;
    }
    case Prop::tag: tag = v; return;
    case Prop::visible:
      visible = v != 0;
      if (w) w->setVisible(v != 0);
      if (w && layer && v != 0) set_placed_geometry(placed_geometry());
      return;
    case Prop::disabled:
      disabled = v != 0;
      if (w) w->setEnabled(v == 0);
      return;
    case Prop::mouse_pointer:
      pointer = v;
      if (w) {
        if (v == 0) w->unsetCursor();
        else w->setCursor(cursor_shape(v));
      }
      return;
    case Prop::back_colour:
      back = v;
      apply_colours();
      return;
    case Prop::text_colour:
      fore = v;
      apply_colours();
      return;
    default: return;
  }
}

std::optional<Text> Control::text(Prop p, bool strict) const {
  switch (p) {
    case Prop::tag: return std::to_string(tag);
    case Prop::caption: return caption(strict);
    default: return Text();
  }
}

bool Control::set_text(Prop p, const Text& bytes, const QString& q) {
  switch (p) {
    case Prop::tag: tag = parse_int(bytes); return true;
    case Prop::caption: return set_caption(bytes, q);
    default: return false;
  }
}

Text Control::item_text(int index) const {
  const std::vector<Text> all = items();
  return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : Text();
}

void Control::set_items(const std::vector<Text>& list) {
  clear_items();
  for (const auto& t : list) add_item(t, -1);
}

void Control::apply_colours() {
  QWidget* w = widget();
  if (w) set_palette_colours(w, back, fore);
}

void Control::set_selects_only(bool on) {
  selects_only = on;
  QWidget* w = widget();
  if (!w || !on) return;
  w->setFocusPolicy(Qt::NoFocus);
  for (QWidget* part : w->findChildren<QWidget*>()) part->setFocusPolicy(Qt::NoFocus);
}

void Control::copy_from(const Control& t) {
  tag = t.tag;
  pointer = t.pointer;
  back = t.back;
  fore = t.fore;
  geom = t.geom;
  visible = t.visible;
  disabled = t.disabled;
  QWidget* src = t.widget();
  QWidget* dst = widget();
  if (src && dst) {
    set_placed_geometry(t.placed_geometry());
    dst->setFont(src->font());
    dst->setPalette(src->palette());
    dst->setAutoFillBackground(src->autoFillBackground());
    if (src->testAttribute(Qt::WA_SetCursor)) dst->setCursor(src->cursor());
  }
  copy_own(t);
  set_selects_only(t.selects_only);
  if (src && dst) {
    dst->setEnabled(!src->testAttribute(Qt::WA_ForceDisabled));
    // A new copy is hidden already: hidden again, it would ask its layer to
    // lay out, a request every later one is compared with while it waits.
    if (src->isHidden() && dst->isHidden()) dst->setAttribute(Qt::WA_WState_ExplicitShowHide);
    else dst->setVisible(!src->isHidden());
    if (layer && !dst->isHidden()) set_placed_geometry(placed_geometry());
    apply_colours();
  }
}

namespace {

// The style keeps the pictures it drew for each control (a button's face, a
// combo box's frame) in the application's picture cache, keyed by the
// control's palette. A removed control's palette never comes back, so its
// pictures would only wait there for eviction; every open of a design left
// them behind by the hundred. One clear after a batch of removals lets them
// go; the controls still shown draw theirs again on their next paint. The
// clear empties the pictures but not the cache's table of their names, which
// the cache prunes only on its own timer, so the flush right after it
// drops those names too.
void forget_pictures_of_removed_controls() {
  static bool pending = false;
  if (pending || !QCoreApplication::instance()) return;
  pending = true;
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    pending = false;
    QPixmapCache::clear();
    QPixmapCache::flushDetachedPixmaps();
  });
}

}  // namespace

void Control::release() {
  if (QWidget* w = widget()) {
    forget_pictures_of_removed_controls();
    // A layer going whole deletes the widget with it.
    if (layer && layer->goes_whole()) return;
    // The control may be handling one of its own events right now: it goes
    // later. A design component is retired with the others of its layer; a
    // hidden layer is going with all its copies and took them off the
    // screen already.
    if (!layer || !layer->isHidden()) w->hide();
    if (layer) retire_widget(w);
    else w->deleteLater();
  }
}

bool StandIn::pass_double_click(QObject* obj, QMouseEvent* e) {
  if (obj != this || !real) return false;
  QWidget* part = childAt(e->position().toPoint());
  if (!part) part = real;
  const QPointF at = part->mapFrom(this, e->position());
  QPointer<QWidget> alive(part);
  QMouseEvent press(QEvent::MouseButtonPress, at, e->scenePosition(), e->globalPosition(), e->button(), e->buttons(),
                    e->modifiers(), e->pointingDevice());
  QCoreApplication::sendEvent(part, &press);
  if (!alive) return true;
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, e->scenePosition(), e->globalPosition(), e->button(), e->buttons(),
                    e->modifiers(), e->pointingDevice());
  QCoreApplication::sendEvent(part, &twice);
  pressed_part_ = alive;
  return true;
}

void StandIn::forget_picture() {
  picture_ = QImage();
  update();
}

QImage StandIn::empty_picture(const QRect& part) const {
  const qreal ratio = devicePixelRatioF();
  QImage picture(part.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  return picture;
}

void StandIn::dress_painter(QWidget& v) const {
  // Every colour and font attribute as this widget resolves them, not only
  // those set on it: the shared widget has no parent to inherit the rest
  // from.
  QPalette pal = palette();
  pal.setResolveMask(~QPalette::ResolveMask(0));
  v.setPalette(pal);
  QFont f = font();
  f.setResolveMask(QFont::AllPropertiesResolved);
  v.setFont(f);
  v.setEnabled(isEnabled());
  const QSize old = v.size();
  v.resize(size());
  // A hidden widget hears of its new size only when shown; the scroll area
  // lays out its viewport and scroll bars from it, also at the same size
  // after the last stand-in painted set them otherwise.
  v.setAttribute(Qt::WA_PendingResizeEvent, false);
  QResizeEvent resized(size(), old);
  QCoreApplication::sendEvent(&v, &resized);
}

QRect StandIn::part_on_screen() const {
  QRect part = rect();
  QPoint at;  // this widget's place in `w`
  for (const QWidget* w = this; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
    at += w->pos();
    part &= w->parentWidget()->rect().translated(-at);
  }
  return part;
}

void StandIn::paintEvent(QPaintEvent* e) {
  if (real || size().isEmpty()) return;
  const QRect asked = e->rect() & rect();
  if (picture_.isNull() || !picture_part_.contains(asked)) {
    picture_part_ = (part_on_screen() | asked) & rect();
    picture_ = draw_picture(picture_part_);
  }
  QPainter p(this);
  const qreal ratio = picture_.devicePixelRatio();
  const QRect r = asked.translated(-picture_part_.topLeft());
  p.drawImage(QRectF(asked), picture_, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

void StandIn::changeEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
    case QEvent::ActivationChange:
    case QEvent::LayoutDirectionChange: picture_ = QImage(); break;
    default: break;
  }
  Ctl<QWidget>::changeEvent(e);
}

void StandIn::resizeEvent(QResizeEvent* e) {
  Ctl<QWidget>::resizeEvent(e);
  picture_ = QImage();
  if (real) real->setGeometry(rect());
}

void StandIn::mouseReleaseEvent(QMouseEvent* e) {
  if (QWidget* part = pressed_part_) {
    pressed_part_ = nullptr;
    QMouseEvent release(QEvent::MouseButtonRelease, part->mapFrom(this, e->position()), e->scenePosition(),
                        e->globalPosition(), e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
    QCoreApplication::sendEvent(part, &release);
    e->accept();
    return;
  }
  Ctl<QWidget>::mouseReleaseEvent(e);
}

void StandIn::hand_over_when_reached(std::function<bool()> overflows) {
  overflows_ = std::move(overflows);
  if (!on_overflow || !underMouse() || !overflows_()) return;
  QTimer::singleShot(0, this, [this] { pointer_reached(); });
}

void StandIn::pointer_reached() {
  if (!real && on_overflow && overflows_ && overflows_()) on_overflow();
}

void set_palette_colour(QWidget* w, bool back, int rgb) {
  if (back && rgb < 0) {
    w->setPalette(QPalette());
    if (fills_background_by_hand(w)) set_hand_fill(w, false);
    else w->setAutoFillBackground(false);
    return;
  }
  if (back) set_palette_colours(w, rgb, -1);
  else set_palette_colours(w, -1, rgb);
}

void set_palette_colours(QWidget* w, int back, int fore, const std::function<void(QPalette&)>& adjust) {
  if (back < 0 && fore < 0) return;
  QPalette pal = w->palette();
  if (back >= 0) {
    const QColor c = colour_of(back);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    if (fills_background_by_hand(w)) set_hand_fill(w, true);
    else w->setAutoFillBackground(true);
  }
  if (fore >= 0) {
    const QColor c = colour_of(fore);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
  }
  if (adjust) adjust(pal);
  // One change for the widget and everything inside it; none when the
  // palette is as it was.
  w->setPalette(pal);
}

Qt::CursorShape cursor_shape(int n) {
  static const Qt::CursorShape shapes[] = {
      Qt::ArrowCursor,     Qt::ArrowCursor,     Qt::CrossCursor,     Qt::IBeamCursor,   Qt::WaitCursor,
      Qt::WhatsThisCursor, Qt::BusyCursor,      Qt::ForbiddenCursor, Qt::SizeAllCursor, Qt::SizeBDiagCursor,
      Qt::SizeVerCursor,   Qt::SizeFDiagCursor, Qt::SizeHorCursor,   Qt::UpArrowCursor, Qt::PointingHandCursor};
  if (n < 0 || n > 14) return Qt::ArrowCursor;
  return shapes[n];
}

std::optional<Text> text_out(const QString& s, bool strict) {
  if (strict) return try_from_qstring(s);
  return from_qstring(s);
}

}  // namespace corvane::platform
