// Saving, opening and leaving the HTML page on the running program.
#include <QApplication>
#include <QBuffer>
#include <QTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <regex>
#include <string>

#include "app/program_fixture.h"
#include "document_files/design_file.h"
#include "codegen/records.h"
#include "common/cipher.h"
#include "common/files.h"
#include "designer/code_sync.h"
#include "designer/component_menu.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "designer/preview_design.h"
#include "designer/tools.h"
#include "platform/controls/copy_layer.h"
#include "platform/editor/code_editor.h"
#include "documents/design_document.h"
#include "documents/document_file.h"
#include "support/named_cases.h"
#include "support/stored_designs.h"
#include "model/record_texts.h"
#include "ui/layout.h"

namespace corvane::app::testing {
using corvane::testing::items_of;
namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Prop;
using platform::ScriptedServices;

class DesignDocument : public ProgramTest {
 protected:
  platform::CodeEditor& editor() { return *forms_->editor(main(main_window::kHtmlEditor)); }

  ComponentRef place(ComponentKind kind, int left, int top) {
    designer::choose_tool(*forms_, kind);
    driver_->drag(designer(designer_window::kCanvas), left, top, left + 60, top + 24);
    return state().design.components_of(kind).back();
  }
  void choose(std::string_view item) { driver_->choose_menu(main(item)); }
  // The first save of a page with no file of its own: it asks for the
  // name, answered with 无标题.QeHTML in the run folder.
  void save_into_run_folder() {
    ASSERT_TRUE(documents::document_own_file(Dialect::html).empty());
    services_.answer_file(in_dir("无标题.QeHTML"));
    choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  }
  void open(const Text& path) {
    services_.answer_file(path);
    choose(main_window::file_menu_item(main_window::FileMenu::open, Dialect::html));
  }
  // The texts of the message boxes shown since the last call, in UTF-8.
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& r : services_.requests_of(ScriptedServices::RequestKind::message_box)) out.push_back(utf8(r.text));
    services_.clear_requests();
    return out;
  }
  std::string file(std::string_view utf8_name) { return read_file(native(utf8_name)).value_or("<missing>"); }
  std::string deciphered(std::string_view utf8_name) {
    return utf8(decipher_bytes(file(utf8_name)).value_or("<not enciphered>"));
  }
  int component_count() {
    int n = 0;
    for (const auto& list : state().design.components) n += static_cast<int>(list.size());
    return n;
  }
};

// The header with its window handles, which differ from run to run, masked.
std::string without_handles(const std::string& header) {
  return std::regex_replace(header, std::regex("句柄=[0-9]+"), "句柄=#");
}

// What a save keeps of the design, to compare before and after a reload.
struct Snapshot {
  std::vector<std::vector<DesignRecord>> records;
  std::vector<ComboItems> combo_items;
  std::vector<int> counters;
  std::vector<std::string> components;  // kind, tag, geometry, caption of each
  std::string page, interface_text, header;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(platform::Forms& f) {
  Snapshot s;
  const ProgramState& st = state();
  for (ComponentKind k : kAllComponentKinds) {
    s.records.push_back(st.design.records_of(k));
    s.counters.push_back(st.design.counter[kind_index(k)]);
    for (ComponentRef c : st.design.components_of(k)) {
      s.components.push_back(utf8(kind_word(k)) + std::to_string(f.get_int(c, Prop::tag)) + " " +
                             std::to_string(f.get_int(c, Prop::left)) + "," + std::to_string(f.get_int(c, Prop::top)) +
                             "," + std::to_string(f.get_int(c, Prop::width)) + "," +
                             std::to_string(f.get_int(c, Prop::height)) + " " + utf8(f.get_text(c, Prop::caption)));
    }
  }
  s.combo_items = st.design.combo_items;
  s.page = f.editor(main_control(f, main_window::kHtmlEditor))->utf8_text();
  const DesignHeaderText h = documents::build_design_header_text(f);
  s.interface_text = utf8(h.interface_text);
  s.header = without_handles(utf8(h.header));
  return s;
}

// A page opened as the first document of a run offers every command of the
// HTML page, the first toolbar's compile button among them, on its own tab.
TEST_F(DesignDocument, APageOpenedFirstOffersEveryCommandOnItsOwnTab) {
  start();
  open(*transcode_bytes(std::string(CORVANE_EXAMPLES_DIR) + "/报名表.QeHTML", "UTF-8", "GB2312"));
  ASSERT_GT(component_count(), 0);
  for (int b = 0; b <= 12; ++b) EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar2), b), 0) << b;
  EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 14), 0);
  const ComponentRef tabs = main(main_window::kProjectTabs);
  EXPECT_EQ(utf8(forms_->item_text(tabs, 0)), "报名表.QeHTML");
  for (int page = 0; page < 6; ++page) EXPECT_EQ(forms_->sub_page_hidden(tabs, page), page != 0) << page;
}

// Opening a design never changes the size of its page, whatever the screen
// and whatever was in front: the canvas, the grid's rows and a save keep the
// size of the window line (报名表: 600x500), for the first design of a run
// as for a later one, and the design view scrolls over the whole page.
struct FirstOpenCase {
  const char* name;
  int screen_width, screen_height;
  bool stylesheet_first;  // a stylesheet opened, and in front, before the design
};

class DesignOpenedFirst : public DesignDocument, public ::testing::WithParamInterface<FirstOpenCase> {};

TEST_P(DesignOpenedFirst, KeepsItsPageSize) {
  const FirstOpenCase& c = GetParam();
  for (const char* name : {"报名表.QeHTML", "报名表.JM"})
    fs::copy_file(fs::path(CORVANE_EXAMPLES_DIR) / name, native(name));
  if (c.stylesheet_first) fs::copy_file(fs::path(CORVANE_EXAMPLES_DIR) / "网站样式.QeCSS", native("网站样式.QeCSS"));
  services_.set_screen_size(c.screen_width, c.screen_height);
  start();
  if (c.stylesheet_first) {
    services_.answer_file(in_dir("网站样式.QeCSS"));
    choose(main_window::file_menu_item(main_window::FileMenu::open, Dialect::css));
  }
  const ComponentRef canvas = designer(designer_window::kCanvas);
  const ComponentRef grid = main(main_window::kPropertyGrid);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    open(in_dir("报名表.QeHTML"));
    QApplication::processEvents();
    EXPECT_EQ(get(canvas, Prop::width), 600);
    EXPECT_EQ(get(canvas, Prop::height), 500);
    std::string rows;
    for (int row = 0; row < 6; ++row)
      rows += utf8(forms_->grid_cell(grid, row, 0)) + "=" + utf8(forms_->grid_cell(grid, row, 1)) + " ";
    EXPECT_NE(rows.find("宽度=600 高度=500"), std::string::npos) << rows;
    // The design view's scroll bars reach the whole page.
    EXPECT_EQ(get(designer(designer_window::kVerticalScrollBar), Prop::maximum), 500);
    EXPECT_EQ(get(designer(designer_window::kHorizontalScrollBar), Prop::maximum), 600);
    choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
    EXPECT_NE(deciphered("报名表.QeHTML").find("宽度=600$qovtemr& 高度=500$qovtemr& 颜色"), std::string::npos);
  }
}

const FirstOpenCase kFirstOpenCases[] = {
    {"Screen1024x768", 1024, 768, false}, {"Screen1366x768", 1366, 768, false},  {"Screen1920x1080", 1920, 1080, false},
    {"Screen800x600", 800, 600, false},   {"AfterAStylesheet", 1366, 768, true},
};
INSTANTIATE_TEST_SUITE_P(, DesignOpenedFirst, ::testing::ValuesIn(kFirstOpenCases), corvane::testing::ByName());

TEST_F(DesignDocument, SavedPageOpensAgainAsItWas) {
  start_new_page();
  for (ComponentKind k : kAllComponentKinds) place(k, 10 + 5 * kind_index(k), 10 + 30 * kind_index(k));
  place(ComponentKind::label, 300, 10);  // 标签2
  ProgramState& s = state();
  const auto first = [&s](ComponentKind k) { return s.design.components_of(k).front(); };
  forms_->set_text(first(ComponentKind::edit_box), Prop::caption, gb("一\r\n按钮 二"));
  forms_->set_text(first(ComponentKind::text_box), Prop::caption, gb("你好\r\n世界"));
  // A renamed radio button, its record following as the property grid keeps it.
  forms_->set_text(first(ComponentKind::radio_button), Prop::caption, gb("窗口1男"));
  s.design.records_of(ComponentKind::radio_button).front().fields[6] = gb("窗口1男");
  forms_->set_grid_cell(first(ComponentKind::table), 0, 0, gb("2024-01-01"));
  s.design.combo_items[0] = items_of(gb("组合框1|红|绿|"));
  ui::set_page_title(*forms_, gb("我的页"));
  forms_->set_int(designer(designer_window::kCanvas), Prop::width, 900);
  designer::set_page_mode(*forms_, PageMode::english);
  editor().set_text(gb("<html>\r\n<body>我的页</body>\r\n</html>"));
  const Snapshot before = snapshot(*forms_);

  save_into_run_folder();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(documents::document_place(Dialect::html), dir() + "/" + gb("无标题"));
  const std::string plain = deciphered("无标题.QeHTML");
  EXPECT_NE(plain.find("窗口1男|qovtemr名称|"), std::string::npos);
  EXPECT_NE(plain.find("\r\nqovtemr|英文模式\r\n@#￥代码开始%&*\r\n<html>\r\n<body>我的页</body>\r\n</html>"),
            std::string::npos);
  EXPECT_EQ(utf8(file("无标题.JM")), before.interface_text);

  // A new page (the editor's question answered Yes), then the file again.
  driver_->choose_menu(main(main_window::kNewItem));
  services_.answer_message(Answer::yes);
  driver_->press(designer(designer_window::start_picture(1)), 5, 5);
  driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  EXPECT_EQ(component_count(), 0);
  EXPECT_TRUE(documents::document_place(Dialect::html).empty());
  designer::set_page_mode(*forms_, PageMode::chinese);
  s.event_marks = {{gb("按钮1"), 0, {}}};
  messages();

  open(in_dir("无标题.QeHTML"));
  EXPECT_TRUE(messages().empty());  // an empty page is replaced without asking
  EXPECT_EQ(snapshot(*forms_), before);
  EXPECT_EQ(documents::document_place(Dialect::html), dir() + "/" + gb("无标题"));
  EXPECT_EQ(forms_->item_text(main(main_window::kProjectTabs), 0), gb("无标题.QeHTML"));
  EXPECT_EQ(forms_->get_int(main(main_window::kEnglishModeBox), Prop::checked), 1);
  EXPECT_EQ(s.page_mode, PageMode::english);
  EXPECT_TRUE(s.event_marks.empty());
  EXPECT_EQ(s.selection.name, gb("开发窗口"));
  EXPECT_EQ(s.current_dialect, Dialect::html);
  // The opened page is where undo stops: both buttons grey, and undo keeps it.
  EXPECT_FALSE(editor().can_undo());
  EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 8), 4);
  EXPECT_EQ(forms_->toolbar_button_state(main(main_window::kToolbar1), 9), 4);
  editor().undo();
  EXPECT_EQ(snapshot(*forms_), before);
  // Numbering goes on after the highest number.
  const ComponentRef label = place(ComponentKind::label, 400, 300);
  EXPECT_EQ(forms_->get_int(label, Prop::tag), 3);
}

TEST_F(DesignDocument, SavesGoWhereTheDocumentBelongs) {
  start_new_page();
  place(ComponentKind::label, 10, 10);
  // A cancelled name choice writes nothing.
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{"你已经取消了保存文件！"});
  EXPECT_TRUE(documents::document_place(Dialect::html).empty());
  EXPECT_FALSE(fs::exists(native("无标题.QeHTML")));
  // The first save asks for the name, offering the tab's; the next ones do not.
  save_into_run_folder();
  const auto name_questions = [this] { return services_.requests_of(ScriptedServices::RequestKind::save_file); };
  ASSERT_EQ(name_questions().size(), 1u);
  EXPECT_EQ(utf8(name_questions()[0].file.file_name), "无标题.QeHTML");
  EXPECT_TRUE(services_.requests_of(ScriptedServices::RequestKind::folder).empty());
  EXPECT_EQ(file("无标题.JM"), "");  // no component with contents
  place(ComponentKind::button, 10, 60);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(name_questions().size(), 1u);
  EXPECT_NE(deciphered("无标题.QeHTML").find("按钮1|qovtemr名称|"), std::string::npos);
  messages();

  // Save as: the extension added; the page is that file from now on: its
  // tab, its place, nothing left unsaved; save writes to it.
  services_.answer_file(in_dir("副本"));
  choose(main_window::file_menu_item(main_window::FileMenu::save_as, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{"保存成功！"});
  EXPECT_NE(deciphered("副本.QeHTML").find("按钮1|qovtemr名称|"), std::string::npos);
  EXPECT_TRUE(fs::exists(native("副本.JM")));
  EXPECT_EQ(documents::document_place(Dialect::html), dir() + gb("/副本"));
  EXPECT_EQ(forms_->item_text(main(main_window::kProjectTabs), 0), gb("副本.QeHTML"));
  EXPECT_FALSE(documents::html_document_changed(*forms_));
  place(ComponentKind::button, 10, 120);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_NE(deciphered("副本.QeHTML").find("按钮2|qovtemr名称|"), std::string::npos);
  EXPECT_EQ(deciphered("无标题.QeHTML").find("按钮2|"), std::string::npos);
  EXPECT_FALSE(documents::html_document_changed(*forms_));
  EXPECT_TRUE(services_.requests_of(ScriptedServices::RequestKind::folder).empty());
  EXPECT_EQ(forms_->get_text(main(main_window::kSaveAsDialog), Prop::title), gb("请选择要保存的路劲"));
  choose(main_window::file_menu_item(main_window::FileMenu::save_as, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{"你已经取消了保存文件！"});

  // Choosing the HTML tab by hand keeps the document's name.
  documents::name_document(Dialect::html, gb("我的页.QeHTML"));
  forms_->set_sub_page_title(main(main_window::kProjectTabs), 0, gb("我的页.QeHTML"));
  driver_->choose_tab(main(main_window::kProjectTabs), 1);
  driver_->choose_tab(main(main_window::kProjectTabs), 0);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_TRUE(fs::exists(native("我的页.QeHTML")));
  EXPECT_TRUE(fs::exists(native("我的页.JM")));
}

// Files the page did not come from and was not saved to are replaced only
// when the user says so: a second new page saved under the first one's
// name, a save as onto another page. The page's own file is saved to
// without a question.
TEST_F(DesignDocument, ASecondNewPageNeverReplacesTheFirstWithoutAsking) {
  start_new_page();
  place(ComponentKind::label, 10, 10);
  save_into_run_folder();
  const std::string first = file("无标题.QeHTML"), first_interface = file("无标题.JM");
  ASSERT_NE(deciphered("无标题.QeHTML").find("标签1|"), std::string::npos);
  // A second new page.
  driver_->choose_menu(main(main_window::kNewItem));
  driver_->press(designer(designer_window::start_picture(1)), 5, 5);
  driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  place(ComponentKind::button, 10, 10);
  EXPECT_TRUE(messages().empty());
  const auto question = [this](std::string_view utf8_name) {
    const std::string folder = utf8(dir()) + "/";
    return "下列文件已经存在，它们不是当前文档打开或保存过的文件：\r\n“" + folder + std::string(utf8_name) +
           ".QeHTML”\r\n“" + folder + std::string(utf8_name) + ".JM”\r\n要用当前文档替换它们吗？选“否”则什么也不保存。";
  };
  // Its first save asks for a name; the first page's name is refused on No.
  services_.answer_file(in_dir("无标题.QeHTML"));
  services_.answer_message(Answer::no);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{question("无标题")});
  EXPECT_EQ(file("无标题.QeHTML"), first);
  EXPECT_EQ(file("无标题.JM"), first_interface);
  EXPECT_TRUE(documents::document_own_file(Dialect::html).empty());
  EXPECT_TRUE(documents::html_document_changed(*forms_));
  // Saved under a name of its own, it saves there from then on, asking nothing.
  services_.answer_file(in_dir("第二页"));
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_TRUE(messages().empty());
  EXPECT_NE(deciphered("第二页.QeHTML").find("按钮1|"), std::string::npos);
  place(ComponentKind::button, 10, 60);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_TRUE(messages().empty());
  EXPECT_NE(deciphered("第二页.QeHTML").find("按钮2|"), std::string::npos);
  EXPECT_EQ(file("无标题.QeHTML"), first);
  // Save as onto the first page asks too; Yes replaces it.
  services_.answer_file(in_dir("无标题"));
  services_.answer_message(Answer::yes);
  choose(main_window::file_menu_item(main_window::FileMenu::save_as, Dialect::html));
  EXPECT_EQ(messages(), (std::vector<std::string>{question("无标题"), "保存成功！"}));
  EXPECT_NE(deciphered("无标题.QeHTML").find("按钮2|"), std::string::npos);
  // An opened page saves into its file, also after a save as of its own name.
  open(in_dir("第二页.QeHTML"));
  place(ComponentKind::label, 200, 10);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  services_.answer_file(in_dir("第二页.QeHTML"));
  choose(main_window::file_menu_item(main_window::FileMenu::save_as, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{"保存成功！"});
  EXPECT_NE(deciphered("第二页.QeHTML").find("标签1|"), std::string::npos);
}

// Save as saves under the name as typed, quotes and blanks and all, or
// under none: a path that names no file (no name after its last "/", "."
// or "..") is refused with a message, the dialog shows again, and a cancel
// there leaves nothing written.
TEST_F(DesignDocument, SaveAsSavesUnderTheNameTypedOrRefusesIt) {
  start_new_page();
  place(ComponentKind::button, 10, 10);
  const auto listing = [this] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(native(""))) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> before = listing();
  for (const char* typed : {"", "新/", ".", ".."}) {
    SCOPED_TRACE(typed);
    services_.answer_file(in_dir(typed));
    choose(main_window::file_menu_item(main_window::FileMenu::save_as, Dialect::html));
    const std::vector<std::string> said = messages();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].rfind("这个路径没有文件名：" + utf8(in_dir(typed)) + "\r\n", 0), 0u) << said[0];
    EXPECT_EQ(said[1], "你已经取消了保存文件！");
    EXPECT_EQ(listing(), before);
  }
  EXPECT_TRUE(documents::html_document_changed(*forms_));

  // Refused first, then a name with quotes and blanks: that name it is.
  services_.answer_file(in_dir(""));
  services_.answer_file(in_dir("my \"odd\" name"));
  choose(main_window::file_menu_item(main_window::FileMenu::save_as, Dialect::html));
  const std::vector<std::string> said = messages();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[1], "保存成功！");
  EXPECT_NE(deciphered("my \"odd\" name.QeHTML").find("按钮1|"), std::string::npos);
  EXPECT_TRUE(fs::exists(native("my \"odd\" name.JM")));
  EXPECT_FALSE(fs::exists(native("odd.QeHTML")));
  EXPECT_EQ(forms_->item_text(main(main_window::kProjectTabs), 0), gb("my \"odd\" name.QeHTML"));
  EXPECT_FALSE(documents::html_document_changed(*forms_));
}

TEST_F(DesignDocument, TextThatGb2312CannotHoldIsNeverSavedEmpty) {
  start_new_page();
  const ComponentRef edit = place(ComponentKind::edit_box, 10, 10);
  save_into_run_folder();
  const std::string saved = file("无标题.QeHTML");
  messages();

  editor().set_utf8_text("<p>\xF0\x9F\x98\x80</p>");  // U+1F600
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{"文件未保存：代码编辑框中有无法以GB2312保存的字符，详见信息栏。"});
  EXPECT_NE(utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption)).find("U+1F600"),
            std::string::npos);
  EXPECT_EQ(file("无标题.QeHTML"), saved);

  // The same character typed into an edit box on the page.
  editor().set_text(gb("<p>"));
  auto* box = qobject_cast<QPlainTextEdit*>(forms_->focus_widget(edit));
  ASSERT_NE(box, nullptr);
  box->setPlainText(QString::fromUtf8("\xF0\x9F\x98\x80"));
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{"文件未保存：编辑框1的文字中有无法以GB2312保存的字符。"});
  EXPECT_EQ(file("无标题.QeHTML"), saved);
}

// Opening the same design again and again keeps the program's memory where
// it was: nothing of the controls a reopen replaces (their widgets, the
// pictures the style drew for them) stays behind.
TEST_F(DesignDocument, ReopeningADesignKeepsNothingOfTheOldOne) {
  start_new_page();
  // Enough components that a few bytes kept for each stand well above what
  // the web engine and the allocator keep of their own on a loaded machine.
  for (int round = 0; round < 60; ++round)
    for (ComponentKind k : kAllComponentKinds) place(k, 10 + 5 * kind_index(k) + round, 10 + 30 * kind_index(k));
  const int components = component_count();
  save_into_run_folder();
  messages();
  const auto reopen = [&] {
    services_.answer_message(Answer::yes);  // should the open ask to replace the page
    open(in_dir("无标题.QeHTML"));
    // The old design is deleted while the program is idle, a part at a time.
    for (int turn = 0; turn < 1000 && platform::retired_widget_count() > 0; ++turn)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_EQ(platform::retired_widget_count(), 0u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(component_count(), components);
    EXPECT_TRUE(messages().empty());
  };
  for (int i = 0; i < 5; ++i) reopen();
  const qsizetype widgets = QApplication::allWidgets().size();
  const size_t heap = mallinfo2().uordblks;
  constexpr int kOpens = 10;
  for (int i = 0; i < kOpens; ++i) reopen();
  EXPECT_EQ(QApplication::allWidgets().size(), widgets);
  // What was kept came to about 100 bytes a component an open; the little
  // that is left (a few KB an open, whatever the count) is the web engine's
  // and the allocator's own.
  const size_t now = mallinfo2().uordblks;
  const size_t grown = now > heap ? now - heap : 0;
  EXPECT_LT(grown, static_cast<size_t>(kOpens * components * 40)) << grown << " bytes in " << kOpens << " opens";
}

TEST_F(DesignDocument, BrokenFilesAreRefusedAndChangeNothing) {
  start_new_page();
  place(ComponentKind::label, 10, 10);
  editor().set_text(gb("<p>原来的</p>"));
  save_into_run_folder();
  const Text path = documents::document_place(Dialect::html);
  { std::ofstream(native("坏.QeHTML"), std::ios::binary) << "not a design file, only text."; }
  {
    std::ofstream out(native("截断.QeHTML"), std::ios::binary);
    const std::string good = file("无标题.QeHTML");
    out << good.substr(0, good.size() - 8);
  }
  fs::create_directories(native("目录.QeHTML"));
  { std::ofstream(native("巨大.QeHTML"), std::ios::binary) << "x"; }
  fs::resize_file(native("巨大.QeHTML"), kMaxReadBytes + 1);  // sparse: no disk used
  // A file that cannot be read says why.
  const struct {
    const char* name;
    const char* why;  // nullptr: refused for what it holds
  } cases[] = {{"坏.QeHTML", nullptr},
               {"截断.QeHTML", nullptr},
               {"目录.QeHTML", "不是普通文件"},
               {"没有.QeHTML", "文件不存在"},
               {"巨大.QeHTML", "文件大于 64 MB，超过程序能读入的上限"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages();
    open(in_dir(c.name));
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("文件未打开"), std::string::npos);
    if (c.why) {
      EXPECT_EQ(shown[0], std::string("文件无法读取（") + c.why + "）。文件未打开。");
    }
    EXPECT_EQ(component_count(), 1);
    EXPECT_EQ(utf8(*editor().text()), "<p>原来的</p>");
    EXPECT_EQ(documents::document_place(Dialect::html), path);
  }
}

// A save that fails for either file (a full disk under the interface file,
// a rename refused under the design file, also on a file system without
// hard links) leaves both old files as they were, and one message names
// each file, why it was not saved and what is on disk of it. Where the old
// design file could be kept neither by a link nor by a copy, the message
// says that it holds the new design.
TEST_F(DesignDocument, AFailedSaveLeavesThePairAsItWasOrSaysWhatIsOnDisk) {
  start_new_page();
  place(ComponentKind::edit_box, 10, 10);
  forms_->set_text(state().design.components_of(ComponentKind::edit_box).front(), Prop::caption, gb("旧的"));
  save_into_run_folder();
  const std::string old_design = file("无标题.QeHTML"), old_interface = file("无标题.JM");
  ASSERT_NE(old_interface.find(gb("旧的")), std::string::npos);
  forms_->set_text(state().design.components_of(ComponentKind::edit_box).front(), Prop::caption, gb("新的"));
  editor().set_text(gb("<p>新的</p>"));
  struct Fault {
    WriteStep step;
    int spared;
  };
  struct Case {
    std::vector<Fault> faults;
    const char* reason_of_design;
    const char* reason_of_interface;
    bool design_new = false;
  };
  const Fault no_links{WriteStep::link, 0};
  const Case cases[] = {
      {{{WriteStep::short_write, 1}}, "另一个文件未能保存，这个文件保持原样", "磁盘已满，文件保持原样"},
      {{{WriteStep::rename, 0}}, "没有写入权限，文件保持原样", "另一个文件未能保存，这个文件保持原样"},
      {{{WriteStep::rename, 1}}, "另一个文件未能保存，这个文件保持原样", "没有写入权限，文件保持原样"},
      {{no_links, {WriteStep::rename, 1}}, "另一个文件未能保存，这个文件保持原样", "没有写入权限，文件保持原样"},
      {{no_links, {WriteStep::create, 2}, {WriteStep::rename, 1}},
       "另一个文件未能保存，这个文件已写入新的内容，未能恢复原样",
       "没有写入权限，文件保持原样",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason_of_design);
    ASSERT_TRUE(write_file_atomic(native("无标题.QeHTML"), old_design));
    messages();
    for (const Fault& fault : c.faults) inject_write_fault(fault.step, fault.spared);
    choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
    inject_write_fault(std::nullopt);
    EXPECT_EQ(file("无标题.QeHTML") == old_design, !c.design_new);
    EXPECT_NE(deciphered("无标题.QeHTML").find("<p>新的</p>"), c.design_new ? std::string::npos : 0);
    EXPECT_EQ(file("无标题.JM"), old_interface);
    const std::string folder = utf8(dir()) + "/";
    EXPECT_EQ(messages(), std::vector<std::string>{"保存 .Qehtml文件失败！（" + folder + "无标题.QeHTML：" +
                                                   c.reason_of_design + "）\r\n保存 .jm文件失败！（" + folder +
                                                   "无标题.JM：" + c.reason_of_interface + "）"});
    EXPECT_TRUE(documents::html_document_changed(*forms_));
  }
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_NE(file("无标题.JM").find(gb("新的")), std::string::npos);
  EXPECT_TRUE(messages().empty());
}

// A save of the pair keeps what each file is: 0600 files stay 0600, a
// design file that is a link is written through to the file it names, a
// read-only design file refuses the save, both files as they were, with a
// message that says so; a new pair whose folder went writes nothing and
// says so.
TEST_F(DesignDocument, SavesKeepTheFilesPermissionsAndLinksAndRefuseReadOnlyFiles) {
  start_new_page();
  place(ComponentKind::label, 10, 10);
  save_into_run_folder();
  for (const char* name : {"无标题.QeHTML", "无标题.JM"}) ASSERT_EQ(::chmod(native(name).c_str(), 0600), 0);
  place(ComponentKind::button, 10, 60);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  for (const char* name : {"无标题.QeHTML", "无标题.JM"}) {
    EXPECT_EQ(fs::status(native(name)).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
  }
  EXPECT_NE(deciphered("无标题.QeHTML").find("按钮1|"), std::string::npos);

  fs::create_directory(native("实"));
  fs::rename(native("无标题.QeHTML"), native("实/页.QeHTML"));
  fs::create_symlink("实/页.QeHTML", native("无标题.QeHTML"));
  place(ComponentKind::label, 10, 110);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_TRUE(fs::is_symlink(native("无标题.QeHTML")));
  EXPECT_NE(deciphered("实/页.QeHTML").find("标签2|"), std::string::npos);
  EXPECT_TRUE(messages().empty());

  const std::string design = file("实/页.QeHTML"), interface = file("无标题.JM");
  fs::permissions(native("实/页.QeHTML"), fs::perms::owner_read);
  place(ComponentKind::label, 10, 160);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(file("实/页.QeHTML"), design);
  EXPECT_EQ(file("无标题.JM"), interface);
  const std::string folder = utf8(dir()) + "/";
  EXPECT_EQ(messages(), std::vector<std::string>{"保存 .Qehtml文件失败！（" + folder +
                                                 "无标题.QeHTML：文件是只读的，文件保持原样）\r\n保存 .jm文件失败！（" +
                                                 folder + "无标题.JM：另一个文件未能保存，这个文件保持原样）"});
  EXPECT_TRUE(documents::html_document_changed(*forms_));

  // Saved as a new pair into a folder that is gone: nothing on disk.
  services_.answer_file(in_dir("没有/新.QeHTML"));
  choose(main_window::file_menu_item(main_window::FileMenu::save_as, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{"保存失败！（" + folder +
                                                 "没有/新.QeHTML：文件夹不存在，文件没有写出）\r\n"
                                                 "写出界面失败！（" +
                                                 folder + "没有/新.JM：另一个文件未能保存，这个文件没有写出）"});
}

// A design whose tables hold more cells than a design may load, and one
// with two components of one number, are refused with a message; the open
// design stays.
TEST_F(DesignDocument, TooManyCellsAndTwiceTheSameNumberAreRefused) {
  start_new_page();
  place(ComponentKind::label, 10, 10);
  editor().set_text(gb("<p>原来的</p>"));
  const auto table_line = [](int number) {
    return gb("表格") + std::to_string(number) +
           gb("|qovtemr名称|$qovtemr& 句柄=1$qovtemr& 左边=5$qovtemr& 上边=6$qovtemr& 宽度=300$qovtemr& 高度=40"
              "$qovtemr& 行高=20$qovtemr& 列宽=30$qovtemr& 行数=500$qovtemr& 列数=500$qovtemr& 边框=1$qovtemr& 间距=1"
              "$qovtemr& 距离=1$qovtemr& 边框颜色=#0$qovtemr& 左上颜色=#0$qovtemr& 右下颜色=#0$qovtemr& 背景颜色=#0\r\n");
  };
  const Text window =
      gb("窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480"
         "$qovtemr& 颜色=#FF0000255$qovtemr& 背景图地址=$qovtemr& 窗口标题=大\r\nqovtemr|中文模式\r\n");
  ASSERT_TRUE(
      write_file_atomic(native("大表.QeHTML"), *design_file_bytes(table_line(1) + table_line(2) + window, gb("<p>"))));
  ASSERT_TRUE(
      write_file_atomic(native("同号.QeHTML"), *design_file_bytes(table_line(3) + table_line(3) + window, gb("<p>"))));
  struct Case {
    const char* file;
    const char* says;
  };
  for (const Case& c : {Case{"大表.QeHTML", "250000"}, Case{"同号.QeHTML", "表格3"}}) {
    SCOPED_TRACE(c.file);
    messages();
    open(in_dir(c.file));
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(c.says), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("文件未打开"), std::string::npos);
    EXPECT_EQ(component_count(), 1);
    EXPECT_EQ(utf8(*editor().text()), "<p>原来的</p>");
  }
}

TEST_F(DesignDocument, HandWrittenFileIsHeldToSaneValues) {
  start();
  // A picture path that names a device, one that does not decode, and a
  // table far too large.
  const auto write_design = [&](std::string_view name, std::string_view picture) {
    const Text header = gb("表格7|qovtemr名称|$qovtemr& 句柄=1$qovtemr& 左边=5$qovtemr& 上边=6$qovtemr& 宽度=99999999"
                           "$qovtemr& 高度=40$qovtemr& 行高=20$qovtemr& 列宽=30$qovtemr& 行数=100000000$qovtemr& 列数=2"
                           "$qovtemr& 边框=1$qovtemr& 间距=1$qovtemr& 距离=1$qovtemr& 边框颜色=#0$qovtemr& 左上颜色=#0"
                           "$qovtemr& 右下颜色=#0$qovtemr& 背景颜色=#0\r\n"
                           "窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480"
                           "$qovtemr& 颜色=#FF0000255$qovtemr& 背景图地址=") +
                        Text(picture) + gb("$qovtemr& 窗口标题=手写\r\nqovtemr|中文模式\r\n");
    ASSERT_TRUE(write_file_atomic(native(name), *design_file_bytes(header, gb("<p>"))));
  };
  { std::ofstream(native("坏图.jpg"), std::ios::binary) << "not a picture"; }
  {
    // One pixel that declares itself 60000 x 60000.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixel.save(&buffer, "PNG");
    std::string bytes = png.toStdString();
    const auto put_u32 = [&](size_t at, uint32_t v) {
      for (int k = 0; k < 4; ++k) bytes[at + static_cast<size_t>(k)] = static_cast<char>(v >> (24 - 8 * k));
    };
    put_u32(16, 60000);
    put_u32(20, 60000);
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : std::string_view(bytes).substr(12, 17)) {
      crc ^= static_cast<unsigned char>(ch);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put_u32(29, ~crc);
    std::ofstream(native("巨图.png"), std::ios::binary) << bytes;
  }
  const Text pictures[] = {Text("/dev/zero"), *transcode_bytes(native("坏图.jpg").string(), "UTF-8", "GB2312"),
                           *transcode_bytes(native("巨图.png").string(), "UTF-8", "GB2312")};
  write_design("设备.QeHTML", pictures[0]);
  write_design("坏图.QeHTML", pictures[1]);
  write_design("巨图.QeHTML", pictures[2]);
  int n = 0;
  for (const char* name : {"设备.QeHTML", "坏图.QeHTML", "巨图.QeHTML"}) {
    SCOPED_TRACE(name);
    const Text& picture = pictures[n++];
    services_.answer_message(Answer::yes);  // the second replaces the first's page source
    open(in_dir(name));
    // The picture the designer cannot show is named, as the grid's picture
    // row names it; the page keeps its path.
    EXPECT_EQ(utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption)),
              "设计窗口无法显示图片文件：" + utf8(picture) + "，网页仍使用这个路径。");
    EXPECT_EQ(state().page_background_picture_path, picture);
    ASSERT_EQ(component_count(), 1);
    const ComponentRef table = state().design.components_of(ComponentKind::table).front();
    EXPECT_EQ(get(table, Prop::width), kMaxExtent);
    EXPECT_EQ(get(table, Prop::row_count), kMaxTableRows);
    EXPECT_EQ(get(table, Prop::tag), 7);
    EXPECT_EQ(state().design.counter[kind_index(ComponentKind::table)], 7);
    const ComponentRef canvas = designer(designer_window::kCanvas);
    EXPECT_FALSE(forms_->has_picture(canvas));
    EXPECT_EQ(get(canvas, Prop::back_colour), 255);
    EXPECT_EQ(state().page_background_colour, (PageColour{gb("#FF0000"), 255, true}));
    EXPECT_EQ(utf8(forms_->get_text(kDesignerWindowRef, Prop::caption)), "手写");
    EXPECT_EQ(utf8(*editor().text()), "<p>");
  }
}

// What the information pane says of a design goes with it: after another
// design is opened, or a new page started, it no longer stands there; what
// was said of no design stays.
TEST_F(DesignDocument, TheInformationOfADesignGoesWithIt) {
  start();
  for (const char* name : {"报名表.QeHTML", "报名表.JM"})
    fs::copy_file(fs::path(CORVANE_EXAMPLES_DIR) / name, native(name));
  const Text header =
      gb("窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480"
         "$qovtemr& 颜色=#FF0000255$qovtemr& 背景图地址=/dev/zero$qovtemr& 窗口标题=无图\r\n"
         "qovtemr|中文模式\r\n");
  ASSERT_TRUE(write_file_atomic(native("无图.QeHTML"), *design_file_bytes(header, gb("<p>"))));
  const ComponentRef pane = main(main_window::kInformationBox);
  const std::string said = "设计窗口无法显示图片文件：/dev/zero，网页仍使用这个路径。";
  for (const bool new_page : {false, true}) {
    SCOPED_TRACE(new_page ? "a new page" : "another design");
    services_.answer_message(Answer::yes);
    open(in_dir("无图.QeHTML"));
    ASSERT_EQ(utf8(forms_->get_text(pane, Prop::caption)), said);
    services_.answer_message(Answer::yes);
    if (new_page) {
      choose(main_window::kNewItem);
      driver_->press(designer(designer_window::start_picture(1)), 5, 5);
      driver_->release(designer(designer_window::start_picture(1)), 5, 5);
    } else {
      open(in_dir("报名表.QeHTML"));
    }
    EXPECT_EQ(utf8(forms_->get_text(pane, Prop::caption)), "");
  }
  // A command's answer written over it stays through the next open.
  services_.answer_message(Answer::yes);
  open(in_dir("无图.QeHTML"));
  driver_->click_toolbar(main(main_window::kToolbar2), 10);  // 预览, before any compile
  const std::string answer = utf8(forms_->get_text(pane, Prop::caption));
  ASSERT_NE(answer.find("还没有编译过网页"), std::string::npos) << answer;
  services_.answer_message(Answer::yes);
  open(in_dir("报名表.QeHTML"));
  EXPECT_EQ(utf8(forms_->get_text(pane, Prop::caption)), answer);
}

// The processor time this thread has taken, in seconds: a busy machine
// slows the clock on the wall, not this.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A design whose edit box and text box each hold one long line (a run of
// letters with no place to break it, words before such a run) opens, is
// painted and gets the boxes' real widgets in time of the text's length:
// well under a second for 256 KB a box. The boxes keep their whole text.
TEST_F(DesignDocument, ALongLineInABoxOpensInTimeOfItsLength) {
  start_new_page();
  place(ComponentKind::edit_box, 10, 10);
  place(ComponentKind::text_box, 10, 60);
  // A kind's box in the design open now.
  const auto box = [](ComponentKind kind) { return state().design.components_of(kind).front(); };
  const ComponentKind kinds[] = {ComponentKind::edit_box, ComponentKind::text_box};
  for (const size_t kb : {64, 256}) {
    SCOPED_TRACE(kb);
    // Letters alone; words, then letters.
    Text letters, words;
    while (letters.size() < kb * 1024) letters += "a";
    while (words.size() < kb * 512) words += gb("ab 中文 ");
    words += letters.substr(0, kb * 512);
    forms_->set_text(box(ComponentKind::edit_box), Prop::caption, letters);
    forms_->set_text(box(ComponentKind::text_box), Prop::caption, words);
    if (kb == 64) {
      save_into_run_folder();
    } else {
      choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
    }
    ASSERT_TRUE(messages().empty());
    const ComponentRef before = box(ComponentKind::edit_box);
    services_.answer_message(Answer::yes);  // the page source is replaced
    const double start = thread_seconds();
    open(in_dir("无标题.QeHTML"));
    ASSERT_NE(box(ComponentKind::edit_box), before);
    // Painted as the user sees them; the real widgets take over when the
    // pointer reaches them, and are painted in turn.
    for (const ComponentKind k : kinds) {
      ASSERT_TRUE(forms_->widget(box(k))->isVisible());
      forms_->widget(box(k))->grab();
    }
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    driver_->move(designer(designer_window::kCanvas), 2, 2);
    for (const ComponentKind k : kinds) {
      driver_->move(box(k), 5, 5);
      ASSERT_NE(forms_->widget(box(k))->findChild<QPlainTextEdit*>(), nullptr);
      forms_->widget(box(k))->grab();
    }
    const double seconds = thread_seconds() - start;
    // Laid out word by word, 64 KB took 5 seconds, 256 KB minutes.
    ASSERT_LT(seconds, kb == 64 ? 0.5 : 1.0);
    EXPECT_TRUE(forms_->get_text(box(ComponentKind::edit_box), Prop::caption) == letters);
    EXPECT_TRUE(forms_->get_text(box(ComponentKind::text_box), Prop::caption) == words);
  }
}

// A PNG of width x height one-bit grey pixels, all black: small on disk
// (stored deflate blocks of its rows), large once decoded.
std::string large_png(uint32_t width, uint32_t height) {
  const auto u32 = [](uint32_t v) {
    std::string b(4, '\0');
    for (int k = 0; k < 4; ++k) b[static_cast<size_t>(k)] = static_cast<char>(v >> (24 - 8 * k));
    return b;
  };
  const auto crc32 = [](std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
      crc ^= static_cast<unsigned char>(ch);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
  };
  const auto chunk = [&](std::string_view type, const std::string& data) {
    const std::string typed = std::string(type) + data;
    return u32(static_cast<uint32_t>(data.size())) + typed + u32(crc32(typed));
  };
  // Each row: filter byte 0, then width / 8 bytes (rounded up) of zero bits.
  const size_t row = 1 + (width + 7) / 8;
  const size_t raw = row * height;
  std::string deflated = "\x78\x01";
  for (size_t done = 0; done < raw;) {
    const size_t n = std::min<size_t>(65535, raw - done);
    done += n;
    deflated += static_cast<char>(done == raw ? 1 : 0);
    deflated += static_cast<char>(n & 0xFF);
    deflated += static_cast<char>(n >> 8);
    deflated += static_cast<char>(~n & 0xFF);
    deflated += static_cast<char>((~n >> 8) & 0xFF);
    deflated.append(n, '\0');
  }
  // Adler-32 of zero bytes: a stays 1, b adds 1 per byte.
  const uint32_t b = static_cast<uint32_t>(raw % 65521);
  deflated += u32((b << 16) | 1u);
  std::string header = u32(width) + u32(height);
  header += std::string("\x01\x00\x00\x00\x00", 5);  // one bit grey, no interlace
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", deflated) + chunk("IEND", "");
}

// The largest resident size the process reached since the last reset, in KB.
long peak_rss_kb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}
long rss_kb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}
// Starts counting the peak afresh from the present size.
bool reset_peak_rss() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); }

// A design whose background picture is 8000 x 8000 opens: the picture is
// shown or refused with a word, and the open takes no more memory than a
// fraction of what the picture would take painted whole.
TEST_F(DesignDocument, AVeryLargeBackgroundPictureOpensInBoundedMemory) {
  start();
  { std::ofstream(native("大图.png"), std::ios::binary) << large_png(8000, 8000); }
  const Text picture = *transcode_bytes(native("大图.png").string(), "UTF-8", "GB2312");
  const Text header = gb("表格1|qovtemr名称|$qovtemr& 句柄=1$qovtemr& 左边=5$qovtemr& 上边=6$qovtemr& 宽度=300"
                         "$qovtemr& 高度=40$qovtemr& 行高=20$qovtemr& 列宽=30$qovtemr& 行数=2$qovtemr& 列数=2"
                         "$qovtemr& 边框=1$qovtemr& 间距=1$qovtemr& 距离=1$qovtemr& 边框颜色=#0$qovtemr& 左上颜色=#0"
                         "$qovtemr& 右下颜色=#0$qovtemr& 背景颜色=#0\r\n"
                         "窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480"
                         "$qovtemr& 颜色=#FF0000255$qovtemr& 背景图地址=") +
                      picture + gb("$qovtemr& 窗口标题=大图\r\nqovtemr|中文模式\r\n");
  ASSERT_TRUE(write_file_atomic(native("大图.QeHTML"), *design_file_bytes(header, gb("<p>"))));
  ASSERT_TRUE(reset_peak_rss());
  const long before = rss_kb();
  open(in_dir("大图.QeHTML"));
  // Painted as the user sees it.
  QCoreApplication::processEvents();
  const QPixmap painted = forms_->widget(designer(designer_window::kCanvas))->grab();
  EXPECT_FALSE(painted.isNull());
  const long grown_mb = (peak_rss_kb() - before) / 1024;
  // The design opens; the picture is shown, or the information pane says
  // the designer cannot show it (the page keeps its path either way).
  ASSERT_EQ(component_count(), 1);
  EXPECT_EQ(state().page_background_picture_path, picture);
  if (!forms_->has_picture(designer(designer_window::kCanvas))) {
    EXPECT_EQ(utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption)),
              "设计窗口无法显示图片文件：" + utf8(picture) + "，网页仍使用这个路径。");
  }
  // Decoded, the picture is 8 MB; converted whole for painting, 256 MB.
  EXPECT_LT(grown_mb, 100) << grown_mb << " MB";
}

// A design at the cell limit (four tables of 250 x 250 cells, each holding
// a few characters) opens taking memory of a small multiple of its files'
// size.
TEST_F(DesignDocument, ADesignAtTheCellLimitOpensInMemoryOfItsOwnSize) {
  start();
  constexpr int kSide = 250;
  Text header;
  std::string interface_text;
  for (int t = 1; t <= 4; ++t) {
    header += gb("表格") + std::to_string(t) +
              gb("|qovtemr名称|$qovtemr& 句柄=1$qovtemr& 左边=5$qovtemr& 上边=6$qovtemr& 宽度=300$qovtemr& 高度=40"
                 "$qovtemr& 行高=20$qovtemr& 列宽=30$qovtemr& 行数=250$qovtemr& 列数=250$qovtemr& 边框=1"
                 "$qovtemr& 间距=1$qovtemr& 距离=1$qovtemr& 边框颜色=#0$qovtemr& 左上颜色=#0$qovtemr& 右下颜色=#0"
                 "$qovtemr& 背景颜色=#0\r\n");
  }
  header +=
      gb("窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480"
         "$qovtemr& 颜色=#FF0000255$qovtemr& 背景图地址=$qovtemr& 窗口标题=满\r\nqovtemr|中文模式\r\n");
  // The interface file: a block of rows (cells between "-") per table.
  for (int t = 1; t <= 4; ++t) {
    const Text name = gb("表格") + std::to_string(t);
    interface_text += name + content_start_marker();
    for (int r = 0; r < kSide; ++r) {
      for (int c = 0; c < kSide; ++c) interface_text += (c ? "-" : "") + gb("格") + std::to_string(r * kSide + c);
      interface_text += "\r\n";
    }
    interface_text += name + content_end_marker() + "\r\n";
  }
  ASSERT_TRUE(write_file_atomic(native("满.QeHTML"), *design_file_bytes(header, gb("<p>"))));
  ASSERT_TRUE(write_file_atomic(native("满.JM"), interface_text));
  const long files_kb = static_cast<long>((fs::file_size(native("满.QeHTML")) + fs::file_size(native("满.JM"))) / 1024);

  ASSERT_TRUE(reset_peak_rss());
  const long before = rss_kb();
  open(in_dir("满.QeHTML"));
  QCoreApplication::processEvents();
  const long grown_kb = peak_rss_kb() - before;
  ASSERT_EQ(component_count(), 4);
  const ComponentRef last = state().design.components_of(ComponentKind::table).back();
  EXPECT_EQ(utf8(forms_->grid_cell(last, kSide - 1, kSide - 1)), "格" + std::to_string(kSide * kSide - 1));
  // About 8 times: the files read, the cells parsed, the grids' texts (two
  // bytes a character) and what the toolkit keeps for four shown tables. A
  // toolkit item per cell came to over 40 times.
  EXPECT_LT(grown_kb, 10 * files_kb) << grown_kb << " KB for " << files_kb << " KB of files";
}

// The question before unsaved work is left, for every way of leaving.
enum class Way { quit, close, new_page, open_other };
struct LeavingCase {
  const char* name;
  Way way;
  std::optional<Answer> answer;  // nothing: nothing changed, nothing asked
  bool went_on;
  bool saved;
};

class DesignDocumentLeaving : public DesignDocument, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(DesignDocumentLeaving, UnsavedWorkAsksFirst) {
  const LeavingCase& c = GetParam();
  start_new_page();
  place(ComponentKind::label, 10, 10);
  save_into_run_folder();
  fs::copy_file(native("无标题.QeHTML"), native("其他.QeHTML"));
  fs::copy_file(native("无标题.JM"), native("其他.JM"));
  if (c.answer) place(ComponentKind::button, 10, 60);
  messages();
  if (c.answer) services_.answer_message(*c.answer);
  switch (c.way) {
    case Way::quit: choose(main_window::kExitItem); break;
    case Way::close: driver_->request_close(WindowId::main); break;
    case Way::new_page:  // the question comes with the HTML picture, not with "新建"
      choose(main_window::kNewItem);
      driver_->press(designer(designer_window::start_picture(1)), 5, 5);
      driver_->release(designer(designer_window::start_picture(1)), 5, 5);
      break;
    case Way::open_other:
      services_.answer_file(in_dir("其他.QeHTML"));
      choose(main_window::file_menu_item(main_window::FileMenu::open, Dialect::html));
      break;
  }
  const std::vector<std::string> shown = messages();
  ASSERT_EQ(shown.size(), c.answer ? 1u : 0u);
  if (c.answer) {
    EXPECT_EQ(shown[0], "当前网页“无标题.QeHTML”的设计或代码已改动，尚未保存！要先保存吗？");
  }
  bool went_on = false;
  switch (c.way) {
    case Way::quit:
    case Way::close: went_on = !forms_->window_loaded(WindowId::main); break;
    case Way::new_page: went_on = state().design.components_of(ComponentKind::label).empty(); break;
    case Way::open_other: went_on = documents::document_place(Dialect::html) == dir() + "/" + gb("其他"); break;
  }
  EXPECT_EQ(went_on, c.went_on);
  EXPECT_EQ(deciphered("无标题.QeHTML").find("按钮1|") != std::string::npos, c.saved);
}

const LeavingCase kLeavingCases[] = {
    {"QuitCancel", Way::quit, Answer::cancel, false, false},
    {"QuitNo", Way::quit, Answer::no, true, false},
    {"QuitYes", Way::quit, Answer::yes, true, true},
    {"CloseCancel", Way::close, Answer::cancel, false, false},
    {"CloseYes", Way::close, Answer::yes, true, true},
    {"NewCancel", Way::new_page, Answer::cancel, false, false},
    {"NewNo", Way::new_page, Answer::no, true, false},
    {"OpenCancel", Way::open_other, Answer::cancel, false, false},
    {"OpenYes", Way::open_other, Answer::yes, true, true},
    {"QuitUnchanged", Way::quit, std::nullopt, true, false},
    {"NewUnchanged", Way::new_page, std::nullopt, true, false},
};
INSTANTIATE_TEST_SUITE_P(, DesignDocumentLeaving, ::testing::ValuesIn(kLeavingCases), corvane::testing::ByName());

TEST_F(DesignDocument, AFailedSaveOnLeavingStays) {
  start_new_page();
  place(ComponentKind::label, 10, 10);
  services_.answer_message(Answer::yes);  // save first; the name choice is cancelled
  choose(main_window::kExitItem);
  EXPECT_EQ(messages(), (std::vector<std::string>{"当前网页“无标题.QeHTML”的设计或代码已改动，尚未保存！要先保存吗？",
                                                  "你已经取消了保存文件！"}));
  EXPECT_TRUE(forms_->window_loaded(WindowId::main));
}

// A load long enough to be waited on says how far it is in the information
// pane and lets the windows paint meanwhile (a timer of the window system
// runs in the middle of it); the pane gets back its text at the end.
TEST_F(DesignDocument, ALongLoadShowsHowFarItIs) {
  start_new_page();
  // Enough components that the load takes well over the first part of a
  // second on a fast machine.
  constexpr int kComponents = 10000;
  for (int i = 0; i < kComponents; ++i) designer::testing::place_mixed_component(*forms_, i);
  save_into_run_folder();
  ASSERT_EQ(component_count(), kComponents);
  const ComponentRef pane = main(main_window::kInformationBox);
  forms_->set_text(pane, Prop::caption, gb("之前"));
  std::vector<std::string> seen;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] { seen.push_back(utf8(forms_->get_text(pane, Prop::caption))); });
  watch.start(0);
  ASSERT_TRUE(documents::load_design_file(*forms_, in_dir("无标题.QeHTML")));
  watch.stop();
  EXPECT_EQ(component_count(), kComponents);
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(seen.front().starts_with("正在打开设计：已载入")) << seen.front();
  EXPECT_TRUE(seen.front().ends_with(" / 10000个组件……")) << seen.front();
  EXPECT_EQ(utf8(forms_->get_text(pane, Prop::caption)), "之前");
}

// A saved page left as it was asks nothing, whatever the view did meanwhile:
// the start page covering its title, another document's tab in front, the
// canvas laid out at another size or scrolled. A real change still asks.
TEST_F(DesignDocument, AnUnchangedPageNeverAsksAfterOtherTabs) {
  start_new_page();
  place(ComponentKind::label, 10, 10);
  ui::set_page_title(*forms_, gb("报名"));
  save_into_run_folder();
  open(in_dir("无标题.QeHTML"));
  messages();
  // The start page, then a CSS document worked on in its own tab.
  choose(main_window::kNewItem);
  services_.answer_input(gb("样"));
  const ComponentRef picture = designer(designer_window::start_picture(2));
  driver_->press(picture, 5, 5);
  driver_->release(picture, 5, 5);
  forms_->editor(main(main_window::kCssEditor))->set_utf8_text("b{}");
  EXPECT_EQ(messages(), std::vector<std::string>{});
  // The design view laid out again and scrolled.
  const ComponentRef canvas = designer(designer_window::kCanvas);
  forms_->set_int(canvas, Prop::width, 1216);
  forms_->set_int(canvas, Prop::left, -40);
  EXPECT_FALSE(documents::html_document_changed(*forms_));
  // The title really changed counts; changed back, it does not.
  ui::set_page_title(*forms_, gb("报名表"));
  EXPECT_TRUE(documents::html_document_changed(*forms_));
  ui::set_page_title(*forms_, gb("报名"));
  services_.answer_message(Answer::cancel);
  choose(main_window::kNewItem);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_TRUE(visible(designer(designer_window::kStartPage)));
}

// 保存 writes the file the tab names, whatever the letter case of its
// extension and whatever follows it, with its interface file beside it where
// the opening read it; no second file appears. A name whose interface file
// would be the design file itself is asked for.
TEST_F(DesignDocument, SaveWritesTheFileTheTabNames) {
  start_new_page();
  place(ComponentKind::edit_box, 10, 10);
  save_into_run_folder();
  const std::string design = file("无标题.QeHTML"), interface_text = file("无标题.JM");
  const auto names = [this] {
    std::vector<std::string> all;
    for (const auto& e : fs::directory_iterator(run_dir_)) all.push_back(e.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
  };
  services_.on_request = [this](const ScriptedServices::Request& r) {
    if (r.kind == ScriptedServices::RequestKind::message_box) services_.answer_message(Answer::yes);
  };
  const struct {
    const char* design;
    const char* interface_file;
  } cases[] = {{"lc.qehtml", "lc.JM"}, {"bk.QeHTML.bak", "bk.QeHTML.JM"}, {"无扩展名", "无扩展名.JM"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.design);
    ASSERT_TRUE(write_file_atomic(native(c.design), design));
    ASSERT_TRUE(write_file_atomic(native(c.interface_file), interface_text));
    const std::vector<std::string> before = names();
    open(in_dir(c.design));
    ASSERT_EQ(component_count(), 1);
    EXPECT_EQ(utf8(forms_->item_text(main(main_window::kProjectTabs), 0)), c.design);
    place(ComponentKind::button, 10, 100);
    services_.clear_requests();
    choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
    EXPECT_TRUE(services_.requests_of(ScriptedServices::RequestKind::message_box).empty());
    EXPECT_TRUE(services_.requests_of(ScriptedServices::RequestKind::save_file).empty());
    EXPECT_NE(deciphered(c.design).find("按钮1|qovtemr名称|"), std::string::npos);
    EXPECT_NE(file(c.interface_file).find(gb("编辑框1qovtemr开始")), std::string::npos);
    EXPECT_EQ(names(), before);
    EXPECT_FALSE(documents::html_document_changed(*forms_));
  }
  // A design named like an interface file keeps no name of its own.
  ASSERT_TRUE(write_file_atomic(native("界面.JM"), design));
  open(in_dir("界面.JM"));
  ASSERT_EQ(component_count(), 1);
  place(ComponentKind::button, 10, 100);
  services_.clear_requests();
  services_.answer_file(in_dir("界面页"));
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(services_.requests_of(ScriptedServices::RequestKind::save_file).size(), 1u);
  EXPECT_EQ(file("界面.JM"), design);
  EXPECT_NE(deciphered("界面页.QeHTML").find("按钮1|qovtemr名称|"), std::string::npos);
  services_.on_request = nullptr;
}

// A value that does not decode (bytes that are no GBK in a caption, the page
// title, an edit box's text, a table's cell) shows as far as it decodes and
// is kept as stored through an open, an edit of another property and a save.
TEST_F(DesignDocument, BytesThatAreNoGbkAreKeptAsStored) {
  start();
  const Text bad = "\xFF";
  const Text caption = gb("价") + bad + "x", title = gb("首页") + bad;
  const Text header =
      gb("标签1|qovtemr名称|$qovtemr& 句柄=1$qovtemr& 名称=标签$qovtemr& 左边=10$qovtemr& 上边=10$qovtemr& 宽度=80"
         "$qovtemr& 高度=20$qovtemr& 标题=") +
      caption + gb("$qovtemr& 可视=真$qovtemr& 网页地址=XXX\r\n") +
      gb("编辑框1|qovtemr名称|$qovtemr& 句柄=2$qovtemr& 左边=10$qovtemr& 上边=40$qovtemr& 宽度=80$qovtemr& 高度=20"
         "$qovtemr& 可视=真$qovtemr& 输入方式=单行输入$qovtemr& 行数=1$qovtemr& 列数=10$qovtemr& 内容=\r\n") +
      gb("表格1|qovtemr名称|$qovtemr& 句柄=3$qovtemr& 左边=10$qovtemr& 上边=80$qovtemr& 宽度=120$qovtemr& 高度=40"
         "$qovtemr& 行高=20$qovtemr& 列宽=60$qovtemr& 行数=1$qovtemr& 列数=2$qovtemr& 边框=1$qovtemr& 间距=1"
         "$qovtemr& 距离=1$qovtemr& 边框颜色=#000000$qovtemr& 左上颜色=#000000$qovtemr& 右下颜色=#000000"
         "$qovtemr& 背景颜色=#FFFFFF\r\n") +
      gb("窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480$qovtemr& 颜色=#FFFFFF16777215"
         "$qovtemr& 背景图地址=$qovtemr& 窗口标题=") +
      title + gb("\r\nqovtemr|中文模式\r\n");
  // Values that end in such a byte keep the structure after them.
  const Text interface_text = gb("编辑框1qovtemr开始#￥%*") + "a" + bad + gb("编辑框1qovtemr结束#￥%*\r\n") +
                              gb("表格1qovtemr开始#￥%*") + bad + "c-d" + bad + "-\r\n" +
                              gb("表格1qovtemr结束#￥%*\r\n");
  ASSERT_TRUE(write_file_atomic(native("坏字节.QeHTML"), *design_file_bytes(header, gb("<p>\r\n"))));
  ASSERT_TRUE(write_file_atomic(native("坏字节.JM"), interface_text));
  open(in_dir("坏字节.QeHTML"));
  EXPECT_EQ(messages(), std::vector<std::string>{});
  const ComponentRef label = state().design.components_of(ComponentKind::label).at(0);
  EXPECT_EQ(forms_->get_text(label, Prop::caption), caption);
  EXPECT_EQ(forms_->get_text(kDesignerWindowRef, Prop::caption), title);
  EXPECT_EQ(state().page_mode, PageMode::chinese);
  const ComponentRef edit = state().design.components_of(ComponentKind::edit_box).at(0);
  EXPECT_EQ(forms_->get_text(edit, Prop::caption), "a" + bad);
  const ComponentRef table = state().design.components_of(ComponentKind::table).at(0);
  EXPECT_EQ(forms_->grid_cell(table, 0, 1), "d" + bad);
  // An edit of another row of the label applies every row, its caption too.
  driver_->press(label, 1, 1);
  driver_->release(label, 1, 1);
  const ComponentRef grid = main(main_window::kPropertyGrid);
  driver_->choose_tab(main(main_window::kFunctionTabs), 2);
  ASSERT_TRUE(driver_->edit_cell(grid, kLeftRow, 1, "12"));
  EXPECT_EQ(forms_->get_int(label, Prop::left), 12);
  EXPECT_EQ(forms_->get_text(label, Prop::caption), caption);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{});
  const std::string saved = decipher_bytes(file("坏字节.QeHTML")).value_or("");
  EXPECT_NE(saved.find(gb("$qovtemr& 标题=") + caption + gb("$qovtemr& 可视=")), std::string::npos);
  EXPECT_NE(saved.find(gb("$qovtemr& 窗口标题=") + title + "\r\n"), std::string::npos);
  EXPECT_EQ(file("坏字节.JM"), interface_text);
}

// An interface file that is there but cannot be read whole is said so at
// open, and no save replaces it without asking; once the user agrees, saves
// go on without the question.
TEST_F(DesignDocument, AnInterfaceFileThatCannotBeReadIsSaidAndNeverReplacedWithoutAsking) {
  start_new_page();
  place(ComponentKind::edit_box, 10, 10);
  save_into_run_folder();
  const std::string design = file("无标题.QeHTML");
  const std::string folder = utf8(dir()) + "/";
  const auto said = [&](const char* why) {
    return "界面文件“" + folder + "无标题.JM”未能读入（" + why +
           "）：编辑框、组合框、文本框和表格的内容都是空的。保存前会先问是否替换这个文件。";
  };
  // A folder in the interface file's place.
  fs::remove(native("无标题.JM"));
  fs::create_directory(native("无标题.JM"));
  open(in_dir("无标题.QeHTML"));
  EXPECT_EQ(messages(), std::vector<std::string>{said("不是普通文件")});
  fs::remove(native("无标题.JM"));
  // A file larger than the program reads (a sparse one: no disk used).
  const std::uintmax_t huge = kMaxReadBytes + 4096;
  { std::ofstream(native("无标题.JM"), std::ios::binary) << "编辑框1"; }
  fs::resize_file(native("无标题.JM"), huge);
  open(in_dir("无标题.QeHTML"));
  EXPECT_EQ(messages(), std::vector<std::string>{said("文件大于 64 MB，超过程序能读入的上限")});
  EXPECT_EQ(component_count(), 1);
  place(ComponentKind::button, 10, 100);
  const std::string question = "界面文件“" + folder +
                               "无标题.JM”打开时未能读入，它的内容不在当前文档中。保存会用当前文档的内容替换它，"
                               "原有的内容将丢失。\r\n要替换它吗？选“否”则什么也不保存。";
  services_.answer_message(Answer::no);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{question});
  EXPECT_EQ(fs::file_size(native("无标题.JM")), huge);
  EXPECT_EQ(file("无标题.QeHTML"), design);
  EXPECT_TRUE(documents::html_document_changed(*forms_));
  services_.answer_message(Answer::yes);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{question});
  EXPECT_LT(fs::file_size(native("无标题.JM")), 1000u);
  EXPECT_NE(deciphered("无标题.QeHTML").find("按钮1|"), std::string::npos);
  place(ComponentKind::button, 10, 150);
  choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html));
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Opening the page's own file with unsaved work, saved first on Yes, opens
// what was just saved, not the file as it was before the question.
TEST_F(DesignDocument, OpeningItsOwnFileAfterSavingFirstOpensWhatWasSaved) {
  start_new_page();
  place(ComponentKind::label, 10, 10);
  save_into_run_folder();
  place(ComponentKind::button, 10, 60);
  services_.answer_message(Answer::yes);
  open(in_dir("无标题.QeHTML"));
  EXPECT_EQ(messages(), std::vector<std::string>{"当前网页“无标题.QeHTML”的设计或代码已改动，尚未保存！要先保存吗？"});
  EXPECT_EQ(component_count(), 2);
  EXPECT_EQ(state().design.components_of(ComponentKind::button).size(), 1u);
  EXPECT_FALSE(documents::html_document_changed(*forms_));
}

// An opened page is known to the editor as stored: the first read of the
// page after a key typed into it (an event picked next) converts the lines
// the key reached, not the page, and reads exactly the page typed into.
TEST_F(DesignDocument, AnOpenedPageIsReadAfterTypingAsTheLinesTheKeyReached) {
  start_new_page();
  place(ComponentKind::button, 10, 10);
  std::string page;
  for (int i = 0; i < 1000; ++i) page += "<p>第" + std::to_string(i) + "段</p>\r\n";
  editor().set_text(gb(page));
  save_into_run_folder();
  open(in_dir("无标题.QeHTML"));
  EXPECT_EQ(messages(), std::vector<std::string>{});
  const int at = editor().line_end_position(500);
  editor().set_selection(at, at);
  driver_->type(main(main_window::kHtmlEditor), gb("字"));
  const std::optional<PageLines> lines = designer::read_page_lines(*forms_);
  ASSERT_TRUE(lines.has_value());
  EXPECT_LT(editor().bytes_last_read(), 300u);
  const std::string line = "<p>第500段</p>";
  page.insert(page.find(line) + line.size(), "字");
  EXPECT_EQ(lines->page(), gb(page));
  EXPECT_EQ(lines->index(), LineIndex(gb(page)));
}

// An edit of the page's width or height is a change: leaving the page then
// offers to save it; set back as it was, it is none.
TEST_F(DesignDocument, APageSizeEditIsAChange) {
  start_new_page();
  place(ComponentKind::label, 10, 10);
  save_into_run_folder();
  open(in_dir("无标题.QeHTML"));
  messages();
  ASSERT_FALSE(documents::html_document_changed(*forms_));
  const ComponentRef canvas = designer(designer_window::kCanvas);
  driver_->press(canvas, 300, 300);
  driver_->release(canvas, 300, 300);
  const ComponentRef grid = main(main_window::kPropertyGrid);
  driver_->choose_tab(main(main_window::kFunctionTabs), 2);
  const int width = forms_->get_int(canvas, Prop::width), height = forms_->get_int(canvas, Prop::height);
  for (int row : {kWidthRow, kHeightRow}) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(driver_->edit_cell(grid, row, 1, "333"));
    EXPECT_EQ(forms_->get_int(canvas, row == kWidthRow ? Prop::width : Prop::height), 333);
    EXPECT_TRUE(documents::html_document_changed(*forms_));
    services_.answer_message(Answer::cancel);
    open(in_dir("无标题.QeHTML"));
    EXPECT_EQ(messages(),
              std::vector<std::string>{"当前网页“无标题.QeHTML”的设计或代码已改动，尚未保存！要先保存吗？"});
    ASSERT_TRUE(driver_->edit_cell(grid, row, 1, std::to_string(row == kWidthRow ? width : height)));
    EXPECT_FALSE(documents::html_document_changed(*forms_));
  }
}

// The events a page binds are known again once the page is opened: the
// event lists show them, and rebuilding the whole page (项目创建完毕) keeps
// them and what the user wrote into their handlers.
class BindingsAfterAReopen : public DesignDocument, public ::testing::WithParamInterface<PageMode> {};

TEST_P(BindingsAfterAReopen, AreKnownAndARebuildKeepsThem) {
  const bool chinese = GetParam() == PageMode::chinese;
  start_new_page();
  forms_->set_int(main(main_window::kDynamicGenerationBox), Prop::checked, 1);
  designer::set_page_mode(*forms_, GetParam());
  const ComponentRef button = place(ComponentKind::button, 10, 10);
  const ComponentRef list = main(main_window::kEventList);
  const ComponentRef canvas = designer(designer_window::kCanvas);
  const auto select = [&](ComponentRef ref) {
    const int at = ref == canvas ? 300 : 1;          // the canvas away from the button
    set_visible(*forms_, kDesignerWindowRef, true);  // a pick hides it
    driver_->press(ref, at, at);
    driver_->release(ref, at, at);
  };
  select(button);
  driver_->choose_item(list, 4);  // 单击鼠标
  select(canvas);
  driver_->choose_item(list, 11);  // the page's 单击鼠标
  const std::string skeleton_body = " //在这里写你的调用内容，列如： alert(\"要提示的文本\")";
  std::string page = editor().utf8_text();
  for (const auto& [head, body] :
       {std::pair<std::string, std::string>{"按钮1() {\r\n", " 第一个处理();"}, {"无标题() {\r\n", " 第二个处理();"}}) {
    const size_t at = page.find(head + skeleton_body);
    ASSERT_NE(at, std::string::npos) << head << "\n" << page;
    page.replace(at + head.size(), skeleton_body.size(), body);
  }
  editor().set_utf8_text(page);
  save_into_run_folder();
  // A new page forgets the bindings; the opened page brings them back.
  driver_->choose_menu(main(main_window::kNewItem));
  services_.answer_message(Answer::yes);  // the page's text is cleared
  driver_->press(designer(designer_window::start_picture(1)), 5, 5);
  driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  ASSERT_TRUE(state().event_marks.empty());
  open(in_dir("无标题.QeHTML"));
  messages();
  EXPECT_EQ(forms_->items(list).at(11), gb("√ 单击鼠标"));  // the page's list, shown at open
  select(state().design.components_of(ComponentKind::button).at(0));
  EXPECT_EQ(forms_->items(list).at(4), gb("√ 单击鼠标"));
  EXPECT_EQ(forms_->items(list).at(5), gb("   双击鼠标"));
  select(canvas);
  EXPECT_EQ(forms_->items(list).at(11), gb("√ 单击鼠标"));
  // The whole page built anew.
  services_.answer_message(Answer::yes);
  driver_->choose_item(list, 1);  // 项目创建完毕
  const std::string rebuilt = editor().utf8_text();
  const std::string click = chinese ? " 单击鼠标=\"" : " onclick=\"";
  EXPECT_NE(rebuilt.find(click + "按钮1();\""), std::string::npos) << rebuilt;
  EXPECT_NE(rebuilt.find(click + "无标题();\""), std::string::npos) << rebuilt;
  const std::string function = chinese ? "函数 " : "function ";
  for (const char* handler : {"按钮1() {\r\n 第一个处理();\r\n }", "无标题() {\r\n 第二个处理();\r\n }"})
    EXPECT_NE(rebuilt.find(function + handler), std::string::npos) << handler << "\n" << rebuilt;
  EXPECT_EQ(rebuilt.find(skeleton_body), std::string::npos) << rebuilt;
}

INSTANTIATE_TEST_SUITE_P(, BindingsAfterAReopen, ::testing::ValuesIn(corvane::testing::kPageModes),
                         corvane::testing::mode_name);

// A page's radio buttons and check boxes as the user works them: through the
// grid, the event list and the component menu.
class ChoiceCodeNames : public DesignDocument {
 protected:
  void SetUp() override {
    DesignDocument::SetUp();
    start();
  }
  void modes() {
    forms_->set_int(main(main_window::kDynamicGenerationBox), Prop::checked, 1);
    designer::set_page_mode(*forms_, PageMode::chinese);
  }
  void select(ComponentRef ref) {
    driver_->press(ref, 1, 1);
    driver_->release(ref, 1, 1);
  }
  void caption(ComponentRef ref, const char* text) {
    select(ref);
    const ComponentRef grid = main(main_window::kPropertyGrid);
    forms_->set_bool(grid, Prop::disabled, false);
    driver_->choose_tab(main(main_window::kFunctionTabs), 2);
    EXPECT_TRUE(driver_->edit_cell(grid, 6, 1, gb(text)));
  }
  // The component of `kind` numbered `number`.
  ComponentRef numbered(ComponentKind kind, int number) {
    for (ComponentRef c : state().design.components_of(kind))
      if (forms_->get_int(c, Prop::tag) == number) return c;
    return {};
  }
  Text page() { return editor().text().value_or("(unreadable)"); }
  // How often `part` (UTF-8) stands in the page.
  int count(const std::string& part) {
    int n = 0;
    for (int at = search_text(page(), gb(part)); at > 0; at = search_text(page(), gb(part), at + 1)) ++n;
    return n;
  }
};

// Radio buttons captioned alike keep the code names they were given
// through a save and a reopen, also once the first of them has gone; a
// nudge after the reopen reaches its own rule.
TEST_F(ChoiceCodeNames, TwinCaptionsKeepTheirNamesThroughASaveAndAReopen) {
  driver_->choose_menu(main(main_window::kNewItem));
  driver_->press(designer(designer_window::start_picture(1)), 5, 5);
  driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  modes();
  for (int top : {10, 60, 110}) place(ComponentKind::radio_button, 10, top);
  for (int n : {1, 2, 3}) caption(numbered(ComponentKind::radio_button, n), "是");
  EXPECT_EQ(count("#是 {"), 1);
  EXPECT_EQ(count("#是_2 {\r\n定位:绝对定位;\r\n左边:10px; 上边:60px;"), 1);
  EXPECT_EQ(count("#是_3 {\r\n定位:绝对定位;\r\n左边:10px; 上边:110px;"), 1);
  select(numbered(ComponentKind::radio_button, 1));
  designer::delete_component(*forms_);
  save_into_run_folder();
  driver_->choose_menu(main(main_window::kNewItem));
  services_.answer_message(Answer::yes);
  driver_->press(designer(designer_window::start_picture(1)), 5, 5);
  driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  open(in_dir("无标题.QeHTML"));
  modes();
  const ComponentRef third = numbered(ComponentKind::radio_button, 3);
  select(third);
  EXPECT_EQ(state().selection.name, gb("是_3"));
  designer::nudge_selected_component(*forms_, designer::kArrowDownId);
  EXPECT_EQ(count("#是_3 {\r\n定位:绝对定位;\r\n左边:10px; 上边:111px;"), 1) << utf8(page());
  EXPECT_EQ(count("#是_2 {\r\n定位:绝对定位;\r\n左边:10px; 上边:60px;"), 1);
  // A new one captioned alike takes the free name.
  caption(place(ComponentKind::radio_button, 200, 10), "是");
  EXPECT_EQ(state().selection.name, gb("是"));
}

// A check box of a page saved before captions were turned into identifiers
// goes on under the name its code was written under: an event bound to it
// goes onto its tag (no second block or rule), a nudge moves its rule, and
// a delete takes all of it.
TEST_F(ChoiceCodeNames, AnOlderPagesCheckBoxIsFoundUnderItsOldName) {
  const Text header =
      gb("是|否|qovtemr名称|$qovtemr& 句柄=1$qovtemr& 左边=10$qovtemr& 上边=10$qovtemr& 宽度=60$qovtemr& 高度=20"
         "$qovtemr& 标题=是|否$qovtemr& 可视=真$qovtemr& 类别=选择框1\r\n"
         "窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480"
         "$qovtemr& 颜色=#FF0000255$qovtemr& 背景图地址=$qovtemr& 窗口标题=旧页\r\nqovtemr|中文模式\r\n");
  const std::string without =
      "<文件声明>\r\n<开头>\r\n<标题>旧页</标题>\r\n</开头>\r\n<内容>\r\n</内容>\r\n</文件声明>\r\n";
  const std::string old_page =
      "<文件声明>\r\n<开头>\r\n<标题>旧页</标题>\r\n<样式表>\r\n#是|否 {\r\n定位:绝对定位;\r\n"
      "左边:10px; 上边:10px; 宽度:60px; 高度:20px;\r\n }\r\n</样式表>\r\n</开头>\r\n<内容>\r\n"
      "<定义元素 身份=是|否>\r\n<输入域 类型=选择框 >是|否\r\n</定义元素>\r\n</内容>\r\n</文件声明>\r\n";
  ASSERT_TRUE(write_file_atomic(native("旧页.QeHTML"), *design_file_bytes(header, gb(old_page))));
  open(in_dir("旧页.QeHTML"));
  modes();
  const ComponentRef box = numbered(ComponentKind::check_box, 1);
  select(box);
  driver_->choose_item(main(main_window::kEventList), 4);
  EXPECT_EQ(count("#是|否 {"), 1) << utf8(page());
  EXPECT_EQ(count("#是_否"), 0);
  EXPECT_EQ(count("<定义元素"), 1);
  EXPECT_EQ(count("<输入域 类型=选择框 单击鼠标=\"是_否();\" >是|否\r\n"), 1);
  EXPECT_EQ(count("函数 是_否() {"), 1);
  select(box);
  designer::nudge_selected_component(*forms_, designer::kArrowRightId);
  EXPECT_EQ(count("#是|否 {\r\n定位:绝对定位;\r\n左边:11px; 上边:10px;"), 1) << utf8(page());
  select(box);
  designer::delete_component(*forms_);
  EXPECT_EQ(utf8(page()), without);
}

// Twin captions of an older page each find their own code: the second's
// code is renamed in the page at open, and a nudge moves its own rule.
TEST_F(ChoiceCodeNames, AnOlderPagesTwinCaptionsEachReachTheirOwnCode) {
  const auto line = [](int n, int top) {
    return "是|qovtemr名称|$qovtemr& 句柄=1$qovtemr& 左边=10$qovtemr& 上边=" + std::to_string(top) +
           "$qovtemr& 宽度=60$qovtemr& 高度=20$qovtemr& 标题=是$qovtemr& 可视=真$qovtemr& 类别=单选框" +
           std::to_string(n) + "\r\n";
  };
  const auto code = [](int top) {
    return "#是 {\r\n定位:绝对定位;\r\n左边:10px; 上边:" + std::to_string(top) + "px; 宽度:60px; 高度:20px;\r\n }\r\n";
  };
  const auto block = [] { return std::string("<定义元素 身份=是>\r\n<输入域 类型=单选框 >是\r\n</定义元素>\r\n"); };
  const Text header =
      gb(line(1, 10) + line(2, 60) +
         "窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480"
         "$qovtemr& 颜色=#FF0000255$qovtemr& 背景图地址=$qovtemr& 窗口标题=旧页\r\nqovtemr|中文模式\r\n");
  // The newer one's code first, as placement put it.
  const std::string old_page = "<文件声明>\r\n<开头>\r\n<标题>旧页</标题>\r\n<样式表>\r\n" + code(60) + code(10) +
                               "</样式表>\r\n</开头>\r\n<内容>\r\n" + block() + block() + "</内容>\r\n</文件声明>\r\n";
  ASSERT_TRUE(write_file_atomic(native("旧页.QeHTML"), *design_file_bytes(header, gb(old_page))));
  open(in_dir("旧页.QeHTML"));
  modes();
  EXPECT_EQ(count("#是 {\r\n定位:绝对定位;\r\n左边:10px; 上边:60px;"), 1) << utf8(page());
  EXPECT_EQ(count("#是_2 {\r\n定位:绝对定位;\r\n左边:10px; 上边:10px;"), 1) << utf8(page());
  EXPECT_EQ(count("<定义元素 身份=是_2>"), 1);
  const ComponentRef first = numbered(ComponentKind::radio_button, 1);
  select(first);
  EXPECT_EQ(state().selection.name, gb("是_2"));
  designer::nudge_selected_component(*forms_, designer::kArrowDownId);
  EXPECT_EQ(count("#是_2 {\r\n定位:绝对定位;\r\n左边:10px; 上边:11px;"), 1) << utf8(page());
  select(numbered(ComponentKind::radio_button, 2));
  EXPECT_EQ(state().selection.name, gb("是"));
  designer::nudge_selected_component(*forms_, designer::kArrowDownId);
  EXPECT_EQ(count("#是 {\r\n定位:绝对定位;\r\n左边:10px; 上边:61px;"), 1) << utf8(page());
}

// The limits a design is opened with hold where a value is typed, where a
// table is placed and where a design is saved, so that what is saved opens
// again as it was; a value at its limit goes round whole.
class DesignLimits : public DesignDocument {
 protected:
  ComponentRef grid() { return main(main_window::kPropertyGrid); }
  std::string pane() { return utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption)); }
  // Types `value` into `row` of the grid of what is selected.
  void type(int row, std::string_view value) { EXPECT_TRUE(driver_->edit_cell_utf8(grid(), row, 1, value)) << row; }
  std::string cell(int row) { return utf8(forms_->grid_cell(grid(), row, 1)); }
  void save() { choose(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html)); }
};

TEST_F(DesignLimits, AValuePastALimitIsRefusedWhereTypedAndOneAtItRoundTrips) {
  start_new_page();
  const ComponentRef table = place(ComponentKind::table, 20, 20);
  const int rows = grid_row(ComponentKind::table, Property::row_count);
  const Text page_before = *editor().text();
  const struct {
    int row;
    const char* typed;
    const char* says;
  } refused[] = {
      {rows, "600", "属性“行数”的值“600”超过上限 500，属性未改动。"},
      {grid_row(ComponentKind::table, Property::column_width), "2001",
       "属性“列宽”的值“2001”超过上限 2000，属性未改动。"},
      {kLeftRow, "40000", "属性“左边”的值“40000”超过上限 32767，属性未改动。"},
      {kWidthRow, "-1", "属性“宽度”的值“-1”低于下限 0，属性未改动。"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed);
    const std::string shown = cell(c.row);
    type(c.row, c.typed);
    EXPECT_EQ(pane(), c.says);
    EXPECT_EQ(cell(c.row), shown);
    EXPECT_EQ(*editor().text(), page_before);
  }
  // At the limits: taken, saved, opened and saved again byte for byte. The
  // refusal goes once a value is taken.
  type(rows, "500");
  EXPECT_EQ(pane(), "");
  type(kLeftRow, "32767");
  EXPECT_EQ(forms_->get_int(table, Prop::row_count), 500);
  EXPECT_EQ(forms_->get_int(table, Prop::left), 32767);
  save_into_run_folder();
  const std::string saved = deciphered("无标题.QeHTML"), saved_interface = file("无标题.JM");
  open(in_dir("无标题.QeHTML"));
  EXPECT_EQ(messages(), std::vector<std::string>{});
  const ComponentRef opened = state().design.components_of(ComponentKind::table).front();
  EXPECT_EQ(forms_->get_int(opened, Prop::row_count), 500);
  EXPECT_EQ(forms_->get_int(opened, Prop::left), 32767);
  save();
  EXPECT_EQ(without_handles(deciphered("无标题.QeHTML")), without_handles(saved));
  EXPECT_EQ(file("无标题.JM"), saved_interface);
  // The page's own size is held the same way.
  const ComponentRef canvas = designer(designer_window::kCanvas);
  driver_->press(canvas, 5, 5);
  driver_->release(canvas, 5, 5);
  ASSERT_TRUE(state().selection.grid_target.is_page());
  type(kWidthRow, "40000");
  EXPECT_EQ(pane(), "属性“宽度”的值“40000”超过上限 32767，属性未改动。");
  EXPECT_NE(forms_->get_int(canvas, Prop::width), 40000);
}

// A design past a limit, however it came to be, is not saved: the next
// open would change it. Both files stay as they were.
TEST_F(DesignLimits, ASaveRefusesADesignTheNextOpenWouldChange) {
  start_new_page();
  const ComponentRef button = place(ComponentKind::button, 20, 20);
  save_into_run_folder();
  const std::string design = file("无标题.QeHTML"), interface_file = file("无标题.JM");
  messages();
  forms_->set_int(button, Prop::left, 40000);
  save();
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "文件未保存：按钮1的“左边”40000 超过上限 32767。打开时程序只能读入上限以内的值。"});
  EXPECT_EQ(file("无标题.QeHTML"), design);
  EXPECT_EQ(file("无标题.JM"), interface_file);
}

// A stored design that the reader holds to a limit says so at the open,
// naming the component and the limit; the first save over it asks, and 否
// leaves the file as it was.
TEST_F(DesignLimits, AStoredDesignPastALimitSaysSoAndTheFirstSaveAsks) {
  start();
  const Text header = corvane::testing::one_table_design_header(600, "别处");
  ASSERT_TRUE(write_file_atomic(native("别处.QeHTML"), *design_file_bytes(header, gb("<p>"))));
  const std::string stored = file("别处.QeHTML");
  open(in_dir("别处.QeHTML"));
  const std::string path = utf8(in_dir("别处.QeHTML"));
  EXPECT_EQ(messages(), std::vector<std::string>{"设计文件“" + path +
                                                 "”没有照原样读入：表格1的“行数”600 超过上限 500。"
                                                 "保存前会先问是否替换这个文件。"});
  EXPECT_EQ(forms_->get_int(state().design.components_of(ComponentKind::table).front(), Prop::row_count), 500);
  const std::string question = "设计文件“" + path +
                               "”打开时没有照原样读入（表格1的“行数”600 超过上限 500）。保存会用当前文档的内容替换它，"
                               "原有的内容将丢失。\r\n要替换它吗？选“否”则什么也不保存。";
  services_.answer_message(Answer::no);
  save();
  EXPECT_EQ(messages(), std::vector<std::string>{question});
  EXPECT_EQ(file("别处.QeHTML"), stored);
  EXPECT_FALSE(fs::exists(native("别处.JM")));
  // 是 replaces it with the design as it stands; the next save asks nothing.
  services_.answer_message(Answer::yes);
  save();
  EXPECT_EQ(messages(), std::vector<std::string>{question});
  EXPECT_NE(deciphered("别处.QeHTML").find("行数=500"), std::string::npos);
  save();
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

// A stored design whose page code holds a NUL opens cut there and says
// where; the first save over it asks, and 否 leaves it byte for byte.
TEST_F(DesignLimits, AStoredDesignHoldingANulSaysWhereAndTheFirstSaveAsks) {
  start();
  const Text plain = gb("窗口1$qovtemr& 左边=0$qovtemr& 顶边=0$qovtemr& 宽度=640$qovtemr& 高度=480$qovtemr& 颜色="
                        "$qovtemr& 背景图地址=$qovtemr& 窗口标题=别处\r\nqovtemr|中文模式\r\n@#￥代码开始%&*\r\n"
                        "<p>\r\n一</p>") +
                     std::string(1, '\0') + gb("<p>二</p>");
  ASSERT_TRUE(write_file_atomic(native("空字符.QeHTML"), encipher_bytes(plain)));
  const std::string stored = file("空字符.QeHTML");
  open(in_dir("空字符.QeHTML"));
  const std::vector<std::string> said = messages();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("代码第2行有空字符（NUL），其后的内容没有读入"), std::string::npos) << said[0];
  EXPECT_EQ(utf8(*editor().text()), "<p>\r\n一</p>");
  services_.answer_message(Answer::no);
  save();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(file("空字符.QeHTML"), stored);
}

// The tables of a design hold no more cells than the limit together: a
// value, a placement or a paste that would take them past it says so and
// changes nothing.
TEST_F(DesignLimits, TheTablesCellsLimitHoldsForValuesPlacementsAndPastes) {
  start_new_page();
  place(ComponentKind::table, 20, 20);
  const int rows = grid_row(ComponentKind::table, Property::row_count),
            columns = grid_row(ComponentKind::table, Property::column_count);
  type(rows, "400");
  type(columns, "400");
  const ComponentRef second = place(ComponentKind::table, 20, 200);
  ASSERT_EQ(state().design.components_of(ComponentKind::table).size(), 2u);
  type(columns, "400");
  const std::string shown = cell(rows);
  type(rows, "400");
  EXPECT_EQ(pane(), "属性“行数”的值“400”会使设计中表格的单元格超过 250000 个的上限，属性未改动。");
  EXPECT_EQ(cell(rows), shown);
  EXPECT_NE(forms_->get_int(second, Prop::row_count), 400);
  // Up to the limit exactly.
  type(rows, std::to_string((250000 - 160000) / 400));
  EXPECT_EQ(forms_->get_int(second, Prop::row_count), 225);
  const Text page = *editor().text();
  designer::choose_tool(*forms_, ComponentKind::table);
  driver_->drag(designer(designer_window::kCanvas), 300, 20, 360, 44);
  EXPECT_EQ(state().design.components_of(ComponentKind::table).size(), 2u);
  EXPECT_EQ(pane(), "设计中表格的单元格最多 250000 个，没有地方再放一个表格，表格未放置。");
  designer::copy_component(*forms_);
  designer::paste_component(*forms_);
  EXPECT_EQ(state().design.components_of(ComponentKind::table).size(), 2u);
  EXPECT_EQ(*editor().text(), page);
}

}  // namespace
}  // namespace corvane::app::testing
