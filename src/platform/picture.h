// Decoding the picture bytes that picture properties take.
#pragma once

#include <string_view>

#include <QImage>

namespace corvane::platform {

// A JPEG (decoded with libjpeg), BMP, ICO, CUR, GIF, PNG or PCX picture; a
// null image when the bytes are none of these or are damaged.
QImage decode_picture(std::string_view bytes);

// A JPEG alone, through libjpeg; a null image on any decoding error.
QImage decode_jpeg(std::string_view bytes);

// A PCX alone (run-length encoded; one plane of 1, 2, 4 or 8 bits, three
// planes of 8 bits, or four planes of 1 bit); a null image when the header is
// not one of these, the picture is larger than 64 megapixels, or the data is
// truncated.
QImage decode_pcx(std::string_view bytes);

}  // namespace corvane::platform
