// The names of the settings window's controls that the handlers reach (UTF-8): the
// window's definition (forms/settings_window.cpp) and its handlers use these, so that a name is
// written once.
#pragma once

#include <string_view>

namespace corvane::settings_window {

inline constexpr std::string_view kColourPicker = "颜色选择器1";
inline constexpr std::string_view kSaveButton = "确定设置_按钮";
inline constexpr std::string_view kResetButton = "取消设置_按钮";
inline constexpr std::string_view kHintSwitchBox = "语法提示_选择框";

}  // namespace corvane::settings_window
