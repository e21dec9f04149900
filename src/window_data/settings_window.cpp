// The settings window "设置". Its first page sets the colours of
// the twenty colour areas, one row per area in eleven group boxes; its
// second page switches the syntax hints and colours their lists.
#include "window_data/settings_window.h"
#include "window_data/all_windows.h"

#include <deque>
#include <string>

namespace corvane::window_data {

namespace {

using K = ControlKind;

// Places on the pages are given from the tab control's top; the page itself
// starts below the tabs.
constexpr int kTabBar = 24;

// Builds the settings window as one flat list of controls in which each child names its parent by
// number. The tab control goes in first, then the colour page is generated from a table of groups
// and areas, then the hint page from a table of rows and buttons. The numbers here keep the ranges
// apart: area groups take 10 to 20, the areas' controls 100 to 179, the other controls of the
// colour page 200 to 203 and those of the hint page 210 to 223. The finished definition is built
// once and shared.
enum : int {
  kTabs = 1,
  kHintGroup = 2,    // 分组框11
  kHintColours = 3,  // 分组框13
  kFirstAreaGroup = 10,
  kAreaControls = 100,  // four controls per area from here
  kOtherControls = 200,
};

// One group box of the colour page. The areas are listed from top to bottom, and top is measured
// from the tab control, not from the page.
struct AreaGroup {
  std::string_view name, caption;
  int left, top, width, height;
  std::vector<int> areas;
};

// The numbered names live as long as the definition.
std::string_view keep(std::string s) {
  // A deque never moves its elements when it grows at the end, so the views returned earlier stay
  // valid. In a vector, a reallocation would leave them dangling. Every call adds an entry, four
  // for each of the twenty areas.
  static std::deque<std::string> names;
  return names.emplace_back(std::move(s));
}

// The row caption of each area, as the settings file's areas name them.
std::string_view row_caption(int area) {
  // The default serves the first row of every group, such as areas 1, 2, 4 and 20. A new area that
  // is not a background needs a case of its own, or it silently gets the background caption.
  switch (area) {
    case 3:
    case 13: return "标题颜色";
    case 10: return "表头颜色";
    case 5:
    case 7:
    case 9:
    case 15:
    case 17:
    case 19: return "文本颜色";
    default: return "背景颜色";
  }
}

// Appends the group boxes with their rows, then the picker, the two buttons and the instructions.
// The table must name each area from 1 to 20 exactly once, because the controls' numbers and names
// derive from the area.
void add_colour_page(std::vector<ControlDef>& c) {
  const AreaGroup groups[] = {
      {"分组框1", "上工具条颜色", 5, 24, 145, 58, {1}},         {"分组框2", "下工具条颜色", 5, 82, 145, 91, {2, 3}},
      {"分组框6", "信息提示区颜色", 5, 173, 145, 91, {4, 5}},   {"分组框5", "监视区颜色", 5, 264, 145, 92, {6, 7}},
      {"分组框4", "属性区颜色", 152, 24, 222, 132, {8, 9, 10}}, {"分组框10", "拖动条颜色", 152, 156, 222, 54, {11}},
      {"分组框12", "主界面颜色", 152, 210, 222, 54, {20}},      {"分组框3", "组件箱颜色", 376, 24, 143, 92, {12, 13}},
      {"分组框8", "例程区颜色", 376, 116, 143, 88, {14, 15}},   {"分组框7", "事件区颜色", 376, 203, 143, 90, {16, 17}},
      {"分组框9", "支持库区颜色", 376, 293, 143, 88, {18, 19}},
  };
  // Groups are numbered in table order, so one inserted in the middle renumbers those after it.
  int group_number = kFirstAreaGroup;
  for (const AreaGroup& g : groups) {
    const int group = group_number++;
    c.push_back({.number = group,
                 .name = g.name,
                 .kind = K::group_box,
                 .parent = kTabs,
                 .sub_page = 1,
                 .left = g.left,
                 .top = g.top - kTabBar,
                 .width = g.width,
                 .height = g.height,
                 .caption = g.caption});
    // The 222 wide groups have room for a swatch ending at 80 + 134 = 214; in the narrow ones, 143
    // or 145 wide, it ends at 80 + 55 = 135.
    const int swatch_width = g.width > 200 ? 134 : 55;
    for (size_t row = 0; row < g.areas.size(); ++row) {
      const int area = g.areas[row];
      // Rows are 38 apart and a row's check boxes end at y + 49. The second row therefore ends at
      // 87, just inside the lowest two-row group of 88, and a third at 125 inside 132.
      const int y = 38 * static_cast<int>(row);
      // The number follows the area and not its place in the table: area 8 takes 128 to 131, and
      // area 20, though in the seventh group, takes 176 to 179.
      const int base = kAreaControls + 4 * (area - 1);
      // The row's controls are placed relative to their group, which is why the same offsets serve
      // every group. Only the group itself names the page.
      c.push_back({.number = base,
                   .name = keep(settings_window::area_row_label(area)),
                   .kind = K::label,
                   .parent = group,
                   .left = 10,
                   .top = y + 15,
                   .width = 64,
                   .height = 16,
                   .caption = row_caption(area),
                   .border = 0});
      c.push_back({.number = base + 1,
                   .name = keep(settings_window::area_swatch(area)),
                   .kind = K::label,
                   .parent = group,
                   .left = 80,
                   .top = y + 12,
                   .width = swatch_width,
                   .height = 20,
                   .border = 1});
      // Of the row's four controls only this one carries the area's number as its tag.
      c.push_back({.number = base + 2,
                   .name = keep(settings_window::area_set_box(area)),
                   .kind = K::check_box,
                   .parent = group,
                   .left = 8,
                   .top = y + 33,
                   .width = 48,
                   .height = 16,
                   .caption = "设置",
                   .tag = area});
      c.push_back({.number = base + 3,
                   .name = keep(settings_window::area_cancel_box(area)),
                   .kind = K::check_box,
                   .parent = group,
                   .left = 80,
                   .top = y + 33,
                   .width = 48,
                   .height = 16,
                   .caption = "取消"});
    }
  }
  // The hint page starts ten numbers further on, so this page can hold at most ten such controls
  // before the two collide.
  int n = kOtherControls;
  // The picker fills the space right of the two buttons, which end at 152 + 94 = 246; its own
  // right edge, 248 + 126 = 374, lines up with that of the middle groups.
  c.push_back({.number = n++,
               .name = settings_window::kColourPicker,
               .kind = K::colour_picker,
               .parent = kTabs,
               .sub_page = 1,
               .left = 248,
               .top = 321 - kTabBar,
               .width = 126,
               .height = 62,
               .caption = "点击这里\r\n选择颜色"});
  c.push_back({.number = n++,
               .name = settings_window::kSaveButton,
               .kind = K::button,
               .parent = kTabs,
               .sub_page = 1,
               .left = 152,
               .top = 321 - kTabBar,
               .width = 94,
               .height = 30,
               .caption = "确定所有设置"});
  c.push_back({.number = n++,
               .name = settings_window::kResetButton,
               .kind = K::button,
               .parent = kTabs,
               .sub_page = 1,
               .left = 152,
               .top = 350 - kTabBar,
               .width = 94,
               .height = 30,
               .caption = "取消所有设置"});
  // The instructions, whole and readable below the areas.
  c.push_back({.number = n++,
               .name = settings_window::kInstructions,
               .kind = K::label,
               .parent = kTabs,
               .sub_page = 1,
               .left = 8,
               .top = 384 - kTabBar,
               .width = 508,
               .height = 54,
               .caption = "颜色设置说明：勾选一项的“设置”，再点击“点击这里选择颜色”，选好的颜色立刻显示；"
                          "勾选“取消”把该项恢复为默认颜色，“取消所有设置”把所有项恢复为默认颜色。"
                          "点击“确定所有设置”才保存到设置文件，下次启动时生效。",
               .border = 0});
}

// Appends the second page. Its controls nest one level deeper than the colour page's: the outer
// group sits on the tab page, and the colour group sits inside the outer one.
void add_hint_page(std::vector<ControlDef>& c) {
  int n = kOtherControls + 10;
  c.push_back({.number = kHintGroup,
               .name = "分组框11",
               .kind = K::group_box,
               .parent = kTabs,
               .sub_page = 2,
               .left = 5,
               .top = 23 - kTabBar,
               .width = 514,
               .height = 358});
  c.push_back({.number = n++,
               .name = "标签8",
               .kind = K::label,
               .parent = kHintGroup,
               .left = 8,
               .top = 8,
               .width = 185,
               .height = 30,
               .caption = "语法提示框，颜色板，地址对话框",
               .border = 0});
  // The caption names a state, hints cancelled, and not an action, so it fits only while the hints
  // are off.
  c.push_back({.number = n++,
               .name = settings_window::kHintSwitchBox,
               .kind = K::check_box,
               .parent = kHintGroup,
               .left = 8,
               .top = 31,
               .width = 113,
               .height = 32,
               .caption = "语法提示已取消"});
  // This group has a fixed number, not one from n, because the rows below name it as their parent.
  c.push_back({.number = kHintColours,
               .name = "分组框13",
               .kind = K::group_box,
               .parent = kHintGroup,
               .left = 5,
               .top = 67,
               .width = 204,
               .height = 188,
               .caption = "颜色设置"});
  // The rows are unevenly spaced and their boxes differ in size, so each row carries its own tops
  // and sizes where the colour page computes them.
  struct HintRow {
    std::string_view label_name, label, box, picker;
    int label_top, box_top, box_width, box_height, picker_top;
  };
  // The widest check box ends at 6 + 124 = 130, clear of the pickers at 138, and the last row ends
  // at 152 + 24 = 176, inside the group's height of 188.
  const HintRow rows[] = {
      {"标签9", "背景颜色", settings_window::kHintBackBox, settings_window::kHintBackPicker, 14, 35, 110, 32, 40},
      {"标签10", "文本颜色", settings_window::kHintTextBox, settings_window::kHintTextPicker, 66, 92, 118, 24, 90},
      {"标签11", "文本背景色", settings_window::kHintTextBackBox, settings_window::kHintTextBackPicker, 120, 152, 124,
       24, 152},
  };
  // Each pass uses three numbers, 212 to 214 for the first row, so an added row shifts the numbers
  // of the rows and buttons after it.
  for (const HintRow& r : rows) {
    c.push_back({.number = n++,
                 .name = r.label_name,
                 .kind = K::label,
                 .parent = kHintColours,
                 .left = 8,
                 .top = r.label_top,
                 .width = 80,
                 .height = 16,
                 .caption = r.label,
                 .border = 0});
    c.push_back({.number = n++,
                 .name = r.box,
                 .kind = K::check_box,
                 .parent = kHintColours,
                 .left = 6,
                 .top = r.box_top,
                 .width = r.box_width,
                 .height = r.box_height,
                 .caption = "颜色已取消"});
    c.push_back({.number = n++,
                 .name = r.picker,
                 .kind = K::colour_picker,
                 .parent = kHintColours,
                 .left = 138,
                 .top = r.picker_top,
                 .width = 56,
                 .height = 24,
                 .caption = "选色"});
  }
  struct Button {
    std::string_view name, caption;
    int left;
  };
  // The buttons are 64 wide, so the first ends at 368, exactly where the second begins; the last
  // ends at 497, inside the outer group's 514.
  for (const Button& b : {Button{settings_window::kHintCloseButton, "退出", 304},
                          Button{settings_window::kHintResetButton, "取消设置", 368},
                          Button{settings_window::kHintSaveButton, "确定", 433}}) {
    c.push_back({.number = n++,
                 .name = b.name,
                 .kind = K::button,
                 .parent = kHintGroup,
                 .left = b.left,
                 .top = 319,
                 .width = 64,
                 .height = 30,
                 .caption = b.caption});
  }
}

WindowDef build() {
  WindowDef w{.number = window_number(WindowId::settings),
              .name = "设置",
              .caption = "设置",
              .left = 50,
              .top = 50,
              .width = 534,
              .height = 477};
  // The order of the items fixes the pages: sub_page 1 is the colours and sub_page 2 the hints.
  w.controls.push_back({.number = kTabs,
                        .name = settings_window::kTabs,
                        .kind = K::tab_control,
                        .left = 2,
                        .top = 2,
                        .width = 522,
                        .height = 448,
                        .items = {"设置界面颜色", "设置语法提示"}});
  add_colour_page(w.controls);
  add_hint_page(w.controls);
  return w;
}

}  // namespace

// The kept names are created while def is being built, so at exit they are destroyed after it and
// its views hold to the end.
const WindowDef& settings_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::window_data
