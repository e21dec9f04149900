#include "editors/js_hints.h"

namespace corvane::editors {
namespace {

// The bytes of the blanks (half- and full-width) that open a UTF-8 text.
int leading_blank_bytes(std::string_view utf8_text) {
  size_t i = 0;
  while (true) {
    if (utf8_text.substr(i, 1) == " ") {
      i += 1;
    } else if (utf8_text.substr(i, 3) == "\xE3\x80\x80") {
      i += 3;
    } else {
      return static_cast<int>(i);
    }
  }
}

// After a backspace on a line without ".": the words starting with the
// line's text. The range starts after the line's leading blanks, so an
// accepted word keeps the indentation.
void show_word_hints_by_prefix(EditorHintState& s, const HintCharInput& in, const CandidateList& objects,
                               HintView& view) {
  view.clear_list();
  s.anchor.anchor_offset = leading_blank_bytes(in.before_caret_utf8);
  run_prefix_listing(objects.words(), trim_spaces(in.before_caret), view, kHintPicture);
  s.hint_mode = HintMode::object_words;
}

// After a backspace behind a ".": the member words starting with what
// stands after the last ".".
void show_member_hints_by_prefix(EditorHintState& s, const HintCharInput& in, const CandidateList& members,
                                 HintView& view) {
  view.clear_list();
  const Text prefix = text_after_last(trim_spaces(in.before_caret), ".");
  s.anchor.anchor_offset = utf8_offset_of_last(in.before_caret_utf8, ".");
  run_prefix_listing(members.words(), prefix, view, kHintPicture);
  s.hint_mode = HintMode::backspace_attribute;
}

HintOutcome backspace(EditorHintState& s, const HintCharInput& in, const ScriptWords& words, HintView& view) {
  if (!begin_backspace_listing(s, in, view)) return {};
  if (search_text_backward(in.before_caret, ".") < 0) show_word_hints_by_prefix(s, in, words.objects, view);
  else show_member_hints_by_prefix(s, in, words.members, view);
  view.place_list(0);
  view.place_palette();
  return recorded_step();
}

}  // namespace

HintOutcome js_editor_char(EditorHintState& s, const HintCharInput& in, const ScriptWords& words, HintView& view) {
  note_last_blank(s, in);
  if (in.code == 8) return backspace(s, in, words, view);
  if (is_hint_letter(in.code)) {
    view.place_list(3);
    return scan_typed_letter(s, in, words.objects, view);
  }
  if (in.code != ':') return {};
  if (auto out = colon_colour_or_path(s, in, view)) return *out;
  // Any other name: the list moves beside the caret, as it stands.
  s.palette_insert_pos = in.caret;
  view.place_list(3);
  return recorded_step();
}

std::optional<EditorSpan> accept_js_hint(EditorHintState& s, bool record_holds) {
  const EditorSpan recorded_range{s.anchor.line_start + s.anchor.anchor_offset, s.anchor.caret_pos};
  if (s.hint_mode == HintMode::backspace_attribute) return finish_acceptance(s, record_holds, recorded_range);
  s.anchor.blank_offset = 0;
  if (s.hint_mode == HintMode::object_words) return finish_acceptance(s, record_holds, recorded_range);
  return finish_acceptance(s, record_holds, typed_letters_span(s));
}

}  // namespace corvane::editors
