/*
 * Joins the HTML editor's controls to the hint steps: a typed character goes through
 * html_editor_char, a left press in the editor hides the hints, and a click in the hint list
 * passes its row to accept_hint.
 */
#include "editors/html_editor.h"

#include "app/ui.h"
#include "editors/hint_controls.h"
#include "editors/html_hints.h"

namespace corvane::editors {

using platform::EventArgs;
using platform::EventKind;

void bind_html_editor_hints(platform::Forms& f) {
  f.bind(app::kMainWindow, GB("HTML_代码编辑框"), EventKind::character, [&f](EventArgs& a) {
    on_hint_editor_char(f, hint_controls_of(f, HintEditor::html), a.character,
                        [](EditorHintState& s, const HintCharInput& in, HintView& view) {
                          // The tag names are looked up at each character, so a list refilled
                          // after binding is used at once.
                          return html_editor_char(s, in, state().html_tag_names, view);
                        });
  });
  f.bind(app::kMainWindow, GB("HTML_代码编辑框"), EventKind::left_down,
         [&f](EventArgs&) { hide_hints(f, hint_controls_of(f, HintEditor::html)); });
  f.bind(app::kMainWindow, GB("HTML_语法提示_超级列表框"), EventKind::list_view_click,
         [&f](EventArgs& a) {
           accept_hint(f, hint_controls_of(f, HintEditor::html), a.index, accept_html_hint);
         });
}

}  // namespace corvane::editors
