#include "app/web_palette.h"

#include <algorithm>

namespace corvane::app {

namespace {

constexpr int kColumns = 20, kRows = 12;
constexpr int kCell = 12;  // pixels per cell, its dark rule included
constexpr int kLeft = (kPaletteWidth - kColumns * kCell) / 2;
constexpr int kTop = (kPaletteHeight - kRows * kCell) / 2;
constexpr int kRule = 0x202020;

constexpr int rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

// The colour of cell (column, row).
int cell_colour(int column, int row) {
  if (column == 0) {
    if (row < 6) {
      const int v = row * 51;
      return rgb(v, v, v);
    }
    constexpr int kPrimaries[] = {rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(0, 0, 255),
                                  rgb(255, 255, 0), rgb(0, 255, 255), rgb(255, 0, 255)};
    return kPrimaries[row - 6];
  }
  if (column == 1) return 0;
  // Web-safe cells: three blocks of six columns side by side in each half;
  // red steps by block, green by row, blue by column.
  const int c = column - 2;
  const int red = (row / 6) * 3 + c / 6;
  const int green = row % 6;
  const int blue = c % 6;
  return rgb(red * 51, green * 51, blue * 51);
}

}  // namespace

int web_palette_colour(int x, int y) {
  x = std::clamp(x, 0, kPaletteWidth - 1) - kLeft;
  y = std::clamp(y, 0, kPaletteHeight - 1) - kTop;
  // A rule frames the chart and ends each cell at its right and bottom.
  if (x < 0 || y < 0 || x >= kColumns * kCell || y >= kRows * kCell) return kRule;
  if (x % kCell == kCell - 1 || y % kCell == kCell - 1) return kRule;
  return cell_colour(x / kCell, y / kCell);
}

}  // namespace corvane::app
