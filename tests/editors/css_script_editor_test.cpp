// The CSS and script editors' hints on the real program: documents started
// from the start page, letters typed into the real editors, items chosen in
// the real lists.
#include <algorithm>
#include <fstream>

#include "document_files/dialect_file.h"
#include "common/colour.h"
#include "editor_fixture.h"
#include "editors/hint_state.h"
#include "editors/pictures.h"

namespace corvane::editors {
namespace {

using platform::Prop;
using platform::ScriptedServices;

bool contains(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

constexpr std::string_view kCss = main_window::kCssEditor;
constexpr std::string_view kCssList = main_window::kCssHintList;
constexpr std::string_view kJs = main_window::kJsEditor;
constexpr std::string_view kJsList = main_window::kJsHintList;

class DialectEditorHints : public testing::EditorTest {
 protected:
  // A new document through the start page: picture 2 CSS, 3 script.
  void start_document(int picture) {
    driver_->choose_menu(main(main_window::kNewItem));
    services_.answer_input(gb("文档"));
    const ComponentRef p = designer(designer_window::start_picture(picture));
    driver_->press(p, 5, 5);
    driver_->release(p, 5, 5);
  }
  void start_css() { start_document(2); }
  void start_script() { start_document(3); }
  void choose(std::string_view list, const std::string& item) {
    const int index = index_of(item, list);
    ASSERT_GE(index, 0) << item;
    driver_->choose_item(main(list), index);
  }
};

// Before a CSS document was started nothing is offered; afterwards letters
// list property names beside the caret and a click replaces the letters.
TEST_F(DialectEditorHints, CssLettersListPropertyNamesOnceADocumentIsStarted) {
  const ComponentRef list = main(kCssList);
  set_text("背|", kCss);
  type("b", kCss);
  EXPECT_FALSE(visible(list));
  type("\b\b", kCss);  // the letter goes; "背" leaves no prefix to list
  EXPECT_FALSE(visible(list));
  EXPECT_EQ(get(list, Prop::item_count), 0);

  start_css();
  set_text("p {\r\n    |\r\n}", kCss);
  type("bjy", kCss);
  const platform::EditorPoint caret = editor(kCss).caret_point();
  type("s", kCss);
  ASSERT_TRUE(visible(list));
  EXPECT_TRUE(contains(items(kCssList), "背景颜色"));
  // Below the caret's line as it stood before the last letter, from its left.
  const auto caret_on_screen = forms_->to_screen(main(kCss), caret.x, caret.y);
  const auto list_on_screen = forms_->to_screen(list, 0, 0);
  EXPECT_GT(list_on_screen.y, caret_on_screen.y);
  EXPECT_NEAR(list_on_screen.x, caret_on_screen.x, 4);
  choose(kCssList, "背景颜色");
  EXPECT_EQ(text(kCss), "p {\r\n    背景颜色\r\n}");
  EXPECT_FALSE(visible(list));
  EXPECT_TRUE(hint_state().of(Dialect::css).typed_initials.empty());
}

// A backspace in a value lists the property's values; the chosen one
// replaces what stands after the ":", after any number of Chinese
// characters before it.
TEST_F(DialectEditorHints, CssBackspaceInAValueListsValuesAndAClickWritesOne) {
  start_css();
  for (const char* before : {"", "甲;", "甲乙丙;"}) {
    set_text(std::string(before) + "字体样式:倾x|", kCss);
    type("\b", kCss);
    EXPECT_EQ(items(kCssList), std::vector<std::string>{"倾斜字体"}) << before;
    choose(kCssList, "倾斜字体");
    EXPECT_EQ(text(kCss), std::string(before) + "字体样式:倾斜字体");
  }
  // The ":" behind a property lists all its values; the chosen one goes
  // in behind the ":".
  set_text("p { 字体样式|}", kCss);
  type(":", kCss);
  EXPECT_EQ(items(kCssList), (std::vector<std::string>{"正常字体", "特殊字体", "倾斜字体"}));
  choose(kCssList, "特殊字体");
  EXPECT_EQ(text(kCss), "p { 字体样式:特殊字体}");
}

// ":" behind a colour name shows the palette and hides the list; a press
// on the chart writes the colour and ";" behind the ":".
TEST_F(DialectEditorHints, CssColonBehindAColourShowsThePaletteThatWritesTheColour) {
  start_css();
  const ComponentRef palette = main(main_window::kCssPalette);
  set_text("|", kCss);
  type("b", kCss);
  ASSERT_TRUE(visible(main(kCssList)));
  set_text("背景颜色|", kCss);
  type(":", kCss);
  EXPECT_TRUE(visible(palette));
  EXPECT_FALSE(visible(main(kCssList)));
  const int colour = chart_colour(30, 60);
  driver_->press(main(main_window::dialect_controls(Dialect::css).palette_parts.chart), 30, 60);
  EXPECT_EQ(text(kCss), "背景颜色:" + colour_text(colour) + ";");
  EXPECT_FALSE(visible(palette));
}

// ":" behind a path name asks for a file: its path goes in quoted with ";"
// and the caret stands behind it; a cancelled dialog inserts nothing;
// a name that merely contains a path word asks nothing.
TEST_F(DialectEditorHints, CssColonBehindAPathInsertsTheChosenPath) {
  start_css();
  services_.answer_file(gb("/tmp/图片/甲.png"));
  set_text("颜色:红色;背景图片|", kCss);
  type(":", kCss);
  // A stylesheet takes the path as url(...), as its properties need.
  EXPECT_EQ(text(kCss), "颜色:红色;背景图片:url(\"/tmp/图片/甲.png\");");
  EXPECT_EQ(editor(kCss).caret(),
            static_cast<int>(std::string("颜色:红色;背景图片:url(\"/tmp/图片/甲.png\");").size()));
  const auto asked = services_.requests_of(ScriptedServices::RequestKind::open_file);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(utf8(asked[0].file.title), "请选择：您要添加的媒体文件！");

  services_.answer_file(std::nullopt);
  set_text("地址|", kCss);
  type(":", kCss);
  EXPECT_EQ(text(kCss), "地址:");

  services_.clear_requests();
  set_text("背景图片位置|", kCss);
  type(":", kCss);
  EXPECT_TRUE(services_.requests_of(ScriptedServices::RequestKind::open_file).empty());
}

// A list left with no item is hidden: letters that name no property list
// names for their initials, and the ":" behind them finds no values.
TEST_F(DialectEditorHints, AListWithNoItemIsNeverShown) {
  start_css();
  const ComponentRef list = main(kCssList);
  set_text("p {\r\n    |\r\n}", kCss);
  type("ys", kCss);
  ASSERT_TRUE(visible(list));
  type(":", kCss);
  EXPECT_EQ(get(list, Prop::item_count), 0);
  EXPECT_FALSE(visible(list));
}

// A press in the editor hides the list and the palette and keeps the
// letters; with hints off typing offers nothing.
TEST_F(DialectEditorHints, CssPressHidesTheListAndHintsOffOfferNothing) {
  start_css();
  set_text("|", kCss);
  type("z", kCss);
  ASSERT_TRUE(visible(main(kCssList)));
  ui::set_visible(*forms_, main(main_window::kCssPalette), true);
  driver_->click(main(kCss), 5, 5);
  EXPECT_FALSE(visible(main(kCssList)));
  EXPECT_FALSE(visible(main(main_window::kCssPalette)));
  EXPECT_TRUE(hint_state().of(Dialect::css).typed_initials.empty());  // a new sequence next

  state().syntax_hints_enabled = false;
  set_text("背景颜色|", kCss);
  type("t:", kCss);
  EXPECT_FALSE(visible(main(kCssList)));
  EXPECT_FALSE(visible(main(main_window::kCssPalette)));
  EXPECT_TRUE(hint_state().of(Dialect::css).typed_initials.empty());
}

// Script letters list object words; behind a "." a backspace lists member
// words and the chosen one goes in right behind the ".".
TEST_F(DialectEditorHints, ScriptLettersListWordsAndABackspaceBehindADotListsMembers) {
  const ComponentRef list = main(kJsList);
  start_script();
  set_text("甲 = |", kJs);
  type("qd", kJs);
  ASSERT_TRUE(visible(list));
  EXPECT_TRUE(contains(items(kJsList), "取对象数据"));
  choose(kJsList, "取对象数据");
  EXPECT_EQ(text(kJs), "甲 = 取对象数据");

  set_text("甲乙丙.取x|", kJs);
  type("\b", kJs);
  ASSERT_TRUE(visible(list));
  choose(kJsList, "取文档域名");
  EXPECT_EQ(text(kJs), "甲乙丙.取文档域名");

  // Without a ".": the words starting with the line; the indentation stays.
  set_text("    取对象x|", kJs);
  type("\b", kJs);
  choose(kJsList, "取对象类型");
  EXPECT_EQ(text(kJs), "    取对象类型");
}

// The script palette shows behind a colour name and writes like the CSS
// one; a path name asks for a file.
TEST_F(DialectEditorHints, ScriptColonShowsThePaletteOrInsertsAPath) {
  start_script();
  const ComponentRef palette = main(main_window::kJsPalette);
  set_text("甲.背景颜色|", kJs);
  type(":", kJs);
  ASSERT_TRUE(visible(palette));
  services_.answer_colour(0x0A0B0C);
  driver_->click(main(main_window::dialect_controls(Dialect::js).palette_parts.picker), 5, 5);
  // In a script the colour is a string.
  EXPECT_EQ(text(kJs), "甲.背景颜色:\"#0C0B0A\";");
  EXPECT_EQ(utf8(forms_->get_text(main(main_window::dialect_controls(Dialect::js).palette_parts.red), Prop::caption)),
            "红0C");
  EXPECT_FALSE(visible(palette));

  services_.answer_file(gb("/tmp/甲.png"));
  set_text("地址|", kJs);
  type(":", kJs);
  EXPECT_EQ(text(kJs), "地址:\"/tmp/甲.png\";");
}

// A letter finds every word the script word table translates, each once:
// "bl" offers "变量", "jg" offers "警告框" once; the values of "文本水平位置"
// include "左边" and "右边".
TEST_F(DialectEditorHints, ListsHoldEveryTranslatableWordOnce) {
  start_script();
  set_text("|", kJs);
  type("bl", kJs);
  EXPECT_TRUE(contains(items(kJsList), "变量"));
  type("\b\b", kJs);
  set_text("|", kJs);
  type("jg", kJs);
  const auto listed = items(kJsList);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "警告框"), 1);
  start_css();
  set_text("p { 文本水平位置|}", kCss);
  type(":", kCss);
  const auto values = items(kCssList);
  for (const char* v : {"左边", "右边", "水平居中"}) EXPECT_TRUE(contains(values, v)) << v;
}

// The lists are filled when a CSS document is started or loaded and when a
// script document is started; loading a script file fills nothing.
TEST_F(DialectEditorHints, TheWordListsAreFilledWhereDocumentsStart) {
  const auto write = [this](const std::string& name, std::string_view utf8_text) {
    std::ofstream(run_dir_ / name, std::ios::binary) << *dialect_file_bytes(gb(utf8_text));
    return *transcode_bytes((run_dir_ / name).string(), "UTF-8", "GB2312");
  };
  services_.answer_file(write("样式.QeCSS", "p {}"));
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::open, Dialect::css)));
  EXPECT_EQ(hint_state().css_property_names.size(), 243u);

  services_.answer_file(write("脚本.QeJS", "甲 = 1;"));
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::open, Dialect::js)));
  EXPECT_TRUE(hint_state().js_object_words.empty());
  start_script();
  EXPECT_EQ(hint_state().js_object_words.size(), 694u);
  EXPECT_EQ(hint_state().js_member_words.size(), 687u);
}

// A CSS example fills the property names even when it is not loaded.
class CssExampleHints : public app::testing::ProgramTest {};
TEST_F(CssExampleHints, OpeningACssExampleFillsThePropertyNames) {
  add_example("空.QeCSS");  // empty: it does not load
  start();
  driver_->choose_item(main(main_window::kExamplesList), 0);
  EXPECT_EQ(hint_state().css_property_names.size(), 243u);
}

}  // namespace
}  // namespace corvane::editors
