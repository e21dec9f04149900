// The upper toolbar on the running program: the menus it pops up, the last
// compiled page, the component-box, design and code views, the conversion
// view, and the windows it opens.
#include <filesystem>
#include <optional>

#include "document_files/dialect_file.h"
#include "documents/project_tabs.h"
#include "common/files.h"
#include "designer/page_sync.h"
#include "window_data/form_def.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#include "pane_check.h"
#include "program_fixture.h"
#include "translate/css_translator.h"
#include "translate/html_translator.h"
#include "translate/script_translator.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;
using platform::ScriptedServices;
using Kind = ScriptedServices::RequestKind;

class Toolbar2 : public ProgramTest {
 protected:
  void press(int button) { driver_->click_toolbar(main(main_window::kToolbar2), button); }
  platform::CodeEditor& editor(std::string_view name) { return *forms_->editor(main(name)); }
  void set_editor(std::string_view name, std::string_view utf8_text) {
    editor(name).set_utf8_text(std::string(utf8_text));
  }
  // Makes a dialect's page current as the user does; its page is shown first.
  void choose_page(int page) {
    const ComponentRef tabs = main(main_window::kProjectTabs);
    forms_->set_sub_page_hidden(tabs, page, 0);
    driver_->choose_tab(tabs, page);
  }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& r : services_.requests_of(Kind::message_box)) out.push_back(utf8(r.text));
    services_.clear_requests();
    return out;
  }
  std::string side_text(std::string_view name) { return editor(name).utf8_text(); }
};

TEST_F(Toolbar2, PopUpButtonsShowTheirMenusAtTheMouse) {
  start_new_page();
  struct Case {
    int button;
    std::string_view menu;
    std::vector<std::string_view> items;  // empty: a menu another part of the shell defines
  };
  const Case cases[] = {
      {0, "程序(&X)", {"新建(&X)", "打开", "保存", "另存为", "关联文件", "退出"}},
      {1, "功能", {}},
      {2, "查看功能", {}},
      {4, "编译", {"测试编译", "完全编译"}},
      {15, "工具", {"计算器", "画板", "记事本"}},
      {16, "历史记录", {"查看测试程序", "清除测试程序"}},
  };
  for (const Case& c : cases) {
    services_.clear_requests();
    press(c.button);  // the menu is left without a choice
    const auto popups = services_.requests_of(Kind::popup_menu);
    if (c.items.empty()) {
      // Shown when the form holds the menu, and only then.
      EXPECT_EQ(popups.size(), forms_->is_live(main(c.menu)) ? 1u : 0u) << c.button;
      continue;
    }
    ASSERT_EQ(popups.size(), 1u) << c.button;
    std::vector<std::string> shown;
    for (const Text& item : popups[0].items) shown.push_back(utf8(item));
    EXPECT_EQ(shown, std::vector<std::string>(c.items.begin(), c.items.end())) << c.button;
  }
  // A choice in the menu "编译" runs it.
  services_.answer_popup(0);
  press(4);
  EXPECT_TRUE(state().compile_is_test);
}

// "程序(&X)" holds "打开", "保存" and "另存为" as sub-menus of the six
// document types, and an item chosen in one of them does what the same
// item does when the first toolbar pops that sub-menu up.
TEST_F(Toolbar2, ProgramMenuOpensTheDocumentTypeSubMenus) {
  start_new_page();
  press(0);
  const auto popups = services_.requests_of(Kind::popup_menu);
  ASSERT_EQ(popups.size(), 1u);
  const auto& menu = popups[0].menu;
  ASSERT_EQ(menu.size(), 6u);
  const std::string_view types[] = {".QeHTML", ".QeCSS", ".QeJavascript", ".QeASP", ".QeVBscript", ".QePHP"};
  for (size_t i = 0; i < menu.size(); ++i) {
    std::vector<std::string> sub;
    for (const auto& item : menu[i].items) sub.push_back(utf8(item.caption));
    std::vector<std::string> expected;
    if (i >= 1 && i <= 3)
      for (std::string_view type : types) expected.push_back(utf8(menu[i].caption) + std::string(type));
    EXPECT_EQ(sub, expected) << utf8(menu[i].caption);
  }

  // Every dialog and message the choice brings, in order, then cleared.
  auto asked = [&] {
    std::vector<std::string> out;
    for (const auto& r : services_.requests())
      if (r.kind != Kind::popup_menu) out.push_back(utf8(r.text) + "|" + utf8(r.file.filter));
    services_.clear_requests();
    return out;
  };
  for (int sub = 1; sub <= 3; ++sub) {
    for (int type = 0; type < static_cast<int>(kDialectCount); ++type) {
      SCOPED_TRACE(utf8(menu[static_cast<size_t>(sub)].items[static_cast<size_t>(type)].caption));
      services_.clear_requests();
      services_.answer_popup(platform::MenuChoice{sub, type});
      press(0);
      const auto from_menu = asked();
      EXPECT_FALSE(from_menu.empty());
      services_.answer_popup(type);
      driver_->click_toolbar(main(main_window::kToolbar1), sub);
      EXPECT_EQ(from_menu, asked());
    }
  }
}

// "运行" and "预览" show the page of the last HTML compile; before one, or
// when the page is gone, or when the desktop cannot open it, the
// information pane says why nothing opened, and nothing is asked of the
// shell or the browser.
TEST_F(Toolbar2, RunAndPreviewOpenTheLastCompiledPageOrSayWhyNot) {
  start_new_page();
  const ComponentRef info = main(main_window::kInformationBox), tabs = main(main_window::kInformationTabs);
  platform::WebBrowser& browser = *forms_->browser(main(main_window::kTestPageBrowser));
  auto info_text = [&] { return utf8(forms_->get_text(info, Prop::caption)); };
  auto contains = [](const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; };
  for (int button : {3, 10}) {
    SCOPED_TRACE(button);
    forms_->set_int(tabs, Prop::current_item, 1);
    services_.clear_requests();
    press(button);
    EXPECT_TRUE(contains(info_text(), "还没有编译过网页")) << info_text();
    EXPECT_EQ(get(tabs, Prop::current_item), 0);
    EXPECT_TRUE(services_.requests_of(Kind::shell_open).empty());
  }
  EXPECT_TRUE(browser.address().empty());

  // A test compile writes the page; both buttons then show it.
  set_editor(main_window::kHtmlEditor, "<内容>你好</内容>\r\n");
  driver_->choose_menu(main(main_window::kTestCompileItem));
  const std::string page = (run_dir_ / "测试程序" / "无标题.html").string();
  ASSERT_TRUE(std::filesystem::exists(page)) << info_text();
  services_.clear_requests();
  press(3);
  auto opened = services_.requests_of(Kind::shell_open);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(utf8(opened[0].text), page);
  press(10);
  EXPECT_EQ(utf8(browser.address()), page);
  EXPECT_EQ(get(tabs, Prop::current_item), 1);

  // No opener on the desktop, or one that gives up: the pane names the page
  // and why.
  services_.set_shell_succeeds(false);
  press(3);
  EXPECT_TRUE(contains(info_text(), "没有找到打开它的程序 xdg-open")) << info_text();
  EXPECT_TRUE(contains(info_text(), page)) << info_text();
  services_.set_shell_succeeds(true);
  services_.set_shell_gives_up(gb("no method available for opening it"));
  press(3);
  EXPECT_TRUE(contains(info_text(), "no method available")) << info_text();
  EXPECT_TRUE(contains(info_text(), page)) << info_text();
  EXPECT_EQ(get(tabs, Prop::current_item), 0);
  services_.set_shell_gives_up(std::nullopt);

  // The page removed: neither button reaches for it.
  std::filesystem::remove(page);
  for (int button : {3, 10}) {
    services_.clear_requests();
    press(button);
    EXPECT_TRUE(contains(info_text(), "没有找到编译好的网页")) << info_text();
    EXPECT_TRUE(services_.requests_of(Kind::shell_open).empty());
  }
}

TEST_F(Toolbar2, CodeDesignAndComponentBoxViews) {
  start_new_page();
  const ComponentRef html = main(main_window::kHtmlEditor), box = main(main_window::kComponentBox);
  const ComponentRef tabs = main(main_window::kProjectTabs);
  // A new page shows the designer over the hidden editor.
  EXPECT_FALSE(visible(html));
  EXPECT_TRUE(visible(kDesignerWindowRef));
  state().current_dialect = Dialect::css;
  press(7);  // 代码区
  EXPECT_TRUE(visible(html));
  EXPECT_FALSE(visible(kDesignerWindowRef));
  EXPECT_FALSE(visible(box));
  EXPECT_EQ(state().current_dialect, Dialect::html);
  EXPECT_EQ(get(html, Prop::width), get(tabs, Prop::width) - 16);  // across its page
  EXPECT_EQ(get(tabs, Prop::current_item), 0);

  forms_->set_int(main(main_window::kFunctionTabs), Prop::current_item, 0);
  press(6);  // 窗口
  EXPECT_TRUE(visible(html));
  EXPECT_TRUE(visible(kDesignerWindowRef));
  EXPECT_EQ(get(main(main_window::kFunctionTabs), Prop::current_item), 2);  // the properties

  press(5);  // 组件箱
  EXPECT_TRUE(visible(box));
  // At the client area's right, as the layout puts it; the designer window
  // makes room for it.
  EXPECT_EQ(get(box, Prop::left),
            get(kMainWindowRef, Prop::client_width) - get(box, Prop::width) - get(tabs, Prop::left) - 17);
  EXPECT_EQ(get(html, Prop::width), get(tabs, Prop::width) - get(box, Prop::width) - 16);
  EXPECT_FALSE(rect_in_main(*forms_, kDesignerWindowRef).intersects(rect_in_main(*forms_, box)));
}

TEST_F(Toolbar2, ConversionViewAlternatesWhileOpenAndTranslatesWhenOpened) {
  start_new_page();
  press(7);
  const ComponentRef html = main(main_window::kHtmlEditor), side = main(main_window::kHtmlSideEditor);
  const std::string page = "<内容>\r\n<段落>你好</段落>\r\n</内容>\r\n";
  set_editor(main_window::kHtmlEditor, page);
  const int w = get(main(main_window::kProjectTabs), Prop::width);

  press(8);  // the translation, beside the editor
  EXPECT_EQ(side_text(main_window::kHtmlSideEditor), utf8(translate_html_page(gb(page))));
  EXPECT_NE(side_text(main_window::kHtmlSideEditor), page);
  EXPECT_TRUE(visible(side));
  EXPECT_EQ(get(html, Prop::width), w / 2 - 10);
  EXPECT_EQ(get(side, Prop::left), get(html, Prop::width));
  EXPECT_EQ(get(side, Prop::top), get(html, Prop::top));
  EXPECT_TRUE(documents::conversion_shown(Dialect::html));

  // Edited in between: the second press shows the page as it was.
  set_editor(main_window::kHtmlEditor, "<内容>\r\n</内容>\r\n");
  press(8);
  EXPECT_EQ(side_text(main_window::kHtmlSideEditor), page);
  EXPECT_FALSE(documents::conversion_shown(Dialect::html));
  EXPECT_EQ(editor(main_window::kHtmlEditor).utf8_text(), "<内容>\r\n</内容>\r\n");  // never changed

  // Closed after the translation (the box is hidden in the code view), the
  // view opens again with a fresh translation of the text on screen.
  press(8);
  EXPECT_EQ(side_text(main_window::kHtmlSideEditor), utf8(translate_html_page(gb("<内容>\r\n</内容>\r\n"))));
  press(9);
  EXPECT_FALSE(visible(side));
  EXPECT_EQ(get(html, Prop::width), w - 16);
  set_editor(main_window::kHtmlEditor, page);
  press(8);
  EXPECT_EQ(side_text(main_window::kHtmlSideEditor), utf8(translate_html_page(gb(page))));
  EXPECT_TRUE(documents::conversion_shown(Dialect::html));
  press(8);
  EXPECT_EQ(side_text(main_window::kHtmlSideEditor), page);
  const ComponentRef info = main(main_window::kInformationBox);
  forms_->set_text(info, Prop::caption, Text());
  press(9);  // open: closed without a word
  EXPECT_EQ(utf8(forms_->get_text(info, Prop::caption)), "");
  press(5);
  press(9);  // nothing open: laid out, and the pane says why nothing closed
  EXPECT_EQ(get(html, Prop::width), w - get(main(main_window::kComponentBox), Prop::width) - 16);
  EXPECT_EQ(utf8(forms_->get_text(info, Prop::caption)).rfind("退出转换：转换区没有打开", 0), 0u);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Toolbar2, ConversionViewOfStylesheetsAndScriptsWithTheirLexers) {
  start_new_page();
  struct Case {
    int page;
    std::string_view editor, side, text, lexer;
    Text (*translate)(std::string_view);
  };
  const Case cases[] = {
      {1, main_window::kCssEditor, main_window::kCssSideEditor, "宽度:100px;边框:实线;", "css", translate_css_text},
      {2, main_window::kJsEditor, main_window::kJsSideEditor, "变量 a = 1\r\n", "cpp", translate_script_block},
  };
  for (const Case& c : cases) {
    choose_page(c.page);
    set_editor(c.editor, c.text);
    press(8);
    const ComponentRef e = main(c.editor), side = main(c.side);
    const int w = get(main(main_window::kProjectTabs), Prop::width);
    EXPECT_EQ(side_text(c.side), utf8(c.translate(gb(c.text)))) << c.page;
    EXPECT_EQ(get(e, Prop::width), w / 2);
    EXPECT_EQ(get(side, Prop::left), get(e, Prop::width));
    EXPECT_EQ(get(side, Prop::height), get(e, Prop::height));
    EXPECT_TRUE(visible(side));
    EXPECT_EQ(editor(c.side).lexer_language(), c.lexer);
    EXPECT_EQ(editor(c.side).margin_width(), 25);
    press(9);
    EXPECT_FALSE(visible(side));
    EXPECT_EQ(get(e, Prop::width), w);
  }
  // Each dialect keeps its own text; closed, each translates afresh next time.
  EXPECT_FALSE(documents::conversion_shown(Dialect::css));
  EXPECT_FALSE(documents::conversion_shown(Dialect::js));
  EXPECT_EQ(documents::conversion_source(Dialect::css), gb("宽度:100px;边框:实线;"));
  EXPECT_EQ(documents::conversion_source(Dialect::js), gb("变量 a = 1\r\n"));
  EXPECT_EQ(documents::conversion_source(Dialect::html), "");
}

// A conversion shows the document on screen: after another document of the
// dialect is started or opened, whether the view was closed or still open,
// "转换" translates the new one and never shows the old one's source.
TEST_F(Toolbar2, ConversionViewFollowsTheDocumentOnScreen) {
  start();
  const std::string first = "变量 甲 = 1\r\n", second = "变量 乙 = 2\r\n";
  ASSERT_TRUE(write_file_atomic(native("乙.QeJS"), *dialect_file_bytes(gb(second))));
  const ComponentRef side = main(main_window::kJsSideEditor);
  for (bool closed_first : {true, false}) {
    SCOPED_TRACE(closed_first ? "closed first" : "left open");
    services_.answer_input(gb("甲"));  // over the opened script, as saved: no question
    driver_->choose_menu(main(main_window::kNewItem));
    driver_->press(designer(designer_window::start_picture(3)), 5, 5);
    driver_->release(designer(designer_window::start_picture(3)), 5, 5);
    set_editor(main_window::kJsEditor, first);
    press(8);
    ASSERT_EQ(side_text(main_window::kJsSideEditor), utf8(translate_script_block(gb(first))));
    if (closed_first) press(9);
    // Another script opened in its place, the first one left unsaved.
    services_.answer_message(platform::Answer::no);
    services_.answer_file(in_dir("乙.QeJS"));
    driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::open, Dialect::js)));
    ASSERT_EQ(editor(main_window::kJsEditor).utf8_text(), second);
    // The script as wide as the page, the side editor out beside it.
    EXPECT_EQ(get(main(main_window::kJsEditor), Prop::width), get(main(main_window::kProjectTabs), Prop::width));
    EXPECT_GT(get(side, Prop::left), get(main(main_window::kJsEditor), Prop::width));
    press(8);
    EXPECT_EQ(side_text(main_window::kJsSideEditor), utf8(translate_script_block(gb(second))));
    press(8);  // the text that translation was made from: the new script's
    EXPECT_EQ(side_text(main_window::kJsSideEditor), second);
  }
  // The same for a new HTML page after a conversion of the one before.
  driver_->choose_menu(main(main_window::kNewItem));
  driver_->press(designer(designer_window::start_picture(1)), 5, 5);
  driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  press(7);
  set_editor(main_window::kHtmlEditor, "<内容>\r\n</内容>\r\n");
  press(8);
  services_.answer_message(platform::Answer::no);   // left unsaved
  services_.answer_message(platform::Answer::yes);  // and cleared
  driver_->choose_menu(main(main_window::kNewItem));
  driver_->press(designer(designer_window::start_picture(1)), 5, 5);
  driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  press(7);
  set_editor(main_window::kHtmlEditor, "<段落>新</段落>\r\n");
  press(8);
  EXPECT_EQ(side_text(main_window::kHtmlSideEditor), utf8(translate_html_page(gb("<段落>新</段落>\r\n"))));
}

TEST_F(Toolbar2, ConversionViewRefusals) {
  start_new_page();
  press(7);
  // Chinese mode: an empty editor.
  press(8);
  EXPECT_EQ(messages(), std::vector<std::string>{"没有可转换的内容！"});
  choose_page(3);
  set_editor(main_window::kAspEditor, "<% x %>");
  // English mode: the message, whatever the dialect.
  designer::set_page_mode(*forms_, PageMode::english);
  press(8);
  EXPECT_EQ(messages(), std::vector<std::string>{"当前是英文模式不必转换： 本功能是为中文转英文打造的！"});
  designer::set_page_mode(*forms_, PageMode::chinese);
  // A character GB2312 cannot hold: nothing changes, the information pane
  // names it.
  driver_->choose_tab(main(main_window::kProjectTabs), 0);
  press(7);
  set_editor(main_window::kHtmlEditor, "<内容>\r\n😀\r\n");
  press(8);
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(documents::conversion_shown(Dialect::html));
  EXPECT_EQ(side_text(main_window::kHtmlSideEditor), "");
  EXPECT_FALSE(visible(main(main_window::kHtmlSideEditor)));
  EXPECT_EQ(utf8(driver_->text(main(main_window::kInformationBox))),
            "代码编辑框第2行有无法以GB2312保存的字符（U+1F600），转换区没有改动。");
}

// ASP, VBScript and PHP are compiled as they stand: "转换" and "退出转换"
// say so in the information pane, brought to the front, and change nothing,
// whatever the text holds (PHP written with Chinese words too).
TEST_F(Toolbar2, ConversionOfADialectWithoutOneSaysWhy) {
  start_new_page();
  const ComponentRef info = main(main_window::kInformationBox), info_tabs = main(main_window::kInformationTabs);
  struct Case {
    int page;
    std::string_view editor, text, said;
  };
  const Case cases[] = {
      {3, main_window::kAspEditor, "<% 变量 甲 = 1 %>", "转换：ASP 文档"},
      {4, main_window::kVbScriptEditor, "MsgBox \"你好\"", "转换：VBScript 文档"},
      {5, main_window::kPhpEditor, "<?php 如果 ($甲) { 输出 \"是\"; } ?>", "转换：PHP 文档"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    choose_page(c.page);
    set_editor(c.editor, c.text);
    const int width = get(main(c.editor), Prop::width);
    for (int button : {8, 9}) {
      forms_->set_text(info, Prop::caption, Text());
      forms_->set_int(info_tabs, Prop::current_item, 1);
      press(button);
      const std::string said = utf8(forms_->get_text(info, Prop::caption));
      EXPECT_EQ(said.rfind(button == 8 ? c.said : std::string("退出").append(c.said), 0), 0u) << said;
      EXPECT_NE(said.find("原样"), std::string::npos) << said;
      EXPECT_EQ(get(info_tabs, Prop::current_item), 0);
      EXPECT_EQ(side_text(c.editor), c.text);
      EXPECT_EQ(get(main(c.editor), Prop::width), width);
    }
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(Toolbar2, HelpAndReleaseHistoryWindowsOpenAndClose) {
  start();
  struct Case {
    int button;
    WindowId window;
    std::string_view caption, first_line;
    int width, height;
  };
  for (const Case& c : {Case{12, WindowId::help, "帮助窗口", "Corvane 帮助", 550, 399},
                        Case{13, WindowId::release_history, "升级报告", "Corvane 升级报告", 639, 493}}) {
    press(c.button);
    ASSERT_TRUE(forms_->window_loaded(c.window)) << c.button;
    const ComponentRef window = window_ref(c.window);
    EXPECT_EQ(utf8(forms_->get_text(window, Prop::caption)), c.caption);
    EXPECT_EQ(get(window, Prop::width), c.width);
    EXPECT_EQ(get(window, Prop::height), c.height);
    const std::string text = utf8(forms_->get_text(control(*forms_, c.window, "编辑框1"), Prop::caption));
    EXPECT_EQ(text.substr(0, c.first_line.size()), c.first_line);
    EXPECT_GT(text.size(), 500u);
    // The text is there to be read: typing and backspaces change nothing.
    const ComponentRef box = control(*forms_, c.window, "编辑框1");
    driver_->type(box, gb("ab\b\b\b"));
    EXPECT_EQ(utf8(forms_->get_text(box, Prop::caption)), text);
    EXPECT_TRUE(forms_->close_window(c.window));
    EXPECT_FALSE(forms_->window_loaded(c.window));
  }
  // The colour tool and the settings window open once their forms exist.
  for (auto [button, window] : {std::pair{11, WindowId::colour_tool}, std::pair{14, WindowId::settings}}) {
    press(button);
    EXPECT_EQ(forms_->window_loaded(window), window_data::window_def(window) != nullptr) << button;
  }
}

}  // namespace
}  // namespace corvane::app::testing
