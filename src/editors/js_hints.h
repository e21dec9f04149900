// The script editor's hints: Chinese script words by the pinyin initials of
// the letters typed, the words starting with what a backspace left (member
// words behind a "."), and the ":" behind a colour or a path.
#pragma once

#include <optional>

#include "editors/hint_steps.h"

namespace corvane::editors {

// The script editor's two word lists.
struct ScriptWords {
  const CandidateList& objects;  // scanned by initials, listed by prefix
  const CandidateList& members;  // listed by prefix behind a "."
};

// One character event of the script editor with hints on.
HintOutcome js_editor_char(EditorHintState& s, const HintCharInput& in, const ScriptWords& words, HintView& view);

// Accepting an item: the range it replaces, or nullopt when the record no
// longer holds and nothing is replaced. The typed letters and their count
// return to none either way.
std::optional<EditorSpan> accept_js_hint(EditorHintState& s, bool record_holds);

}  // namespace corvane::editors
