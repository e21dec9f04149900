// The PCX decoder on any bytes: a null image or a
// picture within the size bound, never a crash, a hang or a huge allocation.
#include <cstddef>
#include <cstdint>

#include "picture_support.h"
#include "platform/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvane::fuzz::quiet_image_readers();
  corvane::fuzz::check_picture(
      corvane::platform::decode_pcx(std::string_view(reinterpret_cast<const char*>(data), size)));
  return 0;
}
