// The interface colour areas, the syntax-hint settings and the settings file
// "界面颜色.ini" beside the program: what the file holds and what reading it
// at start applies to which control.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane::app {

inline constexpr int kDefaultBackground = 15527148;  // ECECEC, light grey
inline constexpr int kDefaultText = 0;
inline constexpr int kWhite = 16777215;

// One of the twenty colour areas of the main window.
struct ColourArea {
  int number;                    // 1 to 20
  std::string_view group;        // group caption in the settings window (UTF-8)
  std::string_view row;          // row caption in the settings window
  std::string_view section;      // colour section in the settings file
  std::string_view key;          // colour key
  bool background;               // background area (default 15527148) or text (0)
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
inline constexpr std::string_view kHintSwitchKey = "语法提示_选择框";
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

// What reading the settings at start gives, in the order it is applied.
struct StartSettings {
  std::vector<ColourWrite> writes;
  int syntax_hints_enabled = 0;
  int hint_list_back_colour = 0;
  int hint_list_text_colour = 0;
  int hint_list_text_back_colour = 0;
};

// Reads one key of the settings file by section and key (GB2312 texts);
// a missing key reads as the empty text.
using SettingsKeyReader = std::function<Text(const Text& section, const Text& key)>;

// Reads the 22 keys that start-up applies: the colours of areas 1 to 15 and
// 18 to 20, the hint switch and the three hint colours. A colour reads with
// parse_number truncated (empty or non-numeric text gives 0); the switch is
// on only for exactly "真".
StartSettings read_start_settings(const SettingsKeyReader& read);

// What start-up applies when there is no settings file at all: every area's
// default colour, white hint lists with black text, hints on.
StartSettings default_start_settings();

// What start-up applies from the settings file beside the program: the
// file's keys when it exists, the defaults when there is no file at all.
StartSettings start_settings_from_file(const Text& run_dir);

// The text of the settings file that the build installs beside the program:
// every key of the file with its default, in the settings window's order.
// UTF-8; the build converts it to GB2312.
std::string default_settings_file_utf8();

}  // namespace corvane::app
