#include "codegen/code_names.h"

#include <gtest/gtest.h>

#include "codegen/design_fixture.h"
#include "codegen/event_code.h"

namespace corvane {
namespace {

using testing::box;
using testing::DesignFixture;
using testing::FakeComponent;
using K = ComponentKind;

TEST(NewCodeName, TheCaptionsPageCodeNameOrTheFirstFreeOneAfterIt) {
  const struct {
    const char* caption;
    std::vector<const char*> taken;
    const char* name;
  } cases[] = {
      {"是", {}, "是"},
      {"是", {"是"}, "是_2"},
      {"是", {"是", "是_2"}, "是_3"},
      {"A-", {"A_"}, "A__2"},  // "A+" took A_
      {"a b", {"a_b"}, "a_b_2"},
      {"按钮1", {}, "按钮1_2"},  // a button's name, whether it exists yet or not
      {"表格12", {}, "表格12_2"},
      {"单选框1", {}, "单选框1"},  // a radio button's own name is no code name
      {"按钮", {}, "按钮"},
      {"", {"_"}, "__2"},
      {"open", {}, "open_"},
      {"open", {"open_"}, "open__2"},  // document.open would answer a handler's call
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    CodeNameKeys taken;
    for (const char* t : c.taken) taken.insert(gb(t));
    EXPECT_EQ(utf8(new_code_name(gb(c.caption), taken)), c.name);
  }
}

// Radio buttons and check boxes share one set of names; a component's own
// name never stands in its own way, and a name given is kept until the
// next caption change.
TEST(GiveCodeName, NoTwoComponentsShareOne) {
  DesignFixture f;
  FakeComponent yes = box(0, 0, 60, 20);
  yes.caption = gb("是");
  const ComponentRef radio = f.place(K::radio_button, yes);
  const ComponentRef twin = f.place(K::radio_button, yes);
  const ComponentRef check = f.place(K::check_box, yes);
  EXPECT_EQ(utf8(component_code_name(f.design, K::radio_button, gb("单选框1"), gb("是"))), "是");
  EXPECT_EQ(utf8(component_code_name(f.design, K::radio_button, gb("单选框2"), gb("是"))), "是_2");
  EXPECT_EQ(utf8(component_code_name(f.design, K::check_box, gb("选择框1"), gb("是"))), "是_3");
  // The first gives up 是 and takes it back.
  f.reader.at(radio).caption = gb("否");
  EXPECT_EQ(utf8(give_code_name(f.design, f.reader, radio, gb("单选框1"), gb("否"))), "否");
  EXPECT_EQ(utf8(give_code_name(f.design, f.reader, radio, gb("单选框1"), gb("是"))), "是");
  // A caption that gives the name it has keeps it.
  EXPECT_EQ(utf8(give_code_name(f.design, f.reader, twin, gb("单选框2"), gb("是"))), "是_2");
  EXPECT_EQ(utf8(give_code_name(f.design, f.reader, check, gb("选择框1"), gb("是!"))), "是_");
  // Other kinds go by their own name; a component the model holds no name
  // for, by its caption's page code name.
  EXPECT_EQ(utf8(component_code_name(f.design, K::button, gb("按钮3"), gb("是"))), "按钮3");
  EXPECT_EQ(utf8(component_code_name(f.design, K::check_box, gb("选择框9"), gb("同意 条款"))), "同意_条款");
}

// A design stored with a code name a handler cannot reach keeps loading
// with it: its code is found under it, and its handler goes by a name of
// its own.
TEST(SettleOpenedCodeNames, AStoredNameAHandlerCannotReachKeepsLoading) {
  Text code =
      gb("#name {\r\n左边:10px;上边:20px;\r\n }\r\n<定义元素 身份=name>\r\n<输入域 单击鼠标=\"name();\">\r\n"
         "</定义元素>\r\n");
  const Text before = code;
  std::vector<OpenedChoice> choices = {{gb("name"), 10, 20, gb("name")}};
  settle_opened_code_names(choices, {}, code);
  EXPECT_EQ(utf8(choices[0].code_name), "name");
  EXPECT_EQ(code, before);
  EXPECT_EQ(utf8(name_in_page(PageLines(code), gb("name"))), "name");
  EXPECT_EQ(utf8(page_code_name(choices[0].code_name)), "name_");
  // A new one captioned so goes by a name of its own throughout.
  EXPECT_EQ(utf8(name_in_page(PageLines(Text()), gb("name"))), "name_");
}

// An older page wrote a caption into the page as it was; a page generated
// since writes the page code name.
TEST(NameInPage, TheNameAsWrittenOrItsPageCodeName) {
  const struct {
    const char* page;
    const char* name;
    const char* in_page;
  } cases[] = {
      {"#是|否 {\r\n }\r\n", "是|否", "是|否"},
      {"<定义元素 身份=是|否>\r\n</定义元素>\r\n", "是|否", "是|否"},
      {"<DIV id=同意 条款>\r\n</DIV>\r\n", "同意 条款", "同意 条款"},
      {"<DIV id=同意 条款s>\r\n</DIV>\r\n", "同意 条款", "同意_条款"},
      {"#是_否 {\r\n }\r\n", "是|否", "是_否"},
      {"", "是|否", "是_否"},
      {"#A+ {\r\n }\r\n", "A_", "A_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const Text page = gb(c.page);
    EXPECT_EQ(utf8(name_in_page(PageLines(page), gb(c.name))), c.in_page);
  }
}

}  // namespace
}  // namespace corvane
