#include "codegen/event_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace corvane {
namespace {

// A name written into a page as a script function, an element id and a
// style selector is a valid script identifier, whatever a title or caption
// holds; a name that already is one stays as it is.
TEST(PageCodeName, IsAlwaysAScriptIdentifier) {
  const struct {
    const char* name;
    const char* code;
  } cases[] = {
      {"按钮1", "按钮1"},
      {"示例页", "示例页"},
      {"东沖", "东沖"},  // a character whose second byte is "|" stays whole
      {"abc_$9", "abc_$9"},
      {"My Page", "My_Page"},
      {"Yes \"please\"", "Yes__please_"},
      {"<go>", "_go_"},
      {"a|b", "a_b"},
      {"a&b'c", "a_b_c"},
      {"男，女", "男_女"},  // full-width punctuation
      {"Ａ", "_"},          // a full-width letter
      {"1st", "_1st"},
      {"", "_"},
      {"new", "new_"},
      {"function", "function_"},
      {"newer", "newer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8(page_code_name(gb(c.name))), c.code);
    // Naming twice names the same.
    EXPECT_EQ(page_code_name(page_code_name(gb(c.name))), page_code_name(gb(c.name)));
  }
  EXPECT_EQ(page_code_name_of(""), "");
}

// A name an inline handler would resolve to the element's, its form's or
// the document's own member (or to a global no function may take) gets a
// "_" after it, so that the handler reaches the page's function; the web
// engine checks the list itself (tests/events).
TEST(PageCodeName, NamesAHandlerWouldFindElsewhereGetOneOfTheirOwn) {
  for (const char* name : {"top", "window", "document", "location", "name", "title", "value", "type", "click", "focus",
                           "open", "close", "body", "write", "select", "id", "undefined"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(page_code_name(name), std::string(name) + "_");
    EXPECT_EQ(page_code_name(page_code_name(name)), page_code_name(name));
  }
  for (const char* name : {"Name", "titles", "名字", "append", "remove", "print"})
    EXPECT_EQ(page_code_name(gb(name)), gb(name));
  const std::span<const std::string_view> names = names_found_before_the_page();
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end(), std::greater_equal<>()) == names.end());
  for (std::string_view name : names) EXPECT_EQ(page_code_name(name), Text(name) + "_") << name;
}

// Every event the page and the components offer reaches a browser as the
// standard attribute it stands for: in English pages directly, in Chinese
// pages through a Chinese attribute the page translator knows.
TEST(EventAttribute, EveryListedEventGetsItsStandardAttribute) {
  const struct {
    const char* event;
    const char* english;
    const char* chinese;
  } cases[] = {
      {"窗口创建完毕", " onload=", " 文档加载="},
      {"窗口即将关闭", " onbeforeunload=", " 文档加载之前="},
      {"历史记录改变", " onpopstate=", " 历史记录改变="},
      {"窗口隐藏", " onpagehide=", " 窗口隐藏="},
      {"窗口可视", " onpageshow=", " 窗口可视="},
      {"获得焦点", " onfocus=", " 获得焦点="},
      {"失去焦点", " onblur=", " 失去焦点="},
      {"尺寸被改变", " onresize=", " 尺寸被改变="},
      {"单击鼠标", " onclick=", " 单击鼠标="},
      {"双击鼠标", " ondblclick=", " 双击鼠标="},
      {"鼠标被按下", " onmousedown=", " 鼠标被按下="},
      {"鼠标被松开", " onmouseup=", " 鼠标被松开="},
      {"鼠标被移动", " onmousemove=", " 鼠标被移动="},
      {"鼠标移入", " onmouseover=", " 鼠标移入="},
      {"鼠标移出", " onmouseout=", " 鼠标移出="},
      {"转动鼠标滚轮", " onmousewheel=", " 转动鼠标滚轮="},
      {"提交表单", " onsubmit=", " 提交表单="},
      {"表单改变", " onchange=", " 被改变="},
      {"表单重置", " onreset=", " 表单重置="},
      {"表单获得用户输入", " oninput=", " 元素获得用户输入="},
      {"元素获得用户输入", " oninput=", " 元素获得用户输入="},
      {"按下按键入", " onkeydown=", " 按下按键="},
      {"按下并松开按键", " onkeypress=", " 按下并松开按键="},
      {"松开按键", " onkeyup=", " 松开按键="},
      {"未知事件", " 未知事件=", " 未知事件="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    const Text mark = gb(std::string("√ ") + c.event);
    EXPECT_EQ(utf8(event_attribute_name(PageMode::english, mark)), c.english);
    EXPECT_EQ(utf8(event_attribute_name(PageMode::chinese, mark)), c.chinese);
    EXPECT_EQ(utf8(legacy_event_attribute_name(mark)), std::string(" ") + c.event + "=");
  }
  // The call names the function by its page code name.
  EXPECT_EQ(utf8(event_attribute(PageMode::english, gb("√ 窗口创建完毕"), gb("My Page"))), " onload=\"My_Page();\"");
  EXPECT_NE(script_skeleton(PageMode::chinese, SkeletonForm::inserted, gb("My Page")).find(gb("函数 My_Page() {")),
            std::string::npos);
}

}  // namespace
}  // namespace corvane
