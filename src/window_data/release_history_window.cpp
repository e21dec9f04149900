// The release history, one edit box holding the program's
// releases and what each changed.
#include "window_data/all_windows.h"

namespace corvane::window_data {

namespace {

// Defines a window holding one read-only edit box that shows a fixed text. The text is a string
// literal, which lasts for the whole program, so the views of it that the control takes never
// dangle. The accessor at the end runs build once and hands out the result.
constexpr std::string_view kReleaseHistory = R"(Corvane 升级报告

Corvane 2.8
  ● 编译：六种语言的测试编译和完全编译，每一步都写在“信息提示”里；写不出的文件不会覆盖原有的文件，无法以 GB2312 保存的字符会被指出。
  ● 输出文件与源文件同名，只换扩展名；源文件不以本语言的扩展名结尾时，整个名字都保留。
  ● 转换区：在源码旁显示中文 HTML、CSS 和脚本翻译成的标准代码，并带有语法着色。
  ● 上工具条的十七个按钮全部可用；新增帮助窗口和升级报告窗口。

Corvane 2.7
  ● 语法提示：按拼音首字母提示 HTML 标签、属性和 CSS、脚本关键字；配色版和文件地址插入。
  ● 参考树：HTML、CSS 和脚本元素的说明。

Corvane 2.6
  ● 设计文件和界面文件的保存与打开；损坏的设计文件会被拒绝，当前设计保持不变。
  ● 离开未保存的网页前会询问是否保存。

Corvane 2.5
  ● 移动、缩放组件和修改属性时只改写源码中有关的几行，撤销记录、光标和滚动位置都得以保留。
  ● 脚本事件：为网页和组件选择事件，自动写入事件属性和函数框架。

Corvane 2.4
  ● 组件的复制、粘贴、删除、锁定和解锁；删除组件时一并删除它的代码。
  ● 属性表：网页和十一种组件的全部属性。

Corvane 2.0
  ● 设计窗口和组件箱：标签、按钮、编辑框、图片框、单选框、选择框、组合框、播放器、文本框、表格和矩形条。
  ● 中文模式与英文模式的网页生成，实时运行网页。

Corvane 1.0
  ● 第一个版本：中文关键字的 HTML、CSS 和脚本编辑区，翻译成标准代码。
)";

WindowDef build() {
  WindowDef w{.number = window_number(WindowId::release_history),
              .name = "升级报告",
              .caption = "升级报告",
              .left = 140,
              .top = 90,
              .width = 639,
              .height = 493};
  // The box starts at 0, 0 and repeats the window's 639 by 493, so a change of the window's size
  // has to be made here too.
  w.controls.push_back({.number = 1,
                        .name = "编辑框1",
                        .kind = ControlKind::edit_box,
                        .left = 0,
                        .top = 0,
                        .width = 639,
                        .height = 493,
                        .caption = kReleaseHistory,
                        .multi_line = true,
                        .read_only = true});
  return w;
}

}  // namespace

// The local static is built on the first call; later calls return the same object, so a caller may
// keep the reference.
const WindowDef& release_history_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::window_data
