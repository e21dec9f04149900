#include "app/real_input.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <thread>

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
void no_key_repeat(void* d);
bool pointer_at(void* d, QPoint p);
bool shifted(void* d, unsigned long keysym);
bool on_keyboard(void* d, unsigned long keysym);
// Where the X server has the window's top left corner on the screen; false
// when it cannot tell.
bool window_origin(void* d, unsigned long window, QPoint* origin);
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
      case QEvent::MouseButtonDblClick: return double_clicks_;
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
      case QEvent::MouseButtonPress: ++presses_; break;
      case QEvent::MouseButtonDblClick:
        ++presses_;
        ++double_clicks_;
        break;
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
  int moves_ = 0, presses_ = 0, releases_ = 0, key_presses_ = 0, key_releases_ = 0, wheels_ = 0, double_clicks_ = 0;
  QPoint last_move_{-1, -1};
};

std::unique_ptr<RealInput> RealInput::open() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return nullptr;
  void* d = x::open(name);
  if (!d) return nullptr;
  // A key is let go only once the program has taken its press: on a loaded
  // machine that may be past the server's repeat delay, and a repeated key
  // would move a selection further than the test pressed it.
  x::no_key_repeat(d);
  return std::unique_ptr<RealInput>(new RealInput(d));
}

RealInput::RealInput(void* display) : display_(display), watch_(std::make_unique<Watch>()) {}

RealInput::~RealInput() {
  watch_.reset();
  x::close(display_);
}

void RealInput::settle(int ms) { QTest::qWait(ms); }

bool RealInput::flush_and_wait(QEvent::Type type, QPoint screen) {
  // The count before the request went out: the request is only now sent.
  const int before = watch_->seen(type);
  x::sync(display_);
  QElapsedTimer timer;
  timer.start();
  const bool is_move = type == QEvent::MouseMove;
  const auto came = [&] { return is_move ? watch_->last_move() == screen : watch_->seen(type) > before; };
  while (!came() && timer.elapsed() < kReceiveLimitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!came()) QTest::qWait(2);
  }
  // What the event set off (a repaint, a queued call) runs too.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  if (!came()) return false;
  StallGuard::progress();
  return true;
}

void RealInput::note(const char* what, QPoint screen) {
  std::string text = what;
  if (screen != QPoint(-1, -1)) text += " at " + std::to_string(screen.x()) + "," + std::to_string(screen.y());
  StallGuard::gesture(std::move(text));
}

bool RealInput::move_to(QPoint screen) {
  // Where the pointer already is, the X server reports no motion.
  if (x::pointer_at(display_, screen)) return true;
  note("a move", screen);
  x::motion(display_, screen.x(), screen.y());
  return flush_and_wait(QEvent::MouseMove, screen);
}

QPoint RealInput::on_screen(QWidget* w, QPoint at) {
  QWidget* top = w->window();
  if (!top->internalWinId()) return w->mapToGlobal(at);
  // While the window manager moves the window (framing it, placing it), the
  // X server and the program see it in different places: a point aimed at
  // then lands beside the widget. The gesture waits until both agree.
  QElapsedTimer timer;
  timer.start();
  QPoint origin;
  for (;;) {
    if (!x::window_origin(display_, top->internalWinId(), &origin)) return w->mapToGlobal(at);
    const QPoint thought = top->mapToGlobal(QPoint(0, 0));
    if (origin == thought) break;
    if (timer.elapsed() > kReceiveLimitMs) {
      std::fprintf(stderr, "a window stands at %d,%d on the X server while the program takes it to stand at %d,%d\n",
                   origin.x(), origin.y(), thought.x(), thought.y());
      break;
    }
    QTest::qWait(20);
  }
  return origin + w->mapTo(top, at);
}

bool RealInput::move_to(QWidget* w, QPoint at) { return move_to(on_screen(w, at)); }

bool RealInput::press(int button) {
  note(button == 1 ? "a press" : "a press of another button");
  x::button(display_, button, true);
  return flush_and_wait(QEvent::MouseButtonPress);
}

bool RealInput::release(int button) {
  note(button == 1 ? "a release" : "a release of another button");
  x::button(display_, button, false);
  return flush_and_wait(QEvent::MouseButtonRelease);
}

bool RealInput::click(QWidget* w, QPoint at, int button) {
  const bool moved = move_to(w, at);
  const bool pressed = press(button);
  return release(button) && pressed && moved;
}

bool RealInput::double_click(QWidget* w, QPoint at) {
  if (!move_to(w, at)) return false;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt) {
      std::fprintf(stderr, "the program took a double click as two clicks: it is given again\n");
      // Apart from the clicks before, so that no click pairs with an earlier one.
      settle(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    }
    note("a double click", on_screen(w, at));
    // The four go to the server back to back: the server stamps each with
    // its time, and a program slow to take the first click must not stretch
    // the pair past the double-click interval.
    const int releases = watch_->seen(QEvent::MouseButtonRelease);
    const int doubles = watch_->seen(QEvent::MouseButtonDblClick);
    for (const bool down : {true, false, true, false}) x::button(display_, 1, down);
    x::sync(display_);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kReceiveLimitMs && watch_->seen(QEvent::MouseButtonRelease) < releases + 2) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QTest::qWait(2);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (watch_->seen(QEvent::MouseButtonRelease) < releases + 2) return false;
    StallGuard::progress();
    if (watch_->seen(QEvent::MouseButtonDblClick) > doubles) return true;
  }
  return false;
}

bool RealInput::drag(QWidget* w, QPoint at, QPoint delta, int steps) {
  bool received = move_to(w, at);
  // The screen point of the press, taken once: the widget moves under the
  // pointer while it is dragged.
  const QPoint start = on_screen(w, at);
  received = press() && received;
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) received = move_to(start + delta * i / steps) && received;
  return release() && received;
}

bool RealInput::wheel(int notches) {
  // X reports the wheel as buttons 4 (away) and 5 (towards).
  const int button = notches > 0 ? 4 : 5;
  bool received = true;
  for (int i = 0; i < std::abs(notches); ++i) {
    note("a turn of the wheel");
    x::button(display_, button, true);
    x::button(display_, button, false);
    received = flush_and_wait(QEvent::Wheel) && received;
  }
  return received;
}

bool RealInput::key(unsigned long keysym, std::initializer_list<unsigned long> held) {
  note(("the key " + std::to_string(keysym)).c_str());
  for (unsigned long h : held) x::key(display_, h, true);
  x::key(display_, keysym, true);
  const bool pressed = flush_and_wait(QEvent::KeyPress);
  x::key(display_, keysym, false);
  for (auto it = std::rbegin(held); it != std::rend(held); ++it) x::key(display_, *it, false);
  return flush_and_wait(QEvent::KeyRelease) && pressed;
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

bool RealInput::type(std::string_view text) {
  bool received = true;
  for (char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    const unsigned long sym = upper ? static_cast<unsigned long>(c - 'A' + 'a') : static_cast<unsigned char>(c);
    // Capitals, and symbols such as ">" that sit on a key's shifted level.
    if (upper || x::shifted(display_, sym)) received = key(sym, {kShiftKeysym}) && received;
    else received = key(sym) && received;
  }
  return received;
}

bool RealInput::type_utf8(std::string_view text) {
  bool received = true;
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (const char32_t cp : q.toUcs4()) {
    if (cp >= 0x20 && cp < 0x7F) {
      const char c = static_cast<char>(cp);
      received = type(std::string_view(&c, 1)) && received;
      continue;
    }
    // Latin-1 characters have their code point as key symbol, the others
    // it with 0x1000000 added.
    const unsigned long sym = cp < 0x100 ? cp : 0x1000000UL + cp;
    if (x::on_keyboard(display_, sym)) {
      received = key(sym) && received;
      continue;
    }
    const unsigned code = x::map_spare_key(display_, sym);
    if (code == 0) {
      received = false;
      continue;
    }
    // The program learns of the new key map before the key comes.
    settle(100);
    note("a key of a spare key code");
    x::key_code(display_, code, true);
    received = flush_and_wait(QEvent::KeyPress) && received;
    x::key_code(display_, code, false);
    received = flush_and_wait(QEvent::KeyRelease) && received;
    x::map_spare_key(display_, 0);
    settle(100);
  }
  return received;
}

namespace {

// The stall guard's state, shared with its thread.
struct Guard {
  std::mutex mutex;
  std::condition_variable wake;
  bool armed = false;
  std::string test, step, gesture;
  int limit_seconds = 0;
  std::chrono::steady_clock::time_point last_progress;
};

Guard& guard() {
  static Guard* g = [] {
    auto* made = new Guard;  // lives as long as the process: its thread never ends
    std::thread([made] {
      std::unique_lock lock(made->mutex);
      for (;;) {
        made->wake.wait_for(lock, std::chrono::seconds(1));
        if (!made->armed) continue;
        const auto idle = std::chrono::steady_clock::now() - made->last_progress;
        if (idle < std::chrono::seconds(made->limit_seconds)) continue;
        std::fflush(stdout);
        std::fprintf(stderr,
                     "\n%s: no progress for %d s, stopped; the step under way: %s; the last gesture given: %s\n",
                     made->test.c_str(), made->limit_seconds, made->step.empty() ? "(none named)" : made->step.c_str(),
                     made->gesture.empty() ? "(none)" : made->gesture.c_str());
        std::fflush(stderr);
        std::_Exit(1);
      }
    }).detach();
    return made;
  }();
  return *g;
}

}  // namespace

void StallGuard::arm(std::string test, int limit_seconds) {
  Guard& g = guard();
  std::lock_guard lock(g.mutex);
  g.test = std::move(test);
  g.step.clear();
  g.gesture.clear();
  g.limit_seconds = limit_seconds;
  g.last_progress = std::chrono::steady_clock::now();
  g.armed = true;
}

void StallGuard::disarm() {
  Guard& g = guard();
  std::lock_guard lock(g.mutex);
  g.armed = false;
}

void StallGuard::step(std::string what) {
  Guard& g = guard();
  std::lock_guard lock(g.mutex);
  g.step = std::move(what);
  g.last_progress = std::chrono::steady_clock::now();
}

void StallGuard::gesture(std::string what) {
  Guard& g = guard();
  std::lock_guard lock(g.mutex);
  g.gesture = std::move(what);
}

void StallGuard::progress() {
  Guard& g = guard();
  std::lock_guard lock(g.mutex);
  g.last_progress = std::chrono::steady_clock::now();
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

void no_key_repeat(void* d) {
  XAutoRepeatOff(dpy(d));
  XSync(dpy(d), False);
}

void flush(void* d) { XFlush(dpy(d)); }

bool pointer_at(void* d, QPoint p) {
  Window root = 0, child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned mask = 0;
  return XQueryPointer(dpy(d), DefaultRootWindow(dpy(d)), &root, &child, &root_x, &root_y, &x, &y, &mask) &&
         root_x == p.x() && root_y == p.y();
}

bool on_keyboard(void* d, unsigned long keysym) { return XKeysymToKeycode(dpy(d), keysym) != 0; }

bool window_origin(void* d, unsigned long window, QPoint* origin) {
  int x = 0, y = 0;
  Window child = 0;
  if (!XTranslateCoordinates(dpy(d), window, DefaultRootWindow(dpy(d)), 0, 0, &x, &y, &child)) return false;
  *origin = QPoint(x, y);
  return true;
}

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
