#include "platform/picture.h"

#include <algorithm>
#include <climits>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QBuffer>
#include <QImageReader>
#include <jpeglib.h>

namespace corvane::platform {

namespace {

// The largest picture decoded (in pixels), whatever its format says.
constexpr long long max_picture_pixels = 1LL << 26;

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void jpeg_fail(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

void jpeg_quiet(j_common_ptr) {}

// The most memory libjpeg may take for its own buffers (a progressive
// picture keeps all its coefficients); the decoded picture comes on top.
constexpr long jpeg_memory_bytes = 256L << 20;
// Each scan of a progressive JPEG walks the whole picture again, and
// encoders write a dozen or so: a file may have at most 500 scans, and no
// more than 40 the size of the largest picture, which keeps any file's
// decoding well under a second.
constexpr int max_jpeg_scans = 500;
constexpr long long jpeg_scan_pixels = 40 * max_picture_pixels;

void jpeg_progress(j_common_ptr cinfo) {
  const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  const long long pixels = static_cast<long long>(d->image_width) * d->image_height;
  if (d->input_scan_number > max_jpeg_scans || d->input_scan_number * pixels > jpeg_scan_pixels) jpeg_fail(cinfo);
}

bool is_jpeg(std::string_view b) {
  return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
         static_cast<unsigned char>(b[2]) == 0xFF;
}

constexpr size_t pcx_header_size = 128;
// The 256-colour palette: a 0x0C marker, then 256 RGB triples, ending the file.
constexpr size_t pcx_palette256_size = 1 + 256 * 3;

bool is_pcx(std::string_view b) {
  return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0x0A && static_cast<unsigned char>(b[2]) == 1;
}

unsigned read_u16(const uchar* p) { return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8); }

// The 16 colours that files without a header palette (versions 0 and 3) mean.
constexpr std::array<QRgb, 16> pcx_default_palette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF};

// Unpacks the run-length data: a byte with its two top bits set repeats the
// next byte (low six bits) times; any other byte stands for itself. A run is
// meant to end with its scan line; when a writer lets it run on, the rest
// belongs to the following line, as that writer meant.
class PcxRuns {
 public:
  PcxRuns(const uchar* begin, const uchar* end) : p_(begin), end_(end) {}

  // Fills n bytes; false when the data ends first.
  bool fill(uchar* out, size_t n) {
    size_t done = 0;
    while (done < n) {
      if (left_ == 0) {
        if (p_ == end_) return false;
        const uchar b = *p_++;
        if ((b & 0xC0) == 0xC0) {
          if (p_ == end_) return false;
          left_ = b & 0x3F;
          value_ = *p_++;
          continue;
        }
        left_ = 1;
        value_ = b;
      }
      const size_t k = std::min(left_, n - done);
      std::memset(out + done, value_, k);
      done += k;
      left_ -= k;
    }
    return true;
  }

 private:
  const uchar* p_;
  const uchar* end_;
  size_t left_ = 0;
  uchar value_ = 0;
};

// The Qt reader for the other formats, named by the file's first bytes;
// nullptr for bytes that are none of them. Naming the format keeps every
// other reader Qt may have away from the bytes.
const char* qt_format_of(std::string_view b) {
  if (b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return "PNG";
  if (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a") return "GIF";
  if (b.substr(0, 2) == "BM") return "BMP";
  // Icons and cursors: a reserved zero, type 1 or 2.
  if (b.size() >= 4 && b[0] == 0 && b[1] == 0 && (b[2] == 1 || b[2] == 2) && b[3] == 0) return "ICO";
  return nullptr;
}

// Reads with the named reader alone. A declared size beyond the bound is
// refused before any picture memory is taken; the readers' own allocation
// limit (256 MB) covers the formats that declare none.
QImage read_with_qt(QByteArray& data, const char* format) {
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (size.isValid() && static_cast<long long>(size.width()) * size.height() > max_picture_pixels) return {};
  return reader.read();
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
  cinfo.mem->max_memory_to_use = jpeg_memory_bytes;  // beyond it libjpeg fails: it has no backing store
  jpeg_progress_mgr progress{};
  progress.progress_monitor = jpeg_progress;
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  // The declared size is refused before decompression takes any memory for it.
  if (static_cast<long long>(cinfo.image_width) * cinfo.image_height > max_picture_pixels) {
    jpeg_destroy_decompress(&cinfo);
    return {};
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
  if (w <= 0 || h <= 0 || cinfo.output_components != 3 || static_cast<long long>(w) * h > max_picture_pixels) {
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

QImage decode_pcx(std::string_view bytes) {
  if (!is_pcx(bytes) || bytes.size() < pcx_header_size) return {};
  const auto* d = reinterpret_cast<const uchar*>(bytes.data());
  const int version = d[1];
  if (version != 0 && version != 2 && version != 3 && version != 4 && version != 5) return {};
  const int bits = d[3], planes = d[65];
  const bool one_plane = planes == 1 && (bits == 1 || bits == 2 || bits == 4 || bits == 8);
  const bool rgb = planes == 3 && bits == 8;
  const bool planar16 = planes == 4 && bits == 1;
  if (!one_plane && !rgb && !planar16) return {};
  const unsigned xmin = read_u16(d + 4), ymin = read_u16(d + 6), xmax = read_u16(d + 8), ymax = read_u16(d + 10);
  if (xmax < xmin || ymax < ymin) return {};
  const long long w = static_cast<long long>(xmax) - xmin + 1, h = static_cast<long long>(ymax) - ymin + 1;
  if (w * h > max_picture_pixels) return {};
  // Bytes per scan line of one plane: at least the width's bits (so never 0).
  const size_t plane_bytes = read_u16(d + 66);
  if (static_cast<long long>(plane_bytes) * 8 < w * bits) return {};
  const size_t line_bytes = plane_bytes * static_cast<size_t>(planes);

  size_t data_end = bytes.size();
  const bool palette256 = one_plane && bits == 8;
  if (palette256) {
    if (bytes.size() < pcx_header_size + pcx_palette256_size || d[bytes.size() - pcx_palette256_size] != 0x0C)
      return {};
    data_end -= pcx_palette256_size;
  }
  // One data byte unpacks to at most 63: a file too short for its size is
  // refused before any picture memory is taken.
  const auto unpacked = static_cast<std::uint64_t>(line_bytes) * static_cast<std::uint64_t>(h);
  if (static_cast<std::uint64_t>(data_end - pcx_header_size) * 63 < unpacked) return {};

  QImage img(static_cast<int>(w), static_cast<int>(h), rgb ? QImage::Format_RGB888 : QImage::Format_Indexed8);
  if (img.isNull()) return {};
  if (palette256) {
    QList<QRgb> table(256);
    const uchar* p = d + bytes.size() - pcx_palette256_size + 1;
    for (int i = 0; i < 256; ++i, p += 3) table[i] = qRgb(p[0], p[1], p[2]);
    img.setColorTable(table);
  } else if (!rgb) {
    const int colours = 1 << (bits * planes);
    const bool header_palette = version == 2 || version == 4 || version == 5;
    QList<QRgb> table(colours);
    for (int i = 0; i < colours; ++i) {
      const uchar* p = d + 16 + i * 3;
      table[i] = header_palette ? qRgb(p[0], p[1], p[2]) : pcx_default_palette[static_cast<size_t>(i)];
    }
    // Two-colour pictures whose header palette says nothing (both entries
    // alike, often all zero) are black and white.
    if (colours == 2 && (!header_palette || table[0] == table[1])) table = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    img.setColorTable(table);
  }

  PcxRuns runs(d + pcx_header_size, d + data_end);
  std::vector<uchar> line(line_bytes);
  const int width = static_cast<int>(w);
  for (int y = 0; y < static_cast<int>(h); ++y) {
    if (!runs.fill(line.data(), line_bytes)) return {};
    uchar* out = img.scanLine(y);
    if (rgb) {
      for (int x = 0; x < width; ++x)
        for (size_t c = 0; c < 3; ++c)
          out[x * 3 + static_cast<int>(c)] = line[c * plane_bytes + static_cast<size_t>(x)];
    } else if (planar16) {
      for (int x = 0; x < width; ++x) {
        const size_t at = static_cast<size_t>(x) / 8;
        const int shift = 7 - x % 8;
        uchar index = 0;
        for (size_t p = 0; p < 4; ++p) index |= static_cast<uchar>(((line[p * plane_bytes + at] >> shift) & 1) << p);
        out[x] = index;
      }
    } else if (bits == 8) {
      std::memcpy(out, line.data(), static_cast<size_t>(width));
    } else {
      const int mask = (1 << bits) - 1;
      for (int x = 0; x < width; ++x) {
        const long long bit = static_cast<long long>(x) * bits;
        const int shift = 8 - bits - static_cast<int>(bit % 8);
        out[x] = static_cast<uchar>((line[static_cast<size_t>(bit / 8)] >> shift) & mask);
      }
    }
  }
  return img;
}

QImage decode_picture(std::string_view bytes) {
  // The image readers count bytes in an int; no picture file is that large.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return {};
  if (is_jpeg(bytes)) return decode_jpeg(bytes);
  if (is_pcx(bytes)) return decode_pcx(bytes);
  const char* format = qt_format_of(bytes);
  if (!format) return {};
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QImage img = read_with_qt(data, format);
  if (img.isNull() && data[2] == 2 && std::strcmp(format, "ICO") == 0) {
    // A cursor is an icon directory with type 2; the icon reader accepts
    // it once the type says icon.
    data[2] = 1;
    img = read_with_qt(data, format);
  }
  return img;
}

}  // namespace corvane::platform
