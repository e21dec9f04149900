#include "platform/picture.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <QBuffer>

#include "platform/forms.h"
#include "platform/services.h"
#include "platform/test_app.h"

namespace corvane::platform {
namespace {

// A small JPEG made with libjpeg: left half red, right half blue.
std::string make_jpeg(int w, int h) {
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
  forms::WindowDef w;
  w.number = 5;
  w.name = "图";
  w.width = 100;
  w.height = 100;
  forms::ControlDef pic;
  pic.number = 1;
  pic.name = "图片框1";
  pic.kind = forms::ControlKind::picture_box;
  pic.width = 50;
  pic.height = 50;
  w.controls.push_back(pic);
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

}  // namespace
}  // namespace corvane::platform
