// The items dialog of a combo box component, opened from the
// property grid's "添加" label over the combo box's "项目" row.
#include "window_data/combo_items_window.h"
#include "window_data/all_windows.h"

namespace corvane::window_data {

namespace {

// Fills in the window's own fields first and then its whole control list. Controls refer to no
// group, so all their places count from the window's corner.
WindowDef build() {
  using K = ControlKind;
  WindowDef w{.number = window_number(WindowId::combo_items),
              .name = "项目管理对话框",
              .caption = "项目管理",
              .left = 50,
              .top = 50,
              .width = 440,
              .height = 319};
  // The list box ends at 2 + 344 = 346 and the buttons beside it start at 347, ending at 435
  // within the window's width of 440. The bottom row starts just below the list, whose lower edge
  // is 25 + 231 = 256: widening or lengthening the list means moving both. The prompt's name is
  // written out here, while the other controls take theirs from the shared constants.
  w.controls = {
      {.number = 1,
       .name = combo_items_window::kComboNameLabel,
       .kind = K::label,
       .left = 8,
       .top = 0,
       .width = 128,
       .height = 24,
       .border = 0},
      {.number = 2,
       .name = combo_items_window::kItemList,
       .kind = K::list_box,
       .left = 2,
       .top = 25,
       .width = 344,
       .height = 231},
      {.number = 3,
       .name = combo_items_window::kInsertBeforeButton,
       .kind = K::button,
       .left = 347,
       .top = 8,
       .width = 88,
       .height = 32,
       .caption = "向前插入项目"},
      {.number = 4,
       .name = combo_items_window::kInsertAfterButton,
       .kind = K::button,
       .left = 347,
       .top = 40,
       .width = 88,
       .height = 32,
       .caption = "向后插入项目"},
      {.number = 5,
       .name = combo_items_window::kDeleteItemButton,
       .kind = K::button,
       .left = 347,
       .top = 76,
       .width = 88,
       .height = 32,
       .caption = "删除当前项目"},
      {.number = 6,
       .name = "提示_标签",
       .kind = K::label,
       .left = 3,
       .top = 259,
       .width = 80,
       .height = 30,
       .caption = "请输入项目值：",
       .border = 0},
      {.number = 7,
       .name = combo_items_window::kItemBox,
       .kind = K::edit_box,
       .left = 89,
       .top = 258,
       .width = 256,
       .height = 30},
      {.number = 8,
       .name = combo_items_window::kOkButton,
       .kind = K::button,
       .left = 346,
       .top = 257,
       .width = 88,
       .height = 32,
       .caption = "确定"},
  };
  return w;
}

}  // namespace

// The static local is initialised once, even if several threads make the first call together, and
// later calls skip build() and return the same definition.
const WindowDef& combo_items_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::window_data
