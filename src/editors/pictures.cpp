/*
 * Draws each picture from a function that gives the colour of a pixel, which bitmap() samples
 * point by point into the bytes of a BMP file. The chart and the small list pictures take this
 * same path. Nothing is kept between calls, so each call builds its bytes anew.
 */
#include "editors/pictures.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>

namespace corvane::editors {
namespace {

constexpr int kHueWidth = 232;  // the grey strip takes the rest
constexpr int kMiddle = kChartHeight / 2;

// Each part must lie in 0 to 255; a larger one would spill into the next colour's bits.
int rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The fully saturated colour of hue `h` in [0, 1536): six ramps of 256.
void hue(int h, int& r, int& g, int& b) {
  // One part moves per ramp while the others stay at 0 or 255: h = 384 is ramp 1 with down = 127,
  // a yellowish green (127, 255, 0).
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
  // x stays below kHueWidth here, so the hue stays below 1536: the last column, 231, gives 1529.
  hue(x * 1536 / kHueWidth, r, g, b);
  if (y <= kMiddle) {  // white to the colour
    const int w = kMiddle - y;
    // At y = 0, w equals kMiddle and each part becomes 255; at y = 76, w is 0 and the hue stands
    // unchanged.
    auto mix = [&](int c) { return c + (255 - c) * w / kMiddle; };
    return rgb(mix(r), mix(g), mix(b));
  }
  // k falls from 75 just under the middle to 0 in the bottom row, out of a span of 76, so the last
  // row is black.
  const int k = kChartHeight - 1 - y;  // the colour to black
  const int span = kChartHeight - 1 - kMiddle;
  return rgb(r * k / span, g * k / span, b * k / span);
}

std::string bitmap(int width, int height, const std::function<int(int, int)>& colour) {
  // BMP rows fill whole groups of 4 bytes: 5 pixels take 15 bytes and are padded to 16.
  const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
  const uint32_t pixels = row * static_cast<uint32_t>(height);
  std::string out;
  out.reserve(54 + pixels);
  out += "BM";
  put_le(out, 54 + pixels, 4);
  put_le(out, 0, 4);
  put_le(out, 54, 4);
  put_le(out, 40, 4);
  put_le(out, static_cast<uint32_t>(width), 4);
  put_le(out, static_cast<uint32_t>(height), 4);  // rows bottom-up
  put_le(out, 1, 2);
  put_le(out, 24, 2);
  put_le(out, 0, 4);
  put_le(out, pixels, 4);
  put_le(out, 2835, 4);
  put_le(out, 2835, 4);
  put_le(out, 0, 4);
  put_le(out, 0, 4);
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const int c = colour(x, y);
      out.push_back(static_cast<char>((c >> 16) & 0xFF));  // blue, green, red
      out.push_back(static_cast<char>((c >> 8) & 0xFF));
      out.push_back(static_cast<char>(c & 0xFF));
    }
    out.append(row - static_cast<uint32_t>(width) * 3, '\0');
  }
  return out;
}

std::string chart_bmp() { return bitmap(kChartWidth, kChartHeight, chart_colour); }

std::vector<std::string> hint_list_pictures() {
  constexpr int kSize = 12;
  const int white = rgb(255, 255, 255);
  // A red frame round a white middle, like the brackets round a tag name.
  auto tag = [white](int x, int y) {
    const bool edge = x < 2 || y < 2 || x >= kSize - 2 || y >= kSize - 2;
    return edge ? rgb(200, 40, 40) : white;
  };
  // A green dot.
  auto dot = [white](int x, int y) {
    // Doubling keeps the centre, which falls between pixels 5 and 6, in whole numbers: dx runs
    // from -11 to 11 in odd steps.
    const int dx = 2 * x + 1 - kSize, dy = 2 * y + 1 - kSize;
    return dx * dx + dy * dy <= (kSize - 3) * (kSize - 3) ? rgb(12, 128, 0) : white;
  };
  // A blue diamond.
  auto diamond = [white](int x, int y) {
    const int dx = 2 * x + 1 - kSize, dy = 2 * y + 1 - kSize;
    return std::abs(dx) + std::abs(dy) <= kSize - 1 ? rgb(30, 90, 200) : white;
  };
  return {bitmap(kSize, kSize, tag), bitmap(kSize, kSize, dot), bitmap(kSize, kSize, diamond)};
}

}  // namespace corvane::editors
