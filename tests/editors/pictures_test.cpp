/*
 * Checks the colour chart's values at fixed points, then reads the bitmap bytes back to confirm
 * they hold the same colours. Colours are integers with red in the low byte, green next and blue
 * above, and the text form puts red first.
 */
#include "editors/pictures.h"

#include <gtest/gtest.h>

#include "common/colour.h"

namespace corvane::editors {
namespace {

TEST(ColourChart, RunsFromWhiteThroughTheHuesToBlackWithAGreyStrip) {
  struct Case {
    int x, y;
    const char* colour;
  };
  // Row 76, halfway between 0 and 152, carries the pure hue; above it colours fade to white, below
  // it to black.
  const Case cases[] = {
      {0, 0, "#FFFFFF"},   {0, 76, "#FF0000"},    {0, 152, "#000000"},  {116, 76, "#00FFFF"}, {116, 0, "#FFFFFF"},
      {247, 0, "#FFFFFF"}, {247, 152, "#000000"}, {-5, 500, "#000000"},  // outside: the nearest edge
  };
  for (const Case& c : cases) EXPECT_EQ(colour_text(chart_colour(c.x, c.y)), c.colour) << c.x << "," << c.y;
}

TEST(ColourChart, TheBitmapHoldsTheChartsColours) {
  const std::string bmp = chart_bmp();
  ASSERT_EQ(bmp.size(), 54u + kChartWidth * 3 * kChartHeight);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  // Rows are stored bottom-up, blue first.
  auto pixel = [&](int x, int y) {
    // This offset adds no row padding, which holds only because the size check above found exactly
    // three bytes per pixel.
    const size_t at = 54 + static_cast<size_t>((kChartHeight - 1 - y) * kChartWidth + x) * 3;
    return static_cast<unsigned char>(bmp[at]) << 16 | static_cast<unsigned char>(bmp[at + 1]) << 8 |
           static_cast<unsigned char>(bmp[at + 2]);
  };
  for (int y : {0, 40, 76, 120, 152})
    for (int x : {0, 50, 200, 240}) EXPECT_EQ(pixel(x, y), chart_colour(x, y));
}

// Rows are padded to four bytes: five pixels take sixteen bytes a row.
TEST(Bitmap, PadsEachRowToFourBytes) {
  // The colour ignores y, so the bottom row, stored first, also begins with red.
  const std::string bmp = bitmap(5, 2, [](int x, int) { return x == 0 ? 0x0000FF : 0xFFFFFF; });
  ASSERT_EQ(bmp.size(), 54u + 16 * 2);
  EXPECT_EQ(static_cast<unsigned char>(bmp[54 + 2]), 0xFF);  // the first pixel's red
  EXPECT_EQ(static_cast<unsigned char>(bmp[54 + 0]), 0x00);  // and blue
  EXPECT_EQ(bmp.substr(54 + 15, 1), std::string(1, '\0'));   // padding
  for (const std::string& picture : hint_list_pictures()) EXPECT_EQ(picture.size(), 54u + 36 * 12);
}

TEST(ColourText, WritesTwoUpperCaseDigitsPerPart) {
  // Red 10 gives 0A, green 11 gives 0B and blue 255 gives FF; the leading zeros must stay.
  EXPECT_EQ(colour_text(10 + 11 * 256 + 255 * 65536), "#0A0BFF");
  EXPECT_EQ(colour_parts_hex(0x0000FF)[0], "FF");
}

}  // namespace
}  // namespace corvane::editors
