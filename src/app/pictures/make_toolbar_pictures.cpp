// Draws the pictures of the sixteen buttons of "工具条1" and writes them, as
// PNG with transparency, into a C++ source file that the program embeds:
//   make_toolbar_pictures <output.cpp>
// Buttons without a command (11, 12, 13 and 15) get no picture.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The drawing functions give their coordinates directly for this 20 by 20 canvas, and only the
// bent arrow takes its places from the constant, so another size means redrawing the pictures.
constexpr int kSize = 20;
const QColor kInk(64, 64, 64);

QPen ink(qreal width = 1) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet of paper with its top right corner folded.
void sheet(QPainter& p, QRectF r) {
  // The fold follows the shorter side, so it fits any sheet: 12 by 16 gives 12 * 0.35 = 4.2.
  const qreal fold = std::min(r.width(), r.height()) * 0.35;
  QPainterPath outline;
  outline.moveTo(r.topLeft());
  outline.lineTo(r.right() - fold, r.top());
  outline.lineTo(r.right(), r.top() + fold);
  outline.lineTo(r.bottomRight());
  outline.lineTo(r.bottomLeft());
  outline.closeSubpath();
  p.setPen(ink());
  p.setBrush(Qt::white);
  p.drawPath(outline);
  // Left open on purpose: the brush fills the triangle as if closed, while its slanted side
  // already has its line from the outline.
  QPainterPath corner;
  corner.moveTo(r.right() - fold, r.top());
  corner.lineTo(r.right() - fold, r.top() + fold);
  corner.lineTo(r.right(), r.top() + fold);
  p.setBrush(QColor(215, 215, 215));
  p.drawPath(corner);
}

void lines_on(QPainter& p, QRectF r, int count, QColor colour = QColor(150, 150, 150)) {
  p.setPen(QPen(colour, 1));
  for (int i = 0; i < count; ++i) {
    const qreal y = r.top() + 3.5 + 2.5 * i;
    if (y > r.bottom() - 1) break;
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
  }
}

void floppy(QPainter& p, QRectF r) {
  p.setPen(ink());
  p.setBrush(QColor(58, 110, 165));
  p.drawRoundedRect(r, 1.5, 1.5);
  // The shutter and label are fractions of the rectangle, so one drawing serves both the save
  // picture at 15 pixels and the smaller disk of save as.
  const qreal w = r.width(), h = r.height();
  p.setBrush(QColor(210, 214, 220));
  p.drawRect(QRectF(r.left() + w * 0.25, r.top(), w * 0.5, h * 0.32));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(r.left() + w * 0.18, r.top() + h * 0.55, w * 0.64, h * 0.45));
}

// A bent arrow from the lower right (or left) to a head pointing sideways.
void bent_arrow(QPainter& p, bool left) {
  // Coordinates are written for the arrow pointing left; the other direction mirrors them across
  // the canvas, so the tip at 2 moves to 20 - 2 = 18.
  const auto x = [left](qreal v) { return left ? v : kSize - v; };
  QPainterPath shaft;
  shaft.moveTo(x(16), 16.5);
  shaft.cubicTo(x(16.5), 9, x(12), 7.5, x(7), 7.5);
  p.setPen(QPen(QColor(40, 100, 190), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shaft);
  QPainterPath head;
  head.moveTo(x(2), 7.5);
  head.lineTo(x(8), 2.5);
  head.lineTo(x(8), 12.5);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 100, 190));
  p.drawPath(head);
}

// A blank sheet with a spark.
void new_sheet(QPainter& p) {
  sheet(p, QRectF(3.5, 1.5, 12, 16));
  QPainterPath star;
  const QPointF c(15, 15);
  // Eight points, alternately far from and near the centre, make four spikes. The angle runs
  // clockwise from straight up because y grows downward: point 0 is at (15, 10.5) and point 2 at
  // (19.5, 15).
  for (int i = 0; i < 8; ++i) {
    const qreal r = i % 2 == 0 ? 4.5 : 1.4;
    const qreal a = i * M_PI / 4;
    const QPointF pt(c.x() + r * std::sin(a), c.y() - r * std::cos(a));
    if (i == 0) star.moveTo(pt);
    else star.lineTo(pt);
  }
  star.closeSubpath();
  p.setPen(QPen(QColor(190, 130, 0), 0.8));
  p.setBrush(QColor(255, 205, 40));
  p.drawPath(star);
}

void folder(QPainter& p) {
  p.setPen(ink());
  p.setBrush(QColor(214, 160, 50));
  QPainterPath back;
  back.moveTo(1.5, 16.5);
  back.lineTo(1.5, 3.5);
  back.lineTo(7, 3.5);
  back.lineTo(8.5, 5.5);
  back.lineTo(15.5, 5.5);
  back.lineTo(15.5, 16.5);
  back.closeSubpath();
  p.drawPath(back);
  // The front flap is painted after the back and covers its lower part, which makes the folder
  // look open.
  p.setBrush(QColor(250, 205, 90));
  QPainterPath front;
  front.moveTo(1.5, 16.5);
  front.lineTo(4.5, 8.5);
  front.lineTo(18.5, 8.5);
  front.lineTo(15.5, 16.5);
  front.closeSubpath();
  p.drawPath(front);
}

// A disk and a pencil.
void floppy_and_pencil(QPainter& p) {
  floppy(p, QRectF(1.5, 1.5, 13, 13));
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(240, 150, 40));
  QPainterPath pencil;
  pencil.moveTo(10.5, 18.5);
  pencil.lineTo(11.2, 15.3);
  pencil.lineTo(17, 9.5);
  pencil.lineTo(19.5, 12);
  pencil.lineTo(13.7, 17.8);
  pencil.closeSubpath();
  p.drawPath(pencil);
}

// The whole text highlighted in a dashed frame.
void highlighted_text(QPainter& p) {
  p.setPen(QPen(kInk, 1, Qt::DashLine));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 2.5, 17, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 130, 220));
  // The last bar is shorter, like the end of a paragraph; it spans 14 to 15.8, inside the frame.
  for (int i = 0; i < 4; ++i) p.drawRect(QRectF(4, 5 + 3 * i, i == 3 ? 7 : 12, 1.8));
}

void scissors(QPainter& p) {
  p.setPen(QPen(QColor(110, 110, 120), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7.5, 12.5), QPointF(13.5, 2));
  p.drawLine(QPointF(12.5, 12.5), QPointF(6.5, 2));
  p.setPen(QPen(QColor(200, 40, 40), 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(6, 15), 2.8, 2.8);
  p.drawEllipse(QPointF(14, 15), 2.8, 2.8);
}

void two_sheets(QPainter& p) {
  // The rear sheet gets its lines before the front one is drawn, whose white fill then hides
  // whatever it overlaps.
  sheet(p, QRectF(2.5, 1.5, 10, 12));
  lines_on(p, QRectF(2.5, 1.5, 10, 12), 3);
  sheet(p, QRectF(7.5, 6.5, 10, 12));
  lines_on(p, QRectF(7.5, 6.5, 10, 12), 4);
}

// A clipboard with a sheet on it.
void clipboard(QPainter& p) {
  p.setPen(ink());
  p.setBrush(QColor(176, 124, 70));
  p.drawRoundedRect(QRectF(2.5, 3.5, 12, 15), 1.5, 1.5);
  p.setBrush(QColor(190, 190, 195));
  p.drawRoundedRect(QRectF(5.5, 1.5, 6, 4), 1, 1);
  sheet(p, QRectF(8.5, 7.5, 9.5, 11));
  lines_on(p, QRectF(8.5, 7.5, 9.5, 11), 3);
}

void magnifying_glass(QPainter& p) {
  // The handle goes first so that the lens and its rim cover the joint.
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 12), QPointF(17.5, 17.5));
  p.setPen(QPen(QColor(90, 90, 100), 2));
  p.setBrush(QColor(200, 228, 250));
  p.drawEllipse(QPointF(8, 8), 5.2, 5.2);
}

void cog_wheel(QPainter& p) {
  QPainterPath cog;
  const QPointF c(10, 10);
  constexpr int kTeeth = 8;
  // Four points make one tooth: points 1 and 2 lie on the outer radius, 0 and 3 on the inner one.
  // The half step in the angle sets points 0 and 1 evenly about zero, at -5.6 and 5.6 degrees.
  for (int i = 0; i < kTeeth * 4; ++i) {
    const qreal r = (i % 4 == 1 || i % 4 == 2) ? 8.8 : 6.6;
    const qreal a = (i - 0.5) * 2 * M_PI / (kTeeth * 4);
    const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) cog.moveTo(pt);
    else cog.lineTo(pt);
  }
  cog.closeSubpath();
  cog.addEllipse(c, 2.6, 2.6);
  // The small circle lies inside the outline, so the odd-even rule leaves it unfilled and the
  // background shows through as the axle hole.
  cog.setFillRule(Qt::OddEvenFill);
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(QColor(120, 140, 165));
  p.drawPath(cog);
}

void draw(QPainter& p, int button) {
  switch (button) {
    case 0: new_sheet(p); break;
    case 1: folder(p); break;  // open
    case 2: floppy(p, QRectF(2.5, 2.5, 15, 15)); break;
    case 3: floppy_and_pencil(p); break;  // save as
    case 4: highlighted_text(p); break;   // select all
    case 5: scissors(p); break;           // cut
    case 6: two_sheets(p); break;         // copy
    case 7: clipboard(p); break;          // paste
    case 8: bent_arrow(p, true); break;   // undo
    case 9: bent_arrow(p, false); break;  // redo
    case 10: magnifying_glass(p); break;  // find
    case 14: cog_wheel(p); break;         // compile
    default: break;
  }
}

// The PNG bytes of a button's picture; "" for a button without one.
QByteArray picture(int button) {
  // Must agree with the cases of draw: a new case for 11, 12, 13 or 15 has no effect until this
  // test lets the button through.
  if (button >= 11 && button != 14) return {};
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared before anything is painted.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p, button);
  // Painting has to be finished before the image is saved.
  p.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_toolbar_pictures <output.cpp>\n");
    return 2;
  }
  std::string src =
      "// Generated by make_toolbar_pictures: the pictures of the buttons of \"工具条1\".\n"
      "#include <string_view>\n\nnamespace corvane::app {\nnamespace {\n";
  // The switch cases are gathered apart from the arrays, because in the generated file all arrays
  // must stand before the function that returns them.
  std::string cases;
  for (int b = 0; b < 16; ++b) {
    const QByteArray bytes = picture(b);
    // A button skipped here gets neither array nor case, so the generated function answers it with
    // an empty view from its default branch.
    if (bytes.isEmpty()) continue;
    src += "const unsigned char kPicture" + std::to_string(b) + "[] = {";
    for (int i = 0; i < bytes.size(); ++i) {
      if (i % 16 == 0) src += "\n   ";
      // Where char is signed, a byte such as 137 would be written as -119 without the cast, which
      // does not fit an unsigned char array.
      src += " " + std::to_string(static_cast<unsigned char>(bytes[i])) + ",";
    }
    src += "\n};\n";
    // The length comes from sizeof since PNG data contains zero bytes and cannot be measured as a
    // C string.
    cases += "    case " + std::to_string(b) + ": return {reinterpret_cast<const char*>(kPicture" + std::to_string(b) +
             "), sizeof kPicture" + std::to_string(b) + "};\n";
  }
  src += "}  // namespace\n\nstd::string_view toolbar1_picture_png(int button) {\n  switch (button) {\n" + cases +
         "    default: return {};\n  }\n}\n\n}  // namespace corvane::app\n";
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  const bool ok = std::fwrite(src.data(), 1, src.size(), f) == src.size();
  // The file is closed first, even after a short write, and a failure to flush the last buffered
  // bytes also gives exit code 1.
  return std::fclose(f) == 0 && ok ? 0 : 1;
}
