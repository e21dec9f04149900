// Windows: loading from their definitions, modal loops, destroying, closing,
// activation, and the properties of a window (control 0).
#include <QApplication>
#include <QEventLoop>

#include "platform/qt_text.h"
#include "platform/runtime.h"

namespace corvane::platform {

// An absent owner is passed on as window number 0, which the overload below reads as "no owner".
// An id without a definition loads nothing and gives false.
bool Forms::load_window(WindowId window, std::optional<WindowId> owner) {
  const window_data::WindowDef* def = window_data::window_def(window);
  if (!def) return false;
  return load_window(*def, owner ? window_number(*owner) : 0);
}

// For a window already loaded this only brings it back into sight: a parked child returns to its
// place, the owner argument is ignored and no second created event is sent.
bool Forms::load_window(const window_data::WindowDef& def, int owner) {
  if (Impl::Window* existing = d_->window(def.number)) {
    d_->park_child(*existing, false);
    existing->frame->show();
    return true;
  }
  if (def.number <= 0) return false;
  Impl::Window* owner_win = owner ? d_->window(owner) : nullptr;
  // A child is built inside its owner's client area, so it cannot load without a loaded owner. A
  // top-level window whose owner is not loaded still loads, with owner 0.
  if (def.child && !owner_win) return false;
  // A window destroyed earlier in this event may still be on its way out.
  d_->windows.erase(def.number);

  Impl::Window& w = d_->windows[def.number];
  w.number = def.number;
  w.owner = owner_win ? owner : 0;
  w.child = def.child;
  w.name = gb(def.name);
  w.hwnd = d_->next_hwnd;
  d_->next_hwnd += 2;
  d_->by_hwnd[w.hwnd] = {def.number, 0};
  QWidget* parent = owner_win ? (def.child ? owner_win->frame->client : owner_win->frame.data()) : nullptr;
  auto* frame = new WindowFrame(def.child, parent);
  // An owned window is a window of its own that stays above its owner: the
  // dialog type is the one the window manager keeps there.
  if (!def.child && parent) frame->setWindowFlag(Qt::Dialog, true);
  // Qt applies a change of modality only when a window is shown, so it has to be set here, ahead
  // of show(). modal_next is set by load_modal_window for the length of its load_window call.
  if (d_->modal_next == def.number) frame->setWindowModality(Qt::ApplicationModal);
  w.frame = frame;
  frame->set_title(to_qstring(gb(def.caption)));
  frame->setGeometry(def.left, def.top, def.width, def.height);
  frame->lay_out();
  w.back = def.back_colour;
  if (def.back_colour >= 0) set_palette_colour(frame->client, true, def.back_colour);
  // Frame and client area are both registered as control 0, so either widget stands for the window
  // itself. destroy_window drops these entries again.
  d_->register_object(frame, {def.number, 0});
  frame->client->setMouseTracking(true);
  d_->register_object(frame->client, {def.number, 0});
  // The first window loaded without an owner becomes the main window; destroy_window quits the
  // application when that one goes.
  if (d_->main_window == 0 && !owner_win) d_->main_window = def.number;

  // Controls: parents are built before their children whatever the order of
  // the definition.
  std::vector<const window_data::ControlDef*> pending;
  for (const auto& cd : def.controls) pending.push_back(&cd);
  std::map<int, bool> built;
  // Each pass builds the controls whose parent already stands and keeps the rest for the next.
  // With 3 inside 2, 2 inside 1, listed as 3, 2, 1, the first pass builds 1, the second 2 and the
  // third 3.
  while (!pending.empty()) {
    std::vector<const window_data::ControlDef*> later;
    for (const auto* cd : pending) {
      if (cd->parent != 0 && !built.count(cd->parent)) {
        bool parent_defined = false;
        // Only a parent that the definition contains is worth waiting for. A control naming an
        // undefined parent is built at once, directly on the window (parent 0).
        for (const auto& other : def.controls) parent_defined |= other.number == cd->parent;
        if (parent_defined) {
          later.push_back(cd);
          continue;
        }
      }
      Control& c = d_->add_control(w, cd->number, cd->kind, built.count(cd->parent) ? cd->parent : 0);
      c.name = gb(cd->name);
      c.sub_page = cd->sub_page;
      c.tag = cd->tag;
      c.back = cd->back_colour;
      c.fore = cd->text_colour;
      c.geom = QRect(cd->left, cd->top, cd->width, cd->height);
      c.visible = cd->visible;
      c.disabled = cd->disabled;
      d_->build_control(w, c, cd);
      built[cd->number] = true;
      // Keeps next_number above every number built so far: controls 3 and 7 leave it at 8 or more.
      w.next_number = std::max(w.next_number, cd->number + 1);
    }
    if (later.size() == pending.size()) break;  // a parent cycle: leave those out
    pending.swap(later);
  }

  d_->attach_declared(def.number);
  frame->show();
  if (!def.child) {
    // The definition gives the outer rectangle, frame included.
    const int dw = frame->frameGeometry().width() - frame->width();
    // The decoration can be measured only once the window has been shown. Qt's move() places the
    // outer corner but resize() sets the inner size, so only the size is corrected: an outer width
    // of 400 with 16 of frame gives resize(384).
    const int dh = frame->frameGeometry().height() - frame->height();
    frame->move(def.left, def.top);
    frame->resize(std::max(0, def.width - dw), std::max(0, def.height - dh));
    // The baseline for window_geometry_changed, which compares margins to tell a move by the user
    // from decorations that arrive late.
    w.outer = QRect(def.left, def.top, def.width, def.height);
    w.margins = d_->frame_margins(w);
  }
  if (def.child) d_->active_child = def.number;
  // If no geometry has been recorded yet, this call records it without sending an event, and later
  // changes are measured against it.
  d_->check_window_geometry(def.number);
  EventArgs a;
  // Sent last, when controls and geometry are in place. The handler may destroy the window again,
  // so a true result does not mean that it still exists; load_modal_window checks for that.
  d_->dispatch({def.number, 0}, EventKind::created, a);
  return true;
}

bool Forms::load_modal_window(WindowId window, std::optional<WindowId> owner) {
  const window_data::WindowDef* def = window_data::window_def(window);
  if (!def) return false;
  return load_modal_window(*def, owner ? window_number(*owner) : 0);
}

bool Forms::load_modal_window(const window_data::WindowDef& def, int owner) {
  // A child or an already loaded window does not become modal: the call returns at once instead of
  // waiting for the window to close.
  if (def.child || d_->window(def.number)) return load_window(def, owner);
  // Modal from the start, so that its created handler already runs as in a
  // modal window.
  QEventLoop loop;
  bool done = false;
  // The closure refers to the local loop and flag, so it has to be erased before this function
  // returns. destroy_window calls it.
  d_->modal_loops[def.number] = [&] {
    done = true;
    loop.quit();
  };
  d_->modal_next = def.number;
  const bool ok = load_window(def, owner);
  d_->modal_next = 0;
  if (ok && window_loaded(def.number)) {
    // The created handler may already have destroyed the window. A quit() sent before exec() has
    // no effect on the loop, so without the flag and the window_loaded check exec() could wait for
    // a close that has already happened.
    if (!done) loop.exec();
  }
  d_->modal_loops.erase(def.number);
  return ok;
}

void Forms::destroy_window(int n) {
  Impl::Window* w = d_->window(n);
  if (!w) return;
  EventArgs a;
  // The handlers run while the window and its controls still exist. They may change the window
  // table, so the pointer is fetched again afterwards.
  d_->dispatch({n, 0}, EventKind::destroyed, a);
  w = d_->window(n);
  if (!w) return;
  // Marked before the recursion, so that windows owning each other in a circle are not destroyed
  // round and round. The owned numbers are collected first because each recursive call erases from
  // the map being walked.
  w->destroying = true;
  // Owned windows go with their owner.
  std::vector<int> owned;
  for (auto& [num, other] : d_->windows)
    if (other.owner == n && !other.destroying) owned.push_back(num);
  for (int o : owned) destroy_window(o);
  // Dropped only after this window and its owned windows have had their destroyed events.
  d_->handlers.drop_window(n);
  for (auto it = d_->by_hwnd.begin(); it != d_->by_hwnd.end();)
    it = it->second.window == n ? d_->by_hwnd.erase(it) : std::next(it);
  if (capture_.window == n) capture_ = {};
  if (d_->active_child == n) d_->active_child = 0;
  if (d_->focused.window == n) d_->focused = {};
  // Its widgets go later; from now on they stand for nothing.
  for (auto r = d_->refs.begin(); r != d_->refs.end();) r = r->second.window == n ? d_->refs.erase(r) : std::next(r);
  auto it = d_->windows.find(n);
  // The record is erased before the widget is dealt with, so the frame is held separately; the
  // QPointer turns null if Qt has already deleted it.
  QPointer<WindowFrame> frame = it->second.frame;
  for (auto& [num, c] : it->second.controls) c->release_with_window();
  d_->windows.erase(it);
  if (frame) {
    frame->hide();
    // The call may come from an event of this very frame or of a button in it, so deletion waits
    // until control is back in the event loop.
    frame->deleteLater();
  }
  // Ends the wait in load_modal_window, which erases the entry itself.
  if (auto m = d_->modal_loops.find(n); m != d_->modal_loops.end()) m->second();
  if (n == d_->main_window) {
    d_->main_window = 0;
    QCoreApplication::quit();
  }
}

bool Forms::window_loaded(int n) const { return d_->window(n) != nullptr; }

// Asks first, unlike destroy_window: a may_close handler that sets refuse keeps the window and
// gives false. If the handler has itself destroyed the window, destroy_window finds nothing and
// the result is still true.
bool Forms::close_window(int n) {
  if (!d_->window(n)) return false;
  EventArgs a;
  d_->dispatch({n, 0}, EventKind::may_close, a);
  if (a.refuse) return false;
  destroy_window(n);
  return true;
}

void Forms::activate_window(int n) {
  Impl::Window* w = d_->window(n);
  if (!w || !w->frame) return;
  // Qt activates only top-level windows, so the active child is tracked in active_child and the
  // window around it is activated. Activating a top-level window clears that mark.
  if (w->child) {
    d_->active_child = n;
    w->frame->setFocus(Qt::OtherFocusReason);
    w->frame->window()->activateWindow();
  } else {
    d_->active_child = 0;
    w->frame->activateWindow();
    w->frame->raise();
  }
}

bool Forms::window_is_active(int n) const {
  const Impl::Window* w = d_->window(n);
  if (!w || !w->frame || !w->frame->isVisible() || w->parked) return false;
  if (!w->frame->window()->isActiveWindow()) return false;
  // A child needs both the activation of its surrounding window and the active_child mark. A
  // top-level window counts as active even while one of its children does.
  if (w->child) return d_->active_child == n;
  return true;
}

// --- geometry and properties of a window -----------------------------------------

QRect Forms::Impl::window_geometry(const Window& w) const {
  const WindowFrame* f = w.frame;
  if (!f) return {};
  // A parked child really stands far out of sight; the program is told the position it will return
  // to.
  if (w.child) return w.parked ? QRect(w.parked_at, f->size()) : f->geometry();
  const QRect fg = f->frameGeometry();
  return QRect(f->pos(), fg.size());
}

QMargins Forms::Impl::frame_margins(const Window& w) const {
  const WindowFrame* f = w.frame;
  if (!f || w.child) return {};
  const QRect fg = f->frameGeometry();
  const QRect g = f->geometry();
  // Example: a frame starting at 100 around an inner area starting at 108 has a left margin of 8.
  // QRect's right() and bottom() lie one short of the true edge, but the differences cancel that
  // out.
  return QMargins(g.left() - fg.left(), g.top() - fg.top(), fg.right() - g.right(), fg.bottom() - g.bottom());
}

void Forms::Impl::window_geometry_changed(int n) {
  Window* w = window(n);
  if (!w || !w->frame) return;
  WindowFrame* f = w->frame;
  f->lay_out();
  // The move and resize below can lead back here; refitting keeps such a nested call from taking a
  // half-fitted rectangle as the user's wish.
  if (!w->child && !w->refitting) {
    const QMargins now = frame_margins(*w);
    if (now == w->margins) {
      w->outer = window_geometry(*w);  // moved or sized by the user
    } else if (!(f->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
      // The decorations changed, so the inner size gives way and the outer rectangle stays as
      // asked: 400 by 300 with margins of 8 left, right and bottom and 30 on top becomes 384 by
      // 262 inside.
      w->margins = now;
      w->refitting = true;
      f->move(w->outer.topLeft());
      f->resize(std::max(0, w->outer.width() - now.left() - now.right()),
                std::max(0, w->outer.height() - now.top() - now.bottom()));
      f->lay_out();
      w->refitting = false;
      if (!window(n)) return;
    } else {
      // Maximized or full screen, the window system dictates the size, so the new margins are
      // noted without refitting.
      w->margins = now;
    }
  }
  check_window_geometry(n);
}

void Forms::Impl::check_window_geometry(int n) {
  Window* w = window(n);
  if (!w || !w->frame) return;
  const QRect now = window_geometry(*w);
  if (!w->geometry_known) {
    w->reported = now;
    w->geometry_known = true;
    return;
  }
  const QRect before = w->reported;
  // Stored before any event goes out, so that a handler which moves or resizes the window is
  // compared with the new geometry and this change is not reported twice.
  w->reported = now;
  if (now.topLeft() != before.topLeft()) {
    EventArgs m;
    m.x = now.x();
    m.y = now.y();
    dispatch({n, 0}, EventKind::moved, m);
  }
  // The moved handler may have destroyed the window.
  if (!window(n)) return;
  if (now.size() != before.size()) {
    EventArgs a;
    a.x = now.width();
    a.y = now.height();
    dispatch({n, 0}, EventKind::resized, a);
  }
}

int Forms::Impl::window_int(const Window& w, Prop p) const {
  if (!w.frame) return 0;
  const QRect g = window_geometry(w);
  switch (p) {
    case Prop::left: return g.x();
    case Prop::top: return g.y();
    case Prop::width: return g.width();
    case Prop::height: return g.height();
    case Prop::tag: return w.tag;
    // isHidden() tells whether the window itself was hidden, so one inside a hidden parent still
    // reads as visible. A parked child reads as invisible although its widget is not hidden.
    case Prop::visible: return w.frame->isHidden() || w.parked ? 0 : 1;
    // Qt sets this attribute on an explicit disable only, so a disabled parent does not make the
    // window read as disabled.
    case Prop::disabled: return w.frame->testAttribute(Qt::WA_ForceDisabled) ? 1 : 0;
    case Prop::mouse_pointer: return w.pointer;
    case Prop::back_colour: return w.back >= 0 ? w.back : rgb_of(w.frame->client->palette().color(QPalette::Window));
    case Prop::border_style: return w.frame->border_style;
    case Prop::client_width: return w.frame->client_rect().width();
    case Prop::client_height: return w.frame->client_rect().height();
    // The reverse of the setter: with a width of 400 and a client width of 384, a least client
    // width of 200 is kept as a minimum of 216 and read back as 200.
    case Prop::min_client_width: return w.frame->minimumWidth() - (w.frame->width() - w.frame->client_rect().width());
    case Prop::min_client_height:
      return w.frame->minimumHeight() - (w.frame->height() - w.frame->client_rect().height());
    case Prop::handle: return w.hwnd;
    default: return 0;
  }
}

void Forms::Impl::park_child(Window& w, bool park) {
  WindowFrame* f = w.frame;
  // Parking twice would overwrite parked_at with the parking position and lose the way back.
  if (!f || park == w.parked) return;
  if (park) {
    // Out of the parent's sight, painted and reached by no mouse; the
    // keyboard focus leaves it as it leaves a hidden window.
    if (QWidget* focus = QApplication::focusWidget(); focus && f->isAncestorOf(focus)) focus->clearFocus();
    w.parked_at = f->pos();
    w.parked = true;
    f->move(kParkedPosition, kParkedPosition);
  } else {
    w.parked = false;
    f->move(w.parked_at);
    f->raise();
  }
}

void Forms::Impl::set_window_int(Window& w, Prop p, int v) {
  WindowFrame* f = w.frame;
  if (!f) return;
  const int n = w.number;
  const QRect g = window_geometry(w);
  // Frame decorations the window system adds around a top-level window.
  const int dw = w.child ? 0 : f->frameGeometry().width() - f->width();
  const int dh = w.child ? 0 : f->frameGeometry().height() - f->height();
  bool geometry = false;
  switch (p) {
    case Prop::left:
      // Moving the widget would bring a parked child into sight, so only its return position
      // changes.
      if (w.parked) w.parked_at.setX(v);
      else f->move(v, g.y());
      geometry = true;
      break;
    case Prop::top:
      if (w.parked) w.parked_at.setY(v);
      else f->move(g.x(), v);
      geometry = true;
      break;
    case Prop::width:
      // The program writes outer sizes and Qt takes inner ones: 400 with 16 of decoration resizes
      // to 384, and a value below the decoration gives 0.
      f->resize(std::max(0, v - dw), f->height());
      geometry = true;
      break;
    // A window smaller than its new least size grows to it, which its
    // resize reports as any other.
    case Prop::min_client_width: f->setMinimumWidth(std::max(0, v) + f->width() - f->client_rect().width()); break;
    case Prop::min_client_height: f->setMinimumHeight(std::max(0, v) + f->height() - f->client_rect().height()); break;
    case Prop::height:
      f->resize(f->width(), std::max(0, v - dh));
      geometry = true;
      break;
    case Prop::tag: w.tag = v; break;
    case Prop::visible:
      // A visible child with at least kParkedControls controls is parked instead of hidden. Once
      // parked, it has to come back through park_child too, since setVisible would leave it at the
      // parking position.
      if (w.child && (w.parked || (!v && !f->isHidden() && w.controls.size() >= kParkedControls))) {
        park_child(w, v == 0);
      } else {
        f->setVisible(v != 0);
      }
      // Showing a child also makes it the active one; hiding the active child leaves none active.
      if (v && w.child) active_child = n;
      if (!v && active_child == n) active_child = 0;
      break;
    case Prop::disabled: f->setEnabled(v == 0); break;
    case Prop::mouse_pointer:
      w.pointer = v;
      if (v == 0) f->unsetCursor();
      else f->setCursor(cursor_shape(v));
      break;
    case Prop::back_colour:
      w.back = v;
      set_palette_colour(f->client, true, v);
      break;
    case Prop::border_style: f->set_border_style(v); break;
    default: break;
  }
  if (geometry) {
    // Keep what the program wrote even before the window system has
    // confirmed it, so that the events below see the new geometry, and
    // remember the outer rectangle asked for.
    if (!w.child) {
      f->lay_out();
      switch (p) {
        case Prop::left: w.outer.moveLeft(v); break;
        case Prop::top: w.outer.moveTop(v); break;
        case Prop::width: w.outer.setWidth(v); break;
        default: w.outer.setHeight(v); break;
      }
      w.margins = frame_margins(w);
    }
    // Reports the change at once. When Qt's own notice of the same geometry follows, it equals
    // what was reported and sends nothing more.
    check_window_geometry(n);
  }
}

}  // namespace corvane::platform
