// Property edits through the real program: placed components, the real HTML
// editor and the live preview file, in both modes; the grid cells that a
// button's type and an edit box's text area read; the page's body line; and
// the switches that keep the page source as it is.
#include "properties/source_patch.h"

#include <filesystem>
#include <optional>

#include "common/files.h"
#include "designer/page_refresh.h"
#include "designer/surface_fixture.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#include "translate/compile.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;
using properties::patch_component_source;
using properties::patch_page_source_property;
using K = ComponentKind;
using P = PatchProperty;

// Tests call the patch functions directly. The usual shape is to place components with put(),
// choose generation and language with set_modes(), keep the page that regenerate() returns, patch
// it, then compare the whole page with an expected text built from the kept one, so a stray change
// elsewhere fails too.
class PropertyPatchProgram : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    start_design();
  }
  // A missing preview file reads as a text that no search here matches, so the check fails with a
  // readable message.
  Text preview() { return read_file(preview_file()).value_or("(no preview)"); }
  // `page` with its one line `before` replaced by `after` (UTF-8 texts of
  // whole lines).
  static Text with_line(const Text& page, const char* before, const char* after) {
    // The line breaks on both sides make the match a whole line: 按钮3 cannot match inside 按钮30. A
    // first or last line without both breaks is not found.
    const Text whole = "\r\n" + gb(before) + "\r\n";
    const int at = search_text(page, whole);
    EXPECT_GT(at, 0) << before;
    if (at < 0) return page;
    // A second match would leave open which line the patch should have changed, so `before` must
    // occur once. The search restarts one past the first hit.
    EXPECT_EQ(search_text(page, whole, at + 1), -1) << before;
    Text out = page;
    // search_text counts from 1 and replace from 0, hence at - 1. The breaks that were part of the
    // match are put back.
    out.replace(static_cast<size_t>(at - 1), whole.size(), "\r\n" + gb(after) + "\r\n");
    return out;
  }
};

TEST_F(PropertyPatchProgram, ACaptionAColourAndAPathReachThePageSourceAndThePreviewInEachMode) {
  const ComponentRef label = put(K::label, 10, 10, 80, 20);
  const ComponentRef table = put(K::table, 10, 60, 200, 80);
  const ComponentRef player = put(K::player, 10, 160, 200, 60);
  // The player's media is there, beside the preview.
  std::filesystem::create_directories(run_dir_ / "测试程序" / "影片");
  ASSERT_TRUE(write_file_atomic(run_dir_ / "测试程序" / "影片" / "第 一.avi", "RIFF"));
  for (const bool chinese : {true, false}) {
    set_modes(true, chinese);
    // A patch changes the page and not the component, so the second round's rebuild starts from
    // 标签1, #FFFFFF and 媒体地址 again.
    const Text before = regenerate();
    patch_component_source(*forms_, K::label, label, {P::caption, gb("欢迎 光临")});
    patch_component_source(*forms_, K::table, table, {P::background_colour, gb("#123456")});
    patch_component_source(*forms_, K::player, player, {P::media_path, gb("影片/第 一.avi")});
    const Text after = page();
    // Only the three lines changed.
    Text expected = with_line(before, "标签1", "欢迎 光临");
    // replace_all would change every occurrence, so the comparison below also requires that the
    // table's colour is the only one of this value on the page.
    expected = replace_all(expected, gb(chinese ? "背景颜色=#FFFFFF" : "bgcolor=#FFFFFF"),
                           gb(chinese ? "背景颜色=#123456" : "bgcolor=#123456"));
    expected = replace_all(expected, gb(chinese ? "路径=\"媒体地址\"" : "src=\"媒体地址\""),
                           gb(chinese ? "路径=\"影片/第 一.avi\"" : "src=\"影片/第 一.avi\""));
    EXPECT_EQ(utf8(after), utf8(expected)) << chinese;
    // The preview is the page, translated in Chinese mode.
    const Text shown = preview();
    // One comparison serves both modes: in English the preview must equal preview_page_text() of
    // the page, in Chinese it must differ.
    EXPECT_EQ(chinese, shown != preview_page_text(after, [](std::string_view) { return true; }));
    // The attribute names are the English ones in both rounds, so in the Chinese round they are
    // found only if the translation ran.
    for (const char* text : {"\r\n欢迎 光临\r\n", "bgcolor=#123456", "src=\"影片/第 一.avi\""})
      EXPECT_GT(search_text(shown, gb(text)), 0) << text << " " << chinese;
  }
}

// A browser hides an EMBED that carries "hidden" whatever its value: a
// player shown in the design has none and is laid out at its size in the
// preview; the grid's 隐藏画面 adds and drops the attribute.
TEST_F(PropertyPatchProgram, APlayerIsShownInThePreviewUntilTheGridHidesIt) {
  const ComponentRef player = put(K::player, 10, 10, 200, 60);
  platform::WebBrowser& browser = *forms_->browser(main(main_window::kLivePreviewBrowser));
  // The order matters: the pending preview is written first, then the browser finishes loading,
  // then the script measures; measured sooner, the embed could still be the previous step's. The
  // result is width and height as one string, "200 60" for the player placed here.
  auto embed_size = [this, &browser] {
    designer::finish_live_preview(*forms_);  // the step's preview written, as the user waits for it
    EXPECT_TRUE(browser.wait_until_loaded());
    return browser
        .run_script_sync(
            "(() => { const r = document.querySelector('embed').getBoundingClientRect();"
            " return [r.width, r.height].join(' '); })()")
        .value_or("(no answer)");
  };
  for (const bool chinese : {true, false}) {
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    set_modes(true, chinese);
    const Text shown = regenerate();
    EXPECT_FALSE(holds(shown, gb(chinese ? "隐藏画面" : "hidden")));
    EXPECT_EQ(embed_size(), "200 60");

    patch_component_source(*forms_, K::player, player, {P::hidden, gb("真")});
    // The attribute is added at the end of the tag, just before " >".
    EXPECT_TRUE(holds(page(), gb(chinese ? "循环播放=假  隐藏画面=真 >" : "loop=false hidden=true >")));
    EXPECT_EQ(embed_size(), "0 0");

    patch_component_source(*forms_, K::player, player, {P::hidden, gb("假")});
    // 假 must remove the attribute with its spacing, not write a false value: the page has to equal
    // the one generated before the player was hidden.
    EXPECT_EQ(utf8(page()), utf8(shown));
    EXPECT_EQ(embed_size(), "200 60");
  }
}

TEST_F(PropertyPatchProgram, AnEditIsOneUndoStepAndKeepsTheCaret) {
  // Six buttons to a row, five rows: the last, i = 29, lands at 460, 170.
  for (int i = 0; i < 30; ++i) put(K::button, 10 + (i % 6) * 90, 10 + (i / 6) * 40, 80, 30);
  set_modes(true, true);
  const Text before = regenerate();
  platform::CodeEditor& e = editor();
  const int caret = e.position_from_line(200);
  e.set_selection(caret, caret);
  const ComponentRef last = state().design.components_of(K::button).back();
  patch_component_source(*forms_, K::button, last, {P::caption, gb("最后")});
  EXPECT_EQ(utf8(page()), utf8(with_line(before, "<输入域 类型=普通按钮 标题=按钮30 样式=宽度:80px;高度:30px; >",
                                         "<输入域 类型=普通按钮 标题=最后 样式=宽度:80px;高度:30px; >")));
  EXPECT_EQ(e.caret(), caret);
  // A single undo has to bring back the whole page, so the patch may not leave several steps
  // behind.
  e.undo();
  EXPECT_EQ(page(), before);
}

TEST_F(PropertyPatchProgram, AButtonsTypeTakesTheCaptionCellAndAnEditBoxItsRowsAndColumns) {
  const ComponentRef button = put(K::button, 10, 10, 80, 30);
  const ComponentRef edit = put(K::edit_box, 10, 60, 120, 20);
  set_modes(true, true);
  regenerate();
  select(button);
  ASSERT_EQ(utf8(cell(6, 0)), "标题");
  // The caption goes into the cell only; the button itself still says 按钮1. Finding 发送 in the page
  // below therefore shows that the type patch read the grid. The check above guards the row
  // number.
  forms_->set_grid_cell(main(main_window::kPropertyGrid), 6, 1, gb("发送"));
  patch_component_source(*forms_, K::button, button, {P::button_type, gb("提交按钮")});
  EXPECT_GT(search_text(page(), gb("<定义元素 身份=按钮1>\r\n<表单 名称=xxx 提交地址=xxx 方式=post > \r\n"
                                   "<输入域 类型=提交按钮 标题=发送 样式=宽度:80px;高度:30px; >\r\n")),
            0);
  // Selecting the edit box refills the grid, so rows 8 and 9 now belong to it; the patch passes
  // just the input mode and takes 4 and 25 from those cells.
  select(edit);
  ASSERT_EQ(utf8(cell(8, 0)), "行数");
  forms_->set_grid_cell(main(main_window::kPropertyGrid), 8, 1, gb("4"));
  forms_->set_grid_cell(main(main_window::kPropertyGrid), 9, 1, gb("25"));
  patch_component_source(*forms_, K::edit_box, edit, {P::input_mode, gb("多行输入")});
  EXPECT_GT(
      search_text(page(), gb("<定义元素 身份=编辑框1>\r\n<文字区块 行数=4 列数=25 样式=宽度:120px;高度:20px; >\r\n"
                             "</文字区块>\r\n</定义元素>")),
      0);
  EXPECT_GT(search_text(preview(), gb("<TEXTAREA")), 0);
}

TEST_F(PropertyPatchProgram, ARadioButtonIsFoundByItsCaptionAndTheGridRowsNameTheProperty) {
  const ComponentRef radio = put(K::radio_button, 10, 10, 60, 20);
  // Set before regenerate(), so the page already carries 男 when the patch looks for the radio
  // button.
  forms_->set_text(radio, Prop::caption, gb("男"));
  set_modes(true, false);
  const Text before = regenerate();
  const std::optional<PatchProperty> left = patch_property_of(K::radio_button, P::left);
  ASSERT_TRUE(left.has_value());
  patch_component_source(*forms_, K::radio_button, radio, {*left, gb("33")});
  EXPECT_EQ(utf8(page()), utf8(with_line(before, "left:10px; top:10px; width:60px; height:20px;",
                                         "left:33px; top:10px; width:60px; height:20px;")));
}

TEST_F(PropertyPatchProgram, ThePagesColourAndPictureAreWrittenIntoItsBodyLine) {
  put(K::label, 10, 10, 80, 20);
  set_modes(true, true);
  const Text before = regenerate();
  patch_page_source_property(*forms_, {P::background_colour, gb("#00FF00")});
  // The second patch works on the line the first one changed and must keep its colour.
  patch_page_source_property(*forms_, {P::picture_path, gb("图/背 景.jpg")});
  const int body = search_text(before, gb("<内容"));
  ASSERT_GT(body, 0);
  const Text line = gb("<内容 背景颜色=#00FF00 背景图片=\"图/背 景.jpg\">");
  const int line_end = search_text(before, "\r\n", body);
  // Positions count from 1: with body at 101, the first 100 characters are kept, and the rest
  // resumes at the line break that ends the old body line.
  EXPECT_EQ(utf8(page()), utf8(before.substr(0, static_cast<size_t>(body - 1)) + line +
                               before.substr(static_cast<size_t>(line_end - 1))));
  EXPECT_GT(search_text(preview(), gb("bgcolor=#00FF00")), 0);
}

TEST_F(PropertyPatchProgram, NothingIsWrittenWithGenerationOffOrForADeletedComponent) {
  const ComponentRef label = put(K::label, 10, 10, 80, 20);
  set_modes(true, true);
  const Text before = regenerate();
  set_modes(false, true);
  // With the old file gone, any preview written by the patches would show as an existing file.
  std::filesystem::remove(preview_file());
  patch_component_source(*forms_, K::label, label, {P::caption, gb("新")});
  patch_page_source_property(*forms_, {P::background_colour, gb("#000000")});
  EXPECT_EQ(page(), before);
  EXPECT_FALSE(std::filesystem::exists(preview_file()));
  // Generation is on again, so only the destroyed label can be the reason that the page stays.
  set_modes(true, true);
  forms_->destroy_control(label);
  patch_component_source(*forms_, K::label, label, {P::caption, gb("新")});
  EXPECT_EQ(page(), before);
}

TEST_F(PropertyPatchProgram, AnEmptyEditorIsRegeneratedWholeInsteadOfPatched) {
  const ComponentRef label = put(K::label, 10, 10, 80, 20);
  set_modes(true, false);
  const Text generated = regenerate();
  editor().clear_all();
  patch_component_source(*forms_, K::label, label, {P::left, gb("50")});
  // The rebuild reads the design, where the label is still at 10, so the patched value 50 does not
  // appear.
  EXPECT_EQ(page(), generated);
}

}  // namespace
}  // namespace corvane::app::testing
