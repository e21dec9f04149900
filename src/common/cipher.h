// The cipher of the program's own source files: a 32-bit little-endian
// length, the bytes, zero padding to a multiple of 8, all enciphered with
// DES in ECB mode under a key folded from the password. Nothing enciphers to
// nothing: an empty text is stored as an empty file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kFilePassword = "qovtemr";

std::string encipher_bytes(std::string_view plain, std::string_view password = kFilePassword);

// The plain bytes ("" for an empty input), or nullopt when the input is not a
// whole enciphered frame (too short, not a multiple of 8, or a stored length
// that does not fit it).
std::optional<std::string> decipher_bytes(std::string_view enciphered, std::string_view password = kFilePassword);

// For tests: in every following encipher or decipher, the `n`-th thread the
// cipher starts for a share (from 1) fails to start, as on a system out of
// threads; 0 ends it.
void fail_cipher_thread_start(int n);

}  // namespace corvane
