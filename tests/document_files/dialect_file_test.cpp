// The dialect source file: the editor's text enciphered whole, read back
// only when it deciphers to GB2312 text.
#include "document_files/dialect_file.h"

#include <gtest/gtest.h>

#include "common/cipher.h"

namespace corvane {
namespace {

TEST(DialectFile, TextsComeBackByteForByte) {
  const struct {
    const char* what;
    std::string text, read_back;
  } cases[] = {
      {"Chinese and a line break", gb("选择器 { 颜色: 红; }\r\n// 注释"), gb("选择器 { 颜色: 红; }\r\n// 注释")},
      {"a GBK trail byte that is ASCII", gb("丨|乂="), gb("丨|乂=")},
      {"nothing", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = *dialect_file_bytes(c.text);
    EXPECT_EQ(bytes.size() % 8, 0u);
    const DialectFileReading r = read_dialect_file(bytes);
    ASSERT_TRUE(r.text);
    EXPECT_EQ(*r.text, c.read_back);
    EXPECT_TRUE(r.not_as_stored.empty());
  }
  EXPECT_EQ(*dialect_file_bytes(""), "");  // an empty editor saves a 0-byte file
}

// A file written elsewhere whose text holds a NUL is read up to it, and the
// reading says on which line it stands.
TEST(DialectFile, ANulEndsTheTextAndTheReadingSaysWhere) {
  const DialectFileReading r = read_dialect_file(encipher_bytes(gb("甲 {}\r\n乙") + std::string(1, '\0') + "{}"));
  ASSERT_TRUE(r.text);
  EXPECT_EQ(*r.text, gb("甲 {}\r\n乙"));
  EXPECT_EQ(r.not_as_stored, gb("代码第2行有空字符（NUL），其后的内容没有读入"));
}

TEST(DialectFile, BytesThatAreNoSourceFileAreRefused) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"plain text", "body { color: red; }"},
      {"a frame too long for its bytes", std::string(16, '\x7f')},
      {"a text that is not GB2312", encipher_bytes("\x80\xff\x80")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DialectFileReading r = read_dialect_file(c.bytes);
    EXPECT_FALSE(r.text);
    EXPECT_FALSE(r.refusal.empty());
  }
}

}  // namespace
}  // namespace corvane
