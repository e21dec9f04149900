// The find window, which searches the current dialect's editor for
// a text in a range of positions or forward and backward.
#include "forms/find_window.h"
#include "forms/windows.h"

namespace corvane::forms {

namespace {

using K = ControlKind;

// All controls lie directly in the window, so their places count from its corner and none names a
// parent. The numbers are written out from 1 to 14, and a new control needs one that is still
// free. Designated initialisers must follow the order in which the fields are declared, so a field
// added to an entry has to go in its proper place.
WindowDef build() {
  WindowDef w{.number = window_number(WindowId::find),
              .name = "查找窗口",
              .caption = "查找",
              .left = 200,
              .top = 200,
              .width = 461,
              .height = 208};
  auto& c = w.controls;
  // The items offer case-sensitive, whole-word and regular-expression search. Code that goes by
  // the item's index depends on this order. No caption is set, so the definition itself picks no
  // mode.
  c.push_back({.number = 1,
               .name = find_window::kSearchModeCombo,
               .kind = K::combo_box,
               .left = 8,
               .top = 9,
               .width = 96,
               .height = 20,
               .items = {"区分大小写", "全字匹配", "正则表达式"}});
  c.push_back({.number = 2,
               .name = "标签2",
               .kind = K::label,
               .left = 130,
               .top = 8,
               .width = 80,
               .height = 16,
               .caption = "开始位置",
               .border = 0});
  // Begins with "0", the start of the text, so a range search has a lower bound before anything is
  // typed.
  c.push_back({.number = 3,
               .name = find_window::kRangeStartBox,
               .kind = K::edit_box,
               .left = 128,
               .top = 30,
               .width = 88,
               .height = 30,
               .caption = "0"});
  c.push_back({.number = 4,
               .name = "标签3",
               .kind = K::label,
               .left = 228,
               .top = 8,
               .width = 80,
               .height = 16,
               .caption = "结束位置",
               .border = 0});
  // Left empty, unlike the start box, because a useful end depends on the length of the text being
  // searched; the byte count stands just to the right.
  c.push_back({.number = 5,
               .name = find_window::kRangeEndBox,
               .kind = K::edit_box,
               .left = 224,
               .top = 30,
               .width = 96,
               .height = 30});
  c.push_back({.number = 6,
               .name = "标签4",
               .kind = K::label,
               .left = 328,
               .top = 8,
               .width = 112,
               .height = 16,
               .caption = "当前所有的字节数",
               .border = 0});
  // The number is filled in at run time. Unlike the captions around it, this label sets no border
  // of its own and takes the default one.
  c.push_back({.number = 7,
               .name = find_window::kByteCountLabel,
               .kind = K::label,
               .left = 328,
               .top = 32,
               .width = 104,
               .height = 24});
  c.push_back({.number = 8,
               .name = "标签1",
               .kind = K::label,
               .left = 8,
               .top = 32,
               .width = 80,
               .height = 24,
               .caption = "要查找的文本",
               .border = 0});
  // Takes several lines, so the text sought may itself contain line breaks. The box ends at 376,
  // two pixels short of the button column.
  c.push_back({.number = 9,
               .name = find_window::kSearchTextBox,
               .kind = K::edit_box,
               .left = 8,
               .top = 64,
               .width = 368,
               .height = 88,
               .multi_line = true});
  // First of four buttons in one column at 378, each 26 high. Their tops are 62, 90, 120 and 147,
  // so a taller button would run into the next one.
  c.push_back({.number = 10,
               .name = find_window::kFindInRangeButton,
               .kind = K::button,
               .left = 378,
               .top = 62,
               .width = 72,
               .height = 26,
               .caption = "查找文本"});
  c.push_back({.number = 11,
               .name = find_window::kFindPreviousButton,
               .kind = K::button,
               .left = 378,
               .top = 90,
               .width = 72,
               .height = 26,
               .caption = "查找上一个"});
  c.push_back({.number = 12,
               .name = find_window::kFindNextButton,
               .kind = K::button,
               .left = 378,
               .top = 120,
               .width = 72,
               .height = 26,
               .caption = "查找下一个"});
  c.push_back({.number = 13,
               .name = find_window::kCloseButton,
               .kind = K::button,
               .left = 378,
               .top = 147,
               .width = 72,
               .height = 26,
               .caption = "退出"});
  // Says what the last search found, or that it found nothing.
  c.push_back({.number = 14,
               .name = find_window::kAnswerLabel,
               .kind = K::label,
               .left = 8,
               .top = 156,
               .width = 368,
               .height = 20,
               .border = 0});
  return w;
}

}  // namespace

// The first call builds the definition and later calls return the same object, so what changes
// while the window is open, such as the byte count, belongs in the live controls and not here.
const WindowDef& find_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::forms
