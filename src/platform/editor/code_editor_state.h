#pragma once

// What stands behind a CodeEditor: its widget, the GB2312 text it last read,
// and the hidden lexing copy whose styles the shown editor takes.

#include <QList>
#include <QPointer>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>

#include "common/kept_text.h"
#include "common/style_runs.h"
#include "common/text.h"
#include "platform/editor/scintilla_widget.h"

namespace corvane::platform {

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

// The editor's text as the kept GB2312 text asks for it: the text and its
// lines as Scintilla holds them (lines break at CR LF, lone CR and lone LF).
class ScintillaText : public EditorText {
 public:
  explicit ScintillaText(const QPointer<ScintillaWidget>& w) : w_(w) {}
  long length() const override { return send(Sci::SCI_GETLENGTH); }
  char byte_at(long position) const override {
    return position < 0 || position >= length()
               ? '\0'
               : static_cast<char>(send(Sci::SCI_GETCHARAT, static_cast<unsigned long>(position)));
  }
  long line_of(long position) const override {
    return send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
  }
  long line_start(long line) const override {
    return line >= send(Sci::SCI_GETLINECOUNT) ? send(Sci::SCI_GETLENGTH)
                                               : send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  }
  std::string bytes(long from, long to) const override {
    if (!w_ || to <= from) return {};
    std::string utf8(static_cast<size_t>(to - from) + 1, '\0');
    TextRange range{{from, to}, utf8.data()};
    w_->SendScintilla(Sci::SCI_GETTEXTRANGE, 0UL, static_cast<void*>(&range));
    utf8.resize(static_cast<size_t>(to - from));
    return utf8;
  }

 private:
  long send(unsigned int msg, unsigned long wparam = 0) const { return w_ ? w_->SendScintilla(msg, wparam, 0L) : 0; }
  const QPointer<ScintillaWidget>& w_;
};

class CodeEditorState {
 public:
  QPointer<ScintillaWidget> w;
  // The text in GB2312, kept through the changes Scintilla reports (each
  // before it is made) so that a read converts only the lines they reached.
  KeptText kept;
  ScintillaText editor_text{w};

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
  static unsigned long buffer_with_room(size_t bytes) { return static_cast<unsigned long>(bytes_with_room(bytes)); }

  // A position inside a multi-byte character moves back to that character's
  // start, so that no write ever splits a character.
  int character_start(int position) const {
    if (position <= 0 || position >= length()) return position;
    while (position > 0 && (send(Sci::SCI_GETCHARAT, static_cast<unsigned long>(position)) & 0xC0) == 0x80) --position;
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
    return send_lexing(
        Sci::SCI_POSITIONFROMLINE,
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
    shown_to = 0;    // every style is taken anew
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
    const std::string text = editor_text.bytes(in.position, in.position + in.length);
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
    follow_edit([&](long x) { return x <= position ? x : (x >= position + n ? x - n : position); }, position, position);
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
      if (span->to <= end) *span = Span{};
      else span->from = std::max(span->from, end);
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
    w->take_large_position_cache();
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

}  // namespace corvane::platform
