// The copies of templates on a container (the design components on their
// canvas) are held in layers: transparent widgets of at most a few hundred
// copies each, stacked in the order the copies were made, each as large as
// the box around its copies. The toolkit walks every child of a widget when
// it paints, finds the widget under the mouse or works out what a child
// covers; with thousands of copies as direct children every mouse move of a
// drag would pay for all of them. In layers it pays for the layers and the
// copies of the few layers where something changed.
//
// To the program nothing changes: a copy's left and top are still in its
// container's coordinates, it stays above every copy made before it, and the
// mouse reaches whatever lies under it, also where a layer's box covers a
// copy of a layer below without a copy of its own there.
#pragma once

#include <QPointer>
#include <QWidget>

class QMouseEvent;
class QWheelEvent;

namespace corvane::platform {

class CopyLayer : public QWidget {
 public:
  // How many copies a layer holds at most.
  static constexpr int kCopies = 128;

  // The layer of `host` that takes the next copy: the newest one while it
  // has room, otherwise a new layer right above it (on top of the host's
  // children for the first).
  static CopyLayer* for_new_copy(QWidget* host);

  // A copy was built into the layer.
  void took_copy();
  // How many copies the layer holds.
  int copies() const { return copies_; }
  // Puts `copy`, a widget of this layer, at `rect` in the host's
  // coordinates. When a shown copy leaves the box, the box is made anew
  // around the shown copies (with room to spare on the side it left by);
  // copies keep their places in the host. A copy that is shown must be
  // placed again.
  void place(QWidget* copy, const QRect& rect);
  // A copy of this layer is destroyed or leaves it; an empty layer goes.
  void copy_gone();
  // Every copy of the layer is destroyed now and the layer is deleted with
  // them right after (which takes them off the screen at once): neither the
  // copies nor the emptied layer are hidden or retired on their own.
  void go_whole() { going_whole_ = true; }
  bool goes_whole() const { return going_whole_; }

 protected:
  bool event(QEvent* e) override;

 private:
  explicit CopyLayer(QWidget* host);
  // Hands a mouse event that reached the layer itself (its box, outside its
  // own copies) to what lies beneath: a copy of a layer below, another
  // child of the host, or the host itself. True when it was delivered.
  bool pass_mouse_down(QMouseEvent* e);
  bool pass_wheel_down(QWheelEvent* e);
  // The widget under `point` (host coordinates) among the host's children
  // below this layer; nullptr for the host itself.
  QWidget* widget_beneath(QPoint point) const;
  // Shows the pointer of `target` while the mouse is over the layer.
  void show_pointer_of(QWidget* target);

  int copies_ = 0;
  bool placed_ = false;  // the box was set by a first copy
  bool dying_ = false;
  bool going_whole_ = false;
  QPointer<QWidget> pressed_;  // where a press was passed, until the release
};

// While a copy or a layer is handling one of its own events, the program
// may be running on its behalf: a copy destroyed then must outlive the
// event. A scope marks such an event; copies are deleted at once only while
// none is under way.
class CopyEventScope {
 public:
  CopyEventScope();
  ~CopyEventScope();
  CopyEventScope(const CopyEventScope&) = delete;
  CopyEventScope& operator=(const CopyEventScope&) = delete;
  static bool any();
};

// Removed copies and emptied layers stand for nothing any more; they are
// deleted a few at a time while the message loop is idle, so that clearing
// a large design keeps nobody waiting (and no deletion request per widget
// lengthens the queue that every posted event is checked against).
void retire_widget(QWidget* w);
// How many retired widgets wait to be deleted.
size_t retired_widget_count();
// Deletes every retired widget now (benchmarks between loads, shutdown).
void delete_retired_widgets();

// Makes the toolkit see `root` and the widgets inside it as not opaque: a
// background they fill is painted by hand in their paint events. An opaque
// child makes its container collect the rectangles of all its opaque
// children after every move, which on a page of thousands costs more than
// the drawing.
void fill_background_by_hand(QWidget* root);

// Whether `w` fills its background by hand; set_palette_colour then turns
// that fill on and off in place of the toolkit's.
bool fills_background_by_hand(const QWidget* w);
void set_hand_fill(QWidget* w, bool on);

}  // namespace corvane::platform
