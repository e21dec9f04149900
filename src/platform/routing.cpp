// Event routing: mouse, wheel, focus, key and character events of the
// controls' widgets to their bindings; mouse capture, hot keys and which
// window is active, application-wide; Windows virtual-key codes.
#include <optional>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include "platform/controls/copy_layer.h"
#include "platform/controls/toolbar.h"
#include "platform/qt_text.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace corvane::platform {

// --- virtual-key codes ---------------------------------------------------------

int virtual_key_of(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int qt_key_of(int vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= 112 && vk <= 135) return Qt::Key_F1 + (vk - 112);
  switch (vk) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 16: return Qt::Key_Shift;
    case 17: return Qt::Key_Control;
    case 18: return Qt::Key_Alt;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 33: return Qt::Key_PageUp;
    case 34: return Qt::Key_PageDown;
    case 35: return Qt::Key_End;
    case 36: return Qt::Key_Home;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    case 45: return Qt::Key_Insert;
    case 46: return Qt::Key_Delete;
    default: return 0;
  }
}

// --- routing ---------------------------------------------------------------------

Forms::Impl::Impl(Forms& f) : owner(f) {
  router.d = this;
  qApp->installEventFilter(&router);
  mailbox->target = this;
}

Forms::Impl::~Impl() {
  if (qApp) qApp->removeEventFilter(&router);
}

bool Forms::Impl::dispatch(ComponentRef r, EventKind kind, EventArgs& a) {
  const Handler* found = handlers.find(r, kind);
  if (!found) return false;
  Handler h = *found;  // the handler may rebind or destroy its control
  // A design component's handler may destroy the component: it must
  // outlive the event.
  std::optional<CopyEventScope> copy_event;
  if (const Control* c = control(r); c && c->layer) copy_event.emplace();
  a.source = r;
  const ComponentRef saved = owner.event_source_;
  owner.event_source_ = r;
  h(a);
  owner.event_source_ = saved;
  return true;
}

int Forms::Impl::key_state(Qt::MouseButtons b, Qt::KeyboardModifiers m) {
  int s = 0;
  if (b & Qt::LeftButton) s |= kLeftButton;
  if (b & Qt::RightButton) s |= kRightButton;
  if (b & Qt::MiddleButton) s |= kMiddleButton;
  if (m & Qt::ShiftModifier) s |= kShiftKey;
  if (m & Qt::ControlModifier) s |= kControlKey;
  return s;
}

// Mouse event on a control (or a window's own area), positions in the
// control's coordinates.
bool Forms::Impl::mouse_event(ComponentRef r, QMouseEvent* e, QPoint pos) {
  EventArgs a;
  a.x = pos.x();
  a.y = pos.y();
  a.key_state = key_state(e->buttons(), e->modifiers());
  EventKind kind;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (e->button() == Qt::LeftButton) kind = EventKind::left_down;
      else if (e->button() == Qt::RightButton) kind = EventKind::right_down;
      else return false;
      break;
    case QEvent::MouseButtonRelease:
      if (e->button() == Qt::LeftButton) kind = EventKind::left_up;
      else if (e->button() == Qt::RightButton) kind = EventKind::right_up;
      else return false;
      break;
    case QEvent::MouseButtonDblClick:
      if (e->button() != Qt::LeftButton) return false;
      kind = EventKind::double_click;
      break;
    case QEvent::MouseMove: kind = EventKind::mouse_move; break;
    default: return false;
  }
  const QPoint global = e->globalPosition().toPoint();
  const MouseEventScope scope({global.x(), global.y()});
  return dispatch(r, kind, a);
}

bool Forms::Impl::is_mouse(QEvent::Type t) {
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick ||
         t == QEvent::MouseMove;
}

// Whether the focus widget takes typed text (arrow keys stay its own).
bool Forms::Impl::takes_text(QWidget* w) {
  if (!w) return false;
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return true;
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return !p->isReadOnly();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable();
  if (w->inherits("QsciScintillaBase")) return true;
  return w->testAttribute(Qt::WA_InputMethodEnabled);
}

// The window that holds widget `w`: the innermost window frame.
int Forms::Impl::window_holding(const QWidget* w) const {
  for (; w; w = w->parentWidget()) {
    for (const auto& [n, win] : windows)
      if (win.frame == w) return n;
  }
  return 0;
}

// Whether the widget is in one of the forms' windows (not in a dialog or
// menu of the services).
bool Forms::Impl::ours(const QWidget* w) const {
  const QWidget* top = w->window();
  for (const auto& [n, win] : windows)
    if (win.frame == top) return true;
  return false;
}

namespace {

// A toolbar runs commands and hands the keyboard back: a click on it leaves
// the window the user works in (the designer window, for the arrow keys)
// the active one.
bool on_toolbar(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (dynamic_cast<const ToolbarWidget*>(w)) return true;
  return false;
}

}  // namespace

void Forms::Impl::note_activity(QWidget* w) {
  if (on_toolbar(w)) return;
  const int n = window_holding(w);
  if (n == 0) return;
  const Window* win = window(n);
  if (!win) return;
  active_child = win->child ? n : 0;
}

// Everything that reaches a registered control widget, viewport or window.
bool Forms::Impl::control_filter(QObject* obj, ComponentRef r, QEvent* e) {
  const QEvent::Type t = e->type();
  // The pointer reaching a stand-in, from the window system or handed on by
  // a layer of copies above it: told here, before a design component's
  // mouse is taken for selecting it.
  if (t == QEvent::Enter || (t == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton))
    if (auto* stand_in = dynamic_cast<StandIn*>(obj)) stand_in->pointer_reached();
  if (is_mouse(t) || t == QEvent::KeyPress || t == QEvent::KeyRelease) {
    // The code editor reports mouse, key and character events itself.
    if (const Control* c = control(r); c && c->reports_own_input()) return false;
  }
  if (is_mouse(t)) return control_mouse(obj, r, static_cast<QMouseEvent*>(e));
  switch (t) {
    case QEvent::Wheel: return control_wheel(obj, r, static_cast<QWheelEvent*>(e));
    case QEvent::FocusIn:
    case QEvent::FocusOut: return control_focus(obj, r, static_cast<QFocusEvent*>(e));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return control_key(obj, r, static_cast<QKeyEvent*>(e));
    case QEvent::Close: {
      if (r.control != 0) return false;
      auto* ce = static_cast<QCloseEvent*>(e);
      ce->ignore();
      const int n = r.window;
      QTimer::singleShot(0, this, [this, n] { owner.close_window(n); });
      return true;
    }
    case QEvent::Move:
    case QEvent::Resize:
      if (r.control == 0) {
        Window* w = window(r.window);
        if (w && w->frame == obj) window_geometry_changed(r.window);
      }
      return false;
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest: window_frame_shown(obj, r); return false;
    default: return false;
  }
}

bool Forms::Impl::control_mouse(QObject* obj, ComponentRef r, QMouseEvent* me) {
  const QEvent::Type t = me->type();
  if (me == routed || owner.capture_.valid()) return false;  // the capture routed it
  if (r.control == 0) {
    // A window's own area is its client widget; the frame only passes on
    // what the client did not take.
    const Window* w = window(r.window);
    if (!w || !w->frame || obj != w->frame->client) return false;
  }
  QWidget* target = widget_of(r);
  QPoint pos = me->position().toPoint();
  if (target && obj != target) pos = target->mapFromGlobal(me->globalPosition().toPoint());
  const bool selects_only = r.control != 0 && mouse_selects_only(r);
  if (!selects_only) {
    const Control* c = r.control != 0 ? control(r) : nullptr;
    // Being typed into: the mouse is the text's.
    if (c && c->selects_only) return false;
  }
  if (selects_only && t == QEvent::MouseButtonDblClick && me->button() == Qt::LeftButton) {
    bool passed = false;
    if (start_typing_into(r, obj, me, passed)) return passed;
  }
  QPointer<QObject> alive(obj);
  mouse_event(r, me, pos);
  if (!alive) return true;  // the handler removed the control: nothing more to deliver
  if (!selects_only) return false;
  if (t == QEvent::MouseButtonPress) focus_window_of(r);
  me->accept();
  return true;
}

bool Forms::Impl::control_wheel(QObject* obj, ComponentRef r, QWheelEvent* we) {
  EventArgs a;
  a.delta = we->angleDelta().y();
  a.x = static_cast<int>(we->position().x());
  a.y = static_cast<int>(we->position().y());
  a.key_state = key_state(we->buttons(), we->modifiers());
  QPointer<QObject> alive(obj);
  dispatch(r, EventKind::wheel, a);
  return !alive;
}

bool Forms::Impl::control_focus(QObject* obj, ComponentRef r, QFocusEvent* fe) {
  const QEvent::Type t = fe->type();
  if (r.control == 0 && obj != widget_of(r)) return false;
  // A control made of several widgets (a combo box and its edit line)
  // gets and loses the focus once.
  if (t == QEvent::FocusIn) {
    if (focused == r) return false;
    focused = r;
  } else {
    if (!(focused == r)) return false;
    // A pop-up (a combo box's list, a menu) takes the keyboard for a
    // while; the control keeps its focus.
    if (fe->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget()) return false;
    QWidget* now = QApplication::focusWidget();
    QWidget* own = widget_of(r);
    if (now && own && (now == own || own->isAncestorOf(now))) return false;
    focused = {};
  }
  EventArgs a;
  dispatch(r, t == QEvent::FocusIn ? EventKind::focus_in : EventKind::focus_out, a);
  return false;
}

bool Forms::Impl::control_key(QObject* obj, ComponentRef r, QKeyEvent* ke) {
  const QEvent::Type t = ke->type();
  if (obj == replaying) return false;
  QPointer<QObject> alive(obj);
  EventArgs a;
  a.key = virtual_key_of(ke->key());
  a.key_state = key_state(Qt::NoButton, ke->modifiers());
  dispatch(r, t == QEvent::KeyPress ? EventKind::key_down : EventKind::key_up, a);
  if (!alive) return true;
  if (t != QEvent::KeyPress) return false;
  return control_character(obj, r, ke, a.key_state);
}

bool Forms::Impl::control_character(QObject* obj, ComponentRef r, QKeyEvent* ke, int key_state) {
  const QString text = ke->text();
  if (text.isEmpty() || text[0].unicode() == 0x7F) return false;
  // The character event: its handler may replace or cancel the character.
  Text bytes = from_qstring(text.left(text[0].isHighSurrogate() ? 2 : 1));
  int code = 0;
  for (unsigned char b : bytes) code = code * 256 + b;
  QPointer<QObject> alive(obj);
  EventArgs ca;
  ca.character = code;
  ca.key_state = key_state;
  if (!dispatch(r, EventKind::character, ca)) return false;
  if (!alive) return true;
  if (ca.character == code) return false;
  if (ca.character == 0) return true;
  Text repl;
  if (ca.character > 255) repl += static_cast<char>((ca.character >> 8) & 0xFF);
  repl += static_cast<char>(ca.character & 0xFF);
  QKeyEvent again(QEvent::KeyPress, ke->key(), ke->modifiers(), to_qstring(repl));
  replaying = obj;
  QCoreApplication::sendEvent(obj, &again);
  replaying = nullptr;
  return true;
}

void Forms::Impl::window_frame_shown(QObject* obj, ComponentRef r) {
  // A window manager that frames a window without moving or resizing
  // its client area sends neither event; the frame shows by the time
  // the window is activated or painted. Fitted after this event.
  if (r.control != 0) return;
  Window* w = window(r.window);
  if (!w || w->frame != obj || w->child || frame_margins(*w) == w->margins) return;
  const int n = r.window;
  QTimer::singleShot(0, this, [this, n] {
    Window* later = window(n);
    if (later && later->frame && frame_margins(*later) != later->margins) window_geometry_changed(n);
  });
}

namespace {

// Whether the control's text is typed into from the mouse: it takes text
// (a grid through the editor of a cell).
bool takes_typing(QWidget* focus) {
  return focus && (Forms::Impl::takes_text(focus) || focus->inherits("QAbstractItemView"));
}

}  // namespace

bool Forms::Impl::mouse_selects_only(ComponentRef r) const {
  const Control* c = control(r);
  if (!c || !c->selects_only) return false;
  // Being typed into, the control has the focus: its mouse is the text's.
  QWidget* own = c->widget();
  QWidget* now = QApplication::focusWidget();
  const bool has_focus = own && now && (now == own || own->isAncestorOf(now));
  return !(has_focus && takes_typing(c->focus_widget()));
}

void Forms::Impl::focus_window_of(ComponentRef r) {
  const Window* w = window(r.window);
  if (w && w->frame && w->frame->client) w->frame->client->setFocus(Qt::MouseFocusReason);
}

bool Forms::Impl::start_typing_into(ComponentRef r, QObject* obj, QMouseEvent* e, bool& passed) {
  Control* c = control(r);
  QWidget* focus = c ? c->focus_widget() : nullptr;
  if (!takes_typing(focus)) return false;
  focus->setFocus(Qt::MouseFocusReason);
  passed = c->pass_double_click(obj, e);
  if (passed) return true;
  // The press the double click follows, which the control did not get.
  QMouseEvent press(QEvent::MouseButtonPress, e->position(), e->scenePosition(), e->globalPosition(), e->button(),
                    e->buttons(), e->modifiers(), e->pointingDevice());
  QCoreApplication::sendEvent(obj, &press);
  return true;
}

bool Forms::Impl::app_filter(QWidget* w, QEvent* e) {
  const QEvent::Type t = e->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::FocusIn) note_activity(w);
  if (is_mouse(t)) routed = nullptr;
  if (is_mouse(t) && owner.capture_.valid() && ours(w)) {
    const ComponentRef cap = owner.capture_;
    QWidget* target = widget_of(cap);
    if (!target) {
      owner.capture_ = {};
      return false;
    }
    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint pos = target->mapFromGlobal(me->globalPosition().toPoint());
    // Deliver once per event, not once per propagation step.
    auto it = refs.find(w);
    const bool to_captured = it != refs.end() && it->second == cap;
    routed = e;
    const bool selects_only = mouse_selects_only(cap);
    mouse_event(cap, me, pos);
    if (to_captured && !selects_only) return false;
    e->accept();
    return true;
  }
  if (t == QEvent::ContextMenu) {
    // A control whose right press the program handles (a design component
    // opens "组件操作") shows no menu of its own besides, nor do its parts
    // (a text area, a scroll bar).
    for (QObject* o = w; o; o = o->parent()) {
      const auto it = refs.find(o);
      if (it == refs.end()) continue;
      return handlers.find(it->second, EventKind::right_down) != nullptr;
    }
    return false;
  }
  if (t == QEvent::KeyPress && !hot_keys.empty()) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if ((ke->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int vk = virtual_key_of(ke->key());
    for (const HotKey& h : hot_keys) {
      if (h.vk != vk) continue;
      if (!window(h.window) || !owner.window_is_active(h.window)) return false;
      if (takes_text(QApplication::focusWidget())) return false;
      EventArgs a;
      a.key = h.id;
      a.index = h.id;
      dispatch(h.label, EventKind::label_feedback, a);
      return true;
    }
  }
  return false;
}

bool Forms::Impl::eventFilter(QObject* obj, QEvent* e) {
  auto it = refs.find(obj);
  if (it == refs.end()) return false;
  return control_filter(obj, it->second, e);
}

bool Forms::Impl::AppRouter::eventFilter(QObject* obj, QEvent* e) {
  if (!obj->isWidgetType()) return false;
  return d->app_filter(static_cast<QWidget*>(obj), e);
}

}  // namespace corvane::platform
