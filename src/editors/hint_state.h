// The syntax hints' state for one run: each hinting editor's letters typed,
// what its list holds and the positions a hint step recorded in it, and the
// word lists the hints offer.
#pragma once

#include <array>
#include <optional>
#include <cstddef>
#include <vector>

#include "common/initials.h"
#include "common/text.h"
#include "model/dialect.h"

namespace corvane::editors {

// Where a hint list was anchored in its editor (editor UTF-8 byte positions).
struct HintAnchor {
  int line_start = 0;     // start of the caret's line when the list was filled
  int blank_offset = 0;   // 1-based offset of the last blank before the caret, -1 none
  int anchor_offset = 0;  // where the replaced range begins
  int caret_pos = 0;      // the caret when the list was filled
};

// What the visible hint list holds, and so which range an accepted item
// replaces.
enum class HintMode {
  letters,              // words whose initials match the letters typed
  backspace_tag,        // tag names listed by the prefix before the caret
  backspace_attribute,  // attribute or property names (script: members) by prefix
  backspace_value,      // a CSS property's values
  object_words,         // script object words by prefix
  tag_attributes,       // a tag's attributes, listed after its name
};

// The editor as a hint step left it: its caret and the length of its text
// (UTF-8 bytes), the typed character included.
struct HintStamp {
  int caret = -1;
  int length = -1;
};

// One editor's syntax-hint state. Each hinting editor keeps its own, so an
// item accepted or a colour picked in one editor never acts on positions
// that another editor recorded.
struct EditorHintState {
  std::vector<Text> typed_initials;  // one-letter texts
  int typed_count = 0;
  std::vector<Text> initial_slots = std::vector<Text>(9);
  HintMode hint_mode = HintMode::letters;
  HintAnchor anchor;
  int palette_insert_pos = 0;
  // The HTML editor's own recorded positions, and whether the anchor was
  // recorded at the "#" of a colour (where the palette writes over it).
  int tag_range_start = 0, tag_range_end = 0, attr_insert_pos = 0;
  bool anchor_at_colour = false;
  // The recorded positions belong to the editor as `stamp` describes it;
  // after any other edit or caret move they are forgotten (`recorded` false).
  bool recorded = false;
  HintStamp stamp;
  // The caret's line at the last hint step; -1 before any.
  int line = -1;
  // A path asked for by the character being typed, with what follows it:
  // it goes in once that character stands in the editor.
  std::optional<Text> path_suffix_due;
};

// The hint state of one run: the word lists the hints offer (the candidate
// lists keep the initials of their words) and one state per dialect, which
// the editor of a dialect with hints (DialectFacts::hints) uses.
struct HintState {
  CandidateList html_tag_names, css_property_names, js_object_words, js_member_words;
  std::array<EditorHintState, kDialectCount> editors;
  EditorHintState& of(Dialect d) { return editors[dialect_index(d)]; }
};

// The hint state of this run. Exists from allocate_hint_state until
// free_hint_state, the same time as the program-wide state; hint_state()
// must not be called outside it.
HintState& hint_state();
bool hint_state_exists();

// Creates the hint state in its starting state (every list empty, every
// editor's state as new); a second call starts afresh.
void allocate_hint_state();

// Releases the hint state. Safe when nothing is allocated.
void free_hint_state();

}  // namespace corvane::editors
