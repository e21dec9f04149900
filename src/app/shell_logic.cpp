#include "app/shell_logic.h"

#include <sys/utsname.h>

#include <algorithm>
#include <system_error>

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

std::vector<EditorPlace> property_editor_places(int grid_height) {
  const bool wide = grid_height >= 436;
  std::vector<EditorPlace> places;
  for (std::string_view name :
       {"添加组合框项目标签", "添加背景标签", "添加图片标签", "影片地址标签"}) {
    places.push_back({name, wide ? 170 : 156, -1});
  }
  for (std::string_view name : {"输入方式组合框", "按钮方式组合框", "字体组合框",
                                "文字型号组合框", "样式组合框", "自动播放组合框", "循环组合框",
                                "隐藏画面组合框"}) {
    places.push_back({name, kValueColumnLeft, (wide ? 203 : 189) - kValueColumnLeft});
  }
  for (std::string_view name : {"文本颜色选择器", "底色颜色选择器", "边框颜色选择器",
                                "左上颜色选择器", "右下颜色选择器", "背景颜色选择器",
                                "矩形条_颜色选择器"}) {
    places.push_back({name, wide ? 163 : 149, 40});
  }
  return places;
}

std::string_view html_tag_name_text() { return texts::html_tag_names(); }

}  // namespace corvane::app
