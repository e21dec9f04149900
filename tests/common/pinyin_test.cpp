#include "common/pinyin.h"

#include <gtest/gtest.h>

#include "common/text.h"

namespace corvane {
namespace {

TEST(PinyinInitial, GivesTheInitialOfTheFirstCharactersFirstReading) {
  struct Case {
    const char* text;
    const char* initial;
  };
  const Case cases[] = {
      {"中", "zh"},
      {"出现", "ch"},
      {"属性", "sh"},
      {"标签", "b"},
      {"频率", "p"},
      {"名称", "m"},
      {"方式", "f"},
      {"定义", "d"},
      {"提示", "t"},
      {"内容", "n"},
      {"链接", "l"},
      {"高度", "g"},
      {"开头", "k"},
      {"换行", "h"},
      {"居中", "j"},
      {"清除", "q"},
      {"选项", "x"},
      {"日期", "r"},
      {"字体", "z"},
      {"从", "c"},
      {"色彩", "s"},
      {"颜色", "y"},
      {"文件", "w"},
      // Readings that begin with a vowel have no initial.
      {"爱", ""},
      {"二", ""},
      {"欧", ""},
      {"啊", ""},
      // The last position of the second level.
      {"齄", "zh"},
  };
  for (const auto& c : cases) EXPECT_EQ(pinyin_initial_of(gb(c.text)), c.initial) << c.text;
}

TEST(PinyinInitial, IsEmptyOutsideTheHanziOfGb2312) {
  EXPECT_EQ(pinyin_initial_of(""), "");
  EXPECT_EQ(pinyin_initial_of("a"), "");
  EXPECT_EQ(pinyin_initial_of(gb("中").substr(0, 1)), "");  // a lone lead byte
  EXPECT_EQ(pinyin_initial_of("ab"), "");
  EXPECT_EQ(pinyin_initial_of(gb("，")), "");  // punctuation, row A1-A9
  EXPECT_EQ(pinyin_initial_of(gb("Ａ")), "");
  EXPECT_EQ(pinyin_initial_of(gb("體")), "");                 // GBK-only, outside GB2312
  EXPECT_EQ(pinyin_initial_of(std::string("\xD7\xFA")), "");  // unassigned position
}

}  // namespace
}  // namespace corvane
