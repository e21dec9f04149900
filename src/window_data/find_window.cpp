// The find window, which searches the current dialect's editor for
// a text in a range of positions or forward and backward.
#include "window_data/find_window.h"
#include "window_data/control_rows.h"
#include "window_data/all_windows.h"

namespace corvane::window_data {

namespace {

using K = ControlKind;

using namespace find_window;

constexpr std::string_view kSearchModes[] = {"区分大小写", "全字匹配", "正则表达式"};

constexpr ControlRow kRows[] = {
    {1, K::combo_box, kSearchModeCombo, {8, 9, 96, 20}, "", {.items = kSearchModes}},
    {2, K::label, "标签2", {130, 8, 80, 16}, "开始位置", kFlat},
    {3, K::edit_box, kRangeStartBox, {128, 30, 88, 30}, "0"},
    {4, K::label, "标签3", {228, 8, 80, 16}, "结束位置", kFlat},
    {5, K::edit_box, kRangeEndBox, {224, 30, 96, 30}},
    {6, K::label, "标签4", {328, 8, 112, 16}, "当前所有的字节数", kFlat},
    {7, K::label, kByteCountLabel, {328, 32, 104, 24}},
    {8, K::label, "标签1", {8, 32, 80, 24}, "要查找的文本", kFlat},
    {9, K::edit_box, kSearchTextBox, {8, 64, 368, 88}, "", {.multi_line = true}},
    {10, K::button, kFindInRangeButton, {378, 62, 72, 26}, "查找文本"},
    {11, K::button, kFindPreviousButton, {378, 90, 72, 26}, "查找上一个"},
    {12, K::button, kFindNextButton, {378, 120, 72, 26}, "查找下一个"},
    {13, K::button, kCloseButton, {378, 147, 72, 26}, "退出"},
    // Says what the last search found, or that it found nothing.
    {14, K::label, kAnswerLabel, {8, 156, 368, 20}, "", kFlat},
};

WindowDef build() {
  WindowDef w{.number = window_number(WindowId::find),
              .name = "查找窗口",
              .caption = "查找",
              .left = 200,
              .top = 200,
              .width = 461,
              .height = 208};
  add_rows(w.controls, kRows);
  return w;
}

}  // namespace

const WindowDef& find_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::window_data
