/*
 * Turns a press on the upper toolbar into one action: popping up a menu, switching a view, loading
 * a window or showing the last compiled page. Run and preview both go through one check that
 * yields the page's path or explains in the information pane why there is none, so they simply
 * stop on an empty result. The compiled source path in the shared program state decides which page
 * that is. Binding connects the toolbar's click event to the dispatcher and also binds the compile
 * menu that one of the buttons pops up.
 */
#include "app/toolbar2.h"

#include <filesystem>
#include <optional>

#include "app/compile_commands.h"
#include "app/conversion_view.h"
#include "app/shell_commands.h"
#include "app/shell_logic.h"
#include "common/files.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "platform/editor/web_browser.h"
#include "documents/project_tabs.h"
#include "translate/compile.h"
#include "ui/controls.h"

namespace corvane::app {

using namespace ui;

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

// The page "属性" of "功能高级选择夹", brought forward with the design view.
constexpr int kPropertiesPage = 2;

void pop_up(Forms& f, std::string_view menu) { f.popup_menu(main_control(f, menu)); }

// The page of the last HTML compile when it is there to be shown;
// otherwise the information pane says why there is none.
std::optional<Text> compiled_page_to_show(Forms& f, std::string_view command) {
  // An empty path means that nothing has been compiled yet; the message then names the command the
  // user pressed.
  const Text& source = state().last_compiled_source_path;
  if (source.empty()) {
    show_in_info_pane(f, gb(command) + GB("：还没有编译过网页。\r\n") +
                             GB("请先在 HTML 页上用“编译”菜单的“测试编译”或“完全编译”编译网页，再") + gb(command) +
                             GB("。\r\n"));
    return std::nullopt;
  }
  const Text page = last_compiled_page(source);
  const auto path = to_fs_path(page);
  std::error_code error;
  // The path is tested first because dereferencing an empty optional is undefined. The error_code
  // overload does not throw, so a file that cannot be examined counts as missing and gets the same
  // message.
  if (!path || !std::filesystem::is_regular_file(*path, error)) {
    show_in_info_pane(
        f, gb(command) + GB("：没有找到编译好的网页 ") + page + GB("\r\n") + GB("它已被移走或删除，请重新编译。\r\n"));
    return std::nullopt;
  }
  return page;
}

// "运行": the last compiled page in the desktop's web browser.
void run_last_compiled_page(Forms& f) {
  const std::optional<Text> page = compiled_page_to_show(f, "运行");
  if (!page) return;
  const ComponentRef link = main_control(f, main_window::kHyperlinkBox);
  // The address goes through the hyperlink box: it is stored there, then read back as the target
  // to open.
  f.set_text(link, Prop::address, *page);
  open_with_desktop(f, f.get_text(link, Prop::address), "编译好的网页");
}

// "预览": the last compiled page in the test-page browser of the
// information tabs.
void preview_last_compiled_page(Forms& f) {
  const std::optional<Text> page = compiled_page_to_show(f, "预览");
  if (!page) return;
  // Without a browser object the address is skipped, but the information tabs still switch to page
  // 1.
  if (platform::WebBrowser* browser = f.browser(main_control(f, main_window::kTestPageBrowser)))
    browser->set_address(*page);
  f.set_int(main_control(f, main_window::kInformationTabs), Prop::current_item, 1);
}

}  // namespace

void on_toolbar2_button(Forms& f, int index) {
  // The range check comes before the cast, so the switch sees only numbers from 0 to
  // kToolbar2ButtonCount - 1.
  if (index < 0 || index >= main_window::kToolbar2ButtonCount) return;
  using B = main_window::Toolbar2Button;
  switch (static_cast<B>(index)) {
    case B::program: pop_up(f, main_window::kProgramMenu); break;
    case B::edit: pop_up(f, main_window::kEditMenu); break;
    case B::view: pop_up(f, main_window::kViewMenu); break;
    case B::run: run_last_compiled_page(f); break;
    case B::compile: pop_up(f, main_window::kCompileMenu); break;
    case B::component_box: documents::show_component_box(f); break;
    case B::design_window:  // the design view with the properties
      // Two steps: the design view comes up first, then the function tabs turn to the properties
      // page.
      documents::show_design_view(f);
      f.set_int(main_control(f, main_window::kFunctionTabs), Prop::current_item, kPropertiesPage);
      break;
    case B::code_area: documents::show_code_view(f); break;
    case B::convert: show_conversion_view(f); break;
    case B::leave_conversion: close_conversion_view(f); break;
    case B::preview: preview_last_compiled_page(f); break;
    case B::colour_tool: f.load_window(WindowId::colour_tool, WindowId::main); break;
    case B::help: f.load_window(WindowId::help, WindowId::main); break;
    case B::release_history: f.load_window(WindowId::release_history, WindowId::main); break;
    case B::settings: f.load_window(WindowId::settings, WindowId::main); break;
    case B::tools: pop_up(f, main_window::kToolsMenu); break;
    case B::history: pop_up(f, main_window::kHistoryMenu); break;
  }
}

void bind_toolbar2(Forms& f) {
  // The handler keeps a reference to the forms object, which must therefore outlive the binding.
  // The pressed button's number arrives in a.index.
  f.bind(WindowId::main, gb(main_window::kToolbar2), EventKind::toolbar_clicked,
         [&f](EventArgs& a) { on_toolbar2_button(f, a.index); });
  bind_compile_menu(f);
}

}  // namespace corvane::app
