// The five dialect documents (QeCSS, QeJavascript, QeASP, QeVBscript,
// QePHP): each has its editor on its own page of the project tabs, its
// source file type and its place (the path variable), and the same four
// commands: new (a start-page picture), open, save and save-as (items of
// "打开", "保存" and "另存为").
#pragma once

#include "common/text.h"
#include "platform/forms.h"
#include "translate/compile.h"

namespace corvane::project {

// The commands of one dialect; `dialect` is any but Dialect::html.

// Asks the document's name and starts an empty document of the dialect on
// its page (an editor that holds text is emptied only on Yes).
void new_dialect_file(platform::Forms& forms, Dialect dialect);
// Opens a file chosen in the dialect's open dialog; it becomes the
// document's place.
void open_dialect_file(platform::Forms& forms, Dialect dialect);
// Loads the dialect source file at `path` into the dialect's editor and
// shows its page. A file that does not decipher or convert is refused with a
// message, and nothing changes; so does a declined question. True when
// loaded. The document's place is the caller's to set.
bool load_dialect_file(platform::Forms& forms, Dialect dialect, const Text& path);
// Opens the file at `path` as "打开" does once a file is chosen: the file
// checked first, the start page left for the dialect's page, and the file
// made the document's place. True when opened.
bool open_dialect_file_at(platform::Forms& forms, Dialect dialect, const Text& path);
// Writes the editor's text to the document's place, asking for a folder
// while it has none. True when written.
bool save_dialect_file(platform::Forms& forms, Dialect dialect);
// Writes the document where the user chooses; that file becomes its place
// and names its tab, and the document counts as saved. True when written.
bool save_dialect_file_as(platform::Forms& forms, Dialect dialect);

// The document's place: its file path without the extension ("" while it
// has none).
Text& dialect_file_path(Dialect dialect);

// Whether the document holds text that differs from what was last saved or
// opened.
bool dialect_document_changed(platform::Forms& forms, Dialect dialect);
// Before the document's text is replaced: with unsaved work, the leave
// question (Yes saves first). True to go on.
bool confirm_leaving_dialect_document(platform::Forms& forms, Dialect dialect);
// Before the program ends: the leave question of every document with
// unsaved work, the HTML page first. True when all may be left.
bool confirm_leaving_all_documents(platform::Forms& forms);

// The commands by the names of their menu items and pictures.
inline void new_css_file(platform::Forms& f) { new_dialect_file(f, Dialect::css); }
inline void new_js_file(platform::Forms& f) { new_dialect_file(f, Dialect::js); }
inline void new_asp_file(platform::Forms& f) { new_dialect_file(f, Dialect::asp); }
inline void new_vs_file(platform::Forms& f) { new_dialect_file(f, Dialect::vs); }
inline void new_php_file(platform::Forms& f) { new_dialect_file(f, Dialect::php); }
inline void open_css_file(platform::Forms& f) { open_dialect_file(f, Dialect::css); }
inline void open_js_file(platform::Forms& f) { open_dialect_file(f, Dialect::js); }
inline void open_asp_file(platform::Forms& f) { open_dialect_file(f, Dialect::asp); }
inline void open_vs_file(platform::Forms& f) { open_dialect_file(f, Dialect::vs); }
inline void open_php_file(platform::Forms& f) { open_dialect_file(f, Dialect::php); }
inline bool save_css_file(platform::Forms& f) { return save_dialect_file(f, Dialect::css); }
inline bool save_js_file(platform::Forms& f) { return save_dialect_file(f, Dialect::js); }
inline bool save_asp_file(platform::Forms& f) { return save_dialect_file(f, Dialect::asp); }
inline bool save_vs_file(platform::Forms& f) { return save_dialect_file(f, Dialect::vs); }
inline bool save_php_file(platform::Forms& f) { return save_dialect_file(f, Dialect::php); }
inline bool save_css_file_as(platform::Forms& f) { return save_dialect_file_as(f, Dialect::css); }
inline bool save_js_file_as(platform::Forms& f) { return save_dialect_file_as(f, Dialect::js); }
inline bool save_asp_file_as(platform::Forms& f) { return save_dialect_file_as(f, Dialect::asp); }
inline bool save_vs_file_as(platform::Forms& f) { return save_dialect_file_as(f, Dialect::vs); }
inline bool save_php_file_as(platform::Forms& f) { return save_dialect_file_as(f, Dialect::php); }

// Binds the start-page pictures 2 to 6 and the dialects' open, save and
// save-as items.
void bind_dialect_documents(platform::Forms& forms);

}  // namespace corvane::project
