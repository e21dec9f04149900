#include "app/shell_commands.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell_logic.h"
#include "editors/edit_commands.h"
#include "editors/editor_setup.h"
#include "editors/find_window.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "project/start_page.h"
#include "ui/controls.h"

namespace corvane::app {

using namespace ui;

using platform::CodeEditor;
using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

constexpr int kUndoButton = 8, kRedoButton = 9;

// Buttons 4 to 9 act on the current dialect's editor.
void edit_step(Forms& f, int index) {
  CodeEditor* e = editors::current_dialect_editor(f);
  if (!e) {
    // Before any document there is nothing to act on; say so rather than
    // leave the press without a trace.
    show_in_info_pane(f, GB("没有可编辑的代码：请先新建或打开一个文档（“新建”、“打开”或开始页上的图标）。\r\n"));
    return;
  }
  switch (index) {
    case 4: e->select_all(); break;
    case 5: e->cut(); break;
    case 6: e->copy(); break;
    case 7: e->paste(); break;
    case kUndoButton: e->undo(); break;
    case kRedoButton: e->redo(); break;
    default: break;
  }
  // The undo and redo buttons show the editor's history as the step left it.
  editors::refresh_undo_buttons(f, *e);
  // The keys typed next go on into the editor.
  editors::focus_current_dialect_editor(f);
}

void tick_mode(Forms& f, std::string_view ticked, std::string_view unticked) {
  f.set_int(main_control(f, ticked), Prop::checked, 1);
  f.set_int(main_control(f, unticked), Prop::checked, 0);
}

void message(Forms& f, const Text& text) {
  f.services().message_box(text, Text(), platform::Buttons::ok, platform::Icon::none);
}

}  // namespace

void show_toolbar1_pictures(Forms& f) {
  std::vector<std::string> pictures;
  for (int b = 0; b < 16; ++b) pictures.emplace_back(toolbar1_picture_png(b));
  f.set_item_pictures(main_control(f, "工具条1"), pictures);
}

void on_toolbar1_button(Forms& f, int index) {
  static constexpr std::string_view kFileMenus[] = {"打开", "保存", "另存为"};
  switch (index) {
    case 0: project::new_document(f); break;
    case 1:
    case 2:
    case 3: f.popup_menu(main_control(f, kFileMenus[index - 1])); break;
    case 4:
    case 5:
    case 6:
    case 7:
    case kUndoButton:
    case kRedoButton: edit_step(f, index); break;
    case 10: editors::open_find_window(f); break;
    case 14: f.popup_menu(main_control(f, "编译")); break;
    default: break;
  }
}

void on_chinese_mode_clicked(Forms& f) { tick_mode(f, "中文模式_选择框", "英文模式_选择框"); }
void on_english_mode_clicked(Forms& f) { tick_mode(f, "英文模式_选择框", "中文模式_选择框"); }

void on_code_generation_mode_clicked(Forms& f) {
  const ComponentRef box = main_control(f, "动态代码生成_选择框");
  f.set_text(box, Prop::caption,
             f.get_int(box, Prop::checked) == 1 ? GB("动态代码生成") : GB("静态代码生成"));
}

void rotate_banner_text(Forms& f) {
  static constexpr std::string_view kSlogans[] = {
      "欢迎来到：Corvane 编程世界", "中文可视化网页开发环境", "快速，简单的开发环境",
      "解决英文编程难的问题",       "推广编程中文化，及普及化", "Corvane交流：000-00000000",
  };
  int& step = state().banner_step;
  ++step;
  if (step >= 1 && step <= 6) f.set_text(main_control(f, "广告标签"), Prop::caption, gb(kSlogans[step - 1]));
  if (step == 6) step = 1;
}

namespace {

// Starts a desktop tool; where none of the programs it may be is
// installed, the information pane names them.
void run_tool(Forms& f, std::string_view request, std::string_view tool) {
  if (f.services().shell_open(Text(request))) return;
  Text tried;
  for (const std::string& program : platform::shell_program_candidates(Text(request)))
  {
    if (!tried.empty()) tried += GB("、");
    tried += program;
  }
  show_in_info_pane(f, GB("没有找到") + gb(tool) + GB("：试过 ") + tried + GB("，本机一个也没有安装。\r\n") +
                           GB("请安装其中一个，再从“工具”菜单打开") + gb(tool) + GB("。\r\n"));
}

}  // namespace

void run_calculator(Forms& f) { run_tool(f, "calc.exe", "计算器"); }
void run_paint(Forms& f) { run_tool(f, "mspaint.exe", "画板"); }
void run_notepad(Forms& f) { run_tool(f, "notepad.exe", "记事本"); }

bool open_with_desktop(Forms& f, const Text& target, std::string_view what) {
  if (f.services().shell_open(target)) return true;
  show_in_info_pane(f, GB("没有打开") + gb(what) + GB("：没有找到打开它的程序 ") + Text(platform::kShellOpener) +
                           GB("。\r\n") + gb(what) + GB("在：") + target + GB("\r\n"));
  return false;
}

void report_shell_failure(Forms& f, const Text& target, const Text& reason) {
  show_in_info_pane(f, GB("没有打开：") + target + GB("\r\n") + Text(platform::kShellOpener) + GB(" 说：") +
                           reason + GB("\r\n"));
}

void open_test_folder(Forms& f) {
  const Text folder = test_folder_text(state().run_dir);
  const auto path = to_fs_path(folder);
  std::error_code error;
  if (!path || !std::filesystem::is_directory(*path, error)) {
    show_in_info_pane(f, GB("没有打开测试程序文件夹：") + folder + GB(" 不存在。\r\n") +
                             GB("用“历史记录”菜单的“清除测试程序”可以重新建立它。\r\n"));
    return;
  }
  open_with_desktop(f, folder, "测试程序文件夹");
}

void clear_test_folder(Forms& f) {
  const Text folder = test_folder_text(state().run_dir);
  // The compiled pages are the user's files: they go only when the user
  // says so, knowing how many they are.
  if (const int files = count_files_in(folder); files > 0) {
    const platform::Answer answer = f.services().message_box(
        GB("测试程序文件夹（") + folder + GB("）中的 ") + std::to_string(files) +
            GB(" 个文件将被删除，不能恢复。\r\n你要清除吗？"),
        GB("警告"), platform::Buttons::yes_no, platform::Icon::warning);
    if (answer != platform::Answer::yes) return;
  }
  switch (renew_folder(folder)) {
    case FolderRenewal::removal_failed:
      message(f, GB("清除测试程序失败！请用手工在 Corvane的根目录下清除。"));
      break;
    case FolderRenewal::creation_failed:
      message(f, GB("重新生成（测试程序）失败！ 本目录是存放测试编译文件的，没有它将不能测试编译，"
                    "请手工在 Corvane的根目录下，创建 测试程序 文件夹。"));
      break;
    case FolderRenewal::renewed: message(f, GB("亲 恭喜你 清除成功！")); break;
  }
}

void on_associate_files(Forms& f) {
  show_in_info_pane(f, GB("关联文件：本程序不改动桌面的文件关联。\r\n") +
                           GB("要双击打开 .QeHTML 等文件，请在桌面的文件管理器中选择用本程序打开它们。\r\n"));
}

void bind_shell_commands(Forms& f) {
  f.services().on_shell_failure = [&f](const Text& target, const Text& reason) {
    report_shell_failure(f, target, reason);
  };
  f.bind(kMainWindow, gb("工具条1"), EventKind::toolbar_clicked,
         [&f](EventArgs& a) { on_toolbar1_button(f, a.index); });
  const struct {
    std::string_view control;
    EventKind event;
    void (*handler)(Forms&);
  } bindings[] = {
      {"中文模式_选择框", EventKind::clicked, on_chinese_mode_clicked},
      {"英文模式_选择框", EventKind::clicked, on_english_mode_clicked},
      {"动态代码生成_选择框", EventKind::clicked, on_code_generation_mode_clicked},
      {"广告时钟", EventKind::timer, rotate_banner_text},
      {"计算器", EventKind::menu_item, run_calculator},
      {"画板", EventKind::menu_item, run_paint},
      {"记事本", EventKind::menu_item, run_notepad},
      {"查看测试程序", EventKind::menu_item, open_test_folder},
      {"清除测试程序", EventKind::menu_item, clear_test_folder},
      {"关联文件", EventKind::menu_item, on_associate_files},
  };
  for (const auto& b : bindings)
    f.bind(kMainWindow, gb(b.control), b.event, [&f, handler = b.handler](EventArgs&) { handler(f); });
}

}  // namespace corvane::app
