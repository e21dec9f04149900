/*
 * Puts the code editor and the web browser behind the common control interface. build() makes the
 * hosted object under the given parent and hands its widget to the base; a code editor's callbacks
 * are wired to the control's events before that. While the object exists, text is read from it and
 * written to it directly. Releasing moves the shared pointer into a queued call, so the object
 * outlives the event being handled and the control's own pointer is null from then on.
 */
#include "platform/controls/hosted_editor.h"

#include <QApplication>

#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#include "platform/qt_text.h"

namespace corvane::platform {

namespace {

// The editors delete their widget at once: they go when the current event
// is over, as the runtime's other widgets do.
template <class T>
void release_later(std::shared_ptr<T>& held) {
  if (!held) return;
  // The queued function does nothing when it runs; destroying it afterwards drops the reference it
  // captured. The move has already emptied the member, so a second release returns at the test
  // above.
  QMetaObject::invokeMethod(
      qApp, [gone = std::move(held)] {}, Qt::QueuedConnection);
}

// The handlers copy `ev` because they are kept by the editor and run long after this call has
// returned.
void wire_editor(CodeEditor& editor, const Events& ev) {
  auto mods = [](int keys) { return ((keys & 1) ? kShiftKey : 0) | ((keys & 2) ? kControlKey : 0); };
  editor.set_mouse_handler([ev, mods](const EditorMouseEvent& m) {
    EventArgs a;
    a.x = m.x;
    a.y = m.y;
    // A press or release of a button other than 1 or 2 raises nothing, and neither does a double
    // click of any but button 1.
    const int b = m.button;
    EventKind kind = EventKind::mouse_move;
    switch (m.action) {
      case MouseAction::press:
        if (b != 1 && b != 2) return;
        kind = b == 1 ? EventKind::left_down : EventKind::right_down;
        break;
      case MouseAction::release:
        if (b != 1 && b != 2) return;
        kind = b == 1 ? EventKind::left_up : EventKind::right_up;
        break;
      case MouseAction::double_click:
        if (b != 1) return;
        kind = EventKind::double_click;
        break;
      case MouseAction::move: kind = EventKind::mouse_move; break;
    }
    // Buttons held: the press includes its button, the release no longer does.
    int held = m.action == MouseAction::release ? 0 : b;
    // Here the button is read as bits, so a move with 3 reports left and right together. For a
    // press the numbers 1 and 2 are also their own bits.
    a.key_state = ((held & 1) ? kLeftButton : 0) | ((held & 2) ? kRightButton : 0) | ((held & 4) ? kMiddleButton : 0) |
                  mods(m.keys);
    ev.raise(kind, a);
  });
  editor.set_key_handler([ev, mods](const EditorKeyEvent& k) {
    EventArgs a;
    a.key = k.key_code;
    a.key_state = mods(k.keys);
    ev.raise(k.down ? EventKind::key_down : EventKind::key_up, a);
  });
  editor.set_char_handler([ev](int code) {
    EventArgs a;
    a.character = code;
    ev.raise(EventKind::character, a);
  });
  editor.set_update_handler([ev](const EditorUpdate& u) {
    EventArgs a;
    a.update = (u.text_changed ? kEditorTextChanged : 0) | (u.typed ? kEditorTyped : 0);
    a.first_line = u.first_line;
    a.last_line = u.last_line;
    a.lines_added = u.lines_added;
    ev.raise(EventKind::editor_updated, a);
  });
}

}  // namespace

// --- code editors ------------------------------------------------------------

CodeEditorControl::~CodeEditorControl() = default;

void CodeEditorControl::build(const BuildContext& ctx) {
  editor_ = std::make_shared<CodeEditor>(ctx.parent);
  wire_editor(*editor_, events());
  set_widget(editor_->widget());
}

// The strict form hands out the editor's text as it is; the other goes through UTF-8 and QString.
// With no editor the answer is an empty text, not a missing one.
std::optional<Text> CodeEditorControl::caption(bool strict) const {
  if (editor_) {
    if (strict) return editor_->text();
    return from_qstring(QString::fromStdString(editor_->utf8_text()));
  }
  return Text();
}

bool CodeEditorControl::set_caption(const Text& bytes, const QString&) {
  if (editor_) return editor_->set_text(bytes);
  return false;
}

void CodeEditorControl::release() {
  Control::release();
  silence_and_release();
}

void CodeEditorControl::release_with_window() { silence_and_release(); }

// The handler has to be cleared first, since release_later() leaves editor_ null.
void CodeEditorControl::silence_and_release() {
  // An update still waiting in the event loop reaches no handler of a
  // control that is gone.
  if (editor_) editor_->set_update_handler({});
  release_later(editor_);
}

// --- web browsers ------------------------------------------------------------

WebBrowserControl::~WebBrowserControl() = default;

void WebBrowserControl::build(const BuildContext& ctx) {
  browser_ = std::make_shared<WebBrowser>(ctx.parent);
  set_widget(browser_->widget());
}

std::optional<Text> WebBrowserControl::text(Prop p, bool strict) const {
  if (p != Prop::address) return Control::text(p, strict);
  if (browser_) return browser_->address();
  return address_;
}

// An address set while there is no browser is kept in address_, where text() finds it again.
bool WebBrowserControl::set_text(Prop p, const Text& bytes, const QString& q) {
  if (p != Prop::address) return Control::set_text(p, bytes, q);
  if (browser_) return browser_->set_address(bytes);
  address_ = bytes;
  return true;
}

void WebBrowserControl::release() {
  Control::release();
  release_later(browser_);
}

void WebBrowserControl::release_with_window() { release_later(browser_); }

// Null both when `r` is no code editor and when its editor is not built or already released.
CodeEditor* Forms::editor(ComponentRef r) const {
  const auto* c = control_as<CodeEditorControl>(r);
  return c ? c->editor() : nullptr;
}

WebBrowser* Forms::browser(ComponentRef r) const {
  const auto* c = control_as<WebBrowserControl>(r);
  return c ? c->browser() : nullptr;
}

}  // namespace corvane::platform
