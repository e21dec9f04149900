// The help window, one edit box holding a fixed text about the
// program.
#include "window_data/all_windows.h"

namespace corvane::window_data {

namespace {

// Being a raw string, this shows its line breaks and indents as typed, and the first parenthesis
// followed directly by a straight double quote ends it; the quotation marks inside are curly. It
// repeats captions such as “退出转换” and “配色工具” that the main window's toolbar table spells out
// itself, so renaming a button there means editing this text too.
constexpr std::string_view kHelpText = R"(Corvane 帮助

Corvane 是一个中文界面的网页开发环境。你可以在设计窗口里摆放组件，在属性表里设置它们的属性，给网页和组件绑定脚本事件，并在代码区里直接编写源码。勾选“动态代码生成”后，每一次摆放、移动、改变大小或修改属性都会立即写进网页源码，并显示在“实时运行网页”中。

支持的语言（每种都有自己的编辑区和文件类型）
  QeHTML 网页：.QeHTML，另带界面文件 .JM
  QeCSS 样式表：.QeCSS
  QeJavascript 脚本：.QeJS
  QeASP：.QeASP
  QeVBscript：.QeVS
  QePHP：.QePHP
HTML、CSS 和脚本既可以用中文关键字书写（中文模式），也可以用标准的英文关键字书写（英文模式）。中文模式的源码在预览、转换和编译时翻译成标准的 HTML、CSS 和 JavaScript；ASP、VBScript 和 PHP 原样编译。

使用方法
  1. “程序”→“新建(&X)”打开开始页，点一种语言的图片新建文档；“程序”菜单里还有打开、保存和另存为。
  2. 网页：在组件箱里点一个组件，再在设计窗口里拖出一个矩形放置它；在属性表里修改它的属性，在事件列表里为它选择事件。
  3. “代码区”显示网页源码，“窗口”回到设计窗口，“组件箱”显示组件箱。
  4. 在代码区输入时，按中文关键字的拼音首字母会弹出语法提示。“设置”可以关闭语法提示并修改界面颜色，“配色工具”可以取得屏幕上任意一点的颜色。
  5. “转换”在源码旁边显示它翻译成的标准代码，再按一次显示翻译时的源码；“退出转换”关闭转换区。
  6. “编译”→“测试编译”把源文件和可直接使用的网页、样式表或脚本写进程序目录下的“测试程序”文件夹；“完全编译”写到你选择的位置。每一步都显示在“信息提示”中，编译出的代码显示在“编译监视器”中。
  7. “运行”用系统的浏览器打开最后编译的网页，“预览”在“浏览测试网页”中显示它。
  8. “历史记录”可以打开或清空“测试程序”文件夹；“工具”启动计算器、画图程序和文本编辑器。

系统要求
  Linux（x86-64），X11 桌面；在 Wayland 桌面上经由 XWayland 运行
  Qt 6 及 Qt WebEngine，QScintilla（Qt 6 版），libjpeg，nettle
  一种中文字体，例如文泉驿微米黑或 Noto CJK
  打开文件夹和网页需要 xdg-open
  屏幕分辨率 1024×768 或更高
)";

WindowDef build() {
  WindowDef w{.number = window_number(WindowId::help),
              .name = "帮助窗口",
              .caption = "帮助窗口",
              .left = 160,
              .top = 120,
              .width = 550,
              .height = 399};
  // The box starts at the window's corner and repeats its 550 by 399, so both sizes must change
  // together. The text is longer than the box is high, hence multi_line for wrapping and a scroll
  // bar.
  w.controls.push_back({.number = 1,
                        .name = "编辑框1",
                        .kind = ControlKind::edit_box,
                        .left = 0,
                        .top = 0,
                        .width = 550,
                        .height = 399,
                        .caption = kHelpText,
                        .multi_line = true,
                        .read_only = true});
  return w;
}

}  // namespace

const WindowDef& help_window_def() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::window_data
