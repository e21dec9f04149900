#include "platform/qt_text.h"

#include <gtest/gtest.h>

namespace corvane::platform {
namespace {

// A text that is not whole GBK is shown character by character: the euro
// sign (one byte, 0x80) keeps the character after it, a stray byte shows as
// U+FFFD.
TEST(QtText, DamagedTextShowsEveryWholeCharacter) {
  struct Case {
    std::string gb;
    QString shown;
  };
  const Case cases[] = {
      {gb("€中") + "\xFF", QString::fromUtf8("€中\xEF\xBF\xBD")},
      {"\x80\xB0\xA1\x81", QString::fromUtf8("€啊\xEF\xBF\xBD")},
      {"a\x81", QString::fromUtf8("a\xEF\xBF\xBD")},
      {gb("标签"), QString::fromUtf8("标签")},
  };
  for (const Case& c : cases) EXPECT_EQ(to_qstring(c.gb), c.shown) << c.gb;
}

}  // namespace
}  // namespace corvane::platform
