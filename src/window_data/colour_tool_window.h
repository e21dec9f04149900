// The names of the colour tool's controls that the handlers reach (UTF-8): the
// window's definition (window_data/colour_tool_window.cpp) and its handlers use these, so that a name is
// written once.
#pragma once

#include <string_view>

namespace corvane::colour_tool_window {

inline constexpr std::string_view kScreenPicker = "屏幕取色_图片框";
inline constexpr std::string_view kWebPalette = "图片框1";
inline constexpr std::string_view kRedSlider = "滑块条1";
inline constexpr std::string_view kGreenSlider = "滑块条2";
inline constexpr std::string_view kBlueSlider = "滑块条3";
inline constexpr std::string_view kRedHexBox = "编辑框1";
inline constexpr std::string_view kGreenHexBox = "编辑框2";
inline constexpr std::string_view kBlueHexBox = "编辑框3";
inline constexpr std::string_view kRedNumberBox = "编辑框4";
inline constexpr std::string_view kGreenNumberBox = "编辑框5";
inline constexpr std::string_view kBlueNumberBox = "编辑框6";
inline constexpr std::string_view kPartsBox = "编辑框7";
inline constexpr std::string_view kPartsNumberBox = "编辑框8";
inline constexpr std::string_view kSwatch = "标签4";
inline constexpr std::string_view kColourTextBox = "编辑框9";
inline constexpr std::string_view kColourNumberBox = "编辑框10";
inline constexpr std::string_view kRedValueLabel = "标签15";
inline constexpr std::string_view kGreenValueLabel = "标签16";
inline constexpr std::string_view kBlueValueLabel = "标签17";
inline constexpr std::string_view kSampleTimer = "时钟1";
inline constexpr std::string_view kStatusLabel = "标签18";

}  // namespace corvane::colour_tool_window
