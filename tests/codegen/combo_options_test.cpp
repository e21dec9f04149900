#include "codegen/combo_options.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Combo boxes 12 and 1 (12 first, whose name begins with 1's) in the
// generated form of each mode, one option each.
Text combo_page(PageMode mode) {
  if (mode == PageMode::chinese)
    return gb(
        "<样式表>\r\n#组合框12 {\r\n }\r\n#组合框1 {\r\n }\r\n</样式表>\r\n"
        "<定义元素 身份=组合框12>\r\n<组合框 名称=无标题 样式=宽度:80px;高度:20px; >\r\n"
        "<选项  标题=无标题 >\r\n项目\r\n</组合框>\r\n</定义元素>\r\n"
        "<定义元素 身份=组合框1>\r\n<组合框 名称=城市 样式=宽度:80px;高度:20px; >\r\n"
        "<选项  标题=城市 >\r\n项目\r\n</组合框>\r\n</定义元素>\r\n");
  return gb(
      "<STYLE>\r\n#组合框12 {\r\n }\r\n#组合框1 {\r\n }\r\n</STYLE>\r\n"
      "<DIV id=组合框12>\r\n<SELECT name=无标题 style=width:80px;height:20px; >\r\n"
      "<OPTION  value=无标题 >\r\n项目\r\n</SELECT>\r\n</DIV>\r\n"
      "<DIV id=组合框1>\r\n<SELECT name=城市 style=width:80px;height:20px; >\r\n"
      "<OPTION  value=城市 >\r\n项目\r\n</SELECT>\r\n</DIV>\r\n");
}

TEST(ComboOptions, TheItemsReplaceTheOptionsOfTheNamedComboBoxOnly) {
  const struct {
    PageMode mode;
    const char* title;
    std::vector<const char*> items;
    const char* options;  // what stands between the list's lines afterwards
  } cases[] = {
      {PageMode::chinese,
       "城市",
       {"北京", "", "上海"},
       "<选项  标题=城市 >\r\n北京\r\n<选项  标题=城市 >\r\n\r\n<选项  标题=城市 >\r\n上海\r\n"},
      {PageMode::english, "城市", {"北京"}, "<OPTION value=城市 >\r\n北京\r\n"},
      {PageMode::chinese, "我的 城市", {"北京"}, "<选项  标题=\"我的 城市\" >\r\n北京\r\n"},
      {PageMode::english, "城市", {}, ""},
      // Items are written escaped: they show as typed.
      {PageMode::english,
       "城市",
       {"a<b>", "</SELECT>&", "注意: x;"},
       "<OPTION value=城市 >\r\na&lt;b&gt;\r\n<OPTION value=城市 >\r\n&lt;/SELECT&gt;&amp;\r\n"
       "<OPTION value=城市 >\r\n注意&#58; x;\r\n"},
  };
  for (const auto& c : cases) {
    const Text page = combo_page(c.mode);
    const PageLines lines(page);
    std::vector<Text> items;
    for (const char* item : c.items) items.push_back(gb(item));
    const Text after = apply_patch(lines, patch_combo_options(lines, c.mode, gb("组合框1"), items, gb(c.title)));
    const bool cn = c.mode == PageMode::chinese;
    const Text old_options = gb(cn ? "<选项  标题=城市 >\r\n项目\r\n</组合框>\r\n</定义元素>\r\n"
                                   : "<OPTION  value=城市 >\r\n项目\r\n</SELECT>\r\n</DIV>\r\n");
    const Text new_options = gb(c.options) + gb(cn ? "</组合框>\r\n</定义元素>\r\n" : "</SELECT>\r\n</DIV>\r\n");
    EXPECT_EQ(utf8(after), utf8(replace_all(page, old_options, new_options))) << c.title;
  }
}

// An item that an older page wrote unescaped may hold the list's closer:
// the options give way whole all the same.
TEST(ComboOptions, AnOlderItemHoldingTheClosingTagGoesWhole) {
  const Text page =
      gb("#组合框1 {\r\n }\r\n<DIV id=组合框1>\r\n<SELECT name=城市 >\r\n<OPTION value=城市 >\r\n"
         "a</SELECT>b\r\n</SELECT>\r\n</DIV>\r\n");
  const PageLines lines(page);
  EXPECT_EQ(
      utf8(apply_patch(lines, patch_combo_options(lines, PageMode::english, gb("组合框1"), {gb("x")}, gb("城市")))),
      "#组合框1 {\r\n }\r\n<DIV id=组合框1>\r\n<SELECT name=城市 >\r\n<OPTION value=城市 >\r\nx\r\n"
      "</SELECT>\r\n</DIV>\r\n");
}

TEST(ComboOptions, NothingChangesWithoutTheComboBoxsCode) {
  const Text page = combo_page(PageMode::chinese);
  const PageLines lines(page);
  const std::vector<Text> items{gb("甲")};
  EXPECT_TRUE(patch_combo_options(lines, PageMode::chinese, gb("组合框3"), items, gb("t")).empty());
  // English mode knows no Chinese list part.
  EXPECT_TRUE(patch_combo_options(lines, PageMode::english, gb("组合框1"), items, gb("t")).empty());
  // A list that opens and closes on one line is left alone.
  const Text one_line =
      gb("#组合框1 {\r\n }\r\n<定义元素 身份=组合框1>\r\n<组合框 名称=a ></组合框>\r\n</定义元素>\r\n");
  const PageLines short_lines(one_line);
  EXPECT_TRUE(patch_combo_options(short_lines, PageMode::chinese, gb("组合框1"), items, gb("t")).empty());
}

}  // namespace
}  // namespace corvane
