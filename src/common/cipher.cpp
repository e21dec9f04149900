#include "common/cipher.h"

#include <nettle/des.h>

#include <array>
#include <cstdint>

namespace corvane {
namespace {

// The password is folded into 8 key bytes by XOR; the cipher takes each key
// byte's bits least-significant first, which is standard DES under the key
// with every byte's bit order reversed.
des_ctx make_context(std::string_view password) {
  std::array<uint8_t, 8> key{};
  for (std::size_t i = 0; i < password.size(); ++i)
    key[i % 8] ^= static_cast<uint8_t>(password[i]);
  for (auto& b : key) {
    uint8_t r = 0;
    for (int bit = 0; bit < 8; ++bit) r = static_cast<uint8_t>(r | (((b >> bit) & 1u) << (7 - bit)));
    b = r;
  }
  des_ctx ctx;
  // des_set_key reports weak keys; the fixed password's key is not one, and a
  // weak key still enciphers consistently both ways.
  (void)des_set_key(&ctx, key.data());
  return ctx;
}

}  // namespace

std::string encipher_bytes(std::string_view plain, std::string_view password) {
  if (plain.empty()) return {};
  const std::size_t framed = 4 + plain.size();
  const std::size_t total = (framed + 7) / 8 * 8;
  std::string buffer(total, '\0');
  const auto n = static_cast<uint32_t>(plain.size());
  for (int i = 0; i < 4; ++i) buffer[i] = static_cast<char>((n >> (8 * i)) & 0xFFu);
  if (!plain.empty()) buffer.replace(4, plain.size(), plain);
  des_ctx ctx = make_context(password);
  auto* data = reinterpret_cast<uint8_t*>(buffer.data());
  des_encrypt(&ctx, total, data, data);
  return buffer;
}

std::optional<std::string> decipher_bytes(std::string_view enciphered,
                                          std::string_view password) {
  if (enciphered.empty()) return std::string();
  if (enciphered.size() < 8 || enciphered.size() % 8 != 0) return std::nullopt;
  std::string buffer(enciphered);
  des_ctx ctx = make_context(password);
  auto* data = reinterpret_cast<uint8_t*>(buffer.data());
  des_decrypt(&ctx, buffer.size(), data, data);
  uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(static_cast<uint8_t>(buffer[i])) << (8 * i);
  if (static_cast<uint64_t>(n) + 4 > buffer.size()) return std::nullopt;
  if ((static_cast<uint64_t>(n) + 4 + 7) / 8 * 8 != buffer.size()) return std::nullopt;
  return buffer.substr(4, n);
}

}  // namespace corvane
