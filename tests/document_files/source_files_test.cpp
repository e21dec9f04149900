// The stored files as one room reads and writes them: a text holding a NUL
// is never stored cut, and a file or pair read from or written to disk is
// read or written whole, or says why not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "codegen/design_fixture.h"
#include "common/cipher.h"
#include "common/files.h"
#include "document_files/design_file.h"
#include "document_files/dialect_file.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::box;
using testing::DesignFixture;
using testing::FakeComponent;

const std::string kNul("\0", 1);

// A design with a button, an edit box whose text holds line breaks, and a
// title; `nul_in` puts a NUL into one of their texts.
Text header_with_nul_in(std::string_view nul_in) {
  DesignFixture f;
  FakeComponent button = box(10, 10, 80, 24);
  button.caption = gb("确定") + (nul_in == "button" ? kNul : "");
  f.place(ComponentKind::button, button);
  FakeComponent edit = box(10, 40, 120, 60);
  edit.text = gb("第一行\r\n第二") + (nul_in == "edit box" ? kNul : "") + gb("行");
  f.place(ComponentKind::edit_box, edit);
  f.reader.title = gb("首页") + (nul_in == "title" ? kNul : "");
  return build_design_header_text(f.design, f.reader, DesignPage{0, 0, 800, 600, {}, {}}, PageMode::chinese).header;
}

// Saving and compiling write a text with a NUL nowhere: reading a source
// file ends its text at the first NUL, so what follows would be lost. The
// writer says where the NUL is instead; a text without one is stored and
// reads back whole.
TEST(SourceFiles, ATextHoldingANulIsRefusedNamingWhere) {
  const struct {
    const char* what;
    SourceFileBytes bytes;
    const char* place;  // "" when stored
  } cases[] = {
      {"dialect text, first line", dialect_file_bytes(gb("ab") + kNul + "cd"), "代码第1行"},
      {"dialect text, third line", dialect_file_bytes(gb("a\r\nb\r\n颜色") + kNul), "代码第3行"},
      {"dialect text without one", dialect_file_bytes(gb("选择器 {}\r\n")), ""},
      {"page code, second line", design_file_bytes(header_with_nul_in(""), gb("<p>\r\n") + kNul + "</p>"), "代码第2行"},
      {"a button's caption", design_file_bytes(header_with_nul_in("button"), gb("<p>")), "按钮1的文字中"},
      {"an edit box's second line", design_file_bytes(header_with_nul_in("edit box"), gb("<p>")), "编辑框1的文字中"},
      {"the page title", design_file_bytes(header_with_nul_in("title"), gb("<p>")), "网页的标题或背景图地址中"},
      {"design without one", design_file_bytes(header_with_nul_in(""), gb("<p>\r\n</p>")), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (*c.place) {
      EXPECT_FALSE(c.bytes);
      EXPECT_EQ(utf8(c.bytes.nul_place), c.place);
    } else {
      ASSERT_TRUE(c.bytes);
      EXPECT_TRUE(c.bytes.nul_place.empty());
      EXPECT_EQ(decipher_bytes(*c.bytes)->find('\0'), std::string::npos);
    }
  }
  // Files written elsewhere may hold one: the readers end the text there.
  EXPECT_EQ(read_dialect_file(encipher_bytes("ab" + kNul + "cd")).text, "ab");
  const Text header = header_with_nul_in("");
  const DesignFileReading design =
      read_design_file(encipher_bytes(design_file_text(header, "<p>" + kNul + "</p>")), "");
  ASSERT_TRUE(design.design);
  EXPECT_EQ(design.design->code, "<p>");
}

class StoredFilesOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("corvane_stored_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  Text path(std::string_view utf8_name) { return gb((folder_ / fs::path(std::string(utf8_name))).string()); }
  void write(std::string_view utf8_name, std::string_view bytes) {
    std::ofstream(folder_ / fs::path(std::string(utf8_name)), std::ios::binary) << bytes;
  }
  // A design of one edit box holding "内容".
  static DesignHeaderText header_with_edit_box_text() {
    DesignFixture f;
    FakeComponent edit = box(10, 40, 120, 60);
    edit.text = gb("内容");
    f.place(ComponentKind::edit_box, edit);
    return build_design_header_text(f.design, f.reader, DesignPage{0, 0, 800, 600, {}, {}}, PageMode::chinese);
  }
  fs::path folder_;
};

// The pair is read as it is written: both files, the interface file found
// beside the design file. A read that fails says why; an interface file
// that is missing leaves the contents empty, one that is there but cannot
// be read is named, and the design still reads.
TEST_F(StoredFilesOnDisk, TheDesignPairReadsWholeOrSaysWhy) {
  const DesignHeaderText h = header_with_edit_box_text();
  const std::string design = *design_file_bytes(h.header, gb("<p>页</p>"));
  ASSERT_FALSE(h.interface_text.empty());
  write("页.QeHTML", design);
  write("页.JM", h.interface_text);
  write("无界面.QeHTML", design);
  write("坏界面.QeHTML", design);
  fs::create_directory(folder_ / "坏界面.JM");
  write("大界面.QeHTML", design);
  write("大界面.JM", h.interface_text + std::string(2 * 1024 * 1024, ' '));
  write("坏.QeHTML", design.substr(0, design.size() - 3));
  write("大.QeHTML", design + std::string(2 * 1024 * 1024, '\0'));
  const std::size_t limit = 1024 * 1024;

  const struct {
    const char* name;
    const char* refusal;            // "" when the design reads
    const char* interface_warning;  // "" when none
    const char* text;               // the edit box's text read
  } cases[] = {
      {"页.QeHTML", "", "", "内容"},
      {"无界面.QeHTML", "", "", ""},
      {"坏界面.QeHTML", "", "不是普通文件", ""},
      {"大界面.QeHTML", "", "文件大于 1 MB", ""},
      {"没有.QeHTML", "文件无法读取（文件不存在）。文件未打开。", "", ""},
      {"坏.QeHTML", "文件无法解密：它不是设计文件，或已损坏。文件未打开。", "", ""},
      {"大.QeHTML", "文件无法读取（文件大于 1 MB，超过程序能读入的上限）。文件未打开。", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignPairReading r = read_design_pair(path(c.name), limit);
    if (*c.refusal) {
      EXPECT_FALSE(r.design);
      EXPECT_EQ(utf8(r.refusal), c.refusal);
      continue;
    }
    ASSERT_TRUE(r.design) << utf8(r.refusal);
    EXPECT_EQ(utf8(r.design->code), "<p>页</p>");
    ASSERT_EQ(r.design->components.size(), 1u);
    EXPECT_EQ(utf8(r.design->components[0].text), c.text);
    if (*c.interface_warning) {
      const std::string interface_path = utf8(interface_file_path(path(c.name)));
      ASSERT_EQ(r.unkept.size(), 1u);
      EXPECT_EQ(utf8(r.unkept[0].path), interface_path);
      EXPECT_NE(utf8(r.unkept[0].warning).find("界面文件“" + interface_path + "”未能读入（" + c.interface_warning),
                std::string::npos)
          << utf8(r.unkept[0].warning);
    } else {
      EXPECT_TRUE(r.unkept.empty());
    }
  }
}

// A dialect file is read from disk by the same room, with the same reasons.
TEST_F(StoredFilesOnDisk, ADialectFileReadsWholeOrSaysWhy) {
  write("样式.QeCSS", *dialect_file_bytes(gb("选择器 {}\r\n")));
  write("坏.QeCSS", "body {}");
  write("大.QeCSS", std::string(2 * 1024 * 1024, 'x'));
  const struct {
    const char* name;
    const char* refusal;  // "" when read
  } cases[] = {
      {"样式.QeCSS", ""},
      {"没有.QeCSS", "文件无法读取（文件不存在）。文件未打开。"},
      {"坏.QeCSS", "文件无法解密：它不是源文件，或已损坏。文件未打开。"},
      {"大.QeCSS", "文件无法读取（文件大于 1 MB，超过程序能读入的上限）。文件未打开。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DialectFileReading r = read_dialect_file_at(path(c.name), 1024 * 1024);
    EXPECT_EQ(utf8(r.refusal), c.refusal);
    EXPECT_EQ(r.text.has_value(), !*c.refusal);
    if (r.text) {
      EXPECT_EQ(utf8(*r.text), "选择器 {}\r\n");
    }
  }
}

// The pair is written as it is read, both files or neither, and a dialect
// file the same way; a write that fails names each file, why it was not
// written and what is on disk of it, and leaves every file as it was.
TEST_F(StoredFilesOnDisk, WritesAreWholeOrSayWhyAndWhatIsOnDisk) {
  const DesignHeaderText h = header_with_edit_box_text();
  const std::string design = *design_file_bytes(h.header, gb("<p>页</p>"));
  const std::string dialect = *dialect_file_bytes(gb("选择器 {}"));
  write("旧.QeHTML", "old design");
  write("旧.JM", "old interface");
  fs::create_directory(folder_ / "夹.QeHTML");
  write("界面夹.QeHTML", "old design");
  fs::create_directory(folder_ / "界面夹.JM");
  write("旧.QeCSS", "old");
  fs::create_directory(folder_ / "夹.QeCSS");

  const struct {
    const char* name;
    std::vector<const char*> reasons;  // one per file; none when written
  } cases[] = {
      {"页.QeHTML", {}},
      {"旧.QeHTML", {}},
      {"没有/页.QeHTML", {"文件夹不存在，文件没有写出", "另一个文件未能保存，这个文件没有写出"}},
      {"夹.QeHTML", {"同名的文件夹占着这个位置，文件保持原样", "另一个文件未能保存，这个文件没有写出"}},
      {"界面夹.QeHTML", {"另一个文件未能保存，这个文件保持原样", "同名的文件夹占着这个位置，文件保持原样"}},
      {"样式.QeCSS", {}},
      {"旧.QeCSS", {}},
      {"没有/样式.QeCSS", {"文件夹不存在，文件没有写出"}},
      {"夹.QeCSS", {"同名的文件夹占着这个位置，文件保持原样"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool pair = std::string_view(c.name).ends_with(".QeHTML");
    const fs::path native = folder_ / fs::path(std::string(c.name));
    const std::optional<std::string> before = read_file(native);
    const StoredFilesWrite w =
        pair ? write_design_pair(path(c.name), design, h.interface_text) : write_dialect_file_at(path(c.name), dialect);
    EXPECT_EQ(static_cast<bool>(w), c.reasons.empty());
    if (c.reasons.empty()) {
      if (pair) {
        const DesignPairReading r = read_design_pair(path(c.name));
        ASSERT_TRUE(r.design) << utf8(r.refusal);
        EXPECT_EQ(utf8(r.design->code), "<p>页</p>");
        ASSERT_EQ(r.design->components.size(), 1u);
        EXPECT_EQ(utf8(r.design->components[0].text), "内容");
      } else {
        EXPECT_EQ(read_dialect_file_at(path(c.name)).text, gb("选择器 {}"));
      }
      continue;
    }
    const std::vector<Text> paths =
        pair ? std::vector<Text>{path(c.name), interface_file_path(path(c.name))} : std::vector<Text>{path(c.name)};
    ASSERT_EQ(w.unwritten.size(), c.reasons.size());
    for (size_t i = 0; i < c.reasons.size(); ++i) {
      EXPECT_EQ(w.unwritten[i].path, paths[i]);
      EXPECT_EQ(utf8(w.unwritten[i].reason), c.reasons[i]);
    }
    EXPECT_EQ(read_file(native), before);  // as it was, or still not there
  }
  EXPECT_EQ(read_file(folder_ / "界面夹.QeHTML"), "old design");
  EXPECT_TRUE(fs::is_directory(folder_ / "界面夹.JM"));
  EXPECT_FALSE(fs::exists(folder_ / "夹.JM"));
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file left: " << entry.path();
}

}  // namespace
}  // namespace corvane
