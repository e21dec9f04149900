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

}  // namespace corvane
