// The upper toolbar "工具条2": seventeen text buttons that pop up the main
// menus, open the last compiled page, switch between the component-box
// layout, the design view and the code view, run the conversion view and
// open the colour tool, help, release-history and settings windows.
#pragma once

#include "platform/forms.h"

namespace corvane::app {

// The button-clicked handler; `index` is a main_window::Toolbar2Button, any
// other number does nothing.
void on_toolbar2_button(platform::Forms& forms, int index);

// Binds the toolbar and the items of the menu "编译".
void bind_toolbar2(platform::Forms& forms);

}  // namespace corvane::app
