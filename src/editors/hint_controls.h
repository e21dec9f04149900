// The hint machinery on the real controls: the view of a hint list and a
// palette beside an editor, and the handlers' common course (the character
// event, accepting an item, hiding on a press, the path insertion and
// colour picks). Each hinting editor binds these with its own steps.
#pragma once

#include <functional>
#include <optional>

#include "editors/hint_steps.h"
#include "platform/forms.h"

namespace corvane::editors {

// One hinting editor and the controls beside it.
struct HintEditorControls {
  Dialect which = Dialect::html;
  ComponentRef editor, list, palette;
};
// The controls of the editor of `which`, a dialect with hints.
HintEditorControls hint_controls_of(platform::Forms& f, Dialect which);

// A step of an editor's character handler (the HTML, CSS or script hints).
using CharStep = std::function<HintOutcome(EditorHintState&, const HintCharInput&, HintView&)>;
// The character event: reads the caret's pixel position, then (hints on)
// the caret's line, forgets a record that the editor no longer matches, runs the step and what it asks for (the path
// insertion), and records the editor as the typed character will leave it.
void on_hint_editor_char(platform::Forms& f, const HintEditorControls& c, int code, const CharStep& step);

// Accepting the list's item `index` (-1: none, nothing happens): `accept`
// gives the range the item replaces (nullopt: nothing is replaced) and
// applies the mode's resets; the list is then hidden and emptied.
using AcceptStep = std::function<std::optional<EditorSpan>(EditorHintState&, bool record_holds)>;
void accept_hint(platform::Forms& f, const HintEditorControls& c, int index, const AcceptStep& accept);

// A left press in the editor, or Escape: hides and empties the list, hides
// the palette, and the hint state starts afresh.
void hide_hints(platform::Forms& f, const HintEditorControls& c);

// After the editor's update (`update`: platform::kEditorTextChanged and
// kEditorTyped bits): a change not typed, or a caret that left the line of
// the last hint step, ends the hints as hide_hints does.
void on_hint_editor_updated(platform::Forms& f, const HintEditorControls& c, int update);
// The dialect whose hinting editor is the control named `editor_name`, if
// it is one.
std::optional<Dialect> hint_editor_named(std::string_view editor_name);

// Where a picked colour goes (nullopt: nowhere).
using PickStep = std::function<std::optional<ColourWrite>(EditorHintState&, bool record_holds)>;
// The palette's inner controls that show the colour picked.
struct PaletteLabels {
  ComponentRef red, green, blue, combined;
};
// A colour picked in an editor's palette: the labels show its parts, the
// combined box its text, `pick` says where it goes, and the palette hides.
void pick_colour(platform::Forms& f, const HintEditorControls& c, const PaletteLabels& labels, int rgb,
                 const PickStep& pick);

}  // namespace corvane::editors
