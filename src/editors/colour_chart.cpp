/*
 * Works out a chart colour from a point in integer arithmetic, and builds the whole chart as an
 * in-memory BMP by asking for that colour once per pixel. No state is kept between calls.
 */
#include "editors/colour_chart.h"

#include <algorithm>
#include <cstdint>

namespace corvane::editors {
namespace {

constexpr int kHueWidth = 232;  // the grey strip takes the rest
constexpr int kMiddle = kChartHeight / 2;

int rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The fully saturated colour of hue `h` in [0, 1536): six ramps of 256.
void hue(int h, int& r, int& g, int& b) {
  const int ramp = h / 256, up = h % 256, down = 255 - up;
  switch (ramp) {
    case 0: r = 255, g = up, b = 0; break;
    case 1: r = down, g = 255, b = 0; break;
    case 2: r = 0, g = 255, b = up; break;
    case 3: r = 0, g = down, b = 255; break;
    case 4: r = up, g = 0, b = 255; break;
    default: r = 255, g = 0, b = down; break;
  }
}

// Lowest byte first, whatever the machine's byte order; `bytes` must not exceed 4, the width of
// `value`.
void put_le(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

int chart_colour(int x, int y) {
  x = std::clamp(x, 0, kChartWidth - 1);
  y = std::clamp(y, 0, kChartHeight - 1);
  if (x >= kHueWidth) {
    const int v = 255 - y * 255 / (kChartHeight - 1);
    return rgb(v, v, v);
  }
  int r, g, b;
  // Multiplying before dividing keeps the precision: x = 100 gives hue 662, ramp 2 with `up` 150,
  // so (0, 255, 150). The last hue column, 231, gives 1529, still below 1536.
  hue(x * 1536 / kHueWidth, r, g, b);
  if (y <= kMiddle) {  // white to the colour
    const int w = kMiddle - y;
    // `w` falls from 76 on the top row, where each channel reaches 255, to 0 on the middle row,
    // the pure colour.
    auto mix = [&](int c) { return c + (255 - c) * w / kMiddle; };
    return rgb(mix(r), mix(g), mix(b));
  }
  const int k = kChartHeight - 1 - y;  // the colour to black
  const int span = kChartHeight - 1 - kMiddle;
  return rgb(r * k / span, g * k / span, b * k / span);
}

std::string chart_bmp() {
  // BMP rows must fill a multiple of four bytes, and the loop below writes no padding, so another
  // chart width may need some.
  const uint32_t row = kChartWidth * 3;  // 744: already a multiple of four
  const uint32_t pixels = row * kChartHeight;
  std::string out;
  out.reserve(54 + pixels);
  out += "BM";
  put_le(out, 54 + pixels, 4);
  put_le(out, 0, 4);
  put_le(out, 54, 4);
  put_le(out, 40, 4);
  put_le(out, kChartWidth, 4);
  put_le(out, kChartHeight, 4);  // rows bottom-up
  put_le(out, 1, 2);
  put_le(out, 24, 2);
  put_le(out, 0, 4);
  put_le(out, pixels, 4);
  put_le(out, 2835, 4);
  put_le(out, 2835, 4);
  put_le(out, 0, 4);
  put_le(out, 0, 4);
  for (int y = kChartHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kChartWidth; ++x) {
      const int c = chart_colour(x, y);
      out.push_back(static_cast<char>((c >> 16) & 0xFF));  // blue, green, red
      out.push_back(static_cast<char>((c >> 8) & 0xFF));
      out.push_back(static_cast<char>(c & 0xFF));
    }
  }
  return out;
}

}  // namespace corvane::editors
