// The style of the design components whose faces the toolkit's style keeps
// as pictures of their whole size (push buttons, combo boxes): a button of
// 20000 by 20000 pixels would cost a picture of 1.6 GB and seconds of
// drawing at every paint. A face longer than a few hundred pixels on an axis
// is drawn by the program's style at a small size and stretched along that
// axis, its ends and its middle kept as drawn (the rounded corners, a combo
// box's arrow), so a face costs the same whatever its size.
#pragma once

#include <vector>

#include <QProxyStyle>

namespace corvane::platform {

// One stretch of an axis: source pixels [from, to) of the small face are
// drawn over target pixels [at, until) of the whole face.
struct FaceStretch {
  int from = 0, to = 0, at = 0, until = 0;
  bool operator==(const FaceStretch&) const = default;
};

// How an axis of `length` pixels is drawn from a face drawn `drawn` pixels
// long: one stretch when it is drawn whole, otherwise its two ends and its
// middle as drawn, the rest between them stretched.
std::vector<FaceStretch> face_stretches(int length, int drawn);

// How long a face of `length` pixels is drawn on an axis.
int drawn_face_length(int length);

class BoundedFaceStyle : public QProxyStyle {
 public:
  // Over a fresh copy of the application's style.
  BoundedFaceStyle();
  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override;
  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w) const override;
};

// The one style the design components that need it share.
QStyle* bounded_face_style();

}  // namespace corvane::platform
