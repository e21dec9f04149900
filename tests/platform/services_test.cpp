#include "platform/services.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTest>
#include <QTreeView>

#include "platform/test_app.h"

namespace corvane::platform {
namespace {

using RK = ScriptedServices::RequestKind;

// Runs `run` while each modal window that shows meanwhile is worked, once,
// by `step`.
template <typename Run>
auto working_each_window(const std::function<void(QWidget*)>& step, Run run) {
  QWidget* last = nullptr;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == last || !w->isVisible()) return;
    last = w;
    step(w);
  });
  timer.start(20);
  auto result = run();
  timer.stop();
  return result;
}

// An empty folder of this test run's own in the temporary folder.
std::filesystem::path empty_scratch_folder(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("corvane_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

TEST(ScriptedServicesTest, AnswersFromTheQueueThenDefaults) {
  testing::ensure_application();
  ScriptedServices s;
  s.answer_message(Answer::yes);
  EXPECT_EQ(s.message_box(gb("要覆盖吗？"), gb("警告"), Buttons::yes_no, Icon::warning), Answer::yes);
  // Nothing queued: OK answers ok, Yes/No no, Yes/No/Cancel cancel.
  EXPECT_EQ(s.message_box("a", "", Buttons::ok, Icon::none), Answer::ok);
  EXPECT_EQ(s.message_box("b", "", Buttons::yes_no, Icon::none), Answer::no);
  EXPECT_EQ(s.message_box("c", "", Buttons::yes_no_cancel, Icon::none), Answer::cancel);

  const auto boxes = s.requests_of(RK::message_box);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].text, gb("要覆盖吗？"));
  EXPECT_EQ(boxes[0].title, gb("警告"));
  EXPECT_EQ(boxes[0].icon, Icon::warning);
  EXPECT_EQ(boxes[1].title, gb("信息："));  // the default title

  s.answer_input(gb("页面"));
  EXPECT_EQ(s.input_box(gb("名称"), gb("输入"), gb("旧")), gb("页面"));
  EXPECT_EQ(s.input_box("", "", ""), std::nullopt);

  s.answer_file(Text("/tmp/a.QeCSS"));
  EXPECT_EQ(s.open_file_dialog({gb("打开"), "CSS|*.QeCSS", "", ""}), Text("/tmp/a.QeCSS"));
  EXPECT_EQ(s.save_file_dialog({}), std::nullopt);
  EXPECT_EQ(s.requests_of(RK::open_file)[0].file.filter, "CSS|*.QeCSS");

  EXPECT_EQ(s.folder_dialog("f"), "");
  s.answer_colour(255);
  EXPECT_EQ(s.choose_colour(0), 255);
  EXPECT_EQ(s.choose_colour(0), std::nullopt);
  s.answer_popup(5);  // out of range: dismissed
  EXPECT_EQ(s.popup_menu({{"a"}, {"b"}}), std::nullopt);

  EXPECT_TRUE(s.shell_open("calc.exe"));
  EXPECT_EQ(s.requests_of(RK::shell_open)[0].text, "calc.exe");

  // A test may answer a request when it is made.
  s.on_request = [&](const ScriptedServices::Request& r) {
    if (r.kind == RK::message_box) s.answer_message(Answer::cancel);
  };
  EXPECT_EQ(s.message_box("d", "", Buttons::yes_no_cancel, Icon::none), Answer::cancel);
}

// A menu with a sub-menu, a separator and disabled items, as the program's
// menus hold them.
std::vector<MenuItem> nested_menu() {
  return {{gb("新建")},
          {gb("打开"), true, {{gb("打开.QeHTML")}, {gb("打开.QeCSS")}, {gb("打开.QePHP"), false}}},
          {"-"},
          {gb("另存为"), false, {{gb("另存为.QeHTML")}}},
          {gb("退出")}};
}

// Only an enabled item that opens no sub-menu can be chosen, at any depth.
TEST(ScriptedServicesTest, PopUpMenusAnswerWithAPathIntoTheirSubMenus) {
  testing::ensure_application();
  const struct Case {
    MenuChoice choice;
    const char* chosen;  // nullptr: nothing chosen
  } cases[] = {
      {{0}, "新建"},     {{1, 1}, "打开.QeCSS"}, {{4}, "退出"},   {{1}, nullptr},  // opens a sub-menu
      {{2}, nullptr},                                                              // a separator
      {{1, 2}, nullptr},                                                           // disabled
      {{3, 0}, nullptr},                                                           // under a disabled sub-menu
      {{1, 3}, nullptr}, {{5}, nullptr},         {{-1}, nullptr}, {{0, 0}, nullptr}, {{}, nullptr},
  };
  const std::vector<MenuItem> menu = nested_menu();
  ScriptedServices s;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.choice));
    const MenuItem* item = chosen_menu_item(menu, c.choice);
    EXPECT_EQ(item ? utf8(item->caption) : "", c.chosen ? c.chosen : "");
    s.answer_popup(c.choice);
    EXPECT_EQ(s.popup_menu(menu), c.chosen ? std::optional<MenuChoice>(c.choice) : std::nullopt);
  }
  // The request holds the menu's own captions and the whole tree.
  const auto requests = s.requests_of(RK::popup_menu);
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].items, (std::vector<Text>{gb("新建"), gb("打开"), "-", gb("另存为"), gb("退出")}));
  EXPECT_EQ(requests[0].menu, menu);
}

// The real menu opens its sub-menus by keys: Down moves through the items
// (passing the separator and the disabled one), Right opens a sub-menu,
// Return chooses; Escape closes a sub-menu and then the menu.
TEST(QtServicesTest, PopUpMenuOpensItsSubMenusByKeys) {
  testing::ensure_application();
  QtServices s;
  const struct Case {
    std::vector<Qt::Key> keys;
    std::optional<MenuChoice> chosen;
  } cases[] = {
      {{Qt::Key_Down, Qt::Key_Return}, MenuChoice{0}},
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, MenuChoice{1, 1}},
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return}, MenuChoice{1, 0}},
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, MenuChoice{4}},
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Down, Qt::Key_Return}, MenuChoice{4}},
      {{Qt::Key_Down, Qt::Key_Escape}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.keys.size()));
    QTimer::singleShot(0, [&] {
      for (Qt::Key key : c.keys) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, key);
        QTest::qWait(20);
      }
    });
    EXPECT_EQ(s.popup_menu(nested_menu()), c.chosen);
  }
}

// The real message box, answered by a click on one of its buttons, which
// carry Chinese texts.
TEST(QtServicesTest, MessageBoxAnswersWithTheClickedButton) {
  testing::ensure_application();
  QtServices s;
  struct Case {
    Buttons buttons;
    QMessageBox::StandardButton click;
    Answer expected;
    const char* texts;  // of the buttons shown, in the box's order
  } cases[] = {{Buttons::yes_no, QMessageBox::Yes, Answer::yes, "是|否|"},
               {Buttons::yes_no_cancel, QMessageBox::No, Answer::no, "是|否|取消|"},
               {Buttons::yes_no_cancel, QMessageBox::Cancel, Answer::cancel, "是|否|取消|"},
               {Buttons::ok, QMessageBox::Ok, Answer::ok, "确定|"}};
  for (const Case& c : cases) {
    QString title, text, texts;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
        if (box->button(b)) texts += box->button(b)->text() + "|";
      box->button(c.click)->click();
    });
    EXPECT_EQ(s.message_box(gb("当前编辑区 ：已有内容！"), "", c.buttons, Icon::warning), c.expected);
    EXPECT_EQ(title, QString::fromUtf8("信息："));
    EXPECT_EQ(text, QString::fromUtf8("当前编辑区 ：已有内容！"));
    EXPECT_EQ(texts.toStdString(), c.texts);
  }
  // However short the message, the box is wide enough for its whole title
  // in bold beside a frame's icon and three buttons: a window manager cuts a
  // title that does not fit.
  for (const char* title : {"", "很长的标题：当前编辑区已有内容"}) {
    int width = 0;
    QString shown;
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      width = box->width();
      shown = box->windowTitle();
      box->close();
    });
    s.message_box(gb("位置： 2"), gb(title), Buttons::ok, Icon::none);
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(shown) + 100) << title;
  }
  QTimer::singleShot(0, [] {
    auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("输入"));
    EXPECT_EQ(dlg->labelText(), QString::fromUtf8("名称"));
    EXPECT_EQ(dlg->textValue(), QString::fromUtf8("旧名"));
    EXPECT_EQ(dlg->okButtonText(), QString::fromUtf8("确定"));
    EXPECT_EQ(dlg->cancelButtonText(), QString::fromUtf8("取消"));
    dlg->setTextValue(QString::fromUtf8("新名"));
    dlg->accept();
  });
  EXPECT_EQ(s.input_box(gb("名称"), gb("输入"), gb("旧名")), gb("新名"));
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(s.input_box(gb("名称"), gb("输入"), gb("旧名")), std::nullopt);
}

// Qt's own dialogs speak Chinese: the texts of their buttons, cancelled.
TEST(QtServicesTest, FileFolderAndColourDialogsShowChineseButtons) {
  testing::ensure_application();
  QtServices s;
  const auto button_texts = [] {
    QStringList texts;
    for (QDialogButtonBox* box : QApplication::activeModalWidget()->findChildren<QDialogButtonBox*>())
      for (QAbstractButton* b : box->buttons()) texts << b->text().remove('&');
    texts.sort();
    return texts.join('|');
  };
  struct Case {
    const char* name;
    std::function<void()> run;
    const char* texts;  // sorted, without accelerator marks
  } cases[] = {
      {"open",
       [&] {
         EXPECT_EQ(s.open_file_dialog({gb("打开"), "CSS|*.QeCSS", "", ""}), std::nullopt);
       },
       "取消|打开(O)"},
      {"save",
       [&] {
         EXPECT_EQ(s.save_file_dialog({gb("保存"), "CSS|*.QeCSS", "", ""}), std::nullopt);
       },
       "保存(S)|取消"},
      {"folder", [&] { EXPECT_EQ(s.folder_dialog(gb("请选择")), Text()); }, "取消|选择(C)"},
      {"colour", [&] { EXPECT_EQ(s.choose_colour(255), std::nullopt); }, "取消|确定"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString texts;
    QTimer::singleShot(0, [&] {
      ASSERT_NE(QApplication::activeModalWidget(), nullptr);
      texts = button_texts();
      qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject();
    });
    c.run();
    EXPECT_EQ(texts.toStdString(), c.texts);
  }
}

// The file dialogs show a folder's files in Chinese: type, size and date
// as the program writes them, whatever the system's language, each column
// wide enough for what it shows; and no label, button, tip, heading or menu
// item of the dialog is in English.
TEST(QtServicesTest, FileDialogsShowTheirFilesInChinese) {
  testing::ensure_application();
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("corvane_dialog_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "子文件夹");
  std::ofstream(folder / "页.QeHTML") << std::string(5000, 'x');
  std::ofstream(folder / "说明") << "x";
  QtServices s;
  struct Row {
    std::string size, type, date;
    int type_width = 0;
  };
  std::map<std::string, Row> rows;
  QStringList english;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* tree = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(tree, nullptr);
    const QAbstractItemModel* model = tree->model();
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(tree->rootIndex()) == 3; }, 5000));
    QTest::qWait(200);  // the sizes of the columns follow what they show
    for (int r = 0; r < model->rowCount(tree->rootIndex()); ++r) {
      auto cell = [&](int column) { return model->index(r, column, tree->rootIndex()).data().toString(); };
      const QString type = cell(2);
      rows[cell(0).toStdString()] = {cell(1).toStdString(), type.toStdString(), cell(3).toStdString(),
                                     tree->header()->sectionSize(2) - tree->fontMetrics().horizontalAdvance(type)};
    }
    // A key letter "(&N)" is the keyboard's, not a word.
    const QRegularExpression key_letter("\\(&[A-Za-z]\\)"), latin("[A-Za-z]");
    const auto note = [&](QString text) {
      if (text.remove(key_letter).contains(latin)) english << text;
    };
    for (const QLabel* label : dialog->findChildren<QLabel*>()) note(label->text());
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
      note(button->text());
      note(button->toolTip());
    }
    for (const QAction* action : dialog->findChildren<QAction*>()) note(action->text());
    for (int column = 0; column < tree->header()->count(); ++column)
      note(model->headerData(column, Qt::Horizontal).toString());
    dialog->reject();
  });
  EXPECT_EQ(
      s.open_file_dialog({gb("打开"), gb("所有文件|*"), "", *transcode_bytes(folder.string(), "UTF-8", "GB2312")}),
      std::nullopt);
  EXPECT_TRUE(english.isEmpty()) << english.join(" | ").toStdString();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows["子文件夹"].type, "文件夹");
  EXPECT_EQ(rows["子文件夹"].size, "");
  EXPECT_EQ(rows["页.QeHTML"].type, "QeHTML 文件");
  EXPECT_EQ(rows["页.QeHTML"].size, "4.9 kB");
  EXPECT_EQ(rows["说明"].type, "文件");
  EXPECT_EQ(rows["说明"].size, "1 字节");
  for (const auto& [name, row] : rows) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(QRegularExpression("^\\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}$")
                    .match(QString::fromStdString(row.date))
                    .hasMatch())
        << row.date;
    EXPECT_GT(row.type_width, 0) << row.type;
  }
  fs::remove_all(folder);
}

// A path the program cannot keep (a character outside GB2312) is no
// cancel: a warning says which path and why, and the dialog shows again
// where it was, for another choice. So for the open, save and folder
// dialogs alike.
TEST(QtServicesTest, APathGb2312CannotHoldIsRefusedAndTheDialogShowsAgain) {
  testing::ensure_application();
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("corvane_paths_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "文件夹😀");
  fs::create_directories(folder / "文件夹");
  std::ofstream(folder / "样式😀.QeCSS") << "x";
  std::ofstream(folder / "样式.QeCSS") << "x";
  const std::string native = folder.string();
  const Text gb_folder = *transcode_bytes(native, "UTF-8", "GB2312");
  QtServices s;
  struct Case {
    const char* name;
    const char* refused;  // chosen first, in the folder
    const char* taken;    // chosen when the dialog shows again
    std::function<std::optional<Text>()> run;
  };
  const FileDialogRequest request{gb("文件"), gb("Corvane(*.QeCSS)|*.QeCSS"), "", gb_folder};
  const Case cases[] = {
      {"open", "样式😀.QeCSS", "样式.QeCSS", [&] { return s.open_file_dialog(request); }},
      {"save", "新😀.QeCSS", "新.QeCSS", [&] { return s.save_file_dialog(request); }},
      {"folder", "文件夹😀", "文件夹",
       [&] {
         const Text chosen = s.folder_dialog(gb("请选择"));
         return chosen.empty() ? std::nullopt : std::optional<Text>(chosen);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each window that shows is worked by the next step: the dialog, the
    // warning over it, the dialog again.
    std::vector<std::string> seen;
    QString warning;
    int step = 0;
    const auto work = [&](QWidget* w) {
      const auto choose = [&](const char* name) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        seen.push_back("dialog");
        // The whole path typed into the name line, nothing else selected,
        // as a user may choose.
        for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) view->clearSelection();
        auto* line = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(line, nullptr);
        line->setText(QString::fromStdString(native + "/" + name));
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
      };
      switch (step++) {
        case 0: choose(c.refused); break;
        case 1: {
          auto* box = qobject_cast<QMessageBox*>(w);
          ASSERT_NE(box, nullptr);
          seen.push_back("warning");
          warning = box->text();
          box->button(QMessageBox::Ok)->click();
          break;
        }
        case 2: choose(c.taken); break;
        default: qobject_cast<QDialog*>(w)->reject();
      }
    };
    const std::optional<Text> chosen = working_each_window(work, c.run);
    EXPECT_EQ(seen, (std::vector<std::string>{"dialog", "warning", "dialog"})) << step;
    EXPECT_EQ(chosen, gb_folder + "/" + gb(c.taken));
    EXPECT_TRUE(warning.startsWith(QString::fromUtf8("这个路径不能使用："))) << warning.toStdString();
    EXPECT_TRUE(warning.contains("U+1F600")) << warning.toStdString();
  }
  fs::remove_all(folder);
}

// A file dialog takes the name typed as it stands: the toolkit reads a name
// holding '"' as a list of quoted names, of which it would keep "odd", and
// an open dialog's button would stay off while "odd" is no file. A save
// replaces a file of the name typed only after a Yes, when the dialog is to
// ask; an open tells of a name no file has, and the dialog shows again.
TEST(QtServicesTest, AFileDialogTakesANameWithQuotesAsTyped) {
  testing::ensure_application();
  namespace fs = std::filesystem;
  const fs::path folder = empty_scratch_folder("quotes");
  const Text gb_folder = *transcode_bytes(folder.string(), "UTF-8", "GB2312");
  const std::string typed = "my \"odd\" name.QeCSS";
  std::ofstream(folder / typed) << "x";
  QtServices s;
  struct Case {
    const char* name;
    bool save;
    bool asks;
    std::vector<std::string> typed;  // one for each time the dialog shows
    std::vector<std::string> told;   // the messages over the dialog
  };
  const Case cases[] = {
      {"save", true, false, {typed}, {}},
      {"save asking", true, true, {typed}, {"“" + typed + "”已经存在。\r\n要替换它吗？"}},
      {"open", false, false, {typed}, {}},
      {"open a name no file has",
       false,
       false,
       {"no \"odd\" name.QeCSS", typed},
       {"“no \"odd\" name.QeCSS”文件未找到。\r\n请检查文件名是否正确。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> told;
    std::size_t shown = 0;
    const auto work = [&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        told.push_back(box->text().toStdString());
        (box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok))->click();
        return;
      }
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      if (shown == c.typed.size()) {
        dialog->reject();
        return;
      }
      auto* line = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      ASSERT_TRUE(line && buttons);
      line->setText(QString::fromStdString(c.typed[shown++]));
      // The dialog's own button pressed once this step is over: the message
      // it may show is the next step.
      QPushButton* button = buttons->button(c.save ? QDialogButtonBox::Save : QDialogButtonBox::Open);
      QMetaObject::invokeMethod(
          dialog,
          [dialog, button] {
            if (!button->isEnabled()) {
              ADD_FAILURE() << "the button is off";
              dialog->reject();
              return;
            }
            button->click();
          },
          Qt::QueuedConnection);
    };
    const std::optional<Text> chosen = working_each_window(work, [&] {
      const FileDialogRequest request{gb("文件"), gb("Corvane(*.QeCSS)|*.QeCSS"), "", gb_folder, c.asks};
      return c.save ? s.save_file_dialog(request) : s.open_file_dialog(request);
    });
    EXPECT_EQ(chosen, gb_folder + "/" + gb(typed));
    EXPECT_EQ(told, c.told);
  }
  fs::remove_all(folder);
}

TEST(ServicesTest, ProgramFolderAndShellTools) {
  const std::string folder = Services::program_folder_native();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::exists(folder + "/platform_tests"));
  EXPECT_NE(folder.back(), '/');
  EXPECT_FALSE(shell_program_candidates("calc.exe").empty());
  EXPECT_FALSE(shell_program_candidates("MSPAINT.EXE").empty());
  EXPECT_FALSE(shell_program_candidates("notepad.exe").empty());
  EXPECT_TRUE(shell_program_candidates("/tmp").empty());
}

// The real shell on a PATH of the test's own making: a tool starts only
// when one of its programs is there, the opener's absence is a plain
// false, and an opener that starts and then gives up is reported with its
// own words.
TEST(QtServicesTest, ShellOpenTellsWhatCouldNotOpen) {
  testing::ensure_application();
  namespace fs = std::filesystem;
  const fs::path bin = empty_scratch_folder("shell");
  const QByteArray saved_path = qgetenv("PATH");
  qputenv("PATH", QByteArray::fromStdString(bin.string()));
  auto add_program = [&](const std::string& name, const std::string& body) {
    std::ofstream(bin / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(bin / name, fs::perms::owner_all);
  };
  QtServices s;
  std::vector<ShellFailure> failures;
  s.on_shell_failure = [&](const ShellFailure& failure) { failures.push_back(failure); };

  EXPECT_FALSE(s.shell_open("calc.exe"));
  EXPECT_FALSE(s.shell_open("/tmp"));
  add_program("xcalc", "exit 0");
  EXPECT_TRUE(s.shell_open("calc.exe"));
  add_program("xdg-open", "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3");
  EXPECT_TRUE(s.shell_open("/tmp/page.html"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !failures.empty(); }, 5000));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].target, "/tmp/page.html");
  EXPECT_EQ(failures[0].exit_code, 3);
  EXPECT_EQ(failures[0].said, "xdg-open: no method available for opening '/tmp/page.html'");
  // An opener that succeeds reports nothing.
  add_program("xdg-open", "exit 0");
  failures.clear();
  EXPECT_TRUE(s.shell_open("/tmp"));
  QTest::qWait(300);
  EXPECT_TRUE(failures.empty());

  qputenv("PATH", saved_path);
  fs::remove_all(bin);
}

}  // namespace
}  // namespace corvane::platform
