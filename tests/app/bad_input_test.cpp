// Bad input a user can meet, each with what the program does: a clear
// message or no change, never a crash, a hang or lost data.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QGuiApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/program_fixture.h"
#include "document_files/design_file.h"
#include "common/files.h"
#include "common/ini.h"
#include "designer/page_refresh.h"
#include "platform/editor/code_editor.h"

namespace corvane::app::testing {
namespace {

namespace fs = std::filesystem;
using platform::Prop;

// A macro and not a constant, so that the compiler joins it to the string literals beside it.
#define F "$qovtemr& "

// A design file of one table and the window line, with the table's values
// as given.
std::string design_bytes(std::string_view table_values) {
  // The table's values follow its handle with nothing between, so table_values must begin with the
  // separator itself, as kTable does.
  const Text header = gb(std::string("表格1|qovtemr名称|" F "句柄=5010") + std::string(table_values) +
                         "\r\n窗口1" F "左边=0" F "顶边=0" F "宽度=800" F "高度=600" F "颜色=#FFFFFF16777215" F
                         "背景图地址=" F "窗口标题=页\r\nqovtemr|中文模式\r\n");
  return *design_file_bytes(header, gb("<文件声明>\r\n</文件声明>\r\n"));
}

// An ordinary table of 3 rows and 2 columns, so that a design made with it loads and a refusal can
// only come from damage done to its bytes.
const char* const kTable = F "左边=19" F "上边=29" F "宽度=300" F "高度=100" F "行高=24" F "列宽=60" F "行数=3" F
                             "列数=2" F "边框=1" F "x=1" F "x=1" F "x=1" F "x=1" F "x=1" F "x=1" F "x=1";

class BadInput : public ProgramTest {
 protected:
  Text info() { return forms_->get_text(main(main_window::kInformationBox), Prop::caption); }
  // Needs a started program and the name of a control that is a code editor, since the pointer is
  // dereferenced here.
  platform::CodeEditor& editor(std::string_view name) { return *forms_->editor(main(name)); }
  fs::path preview_file() { return run_dir_ / "测试程序" / "Corvane动态测试.html"; }
};

// The two texts only label a failure; check alone does the work and the expecting.
struct Row {
  const char* input;
  const char* outcome;
  std::function<void()> check;
};

// The rows run in order on one program, which the first row starts.
TEST_F(BadInput, EachGetsAClearMessageOrNoChange) {
  const std::string design = design_bytes(kTable);
  // The undamaged bytes must load first, or the refusals in the rows below would prove nothing.
  ASSERT_TRUE(read_design_file(design, "").design.has_value());

  const std::vector<Row> rows = {
      {"a settings file of binary junk",
       "the program starts and leaves the file as it was; keys it does not "
       "hold read empty",
       [&] {
         std::string junk;
         // Repeatable junk: 7919 is odd, so the low byte runs through all 256 values before it
         // repeats (0x00, 0xEF, 0xDE and so on), 16 times in 4096 bytes, with zero bytes and line
         // ends among them.
         for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) & 0xFF);
         const fs::path settings = run_dir_ / "界面颜色.ini";
         // The stream is a temporary, closed at the end of this statement, so the junk is on disk
         // before start() runs.
         std::ofstream(settings, std::ios::binary | std::ios::trunc) << junk;
         start();
         EXPECT_NE(forms_->editor(main(main_window::kHtmlEditor)), nullptr);
         EXPECT_EQ(read_file(settings), junk);
         EXPECT_EQ(read_settings_key(settings, gb("界面颜色"), gb("背景")), "");
       }},
      {"a design file cut at every eighth byte", "refused with a reason",
       [&] {
         // Begins with the empty file and stops short of the full size, so the whole design is
         // never among the cuts.
         for (size_t n = 0; n < design.size(); n += 8) {
           const DesignFileReading r = read_design_file(design.substr(0, n), "");
           EXPECT_FALSE(r.design.has_value()) << n;
           EXPECT_FALSE(r.refusal.empty()) << n;
         }
       }},
      {"a design file whose stored length does not fit it", "refused with a reason",
       [&] {
         // Eight bytes too many, one too many, and the first one missing.
         for (const std::string& bytes : {design + std::string(8, '\x5A'), design + "\x01", design.substr(1)}) {
           const DesignFileReading r = read_design_file(bytes, "");
           EXPECT_FALSE(r.design.has_value());
           EXPECT_FALSE(r.refusal.empty());
         }
       }},
      {"a design header with huge counts and places", "loaded within the ranges a design is held to",
       [&] {
         // The left edge is the largest 32-bit int and the top does not fit one at all, so both
         // reading the numbers and limiting them are tried. The row and column counts each fit,
         // but their product would not.
         const DesignFileReading r =
             read_design_file(design_bytes(F "左边=2147483647" F "上边=-99999999999" F "宽度=99999999" F "高度=-5" F
                                             "行高=99999999" F "列宽=99999999" F "行数=2000000000" F "列数=2000000000" F
                                             "边框=1" F "x=1" F "x=1" F "x=1" F "x=1" F "x=1" F "x=1" F "x=1"),
                              gb("表格1qovtemr开始#￥%*a-b-\r\n表格1qovtemr结束#￥%*\r\n"));
         ASSERT_TRUE(r.design.has_value()) << utf8(r.refusal);
         ASSERT_EQ(r.design->components.size(), 1u);
         const LoadedComponent& t = r.design->components[0];
         // Each value is checked at the end it was pushed past: a height of -5, for one, must not
         // stay below 0.
         EXPECT_LE(t.left, kMaxCoordinate);
         EXPECT_GE(t.top, kMinCoordinate);
         EXPECT_LE(t.width, kMaxExtent);
         EXPECT_GE(t.height, 0);
         EXPECT_LE(t.rows, kMaxTableRows);
         EXPECT_LE(t.columns, kMaxTableColumns);
         EXPECT_LE(t.row_height, kMaxTableCellSize);
         EXPECT_LE(t.column_width, kMaxTableCellSize);
       }},
      {"a picture path to a device, a folder or a pipe", "nothing is read, the picture stays as it was",
       [&] {
         const fs::path pipe = run_dir_ / "管道";
         // Nobody writes to this pipe, so a plain blocking open for reading would wait for ever;
         // the two devices below would never reach an end.
         ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
         for (const fs::path& p : {fs::path("/dev/zero"), fs::path("/dev/urandom"), run_dir_, pipe})
           EXPECT_FALSE(read_file(p).has_value()) << p;
       }},
      {"text outside GBK pasted from the clipboard",
       "the editor holds it; the preview is not written and the "
       "information pane names the character",
       [&] {
         editor(main_window::kHtmlEditor).set_utf8_text("<HTML>\r\n</HTML>\r\n");
         // A page that can be saved goes first, so that there is a preview file to compare with
         // after the refused one.
         ASSERT_TRUE(designer::refresh_live_preview(*forms_));
         const auto before = read_file(preview_file());
         QGuiApplication::clipboard()->setText(QString::fromUtf8("<P>笑😀</P>"));
         platform::CodeEditor& html = editor(main_window::kHtmlEditor);
         html.set_utf8_text("<HTML>\r\n");
         // An empty selection at the very end, so the paste adds to the line and replaces nothing.
         html.set_selection(html.length(), html.length());
         html.paste();
         EXPECT_EQ(html.utf8_text(), "<HTML>\r\n<P>笑😀</P>");
         // utf8_text() gives the page back whole, while text() has no value, because the emoji has
         // no GBK code; 笑 has one.
         EXPECT_FALSE(html.text().has_value());
         EXPECT_FALSE(designer::refresh_live_preview(*forms_));
         // The refused refresh must leave the earlier preview byte for byte, neither emptied nor
         // half written.
         EXPECT_EQ(read_file(preview_file()), before);
         EXPECT_NE(search_text(info(), GB("无法以GB2312保存的字符")), -1) << utf8(info());
       }},
      {"a page of one 10 MB line in each editor", "held and read back whole, in seconds",
       [&] {
         // One piece is 25 bytes of UTF-8, so the loop stops after 419431 of them, at 10485775
         // bytes, with no line break anywhere.
         std::string line;
         while (line.size() < (10u << 20)) line += "<P>页面 text 文字</P>";
         // Converted once, outside the loop, so that the time measured below is the editors' own.
         const Text gb_line = gb(line);
         for (std::string_view name :
              {main_window::kHtmlEditor, main_window::kCssEditor, main_window::kJsEditor, main_window::kVbScriptEditor,
               main_window::kAspEditor, main_window::kPhpEditor, main_window::kHtmlSideEditor,
               main_window::kCssSideEditor, main_window::kJsSideEditor}) {
           SCOPED_TRACE(name);
           const auto start = std::chrono::steady_clock::now();
           platform::CodeEditor& e = editor(name);
           e.set_utf8_text(line);
           EXPECT_EQ(e.line_count(), 1);
           EXPECT_EQ(e.text(), gb_line);
           // Emptied before the next editor's turn, so that the nine do not all hold the page at
           // once.
           e.clear_all();
           // The limit covers setting, reading back and clearing in one editor; it is wide enough
           // for a slow machine yet stops work that grows with the square of the length.
           EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
         }
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.input << ": " << r.outcome);
    // A failed ASSERT inside a check returns from that lambda only, so the later rows still run.
    r.check();
  }
}

}  // namespace
}  // namespace corvane::app::testing
