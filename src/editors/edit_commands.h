// The main window's editor commands: the edit commands of the menu "功能",
// the position queries of "查看功能", the right press that pops up "功能" in
// the HTML and CSS editors, and the undo and redo buttons kept in step while
// the user types.
#pragma once

#include <optional>

#include "model/dialect.h"
#include "platform/editor/code_editor.h"
#include "platform/forms.h"

namespace corvane::editors {

// The editor of current_dialect ("HTML_代码编辑框" for Dialect::html …);
// nullptr while there is no current dialect.
platform::CodeEditor* current_dialect_editor(platform::Forms& forms);
// Gives that editor the keyboard focus (none for another dialect).
void focus_current_dialect_editor(platform::Forms& forms);
// That editor while the user sees it: the project tabs and the editor show,
// and the designer window lies over neither (the start page covers every
// page, the design view the HTML editor). nullptr otherwise.
platform::CodeEditor* shown_dialect_editor(platform::Forms& forms);

// What the tab area shows changed (a tab chosen, the start page shown or
// left, the design or code view, a document started or opened): the edit
// commands (buttons 4 to 9 of "工具条1" and the items of "功能") are offered
// only while an editor shows and act on it; an editor covered by the
// designer window gives up the keyboard to that window, so that no key
// reaches a text the user cannot see; the find window's range follows the
// document in front (ui::document_in_front), and the information pane shows that document's
// message.
void follow_shown_editor(platform::Forms& forms);

// The items of "功能": each applies its editor operation to the editor the
// user sees (shown_dialect_editor) and does nothing without one: they are
// greyed then. No message and no refresh follows.
void copy_in_editor(platform::Forms& forms);
void paste_in_editor(platform::Forms& forms);
void select_all_in_editor(platform::Forms& forms);
void cut_in_editor(platform::Forms& forms);
void delete_selection_in_editor(platform::Forms& forms);
// "撤销" and "重复" (these items and the buttons of "工具条1"): one step of
// the shown editor's history; the buttons then show what is left.
void undo_in_editor(platform::Forms& forms);
void redo_in_editor(platform::Forms& forms);
// These act on the shown editor too.
// "屏蔽" comments code out with the dialect's marks (comment_out.h): the
// selection (a line break that ends it stays behind the marks), or without
// one the text from the caret to the end, with the caret then behind the
// first mark. One undo takes it back.
void comment_out_in_editor(platform::Forms& forms);
// "解除屏蔽" tells how to take the marks out; "到首行" and "到尾行" put the
// caret on the first or last line.
void uncomment_in_editor(platform::Forms& forms);
void go_to_first_line(platform::Forms& forms);
void go_to_last_line(platform::Forms& forms);

// A position as the program shows it: GB2312 bytes from 0 (two per Chinese
// character), the measure the documents are stored in, not the editor's own
// UTF-8 bytes.
int shown_position(const platform::CodeEditor& editor, int position);

// The items of "查看功能": a message box with a position in the editor of
// the current dialect.
void show_caret_position(platform::Forms& forms);
void show_selection_range(platform::Forms& forms);
void show_line_start_position(platform::Forms& forms);
void show_line_end_position(platform::Forms& forms);

// Binds the two menus, the right press of the HTML and CSS editors, and the
// undo-state refresh and the hints' end after every dialect editor's update.
void bind_edit_commands(platform::Forms& forms);

}  // namespace corvane::editors
