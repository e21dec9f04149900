// The whole-page generator of the Chinese tag dialect.
#pragma once

#include <string>

#include "codegen/component_reader.h"
#include "codegen/page_lines.h"
#include "common/text.h"
#include "model/program_state.h"

namespace corvane {

// A generated page. `page` is the GB2312 page source; `editor` says whether
// it converts for the code editor and, when it does not, which character
// could not be stored: the caller then keeps the editor's text and the
// preview as they are and names that character in the information pane.

// Rebuilds the whole page source in the Chinese tag dialect from the design
// model, the bound events and the live state of the components: the title,
// one style block per component in the head, the body attributes and page
// events, one element block per component in the body and one script
// function per bound event. A picked event that holds "√" (a bound event
// picked again) counts as the event it names; nothing stops a run early.
// Reads `state`; writes only its collector `page_body_text` (empty again on
// return). The caller shows the designer window before the run and, when
// the page converts, sets it as the editor's text and shows the editor.
GeneratedPage generate_page_source_cn(ProgramState& state, const ComponentReader& reader);

}  // namespace corvane
