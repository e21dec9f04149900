// The hint handlers of the HTML, CSS and script editors on the real controls.
#pragma once

#include "platform/forms.h"

namespace corvane::editors {

// Binds each hinting editor's character event and left press and its hint
// list's click.
void bind_hint_editors(platform::Forms& f);

}  // namespace corvane::editors
