#include "common/cipher.h"

#include <nettle/des.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>

namespace corvane {
namespace {

// The password is folded into 8 key bytes by XOR; the cipher takes each key
// byte's bits least-significant first, which is standard DES under the key
// with every byte's bit order reversed.
des_ctx make_context(std::string_view password) {
  std::array<uint8_t, 8> key{};
  for (std::size_t i = 0; i < password.size(); ++i) key[i % 8] ^= static_cast<uint8_t>(password[i]);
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

// The thread start fail_cipher_thread_start makes fail; 0 for none.
std::atomic<int> failing_thread_start{0};

// Runs `step` (des_encrypt or des_decrypt) over `size` bytes in place. ECB
// takes every 8 bytes on their own, so a long text (a page's design file)
// is shared among threads. A share takes the cipher about a millisecond,
// many times what starting its thread costs; a text shorter than two
// shares is not worth starting one. When a thread cannot start (no thread
// or no memory for one), the calling thread does that share and those after
// it itself, so that the text is always done whole.
template <typename Step>
void run_blocks(const des_ctx& ctx, uint8_t* data, std::size_t size, Step step) {
  constexpr std::size_t kShare = 64 * 1024;
  constexpr std::size_t kMostThreads = 8;
  const std::size_t helpers =
      std::min<std::size_t>({size / kShare, kMostThreads, std::max(1u, std::thread::hardware_concurrency())});
  if (helpers < 2) {
    step(&ctx, size, data, data);
    return;
  }
  const std::size_t share = (size / helpers + 7) / 8 * 8;
  std::array<std::thread, kMostThreads> threads;  // no allocation while threads run
  std::size_t started = 0;
  std::size_t at = share;
  for (; at < size; at += share) {
    const std::size_t length = std::min(share, size - at);
    try {
      if (static_cast<int>(started) + 1 == failing_thread_start.load(std::memory_order_relaxed))
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      threads[started] = std::thread([&ctx, data, at, length, step] { step(&ctx, length, data + at, data + at); });
      ++started;
    } catch (const std::exception&) {
      break;
    }
  }
  step(&ctx, std::min(share, size), data, data);
  if (at < size) step(&ctx, size - at, data + at, data + at);
  for (std::size_t i = 0; i < started; ++i) threads[i].join();
}

}  // namespace

void fail_cipher_thread_start(int n) { failing_thread_start.store(n, std::memory_order_relaxed); }

std::string encipher_bytes(std::string_view plain, std::string_view password) {
  if (plain.empty()) return {};
  const std::size_t framed = 4 + plain.size();
  const std::size_t total = (framed + 7) / 8 * 8;
  std::string buffer;
  buffer.reserve(total);
  const auto n = static_cast<uint32_t>(plain.size());
  for (int i = 0; i < 4; ++i) buffer += static_cast<char>((n >> (8 * i)) & 0xFFu);
  buffer += plain;
  buffer.append(total - framed, '\0');
  const des_ctx ctx = make_context(password);
  run_blocks(ctx, reinterpret_cast<uint8_t*>(buffer.data()), total, des_encrypt);
  return buffer;
}

std::optional<std::string> decipher_bytes(std::string_view enciphered, std::string_view password) {
  if (enciphered.empty()) return std::string();
  if (enciphered.size() < 8 || enciphered.size() % 8 != 0) return std::nullopt;
  std::string buffer(enciphered);
  const des_ctx ctx = make_context(password);
  run_blocks(ctx, reinterpret_cast<uint8_t*>(buffer.data()), buffer.size(), des_decrypt);
  uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(static_cast<uint8_t>(buffer[i])) << (8 * i);
  if (static_cast<uint64_t>(n) + 4 > buffer.size()) return std::nullopt;
  if ((static_cast<uint64_t>(n) + 4 + 7) / 8 * 8 != buffer.size()) return std::nullopt;
  return buffer.substr(4, n);
}

}  // namespace corvane
