#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/interface_colours.h"
#include "common/ini.h"
#include "window_data/main_window.h"

namespace corvane::app {
namespace {

using P = ColourProperty;
using Keys = std::map<std::pair<Text, Text>, Text>;  // (section, key) -> value, GB2312

// A reader over a fixed set of keys that remembers what was asked.
struct FakeFile {
  Keys keys;
  std::set<std::pair<Text, Text>> asked;
  SettingsKeyReader reader() {
    return [this](const Text& section, const Text& key) {
      asked.insert({section, key});
      auto it = keys.find({section, key});
      return it == keys.end() ? Text() : it->second;
    };
  }
};

int colour_of(const StartSettings& s, std::string_view control, P property) {
  int found = -1;
  for (const ColourWrite& w : s.writes)
    if (w.control == control && w.property == property) found = w.colour;
  return found;
}

Text area_section(int n) { return gb(colour_areas()[n - 1].section); }
Text area_key(int n) { return gb(colour_areas()[n - 1].key); }

// An existing file without keys: every area and hint list takes its default
// colour (never black on black), hints off, and the file is noted as
// incomplete.
TEST(StartSettings, MissingKeysTakeTheirDefaults) {
  FakeFile file;
  const StartSettings s = read_start_settings(file.reader());
  EXPECT_TRUE(s.incomplete);
  EXPECT_EQ(s.writes, default_start_settings().writes);
  EXPECT_FALSE(s.syntax_hints_enabled);
  EXPECT_EQ(s.hint_list_back_colour, kWhite);
  EXPECT_EQ(colour_of(s, main_window::kInformationBox, P::text), 0);
  EXPECT_EQ(colour_of(s, main_window::kInformationBox, P::back), kDefaultBackground);
}

// Start-up reads exactly 22 keys: no set flag, no hint flag, nothing of
// areas 16 and 17.
TEST(StartSettings, ReadsTheTwentyTwoKeysOnly) {
  FakeFile file;
  read_start_settings(file.reader());
  EXPECT_EQ(file.asked.size(), 22u);
  for (const auto& [section, key] : file.asked) {
    EXPECT_NE(section, area_section(16));
    EXPECT_NE(section, area_section(17));
    EXPECT_FALSE(holds(key, gb("选择框sz")));
    EXPECT_NE(key, gb("语法提示_背景颜色_选择框"));
  }
}

TEST(StartSettings, ValuesAndTheHintSwitch) {
  struct Case {
    const char* colour;  // area 1's value
    int expected;
    const char* hint_switch;
    bool hints;
  };
  const Case cases[] = {
      {"255abc", 255, "真", true},
      {"15527148.9", 15527148, "是", false},
      {"abc", kDefaultBackground, "假", false},
      {"", kDefaultBackground, "真 ", false},
      {"-", kDefaultBackground, "真", true},
      {".5x", 0, "真", true},
      {"\xA3\xB1\xA3\xB2", 12, "真", true},  // full-width digits
      {" 16711680", 16711680, "", false},
  };
  for (const Case& c : cases) {
    FakeFile file;
    file.keys[{area_section(1), area_key(1)}] = c.colour;
    file.keys[{gb("语法提示"), gb("语法提示_选择框")}] = gb(c.hint_switch);
    const StartSettings s = read_start_settings(file.reader());
    EXPECT_EQ(colour_of(s, main_window::kToolbar2, P::back), c.expected) << c.colour;
    EXPECT_EQ(s.syntax_hints_enabled, c.hints) << c.hint_switch;
  }
}

// Every stored colour is applied whatever its set flag says, to its targets
// in order; the hint colours go to the HTML and CSS lists only.
TEST(StartSettings, AppliesStoredColoursToTheirTargets) {
  FakeFile file;
  for (const ColourArea& a : colour_areas()) {
    file.keys[{gb(a.section), gb(a.key)}] = std::to_string(1000 + a.number);
    file.keys[{gb("sz") + gb(a.section), gb("选择框sz") + std::to_string(a.number)}] = gb("假");
  }
  file.keys[{gb("语法提示_背景颜色"), gb("语法提示_背景颜色_选择框")}] = gb("假");
  file.keys[{gb("语法提示_背景颜色"), gb("语法提示_背景颜色_颜色选择器")}] = "255";
  const StartSettings s = read_start_settings(file.reader());
  const std::vector<ColourWrite> head(s.writes.begin(), s.writes.begin() + 8);
  const std::vector<ColourWrite> expected_head = {
      {main_window::kToolbar2, P::back, 1001},
      {main_window::kToolbar1, P::back, 1002},
      {main_window::kDynamicGenerationBox, P::back, 1002},
      {main_window::kChineseModeBox, P::back, 1002},
      {main_window::kEnglishModeBox, P::back, 1002},
      {main_window::kChineseModeBox, P::text, 1003},
      {main_window::kEnglishModeBox, P::text, 1003},
      {main_window::kBanner, P::text, 1003},
  };
  EXPECT_EQ(head, expected_head);
  EXPECT_EQ(colour_of(s, main_window::kDynamicGenerationBox, P::text), -1);
  EXPECT_EQ(colour_of(s, main_window::kPropertyGrid, P::grid_header), 1010);
  EXPECT_EQ(colour_of(s, main_window::kComponentBox, P::text), 1013);
  EXPECT_EQ(colour_of(s, main_window::kLibraryTree, P::text), 1019);
  EXPECT_EQ(colour_of(s, "", P::back), 1020);
  EXPECT_EQ(colour_of(s, main_window::kProjectTabs, P::tab), 1020);
  for (const ColourWrite& w : s.writes) {
    EXPECT_NE(w.colour, 1016);
    EXPECT_NE(w.colour, 1017);
  }
  EXPECT_EQ(s.hint_list_back_colour, 255);
  EXPECT_EQ(colour_of(s, main_window::kHtmlHintList, P::back), 255);
  EXPECT_EQ(colour_of(s, main_window::kCssHintList, P::back), 255);
  EXPECT_EQ(colour_of(s, main_window::kJsHintList, P::back), -1);
}

TEST(StartSettings, OnlyTheSwitchGivesHintsOnAndDefaultAreas) {
  FakeFile file;
  file.keys[{gb("语法提示"), gb("语法提示_选择框")}] = gb("真");
  const StartSettings s = read_start_settings(file.reader());
  EXPECT_TRUE(s.syntax_hints_enabled);
  EXPECT_EQ(colour_of(s, main_window::kInformationBox, P::back), kDefaultBackground);
  EXPECT_TRUE(s.incomplete);
}

// A file holding every colour is complete, whatever it holds besides.
TEST(StartSettings, CompleteFileIsNotNoted) {
  FakeFile file;
  for (const ColourArea& a : colour_areas()) file.keys[{gb(a.section), gb(a.key)}] = "0";
  for (const HintColourSetting& h : hint_colour_settings()) file.keys[{gb(h.section), gb(h.colour_key)}] = "0x";
  const StartSettings s = read_start_settings(file.reader());
  EXPECT_FALSE(s.incomplete);
  EXPECT_EQ(colour_of(s, main_window::kInformationBox, P::back), 0);
}

// Without any file: the defaults, hints on. The file the build installs
// reads back to exactly the same.
TEST(StartSettings, DefaultsAndTheInstalledFileAgree) {
  const StartSettings d = default_start_settings();
  EXPECT_TRUE(d.syntax_hints_enabled);
  EXPECT_EQ(colour_of(d, main_window::kToolbar1, P::back), kDefaultBackground);
  EXPECT_EQ(colour_of(d, main_window::kChineseModeBox, P::text), 0);
  EXPECT_EQ(colour_of(d, "", P::back), kDefaultBackground);
  EXPECT_EQ(colour_of(d, main_window::kHtmlHintList, P::back), kWhite);
  EXPECT_EQ(colour_of(d, main_window::kHtmlHintList, P::text), 0);
  EXPECT_EQ(colour_of(d, main_window::kHtmlHintList, P::text_back), kWhite);

  // Read the installed file through the settings-file module.
  const IniText ini(default_settings_file());
  int sections = 0, keys = 0;
  for (const Text& line : split_at_delimiter(ini.bytes(), "\r\n")) {
    if (!line.empty() && line[0] == '[') ++sections;
    else if (holds(line, "=")) ++keys;
  }
  EXPECT_EQ(sections, 44);
  EXPECT_EQ(keys, 47);
  const StartSettings r =
      read_start_settings([&](const Text& section, const Text& key) { return ini.read(section, key); });
  EXPECT_EQ(r.writes, d.writes);
  EXPECT_FALSE(r.incomplete);
  EXPECT_TRUE(r.syntax_hints_enabled);
  EXPECT_EQ(r.hint_list_text_back_colour, kWhite);
}

// The file beside the program: none at all gives the defaults; one that
// exists but lacks keys gives them their defaults and is noted.
TEST(StartSettings, FromTheRunDirectory) {
  const auto dir = std::filesystem::temp_directory_path() / ("corvane_settings_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const Text run_dir = dir.string();
  EXPECT_EQ(start_settings_from_file(run_dir).writes, default_start_settings().writes);
  EXPECT_TRUE(start_settings_from_file(run_dir).syntax_hints_enabled);
  ASSERT_TRUE(write_settings_key(dir / "界面颜色.ini", gb("语法提示"), gb("语法提示_选择框"), gb("真")));
  const StartSettings s = start_settings_from_file(run_dir);
  EXPECT_TRUE(s.syntax_hints_enabled);
  EXPECT_TRUE(s.incomplete);
  EXPECT_EQ(colour_of(s, main_window::kToolbar1, P::back), kDefaultBackground);
  EXPECT_EQ(colour_of(s, main_window::kHtmlHintList, P::text_back), kWhite);
  std::filesystem::remove_all(dir);
}

// Where an area's colour goes when it is picked, cancelled or reset: the
// banner's background only from the settings window, the generation
// switch's text only from a pick, area 20 on the main window and its tabs.
TEST(ColourTargets, PickCancelAndReset) {
  using W = std::vector<ColourWrite>;
  EXPECT_EQ(area_writes(3, TargetUse::pick, 255), (W{{main_window::kChineseModeBox, P::text, 255},
                                                     {main_window::kEnglishModeBox, P::text, 255},
                                                     {main_window::kBanner, P::text, 255},
                                                     {main_window::kDynamicGenerationBox, P::text, 255}}));
  EXPECT_EQ(area_writes(3, TargetUse::cancel, 0), (W{{main_window::kChineseModeBox, P::text, 0},
                                                     {main_window::kEnglishModeBox, P::text, 0},
                                                     {main_window::kBanner, P::text, 0}}));
  EXPECT_EQ(area_writes(2, TargetUse::start, 7).size(), 4u);
  EXPECT_EQ(area_writes(2, TargetUse::cancel, 7).back(), (ColourWrite{main_window::kBanner, P::back, 7}));
  EXPECT_EQ(area_writes(20, TargetUse::pick, 9), (W{{"", P::back, 9}, {main_window::kProjectTabs, P::tab, 9}}));
  for (TargetUse use : {TargetUse::start, TargetUse::pick, TargetUse::cancel}) {
    EXPECT_TRUE(area_writes(16, use, 1).empty());
    EXPECT_TRUE(area_writes(17, use, 1).empty());
  }
  // Reset: every cancel target to its area's default.
  const W reset = reset_colour_writes();
  EXPECT_EQ(reset.size(), 25u);
  for (const ColourWrite& w : reset) {
    EXPECT_EQ(w.colour, w.property == P::text ? kDefaultText : kDefaultBackground) << w.control;
    EXPECT_FALSE(w.control == main_window::kDynamicGenerationBox && w.property == P::text);
  }
}

// What the settings window reads as it opens: colours with their defaults
// for missing or broken keys, flags only for exactly "真", a hint colour
// only when its flag is "真".
TEST(SettingsValues, ReadAsTheWindowOpens) {
  FakeFile file;
  file.keys[{area_section(5), area_key(5)}] = "255";
  file.keys[{area_section(6), area_key(6)}] = "x";
  file.keys[{gb("sz") + area_section(5), gb("选择框sz5")}] = gb("真");
  file.keys[{gb("sz") + area_section(6), gb("选择框sz6")}] = gb("是");
  file.keys[{gb("语法提示"), gb("语法提示_选择框")}] = gb("真");
  file.keys[{gb("语法提示_背景颜色"), gb("语法提示_背景颜色_选择框")}] = gb("假");
  file.keys[{gb("语法提示_背景颜色"), gb("语法提示_背景颜色_颜色选择器")}] = "255";
  file.keys[{gb("语法提示_文本颜色"), gb("语法提示_文本颜色_选择框")}] = gb("真");
  file.keys[{gb("语法提示_文本颜色"), gb("语法提示_文本颜色_颜色选择器")}] = "65280";
  file.keys[{gb("语法提示_文本背景色"), gb("语法提示_文本背景色_选择框")}] = gb("真");
  const SettingsValues v = read_settings_values(file.reader());
  EXPECT_EQ(v.colours[4], 255);
  EXPECT_EQ(v.colours[5], kDefaultBackground);
  EXPECT_EQ(v.colours[16], kDefaultText);  // area 17, missing
  EXPECT_TRUE(v.set_flags[4]);
  EXPECT_FALSE(v.set_flags[5]);
  EXPECT_TRUE(v.hints_enabled);
  EXPECT_EQ(v.hint_flags, (std::array<bool, 3>{false, true, true}));
  EXPECT_EQ(v.hint_colours, (std::array<int, 3>{kWhite, 65280, kWhite}));
  // 20 colours, 20 flags, the switch, 3 hint flags and the 2 hint colours
  // whose flags are set.
  EXPECT_EQ(file.asked.size(), 46u);
}

// The two key sets in their order, with their value forms.
TEST(SettingsValues, KeySets) {
  SettingsValues v;
  for (size_t i = 0; i < v.colours.size(); ++i) v.colours[i] = static_cast<int>(i);
  v.set_flags[19] = true;
  v.hint_flags = {true, false, false};
  v.hint_colours = {1, 2, 3};
  const std::vector<SettingsKey> colour = colour_key_set(v);
  ASSERT_EQ(colour.size(), 40u);
  EXPECT_EQ(utf8(colour[0].section + "|" + colour[0].key + "|" + colour[0].value), "工具条2的颜色|背景颜色|0");
  EXPECT_EQ(utf8(colour[39].section + "|" + colour[39].key + "|" + colour[39].value),
            "sz主界面的背景颜色|选择框sz20|真");
  EXPECT_EQ(utf8(colour[20].value), "假");
  const std::vector<SettingsKey> full = full_key_set(v);
  ASSERT_EQ(full.size(), 47u);
  std::vector<std::string> tail;
  for (size_t i = 40; i < full.size(); ++i) tail.push_back(utf8(full[i].key + "=" + full[i].value));
  EXPECT_EQ(tail, (std::vector<std::string>{"语法提示_选择框=假", "语法提示_背景颜色_选择框=真",
                                            "语法提示_文本颜色_选择框=假", "语法提示_文本背景色_选择框=假",
                                            "语法提示_背景颜色_颜色选择器=1", "语法提示_文本颜色_颜色选择器=2",
                                            "语法提示_文本背景色_颜色选择器=3"}));
}

}  // namespace
}  // namespace corvane::app
