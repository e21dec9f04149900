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

Text examples_folder_text(const Text& run_dir) { return run_dir + GB("/例程/"); }

Text test_folder_text(const Text& run_dir) { return run_dir + GB("/测试程序"); }

int count_files_in(const Text& folder) {
  const auto dir = to_fs_path(folder);
  if (!dir) return 0;
  std::error_code error;
  int count = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(*dir, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_directory(error)) ++count;
  }
  return count;
}

FolderRenewal renew_folder(const Text& folder) {
  const auto dir = to_fs_path(folder);
  if (!dir) return FolderRenewal::removal_failed;
  std::error_code error;
  // Nothing there (a missing parent included) is nothing to remove.
  if (std::filesystem::symlink_status(*dir, error).type() != std::filesystem::file_type::not_found) {
    if (error) return FolderRenewal::removal_failed;
    std::filesystem::remove_all(*dir, error);
    if (error) return FolderRenewal::removal_failed;
  }
  std::filesystem::create_directories(*dir, error);
  if (error || !std::filesystem::is_directory(*dir, error)) return FolderRenewal::creation_failed;
  return FolderRenewal::renewed;
}

std::optional<std::filesystem::path> to_fs_path(const Text& gb_path) {
  auto converted = transcode_bytes(gb_path, "GB2312", "UTF-8");
  if (!converted) return std::nullopt;
  return std::filesystem::path(*converted);
}

std::optional<Text> from_fs_path(const std::filesystem::path& path) {
  return transcode_bytes(path.string(), "UTF-8", "GB2312");
}

std::optional<int> example_document_type(const Text& name) {
  static constexpr std::string_view kExtensions[] = {".QeHTML", ".QeCSS", ".QeJS", ".QeASP", ".QeVS", ".QePHP"};
  for (int type = 0; type < 6; ++type)
    if (holds(name, kExtensions[type])) return type;
  return std::nullopt;
}

ExamplesListing list_examples_folder(const Text& folder) {
  ExamplesListing listing;
  auto dir = to_fs_path(folder);
  if (!dir) return listing;
  std::error_code error;
  std::vector<Text> names;
  for (std::filesystem::directory_iterator it(*dir, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code type_error;
    if (!it->is_regular_file(type_error)) continue;
    auto name = from_fs_path(it->path().filename());
    if (!name || name->empty()) continue;
    names.push_back(std::move(*name));
  }
  std::sort(names.begin(), names.end());
  for (Text& name : names) {
    if (example_document_type(name)) listing.listed_names.push_back(name);
    listing.paths.push_back(folder + name);
  }
  return listing;
}

}  // namespace corvane::app
