#pragma once

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/editor/code_editor.h"
#include "platform/editor/editor_input.h"

namespace corvane::platform {

// The Scintilla widget. It watches itself (keys) and its viewport (mouse)
// and reports each event to the program's handlers before Scintilla sees it.
class ScintillaWidget : public QsciScintilla {
 public:
  explicit ScintillaWidget(QWidget* parent) : QsciScintilla(parent) {
    setUtf8(true);
    // Text reaches the editor only as valid UTF-8 (converted from GB2312,
    // typed or pasted), so the marks Scintilla keeps for stray bytes never
    // show. Kept, they would have it look every character of two or more
    // bytes up in its table of marks each time it lays a line out.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      const char stray[2] = {static_cast<char>(byte), '\0'};
      SendScintilla(SCI_CLEARREPRESENTATION, reinterpret_cast<uintptr_t>(stray), 0L);
    }
    setEolMode(QsciScintilla::EolWindows);
    setMarginType(0, QsciScintilla::NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginWidth(0, 25);
    // The program pops up its own menus on a right press.
    setContextMenuPolicy(Qt::NoContextMenu);
    // A key on a long line lays that line out again, character by
    // character. Keeping the layouts of every line on the page lets the
    // repaint that follows reuse the new layout (with the caret's line only,
    // painting the lines around it threw it away). The cache of measured
    // segments grows once a long line shows (see paintEvent).
    SendScintilla(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    SendScintilla(SCI_SETPOSITIONCACHE, kSmallPositionCache);
    // QsciScintilla reports the caret's line and column after every key and
    // repaint, counting the column character by character from the line's
    // start, and matches braces when asked to; the program uses neither.
    QObject::disconnect(this, SIGNAL(SCN_UPDATEUI(int)), this, SLOT(handleUpdateUI(int)));
    installEventFilter(this);
    viewport()->installEventFilter(this);
  }

  // The line-number margin is as wide as the program set it, and wider
  // when the highest line number would not fit in it. A width of 0 keeps
  // it hidden.
  void set_margin_floor(int pixels) {
    margin_floor_ = pixels;
    margin_digits_ = 0;
    fit_margin();
  }
  void fit_margin() {
    int digits = 1;
    for (long lines = SendScintilla(SCI_GETLINECOUNT); lines >= 10; lines /= 10) ++digits;
    if (digits == margin_digits_) return;
    margin_digits_ = digits;
    long width = margin_floor_;
    if (width > 0) {
      const std::string nines(static_cast<size_t>(digits), '9');
      // The number is drawn right-aligned, 3 pixels from the edge.
      constexpr long kNumberPadding = 3;
      width = std::max(width, SendScintilla(SCI_TEXTWIDTH, STYLE_LINENUMBER, nines.c_str()) + kNumberPadding);
    }
    SendScintilla(SCI_SETMARGINWIDTHN, 0, width);
  }

  // Gives the editor the large cache of measured segments a long line
  // needs (see grow_position_cache_for_shown_lines).
  void take_large_position_cache() {
    if (large_position_cache_) return;
    SendScintilla(SCI_SETPOSITIONCACHE, static_cast<unsigned long>(kLargePositionCache));
    large_position_cache_ = true;
  }

  CodeEditor::MouseHandler mouse_handler;
  // Types a character, returning false when it leaves it to Scintilla.
  std::function<bool(const QString& text, Qt::KeyboardModifiers modifiers)> type_character;
  CodeEditor::KeyHandler key_handler;
  CodeEditor::CharHandler char_handler;
  CodeEditor::UpdateHandler update_handler;

  // A change of the text is about to be made.
  void note_change() {
    changed_ = true;
    if (!typing_) untyped_change_ = true;
    queue_update();
  }
  // A change of the text is about to be made: `length` bytes inserted or
  // deleted at `position`. The span of the changes since the last report
  // (positions as the text stands after them) takes it in, so that the report
  // names the lines they reached.
  void note_span(long position, long length, bool insertion) {
    const auto moved = [&](long x) {
      if (insertion) return x >= position ? x + length : x;
      return x <= position ? x : (x >= position + length ? x - length : position);
    };
    const long end = insertion ? position + length : position;
    if (span_to_ < span_from_) {
      lines_before_ = static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
      span_from_ = position;
      span_to_ = end;
    } else {
      span_from_ = std::min(span_from_, position);
      span_to_ = std::max(moved(span_to_), end);
    }
  }
  // The program moved the caret or changed the text: reported from the
  // event loop unless an event reports it first.
  void queue_update() {
    if (update_queued_) return;
    update_queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          update_queued_ = false;
          report_update();
        },
        Qt::QueuedConnection);
  }
  void report_update() {
    if (changed_) fit_margin();
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long anchor = SendScintilla(SCI_GETANCHOR);
    if (!changed_ && caret == reported_caret_ && anchor == reported_anchor_) return;
    EditorUpdate update{changed_, changed_ && !untyped_change_};
    if (span_from_ <= span_to_) {
      update.first_line = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, span_from_));
      update.last_line = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, span_to_));
      update.lines_added = static_cast<int>(SendScintilla(SCI_GETLINECOUNT)) - lines_before_;
    }
    changed_ = untyped_change_ = false;
    span_from_ = 0;
    span_to_ = -1;
    reported_caret_ = caret;
    reported_anchor_ = anchor;
    report(update_handler, update);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == viewport()) return filter_mouse(event);
    if (watched == this) return filter_keys(event);
    return false;
  }

  // Once the editor has carried out a key or an input, its update follows.
  bool event(QEvent* event) override {
    const QEvent::Type type = event->type();
    QPointer<ScintillaWidget> alive(this);
    const bool handled = QsciScintilla::event(event);
    if (alive && (type == QEvent::KeyPress || type == QEvent::InputMethod)) {
      typing_ = false;
      report_update();
    }
    return handled;
  }

  // Scintilla gives up a repaint, and asks for one of the whole text,
  // when the lines it restyles while painting reach outside the rectangle
  // it was asked to paint; its lines run to the text area's right edge. A
  // control standing over the right of the editor clips every repaint
  // short of that edge, so each typed letter would be painted twice, the
  // second time whole. Where the rest of the rows up to the edge cannot be
  // seen, Scintilla is handed the rows whole: the painter stays clipped to
  // what is asked, so nothing hidden is drawn.
  void paintEvent(QPaintEvent* event) override {
    grow_position_cache_for_shown_lines();
    const QRect asked = event->rect();
    const QRect rows(asked.left(), asked.top(), viewport()->width() - asked.left(), asked.height());
    if (rows == asked || !(QRegion(rows).intersected(viewport()->visibleRegion()) - event->region()).isEmpty()) {
      QsciScintilla::paintEvent(event);
      return;
    }
    QPaintEvent whole_rows(rows);
    QsciScintilla::paintEvent(&whole_rows);
  }

  // Likewise after a mouse event or a drop on the text.
  bool viewportEvent(QEvent* event) override {
    const QEvent::Type type = event->type();
    QPointer<ScintillaWidget> alive(this);
    const bool handled = QsciScintilla::viewportEvent(event);
    if (alive && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                  type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove || type == QEvent::Drop))
      report_update();
    return handled;
  }

 private:
  // A large cache of measured segments lets a long line's new layout after
  // a key measure only the segments that changed: a line of 70,000
  // characters holds about 20,000 of them. Filled, it holds megabytes, so an
  // editor takes it only once it shows a line of kLongLine bytes or more;
  // the others keep Scintilla's own size.
  static constexpr long kSmallPositionCache = 1024;
  static constexpr long kLargePositionCache = 65536;
  static constexpr long kLongLine = 4096;
  void grow_position_cache_for_shown_lines() {
    if (large_position_cache_) return;
    const long first = SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE));
    const long last = std::min(first + SendScintilla(SCI_LINESONSCREEN) + 1, SendScintilla(SCI_GETLINECOUNT) - 1);
    for (long line = first; line <= last; ++line) {
      if (SendScintilla(SCI_LINELENGTH, static_cast<unsigned long>(line)) < kLongLine) continue;
      take_large_position_cache();
      return;
    }
  }

  // Runs a handler; true when this widget survived it.
  template <typename Handler, typename Arg>
  bool report(const Handler& handler, const Arg& arg) {
    if (!handler) return true;
    QPointer<ScintillaWidget> alive(this);
    Handler copy = handler;  // the handler may replace itself
    copy(arg);
    return !alive.isNull();
  }

  bool report_chars(const QString& text, bool control) {
    for (char32_t cp : text.toUcs4()) {
      if (cp == 0x7f || editor_input::is_control_character(cp) != control) continue;
      if (!report(char_handler, editor_input::character_code(cp))) return false;
    }
    return true;
  }

  bool filter_keys(QEvent* event) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        // What happened before this key is reported before it.
        QPointer<ScintillaWidget> before(this);
        report_update();
        if (!before) return true;
        typing_ = editor_input::is_typed_text(ke->text());
        const EditorKeyEvent key{true, virtual_key_code(ke->key(), ke->modifiers().testFlag(Qt::KeypadModifier)),
                                 editor_input::modifier_keys(ke->modifiers())};
        if (!report(key_handler, key)) return true;
        const QString text = ke->text();
        if (!report_chars(text, false)) return true;
        bool has_control = false;
        for (char32_t cp : text.toUcs4()) has_control = has_control || editor_input::is_control_character(cp);
        if (!has_control) {
          if (!type_character) return false;
          QPointer<ScintillaWidget> alive(this);
          if (!type_character(text, ke->modifiers())) return false;
          if (alive) {
            typing_ = false;
            report_update();
          }
          return true;
        }
        // Let the editor carry out the key now, then announce the character.
        QPointer<ScintillaWidget> alive(this);
        QsciScintilla::keyPressEvent(ke);
        if (alive && report_chars(text, true)) {
          typing_ = false;
          report_update();
        }
        return true;
      }
      case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(event);
        const EditorKeyEvent key{false, virtual_key_code(ke->key(), ke->modifiers().testFlag(Qt::KeypadModifier)),
                                 editor_input::modifier_keys(ke->modifiers())};
        return !report(key_handler, key);
      }
      case QEvent::InputMethod: {
        auto* ie = static_cast<QInputMethodEvent*>(event);
        typing_ = !ie->commitString().isEmpty();
        return !report_chars(ie->commitString(), false);
      }
      default: return false;
    }
  }

  bool filter_mouse(QEvent* event) {
    MouseAction action;
    switch (event->type()) {
      case QEvent::MouseButtonPress: action = MouseAction::press; break;
      case QEvent::MouseButtonRelease: action = MouseAction::release; break;
      case QEvent::MouseButtonDblClick: action = MouseAction::double_click; break;
      case QEvent::MouseMove: action = MouseAction::move; break;
      default: return false;
    }
    if (action != MouseAction::move) {
      QPointer<ScintillaWidget> alive(this);
      report_update();
      if (!alive) return true;
    }
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint at = me->position().toPoint();
    const int button = action == MouseAction::move ? editor_input::button_mask(me->buttons())
                                                   : editor_input::button_mask(me->button());
    const EditorMouseEvent mouse{action, button, at.x(), at.y(), editor_input::modifier_keys(me->modifiers())};
    return !report(mouse_handler, mouse);
  }

  bool changed_ = false, untyped_change_ = false, typing_ = false, update_queued_ = false;
  // The span the changes since the last report reached (none while
  // span_to_ < span_from_), and the text's lines before them.
  long span_from_ = 0, span_to_ = -1;
  int lines_before_ = 0;
  int margin_floor_ = 25, margin_digits_ = 0;
  bool large_position_cache_ = false;
  long reported_caret_ = 0, reported_anchor_ = 0;
};

}  // namespace corvane::platform
