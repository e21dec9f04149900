#include "platform/picture.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <QBuffer>
#include <QWidget>

#include "platform/forms.h"
#include "platform/services.h"
#include "platform/test_app.h"

namespace corvane::platform {
namespace {

// A small JPEG made with libjpeg: left half red, right half blue.
std::string make_jpeg(int w, int h, bool progressive = false) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = static_cast<JDIMENSION>(w);
  c.image_height = static_cast<JDIMENSION>(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 95, TRUE);
  if (progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  for (int x = 0; x < w; ++x) {
    row[static_cast<size_t>(x) * 3] = x < w / 2 ? 255 : 0;
    row[static_cast<size_t>(x) * 3 + 1] = 0;
    row[static_cast<size_t>(x) * 3 + 2] = x < w / 2 ? 0 : 255;
  }
  while (c.next_scanline < c.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string bytes(reinterpret_cast<char*>(out), size);
  free(out);
  return bytes;
}

std::string encode(const QImage& img, const char* format) {
  QByteArray ba;
  QBuffer buf(&ba);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, format);
  return std::string(ba.constData(), static_cast<size_t>(ba.size()));
}

// PCX files for the tests, laid out as the format stores them: a 128-byte
// header, each scan line's planes one after another, run-length packed per
// scan line, and for 256 colours a 0x0C marker and the palette at the end.
struct Pcx {
  int version = 5;
  int bits = 8;
  int planes = 1;
  int width = 1;
  int height = 1;
  std::array<QRgb, 16> header_palette{};
  std::vector<QRgb> palette256;
  std::vector<std::vector<uchar>> lines;  // unpacked scan lines
};

int plane_bytes_for(int width, int bits) { return (width * bits + 15) / 16 * 2; }

void put_u16(std::string& s, size_t at, unsigned v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8);
}

std::string pack_runs(const std::vector<uchar>& line) {
  std::string out;
  for (size_t i = 0; i < line.size();) {
    size_t n = 1;
    while (i + n < line.size() && n < 63 && line[i + n] == line[i]) ++n;
    if (n > 1 || line[i] >= 0xC0) out += static_cast<char>(0xC0 | n);
    out += static_cast<char>(line[i]);
    i += n;
  }
  return out;
}

std::string make_pcx(const Pcx& f) {
  std::string s(128, '\0');
  s[0] = 0x0A;
  s[1] = static_cast<char>(f.version);
  s[2] = 1;
  s[3] = static_cast<char>(f.bits);
  put_u16(s, 8, static_cast<unsigned>(f.width - 1));
  put_u16(s, 10, static_cast<unsigned>(f.height - 1));
  for (size_t i = 0; i < 16; ++i) {
    s[16 + i * 3] = static_cast<char>(qRed(f.header_palette[i]));
    s[17 + i * 3] = static_cast<char>(qGreen(f.header_palette[i]));
    s[18 + i * 3] = static_cast<char>(qBlue(f.header_palette[i]));
  }
  s[65] = static_cast<char>(f.planes);
  put_u16(s, 66, static_cast<unsigned>(plane_bytes_for(f.width, f.bits)));
  put_u16(s, 68, 1);
  for (const auto& line : f.lines) s += pack_runs(line);
  if (!f.palette256.empty()) {
    s += '\x0C';
    for (QRgb c : f.palette256) {
      s += static_cast<char>(qRed(c));
      s += static_cast<char>(qGreen(c));
      s += static_cast<char>(qBlue(c));
    }
  }
  return s;
}

// Scan lines of colour indices: one plane of `bits`-bit indices, or (four
// planes of one bit) bit p of each index in plane p.
std::vector<std::vector<uchar>> index_lines(const std::vector<std::vector<int>>& rows, int bits, int planes) {
  std::vector<std::vector<uchar>> lines;
  for (const auto& row : rows) {
    const size_t pb = static_cast<size_t>(plane_bytes_for(static_cast<int>(row.size()), bits));
    std::vector<uchar> line(pb * static_cast<size_t>(planes), 0);
    for (size_t x = 0; x < row.size(); ++x) {
      if (planes == 1) {
        const size_t bit = x * static_cast<size_t>(bits);
        line[bit / 8] |= static_cast<uchar>(row[x] << (8 - bits - static_cast<int>(bit % 8)));
      } else {
        for (size_t p = 0; p < static_cast<size_t>(planes); ++p)
          if (row[x] >> p & 1) line[p * pb + x / 8] |= static_cast<uchar>(0x80 >> (x % 8));
      }
    }
    lines.push_back(line);
  }
  return lines;
}

// Scan lines of a 24-bit picture: the red, green and blue planes.
std::vector<std::vector<uchar>> rgb_lines(const std::vector<std::vector<QRgb>>& rows) {
  std::vector<std::vector<uchar>> lines;
  for (const auto& row : rows) {
    const size_t pb = static_cast<size_t>(plane_bytes_for(static_cast<int>(row.size()), 8));
    std::vector<uchar> line(pb * 3, 0);
    for (size_t x = 0; x < row.size(); ++x) {
      line[x] = static_cast<uchar>(qRed(row[x]));
      line[pb + x] = static_cast<uchar>(qGreen(row[x]));
      line[2 * pb + x] = static_cast<uchar>(qBlue(row[x]));
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<QRgb> test_palette256() {
  std::vector<QRgb> pal;
  for (int i = 0; i < 256; ++i) pal.push_back(qRgb(i, 255 - i, (i * 7) & 0xFF));
  return pal;
}

// An 8-bit picture of w x h whose index at (x, y) is index(x, y).
template <class F>
Pcx indexed8(int w, int h, F index) {
  Pcx f;
  f.width = w;
  f.height = h;
  f.palette256 = test_palette256();
  std::vector<std::vector<int>> rows(static_cast<size_t>(h), std::vector<int>(static_cast<size_t>(w)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = index(x, y);
  f.lines = index_lines(rows, 8, 1);
  return f;
}

Pcx solid_rgb(int w, int h, QRgb c) {
  Pcx f;
  f.planes = 3;
  f.width = w;
  f.height = h;
  f.lines =
      rgb_lines(std::vector<std::vector<QRgb>>(static_cast<size_t>(h), std::vector<QRgb>(static_cast<size_t>(w), c)));
  return f;
}

TEST(PictureTest, DecodesJpegWithLibjpeg) {
  const QImage img = decode_picture(make_jpeg(32, 16));
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(32, 16));
  const QColor left = img.pixelColor(4, 8), right = img.pixelColor(28, 8);
  EXPECT_GT(left.red(), 200);
  EXPECT_LT(left.blue(), 60);
  EXPECT_GT(right.blue(), 200);
  EXPECT_LT(right.red(), 60);
}

TEST(PictureTest, DamagedOrUnknownBytesGiveNoPicture) {
  std::string jpeg = make_jpeg(16, 16);
  EXPECT_TRUE(decode_picture(jpeg.substr(0, 20)).isNull());
  EXPECT_TRUE(decode_picture("not a picture").isNull());
  EXPECT_TRUE(decode_picture("").isNull());
}

unsigned read_u16_be(const std::string& s, size_t at) {
  return (static_cast<unsigned>(static_cast<unsigned char>(s[at])) << 8) | static_cast<unsigned char>(s[at + 1]);
}

// The JPEG with its frame header declaring w x h.
std::string with_jpeg_size(std::string jpeg, unsigned w, unsigned h) {
  for (size_t i = 2; i + 9 < jpeg.size(); i += 2 + read_u16_be(jpeg, i + 2)) {
    const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
    if (marker == 0xC0 || marker == 0xC2) {
      const char size[4] = {static_cast<char>(h >> 8), static_cast<char>(h), static_cast<char>(w >> 8),
                            static_cast<char>(w)};
      jpeg.replace(i + 5, 4, size, 4);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

// A progressive JPEG whose last scan comes `extra` more times.
std::string with_repeated_last_scan(const std::string& jpeg, int extra) {
  const size_t last = jpeg.rfind("\xFF\xDA");
  const size_t end = jpeg.size() - 2;  // before the end marker
  std::string out = jpeg.substr(0, end);
  for (int i = 0; i < extra; ++i) out += jpeg.substr(last, end - last);
  return out + "\xFF\xD9";
}

uint32_t crc32_of(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : bytes) {
    crc ^= static_cast<unsigned char>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The PNG with its header chunk declaring w x h (and a checksum that fits).
std::string with_png_size(std::string png, uint32_t w, uint32_t h) {
  auto put_u32_be = [&](size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) png[at + static_cast<size_t>(k)] = static_cast<char>(v >> (24 - 8 * k));
  };
  put_u32_be(16, w);
  put_u32_be(20, h);
  put_u32_be(29, crc32_of(std::string_view(png).substr(12, 17)));
  return png;
}

// The processor time this process has used, in seconds.
double process_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Hostile headers, as an attacker writes them in a few hundred bytes: a
// picture far beyond the bound is refused by its declared size before any
// memory is taken for it, and a JPEG of endless scans once its scans would
// cost more than the largest picture's decoding.
TEST(PictureTest, HostileHeadersAreRefusedAtOnce) {
  testing::ensure_application();
  QImage small(8, 8, QImage::Format_RGB32);
  small.fill(Qt::red);
  std::string bmp = encode(small, "BMP");
  put_u16(bmp, 18, 30000);
  put_u16(bmp, 22, 30000);
  std::string gif(
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF"
      "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B",
      35);
  ASSERT_FALSE(decode_picture(gif).isNull());
  put_u16(gif, 6, 0xFFFF);
  put_u16(gif, 8, 0xFFFF);
  const std::string progressive = make_jpeg(16, 16, true);
  ASSERT_FALSE(decode_picture(progressive).isNull());
  ASSERT_FALSE(decode_picture(with_repeated_last_scan(progressive, 20)).isNull());

  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"progressive JPEG of 65000 x 65000", with_jpeg_size(progressive, 65000, 65000)},
      {"baseline JPEG of 65000 x 65000", with_jpeg_size(make_jpeg(16, 16), 65000, 65000)},
      {"JPEG just over 64 megapixels", with_jpeg_size(progressive, 8193, 8192)},
      {"progressive JPEG of 600 scans", with_repeated_last_scan(progressive, 600)},
      {"progressive JPEG of 64 megapixels in 60 scans",
       with_jpeg_size(with_repeated_last_scan(progressive, 60), 8192, 8192)},
      {"PNG of 100000 x 100000", with_png_size(encode(small, "PNG"), 100000, 100000)},
      {"PNG of 16384 x 16384", with_png_size(encode(small, "PNG"), 16384, 16384)},
      {"GIF screen of 65535 x 65535", gif},
      {"BMP of 30000 x 30000", bmp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The processor time the refusal costs, not the wall time, which a
    // busy machine stretches: well under a second; a picture decoded
    // before its refusal costs many.
    const double start = process_seconds();
    EXPECT_TRUE(decode_picture(c.bytes).isNull());
    EXPECT_LT(process_seconds() - start, 5.0);
  }
}

// Only the formats the program names are read: bytes another image reader
// would take give no picture.
TEST(PictureTest, OnlyTheNamedFormatsAreRead) {
  testing::ensure_application();
  QImage small(4, 4, QImage::Format_RGB32);
  small.fill(Qt::blue);
  int tried = 0;
  for (const char* format : {"PPM", "XPM", "TIFF", "WEBP", "TGA"}) {
    SCOPED_TRACE(format);
    const std::string bytes = encode(small, format);
    if (bytes.empty()) continue;  // no writer for it on this machine
    ++tried;
    EXPECT_FALSE(QImage::fromData(QByteArray::fromStdString(bytes)).isNull());  // Qt reads it
    EXPECT_TRUE(decode_picture(bytes).isNull());
  }
  EXPECT_GT(tried, 0);
}

TEST(PictureTest, OtherFormatsThroughQtReaders) {
  testing::ensure_application();
  QImage src(5, 4, QImage::Format_ARGB32);
  src.fill(QColor(0, 255, 0));
  for (const char* format : {"PNG", "BMP", "ICO", "GIF"}) {
    SCOPED_TRACE(format);
    const std::string bytes = encode(src, format);
    if (bytes.empty()) continue;  // no writer for it on this machine
    const QImage img = decode_picture(bytes);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(5, 4));
    EXPECT_EQ(img.pixelColor(2, 2).green(), 255);
  }
  // A cursor file: the icon layout with type 2.
  std::string cur = encode(src, "ICO");
  ASSERT_GT(cur.size(), 4u);
  cur[2] = 2;
  EXPECT_FALSE(decode_picture(cur).isNull());
}

TEST(PictureTest, PictureProperty) {
  testing::ensure_application();
  ScriptedServices services;
  Forms forms(services);
  window_data::WindowDef w;
  w.number = 5;
  w.name = "图";
  w.width = 100;
  w.height = 100;
  testing::add_control(w, 1, "图片框1", window_data::ControlKind::picture_box, 0, 0, 50, 50);
  ASSERT_TRUE(forms.load_window(w, 0));
  const ComponentRef r{5, 1};
  EXPECT_FALSE(forms.has_picture(r));
  EXPECT_TRUE(forms.set_picture(r, make_jpeg(8, 8)));
  EXPECT_TRUE(forms.has_picture(r));
  EXPECT_FALSE(forms.set_picture(r, "garbage"));  // the old picture stays
  EXPECT_TRUE(forms.has_picture(r));
  EXPECT_TRUE(forms.set_picture(r, ""));
  EXPECT_FALSE(forms.has_picture(r));
}

TEST(PcxTest, EightBitWithPaletteAtTheEnd) {
  testing::ensure_application();
  // Row 0: one colour across more than a run's 63 bytes; row 1: all
  // different; row 2: indices from 0xC0 up, which must be packed as runs.
  auto index = [](int x, int y) { return y == 0 ? 200 : y == 1 ? x : 255 - x % 64; };
  const int w = 131, h = 3;  // odd width: each line carries a pad byte
  const QImage img = decode_picture(make_pcx(indexed8(w, h, index)));
  ASSERT_FALSE(img.isNull());
  ASSERT_EQ(img.size(), QSize(w, h));
  const std::vector<QRgb> pal = test_palette256();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ASSERT_EQ(img.pixel(x, y), pal[static_cast<size_t>(index(x, y))]) << x << "," << y;
}

TEST(PcxTest, TwentyFourBitPlanes) {
  testing::ensure_application();
  // Row 1 is one grey, so its run crosses from the red plane into the green
  // and blue ones within the scan line.
  const std::vector<std::vector<QRgb>> rows = {
      {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(12, 200, 250), qRgb(0xC1, 0xFF, 0x80)},
      std::vector<QRgb>(5, qRgb(90, 90, 90)),
  };
  Pcx f;
  f.planes = 3;
  f.width = 5;
  f.height = 2;
  f.lines = rgb_lines(rows);
  const QImage img = decode_picture(make_pcx(f));
  ASSERT_FALSE(img.isNull());
  ASSERT_EQ(img.size(), QSize(5, 2));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(img.pixel(x, y), rows[static_cast<size_t>(y)][static_cast<size_t>(x)]) << x << "," << y;
}

TEST(PcxTest, SixteenColourLayouts) {
  testing::ensure_application();
  // The colours a file without a header palette means (the 16 EGA colours).
  const std::array<QRgb, 16> ega = {qRgb(0, 0, 0),     qRgb(0, 0, 170),    qRgb(0, 170, 0),    qRgb(0, 170, 170),
                                    qRgb(170, 0, 0),   qRgb(170, 0, 170),  qRgb(170, 85, 0),   qRgb(170, 170, 170),
                                    qRgb(85, 85, 85),  qRgb(85, 85, 255),  qRgb(85, 255, 85),  qRgb(85, 255, 255),
                                    qRgb(255, 85, 85), qRgb(255, 85, 255), qRgb(255, 255, 85), qRgb(255, 255, 255)};
  std::array<QRgb, 16> header{};
  for (int i = 0; i < 16; ++i) header[static_cast<size_t>(i)] = qRgb(16 * i, 255 - 16 * i, 40 + i);
  struct Case {
    int bits, planes, version;
  };
  for (const Case c :
       {Case{1, 1, 5}, Case{2, 1, 5}, Case{4, 1, 5}, Case{1, 4, 5}, Case{4, 1, 3}, Case{1, 4, 0}, Case{2, 1, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.bits << " bits, " << c.planes << " planes, version " << c.version);
    const int colours = 1 << (c.bits * c.planes);
    const int w = 19, h = 3;  // not a whole number of bytes for any depth
    std::vector<std::vector<int>> rows(h, std::vector<int>(w));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = (x * 5 + y) % colours;
    Pcx f;
    f.version = c.version;
    f.bits = c.bits;
    f.planes = c.planes;
    f.width = w;
    f.height = h;
    f.header_palette = header;
    f.lines = index_lines(rows, c.bits, c.planes);
    const QImage img = decode_picture(make_pcx(f));
    ASSERT_FALSE(img.isNull());
    ASSERT_EQ(img.size(), QSize(w, h));
    const bool with_header = c.version != 0 && c.version != 3;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const auto i = static_cast<size_t>(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
        ASSERT_EQ(img.pixel(x, y), with_header ? header[i] : ega[i]) << x << "," << y;
      }
  }
}

TEST(PcxTest, TwoColoursWithoutAHeaderPaletteAreBlackAndWhite) {
  testing::ensure_application();
  Pcx f;
  f.bits = 1;
  f.width = 10;
  f.lines = index_lines({{1, 0, 0, 1, 1, 1, 0, 0, 0, 1}}, 1, 1);  // header palette all zero
  const QImage img = decode_picture(make_pcx(f));
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(img.pixel(1, 0), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(8, 0), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(9, 0), qRgb(255, 255, 255));
}

TEST(PcxTest, RunPastTheLineEndCarriesIntoTheNextLine) {
  testing::ensure_application();
  const std::vector<QRgb> pal = test_palette256();
  Pcx f = indexed8(2, 2, [](int, int) { return 0; });
  std::string s = make_pcx(f);
  // Replace the data with a run of three 5s and a 7: lines {5, 5} and {5, 7}.
  s.replace(128, s.size() - 128 - 769, "\xC3\x05\x07");
  QImage img = decode_picture(s);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixel(0, 0), pal[5]);
  EXPECT_EQ(img.pixel(1, 0), pal[5]);
  EXPECT_EQ(img.pixel(0, 1), pal[5]);
  EXPECT_EQ(img.pixel(1, 1), pal[7]);
  // A last run longer than the picture ends with it.
  s.replace(128, 3, "\xC9\x04\xFF");
  img = decode_picture(s);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixel(1, 1), pal[4]);
}

TEST(PcxTest, RefusesTruncatedOversizedAndCorruptFiles) {
  testing::ensure_application();
  const std::string pal8 = make_pcx(indexed8(4, 4, [](int x, int y) { return x * 16 + y; }));
  Pcx rgb;
  rgb.planes = 3;
  rgb.width = 6;
  rgb.height = 6;
  rgb.lines = rgb_lines(std::vector<std::vector<QRgb>>(
      6, {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9)}));
  const std::string rgb24 = make_pcx(rgb);
  ASSERT_FALSE(decode_picture(pal8).isNull());
  ASSERT_FALSE(decode_picture(rgb24).isNull());

  auto patched = [](std::string s, size_t at, int byte) {
    s[at] = static_cast<char>(byte);
    return s;
  };
  auto patched16 = [](std::string s, size_t at, unsigned v) {
    put_u16(s, at, v);
    return s;
  };
  // Just over 64 megapixels, with enough data behind the header to fill it.
  Pcx big;
  big.bits = 1;
  std::string oversized = make_pcx(big);
  put_u16(oversized, 8, 0xFFFF);  // 65536 wide
  put_u16(oversized, 10, 1024);   // 1025 high
  put_u16(oversized, 66, 8192);
  oversized.resize(128);
  for (int i = 0; i < 140000; ++i) oversized += "\xFF\xFF";

  // Pixel data cut short, the 256-colour palette kept.
  std::string short_data = pal8;
  short_data.erase(128, 4);

  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"header cut short", pal8.substr(0, 100)},
      {"header alone", rgb24.substr(0, 128)},
      {"24-bit data cut short", rgb24.substr(0, rgb24.size() - 5)},
      {"256-colour palette missing", pal8.substr(0, pal8.size() - 769)},
      {"256-colour palette cut", pal8.substr(0, pal8.size() - 1)},
      {"8-bit data cut short", short_data},
      {"not run-length encoded", patched(rgb24, 2, 0)},
      {"unknown version", patched(rgb24, 1, 1)},
      {"later version", patched(rgb24, 1, 6)},
      {"3 bits a pixel", patched(pal8, 3, 3)},
      {"2 planes of 8 bits", patched(rgb24, 65, 2)},
      {"4 planes of 8 bits", patched(rgb24, 65, 4)},
      {"no planes", patched(rgb24, 65, 0)},
      {"right edge left of the left edge", patched16(rgb24, 4, 10)},
      {"bottom above the top", patched16(rgb24, 6, 10)},
      {"no bytes a line", patched16(rgb24, 66, 0)},
      {"fewer bytes a line than the width needs", patched16(rgb24, 66, 5)},
      {"65536 x 65536", patched16(patched16(rgb24, 8, 0xFFFF), 10, 0xFFFF)},
      {"just over 64 megapixels", oversized},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(decode_picture(c.bytes).isNull());
    EXPECT_TRUE(decode_pcx(c.bytes).isNull());
  }
}

TEST(PcxTest, PictureProperty) {
  testing::ensure_application();
  ScriptedServices services;
  Forms forms(services);
  window_data::WindowDef w;
  w.number = 6;
  w.name = "图";
  w.width = 100;
  w.height = 100;
  testing::add_control(w, 1, "图片框1", window_data::ControlKind::picture_box, 0, 0, 20, 20);
  ASSERT_TRUE(forms.load_window(w, 0));
  const ComponentRef r{6, 1};
  auto shown = [&] { return forms.widget(r)->grab().toImage().pixel(3, 3); };
  ASSERT_TRUE(forms.set_picture(r, make_pcx(solid_rgb(20, 20, qRgb(255, 0, 0)))));
  EXPECT_EQ(shown(), qRgb(255, 0, 0));
  const std::string blue = make_pcx(solid_rgb(20, 20, qRgb(0, 0, 255)));
  EXPECT_FALSE(forms.set_picture(r, blue.substr(0, blue.size() - 2)));  // the red picture stays
  EXPECT_TRUE(forms.has_picture(r));
  EXPECT_EQ(shown(), qRgb(255, 0, 0));
  EXPECT_TRUE(forms.set_picture(r, blue));
  EXPECT_EQ(shown(), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace corvane::platform
