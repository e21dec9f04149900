#include "platform/controls/face_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace corvane::platform {

namespace {

// Faces up to this long on an axis are drawn whole; longer ones are drawn
// this short and stretched, keeping their ends and middle as drawn.
constexpr int kWholeLength = 256;
constexpr int kDrawnLength = 96;
constexpr int kEnd = 32;
constexpr int kMiddle = 16;

bool stretched(const QRect& r) { return r.width() > kWholeLength || r.height() > kWholeLength; }

// Draws the face `draw` paints at a small size (draw(rect, painter)) over
// `whole` on `p`, stretched.
template <typename Draw>
void draw_stretched(const QRect& whole, QPainter* p, Draw draw) {
  const QSize drawn(drawn_face_length(whole.width()), drawn_face_length(whole.height()));
  const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
  QImage face(drawn * ratio, QImage::Format_ARGB32_Premultiplied);
  face.setDevicePixelRatio(ratio);
  face.fill(Qt::transparent);
  {
    QPainter fp(&face);
    draw(QRect(QPoint(0, 0), drawn), &fp);
  }
  p->save();
  p->setRenderHint(QPainter::SmoothPixmapTransform);
  for (const FaceStretch& x : face_stretches(whole.width(), drawn.width())) {
    for (const FaceStretch& y : face_stretches(whole.height(), drawn.height())) {
      const QRectF target(whole.x() + x.at, whole.y() + y.at, x.until - x.at, y.until - y.at);
      const QRectF source(x.from * ratio, y.from * ratio, (x.to - x.from) * ratio, (y.to - y.from) * ratio);
      p->drawImage(target, face, source);
    }
  }
  p->restore();
}

}  // namespace

int drawn_face_length(int length) {
  // As odd or even as the face, so that what the style centres lands on the
  // same half or whole pixel.
  return length > kWholeLength ? kDrawnLength + length % 2 : length;
}

std::vector<FaceStretch> face_stretches(int length, int drawn) {
  if (length == drawn) return {{0, drawn, 0, length}};
  // The middle keeps the place of the face's centre pixel, (length - 1) / 2,
  // as the style centres what it draws there (a combo box's arrow).
  const int drawn_middle = (drawn - kMiddle) / 2;
  const int middle = (length - 1) / 2 - ((drawn - 1) / 2 - drawn_middle);
  return {{0, kEnd, 0, kEnd},
          {kEnd, drawn_middle, kEnd, middle},
          {drawn_middle, drawn_middle + kMiddle, middle, middle + kMiddle},
          {drawn_middle + kMiddle, drawn - kEnd, middle + kMiddle, length - kEnd},
          {drawn - kEnd, drawn, length - kEnd, length}};
}

BoundedFaceStyle::BoundedFaceStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void BoundedFaceStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                                     const QWidget* w) const {
  if (pe != PE_PanelButtonCommand || !stretched(opt->rect)) return QProxyStyle::drawPrimitive(pe, opt, p, w);
  draw_stretched(opt->rect, p, [&](const QRect& r, QPainter* fp) {
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
      QStyleOptionButton small = *button;
      small.rect = r;
      baseStyle()->drawPrimitive(pe, &small, fp, w);
    } else {
      QStyleOption small = *opt;
      small.rect = r;
      baseStyle()->drawPrimitive(pe, &small, fp, w);
    }
  });
}

void BoundedFaceStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                          const QWidget* w) const {
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
  if (cc != CC_ComboBox || !combo || !stretched(opt->rect)) return QProxyStyle::drawComplexControl(cc, opt, p, w);
  draw_stretched(opt->rect, p, [&](const QRect& r, QPainter* fp) {
    QStyleOptionComboBox small = *combo;
    small.rect = r;
    baseStyle()->drawComplexControl(cc, &small, fp, w);
  });
}

QStyle* bounded_face_style() {
  static auto* style = new BoundedFaceStyle;  // lives as long as the process
  return style;
}

}  // namespace corvane::platform
