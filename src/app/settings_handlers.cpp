/*
 * Carries settings between three places: the settings file, the controls of the settings window
 * and the live colours of the main window. Opening the window fills its controls from the file;
 * choosing or cancelling a colour changes the swatch and repaints the main window at once; the
 * save buttons read the controls back and write the file. The area being coloured is remembered in
 * the program state between the click on its box and the choice in the one shared picker. Closing
 * without saving leaves the file alone but puts nothing back in the main window.
 */
#include "app/settings_handlers.h"

#include <optional>
#include <string>

#include "app/shell_logic.h"
#include "common/files.h"
#include "common/ini.h"
#include "window_data/main_window.h"
#include "window_data/settings_window.h"
#include "model/program_state.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace corvane::app {

using namespace ui;

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

constexpr std::string_view kHintSwitchBox = settings_window::kHintSwitchBox;

// The hint colour rows: background, text colour, text background, in the
// order of the settings file's hint settings.
struct HintRow {
  std::string_view box, picker, caption_on, caption_off;
  ColourProperty property;
};
// The row index is shared with hint_flags, hint_colours and hint_colour_settings(), so a row added
// or moved here must be matched in all three.
constexpr HintRow kHintRows[] = {
    {settings_window::kHintBackBox, settings_window::kHintBackPicker, "背景颜色已设置", "背景颜色已取消",
     ColourProperty::back},
    {settings_window::kHintTextBox, settings_window::kHintTextPicker, "文本颜色已设置", "文本颜色已取消",
     ColourProperty::text},
    {settings_window::kHintTextBackBox, settings_window::kHintTextBackPicker, "文本背景色已设置", "文本背景色已取消",
     ColourProperty::text_back},
};

// Area tabs and plain backgrounds both end up as the control's back colour; the other kinds have a
// property of their own.
Prop colour_prop(ColourProperty p) {
  switch (p) {
    case ColourProperty::back: return Prop::back_colour;
    case ColourProperty::text: return Prop::text_colour;
    case ColourProperty::grid_header: return Prop::header_colour;
    case ColourProperty::tab: return Prop::back_colour;
    case ColourProperty::text_back: return Prop::text_back_colour;
  }
  // Reached only by a value outside the enumeration; every named one has returned above.
  return Prop::back_colour;
}

ComponentRef ctl(Forms& f, std::string_view name) { return control(f, WindowId::settings, name); }

ComponentRef swatch(Forms& f, int area) { return ctl(f, settings_window::area_swatch(area)); }
ComponentRef set_box(Forms& f, int area) { return ctl(f, settings_window::area_set_box(area)); }
ComponentRef cancel_box(Forms& f, int area) { return ctl(f, settings_window::area_cancel_box(area)); }

// Areas are numbered from 1, so area 1 reads entry 0. There is no range check: the caller must
// pass a number that exists in colour_areas().
int default_of(int area) { return colour_areas()[static_cast<size_t>(area - 1)].default_colour(); }

bool checked(Forms& f, ComponentRef ref) { return f.get_bool(ref, Prop::checked); }
void set_checked(Forms& f, ComponentRef ref, bool on) { f.set_bool(ref, Prop::checked, on); }
void set_caption(Forms& f, ComponentRef ref, std::string_view utf8_caption) {
  f.set_text(ref, Prop::caption, gb(utf8_caption));
}

// Gives one colour property to the hint list of each dialect in kHintDialects, so the lists stay
// alike.
void colour_hint_lists(Forms& f, ColourProperty property, int colour) {
  for (Dialect d : kHintDialects)
    f.set_int(main_control(f, main_window::dialect_controls(d).hint_list), colour_prop(property), colour);
}

void on_settings_window_created(Forms& f) {
  ProgramState& s = state();
  // Forgets the area chosen in an earlier opening, so a colour picked before any box is clicked
  // changes nothing.
  s.selected_colour_area.reset();
  const SettingsValues v = settings_values_from_file(s.run_dir);
  for (const ColourArea& a : colour_areas())
    f.set_int(swatch(f, a.number), Prop::back_colour, v.colours[static_cast<size_t>(a.number - 1)]);
  for (const ColourArea& a : colour_areas()) {
    // The two boxes of an area start as opposites: a set flag of true ticks the set box and clears
    // the cancel box.
    const bool set = v.set_flags[static_cast<size_t>(a.number - 1)];
    set_checked(f, set_box(f, a.number), set);
    set_checked(f, cancel_box(f, a.number), !set);
  }
  const ComponentRef hint_switch = ctl(f, kHintSwitchBox);
  set_checked(f, hint_switch, v.hints_enabled);
  set_caption(f, hint_switch, v.hints_enabled ? "语法提示已开启" : "语法提示已取消");
  // The live switch takes the file's value too, so an unsaved change to it from an earlier opening
  // ends when the window is opened again.
  s.syntax_hints_enabled = v.hints_enabled;
  // Each hint colour box's caption names the state it shows.
  for (size_t i = 0; i < std::size(kHintRows); ++i) {
    const HintRow& row = kHintRows[i];
    set_checked(f, ctl(f, row.box), v.hint_flags[i]);
    set_caption(f, ctl(f, row.box), v.hint_flags[i] ? row.caption_on : row.caption_off);
    f.set_int(ctl(f, row.picker), Prop::colour, v.hint_colours[i]);
  }
}

// Makes `area` the target of the next picked colour, even when the click has cleared its set box.
// If the swatch differs from the default, the set box is ticked again, so only the cancel box can
// drop a colour. If the swatch still shows the default, a ticked set box clears the cancel box,
// and an unticked one leaves both boxes as they are.
void select_colour_area(Forms& f, int area) {
  state().selected_colour_area = area;
  const ComponentRef set = set_box(f, area);
  if (f.get_int(swatch(f, area), Prop::back_colour) != default_of(area)) {
    // An area with a colour of its own keeps its set box checked.
    set_checked(f, set, true);
    set_checked(f, cancel_box(f, area), false);
  } else if (checked(f, set)) {
    set_checked(f, cancel_box(f, area), false);
  }
}

void cancel_colour_area(Forms& f, int area) {
  // A click that leaves the box unticked cancels nothing, so colours and boxes stay as they were.
  if (!checked(f, cancel_box(f, area))) return;
  set_checked(f, set_box(f, area), false);
  f.set_int(swatch(f, area), Prop::back_colour, default_of(area));
  // The main window gets the default at once; the file keeps the old colour until a save.
  apply_colour_writes(f, area_writes(area, TargetUse::cancel, default_of(area)));
}

void apply_picked_colour(Forms& f) {
  const std::optional<int> chosen = state().selected_colour_area;
  // The area number goes on to index the area table, so a missing choice or one outside 1 to 20
  // stops here.
  if (!chosen || *chosen < 1 || *chosen > 20) return;
  const int area = *chosen;
  const int colour = f.get_int(ctl(f, settings_window::kColourPicker), Prop::colour);
  // The swatch is more than a preview: shown_values reads it back as the area's colour when
  // saving.
  f.set_int(swatch(f, area), Prop::back_colour, colour);
  apply_colour_writes(f, area_writes(area, TargetUse::pick, colour));
}

// Every area back to its default: each area then shows its "取消" ticked,
// the state that is in force, until the user sets a colour again.
void reset_colour_settings(Forms& f) {
  for (const ColourArea& a : colour_areas()) set_checked(f, set_box(f, a.number), false);
  for (const ColourArea& a : colour_areas()) set_checked(f, cancel_box(f, a.number), true);
  for (const ColourArea& a : colour_areas()) f.set_int(swatch(f, a.number), Prop::back_colour, a.default_colour());
  // One combined list repaints the main window for the whole reset, in place of a write list per
  // area. The selected area is kept, so the next picked colour still goes to it.
  apply_colour_writes(f, reset_colour_writes());
}

// What the window shows now, as the save buttons write it.
SettingsValues shown_values(Forms& f) {
  SettingsValues v;
  for (const ColourArea& a : colour_areas()) {
    // Area numbers start at 1 and the arrays at 0, so area 7 is stored in slot 6, the same slot
    // the created handler reads.
    const size_t i = static_cast<size_t>(a.number - 1);
    // The swatch colour is recorded whether or not the set box is ticked; the flag beside it
    // carries that state separately.
    v.colours[i] = f.get_int(swatch(f, a.number), Prop::back_colour);
    v.set_flags[i] = checked(f, set_box(f, a.number));
  }
  v.hints_enabled = checked(f, ctl(f, kHintSwitchBox));
  for (size_t i = 0; i < std::size(kHintRows); ++i) {
    v.hint_flags[i] = checked(f, ctl(f, kHintRows[i].box));
    v.hint_colours[i] = f.get_int(ctl(f, kHintRows[i].picker), Prop::colour);
  }
  return v;
}

// Writes the keys in one atomic replacement of the file and says how it
// went: "设置完成！", or why the file could not be written. True when written.
bool save_settings(Forms& f, const std::vector<SettingsKey>& keys) {
  const Text path = settings_file_path(state().run_dir);
  std::error_code error;
  const auto fs_path = to_fs_path(path);
  // A path that cannot be converted never reaches the write, so it is given an error of its own
  // for the message below to explain.
  if (!fs_path) error = std::make_error_code(std::errc::invalid_argument);
  if (fs_path && write_settings_keys(*fs_path, keys, error)) {
    f.services().message_box(gb("设置完成！"), {}, platform::Buttons::ok, platform::Icon::none);
    return true;
  }
  f.services().message_box(
      gb("设置未能保存，设置文件无法写入：") + path + gb("（") + write_error_text(error) + gb("）"), {},
      platform::Buttons::ok, platform::Icon::error);
  return false;
}

// Writes only the colour keys and leaves the window open. The result can be dropped because
// save_settings has already told the user how it went.
void save_colour_settings(Forms& f) { save_settings(f, colour_key_set(shown_values(f))); }

void save_all_settings(Forms& f) {
  // The window closes only after a successful write; on failure it stays open with its values, so
  // the user can try again.
  if (save_settings(f, full_key_set(shown_values(f)))) f.destroy_window(WindowId::settings);
}

// Takes effect in the running program at once, while the file changes only through the save that
// includes the hint keys.
void on_hints_enabled_clicked(Forms& f) {
  const ComponentRef box = ctl(f, kHintSwitchBox);
  const bool on = checked(f, box);
  set_caption(f, box, on ? "语法提示已开启" : "语法提示已取消");
  state().syntax_hints_enabled = on;
}

// Changes the caption alone. The hint lists are recoloured when a colour is picked, not when this
// box is clicked.
void on_hint_colour_clicked(Forms& f, const HintRow& row) {
  const ComponentRef box = ctl(f, row.box);
  set_caption(f, box, checked(f, box) ? row.caption_on : row.caption_off);
}

void on_hint_colour_picked(Forms& f, const HintRow& row, int default_colour) {
  // While the row's box is unticked the picked colour is passed over and the lists get the default
  // instead.
  const int colour = checked(f, ctl(f, row.box)) ? f.get_int(ctl(f, row.picker), Prop::colour) : default_colour;
  colour_hint_lists(f, row.property, colour);
}

// Hints off and their colours back to the defaults; every caption says so.
void reset_hint_settings(Forms& f) {
  set_checked(f, ctl(f, kHintSwitchBox), false);
  set_caption(f, ctl(f, kHintSwitchBox), "语法提示已取消");
  for (const HintRow& row : kHintRows) {
    set_checked(f, ctl(f, row.box), false);
    set_caption(f, ctl(f, row.box), row.caption_off);
  }
  ProgramState& s = state();
  const auto& hints = hint_colour_settings();
  for (size_t i = 0; i < std::size(kHintRows); ++i)
    f.set_int(ctl(f, kHintRows[i].picker), Prop::colour, hints[i].default_colour);
  // Entries 0, 1 and 2 are background, text and text background, the order of kHintRows.
  s.hint_list_back_colour = hints[0].default_colour;
  s.hint_list_text_colour = hints[1].default_colour;
  s.hint_list_text_back_colour = hints[2].default_colour;
  // The lists that already exist are recoloured as well, since storing the defaults in the state
  // does not itself repaint them.
  for (Dialect d : kHintDialects) {
    const ComponentRef ref = main_control(f, main_window::dialect_controls(d).hint_list);
    for (size_t i = 0; i < std::size(kHintRows); ++i)
      f.set_int(ref, colour_prop(kHintRows[i].property), hints[i].default_colour);
  }
  s.syntax_hints_enabled = false;
}

}  // namespace

// Writes are applied in list order, so a later one for the same control and property wins. An
// entry without a control name colours the main window itself.
void apply_colour_writes(Forms& f, const std::vector<ColourWrite>& writes) {
  for (const ColourWrite& w : writes) {
    const ComponentRef ref = w.control.empty() ? kMainWindowRef : main_control(f, w.control);
    f.set_int(ref, colour_prop(w.property), w.colour);
    // Comes after the colour is set, and once for each write that targets a grid.
    if (f.kind(ref) == platform::ControlKind::grid) f.keep_grid_colours(ref);
  }
}

void bind_settings_window(Forms& f) {
  // Wraps a handler that needs no event arguments into the form bind expects, and converts the
  // control name on the way. The handler is moved into the stored closure, so it lives as long as
  // the binding.
  auto on = [&f](std::string_view name, EventKind kind, std::function<void()> handler) {
    f.bind(WindowId::settings, gb(name), kind, [handler = std::move(handler)](EventArgs&) { handler(); });
  };
  on("", EventKind::created, [&f] { on_settings_window_created(f); });
  for (const ColourArea& a : colour_areas()) {
    // The number is copied so that each pair of handlers carries its own area.
    const int area = a.number;
    on(settings_window::area_set_box(area), EventKind::clicked, [&f, area] { select_colour_area(f, area); });
    on(settings_window::area_cancel_box(area), EventKind::clicked, [&f, area] { cancel_colour_area(f, area); });
  }
  on(settings_window::kColourPicker, EventKind::colour_chosen, [&f] { apply_picked_colour(f); });
  on(settings_window::kSaveButton, EventKind::clicked, [&f] { save_colour_settings(f); });
  on(settings_window::kResetButton, EventKind::clicked, [&f] { reset_colour_settings(f); });
  on(kHintSwitchBox, EventKind::clicked, [&f] { on_hints_enabled_clicked(f); });
  for (size_t i = 0; i < std::size(kHintRows); ++i) {
    // The handlers keep a reference to this row, which works because kHintRows has static storage;
    // a row built locally in the loop would be gone by the time of a click.
    const HintRow& row = kHintRows[i];
    // Read once at binding and captured by value, then used whenever the row's box is unticked.
    const int default_colour = hint_colour_settings()[i].default_colour;
    on(row.box, EventKind::clicked, [&f, &row] { on_hint_colour_clicked(f, row); });
    on(row.picker, EventKind::colour_chosen,
       [&f, &row, default_colour] { on_hint_colour_picked(f, row, default_colour); });
  }
  on(settings_window::kHintSaveButton, EventKind::clicked, [&f] { save_all_settings(f); });
  on(settings_window::kHintResetButton, EventKind::clicked, [&f] { reset_hint_settings(f); });
  // Closes without writing the file or undoing colours already applied to the main window.
  on(settings_window::kHintCloseButton, EventKind::clicked, [&f] { f.destroy_window(WindowId::settings); });
}

}  // namespace corvane::app
