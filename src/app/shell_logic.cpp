/*
 * Works out start-up values and report texts from plain arguments, without touching a form. The
 * system version flows from uname through the naming function into a text, and the layout
 * adjustments are chosen by searching such a text. The grid functions chain likewise: the right
 * end of the value cells feeds the places of the editor controls. The failure report joins a
 * reason picked by exit code with a bounded quotation of the opener's output.
 */
#include "app/shell_logic.h"

#include <sys/utsname.h>

#include <algorithm>
#include <system_error>

#include "window_data/main_window.h"
#include "generated/app_texts.h"

namespace corvane::app {

std::optional<OsVersion> query_os_version() {
  struct utsname info {};
  if (uname(&info) != 0) return std::nullopt;
  OsVersion version;
  // This mark makes get_os_version_name take uname_name as it is and skip the Windows table, so
  // minor can stay 0.
  version.platform_id = kUnixPlatform;
  version.major = parse_int(info.release);
  // The system name and release are ASCII; anything else is dropped.
  version.uname_name = gb(std::string(info.sysname) + " " + info.release);
  return version;
}

int get_os_version_name(Text& name, const std::optional<OsVersion>& version) {
  if (!version) return 0;
  const OsVersion& v = *version;
  if (v.platform_id == kUnixPlatform) {
    name = v.uname_name;
  } else if (v.platform_id != 2) {
    name = GB("未知平台的Windows操作系统");
  } else if (v.major == 5) {
    // Version 5.2, for example, passes through with the name untouched and still returns 1, so the
    // result alone does not prove that a name was set.
    if (v.minor == 1) name = GB("Microsoft Windows XP Professional");
  } else if (v.major == 6) {
    if (v.minor == 1) name = GB("Microsoft Windows 7 Ultimate");
    if (v.minor == 2) name = GB("Microsoft Windows 8 Ultimate");
  } else {
    name = GB("未知版本的Windows操作系统");
  }
  return 1;
}

int get_os_version_name(Text& name) { return get_os_version_name(name, query_os_version()); }

LayoutAdjustments layout_adjustments_for(std::string_view os_version_name) {
  // A name built from uname, such as "Linux 6.1", takes the second set.
  if (holds(os_version_name, "Windows XP")) return {0, 9, 0, 8};
  return {11, 0, 10, 0};
}

// Where the grid's value cells start on its page: the grid's left, its
// frame and the name column.
constexpr int kValueColumnLeft = 2 + 1 + kPropertyNameColumnWidth;
constexpr int kAddLabelWidth = 30;
constexpr int kColourPickerWidth = 40;

int property_value_cells_right(int grid_left, int grid_width, int visible_cells_width) {
  // With left 2, width 200 and 180 visible, the cells end at 2 + 1 + min(196, 180) = 183.
  return grid_left + 1 + std::min(grid_width - 4, visible_cells_width);
}

std::vector<EditorPlace> property_editor_places(int cells_right) {
  // One pixel in from the end: the cell's own grid line stays visible.
  const int end = cells_right - 1;
  // For cells_right 183 the end is 182: a choice box gets left 87 and width 95, a colour picker
  // left 142, an add label left 152.
  std::vector<EditorPlace> places;
  for (const main_window::GridEditorControl& c : main_window::kGridEditors) {
    switch (editor_role(c.editor)) {
      case EditorRole::choice: places.push_back({c.name, kValueColumnLeft, end - kValueColumnLeft}); break;
      case EditorRole::colour: places.push_back({c.name, end - kColourPickerWidth, kColourPickerWidth}); break;
      case EditorRole::file:
      case EditorRole::dialog: places.push_back({c.name, end - kAddLabelWidth, kAddLabelWidth}); break;
      case EditorRole::none: break;
    }
  }
  return places;
}

std::string_view html_tag_name_text() { return texts::html_tag_names(); }

namespace {

// Why the opener gave up, by the exit codes its manual gives.
Text opener_failure_reason(int exit_code) {
  switch (exit_code) {
    case 1: return GB("打开的请求格式有误");
    case 2: return GB("要打开的文件或文件夹不存在");
    case 3: return GB("桌面缺少打开它所需的程序");
    case 4: return GB("桌面上没有能打开它的程序，或打开它的程序启动后出错退出");
    case -1: return GB("打开程序没有正常结束");
    default: return GB("打开程序报告失败");
  }
}

}  // namespace

Text shell_failure_report(std::string_view opener, std::string_view what, std::string_view target, int exit_code,
                          std::string_view said) {
  Text report = GB("没有打开") + Text(what) + GB("：") + Text(target) + GB("\r\n试过：交给桌面的打开程序 ") +
                Text(opener) + GB(" 打开它，它报告失败");
  // A negative code is no real exit status, so only the reason text mentions it.
  if (exit_code >= 0) report += GB("（退出码 ") + std::to_string(exit_code) + GB("）");
  report += GB("：") + opener_failure_reason(exit_code) + GB("。\r\n");
  // These views point into `said`, which must stay alive until the report is built.
  std::vector<std::string_view> lines;
  int more = 0;
  for_each_piece(said, "\n", [&](std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (trim_spaces(line).empty()) return;
    // Blank lines were skipped above, so ten lines with text give eight quoted and `more` = 2.
    if (static_cast<int>(lines.size()) < kQuotedShellLines) lines.push_back(line);
    else ++more;
  });
  if (lines.empty()) return report;
  report += GB("以下是系统的原话：\r\n");
  for (std::string_view line : lines) report += Text(line) + "\r\n";
  if (more > 0) report += GB("……（另有 ") + std::to_string(more) + GB(" 行从略）\r\n");
  return report;
}

}  // namespace corvane::app
