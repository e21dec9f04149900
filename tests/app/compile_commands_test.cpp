// Test and full compile on the running program: the files each dialect
// writes in both modes, the report, the monitor box, the save dialogs and
// what a failure leaves behind.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "document_files/design_file.h"
#include "common/cipher.h"
#include "common/files.h"
#include "designer/page_sync.h"
#include "designer/tools.h"
#include "platform/editor/code_editor.h"
#include "program_fixture.h"
#include "documents/design_document.h"
#include "documents/document_file.h"
#include "translate/compile.h"
#include "translate/css_translator.h"
#include "translate/html_translator.h"
#include "window_data/main_window.h"

namespace corvane::app::testing {
namespace {

namespace fs = std::filesystem;
using platform::Prop;
using platform::ScriptedServices;
using Kind = ScriptedServices::RequestKind;

class Compile : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start_new_page();
  }
  fs::path test_folder() { return run_dir_ / "测试程序"; }
  platform::CodeEditor& editor(std::string_view name) { return *forms_->editor(main(name)); }
  // Makes a dialect's document current, with its title and text.
  void open_document(const DialectFacts& row, std::string_view utf8_title, std::string_view utf8_text) {
    const ComponentRef tabs = main(main_window::kProjectTabs);
    forms_->set_sub_page_hidden(tabs, row.page, 0);
    driver_->choose_tab(tabs, row.page);
    ASSERT_EQ(state().current_dialect, row.dialect);
    // Named as a new document is: the document takes the name, its tab shows it.
    documents::forget_document_file(row.dialect, gb(utf8_title));
    forms_->set_sub_page_title(tabs, row.page, documents::document_name(row.dialect));
    editor(main_window::dialect_controls(row.dialect).editor).set_utf8_text(std::string(utf8_text));
  }
  void set_chinese_mode(bool on) { designer::set_page_mode(*forms_, on ? PageMode::chinese : PageMode::english); }
  void test_compile() { driver_->choose_menu(main(main_window::kTestCompileItem)); }
  void full_compile(std::optional<Text> answer) {
    services_.answer_file(std::move(answer));
    driver_->choose_menu(main(main_window::kFullCompileItem));
  }
  std::string info() { return utf8(driver_->text(main(main_window::kInformationBox))); }
  Text monitor() { return driver_->text(main(main_window::kMonitorBox)); }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& r : services_.requests_of(Kind::message_box)) out.push_back(utf8(r.text));
    services_.clear_requests();
    return out;
  }
  std::optional<std::string> file(const fs::path& p) { return read_file(p); }
};

TEST_F(Compile, TestCompileOfEveryDialectInBothModes) {
  struct Case {
    std::string_view dialect, title, text, source_name, output_name;
  };
  // Each line names its file by its full path.
  const Case cases[] = {
      {"HTML", "无标题.QeHTML", "<内容>\r\n<段落>你好</段落>\r\n</内容>\r\n", "无标题.QeHTML", "无标题.html"},
      {"CSS", "样式.QeCSS", "宽度:100px;边框:实线;", "样式.QeCSS", "样式.CSS"},
      {"JS", "脚本.QeJS", "变量 a = 1\r\n", "脚本.QeJS", "脚本.JS"},
      {"ASP", "页.QeASP", "<% 变量 a %>\r\n", "页.QeASP", "页.ASP"},
      {"VS", "页.QeVS", "dim 变量\r\n", "页.QeVS", "页.VS"},
      {"PHP", "页.QePHP", "<?php echo '你好'; ?>\r\n", "页.QePHP", "页.PHP"},
  };
  for (const bool chinese : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.dialect) + (chinese ? " Chinese" : " English"));
      const DialectFacts& row = *find_dialect(c.dialect);
      open_document(row, c.title, c.text);
      set_chinese_mode(chinese);
      fs::remove_all(test_folder());
      fs::create_directories(test_folder());
      test_compile();
      EXPECT_TRUE(messages().empty());

      const Text text = gb(c.text);
      const Text output = compile_output_text(row, chinese, text);
      const auto source = file(test_folder() / std::string(c.source_name));
      ASSERT_TRUE(source.has_value());
      const Text expected_source = row.dialect == Dialect::html
                                       ? design_file_text(documents::build_design_header_text(*forms_).header, text)
                                       : text;
      EXPECT_EQ(decipher_bytes(*source), std::optional<std::string>(expected_source));
      // A page file declares its character set.
      EXPECT_EQ(file(test_folder() / std::string(c.output_name)),
                std::optional<std::string>(row.dialect == Dialect::html ? declare_page_charset(output) : output));
      if (chinese && (row.dialect == Dialect::css || row.dialect == Dialect::js)) {
        EXPECT_NE(output, text);
      }
      EXPECT_FALSE(fs::exists(test_folder() / "无标题.JM"));
      EXPECT_EQ(monitor(), output);

      const std::string folder = utf8(dir()) + "/测试程序/";
      EXPECT_EQ(info(), "开始编译：请稍等...\r\n     恭喜...    写出源码文本：" + folder + std::string(c.source_name) +
                            "  成功！\r\n     恭喜...    写出可执行文本：" + folder + std::string(c.output_name) +
                            "  成功！\r\n" + (row.dialect == Dialect::html ? "   编译完成...\r\n" : ""));
    }
  }
}

// A page-long output is shown in the monitor without being laid into the
// box's document, hidden or shown, yet reads back whole at once and copies
// whole (select all, copy), with no user's change reported for it; a short
// one goes into the document at once.
TEST_F(Compile, ALongPageShowsInTheMonitorWithoutLayingItAllOut) {
  const ComponentRef info_tabs = main(main_window::kInformationTabs);
  const ComponentRef box = main(main_window::kMonitorBox);
  auto* widget = qobject_cast<QPlainTextEdit*>(forms_->widget(box));
  ASSERT_NE(widget, nullptr);
  int changes = 0;
  forms_->bind(box, platform::EventKind::text_changed, [&changes](platform::EventArgs&) { ++changes; });
  std::string page;
  for (int i = 0; page.size() < 200 * 1024; ++i) page += "<段落>第" + std::to_string(i) + "段</段落>\r\n";
  const DialectFacts& row = *find_dialect("HTML");
  for (const bool chinese : {true, false}) {
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    driver_->choose_tab(info_tabs, 0);
    ASSERT_FALSE(widget->isVisible());
    open_document(row, "无标题.QeHTML", page);
    set_chinese_mode(chinese);
    test_compile();
    const Text output = compile_output_text(row, chinese, gb(page));
    EXPECT_EQ(monitor(), output);
    EXPECT_LT(widget->document()->characterCount(), 1000);
    driver_->choose_tab(info_tabs, 2);
    ASSERT_TRUE(widget->isVisible());
    EXPECT_EQ(monitor(), output);
    EXPECT_LT(widget->document()->characterCount(), 1000);
    QApplication::clipboard()->clear();
    forms_->set_focus(box);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(utf8(output)).replace("\r\n", "\n"));
    // A short text goes in while the monitor is hidden, in place of the
    // long one.
    driver_->choose_tab(info_tabs, 0);
    open_document(row, "无标题.QeHTML", "<段落>短</段落>\r\n");
    test_compile();
    EXPECT_EQ(widget->toPlainText(), QString::fromStdString(utf8(monitor())).replace("\r\n", "\n"));
  }
  EXPECT_EQ(changes, 0);
}

// A Chinese page whose tags the translator could not translate is written,
// but the report names each such line instead of plain success; the page
// file declares its character set.
TEST_F(Compile, UntranslatedChineseNamesAreReportedLineByLine) {
  const DialectFacts& html = *find_dialect("HTML");
  open_document(html, "无标题.QeHTML", "<内容>\r\n<未知>你好</未知>\r\n<段落 水平位置=左边\r\n</内容>\r\n");
  set_chinese_mode(true);
  fs::remove_all(test_folder());
  fs::create_directories(test_folder());
  test_compile();
  const std::string report = info();
  EXPECT_NE(report.find("   第2行：未能翻译的中文标签或属性：<未知、</未知\r\n"
                        "   第3行：未能翻译的中文标签或属性：<段落、水平位置\r\n"
                        "   编译完成，但有2行的中文标签或属性未能翻译，请检查你的代码！\r\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("编译完成..."), std::string::npos) << report;
  const auto page = file(test_folder() / "无标题.html");
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->rfind("<META http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"><BODY>", 0), 0u)
      << *page;

  // A page the translator takes whole reports plain success.
  open_document(html, "无标题.QeHTML", "<内容>\r\n<段落>你好</段落>\r\n</内容>\r\n");
  test_compile();
  EXPECT_NE(info().find("编译完成..."), std::string::npos) << info();
}

TEST_F(Compile, LastCompiledPageFollowsOnlyHtmlCompiles) {
  const DialectFacts& html = *find_dialect("HTML");
  open_document(html, "无标题.QeHTML", "<内容>\r\n</内容>\r\n");
  test_compile();
  const Text source = dir() + gb("/测试程序/无标题.QeHTML");
  EXPECT_EQ(state().last_compiled_source_path, source);
  open_document(*find_dialect("JS"), "脚本.QeJS", "变量 a\r\n");
  test_compile();
  EXPECT_EQ(state().last_compiled_source_path, source);
  driver_->choose_tab(main(main_window::kProjectTabs), 0);
  driver_->click_toolbar(main(main_window::kToolbar2), 3);
  const auto opened = services_.requests_of(Kind::shell_open);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].text, dir() + gb("/测试程序/无标题.html"));
}

TEST_F(Compile, FullCompileWritesWhereTheUserChooses) {
  const DialectFacts& css = *find_dialect("CSS");
  open_document(css, "样式.QeCSS", "宽度:1px;");
  fs::create_directories(run_dir_ / "网站");
  const Text chosen = dir() + gb("/网站/site.qecss");
  full_compile(chosen);
  const auto dialogs = services_.requests_of(Kind::save_file);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(utf8(dialogs[0].file.title), "请输入：您要编译的文件名称！");
  EXPECT_EQ(dialogs[0].file.filter, "Corvane(*.QeCSS)|*.QeCSS");
  EXPECT_TRUE(decipher_bytes(file(run_dir_ / "网站" / "site.qecss").value_or("")).has_value());
  EXPECT_EQ(file(run_dir_ / "网站" / "site.CSS"), std::optional<std::string>(translate_css_text(gb("宽度:1px;"))));
  // The document stays where it was; the dialog offers the last path again.
  EXPECT_EQ(utf8(forms_->item_text(main(main_window::kProjectTabs), 1)), "样式.QeCSS");
  services_.clear_requests();
  full_compile(std::nullopt);
  EXPECT_EQ(services_.requests_of(Kind::save_file).at(0).file.file_name, chosen);

  // Another name keeps all of itself.
  const DialectFacts& html = *find_dialect("HTML");
  open_document(html, "无标题.QeHTML", "<内容>\r\n</内容>\r\n");
  full_compile(dir() + "/page.txt");
  EXPECT_TRUE(fs::exists(run_dir_ / "page.txt"));
  EXPECT_TRUE(fs::exists(run_dir_ / "page.txt.html"));
  EXPECT_FALSE(fs::exists(run_dir_ / "p.html"));
  EXPECT_EQ(state().last_compiled_source_path, dir() + "/page.txt");

  // A name typed without an extension takes the dialog's, so that the
  // source can be opened again.
  full_compile(dir() + gb("/我的页"));
  EXPECT_TRUE(fs::exists(run_dir_ / "我的页.QeHTML"));
  EXPECT_TRUE(fs::exists(run_dir_ / "我的页.html"));
  EXPECT_FALSE(fs::exists(run_dir_ / "我的页"));
  EXPECT_EQ(state().last_compiled_source_path, dir() + gb("/我的页.QeHTML"));
}

TEST_F(Compile, CancelledDialogAndEmptyEditor) {
  const DialectFacts& html = *find_dialect("HTML");
  // Chinese-mode page, empty: only the message; the report is not started.
  forms_->set_text(main(main_window::kInformationBox), Prop::caption, "x");
  test_compile();
  EXPECT_EQ(messages(), std::vector<std::string>{"目前没有可编译的内容！"});
  EXPECT_EQ(info(), "x");
  // Another dialect starts the report first.
  open_document(*find_dialect("VS"), "页.QeVS", "");
  test_compile();
  EXPECT_EQ(messages(), std::vector<std::string>{"目前没有可编译的内容！"});
  EXPECT_EQ(info(), "开始编译：请稍等...\r\n");
  EXPECT_TRUE(fs::is_empty(test_folder()));

  // A cancelled dialog writes nothing; the Chinese-mode page still shows
  // its translation in the monitor, the English-mode one does not.
  open_document(html, "无标题.QeHTML", "<内容>\r\n</内容>\r\n");
  full_compile(std::nullopt);
  EXPECT_EQ(messages(), std::vector<std::string>{"您已经取消了编译： 无标题.QeHTML"});
  EXPECT_TRUE(state().last_compiled_source_path.empty());
  EXPECT_EQ(monitor(), translate_html_page(gb("<内容>\r\n</内容>\r\n")));
  set_chinese_mode(false);
  forms_->set_text(main(main_window::kMonitorBox), Prop::caption, "y");
  full_compile(std::nullopt);
  EXPECT_EQ(monitor(), "y");
  EXPECT_TRUE(fs::is_empty(test_folder()));
}

TEST_F(Compile, FailedWritesAreReportedAndLeaveOldFilesAlone) {
  const DialectFacts& html = *find_dialect("HTML");
  open_document(html, "无标题.QeHTML", "<内容>\r\n</内容>\r\n");
  // The test folder is missing: both writes fail.
  fs::remove_all(test_folder());
  set_chinese_mode(false);
  forms_->set_text(main(main_window::kMonitorBox), Prop::caption, "y");
  test_compile();
  const std::string folder = utf8(dir()) + "/测试程序/";
  EXPECT_EQ(info(), "开始编译：请稍等...\r\n   写出源码文本：" + folder +
                        "无标题.QeHTML  失败，请检查你的代码！\r\n   文件夹不存在，文件没有写出。\r\n   编译失败...\r\n"
                        "   写出可执行文本：" +
                        folder +
                        "无标题.html  失败，请检查你的代码！\r\n   文件夹不存在，文件没有写出。\r\n   编译失败...\r\n");
  EXPECT_EQ(monitor(), "y");  // an English-mode page that was not written
  EXPECT_EQ(state().last_compiled_source_path, dir() + gb("/测试程序/无标题.QeHTML"));

  // A character GB2312 cannot hold: nothing is written over the old files,
  // and the report names it.
  fs::create_directories(test_folder());
  std::ofstream(test_folder() / "脚本.QeJS") << "old source";
  std::ofstream(test_folder() / "脚本.JS") << "old output";
  open_document(*find_dialect("JS"), "脚本.QeJS", "变量 a\r\n变量 😀\r\n");
  set_chinese_mode(true);
  test_compile();
  const std::string reason = "   代码第2行有无法以GB2312保存的字符（U+1F600），文件没有写出。\r\n";
  EXPECT_EQ(info(), "开始编译：请稍等...\r\n   写出源码文本：" + folder + "脚本.QeJS  失败，请检查你的代码！\r\n" +
                        reason + "   编译失败...\r\n   写出可执行文本：" + folder +
                        "脚本.JS  失败，请检查你的代码！\r\n" + reason + "   编译失败...\r\n");
  EXPECT_EQ(file(test_folder() / "脚本.QeJS"), std::optional<std::string>("old source"));
  EXPECT_EQ(file(test_folder() / "脚本.JS"), std::optional<std::string>("old output"));
  EXPECT_EQ(monitor(), "y");
}

// A write the system refuses is reported with why, file by file: a full
// disk in the test folder (the source file written, the output not), and a
// full compile to a path whose folder is a file.
TEST_F(Compile, AFailedWriteSaysWhy) {
  const DialectFacts& js = *find_dialect("JS");
  open_document(js, "脚本.QeJS", "变量 a\r\n");
  set_chinese_mode(false);
  fs::create_directories(test_folder());
  std::ofstream(test_folder() / "脚本.JS") << "old output";
  inject_write_fault(WriteStep::short_write, 1);  // the disk fills after the source file
  test_compile();
  inject_write_fault(std::nullopt);
  const std::string folder = utf8(dir()) + "/测试程序/";
  EXPECT_EQ(info(), "开始编译：请稍等...\r\n     恭喜...    写出源码文本：" + folder +
                        "脚本.QeJS  成功！\r\n   写出可执行文本：" + folder +
                        "脚本.JS  失败，请检查你的代码！\r\n   磁盘已满，文件保持原样。\r\n   编译失败...\r\n");
  EXPECT_EQ(file(test_folder() / "脚本.JS"), std::optional<std::string>("old output"));

  std::ofstream(run_dir_ / "文件") << "a file";
  full_compile(dir() + gb("/文件/页.QeJS"));
  const std::string base = utf8(dir()) + "/文件/页";
  const std::string reason = "   路径中有一项不是文件夹，文件没有写出。\r\n   编译失败...\r\n";
  EXPECT_EQ(info(), "开始编译：请稍等...\r\n   写出源码文本：" + base + ".QeJS  失败，请检查你的代码！\r\n" + reason +
                        "   写出可执行文本：" + base + ".JS  失败，请检查你的代码！\r\n" + reason);
  EXPECT_TRUE(messages().empty());
}

TEST_F(Compile, AComponentTextThatCannotBeStoredKeepsOnlyTheSourceFileBack) {
  designer::choose_tool(*forms_, ComponentKind::edit_box);
  driver_->drag(designer(designer_window::kCanvas), 20, 20, 80, 44);
  const ComponentRef edit = state().design.components_of(ComponentKind::edit_box).back();
  open_document(*find_dialect("HTML"), "无标题.QeHTML", "<内容>\r\n</内容>\r\n");
  // Typed into the edit box on the page; GB2312 cannot hold it.
  auto* box = qobject_cast<QPlainTextEdit*>(forms_->focus_widget(edit));
  ASSERT_NE(box, nullptr);
  box->setPlainText(QString::fromUtf8("\xF0\x9F\x98\x80"));
  test_compile();
  EXPECT_FALSE(fs::exists(test_folder() / "无标题.QeHTML"));
  EXPECT_TRUE(fs::exists(test_folder() / "无标题.html"));
  EXPECT_NE(info().find("   编辑框1的文字中有无法以GB2312保存的字符，文件没有写出。\r\n   编译失败...\r\n     恭喜"),
            std::string::npos)
      << info();
}

}  // namespace
}  // namespace corvane::app::testing
