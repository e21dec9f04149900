#include "common/cipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

namespace corvane {
namespace {

std::string from_hex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(Cipher, MatchesStandardDesUnderTheBitReversedKey) {
  // The password bytes C8 2C EA 9E D9 3D FB 8F, each bit-reversed, are the
  // classic DES test key 13 34 57 79 9B BC DF F1. The frame is the length
  // 4 (little-endian) and "ABCD": one block.
  const std::string password = from_hex("C82CEA9ED93DFB8F");
  EXPECT_EQ(encipher_bytes("ABCD", password), from_hex("1b60010b1438ee4a"));
  // The fixed password folds to the key 8E F6 6E 2E A6 B6 4E 00.
  EXPECT_EQ(encipher_bytes("hi"), from_hex("f15609f2de9d4dd3"));
}

TEST(Cipher, RoundTripsAndFramesToMultiplesOfEight) {
  for (const std::string& plain :
       {std::string("a"), std::string("abcd"), std::string(1000, '\xB0'), std::string("x\0y", 3)}) {
    const std::string e = encipher_bytes(plain);
    EXPECT_EQ(e.size(), (plain.size() + 4 + 7) / 8 * 8);
    EXPECT_EQ(decipher_bytes(e), plain);
  }
}

TEST(Cipher, EveryBlockOfALongTextIsEncipheredOnce) {
  // After the length and "wxyz", each block is "ABCDEFGH", which ECB turns
  // into the same 8 bytes wherever it stands: the second block of a short
  // frame holding it once. Texts long enough to be shared out in pieces, of
  // lengths that do not divide evenly, show every piece's edges.
  const std::string block = encipher_bytes("wxyzABCDEFGH").substr(8, 8);
  for (const std::size_t blocks :
       {std::size_t{1} << 17, (std::size_t{1} << 17) + 3, std::size_t{300001}, std::size_t{50001}}) {
    std::string plain = "wxyz";
    for (std::size_t i = 0; i < blocks; ++i) plain += "ABCDEFGH";
    plain += "abc";
    const std::string e = encipher_bytes(plain);
    ASSERT_EQ(e.size(), 8 * (blocks + 2)) << blocks;
    std::size_t differing = 0;
    for (std::size_t i = 1; i <= blocks; ++i) differing += e.compare(8 * i, 8, block) != 0;
    EXPECT_EQ(differing, 0u) << blocks;
    EXPECT_EQ(decipher_bytes(e), plain) << blocks;
  }
}

// The frame of `plain` enciphered a block at a time, each block as the
// second block of a short text's frame: a run no thread shares.
std::string enciphered_block_by_block(const std::string& plain) {
  std::string frame;
  for (int i = 0; i < 4; ++i) frame += static_cast<char>((plain.size() >> (8 * i)) & 0xFFu);
  frame += plain;
  frame.append((8 - frame.size() % 8) % 8, '\0');
  std::string out;
  for (std::size_t at = 0; at < frame.size(); at += 8) out += encipher_bytes("wxyz" + frame.substr(at, 8)).substr(8, 8);
  return out;
}

// A thread the cipher cannot start leaves its share to the calling thread:
// a text of 1 MB is enciphered and deciphered whole, as by one thread,
// whether no thread starts or some have started before the one that fails.
TEST(Cipher, AShareWhoseThreadCannotStartIsDoneByTheCallingThread) {
  // A thread per share but the first, one share per processor, eight at most.
  const int starts = static_cast<int>(std::min(8u, std::thread::hardware_concurrency())) - 1;
  if (starts < 2) GTEST_SKIP() << "the cipher starts too few threads on fewer than three processors";
  std::string plain((std::size_t{1} << 20) + 13, '\0');
  uint32_t seed = 12345;
  for (char& c : plain) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 24);
  }
  const std::string whole = enciphered_block_by_block(plain);
  for (const int failing : {1, 2, starts}) {
    SCOPED_TRACE(failing);
    fail_cipher_thread_start(failing);
    const std::string enciphered = encipher_bytes(plain);
    const std::optional<std::string> deciphered = decipher_bytes(whole);
    fail_cipher_thread_start(0);
    EXPECT_TRUE(enciphered == whole);
    EXPECT_TRUE(deciphered == plain);
  }
}

TEST(Cipher, NothingEnciphersToNothingAndBack) {
  EXPECT_EQ(encipher_bytes(""), "");
  const std::optional<std::string> empty = decipher_bytes("");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, "");
}

TEST(Cipher, FailureIsToldApartFromAnEmptyResult) {
  const std::string good = encipher_bytes(std::string(20, 'z'));  // 24 bytes, 3 blocks
  const std::string one_block = encipher_bytes("abc");            // 8 bytes
  const struct {
    const char* what;
    std::string input;
    std::string password;
  } cases[] = {
      {"shorter than a block", "1234567", std::string(kFilePassword)},
      {"not whole blocks", good.substr(0, 23), std::string(kFilePassword)},
      {"stored length too long", good.substr(0, 16), std::string(kFilePassword)},
      {"stored length too short", good + one_block, std::string(kFilePassword)},
      {"wrong key", good, "other"},
      {"zero bytes", std::string(16, '\0'), std::string(kFilePassword)},
  };
  for (const auto& c : cases) EXPECT_EQ(decipher_bytes(c.input, c.password), std::nullopt) << c.what;
}

}  // namespace
}  // namespace corvane
