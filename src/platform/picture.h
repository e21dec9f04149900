// Decoding the picture bytes that picture properties take.
#pragma once

#include <string_view>

#include <QImage>

namespace corvane::platform {

// A JPEG (decoded with libjpeg), BMP, ICO, CUR, GIF or PNG picture; a null
// image when the bytes are none of these or are damaged.
QImage decode_picture(std::string_view bytes);

// A JPEG alone, through libjpeg; a null image on any decoding error.
QImage decode_jpeg(std::string_view bytes);

}  // namespace corvane::platform
