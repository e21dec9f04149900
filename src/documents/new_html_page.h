// Starting a new HTML page from the start page's first picture.
#pragma once

#include "platform/forms.h"

namespace corvane::documents {

// Hides the start page and shows the HTML project with the designer window
// laid over the tab area: the page source and the design surface are
// cleared and the designer's size is kept as the size of a new page.
// Unsaved work of the page is offered a save first; Cancel keeps the page
// source and the design and goes back to the documents behind the start
// page.
void new_html_page(platform::Forms& forms);

}  // namespace corvane::documents
