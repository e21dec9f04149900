// Every file the program writes goes through the atomic write: the list of
// writers below is complete (the sources are searched for any other way of
// writing a file), and a failure at any step of any writer leaves the old
// file byte for byte and is reported to the writer's caller.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/compile_commands.h"
#include "app/program_fixture.h"
#include "common/files.h"
#include "common/ini.h"
#include "designer/page_refresh.h"
#include "platform/editor/code_editor.h"
#include "documents/design_document.h"
#include "documents/dialect_document.h"
#include "documents/document_file.h"

namespace corvane::app::testing {
namespace {

namespace fs = std::filesystem;

class Writers : public ProgramTest {
 protected:
  // The writers: the source file that calls the atomic write, the files it
  // writes, and how the test makes it write.
  struct Writer {
    const char* name;
    const char* source;  // under src/
    std::vector<fs::path> targets;
    std::function<bool()> write;
  };

  std::vector<Writer> writers() {
    const fs::path settings = run_dir_ / "界面颜色.ini";
    const fs::path preview = run_dir_ / "测试程序" / "Corvane动态测试.html";
    return {
        {"settings file",
         "common/ini.cpp",
         {settings},
         [=] { return write_settings_key(settings, gb("界面颜色"), gb("背景"), "#123456"); }},
        {"live preview page",
         "designer/preview_writer.cpp",
         {preview},
         [this] {
           forms_->editor(main(main_window::kHtmlEditor))->set_utf8_text("<HTML>\r\n<BODY>新</BODY>\r\n</HTML>\r\n");
           return designer::refresh_live_preview(*forms_);
         }},
        {"design and interface files",
         "document_files/source_file.cpp",
         {run_dir_ / "页.QeHTML", run_dir_ / "页.JM"},
         [this] {
           // Saved as 页.QeHTML in the run folder; the interface file goes beside it.
           services_.answer_file(*transcode_bytes((run_dir_ / "页.QeHTML").string(), "UTF-8", "GB2312"));
           return documents::save_html_file_as(*forms_);
         }},
        {"dialect source file",
         "document_files/source_file.cpp",
         {run_dir_ / "样式.QeCSS"},
         [this] {
           documents::take_document_file(Dialect::css,
                                         *transcode_bytes((run_dir_ / "样式.QeCSS").string(), "UTF-8", "GB2312"));
           forms_->editor(main(main_window::kCssEditor))->set_utf8_text("选择器 { 颜色: 红; }");
           return documents::save_dialect_file(*forms_, Dialect::css);
         }},
        {"compiled source and output",
         "document_files/source_file.cpp",
         {run_dir_ / "测试程序" / "页.QeHTML", run_dir_ / "测试程序" / "页.html"},
         [this] {
           state().current_dialect = Dialect::html;
           documents::forget_document_file(Dialect::html, gb("页.QeHTML"));
           forms_->set_sub_page_title(main(main_window::kProjectTabs), 0, documents::document_name(Dialect::html));
           forms_->editor(main(main_window::kHtmlEditor))->set_utf8_text("<内容>新</内容>\r\n");
           app::on_test_compile(*forms_);
           const Text report = forms_->get_text(main(main_window::kInformationBox), platform::Prop::caption);
           return !holds(report, gb("失败"));
         }},
    };
  }
};

// Files that write files but are no part of the program: build-time
// generators of the files beside it.
const std::set<std::string> kBuildTools = {
    "app/make_default_settings.cpp", "app/pictures/make_colour_tool_pictures.cpp",
    "app/pictures/make_toolbar_pictures.cpp", "documents/pictures/make_start_pictures.cpp"};

std::string source_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(Writers, NoFileIsWrittenAnyOtherWay) {
  const fs::path src = fs::path(CORVANE_SOURCE_DIR) / "src";
  const std::regex other_write(
      R"(\bofstream\b|\bstd::fstream\b|\bfopen\s*\(|\bfwrite\s*\(|\bQSaveFile\b|\bQFile\b|(^|[^\w])::(open|creat|write)\s*\(|\brename\s*\(|\bcopy_file\b|\.save\s*\()");
  const std::regex atomic_write(R"(\bwrite_files?_atomic\s*\()");
  std::set<std::string> listed;
  for (const Writer& w : writers()) listed.insert(w.source);
  std::set<std::string> calling;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string rel = fs::relative(e.path(), src).generic_string();
    if (rel == "common/files.cpp" || kBuildTools.count(rel)) continue;
    const std::string text = source_text(e.path());
    EXPECT_FALSE(std::regex_search(text, other_write)) << rel << " writes a file without the atomic write";
    if (rel != "common/files.h" && std::regex_search(text, atomic_write)) calling.insert(rel);
  }
  EXPECT_EQ(calling, listed) << "a writer is missing from the list in this test";
}

TEST_F(Writers, EveryFailingStepKeepsTheOldFileAndIsReported) {
  start();
  const WriteStep steps[] = {WriteStep::create, WriteStep::write, WriteStep::short_write,
                             WriteStep::flush,  WriteStep::close, WriteStep::rename};
  const std::string old_bytes = "[界面颜色]\r\n旧=1\r\n";
  for (const Writer& w : writers()) {
    // What a clean write gives: after a failure each file holds its old
    // bytes or these whole (a file with nothing to write has no write to fail).
    for (const fs::path& t : w.targets) fs::create_directories(t.parent_path());
    ASSERT_TRUE(w.write()) << w.name;
    std::vector<std::string> written;
    for (const fs::path& t : w.targets) written.push_back(read_file(t).value_or("(none)"));
    for (const WriteStep step : steps) {
      SCOPED_TRACE(::testing::Message() << w.name << ", step " << static_cast<int>(step));
      for (const fs::path& t : w.targets) std::ofstream(t, std::ios::binary | std::ios::trunc) << old_bytes;
      inject_write_fault(step);
      EXPECT_FALSE(w.write());
      inject_write_fault(std::nullopt);
      for (size_t i = 0; i < w.targets.size(); ++i) {
        const std::string now = read_file(w.targets[i]).value_or("(none)");
        EXPECT_TRUE(now == old_bytes || (now == written[i] && written[i].empty())) << w.targets[i];
      }
    }
  }
}

}  // namespace
}  // namespace corvane::app::testing
