/*
 * Turns Qt's keyboard and mouse values into plain integers: bit masks for modifiers and buttons, a
 * GB2312 character code, and Windows-style virtual key codes. The functions keep no state and do
 * not call one another, so they can be used in any order. Input without a counterpart gets a
 * fallback value instead of an error: '?' for a character, 0 for a key, no bit for a modifier or
 * button.
 */
#include "platform/editor/editor_input.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include "common/text.h"
#include "platform/editor/code_editor.h"

namespace corvane::platform {
namespace editor_input {

// The bits add up, so Ctrl+Alt gives 2 + 4 = 6; other modifiers, such as Meta and the keypad flag,
// leave no trace.
int modifier_keys(Qt::KeyboardModifiers m) {
  return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

// Right is 2 and middle is 4, so left and middle held together give 5.
int button_mask(Qt::MouseButtons b) {
  return (b.testFlag(Qt::LeftButton) ? 1 : 0) | (b.testFlag(Qt::RightButton) ? 2 : 0) |
         (b.testFlag(Qt::MiddleButton) ? 4 : 0);
}

// A two-byte character has its lead byte in the high part: bytes B0 A1 give 176 * 256 + 161 =
// 45217.
int character_code(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  const QByteArray u8 = QString::fromUcs4(&cp, 1).toUtf8();
  const auto gb = transcode_bytes(std::string_view(u8.constData(), u8.size()), "UTF-8", "GB2312");
  // Also catches a conversion that succeeds with another length, so both bytes read below exist.
  if (!gb || gb->size() != 2) return '?';
  // Both bytes are 0x80 or above and would be negative where char is signed, hence the casts.
  return static_cast<unsigned char>((*gb)[0]) * 256 + static_cast<unsigned char>((*gb)[1]);
}

// One control character rejects the whole text, tab and line breaks included; backspace alone is
// let through.
bool is_typed_text(const QString& text) {
  if (text.isEmpty()) return false;
  for (char32_t cp : text.toUcs4())
    if (cp != '\b' && (cp < 0x20 || cp == 0x7f)) return false;
  return true;
}

}  // namespace editor_input

int virtual_key_code(int qt_key, bool keypad) {
  struct KeyCode {
    int qt_key;
    int code;
  };
  // Searched before kKeys, which gives the same Qt keys other codes: asterisk is 106 here but '8'
  // there.
  static constexpr KeyCode kKeypad[] = {
      {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
  };
  // Shifted digits report their digit key; punctuation as on a US keyboard,
  // plain and shifted.
  static constexpr KeyCode kKeys[] = {
      {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},           {Qt::Key_Backtab, 9},      {Qt::Key_Clear, 12},
      {Qt::Key_Return, 13},        {Qt::Key_Enter, 13},        {Qt::Key_Shift, 16},       {Qt::Key_Control, 17},
      {Qt::Key_Alt, 18},           {Qt::Key_Pause, 19},        {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},
      {Qt::Key_Space, 32},         {Qt::Key_PageUp, 33},       {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},
      {Qt::Key_Home, 36},          {Qt::Key_Left, 37},         {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
      {Qt::Key_Down, 40},          {Qt::Key_Print, 44},        {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},
      {Qt::Key_Meta, 91},          {Qt::Key_Menu, 93},         {Qt::Key_NumLock, 144},    {Qt::Key_ScrollLock, 145},
      {Qt::Key_Exclam, '1'},       {Qt::Key_At, '2'},          {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
      {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},
      {Qt::Key_ParenLeft, '9'},    {Qt::Key_ParenRight, '0'},  {Qt::Key_Semicolon, 186},  {Qt::Key_Colon, 186},
      {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},        {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},
      {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},  {Qt::Key_Period, 190},     {Qt::Key_Greater, 190},
      {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},    {Qt::Key_QuoteLeft, 192},  {Qt::Key_AsciiTilde, 192},
      {Qt::Key_BracketLeft, 219},  {Qt::Key_BraceLeft, 219},   {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},
      {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},  {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
  };
  // Keypad keys not matched here fall through to the common codes, so keypad Enter still gives 13.
  if (keypad) {
    // Keypad 5 gives 96 + 5 = 101, while the 5 of the main block gives 53.
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return 96 + (qt_key - Qt::Key_0);
    for (const auto& k : kKeypad)
      if (k.qt_key == qt_key) return k.code;
  }
  // Letters and digits have the same codes in both.
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) return qt_key;
  // Qt numbers the function keys consecutively, so F5 gives 112 + 4 = 116.
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return 112 + (qt_key - Qt::Key_F1);
  for (const auto& k : kKeys)
    if (k.qt_key == qt_key) return k.code;
  return 0;
}

}  // namespace corvane::platform
