// The hint handlers of the editors of the dialects with hints (HTML, CSS
// and script) on the real controls, and each such dialect's steps.
#pragma once

#include <optional>

#include "editors/hint_state.h"
#include "editors/hint_steps.h"
#include "model/dialect.h"
#include "platform/forms.h"

namespace corvane::editors {

// What the hints of one dialect do: its character step, the range an
// accepted item replaces, where a palette's colour goes, and the words its
// hints offer.
struct HintEditorSteps {
  HintOutcome (*on_char)(EditorHintState&, const HintCharInput&, HintView&);
  std::optional<EditorSpan> (*accept)(EditorHintState&, bool record_holds);
  std::optional<ColourWrite> (*pick)(EditorHintState&, bool record_holds);
  // Fills the words its hints offer as a new document of it starts;
  // nullptr for words read once at start-up (the HTML tag names).
  void (*fill_words)(HintState&);
  bool words_refilled_on_open;  // filled again as a document of it opens (the CSS property names)
  bool path_as_url;             // an inserted path written as url("...") (a stylesheet's)
  // A new document of it hides the hint lists and palettes of the dialects
  // before it and its own (a stylesheet's); the script's keeps them.
  bool new_document_hides_hints;
};

// The steps of the hints of `d`; nullptr for a dialect without hints.
const HintEditorSteps* hint_editor_steps(Dialect d);

// The words the hints of `d` offer, filled as a new document of it starts
// (`opened` false) or as one is opened; nothing for a dialect without hints.
void fill_hint_words(Dialect d, bool opened);

// Binds each hinting editor's character event and left press and its hint
// list's click.
void bind_hint_editors(platform::Forms& f);

}  // namespace corvane::editors
