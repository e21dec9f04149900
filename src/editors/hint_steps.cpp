/*
 * Carries typed letters and recorded positions from one character event to the next and fills the
 * hint list from them. The order matters: check_hint_record drops positions the editor no longer
 * matches, a step then records new ones, and stamp_hint_record ties them to the caret and text
 * length. hint_record_holds later compares that stamp with the editor, and finish_acceptance uses
 * the record up.
 */
#include "editors/hint_steps.h"

namespace corvane::editors {

void forget_hint_record(EditorHintState& s) {
  s.hint_mode = HintMode::letters;
  s.anchor = HintAnchor{};
  s.typed_count = 0;
  s.palette_insert_pos = 0;
  s.tag_range_start = s.tag_range_end = s.attr_insert_pos = 0;
  s.anchor_at_colour = false;
  s.recorded = false;
  s.stamp = HintStamp{};
}

void check_hint_record(EditorHintState& s, int code, int caret, int length) {
  bool holds = s.recorded;
  if (holds && code == 8) {
    // The backspace removed what stood just before the recorded caret.
    const int removed = s.stamp.caret - caret;
    // Caret and length must have shrunk by the same number of bytes: from caret 10, length 50 to 7
    // and 47 passes (a three-byte character), while 10 and 47 means text behind the caret went, so
    // the record is dropped.
    holds = removed >= 0 && s.stamp.length - length == removed;
  } else if (holds) {
    holds = hint_record_holds(s, caret, length);
  }
  // Also reached when there was no record, so typed_count restarts at 0 although typed_initials
  // keeps its letters.
  if (!holds) forget_hint_record(s);
}

bool hint_record_holds(const EditorHintState& s, int caret, int length) {
  return s.recorded && s.stamp.caret == caret && s.stamp.length == length;
}

void stamp_hint_record(EditorHintState& s, int caret_after, int length_after) {
  s.recorded = true;
  s.stamp = {caret_after, length_after};
}

void append_found(HintView& view, const std::vector<Text>& words, const std::vector<int>& found, int picture) {
  for (int i : found) view.add_to_list(words[static_cast<size_t>(i)], picture);
  if (!found.empty()) view.show_list(true);
}

void run_initials_scan(EditorHintState& s, const CandidateList& candidates, HintView& view, int picture) {
  const size_t k = s.typed_initials.size();
  if (k > static_cast<size_t>(kMaxInitialLetters) || candidates.empty()) return;
  append_found(view, candidates.words(), scan_initials(candidates, s.typed_initials, s.initial_slots), picture);
  // Counts the whole list rather than this scan's finds, since items added earlier keep it
  // visible.
  if (view.list_count() == 0) view.show_list(false);
}

void run_refilter(const EditorHintState& s, const CandidateList& candidates, HintView& view, int picture) {
  append_found(view, candidates.words(), refilter_initials(candidates, s.typed_initials), picture);
}

void run_prefix_listing(const std::vector<Text>& candidates, std::string_view prefix, HintView& view, int picture) {
  if (candidates.empty()) return;
  const std::vector<int> found = words_with_prefix(candidates, prefix);
  append_found(view, candidates, found, picture);
  if (found.empty()) view.show_list(false);
}

void remove_last_letter(EditorHintState& s) {
  // Guarded separately from the count, because forget_hint_record zeroes the count and leaves the
  // letters.
  if (!s.typed_initials.empty()) s.typed_initials.pop_back();
  if (s.typed_count > 0) --s.typed_count;
}

bool begin_backspace_listing(EditorHintState& s, const HintCharInput& in, HintView& view) {
  remove_last_letter(s);
  if (in.before_caret.empty() || in.before_caret.back() == ' ') {
    view.show_list(false);
    return false;
  }
  s.anchor.line_start = in.line_start;
  s.anchor.caret_pos = in.caret;
  return true;
}

void note_last_blank(EditorHintState& s, const HintCharInput& in) {
  if (const int blank = search_text_backward(in.before_caret, " "); blank > 0) s.anchor.blank_offset = blank;
}

HintOutcome scan_typed_letter(EditorHintState& s, const HintCharInput& in, const CandidateList& candidates,
                              HintView& view) {
  ++s.typed_count;
  view.clear_list();
  s.hint_mode = HintMode::letters;
  s.anchor.line_start = in.line_start;
  s.anchor.anchor_offset = in.caret;  // where the letter goes
  s.typed_initials.push_back(Text(1, static_cast<char>(in.code)));
  run_initials_scan(s, candidates, view, kHintPicture);
  return recorded_step();
}

std::optional<HintOutcome> colon_colour_or_path(EditorHintState& s, const HintCharInput& in, HintView& view) {
  const Text name = text_after_last(in.before_caret, ";");
  // Colour is tested first and matches anywhere in the name; a path name must match whole, so
  // "宽度:1;路径" qualifies but a blank after the ";" prevents it.
  if (holds(name, GB("颜色"))) {
    view.show_palette(true);
    s.palette_insert_pos = in.caret;
    view.place_palette();
    return recorded_step();
  }
  if (name == GB("路径") || name == GB("背景图片") || name == GB("图片地址") || name == GB("地址")) {
    s.palette_insert_pos = in.caret;
    return recorded_step(true);
  }
  return std::nullopt;
}

EditorSpan typed_letters_span(const EditorHintState& s) {
  // Letters "ab" typed at 5 and 6 leave anchor_offset 6 and typed_count 2, giving 5 to 7; each
  // letter is one byte.
  return {s.anchor.anchor_offset - (s.typed_count - 1), s.anchor.anchor_offset + 1};
}

// A `span` taken from typed_letters_span has to be computed before the call, as typed_count is
// zeroed here. The letters go even when the record no longer holds.
std::optional<EditorSpan> finish_acceptance(EditorHintState& s, bool record_holds, EditorSpan span) {
  s.typed_count = 0;
  s.typed_initials.clear();
  s.recorded = false;
  if (!record_holds) return std::nullopt;
  return span;
}

HintOutcome recorded_step(bool path) {
  HintOutcome out;
  out.recorded = true;
  out.insert_path = path;
  if (path) out.path_suffix = ";";
  return out;
}

Text text_after_last(std::string_view text, std::string_view mark) {
  const int at = search_text_backward(text, mark);
  // `at` is 1-based: in "a;bc" the ";" is at 2, so the cut starts at index 2.
  return Text(at > 0 ? text.substr(static_cast<size_t>(at - 1) + mark.size()) : text);
}

int utf8_offset_of_last(std::string_view utf8_text, std::string_view mark) {
  return search_utf8_backward(utf8_text, mark);
}

}  // namespace corvane::editors
