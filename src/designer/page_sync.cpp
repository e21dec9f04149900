/*
 * Carries design changes into the page source and sets the page mode. The mode is held in the
 * shared program state; the two mode boxes are only written here, and the sync takes the mode from
 * the state. A sync first checks the generation switch, then whether the editor is empty, and only
 * then patches.
 */
#include "designer/page_sync.h"

#include <optional>

#include "designer/page_refresh.h"
#include "designer/page_source.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::Prop;

void set_page_mode(platform::Forms& forms, PageMode mode) {
  state().page_mode = mode;
  const bool chinese = mode == PageMode::chinese;
  forms.set_int(ui::main_control(forms, main_window::kChineseModeBox), Prop::checked, chinese ? 1 : 0);
  forms.set_int(ui::main_control(forms, main_window::kEnglishModeBox), Prop::checked, chinese ? 0 : 1);
}

bool dynamic_generation_on(platform::Forms& forms) {
  return forms.get_int(ui::main_control(forms, main_window::kDynamicGenerationBox), Prop::checked) == 1;
}

bool patch_page_source(platform::Forms& forms, PageMode mode, const PagePatcher& patcher) {
  const std::optional<PageLines> lines = read_page_lines(forms);
  if (!lines) return false;  // the information pane names the character
  // The patcher gets the same lines the patch is then written against. An empty PagePatcher throws
  // std::bad_function_call here, before anything is written.
  return write_page_patch(forms, *lines, patcher(*lines, mode));
}

void sync_page_source(platform::Forms& forms, const PagePatcher& patcher) {
  if (!dynamic_generation_on(forms)) return;
  if (page_source_is_empty(forms)) {
    regenerate_page_and_preview(forms);
    return;
  }
  // A false result skips the refresh, so the preview isn't redone for a page that did not take the
  // patch.
  if (patch_page_source(forms, state().page_mode, patcher)) refresh_live_preview_aside(forms);
}

}  // namespace corvane::designer
