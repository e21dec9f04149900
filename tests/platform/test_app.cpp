#include "platform/test_app.h"

#include <QBuffer>
#include <QImage>

#include "support/qt_test_app.h"

namespace corvane::platform::testing {

// The application the test program's main made for the whole run.
Application& ensure_application() { return corvane::testing::qt_application(); }

std::string red_dot_png() {
  QImage dot(8, 8, QImage::Format_RGB32);
  dot.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  dot.save(&buffer, "PNG");
  return std::string(png.constData(), static_cast<size_t>(png.size()));
}

}  // namespace corvane::platform::testing
