// The names of the find window's controls that the handlers reach (UTF-8): the
// window's definition (window_data/find_window.cpp) and its handlers use these, so that a name is
// written once.
#pragma once

#include <string_view>

namespace corvane::find_window {

inline constexpr std::string_view kSearchModeCombo = "查找方式组合框";
inline constexpr std::string_view kSearchTextBox = "要查找的_编辑框";
inline constexpr std::string_view kByteCountLabel = "字节数_标签";
inline constexpr std::string_view kRangeStartBox = "开始编辑框";
inline constexpr std::string_view kRangeEndBox = "结束编辑框";
inline constexpr std::string_view kFindInRangeButton = "查找文本_按钮";
inline constexpr std::string_view kFindPreviousButton = "查找上一个_按钮";
inline constexpr std::string_view kFindNextButton = "查找下一个_按钮";
inline constexpr std::string_view kCloseButton = "按钮2";
inline constexpr std::string_view kAnswerLabel = "查找结果_标签";

}  // namespace corvane::find_window
