/*
 * Carries out the editor's operations as Scintilla messages to a widget held in a state object,
 * beside the GB2312 text kept for whole-text reads. Scintilla's reports before each insertion or
 * deletion keep that text in step, so typing, undo and the edits made here all reach it by one
 * path. Positions are UTF-8 bytes, and several methods move them back to a character's start
 * before they write or select. Once set_lexer() has run, a second editor does the lexing and the
 * shown one asks for its styles through a signal.
 */
#include "platform/editor/code_editor.h"

#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/editor/change_reports.h"
#include "platform/editor/code_editor_state.h"
#include "platform/editor/scintilla_widget.h"

namespace corvane::platform {

CodeEditor::CodeEditor(QWidget* parent) : state_(std::make_unique<CodeEditorState>()) {
  state_->w = new ScintillaWidget(parent);
  ChangeReports::instance().add(state_->w);
  // Every change is reported before it is made (also while the reports after
  // it are left out), synchronously, undo and redo included.
  CodeEditorState* st = state_.get();
  // The widget is the connection's context, so the connection ends with it; the lambda's plain
  // state pointer relies on that and on the destructor's order.
  QObject::connect(state_->w, &QsciScintillaBase::SCN_MODIFIED, state_->w,
                   [st](int position, int type, const char*, int length, int, int, int, int, int, int) {
                     // The after-change bits arrive only while assistive technology is active, so
                     // the work on the kept text hangs on the before-change bits alone. With both
                     // kinds arriving, one edit calls note_change() twice.
                     constexpr int kTextChanges = Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE |
                                                  Sci::SC_MOD_INSERTTEXT | Sci::SC_MOD_DELETETEXT;
                     // The type is a bit mask that also says who made the change, so bits are
                     // tested singly and never compared as a whole.
                     if ((type & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)) && st->w)
                       st->w->note_span(position, length, (type & Sci::SC_MOD_BEFOREINSERT) != 0);
                     if (type & Sci::SC_MOD_BEFOREINSERT) {
                       st->copy_insertion(position, length);
                       st->kept.before_insertion(st->editor_text, position, length);
                     }
                     if (type & Sci::SC_MOD_BEFOREDELETE) {
                       st->copy_deletion(position, length);
                       st->kept.before_deletion(st->editor_text, position, length);
                     }
                     if ((type & kTextChanges) && st->w) st->w->note_change();
                   });
  QObject::connect(state_->w, &QsciScintillaBase::SCN_STYLENEEDED, state_->w,
                   [st](int position) { st->style_to(position); });
  state_->w->type_character = [st](const QString& text, Qt::KeyboardModifiers modifiers) {
    return st->type_into_long_line(text, modifiers);
  };
}

// Deleted here in the body, while state_ still exists: the widget's handlers hold a plain pointer
// to the state. If a parent has already destroyed the widget the pointer is null and the delete
// does nothing.
CodeEditor::~CodeEditor() { delete state_->w.data(); }

QWidget* CodeEditor::widget() const { return state_->w.data(); }

std::optional<Text> CodeEditor::text() const {
  const Text* text = text_ref();
  return text ? std::optional<Text>(*text) : std::nullopt;
}

bool CodeEditor::text_known_as(std::string_view gb_text) const { return state_->kept.known_as(gb_text); }

const Text* CodeEditor::text_ref() const { return state_->kept.text(state_->editor_text); }

const LineIndex& CodeEditor::text_lines() const { return state_->kept.lines(state_->editor_text); }

bool CodeEditor::take_text(Text& gb_text, LineIndex& lines) { return state_->kept.take(gb_text, lines); }

void CodeEditor::remember_text(Text gb_text) {
  if (state_->w) state_->kept.remember(std::move(gb_text));
}

void CodeEditor::remember_text(Text gb_text, LineIndex lines, const std::vector<SpanChange>& changes) {
  if (state_->w) state_->kept.remember(std::move(gb_text), std::move(lines), changes);
}

std::optional<std::vector<SpanChange>> CodeEditor::take_text_changes() {
  return state_->kept.take_changes(state_->editor_text);
}

size_t CodeEditor::bytes_last_read() const { return state_->kept.bytes_read(); }

bool CodeEditor::set_text(std::string_view gb_text) {
  if (!state_->w) return false;
  // Converted before anything is written, so a text that fails to convert leaves the editor as it
  // was.
  const auto utf8 = transcode_bytes(gb_text, "GB2312", "UTF-8");
  if (!utf8) return false;
  set_utf8_text(*utf8);
  return true;
}

std::string CodeEditor::utf8_text() const {
  const int n = length();
  if (n <= 0) return {};
  // One byte more than the text, for the NUL that Scintilla writes behind it: a 5-byte text takes
  // a 6-byte buffer, and the resize drops the last byte again.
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
    // Asks for the room ahead of the append, so that a large text need not make Scintilla's buffer
    // grow while it goes in.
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
  // Looked at before the clamping, which would turn -1 into 0. With 10 bytes of text, (4, -1)
  // reads bytes 4 to 9, while any other negative end counts as 0.
  if (end == -1) end = n;
  start = std::clamp(start, 0, n);
  end = std::clamp(end, 0, n);
  return state_->editor_text.bytes(start, end);
}

std::string CodeEditor::line_text(int line) const {
  if (line < 0 || line >= line_count()) return {};
  // The length includes the line end, so "ab" with CR LF gives 4, and 0 is left for an empty last
  // line.
  const long n = state_->send(Sci::SCI_LINELENGTH, static_cast<unsigned long>(line));
  if (n <= 0) return {};
  std::string buffer(static_cast<size_t>(n) + 1, '\0');
  state_->send_text(Sci::SCI_GETLINE, static_cast<unsigned long>(line), buffer.data());
  buffer.resize(static_cast<size_t>(n));
  return buffer;
}

void CodeEditor::insert_text(int position, std::string_view utf8) {
  if (position < -1 || position > length() || utf8.empty()) return;
  // -1 goes through as it is, since Scintilla takes it as the caret. Any other position is moved
  // back to a character's start, so that the insertion cannot split a multi-byte character.
  if (position >= 0) position = state_->character_start(position);
  // This message takes no length and reads up to a NUL, which a string_view need not end with;
  // hence the copy. Bytes behind a NUL inside the text do not go in.
  const std::string copy(utf8);
  state_->send_text(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(position), copy.c_str());
}

void CodeEditor::add_text(std::string_view utf8) {
  if (utf8.empty()) return;
  const std::string copy(utf8);
  // Here the length goes with the bytes, so a NUL within the text goes in like any other byte.
  state_->send_text(Sci::SCI_ADDTEXT, copy.size(), copy.c_str());
}

void CodeEditor::append_text(std::string_view utf8) {
  if (utf8.empty()) return;
  const std::string copy(utf8);
  state_->send_text(Sci::SCI_APPENDTEXT, copy.size(), copy.c_str());
}

void CodeEditor::replace_selection(std::string_view utf8) {
  // Empty text is let through, unlike in the insertions above: it deletes the selection.
  const std::string copy(utf8);
  state_->send_text(Sci::SCI_REPLACESEL, 0, copy.c_str());
}

void CodeEditor::replace_lines(const std::vector<LineReplacement>& replacements) {
  if (!state_->w || replacements.empty()) return;
  const CodeEditorState& st = *state_;
  // The line numbers all refer to the text before the first replacement, so every span becomes
  // byte positions before anything is written.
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
    // Sums how far the replacements wholly before pos shift it: 10 bytes giving way to 14 move a
    // later position 50 to 54. The early break relies on the spans being in ascending order.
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
  // All read before the first write. moved() asks the live editor for lines, so it gives right
  // answers only while the old text is still there.
  const int first_visible = first_visible_line();
  const long x_offset = st.send(Sci::SCI_GETXOFFSET);
  const int caret_to = moved(caret());
  const int anchor_to = moved(static_cast<int>(st.send(Sci::SCI_GETANCHOR)));

  st.send(Sci::SCI_BEGINUNDOACTION);
  // From the last span to the first: a replacement shifts only what lies behind it, so the start
  // and end of the spans still to come stay valid.
  for (size_t k = spans.size(); k-- > 0;) {
    const std::string& text = replacements[k].utf8;
    st.send(Sci::SCI_SETTARGETSTART, static_cast<unsigned long>(spans[k].start));
    st.send(Sci::SCI_SETTARGETEND, static_cast<unsigned long>(spans[k].end));
    st.send_text(Sci::SCI_REPLACETARGET, text.size(), text.data());
  }
  st.send(Sci::SCI_ENDUNDOACTION);

  // Neither call scrolls the caret into view.
  st.send(Sci::SCI_SETANCHOR, static_cast<unsigned long>(st.character_start(anchor_to)));
  // The byte column carried over may fall inside a multi-byte character of the new line, so the
  // anchor and the caret both go back to a character's start.
  st.send(Sci::SCI_SETCURRENTPOS, static_cast<unsigned long>(st.character_start(caret_to)));
  set_first_visible_line(first_visible);
  st.send(Sci::SCI_SETXOFFSET, static_cast<unsigned long>(x_offset));
}

int CodeEditor::first_visible_line() const { return static_cast<int>(state_->send(Sci::SCI_GETFIRSTVISIBLELINE)); }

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
int CodeEditor::selection_start() const { return static_cast<int>(state_->send(Sci::SCI_GETSELECTIONSTART)); }
int CodeEditor::selection_end() const { return static_cast<int>(state_->send(Sci::SCI_GETSELECTIONEND)); }

void CodeEditor::set_selection(int anchor, int caret) {
  state_->send(Sci::SCI_SETSEL, static_cast<unsigned long>(state_->character_start(anchor)),
               state_->character_start(caret));
  // No key or mouse event need be under way whose end would report the new selection, so an update
  // is queued.
  if (state_->w) state_->w->queue_update();
}

int CodeEditor::line_from_position(int position) const {
  return static_cast<int>(state_->send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
}
int CodeEditor::position_from_line(int line) const {
  return static_cast<int>(state_->send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}
int CodeEditor::line_end_position(int line) const {
  return static_cast<int>(state_->send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)));
}
int CodeEditor::line_count() const { return static_cast<int>(state_->send(Sci::SCI_GETLINECOUNT)); }
void CodeEditor::go_to_line(int line) {
  state_->send(Sci::SCI_GOTOLINE, static_cast<unsigned long>(line));
  if (state_->w) state_->w->queue_update();
}

EditorPoint CodeEditor::caret_point() const {
  const long pos = state_->send(Sci::SCI_GETCURRENTPOS);
  // Both messages take the position as their second argument and leave the first unused.
  return {static_cast<int>(state_->send(Sci::SCI_POINTXFROMPOSITION, 0, pos)),
          static_cast<int>(state_->send(Sci::SCI_POINTYFROMPOSITION, 0, pos))};
}

EditorRange CodeEditor::find_text(int start, int end, std::string_view utf8, int flags) const {
  if (!state_->w) return {};
  const int n = length();
  const std::string pattern(utf8);
  // The clamping keeps start and end in their order, which sets the direction. In 100 bytes, (200,
  // 0) searches backward from 100. An end of -1 does not mean the end of the text as in
  // text_range(): it becomes 0, so (10, -1) searches backward from 10.
  TextToFind find{{std::clamp(start, 0, n), std::clamp(end, 0, n)}, pattern.c_str(), {-1, -1}};
  const long found =
      state_->w->SendScintilla(Sci::SCI_FINDTEXT, static_cast<unsigned long>(flags), static_cast<void*>(&find));
  if (found < 0) return {};
  return {static_cast<int>(find.chrgText.cpMin), static_cast<int>(find.chrgText.cpMax)};
}

int CodeEditor::search_next(int flags, std::string_view utf8) {
  const std::string pattern(utf8);
  // The search leaves the anchor where it is. Calling again without set_search_anchor() finds the
  // same match, so a caller that steps through matches has to move the anchor each time.
  const long found = state_->send_text(Sci::SCI_SEARCHNEXT, static_cast<unsigned long>(flags), pattern.c_str());
  return found < 0 ? -1 : static_cast<int>(found);
}

int CodeEditor::search_prev(int flags, std::string_view utf8) {
  const std::string pattern(utf8);
  const long found = state_->send_text(Sci::SCI_SEARCHPREV, static_cast<unsigned long>(flags), pattern.c_str());
  return found < 0 ? -1 : static_cast<int>(found);
}

void CodeEditor::set_search_anchor(int position) {
  // Scintilla anchors at the selection's start: an empty selection at the
  // position for that moment, then the selection as it was. Neither write
  // scrolls.
  const long anchor = state_->send(Sci::SCI_GETANCHOR);
  const long caret = state_->send(Sci::SCI_GETCURRENTPOS);
  // Clamped and moved to a character's start, so that the search begins on a whole character.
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
  // The real lexer goes to the lexing copy and the whole text is coloured there first, so that its
  // styles are ready when the shown editor asks for them.
  st.send_lexing(Sci::SCI_SETLEXER, static_cast<unsigned long>(lexer_id));
  st.send_lexing(Sci::SCI_COLOURISE, 0, -1);
  // The shown editor is styled from the copy, on its asking.
  st.send(Sci::SCI_SETLEXER, Sci::SCLEX_CONTAINER);
  // Each style below kTwinStyleOffset has a twin that many numbers higher, which has to look the
  // same. set_style_foreground() keeps the colours of both equal from then on.
  for (int style = 0; style < kTwinStyleOffset; ++style) st.copy_look_to_twin(style);
  // With the container lexer this colours nothing by itself: it raises SCN_STYLENEEDED up to the
  // end of the text, which the constructor connects to style_to().
  st.send(Sci::SCI_COLOURISE, 0, -1);
}

std::string CodeEditor::lexer_language() const {
  const CodeEditorState& st = *state_;
  // Once a lexing copy exists the shown editor runs only the container lexer, so the copy is the
  // one to ask.
  QsciScintillaBase* lexer_editor = st.lexing ? st.lexing.data() : st.w.data();
  if (!lexer_editor) return {};
  // Asked twice: without a buffer the message returns only the length of the name, then the second
  // call fills a buffer with room for the NUL.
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
  // The width follows the highest line number, so the margin is fitted before it is read.
  if (state_->w) state_->w->fit_margin();
  return static_cast<int>(state_->send(Sci::SCI_GETMARGINWIDTHN, 0));
}

void CodeEditor::set_style_foreground(int style, int rgb) {
  state_->send(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(style), rgb);
  // The twin gets the same colour, so text drawn in either style looks alike. Styles from
  // kTwinStyleOffset up are set alone.
  if (style >= 0 && style < kTwinStyleOffset)
    state_->send(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(style + kTwinStyleOffset), rgb);
}

void CodeEditor::set_keywords(int set, std::string_view words) {
  CodeEditorState& st = *state_;
  const std::string copy(words);
  // The keywords have to reach the editor that lexes. Without a copy that is the shown one; with a
  // copy, the shown text must then be restyled to follow the new words.
  if (!st.lexing) {
    st.send_text(Sci::SCI_SETKEYWORDS, static_cast<unsigned long>(set), copy.c_str());
    return;
  }
  st.lexing->SendScintilla(Sci::SCI_SETKEYWORDS, static_cast<unsigned long>(set), copy.c_str());
  st.restyle_from_lexing();
}

int CodeEditor::line_height() const { return static_cast<int>(state_->send(Sci::SCI_TEXTHEIGHT, 0)); }

// The handlers are kept in the widget and go with it: setting one replaces the one before, and
// does nothing once the widget is gone.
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
