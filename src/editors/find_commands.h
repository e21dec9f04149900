// The find window "查找窗口": searches the document in front
// (edit_commands.h) for a text, in a range of positions or forward and
// backward from the selection. Owned by the main window and not modal; every
// button reads the document in front, the search mode and its boxes when it
// is pressed.
#pragma once

#include "platform/forms.h"

namespace corvane::editors {

// Button 10 of "工具条1": loads the find window (shows it when it is open).
void open_find_window(platform::Forms& forms);

// Created: the first search mode, and the byte count of the text of the
// document in front in "字节数_标签" and "结束编辑框" (both stay empty
// without one).
void on_find_window_created(platform::Forms& forms);
// The range follows the document in front: when another comes in front (or
// none), its byte count and the range from 0 to its end replace the old
// document's, and the answer line is cleared. At every press an end left at
// the count follows the text as it is then.
void follow_document_in_front(platform::Forms& forms);
// "查找文本": finds the text between the start and end positions (a start
// beyond the end searches backward) and selects the match; when nothing is
// found the selection is cleared at position 0.
void find_in_range(platform::Forms& forms);
// "查找下一个" and "查找上一个": Scintilla's search forward from the
// selection's end or backward from its start; the match is selected, anchor
// at its start. When nothing is found the selection stays.
void find_next(platform::Forms& forms);
void find_previous(platform::Forms& forms);
// "退出": destroys the window.
void close_find_window(platform::Forms& forms);

void bind_find_window(platform::Forms& forms);

}  // namespace corvane::editors
