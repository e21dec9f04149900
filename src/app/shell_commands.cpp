#include "app/shell_commands.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell_logic.h"
#include "common/files.h"
#include "designer/page_refresh.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "editors/edit_commands.h"
#include "editors/editor_setup.h"
#include "editors/find_commands.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "documents/start_page.h"
#include "ui/controls.h"

namespace corvane::app {

using namespace ui;

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

using B1 = main_window::Toolbar1Button;

// The buttons from "全选" to "重复" act on the editor the user sees, as the
// items of "功能" do; while none shows they are greyed.
void edit_step(Forms& f, B1 button) {
  switch (button) {
    case B1::select_all: editors::select_all_in_editor(f); break;
    case B1::cut: editors::cut_in_editor(f); break;
    case B1::copy: editors::copy_in_editor(f); break;
    case B1::paste: editors::paste_in_editor(f); break;
    case B1::undo: editors::undo_in_editor(f); break;
    case B1::redo: editors::redo_in_editor(f); break;
    default: return;
  }
  // The undo and redo buttons show the editor's history as the step left
  // it, and the keys typed next go on into the editor.
  editors::refresh_undo_buttons(f);
  if (editors::shown_dialect_editor(f)) editors::focus_current_dialect_editor(f);
}

void message(Forms& f, const Text& text) {
  f.services().message_box(text, Text(), platform::Buttons::ok, platform::Icon::none);
}

}  // namespace

void show_toolbar1_pictures(Forms& f) {
  std::vector<std::string> pictures;
  for (int b = 0; b < 16; ++b) pictures.emplace_back(toolbar1_picture_png(b));
  f.set_item_pictures(main_control(f, main_window::kToolbar1), pictures);
}

void on_toolbar1_button(Forms& f, int index) {
  const auto button = static_cast<B1>(index);
  switch (button) {
    case B1::new_document: documents::new_document(f); break;
    case B1::open:
    case B1::save:
    case B1::save_as: f.popup_menu(main_control(f, main_window::kFileMenus[static_cast<size_t>(index - 1)])); break;
    case B1::select_all:
    case B1::cut:
    case B1::copy:
    case B1::paste:
    case B1::undo:
    case B1::redo: edit_step(f, button); break;
    case B1::find: editors::open_find_window(f); break;
    case B1::compile: f.popup_menu(main_control(f, main_window::kCompileMenu)); break;
    default: break;
  }
}

// The page source goes with the mode, so that every later design step finds
// its code there: into English mode the page is translated into standard
// HTML; back into Chinese mode it is brought back into the Chinese dialect,
// every line typed kept. A page that cannot go (or a question answered
// Cancel) keeps the mode it is in.
void on_chinese_mode_clicked(Forms& f) {
  const bool was_english = state().page_mode == PageMode::english;
  if (was_english) {
    // Asked, if at all, while the page is still the English one.
    designer::set_page_mode(f, PageMode::english);
    if (!designer::translate_page_source_to_chinese(f)) return;
  }
  designer::set_page_mode(f, PageMode::chinese);
  if (was_english && designer::dynamic_generation_on(f) && !designer::page_source_is_empty(f))
    designer::refresh_live_preview(f);
}

void on_english_mode_clicked(Forms& f) {
  const bool was_chinese = state().page_mode == PageMode::chinese;
  designer::set_page_mode(f, PageMode::english);
  if (was_chinese) designer::translate_page_source_to_english(f);
}

void on_code_generation_mode_clicked(Forms& f) {
  const ComponentRef box = main_control(f, main_window::kDynamicGenerationBox);
  f.set_text(box, Prop::caption, f.get_int(box, Prop::checked) == 1 ? GB("动态代码生成") : GB("静态代码生成"));
}

void rotate_banner_text(Forms& f) {
  static constexpr std::string_view kSlogans[] = {
      "欢迎来到：Corvane 编程世界", "中文可视化网页开发环境",   "快速，简单的开发环境",
      "解决英文编程难的问题",       "推广编程中文化，及普及化", "Corvane交流：000-00000000",
  };
  int& step = state().banner_step;
  ++step;
  if (step >= 1 && step <= 6) f.set_text(main_control(f, main_window::kBanner), Prop::caption, gb(kSlogans[step - 1]));
  if (step == 6) step = 1;
}

namespace {

// Starts a desktop tool; where none of the programs it may be is
// installed, the information pane names them.
void run_tool(Forms& f, std::string_view request, std::string_view tool) {
  if (f.services().shell_open(Text(request))) return;
  Text tried;
  for (const std::string& program : platform::shell_program_candidates(Text(request))) {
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

void report_shell_failure(Forms& f, const platform::ShellFailure& failure) {
  std::error_code error;
  const auto path = to_fs_path(failure.target);
  const std::string_view what = path && std::filesystem::is_directory(*path, error) ? "文件夹" : "文件";
  show_in_info_pane(
      f, shell_failure_report(platform::kShellOpener, gb(what), failure.target, failure.exit_code, failure.said));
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
    const platform::Answer answer =
        f.services().message_box(GB("测试程序文件夹（") + folder + GB("）中的 ") + std::to_string(files) +
                                     GB(" 个文件将被删除，不能恢复。\r\n你要清除吗？"),
                                 GB("警告"), platform::Buttons::yes_no, platform::Icon::warning);
    if (answer != platform::Answer::yes) return;
  }
  switch (renew_folder(folder)) {
    case FolderRenewal::removal_failed: message(f, GB("清除测试程序失败！请用手工在 Corvane的根目录下清除。")); break;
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
  f.services().on_shell_failure = [&f](const platform::ShellFailure& failure) { report_shell_failure(f, failure); };
  f.bind(WindowId::main, gb(main_window::kToolbar1), EventKind::toolbar_clicked,
         [&f](EventArgs& a) { on_toolbar1_button(f, a.index); });
  const struct {
    std::string_view control;
    EventKind event;
    void (*handler)(Forms&);
  } bindings[] = {
      {main_window::kChineseModeBox, EventKind::clicked, on_chinese_mode_clicked},
      {main_window::kEnglishModeBox, EventKind::clicked, on_english_mode_clicked},
      {main_window::kDynamicGenerationBox, EventKind::clicked, on_code_generation_mode_clicked},
      {main_window::kBannerClock, EventKind::timer, rotate_banner_text},
      {main_window::kCalculatorItem, EventKind::menu_item, run_calculator},
      {main_window::kPaintItem, EventKind::menu_item, run_paint},
      {main_window::kNotepadItem, EventKind::menu_item, run_notepad},
      {main_window::kViewTestFolderItem, EventKind::menu_item, open_test_folder},
      {main_window::kClearTestFolderItem, EventKind::menu_item, clear_test_folder},
      {main_window::kAssociateFilesItem, EventKind::menu_item, on_associate_files},
  };
  for (const auto& b : bindings)
    f.bind(WindowId::main, gb(b.control), b.event, [&f, handler = b.handler](EventArgs&) { handler(f); });
}

}  // namespace corvane::app
