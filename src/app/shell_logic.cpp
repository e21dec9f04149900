#include "app/shell_logic.h"

#include <sys/utsname.h>

#include <algorithm>
#include <system_error>

#include "forms/main_window.h"
#include "generated/app_texts.h"

namespace corvane::app {

std::optional<OsVersion> query_os_version() {
  struct utsname info {};
  if (uname(&info) != 0) return std::nullopt;
  OsVersion version;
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
  if (holds(os_version_name, "Windows XP")) return {0, 9, 0, 8};
  return {11, 0, 10, 0};
}

// Where the grid's value cells start on its page: the grid's left, its
// frame and the name column.
constexpr int kValueColumnLeft = 2 + 1 + kPropertyNameColumnWidth;
constexpr int kAddLabelWidth = 30;
constexpr int kColourPickerWidth = 40;

int property_value_cells_right(int grid_left, int grid_width, int visible_cells_width) {
  return grid_left + 1 + std::min(grid_width - 4, visible_cells_width);
}

std::vector<EditorPlace> property_editor_places(int cells_right) {
  // One pixel in from the end: the cell's own grid line stays visible.
  const int end = cells_right - 1;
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

}  // namespace corvane::app
