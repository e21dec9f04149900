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
    folder_ = fs::temp_directory_path() /
              ("corvane-files-" + std::to_string(::getpid()) + "-" +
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

// Each step fails in turn, over an old file and where there was none: the
// write reports the failure, the old file is there byte for byte (or still
// none), and no temporary file is left.
TEST_F(AtomicWrite, EveryFailingStepKeepsTheOldFile) {
  const std::string old_bytes = "old\r\ncontents\0kept"s;
  const std::string new_bytes(10000, 'n');
  const WriteStep steps[] = {WriteStep::create, WriteStep::write, WriteStep::short_write,
                             WriteStep::flush,  WriteStep::close, WriteStep::rename};
  for (const bool had_file : {true, false}) {
    for (const WriteStep step : steps) {
      SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(step) << (had_file ? " over a file" : ""));
      const fs::path target = folder_ / "page.html";
      fs::remove(target);
      if (had_file) put(target, old_bytes);
      inject_write_fault(step);
      EXPECT_FALSE(write_file_atomic(target, new_bytes));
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

}  // namespace
}  // namespace corvane
