#include "editors/edit_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editors/comment_out.h"
#include "editors/editor_setup.h"
#include "editors/find_commands.h"
#include "editors/hint_controls.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "platform/services.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace corvane::editors {

using platform::CodeEditor;
using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

void on_menu_editor(Forms& f, void (CodeEditor::*operation)()) {
  if (CodeEditor* e = shown_dialect_editor(f)) (e->*operation)();
}

void show_number(Forms& f, const Text& text) {
  f.services().message_box(text, Text(), platform::Buttons::ok, platform::Icon::none);
}

}  // namespace

CodeEditor* current_dialect_editor(Forms& f) {
  const std::optional<Dialect> dialect = state().current_dialect;
  return dialect ? f.editor(ui::main_control(f, main_window::dialect_controls(*dialect).editor)) : nullptr;
}

CodeEditor* shown_dialect_editor(Forms& f) {
  const std::optional<Dialect> dialect = state().current_dialect;
  if (!dialect) return nullptr;
  const ComponentRef editor = ui::main_control(f, main_window::dialect_controls(*dialect).editor);
  if (!f.get_bool(ui::main_control(f, main_window::kProjectTabs), Prop::visible) || !f.get_bool(editor, Prop::visible))
    return nullptr;
  // The designer window over the tab area: the start page covers every
  // page, the design view the HTML page's editor.
  if (f.get_bool(ui::kDesignerWindowRef, Prop::visible) &&
      (*dialect == Dialect::html || f.get_bool(ui::designer_control(f, designer_window::kStartPage), Prop::visible)))
    return nullptr;
  return f.editor(editor);
}

namespace {

// The items of "功能" that act on the editor: all but its separator.
constexpr std::string_view kEditorItems[] = {
    main_window::kCopyItem,      main_window::kPasteItem,     main_window::kSelectAllItem, main_window::kCutItem,
    main_window::kDeleteItem,    main_window::kUndoItem,      main_window::kRedoItem,      main_window::kCommentOutItem,
    main_window::kUncommentItem, main_window::kFirstLineItem, main_window::kLastLineItem};

// The edit commands of "工具条1" and "功能", offered only while an editor shows.
void offer_edit_commands(Forms& f, bool offered) {
  using B1 = main_window::Toolbar1Button;
  for (B1 b : {B1::select_all, B1::cut, B1::copy, B1::paste}) ui::set_toolbar_button_enabled(f, b, offered);
  for (std::string_view item : kEditorItems) f.set_bool(ui::main_control(f, item), Prop::disabled, !offered);
}

// Whether the designer window lies over the editor of `d`: the start page
// over every page, the design view over the HTML page's.
bool covered_by_designer(Forms& f, Dialect d) {
  return f.get_bool(ui::kDesignerWindowRef, Prop::visible) &&
         (d == Dialect::html || f.get_bool(ui::designer_control(f, designer_window::kStartPage), Prop::visible));
}

// A covered editor keeps no keyboard: the keys go to the designer window
// that lies over it (the page, whose selection the arrow keys move, or the
// start page), not into a text the user cannot see.
void keep_keyboard_off_covered_editor(Forms& f, Dialect d) {
  if (covered_by_designer(f, d) && f.has_focus(ui::main_control(f, main_window::dialect_controls(d).editor)))
    f.activate_window(WindowId::designer);
}

}  // namespace

void follow_shown_editor(Forms& f) {
  refresh_undo_buttons(f);
  offer_edit_commands(f, shown_dialect_editor(f) != nullptr);
  for (Dialect d : kDialects) keep_keyboard_off_covered_editor(f, d);
  follow_document_in_front(f);
  ui::show_messages_of(f, ui::document_in_front(f));
}

void focus_current_dialect_editor(Forms& f) {
  if (const std::optional<Dialect> dialect = state().current_dialect)
    f.set_focus(ui::main_control(f, main_window::dialect_controls(*dialect).editor));
}

void copy_in_editor(Forms& f) { on_menu_editor(f, &CodeEditor::copy); }
void paste_in_editor(Forms& f) { on_menu_editor(f, &CodeEditor::paste); }
void select_all_in_editor(Forms& f) { on_menu_editor(f, &CodeEditor::select_all); }
void cut_in_editor(Forms& f) { on_menu_editor(f, &CodeEditor::cut); }
void delete_selection_in_editor(Forms& f) { on_menu_editor(f, &CodeEditor::delete_selection); }
namespace {

// Undo and redo step through the history of the editor the user sees only,
// never of one the start page or the design view hides; the buttons then
// show what is left to step through.
void step_history(Forms& f, void (CodeEditor::*step)()) {
  if (CodeEditor* e = shown_dialect_editor(f)) (e->*step)();
  refresh_undo_buttons(f);
}

}  // namespace

void undo_in_editor(Forms& f) { step_history(f, &CodeEditor::undo); }
void redo_in_editor(Forms& f) { step_history(f, &CodeEditor::redo); }

void comment_out_in_editor(Forms& f) {
  CodeEditor* e = shown_dialect_editor(f);
  const std::optional<Dialect> dialect = state().current_dialect;
  if (!e || !dialect) return;
  const bool selected = e->selection_start() != e->selection_end();
  const int start = selected ? e->selection_start() : e->caret();
  int end = selected ? e->selection_end() : e->length();
  // A selection of whole lines keeps its last line break behind the marks.
  if (selected && e->text_range(end - 1, end) == "\n")
    end -= end - 2 >= start && e->text_range(end - 2, end) == "\r\n" ? 2 : 1;
  // On a page the range starts in server code when the last server mark
  // before it opens one.
  bool in_server_code = false;
  if (const std::optional<ServerCode> server = server_code(*dialect)) {
    const int open = e->find_text(start, 0, server->open, 0).start;
    in_server_code = open >= 0 && open > e->find_text(start, 0, server->close, 0).start;
  }
  const CommentedRange commented = comment_out(*dialect, e->text_range(start, end), in_server_code);
  // The lines that hold the range are rewritten as one undo step, and the
  // view stays where it was.
  const int first = e->line_from_position(start);
  const int lines = end > start ? e->line_from_position(end) - first + 1 : 1;
  const int from = e->position_from_line(first);
  const int to = first + lines < e->line_count() ? e->position_from_line(first + lines) : e->length();
  e->replace_lines({{first, lines, e->text_range(from, start) + commented.text + e->text_range(end, to)}});
  // A selection stays on the commented code, marks and all; otherwise the
  // caret stands behind the first mark, so a second press nests another.
  const int behind_mark = start + static_cast<int>(commented.behind_first_mark);
  if (selected) e->set_selection(start, start + static_cast<int>(commented.text.size()));
  else e->set_selection(behind_mark, behind_mark);
}

namespace {

// The lines "解除屏蔽" was asked on, from `first`, each noted whether it
// holds a mark of "屏蔽", kept in step with the editor's changes: a change
// reads again only the lines it reached, so that a key costs its line.
class MarkedLines {
 public:
  MarkedLines(const CodeEditor& e, Dialect dialect, int first, int last) : dialect_(dialect), first_(first) {
    for (int line = first; line <= last; ++line) marked_.push_back(holds(e, line));
    count_ = static_cast<int>(std::count(marked_.begin(), marked_.end(), 1));
  }

  // Follows `change` of the editor `e`; false once no line holds a mark.
  bool follow(const CodeEditor& e, const MessageChange& change) {
    const int from = change.first_line, to = change.last_line;
    if (to < from) return true;
    // The changed lines' last as it stood before the change.
    const int before = std::max(to - change.lines_added, from - 1);
    if (before < first_) {
      first_ += change.lines_added;
    } else if (from < first_ + static_cast<int>(marked_.size())) {
      if (from < first_) {
        marked_.insert(marked_.begin(), static_cast<size_t>(first_ - from), 0);
        first_ = from;
      }
      const auto begin = marked_.begin() + (from - first_);
      const auto end = marked_.begin() + std::min(before - first_ + 1, static_cast<int>(marked_.size()));
      count_ -= static_cast<int>(std::count(begin, end, 1));
      std::vector<char> now;
      for (int line = from; line <= to; ++line) now.push_back(holds(e, line));
      count_ += static_cast<int>(std::count(now.begin(), now.end(), 1));
      marked_.insert(marked_.erase(begin, end), now.begin(), now.end());
    }
    return count_ > 0;
  }

 private:
  char holds(const CodeEditor& e, int line) const { return holds_comment_mark(dialect_, e.line_text(line)) ? 1 : 0; }

  Dialect dialect_;
  int first_ = 0;
  std::vector<char> marked_;
  int count_ = 0;
};

}  // namespace

void uncomment_in_editor(Forms& f) {
  const std::optional<Dialect> dialect = state().current_dialect;
  CodeEditor* e = shown_dialect_editor(f);
  if (!e || !dialect) return;
  const auto which = [](CommentMarks marks) {
    return marks.close.empty() ? Text(marks.open) : Text(marks.open) + GB(" 和 ") + Text(marks.close);
  };
  Text marks = which(comment_marks(*dialect));
  if (const std::optional<ServerCode> server = server_code(*dialect)) {
    marks += GB("，服务器代码里的 ") + which(server->marks);
    if (!server->long_tag.empty())
      marks += GB("，以及 ") + Text(server->open) + GB(" 后面加上的 ") + Text(server->long_tag);
  }
  // The marks are the document's own: the hint leaves the pane while another
  // document is in front, and goes once a change leaves no mark in the
  // lines it was asked on.
  const Text words = GB("解除屏蔽：请手工删去“屏蔽”加上的 ") + marks + GB("。\r\n");
  // The lines are read as the text stands: changes made before are
  // reported first, so that the hint follows only those after it.
  e->report_update();
  MarkedLines lines(*e, *dialect, e->line_from_position(e->selection_start()),
                    e->line_from_position(e->selection_end()));
  const ComponentRef editor = ui::main_control(f, main_window::dialect_controls(*dialect).editor);
  ui::show_checked_message(
      f, *dialect, MessageCause::comment_marks,
      [&f, editor, words, lines](const MessageChange& change) mutable -> std::optional<Text> {
        const CodeEditor* now = f.editor(editor);
        if (!now || !lines.follow(*now, change)) return std::nullopt;
        return words;
      },
      true);
}

void go_to_first_line(Forms& f) {
  if (CodeEditor* e = shown_dialect_editor(f)) e->go_to_line(0);
}

void go_to_last_line(Forms& f) {
  if (CodeEditor* e = shown_dialect_editor(f)) e->go_to_line(e->line_count() - 1);
}

int shown_position(const CodeEditor& e, int position) { return gb2312_length_of_utf8(e.text_range(0, position)); }

namespace {

std::string gb_position(const CodeEditor& e, int position) { return std::to_string(shown_position(e, position)); }

}  // namespace

void show_caret_position(Forms& f) {
  if (CodeEditor* e = current_dialect_editor(f)) show_number(f, GB("当前位置是： ") + gb_position(*e, e->caret()));
}

void show_selection_range(Forms& f) {
  if (CodeEditor* e = current_dialect_editor(f))
    show_number(f, GB("开始选择位置是： ") + gb_position(*e, e->selection_start()) + "\r\n" + GB("结束选择位置是： ") +
                       gb_position(*e, e->selection_end()));
}

void show_line_start_position(Forms& f) {
  if (CodeEditor* e = current_dialect_editor(f))
    show_number(f, GB("本行开始位置是： ") + gb_position(*e, e->position_from_line(e->line_from_position(e->caret()))));
}

void show_line_end_position(Forms& f) {
  if (CodeEditor* e = current_dialect_editor(f))
    show_number(f, GB("本行结束位置是： ") + gb_position(*e, e->line_end_position(e->line_from_position(e->caret()))));
}

void bind_edit_commands(Forms& f) {
  struct Item {
    std::string_view name;
    void (*command)(Forms&);
  };
  using namespace main_window;
  const Item items[] = {
      {kCopyItem, copy_in_editor},
      {kPasteItem, paste_in_editor},
      {kSelectAllItem, select_all_in_editor},
      {kCutItem, cut_in_editor},
      {kDeleteItem, delete_selection_in_editor},
      {kUndoItem, undo_in_editor},
      {kRedoItem, redo_in_editor},
      {kCommentOutItem, comment_out_in_editor},
      {kUncommentItem, uncomment_in_editor},
      {kFirstLineItem, go_to_first_line},
      {kLastLineItem, go_to_last_line},
  };
  // The keys typed after an edit command go on into the editor.
  for (const Item& item : items) {
    f.bind(WindowId::main, gb(item.name), EventKind::menu_item, [&f, command = item.command](EventArgs&) {
      if (command) command(f);
      if (shown_dialect_editor(f)) focus_current_dialect_editor(f);
    });
  }
  const Item queries[] = {
      {kCaretPositionItem, show_caret_position},
      {kSelectionPositionItem, show_selection_range},
      {kLineStartItem, show_line_start_position},
      {kLineEndItem, show_line_end_position},
  };
  for (const Item& item : queries) {
    f.bind(WindowId::main, gb(item.name), EventKind::menu_item,
           [&f, command = item.command](EventArgs&) { command(f); });
  }
  // A right press in the editors that offer it (the HTML and CSS ones) pops
  // up "功能"; the editor then handles the press as usual.
  for (const main_window::DialectControls& c : main_window::kDialectControls) {
    if (!c.edit_menu_on_right_press) continue;
    f.bind(WindowId::main, gb(c.editor), EventKind::right_down,
           [&f](EventArgs&) { f.popup_menu(ui::main_control(f, main_window::kEditMenu)); });
  }
  // After every change and caret move the undo and redo buttons show the
  // history of the editor in front.
  for (Dialect dialect : kDialects) {
    const std::string_view editor = main_window::dialect_controls(dialect).editor;
    // A covered editor that gets the keyboard (the Tab key walks into it)
    // hands it on at once.
    f.bind(WindowId::main, gb(editor), EventKind::focus_in,
           [&f, dialect](EventArgs&) { keep_keyboard_off_covered_editor(f, dialect); });
    f.bind(WindowId::main, gb(editor), EventKind::editor_updated, [&f, editor, dialect](EventArgs& a) {
      const CodeEditor* e = f.editor(ui::main_control(f, editor));
      if (e && e == shown_dialect_editor(f)) refresh_undo_buttons(f);
      if (a.update & platform::kEditorTextChanged)
        ui::check_document_message(f, dialect, MessageCause::comment_marks,
                                   MessageChange{a.first_line, a.last_line, a.lines_added, {}});
      if (const auto which = hint_editor_named(editor))
        on_hint_editor_updated(f, hint_controls_of(f, *which), a.update);
    });
  }
}

}  // namespace corvane::editors
