// The source-file cipher: any bytes decipher to a value or to a failure, a
// failure is never an empty success, and whatever is enciphered deciphers
// back to itself.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "common/cipher.h"
#include "fuzz_support.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string password = in.ConsumeBool() ? std::string(kFilePassword) : in.ConsumeRandomLengthString(12);
  const std::string bytes = in.ConsumeRemainingBytesAsString();

  const std::optional<std::string> plain = decipher_bytes(bytes, password);
  if (bytes.empty()) FUZZ_CHECK(plain == std::string());
  if (plain) {
    // A whole frame: the length, the bytes and less than a block of padding.
    FUZZ_CHECK(bytes.size() % 8 == 0);
    FUZZ_CHECK(bytes.empty() || (plain->size() + 4 <= bytes.size() && bytes.size() - (plain->size() + 4) < 8));
  } else {
    FUZZ_CHECK(!bytes.empty());
  }

  const std::string enciphered = encipher_bytes(bytes, password);
  FUZZ_CHECK(enciphered.size() % 8 == 0 && enciphered.empty() == bytes.empty());
  FUZZ_CHECK(decipher_bytes(enciphered, password) == bytes);
  return 0;
}
