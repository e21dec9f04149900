// The style of design components whose faces the toolkit's style would keep
// as pictures of their whole size: a long face, drawn small and stretched,
// looks as the face drawn whole does, its corners and a combo box's arrow
// pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <memory>

#include "platform/controls/face_style.h"
#include "platform/test_app.h"

namespace corvane::platform {
namespace {

// The largest difference of one colour channel between two pictures of a size.
int largest_difference(const QImage& a, const QImage& b) {
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      most = std::max({most, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                       std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
    }
  return most;
}

// A face of `size` as `style` draws it for `widget`.
template <typename Draw>
QImage face(QSize size, Draw draw) {
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  draw(QRect(QPoint(0, 0), size), &p);
  return picture;
}

TEST(FaceStyle, ALongFaceLooksAsTheFaceDrawnWhole) {
  testing::ensure_application();
  const std::unique_ptr<QStyle> whole(QStyleFactory::create(QApplication::style()->name()));
  QStyle* bounded = bounded_face_style();
  QPushButton button;
  QComboBox combo;
  combo.addItem(QStringLiteral("项目"));
  const QSize sizes[] = {{600, 40}, {40, 600}, {600, 600}, {300, 257}};
  for (const QSize size : sizes) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const auto button_face = [&](QStyle* s) {
      return face(size, [&](QRect r, QPainter* p) {
        QStyleOptionButton o;
        o.initFrom(&button);
        o.rect = r;
        s->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, p, &button);
      });
    };
    const auto combo_face = [&](QStyle* s) {
      return face(size, [&](QRect r, QPainter* p) {
        QStyleOptionComboBox o;
        o.initFrom(&combo);
        o.rect = r;
        o.subControls = QStyle::SC_All;
        s->drawComplexControl(QStyle::CC_ComboBox, &o, p, &combo);
      });
    };
    for (const bool is_combo : {false, true}) {
      SCOPED_TRACE(is_combo ? "combo box" : "button");
      const QImage drawn = is_combo ? combo_face(bounded) : button_face(bounded);
      const QImage expected = is_combo ? combo_face(whole.get()) : button_face(whole.get());
      // The gradient over a long face is stretched from a short one: near.
      EXPECT_LE(largest_difference(drawn, expected), 10);
      // The corners and the middle of the right end (a combo box's arrow)
      // as drawn whole, but for the few steps of a gradient down a tall face.
      const QRect ends[] = {{0, 0, 24, 24},
                            {size.width() - 24, 0, 24, 24},
                            {0, size.height() - 24, 24, 24},
                            {size.width() - 24, size.height() - 24, 24, 24},
                            {size.width() - 30, size.height() / 2 - 6, 30, 12}};
      for (const QRect& end : ends) EXPECT_LE(largest_difference(drawn.copy(end), expected.copy(end)), 5);
    }
  }
}

TEST(FaceStyle, StretchesCoverTheFaceWithTheEndsAndMiddleAsDrawn) {
  EXPECT_EQ(face_stretches(200, drawn_face_length(200)), (std::vector<FaceStretch>{{0, 200, 0, 200}}));
  for (const int length : {257, 600, 20000, 32767}) {
    SCOPED_TRACE(length);
    const int drawn = drawn_face_length(length);
    const std::vector<FaceStretch> s = face_stretches(length, drawn);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front().at, 0);
    EXPECT_EQ(s.back().until, length);
    EXPECT_EQ(s.front().from, 0);
    EXPECT_EQ(s.back().to, drawn);
    for (size_t i = 1; i < s.size(); ++i) {
      EXPECT_EQ(s[i].at, s[i - 1].until);
      EXPECT_EQ(s[i].from, s[i - 1].to);
    }
    // The ends and the middle keep their size.
    for (const size_t kept : {size_t{0}, size_t{2}, s.size() - 1})
      EXPECT_EQ(s[kept].until - s[kept].at, s[kept].to - s[kept].from);
    EXPECT_LE(std::abs((s[2].at + s[2].until) - length), 1);
  }
}

}  // namespace
}  // namespace corvane::platform
