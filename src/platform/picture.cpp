#include "platform/picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace corvane::platform {

namespace {

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void jpeg_fail(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

void jpeg_quiet(j_common_ptr) {}

bool is_jpeg(std::string_view b) {
  return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF &&
         static_cast<unsigned char>(b[1]) == 0xD8 && static_cast<unsigned char>(b[2]) == 0xFF;
}

}  // namespace

QImage decode_jpeg(std::string_view bytes) {
  if (!is_jpeg(bytes)) return {};
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpeg_fail;
  err.mgr.output_message = jpeg_quiet;
  // Everything that must survive a longjmp lives outside this frame's
  // automatic variables that change after setjmp.
  QImage* volatile result = nullptr;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    delete result;
    return {};
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
  if (w <= 0 || h <= 0 || cinfo.output_components != 3 || static_cast<long long>(w) * h > (1LL << 26)) {
    jpeg_destroy_decompress(&cinfo);
    return {};
  }
  result = new QImage(w, h, QImage::Format_RGB888);
  if (result->isNull()) {
    jpeg_destroy_decompress(&cinfo);
    delete result;
    return {};
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = result->scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  QImage out = *result;
  delete result;
  return out;
}

QImage decode_picture(std::string_view bytes) {
  if (bytes.empty()) return {};
  if (is_jpeg(bytes)) return decode_jpeg(bytes);
  const auto* data = reinterpret_cast<const uchar*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  // Icons and cursors carry no magic the readers agree on: name the format.
  if (size >= 4 && data[0] == 0 && data[1] == 0 && (data[2] == 1 || data[2] == 2) && data[3] == 0) {
    QImage img = QImage::fromData(data, size, "ICO");
    if (!img.isNull()) return img;
    if (data[2] == 2) {
      // A cursor is an icon directory with type 2; the icon reader accepts
      // it once the type says icon.
      QByteArray copy(bytes.data(), size);
      copy[2] = 1;
      img = QImage::fromData(copy, "ICO");
      if (!img.isNull()) return img;
    }
  }
  return QImage::fromData(data, size);
}

}  // namespace corvane::platform
