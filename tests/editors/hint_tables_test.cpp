#include "editors/hint_tables.h"

#include <gtest/gtest.h>

namespace corvane::editors {
namespace {

std::vector<std::string> utf8_items(const std::vector<Text>* items) {
  std::vector<std::string> out;
  if (items)
    for (const Text& t : *items) out.push_back(utf8(t));
  return out;
}

TEST(HintTable, ReadsKeysAndItemsAsTheRowsGiveThem) {
  const HintTable table(gb("甲-一,二,\r\n乙-\r\n甲-三\r\n丙-a-b,,c\r\n无横线"));
  EXPECT_EQ(table.row_count(), 5u);
  // A final "," gives no item; an empty piece inside stays.
  EXPECT_EQ(utf8_items(table.first_row(gb("甲"))), (std::vector<std::string>{"一", "二"}));
  ASSERT_EQ(table.rows(gb("甲")).size(), 2u);
  EXPECT_EQ(utf8_items(table.rows(gb("甲"))[1]), std::vector<std::string>{"三"});
  EXPECT_TRUE(utf8_items(table.first_row(gb("乙"))).empty());
  EXPECT_EQ(utf8_items(table.first_row(gb("丙"))), (std::vector<std::string>{"a-b", "", "c"}));
  // Keys are compared whole.
  EXPECT_EQ(table.first_row(gb("甲乙")), nullptr);
  EXPECT_TRUE(table.rows(gb("丁")).empty());
}

TEST(HintTable, TheProgramsTablesHaveTheirRows) {
  const HintTable& html = html_attribute_hint_table();
  EXPECT_EQ(html.row_count(), 25u);
  EXPECT_EQ(html.rows(gb("多媒体")).size(), 2u);
  EXPECT_EQ(html.first_row(gb("表格"))->size(), 13u);
  const auto marquee = utf8_items(html.first_row(gb("走动文字")));
  // Each attribute is offered once: "次数" stands twice in its row, and the
  // second "多媒体" row repeats the first.
  EXPECT_EQ(std::count(marquee.begin(), marquee.end(), "次数"), 1);
  EXPECT_TRUE(html.rows(gb("多媒体"))[1]->empty());

  const HintTable& css = css_value_hint_table();
  EXPECT_EQ(css.row_count(), 54u);
  // Two properties have no values to offer yet.
  for (const char* key : {"背景图片区域", "背景绘制区域"}) {
    ASSERT_NE(css.first_row(gb(key)), nullptr) << key;
    EXPECT_TRUE(css.first_row(gb(key))->empty()) << key;
  }
  EXPECT_EQ(utf8_items(css.first_row(gb("过渡"))), (std::vector<std::string>{"所有过渡", "指定过渡", "不指定过渡"}));
  EXPECT_EQ(css.first_row(gb("列表项标记类型"))->size(), 20u);
}

}  // namespace
}  // namespace corvane::editors
