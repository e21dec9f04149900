#include "app/web_palette.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane::app {
namespace {

int rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

// Every web-safe colour has a cell; the first column holds the six greys
// from black to white over the six full colours, the second is black.
TEST(WebPalette, HoldsEveryWebSafeColour) {
  std::set<int> seen;
  for (int y = 0; y < kPaletteHeight; ++y)
    for (int x = 0; x < kPaletteWidth; ++x) seen.insert(web_palette_colour(x, y));
  for (int r = 0; r <= 255; r += 51)
    for (int g = 0; g <= 255; g += 51)
      for (int b = 0; b <= 255; b += 51) EXPECT_TRUE(seen.count(rgb(r, g, b))) << r << "," << g << "," << b;
  const int first_column[] = {rgb(0, 0, 0),       rgb(51, 51, 51),    rgb(102, 102, 102), rgb(153, 153, 153),
                              rgb(204, 204, 204), rgb(255, 255, 255), rgb(255, 0, 0),     rgb(0, 255, 0),
                              rgb(0, 0, 255),     rgb(255, 255, 0),   rgb(0, 255, 255),   rgb(255, 0, 255)};
  for (int row = 0; row < 12; ++row) {
    EXPECT_EQ(web_palette_colour(7, 7 + 12 * row), first_column[row]) << row;
    EXPECT_EQ(web_palette_colour(19, 7 + 12 * row), 0) << row;
  }
  // Outside the chart: the nearest edge.
  EXPECT_EQ(web_palette_colour(-5, 1000), web_palette_colour(0, kPaletteHeight - 1));
}

}  // namespace
}  // namespace corvane::app
