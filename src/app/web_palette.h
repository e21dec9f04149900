// The colour tool's palette chart: flat cells of the 216 web-safe colours in
// twelve rows of eighteen, and at the left a column of six greys from black
// to white over red, green, blue, yellow, cyan and magenta, then a black
// column. The picture shown is made from the same function a click reads
// its colour from, so a click takes exactly the colour under the mouse.
#pragma once

namespace corvane::app {

inline constexpr int kPaletteWidth = 244;
inline constexpr int kPaletteHeight = 148;

// The chart's colour at (x, y), red + green*256 + blue*65536; points outside
// the chart take the nearest edge.
int web_palette_colour(int x, int y);

}  // namespace corvane::app
