// The CSS editor's hints: Chinese property names by the pinyin initials of
// the letters typed, the property names or the property's values starting
// with what a backspace left, and the ":" behind a property: its values,
// the palette behind a colour, the file path behind a path.
#pragma once

#include <optional>

#include "editors/hint_steps.h"

namespace corvane::editors {

// One character event of the CSS editor with hints on.
HintOutcome css_editor_char(EditorHintState& s, const HintCharInput& in, const CandidateList& property_names,
                            HintView& view);

// Accepting an item: the range it replaces, or nullopt when the record no
// longer holds and nothing is replaced. The typed letters and their count
// return to none either way.
std::optional<EditorSpan> accept_css_hint(EditorHintState& s, bool record_holds);

// Where the CSS palette writes a picked colour and its ";": over the value
// a backspace found after the ":", else at the caret (the selection as it
// is). The letter count and the blank offset return to 0. The script
// editor's palette writes the same way.
std::optional<ColourWrite> css_palette_write(EditorHintState& s, bool record_holds);
// The script palette's pick: as the CSS one, the colour written as a quoted
// string ("#88FF28";), which is what a script can hold.
std::optional<ColourWrite> js_palette_write(EditorHintState& s, bool record_holds);

}  // namespace corvane::editors
