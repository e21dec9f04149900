#include "platform/editor/code_editor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "common/style_runs.h"

namespace corvane::platform {
namespace {

using Sci = QsciScintillaBase;

// Scintilla's find-text argument (positions are C longs in this Scintilla).
struct CharacterRange {
  long cpMin;
  long cpMax;
};
struct TextToFind {
  CharacterRange chrg;
  const char* lpstrText;
  CharacterRange chrgText;
};
struct TextRange {
  CharacterRange chrg;
  char* lpstrText;
};

int modifier_keys(Qt::KeyboardModifiers m) {
  return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

int button_mask(Qt::MouseButtons b) {
  return (b.testFlag(Qt::LeftButton) ? 1 : 0) | (b.testFlag(Qt::RightButton) ? 2 : 0) |
         (b.testFlag(Qt::MiddleButton) ? 4 : 0);
}

// The character's code as the program sees it: ASCII as is, a GBK character
// as its two bytes, anything else as "?".
int character_code(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  const QByteArray u8 = QString::fromUcs4(&cp, 1).toUtf8();
  const auto gb = transcode_bytes(std::string_view(u8.constData(), u8.size()), "UTF-8", "GB2312");
  if (!gb || gb->size() != 2) return '?';
  return static_cast<unsigned char>((*gb)[0]) * 256 + static_cast<unsigned char>((*gb)[1]);
}

// Control characters (backspace, tab, enter, escape and the control-letter
// codes) are carried out by the editor as keys; their character event comes
// afterwards. Everything else is announced before it is inserted.
bool is_control_character(char32_t cp) { return cp < 0x20; }

// Whether a key's text is typing: printable characters or a backspace (not
// a control-letter command, a tab, an enter or a delete).
bool is_typed_text(const QString& text) {
  if (text.isEmpty()) return false;
  for (char32_t cp : text.toUcs4())
    if (cp != '\b' && (cp < 0x20 || cp == 0x7f)) return false;
  return true;
}

}  // namespace

int virtual_key_code(int qt_key, bool keypad) {
  struct KeyCode {
    int qt_key;
    int code;
  };
  static constexpr KeyCode kKeypad[] = {
      {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
      {Qt::Key_Period, 110},   {Qt::Key_Slash, 111},
  };
  // Shifted digits report their digit key; punctuation as on a US keyboard,
  // plain and shifted.
  static constexpr KeyCode kKeys[] = {
      {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
      {Qt::Key_Clear, 12},         {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
      {Qt::Key_Shift, 16},         {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
      {Qt::Key_Pause, 19},         {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
      {Qt::Key_Space, 32},         {Qt::Key_PageUp, 33},      {Qt::Key_PageDown, 34},
      {Qt::Key_End, 35},           {Qt::Key_Home, 36},        {Qt::Key_Left, 37},
      {Qt::Key_Up, 38},            {Qt::Key_Right, 39},       {Qt::Key_Down, 40},
      {Qt::Key_Print, 44},         {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
      {Qt::Key_Meta, 91},          {Qt::Key_Menu, 93},        {Qt::Key_NumLock, 144},
      {Qt::Key_ScrollLock, 145},   {Qt::Key_Exclam, '1'},     {Qt::Key_At, '2'},
      {Qt::Key_NumberSign, '3'},   {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'},
      {Qt::Key_AsciiCircum, '6'},  {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},
      {Qt::Key_ParenLeft, '9'},    {Qt::Key_ParenRight, '0'}, {Qt::Key_Semicolon, 186},
      {Qt::Key_Colon, 186},        {Qt::Key_Equal, 187},      {Qt::Key_Plus, 187},
      {Qt::Key_Comma, 188},        {Qt::Key_Less, 188},       {Qt::Key_Minus, 189},
      {Qt::Key_Underscore, 189},   {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},
      {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},   {Qt::Key_QuoteLeft, 192},
      {Qt::Key_AsciiTilde, 192},   {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
      {Qt::Key_Backslash, 220},    {Qt::Key_Bar, 220},        {Qt::Key_BracketRight, 221},
      {Qt::Key_BraceRight, 221},   {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
  };
  if (keypad) {
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return 96 + (qt_key - Qt::Key_0);
    for (const auto& k : kKeypad)
      if (k.qt_key == qt_key) return k.code;
  }
  // Letters and digits have the same codes in both.
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
    return qt_key;
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return 112 + (qt_key - Qt::Key_F1);
  for (const auto& k : kKeys)
    if (k.qt_key == qt_key) return k.code;
  return 0;
}

// After each insertion or deletion Scintilla reports, the widget counts the
// characters from the start of the text to it for assistive technology,
// whether or not one listens: a change near the end of a large page would
// cost as much as reading the page. While none is active, the editors leave
// those reports out (so QsciScintilla's textChanged stays silent; nothing
// here listens to it); the reports before a change still come, and the text
// cache goes by them.
//
// Likewise, once anything has asked for an editor's accessible interface (a
// focus change does, listener or not), the widget counts the characters up
// to the caret after every key and repaint. While no assistive technology is
// active, editors get a plain widget interface instead, which counts
// nothing; when one becomes active, the plain ones are dropped and the
// widget's own are made again as they are asked for.
class ChangeReports : public QAccessible::ActivationObserver {
 public:
  static ChangeReports& instance() {
    // Never destroyed: the toolkit keeps observers in a list of its own.
    static ChangeReports* reports = new ChangeReports;
    return *reports;
  }
  void add(QsciScintilla* w) {
    std::erase_if(widgets_, [](const QPointer<QsciScintilla>& p) { return !p; });
    widgets_.emplace_back(w);
    apply(w, QAccessible::isActive());
  }
  void accessibilityActiveChanged(bool active) override {
    listening_ = active;
    for (const QPointer<QsciScintilla>& w : widgets_) {
      if (!w) continue;
      apply(w, active);
      // The interface made before the change is of the other kind.
      if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
  }

 private:
  // Installed after the widget's own factory (the first editor is made by
  // then), so asked before it.
  ChangeReports() {
    listening_ = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
    QAccessible::installFactory(&plain_editor_interface);
  }
  static QAccessibleInterface* plain_editor_interface(const QString&, QObject* object) {
    if (listening_ || !object || !object->isWidgetType() || !qobject_cast<QsciScintillaBase*>(object))
      return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
  }
  static void apply(QsciScintilla* w, bool active) {
    // A report passes when it has any bit of the mask, also one that says
    // only who made the change (user, undo, redo) or how: those bits stay
    // out of the narrow mask, every kind of report but the two stays in.
    const unsigned long kinds_but_after_change =
        Sci::SC_MOD_CHANGESTYLE | Sci::SC_MOD_CHANGEFOLD | Sci::SC_MOD_CHANGEMARKER | Sci::SC_MOD_BEFOREINSERT |
        Sci::SC_MOD_BEFOREDELETE | Sci::SC_MOD_CHANGEINDICATOR | Sci::SC_MOD_CHANGELINESTATE |
        Sci::SC_MOD_CHANGEMARGIN | Sci::SC_MOD_CHANGEANNOTATION | Sci::SC_MOD_CONTAINER | Sci::SC_MOD_LEXERSTATE |
        Sci::SC_MOD_INSERTCHECK | Sci::SC_MOD_CHANGETABSTOPS;
    const unsigned long all = Sci::SC_MODEVENTMASKALL;
    w->SendScintilla(Sci::SCI_SETMODEVENTMASK, active ? all : kinds_but_after_change);
  }
  std::vector<QPointer<QsciScintilla>> widgets_;
  static inline bool listening_ = false;
};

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
    // painting the lines around it threw it away), and a large cache of
    // measured segments lets the new layout measure only the segments that
    // changed: a line of 70,000 characters holds about 20,000 of them.
    SendScintilla(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    SendScintilla(SCI_SETPOSITIONCACHE, 65536);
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
    const EditorUpdate update{changed_, changed_ && !untyped_change_};
    changed_ = untyped_change_ = false;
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
      if (cp == 0x7f || is_control_character(cp) != control) continue;
      if (!report(char_handler, character_code(cp))) return false;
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
        typing_ = is_typed_text(ke->text());
        const EditorKeyEvent key{
            true, virtual_key_code(ke->key(), ke->modifiers().testFlag(Qt::KeypadModifier)),
            modifier_keys(ke->modifiers())};
        if (!report(key_handler, key)) return true;
        const QString text = ke->text();
        if (!report_chars(text, false)) return true;
        bool has_control = false;
        for (char32_t cp : text.toUcs4()) has_control = has_control || is_control_character(cp);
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
        const EditorKeyEvent key{
            false, virtual_key_code(ke->key(), ke->modifiers().testFlag(Qt::KeypadModifier)),
            modifier_keys(ke->modifiers())};
        return !report(key_handler, key);
      }
      case QEvent::InputMethod: {
        auto* ie = static_cast<QInputMethodEvent*>(event);
        typing_ = !ie->commitString().isEmpty();
        return !report_chars(ie->commitString(), false);
      }
      default:
        return false;
    }
  }

  bool filter_mouse(QEvent* event) {
    MouseAction action;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        action = MouseAction::press;
        break;
      case QEvent::MouseButtonRelease:
        action = MouseAction::release;
        break;
      case QEvent::MouseButtonDblClick:
        action = MouseAction::double_click;
        break;
      case QEvent::MouseMove:
        action = MouseAction::move;
        break;
      default:
        return false;
    }
    if (action != MouseAction::move) {
      QPointer<ScintillaWidget> alive(this);
      report_update();
      if (!alive) return true;
    }
    auto* me = static_cast<QMouseEvent*>(event);
    const QPoint at = me->position().toPoint();
    const int button =
        action == MouseAction::move ? button_mask(me->buttons()) : button_mask(me->button());
    const EditorMouseEvent mouse{action, button, at.x(), at.y(), modifier_keys(me->modifiers())};
    return !report(mouse_handler, mouse);
  }

  bool changed_ = false, untyped_change_ = false, typing_ = false, update_queued_ = false;
  int margin_floor_ = 25, margin_digits_ = 0;
  long reported_caret_ = 0, reported_anchor_ = 0;
};

class CodeEditorState {
 public:
  QPointer<ScintillaWidget> w;
  // The text in GB2312 as last read or told, while the text has not changed
  // since: reading a large page converts it only after it changed.
  std::optional<Text> gb_text;
  bool gb_text_known = false;
  // The lines of gb_text, once asked for, while it is known.
  LineIndex gb_lines;
  bool gb_lines_known = false;

  long send(unsigned int msg, unsigned long wparam = 0, long lparam = 0) const {
    return w ? w->SendScintilla(msg, wparam, lparam) : 0;
  }
  long send_text(unsigned int msg, unsigned long wparam, const char* text) const {
    return w ? w->SendScintilla(msg, static_cast<uintptr_t>(wparam), text) : 0;
  }
  int length() const { return static_cast<int>(send(Sci::SCI_GETLENGTH)); }

  // Text set whole fills Scintilla's text and style buffers exactly, and the
  // first insertion after it would copy the whole text into larger ones.
  // Room for later edits is made before the text goes in, in the editor and
  // in the lexer's copy, so that an edit of a few lines moves those lines.
  static unsigned long buffer_with_room(size_t bytes) { return static_cast<unsigned long>(bytes + bytes / 6 + 4096); }

  // A position inside a multi-byte character moves back to that character's
  // start, so that no write ever splits a character.
  int character_start(int position) const {
    if (position <= 0 || position >= length()) return position;
    while (position > 0 &&
           (send(Sci::SCI_GETCHARAT, static_cast<unsigned long>(position)) & 0xC0) == 0x80)
      --position;
    return position;
  }

  // --- Colouring in short segments ----------------------------------------------
  // Once a lexer is chosen it runs in a hidden editor holding a copy of the
  // text, and the shown editor takes its styles from there with long runs
  // cut into short segments by twin styles (common/style_runs.h), so that a
  // change of a long line measures only the segments near it. The lexer reads
  // back only its own styles, never a twin.
  QPointer<QsciScintillaBase> lexing;

  long send_lexing(unsigned int msg, unsigned long wparam = 0, long lparam = 0) const {
    return lexing ? lexing->SendScintilla(msg, wparam, lparam) : 0;
  }
  // The start of the line holding `position`, in the shown editor or the
  // copy.
  long shown_line_start(long position) const {
    return send(Sci::SCI_POSITIONFROMLINE,
                static_cast<unsigned long>(send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position))));
  }
  long lexing_line_start(long position) const {
    return send_lexing(Sci::SCI_POSITIONFROMLINE,
                       static_cast<unsigned long>(send_lexing(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position))));
  }
  // The shown editor takes its styles anew from `position` on when it next
  // paints.
  void take_styles_again_from(long position) {
    if (position < send(Sci::SCI_GETENDSTYLED)) send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(position), 0xFF);
    w->viewport()->update();
  }

  void start_lexing() {
    if (lexing || !w) return;
    lexing = new QsciScintillaBase(w);
    lexing->hide();
    send_lexing(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    send_lexing(Sci::SCI_SETUNDOCOLLECTION, 0);
    // Only its style changes are reported: they tell which styles the
    // shown editor must take anew.
    send_lexing(Sci::SCI_SETMODEVENTMASK, Sci::SC_MOD_CHANGESTYLE);
    QObject::connect(lexing, &QsciScintillaBase::SCN_MODIFIED, lexing,
                     [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                       if (!(type & Sci::SC_MOD_CHANGESTYLE)) return;
                       changed.from = std::min<long>(changed.from, position);
                       changed.to = std::max<long>(changed.to, position + length);
                     });
    settle = new QTimer(lexing);
    settle->setSingleShot(true);
    settle->setInterval(kSettleMs);
    QObject::connect(settle, &QTimer::timeout, lexing, [this] { lex_unsettled_line(); });
    copy_text_to_lexing();
  }

  void copy_text_to_lexing() {
    insertion_to_copy.reset();
    unsettled = -1;  // the copy is lexed afresh from its start
    shown_to = 0;  // every style is taken anew
    const long n = send(Sci::SCI_GETLENGTH);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    if (n > 0) w->SendScintilla(Sci::SCI_GETTEXT, static_cast<unsigned long>(n) + 1, text.data());
    send_lexing(Sci::SCI_CLEARALL);
    if (n <= 0) return;
    send_lexing(Sci::SCI_ALLOCATE, buffer_with_room(static_cast<size_t>(n)));
    lexing->SendScintilla(Sci::SCI_APPENDTEXT, static_cast<unsigned long>(n), text.data());
  }

  // The whole text `utf8` has just gone into the emptied editor: the copy,
  // emptied alike, takes it from the caller's bytes, not read back.
  void copy_whole_text(std::string_view utf8) {
    if (!lexing || !w || !insertion_to_copy || insertion_to_copy->position != 0 ||
        insertion_to_copy->length != static_cast<long>(utf8.size()) || send_lexing(Sci::SCI_GETLENGTH) != 0) {
      copy_insertion_done();
      return;
    }
    insertion_to_copy.reset();
    send_lexing(Sci::SCI_ALLOCATE, buffer_with_room(utf8.size()));
    lexing->SendScintilla(Sci::SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.data());
  }

  // The shown text is about to change: the copy changes alike. The report
  // before an insertion does not carry the text, so the copy takes it from
  // the shown editor once the insertion is done: at the next change, or
  // when styles are asked for.
  struct Insertion {
    long position = 0;
    long length = 0;
  };
  std::optional<Insertion> insertion_to_copy;

  void copy_insertion_done() {
    if (!insertion_to_copy || !lexing || !w) {
      insertion_to_copy.reset();
      return;
    }
    const Insertion in = *insertion_to_copy;
    insertion_to_copy.reset();
    if (send_lexing(Sci::SCI_GETLENGTH) + in.length != send(Sci::SCI_GETLENGTH)) {
      copy_text_to_lexing();  // never expected: start over
      return;
    }
    std::string text(static_cast<size_t>(in.length) + 1, '\0');
    TextRange range{{in.position, in.position + in.length}, text.data()};
    w->SendScintilla(Sci::SCI_GETTEXTRANGE, 0UL, static_cast<void*>(&range));
    send_lexing(Sci::SCI_SETTARGETSTART, static_cast<unsigned long>(in.position));
    send_lexing(Sci::SCI_SETTARGETEND, static_cast<unsigned long>(in.position));
    lexing->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(in.length), text.data());
  }
  void copy_insertion(int position, int n) {
    copy_insertion_done();
    if (!lexing || n <= 0) return;
    insertion_to_copy = Insertion{position, n};
    follow_edit([&](long x) { return x > position ? x + n : x; }, position, position + n);
  }
  void copy_deletion(int position, int n) {
    copy_insertion_done();
    if (!lexing || n <= 0) return;
    send_lexing(Sci::SCI_DELETERANGE, static_cast<unsigned long>(position), n);
    follow_edit([&](long x) { return x <= position ? x : (x >= position + n ? x - n : position); }, position,
                position);
  }
  // Positions kept move with an edit (`moved`), and the edited text from
  // `from` to `to` is to be taken anew.
  template <typename Move>
  void follow_edit(const Move& moved, long from, long to) {
    shown_to = moved(shown_to);
    if (unsettled >= 0) unsettled = moved(unsettled);
    for (Span* span : {&changed, &edited})
      if (span->from <= span->to) *span = Span{moved(span->from), moved(span->to)};
    edited = Span{std::min(edited.from, from), std::max(edited.to, to)};
  }

  // The twin of `style` looks as the style does.
  void copy_look_to_twin(int style) const {
    const auto base = static_cast<unsigned long>(style);
    const auto twin = static_cast<unsigned long>(style + kTwinStyleOffset);
    constexpr std::pair<unsigned int, unsigned int> kLooks[] = {
        {Sci::SCI_STYLEGETFORE, Sci::SCI_STYLESETFORE},
        {Sci::SCI_STYLEGETBACK, Sci::SCI_STYLESETBACK},
        {Sci::SCI_STYLEGETWEIGHT, Sci::SCI_STYLESETWEIGHT},
        {Sci::SCI_STYLEGETITALIC, Sci::SCI_STYLESETITALIC},
        {Sci::SCI_STYLEGETSIZEFRACTIONAL, Sci::SCI_STYLESETSIZEFRACTIONAL},
        {Sci::SCI_STYLEGETEOLFILLED, Sci::SCI_STYLESETEOLFILLED},
        {Sci::SCI_STYLEGETUNDERLINE, Sci::SCI_STYLESETUNDERLINE},
        {Sci::SCI_STYLEGETCASE, Sci::SCI_STYLESETCASE},
        {Sci::SCI_STYLEGETCHARACTERSET, Sci::SCI_STYLESETCHARACTERSET},
        {Sci::SCI_STYLEGETVISIBLE, Sci::SCI_STYLESETVISIBLE},
        {Sci::SCI_STYLEGETCHANGEABLE, Sci::SCI_STYLESETCHANGEABLE},
        {Sci::SCI_STYLEGETHOTSPOT, Sci::SCI_STYLESETHOTSPOT},
    };
    for (const auto& [get, set] : kLooks) send(set, twin, send(get, base));
    // A style without a font name of its own is drawn in the toolkit's
    // default font; an empty name would ask for another one.
    char font[256] = {};
    const long name_length = send(Sci::SCI_STYLEGETFONT, base);
    if (name_length > 0 && name_length < static_cast<long>(sizeof font)) {
      w->SendScintilla(Sci::SCI_STYLEGETFONT, base, font);
      w->SendScintilla(Sci::SCI_STYLESETFONT, twin, static_cast<const char*>(font));
    }
  }

  // A range of positions; empty while from > to.
  struct Span {
    long from = LONG_MAX;
    long to = -1;
  };
  // Styles of the copy that the lexer changed, and text edited, since the
  // shown editor last took its styles; the shown editor's styles before
  // shown_to were taken from the copy (but for the edited text).
  Span changed, edited;
  long shown_to = 0;

  // The copy's (or the shown editor's) bytes and styles from `from` to `to`.
  void read_lexed(long from, long to, std::string& utf8, std::string& styles, bool shown = false) const {
    const auto n = static_cast<size_t>(std::max(to - from, 0L));
    std::string cells(2 * n + 2, '\0');
    TextRange range{{from, to}, cells.data()};
    (shown ? w.data() : lexing.data())->SendScintilla(Sci::SCI_GETSTYLEDTEXT, 0UL, static_cast<void*>(&range));
    utf8.assign(n, '\0');
    styles.assign(n, '\0');
    for (size_t i = 0; i < n; ++i) {
      utf8[i] = cells[2 * i];
      styles[i] = cells[2 * i + 1];
    }
  }
  static bool is_line_end(char c) { return c == '\r' || c == '\n'; }

  // Where taking styles anew for a change at `from` starts: at the start of
  // the run of one style holding the byte before it, or, when at least 30
  // bytes of that run lie before `from` and it is cut into segments, just
  // after the last twin the shown editor has before `from`
  // (`continues_long_run`): the segments before it stay as they are.
  long restart_before(long from, bool& continues_long_run) const {
    continues_long_run = false;
    if (from <= 0) return 0;
    const long line_start = shown_line_start(from - 1);
    std::string utf8, styles;
    read_lexed(from - 1, from, utf8, styles, true);
    if (utf8.empty() || is_line_end(utf8[0])) return from - 1;
    const int base = base_style(static_cast<unsigned char>(styles[0]));
    // Just after the last twin character that ends before `from - 1`, so
    // that the run goes on from there.
    long after_twin = -1;
    int next_style = -1;  // of the byte after `at`
    for (long to = from; to > line_start;) {
      const long chunk = std::max(line_start, to - 4096);
      read_lexed(chunk, to, utf8, styles, true);
      for (long i = to - chunk; i-- > 0;) {
        const long at = chunk + i;
        const int style = static_cast<unsigned char>(styles[static_cast<size_t>(i)]);
        if (base_style(style) != base || is_line_end(utf8[static_cast<size_t>(i)])) return at + 1;
        if (after_twin < 0 && style >= kTwinStyleOffset && next_style >= 0 && next_style < kTwinStyleOffset)
          after_twin = at + 1;
        next_style = style;
        if (after_twin >= 0 && from - at >= 30) {
          continues_long_run = true;
          return after_twin;
        }
      }
      to = chunk;
    }
    return line_start;
  }

  // Where the run of one style (within its line) holding byte `at` of the
  // copy ends.
  long run_end(long at, long limit) const {
    std::string utf8, styles;
    read_lexed(at, std::min(at + 1, limit), utf8, styles);
    if (utf8.empty() || is_line_end(utf8[0])) return at;
    const char style = styles[0];
    for (long from = at + 1; from < limit;) {
      const long to = std::min(limit, from + 4096);
      read_lexed(from, to, utf8, styles);
      for (size_t i = 0; i < utf8.size(); ++i)
        if (styles[i] != style || is_line_end(utf8[i])) return from + static_cast<long>(i);
      from = to;
    }
    return limit;
  }

  // The shown editor needs styles up to `needed`: from the start of the line
  // where its styles end to the end of the line holding the byte before
  // `needed` (a line that starts at `needed` is not asked for). The lexer
  // goes over that much of the copy, and the shown editor takes the styles
  // that changed, and those of edited text, with the runs of one style
  // they fall in: the runs are cut into segments as wholes.
  void style_to(long needed) {
    if (!lexing || !w) return;
    copy_insertion_done();
    const long length = send(Sci::SCI_GETLENGTH);
    if (send_lexing(Sci::SCI_GETLENGTH) != length) copy_text_to_lexing();  // never expected: start over
    const long start = shown_line_start(send(Sci::SCI_GETENDSTYLED));
    const long last_line =
        send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(std::clamp(needed - 1, 0L, length)));
    long end = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(last_line + 1));
    if (end < 0 || end > length) end = length;
    if (start < 0 || end <= start) return;
    const long lexed = send_lexing(Sci::SCI_GETENDSTYLED);
    if (lexed < end) {
      long from = lexing_line_start(lexed);
      if (lexed - from >= kLongLineBytes) from = lex_start_in_long_line(from, lexed);
      send_lexing(Sci::SCI_COLOURISE, static_cast<unsigned long>(from), end);
    }
    // What to take: the changes, the edits, and what was never taken.
    long from = std::min(changed.from, edited.from);
    long to = std::max(changed.to, edited.to);
    if (shown_to < end) {
      from = std::min(from, shown_to);
      to = std::max(to, end);
    }
    from = std::max(from, 0L);
    to = std::min(to, end);
    if (from <= to) {
      bool continues_long_run = false;
      from = restart_before(from, continues_long_run);
      to = run_end(to, end);
      std::string utf8, styles;
      read_lexed(from, to, utf8, styles);
      cut_long_style_runs(utf8, styles, continues_long_run);
      send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(from), 0xFF);
      w->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<unsigned long>(styles.size()), styles.data());
    }
    // Styles from the line start on are the copy's now.
    send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(end), 0xFF);
    shown_to = std::max(shown_to, end);
    // Every change and edit before `end` is taken; what lies after it is
    // left for the painting that asks for it. (Kept whole, an edit beyond
    // the painted lines, as a whole text set, would have every key take
    // the styles from its start again.)
    for (Span* span : {&changed, &edited}) {
      if (span->to <= end)
        *span = Span{};
      else
        span->from = std::max(span->from, end);
    }
  }

  // --- Long lines -------------------------------------------------------------------
  // A lexer starts again only at a line's start, so a change deep inside a
  // long line (typing at its end, say) would have it go over the whole line
  // at every key. There it starts shortly before the change instead, where
  // its styles show it resting between tokens, and once typing has paused
  // for kSettleMs the whole line is lexed again from its start: a style the
  // short pass got otherwise (it sees nothing of the line before its start)
  // is set right then. Lines shorter than kLongLineBytes are always lexed
  // from their start.
  static constexpr long kLongLineBytes = 4096;
  static constexpr long kLexBackBytes = 1024;
  static constexpr int kSettleMs = 300;
  QTimer* settle = nullptr;
  // A position in the line (the first, when several) still to be lexed
  // from its start; -1 when none.
  long unsettled = -1;

  // Where the lexer starts for a change at `lexed`, at least 2 *
  // kLexBackBytes into the line starting at `line_start`: after the last
  // blank or text character of the resting style 0 within kLexBackBytes
  // before `lexed - kLexBackBytes`, or at the character there.
  long lex_start_in_long_line(long line_start, long lexed) {
    const long near = lexed - kLexBackBytes;
    std::string utf8, styles;
    read_lexed(near - kLexBackBytes, near, utf8, styles);
    long start = -1;
    for (size_t i = utf8.size(); i-- > 0 && start < 0;) {
      const auto byte = static_cast<unsigned char>(utf8[i]);
      if (styles[i] != 0 || !(byte == ' ' || byte == '\t' || byte >= 0x80)) continue;
      const long after = near - kLexBackBytes + static_cast<long>(i) + 1;
      if (character_start(after) == after) start = after;
    }
    if (start < 0) start = character_start(near);  // the texts are alike
    unsettled = unsettled < 0 ? line_start : std::min(unsettled, line_start);
    settle->start();
    return std::max(start, line_start);
  }

  // Typing has paused: the line left unsettled is lexed from its start up to
  // where the copy is lexed, and what comes out otherwise is taken when the
  // shown editor next paints.
  void lex_unsettled_line() {
    if (unsettled < 0 || !lexing || !w) return;
    copy_insertion_done();
    const long at = std::min(unsettled, send_lexing(Sci::SCI_GETLENGTH));
    unsettled = -1;
    const long line_start = lexing_line_start(at);
    const long lexed = send_lexing(Sci::SCI_GETENDSTYLED);
    if (lexed <= line_start) return;
    send_lexing(Sci::SCI_COLOURISE, static_cast<unsigned long>(line_start), lexed);
    if (changed.from <= changed.to) take_styles_again_from(changed.from);
  }

  // A character typed into a long line. Scintilla lays the caret's line out
  // to keep the caret in view as soon as the character is in, while the
  // character still has no style, and again when it paints with the styles
  // taken: on a long line that is the most of a key's cost. Here the
  // character goes in as Scintilla types one (one undo step with the
  // characters typed before it), its line takes its styles, and only then is
  // the caret brought into view, so the layout made then serves the
  // painting. Anything but one printable character typed at a single caret,
  // outside overtype, read-only and virtual space, on a line of
  // kLongLineBytes or more, is left to Scintilla.
  bool type_into_long_line(const QString& text, Qt::KeyboardModifiers modifiers) {
    if (!lexing || !w || (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier))) return false;
    const QList<uint> characters = text.toUcs4();
    if (characters.size() != 1 || characters[0] < 0x20 || characters[0] == 0x7F) return false;
    if (send(Sci::SCI_GETSELECTIONS) != 1 || !send(Sci::SCI_GETSELECTIONEMPTY) || send(Sci::SCI_GETOVERTYPE) ||
        send(Sci::SCI_GETREADONLY) || send(Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0UL) != 0)
      return false;
    const long caret = send(Sci::SCI_GETCURRENTPOS);
    const auto line = static_cast<unsigned long>(send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret)));
    if (send(Sci::SCI_LINELENGTH, line) < kLongLineBytes) return false;
    const QByteArray utf8 = text.toUtf8();
    w->SendScintilla(Sci::SCI_ADDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
    style_to(send(Sci::SCI_GETCURRENTPOS));
    send(Sci::SCI_SCROLLCARET);
    // As after a typed character: the caret shows at once, and keys up and
    // down keep to the column it is at now.
    if (w->hasFocus()) send(Sci::SCI_SETFOCUS, 1UL);
    send(Sci::SCI_CHOOSECARETX);
    return true;
  }

  // The lexer's styles were dropped from `position` on (a changed word
  // list): the shown editor takes them anew from there when it paints.
  void restyle_from_lexing() {
    copy_insertion_done();
    take_styles_again_from(send_lexing(Sci::SCI_GETENDSTYLED));
  }
};

CodeEditor::CodeEditor(QWidget* parent) : state_(std::make_unique<CodeEditorState>()) {
  state_->w = new ScintillaWidget(parent);
  ChangeReports::instance().add(state_->w);
  // Every change is reported before it is made (also while the reports after
  // it are left out), synchronously, undo and redo included.
  CodeEditorState* st = state_.get();
  QObject::connect(state_->w, &QsciScintillaBase::SCN_MODIFIED, state_->w,
                   [st](int position, int type, const char*, int length, int, int, int, int, int, int) {
                     constexpr int kTextChanges = Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE |
                                                  Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT;
                     if (type & Sci::SC_MOD_BEFOREINSERT) st->copy_insertion(position, length);
                     if (type & Sci::SC_MOD_BEFOREDELETE) st->copy_deletion(position, length);
                     if (type & kTextChanges) {
                       st->gb_text_known = false;
                       st->gb_text.reset();
                       st->gb_lines_known = false;
                       if (st->w) st->w->note_change();
                     }
                   });
  QObject::connect(state_->w, &QsciScintillaBase::SCN_STYLENEEDED, state_->w,
                   [st](int position) { st->style_to(position); });
  state_->w->type_character = [st](const QString& text, Qt::KeyboardModifiers modifiers) {
    return st->type_into_long_line(text, modifiers);
  };
}

CodeEditor::~CodeEditor() { delete state_->w.data(); }

QWidget* CodeEditor::widget() const { return state_->w.data(); }

std::optional<Text> CodeEditor::text() const {
  text_ref();
  return state_->gb_text;
}

bool CodeEditor::text_known_as(std::string_view gb_text) const {
  if (!state_->gb_text_known || !state_->gb_text) return false;
  const Text& known = *state_->gb_text;
  // A view of the known text itself needs no comparison of its bytes.
  return (known.data() == gb_text.data() && known.size() == gb_text.size()) || known == gb_text;
}

const Text* CodeEditor::text_ref() const {
  if (!state_->gb_text_known) {
    state_->gb_text = transcode_bytes(utf8_text(), "UTF-8", "GB2312");
    state_->gb_text_known = state_->w != nullptr;
    state_->gb_lines_known = false;
  }
  return state_->gb_text ? &*state_->gb_text : nullptr;
}

const LineIndex& CodeEditor::text_lines() const {
  const Text* text = text_ref();
  if (!state_->gb_lines_known) {
    state_->gb_lines = text ? LineIndex(*text) : LineIndex();
    state_->gb_lines_known = text != nullptr && state_->gb_text_known;
  }
  return state_->gb_lines;
}

bool CodeEditor::take_text(Text& gb_text, LineIndex& lines) {
  if (!state_->gb_text_known || !state_->gb_text) return false;
  text_lines();
  gb_text = std::move(*state_->gb_text);
  lines = std::move(state_->gb_lines);
  state_->gb_text.reset();
  state_->gb_text_known = false;
  state_->gb_lines_known = false;
  return true;
}

void CodeEditor::remember_text(Text gb_text) {
  if (!state_->w) return;
  state_->gb_text = std::move(gb_text);
  state_->gb_text_known = true;
  state_->gb_lines_known = false;
}

void CodeEditor::remember_text(Text gb_text, LineIndex lines) {
  if (!state_->w) return;
  state_->gb_text = std::move(gb_text);
  state_->gb_text_known = true;
  state_->gb_lines = std::move(lines);
  state_->gb_lines_known = true;
}

bool CodeEditor::set_text(std::string_view gb_text) {
  if (!state_->w) return false;
  const auto utf8 = transcode_bytes(gb_text, "GB2312", "UTF-8");
  if (!utf8) return false;
  set_utf8_text(*utf8);
  return true;
}

std::string CodeEditor::utf8_text() const {
  const int n = length();
  if (n <= 0) return {};
  std::string buffer(static_cast<size_t>(n) + 1, '\0');
  state_->send_text(Sci::SCI_GETTEXT, static_cast<unsigned long>(n) + 1, buffer.data());
  buffer.resize(static_cast<size_t>(n));
  return buffer;
}

void CodeEditor::set_utf8_text(std::string_view utf8) {
  // Like Scintilla's set-text (one undo step, caret at 0) but byte-exact:
  // the text is added by length, so nothing stops at a NUL byte.
  if (!state_->w) return;
  CodeEditorState& st = *state_;
  st.send(Sci::SCI_BEGINUNDOACTION);
  st.send(Sci::SCI_CLEARALL);
  if (!utf8.empty()) {
    st.send(Sci::SCI_ALLOCATE, CodeEditorState::buffer_with_room(utf8.size()));
    st.send_text(Sci::SCI_APPENDTEXT, utf8.size(), utf8.data());
    st.copy_whole_text(utf8);
  }
  st.send(Sci::SCI_ENDUNDOACTION);
}

void CodeEditor::clear_all() { state_->send(Sci::SCI_CLEARALL); }

int CodeEditor::length() const { return state_->length(); }

std::string CodeEditor::text_range(int start, int end) const {
  const int n = length();
  if (end == -1) end = n;
  start = std::clamp(start, 0, n);
  end = std::clamp(end, 0, n);
  if (!state_->w || end <= start) return {};
  std::string buffer(static_cast<size_t>(end - start) + 1, '\0');
  state_->w->SendScintilla(Sci::SCI_GETTEXTRANGE, static_cast<long>(start), static_cast<long>(end),
                           buffer.data());
  buffer.resize(static_cast<size_t>(end - start));
  return buffer;
}

std::string CodeEditor::line_text(int line) const {
  if (line < 0 || line >= line_count()) return {};
  const long n = state_->send(Sci::SCI_LINELENGTH, static_cast<unsigned long>(line));
  if (n <= 0) return {};
  std::string buffer(static_cast<size_t>(n) + 1, '\0');
  state_->send_text(Sci::SCI_GETLINE, static_cast<unsigned long>(line), buffer.data());
  buffer.resize(static_cast<size_t>(n));
  return buffer;
}

void CodeEditor::insert_text(int position, std::string_view utf8) {
  if (position < -1 || position > length() || utf8.empty()) return;
  if (position >= 0) position = state_->character_start(position);
  const std::string copy(utf8);
  state_->send_text(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(position), copy.c_str());
}

void CodeEditor::add_text(std::string_view utf8) {
  if (utf8.empty()) return;
  const std::string copy(utf8);
  state_->send_text(Sci::SCI_ADDTEXT, copy.size(), copy.c_str());
}

void CodeEditor::append_text(std::string_view utf8) {
  if (utf8.empty()) return;
  const std::string copy(utf8);
  state_->send_text(Sci::SCI_APPENDTEXT, copy.size(), copy.c_str());
}

void CodeEditor::replace_selection(std::string_view utf8) {
  const std::string copy(utf8);
  state_->send_text(Sci::SCI_REPLACESEL, 0, copy.c_str());
}

void CodeEditor::replace_lines(const std::vector<LineReplacement>& replacements) {
  if (!state_->w || replacements.empty()) return;
  const CodeEditorState& st = *state_;
  const int lines = line_count();
  const int length = st.length();
  auto line_start = [&](int line) { return line >= lines ? length : position_from_line(std::max(line, 0)); };
  struct Span {
    int start, end;
  };
  std::vector<Span> spans;
  spans.reserve(replacements.size());
  for (const LineReplacement& r : replacements)
    spans.push_back({line_start(r.first_line), line_start(r.first_line + std::max(r.line_count, 0))});

  // Where a position of the old text lands in the new one.
  auto moved = [&](int pos) {
    long delta = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
      const Span sp = spans[k];
      const std::string& text = replacements[k].utf8;
      if (pos < sp.start) break;
      if (pos >= sp.end) {  // behind these lines (an insertion at pos goes before it)
        delta += static_cast<long>(text.size()) - (sp.end - sp.start);
        continue;
      }
      // Inside the replaced lines: the same line within them, the same
      // column as far as the new line reaches.
      const int line = line_from_position(pos);
      const int column = pos - position_from_line(line);
      size_t at = 0;
      for (int n = replacements[k].first_line; n < line; ++n) {
        const size_t lf = text.find('\n', at);
        if (lf == std::string::npos || lf + 1 >= text.size()) break;
        at = lf + 1;
      }
      const size_t line_end = std::min(text.find_first_of("\r\n", at), text.size());
      const size_t col = std::min(static_cast<size_t>(column), line_end - at);
      return static_cast<int>(sp.start + delta + static_cast<long>(at + col));
    }
    return static_cast<int>(pos + delta);
  };
  const int first_visible = first_visible_line();
  const long x_offset = st.send(Sci::SCI_GETXOFFSET);
  const int caret_to = moved(caret());
  const int anchor_to = moved(static_cast<int>(st.send(Sci::SCI_GETANCHOR)));

  st.send(Sci::SCI_BEGINUNDOACTION);
  for (size_t k = spans.size(); k-- > 0;) {
    const std::string& text = replacements[k].utf8;
    st.send(Sci::SCI_SETTARGETSTART, static_cast<unsigned long>(spans[k].start));
    st.send(Sci::SCI_SETTARGETEND, static_cast<unsigned long>(spans[k].end));
    st.send_text(Sci::SCI_REPLACETARGET, text.size(), text.data());
  }
  st.send(Sci::SCI_ENDUNDOACTION);

  // Neither call scrolls the caret into view.
  st.send(Sci::SCI_SETANCHOR, static_cast<unsigned long>(st.character_start(anchor_to)));
  st.send(Sci::SCI_SETCURRENTPOS, static_cast<unsigned long>(st.character_start(caret_to)));
  set_first_visible_line(first_visible);
  st.send(Sci::SCI_SETXOFFSET, static_cast<unsigned long>(x_offset));
}

int CodeEditor::first_visible_line() const {
  return static_cast<int>(state_->send(Sci::SCI_GETFIRSTVISIBLELINE));
}

void CodeEditor::set_first_visible_line(int line) {
  state_->send(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(line, 0)));
}

void CodeEditor::cut() { state_->send(Sci::SCI_CUT); }
void CodeEditor::copy() { state_->send(Sci::SCI_COPY); }
void CodeEditor::paste() { state_->send(Sci::SCI_PASTE); }
void CodeEditor::delete_selection() { state_->send(Sci::SCI_CLEAR); }
void CodeEditor::select_all() { state_->send(Sci::SCI_SELECTALL); }
void CodeEditor::undo() { state_->send(Sci::SCI_UNDO); }
void CodeEditor::redo() { state_->send(Sci::SCI_REDO); }
bool CodeEditor::can_undo() const { return state_->send(Sci::SCI_CANUNDO) != 0; }
bool CodeEditor::can_redo() const { return state_->send(Sci::SCI_CANREDO) != 0; }
void CodeEditor::clear_undo_history() { state_->send(Sci::SCI_EMPTYUNDOBUFFER); }

int CodeEditor::caret() const { return static_cast<int>(state_->send(Sci::SCI_GETCURRENTPOS)); }
int CodeEditor::selection_start() const {
  return static_cast<int>(state_->send(Sci::SCI_GETSELECTIONSTART));
}
int CodeEditor::selection_end() const {
  return static_cast<int>(state_->send(Sci::SCI_GETSELECTIONEND));
}

void CodeEditor::set_selection(int anchor, int caret) {
  state_->send(Sci::SCI_SETSEL, static_cast<unsigned long>(state_->character_start(anchor)),
               state_->character_start(caret));
  if (state_->w) state_->w->queue_update();
}

int CodeEditor::line_from_position(int position) const {
  return static_cast<int>(
      state_->send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
}
int CodeEditor::position_from_line(int line) const {
  return static_cast<int>(
      state_->send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}
int CodeEditor::line_end_position(int line) const {
  return static_cast<int>(
      state_->send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)));
}
int CodeEditor::line_count() const { return static_cast<int>(state_->send(Sci::SCI_GETLINECOUNT)); }
void CodeEditor::go_to_line(int line) {
  state_->send(Sci::SCI_GOTOLINE, static_cast<unsigned long>(line));
  if (state_->w) state_->w->queue_update();
}

EditorPoint CodeEditor::caret_point() const {
  const long pos = state_->send(Sci::SCI_GETCURRENTPOS);
  return {static_cast<int>(state_->send(Sci::SCI_POINTXFROMPOSITION, 0, pos)),
          static_cast<int>(state_->send(Sci::SCI_POINTYFROMPOSITION, 0, pos))};
}

EditorRange CodeEditor::find_text(int start, int end, std::string_view utf8, int flags) const {
  if (!state_->w) return {};
  const int n = length();
  const std::string pattern(utf8);
  TextToFind find{{std::clamp(start, 0, n), std::clamp(end, 0, n)}, pattern.c_str(), {-1, -1}};
  const long found = state_->w->SendScintilla(Sci::SCI_FINDTEXT, static_cast<unsigned long>(flags),
                                              static_cast<void*>(&find));
  if (found < 0) return {};
  return {static_cast<int>(find.chrgText.cpMin), static_cast<int>(find.chrgText.cpMax)};
}

int CodeEditor::search_next(int flags, std::string_view utf8) {
  const std::string pattern(utf8);
  const long found =
      state_->send_text(Sci::SCI_SEARCHNEXT, static_cast<unsigned long>(flags), pattern.c_str());
  return found < 0 ? -1 : static_cast<int>(found);
}

int CodeEditor::search_prev(int flags, std::string_view utf8) {
  const std::string pattern(utf8);
  const long found =
      state_->send_text(Sci::SCI_SEARCHPREV, static_cast<unsigned long>(flags), pattern.c_str());
  return found < 0 ? -1 : static_cast<int>(found);
}

void CodeEditor::set_search_anchor(int position) {
  // Scintilla anchors at the selection's start: an empty selection at the
  // position for that moment, then the selection as it was. Neither write
  // scrolls.
  const long anchor = state_->send(Sci::SCI_GETANCHOR);
  const long caret = state_->send(Sci::SCI_GETCURRENTPOS);
  const long at = state_->character_start(std::clamp(position, 0, length()));
  state_->send(Sci::SCI_SETANCHOR, static_cast<unsigned long>(at));
  state_->send(Sci::SCI_SETCURRENTPOS, static_cast<unsigned long>(at));
  state_->send(Sci::SCI_SEARCHANCHOR);
  state_->send(Sci::SCI_SETANCHOR, static_cast<unsigned long>(anchor));
  state_->send(Sci::SCI_SETCURRENTPOS, static_cast<unsigned long>(caret));
}

void CodeEditor::set_lexer(int lexer_id) {
  CodeEditorState& st = *state_;
  if (!st.w) return;
  st.copy_insertion_done();
  st.start_lexing();
  st.send_lexing(Sci::SCI_SETLEXER, static_cast<unsigned long>(lexer_id));
  st.send_lexing(Sci::SCI_COLOURISE, 0, -1);
  // The shown editor is styled from the copy, on its asking.
  st.send(Sci::SCI_SETLEXER, Sci::SCLEX_CONTAINER);
  for (int style = 0; style < kTwinStyleOffset; ++style) st.copy_look_to_twin(style);
  st.send(Sci::SCI_COLOURISE, 0, -1);
}

std::string CodeEditor::lexer_language() const {
  const CodeEditorState& st = *state_;
  QsciScintillaBase* lexer_editor = st.lexing ? st.lexing.data() : st.w.data();
  if (!lexer_editor) return {};
  const long n = lexer_editor->SendScintilla(Sci::SCI_GETLEXERLANGUAGE);
  if (n <= 0) return {};
  std::string buffer(static_cast<size_t>(n) + 1, '\0');
  lexer_editor->SendScintilla(Sci::SCI_GETLEXERLANGUAGE, 0UL, buffer.data());
  buffer.resize(static_cast<size_t>(n));
  return buffer;
}

void CodeEditor::set_margin_width(int pixels) {
  if (pixels < 0 || !state_->w) return;
  state_->send(Sci::SCI_SETMARGINTYPEN, 0, Sci::SC_MARGIN_NUMBER);
  state_->w->set_margin_floor(pixels);
}

int CodeEditor::margin_width() const {
  if (state_->w) state_->w->fit_margin();
  return static_cast<int>(state_->send(Sci::SCI_GETMARGINWIDTHN, 0));
}

void CodeEditor::set_style_foreground(int style, int rgb) {
  state_->send(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(style), rgb);
  if (style >= 0 && style < kTwinStyleOffset)
    state_->send(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(style + kTwinStyleOffset), rgb);
}

void CodeEditor::set_keywords(int set, std::string_view words) {
  CodeEditorState& st = *state_;
  const std::string copy(words);
  if (!st.lexing) {
    st.send_text(Sci::SCI_SETKEYWORDS, static_cast<unsigned long>(set), copy.c_str());
    return;
  }
  st.lexing->SendScintilla(Sci::SCI_SETKEYWORDS, static_cast<unsigned long>(set), copy.c_str());
  st.restyle_from_lexing();
}

int CodeEditor::line_height() const {
  return static_cast<int>(state_->send(Sci::SCI_TEXTHEIGHT, 0));
}

void CodeEditor::set_mouse_handler(MouseHandler handler) {
  if (state_->w) state_->w->mouse_handler = std::move(handler);
}
void CodeEditor::set_key_handler(KeyHandler handler) {
  if (state_->w) state_->w->key_handler = std::move(handler);
}
void CodeEditor::set_char_handler(CharHandler handler) {
  if (state_->w) state_->w->char_handler = std::move(handler);
}
void CodeEditor::set_update_handler(UpdateHandler handler) {
  if (state_->w) state_->w->update_handler = std::move(handler);
}
void CodeEditor::report_update() {
  if (state_->w) state_->w->report_update();
}

}  // namespace corvane::platform
