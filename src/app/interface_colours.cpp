/*
 * Holds the tables that tie each interface colour area to its settings key and to the controls it
 * paints, and turns the settings text into colour writes or settings-window values. One path
 * serves start-up: stored colours, or the defaults when the file cannot be read, pass through
 * build into an ordered list of writes. The other serves the settings window: the same keys become
 * a SettingsValues, which colour_key_set and full_key_set turn back into keys. Nothing here
 * touches a control or saves a file; callers apply the writes and store the keys.
 */
#include "app/interface_colours.h"

#include <string>

#include "app/shell_logic.h"
#include "common/files.h"
#include "common/ini.h"
#include "window_data/main_window.h"

namespace corvane::app {

// The entry at index n - 1 must carry number n, because area_of and the arrays of twenty colours
// and flags all index by number - 1. The last field picks the default: true gives 15527148, false
// gives 0.
const std::array<ColourArea, 20>& colour_areas() {
  static const std::array<ColourArea, 20> areas = {{
      {1, "上工具条颜色", "背景颜色", "工具条2的颜色", "背景颜色", true},
      {2, "下工具条颜色", "背景颜色", "工具条1的颜色", "背景颜色", true},
      {3, "下工具条颜色", "标题颜色", "工具条1的文本颜色", "标题颜色", false},
      {4, "信息提示区颜色", "背景颜色", "信息提示框的背景颜色", "背景颜色", true},
      {5, "信息提示区颜色", "文本颜色", "信息提示框的文本颜色", "文本颜色", false},
      {6, "监视区颜色", "背景颜色", "监视器编辑框的背景颜色", "背景颜色", true},
      {7, "监视区颜色", "文本颜色", "监视器编辑框的文本颜色", "文本颜色", false},
      {8, "属性区颜色", "背景颜色", "属性区的背景颜色", "背景颜色", true},
      {9, "属性区颜色", "文本颜色", "属性区的文本颜色", "文本颜色", false},
      {10, "属性区颜色", "表头颜色", "属性区的表头背景颜色", "表头背景颜色", true},
      {11, "拖动条颜色", "背景颜色", "分隔条的背景颜色", "背景颜色", true},
      {12, "组件箱颜色", "背景颜色", "组件箱的背景颜色", "背景颜色", true},
      {13, "组件箱颜色", "标题颜色", "组件箱的文本颜色", "文本颜色", false},
      {14, "例程区颜色", "背景颜色", "例程区的背景颜色", "背景颜色", true},
      {15, "例程区颜色", "文本颜色", "例程区的文本颜色", "文本颜色", false},
      {16, "事件区颜色", "背景颜色", "事件区的背景颜色", "背景颜色", true},
      {17, "事件区颜色", "文本颜色", "事件区的文本颜色", "文本颜色", false},
      {18, "支持库区颜色", "背景颜色", "支持库区的背景颜色", "背景颜色", true},
      {19, "支持库区颜色", "文本颜色", "支持库区的文本颜色", "文本颜色", false},
      {20, "主界面颜色", "背景颜色", "主界面的背景颜色", "背景颜色", true},
  }};
  return areas;
}

// The order is fixed: build takes index 0 as the list background, 1 as the text colour and 2 as
// the text background, and SettingsValues uses the same indexes.
const std::array<HintColourSetting, 3>& hint_colour_settings() {
  static const std::array<HintColourSetting, 3> settings = {{
      {"语法提示_背景颜色", "语法提示_背景颜色_选择框", "语法提示_背景颜色_颜色选择器", kWhite},
      {"语法提示_文本颜色", "语法提示_文本颜色_选择框", "语法提示_文本颜色_颜色选择器", kDefaultText},
      {"语法提示_文本背景色", "语法提示_文本背景色_选择框", "语法提示_文本背景色_颜色选择器", kWhite},
  }};
  return settings;
}

Text settings_file_path(const Text& run_dir) { return run_dir + "/" + gb(kSettingsFileName); }

namespace {

using P = ColourProperty;

constexpr std::string_view kTrue = "真";
constexpr std::string_view kFalse = "假";

// Expects 1 to 20; the array access has no bounds check.
const ColourArea& area_of(int n) { return colour_areas()[static_cast<size_t>(n - 1)]; }

// The flag of an area lives in its own section, the colour section's name with "sz" before it.
// Area 4 keeps its colour in "信息提示框的背景颜色" and its flag in "sz信息提示框的背景颜色" under the key "选择框sz4".
Text flag_section(const ColourArea& a) { return gb("sz") + gb(a.section); }
Text flag_key(const ColourArea& a) { return gb("选择框sz") + std::to_string(a.number); }

// Shared by the stored and the default path, so both give the same writes in the same order: the
// area targets in table order, then three writes for each hint list coloured at start.
StartSettings build(const std::function<int(const ColourArea&)>& area_colour, bool hints_enabled,
                    const std::array<int, 3>& hint_colours) {
  StartSettings s;
  for (const ColourTarget& t : colour_targets()) {
    if (t.at_start) s.writes.push_back({t.control, t.property, area_colour(area_of(t.area))});
  }
  s.syntax_hints_enabled = hints_enabled;
  s.hint_list_back_colour = hint_colours[0];
  s.hint_list_text_colour = hint_colours[1];
  s.hint_list_text_back_colour = hint_colours[2];
  // Only the hint lists coloured at start (the HTML and CSS ones).
  for (const main_window::DialectControls& c : main_window::kDialectControls) {
    if (!c.hint_list_coloured_at_start) continue;
    const std::string_view list = c.hint_list;
    s.writes.push_back({list, P::back, s.hint_list_back_colour});
    s.writes.push_back({list, P::text, s.hint_list_text_colour});
    s.writes.push_back({list, P::text_back, s.hint_list_text_back_colour});
  }
  return s;
}

// Reads colours, noting every one that took its default.
struct ColourReader {
  // A reference, so the reader passed in must outlive this object.
  const SettingsKeyReader& read;
  bool defaulted = false;
  int operator()(std::string_view section, std::string_view key, int default_colour) {
    const std::optional<int> c = stored_colour(read(gb(section), gb(key)));
    // Once set, this stays set, so one flag covers every colour read through the same object.
    if (!c) defaulted = true;
    return c.value_or(default_colour);
  }
};

}  // namespace

// Row order is the order of the writes. The two trailing flags default to true, so a row spells
// them out only when it is left out at start or on cancel.
const std::vector<ColourTarget>& colour_targets() {
  static const std::vector<ColourTarget> table = {
      {1, main_window::kToolbar2, P::back},
      {2, main_window::kToolbar1, P::back},
      {2, main_window::kDynamicGenerationBox, P::back},
      {2, main_window::kChineseModeBox, P::back},
      {2, main_window::kEnglishModeBox, P::back},
      // At start the banner takes the toolbar's background right after the
      // colours, in the main window's set-up.
      {2, main_window::kBanner, P::back, false, true},
      {3, main_window::kChineseModeBox, P::text},
      {3, main_window::kEnglishModeBox, P::text},
      {3, main_window::kBanner, P::text},
      // Only a picked colour reaches the generation switch's text.
      {3, main_window::kDynamicGenerationBox, P::text, false, false},
      {4, main_window::kInformationBox, P::back},
      {5, main_window::kInformationBox, P::text},
      {6, main_window::kMonitorBox, P::back},
      {7, main_window::kMonitorBox, P::text},
      {8, main_window::kPropertyGrid, P::back},
      {9, main_window::kPropertyGrid, P::text},
      {10, main_window::kPropertyGrid, P::grid_header},
      {11, main_window::kSplitter, P::back},
      {12, main_window::kComponentBox, P::back},
      {13, main_window::kComponentBox, P::text},
      {14, main_window::kExamplesList, P::back},
      {15, main_window::kExamplesList, P::text},
      // Areas 16 and 17 colour nothing.
      {18, main_window::kLibraryTree, P::back},
      {19, main_window::kLibraryTree, P::text},
      // The main window and its project tabs, never the design canvas: the
      // canvas's colour is the page's own background.
      {20, "", P::back},
      {20, main_window::kProjectTabs, P::tab},
  };
  return table;
}

// A pick takes every target of the area, while start and cancel each drop the rows that opt out.
// Area 3 has four rows, so a pick gives four writes and start or cancel three; areas 16 and 17
// give an empty list.
std::vector<ColourWrite> area_writes(int area, TargetUse use, int colour) {
  std::vector<ColourWrite> out;
  for (const ColourTarget& t : colour_targets()) {
    if (t.area != area) continue;
    if ((use == TargetUse::start && !t.at_start) || (use == TargetUse::cancel && !t.on_cancel)) continue;
    out.push_back({t.control, t.property, colour});
  }
  return out;
}

std::vector<ColourWrite> reset_colour_writes() {
  std::vector<ColourWrite> out;
  for (const ColourTarget& t : colour_targets())
    if (t.on_cancel) out.push_back({t.control, t.property, area_of(t.area).default_colour()});
  return out;
}

// Decides whether a number is there before parse_int makes the value, so that a stored 0 (black)
// stays distinct from a missing key. "-12abc" and ".5" pass; "", "-" and "abc" give nullopt.
std::optional<int> stored_colour(std::string_view text) {
  const Text t = fold_to_half_width(text);
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  auto digit = [&](size_t at) { return at < t.size() && t[at] >= '0' && t[at] <= '9'; };
  // A leading point counts only with a digit right after it; digit checks the length itself, so
  // looking one past the end is allowed.
  if (!digit(i) && !(i < t.size() && t[i] == '.' && digit(i + 1))) return std::nullopt;
  return parse_int(text);
}

StartSettings read_start_settings(const SettingsKeyReader& read) {
  ColourReader colour{read};
  // Areas 16 and 17 colour nothing and are not read.
  std::array<int, 20> stored{};
  for (const ColourArea& a : colour_areas()) {
    // Asks the target table whether the area matters at start; the colour 0 is a dummy. A skipped
    // area cannot mark the settings incomplete, and its zero in stored is never used, since build
    // asks only for areas with a start target.
    if (area_writes(a.number, TargetUse::start, 0).empty()) continue;
    stored[static_cast<size_t>(a.number - 1)] = colour(a.section, a.key, a.default_colour());
  }
  // A missing switch reads as off and, unlike a missing colour, does not mark the settings
  // incomplete.
  const bool hints = read(gb(kHintSwitchSection), gb(kHintSwitchKey)) == gb(kTrue);
  std::array<int, 3> hint_colours{};
  // The hint colours are read here whatever their flags say; read_settings_values does look at the
  // flags.
  for (size_t i = 0; i < hint_colours.size(); ++i) {
    const HintColourSetting& h = hint_colour_settings()[i];
    hint_colours[i] = colour(h.section, h.colour_key, h.default_colour);
  }
  StartSettings s =
      build([&](const ColourArea& a) { return stored[static_cast<size_t>(a.number - 1)]; }, hints, hint_colours);
  // Must come after the last colour read, as any of them can set the flag.
  s.incomplete = colour.defaulted;
  return s;
}

Text incomplete_settings_note() { return gb("设置文件“界面颜色.ini”不完整：缺少或无法识别的颜色已使用默认颜色。"); }

// The hint colours follow the order of hint_colour_settings and repeat its defaults, so a change
// there is needed here too. The incomplete mark stays false.
StartSettings default_start_settings() {
  return build([](const ColourArea& area) { return area.default_colour(); }, true, {kWhite, kDefaultText, kWhite});
}

namespace {

// The settings file's bytes; nullopt when there is none (or it cannot be read).
std::optional<std::string> settings_file_bytes(const Text& run_dir) {
  auto path = to_fs_path(settings_file_path(run_dir));
  if (!path) return std::nullopt;
  return read_file(*path);
}

}  // namespace

// No readable file and a file without keys differ: the first gives hints on and no incomplete
// mark, the second default colours with hints off and the mark set.
StartSettings start_settings_from_file(const Text& run_dir) {
  const std::optional<std::string> bytes = settings_file_bytes(run_dir);
  if (!bytes) return default_start_settings();
  const IniText ini(*bytes);
  return read_start_settings([&](const Text& section, const Text& key) { return ini.read(section, key); });
}

SettingsValues read_settings_values(const SettingsKeyReader& read) {
  SettingsValues v;
  ColourReader colour{read};
  for (const ColourArea& a : colour_areas())
    v.colours[static_cast<size_t>(a.number - 1)] = colour(a.section, a.key, a.default_colour());
  for (const ColourArea& a : colour_areas())
    v.set_flags[static_cast<size_t>(a.number - 1)] = read(flag_section(a), flag_key(a)) == gb(kTrue);
  v.hints_enabled = read(gb(kHintSwitchSection), gb(kHintSwitchKey)) == gb(kTrue);
  for (size_t i = 0; i < v.hint_flags.size(); ++i) {
    const HintColourSetting& h = hint_colour_settings()[i];
    v.hint_flags[i] = read(gb(h.section), gb(h.flag_key)) == gb(kTrue);
    // With the flag off the stored colour is not read, so a key set made from these values carries
    // the default in its place.
    v.hint_colours[i] = v.hint_flags[i] ? colour(h.section, h.colour_key, h.default_colour) : h.default_colour;
  }
  return v;
}

namespace {

Text truth(bool b) { return gb(b ? kTrue : kFalse); }

}  // namespace

std::vector<SettingsKey> colour_key_set(const SettingsValues& v) {
  std::vector<SettingsKey> keys;
  for (const ColourArea& a : colour_areas())
    keys.push_back({gb(a.section), gb(a.key), std::to_string(v.colours[static_cast<size_t>(a.number - 1)])});
  for (const ColourArea& a : colour_areas())
    keys.push_back({flag_section(a), flag_key(a), truth(v.set_flags[static_cast<size_t>(a.number - 1)])});
  return keys;
}

// Gives 47 keys: 40 for the areas, the switch, three hint flags and three hint colours. The hint
// colours are included even when their flags are off.
std::vector<SettingsKey> full_key_set(const SettingsValues& v) {
  std::vector<SettingsKey> keys = colour_key_set(v);
  keys.push_back({gb(kHintSwitchSection), gb(kHintSwitchKey), truth(v.hints_enabled)});
  const auto& hints = hint_colour_settings();
  for (size_t i = 0; i < hints.size(); ++i)
    keys.push_back({gb(hints[i].section), gb(hints[i].flag_key), truth(v.hint_flags[i])});
  for (size_t i = 0; i < hints.size(); ++i)
    keys.push_back({gb(hints[i].section), gb(hints[i].colour_key), std::to_string(v.hint_colours[i])});
  return keys;
}

// The area and hint flags keep the false of their initialisers, so only the hint switch is on.
SettingsValues default_settings_values() {
  SettingsValues v;
  for (const ColourArea& a : colour_areas()) v.colours[static_cast<size_t>(a.number - 1)] = a.default_colour();
  v.hints_enabled = true;
  for (size_t i = 0; i < v.hint_colours.size(); ++i) v.hint_colours[i] = hint_colour_settings()[i].default_colour;
  return v;
}

SettingsValues settings_values_from_file(const Text& run_dir) {
  const std::optional<std::string> bytes = settings_file_bytes(run_dir);
  if (!bytes) return default_settings_values();
  const IniText ini(*bytes);
  return read_settings_values([&](const Text& section, const Text& key) { return ini.read(section, key); });
}

std::string default_settings_file() {
  IniText ini;
  for (const SettingsKey& k : full_key_set(default_settings_values())) ini.write(k.section, k.key, k.value);
  return ini.bytes();
}

}  // namespace corvane::app
