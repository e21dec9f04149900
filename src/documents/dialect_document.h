// The five dialect documents (QeCSS, QeJavascript, QeASP, QeVBscript,
// QePHP): each has its editor on its own page of the project tabs, its
// source file type and its place (the path variable), and the same four
// commands: new (a start-page picture), open, save and save-as (items of
// "打开", "保存" and "另存为").
#pragma once

#include "common/text.h"
#include "platform/forms.h"
#include "translate/compile.h"

namespace corvane::documents {

// The commands of one dialect; `dialect` is any but Dialect::html.

// Asks the document's name and starts an empty document of the dialect on
// its page. Unsaved work of the document it replaces is offered a save
// first; a cancel of either question changes nothing and goes back to the
// documents behind the start page.
void new_dialect_file(platform::Forms& forms, Dialect dialect);
// Opens a file chosen in the dialect's open dialog; it becomes the
// document's place.
void open_dialect_file(platform::Forms& forms, Dialect dialect);
// Opens the file at `path` as "打开" does once a file is chosen: the file
// checked first, the start page left for the dialect's page, and the file
// made the document's place. True when opened.
bool open_dialect_file_at(platform::Forms& forms, Dialect dialect, const Text& path);
// Writes the editor's text to the document's place, asking for a folder
// while it has none (the name from its tab); the place is kept once the
// file is written. A file other than the document's own is replaced only
// when the user agrees. True when written.
bool save_dialect_file(platform::Forms& forms, Dialect dialect);
// Writes the document where the user chooses (a file other than its own
// replaced only when the user agrees); that file becomes its place and
// names its tab, and the document counts as saved. True when written.
bool save_dialect_file_as(platform::Forms& forms, Dialect dialect);

// Whether the document holds text that differs from what was last saved or
// opened.
bool dialect_document_changed(platform::Forms& forms, Dialect dialect);
// Before the document's text is replaced: with unsaved work, the leave
// question (Yes saves first). True to go on.
bool confirm_leaving_dialect_document(platform::Forms& forms, Dialect dialect);
// Before the program ends: the leave question of every document with
// unsaved work, the HTML page first. True when all may be left.
bool confirm_leaving_all_documents(platform::Forms& forms);

// Binds the start-page pictures 2 to 6 and the dialects' open, save and
// save-as items.
void bind_dialect_documents(platform::Forms& forms);

}  // namespace corvane::documents
