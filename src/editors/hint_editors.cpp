#include "editors/hint_editors.h"

#include "editors/css_hints.h"
#include "editors/hint_controls.h"
#include "editors/hint_state.h"
#include "editors/html_hints.h"
#include "editors/js_hints.h"
#include "forms/main_window.h"
#include "ui/controls.h"

namespace corvane::editors {

using platform::EventArgs;
using platform::EventKind;

namespace {

constexpr int kEscapeKey = 27;

void bind_editor(platform::Forms& f, HintEditor which, std::string_view editor, std::string_view list, CharStep step,
                 AcceptStep accept) {
  f.bind(WindowId::main, gb(editor), EventKind::character,
         [&f, which, step](EventArgs& a) { on_hint_editor_char(f, hint_controls_of(f, which), a.character, step); });
  f.bind(WindowId::main, gb(editor), EventKind::left_down,
         [&f, which](EventArgs&) { hide_hints(f, hint_controls_of(f, which)); });
  f.bind(WindowId::main, gb(editor), EventKind::key_down, [&f, which](EventArgs& a) {
    if (a.key == kEscapeKey) hide_hints(f, hint_controls_of(f, which));
  });
  f.bind(WindowId::main, gb(list), EventKind::list_view_click,
         [&f, which, accept](EventArgs& a) { accept_hint(f, hint_controls_of(f, which), a.index, accept); });
}

}  // namespace

void bind_hint_editors(platform::Forms& f) {
  bind_editor(
      f, HintEditor::html, main_window::kHtmlEditor, main_window::kHtmlHintList,
      [](EditorHintState& s, const HintCharInput& in, HintView& view) {
        return html_editor_char(s, in, hint_state().html_tag_names, view);
      },
      accept_html_hint);
  bind_editor(
      f, HintEditor::css, main_window::kCssEditor, main_window::kCssHintList,
      [](EditorHintState& s, const HintCharInput& in, HintView& view) {
        return css_editor_char(s, in, hint_state().css_property_names, view);
      },
      accept_css_hint);
  bind_editor(
      f, HintEditor::js, main_window::kJsEditor, main_window::kJsHintList,
      [](EditorHintState& s, const HintCharInput& in, HintView& view) {
        const ScriptWords words{hint_state().js_object_words, hint_state().js_member_words};
        return js_editor_char(s, in, words, view);
      },
      accept_js_hint);
}

}  // namespace corvane::editors
