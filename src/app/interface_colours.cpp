#include "app/interface_colours.h"

#include <string>

#include "app/shell_logic.h"
#include "common/files.h"
#include "common/ini.h"

namespace corvane::app {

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

const std::array<HintColourSetting, 3>& hint_colour_settings() {
  static const std::array<HintColourSetting, 3> settings = {{
      {"语法提示_背景颜色", "语法提示_背景颜色_选择框", "语法提示_背景颜色_颜色选择器", kWhite},
      {"语法提示_文本颜色", "语法提示_文本颜色_选择框", "语法提示_文本颜色_颜色选择器",
       kDefaultText},
      {"语法提示_文本背景色", "语法提示_文本背景色_选择框", "语法提示_文本背景色_颜色选择器",
       kWhite},
  }};
  return settings;
}

Text settings_file_path(const Text& run_dir) { return run_dir + "/" + gb(kSettingsFileName); }

namespace {

using P = ColourProperty;

// The controls each area colours at start, in the order they are written.
struct AreaTargets {
  int area;
  std::vector<std::pair<std::string_view, ColourProperty>> targets;
};

const std::vector<AreaTargets>& start_targets() {
  static const std::vector<AreaTargets> table = {
      {1, {{"工具条2", P::back}}},
      // The banner takes the toolbar's background right after this, in the
      // main window's set-up.
      {2, {{"工具条1", P::back}, {"动态代码生成_选择框", P::back},
           {"中文模式_选择框", P::back}, {"英文模式_选择框", P::back}}},
      {3, {{"中文模式_选择框", P::text}, {"英文模式_选择框", P::text}, {"广告标签", P::text}}},
      {4, {{"信息_编辑框", P::back}}},
      {5, {{"信息_编辑框", P::text}}},
      {6, {{"监视器_编辑框", P::back}}},
      {7, {{"监视器_编辑框", P::text}}},
      {8, {{"高级表格1", P::back}}},
      {9, {{"高级表格1", P::text}}},
      {10, {{"高级表格1", P::grid_header}}},
      {11, {{"分隔条1", P::back}}},
      {12, {{"组件箱_分组框", P::back}}},
      {13, {{"组件箱_分组框", P::text}}},
      {14, {{"例程_列表框", P::back}}},
      {15, {{"例程_列表框", P::text}}},
      // Areas 16 and 17 colour nothing and are not read at start.
      {18, {{"支持库_树型框", P::back}}},
      {19, {{"支持库_树型框", P::text}}},
      {20, {{"", P::back}, {"项目_高级选择夹", P::tab}}},
  };
  return table;
}

// Only the HTML and CSS hint lists are coloured at start.
constexpr std::string_view kStartHintLists[] = {"HTML_语法提示_超级列表框",
                                                "CSS_语法提示_超级列表框"};

StartSettings build(const std::function<int(const ColourArea&)>& area_colour, int hints_enabled,
                    const std::array<int, 3>& hint_colours) {
  StartSettings s;
  for (const AreaTargets& t : start_targets()) {
    const int colour = area_colour(colour_areas()[t.area - 1]);
    for (const auto& [control, property] : t.targets) s.writes.push_back({control, property, colour});
  }
  s.syntax_hints_enabled = hints_enabled;
  s.hint_list_back_colour = hint_colours[0];
  s.hint_list_text_colour = hint_colours[1];
  s.hint_list_text_back_colour = hint_colours[2];
  for (std::string_view list : kStartHintLists) {
    s.writes.push_back({list, P::back, s.hint_list_back_colour});
    s.writes.push_back({list, P::text, s.hint_list_text_colour});
    s.writes.push_back({list, P::text_back, s.hint_list_text_back_colour});
  }
  return s;
}

}  // namespace

StartSettings read_start_settings(const SettingsKeyReader& read) {
  auto area_colour = [&](const ColourArea& area) {
    return parse_int(read(gb(area.section), gb(area.key)));
  };
  const int hints = read(gb(kHintSwitchSection), gb(kHintSwitchKey)) == GB("真") ? 1 : 0;
  std::array<int, 3> hint_colours{};
  for (size_t i = 0; i < hint_colours.size(); ++i) {
    const HintColourSetting& h = hint_colour_settings()[i];
    hint_colours[i] = parse_int(read(gb(h.section), gb(h.colour_key)));
  }
  return build(area_colour, hints, hint_colours);
}

StartSettings default_start_settings() {
  return build([](const ColourArea& area) { return area.default_colour(); }, 1,
               {kWhite, kDefaultText, kWhite});
}

StartSettings start_settings_from_file(const Text& run_dir) {
  auto path = to_fs_path(settings_file_path(run_dir));
  std::optional<std::string> bytes;
  if (path) bytes = read_file(*path);
  if (!bytes) return default_start_settings();
  const IniText ini(*bytes);
  return read_start_settings(
      [&](const Text& section, const Text& key) { return ini.read(section, key); });
}

std::string default_settings_file_utf8() {
  std::string out;
  auto section = [&](std::string_view name) {
    out += "[";
    out += name;
    out += "]\r\n";
  };
  auto key = [&](std::string_view name, std::string_view value) {
    out += name;
    out += "=";
    out += value;
    out += "\r\n";
  };
  for (const ColourArea& area : colour_areas()) {
    section(area.section);
    key(area.key, std::to_string(area.default_colour()));
  }
  for (const ColourArea& area : colour_areas()) {
    section("sz" + std::string(area.section));
    key("选择框sz" + std::to_string(area.number), "假");
  }
  section(kHintSwitchSection);
  key(kHintSwitchKey, "真");
  for (const HintColourSetting& h : hint_colour_settings()) {
    section(h.section);
    key(h.flag_key, "假");
    key(h.colour_key, std::to_string(h.default_colour));
  }
  return out;
}

}  // namespace corvane::app
