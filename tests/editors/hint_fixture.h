// A stand-in for an editor and the controls beside it, for the hint steps'
// logic: a UTF-8 text with a caret that types and deletes as the editor
// does (the step sees a typed character before it goes in, a backspace
// after it was carried out), and a view that records what the steps did.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/css_hints.h"
#include "editors/hint_state.h"
#include "editors/hint_steps.h"
#include "editors/hint_tables.h"
#include "editors/js_hints.h"

namespace corvane::editors::testing {

struct RecordingView : HintView {
  std::vector<Text> items;
  std::vector<int> pictures;
  bool list_visible = false;
  bool palette_visible = false;
  int list_places = 0, palette_places = 0, palette_tops = 0;
  int last_extra_x = 0;

  void clear_list() override { items.clear(), pictures.clear(); }
  void add_to_list(const Text& item, int picture) override {
    items.push_back(item);
    pictures.push_back(picture);
  }
  int list_count() const override { return static_cast<int>(items.size()); }
  void show_list(bool v) override { list_visible = v; }
  void place_list(int extra_x) override { ++list_places, last_extra_x = extra_x; }
  void show_palette(bool v) override { palette_visible = v; }
  void place_palette() override { ++palette_places; }
  void follow_caret_with_palette_top() override { ++palette_tops; }
  // The items as UTF-8, for readable expectations.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (const Text& t : items) out.push_back(utf8(t));
    return out;
  }
};

using Step = HintOutcome (*)(EditorHintState&, const HintCharInput&, const CandidateList&, HintView&);

// The editor: UTF-8 text (lines end in CR LF) and a caret.
class FakeEditor {
 public:
  FakeEditor(Step step, const CandidateList& candidates) : step_(step), candidates_(candidates) {}

  // Sets the text; "|" marks the caret (and is removed).
  void set(std::string text) {
    caret_ = static_cast<int>(text.find('|'));
    text.erase(static_cast<size_t>(caret_), 1);
    text_ = text;
  }
  std::string text() const { return text_; }
  int caret() const { return caret_; }
  void move_caret(int to) { caret_ = to; }

  // Types each character of the UTF-8 text: the step runs before it goes in.
  HintOutcome type(std::string_view chars) {
    HintOutcome last;
    for (size_t i = 0; i < chars.size();) {
      const size_t n = char_size(chars, i);
      const std::string ch(chars.substr(i, n));
      const Text gb_ch = gb(ch);
      const int code = gb_ch.size() == 2
                           ? static_cast<unsigned char>(gb_ch[0]) * 256 + static_cast<unsigned char>(gb_ch[1])
                           : static_cast<unsigned char>(ch[0]);
      last = run(code);
      text_.insert(static_cast<size_t>(caret_), ch);
      caret_ += static_cast<int>(n);
      if (last.recorded) stamp_hint_record(state, caret_, length());
      i += n;
    }
    return last;
  }
  // A backspace: the character before the caret goes first, then the step.
  HintOutcome backspace() {
    int start = caret_ - 1;
    while (start > 0 && (static_cast<unsigned char>(text_[static_cast<size_t>(start)]) & 0xC0) == 0x80) --start;
    text_.erase(static_cast<size_t>(start), static_cast<size_t>(caret_ - start));
    caret_ = start;
    HintOutcome out = run(8);
    if (out.recorded) stamp_hint_record(state, caret_, length());
    return out;
  }
  // Replaces a span by a UTF-8 text, as accepting or picking does.
  void replace(EditorSpan span, std::string_view with) {
    text_.replace(static_cast<size_t>(span.start), static_cast<size_t>(span.end - span.start), with);
    caret_ = span.start + static_cast<int>(with.size());
  }
  int length() const { return static_cast<int>(text_.size()); }
  bool record_holds() const { return hint_record_holds(state, caret_, length()); }

  EditorHintState state;
  RecordingView view;

 private:
  static size_t char_size(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  }
  HintOutcome run(int code) {
    check_hint_record(state, code, caret_, length());
    const size_t line_start = text_.rfind('\n', caret_ > 0 ? static_cast<size_t>(caret_ - 1) : 0);
    HintCharInput in;
    in.code = code;
    in.caret = caret_;
    in.line_start = line_start == std::string::npos || caret_ == 0 ? 0 : static_cast<int>(line_start + 1);
    size_t line_end = text_.find('\n', static_cast<size_t>(caret_));
    line_end = line_end == std::string::npos ? text_.size() : line_end + 1;
    in.caret_line = gb(text_.substr(static_cast<size_t>(in.line_start), line_end - static_cast<size_t>(in.line_start)));
    in.before_caret_utf8 =
        text_.substr(static_cast<size_t>(in.line_start), static_cast<size_t>(caret_ - in.line_start));
    in.before_caret = gb(in.before_caret_utf8);
    return step_(state, in, candidates_, view);
  }

  Step step_;
  const CandidateList& candidates_;
  std::string text_;
  int caret_ = 0;
};

// The word lists the CSS and script editors hint from, filled once as the
// program fills them.
inline const CandidateList& css_property_names() {
  static const CandidateList names = [] {
    CandidateList p;
    fill_css_property_names(p);
    return p;
  }();
  return names;
}

inline const HintState& script_words() {
  static const HintState p = [] {
    HintState s;
    fill_script_words(s.js_object_words, s.js_member_words);
    return s;
  }();
  return p;
}

// The script editor's step over the object words it is given and the
// member words of the program.
inline HintOutcome script_step(EditorHintState& s, const HintCharInput& in, const CandidateList& objects,
                               HintView& view) {
  return js_editor_char(s, in, ScriptWords{objects, script_words().js_member_words}, view);
}

}  // namespace corvane::editors::testing
