// Reaching the controls of the program's windows by their Chinese names.
#pragma once

#include <string_view>

#include "common/colour.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/kinds.h"
#include "platform/forms.h"
#include "platform/services.h"

namespace corvane::ui {

// The window itself, as a control reference (control 0).
constexpr ComponentRef window_ref(WindowId id) { return {window_number(id), 0}; }
inline constexpr ComponentRef kMainWindowRef = window_ref(WindowId::main);
inline constexpr ComponentRef kDesignerWindowRef = window_ref(WindowId::designer);

// The control named `utf8_name` on `window`; {0, 0} when there is none.
ComponentRef control(platform::Forms& forms, WindowId window, std::string_view utf8_name);
inline ComponentRef main_control(platform::Forms& forms, std::string_view utf8_name) {
  return control(forms, WindowId::main, utf8_name);
}
inline ComponentRef designer_control(platform::Forms& forms, std::string_view utf8_name) {
  return control(forms, WindowId::designer, utf8_name);
}

// Shows or hides a control (or a window: control 0).
inline void set_visible(platform::Forms& forms, ComponentRef ref, bool visible) {
  forms.set_bool(ref, platform::Prop::visible, visible);
}

// Enables or disables one button of a toolbar of the main window.
void set_toolbar_button_enabled(platform::Forms& forms, main_window::Toolbar1Button button, bool enabled);
void set_toolbar_button_enabled(platform::Forms& forms, main_window::Toolbar2Button button, bool enabled);

// Shows `text` as the whole content of the information box
// and brings its page forward: where a command says what it did or why it
// could not.
void show_in_info_pane(platform::Forms& forms, const Text& text);

// "#" and six upper-case hexadecimal digits, red, green, blue, of a colour
// held as red + green*256 + blue*65536.
using ::corvane::colour_text;

// The colour of the screen pixel under the mouse, and its colour text.
int colour_under_cursor(platform::Services& services);
Text colour_under_cursor_text(platform::Services& services);

}  // namespace corvane::ui
