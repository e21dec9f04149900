// One kind of control behind one interface. The runtime (forms.cpp and its
// neighbours) keeps the registry of controls, their lifecycle and the event
// routing; a kind class builds its widget, answers for its own properties and
// items, and says what a copy takes over from its template.
//
// Adding a kind of control:
//  - Name it in window_data::ControlKind (src/window_data/form_def.h) if it is new, and
//    give it the properties it needs in platform::Prop (forms.h).
//  - Write controls/<kind>.h and controls/<kind>.cpp: a class derived from
//    Control (or from the family it belongs to) that overrides build() and
//    what it has of get_int, set_int, caption, set_caption, items,
//    apply_colours and copy_own. Forms calls that only this kind answers
//    (like a grid's cells) are declared in forms.h and defined in the
//    kind's .cpp through Forms::control_as<K>(ref).
//  - Register it: one line in make_control() in controls/registry.cpp.
// The build takes every .cpp file in controls/ by itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWheelEvent>
#include <QWidget>

#include "platform/controls/copy_layer.h"
#include "platform/forms.h"

class QMenu;

namespace corvane::platform {

class Control;
class WindowFrame;

// What a control needs of the runtime that holds it.
class ControlHost : public QObject {
 public:
  // Runs the handler bound to the event, if any; true when one ran.
  virtual bool dispatch(ComponentRef ref, EventKind kind, EventArgs& args) = 0;
  // True while the program writes a property: controls raise no user events.
  virtual bool program_writing() const = 0;
  virtual void begin_write() = 0;
  virtual void end_write() = 0;
  // The live control, or nullptr.
  virtual Control* control(ComponentRef ref) const = 0;
  // The controls placed in `container`, by number.
  virtual std::vector<Control*> children(ComponentRef container) const = 0;
  virtual Forms& forms() = 0;
  // The control's event objects that are not routed yet (parts built after
  // the control) are routed from now on.
  virtual void adopt(Control& c) = 0;
};

// A program write: no user events until it ends.
class WriteGuard {
 public:
  explicit WriteGuard(ControlHost& host) : host_(host) { host_.begin_write(); }
  ~WriteGuard() { host_.end_write(); }
  WriteGuard(const WriteGuard&) = delete;
  WriteGuard& operator=(const WriteGuard&) = delete;

 private:
  ControlHost& host_;
};

// Raises one control's events from the signals of its widgets. It holds the
// control's reference, not the control, so a signal that comes after the
// control is gone finds no handler.
struct Events {
  ControlHost* host = nullptr;
  ComponentRef ref;
  bool raise(EventKind kind, EventArgs& args) const { return host->dispatch(ref, kind, args); }
  bool raise(EventKind kind) const {
    EventArgs args;
    return raise(kind, args);
  }
  // Raises `kind` with `index` set (an item, a position, a page).
  bool raise_index(EventKind kind, int index) const {
    EventArgs args;
    args.index = index;
    return raise(kind, args);
  }
  // Not inside a program write: the change came from the user.
  bool user() const { return !host->program_writing(); }
  // The control itself, or nullptr once it is gone.
  Control* control() const { return host->control(ref); }
};

// What building a control starts from.
struct BuildContext {
  QWidget* parent = nullptr;                     // where the control's widget goes
  WindowFrame* frame = nullptr;                  // the window
  Control* container = nullptr;                  // the control it is placed in, if any
  const window_data::ControlDef* def = nullptr;  // nullptr when building a copy
  QString caption() const;                       // the definition's caption ("" for a copy)
  std::vector<QString> items() const;            // the definition's items
};

class Control {
 public:
  virtual ~Control();

  // Kept by the runtime for every kind.
  ComponentRef ref;
  ControlKind kind = ControlKind::label;
  Text name;
  int hwnd = 0;
  int parent = 0, sub_page = 0;  // the containing control and its sub-page
  int tag = 0, pointer = 0;
  int back = -1, fore = -1;  // back and text colour, -1 the default
  QRect geom;                // for kinds without a widget
  bool visible = true, disabled = false;
  // The mouse only selects (set_mouse_selects_only): a copy takes it over.
  bool selects_only = false;
  // Sets selects_only; such a control's widgets take no focus from a click
  // or Tab (only from a double click that types into it).
  void set_selects_only(bool on);
  // The layer that holds a copy's widget on its container; nullptr for a
  // control whose widget is placed on its container directly.
  QPointer<CopyLayer> layer;

  void set_host(ControlHost* host) { host_ = host; }
  ControlHost& host() const { return *host_; }
  Events events() const { return {host_, ref}; }

  // Makes the widget (or the action, menu or timer) of the kind.
  virtual void build(const BuildContext& ctx) = 0;
  // The widget; nullptr for kinds that show none (timers, menus, dialogs).
  QWidget* widget() const { return widget_.data(); }
  // The objects whose events stand for this control (the widget, its
  // viewport, a combo box's edit line): the runtime routes their events.
  virtual std::vector<QObject*> event_objects() const;
  // The widget that takes the focus for the control.
  virtual QWidget* focus_widget() const { return widget(); }
  // Where controls placed in this one go; nullptr for none.
  virtual QWidget* child_host(int page) const { return widget(); }
  // The menu that items placed in this control join (made on first use);
  // nullptr for kinds that hold no menu items.
  virtual QMenu* submenu(WindowFrame* frame) { return nullptr; }
  // True when the kind reports its own mouse, key and character events.
  virtual bool reports_own_input() const { return false; }
  // A double click that starts typing into the control reached `obj`, a
  // part the control no longer types through (a stand-in that built its
  // real widget for it): delivers the press it follows and the double click
  // to the part now under the mouse. False when `obj` takes them itself.
  virtual bool pass_double_click(QObject* obj, QMouseEvent* e) { return false; }

  // Integer properties: the common ones here; kinds add theirs and pass the
  // rest on. Unknown properties read 0 and ignore writes.
  virtual int get_int(Prop p) const;
  virtual void set_int(Prop p, int value);
  // Text properties: tag and caption here. Strict: nullopt when a Qt text
  // holds a character GB2312 cannot; otherwise such a character reads "?".
  virtual std::optional<Text> text(Prop p, bool strict) const;
  // `q` is `bytes` as a Qt text. False when the kind has no such property.
  virtual bool set_text(Prop p, const Text& bytes, const QString& q);
  // The code point of the first character of text property `p` that GB2312
  // cannot hold ("U+2713"), where the kind keeps the text the user typed
  // (edit boxes); "" otherwise.
  virtual std::string unstorable_in(Prop p) const { return {}; }

  // Items of lists, combo boxes, tabs, toolbars and trees.
  virtual std::vector<Text> items() const { return {}; }
  // One item's text; "" outside the items.
  virtual Text item_text(int index) const;
  virtual void set_items(const std::vector<Text>& items);
  virtual int add_item(const Text& text, int picture) { return -1; }
  virtual void clear_items() {}
  // Pictures of items, numbered from 0 (a null icon: no picture); kinds
  // without item pictures ignore them.
  virtual void set_item_pictures(std::vector<QIcon> pictures) {}

  // Shows the colours held in the control on its widget.
  virtual void apply_colours();

  // Makes a fresh copy (built without a definition, in the template's
  // place) look and act like `tmpl`, a control of the same kind: the common
  // state, then copy_own.
  void copy_from(const Control& tmpl);

  // Left, top, width and height in the container's coordinates, wherever
  // the widget is held.
  QRect placed_geometry() const;
  void set_placed_geometry(const QRect& g);
  // Puts a copy's widget on its container directly, out of its layer.
  void leave_layer();

  // The control is destroyed on its own: its widget is hidden now and
  // deleted when the current event is over; kinds let go of what else they
  // hold.
  virtual void release();
  // Its window is destroyed: the window's widgets go with it, so only what
  // the window does not own is let go of here.
  virtual void release_with_window() {}

 protected:
  // Every kind with a widget sets it in build(); the widget hears the mouse
  // move over it, buttons pressed or not.
  void set_widget(QWidget* w);
  // The kind's own caption (Prop::caption), and its write.
  virtual std::optional<Text> caption(bool strict) const { return Text(); }
  virtual bool set_caption(const Text& bytes, const QString& q) { return false; }
  // What a copy takes over of the kind's own properties; the common ones
  // (geometry, colours, font, pointer, visible, disabled) are done.
  virtual void copy_own(const Control& tmpl) {}

 private:
  ControlHost* host_ = nullptr;
  QPointer<QWidget> widget_;
};

// The control of kind class K, or nullptr for a control of another kind.
template <class K>
K* control_cast(Control* c) {
  return dynamic_cast<K*>(c);
}

// The class of each kind; the runtime registers nothing else.
std::unique_ptr<Control> make_control(ControlKind kind);

// --- shared by the kinds ---------------------------------------------------

// Colours are red + green*256 + blue*65536.
inline QColor colour_of(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
inline int rgb_of(const QColor& c) { return c.red() + c.green() * 256 + c.blue() * 65536; }

// A back (or text) colour on a widget's palette; a back colour of -1 returns
// to the default palette.
void set_palette_colour(QWidget* w, bool back, int rgb);
// The back and text colours (either one -1 for none) on a widget's palette
// in one change, after `adjust` changed the palette further: each change of
// a palette goes through the widget and every widget inside it.
void set_palette_colours(QWidget* w, int back, int fore, const std::function<void(QPalette&)>& adjust = {});

// The Qt shape of mouse pointer number n (0 default ... 14 hand).
Qt::CursorShape cursor_shape(int n);

// A Qt text out as GB2312, strict (nullopt when it cannot be held) or with
// "?" for such characters.
std::optional<Text> text_out(const QString& s, bool strict);

// Controls swallow the mouse events they get, so that a press on a control
// never also reaches the window or panel beneath it.
template <class W>
class Ctl : public W {
 public:
  using W::W;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    W::mousePressEvent(e);
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    W::mouseReleaseEvent(e);
    e->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    W::mouseDoubleClickEvent(e);
    e->accept();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    W::mouseMoveEvent(e);
    e->accept();
  }
  void wheelEvent(QWheelEvent* e) override {
    W::wheelEvent(e);
    e->accept();
  }
};

// A plain widget standing in for a control's costly real widget on the
// design canvas until the user really needs that (see grid.h): the real
// widget is then built inside it and fills it.
class StandIn : public Ctl<QWidget> {
 public:
  using Ctl<QWidget>::Ctl;
  QPointer<QWidget> real;
  // Called when the real widget would scroll (its content overflows) and
  // the pointer reaches the stand-in, so that it takes over; cleared when
  // the control goes.
  std::function<void()> on_overflow;
  // Hands the rest of a double click that reached the stand-in, after the
  // real widget was built for it, to the part of the real widget under the
  // mouse: the press it follows and the double click, and later the
  // release. False when `obj` is not the stand-in.
  bool pass_double_click(QObject* obj, QMouseEvent* e);
  // The state shown changed: the picture is drawn again on the next paint.
  void forget_picture();
  // The pointer reached the stand-in (it entered it, or moved over it with
  // no button down, perhaps handed on by a layer of copies above): one
  // whose content overflows hands over to its real widget now, so that a
  // press or the wheel that follows reaches its scroll bars.
  void pointer_reached();

 protected:
  // The picture of `part` of the stand-in (its own coordinates) as the real
  // widget would paint it (the shared widget set up and rendered). The
  // picture of the part on the screen is kept until the state, size,
  // colours, font or enabled state change or another part shows, so that
  // repainting a piece of it (a rubber band drawn across it) costs no more
  // than copying that piece, and a stand-in far larger than the screen costs
  // what the screen shows of it.
  virtual QImage draw_picture(const QRect& part) = 0;
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  // Called by a paint: when the real widget would scroll, it takes over once
  // the pointer reaches the stand-in (`pointer_reached`), before a press or
  // the wheel can reach its scroll bars. Only a box under the pointer then
  // needs it now (on the next turn: painting is no time to build widgets);
  // an opened design of many overflowing boxes builds none for being shown.
  void hand_over_when_reached(std::function<bool()> overflows);
  // A transparent picture of `part`'s size, for draw_picture.
  QImage empty_picture(const QRect& part) const;
  // Gives the shared widget `v` this stand-in's colours, font, enabled state
  // and size, as its scroll area lays them out.
  void dress_painter(QWidget& v) const;

 private:
  // The part of the stand-in its window shows, were nothing above it.
  QRect part_on_screen() const;

  // Whether the real widget would scroll, as the last paint found.
  std::function<bool()> overflows_;
  QPointer<QWidget> pressed_part_;
  QImage picture_;
  QRect picture_part_;  // what picture_ shows
};

}  // namespace corvane::platform
