// The information pane's messages on the running program: a message goes
// once what it says is no longer true, and each document's messages belong
// to it, leaving the pane while another document is in front.
#include <filesystem>
#include <string>

#include "app/program_fixture.h"
#include "platform/editor/code_editor.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

class PaneMessages : public ProgramTest {
 protected:
  std::string pane() { return utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption)); }
  platform::CodeEditor& editor(std::string_view name) { return *forms_->editor(main(name)); }
  void toolbar2(main_window::Toolbar2Button b) {
    driver_->click_toolbar(main(main_window::kToolbar2), static_cast<int>(b));
  }
  // "新建" and the picture of a dialect document named `utf8_name`.
  void start_new(int picture, std::string_view utf8_name) {
    driver_->choose_menu(main(main_window::kNewItem));
    services_.answer_input(gb(utf8_name));
    driver_->press(designer(designer_window::start_picture(picture)), 5, 5);
    driver_->release(designer(designer_window::start_picture(picture)), 5, 5);
  }
};

// The page's line that GB2312 cannot store is named while it is there; once
// it is gone, the next save that succeeds takes the message away. So for a
// stylesheet's conversion that could not be made and then was.
TEST_F(PaneMessages, AMessageGoesOnceWhatItSaysIsNoLongerTrue) {
  start_new_page();
  toolbar2(main_window::Toolbar2Button::code_area);
  platform::CodeEditor& page = editor(main_window::kHtmlEditor);
  page.set_utf8_text("<网页>\r\n<内容>\r\n<p>😀</p>\r\n</内容>\r\n</网页>");
  services_.answer_file(in_dir("页.QeHTML"));
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html)));
  EXPECT_EQ(pane(), "代码编辑框第3行有无法以GB2312保存的字符（U+1F600），代码和实时预览均未改动。");
  page.set_utf8_text("<网页>\r\n<内容>\r\n</内容>\r\n</网页>");
  services_.answer_file(in_dir("页.QeHTML"));
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html)));
  ASSERT_TRUE(std::filesystem::exists(native("页.QeHTML")));
  EXPECT_EQ(pane(), "");

  start_new(2, "样式");
  editor(main_window::kCssEditor).set_utf8_text("a {\r\n  颜色: 红色;😀\r\n}");
  toolbar2(main_window::Toolbar2Button::convert);
  EXPECT_EQ(pane(), "代码编辑框第2行有无法以GB2312保存的字符（U+1F600），转换区没有改动。");
  editor(main_window::kCssEditor).set_utf8_text("a {\r\n  颜色: 红色;\r\n}");
  toolbar2(main_window::Toolbar2Button::convert);
  EXPECT_EQ(pane(), "");
}

// A hint of the script ("解除屏蔽" names its marks) leaves the pane while the
// VBScript document is in front, and comes back with the script; the start
// page shows none; a new script takes the old one's with it. What the pane
// says of no document stays whichever is in front.
TEST_F(PaneMessages, EachDocumentsMessagesBelongToIt) {
  start();
  start_new(3, "脚本");
  driver_->choose_menu(main(main_window::kUncommentItem));
  const std::string script_hint = "解除屏蔽：请手工删去“屏蔽”加上的 //。\r\n";
  EXPECT_EQ(pane(), script_hint);
  start_new(5, "宏");
  EXPECT_EQ(pane(), "");
  driver_->choose_menu(main(main_window::kUncommentItem));
  const std::string vbscript_hint = "解除屏蔽：请手工删去“屏蔽”加上的 '。\r\n";
  EXPECT_EQ(pane(), vbscript_hint);
  const ComponentRef tabs = main(main_window::kProjectTabs);
  driver_->choose_tab(tabs, 2);
  EXPECT_EQ(pane(), script_hint);
  driver_->choose_tab(tabs, 4);
  EXPECT_EQ(pane(), vbscript_hint);
  driver_->choose_menu(main(main_window::kNewItem));
  EXPECT_EQ(pane(), "");
  driver_->click_button(designer(designer_window::kStartPageBack));
  EXPECT_EQ(pane(), vbscript_hint);
  // A new script in place of the old: the old one's hint is gone for good.
  start_new(3, "又一个");
  EXPECT_EQ(pane(), "");
  driver_->choose_tab(tabs, 4);
  EXPECT_EQ(pane(), vbscript_hint);
  driver_->choose_tab(tabs, 2);
  EXPECT_EQ(pane(), "");
  // What the pane says of no document stays.
  driver_->choose_menu(main(main_window::kAssociateFilesItem));
  const std::string associate = pane();
  ASSERT_NE(associate, "");
  driver_->choose_tab(tabs, 4);
  EXPECT_EQ(pane(), associate);
}

// The words of the page's size after a scroll are the HTML page's and follow
// the size: a width or height typed into the page's rows shows in them at
// once; another dialect's tab takes them out of the pane, and the HTML tab
// brings them back as the page stands then.
TEST_F(PaneMessages, TheWindowSizeMessageFollowsThePagesSize) {
  start_new_page();
  const ComponentRef grid = main(main_window::kPropertyGrid);
  ASSERT_TRUE(driver_->edit_cell(grid, kWidthRow, 1, "600"));
  ASSERT_TRUE(driver_->edit_cell(grid, kHeightRow, 1, "900"));
  const auto size_said = [](int width, int height, int scrolled) {
    return "当前窗口宽度：" + std::to_string(width) + "\r\n当前窗口高度：" + std::to_string(height) +
           "\r\n当前窗口拉动位置：0\r\n当前窗口拉动位置：" + std::to_string(scrolled);
  };
  driver_->scroll_to(designer(designer_window::kVerticalScrollBar), 40);
  EXPECT_EQ(pane(), size_said(600, 900, 40));
  // Nothing else of the page changes it.
  ASSERT_TRUE(driver_->edit_cell(grid, page_row(Property::caption), 1, gb("题")));
  EXPECT_EQ(pane(), size_said(600, 900, 40));
  ASSERT_TRUE(driver_->edit_cell(grid, kWidthRow, 1, "700"));
  EXPECT_EQ(pane(), size_said(700, 900, 40));
  start_new(2, "样式");
  EXPECT_EQ(pane(), "");
  ASSERT_TRUE(driver_->edit_cell(grid, kHeightRow, 1, "800"));  // waits for the page: no change
  EXPECT_EQ(pane(), "");
  driver_->choose_tab(main(main_window::kProjectTabs), 0);
  ASSERT_TRUE(driver_->edit_cell(grid, kHeightRow, 1, "850"));
  EXPECT_EQ(pane(), size_said(700, 850, 40));
  driver_->choose_tab(main(main_window::kProjectTabs), 1);
  EXPECT_EQ(pane(), "");
  driver_->choose_tab(main(main_window::kProjectTabs), 0);
  EXPECT_EQ(pane(), size_said(700, 850, 40));
}

}  // namespace
}  // namespace corvane::app::testing
