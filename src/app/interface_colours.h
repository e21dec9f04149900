// The interface colour areas, the syntax-hint settings and the settings file
// "界面颜色.ini" beside the program: what the file holds and what reading it
// at start applies to which control.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "common/ini.h"
#include "common/text.h"
#include "window_data/settings_window.h"

namespace corvane::app {

inline constexpr int kDefaultBackground = 15527148;  // ECECEC, light grey
inline constexpr int kDefaultText = 0;
inline constexpr int kWhite = 16777215;

// One of the twenty colour areas of the main window.
struct ColourArea {
  int number;                // 1 to 20
  std::string_view group;    // group caption in the settings window (UTF-8)
  std::string_view row;      // row caption in the settings window
  std::string_view section;  // colour section in the settings file
  std::string_view key;      // colour key
  bool background;           // background area (default 15527148) or text (0)
  int default_colour() const { return background ? kDefaultBackground : kDefaultText; }
};

const std::array<ColourArea, 20>& colour_areas();

// Sections and keys of the syntax-hint settings (UTF-8).
struct HintColourSetting {
  std::string_view section;
  std::string_view flag_key;    // "..._选择框": "真" / "假"
  std::string_view colour_key;  // "..._颜色选择器": decimal colour
  int default_colour;
};
inline constexpr std::string_view kHintSwitchSection = "语法提示";
inline constexpr std::string_view kHintSwitchKey = settings_window::kHintSwitchBox;
// Hint-list background, text colour, text background, in that order.
const std::array<HintColourSetting, 3>& hint_colour_settings();

// The settings file name beside the program.
inline constexpr std::string_view kSettingsFileName = "界面颜色.ini";
// The settings file path: the run directory, "/" and the file name (GB2312).
Text settings_file_path(const Text& run_dir);

// Which colour of a control a setting writes.
enum class ColourProperty {
  back,         // background
  text,         // text (or title) colour
  grid_header,  // header colour of a grid
  tab,          // tab colour of a tab control
  text_back,    // text background of a list view
};

// One colour write: control name (UTF-8; empty = the main window itself).
struct ColourWrite {
  std::string_view control;
  ColourProperty property;
  int colour;
  friend bool operator==(const ColourWrite&, const ColourWrite&) = default;
};

// Where each area's colour goes: every target takes a colour picked in the
// settings window; `at_start` ones take the stored colour at start and
// `on_cancel` ones the default when the area is cancelled or all colour
// settings are reset. Areas 16 and 17 have none.
struct ColourTarget {
  int area;
  std::string_view control;  // UTF-8; empty = the main window itself
  ColourProperty property;
  bool at_start = true;
  bool on_cancel = true;
};
const std::vector<ColourTarget>& colour_targets();

enum class TargetUse { start, pick, cancel };
// The writes that give `area`'s targets for `use` the colour, in order.
std::vector<ColourWrite> area_writes(int area, TargetUse use, int colour);
// Every area's cancel targets back to the area's default: what resetting all
// colour settings writes.
std::vector<ColourWrite> reset_colour_writes();

// A stored colour: the number the text starts with (parse_number truncated;
// trailing characters ignored), or nullopt when the key is missing or holds
// no number, so that the caller can use the default.
std::optional<int> stored_colour(std::string_view text);

// What reading the settings at start gives, in the order it is applied.
struct StartSettings {
  std::vector<ColourWrite> writes;
  bool syntax_hints_enabled = false;
  int hint_list_back_colour = 0;
  int hint_list_text_colour = 0;
  int hint_list_text_back_colour = 0;
  // A colour key was missing or held no number and took its default.
  bool incomplete = false;
};

// Reads one key of the settings file by section and key (GB2312 texts);
// a missing key reads as the empty text.
using SettingsKeyReader = std::function<Text(const Text& section, const Text& key)>;

// Reads the 22 keys that start-up applies: the colours of areas 1 to 15
// and 18 to 20, the hint switch and the three hint colours. A colour reads as
// stored_colour, its default when missing or not a number; the switch is on
// only for exactly "真".
StartSettings read_start_settings(const SettingsKeyReader& read);

// The note for the information pane when the file lacked colours (GB2312).
Text incomplete_settings_note();

// What start-up applies when there is no settings file at all: every area's
// default colour, white hint lists with black text, hints on.
StartSettings default_start_settings();

// What start-up applies from the settings file beside the program: the
// file's keys when it exists, the defaults when there is no file at all.
StartSettings start_settings_from_file(const Text& run_dir);

// What the settings window shows and saves.
struct SettingsValues {
  std::array<int, 20> colours{};      // the swatches, areas 1 to 20
  std::array<bool, 20> set_flags{};   // the set boxes
  bool hints_enabled = false;         // the hint switch box
  std::array<bool, 3> hint_flags{};   // hint background, text colour, text background boxes
  std::array<int, 3> hint_colours{};  // the three hint pickers
};

// What the settings window reads as it opens: the twenty colours (defaults
// for missing or broken ones), the twenty set flags, the hint switch, the
// three hint flags, and each hint colour whose flag is "真" (the default
// otherwise).
SettingsValues read_settings_values(const SettingsKeyReader& read);

// The values of a fresh install: every default, hints on.
SettingsValues default_settings_values();
// What the settings window shows from the file beside the program: the
// file's keys when it exists, the fresh install's values when there is no
// file at all (as at start).
SettingsValues settings_values_from_file(const Text& run_dir);

// The colour key set: the twenty colours, then the twenty set flags.
std::vector<SettingsKey> colour_key_set(const SettingsValues& v);
// The full key set: the colour key set, the hint switch, the three hint
// flags, then the three hint colours.
std::vector<SettingsKey> full_key_set(const SettingsValues& v);

// The settings file that the build installs beside the program: every key
// of the full key set with its default, hints on (GB2312).
std::string default_settings_file();

}  // namespace corvane::app
