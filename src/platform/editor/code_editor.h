// The code editor control: a Scintilla editor in UTF-8 with CR LF line ends.
//
// Whole-text reads and writes speak the program's GB2312; every positional
// operation works on the editor's own UTF-8 bytes, positions counting bytes
// from 0, exactly as Scintilla counts them. The callers convert the texts
// they cut or insert by position themselves.
//
// The header is free of Qt: the forms runtime reaches the Qt widget through
// widget() to place and show it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/change_log.h"
#include "common/line_index.h"
#include "common/text.h"

class QWidget;

namespace corvane::platform {

// Search flags of find_text, search_next and search_prev (Scintilla values).
inline constexpr int kFindWholeWord = 2;
inline constexpr int kFindMatchCase = 4;
inline constexpr int kFindRegexp = 2097152;

// Scintilla lexer ids the program uses.
inline constexpr int kLexerCpp = 3;
inline constexpr int kLexerHypertext = 4;
inline constexpr int kLexerVbScript = 28;
inline constexpr int kLexerCss = 38;

struct EditorPoint {
  int x = 0;
  int y = 0;
};

// A found range; start is -1 when nothing was found.
struct EditorRange {
  int start = -1;
  int end = -1;
};

// Mouse buttons: 1 left, 2 right, 4 middle (a mask of the held buttons for a
// move). Modifier keys: 1 shift, 2 control, 4 alt.
enum class MouseAction { press, release, move, double_click };

struct EditorMouseEvent {
  MouseAction action = MouseAction::press;
  int button = 0;
  int x = 0;  // pixels in the editor's client area
  int y = 0;
  int keys = 0;
};

struct EditorKeyEvent {
  bool down = true;  // false for a key release
  int key_code = 0;  // Windows virtual-key code (see virtual_key_code)
  int keys = 0;      // modifier keys as for the mouse
};

// What changed since the editor last reported an update.
struct EditorUpdate {
  bool text_changed = false;
  // Every change since the last report came from typed characters (a
  // backspace included) and from what their handlers did meanwhile.
  bool typed = false;
  // The lines the changes reached, as they stand now (none while
  // last_line < first_line), and how many lines they added (negative: took
  // away): a line below them stood that many lines higher before.
  int first_line = 0, last_line = -1, lines_added = 0;
};

// One change of CodeEditor::replace_lines: the editor's lines first_line to
// first_line + line_count - 1, each with its line end, give way to `utf8`
// (line_count 0: `utf8` goes in before first_line). Lines from the last
// line on reach to the end of the text.
struct LineReplacement {
  int first_line = 0;
  int line_count = 0;
  std::string utf8;
};

// Windows virtual-key code of a Qt key (Qt::Key value); `keypad` for keys of
// the numeric keypad. 0 for keys without one.
int virtual_key_code(int qt_key, bool keypad);

class CodeEditor {
 public:
  using MouseHandler = std::function<void(const EditorMouseEvent&)>;
  using KeyHandler = std::function<void(const EditorKeyEvent&)>;
  // The code of a typed character: ASCII as is, a double-byte GB2312 (GBK)
  // character as first byte * 256 + second byte, 63 ("?") for a character
  // GBK cannot hold; 8 for a backspace.
  using CharHandler = std::function<void(int code)>;
  using UpdateHandler = std::function<void(const EditorUpdate&)>;

  explicit CodeEditor(QWidget* parent = nullptr);
  ~CodeEditor();
  CodeEditor(const CodeEditor&) = delete;
  CodeEditor& operator=(const CodeEditor&) = delete;

  // The Qt widget; nullptr once a parent has destroyed it, after which every
  // operation does nothing and reads give empty values.
  QWidget* widget() const;

  // --- Whole text ---------------------------------------------------------
  // The text in GB2312; nullopt when it holds a character GBK cannot store.
  std::optional<Text> text() const;
  // Tells the editor its whole text in GB2312, as a caller that has just
  // written it knows it, so that text() need not convert it again until
  // the text changes; its lines are split here, once.
  void remember_text(Text gb_text);
  // Whether the text, read or told since its last change, is `gb_text`
  // (false when it is not known without converting it).
  bool text_known_as(std::string_view gb_text) const;
  // The text in GB2312 as text() reads it, without a copy, and its lines
  // split at CR LF (made when the text is read or told whole, and kept with
  // it): both valid until the text changes. nullptr when the text holds a
  // character GBK cannot store, or the editor is gone. After a change
  // (typing, an undo, a program's edit) only the lines the change reached
  // are read and converted again, the rest kept from the text read before;
  // where those lines cannot be told, the whole text (common/kept_text.h).
  const Text* text_ref() const;
  const LineIndex& text_lines() const;
  // Hands the known text and its lines over to a caller that is about to
  // change the editor and will tell the changed text back (remember_text):
  // false, and nothing handed over, when the text is not known.
  bool take_text(Text& gb_text, LineIndex& lines);
  // remember_text with the text's line index, which the caller kept up to
  // date with it through `changes` (in order and apart), which turned the
  // text it took into this one.
  void remember_text(Text gb_text, LineIndex lines, const std::vector<SpanChange>& changes);
  // The changes of the text in GB2312 since the last call, in its lines at
  // CR LF and its bytes (in order and apart), the text read first as
  // text_ref() reads it; from then on the changes are counted afresh.
  // nullopt when they are not known (at the first call, or when the text
  // cannot be read): the caller then takes the text as a whole. For one
  // caller, which keeps what it made from the text.
  std::optional<std::vector<SpanChange>> take_text_changes();
  // How many bytes the last read of the text went over: those of the
  // editor's text it converted, and those it split into lines anew.
  size_t bytes_last_read() const;
  // Replaces the whole text (one undo step, caret at 0). False, and nothing
  // changes, when `gb_text` does not convert to UTF-8.
  bool set_text(std::string_view gb_text);
  std::string utf8_text() const;
  void set_utf8_text(std::string_view utf8);
  void clear_all();
  int length() const;  // UTF-8 bytes

  // --- Text by position -----------------------------------------------------
  // Bytes from `start` to `end` (end -1: to the end of the text); positions
  // are clamped to the text, an empty or reversed range gives "".
  std::string text_range(int start, int end) const;
  // The line's bytes with its line end; "" for a line that does not exist.
  std::string line_text(int line) const;
  // Inserts at `position` (-1: the caret). A caret at that position stays
  // before the inserted text. A position beyond the text inserts nothing.
  void insert_text(int position, std::string_view utf8);
  // Inserts at the caret and moves the caret behind it; a selection stays.
  void add_text(std::string_view utf8);
  // Adds at the very end; selection and caret stay.
  void append_text(std::string_view utf8);
  void replace_selection(std::string_view utf8);
  // Carries out the replacements (in ascending order of their lines, none
  // overlapping another) as one undo step, so that one undo takes them all
  // back. The caret and the selection's anchor stay on the text they were
  // on; one inside replaced lines keeps its line within them and its column
  // as far as the new line reaches. The first visible line and the
  // horizontal scroll stay as they were.
  void replace_lines(const std::vector<LineReplacement>& replacements);
  int first_visible_line() const;
  void set_first_visible_line(int line);

  // --- Edit commands ----------------------------------------------------------
  void cut();
  void copy();
  void paste();
  void delete_selection();
  void select_all();
  void undo();
  void redo();
  bool can_undo() const;
  bool can_redo() const;
  // Forgets the undo and redo history: the text as it stands is where undo
  // stops.
  void clear_undo_history();

  // --- Caret, selection, lines -------------------------------------------------
  int caret() const;
  int selection_start() const;
  int selection_end() const;
  // Scintilla's rules: a negative caret means the end of the text, a negative
  // anchor removes the selection.
  void set_selection(int anchor, int caret);
  int line_from_position(int position) const;
  int position_from_line(int line) const;
  int line_end_position(int line) const;  // before the line end characters
  int line_count() const;
  void go_to_line(int line);
  // The caret's top-left in pixels in the editor's client area.
  EditorPoint caret_point() const;

  // --- Search -----------------------------------------------------------------
  // Finds `utf8` between two positions (start > end searches backward).
  EditorRange find_text(int start, int end, std::string_view utf8, int flags) const;
  // Scintilla's search from its search anchor, forward to the end or
  // backward to the start; selects the match and returns its start, or -1
  // (the selection stays then).
  int search_next(int flags, std::string_view utf8);
  int search_prev(int flags, std::string_view utf8);
  // Puts the search anchor at `position` (moved back to a character's
  // start); the selection, the caret and the scroll stay.
  void set_search_anchor(int position);

  // --- Margin -------------------------------------------------------------------
  // Margin 0 becomes a line-number margin `pixels` wide, and wider while
  // the highest line number needs more room (0 hides it; a negative width
  // changes nothing). A new editor has 25 pixels.
  void set_margin_width(int pixels);
  int margin_width() const;

  // --- Colouring -----------------------------------------------------------------
  void set_lexer(int lexer_id);
  // The name of the lexer really in use ("null" when an id selects none).
  std::string lexer_language() const;
  // `rgb` is red + green * 256 + blue * 65536.
  void set_style_foreground(int style, int rgb);
  // The lexer's keyword list `set` (0 to 8): words separated by blanks.
  void set_keywords(int set, std::string_view words);
  // The height of a text line in pixels.
  int line_height() const;

  // --- Events, reported before the editor handles them --------------------------
  // A typed character reaches the character handler before the editor inserts
  // it; a control character (backspace, enter, tab) after the editor carried
  // out its key. No handler can change or cancel what the editor does.
  void set_mouse_handler(MouseHandler handler);
  void set_key_handler(KeyHandler handler);
  void set_char_handler(CharHandler handler);
  // After the text changed or the caret or selection moved: reported once the
  // key, input or mouse event that did it is over (and before the next key
  // or press is reported), and for the program's own edits once the
  // program's current handler is over (from the event loop).
  void set_update_handler(UpdateHandler handler);
  // Reports an update still waiting, now.
  void report_update();

 private:
  std::unique_ptr<class CodeEditorState> state_;
};

}  // namespace corvane::platform
