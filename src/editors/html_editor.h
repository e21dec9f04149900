// The HTML editor's hint handlers on the real controls.
#pragma once

#include "platform/forms.h"

namespace corvane::editors {

// Binds the HTML editor's character event and left press and the hint
// list's click.
void bind_html_editor_hints(platform::Forms& f);

}  // namespace corvane::editors
