// Shared by the picture targets: quiet image readers, and the size bound
// every decoded picture keeps.
#pragma once

#include <QImage>
#include <QtGlobal>

#include "fuzz_support.h"

namespace corvane::fuzz {

// The image readers warn on stderr about every damaged file; the fuzzer's
// own report is all that matters here.
inline void quiet_image_readers() {
  static const bool done = [] {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return true;
  }();
  (void)done;
}

// A decoded picture is null or at most 64 megapixels.
inline void check_picture(const QImage& img) {
  if (!img.isNull()) FUZZ_CHECK(static_cast<long long>(img.width()) * img.height() <= (1LL << 26));
}

}  // namespace corvane::fuzz
