// The five dialect documents on the running program: new, open, save and
// save as through their pictures and menu items, refused files, texts that
// cannot be stored, the leave question, and the examples list.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <QListWidget>

#include "app/program_fixture.h"
#include "document_files/dialect_file.h"
#include "common/cipher.h"
#include "common/files.h"
#include "model/program_files.h"
#include "platform/editor/code_editor.h"
#include "documents/dialect_document.h"
#include "documents/document_file.h"
#include "window_data/main_window.h"
#include "support/named_cases.h"

namespace corvane::app::testing {
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Prop;
using platform::ScriptedServices;

struct Member {
  Dialect dialect;
  const char* name;  // the dialect's name, which its dialogs' names begin with
  int page;
  const char* type;  // the menu items' suffix
  const char* extension;
  std::string_view editor;
  const char* lexer;  // the lexer the editor is set up with
};
const Member kMembers[] = {
    {Dialect::css, "CSS", 1, "QeCSS", ".QeCSS", main_window::kCssEditor, "css"},
    {Dialect::js, "JS", 2, "QeJavascript", ".QeJS", main_window::kJsEditor, "cpp"},
    {Dialect::asp, "ASP", 3, "QeASP", ".QeASP", main_window::kAspEditor, "hypertext"},
    {Dialect::vbscript, "VS", 4, "QeVBscript", ".QeVS", main_window::kVbScriptEditor, "vbscript"},
    {Dialect::php, "PHP", 5, "QePHP", ".QePHP", main_window::kPhpEditor, "hypertext"},
};
const Member& css() { return kMembers[0]; }

class DialectDocument : public ProgramTest {
 protected:
  platform::CodeEditor& editor(const Member& m) { return *forms_->editor(main(m.editor)); }
  std::string file(std::string_view utf8_name) { return read_file(native(utf8_name)).value_or("<missing>"); }
  std::string deciphered(std::string_view utf8_name) {
    return utf8(decipher_bytes(file(utf8_name)).value_or("<not enciphered>"));
  }
  void write_native(std::string_view utf8_name, std::string_view bytes) {
    std::ofstream(native(utf8_name), std::ios::binary) << bytes;
  }
  // A dialect file holding `utf8_text`.
  void write_dialect_file(std::string_view utf8_name, std::string_view utf8_text) {
    write_native(utf8_name, *dialect_file_bytes(gb(utf8_text)));
  }

  void choose(const Member& m, main_window::FileMenu menu) {
    driver_->choose_menu(main(main_window::file_menu_item(menu, m.dialect)));
  }
  // A new document named `utf8_name` through the start page's picture.
  void start_new(const Member& m, std::string_view utf8_name) {
    driver_->choose_menu(main(main_window::kNewItem));
    services_.answer_input(gb(utf8_name));
    const ComponentRef picture = designer("图片框" + std::to_string(m.page + 1));
    driver_->press(picture, 5, 5);
    driver_->release(picture, 5, 5);
  }
  void open(const Member& m, const Text& path) {
    services_.answer_file(path);
    choose(m, main_window::FileMenu::open);
  }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& r : services_.requests_of(ScriptedServices::RequestKind::message_box)) out.push_back(utf8(r.text));
    services_.clear_requests();
    return out;
  }
  std::string title(const Member& m) { return utf8(forms_->item_text(main(main_window::kProjectTabs), m.page)); }
  Text place(const Member& m) { return documents::document_place(m.dialect); }
};

TEST_F(DialectDocument, EveryDialectIsCreatedSavedOpenedAndSavedAs) {
  start();
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    // New: named, shown on its page with its editor set up.
    start_new(m, "文档");
    EXPECT_EQ(title(m), std::string("文档") + m.extension);
    EXPECT_EQ(state().current_dialect, m.dialect);
    EXPECT_TRUE(visible(main(m.editor)));
    EXPECT_FALSE(visible(kDesignerWindowRef));
    EXPECT_FALSE(visible(designer(designer_window::kStartPage)));
    EXPECT_EQ(get(main(main_window::kProjectTabs), Prop::current_item), m.page);
    EXPECT_FALSE(forms_->sub_page_hidden(main(main_window::kProjectTabs), m.page));
    EXPECT_EQ(editor(m).lexer_language(), m.lexer);
    EXPECT_EQ(editor(m).margin_width(), 25);
    EXPECT_TRUE(forms_->has_focus(main(m.editor)));  // the first keys go into it

    // Save: asks for a folder once, writes the text enciphered, no line end added.
    const std::string text = "第一行 = \"值\";\r\n第二行";
    editor(m).set_utf8_text(text);
    services_.answer_folder(dir());
    choose(m, main_window::FileMenu::save);
    EXPECT_TRUE(messages().empty());
    const std::string saved = std::string("文档") + m.extension;
    EXPECT_EQ(deciphered(saved), text);
    EXPECT_EQ(place(m), in_dir("文档"));

    // Open (into a fresh document): the text byte for byte, the file its place.
    services_.answer_message(Answer::yes);  // the new document's question
    start_new(m, "别的");
    EXPECT_EQ(editor(m).length(), 0);
    EXPECT_TRUE(place(m).empty());
    messages();
    open(m, in_dir(saved));
    EXPECT_TRUE(messages().empty());  // an empty editor is filled without asking
    EXPECT_EQ(editor(m).utf8_text(), text);
    EXPECT_EQ(title(m), saved);
    EXPECT_EQ(place(m), in_dir("文档"));
    EXPECT_TRUE(forms_->has_focus(main(m.editor)));
    EXPECT_EQ(forms_->get_text(main(main_window::dialect_controls(m.dialect).open_dialog), Prop::title),
              gb("请选择您要打开的文件！"));

    // Save as: the extension added; the document is that file from now on:
    // its tab, its place, nothing left unsaved; save writes to it.
    editor(m).set_utf8_text("改过");
    services_.answer_file(in_dir("副本"));
    choose(m, main_window::FileMenu::save_as);
    EXPECT_EQ(messages(), std::vector<std::string>{"保存成功！"});
    const std::string copy = std::string("副本") + m.extension;
    EXPECT_EQ(deciphered(copy), "改过");
    EXPECT_EQ(place(m), in_dir("副本"));
    EXPECT_EQ(title(m), copy);
    EXPECT_FALSE(documents::dialect_document_changed(*forms_, m.dialect));
    editor(m).set_utf8_text("再改");
    choose(m, main_window::FileMenu::save);
    EXPECT_EQ(deciphered(copy), "再改");
    EXPECT_EQ(deciphered(saved), std::string(text));
    EXPECT_EQ(services_.requests_of(ScriptedServices::RequestKind::folder).size(), 0u);
    EXPECT_TRUE(messages().empty());
  }
}

// 保存 writes the file the tab names, whatever the letter case of its
// extension and whatever follows it: no second file beside it, no question.
// Save as saves under the name as typed, or refuses a path that names no
// file with a message and writes nothing, for a dialect as for the page.
TEST_F(DialectDocument, SaveAsSavesUnderTheNameTypedOrRefusesIt) {
  start();
  start_new(css(), "文档");
  editor(css()).set_utf8_text("选择器 {}");
  messages();
  for (const char* typed : {"", "新/", ".."}) {
    SCOPED_TRACE(typed);
    services_.answer_file(in_dir(typed));
    choose(css(), main_window::FileMenu::save_as);
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].rfind("这个路径没有文件名：" + utf8(in_dir(typed)) + "\r\n", 0), 0u) << said[0];
    EXPECT_EQ(said[1], "你已经取消了保存文件！");
    EXPECT_TRUE(place(css()).empty());
  }
  services_.answer_file(in_dir("my \"odd\" name"));
  choose(css(), main_window::FileMenu::save_as);
  EXPECT_EQ(messages(), std::vector<std::string>{"保存成功！"});
  EXPECT_EQ(deciphered("my \"odd\" name.QeCSS"), "选择器 {}");
  EXPECT_FALSE(fs::exists(native("odd.QeCSS")));
  EXPECT_FALSE(fs::exists(native(".QeCSS")));
  EXPECT_FALSE(fs::exists(native("...QeCSS")));
  EXPECT_EQ(title(css()), "my \"odd\" name.QeCSS");
}

// The name typed for a new document goes into the path 保存 writes as a
// name typed in the save dialog does: one that names no file is refused
// with the dialog's warning, nothing is written and the document stays
// unsaved; any other name is saved under as typed.
TEST_F(DialectDocument, SaveTakesTheNameTypedForANewDocumentOrRefusesIt) {
  start();
  fs::create_directory(native("新"));
  for (const char* typed : {"", "新/", ".."}) {
    SCOPED_TRACE(typed);
    start_new(css(), typed);
    editor(css()).set_utf8_text("选择器 {}");
    services_.clear_requests();
    services_.answer_folder(dir());
    choose(css(), main_window::FileMenu::save);
    const auto said = services_.requests_of(ScriptedServices::RequestKind::message_box);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(utf8(said[0].text).rfind("这个路径没有文件名：" + utf8(in_dir(typed)) + "\r\n", 0), 0u)
        << utf8(said[0].text);
    EXPECT_EQ(utf8(said[0].title), "警告");
    EXPECT_EQ(said[0].icon, platform::Icon::warning);
    EXPECT_TRUE(place(css()).empty());
    EXPECT_TRUE(documents::dialect_document_changed(*forms_, Dialect::css));
    editor(css()).clear_all();  // nothing to ask about at the next new document
  }
  EXPECT_FALSE(fs::exists(native(".QeCSS")));
  EXPECT_FALSE(fs::exists(native("新/.QeCSS")));
  EXPECT_FALSE(fs::exists(native("...QeCSS")));
  start_new(css(), "my \"odd\" name");
  editor(css()).set_utf8_text("选择器 {}");
  messages();
  services_.answer_folder(dir());
  choose(css(), main_window::FileMenu::save);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(deciphered("my \"odd\" name.QeCSS"), "选择器 {}");
  EXPECT_FALSE(documents::dialect_document_changed(*forms_, Dialect::css));
}

TEST_F(DialectDocument, SaveWritesTheFileTheTabNames) {
  start();
  services_.answer_message(Answer::yes);
  for (const Member& m : kMembers) {
    for (const std::string& name : {"st" + ascii_lower(m.extension), "bk" + std::string(m.extension) + ".bak"}) {
      SCOPED_TRACE(name);
      write_dialect_file(name, "旧");
      const auto before = [this] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(run_dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
      };
      const std::vector<std::string> files = before();
      services_.on_request = [this](const ScriptedServices::Request& r) {
        if (r.kind == ScriptedServices::RequestKind::message_box) services_.answer_message(Answer::yes);
      };
      open(m, in_dir(name));
      EXPECT_EQ(title(m), name);
      editor(m).set_utf8_text("新");
      messages();
      choose(m, main_window::FileMenu::save);
      EXPECT_TRUE(messages().empty());
      EXPECT_EQ(deciphered(name), "新");
      EXPECT_EQ(before(), files);
      EXPECT_FALSE(documents::dialect_document_changed(*forms_, m.dialect));
      services_.on_request = nullptr;
    }
  }
}

// Opening a document's own file with unsaved work, saved first on Yes,
// opens what was just saved.
TEST_F(DialectDocument, OpeningItsOwnFileAfterSavingFirstOpensWhatWasSaved) {
  start();
  start_new(css(), "样式");
  editor(css()).set_utf8_text("a{}");
  services_.answer_folder(dir());
  choose(css(), main_window::FileMenu::save);
  editor(css()).set_utf8_text("b{}");
  messages();
  services_.answer_message(Answer::yes);
  open(css(), in_dir("样式.QeCSS"));
  EXPECT_EQ(messages(), std::vector<std::string>{"当前文档“样式.QeCSS”的代码已改动，尚未保存！要先保存吗？"});
  EXPECT_EQ(deciphered("样式.QeCSS"), "b{}");
  EXPECT_EQ(editor(css()).utf8_text(), "b{}");
}

// A second new document of one name saved into the same folder, or a save
// as onto another file, replaces that file only when the user says so; the
// document's own file is saved to without a question.
TEST_F(DialectDocument, AnotherFileIsReplacedOnlyWhenTheUserSaysSo) {
  start();
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    const std::string name = std::string("文档") + m.extension;
    const auto question = [&](std::string_view utf8_name) {
      return "下列文件已经存在，它们不是当前文档打开或保存过的文件：\r\n“" + utf8(dir()) + "/" +
             std::string(utf8_name) + "”\r\n要用当前文档替换它们吗？选“否”则什么也不保存。";
    };
    start_new(m, "文档");
    editor(m).set_utf8_text("一");
    services_.answer_folder(dir());
    choose(m, main_window::FileMenu::save);
    // The same name again (the saved document goes without a question): No
    // writes nothing and leaves the document without a place.
    start_new(m, "文档");
    editor(m).set_utf8_text("二");
    messages();
    services_.answer_folder(dir());
    services_.answer_message(Answer::no);
    choose(m, main_window::FileMenu::save);
    EXPECT_EQ(messages(), std::vector<std::string>{question(name)});
    EXPECT_EQ(deciphered(name), "一");
    EXPECT_TRUE(place(m).empty());
    EXPECT_TRUE(documents::dialect_document_changed(*forms_, m.dialect));
    // Yes replaces it, and the file is the document's own from then on.
    services_.answer_folder(dir());
    services_.answer_message(Answer::yes);
    choose(m, main_window::FileMenu::save);
    EXPECT_EQ(messages(), std::vector<std::string>{question(name)});
    EXPECT_EQ(deciphered(name), "二");
    editor(m).set_utf8_text("三");
    choose(m, main_window::FileMenu::save);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(deciphered(name), "三");
    // Save as onto another file asks; its own file does not.
    const std::string other = std::string("别的") + m.extension;
    write_dialect_file(other, "旧");
    services_.answer_file(in_dir("别的"));
    services_.answer_message(Answer::no);
    choose(m, main_window::FileMenu::save_as);
    EXPECT_EQ(messages(), std::vector<std::string>{question(other)});
    EXPECT_EQ(deciphered(other), "旧");
    EXPECT_EQ(place(m), in_dir("文档"));
    services_.answer_file(in_dir(name));
    choose(m, main_window::FileMenu::save_as);
    EXPECT_EQ(messages(), std::vector<std::string>{"保存成功！"});
  }
}

// A file opened before any new document of its dialect shows in the colours
// of its own language.
TEST_F(DialectDocument, AFileOpenedFirstGetsTheLexerOfItsLanguage) {
  start();
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    const std::string name = std::string("先开") + m.extension;
    write_dialect_file(name, "变量 a = 1;");
    open(m, in_dir(name));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(editor(m).utf8_text(), "变量 a = 1;");
    EXPECT_EQ(editor(m).lexer_language(), m.lexer);
    EXPECT_EQ(editor(m).margin_width(), 25);
  }
}

TEST_F(DialectDocument, CancelledDialogsSayWhatWasCancelled) {
  start();
  // The name box: nothing changes, and with no document behind it the
  // start page stays.
  driver_->choose_menu(main(main_window::kNewItem));
  const std::optional<Dialect> before = state().current_dialect;
  const std::vector<Text> titles = forms_->items(main(main_window::kProjectTabs));
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    services_.answer_input(std::nullopt);
    driver_->press(designer(designer_window::start_picture(m.page + 1)), 5, 5);
    EXPECT_EQ(messages(), std::vector<std::string>{"你已经取消了，项目"});
    EXPECT_EQ(state().current_dialect, before);
    EXPECT_EQ(forms_->items(main(main_window::kProjectTabs)), titles);
    EXPECT_TRUE(visible(designer(designer_window::kStartPage)));
  }

  start_new(css(), "样式");
  editor(css()).set_utf8_text("a");
  choose(css(), main_window::FileMenu::open);
  choose(css(), main_window::FileMenu::save_as);
  choose(css(), main_window::FileMenu::save);  // the folder choice cancelled
  EXPECT_EQ(messages(),
            (std::vector<std::string>{"您已取消了打开此文件！", "你已经取消了保存文件！", "你已经取消了保存文件！"}));
  EXPECT_TRUE(place(css()).empty());
  EXPECT_EQ(editor(css()).utf8_text(), "a");
  EXPECT_TRUE(fs::is_empty(run_dir_ / "例程"));
}

TEST_F(DialectDocument, AFileThatIsNoSourceFileIsRefusedAndNothingChanges) {
  start();
  start_new(css(), "样式");
  editor(css()).set_utf8_text("原文");
  services_.answer_folder(dir());
  choose(css(), main_window::FileMenu::save);
  write_dialect_file("空.QeCSS", "");
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"not a whole frame", "plain text"},
      {"a frame whose length does not fit", std::string(16, '\x7f')},
      {"a text that is not GB2312", encipher_bytes("\x80\xff\x80")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_native("坏.QeCSS", c.bytes);
    messages();
    open(css(), in_dir("坏.QeCSS"));
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);  // the refusal, no question before it
    EXPECT_NE(shown[0].find("文件未打开"), std::string::npos);
    EXPECT_EQ(editor(css()).utf8_text(), "原文");
    EXPECT_EQ(title(css()), "样式.QeCSS");
    EXPECT_EQ(place(css()), in_dir("样式"));
  }
  // A file that cannot be read says why.
  open(css(), in_dir("没有.QeCSS"));
  EXPECT_EQ(messages(), std::vector<std::string>{"文件无法读取（文件不存在）。文件未打开。"});
  EXPECT_EQ(editor(css()).utf8_text(), "原文");
  // A saved empty editor is a 0-byte file, and loads as an empty editor.
  services_.answer_message(Answer::yes);
  open(css(), in_dir("空.QeCSS"));
  EXPECT_EQ(editor(css()).length(), 0);
  EXPECT_EQ(title(css()), "空.QeCSS");
  choose(css(), main_window::FileMenu::save);
  EXPECT_EQ(file("空.QeCSS"), "");
}

// A stored file whose text holds a NUL opens up to it and says where; the
// first save over it asks, and 否 leaves it byte for byte.
TEST_F(DialectDocument, AFileHoldingANulSaysSoAndTheFirstSaveAsks) {
  start();
  const Member& js = kMembers[1];
  write_native("别处.QeJS", encipher_bytes(gb("var a = 1;\r\nvar b = 2;") + std::string(1, '\0') + "var c = 3;"));
  const std::string stored = file("别处.QeJS");
  open(js, in_dir("别处.QeJS"));
  const std::string path = utf8(in_dir("别处.QeJS"));
  EXPECT_EQ(messages(), std::vector<std::string>{"文件“" + path +
                                                 "”没有照原样读入：代码第2行有空字符（NUL），其后的内容没有读入。"
                                                 "保存前会先问是否替换这个文件。"});
  EXPECT_EQ(editor(js).utf8_text(), "var a = 1;\r\nvar b = 2;");
  const std::string question = "文件“" + path +
                               "”打开时没有照原样读入（代码第2行有空字符（NUL），其后的内容没有读入）。"
                               "保存会用当前文档的内容替换它，原有的内容将丢失。\r\n要替换它吗？选“否”则什么也不保存。";
  services_.answer_message(Answer::no);
  choose(js, main_window::FileMenu::save);
  EXPECT_EQ(messages(), std::vector<std::string>{question});
  EXPECT_EQ(file("别处.QeJS"), stored);
  services_.answer_message(Answer::yes);
  choose(js, main_window::FileMenu::save);
  EXPECT_EQ(messages(), std::vector<std::string>{question});
  EXPECT_EQ(deciphered("别处.QeJS"), "var a = 1;\r\nvar b = 2;");
  choose(js, main_window::FileMenu::save);
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(DialectDocument, TextThatGb2312CannotHoldIsNeverSavedEmpty) {
  start();
  start_new(css(), "样式");
  editor(css()).set_utf8_text("好\r\n笑😀");
  services_.answer_folder(dir());
  choose(css(), main_window::FileMenu::save);
  services_.answer_file(in_dir("副本.QeCSS"));
  choose(css(), main_window::FileMenu::save_as);
  const std::string why = "文件未保存：代码第2行有无法以GB2312保存的字符（U+1F600）。";
  EXPECT_EQ(messages(), (std::vector<std::string>{why, why}));
  EXPECT_FALSE(fs::exists(native("样式.QeCSS")));
  EXPECT_FALSE(fs::exists(native("副本.QeCSS")));
  // Nothing was asked: the folder is asked only for a text that can be saved.
  EXPECT_EQ(services_.requests_of(ScriptedServices::RequestKind::folder).size(), 0u);
  EXPECT_EQ(editor(css()).utf8_text(), "好\r\n笑😀");
}

TEST_F(DialectDocument, AFailedWriteSaysWhyAndKeepsTheFile) {
  start();
  start_new(css(), "样式");
  editor(css()).set_utf8_text("旧");
  services_.answer_folder(dir());
  choose(css(), main_window::FileMenu::save);
  editor(css()).set_utf8_text("新");
  inject_write_fault(WriteStep::short_write);
  choose(css(), main_window::FileMenu::save);
  inject_write_fault(std::nullopt);
  const std::vector<std::string> shown = messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("保存失败！（", 0), 0u) << shown[0];
  EXPECT_EQ(deciphered("样式.QeCSS"), "旧");
  // Still unsaved: leaving asks.
  EXPECT_TRUE(documents::dialect_document_changed(*forms_, Dialect::css));
}

// Every dialect's save and save as keep what the file is: a 0600 file stays
// 0600, a link is written through to the file it names and stays a link,
// and a read-only file is refused with a message that says the file is as
// it was; the document stays unsaved.
TEST_F(DialectDocument, SavesKeepTheFilesPermissionsAndLinksAndRefuseReadOnlyFiles) {
  start();
  fs::create_directory(native("实"));
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    const std::string name = std::string("文档") + m.extension;
    start_new(m, "文档");
    editor(m).set_utf8_text("旧");
    services_.answer_folder(dir());
    choose(m, main_window::FileMenu::save);
    ASSERT_EQ(::chmod(native(name).c_str(), 0600), 0);
    editor(m).set_utf8_text("新");
    choose(m, main_window::FileMenu::save);
    EXPECT_EQ(deciphered(name), "新");
    EXPECT_EQ(fs::status(native(name)).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const std::string link = std::string("链") + m.extension;
    const std::string linked = std::string("实/文件") + m.extension;
    write_dialect_file(linked, "旧");
    fs::create_symlink(native(linked), native(link));
    services_.answer_file(in_dir(link));
    services_.answer_message(Answer::yes);  // the file there is replaced
    choose(m, main_window::FileMenu::save_as);
    EXPECT_TRUE(fs::is_symlink(native(link)));
    EXPECT_EQ(deciphered(linked), "新");
    editor(m).set_utf8_text("再新");
    choose(m, main_window::FileMenu::save);
    EXPECT_TRUE(fs::is_symlink(native(link)));
    EXPECT_EQ(deciphered(linked), "再新");
    messages();

    fs::permissions(native(linked), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    editor(m).set_utf8_text("不能写");
    choose(m, main_window::FileMenu::save);
    services_.answer_file(in_dir(name));
    services_.answer_message(Answer::yes);  // the file there is replaced
    fs::permissions(native(name), fs::perms::owner_read);
    choose(m, main_window::FileMenu::save_as);
    std::vector<std::string> failures;
    for (const std::string& shown : messages())
      if (shown.starts_with("保存失败")) failures.push_back(shown);
    EXPECT_EQ(failures,
              (std::vector<std::string>{"保存失败！（" + utf8(in_dir(link)) + "：文件是只读的，文件保持原样）",
                                        "保存失败！（" + utf8(in_dir(name)) + "：文件是只读的，文件保持原样）"}));
    EXPECT_EQ(deciphered(linked), "再新");
    EXPECT_EQ(deciphered(name), "新");
    EXPECT_TRUE(documents::dialect_document_changed(*forms_, m.dialect));
    editor(m).clear_all();  // nothing left to ask about
  }
}

// One question where one decision is taken, none where nothing would be
// lost: a document as saved (or opened) is replaced by an opened file or a
// new document without a question; unsaved work asks once whether to save
// it first. Cancel stays, Yes saves first, No lets it go.
TEST_F(DialectDocument, OnlyUnsavedWorkIsAskedAboutAndOnce) {
  start();
  write_dialect_file("甲.QeCSS", "甲的样式");
  start_new(css(), "样式");
  editor(css()).set_utf8_text("已存");
  services_.answer_folder(dir());
  choose(css(), main_window::FileMenu::save);
  messages();

  // Saved work: the file opens without a question.
  open(css(), in_dir("甲.QeCSS"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(editor(css()).utf8_text(), "甲的样式");
  EXPECT_EQ(title(css()), "甲.QeCSS");
  EXPECT_EQ(place(css()), in_dir("甲"));
  EXPECT_EQ(deciphered("样式.QeCSS"), "已存");

  // Unsaved work: the leave question, once. Cancel stays, Yes saves first.
  editor(css()).set_utf8_text("未存");
  const std::string leave = "当前文档“甲.QeCSS”的代码已改动，尚未保存！要先保存吗？";
  services_.answer_message(Answer::cancel);
  open(css(), in_dir("样式.QeCSS"));
  EXPECT_EQ(messages(), std::vector<std::string>{leave});
  EXPECT_EQ(editor(css()).utf8_text(), "未存");
  EXPECT_EQ(title(css()), "甲.QeCSS");
  services_.answer_message(Answer::yes);
  open(css(), in_dir("样式.QeCSS"));
  EXPECT_EQ(messages(), std::vector<std::string>{leave});
  EXPECT_EQ(deciphered("甲.QeCSS"), "未存");
  EXPECT_EQ(editor(css()).utf8_text(), "已存");
  EXPECT_EQ(place(css()), in_dir("样式"));

  // A new document over unsaved work: the leave question under the old
  // name, and No clears without a second question.
  editor(css()).set_utf8_text("样式改");
  services_.answer_message(Answer::no);
  start_new(css(), "乙");
  EXPECT_EQ(messages(), std::vector<std::string>{"当前文档“样式.QeCSS”的代码已改动，尚未保存！要先保存吗？"});
  EXPECT_EQ(deciphered("样式.QeCSS"), "已存");
  EXPECT_EQ(editor(css()).length(), 0);
  EXPECT_EQ(title(css()), "乙.QeCSS");
  EXPECT_TRUE(place(css()).empty());
  // Over a document just saved: no question at all.
  editor(css()).set_utf8_text("丙");
  services_.answer_folder(dir());
  choose(css(), main_window::FileMenu::save);
  start_new(css(), "丁");
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(editor(css()).length(), 0);
  EXPECT_EQ(title(css()), "丁.QeCSS");
  EXPECT_EQ(deciphered("乙.QeCSS"), "丙");
}

// The leave question names the document it replaces, whichever tab is in
// front; Cancel leaves the text, every tab's name and file, and the tab in
// front as they were. So for the HTML page too.
TEST_F(DialectDocument, TheLeaveQuestionNamesTheDocumentItReplaces) {
  fs::copy_file(fs::path(CORVANE_EXAMPLES_DIR) / "报名表.QeHTML", native("其他.QeHTML"));
  fs::copy_file(fs::path(CORVANE_EXAMPLES_DIR) / "报名表.JM", native("其他.JM"));
  start_new_page();
  forms_->editor(main(main_window::kHtmlEditor))->set_utf8_text("<p>页</p>");
  services_.answer_file(in_dir("页.QeHTML"));
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html)));
  forms_->editor(main(main_window::kHtmlEditor))->set_utf8_text("<p>页改</p>");
  for (const Member& m : kMembers) {
    start_new(m, std::string("文档") + m.name);
    editor(m).set_utf8_text("未存");
    write_dialect_file(std::string("其他") + m.extension, "其他的");
  }
  messages();
  const ComponentRef tabs = main(main_window::kProjectTabs);
  const auto titles = [&] { return forms_->items(tabs); };
  const std::vector<Text> titles_before = titles();
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    // Another dialect's page in front.
    const int front = m.page == 1 ? 2 : 1;
    driver_->choose_tab(tabs, front);
    services_.answer_message(Answer::cancel);
    open(m, in_dir(std::string("其他") + m.extension));
    EXPECT_EQ(messages(), std::vector<std::string>{"当前文档“文档" + std::string(m.name) + m.extension +
                                                   "”的代码已改动，尚未保存！要先保存吗？"});
    EXPECT_EQ(editor(m).utf8_text(), "未存");
    EXPECT_EQ(get(tabs, Prop::current_item), front);
    EXPECT_EQ(state().current_dialect, kMembers[front - 1].dialect);
    EXPECT_EQ(titles(), titles_before);
    EXPECT_TRUE(place(m).empty());
  }
  driver_->choose_tab(tabs, 1);
  services_.answer_message(Answer::cancel);
  services_.answer_file(in_dir("其他.QeHTML"));
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::open, Dialect::html)));
  EXPECT_EQ(messages(), std::vector<std::string>{"当前网页“页.QeHTML”的设计或代码已改动，尚未保存！要先保存吗？"});
  EXPECT_EQ(forms_->editor(main(main_window::kHtmlEditor))->utf8_text(), "<p>页改</p>");
  EXPECT_EQ(get(tabs, Prop::current_item), 1);
  EXPECT_EQ(titles(), titles_before);
  EXPECT_EQ(documents::document_own_file(Dialect::html), in_dir("页.QeHTML"));
}

// Cancel at any question of a new document (its name, or whether to save
// the unsaved work it replaces) goes back to the documents as they were:
// every tab keeps its name, its file and its place, the same tab is in
// front and no text changed. So with the HTML page or a stylesheet in front.
TEST_F(DialectDocument, ACancelLeavesEveryTabItsNameFileAndPlaceInFront) {
  start_new_page();
  forms_->editor(main(main_window::kHtmlEditor))->set_utf8_text("<p>页</p>");  // unsaved
  start_new(css(), "mycss");
  editor(css()).set_utf8_text("a{}");
  services_.answer_folder(dir());
  choose(css(), main_window::FileMenu::save);
  start_new(kMembers[1], "脚本");
  editor(kMembers[1]).set_utf8_text("var a;");  // unsaved
  messages();
  const ComponentRef tabs = main(main_window::kProjectTabs);
  struct Look {
    std::vector<Text> titles;
    std::vector<Text> places, files, texts;
    int tab = -1;
    std::optional<Dialect> dialect;
    bool tabs_shown = false, start_page = false;
    bool operator==(const Look&) const = default;
  };
  const auto look = [&] {
    Look l{forms_->items(tabs),
           {},
           {},
           {},
           get(tabs, Prop::current_item),
           state().current_dialect,
           visible(tabs),
           visible(designer(designer_window::kStartPage))};
    for (Dialect d : kDialects) {
      l.places.push_back(documents::document_place(d));
      l.files.push_back(documents::document_own_file(d));
      l.texts.push_back(forms_->editor(main(main_window::dialect_controls(d).editor))->text().value_or("?"));
    }
    return l;
  };
  const auto press = [&](int picture) {
    driver_->choose_menu(main(main_window::kNewItem));
    driver_->press(designer(designer_window::start_picture(picture)), 5, 5);
    driver_->release(designer(designer_window::start_picture(picture)), 5, 5);
  };
  struct Route {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> said;
  };
  const Route routes[] = {
      {"the name of a new stylesheet",
       [&] {
         services_.answer_input(std::nullopt);
         press(2);
       },
       {"你已经取消了，项目"}},
      {"the name of a new script",
       [&] {
         services_.answer_input(std::nullopt);
         press(3);
       },
       {"你已经取消了，项目"}},
      {"the name of a new PHP page",
       [&] {
         services_.answer_input(std::nullopt);
         press(6);
       },
       {"你已经取消了，项目"}},
      {"saving the unsaved script first",
       [&] {
         services_.answer_input(gb("other"));
         services_.answer_message(Answer::cancel);
         press(3);
       },
       {"当前文档“脚本.QeJS”的代码已改动，尚未保存！要先保存吗？"}},
      {"saving the unsaved page first",
       [&] {
         services_.answer_message(Answer::cancel);
         press(1);
       },
       {"当前网页“无标题.QeHTML”的设计或代码已改动，尚未保存！要先保存吗？"}},
  };
  for (int front : {0, 1, 2}) {
    driver_->choose_tab(tabs, front);
    const Look before = look();
    for (const Route& route : routes) {
      SCOPED_TRACE(std::string(route.what) + " with tab " + std::to_string(front) + " in front");
      route.act();
      EXPECT_EQ(messages(), route.said);
      EXPECT_TRUE(look() == before);
      EXPECT_EQ(title(css()), "mycss.QeCSS");
      EXPECT_EQ(documents::document_own_file(Dialect::css), in_dir("mycss.QeCSS"));
    }
  }
}

// An opened or new document starts with an empty undo history: toolbar 1's
// undo can never empty it, and a save then writes the text, not nothing.
// The two buttons show the history of the editor in front after each step.
TEST_F(DialectDocument, UndoNeverTakesBackTheOpeningOfADocument) {
  start();
  const ComponentRef toolbar = main(main_window::kToolbar1);
  const auto enabled = [&](int button) { return forms_->toolbar_button_state(toolbar, button) == 0; };
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    const std::string name = std::string("撤销") + m.extension;
    const std::string text = "第一行\r\n变量 a = 1;";
    write_dialect_file(name, text);
    const std::string bytes = file(name);
    open(m, in_dir(name));
    EXPECT_FALSE(enabled(8));
    EXPECT_FALSE(enabled(9));
    editor(m).undo();  // as Ctrl+Z would
    EXPECT_EQ(editor(m).utf8_text(), text);
    choose(m, main_window::FileMenu::save);
    EXPECT_EQ(file(name), bytes);

    // A typed step: undo enabled at once; undo enables redo, redo brings it back.
    driver_->type(main(m.editor), "x");
    driver_->click_toolbar(toolbar, 8);
    EXPECT_EQ(editor(m).utf8_text(), text);
    EXPECT_FALSE(enabled(8));
    EXPECT_TRUE(enabled(9));
    driver_->click_toolbar(toolbar, 9);
    EXPECT_EQ(editor(m).utf8_text(), "x" + text);
    EXPECT_TRUE(enabled(8));
    EXPECT_FALSE(enabled(9));
    // Cut and paste from the toolbar are undone like any step.
    driver_->click_toolbar(toolbar, 4);
    driver_->click_toolbar(toolbar, 5);
    EXPECT_EQ(editor(m).length(), 0);
    EXPECT_TRUE(enabled(8));
    driver_->click_toolbar(toolbar, 7);
    EXPECT_EQ(editor(m).utf8_text(), "x" + text);
    driver_->click_toolbar(toolbar, 8);
    driver_->click_toolbar(toolbar, 8);
    EXPECT_EQ(editor(m).utf8_text(), "x" + text);
    EXPECT_TRUE(enabled(9));
    messages();

    // A new document starts empty, with nothing to undo that brings the
    // old text back.
    choose(m, main_window::FileMenu::save);
    start_new(m, "新的");
    EXPECT_EQ(editor(m).length(), 0);
    EXPECT_FALSE(enabled(8));
    EXPECT_FALSE(enabled(9));
    editor(m).undo();
    EXPECT_EQ(editor(m).length(), 0);
  }
  // Another tab in front: the buttons show its editor's history.
  driver_->type(main(kMembers[0].editor), "y");
  driver_->choose_tab(main(main_window::kProjectTabs), kMembers[1].page);
  EXPECT_FALSE(enabled(8));
  driver_->choose_tab(main(main_window::kProjectTabs), kMembers[0].page);
  EXPECT_TRUE(enabled(8));
}

TEST_F(DialectDocument, LeavingTheProgramAsksForEveryUnsavedDocument) {
  start();
  start_new(kMembers[1], "脚本");
  start_new(kMembers[4], "页");
  editor(kMembers[1]).set_utf8_text("var a;");
  editor(kMembers[4]).set_utf8_text("<?php ?>");
  // Cancel at the second question keeps the program; nothing was saved.
  services_.answer_message(Answer::no);
  services_.answer_message(Answer::cancel);
  driver_->choose_menu(main(main_window::kExitItem));
  EXPECT_EQ(messages(), (std::vector<std::string>{"当前文档“脚本.QeJS”的代码已改动，尚未保存！要先保存吗？",
                                                  "当前文档“页.QePHP”的代码已改动，尚未保存！要先保存吗？"}));
  ASSERT_TRUE(forms_->window_loaded(WindowId::main));
  // Yes saves (asking for the folder) and goes on.
  services_.answer_message(Answer::yes);
  services_.answer_folder(dir());
  services_.answer_message(Answer::yes);
  services_.answer_folder(dir());
  driver_->choose_menu(main(main_window::kExitItem));
  EXPECT_EQ(deciphered("脚本.QeJS"), "var a;");
  EXPECT_EQ(deciphered("页.QePHP"), "<?php ?>");
  EXPECT_FALSE(forms_->window_loaded(WindowId::main));
}

TEST_F(DialectDocument, AnExampleOpensExactlyTheChosenFileAndBecomesItsPlace) {
  // Names that hold each other, and a script with a further extension.
  const fs::path examples = run_dir_ / "例程";
  for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
           {"a.QeCSS", "a 的样式"}, {"xa.QeCSS", "xa 的样式"}, {"长.QeJS.bak", "var 长;"}}) {
    std::ofstream(examples / name, std::ios::binary) << *dialect_file_bytes(gb(text));
  }
  start();
  // An earlier document whose file must not be overwritten.
  start_new(css(), "早");
  editor(css()).set_utf8_text("早的样式");
  services_.answer_folder(dir());
  choose(css(), main_window::FileMenu::save);
  driver_->choose_menu(main(main_window::kNewItem));
  messages();

  const ComponentRef list = main(main_window::kExamplesList);
  ASSERT_EQ(get(list, Prop::item_count), 3);
  ASSERT_EQ(forms_->item_text(list, 0), gb("a.QeCSS"));
  driver_->choose_item(list, 0);  // over saved text: no question
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(editor(css()).utf8_text(), "a 的样式");
  EXPECT_EQ(title(css()), "a.QeCSS");
  EXPECT_EQ(state().current_dialect, Dialect::css);
  EXPECT_EQ(place(css()), examples_folder_text(state().run_dir) + "a");
  // Shown in front: its page, its editor, the start page and designer gone.
  EXPECT_EQ(get(main(main_window::kProjectTabs), Prop::current_item), 1);
  EXPECT_TRUE(visible(main(main_window::kCssEditor)));
  EXPECT_FALSE(visible(kDesignerWindowRef));
  EXPECT_FALSE(visible(designer(designer_window::kStartPage)));
  // A save writes the example, not the earlier document.
  editor(css()).set_utf8_text("a 改");
  choose(css(), main_window::FileMenu::save);
  EXPECT_EQ(utf8(*decipher_bytes(*read_file(examples / "a.QeCSS"))), "a 改");
  EXPECT_EQ(deciphered("早.QeCSS"), "早的样式");
  EXPECT_EQ(utf8(*decipher_bytes(*read_file(examples / "xa.QeCSS"))), "xa 的样式");

  // ".QeJS" followed by a further extension opens as a script.
  driver_->choose_item(list, 2);
  EXPECT_EQ(editor(kMembers[1]).utf8_text(), "var 长;");
  EXPECT_EQ(state().current_dialect, Dialect::js);
  EXPECT_EQ(title(kMembers[1]), "长.QeJS.bak");
  EXPECT_TRUE(messages().empty());
}

// A click on the example already chosen opens it again, as a click on any
// other does; a double click opens its example once.
TEST_F(DialectDocument, AClickOnTheChosenExampleOpensItAgain) {
  const fs::path examples = run_dir_ / "例程";
  for (const auto& [name, text] :
       std::vector<std::pair<std::string, std::string>>{{"a.QeCSS", "a 的样式"}, {"b.QeCSS", "b 的样式"}})
    std::ofstream(examples / name, std::ios::binary) << *dialect_file_bytes(gb(text));
  start();
  const ComponentRef list = main(main_window::kExamplesList);
  ASSERT_EQ(get(list, Prop::item_count), 2);
  driver_->choose_item(list, 0);
  ASSERT_EQ(editor(css()).utf8_text(), "a 的样式");
  messages();
  // The example is still the chosen item: the click asks about the changed
  // text, and opens the example again.
  editor(css()).set_utf8_text("a 改");
  services_.answer_message(Answer::no);
  driver_->choose_item(list, 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"当前文档“a.QeCSS”的代码已改动，尚未保存！要先保存吗？"});
  EXPECT_EQ(editor(css()).utf8_text(), "a 的样式");
  // Both clicks of a double click land on the other example: one opening.
  driver_->choose_tab(main(main_window::kFunctionTabs), 1);
  auto* widget = qobject_cast<QListWidget*>(forms_->widget(list));
  ASSERT_NE(widget, nullptr);
  const QPoint at = widget->viewport()->mapTo(widget, widget->visualItemRect(widget->item(1)).center());
  editor(css()).set_utf8_text("a 又改");
  services_.answer_message(Answer::no);
  services_.answer_message(Answer::no);
  driver_->double_click(list, at.x(), at.y());
  EXPECT_EQ(editor(css()).utf8_text(), "b 的样式");
  EXPECT_EQ(title(css()), "b.QeCSS");
  EXPECT_EQ(messages(), std::vector<std::string>{"当前文档“a.QeCSS”的代码已改动，尚未保存！要先保存吗？"});
}

// Every example shipped beside the program opens without a message; a
// design shows its components, a dialect document its text.
TEST_F(DialectDocument, EveryShippedExampleOpens) {
  const fs::path examples = run_dir_ / "例程";
  fs::copy(CORVANE_EXAMPLES_DIR, examples, fs::copy_options::recursive);
  fs::remove(examples / ".gitkeep");
  start();
  // The question before an editor's text is replaced is answered Yes.
  services_.on_request = [this](const ScriptedServices::Request& r) {
    if (r.kind == ScriptedServices::RequestKind::message_box && r.buttons == platform::Buttons::yes_no)
      services_.answer_message(Answer::yes);
  };
  const ComponentRef list = main(main_window::kExamplesList);
  const int count = get(list, Prop::item_count);
  std::vector<int> per_type(6, 0);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    const Text name = forms_->item_text(list, i);
    SCOPED_TRACE(utf8(name));
    const std::optional<int> type = example_document_type(name);
    ASSERT_TRUE(type);
    ++per_type[static_cast<size_t>(*type)];
    driver_->choose_menu(main(main_window::kNewItem));
    driver_->choose_item(list, i);
    std::vector<std::string> shown = messages();
    if (!shown.empty() && shown[0].rfind("当前文档", 0) == 0) shown.erase(shown.begin());
    EXPECT_TRUE(shown.empty()) << shown.front();
    if (*type == 0) {
      int components = 0;
      for (const auto& kind : state().design.components) components += static_cast<int>(kind.size());
      EXPECT_GT(components, 0);
      EXPECT_TRUE(visible(kDesignerWindowRef));
      EXPECT_GT(forms_->editor(main(main_window::kHtmlEditor))->length(), 0);
    } else {
      const Member& m = kMembers[*type - 1];
      EXPECT_GT(editor(m).length(), 0);
      EXPECT_EQ(title(m), utf8(name));
      EXPECT_EQ(state().current_dialect, m.dialect);
    }
  }
  for (int type = 0; type < 6; ++type) EXPECT_GT(per_type[static_cast<size_t>(type)], 0) << type;
}

// The first document of a run, started or opened, with no HTML page before
// it: the tab in front is its own (no page without a document beside it),
// every command of a code page is offered and acts on its editor.
struct FirstDocumentCase {
  const Member* member;
  bool opened;  // else started from the start page
  std::string name;
};
std::vector<FirstDocumentCase> first_document_cases() {
  std::vector<FirstDocumentCase> out;
  for (const Member& m : kMembers)
    for (bool opened : {false, true})
      out.push_back({&m, opened, std::string(m.type) + (opened ? "_opened" : "_started")});
  return out;
}

class FirstDocument : public DialectDocument, public ::testing::WithParamInterface<FirstDocumentCase> {};

TEST_P(FirstDocument, HasItsOwnTabAndEveryCommandOfACodePage) {
  const Member& m = *GetParam().member;
  start();
  if (GetParam().opened) {
    write_dialect_file("甲.dialect", "一二\r\n三");
    open(m, in_dir("甲.dialect"));
  } else {
    start_new(m, "甲");
    editor(m).set_utf8_text("一二\r\n三");
  }
  ASSERT_EQ(state().current_dialect, m.dialect);
  const ComponentRef tabs = main(main_window::kProjectTabs);
  for (int page = 0; page < 6; ++page) EXPECT_EQ(forms_->sub_page_hidden(tabs, page), page != m.page) << page;
  // Offered: 编辑, 查看, 编译, 转换, 退出转换 and the compile button of the
  // first toolbar; not: 运行 and the design views.
  const ComponentRef bar2 = main(main_window::kToolbar2);
  for (int button : {1, 2, 4, 8, 9}) EXPECT_EQ(forms_->toolbar_button_state(bar2, button), 0) << button;
  for (int button : {3, 5, 6, 7}) EXPECT_EQ(forms_->toolbar_button_state(bar2, button), 4) << button;
  EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 14), 0);
  // The menus act on this document's editor.
  driver_->choose_menu(main(main_window::kSelectAllItem));
  EXPECT_EQ(editor(m).selection_start(), 0);
  EXPECT_EQ(editor(m).selection_end(), editor(m).length());
  driver_->choose_menu(main(main_window::kSelectionPositionItem));
  EXPECT_EQ(messages(), std::vector<std::string>{"开始选择位置是： 0\r\n结束选择位置是： 8"});
  // An HTML page started afterwards brings its own tab.
  driver_->choose_menu(main(main_window::kNewItem));
  driver_->press(designer(designer_window::start_picture(1)), 5, 5);
  driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  EXPECT_FALSE(forms_->sub_page_hidden(tabs, 0));
  EXPECT_EQ(utf8(forms_->item_text(tabs, 0)), "无标题.QeHTML");
  EXPECT_FALSE(forms_->sub_page_hidden(tabs, m.page));
}

INSTANTIATE_TEST_SUITE_P(, FirstDocument, ::testing::ValuesIn(first_document_cases()), corvane::testing::ByName());

}  // namespace
}  // namespace corvane::app::testing
