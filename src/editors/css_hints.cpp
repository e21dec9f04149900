#include "editors/css_hints.h"

#include <algorithm>

#include "editors/hint_tables.h"

namespace corvane::editors {
namespace {

// After a backspace in a property name: the names starting with the word
// after the last ";" (or the line's start).
void show_property_hints_by_prefix(EditorHintState& s, const HintCharInput& in, const CandidateList& property_names,
                                   HintView& view) {
  view.clear_list();
  Text prefix = text_after_last(trim_spaces(in.before_caret), ";");
  // The range starts after the last ";" or blank, whichever is later.
  s.anchor.anchor_offset =
      std::max({utf8_offset_of_last(in.before_caret_utf8, ";"), utf8_offset_of_last(in.before_caret_utf8, " "), 0});
  if (holds(prefix, " ")) prefix = trim_spaces(prefix);
  run_prefix_listing(property_names.words(), prefix, view, kHintPicture);
  s.hint_mode = HintMode::backspace_attribute;
}

// After a backspace in a value: the values of the property before the ":"
// that start with what stands after it; behind a "#" the palette.
void show_value_hints_by_prefix(EditorHintState& s, const HintCharInput& in, HintView& view) {
  view.clear_list();
  Text property, prefix;
  if (holds(in.before_caret, ";")) {
    const Text t = text_after_last(in.before_caret, ";");
    const int first_colon = search_text(t, ":");
    property = t.substr(0, static_cast<size_t>(std::max(first_colon - 1, 0)));
    prefix = text_after_last(t, ":");
  } else {
    const int colon = search_text_backward(in.before_caret, ":");
    property = in.before_caret.substr(0, static_cast<size_t>(colon - 1));
    prefix = in.before_caret.substr(static_cast<size_t>(colon));
  }
  s.anchor.anchor_offset = utf8_offset_of_last(in.before_caret_utf8, ":");
  view.show_palette(prefix.starts_with('#'));
  for (const std::vector<Text>* items : css_value_hint_table().rows(trim_spaces(property)))
    run_prefix_listing(*items, prefix, view, kValuePicture);
  s.hint_mode = HintMode::backspace_value;
}

HintOutcome backspace(EditorHintState& s, const HintCharInput& in, const CandidateList& property_names,
                      HintView& view) {
  if (!begin_backspace_listing(s, in, view)) return {};
  if (search_text_backward(in.before_caret, ":") > search_text_backward(in.before_caret, ";"))
    show_value_hints_by_prefix(s, in, view);
  else show_property_hints_by_prefix(s, in, property_names, view);
  view.place_list(0);
  view.place_palette();
  s.palette_insert_pos = in.caret;
  run_refilter(s, property_names, view, kHintPicture);
  return recorded_step();
}

// The property named before a ":" about to be typed: the text before the
// caret after its last ";", trimmed; without a ";" the word after the last
// blank.
Text property_before_colon(std::string_view before_caret) {
  if (holds(before_caret, ";")) return trim_spaces(text_after_last(before_caret, ";"));
  return text_after_last(before_caret, " ");
}

// The ":" behind any other property: all its values. An accepted value
// goes in right behind the ":".
HintOutcome show_values_of_property(EditorHintState& s, const HintCharInput& in, HintView& view) {
  view.clear_list();
  if (const std::vector<Text>* items = css_value_hint_table().first_row(property_before_colon(in.before_caret))) {
    for (const Text& item : *items) view.add_to_list(item, kValuePicture);
    if (!items->empty()) view.show_list(true);
  }
  s.palette_insert_pos = in.caret;
  view.place_list(0);
  s.hint_mode = HintMode::backspace_value;
  s.anchor.line_start = in.line_start;
  s.anchor.anchor_offset = in.caret - in.line_start + 1;
  s.anchor.caret_pos = in.caret + 1;
  return recorded_step();
}

}  // namespace

HintOutcome css_editor_char(EditorHintState& s, const HintCharInput& in, const CandidateList& property_names,
                            HintView& view) {
  note_last_blank(s, in);
  if (in.code == 8) return backspace(s, in, property_names, view);
  if (is_hint_letter(in.code)) {
    view.place_list(3);
    return scan_typed_letter(s, in, property_names, view);
  }
  if (in.code != ':') return {};
  if (auto out = colon_colour_or_path(s, in, view)) {
    if (!out->insert_path) view.show_list(false);
    return *out;
  }
  return show_values_of_property(s, in, view);
}

std::optional<EditorSpan> accept_css_hint(EditorHintState& s, bool record_holds) {
  const EditorSpan recorded_range{s.anchor.line_start + s.anchor.anchor_offset, s.anchor.caret_pos};
  if (s.hint_mode == HintMode::backspace_value) return finish_acceptance(s, record_holds, recorded_range);
  s.anchor.blank_offset = 0;
  if (s.hint_mode == HintMode::backspace_attribute) return finish_acceptance(s, record_holds, recorded_range);
  return finish_acceptance(s, record_holds, typed_letters_span(s));
}

std::optional<ColourWrite> css_palette_write(EditorHintState& s, bool record_holds) {
  ColourWrite write{std::nullopt, false, ";", {}};
  if (record_holds && s.hint_mode == HintMode::backspace_value) {
    write.span = EditorSpan{s.anchor.line_start + s.anchor.anchor_offset, s.anchor.caret_pos};
    write.focus_editor = true;
  }
  s.anchor.blank_offset = 0;
  s.typed_count = 0;
  s.recorded = false;
  return write;
}

std::optional<ColourWrite> js_palette_write(EditorHintState& s, bool record_holds) {
  std::optional<ColourWrite> write = css_palette_write(s, record_holds);
  // In a script a colour is a string.
  write->prefix = "\"";
  write->suffix = "\";";
  return write;
}

}  // namespace corvane::editors
