#include "editors/hint_controls.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/colour.h"
#include "editors/editor_setup.h"
#include "editors/hint_editors.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "ui/controls.h"

namespace corvane::editors {
namespace {

using platform::CodeEditor;
using platform::Forms;
using platform::Prop;

// The editor's bytes of the character with this code (8, a backspace, none).
int utf8_size_of(int code) {
  if (code == 8) return 0;
  if (code < 0x80) return 1;
  const char gb_char[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  const auto u = transcode_bytes(std::string_view(gb_char, 2), "GB2312", "UTF-8");
  return u ? static_cast<int>(u->size()) : 1;
}

// The list and the palette beside an editor. A placed control goes just
// below the caret's line, left-aligned with the caret, and stays inside
// the editor's area: where there is no room below it goes above the line.
// A step may hide and show a control several times over; only where it
// ends up counts, so it is shown or hidden once, by show_as_stepped: a list
// that stays shown is neither hidden nor shown again (each show has the
// window system asked where the pointer is and the list's items laid out).
class ControlsView : public HintView {
 public:
  ControlsView(Forms& f, const HintEditorControls& c, platform::EditorPoint caret, int line_height)
      : f_(f), c_(c), caret_(caret), line_height_(line_height) {}

  void clear_list() override { f_.clear_items(c_.list); }
  void add_to_list(const Text& item, int picture) override { f_.add_item(c_.list, item, picture); }
  int list_count() const override { return f_.get_int(c_.list, Prop::item_count); }
  void show_list(bool visible) override { list_visible_ = visible; }
  void place_list(int extra_x) override { place(c_.list, extra_x, true); }
  void show_palette(bool visible) override { palette_visible_ = visible; }
  void place_palette() override { place(c_.palette, 0, true); }
  void follow_caret_with_palette_top() override { place(c_.palette, 0, false); }

  // Shows or hides the list and the palette as the step left them; a list
  // with no item is never left on screen, whatever the step did with it.
  void show_as_stepped() {
    if (list_count() == 0 && (list_visible_.value_or(false) || f_.get_bool(c_.list, Prop::visible)))
      list_visible_ = false;
    if (list_visible_) ui::set_visible(f_, c_.list, *list_visible_);
    if (palette_visible_) ui::set_visible(f_, c_.palette, *palette_visible_);
    list_visible_ = palette_visible_ = std::nullopt;
  }

 private:
  void place(ComponentRef ref, int extra_x, bool move_left) {
    // The caret in the coordinates of the control's parent.
    const auto screen = f_.to_screen(c_.editor, caret_.x, caret_.y);
    const auto inside = f_.from_screen(ref, screen.x, screen.y);
    const int x = f_.get_int(ref, Prop::left) + inside.x;
    const int y = f_.get_int(ref, Prop::top) + inside.y;
    const int width = f_.get_int(ref, Prop::width), height = f_.get_int(ref, Prop::height);
    const int area_left = f_.get_int(c_.editor, Prop::left);
    const int area_right = area_left + f_.get_int(c_.editor, Prop::width);
    const int area_top = f_.get_int(c_.editor, Prop::top);
    const int area_bottom = area_top + f_.get_int(c_.editor, Prop::height);
    int top = y + line_height_;
    if (top + height > area_bottom && y - height >= area_top) top = y - height;
    f_.set_int(ref, Prop::top, top);
    if (!move_left) return;
    int left = x + extra_x;
    if (left + width > area_right) left = std::max(area_left, area_right - width);
    f_.set_int(ref, Prop::left, left);
  }

  Forms& f_;
  const HintEditorControls& c_;
  platform::EditorPoint caret_;
  int line_height_;
  std::optional<bool> list_visible_, palette_visible_;
};

// The path insertion: the chosen file's path, in double quotes and followed
// by `suffix`, goes in at the caret, which stands behind it then, so that
// typing goes on after it; a cancelled dialog inserts nothing. A stylesheet
// takes a path as url("..."), which its properties need; a tag attribute
// and a script take the quoted path.
void insert_path(Forms& f, const HintEditorControls& c, const Text& suffix) {
  const ComponentRef dialog = ui::main_control(f, main_window::kFilePathDialog);
  f.set_text(dialog, Prop::title, GB("请选择：您要添加的媒体文件！"));
  if (!f.run_file_dialog(dialog, false)) return;
  Text quoted = "\"" + f.get_text(dialog, Prop::file_name) + "\"";
  if (hint_editor_steps(c.which)->path_as_url) quoted = "url(" + quoted + ")";
  const auto path = transcode_bytes(quoted + suffix, "GB2312", "UTF-8");
  if (CodeEditor* e = f.editor(c.editor); e && path) e->add_text(*path);
}

// The list and the palette hidden, the list emptied, the state afresh: the
// next letter starts a new sequence.
void end_hints(Forms& f, const HintEditorControls& c) {
  ui::set_visible(f, c.list, false);
  f.clear_items(c.list);
  ui::set_visible(f, c.palette, false);
  hint_state().of(c.which) = EditorHintState{};
}

}  // namespace

std::optional<Dialect> hint_editor_named(std::string_view editor_name) {
  for (Dialect d : kHintDialects)
    if (main_window::dialect_controls(d).editor == editor_name) return d;
  return std::nullopt;
}

HintEditorControls hint_controls_of(Forms& f, Dialect which) {
  const main_window::DialectControls& n = main_window::dialect_controls(which);
  return {which, ui::main_control(f, n.editor), ui::main_control(f, n.hint_list), ui::main_control(f, n.palette)};
}

void on_hint_editor_char(Forms& f, const HintEditorControls& c, int code, const CharStep& step) {
  CodeEditor* e = f.editor(c.editor);
  if (!e) return;
  const platform::EditorPoint caret_point = e->caret_point();
  ProgramState& s = state();
  if (!s.syntax_hints_enabled) return;
  // Only the caret's line is read, never the whole text.
  HintCharInput in;
  in.code = code;
  in.caret = e->caret();
  const int line = e->line_from_position(in.caret);
  in.line_start = e->position_from_line(line);
  // The line is read once and converted once, in two parts split at the
  // caret (always a character's start): a key at the end of a long line
  // costs one pass over it.
  const std::string line_utf8 = e->line_text(line);
  const size_t column = std::min(static_cast<size_t>(std::max(in.caret - in.line_start, 0)), line_utf8.size());
  in.before_caret_utf8 = line_utf8.substr(0, column);
  const auto before = transcode_bytes(in.before_caret_utf8, "UTF-8", "GB2312");
  const auto after = transcode_bytes(std::string_view(line_utf8).substr(column), "UTF-8", "GB2312");
  in.before_caret = before.value_or(Text());
  in.caret_line = before && after ? *before + *after : Text();
  EditorHintState& hs = hint_state().of(c.which);
  check_hint_record(hs, code, in.caret, e->length());
  hs.line = line;
  // A character typed over a selection replaces text no step foresees.
  if (code != 8 && e->selection_start() != e->selection_end()) return;
  ControlsView view(f, c, caret_point, e->line_height());
  const HintOutcome out = step(hs, in, view);
  view.show_as_stepped();
  // The path follows the typed character ("=" or ":"): it is asked for
  // once the character stands in the editor (on_hint_editor_updated).
  if (out.insert_path) hs.path_suffix_due = out.path_suffix;
  if (!out.recorded) return;
  const int typed = utf8_size_of(code);
  stamp_hint_record(hs, e->caret() + typed, e->length() + typed);
}

void accept_hint(Forms& f, const HintEditorControls& c, int index, const AcceptStep& accept) {
  CodeEditor* e = f.editor(c.editor);
  if (!state().syntax_hints_enabled || index < 0 || !e) return;
  EditorHintState& hs = hint_state().of(c.which);
  const Text item = f.item_text(c.list, index);
  const auto span = accept(hs, hint_record_holds(hs, e->caret(), e->length()));
  f.set_focus(c.editor);
  const auto text = transcode_bytes(item, "GB2312", "UTF-8");
  if (span && text) {
    e->set_selection(span->start, span->end);
    e->replace_selection(*text);
  }
  ui::set_visible(f, c.list, false);
  f.clear_items(c.list);
}

void hide_hints(Forms& f, const HintEditorControls& c) {
  if (!state().syntax_hints_enabled) return;
  end_hints(f, c);
}

void on_hint_editor_updated(Forms& f, const HintEditorControls& c, int update) {
  EditorHintState& hs = hint_state().of(c.which);
  if (hs.path_suffix_due) {
    const Text suffix = *std::exchange(hs.path_suffix_due, std::nullopt);
    if (update & platform::kEditorTyped) insert_path(f, c, suffix);
    return;
  }
  if (hs.line < 0) return;  // nothing begun since the last end
  const bool untyped = (update & platform::kEditorTextChanged) && !(update & platform::kEditorTyped);
  const CodeEditor* e = f.editor(c.editor);
  if (untyped || !e || e->line_from_position(e->caret()) != hs.line) end_hints(f, c);
}

void pick_colour(Forms& f, const HintEditorControls& c, const PaletteLabels& labels, int rgb, const PickStep& pick) {
  CodeEditor* e = f.editor(c.editor);
  if (!state().syntax_hints_enabled || !e) return;
  const auto parts = colour_parts_hex(rgb);
  f.set_text(labels.red, Prop::caption, GB("红") + parts[0]);
  f.set_text(labels.green, Prop::caption, GB("绿") + parts[1]);
  f.set_text(labels.blue, Prop::caption, GB("蓝") + parts[2]);
  f.set_text(labels.combined, Prop::caption, colour_text(rgb));
  EditorHintState& hs = hint_state().of(c.which);
  if (const auto write = pick(hs, hint_record_holds(hs, e->caret(), e->length()))) {
    if (write->span) {
      e->set_selection(write->span->start, write->span->end);
    } else if (const int caret = e->caret();
               e->selection_start() == e->selection_end() && caret > 0 && e->text_range(caret - 1, caret) == "#") {
      // A "#" typed before the pick is the colour's own: written over, so
      // it stands once.
      e->set_selection(caret - 1, caret);
    }
    e->replace_selection(write->prefix + f.get_text(labels.combined, Prop::caption) + write->suffix);
  }
  ui::set_visible(f, c.palette, false);
  // The keys typed next go on into the editor.
  f.set_focus(c.editor);
}

}  // namespace corvane::editors
