// The English-mode whole-page generator: rebuilds the page source of the
// HTML editor as standard HTML from the design model, with one style block per
// component in the head, the page's background and event attributes in the
// BODY tag, one element block per component in the body and a script function
// skeleton for every event bound to the page or to a component.
#pragma once

#include <optional>
#include <string_view>

#include "codegen/component_reader.h"
#include "codegen/page_lines.h"
#include "common/text.h"
#include "model/program_state.h"

namespace corvane {

// One run of the generator. It reads the design model, the event marks, the
// picked events and the page attributes of `state`, and asks `reader` for
// the live state of the components and for the page title (the designer
// window's caption, also the name of the page's script functions).
//
// `state.page_body_text` is empty when the run ends. Nothing else of `state`
// changes. A page that does not convert to UTF-8 gives a failure naming its
// first unconvertible character: the caller then keeps the editor's text.
// Otherwise the caller sets the page as the editor's whole text, and shows
// the designer window and the editor.
GeneratedPage generate_page_source_en(ProgramState& state, const ComponentReader& reader);

}  // namespace corvane
