#include "codegen/attribute_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(AttributeText, QuotedOnlyWhenTheValueWouldBreakTheTag) {
  const struct {
    const char* value;
    bool always;
    const char* written;
  } cases[] = {
      {"按钮1", false, "按钮1"},
      {"", false, ""},
      {"#FF0000", false, "#FF0000"},
      {"OK Go", false, "\"OK Go\""},
      {"a\tb", false, "\"a\tb\""},
      {"a>b", false, "\"a>b\""},
      {"a=b", false, "\"a=b\""},
      {"say \"hi\"", false, "\"say &quot;hi&quot;\""},
      {"'x'", false, "\"'x'\""},
      {"一\r\n二", false, "一二"},
      {"图片/a.jpg", true, "\"图片/a.jpg\""},
      {"", true, "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8(attribute_text(gb(c.value), c.always)), c.written) << c.value;
}

TEST(AttributeText, AFieldKeepsItsKeyAndQuotesItsValue) {
  EXPECT_EQ(utf8(attribute_field_text(gb(" 说明=我的 图片"))), " 说明=\"我的 图片\"");
  EXPECT_EQ(utf8(attribute_field_text(gb(" 宽度=120"))), " 宽度=120");
  // Only the first "=" ends the key.
  EXPECT_EQ(utf8(attribute_field_text(gb(" 标题=a=b"))), " 标题=\"a=b\"");
  EXPECT_EQ(utf8(attribute_field_text(gb("no key"))), "no key");
}

}  // namespace
}  // namespace corvane
