#include "common/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class AtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("corvane-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    inject_write_fault(std::nullopt);
    fs::remove_all(folder_);
  }

  void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
  // The names in the folder: a failed write leaves no temporary file behind.
  std::vector<std::string> names() {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(folder_)) n.push_back(e.path().filename().string());
    return n;
  }

  fs::path folder_;
};

// Whether a file is there before the write, and how the write flushes.
constexpr std::pair<bool, Flush> kFileAndFlushCases[] = {
    {true, Flush::to_disk}, {false, Flush::to_disk}, {true, Flush::not_for_scratch}, {false, Flush::not_for_scratch}};

// Each step fails in turn, over an old file and where there was none, for a
// file written to the disk and a scratch file alike: the
// write reports the failure, the old file is there byte for byte (or still
// none), and no temporary file is left.
TEST_F(AtomicWrite, EveryFailingStepKeepsTheOldFile) {
  const std::string old_bytes = "old\r\ncontents\0kept"s;
  const std::string new_bytes(10000, 'n');
  const WriteStep steps[] = {WriteStep::create, WriteStep::write, WriteStep::short_write,
                             WriteStep::flush,  WriteStep::close, WriteStep::rename};
  for (const auto& [had_file, flush] : kFileAndFlushCases) {
    for (const WriteStep step : steps) {
      SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(step) << (had_file ? " over a file" : "")
                                        << (flush == Flush::not_for_scratch ? ", scratch" : ""));
      const fs::path target = folder_ / "page.html";
      fs::remove(target);
      if (had_file) put(target, old_bytes);
      inject_write_fault(step);
      std::error_code error;
      EXPECT_FALSE(write_file_atomic(target, new_bytes, error, flush));
      inject_write_fault(std::nullopt);
      if (had_file) {
        EXPECT_EQ(read_file(target), old_bytes);
        EXPECT_EQ(names(), std::vector<std::string>{"page.html"});
      } else {
        EXPECT_FALSE(fs::exists(target));
        EXPECT_TRUE(names().empty());
      }
    }
  }
}

// Without a fault the new file is whole, whatever its size; an empty text
// gives an empty file, and a short write has nothing to cut from it.
TEST_F(AtomicWrite, WritesTheWholeNewFile) {
  const fs::path target = folder_ / "设置.ini";
  for (const std::string& bytes : {std::string("new"), std::string(), std::string(3u << 20, '\xB0')}) {
    put(target, "old");
    EXPECT_TRUE(write_file_atomic(target, bytes));
    EXPECT_EQ(read_file(target), bytes);
  }
  inject_write_fault(WriteStep::short_write);
  EXPECT_TRUE(write_file_atomic(target, ""));
  EXPECT_EQ(read_file(target), "");
  EXPECT_FALSE(write_file_atomic(target, "x"));
  inject_write_fault(std::nullopt);
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(names(), std::vector<std::string>{"设置.ini"});
}

// A folder that is missing or a file, or a target that is a folder: false,
// nothing changed.
TEST_F(AtomicWrite, RefusesTargetsItCannotReplace) {
  put(folder_ / "file", "x");
  fs::create_directory(folder_ / "sub");
  EXPECT_FALSE(write_file_atomic(folder_ / "missing" / "a.txt", "y"));
  EXPECT_FALSE(write_file_atomic(folder_ / "file" / "a.txt", "y"));
  EXPECT_FALSE(write_file_atomic(folder_ / "sub", "y"));
  EXPECT_TRUE(fs::is_directory(folder_ / "sub"));
  EXPECT_EQ(read_file(folder_ / "file"), "x");
  EXPECT_EQ(names().size(), 2u);
}

mode_t mode_of(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A write keeps what the file is: its permissions stay; a symbolic link
// (relative, absolute, one leading to another, one to no file yet) is
// written through to the file it names and stays a link; a read-only file
// is refused and left as it was, alone or in a pair (nothing of which is
// then written), also through a link.
TEST_F(AtomicWrite, KeepsWhatTheFileIs) {
  const fs::path target = folder_ / "页.QeHTML";
  for (const mode_t mode : {0600, 0640, 0664, 0755}) {
    SCOPED_TRACE(mode);
    put(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    EXPECT_TRUE(write_file_atomic(target, "new"));
    EXPECT_EQ(read_file(target), "new");
    EXPECT_EQ(mode_of(target), mode);
  }
  fs::remove(target);

  fs::create_directory(folder_ / "real");
  put(folder_ / "real" / "a", "old a");
  put(folder_ / "real" / "b", "old b");
  ASSERT_EQ(::chmod((folder_ / "real" / "a").c_str(), 0600), 0);
  struct LinkCase {
    const char* link;
    fs::path to;
    const char* file;  // what the link leads to, under "real"
  };
  const LinkCase links[] = {{"relative", "real/a", "a"},
                            {"absolute", folder_ / "real" / "b", "b"},
                            {"chain", "relative", "a"},
                            {"to none yet", "real/c", "c"}};
  for (const LinkCase& c : links) fs::create_symlink(c.to, folder_ / c.link);
  for (const LinkCase& c : links) {
    SCOPED_TRACE(c.link);
    const std::string bytes = std::string("new through ") + c.link;
    EXPECT_TRUE(write_file_atomic(folder_ / c.link, bytes));
    EXPECT_TRUE(fs::is_symlink(folder_ / c.link));
    EXPECT_EQ(fs::read_symlink(folder_ / c.link), c.to);
    EXPECT_EQ(read_file(folder_ / "real" / c.file), bytes);
  }
  EXPECT_EQ(mode_of(folder_ / "real" / "a"), 0600u);
  EXPECT_EQ(names().size(), 5u);  // the folder and the four links

  put(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  fs::create_symlink(target.filename(), folder_ / "link to read-only");
  for (const fs::path& p : {target, folder_ / "link to read-only"}) {
    std::error_code error;
    EXPECT_FALSE(write_file_atomic(p, "new", error));
    EXPECT_EQ(error, read_only_file_error());
  }
  std::vector<std::error_code> errors;
  EXPECT_FALSE(write_files_atomic({{folder_ / "页.JM", "new"}, {target, "new"}}, errors));
  EXPECT_EQ(errors, (std::vector<std::error_code>{std::make_error_code(std::errc::operation_canceled),
                                                  read_only_file_error()}));
  EXPECT_FALSE(fs::exists(folder_ / "页.JM"));
  EXPECT_EQ(read_file(target), "old");
  EXPECT_EQ(mode_of(target), 0444u);
  EXPECT_EQ(names().size(), 7u);
}

// A scratch file trades places with the file there, and keeps what that
// file is all the same: its permissions, a link written through and kept,
// a read-only file or a folder in its place refused and left as it was; the
// old file goes, and nothing is left beside the new one.
TEST_F(AtomicWrite, ScratchWriteKeepsWhatTheFileIsAndLeavesNothingBeside) {
  const auto scratch = [](const fs::path& p, const std::string& bytes) {
    std::error_code error;
    const bool written = write_file_atomic(p, bytes, error, Flush::not_for_scratch);
    return written ? std::error_code() : error;
  };
  const fs::path target = folder_ / "预览.html";
  for (const mode_t mode : {0600, 0664}) {
    put(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    EXPECT_FALSE(scratch(target, "new"));
    EXPECT_EQ(read_file(target), "new");
    EXPECT_EQ(mode_of(target), mode);
    EXPECT_EQ(names(), std::vector<std::string>{"预览.html"});
  }
  fs::create_symlink(target.filename(), folder_ / "link");
  EXPECT_FALSE(scratch(folder_ / "link", "through the link"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "link"));
  EXPECT_EQ(read_file(target), "through the link");

  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  EXPECT_EQ(scratch(target, "refused"), read_only_file_error());
  EXPECT_EQ(read_file(target), "through the link");
  fs::create_directories(folder_ / "folder" / "inside");
  EXPECT_TRUE(scratch(folder_ / "folder", "refused"));
  EXPECT_TRUE(fs::is_directory(folder_ / "folder" / "inside"));
  EXPECT_EQ(names().size(), 3u);  // the file, the link and the folder
}

// A name typed without an extension takes the first pattern's; any other
// name, or a filter without a plain "*.ext" pattern, leaves it as typed.
TEST(FilterExtension, AddedOnlyToANameWithoutOne) {
  struct Case {
    const char* path;
    const char* filter;
    const char* expected;
  };
  const Case cases[] = {
      {"/a/我的页", "Corvane(*.QeHTML)|*.QeHTML", "/a/我的页.QeHTML"},
      {"/a/我的页.QeHTML", "Corvane(*.QeHTML)|*.QeHTML", "/a/我的页.QeHTML"},
      {"/a/我的页.v2", "Corvane(*.QeHTML)|*.QeHTML", "/a/我的页.v2"},
      {"/a.b/页", "Corvane(*.QeJS)|*.QeJS", "/a.b/页.QeJS"},
      {"页", "网页(*.html;*.htm)|*.html;*.htm|全部|*.*", "页.html"},
      {"页", "全部|*.*", "页"},
      {"页", "全部|*", "页"},
      {"页", "", "页"},
      {"/a/", "Corvane(*.QeCSS)|*.QeCSS", "/a/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(with_filter_extension(*transcode_bytes(c.path, "UTF-8", "GB2312"), c.filter),
              *transcode_bytes(c.expected, "UTF-8", "GB2312"));
  }
}

// A path the program cannot keep is named as it can be shown, its
// characters outside GB2312 as "?", with the first of them by code point.
TEST(UnusablePathMessage, NamesThePathAndTheFirstCharacterGb2312CannotHold) {
  struct Case {
    const char* path;
    const char* shown;
    const char* character;
  };
  const Case cases[] = {
      {"/home/用户/样式😀.QeCSS", "/home/用户/样式?.QeCSS", "U+1F600"},
      {"/tmp/한价/a\u2028b😀.QeJS", "/tmp/?价/a?b?.QeJS", "U+D55C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string message = utf8(unusable_path_message(c.path));
    EXPECT_EQ(message,
              std::string("这个路径不能使用：") + c.shown + "\r\n其中的字符 " + c.character +
                  " 不在 GB2312 字符集中。本程序的文件名和文件夹名只能使用 GB2312 "
                  "中的字符（汉字、字母、数字和常用符号），无法打开或写入这个路径。\r\n请换一个文件名或文件夹。");
  }
}

// A GB2312 text converts to the UTF-8 name on disk; one that does not
// convert is refused, or, where asked for, taken as the name's own bytes.
TEST(PathFromText, ConvertsOrRefusesAText) {
  struct Case {
    std::string text;
    std::optional<fs::path> converted;
  };
  const Case cases[] = {
      {gb("例程/a.QeHTML"), fs::path("例程/a.QeHTML")},
      {"", fs::path()},
      {"a/\xB0", std::nullopt},    // a lead byte with nothing after it
      {"a/\xA1 b", std::nullopt},  // a lead byte before a byte no character has
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(to_fs_path(c.text), c.converted);
    EXPECT_EQ(to_fs_path_or_raw_bytes(c.text), c.converted.value_or(fs::path(c.text)));
  }
}

}  // namespace
}  // namespace corvane
