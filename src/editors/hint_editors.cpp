/*
 * Joins each hinting dialect's own step functions to the events of its editor and hint list.
 * steps_of picks a dialect's constant table, bind_editor copies the character and acceptance steps
 * into handlers, and the shared functions of hint_controls.h run them. The other entries are
 * reached through hint_editor_steps, and fill_hint_words uses the word fillers. The character
 * steps read hint_state() when an event arrives, so that state has to exist by then.
 */
#include "editors/hint_editors.h"

#include "editors/css_hints.h"
#include "editors/hint_controls.h"
#include "editors/hint_tables.h"
#include "editors/html_hints.h"
#include "editors/js_hints.h"
#include "window_data/main_window.h"
#include "ui/controls.h"

namespace corvane::editors {

using platform::EventArgs;
using platform::EventKind;

namespace {

// With no word filler the tag names stay as they are when a document starts or opens, and
// words_refilled_on_open has no effect.
constexpr HintEditorSteps kHtmlSteps{
    .on_char = [](EditorHintState& s, const HintCharInput& in,
                  HintView& view) { return html_editor_char(s, in, hint_state().html_tag_names, view); },
    .accept = accept_html_hint,
    .pick = html_palette_write,
    .fill_words = nullptr,
    .words_refilled_on_open = false,
    .path_as_url = false,
    .new_document_hides_hints = false,
};

constexpr HintEditorSteps kCssSteps{
    .on_char = [](EditorHintState& s, const HintCharInput& in,
                  HintView& view) { return css_editor_char(s, in, hint_state().css_property_names, view); },
    .accept = accept_css_hint,
    .pick = css_palette_write,
    .fill_words = [](HintState& s) { fill_css_property_names(s.css_property_names); },
    .words_refilled_on_open = true,
    .path_as_url = true,
    .new_document_hides_hints = true,
};

// The script palette writes the colour as a quoted string and ";".
constexpr HintEditorSteps kJsSteps{
    .on_char =
        [](EditorHintState& s, const HintCharInput& in, HintView& view) {
          const ScriptWords words{hint_state().js_object_words, hint_state().js_member_words};
          return js_editor_char(s, in, words, view);
        },
    .accept = accept_js_hint,
    .pick = js_palette_write,
    .fill_words = [](HintState& s) { fill_script_words(s.js_object_words, s.js_member_words); },
    .words_refilled_on_open = false,
    .path_as_url = false,
    .new_document_hides_hints = false,
};

// The steps of each dialect with hints; a dialect given hints
// (DialectFacts::hints) without its steps fails the build below.
constexpr const HintEditorSteps* steps_of(Dialect d) {
  if (d == Dialect::html) return &kHtmlSteps;
  if (d == Dialect::css) return &kCssSteps;
  if (d == Dialect::js) return &kJsSteps;
  return nullptr;
}

// Checked in both directions: steps for a dialect whose hints flag is off stop the build just as
// missing steps do.
static_assert(
    [] {
      for (const DialectFacts& f : kDialectFacts)
        if ((steps_of(f.dialect) != nullptr) != f.hints) return false;
      return true;
    }(),
    "the dialects with hints have their steps, the others none");

constexpr int kEscapeKey = 27;

void bind_editor(platform::Forms& f, Dialect which, const HintEditorSteps& steps) {
  const main_window::DialectControls& names = main_window::dialect_controls(which);
  const CharStep step = steps.on_char;
  const AcceptStep accept = steps.accept;
  // The handlers keep a reference to `f`, which must outlive them, and look the controls up at
  // every event instead of holding on to them.
  f.bind(WindowId::main, gb(names.editor), EventKind::character,
         [&f, which, step](EventArgs& a) { on_hint_editor_char(f, hint_controls_of(f, which), a.character, step); });
  f.bind(WindowId::main, gb(names.editor), EventKind::left_down,
         [&f, which](EventArgs&) { hide_hints(f, hint_controls_of(f, which)); });
  f.bind(WindowId::main, gb(names.editor), EventKind::key_down, [&f, which](EventArgs& a) {
    if (a.key == kEscapeKey) hide_hints(f, hint_controls_of(f, which));
  });
  f.bind(WindowId::main, gb(names.hint_list), EventKind::list_view_click,
         [&f, which, accept](EventArgs& a) { accept_hint(f, hint_controls_of(f, which), a.index, accept); });
}

}  // namespace

const HintEditorSteps* hint_editor_steps(Dialect d) { return steps_of(d); }

void fill_hint_words(Dialect d, bool opened) {
  const HintEditorSteps* steps = steps_of(d);
  // Opening a CSS document passes all three tests and refills; opening a script document stops at
  // the last one, and HTML stops at the missing filler whether new or opened.
  if (!steps || !steps->fill_words || (opened && !steps->words_refilled_on_open)) return;
  steps->fill_words(hint_state());
}

void bind_hint_editors(platform::Forms& f) {
  // The dereference relies on every entry of kHintDialects having steps, since steps_of gives
  // nullptr for other dialects.
  for (Dialect d : kHintDialects) bind_editor(f, d, *steps_of(d));
}

}  // namespace corvane::editors
