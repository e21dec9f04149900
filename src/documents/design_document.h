// The HTML page as a document: its design file and interface file, the
// open, save and save-as commands, the loader that rebuilds a design from a
// design file, and the question asked before unsaved work is left.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "document_files/design_file.h"
#include "platform/forms.h"
#include "platform/services.h"

namespace corvane::documents {

// The design header and the interface text of the design on the designer
// window, in the page mode. When `unreadable` is given,
// it receives the first component whose text GB2312 cannot hold; such a
// text reads with "?".
DesignHeaderText build_design_header_text(platform::Forms& forms, std::optional<ComponentRef>* unreadable = nullptr);

// The name the user knows a component by, for messages: its kind word and
// number.
Text component_label(platform::Forms& forms, ComponentRef ref);

// "保存.QeHTML": writes the design file and its interface file as the file
// the document names (documents/document_file.h). A page that has
// no file of its own yet (a new page) is saved as "另存为" saves it, which
// asks for its name (without "保存成功！"). Another file of that name is replaced only when the
// user agrees. True when both files were written.
bool save_html_file(platform::Forms& forms);
// "另存为.QeHTML": writes the page where the user chooses (an existing file
// other than the page's own replaced only when the user agrees); that file
// becomes its place and names its tab, and the page counts as saved. True
// when both files were written.
bool save_html_file_as(platform::Forms& forms);
// "打开.QeHTML": reads the chosen design file and, when it is one, replaces
// the design, the page source and the document's place with it.
void open_html_file(platform::Forms& forms);

// Reads, clears the design surface and rebuilds; false (nothing changed)
// when the file was refused.
bool load_design_file(platform::Forms& forms, const Text& path);

// Whether the HTML page holds work that was not saved: the design or the
// page source differs from what was last saved, opened or left, and is not
// empty.
bool html_document_changed(platform::Forms& forms);
// Takes the design and page source as they are now as saved.
void mark_html_document_saved(platform::Forms& forms);
// Before the HTML page is left: with unsaved work, asks Yes/No/Cancel
// whether to save it first. Yes saves as "保存" does and goes on only when
// the save succeeded; No goes on; Cancel stays. True to go on.
bool confirm_leaving_html_document(platform::Forms& forms);

// --- Shared by the documents of every dialect ---------------------------

// An information box (OK, the default title).
void inform(platform::Forms& forms, const Text& text);
// A document file's bytes, or nothing after saying where its text holds the
// NUL byte that keeps it from being stored.
std::optional<std::string> stored_bytes(platform::Forms& forms, SourceFileBytes bytes);
// Asks for the folder a document is first saved in ("请选择您要保存的路劲！");
// the folder followed by "/", or nullopt (after saying so) when cancelled.
std::optional<Text> choose_save_folder(platform::Forms& forms);
// A save of a document's files: `paths` (its file first, then any file
// written with it) written by `write` as a whole, once the user agreed to
// replace any of them that exists and is not the document's own file, and
// any that its opening did not take as stored. When written, the document
// is the file `paths` begins with, and its tab shows its name. False when
// the user declined, or when the write failed: one message then names each
// file after its own `failure` ("保存失败！", one per file in the write's
// order), with why it was not written and what is on disk of it.
bool save_document_files(platform::Forms& forms, Dialect dialect, const std::vector<Text>& paths,
                         const std::function<StoredFilesWrite()>& write, const std::vector<Text>& failures);
// The leave question of a document with unsaved work (`question`, titled
// "警告", Yes/No/Cancel): Yes saves with `save` and goes on only when that
// succeeded; No goes on; Cancel stays. True to go on.
bool confirm_leaving(platform::Forms& forms, const Text& question, const std::function<bool(platform::Forms&)>& save);

// Opens the design file at `path` as "打开.QeHTML" does once a file is
// chosen: the file checked first, unsaved work offered a save (a page as
// saved goes without a question). False when nothing was opened.
bool open_design_file_at(platform::Forms& forms, const Text& path);

// Binds the open, save and save-as items of the QeHTML document.
void bind_design_document(platform::Forms& forms);

}  // namespace corvane::documents
