// The conversion view of the HTML, CSS and script editors: a side editor
// beside the code shows the standard code that the Chinese-mode source
// translates to, and at the next press the text the editor held when that
// translation was made.
#pragma once

#include "platform/forms.h"

namespace corvane::app {

// "转换": shows the side editor of the current dialect with the translation
// of the editor's text; a press while it shows a translation shows the text
// that translation was made from, and the next press translates afresh.
void show_conversion_view(platform::Forms& forms);
// "退出转换": hides the side editor and widens the editor again; the next
// "转换" translates afresh.
void close_conversion_view(platform::Forms& forms);

}  // namespace corvane::app
