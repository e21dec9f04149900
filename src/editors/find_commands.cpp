#include "editors/find_commands.h"

#include <optional>
#include <string>

#include "editors/edit_commands.h"
#include "window_data/find_window.h"
#include "model/program_state.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "window_data/main_window.h"

namespace corvane::editors {

using platform::CodeEditor;
using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

ComponentRef find_control(Forms& f, std::string_view name) { return ui::control(f, WindowId::find, name); }

// The Scintilla flags of the search mode; no mode chosen searches by
// regular expression.
int search_flags(Forms& f) {
  switch (f.get_int(find_control(f, find_window::kSearchModeCombo), Prop::current_item)) {
    case 0: return platform::kFindMatchCase;
    case 1: return platform::kFindWholeWord;
    default: return platform::kFindRegexp;
  }
}

// The text to find, in the editor's UTF-8.
std::optional<std::string> search_text(Forms& f) {
  return transcode_bytes(f.get_text(find_control(f, find_window::kSearchTextBox), Prop::caption), "GB2312", "UTF-8");
}

// The line under the buttons that says what the last press found.
void tell(Forms& f, const Text& text) { f.set_text(find_control(f, find_window::kAnswerLabel), Prop::caption, text); }

// The match as the program counts positions (edit_commands.h).
void tell_found(Forms& f, const CodeEditor& e, int start, int end) {
  tell(f, GB("已找到：位置 ") + std::to_string(shown_position(e, start)) + GB(" 到 ") +
              std::to_string(shown_position(e, end)));
}

// The editor of the document in front, which every button searches.
CodeEditor* searched_editor(Forms& f) {
  const std::optional<Dialect> d = ui::document_in_front(f);
  return d ? f.editor(ui::main_control(f, main_window::dialect_controls(*d).editor)) : nullptr;
}

// The byte count of that editor's text, as the program counts positions;
// empty without one.
Text byte_count_of(const CodeEditor* e) {
  return e ? Text(std::to_string(gb2312_length_of_utf8(e->utf8_text()))) : Text();
}

// The range counted anew for the document in front: from 0 to its end.
void count_range(Forms& f) {
  const Text count = byte_count_of(searched_editor(f));
  f.set_text(find_control(f, find_window::kByteCountLabel), Prop::caption, count);
  f.set_text(find_control(f, find_window::kRangeStartBox), Prop::caption, Text("0"));
  f.set_text(find_control(f, find_window::kRangeEndBox), Prop::caption, count);
  state().find_window_document = ui::document_in_front(f);
}

// Before a press: the range belongs to the document it was counted for, and
// an end left at that document's end follows the text as it is now.
void bring_range_up_to_date(Forms& f) {
  if (state().find_window_document != ui::document_in_front(f)) return count_range(f);
  const ComponentRef label = find_control(f, find_window::kByteCountLabel);
  const ComponentRef end = find_control(f, find_window::kRangeEndBox);
  if (f.get_text(end, Prop::caption) != f.get_text(label, Prop::caption)) return;
  const Text count = byte_count_of(searched_editor(f));
  f.set_text(label, Prop::caption, count);
  f.set_text(end, Prop::caption, count);
}

// The editor to search and the text to find, or nullopt with the reason
// shown.
struct Search {
  CodeEditor* editor;
  std::string text;
};
std::optional<Search> prepare_search(Forms& f) {
  CodeEditor* e = searched_editor(f);
  if (!e) {
    tell(f, state().current_dialect ? GB("开始页挡住了文档，没有可查找的代码。请按“返回文档”或新建、打开一个文档。")
                                    : GB("还没有打开文档，没有可查找的代码。"));
    return std::nullopt;
  }
  const std::optional<std::string> text = search_text(f);
  if (!text) return std::nullopt;
  if (text->empty()) {
    tell(f, GB("请先输入要查找的文本。"));
    return std::nullopt;
  }
  return Search{e, *text};
}

int position_in(Forms& f, std::string_view box) { return parse_int(f.get_text(find_control(f, box), Prop::caption)); }

// Forward from the selection's end or backward from its start. Scintilla
// selects the match with the caret at its start; the selection is turned
// round so that the caret stands behind it.
// Nothing found leaves the selection where it was and says that the search
// reached the end (or the start) of the text.
void search_from_selection(Forms& f, bool forward) {
  bring_range_up_to_date(f);
  const int flags = search_flags(f);
  const std::optional<Search> s = prepare_search(f);
  if (!s) return;
  CodeEditor* e = s->editor;
  e->set_search_anchor(forward ? e->selection_end() : e->selection_start());
  const int found = forward ? e->search_next(flags, s->text) : e->search_prev(flags, s->text);
  if (found < 0) {
    tell(f, forward ? GB("已查找到文本末尾：后面没有找到要查找的文本。")
                    : GB("已查找到文本开头：前面没有找到要查找的文本。"));
    return;
  }
  const int end = found + (e->selection_end() - e->selection_start());
  e->set_selection(found, end);
  tell_found(f, *e, found, end);
}

}  // namespace

void open_find_window(Forms& f) { f.load_window(WindowId::find, WindowId::main); }

void on_find_window_created(Forms& f) {
  f.set_int(find_control(f, find_window::kSearchModeCombo), Prop::current_item, 0);
  count_range(f);
}

void follow_document_in_front(Forms& f) {
  if (!f.window_loaded(WindowId::find) || state().find_window_document == ui::document_in_front(f)) return;
  count_range(f);
  tell(f, Text());  // what the last press found was found in another document
}

// The range is typed in the program's positions; a match lies wholly
// inside it, so a bound inside a character leaves that character out.
// Nothing found in the range leaves the selection where it was and says so.
void find_in_range(Forms& f) {
  bring_range_up_to_date(f);
  const int start = position_in(f, find_window::kRangeStartBox);
  const int end = position_in(f, find_window::kRangeEndBox);
  const int flags = search_flags(f);
  const std::optional<Search> s = prepare_search(f);
  if (!s) return;
  const std::string text = s->editor->utf8_text();
  const bool backward = start > end;
  const platform::EditorRange found = s->editor->find_text(utf8_offset_of_gb2312(text, start, !backward),
                                                           utf8_offset_of_gb2312(text, end, backward), s->text, flags);
  if (found.start < 0) {
    tell(f,
         GB("在位置 ") + std::to_string(start) + GB(" 到 ") + std::to_string(end) + GB(" 之间没有找到要查找的文本。"));
    return;
  }
  s->editor->set_selection(found.start, found.end);
  tell_found(f, *s->editor, found.start, found.end);
}

void find_next(Forms& f) { search_from_selection(f, true); }
void find_previous(Forms& f) { search_from_selection(f, false); }

void close_find_window(Forms& f) { f.destroy_window(WindowId::find); }

void bind_find_window(Forms& f) {
  f.bind(WindowId::find, "", EventKind::created, [&f](EventArgs&) { on_find_window_created(f); });
  const struct {
    std::string_view button;
    void (*command)(Forms&);
  } buttons[] = {{find_window::kFindInRangeButton, find_in_range},
                 {find_window::kFindPreviousButton, find_previous},
                 {find_window::kFindNextButton, find_next},
                 {find_window::kCloseButton, close_find_window}};
  for (const auto& b : buttons) {
    f.bind(WindowId::find, gb(b.button), EventKind::clicked, [&f, command = b.command](EventArgs&) { command(f); });
  }
}

}  // namespace corvane::editors
