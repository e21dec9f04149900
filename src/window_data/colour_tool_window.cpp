// The colour tool "Corvane配色工具": a palette picture with the
// texts of the colour picked from it, and three sliders with a screen
// picker, a swatch and the texts of the mixed or sampled colour.
#include "window_data/colour_tool_window.h"
#include "window_data/control_rows.h"
#include "window_data/all_windows.h"

namespace corvane::window_data {

namespace {

using K = ControlKind;
using namespace colour_tool_window;

// The two group boxes' control numbers. Each serves twice: as the box's own number in its row, and
// as the group that build() passes to add_rows with the rows inside it. Both uses must agree,
// which is why they are named here.
enum : int { kStatusGroup = 2, kMixGroup = 3 };

// Rows placed straight in the window, with rectangles as left, top, width, height. The palette
// covers tops 1 to 153 and the status group starts at 154, so a taller palette needs the group
// moved down. The rows of the two groups count from their group's corner instead: the last status
// box ends at 166 + 75 = 241, inside the group's width of 247.
constexpr ControlRow kWindowRows[] = {
    {1, K::picture_box, kWebPalette, {2, 1, 247, 152}, "", kFlat},
    {kStatusGroup, K::group_box, "分组框1", {2, 154, 247, 122}, "颜色状态区"},
};

// The colour picked from the palette: its parts and the whole, in
// hexadecimal and in decimal.
constexpr ControlRow kStatusRows[] = {
    {10, K::label, "标签1", {11, 15, 48, 16}, "红（R）", kFlat},
    {11, K::label, "标签2", {63, 15, 48, 16}, "绿（G）", kFlat},
    {12, K::label, "标签3", {116, 14, 48, 16}, "蓝（B）", kFlat},
    {13, K::label, "标签19", {186, 14, 40, 16}, "合值", kFlat},
    {14, K::label, "标签5", {5, 33, 52, 16}, "十六进制", kFlat},
    {15, K::label, "标签6", {57, 32, 52, 16}, "十六进制", kFlat},
    {16, K::label, "标签7", {111, 32, 52, 16}, "十六进制", kFlat},
    {17, K::label, "标签11", {174, 32, 64, 16}, "十六进制", kFlat},
    {18, K::label, "标签8", {9, 75, 48, 16}, "十进制", kFlat},
    {19, K::label, "标签9", {61, 75, 48, 16}, "十进制", kFlat},
    {20, K::label, "标签10", {115, 76, 48, 16}, "十进制", kFlat},
    {21, K::label, "标签12", {184, 76, 48, 16}, "十进制", kFlat},
    {22, K::edit_box, kRedHexBox, {5, 50, 53, 24}},
    {23, K::edit_box, kGreenHexBox, {59, 50, 53, 24}},
    {24, K::edit_box, kBlueHexBox, {113, 50, 53, 24}},
    {25, K::edit_box, kPartsBox, {166, 50, 75, 24}},
    {26, K::edit_box, kRedNumberBox, {5, 93, 53, 24}},
    {27, K::edit_box, kGreenNumberBox, {59, 93, 53, 24}},
    {28, K::edit_box, kBlueNumberBox, {113, 93, 53, 24}},
    {29, K::edit_box, kPartsNumberBox, {166, 93, 75, 24}},
};

// The colour mixed by the sliders or sampled from the screen.
constexpr ControlRow kMixRows[] = {
    {30, K::label, "标签20", {7, 18, 12, 16}, "R", kFlat},
    {31, K::label, "标签21", {8, 50, 12, 16}, "G", kFlat},
    {32, K::label, "标签22", {8, 82, 12, 16}, "B", kFlat},
    {33, K::slider, kRedSlider, {21, 16, 130, 24}},
    {34, K::slider, kGreenSlider, {21, 48, 130, 24}},
    {35, K::slider, kBlueSlider, {21, 80, 128, 22}},
    {36, K::label, kRedValueLabel, {149, 20, 36, 20}, "", kFlat},
    {37, K::label, kGreenValueLabel, {149, 52, 36, 20}, "", kFlat},
    {38, K::label, kBlueValueLabel, {149, 84, 36, 20}, "", kFlat},
    {39, K::picture_box, kScreenPicker, {5, 105, 30, 25}, "", kFlat},
    {40, K::label, kStatusLabel, {40, 112, 149, 16}, "点击左边方框获取屏幕颜色", kFlat},
    {41, K::label, kSwatch, {5, 131, 180, 97}},
    {42, K::label, "标签13", {21, 230, 60, 16}, "十六进制", kFlat},
    {43, K::label, "标签14", {122, 228, 60, 16}, "十进制", kFlat},
    {44, K::edit_box, kColourTextBox, {5, 245, 88, 24}},
    {45, K::edit_box, kColourNumberBox, {94, 245, 91, 24}},
};

// Puts the definition together from the row tables, entering each group box before the rows that
// name it as their group.
WindowDef build() {
  WindowDef w{.number = window_number(WindowId::colour_tool),
              .name = "配色工具",
              .caption = "Corvane配色工具",
              .left = 50,
              .top = 50,
              .width = 448,
              .height = 305};
  auto& c = w.controls;
  add_rows(c, kWindowRows);
  add_rows(c, kStatusRows, kStatusGroup);
  // The mixing group stands right of the palette and the status group, which end at 2 + 247 = 249.
  // Its bottom, 2 + 274 = 276, matches the status group's, 154 + 122, so a change to one height
  // calls for the other.
  c.push_back(control_of({kMixGroup, K::group_box, "分组框2", {251, 2, 190, 274}, "手动调色"}));
  add_rows(c, kMixRows, kMixGroup);
  // The timer gets no rectangle or caption, and like the window rows it is added without a group.
  // Its number follows the last mixing row's, 45; numbers must stay distinct across all the
  // tables.
  c.push_back(control_of({46, K::timer, kSampleTimer}));
  return w;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference;
// every call gives the same object.
const WindowDef& colour_tool_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::window_data
