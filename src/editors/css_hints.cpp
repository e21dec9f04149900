#include "editors/css_hints.h"

namespace corvane::editors {

std::optional<ColourWrite> css_palette_write(EditorHintState& s, bool record_holds) {
  ColourWrite write{std::nullopt, false, ";"};
  if (record_holds && s.hint_mode == mode::backspace_value()) {
    write.span = EditorSpan{s.anchor.line_start + s.anchor.anchor_offset, s.anchor.caret_pos};
    write.focus_editor = true;
  }
  s.anchor.blank_offset = 0;
  s.typed_count = 0;
  s.recorded = false;
  return write;
}

}  // namespace corvane::editors
