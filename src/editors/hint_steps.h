// The syntax-hint machinery shared by the hinting editors: what a character
// handler reads, the view of the controls beside the editor that the steps
// fill and place, the listings (initials scan, refilter, prefix listing),
// and the record that ties a hint state's positions to the editor's text.
//
// Everything here is logic over texts and positions; the editor handlers
// read the editor, build a HintView over the real controls and call these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/initials.h"
#include "common/text.h"
#include "editors/hint_state.h"

namespace corvane::editors {

// Pictures of the hint lists' items.
inline constexpr int kPrefixPicture = 0;
inline constexpr int kHintPicture = 1;
inline constexpr int kValuePicture = 2;  // a CSS property's values

// The hint list and the colour palette beside one editor. Placing is
// relative to the caret as the handler read it before anything else:
// `extra_x` moves the list right by as many pixels.
class HintView {
 public:
  virtual ~HintView() = default;
  virtual void clear_list() = 0;
  virtual void add_to_list(const Text& item, int picture) = 0;
  virtual int list_count() const = 0;
  virtual void show_list(bool visible) = 0;
  virtual void place_list(int extra_x) = 0;
  virtual void show_palette(bool visible) = 0;
  virtual void place_palette() = 0;
  // Only the palette's top follows the caret.
  virtual void follow_caret_with_palette_top() = 0;
};

// What a character handler reads, once, before its step. When the
// character is a backspace the editor has already carried it out; any other
// character is not yet in the text.
struct HintCharInput {
  int code = 0;                   // the character; 8 for a backspace
  int caret = 0;                  // editor position (UTF-8 bytes from 0)
  int line_start = 0;             // position of the start of the caret's line
  Text caret_line;                // the caret's line with its line end, GB2312 ("" when it does not convert)
  Text before_caret;              // the line from its start to the caret, GB2312 ("" likewise)
  std::string before_caret_utf8;  // the same in the editor's own bytes
};

// What the handler does after a step.
struct HintOutcome {
  bool recorded = false;     // the step recorded positions in the hint state
  bool insert_path = false;  // run the path insertion at palette_insert_pos
  Text path_suffix;          // written behind the quoted path (";" in CSS and script)
};

// --- The record --------------------------------------------------------------
// Positions recorded by a step belong to the editor as the step left it
// (the typed character included). An edit or a caret move that the hint
// did not make forgets them, so an accepted item or a picked colour never
// replaces text typed since or a range that has moved.

// Forgets the recorded positions: mode, anchor, letter count, palette
// position and the HTML ranges. The typed letters and the slots stay, so
// the next hint letter continues the same sequence.
void forget_hint_record(EditorHintState& s);
// At a character event, before its step: keeps the record only when the
// editor is as the last step left it (for a backspace: less the one
// character the backspace removed just before the recorded caret).
void check_hint_record(EditorHintState& s, int code, int caret, int length);
// True when an accept or a pick may still use the record.
bool hint_record_holds(const EditorHintState& s, int caret, int length);
// After a step that recorded: the editor once the typed character is in.
void stamp_hint_record(EditorHintState& s, int caret_after, int length_after);

// --- Listings --------------------------------------------------------------------
// Appends the words found to the list and shows it when anything was found.
void append_found(HintView& view, const std::vector<Text>& words, const std::vector<int>& found, int picture);
// The initials scan at a typed letter (already appended to the typed
// letters), appending to the list as it stands. With 1 to 9 letters and a
// non-empty candidate list the list is hidden when it ends up empty.
void run_initials_scan(EditorHintState& s, const CandidateList& candidates, HintView& view, int picture);
// The refilter after a backspace: appends, never empties or hides.
void run_refilter(const EditorHintState& s, const CandidateList& candidates, HintView& view, int picture);
// The prefix listing: appends every candidate starting with `prefix`; when
// candidates were tried and none fits, the list is hidden; with no
// candidates at all it keeps its visibility.
void run_prefix_listing(const std::vector<Text>& candidates, std::string_view prefix, HintView& view, int picture);
// Removes the last typed letter and lowers the letter count (never below 0).
void remove_last_letter(EditorHintState& s);
// The start every editor's backspace shares: removes the last typed letter;
// with nothing or a blank before the caret hides the list and gives false,
// else anchors the listing at the caret's line and gives true.
bool begin_backspace_listing(EditorHintState& s, const HintCharInput& in, HintView& view);

// --- Texts ------------------------------------------------------------------------
// The text after the last `mark` (all of `text` when it has none).
Text text_after_last(std::string_view text, std::string_view mark);
// The 1-based offset of the last `mark` in the editor's UTF-8 text of the
// line before the caret, stepping over whole UTF-8 characters; -1 for none.
int utf8_offset_of_last(std::string_view utf8_text, std::string_view mark);

// An editor range an accepted item or a picked colour replaces.
struct EditorSpan {
  int start = 0;
  int end = 0;
};

// Where a picked colour goes: `span` selected first (nullopt: the selection
// as it is), the editor focused first when `focus_editor`; `suffix` is
// written behind the colour text.
struct ColourWrite {
  std::optional<EditorSpan> span;
  bool focus_editor = false;
  Text suffix;
  Text prefix;  // written before the colour text (the script's opening quote)
};

// --- Steps of the CSS and script editors ------------------------------------------
inline bool is_hint_letter(int code) { return code >= 'a' && code <= 'z'; }
// At every character event: the offset of the last blank before the caret
// (GB2312 bytes, from 1), kept as it was when there is none.
void note_last_blank(EditorHintState& s, const HintCharInput& in);
// A letter: the letters' range ends at the caret (an absolute position),
// the letter joins the typed letters and the scan lists what it finds.
HintOutcome scan_typed_letter(EditorHintState& s, const HintCharInput& in, const CandidateList& candidates,
                              HintView& view);
// The ":" behind a colour name (it contains "颜色") shows the palette, and
// behind a path name ("路径", "背景图片", "图片地址", "地址" as the whole
// text after the last ";") the path insertion follows with ";". Nullopt for
// any other name. The ":" is yet to be typed at the caret.
std::optional<HintOutcome> colon_colour_or_path(EditorHintState& s, const HintCharInput& in, HintView& view);
// The letters' range of the CSS and script editors: the letter count's
// bytes that end with the letter typed last.
EditorSpan typed_letters_span(const EditorHintState& s);
// Ends an acceptance in the CSS and script editors: the typed letters and
// their count are gone (a later item found by initials replaces only the
// letters typed after this one) and the record is used up. `span` when the
// record held, else nullopt.
std::optional<EditorSpan> finish_acceptance(EditorHintState& s, bool record_holds, EditorSpan span);
// What a step that recorded positions returns; `path`: the path insertion
// follows, with ";" behind the quoted path.
HintOutcome recorded_step(bool path = false);

}  // namespace corvane::editors
