#include "editors/html_hints.h"

#include <algorithm>

#include "editors/hint_tables.h"

namespace corvane::editors {
namespace {

bool is_letter(int code) { return code >= 'a' && code <= 'z'; }

// The outcome of a step that recorded positions; `path`: the path
// insertion follows.
HintOutcome recorded(bool path = false) {
  HintOutcome out;
  out.recorded = true;
  out.insert_path = path;
  return out;
}

// The tag of `text`: the text after its last "<", trimmed, cut before its
// first blank.
Text tag_of(std::string_view text) {
  const Text tag = trim_spaces(text_after_last(text, "<"));
  const int blank = search_text(tag, " ");
  return blank > 0 ? tag.substr(0, static_cast<size_t>(blank - 1)) : tag;
}

// The letters "a" to "z" that end `text`: the initials being typed.
std::string_view trailing_letters(std::string_view text) {
  size_t start = text.size();
  while (start > 0 && is_letter(static_cast<unsigned char>(text[start - 1]))) --start;
  return text.substr(start);
}

// Whether the caret stands among a tag's attributes: a blank after the
// tag's "<".
bool among_attributes(std::string_view before_caret) {
  return search_text_backward(before_caret, " ") > search_text_backward(before_caret, "<");
}

// The tag's attributes whose initials the letters fit, each once; the list
// is shown exactly when it has items.
void show_attributes_by_initials(std::string_view tag, std::string_view letters, HintView& view) {
  view.clear_list();
  std::vector<Text> attributes;
  for (const std::vector<Text>* items : html_attribute_hint_table().rows(tag))
    for (const Text& item : *items)
      if (std::find(attributes.begin(), attributes.end(), item) == attributes.end()) attributes.push_back(item);
  const CandidateList list(std::move(attributes));
  append_found(view, list.words(), words_by_initials(list, letters), kHintPicture);
  view.show_list(view.list_count() > 0);
}

// The attributes of the tag named in `text`, from the first row of the
// table that has it; the list is shown exactly when it has items.
void show_attributes_of_tag(std::string_view text, HintView& view) {
  view.clear_list();
  if (const std::vector<Text>* items = html_attribute_hint_table().first_row(tag_of(text)))
    for (const Text& item : *items) view.add_to_list(item, kHintPicture);
  view.show_list(view.list_count() > 0);
}

// After a backspace in a tag name: the tag names starting with what stands
// after the tag's "<" (or "</").
void show_tag_hints_by_prefix(EditorHintState& s, const HintCharInput& in, std::string_view t,
                              const CandidateList& tag_names, HintView& view) {
  const Text u = trim_spaces(t);
  view.clear_list();
  if (u == "<") {
    // Nothing typed after the "<" any more: nothing to offer.
    view.show_list(false);
    s.hint_mode = HintMode::backspace_tag;
    return;
  }
  // The name starts after the last "<", or after a "/" behind it: a "/"
  // earlier on the line (a closing tag before this one) is not this tag's.
  const int lt = search_text_backward(u, "<");
  const int slash = search_text_backward(u, "/");
  const char* mark = slash > lt ? "/" : "<";
  s.anchor.anchor_offset = utf8_offset_of_last(in.before_caret_utf8, mark);
  run_prefix_listing(tag_names.words(), text_after_last(u, mark), view, kPrefixPicture);
  s.hint_mode = HintMode::backspace_tag;
}

// After a backspace among attributes: the tag's attributes starting with
// the word before the caret; behind a "#" the palette instead.
void show_attribute_hints_by_prefix(EditorHintState& s, const HintCharInput& in, HintView& view) {
  view.clear_list();
  const Text t = trim_leading_spaces(in.before_caret);
  const Text word = text_after_last(t, " ");
  if (holds(word, "#")) {
    s.anchor.anchor_offset = utf8_offset_of_last(in.before_caret_utf8, "#");
    s.anchor_at_colour = true;
    view.show_palette(true);
    s.hint_mode = HintMode::backspace_attribute;
    return;
  }
  s.anchor.anchor_offset = utf8_offset_of_last(in.before_caret_utf8, " ");
  s.hint_mode = HintMode::backspace_attribute;
  // Initials still standing narrow the attributes by their initials.
  if (const std::string_view letters = trailing_letters(word); !letters.empty() && letters == word) {
    show_attributes_by_initials(tag_of(t), letters, view);
    return;
  }
  for (const std::vector<Text>* items : html_attribute_hint_table().rows(tag_of(t))) {
    for (const Text& item : *items) {
      if (std::string_view(item).substr(0, word.size()) != word) continue;
      view.add_to_list(item, kHintPicture);
      view.show_list(true);
    }
    if (view.list_count() == 0) view.show_list(false);
  }
  s.hint_mode = HintMode::backspace_attribute;
}

HintOutcome backspace(EditorHintState& s, const HintCharInput& in, const CandidateList& tag_names, HintView& view) {
  if (!begin_backspace_listing(s, in, view)) return {};
  s.anchor_at_colour = false;
  const Text t = trim_leading_spaces(in.before_caret);
  if (search_text_backward(t, "<") > search_text_backward(t, " ")) show_tag_hints_by_prefix(s, in, t, tag_names, view);
  else show_attribute_hints_by_prefix(s, in, view);
  view.place_list(0);
  s.palette_insert_pos = in.caret;
  view.place_palette();
  // The palette stays only where a colour stands before the caret: its
  // recorded place behind an "=" has moved with the backspace.
  if (!s.anchor_at_colour) view.show_palette(false);
  // A tag name's list follows the initials that still stand after its "<";
  // among attributes the tag names do not belong.
  if (!among_attributes(t)) {
    const std::string_view letters = trailing_letters(t);
    append_found(view, tag_names.words(), words_by_initials(tag_names, letters), kHintPicture);
  }
  return recorded();
}

}  // namespace

HintOutcome html_editor_char(EditorHintState& s, const HintCharInput& in, const CandidateList& tag_names,
                             HintView& view) {
  if (in.code == 8) return backspace(s, in, tag_names, view);
  if (!holds(in.caret_line, "<") || !holds(in.caret_line, ">") || !holds(in.before_caret, "<")) return {};
  if (in.code == ' ') {
    show_attributes_of_tag(in.before_caret, view);
    s.hint_mode = HintMode::tag_attributes;
    s.anchor.blank_offset = search_text_backward(in.before_caret, " ");
    s.attr_insert_pos = in.caret;
    view.place_list(0);
    view.follow_caret_with_palette_top();
    return recorded();
  }
  // A "#" typed right behind the "=" that showed the palette: the colour
  // picked next is written over it, so it stands once.
  if (in.code == '#' && s.recorded && in.caret == s.palette_insert_pos + 1 && !in.before_caret.empty() &&
      in.before_caret.back() == '=' && holds(text_after_last(in.before_caret, " "), GB("颜色"))) {
    s.hint_mode = HintMode::backspace_attribute;
    s.anchor.line_start = in.line_start;
    s.anchor.anchor_offset = static_cast<int>(in.before_caret_utf8.size()) + 1;  // the "#", from 1
    s.anchor.caret_pos = in.caret + 1;
    s.anchor_at_colour = true;
    return recorded();
  }
  if (in.code == '=') {
    const Text word = text_after_last(in.before_caret, " ");
    if (holds(word, GB("颜色"))) {
      view.show_palette(true);
      s.palette_insert_pos = in.caret;
      view.place_palette();
      return recorded();
    }
    if (holds(word, GB("路径")) || holds(word, GB("背景图片"))) {
      s.palette_insert_pos = in.caret;
      return recorded(true);
    }
    return {};
  }
  if (!is_letter(in.code)) return {};
  view.place_list(0);
  view.follow_caret_with_palette_top();
  ++s.typed_count;
  view.clear_list();
  s.hint_mode = HintMode::letters;
  show_attributes_of_tag(in.caret_line, view);
  // The letters' range starts after the tag's "<", or among its attributes
  // after the last blank: only the word being typed is replaced.
  s.tag_range_start = in.line_start + std::max(utf8_offset_of_last(in.before_caret_utf8, "<"),
                                               utf8_offset_of_last(in.before_caret_utf8, " "));
  s.tag_range_end = in.caret;
  s.typed_initials.push_back(Text(1, static_cast<char>(in.code)));
  if (among_attributes(in.before_caret)) {
    // Among a tag's attributes the letters typed there narrow its attributes.
    const Text letters = Text(trailing_letters(in.before_caret)) + static_cast<char>(in.code);
    show_attributes_by_initials(tag_of(in.before_caret), letters, view);
    return recorded();
  }
  run_initials_scan(s, tag_names, view, kHintPicture);
  view.show_list(view.list_count() > 0);
  return recorded();
}

std::optional<EditorSpan> accept_html_hint(EditorHintState& s, bool record_holds) {
  if (s.anchor.anchor_offset == -1) s.anchor.anchor_offset = 0;
  const int from = s.anchor.line_start + s.anchor.anchor_offset;
  std::optional<EditorSpan> span;
  if (s.hint_mode == HintMode::backspace_tag) {
    span = EditorSpan{from, s.anchor.caret_pos};
    s.anchor.blank_offset = 0;
    s.typed_count = 0;
  } else if (s.hint_mode == HintMode::backspace_attribute) {
    span = EditorSpan{from, s.anchor.caret_pos};
  } else if (s.hint_mode == HintMode::tag_attributes) {
    span = EditorSpan{s.attr_insert_pos + 1, s.attr_insert_pos + 1};
    s.hint_mode = HintMode::letters;
  } else {
    span = EditorSpan{s.tag_range_start, s.tag_range_end + 1};
    s.typed_count = 0;
  }
  s.typed_initials.clear();
  s.recorded = false;  // the record is used up
  if (!record_holds) return std::nullopt;
  return span;
}

std::optional<ColourWrite> html_palette_write(EditorHintState& s, bool record_holds) {
  s.typed_count = 0;
  s.recorded = false;
  if (!record_holds) return std::nullopt;
  if (s.hint_mode == HintMode::backspace_attribute && s.anchor_at_colour)
    return ColourWrite{EditorSpan{s.anchor.line_start + s.anchor.anchor_offset - 1, s.anchor.caret_pos}, true, {}, {}};
  return ColourWrite{EditorSpan{s.palette_insert_pos + 1, s.palette_insert_pos + 1}, false, {}, {}};
}

}  // namespace corvane::editors
