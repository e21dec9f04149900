/*
 * Runs the find window: it fills in the range when the window is created and turns each button
 * press into a search of the current dialect's editor. Nothing is remembered between presses; the
 * text, the mode and the range are read from the controls each time, and the editor's own
 * selection is what carries find next and find previous from one match to the following one.
 */
#include "editors/find_window.h"

#include <optional>
#include <string>

#include "editors/edit_commands.h"
#include "ui/controls.h"

namespace corvane::editors {

using platform::CodeEditor;
using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

ComponentRef find_control(Forms& f, std::string_view name) {
  return ui::control(f, kFindWindow, name);
}

// The Scintilla flags of the search mode; no mode chosen searches by
// regular expression.
int search_flags(Forms& f) {
  switch (f.get_int(find_control(f, "查找方式组合框"), Prop::current_item)) {
    case 0: return platform::kFindMatchCase;
    case 1: return platform::kFindWholeWord;
    default: return platform::kFindRegexp;
  }
}

// The text to find, in the editor's UTF-8.
std::optional<std::string> search_text(Forms& f) {
  return transcode_bytes(f.get_text(find_control(f, "要查找的_编辑框"), Prop::caption), "GB2312",
                         "UTF-8");
}

int position_in(Forms& f, std::string_view box) {
  return parse_int(f.get_text(find_control(f, box), Prop::caption));
}

// Forward from the selection's end or backward from its start. Scintilla
// selects the match with the caret at its start; the selection is turned
// round so that the caret stands behind it.
void search_from_selection(Forms& f, bool forward) {
  const std::optional<std::string> text = search_text(f);
  const int flags = search_flags(f);
  CodeEditor* e = current_dialect_editor(f);
  // Text that cannot be converted to UTF-8, or no current editor, ends the press before the
  // selection is touched.
  if (!text || !e) return;
  // The anchor has to be set before the search, which starts from it. Starting at the far side of
  // the selection steps past the match selected by the last press instead of finding it again.
  e->set_search_anchor(forward ? e->selection_end() : e->selection_start());
  const int found = forward ? e->search_next(flags, *text) : e->search_prev(flags, *text);
  if (found < 0) return;
  // The search has just selected the match, so the selection's size is the match's length: found
  // at 10 with the selection 10 to 14, this sets the anchor at 10 and the caret at 14.
  e->set_selection(found, found + (e->selection_end() - e->selection_start()));
}

}  // namespace

void open_find_window(Forms& f) { f.load_window(kFindWindow, ui::kMainWindow); }

void on_find_window_created(Forms& f) {
  f.set_int(find_control(f, "查找方式组合框"), Prop::current_item, 0);
  const CodeEditor* e = current_dialect_editor(f);
  // Without an editor there is nothing to count, and the label and the end box keep what they
  // hold.
  if (!e) return;
  const ComponentRef count = find_control(f, "字节数_标签");
  f.set_text(count, Prop::caption, std::to_string(e->length()));
  f.set_text(find_control(f, "结束编辑框"), Prop::caption, f.get_text(count, Prop::caption));
}

void find_in_range(Forms& f) {
  const std::optional<std::string> text = search_text(f);
  const int start = position_in(f, "开始编辑框");
  const int end = position_in(f, "结束编辑框");
  const int flags = search_flags(f);
  CodeEditor* e = current_dialect_editor(f);
  if (!text || !e) return;
  const platform::EditorRange found = e->find_text(start, end, *text, flags);
  if (found.start < 0) {
    e->set_selection(0, 0);
  } else {
    e->set_selection(found.start, found.end);
  }
}

void find_next(Forms& f) { search_from_selection(f, true); }
void find_previous(Forms& f) { search_from_selection(f, false); }

void close_find_window(Forms& f) { f.destroy_window(kFindWindow); }

void bind_find_window(Forms& f) {
  f.bind(kFindWindow, "", EventKind::created, [&f](EventArgs&) { on_find_window_created(f); });
  const struct {
    std::string_view button;
    void (*command)(Forms&);
  } buttons[] = {{"查找文本_按钮", find_in_range},
                 {"查找上一个_按钮", find_previous},
                 {"查找下一个_按钮", find_next},
                 {"按钮2", close_find_window}};
  for (const auto& b : buttons) {
    // The command pointer is copied into the handler because the table is local and gone by the
    // time a button is clicked; the forms object is held by reference and must outlive the
    // binding.
    f.bind(kFindWindow, gb(b.button), EventKind::clicked,
           [&f, command = b.command](EventArgs&) { command(f); });
  }
}

}  // namespace corvane::editors
