// Draws the colour tool's screen-picker pictures and its pick cursor and
// writes them into a C++ source file that the program embeds:
//   make_colour_tool_pictures <output.cpp>
// The two picker pictures are PNG files with transparency: a small pen
// pointing to the lower left, drawn where the picker's 30 by 25 box shows
// it (the active one pressed, with a drop of colour at its tip). The cursor
// is a cursor file with a 48 by 48 and a 32 by 32 image of a pen whose tip
// is the hot spot at 1, 1.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

using Bytes = std::vector<unsigned char>;

// A pen from its back end to its tip, `width` thick: a body, a collar, a
// cone of bare wood and a dark point.
void draw_pen(QPainter& p, QPointF back, QPointF tip, qreal width, QColor body) {
  const QPointF along = (tip - back) / std::hypot(tip.x() - back.x(), tip.y() - back.y());
  const QPointF across(-along.y(), along.x());
  const qreal cone = width * 1.6;
  const QPointF collar = tip - along * cone;
  const qreal half = width / 2;
  QPainterPath body_path;
  body_path.moveTo(back + across * half);
  body_path.lineTo(collar + across * half);
  body_path.lineTo(collar - across * half);
  body_path.lineTo(back - across * half);
  body_path.closeSubpath();
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(body);
  p.drawPath(body_path);
  // A light stripe along the body.
  p.setPen(QPen(body.lighter(160), std::max<qreal>(1, width / 5)));
  p.drawLine(back + across * (half / 2) + along * 1.5, collar + across * (half / 2) - along * 1.5);
  QPainterPath wood;
  wood.moveTo(collar + across * half);
  wood.lineTo(tip);
  wood.lineTo(collar - across * half);
  wood.closeSubpath();
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(QColor(236, 200, 150));
  p.drawPath(wood);
  QPainterPath point;
  point.moveTo(tip - along * (cone / 2.6) + across * (half / 2.6));
  point.lineTo(tip);
  point.lineTo(tip - along * (cone / 2.6) - across * (half / 2.6));
  point.closeSubpath();
  p.setBrush(QColor(30, 30, 30));
  p.drawPath(point);
}

QImage canvas(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

QImage picker_picture(bool active) {
  QImage img = active ? canvas(68, 56) : canvas(66, 53);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (active) {
    // Pressed: the pen one pixel lower and to the right, a drop of colour.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(5, 21), 3.2, 3.2);
    draw_pen(p, {27.5, 3.5}, {5.5, 20.5}, 6, QColor(200, 60, 40));
  } else {
    draw_pen(p, {26.5, 2.5}, {4.5, 19.5}, 6, QColor(40, 90, 200));
  }
  return img;
}

QImage cursor_image(int size) {
  QImage img = canvas(size, size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size / 32.0;
  // A white outline first, so the pen shows on dark ground too.
  p.setPen(QPen(Qt::white, 3 * s, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(1, 1), QPointF(22 * s, 22 * s));
  draw_pen(p, {22 * s, 22 * s}, {1, 1}, 6 * s, QColor(40, 90, 200));
  return img;
}

Bytes png(const QImage& img) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "PNG");
  return Bytes(data.begin(), data.end());
}

void put(Bytes& out, unsigned value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

// One image of a cursor file: a 32-bit device-independent bitmap, rows from
// the bottom, followed by its all-clear mask (the alpha decides).
Bytes cursor_dib(const QImage& img) {
  Bytes out;
  const unsigned w = static_cast<unsigned>(img.width()), h = static_cast<unsigned>(img.height());
  put(out, 40, 4);
  put(out, w, 4);
  put(out, 2 * h, 4);  // the colour rows and the mask rows
  put(out, 1, 2);
  put(out, 32, 2);
  put(out, 0, 4);
  put(out, w * h * 4 + (w + 31) / 32 * 4 * h, 4);
  for (int i = 0; i < 4; ++i) put(out, 0, 4);
  for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
    for (int x = 0; x < static_cast<int>(w); ++x) {
      const QRgb c = img.pixel(x, y);
      put(out, qBlue(c), 1);
      put(out, qGreen(c), 1);
      put(out, qRed(c), 1);
      put(out, qAlpha(c), 1);
    }
  }
  out.insert(out.end(), (w + 31) / 32 * 4 * h, 0);
  return out;
}

Bytes cursor_file(const std::vector<QImage>& images, int hot_x, int hot_y) {
  Bytes out;
  put(out, 0, 2);
  put(out, 2, 2);  // a cursor
  put(out, static_cast<unsigned>(images.size()), 2);
  std::vector<Bytes> dibs;
  for (const QImage& img : images) dibs.push_back(cursor_dib(img));
  unsigned offset = 6 + 16 * static_cast<unsigned>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    put(out, static_cast<unsigned>(images[i].width()), 1);
    put(out, static_cast<unsigned>(images[i].height()), 1);
    put(out, 0, 1);
    put(out, 0, 1);
    put(out, static_cast<unsigned>(hot_x), 2);
    put(out, static_cast<unsigned>(hot_y), 2);
    put(out, static_cast<unsigned>(dibs[i].size()), 4);
    put(out, offset, 4);
    offset += static_cast<unsigned>(dibs[i].size());
  }
  for (const Bytes& d : dibs) out.insert(out.end(), d.begin(), d.end());
  return out;
}

std::string array(const char* name, const Bytes& bytes) {
  std::string src = "const unsigned char " + std::string(name) + "[] = {";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i % 16 == 0) src += "\n ";
    src += " " + std::to_string(bytes[i]) + ",";
  }
  return src + "\n};\n";
}

std::string function(const char* function_name, const char* array_name) {
  return "std::string_view " + std::string(function_name) + "() {\n  return {reinterpret_cast<const char*>(" +
         array_name + "), sizeof " + array_name + "};\n}\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_colour_tool_pictures <output.cpp>\n");
    return 2;
  }
  std::string src =
      "// Generated by make_colour_tool_pictures: the screen picker's pictures and cursor.\n"
      "#include \"app/colour_tool_pictures.h\"\n\nnamespace corvane::app {\nnamespace {\n";
  src += array("kIdle", png(picker_picture(false)));
  src += array("kActive", png(picker_picture(true)));
  src += array("kCursor", cursor_file({cursor_image(48), cursor_image(32)}, 1, 1));
  src += "}  // namespace\n\n";
  src += function("picker_idle_png", "kIdle");
  src += function("picker_active_png", "kActive");
  src += function("pick_cursor", "kCursor");
  src += "}  // namespace corvane::app\n";
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  const bool ok = std::fwrite(src.data(), 1, src.size(), f) == src.size();
  return std::fclose(f) == 0 && ok ? 0 : 1;
}
