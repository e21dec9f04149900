// The names of the designer window's controls that the handlers reach
// (UTF-8): the window's definition (forms/designer_window.cpp) and every
// handler use these, so that a name is written once.
#pragma once

#include <string_view>

namespace corvane::designer_window {

inline constexpr std::string_view kCanvas = "窗口画板";  // the canvas the page is designed on
inline constexpr std::string_view kHorizontalScrollBar = "横向滚动条1";
inline constexpr std::string_view kVerticalScrollBar = "纵向滚动条1";
inline constexpr std::string_view kStartPage = "新建窗口_画板";  // the start page, over the canvas until a document is started
inline constexpr std::string_view kStartPageBack = "返回文档_按钮";  // leaves the start page back to the documents it covers
inline constexpr std::string_view kComponentMenu = "组件操作";  // the components' right-press menu

}  // namespace corvane::designer_window
