// The names of the designer window's controls that the handlers reach
// (UTF-8): the window's definition (window_data/designer_window.cpp) and every
// handler use these, so that a name is written once.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "model/dialect.h"

namespace corvane::designer_window {

inline constexpr std::string_view kCanvas = "窗口画板";  // the canvas the page is designed on
inline constexpr std::string_view kHorizontalScrollBar = "横向滚动条1";
inline constexpr std::string_view kVerticalScrollBar = "纵向滚动条1";
inline constexpr std::string_view kStartPage =
    "新建窗口_画板";  // the start page, over the canvas until a document is started
inline constexpr std::string_view kStartPageBack =
    "返回文档_按钮";                                            // leaves the start page back to the documents it covers
inline constexpr std::string_view kComponentMenu = "组件操作";  // the components' right-press menu
// Its items, in menu order.
inline constexpr std::string_view kCopyComponentItem = "复制组件";
inline constexpr std::string_view kPasteComponentItem = "粘贴组件";
inline constexpr std::string_view kDeleteComponentItem = "删除组件";
inline constexpr std::string_view kLockComponentItem = "锁住组件";
inline constexpr std::string_view kUnlockComponentItem = "解锁组件";
inline constexpr std::string_view kPasteTextItem = "粘贴外部文本";
inline constexpr std::array<std::string_view, 6> kComponentMenuItems = {kCopyComponentItem,   kPasteComponentItem,
                                                                        kDeleteComponentItem, kLockComponentItem,
                                                                        kUnlockComponentItem, kPasteTextItem};

// The start page's pictures and the labels of their captions, one per
// document type in the order of Dialect, numbered from 1 (the captions'
// texts and the pictures' drawings are the dialects' facts, model/dialect.h).
struct StartPictureControls {
  std::string_view picture, caption;
};
inline constexpr std::array<StartPictureControls, kDialectCount> kStartPictures = {{
    {"图片框1", "标签6"},
    {"图片框2", "标签7"},
    {"图片框3", "标签8"},
    {"图片框4", "标签9"},
    {"图片框5", "标签10"},
    {"图片框6", "标签11"},
}};
static_assert(
    [] {
      for (const StartPictureControls& c : kStartPictures)
        if (c.picture.empty() || c.caption.empty()) return false;
      return true;
    }(),
    "one start picture and caption per dialect");
constexpr std::string_view start_picture(int n) { return kStartPictures[static_cast<std::size_t>(n - 1)].picture; }

// The eight resize handles around the selected component, clockwise from
// the top-left, numbered from 1.
inline constexpr std::array<std::string_view, 8> kHandles = {"画板1", "画板2", "画板3", "画板4",
                                                             "画板5", "画板6", "画板7", "画板8"};
// How many handles there are; every loop over the handles and every table of
// them counts by this.
inline constexpr int kHandleCount = static_cast<int>(kHandles.size());
constexpr std::string_view handle(int n) { return kHandles[static_cast<std::size_t>(n - 1)]; }

}  // namespace corvane::designer_window
