// The HTML editor's hints: Chinese tag names by the pinyin initials of the
// letters typed after a "<", the attributes of the tag being written, the
// tag names or attributes starting with what a backspace left, and the "="
// behind a colour or path attribute.
#pragma once

#include <optional>

#include "editors/hint_steps.h"

namespace corvane::editors {

// One character event of the HTML editor with hints on.
HintOutcome html_editor_char(EditorHintState& s, const HintCharInput& in, const CandidateList& tag_names,
                             HintView& view);

// Accepting an item: the range it replaces, or nullopt when the record no
// longer holds (`record_holds` false) and nothing is replaced. The mode's
// resets are applied and the typed letters emptied either way.
std::optional<EditorSpan> accept_html_hint(EditorHintState& s, bool record_holds);

// Where the HTML palette writes a picked colour: over the colour behind a
// "#" that a backspace found, else right behind the "=" typed when the
// palette was shown; nullopt when the record no longer holds and nothing is
// written. The letter count returns to 0.
std::optional<ColourWrite> html_palette_write(EditorHintState& s, bool record_holds);

}  // namespace corvane::editors
