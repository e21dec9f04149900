/*
 * Checks the shell's helper functions by direct calls, with no window or running program. The
 * operating system tests pass a version through the naming function and hand the resulting name to
 * the layout adjustments, so the name alone decides the layout. Grid geometry, the tag name list,
 * the failure report and the document type by extension are compared with fixed expected values.
 * The folder tests work on real files under a temporary root that the fixture makes anew for each
 * test and removes afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/shell_logic.h"
#include "window_data/main_window.h"

namespace corvane::app {
namespace {

// The version table and the adjustments it leads to.
TEST(OsVersionName, TableAndAdjustments) {
  struct Case {
    std::optional<OsVersion> version;
    int result;
    const char* name;  // UTF-8, from an empty start
    LayoutAdjustments adjust;
  };
  const LayoutAdjustments xp{0, 9, 0, 8}, other{11, 0, 10, 0};
  // The result tells whether a version was available, not whether it has a name: 5.0, 5.2 and 6.0
  // return 1 with the name still empty, and only the missing version returns 0. An empty name
  // takes the same adjustments as every name here but the XP one.
  const Case cases[] = {
      {OsVersion{2, 5, 1, {}}, 1, "Microsoft Windows XP Professional", xp},
      {OsVersion{2, 6, 1, {}}, 1, "Microsoft Windows 7 Ultimate", other},
      {OsVersion{2, 6, 2, {}}, 1, "Microsoft Windows 8 Ultimate", other},
      {OsVersion{2, 5, 0, {}}, 1, "", other},
      {OsVersion{2, 5, 2, {}}, 1, "", other},
      {OsVersion{2, 6, 0, {}}, 1, "", other},
      {OsVersion{2, 10, 0, {}}, 1, "未知版本的Windows操作系统", other},
      {OsVersion{1, 4, 10, {}}, 1, "未知平台的Windows操作系统", other},
      {std::nullopt, 0, "", other},
  };
  for (const Case& c : cases) {
    // Declared inside the loop because an unnamed version leaves the text untouched: with a shared
    // variable the 5.0 row would still hold "Microsoft Windows 8 Ultimate" from the row before it.
    Text name;
    EXPECT_EQ(get_os_version_name(name, c.version), c.result) << c.name;
    EXPECT_EQ(name, gb(c.name));
    EXPECT_EQ(layout_adjustments_for(name), c.adjust) << c.name;
  }
}

TEST(OsVersionName, UnnamedVersionsAndFailuresLeaveTheNameAsItWas) {
  Text name = "Windows XP";
  EXPECT_EQ(get_os_version_name(name, OsVersion{2, 6, 3, {}}), 1);
  EXPECT_EQ(name, "Windows XP");
  EXPECT_EQ(get_os_version_name(name, std::nullopt), 0);
  EXPECT_EQ(name, "Windows XP");
  // The search is case-sensitive.
  EXPECT_EQ(layout_adjustments_for("windows xp"), (LayoutAdjustments{11, 0, 10, 0}));
}

TEST(OsVersionName, ThisSystemIsNamedFromUname) {
  Text name;
  // Leaving the version out makes the function ask the running system. That differs from passing
  // nullopt, which stands for a failed query and returns 0. The expected name ties this test to
  // Linux.
  EXPECT_EQ(get_os_version_name(name), 1);
  EXPECT_TRUE(holds(name, "Linux")) << name;
  EXPECT_EQ(layout_adjustments_for(name), (LayoutAdjustments{11, 0, 10, 0}));
}

TEST(PropertyEditorPlaces, LabelsAndPickersAtTheValueCellsRightEnd) {
  auto find = [](const std::vector<EditorPlace>& places, std::string_view name) {
    for (const EditorPlace& p : places)
      if (p.name == name) return p;
    // An ASSERT cannot be used in a lambda that returns a value, so a missing name is recorded as
    // a failure and an empty place returned; the remaining rows still run.
    ADD_FAILURE() << name;
    return EditorPlace{};
  };
  // The grid 234 wide at 2: the columns end at 233; a scroll bar of 15 cuts
  // the cells at 220.
  EXPECT_EQ(property_value_cells_right(2, 234, 232), 233);
  // The third argument is the width left inside the grid: 232 less the scroll bar's 15 is 217.
  EXPECT_EQ(property_value_cells_right(2, 234, 217), 220);
  EXPECT_EQ(property_value_cells_right(2, 200, 198), 199);
  struct Case {
    std::string_view name;
    int left, width;
  };
  using namespace main_window;
  // In every row left plus width is 232, one short of the right end 233 passed in below: 202 + 30,
  // 192 + 40 and 87 + 145.
  const Case cases[] = {
      {kBackgroundLabel, 202, 30}, {kMovieAddressLabel, 202, 30}, {kComboItemsLabel, 202, 30},
      {kPictureLabel, 202, 30},    {kPageColourPicker, 192, 40},  {kTextColourPicker, 192, 40},
      {kBarColourPicker, 192, 40}, {kStyleCombo, 87, 145},        {kFontCombo, 87, 145},
  };
  const auto places = property_editor_places(233);
  EXPECT_EQ(places.size(), 19u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(find(places, c.name).left, c.left);
    EXPECT_EQ(find(places, c.name).width, c.width);
  }
}

TEST(HtmlTagNames, NinetyDistinctNamesInOrder) {
  const auto names = split_at_delimiter(html_tag_name_text(), "\r\n");
  // Must stop the test on a wrong count, since the fixed indexes below would otherwise read past
  // the end of a shorter list.
  ASSERT_EQ(names.size(), 90u);
  EXPECT_EQ(names.front(), gb("文件声明"));
  EXPECT_EQ(names[4], gb("换行"));
  EXPECT_EQ(names[18], gb("1号"));
  EXPECT_EQ(names.back(), gb("绘制图像"));
  EXPECT_EQ(std::set<Text>(names.begin(), names.end()).size(), 90u);
  for (const Text& n : names) EXPECT_FALSE(n.empty());
}

// An opener that gave up: the report says in Chinese what was tried and
// why, by the opener's exit code; its own words follow under their mark,
// blank lines dropped, at most eight lines.
TEST(ShellFailureReport, ChineseReasonThenTheSystemsOwnWords) {
  const std::string head = "没有打开文件夹：/甲/测试程序\r\n试过：交给桌面的打开程序 xdg-open 打开它，它报告失败";
  struct Case {
    int exit_code;
    const char* said;
    std::string report;
  };
  // Code -1 stands for an opener that did not end normally, so its report has no exit code in
  // brackets. Output of nothing but blanks, as in the code 3 row, drops the mark line as well. Of
  // ten lines eight are kept and the last line counts the other 10 - 8 = 2. Both \n and \r\n come
  // out as \r\n.
  const Case cases[] = {
      {4, "No applications found for mimetype: inode/directory\n\n[: unexpected operator\n",
       head + "（退出码 4）：桌面上没有能打开它的程序，或打开它的程序启动后出错退出。\r\n以下是系统的原话：\r\n"
              "No applications found for mimetype: inode/directory\r\n[: unexpected operator\r\n"},
      {2, "", head + "（退出码 2）：要打开的文件或文件夹不存在。\r\n"},
      {3, " \r\n", head + "（退出码 3）：桌面缺少打开它所需的程序。\r\n"},
      {1, "", head + "（退出码 1）：打开的请求格式有误。\r\n"},
      {-1, "", head + "：打开程序没有正常结束。\r\n"},
      {9, "x\r\n", head + "（退出码 9）：打开程序报告失败。\r\n以下是系统的原话：\r\nx\r\n"},
      {4, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10",
       head + "（退出码 4）：桌面上没有能打开它的程序，或打开它的程序启动后出错退出。\r\n以下是系统的原话：\r\n"
              "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n……（另有 2 行从略）\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8(shell_failure_report("xdg-open", gb("文件夹"), gb("/甲/测试程序"), c.exit_code, c.said)), c.report)
        << c.exit_code;
  }
}

// The process id in the root's name keeps test processes running side by side apart. SetUp also
// clears the root first, in case an earlier run with the same id left files there.
class ExamplesFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("corvane_examples_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "例程");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void touch(const std::string& name) { std::ofstream(root_ / "例程" / name) << "x"; }
  Text run_dir() const { return *from_fs_path(root_); }
  std::filesystem::path root_;
};

TEST_F(ExamplesFolder, ListsDialectFilesAndRemembersEveryPath) {
  touch("b.QeCSS");
  touch("a.QeHTML");
  touch("页面.QeJS");
  touch("old.QeJS.bak");  // a further extension still counts
  touch("readme.txt");    // not listed, but its path is kept
  touch("noext");
  std::filesystem::create_directories(root_ / "例程" / "dir.QeHTML");  // not a file
  const Text folder = examples_folder_text(run_dir());
  EXPECT_EQ(folder, run_dir() + gb("/例程/"));
  const ExamplesListing l = list_examples_folder(folder);
  const std::vector<Text> listed = {"a.QeHTML", "b.QeCSS", "old.QeJS.bak", gb("页面.QeJS")};
  EXPECT_EQ(l.listed_names, listed);
  // Six files, without the directory. The two lists do not share indexes: 页面.QeJS is at 3 among
  // the listed names but at 5 among the paths. Files were created out of order, so the expected
  // order does not come from creation.
  ASSERT_EQ(l.paths.size(), 6u);
  EXPECT_EQ(l.paths[0], folder + "a.QeHTML");
  EXPECT_EQ(l.paths[5], folder + gb("页面.QeJS"));
}

TEST(ExampleDocumentType, TheFirstExtensionInTheFixedOrderCounts) {
  const struct {
    const char* name;
    std::optional<int> type;
  } cases[] = {
      {"a.QeHTML", 0},
      {"a.QeCSS", 1},
      {"a.QeJS", 2},
      {"a.QeASP", 3},
      {"a.QeVS", 4},
      {"a.QePHP", 5},
      {"old.QeJS.bak", 2},
      {"a.QeCSS.QeHTML", 0},
      {"a.qecss", std::nullopt},
      {"readme.txt", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(example_document_type(gb(c.name)), c.type) << c.name;
}

TEST_F(ExamplesFolder, MissingEmptyOrUnnameableGivesNothing) {
  EXPECT_TRUE(list_examples_folder(examples_folder_text(run_dir())).paths.empty());
  EXPECT_TRUE(list_examples_folder(examples_folder_text(run_dir() + "/nowhere")).paths.empty());
  // The name has no form in Text, so the file is left out of both lists despite its listed
  // extension.
  touch("\xF0\x9F\x98\x80.QeJS");  // outside GB2312 and GBK
  const ExamplesListing l = list_examples_folder(examples_folder_text(run_dir()));
  EXPECT_TRUE(l.paths.empty());
  EXPECT_TRUE(l.listed_names.empty());
}

// Renewing the test folder: what it held is gone and the folder is there,
// whether it existed or not; a place where no folder can be made fails.
TEST_F(ExamplesFolder, RenewingTheTestFolder) {
  const Text folder = test_folder_text(run_dir());
  EXPECT_EQ(folder, run_dir() + gb("/测试程序"));
  const std::filesystem::path dir = root_ / "测试程序";
  std::filesystem::create_directories(dir / "sub");
  std::ofstream(dir / "sub" / "a.html") << "x";
  std::ofstream(dir / "Corvane动态测试.html") << "x";
  EXPECT_EQ(renew_folder(folder), FolderRenewal::renewed);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_TRUE(std::filesystem::is_empty(dir));

  std::filesystem::remove_all(dir);
  // A missing folder also counts as renewed, so the result does not tell whether there was
  // anything to remove.
  EXPECT_EQ(renew_folder(folder), FolderRenewal::renewed);
  EXPECT_TRUE(std::filesystem::is_directory(dir));

  // A regular file as the parent makes creating the folder impossible; the last check shows that
  // the failed renewal leaves that file in place.
  std::ofstream(root_ / "file") << "x";
  EXPECT_EQ(renew_folder(test_folder_text(run_dir() + "/file")), FolderRenewal::creation_failed);
  EXPECT_TRUE(std::filesystem::is_regular_file(root_ / "file"));
}

}  // namespace
}  // namespace corvane::app
