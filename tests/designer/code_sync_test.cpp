// Design changes carried into the page source in place, through the real
// program: resize releases, drops, arrow-key nudges, table cells, text
// boxes and edit boxes, in both modes, with dynamic generation on and off; the live preview
// file and the engine's layout follow, and the user's editor state survives.
#include <QPlainTextEdit>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "common/files.h"
#include "designer/code_sync.h"
#include "designer/page_refresh.h"
#include "designer/selection.h"
#include "designer/surface_fixture.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#include "properties/page_properties.h"
#include "support/named_cases.h"
#include "translate/compile.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

class CodeSync : public SurfaceTest {
 protected:
  std::optional<std::string> preview() { return read_file(preview_file()); }
  // `page` with its one line `before` (GB2312, whole) replaced by `after`.
  static Text with_line(const Text& page, const Text& before, const Text& after) {
    const Text whole = "\r\n" + before + "\r\n";
    const int at = search_text(page, whole);
    EXPECT_GT(at, 0) << utf8(before);
    if (at < 0) return page;
    EXPECT_EQ(search_text(page, whole, at + 1), -1) << utf8(before);
    Text out = page;
    out.replace(static_cast<size_t>(at - 1), whole.size(), "\r\n" + after + "\r\n");
    return out;
  }
  static Text rule_line(bool chinese, int l, int t, int w, int h) {
    const std::string v[] = {std::to_string(l), std::to_string(t), std::to_string(w), std::to_string(h)};
    return chinese ? gb("左边:" + v[0] + "px; 上边:" + v[1] + "px; 宽度:" + v[2] + "px; 高度:" + v[3] + "px;")
                   : "left:" + v[0] + "px; top:" + v[1] + "px; width:" + v[2] + "px; height:" + v[3] + "px;";
  }
  static Text position_line(bool chinese, int l, int t) {
    return chinese ? gb("左边:" + std::to_string(l) + "px; 上边:" + std::to_string(t) + "px;")
                   : "left:" + std::to_string(l) + "px; top:" + std::to_string(t) + "px;";
  }
  static Text button_line(bool chinese, int w, int h) {
    const std::string size = std::to_string(w) + "px;" + (chinese ? "高度:" : "height:") + std::to_string(h) + "px; >";
    return chinese ? gb("<输入域 类型=普通按钮 标题=按钮1 样式=宽度:" + size)
                   : gb("<INPUT type=Button  value=按钮1 style=width:" + size);
  }
};

// The same steps in each page mode, a case per mode.
class CodeSyncInEachMode : public CodeSync, public ::testing::WithParamInterface<PageMode> {
 protected:
  const bool chinese = GetParam() == PageMode::chinese;
};

// Each handle of the resize table of the surface tests, on a label at
// (100, 60), 80 x 30: pressed at (4, 4), released at (14, 11).
TEST_P(CodeSyncInEachMode, EveryResizeHandleReleasePatchesTheStyleRule) {
  struct Case {
    int handle, left, top, width, height;
  };
  const Case cases[] = {{1, 110, 67, 70, 23}, {2, 100, 67, 80, 23}, {3, 100, 67, 90, 23}, {4, 100, 60, 90, 30},
                        {5, 100, 60, 90, 37}, {6, 100, 60, 80, 37}, {7, 110, 60, 70, 37}, {8, 110, 60, 70, 30}};
  start_design();
  set_modes(true, chinese);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    const ComponentRef label = put(ComponentKind::label, 100, 60, 80, 30);
    const Text before = regenerate();
    select(label);
    driver_->drag(handle(c.handle), 4, 4, 14, 11, 2);
    EXPECT_EQ(page(), with_line(before, rule_line(chinese, 100, 60, 80, 30),
                                rule_line(chinese, c.left, c.top, c.width, c.height)));
    // The preview holds the new geometry (translated in Chinese mode, which
    // drops the blanks).
    const std::optional<std::string> file = preview();
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(search_text(replace_all(*file, " ", ""),
                          replace_all(rule_line(false, c.left, c.top, c.width, c.height), " ", "")),
              -1);
    forms_->destroy_control(label);
    state().design = {};
  }
}

TEST_P(CodeSyncInEachMode, AResizedButtonGetsItsPositionInTheRuleAndItsSizeInItsElement) {
  start_design();
  set_modes(true, chinese);
  const ComponentRef button = put(ComponentKind::button, 100, 60, 80, 30);
  const Text before = regenerate();
  select(button);
  driver_->drag(handle(1), 4, 4, 14, 11, 2);  // to (110, 67), 70 x 23
  EXPECT_EQ(page(), with_line(with_line(before, position_line(chinese, 100, 60), position_line(chinese, 110, 67)),
                              button_line(chinese, 80, 30), button_line(chinese, 70, 23)));
  // A release without a move writes the same values again: no change.
  const Text resized = page();
  driver_->drag(handle(5), 4, 4, 4, 4, 1);
  EXPECT_EQ(page(), resized);
  // A handle dragged past the opposite edge: one pixel, in the page too.
  driver_->drag(handle(4), 4, 4, -300, 4, 3);
  EXPECT_EQ(width(button), 1);
  EXPECT_NE(search_text(page(), button_line(chinese, 1, 23)), -1);
}

TEST_F(CodeSync, ADropPatchesThePositionAndThePreviewShowsIt) {
  start_design();
  set_modes(true, false);
  const ComponentRef label = put(ComponentKind::label, 100, 60, 80, 30);
  const ComponentRef button = put(ComponentKind::button, 300, 200, 80, 30);
  const Text before = regenerate();
  driver_->drag(label, 6, 5, 36, 25, 3);
  ASSERT_EQ(left(label), 130);
  driver_->drag(button, 6, 5, 6, 45, 3);  // vertical only
  ASSERT_EQ(top(button), 240);
  const Text expected =
      with_line(with_line(before, rule_line(false, 100, 60, 80, 30), rule_line(false, 130, 80, 80, 30)),
                position_line(false, 300, 200), position_line(false, 300, 240));
  EXPECT_EQ(page(), expected);
  EXPECT_EQ(preview(), preview_without_media(expected));
  // The engine lays the button out where it was dropped.
  platform::WebBrowser& browser = *forms_->browser(main(main_window::kLivePreviewBrowser));
  ASSERT_TRUE(browser.wait_until_loaded());
  EXPECT_EQ(browser.run_script_sync("(() => { const r = document.getElementById('按钮1').getBoundingClientRect();"
                                    " return r.left + ',' + r.top; })()"),
            "300,240");
  // A click writes nothing; neither does a locked component, which stays.
  select(button);
  EXPECT_EQ(page(), expected);
  forms_->set_int(label, Prop::mouse_pointer, designer::kLockedPointer);
  driver_->drag(label, 6, 5, 36, 25, 3);
  EXPECT_EQ(left(label), 130);
  EXPECT_EQ(page(), expected);
}

TEST_F(CodeSync, ADropInChineseModePatchesAnEnglishPageInItsOwnKeys) {
  start_design();
  set_modes(true, false);
  const ComponentRef box = put(ComponentKind::text_box, 100, 60, 80, 30);
  const Text before = regenerate();
  set_modes(true, true);
  driver_->drag(box, 6, 5, 16, 5, 2);
  EXPECT_EQ(page(), with_line(before, rule_line(false, 100, 60, 80, 30), rule_line(false, 110, 60, 80, 30)));
  const std::optional<std::string> file = preview();
  ASSERT_TRUE(file.has_value());
  EXPECT_NE(search_text(*file, "left:110px"), -1);
}

// Ten quick nudges, each refreshing the preview while the engine is still
// loading the page before: the handler never waits, the engine loads no more
// than twice, and the preview ends on the last page.
TEST_F(CodeSync, QuickEditsEndOnTheLastPageWithAtMostTwoLoads) {
  start_design();
  set_modes(true, false);
  const ComponentRef label = put(ComponentKind::label, 100, 60, 80, 30);
  regenerate();
  platform::WebBrowser& browser = *forms_->browser(main(main_window::kLivePreviewBrowser));
  ASSERT_TRUE(browser.wait_until_loaded());
  select(label);
  const int loads_before = browser.loads_started();
  for (int i = 0; i < 10; ++i) driver_->key_to_window(WindowId::designer, 39);  // Right
  EXPECT_EQ(left(label), 110);
  designer::finish_live_preview(*forms_);  // the last write done, as the user waits for the preview
  ASSERT_TRUE(browser.wait_until_loaded());
  EXPECT_LE(browser.loads_started() - loads_before, 2);
  EXPECT_EQ(browser.run_script_sync("document.getElementById('标签1').getBoundingClientRect().left"), "110");
}

TEST_F(CodeSync, ArrowKeysNudgeTheSelectedComponentAndItsRule) {
  start_design();
  set_modes(true, true);
  const ComponentRef label = put(ComponentKind::label, 0, 60, 80, 30);
  const ComponentRef button = put(ComponentKind::button, 300, 200, 80, 30);
  const Text before = regenerate();
  select(label);
  driver_->key_to_window(WindowId::designer, 37);  // Left: to -1, nothing clamped
  EXPECT_EQ(left(label), -1);
  EXPECT_EQ(cell(2), "-1");
  EXPECT_EQ(left(handle(1)), -9);
  EXPECT_EQ(page(), with_line(before, rule_line(true, 0, 60, 80, 30), rule_line(true, -1, 60, 80, 30)));
  driver_->key_to_window(WindowId::designer, 39);
  driver_->key_to_window(WindowId::designer, 40);
  EXPECT_EQ(page(), with_line(before, rule_line(true, 0, 60, 80, 30), rule_line(true, 0, 61, 80, 30)));
  const std::optional<std::string> file = preview();
  ASSERT_TRUE(file.has_value());
  EXPECT_NE(search_text(*file, "top:61px"), -1);

  // A button gets left and top only.
  select(button);
  driver_->key_to_window(WindowId::designer, 38);
  EXPECT_EQ(top(button), 199);
  EXPECT_NE(search_text(page(), position_line(true, 300, 199)), -1);

  // Nothing moves when the grid shows the page (choosing the HTML tab shows
  // it and keeps the selection), when the page is selected, when the
  // selection is locked, or once it is gone.
  const Text nudged = page();
  properties::show_page_properties(*forms_);
  driver_->key_to_window(WindowId::designer, 39);
  EXPECT_EQ(left(button), 300);
  select(button);
  driver_->press(designer(designer_window::kCanvas), 500, 400);
  driver_->release(designer(designer_window::kCanvas), 500, 400);
  driver_->key_to_window(WindowId::designer, 39);
  EXPECT_EQ(left(button), 300);
  select(button);
  forms_->set_int(button, Prop::mouse_pointer, designer::kLockedPointer);
  driver_->key_to_window(WindowId::designer, 39);
  EXPECT_EQ(left(button), 300);
  forms_->destroy_control(button);
  driver_->key_to_window(WindowId::designer, 39);
  EXPECT_EQ(page(), nudged);

  // With dynamic generation off the component moves, the page stays.
  set_modes(false, true);
  select(label);
  driver_->key_to_window(WindowId::designer, 39);
  EXPECT_EQ(left(label), 1);
  EXPECT_EQ(page(), nudged);
}

TEST_P(CodeSyncInEachMode, AnEditedTableCellRewritesTheTablesRows) {
  start_design();
  set_modes(true, chinese);
  const ComponentRef table = put(ComponentKind::table, 100, 60, 200, 90);
  forms_->set_int(table, Prop::row_count, 2);
  forms_->set_int(table, Prop::column_count, 3);
  regenerate();
  select(table);
  ASSERT_TRUE(driver_->edit_cell(table, 0, 0, gb("甲<b>")));
  const int rows = get(table, Prop::row_count), columns = get(table, Prop::column_count);
  ASSERT_GT(rows, 0);
  ASSERT_GT(columns, 1);
  // The cell is written escaped: it shows as typed.
  Text first_row = chinese ? gb("<表格行><表格列>甲&lt;b&gt;</表格列>") : gb("<TR><TD>甲&lt;b&gt;</TD>");
  for (int c = 1; c < columns; ++c) {
    first_row += chinese ? gb("<表格列>") : "<TD>";
    first_row += forms_->grid_cell(table, 0, c);
    first_row +=
        chinese ? gb(c + 1 < columns ? "</表格列>" : "</表格列></表格行>") : (c + 1 < columns ? "</TD>" : "</TD></TR>");
  }
  EXPECT_NE(search_text(page(), "\r\n" + first_row + "\r\n"), -1) << utf8(page());
}

TEST_F(CodeSync, ATextBoxIsWrittenByItsOwnNameWhenItLosesTheFocus) {
  start_design();
  set_modes(true, false);
  const ComponentRef first = put(ComponentKind::text_box, 100, 60, 80, 30);
  const ComponentRef second = put(ComponentKind::text_box, 300, 60, 80, 30);
  regenerate();
  select(first);
  driver_->type(first, "a<&");
  driver_->type(second, "");  // the focus moves: the first box is written
  const int at = search_text(page(), gb("<DIV id=文本框1>"));
  ASSERT_GT(at, 0);
  // Escaped, so that it shows as typed.
  EXPECT_NE(search_text(page(), "a&lt;&amp;<BR>\r\n</FONT>", at), -1) << utf8(page());
  EXPECT_EQ(state().surface.edited_texts.size(), 0u);
  // A text holding the block's closer leaves the next syncs their block.
  for (const char* more : {"</FONT>b", "c"}) {
    driver_->type(first, more);
    driver_->type(second, "");
  }
  EXPECT_NE(search_text(page(), "a&lt;&amp;&lt;/FONT&gt;bc<BR>\r\n</FONT>", at), -1) << utf8(page());
  // The second box was not edited: its focus leaving writes nothing.
  const Text written = page();
  driver_->type(first, "");
  EXPECT_EQ(page(), written);

  // Typed while dynamic generation is off: never carried by the sync.
  set_modes(false, false);
  driver_->type(second, "b");
  driver_->type(first, "");
  set_modes(true, false);
  driver_->type(second, "");
  driver_->type(first, "");
  EXPECT_EQ(page(), written);
}

// What the user types into an edit box reaches the page when the box loses
// the focus, in each of its modes, as a whole rebuild writes it: a text
// area's lines, a single-line box's text attribute (gone again once the box
// is emptied); the preview shows it.
TEST_P(CodeSyncInEachMode, AnEditBoxsTextIsWrittenWhenItLosesTheFocus) {
  start_design();
  set_modes(true, chinese);
  const ComponentRef box = put(ComponentKind::edit_box, 100, 60, 160, 60);
  const ComponentRef other = put(ComponentKind::text_box, 300, 60, 80, 30);
  const auto choose_mode = [&](const char* mode) {
    const std::vector<Text> items = forms_->items(main(main_window::kInputModeCombo));
    const auto at = std::find(items.begin(), items.end(), gb(mode));
    ASSERT_NE(at, items.end()) << mode;
    driver_->choose_item(main(main_window::kInputModeCombo), static_cast<int>(at - items.begin()));
  };
  select(box);
  ASSERT_NO_FATAL_FAILURE(choose_mode("多行输入"));
  const Text switched = regenerate();
  driver_->type(box, "line one\rline <two>");
  EXPECT_EQ(page(), switched);  // nothing is written while typing
  driver_->type(other, "");
  EXPECT_TRUE(state().surface.edited_texts.empty());
  const Text area = page();
  EXPECT_NE(search_text(area, "\r\nline one\r\nline &lt;two&gt;\r\n"), -1) << utf8(area);
  EXPECT_EQ(area, regenerate());
  const std::optional<std::string> shown = preview();
  ASSERT_TRUE(shown.has_value());
  EXPECT_NE(search_text(*shown, "line one\r\nline &lt;two&gt;\r\n</TEXTAREA>"), -1) << *shown;

  // A single-line box: its whole text in its one value.
  ASSERT_NO_FATAL_FAILURE(choose_mode("单行输入"));
  regenerate();
  driver_->type(box, " 3");
  driver_->type(other, "");
  const Text single = page();
  const char* value =
      chinese ? "标题=\"line one&#13;&#10;line &lt;two&gt; 3\" " : "value=\"line one&#13;&#10;line &lt;two&gt; 3\" ";
  EXPECT_NE(search_text(single, gb(value)), -1) << utf8(single);
  EXPECT_EQ(single, regenerate());
  // Emptied, it carries no value, as a new box does.
  driver_->type(box, "");
  auto* widget = qobject_cast<QPlainTextEdit*>(forms_->focus_widget(box));
  ASSERT_NE(widget, nullptr);
  widget->clear();
  driver_->type(other, "");
  EXPECT_EQ(search_text(page(), chinese ? gb("标题=") : Text("value=")), -1) << utf8(page());
  EXPECT_EQ(page(), regenerate());
}

// A text typed into a component on the canvas that holds a character
// GB2312 cannot store never reaches the page as "?": the page stays as it
// was and the information pane, brought forward, names the component and
// the character; the component keeps the text for the user to mend.
TEST_F(CodeSync, ATypedTextGb2312CannotHoldIsRefusedByItsCharacter) {
  start_design();
  set_modes(true, true);
  const ComponentRef text_box = put(ComponentKind::text_box, 10, 10, 120, 40);
  const ComponentRef edit_box = put(ComponentKind::edit_box, 10, 60, 120, 24);
  const ComponentRef table = put(ComponentKind::table, 10, 100, 200, 60);
  forms_->set_int(table, Prop::row_count, 2);
  forms_->set_int(table, Prop::column_count, 2);
  const ComponentRef elsewhere = put(ComponentKind::text_box, 300, 10, 80, 30);
  const Text before = regenerate();
  const auto type_into = [&](ComponentRef box, const char* text) {
    select(box);
    driver_->type(box, "");
    auto* widget = qobject_cast<QPlainTextEdit*>(forms_->focus_widget(box));
    ASSERT_NE(widget, nullptr);
    widget->setPlainText(QString::fromUtf8(text));
    driver_->type(elsewhere, "");
  };
  const struct {
    const char* name;
    std::function<void()> type;
    const char* named;
  } cases[] = {
      {"文本框1", [&] { type_into(text_box, "价格€5 ✓ naïve"); }, "U+2713"},
      {"编辑框1", [&] { type_into(edit_box, "naïve"); }, "U+00EF"},
      {"表格1",
       [&] {
         select(table);
         EXPECT_TRUE(driver_->edit_cell_utf8(table, 1, 1, "笑😀"));
       },
       "U+1F600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    forms_->set_text(main(main_window::kInformationBox), Prop::caption, {});
    forms_->set_int(main(main_window::kInformationTabs), Prop::current_item, 1);
    c.type();
    EXPECT_EQ(page(), before);
    const std::string said = utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption));
    EXPECT_NE(said.find(std::string("组件") + c.name), std::string::npos) << said;
    EXPECT_NE(said.find(c.named), std::string::npos) << said;
    EXPECT_EQ(get(main(main_window::kInformationTabs), Prop::current_item), 0);
  }
  EXPECT_FALSE(forms_->try_get_text(edit_box, Prop::caption).has_value());  // the box keeps what was typed
}

// The refusal of a typed text holds while the component's text does: a
// change that keeps the character leaves it, one that takes the character
// out takes it away, and so does the component's going.
TEST_F(CodeSync, ARefusedTextsWordsGoOnceTheTextIsMended) {
  start_design();
  set_modes(true, true);
  const ComponentRef edit_box = put(ComponentKind::edit_box, 10, 60, 120, 24);
  const ComponentRef elsewhere = put(ComponentKind::text_box, 300, 10, 80, 30);
  regenerate();
  const auto said = [&] { return utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption)); };
  const auto type_into = [&](ComponentRef box, const char* text) {
    select(box);
    driver_->type(box, "");
    auto* widget = qobject_cast<QPlainTextEdit*>(forms_->focus_widget(box));
    ASSERT_NE(widget, nullptr);
    widget->setPlainText(QString::fromUtf8(text));
  };
  type_into(edit_box, "naïve");
  driver_->type(elsewhere, "");
  const std::string refusal = "组件编辑框1的文字中有无法以GB2312保存的字符（U+00EF），代码未改动。";
  EXPECT_EQ(said(), refusal);
  type_into(elsewhere, "x");
  type_into(edit_box, "naïf");
  EXPECT_EQ(said(), refusal);
  type_into(edit_box, "naif");
  EXPECT_EQ(said(), "");
  driver_->type(elsewhere, "");
  EXPECT_NE(search_text(page(), "naif"), -1);

  type_into(edit_box, "✓");
  driver_->type(elsewhere, "");
  EXPECT_EQ(said(), "组件编辑框1的文字中有无法以GB2312保存的字符（U+2713），代码未改动。");
  select(edit_box);
  driver_->choose_menu(designer(designer_window::kDeleteComponentItem));
  ASSERT_FALSE(forms_->is_live(edit_box));
  EXPECT_EQ(said(), "");
}

// The first label's rule stands above the caret and the first visible line;
// its left grows by two digits, so the caret moves two bytes with its text.
TEST_F(CodeSync, APatchKeepsTheUsersUndoCaretAndScroll) {
  start_design();
  set_modes(true, false);
  for (int i = 0; i < 60; ++i) put(ComponentKind::label, 5 + (i % 10) * 60, 10 + (i / 10) * 40, 20, 20);
  const ComponentRef first = state().design.components_of(ComponentKind::label).front();
  const Text before = regenerate();
  platform::CodeEditor& e = editor();
  const int caret = e.position_from_line(300) + 3;
  e.set_selection(caret, caret);
  e.set_first_visible_line(280);
  ASSERT_EQ(e.first_visible_line(), 280);
  driver_->drag(first, 6, 5, 106, 5, 2);
  ASSERT_EQ(left(first), 105);
  EXPECT_EQ(page(), with_line(before, rule_line(false, 5, 10, 20, 20), rule_line(false, 105, 10, 20, 20)));
  EXPECT_EQ(e.caret(), caret + 2);
  EXPECT_EQ(e.line_from_position(e.caret()), 300);
  EXPECT_EQ(e.first_visible_line(), 280);
  e.undo();
  EXPECT_EQ(page(), before);
}

TEST_P(CodeSyncInEachMode, AnEmptyPageIsRegeneratedWhole) {
  start_design();
  set_modes(true, chinese);
  const ComponentRef label = put(ComponentKind::label, 100, 60, 80, 30);
  driver_->drag(label, 6, 5, 36, 25, 3);
  ASSERT_EQ(left(label), 130);
  EXPECT_NE(search_text(page(), rule_line(chinese, 130, 80, 80, 30)), -1);
  EXPECT_NE(search_text(page(), gb("标签1")), -1);
  const std::optional<std::string> file = preview();
  ASSERT_TRUE(file.has_value());
  EXPECT_NE(search_text(*file, "left:130px"), -1) << *file;
  editor().clear_all();
  driver_->drag(handle(5), 4, 4, 14, 11, 2);
  EXPECT_NE(search_text(page(), rule_line(chinese, 130, 80, 90, 37)), -1);
}

TEST_F(CodeSync, WithGenerationOffNothingIsWritten) {
  start_design();
  set_modes(true, false);
  const ComponentRef label = put(ComponentKind::label, 100, 60, 80, 30);
  const ComponentRef table = put(ComponentKind::table, 300, 60, 200, 90);
  const ComponentRef box = put(ComponentKind::text_box, 100, 200, 80, 30);
  const Text before = regenerate();
  std::filesystem::remove(preview_file());
  set_modes(false, false);
  driver_->drag(label, 6, 5, 36, 25, 3);
  driver_->drag(handle(4), 4, 4, 14, 4, 2);
  driver_->key_to_window(WindowId::designer, 39);
  select(table);
  driver_->edit_cell(table, 0, 0, "x");
  driver_->type(box, "y");
  driver_->type(label, "");
  EXPECT_EQ(left(label), 131);
  EXPECT_EQ(page(), before);
  EXPECT_FALSE(std::filesystem::exists(preview_file()));
}

INSTANTIATE_TEST_SUITE_P(, CodeSyncInEachMode, ::testing::ValuesIn(corvane::testing::kPageModes),
                         corvane::testing::mode_name);

}  // namespace
}  // namespace corvane::app::testing
