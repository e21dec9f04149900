// The forms runtime's own state: the windows and their controls by number,
// the bindings of events, hot keys, focus, capture and modal loops. Only the
// runtime's files include it (forms.cpp, windows.cpp, routing.cpp); the
// kinds of control see the runtime through ControlHost.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

#include "platform/controls/control.h"
#include "platform/controls/window_frame.h"
#include "platform/kept_bytes.h"

namespace corvane::platform {

// The handlers bound to events, by window, then control, then event: a
// control's handlers are found, copied and dropped without looking at any
// other control's, so creating a control costs the same on any page.
class HandlerIndex {
 public:
  const Handler* find(ComponentRef r, EventKind kind) const {
    auto w = by_window_.find(r.window);
    if (w == by_window_.end()) return nullptr;
    auto c = w->second.find(r.control);
    if (c == w->second.end()) return nullptr;
    auto h = c->second.find(static_cast<int>(kind));
    return h == c->second.end() ? nullptr : &h->second;
  }
  // A later binding of the same event replaces the earlier one.
  void set(ComponentRef r, EventKind kind, Handler handler) {
    by_window_[r.window][r.control][static_cast<int>(kind)] = std::move(handler);
  }
  // `to` gets every handler of `from` (within one window).
  void copy(ComponentRef from, ComponentRef to) {
    auto w = by_window_.find(from.window);
    if (w == by_window_.end()) return;
    auto c = w->second.find(from.control);
    if (c == w->second.end()) return;
    ByEvent copied = c->second;  // `to` may be new: the map may rehash
    auto& target = w->second[to.control];
    for (auto& [kind, h] : copied) target[kind] = std::move(h);
  }
  void drop(ComponentRef r) {
    auto w = by_window_.find(r.window);
    if (w != by_window_.end()) w->second.erase(r.control);
  }
  void drop_window(int window) { by_window_.erase(window); }

 private:
  using ByEvent = std::map<int, Handler>;
  std::unordered_map<int, std::unordered_map<int, ByEvent>> by_window_;
};

struct Forms::Impl : public ControlHost {
  struct Window {
    int number = 0, owner = 0;
    bool child = false;
    Text name;
    int hwnd = 0;
    int pointer = 0, back = -1, tag = 0;
    QPointer<WindowFrame> frame;
    std::map<int, std::unique_ptr<Control>> controls;
    // The same controls by number, for lookups: a design holds thousands of
    // controls, and every property read finds its control first.
    std::vector<Control*> by_number;
    std::map<int, std::set<int>> children;  // container number -> numbers of its controls
    int next_number = 1;
    QRect reported;  // geometry last reported by moved / resized
    bool geometry_known = false;
    // Top-level windows: the outer rectangle, frame included, last asked for
    // by the program or made by the user, and the frame the window system
    // drew around it then.
    QRect outer;
    QMargins margins;
    bool refitting = false;
    bool destroying = false;
    // A child window "hidden" while it holds many controls stands out of
    // its parent's sight instead (park_child): hiding a widget walks every
    // descendant, moving it out of sight does not. `parked_at` is where it
    // stands for the program meanwhile.
    bool parked = false;
    QPoint parked_at;
  };
  struct Binding {
    int window;
    Text name;
    EventKind kind;
    Handler handler;
  };
  struct HotKey {
    int vk, id, window;
    ComponentRef label;
  };

  Forms& owner;
  std::map<int, Window> windows;
  std::unordered_map<const QObject*, ComponentRef> refs;  // widget (or viewport) -> control
  std::map<int, ComponentRef> by_hwnd;
  int next_hwnd = 0x10002;
  HandlerIndex handlers;
  std::vector<Binding> declared;
  std::vector<HotKey> hot_keys;
  int next_hot_key_id = 33001;
  int main_window = 0;
  int active_child = 0;
  int program_write = 0;                             // >0 while the program writes a property: no user events
  ComponentRef focused;                              // the control whose focus_in was raised last
  std::map<int, std::function<void()>> modal_loops;  // ends the loop of a modal window
  int modal_next = 0;                                // the window load_modal_window is loading
  QObject* replaying = nullptr;                      // a replaced character being delivered
  // Texts given whose bytes do not all decode, read back as given while the
  // control shows them unchanged: by property, and a grid's by cell.
  KeptBytesMap<Prop> kept_texts;
  KeptBytesMap<std::pair<int, int>> kept_cells;  // row, column

  // Application-wide routing (capture, hot keys, which window is active);
  // runs before the filters of the controls.
  struct AppRouter : public QObject {
    Impl* d = nullptr;
    bool eventFilter(QObject* obj, QEvent* e) override;
  };
  AppRouter router;
  // Where work posted from other threads goes (main_thread_poster): this
  // object while the forms live, nothing once they go.
  struct Mailbox {
    std::mutex guard;
    QObject* target = nullptr;
  };
  std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
  QEvent* routed = nullptr;  // the mouse event the capture already delivered

  explicit Impl(Forms& f);
  ~Impl() override;

  // --- ControlHost ------------------------------------------------------------
  bool dispatch(ComponentRef r, EventKind kind, EventArgs& a) override;
  bool program_writing() const override { return program_write > 0; }
  void begin_write() override { ++program_write; }
  void end_write() override { --program_write; }
  Control* control(ComponentRef r) const override;
  std::vector<Control*> children(ComponentRef container) const override;
  Forms& forms() override { return owner; }
  void adopt(Control& c) override;

  Window* window(int n);
  const Window* window(int n) const;
  // The control's widget, or a window's client area (control 0).
  QWidget* widget_of(ComponentRef r) const;

  // --- texts (forms.cpp) ---------------------------------------------------------
  // A text property as the control holds it: nullopt when it holds a
  // character GBK cannot (strict), or with "?" for each (loose).
  std::optional<Text> strict_text(ComponentRef r, Prop p) const;
  Text loose_text(ComponentRef r, Prop p) const;
  // Sets a text property; `q` is `value` as the control shows it.
  bool write_text(ComponentRef r, Prop p, const Text& value, const QString& q);

  // --- building and destroying (forms.cpp) -----------------------------------
  // A new control of `kind` numbered `number` on `w`, placed in `parent`
  // (0: the window), with its handle; not built yet.
  Control& add_control(Window& w, int number, ControlKind kind, int parent);
  // Builds the control's widget from its definition (nullptr: a copy).
  void build_control(Window& w, Control& c, const window_data::ControlDef* def);
  void register_object(QObject* o, ComponentRef r);
  void attach_declared(int window);

  // --- routing (routing.cpp) ------------------------------------------------
  static int key_state(Qt::MouseButtons b, Qt::KeyboardModifiers m);
  static bool is_mouse(QEvent::Type t);
  static bool takes_text(QWidget* w);
  bool mouse_event(ComponentRef r, QMouseEvent* e, QPoint pos);
  int window_holding(const QWidget* w) const;
  bool ours(const QWidget* w) const;
  void note_activity(QWidget* w);
  bool eventFilter(QObject* obj, QEvent* e) override;
  bool app_filter(QWidget* w, QEvent* e);
  bool control_filter(QObject* obj, ComponentRef r, QEvent* e);
  // The steps of control_filter, one per kind of event; true when the
  // event is taken.
  bool control_mouse(QObject* obj, ComponentRef r, QMouseEvent* e);
  bool control_wheel(QObject* obj, ComponentRef r, QWheelEvent* e);
  bool control_focus(QObject* obj, ComponentRef r, QFocusEvent* e);
  bool control_key(QObject* obj, ComponentRef r, QKeyEvent* e);
  // A typed character's event after its key press, with the key's state.
  bool control_character(QObject* obj, ComponentRef r, QKeyEvent* e, int key_state);
  // A window activated or painted: refitted once its frame shows.
  void window_frame_shown(QObject* obj, ComponentRef r);
  // The control's mouse only selects it: set so, and not being typed into.
  bool mouse_selects_only(ComponentRef r) const;
  // The press of a control whose mouse only selects it: the keyboard focus
  // goes to its window's own area.
  void focus_window_of(ComponentRef r);
  // A double click on such a control that takes text: it gets the focus
  // and the press the double click follows. True when it took it; `passed`
  // when the control delivered both to another part of itself.
  bool start_typing_into(ComponentRef r, QObject* obj, QMouseEvent* e, bool& passed);

  // --- windows (windows.cpp) ------------------------------------------------
  QRect window_geometry(const Window& w) const;
  // Raises moved and resized when the window's geometry changed.
  void check_window_geometry(int n);
  // A top-level window moved or changed size: its client area is laid out
  // again first, and when the window system now draws a frame of another
  // size (it framed the window after it was shown) the window is fitted
  // back into the outer rectangle asked for; then moved and resized are
  // raised.
  void window_geometry_changed(int n);
  QMargins frame_margins(const Window& w) const;
  int window_int(const Window& w, Prop p) const;
  void set_window_int(Window& w, Prop p, int v);
  // Parks a child window out of sight (park) or brings it back where it
  // stood. A child window of at least kParkedControls controls hides so.
  void park_child(Window& w, bool park);
  static constexpr size_t kParkedControls = 256;
  static constexpr int kParkedPosition = -1000000;
};

}  // namespace corvane::platform
