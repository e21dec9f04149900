// Every value a page writer writes into a tag reads back as itself: written
// by attribute_text between two other attributes of an English tag, or of
// a Chinese tag and then through the page translator, and read by an HTML5
// attribute reader, it gives the value and leaves the tag's other
// attributes whole. Values are pieced together from every ASCII character
// but NUL (which no page can carry), line breaks, blanks and controls,
// character references, the keywords of the translator's tables, the
// full-width characters the translator would fold into a quote, "<", ">",
// "&", "=" or a blank, and characters whose second byte is ASCII. The other
// full-width forms are left out: the Chinese page folds them to half width
// in all its text, as it is meant to.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "codegen/attribute_text.h"
#include "fuzz_support.h"
#include "html5_attributes.h"
#include "translate/html_translator.h"

using namespace corvane;

namespace {

const std::vector<Text>& pieces() {
  static const std::vector<Text> p = [] {
    std::vector<Text> v;
    for (int c = 1; c < 0x80; ++c) v.emplace_back(1, static_cast<char>(c));
    for (const char* s :
         {"\r\n",         "&amp;",     "&lt;", "&#13;&#10;", "&#", "&",      "&quot;", "style=", "样式=宽度:1px;",
          " 类型=单选框", "宽度:5px;", "是",   "否",         "真", "单选框", "左边",   "高度",   "普通按钮",
          "甲",           "你好",      "東",   "丨",         "＜", "＞",     "＆",     "＂",     "＇",
          "＝",           "｀",        "　",   "“",          "”",  "。",     "、",     "<脚本>", "</设置文字>",
          "<换行>"})
      v.push_back(gb(s));
    return v;
  }();
  return p;
}

// Where the value goes: the Chinese attribute, its English name.
struct Key {
  const char* chinese;
  const char* english;
};
const Key kKeys[] = {{"标题", "value"}, {"说明", "alt"},    {"名称", "name"},
                     {"身份", "id"},    {"超链接", "href"}, {"路径", "src"}};

// Reads the page's first tag back and checks it: the value as itself, the
// attributes around it whole.
void check(const Text& page, const char* key, const Text& value, const char* mode) {
  const std::optional<Text> page_utf8 = transcode_bytes(page, "GB2312", "UTF-8");
  FUZZ_CHECK(page_utf8.has_value());
  const std::optional<fuzz::Html5Attributes> attributes = fuzz::first_tag_attributes(*page_utf8);
  const std::string expected = utf8(value);
  const auto read = attributes ? fuzz::attribute_of(*attributes, key) : std::nullopt;
  const bool whole = attributes && read == expected && fuzz::attribute_of(*attributes, "type") == "Button" &&
                     fuzz::attribute_of(*attributes, "style") == "width:1px;";
  if (!whole) {
    std::fprintf(stderr, "%s page: %s\nvalue: [%s]\nread: [%s]\n", mode, page_utf8->c_str(), expected.c_str(),
                 read ? read->c_str() : "(none)");
  }
  FUZZ_CHECK(whole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const Key& key = kKeys[in.ConsumeIntegralInRange<size_t>(0, std::size(kKeys) - 1)];
  const bool always = in.ConsumeBool();
  Text value;
  const int count = in.ConsumeIntegralInRange(0, 8);
  for (int i = 0; i < count; ++i) value += pieces()[in.ConsumeIntegralInRange<size_t>(0, pieces().size() - 1)];
  const Text written = attribute_text(value, always);

  // The English page as it is written.
  check("<INPUT type=Button " + Text(key.english) + "=" + written + " style=width:1px; >\r\n", key.english, value,
        "English");
  // The Chinese page as the translator gives it.
  const Text chinese = gb("<输入域 类型=普通按钮 ") + gb(key.chinese) + "=" + written + gb(" 样式=宽度:1px; >\r\n");
  check(translate_html_page(chinese), key.english, value, "Chinese");
  return 0;
}
