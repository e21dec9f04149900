#include "codegen/rename_code.h"

#include <gtest/gtest.h>

#include "codegen/event_code.h"

namespace corvane {
namespace {

// A page with radio button "甲" (one bound event), radio button "甲乙"
// and a script skeleton of each, in the generated form of `mode`.
Text page_with_radios(PageMode mode) {
  const bool cn = mode == PageMode::chinese;
  Text page =
      cn ? gb("<样式表>\r\n#甲 {\r\n定位:绝对定位;\r\n }\r\n#甲乙 {\r\n定位:绝对定位;\r\n }\r\n</样式表>\r\n")
         : gb("<STYLE>\r\n#甲 {\r\nposition:absolute;\r\n }\r\n#甲乙 {\r\nposition:absolute;\r\n }\r\n</STYLE>\r\n");
  const Text attribute = event_attribute(mode, gb("√ 单击鼠标"), gb("甲"));
  page += cn ? gb("<定义元素 身份=甲>\r\n<输入域 类型=单选框") + attribute + " >\r\n" + gb("</定义元素>\r\n")
             : gb("<DIV id=甲>\r\n<INPUT type=Radio") + attribute + " >\r\n</DIV>\r\n";
  page += script_skeleton(mode, SkeletonForm::generated, gb("甲"));
  page += cn ? gb("<定义元素 身份=甲乙>\r\n<输入域 类型=单选框 >\r\n</定义元素>\r\n")
             : gb("<DIV id=甲乙>\r\n<INPUT type=Radio >\r\n</DIV>\r\n");
  page += script_skeleton(mode, SkeletonForm::generated, gb("甲乙"));
  return page;
}

TEST(RenameCode, TheRuleTheElementTheCallsAndTheFunctionsFollowTheNewName) {
  for (const PageMode mode : {PageMode::chinese, PageMode::english}) {
    const Text page = page_with_radios(mode);
    const PageLines lines(page);
    const PagePatch patch = rename_component_code(lines, mode, gb("甲"), gb("是"));
    // Every "甲" of radio button 甲 is renamed; nothing of 甲乙 is.
    Text expected = page;
    const Text tail_from = mode == PageMode::chinese ? gb("<定义元素 身份=甲乙>") : gb("<DIV id=甲乙>");
    const size_t cut = expected.find(tail_from);
    ASSERT_NE(cut, Text::npos);
    const Text head = replace_all(expected.substr(0, cut), gb("#甲 {"), gb("#是 {"));
    expected = replace_all(replace_all(replace_all(head, gb("=甲>"), gb("=是>")), gb("\"甲();\""), gb("\"是();\"")),
                           gb(" 甲() {"), gb(" 是() {")) +
               expected.substr(cut);
    EXPECT_EQ(utf8(apply_patch(lines, patch)), utf8(expected)) << (mode == PageMode::chinese);
    // Only the four lines changed.
    EXPECT_EQ(patch.edits().size(), 4u);
  }
}

TEST(RenameCode, NothingChangesWithoutTheComponentsCodeOrANewName) {
  const Text page = page_with_radios(PageMode::chinese);
  const PageLines lines(page);
  EXPECT_TRUE(rename_component_code(lines, PageMode::chinese, gb("丙"), gb("丁")).empty());
  EXPECT_TRUE(rename_component_code(lines, PageMode::chinese, gb("甲"), gb("甲")).empty());
  EXPECT_TRUE(rename_component_code(lines, PageMode::chinese, gb("甲"), "").empty());
}

// A new caption renames the code and is written beside the box, escaped,
// in place of the old one, as one patch; the rest of the page stays.
TEST(RecaptionChoiceCode, TheCaptionBesideTheBoxFollows) {
  const struct {
    PageMode mode;
    const char* before;
    const char* old_caption;
    const char* caption;
    const char* after;
  } cases[] = {
      {PageMode::chinese, "#男 {\r\n }\r\n<定义元素 身份=男>\r\n<输入域 类型=单选框 checked >男\r\n</定义元素>\r\n",
       "男", "<男> & \"女\"",
       "#_男_____女_ {\r\n }\r\n<定义元素 身份=_男_____女_>\r\n<输入域 类型=单选框 checked >&lt;男&gt; &amp; \"女\"\r\n"
       "</定义元素>\r\n"},
      {PageMode::english, "#a {\r\n }\r\n<DIV id=a>\r\n<INPUT type=Checkbox onclick=\"a();\" >a\r\n</DIV>\r\nx\r\n",
       "a", "b c", "#b_c {\r\n }\r\n<DIV id=b_c>\r\n<INPUT type=Checkbox onclick=\"b_c();\" >b c\r\n</DIV>\r\nx\r\n"},
      // The same page code name: only the caption changes.
      {PageMode::english, "#a_b {\r\n }\r\n<DIV id=a_b>\r\n<INPUT type=Radio >a b\r\n</DIV>\r\n", "a b", "a|b",
       "#a_b {\r\n }\r\n<DIV id=a_b>\r\n<INPUT type=Radio >a|b\r\n</DIV>\r\n"},
      // An older page without a caption gets it.
      {PageMode::english, "#a {\r\n }\r\n<DIV id=a>\r\n<INPUT type=Radio >\r\n</DIV>\r\n", "a", "a2",
       "#a2 {\r\n }\r\n<DIV id=a2>\r\n<INPUT type=Radio >a2\r\n</DIV>\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    const Text page = gb(c.before);
    const PageLines lines(page);
    EXPECT_EQ(utf8(apply_patch(lines, recaption_choice_code(lines, c.mode, gb(c.old_caption), gb(c.caption)))),
              c.after);
  }
}

}  // namespace
}  // namespace corvane
