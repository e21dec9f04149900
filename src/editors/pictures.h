// The pictures the editors' controls show, made as BMP files.
//
// The colour chart of the palettes: hues from left to right, each from
// white at the top through the full colour to black at the bottom, and a
// grey strip at the right edge. The picture shown is made from the same
// function a click reads its colour from, so a click takes exactly the
// colour shown under the mouse.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvane::editors {

inline constexpr int kChartWidth = 248;
inline constexpr int kChartHeight = 153;

// The chart's colour at (x, y), red + green*256 + blue*65536; points
// outside the chart take the nearest edge.
int chart_colour(int x, int y);
// The chart as the bytes of a 24-bit BMP file.
std::string chart_bmp();

// The hint lists' item pictures by number: 0 a tag mark (tag names listed
// by what stands before the caret), 1 a dot (every other name or word), 2 a
// diamond (a CSS property's values).
std::vector<std::string> hint_list_pictures();

// A 24-bit BMP file of `width` by `height` pixels, each pixel's colour
// (red + green*256 + blue*65536) given by `colour(x, y)`.
std::string bitmap(int width, int height, const std::function<int(int, int)>& colour);

}  // namespace corvane::editors
