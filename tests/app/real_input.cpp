#include "app/real_input.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <iterator>

namespace corvane::testing {

// The X calls, defined at the end of the file: the X headers' macros
// (KeyPress, None, ...) clash with the toolkit's names.
namespace x {
void* open(const char* name);
void close(void* d);
void motion(void* d, int x, int y);
void button(void* d, int button, bool down);
void key(void* d, unsigned long keysym, bool down);
void sync(void* d);
void flush(void* d);
bool pointer_at(void* d, QPoint p);
bool shifted(void* d, unsigned long keysym);
bool on_keyboard(void* d, unsigned long keysym);
// Maps a spare key to `keysym` (0: back to nothing); the key's code, 0
// without one.
unsigned map_spare_key(void* d, unsigned long keysym);
void key_code(void* d, unsigned code, bool down);
}  // namespace x

// Counts the input events the program receives (on any of its windows).
class RealInput::Watch : public QObject {
 public:
  Watch() { QCoreApplication::instance()->installEventFilter(this); }
  ~Watch() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  }
  int seen(QEvent::Type t) const {
    switch (t) {
      case QEvent::MouseButtonPress: return presses_;
      case QEvent::MouseButtonRelease: return releases_;
      case QEvent::KeyPress: return key_presses_;
      case QEvent::KeyRelease: return key_releases_;
      case QEvent::Wheel: return wheels_;
      default: return moves_;
    }
  }
  QPoint last_move() const { return last_move_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Every event reaches a window before its widgets: count it there only.
    if (o->isWidgetType()) return false;
    switch (e->type()) {
      case QEvent::MouseMove:
        ++moves_;
        last_move_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: ++presses_; break;
      case QEvent::MouseButtonRelease: ++releases_; break;
      case QEvent::KeyPress: ++key_presses_; break;
      case QEvent::KeyRelease: ++key_releases_; break;
      case QEvent::Wheel:
        // The window system's own: not one the program sent on itself.
        if (e->spontaneous()) ++wheels_;
        break;
      default: break;
    }
    return false;
  }

 private:
  int moves_ = 0, presses_ = 0, releases_ = 0, key_presses_ = 0, key_releases_ = 0, wheels_ = 0;
  QPoint last_move_{-1, -1};
};

std::unique_ptr<RealInput> RealInput::open() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return nullptr;
  void* d = x::open(name);
  if (!d) return nullptr;
  return std::unique_ptr<RealInput>(new RealInput(d));
}

RealInput::RealInput(void* display) : display_(display), watch_(std::make_unique<Watch>()) {}

RealInput::~RealInput() {
  watch_.reset();
  x::close(display_);
}

void RealInput::settle(int ms) { QTest::qWait(ms); }

void RealInput::flush_and_wait(QEvent::Type type, QPoint screen) {
  // The count before the request went out: the request is only now sent.
  const int before = watch_->seen(type);
  x::sync(display_);
  QElapsedTimer timer;
  timer.start();
  const bool is_move = type == QEvent::MouseMove;
  while (timer.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (is_move ? watch_->last_move() == screen : watch_->seen(type) > before) break;
    QTest::qWait(2);
  }
  // What the event set off (a repaint, a queued call) runs too.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void RealInput::move_to(QPoint screen) {
  // Where the pointer already is, the X server reports no motion.
  if (x::pointer_at(display_, screen)) return;
  x::motion(display_, screen.x(), screen.y());
  flush_and_wait(QEvent::MouseMove, screen);
}

void RealInput::move_to(QWidget* w, QPoint at) { move_to(w->mapToGlobal(at)); }

void RealInput::press(int button) {
  x::button(display_, button, true);
  flush_and_wait(QEvent::MouseButtonPress);
}

void RealInput::release(int button) {
  x::button(display_, button, false);
  flush_and_wait(QEvent::MouseButtonRelease);
}

void RealInput::click(QWidget* w, QPoint at, int button) {
  move_to(w, at);
  press(button);
  release(button);
}

void RealInput::double_click(QWidget* w, QPoint at) {
  move_to(w, at);
  // The four go to the server back to back: the server stamps each with its
  // time, and a program slow to take the first click must not stretch the
  // pair past the double-click interval.
  const int before = watch_->seen(QEvent::MouseButtonRelease);
  for (const bool down : {true, false, true, false}) x::button(display_, 1, down);
  x::sync(display_);
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 2000 && watch_->seen(QEvent::MouseButtonRelease) < before + 2) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QTest::qWait(2);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void RealInput::drag(QWidget* w, QPoint at, QPoint delta, int steps) {
  move_to(w, at);
  // The screen point of the press, taken once: the widget moves under the
  // pointer while it is dragged.
  const QPoint start = w->mapToGlobal(at);
  press();
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) move_to(start + delta * i / steps);
  release();
}

void RealInput::wheel(int notches) {
  // X reports the wheel as buttons 4 (away) and 5 (towards).
  const int button = notches > 0 ? 4 : 5;
  for (int i = 0; i < std::abs(notches); ++i) {
    x::button(display_, button, true);
    x::button(display_, button, false);
    flush_and_wait(QEvent::Wheel);
  }
}

void RealInput::key(unsigned long keysym, std::initializer_list<unsigned long> held) {
  for (unsigned long h : held) x::key(display_, h, true);
  x::key(display_, keysym, true);
  flush_and_wait(QEvent::KeyPress);
  x::key(display_, keysym, false);
  for (auto it = std::rbegin(held); it != std::rend(held); ++it) x::key(display_, *it, false);
  flush_and_wait(QEvent::KeyRelease);
}

void RealInput::send_motion(QPoint screen) {
  x::motion(display_, screen.x(), screen.y());
  x::flush(display_);
}

void RealInput::send_button(int button, bool down) {
  x::button(display_, button, down);
  x::flush(display_);
}

void RealInput::send_key(unsigned long keysym, bool down) {
  x::key(display_, keysym, down);
  x::flush(display_);
}

void RealInput::sync_program_with_server() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr) x::sync(x11->display());
}

void RealInput::type(std::string_view text) {
  for (char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    const unsigned long sym = upper ? static_cast<unsigned long>(c - 'A' + 'a') : static_cast<unsigned char>(c);
    // Capitals, and symbols such as ">" that sit on a key's shifted level.
    if (upper || x::shifted(display_, sym)) key(sym, {kShiftKeysym});
    else key(sym);
  }
}

void RealInput::type_utf8(std::string_view text) {
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (const char32_t cp : q.toUcs4()) {
    if (cp >= 0x20 && cp < 0x7F) {
      const char c = static_cast<char>(cp);
      type(std::string_view(&c, 1));
      continue;
    }
    // Latin-1 characters have their code point as key symbol, the others
    // it with 0x1000000 added.
    const unsigned long sym = cp < 0x100 ? cp : 0x1000000UL + cp;
    if (x::on_keyboard(display_, sym)) {
      key(sym);
      continue;
    }
    const unsigned code = x::map_spare_key(display_, sym);
    if (code == 0) continue;
    // The program learns of the new key map before the key comes.
    settle(100);
    x::key_code(display_, code, true);
    flush_and_wait(QEvent::KeyPress);
    x::key_code(display_, code, false);
    flush_and_wait(QEvent::KeyRelease);
    x::map_spare_key(display_, 0);
    settle(100);
  }
}

}  // namespace corvane::testing

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

namespace corvane::testing::x {

namespace {
Display* dpy(void* d) { return static_cast<Display*>(d); }
}  // namespace

void* open(const char* name) {
  Display* d = XOpenDisplay(name);
  if (!d) return nullptr;
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(d, &event_base, &error_base, &major, &minor)) {
    XCloseDisplay(d);
    return nullptr;
  }
  return d;
}

void close(void* d) { XCloseDisplay(dpy(d)); }

void motion(void* d, int x, int y) { XTestFakeMotionEvent(dpy(d), -1, x, y, CurrentTime); }

void button(void* d, int button, bool down) {
  XTestFakeButtonEvent(dpy(d), static_cast<unsigned>(button), down ? True : False, CurrentTime);
}

void key(void* d, unsigned long keysym, bool down) {
  XTestFakeKeyEvent(dpy(d), XKeysymToKeycode(dpy(d), keysym), down ? True : False, CurrentTime);
}

void sync(void* d) { XSync(dpy(d), False); }

void flush(void* d) { XFlush(dpy(d)); }

bool pointer_at(void* d, QPoint p) {
  Window root = 0, child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned mask = 0;
  return XQueryPointer(dpy(d), DefaultRootWindow(dpy(d)), &root, &child, &root_x, &root_y, &x, &y, &mask) &&
         root_x == p.x() && root_y == p.y();
}

bool on_keyboard(void* d, unsigned long keysym) { return XKeysymToKeycode(dpy(d), keysym) != 0; }

namespace {
// The spare key mapped last, 0 for none.
KeyCode spare_key = 0;
}  // namespace

unsigned map_spare_key(void* d, unsigned long keysym) {
  Display* display = dpy(d);
  if (keysym == 0) {
    if (spare_key == 0) return 0;
    KeySym none = NoSymbol;
    XChangeKeyboardMapping(display, spare_key, 1, &none, 1);
    XSync(display, False);
    return spare_key;
  }
  if (spare_key == 0) {
    int low = 0, high = 0, per_key = 0;
    XDisplayKeycodes(display, &low, &high);
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &per_key);
    if (!map) return false;
    for (int code = high; code >= low && spare_key == 0; --code) {
      bool empty = true;
      for (int i = 0; i < per_key; ++i) empty = empty && map[(code - low) * per_key + i] == NoSymbol;
      if (empty) spare_key = static_cast<KeyCode>(code);
    }
    XFree(map);
    if (spare_key == 0) return 0;
  }
  KeySym sym = keysym;
  XChangeKeyboardMapping(display, spare_key, 1, &sym, 1);
  XSync(display, False);
  return spare_key;
}

void key_code(void* d, unsigned code, bool down) { XTestFakeKeyEvent(dpy(d), code, down ? True : False, CurrentTime); }

bool shifted(void* d, unsigned long keysym) {
  const KeyCode code = XKeysymToKeycode(dpy(d), keysym);
  return code != 0 && XkbKeycodeToKeysym(dpy(d), code, 0, 0) != keysym &&
         XkbKeycodeToKeysym(dpy(d), code, 0, 1) == keysym;
}

}  // namespace corvane::testing::x
