// The forms runtime: controls by ComponentRef and name, their building,
// copying and destroying, property reads and writes dispatched to the kind
// of control, focus and z-order, and the bindings of events. Windows are in
// windows.cpp, event routing in routing.cpp, each kind of control in
// controls/.
#include "platform/forms.h"

#include <map>
#include <set>
#include <utility>

#include <QApplication>
#include <QCursor>
#include <QPixmap>

#include "platform/controls/painted.h"
#include "platform/picture.h"
#include "platform/qt_text.h"
#include "platform/runtime.h"

namespace corvane::platform {

// ---------------------------------------------------------------------------
// The runtime's registry.

Forms::Impl::Window* Forms::Impl::window(int n) {
  // A window marked as destroying counts as absent although its entry is still in the map.
  // Whatever builds on this lookup (control, children, is_live) therefore stops finding the
  // window's controls as soon as the mark is set.
  auto it = windows.find(n);
  return it == windows.end() || it->second.destroying ? nullptr : &it->second;
}

const Forms::Impl::Window* Forms::Impl::window(int n) const {
  auto it = windows.find(n);
  return it == windows.end() || it->second.destroying ? nullptr : &it->second;
}

// Control number 0 stands for the window itself, so it has no Control. Other numbers index
// by_number directly: with a size of 6, numbers 1 to 5 can be found, while 6 and -1 give nullptr.
// The slot of a destroyed control holds nullptr, so an old ref is refused and not followed.
Control* Forms::Impl::control(ComponentRef r) const {
  const Window* w = window(r.window);
  if (!w || r.control == 0) return nullptr;
  const auto n = static_cast<size_t>(r.control);
  return r.control > 0 && n < w->by_number.size() ? w->by_number[n] : nullptr;
}

// Gives a list of its own, not a view of the set: destroy_control walks it while each child it
// destroys is erased from that same set.
std::vector<Control*> Forms::Impl::children(ComponentRef container) const {
  std::vector<Control*> out;
  const Window* w = window(container.window);
  if (!w) return out;
  auto it = w->children.find(container.control);
  if (it == w->children.end()) return out;
  for (int number : it->second)
    if (Control* c = control({container.window, number})) out.push_back(c);
  return out;
}

QWidget* Forms::Impl::widget_of(ComponentRef r) const {
  if (r.control == 0) {
    const Window* w = window(r.window);
    return w && w->frame ? w->frame->client : nullptr;
  }
  const Control* c = control(r);
  return c ? c->widget() : nullptr;
}

// Enters the new control in each index at once: by_hwnd, its parent's child set, the owning map
// and by_number. It has no widget yet; build_control makes that. destroy_control has to undo each
// of these entries.
Control& Forms::Impl::add_control(Window& w, int number, ControlKind kind, int parent) {
  std::unique_ptr<Control> made = make_control(kind);
  made->set_host(this);
  made->ref = {w.number, number};
  made->hwnd = next_hwnd;
  next_hwnd += 2;
  by_hwnd[made->hwnd] = made->ref;
  made->parent = parent;
  // Only a control inside another control is listed here. One that stands directly on the window
  // has parent 0 and appears in no child set.
  if (parent != 0) w.children[parent].insert(number);
  std::unique_ptr<Control>& slot = w.controls[number];
  slot = std::move(made);
  const auto n = static_cast<size_t>(number);
  // Numbers may skip, so the vector grows to reach this one and the gap stays null: with a size of
  // 3, number 7 makes it 8, and slots 3 to 6 answer as no control. The vector holds plain
  // pointers; w.controls owns the objects.
  if (w.by_number.size() <= n) w.by_number.resize(n + 1, nullptr);
  w.by_number[n] = slot.get();
  return *slot;
}

// Builds the widget of a control that add_control has entered. `def` describes a control from the
// window's definition; null means a copy made by clone_control, which gets its properties from its
// template afterwards.
void Forms::Impl::build_control(Window& w, Control& c, const window_data::ControlDef* def) {
  BuildContext ctx;
  ctx.frame = w.frame;
  ctx.container = c.parent != 0 ? control({w.number, c.parent}) : nullptr;
  // The container picks the host widget by sub page, so c.sub_page and c.parent must be set before
  // this runs. Without a container, or when it offers no host, the control stands on the window's
  // client area.
  ctx.parent = ctx.container ? ctx.container->child_host(c.sub_page) : nullptr;
  if (!ctx.parent) ctx.parent = w.frame->client;
  ctx.def = def;
  // A copy of a template goes into a layer of copies on its container.
  CopyLayer* layer = def ? nullptr : CopyLayer::for_new_copy(ctx.parent);
  if (layer) ctx.parent = layer;
  c.build(ctx);
  QWidget* widget = c.widget();
  // A kind without a widget ends here: it has no objects to watch, no geometry and no colours to
  // apply.
  if (!widget) return;
  if (layer) {
    c.layer = layer;
    layer->took_copy();
  }
  for (QObject* o : c.event_objects()) register_object(o, c.ref);
  if (def) {
    widget->setGeometry(def->left, def->top, def->width, def->height);
    widget->setEnabled(!def->disabled);
    widget->setVisible(def->visible);
  }
  c.apply_colours();
}

// May be called again for the same control: objects already registered are skipped, so none gets a
// second connection to its destroyed signal.
void Forms::Impl::adopt(Control& c) {
  for (QObject* o : c.event_objects())
    if (!refs.count(o)) register_object(o, c.ref);
}

void Forms::Impl::register_object(QObject* o, ComponentRef r) {
  refs[o] = r;
  o->installEventFilter(this);
  // The entry goes with the object. Left behind, it would be a dangling key, and a later object at
  // the same address would be taken for this control.
  QObject::connect(o, &QObject::destroyed, this, [this, o] { refs.erase(o); });
}

// Applies to window `n` the bindings recorded by name, among them those made before it existed. An
// empty name or the window's own name binds to the window; any other name binds to every control
// that carries it, and a name nobody carries is passed over.
void Forms::Impl::attach_declared(int n) {
  Window* w = window(n);
  if (!w) return;
  for (const Binding& b : declared) {
    if (b.window != n) continue;
    if (b.name.empty() || b.name == w->name) {
      handlers.set({n, 0}, b.kind, b.handler);
      continue;
    }
    for (auto& [num, c] : w->controls)
      if (c->name == b.name) handlers.set({n, num}, b.kind, b.handler);
  }
}

Forms::Forms(Services& services) : services_(services), d_(std::make_unique<Impl>(*this)) {}

Forms::~Forms() {
  // No work posted from now on; work queued before goes with the object.
  {
    // The posters take the same lock, so a post either finishes before the target is cleared or
    // finds it null and drops its work.
    const std::lock_guard<std::mutex> lock(d_->mailbox->guard);
    d_->mailbox->target = nullptr;
  }
  // Windows go first, while the bookkeeping they report to still exists.
  std::vector<QPointer<WindowFrame>> frames;
  // Held as QPointers because deleting one frame may delete another that belongs to it; that one
  // then reads as null in the last loop.
  for (auto& [n, w] : d_->windows) frames.push_back(w.frame);
  d_->windows.clear();
  // Emptied before the frames are deleted, so the widgets that die with them no longer lead to a
  // control. A frame that has a parent widget is left for that parent to delete.
  d_->refs.clear();
  for (auto& f : frames)
    if (f && !f->parentWidget()) delete f.data();
}

Control* Forms::control_of(ComponentRef r) const { return d_->control(r); }

Forms::Poster Forms::main_thread_poster() {
  // Holds the mailbox and not this object, so a poster may be called from another thread and after
  // Forms is gone. The work is queued, never run inside the call.
  return [box = d_->mailbox](std::function<void()> work) {
    const std::lock_guard<std::mutex> lock(box->guard);
    if (box->target) QMetaObject::invokeMethod(box->target, std::move(work), Qt::QueuedConnection);
  };
}

ControlHost& Forms::host() const { return *d_; }

// ---------------------------------------------------------------------------
// Controls.

ComponentRef Forms::find(int window, std::string_view name) const {
  const Impl::Window* w = d_->window(window);
  // Without the test for an empty name, the search would return the first control that has no
  // name.
  if (!w || name.empty()) return {};
  for (const auto& [num, c] : w->controls)
    if (c->name == name) return c->ref;
  return {};
}

ComponentRef Forms::find_any(std::string_view name) const {
  for (const auto& [n, w] : d_->windows) {
    if (w.destroying) continue;
    if (ComponentRef r = find(n, name); r.valid()) return r;
  }
  return {};
}

bool Forms::is_live(ComponentRef r) const {
  if (r.control == 0) return d_->window(r.window) != nullptr;
  return d_->control(r) != nullptr;
}

std::optional<ControlKind> Forms::kind(ComponentRef r) const {
  const Control* c = d_->control(r);
  if (!c) return std::nullopt;
  return c->kind;
}

Text Forms::name(ComponentRef r) const {
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    return w ? w->name : Text();
  }
  const Control* c = d_->control(r);
  return c ? c->name : Text();
}

int Forms::hwnd(ComponentRef r) const {
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    return w ? w->hwnd : 0;
  }
  const Control* c = d_->control(r);
  return c ? c->hwnd : 0;
}

// The control's entry in by_hwnd is erased only by destroy_control, so a handle can still be
// listed while its window is being destroyed; is_live turns it away then.
ComponentRef Forms::ref_of_hwnd(int handle) const {
  auto it = d_->by_hwnd.find(handle);
  if (it == d_->by_hwnd.end() || !is_live(it->second)) return {};
  return it->second;
}

// For a window this is the whole frame, while widget_of gives the client area inside it. Raising,
// lowering and the cursor go by the frame; converting coordinates and focus go by the client area.
QWidget* Forms::widget(ComponentRef r) const {
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    return w && w->frame ? w->frame.data() : nullptr;
  }
  return d_->widget_of(r);
}

ComponentRef Forms::clone_control(ComponentRef tr) {
  // The template stays valid while the copy is added: by_number may move when it grows, but the
  // controls themselves are owned one by one and stay where they are.
  const Control* t = d_->control(tr);
  Impl::Window* w = d_->window(tr.window);
  if (!t || !w) return {};
  WriteGuard guard(*d_);
  const int number = w->next_number++;
  Control& c = d_->add_control(*w, number, t->kind, t->parent);
  // Set before building, since build_control asks the container for the host of this sub page.
  c.sub_page = t->sub_page;
  d_->build_control(*w, c, nullptr);
  // Each kind copies its own properties by meaning (a label's caption lives
  // in the control, not in a Qt property).
  c.copy_from(*t);
  if (QWidget* widget = c.widget()) fill_background_by_hand(widget);
  // The template's handlers serve the copy too.
  d_->handlers.copy(tr, c.ref);
  return c.ref;
}

// Takes the ref by value: the recursion passes a child's own `ref` member, which is gone by the
// time that call ends. A ref that is no longer live is ignored, so a list may name both a
// container and its child, or one control twice.
void Forms::destroy_control(ComponentRef r) {
  Impl::Window* w = d_->window(r.window);
  if (!w || !d_->control(r)) return;
  // Child controls go with their container.
  for (Control* child : d_->children(r)) destroy_control(child->ref);
  // Looked up only after the children are gone, as their destruction edits the same map.
  auto it = w->controls.find(r.control);
  if (it == w->controls.end()) return;
  Control& c = *it->second;
  d_->handlers.drop(r);
  d_->kept_texts.forget(r);
  d_->kept_cells.forget(r);
  d_->by_hwnd.erase(c.hwnd);
  // Otherwise the capture would go on naming a control that no longer exists.
  if (capture_ == r) capture_ = {};
  // From now on its widgets stand for nothing.
  for (QObject* o : c.event_objects()) d_->refs.erase(o);
  c.release();
  if (c.layer) c.layer->copy_gone();
  // A set that runs empty is removed, so the map lists only containers that have children. For a
  // control directly on the window there is no set to find.
  if (auto siblings = w->children.find(c.parent); siblings != w->children.end()) {
    siblings->second.erase(r.control);
    if (siblings->second.empty()) w->children.erase(siblings);
  }
  w->children.erase(r.control);
  // The slot is cleared and not removed, since the position is the control's number. It has to be
  // cleared along with the entry in w.controls, which owns the object: the next line destroys it,
  // and `c` with it.
  w->by_number[static_cast<size_t>(r.control)] = nullptr;
  w->controls.erase(it);
}

void Forms::destroy_controls(const std::vector<ComponentRef>& refs) {
  // A copy hidden on its own has the toolkit mark its place for repainting
  // and look where the focus goes. A layer that loses all its copies goes
  // with them in one step: deleted at once, which takes them off the screen
  // as hiding them would, so that clearing a design of thousands pays for
  // neither a hide nor a later deletion of each. While a copy handles an
  // event of its own, the layer is hidden in one step and its copies are
  // retired.
  std::set<std::pair<int, int>> going;
  // A set, so that a control named twice in `refs` counts once; counted twice, it could make a
  // layer look complete or never match its number of copies.
  for (ComponentRef r : refs) going.insert({r.window, r.control});
  std::map<CopyLayer*, int> layers;
  for (const auto& [window, number] : going)
    if (const Control* c = d_->control({window, number}); c && c->layer) ++layers[c->layer.data()];
  const bool at_once = !CopyEventScope::any();
  std::vector<QPointer<CopyLayer>> whole;
  for (const auto& [layer, count] : layers) {
    // Only a layer that loses all its copies is handled whole. With 5 copies of which 4 are going,
    // it stays, and those 4 are taken off one by one by destroy_control.
    if (count != layer->copies()) continue;
    if (!at_once) {
      layer->hide();
      continue;
    }
    layer->go_whole();
    // A QPointer, in case the layer is already gone once its last copy has been destroyed;
    // deleting null then does nothing.
    whole.emplace_back(layer);
  }
  for (ComponentRef r : refs) destroy_control(r);
  for (const QPointer<CopyLayer>& layer : whole) delete layer.data();
}

// ---------------------------------------------------------------------------
// Properties: a window's here, a control's by its kind.

int Forms::get_int(ComponentRef r, Prop p) const {
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    return w ? d_->window_int(*w, p) : 0;
  }
  const Control* c = d_->control(r);
  return c ? c->get_int(p) : 0;
}

void Forms::set_int(ComponentRef r, Prop p, int v) {
  WriteGuard guard(*d_);
  if (r.control == 0) {
    if (Impl::Window* w = d_->window(r.window)) d_->set_window_int(*w, p, v);
    return;
  }
  if (Control* c = d_->control(r)) c->set_int(p, v);
}

// Null means only that a text is there but cannot be stored. A missing control or window, or a
// window property other than the caption, gives an empty text instead.
std::optional<Text> Forms::Impl::strict_text(ComponentRef r, Prop p) const {
  if (r.control == 0) {
    const Window* w = window(r.window);
    if (!w || !w->frame || p != Prop::caption) return Text();
    return try_from_qstring(w->frame->title);
  }
  const Control* c = control(r);
  return c ? c->text(p, true) : Text();
}

Text Forms::Impl::loose_text(ComponentRef r, Prop p) const {
  if (r.control == 0) {
    const Window* w = window(r.window);
    return w && w->frame && p == Prop::caption ? from_qstring(w->frame->title) : Text();
  }
  const Control* c = control(r);
  return c ? c->text(p, false).value_or(Text()) : Text();
}

// An empty text counts as an answer, so the kept bytes are asked for only when the strict reading
// fails. The loose reading passed along is compared with the one set_text recorded.
std::optional<Text> Forms::try_get_text(ComponentRef r, Prop p) const {
  if (std::optional<Text> t = d_->strict_text(r, p)) return t;
  // Bytes given that do not all decode, while what is shown of them stands.
  return d_->kept_texts.bytes_if_unchanged(r, p, d_->loose_text(r, p));
}

Text Forms::get_text(ComponentRef r, Prop p) const {
  if (auto t = try_get_text(r, p)) return *t;
  // Only a Qt text can fail: read it again character by character.
  return d_->loose_text(r, p);
}

std::string Forms::unstorable_character(ComponentRef r, Prop p) const {
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    return w && w->frame && p == Prop::caption ? platform::unstorable_character(w->frame->title) : std::string();
  }
  const Control* c = d_->control(r);
  return c ? c->unstorable_in(p) : std::string();
}

bool Forms::set_text(ComponentRef r, Prop p, const Text& value) {
  // Bytes that do not all decode are shown as far as they do and kept.
  std::optional<QString> q = try_to_qstring(value);
  // Earlier kept bytes are dropped once the new value decodes in full, or they could be given out
  // in its place.
  if (q) d_->kept_texts.drop(r, p);
  else q = to_qstring(value);
  const bool set = d_->write_text(r, p, value, *q);
  // Read back only after the write, because what is recorded is the text the control shows then.
  // The value is decoded again since `q` is filled in both cases by now and no longer tells them
  // apart.
  if (set && !try_to_qstring(value)) d_->kept_texts.keep(r, p, value, d_->loose_text(r, p));
  return set;
}

bool Forms::Impl::write_text(ComponentRef r, Prop p, const Text& value, const QString& q) {
  WriteGuard guard(*this);
  if (r.control == 0) {
    Window* w = window(r.window);
    if (!w || !w->frame || p != Prop::caption) return false;
    w->frame->set_title(q);
    return true;
  }
  Control* c = control(r);
  return c && c->set_text(p, value, q);
}

// ---------------------------------------------------------------------------
// Items.

std::vector<Text> Forms::items(ComponentRef r) const {
  const Control* c = d_->control(r);
  return c ? c->items() : std::vector<Text>();
}

Text Forms::item_text(ComponentRef r, int index) const {
  const Control* c = d_->control(r);
  return c ? c->item_text(index) : Text();
}

void Forms::set_items(ComponentRef r, const std::vector<Text>& list) {
  WriteGuard guard(*d_);
  if (Control* c = d_->control(r)) c->set_items(list);
}

// The result is -1 when the control does not exist; otherwise it is whatever its kind returns.
int Forms::add_item(ComponentRef r, const Text& text, int picture) {
  WriteGuard guard(*d_);
  Control* c = d_->control(r);
  return c ? c->add_item(text, picture) : -1;
}

void Forms::clear_items(ComponentRef r) {
  WriteGuard guard(*d_);
  if (Control* c = d_->control(r)) c->clear_items();
}

// ---------------------------------------------------------------------------
// Pointer, position, focus and z-order: the same for every kind.

bool Forms::set_pointer_picture(ComponentRef r, std::string_view bytes) {
  QWidget* wd = widget(r);
  if (!wd) return false;
  if (bytes.empty()) {
    const int n = get_int(r, Prop::mouse_pointer);
    // With pointer 0 the widget has no cursor of its own and shows its parent's.
    if (n == 0) wd->unsetCursor();
    else wd->setCursor(cursor_shape(n));
    return true;
  }
  const QImage img = decode_picture(bytes);
  // A picture that cannot be decoded leaves the present cursor as it was.
  if (img.isNull()) return false;
  // A cursor file names its hot spot in the directory entry.
  QPoint hot(0, 0);
  // The size test keeps the reads at 10 to 13 inside the bytes. u16 takes the low byte first: 0x10
  // then 0x01 gives 16 + 256 = 272. The casts to unsigned keep a byte from 0x80 up from turning
  // negative.
  if (bytes.size() >= 22 && static_cast<unsigned char>(bytes[2]) == 2) {
    auto u16 = [&](size_t at) {
      return static_cast<int>(static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    hot = QPoint(u16(10), u16(12));
  }
  wd->setCursor(QCursor(QPixmap::fromImage(img), hot.x(), hot.y()));
  return true;
}

// For a window the point counts from its client area. Without a widget the point comes back
// unchanged.
Forms::Point Forms::to_screen(ComponentRef r, int x, int y) const {
  QWidget* wd = d_->widget_of(r);
  if (!wd) return {x, y};
  const QPoint p = wd->mapToGlobal(QPoint(x, y));
  return {p.x(), p.y()};
}

Forms::Point Forms::from_screen(ComponentRef r, int x, int y) const {
  QWidget* wd = d_->widget_of(r);
  if (!wd) return {x, y};
  const QPoint p = wd->mapFromGlobal(QPoint(x, y));
  return {p.x(), p.y()};
}

void Forms::set_mouse_selects_only(ComponentRef r, bool on) {
  if (Control* c = d_->control(r)) c->set_selects_only(on);
}

void Forms::set_focus(ComponentRef r) {
  QWidget* wd = d_->widget_of(r);
  if (!wd) return;
  const Control* c = d_->control(r);
  // A control may hand the focus to an inner widget of its own; a window gives it to its client
  // area. The activity is noted for the outer widget in both cases.
  QWidget* target = c ? c->focus_widget() : wd;
  target->setFocus(Qt::OtherFocusReason);
  d_->note_activity(wd);
}

QWidget* Forms::focus_widget(ComponentRef r) const {
  const Control* c = d_->control(r);
  return c ? c->focus_widget() : nullptr;
}

// Focus on a widget inside counts too, so a container or window has the focus while one of its
// controls does.
bool Forms::has_focus(ComponentRef r) const {
  QWidget* wd = d_->widget_of(r);
  QWidget* f = QApplication::focusWidget();
  if (!wd || !f) return false;
  return f == wd || wd->isAncestorOf(f);
}

void Forms::bring_to_front(ComponentRef r) {
  // A copy shares a layer with other copies, and raising it there would only reorder it among
  // them. It leaves the layer first, so that it is raised among the other widgets of its
  // container.
  if (Control* c = d_->control(r)) c->leave_layer();
  if (QWidget* wd = widget(r)) wd->raise();
}

void Forms::send_to_back(ComponentRef r) {
  if (Control* c = d_->control(r)) c->leave_layer();
  if (QWidget* wd = widget(r)) wd->lower();
}

void Forms::redraw(ComponentRef r) {
  QWidget* wd = widget(r);
  if (!wd) return;
  clear_focus_rects(wd);
  wd->repaint();
}

void Forms::paint_pending(ComponentRef r) {
  QWidget* wd = d_->widget_of(r);
  if (!wd) return;
  // The window's pending update request, delivered now: it paints the
  // regions that moves, shows and hides invalidated, nothing else.
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(wd->window(), &request);
}

void Forms::hold_drawing(ComponentRef r, bool held) {
  // Calls do not nest: one release ends the hold however often it was set, and Qt then repaints
  // the widget.
  if (QWidget* wd = d_->widget_of(r)) wd->setUpdatesEnabled(!held);
}

// ---------------------------------------------------------------------------
// Events.

void Forms::bind(ComponentRef r, EventKind kind, Handler handler) { d_->handlers.set(r, kind, std::move(handler)); }

bool Forms::bind(int window, std::string_view name, EventKind kind, Handler handler) {
  // Recorded with a copy of the handler, since the original may be moved into the registry below.
  // When the window does not exist yet, this record is all that happens, and attach_declared
  // applies it later.
  d_->declared.push_back({window, Text(name), kind, handler});
  Impl::Window* w = d_->window(window);
  if (!w) return true;
  if (name.empty() || name == w->name) {
    bind({window, 0}, kind, std::move(handler));
    return true;
  }
  const ComponentRef r = find(window, name);
  if (!r.valid()) {
    // Takes back the record pushed above: in a window that exists, a name no control carries is
    // refused and not kept for later.
    d_->declared.pop_back();
    return false;
  }
  bind(r, kind, std::move(handler));
  return true;
}

bool Forms::raise(ComponentRef r, EventKind kind, EventArgs& args) {
  if (!is_live(r)) return false;
  return d_->dispatch(r, kind, args);
}

void Forms::set_capture(ComponentRef r) {
  // A ref that is not live changes nothing: the capture set before it stands.
  if (is_live(r)) capture_ = r;
}

void Forms::release_capture() { capture_ = {}; }

int Forms::register_hot_key(int virtual_key, ComponentRef label, int window) {
  // The number is used up even by a refused registration. If the next is 5, a first call for a key
  // gets 5 and a second call for the same key gets 6, but only 5 is in the list.
  const int id = d_->next_hot_key_id++;
  for (const auto& h : d_->hot_keys)
    if (h.vk == virtual_key) return id;  // the key is taken: this registration is refused
  d_->hot_keys.push_back({virtual_key, id, window, label});
  return id;
}

void Forms::set_item_pictures(ComponentRef r, const std::vector<std::string>& pictures) {
  Control* c = control_of(r);
  if (!c) return;
  std::vector<QIcon> icons;
  for (const std::string& bytes : pictures) {
    const QImage image = decode_picture(bytes);
    // A picture that cannot be decoded becomes an empty icon, so that those after it keep their
    // places in the list.
    icons.push_back(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
  }
  c->set_item_pictures(std::move(icons));
}

}  // namespace corvane::platform
