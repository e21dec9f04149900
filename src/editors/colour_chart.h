// The colour chart of the palettes: hues from left to right, each from
// white at the top through the full colour to black at the bottom, and a
// grey strip at the right edge. The picture shown is made from the same
// function a click reads its colour from, so a click takes exactly the
// colour shown under the mouse.
#pragma once

#include <string>

namespace corvane::editors {

inline constexpr int kChartWidth = 248;
inline constexpr int kChartHeight = 153;

// The chart's colour at (x, y), red + green*256 + blue*65536; points
// outside the chart take the nearest edge.
int chart_colour(int x, int y);
// The chart as the bytes of a 24-bit BMP file.
std::string chart_bmp();

}  // namespace corvane::editors
