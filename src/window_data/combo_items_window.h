// The names of the combo box items window's controls that the handlers reach (UTF-8): the
// window's definition (window_data/combo_items_window.cpp) and its handlers use these, so that a name is
// written once.
#pragma once

#include <string_view>

namespace corvane::combo_items_window {

inline constexpr std::string_view kItemList = "列表框1";
inline constexpr std::string_view kItemBox = "编辑框1";
inline constexpr std::string_view kComboNameLabel = "组合框名称_标签";
inline constexpr std::string_view kInsertBeforeButton = "向前插入_按钮";
inline constexpr std::string_view kInsertAfterButton = "向后插入_按钮";
inline constexpr std::string_view kDeleteItemButton = "删除项目_按钮";
inline constexpr std::string_view kOkButton = "确定_按钮";

}  // namespace corvane::combo_items_window
