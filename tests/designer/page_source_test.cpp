// Reading and writing the page source of "HTML_代码编辑框" as GB2312 lines,
// the thin translator reader, and the live component state the code writers
// read, all on the real program.
#include <optional>
#include <string>
#include <vector>

#include "app/program_fixture.h"
#include "designer/component_state.h"
#include "designer/page_source.h"
#include "designer/preview_design.h"
#include "platform/editor/code_editor.h"
#include "ui/layout.h"

namespace corvane::designer::testing {
namespace {

using platform::Prop;

class PageSourceTest : public app::testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
  }
  platform::CodeEditor& editor() { return *forms_->editor(main(main_window::kHtmlEditor)); }
  Text info() { return forms_->get_text(main(main_window::kInformationBox), Prop::caption); }
};

std::vector<Text> gb_lines(std::initializer_list<const char*> lines) {
  std::vector<Text> out;
  for (const char* l : lines) out.push_back(gb(l));
  return out;
}

TEST_F(PageSourceTest, ReadSplitsTheWholeTextAtCrLf) {
  struct Case {
    const char* editor;
    std::vector<Text> lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", gb_lines({"a", "b"})},
      {"a\r\n\r\nb", gb_lines({"a", "", "b"})},
      // A lone line feed is no line end; 東 ends in the byte "|".
      {"<标题>東|x\n</标题>\r\n", gb_lines({"<标题>東|x\n</标题>"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    editor().set_utf8_text(c.editor);
    EXPECT_EQ(read_page_source_lines(*forms_), c.lines);
  }
}

TEST_F(PageSourceTest, WriteJoinsEveryLineWithCrLfAndNeverWritesNothing) {
  struct Case {
    std::vector<Text> lines;
    bool written;
    const char* editor;  // afterwards, UTF-8
  } cases[] = {
      {gb_lines({"<内容>", "東沖", ""}), true, "<内容>\r\n東沖\r\n\r\n"},
      {gb_lines({""}), true, "\r\n"},
      {{}, false, "old\r\n"},  // an empty result leaves the editor as it is
  };
  for (const Case& c : cases) {
    editor().set_utf8_text("old\r\n");
    EXPECT_EQ(write_page_source_lines(*forms_, c.lines), c.written);
    EXPECT_EQ(editor().utf8_text(), c.editor);
  }
  // Lines read and written back give the same text.
  editor().set_utf8_text("<定义元素 身份=标签1>\r\n我們\r\n");
  ASSERT_TRUE(write_page_source_lines(*forms_, *read_page_source_lines(*forms_)));
  EXPECT_EQ(editor().utf8_text(), "<定义元素 身份=标签1>\r\n我們\r\n");
  EXPECT_EQ(info(), "");
}

// The page read after a patch is what the editor holds, byte for byte,
// whether the patched page was taken over or the editor converted again:
// lone CR and LF, GBK characters, a last line without CR LF, edits that take
// the same line, a page the editor no longer holds.
TEST_F(PageSourceTest, ThePageReadAfterAPatchIsWhatTheEditorHolds) {
  struct Case {
    const char* what;
    const char* editor;   // UTF-8, read before the patch
    const char* patched;  // UTF-8: the page the patch was made for, "" for the editor's
    std::vector<LineEdit> edits;
    const char* after;  // UTF-8, the editor afterwards
  };
  const Case cases[] = {
      {"one line", "a\r\n東\r\nc\r\n", "", {{1, 1, "B沖\r\n"}}, "a\r\nB沖\r\nc\r\n"},
      {"lone breaks before",
       "a\nb\r\nc\rd\r\ne\r\n",
       "",
       {{2, 1, "E\r\n"}, {0, 0, "x\r\n"}},
       "x\r\na\nb\r\nc\rd\r\nE\r\n"},
      {"last line without CR LF", "a\r\n繁體", "", {{1, 1, "b\r\n"}, {2, 0, "c\r\n"}}, "a\r\nb\r\nc\r\n"},
      {"two edits take one line", "a\r\nb\r\nc\r\n", "", {{1, 1, "X\r\n"}, {1, 2, "Y\r\n"}}, nullptr},
      {"a page the editor no longer holds", "a\r\nb\r\n", "q\r\nr\r\n", {{0, 1, "s\r\n"}}, "s\r\nb\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor().set_utf8_text(c.editor);
    const std::optional<Text> read = read_page_source(*forms_);
    ASSERT_TRUE(read);
    const Text page = *c.patched ? gb(c.patched) : *read;
    const PageLines lines(page);
    PagePatch patch;
    for (const LineEdit& e : c.edits) patch.replace(e.first, e.count, gb(e.text));
    ASSERT_TRUE(write_page_patch(*forms_, lines, patch));
    if (c.after) {
      EXPECT_EQ(editor().utf8_text(), c.after);
    }
    EXPECT_EQ(read_page_source(*forms_), transcode_bytes(editor().utf8_text(), "UTF-8", "GB2312"));
  }
}

TEST_F(PageSourceTest, ConversionThatFailsChangesNothingAndSaysWhere) {
  // Writing: bytes that are no character stay out of the editor.
  editor().set_utf8_text("old\r\n");
  EXPECT_FALSE(write_page_source_lines(*forms_, {gb("第一行"), gb("坏") + "\xFF\x20"}));
  EXPECT_EQ(editor().utf8_text(), "old\r\n");
  EXPECT_TRUE(holds(info(), gb("第2行")));
  EXPECT_TRUE(holds(info(), "0xFF"));

  // Reading: a character GB2312 cannot store makes the page unreadable, not
  // empty, and the translation is refused likewise.
  editor().set_utf8_text("a\r\nb\r\n\xE0\xB8\x81\r\n");  // a Thai letter
  EXPECT_EQ(read_page_source_lines(*forms_), std::nullopt);
  EXPECT_EQ(translate_html_to_english(*forms_), std::nullopt);
  EXPECT_TRUE(holds(info(), gb("第3行")));
  EXPECT_TRUE(holds(info(), "U+0E01"));
  EXPECT_FALSE(page_source_is_empty(*forms_));
}

TEST_F(PageSourceTest, TranslationReadsTheEditorAndLeavesItAlone) {
  EXPECT_TRUE(page_source_is_empty(*forms_));
  EXPECT_EQ(translate_html_to_english(*forms_), Text());
  editor().set_utf8_text("<内容 背景颜色=#FFFFFF>\r\n");
  EXPECT_EQ(translate_html_to_english(*forms_), gb("<BODY bgcolor=#FFFFFF> \r\n"));
  EXPECT_EQ(editor().utf8_text(), "<内容 背景颜色=#FFFFFF>\r\n");
}

// What the code writers read of a component comes from its own control at
// the moment they ask.
TEST_F(PageSourceTest, ComponentStateIsReadFromTheControls) {
  const ComponentRef label = place_component(*forms_, ComponentKind::label, 12, 34, 56, 78);
  const ComponentRef label2 = place_component(*forms_, ComponentKind::label, 1, 2, 3, 4);
  const ComponentRef check = place_component(*forms_, ComponentKind::check_box, 5, 6, 70, 20);
  const ComponentRef text_box = place_component(*forms_, ComponentKind::text_box, 0, 0, 90, 40);
  const ComponentRef table = place_component(*forms_, ComponentKind::table, 0, 0, 200, 80);
  forms_->set_text(label, Prop::caption, gb("東沖"));
  forms_->set_bool(label, Prop::visible, false);
  forms_->set_int(check, Prop::checked, 1);
  forms_->set_text(text_box, Prop::caption, gb("第一段\r\n\r\n第三段\r\n"));
  forms_->set_grid_cell(table, 1, 0, gb("乙"));
  forms_->set_grid_row_height(table, 1, 33);
  forms_->set_grid_column_width(table, 1, 77);
  ui::set_page_title(*forms_, gb("我的页"));

  const FormsComponentReader r(*forms_);
  EXPECT_EQ(r.tag(label), "1");
  EXPECT_EQ(r.tag(label2), "2");
  EXPECT_EQ(r.handle(label), forms_->hwnd(label));
  EXPECT_NE(r.handle(label), r.handle(label2));
  EXPECT_EQ((std::vector<int>{r.left(label), r.top(label), r.width(label), r.height(label)}),
            (std::vector<int>{12, 34, 56, 78}));
  EXPECT_FALSE(r.visible(label));
  EXPECT_TRUE(r.visible(label2));
  EXPECT_EQ(r.caption(label), gb("東沖"));
  EXPECT_TRUE(r.checked(check));
  EXPECT_EQ(r.text(text_box), gb("第一段\r\n\r\n第三段\r\n"));
  EXPECT_EQ(r.row_count(table), 2);
  EXPECT_EQ(r.column_count(table), 2);
  EXPECT_EQ(r.cell_text(table, 1, 0), gb("乙"));
  EXPECT_EQ(r.cell_text(table, 0, 1), "2");
  EXPECT_EQ(r.cell_height(table, 1, 0), 33);
  EXPECT_EQ(r.cell_width(table, 0, 1), 77);
  EXPECT_EQ(r.cell_height(table, 0, 0), 20);
  EXPECT_EQ(r.page_title(), gb("我的页"));
  EXPECT_EQ(r.unreadable(), std::nullopt);
}

}  // namespace
}  // namespace corvane::designer::testing
