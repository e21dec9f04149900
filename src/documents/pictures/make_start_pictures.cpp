// Draws the start page's dialect pictures (model/dialect.h gives each its
// letters and colour) and writes them, compressed
// as JPEG with libjpeg, into a C++ source file that the program embeds:
//   make_start_pictures <output.cpp>
// Each picture, all of one size, is a page with a folded corner, a band in the dialect's
// colour, the dialect's letters and a few grey lines of "text".
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>  // after <cstdio>: it uses FILE and size_t

#include "model/dialect.h"

namespace {

struct Rgb {
  int r, g, b;
};

// All at one size, the size of their picture boxes on the start page.
constexpr int kWidth = 96, kHeight = 110;
// Letters three pixels to the dot: "HTML", the widest, fits the band.
constexpr int kScale = 3;

static_assert(
    [] {
      for (const corvane::DialectFacts& d : corvane::kDialectFacts) {
        const int count = static_cast<int>(d.start.letters.size());
        if (count * 5 * kScale + (count - 1) * kScale > kWidth - 18) return false;
      }
      return true;
    }(),
    "every dialect's letters fit the band");

// 5 x 7 glyphs of the letters used, one string of five bits per row.
constexpr const char* glyph(char c) {
  switch (c) {
    case 'H': return "10001100011000111111100011000110001";
    case 'T': return "11111001000010000100001000010000100";
    case 'M': return "10001110111010110101100011000110001";
    case 'L': return "10000100001000010000100001000011111";
    case 'C': return "01110100011000010000100001000101110";
    case 'S': return "01111100001000001110000010000111110";
    case 'J': return "00111000100001000010000101001001100";
    case 'A': return "01110100011000111111100011000110001";
    case 'P': return "11110100011000111110100001000010000";
    case 'V': return "10001100011000110001100010101000100";
    case 'B': return "11110100011000111110100011000111110";
    default: return nullptr;
  }
}

// A dialect whose letters have no glyph yet fails the build.
static_assert(
    [] {
      for (const corvane::DialectFacts& d : corvane::kDialectFacts)
        for (char l : d.start.letters)
          if (!glyph(l)) return false;
      return true;
    }(),
    "every letter of the start pictures has its glyph");

class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h * 3), 255) {}
  void put(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    unsigned char* p = &px_[static_cast<size_t>((y * w_ + x) * 3)];
    p[0] = static_cast<unsigned char>(c.r);
    p[1] = static_cast<unsigned char>(c.g);
    p[2] = static_cast<unsigned char>(c.b);
  }
  void fill(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) put(x, y, c);
  }
  const std::vector<unsigned char>& pixels() const { return px_; }

 private:
  int w_, h_;
  std::vector<unsigned char> px_;
};

Rgb mix(Rgb a, Rgb b, double t) {
  return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
          static_cast<int>(a.b + (b.b - a.b) * t)};
}

Canvas draw(const corvane::StartPicture& p) {
  const Rgb colour{p.red, p.green, p.blue};
  Canvas c(kWidth, kHeight);
  // A soft background in the dialect's colour.
  const Rgb white{255, 255, 255};
  for (int y = 0; y < kHeight; ++y) c.fill(0, y, kWidth, y + 1, mix(white, colour, 0.10 + 0.15 * y / kHeight));
  // The page with its shadow and folded corner.
  const int left = 6, top = 6, right = kWidth - 8, bottom = kHeight - 8, fold = 14;
  c.fill(left + 3, top + 3, right + 3, bottom + 3, {150, 150, 150});
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (!(y - top < fold && x > right - fold + (y - top))) c.put(x, y, white);
  for (int i = 0; i < fold; ++i) c.fill(right - fold + i, top + i, right - fold + i + 1, top + fold, {200, 200, 200});
  // The band and the letters.
  const int band_top = top + fold + 4, band_height = 27;
  c.fill(left, band_top, right, band_top + band_height, colour);
  const int count = static_cast<int>(p.letters.size());
  const int scale = kScale;
  const int text_width = count * 5 * scale + (count - 1) * scale;
  int x = left + (right - left - text_width) / 2;
  const int y0 = band_top + (band_height - 7 * scale) / 2;
  for (char l : p.letters) {
    const char* bits = glyph(l);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (bits[row * 5 + col] == '1')
          c.fill(x + col * scale, y0 + row * scale, x + (col + 1) * scale, y0 + (row + 1) * scale, white);
    x += 6 * scale;
  }
  // Lines of text below the band.
  for (int y = band_top + band_height + 8, n = 0; y + 3 < bottom - 4; y += 8, ++n) {
    const int end = right - 6 - (n % 3) * 9;
    c.fill(left + 6, y, end, y + 3, mix(colour, {120, 120, 120}, 0.6));
  }
  return c;
}

std::vector<unsigned char> to_jpeg(const Canvas& c, int w, int h) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::vector<unsigned char>& px = c.pixels();
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<unsigned char*>(&px[static_cast<size_t>(info.next_scanline) * w * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<unsigned char> bytes(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_start_pictures <output.cpp>\n");
    return 2;
  }
  std::string src =
      "// Generated by make_start_pictures: the start page's JPEG pictures.\n"
      "#include <string_view>\n\nnamespace corvane::documents {\nnamespace {\n";
  int n = 0;
  for (const corvane::DialectFacts& d : corvane::kDialectFacts) {
    const std::vector<unsigned char> jpeg = to_jpeg(draw(d.start), kWidth, kHeight);
    src += "const unsigned char kPicture" + std::to_string(++n) + "[] = {";
    for (size_t i = 0; i < jpeg.size(); ++i) {
      if (i % 16 == 0) src += "\n ";
      src += " " + std::to_string(jpeg[i]) + ",";
    }
    src += "\n};\n";
  }
  src += "}  // namespace\n\nstd::string_view start_picture_jpeg(int n) {\n  switch (n) {\n";
  for (int i = 1; i <= n; ++i) {
    src += "    case " + std::to_string(i) + ": return {reinterpret_cast<const char*>(kPicture" + std::to_string(i) +
           "), sizeof kPicture" + std::to_string(i) + "};\n";
  }
  src += "    default: return {};\n  }\n}\n\n}  // namespace corvane::documents\n";
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  const bool ok = std::fwrite(src.data(), 1, src.size(), f) == src.size();
  return std::fclose(f) == 0 && ok ? 0 : 1;
}
