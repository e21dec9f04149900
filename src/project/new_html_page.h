// Starting a new HTML page from the start page's first picture.
#pragma once

#include "platform/forms.h"

namespace corvane::project {

// Hides the start page and shows the HTML project with the designer window
// laid over the tab area. An HTML editor holding text is cleared only when
// the user answers Yes to the question; then the design surface is cleared
// and the designer's size is kept as the size of a new page. No or Cancel
// keeps the page source and the design and shows the HTML editor.
void new_html_page(platform::Forms& forms);

}  // namespace corvane::project
