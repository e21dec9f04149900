#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/interface_colours.h"
#include "common/ini.h"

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

// An existing file without keys: every area applied is black, the hint
// lists black on black, hints off.
TEST(StartSettings, MissingKeysReadAsZero) {
  FakeFile file;
  const StartSettings s = read_start_settings(file.reader());
  for (const ColourWrite& w : s.writes) EXPECT_EQ(w.colour, 0) << w.control;
  EXPECT_EQ(s.syntax_hints_enabled, 0);
  EXPECT_EQ(s.hint_list_back_colour, 0);
  EXPECT_EQ(colour_of(s, "工具条2", P::back), 0);
  EXPECT_EQ(colour_of(s, "", P::back), 0);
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
    int hints;
  };
  const Case cases[] = {
      {"255abc", 255, "真", 1},
      {"15527148.9", 15527148, "是", 0},
      {"abc", 0, "假", 0},
      {"", 0, "真 ", 0},
      {" 16711680", 16711680, "", 0},
  };
  for (const Case& c : cases) {
    FakeFile file;
    file.keys[{area_section(1), area_key(1)}] = c.colour;
    file.keys[{gb("语法提示"), gb("语法提示_选择框")}] = gb(c.hint_switch);
    const StartSettings s = read_start_settings(file.reader());
    EXPECT_EQ(colour_of(s, "工具条2", P::back), c.expected) << c.colour;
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
      {"工具条2", P::back, 1001},         {"工具条1", P::back, 1002},
      {"动态代码生成_选择框", P::back, 1002}, {"中文模式_选择框", P::back, 1002},
      {"英文模式_选择框", P::back, 1002},   {"中文模式_选择框", P::text, 1003},
      {"英文模式_选择框", P::text, 1003},   {"广告标签", P::text, 1003},
  };
  EXPECT_EQ(head, expected_head);
  EXPECT_EQ(colour_of(s, "动态代码生成_选择框", P::text), -1);
  EXPECT_EQ(colour_of(s, "高级表格1", P::grid_header), 1010);
  EXPECT_EQ(colour_of(s, "组件箱_分组框", P::text), 1013);
  EXPECT_EQ(colour_of(s, "支持库_树型框", P::text), 1019);
  EXPECT_EQ(colour_of(s, "", P::back), 1020);
  EXPECT_EQ(colour_of(s, "项目_高级选择夹", P::tab), 1020);
  for (const ColourWrite& w : s.writes) {
    EXPECT_NE(w.colour, 1016);
    EXPECT_NE(w.colour, 1017);
  }
  EXPECT_EQ(s.hint_list_back_colour, 255);
  EXPECT_EQ(colour_of(s, "HTML_语法提示_超级列表框", P::back), 255);
  EXPECT_EQ(colour_of(s, "CSS_语法提示_超级列表框", P::back), 255);
  EXPECT_EQ(colour_of(s, "JS_语法提示_超级列表框", P::back), -1);
}

TEST(StartSettings, OnlyTheSwitchGivesHintsOnAndBlackAreas) {
  FakeFile file;
  file.keys[{gb("语法提示"), gb("语法提示_选择框")}] = gb("真");
  const StartSettings s = read_start_settings(file.reader());
  EXPECT_EQ(s.syntax_hints_enabled, 1);
  EXPECT_EQ(colour_of(s, "信息_编辑框", P::back), 0);
}

// Without any file: the defaults, hints on. The file the build installs
// reads back to exactly the same.
TEST(StartSettings, DefaultsAndTheInstalledFileAgree) {
  const StartSettings d = default_start_settings();
  EXPECT_EQ(d.syntax_hints_enabled, 1);
  EXPECT_EQ(colour_of(d, "工具条1", P::back), kDefaultBackground);
  EXPECT_EQ(colour_of(d, "中文模式_选择框", P::text), 0);
  EXPECT_EQ(colour_of(d, "", P::back), kDefaultBackground);
  EXPECT_EQ(colour_of(d, "HTML_语法提示_超级列表框", P::back), kWhite);
  EXPECT_EQ(colour_of(d, "HTML_语法提示_超级列表框", P::text), 0);
  EXPECT_EQ(colour_of(d, "HTML_语法提示_超级列表框", P::text_back), kWhite);

  // Read the installed file through the settings-file module.
  const IniText ini(*transcode_bytes(default_settings_file_utf8(), "UTF-8", "GB2312"));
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
  EXPECT_EQ(r.syntax_hints_enabled, 1);
  EXPECT_EQ(r.hint_list_text_back_colour, kWhite);
}

// The file beside the program: none at all gives the defaults; one that
// exists but lacks keys reads them as 0.
TEST(StartSettings, FromTheRunDirectory) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("corvane_settings_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const Text run_dir = dir.string();
  EXPECT_EQ(start_settings_from_file(run_dir).writes, default_start_settings().writes);
  EXPECT_EQ(start_settings_from_file(run_dir).syntax_hints_enabled, 1);
  ASSERT_TRUE(write_settings_key(dir / "界面颜色.ini", gb("语法提示"), gb("语法提示_选择框"),
                                 gb("真")));
  const StartSettings s = start_settings_from_file(run_dir);
  EXPECT_EQ(s.syntax_hints_enabled, 1);
  EXPECT_EQ(colour_of(s, "工具条1", P::back), 0);
  EXPECT_EQ(colour_of(s, "HTML_语法提示_超级列表框", P::text_back), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace corvane::app
