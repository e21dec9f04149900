#include "common/ini.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/files.h"

namespace corvane {
namespace {

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("corvane_ini_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST(IniText, ReadsCaseInsensitivelyAndMissingReadsEmpty) {
  const IniText ini(gb("[语法提示]\r\n语法提示_选择框=真\r\n[Colours]\r\n Back = 15527148 \r\n") + "[other]\nback=1\n");
  EXPECT_EQ(ini.read(gb("语法提示"), gb("语法提示_选择框")), gb("真"));
  EXPECT_EQ(ini.read("colours", "BACK"), "15527148");
  EXPECT_EQ(ini.read("other", "back"), "1");  // LF-only lines
  EXPECT_EQ(ini.read("colours", "missing"), "");
  EXPECT_EQ(ini.read("missing", "back"), "");
  EXPECT_EQ(IniText("").read("a", "b"), "");
}

TEST(IniText, DoubleByteNamesMatchExactly) {
  // GBK 0x81 0x41 and 0x81 0x61 differ only in a second byte that looks like
  // a letter: they are different characters, not a case pair.
  const std::string upper("\x81\x41"), lower("\x81\x61");
  const IniText ini("[s]\r\n" + upper + "=1\r\n");
  EXPECT_EQ(ini.read("s", upper), "1");
  EXPECT_EQ(ini.read("s", lower), "");
}

TEST(IniText, WritesInPlaceAtSectionEndOrAsNewSection) {
  IniText ini("[a]\r\nx=1\r\n; note\r\n\r\n[b]\r\ny=2\r\n");
  ini.write("A", "X", "9");  // replace in place, other lines kept
  ini.write("a", "z", "3");  // appended after the section's last key
  ini.write("c", "w", "4");  // new section at the end
  EXPECT_EQ(ini.bytes(), "[a]\r\nx=9\r\nz=3\r\n; note\r\n\r\n[b]\r\ny=2\r\n[c]\r\nw=4\r\n");
  IniText empty;
  empty.write(gb("甲"), gb("乙"), gb("真"));
  empty.write("second", "k", "");
  EXPECT_EQ(empty.bytes(), gb("[甲]\r\n乙=真\r\n[second]\r\nk=\r\n"));
  EXPECT_EQ(empty.read("second", "k"), "");
}

TEST_F(TempDir, SettingsKeysGoThroughTheFile) {
  const auto path = dir_ / "界面颜色.ini";
  EXPECT_EQ(read_settings_key(path, "a", "b"), "");  // no file
  EXPECT_TRUE(write_settings_key(path, "a", "b", "1"));
  EXPECT_TRUE(write_settings_key(path, "a", "c", "2"));
  EXPECT_TRUE(write_settings_key(path, "a", "b", "3"));
  EXPECT_EQ(read_file(path), std::optional<std::string>("[a]\r\nb=3\r\nc=2\r\n"));
  EXPECT_EQ(read_settings_key(path, "A", "C"), "2");
  // A folder that does not exist: the write fails and creates nothing.
  EXPECT_FALSE(write_settings_key(dir_ / "none" / "x.ini", "a", "b", "1"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "none"));
}

// Several keys in one replacement: the file that writing them one by one
// gives; a file that exists but cannot be read is kept, and the failure says
// so.
TEST_F(TempDir, SeveralKeysInOneWrite) {
  const auto path = dir_ / "x.ini";
  ASSERT_TRUE(write_file_atomic(path, "[b]\r\nk=old\r\n"));
  std::error_code error;
  EXPECT_TRUE(write_settings_keys(path, {{"a", "k", "1"}, {"b", "k", "2"}, {"a", "j", "3"}}, error));
  EXPECT_EQ(read_file(path), std::optional<std::string>("[b]\r\nk=2\r\n[a]\r\nk=1\r\nj=3\r\n"));
  const auto folder = dir_ / "folder.ini";
  std::filesystem::create_directories(folder);
  EXPECT_FALSE(write_settings_keys(folder, {{"a", "k", "1"}}, error));
  EXPECT_TRUE(error);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(TempDir, FilesAreReadWholeAndReplacedAtomically) {
  const auto path = dir_ / "f.bin";
  EXPECT_FALSE(read_file(path).has_value());
  EXPECT_FALSE(read_file(dir_).has_value());  // a folder is no file
  ASSERT_TRUE(write_file_atomic(path, std::string("a\0b", 3)));
  EXPECT_EQ(read_file(path), std::optional<std::string>(std::string("a\0b", 3)));
  EXPECT_FALSE(read_file(path, 2).has_value());  // over the size cap
  ASSERT_TRUE(write_file_atomic(path, ""));
  EXPECT_EQ(read_file(path), std::optional<std::string>(""));
  // No temporary files are left behind.
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_)) count += e.is_regular_file();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(to_fs_path_or_raw_bytes(gb("例程/a")), std::filesystem::path("例程/a"));
}

// A pair of files is written whole or not at all: whichever step fails for
// whichever file, both keep their old bytes (a file that was not there is
// not there afterwards) and no temporary file is left.
TEST_F(TempDir, APairIsWrittenBothOrNeither) {
  const auto design = dir_ / "a.QeHTML", interface = dir_ / "a.JM";
  struct Case {
    WriteStep step;
    int spared;      // files that get past the step
    size_t failing;  // the file whose own step fails
    bool had_interface;
    bool no_hard_links = false;  // a file system that refuses them: old files are kept by a copy
  };
  const Case cases[] = {{WriteStep::create, 0, 0, true},       {WriteStep::short_write, 0, 0, true},
                        {WriteStep::short_write, 1, 1, true},  {WriteStep::flush, 1, 1, true},
                        {WriteStep::rename, 0, 0, true},       {WriteStep::rename, 1, 1, true},
                        {WriteStep::rename, 1, 1, false},      {WriteStep::close, 1, 1, false},
                        {WriteStep::rename, 1, 1, true, true}, {WriteStep::rename, 1, 1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step) * 10 + c.spared + (c.no_hard_links ? 100 : 0));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(write_file_atomic(design, "old design"));
    if (c.had_interface) {
      ASSERT_TRUE(write_file_atomic(interface, "old interface"));
    }
    std::vector<std::error_code> errors;
    if (c.no_hard_links) inject_write_fault(WriteStep::link);
    inject_write_fault(c.step, c.spared);
    EXPECT_FALSE(write_files_atomic({{design, "new design"}, {interface, "new interface"}}, errors));
    inject_write_fault(std::nullopt);
    EXPECT_EQ(read_file(design), std::optional<std::string>("old design"));
    EXPECT_EQ(read_file(interface), c.had_interface ? std::optional<std::string>("old interface") : std::nullopt);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[c.failing]);
    EXPECT_NE(errors[c.failing], std::errc::operation_canceled);
    EXPECT_EQ(errors[1 - c.failing], std::errc::operation_canceled);
    int count = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) count += e.is_regular_file();
    EXPECT_EQ(count, c.had_interface ? 2 : 1);
  }
  std::vector<std::error_code> errors;
  EXPECT_TRUE(write_files_atomic({{design, "new design"}, {interface, "new interface"}}, errors));
  EXPECT_EQ(read_file(design), std::optional<std::string>("new design"));
  EXPECT_EQ(read_file(interface), std::optional<std::string>("new interface"));
  EXPECT_FALSE(errors[0] || errors[1]);
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_)) count += e.is_regular_file();
  EXPECT_EQ(count, 2);
}

// Where the old design file can be kept neither by a hard link nor by a
// copy (no room for one) and the interface file's rename then fails, the
// design file holds its new bytes: its entry says so (no error), the
// interface file's says why it is as it was, and no temporary file is left.
TEST_F(TempDir, APairThatCannotBePutBackSaysWhichFileIsNew) {
  const auto design = dir_ / "a.QeHTML", interface = dir_ / "a.JM";
  ASSERT_TRUE(write_file_atomic(design, "old design"));
  ASSERT_TRUE(write_file_atomic(interface, "old interface"));
  inject_write_fault(WriteStep::link);
  inject_write_fault(WriteStep::create, 2);  // the two new files, then nothing
  inject_write_fault(WriteStep::rename, 1);
  std::vector<std::error_code> errors;
  EXPECT_FALSE(write_files_atomic({{design, "new design"}, {interface, "new interface"}}, errors));
  inject_write_fault(std::nullopt);
  EXPECT_EQ(read_file(design), std::optional<std::string>("new design"));
  EXPECT_EQ(read_file(interface), std::optional<std::string>("old interface"));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_FALSE(errors[0]);
  EXPECT_EQ(errors[1], std::errc::permission_denied);
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_)) count += e.is_regular_file();
  EXPECT_EQ(count, 2);
}

// A failed write says why, and the reasons a user meets read in Chinese.
TEST_F(TempDir, FailedWritesSayWhy) {
  std::error_code error;
  EXPECT_FALSE(write_file_atomic(dir_ / "none" / "x", "a", error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  std::filesystem::create_directory(dir_ / "taken");
  EXPECT_FALSE(write_file_atomic(dir_ / "taken", "a", error));
  EXPECT_EQ(error, std::errc::is_a_directory);
  int count = 0;  // the temporary file went away with the failure
  for (const auto& e : std::filesystem::directory_iterator(dir_)) count += e.is_regular_file();
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(write_file_atomic(dir_ / "x", "a", error));
  EXPECT_FALSE(error);
  inject_write_fault(WriteStep::short_write);  // a full disk
  EXPECT_FALSE(write_file_atomic(dir_ / "x", "abcd", error));
  inject_write_fault(std::nullopt);
  EXPECT_EQ(error, std::errc::no_space_on_device);

  struct Case {
    std::errc error;
    const char* words;
  };
  const Case cases[] = {{std::errc::permission_denied, "没有写入权限"},
                        {std::errc::operation_not_permitted, "没有写入权限"},
                        {std::errc::read_only_file_system, "磁盘只读"},
                        {std::errc::no_space_on_device, "磁盘已满"},
                        {std::errc::is_a_directory, "同名的文件夹占着这个位置"},
                        {std::errc::no_such_file_or_directory, "文件夹不存在"},
                        {std::errc::io_error, "磁盘读写出错"},
                        {std::errc::protocol_error, "系统错误 71"}};
  for (const Case& c : cases) EXPECT_EQ(write_error_text(std::make_error_code(c.error)), gb(c.words));
  EXPECT_EQ(write_error_text(read_only_file_error()), gb("文件是只读的"));
  // A save into a folder deleted since: the reason is Chinese, whatever the locale.
  std::filesystem::remove_all(dir_);
  EXPECT_FALSE(write_file_atomic(dir_ / "x", "a", error));
  EXPECT_EQ(write_error_text(error), gb("文件夹不存在"));
}

}  // namespace
}  // namespace corvane
