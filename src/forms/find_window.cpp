// Window 7: the find window, which searches the current dialect's editor for
// a text in a range of positions or forward and backward.
#include "forms/windows.h"

namespace corvane::forms {

namespace {

using K = ControlKind;

WindowDef build() {
  WindowDef w{.number = 7, .name = "查找窗口", .caption = "查找",
              .left = 200, .top = 200, .width = 461, .height = 208};
  auto& c = w.controls;
  c.push_back({.number = 1, .name = "查找方式组合框", .kind = K::combo_box,
               .left = 8, .top = 9, .width = 96, .height = 20,
               .items = {"区分大小写", "全字匹配", "正则表达式"}});
  c.push_back({.number = 2, .name = "标签2", .kind = K::label,
               .left = 130, .top = 8, .width = 80, .height = 16, .caption = "开始位置", .border = 0});
  c.push_back({.number = 3, .name = "开始编辑框", .kind = K::edit_box,
               .left = 128, .top = 30, .width = 88, .height = 30, .caption = "0"});
  c.push_back({.number = 4, .name = "标签3", .kind = K::label,
               .left = 228, .top = 8, .width = 80, .height = 16, .caption = "结束位置", .border = 0});
  c.push_back({.number = 5, .name = "结束编辑框", .kind = K::edit_box,
               .left = 224, .top = 30, .width = 96, .height = 30});
  c.push_back({.number = 6, .name = "标签4", .kind = K::label,
               .left = 328, .top = 8, .width = 112, .height = 16, .caption = "当前所有的字节数",
               .border = 0});
  c.push_back({.number = 7, .name = "字节数_标签", .kind = K::label,
               .left = 328, .top = 32, .width = 104, .height = 24});
  c.push_back({.number = 8, .name = "标签1", .kind = K::label,
               .left = 8, .top = 32, .width = 80, .height = 24, .caption = "要查找的文本", .border = 0});
  c.push_back({.number = 9, .name = "要查找的_编辑框", .kind = K::edit_box,
               .left = 8, .top = 64, .width = 368, .height = 88, .multi_line = true});
  c.push_back({.number = 10, .name = "查找文本_按钮", .kind = K::button,
               .left = 378, .top = 62, .width = 72, .height = 26, .caption = "查找文本"});
  c.push_back({.number = 11, .name = "查找上一个_按钮", .kind = K::button,
               .left = 378, .top = 90, .width = 72, .height = 26, .caption = "查找上一个"});
  c.push_back({.number = 12, .name = "查找下一个_按钮", .kind = K::button,
               .left = 378, .top = 120, .width = 72, .height = 26, .caption = "查找下一个"});
  c.push_back({.number = 13, .name = "按钮2", .kind = K::button,
               .left = 378, .top = 147, .width = 72, .height = 26, .caption = "退出"});
  // Says what the last search found, or that it found nothing.
  c.push_back({.number = 14, .name = "查找结果_标签", .kind = K::label,
               .left = 8, .top = 156, .width = 368, .height = 20, .border = 0});
  return w;
}

}  // namespace

const WindowDef& find_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::forms
