// The code editors' colouring and the undo state shown in toolbar 1.
#pragma once

#include "model/dialect.h"
#include "platform/editor/code_editor.h"
#include "platform/forms.h"

namespace corvane::editors {

using corvane::EditorLanguage;

// Gives an editor the lexer of its language (hypertext for HTML, ASP and
// PHP with their embedded scripts, CSS, C++-family for JavaScript,
// VBScript), the language's keywords, and the style colours: tags,
// selectors and keywords red, attributes, properties and variables green,
// text, identifiers and numbers blue, comments olive, strings purple.
void colour_editor(platform::CodeEditor& editor, EditorLanguage language);

// The set-up of a dialect editor when a document is created or opened: a
// line-number margin of 25 pixels and the colouring of its language.
void set_up_dialect_editor(platform::CodeEditor& editor, EditorLanguage language);

// Buttons 8 (undo) and 9 (redo) of "工具条1" follow the undo and redo
// history of the editor the user sees (shown_dialect_editor), both greyed
// while none shows. Every change of what the tab area shows calls it.
void refresh_undo_buttons(platform::Forms& f);

}  // namespace corvane::editors
