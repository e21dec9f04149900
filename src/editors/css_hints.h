// The CSS editor's hints.
#pragma once

#include <optional>

#include "editors/hint_steps.h"

namespace corvane::editors {

// Where the CSS palette writes a picked colour and its ";": over the value
// a backspace found after the ":", else at the caret (the selection as it
// is). The letter count and the blank offset return to 0.
std::optional<ColourWrite> css_palette_write(EditorHintState& s, bool record_holds);

}  // namespace corvane::editors
