// The conversion view of the HTML, CSS and script editors: a side editor
// beside the code shows the standard code that the Chinese-mode source
// translates to, and at the next press the text the editor held when that
// translation was made.
#pragma once

#include "platform/forms.h"

namespace corvane::app {

// "转换": shows the side editor of the current dialect and alternates
// between the translation and the saved text.
void show_conversion_view(platform::Forms& forms);
// "退出转换": hides the side editor and widens the editor again; the
// alternation goes on where it was at the next "转换".
void close_conversion_view(platform::Forms& forms);

}  // namespace corvane::app
