#include "codegen/attribute_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// No value can end its tag or its attribute early, nor swallow the next
// one: "&", "<" and ">" are escaped, a value that would break a bare value
// (an empty one among them) is quoted, and line breaks are written as
// references, so that the value reads back as itself.
TEST(AttributeText, EscapedAndQuotedOnlyWhenTheValueWouldBreakTheTag) {
  const struct {
    const char* value;
    bool always;
    const char* written;
  } cases[] = {
      {"按钮1", false, "按钮1"},
      {"", false, "\"\""},
      {"a\fb", false, "\"a\fb\""},
      {"\f", false, "\"\f\""},
      {"#FF0000", false, "#FF0000"},
      {"OK Go", false, "\"OK Go\""},
      {"a\tb", false, "\"a\tb\""},
      {"a>b", false, "a&gt;b"},
      {"<go>", false, "&lt;go&gt;"},
      {"a&b", false, "a&amp;b"},
      {"&lt;", false, "&amp;lt;"},
      {"<a \"b\" & 'c'>", false, "\"&lt;a &quot;b&quot; &amp; 'c'&gt;\""},
      {"a`b", false, "\"a`b\""},
      {"東>", false, "東&gt;"},  // a character whose second byte is "|" stays whole
      {"a=b", false, "\"a=b\""},
      {"say \"hi\"", false, "\"say &quot;hi&quot;\""},
      {"'x'", false, "\"'x'\""},
      {"一\r\n二", false, "一&#13;&#10;二"},
      {"a\nb\r", false, "a&#10;b&#13;"},
      {"图片/a.jpg", true, "\"图片/a.jpg\""},
      {"", true, "\"\""},
      {"a.html?x=1&y=2", true, "\"a.html?x=1&amp;y=2\""},
      // Characters the page translator would fold into a tag's or a value's
      // end; other full-width forms stay.
      {"”＞　＂＜", false, "&#8221;&#65310;&#12288;&#65282;&#65308;"},
      {"“说”＝＆＇｀", false, "&#8220;说&#8221;&#65309;&#65286;&#65287;&#65344;"},
      {"ＡＢ：；", false, "ＡＢ：；"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8(attribute_text(gb(c.value), c.always)), c.written) << c.value;
}

TEST(AttributeText, TextBetweenTagsIsEscaped) {
  EXPECT_EQ(utf8(html_text(gb("男"))), "男");
  EXPECT_EQ(utf8(html_text(gb("<我同意> & \"条款\" 'x'"))), "&lt;我同意&gt; &amp; \"条款\" 'x'");
  EXPECT_EQ(utf8(html_text(gb("一\r\n二"))), "一二");
}

// A text on a line of its own never reads as style declarations to the page
// translator, which takes a line holding ":" and ";" (full width or half)
// for them; other lines stay as html_text writes them.
TEST(AttributeText, ALineOfTextNeverLooksLikeDeclarations) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"注意: a<b", "注意&#58; a&lt;b"},
      {"颜色:红色;", "颜色&#58;红色;"},
      {"价格：10元；", "价格&#65306;10元；"},
      {"a;b", "a;b"},
      {"a:b", "a:b"},
      {"比例 3:4", "比例 3:4"},
      {"R&D: x", "R&amp;D&#58; x"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8(html_line_text(gb(c.text))), c.line) << c.text;
  EXPECT_EQ(utf8(text_area_lines(gb("a<b\r\n\r\nx: &"))), "a&lt;b\r\n\r\nx&#58; &amp;\r\n");
  EXPECT_EQ(utf8(text_box_lines(gb("a<b\r\nx: &"), "<BR>\r\n")), "a&lt;b<BR>\r\nx: &amp;<BR>\r\n");
  EXPECT_EQ(text_area_lines(""), "");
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
