// The names of the settings window's controls that the handlers reach (UTF-8): the
// window's definition (window_data/settings_window.cpp) and its handlers use these, so that a name is
// written once.
#pragma once

#include <string>
#include <string_view>

namespace corvane::settings_window {

inline constexpr std::string_view kTabs = "高级选择夹1";

// The colour page: one row of controls per colour area, numbered by the area from 1.
inline std::string area_row_label(int area) { return "标签行" + std::to_string(area); }
inline std::string area_swatch(int area) { return "标签ys" + std::to_string(area); }
inline std::string area_set_box(int area) { return "选择框sz" + std::to_string(area); }
inline std::string area_cancel_box(int area) { return "选择框qx" + std::to_string(area); }
inline constexpr std::string_view kColourPicker = "颜色选择器1";
inline constexpr std::string_view kSaveButton = "确定设置_按钮";
inline constexpr std::string_view kResetButton = "取消设置_按钮";
inline constexpr std::string_view kInstructions = "编辑框1";

// The hint page: the switch, a box and a picker for each hint list colour, and its buttons.
inline constexpr std::string_view kHintSwitchBox = "语法提示_选择框";
inline constexpr std::string_view kHintBackBox = "语法提示_背景颜色_选择框";
inline constexpr std::string_view kHintBackPicker = "语法提示_背景颜色_颜色选择器";
inline constexpr std::string_view kHintTextBox = "语法提示_文本颜色_选择框";
inline constexpr std::string_view kHintTextPicker = "语法提示_文本颜色_颜色选择器";
inline constexpr std::string_view kHintTextBackBox = "语法提示_文本背景色_选择框";
inline constexpr std::string_view kHintTextBackPicker = "语法提示_文本背景色_颜色选择器";
inline constexpr std::string_view kHintCloseButton = "按钮4";
inline constexpr std::string_view kHintResetButton = "按钮1";
inline constexpr std::string_view kHintSaveButton = "按钮3";

}  // namespace corvane::settings_window
