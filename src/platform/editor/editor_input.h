#pragma once

// What the editor reports of a key, a character or a mouse event, in the
// program's terms: modifier and button masks, character codes, and which
// texts count as typing.

#include <QString>
#include <Qt>

namespace corvane::platform::editor_input {

int modifier_keys(Qt::KeyboardModifiers m);
int button_mask(Qt::MouseButtons b);
// The character's code as the program sees it: ASCII as is, a GBK character
// as its two bytes, anything else as "?".
int character_code(char32_t cp);
// Control characters (backspace, tab, enter, escape and the control-letter
// codes) are carried out by the editor as keys; their character event comes
// afterwards. Everything else is announced before it is inserted.
inline bool is_control_character(char32_t cp) { return cp < 0x20; }
// Whether a key's text is typing: printable characters or a backspace (not
// a control-letter command, a tab, an enter or a delete).
bool is_typed_text(const QString& text);

}  // namespace corvane::platform::editor_input
