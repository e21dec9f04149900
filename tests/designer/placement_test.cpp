// Placing components from the component box on the running program: arm a
// tool, drag a rectangle on the canvas, and check the component, its design
// record, the selection, the page source and the live preview file.
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/program_fixture.h"
#include "codegen/design_fixture.h"
#include "designer/page_refresh.h"
#include "designer/page_sync.h"
#include "designer/placement.h"
#include "model/design_records.h"
#include "platform/editor/code_editor.h"
#include "translate/compile.h"
#include "translate/html_translator.h"
#include "model/record_texts.h"

namespace corvane::app::testing {
using corvane::testing::items_of;
using corvane::testing::record_utf8;
namespace {

using platform::Prop;

// A page with one title line and one body line, in each mode.
const char* const kPageCn = "<网页>\r\n<标题>测试页</标题>\r\n<内容>\r\n</内容>\r\n</网页>\r\n";
// Line for line the same shape as the Chinese page. place_every_kind looks up the title and
// opening body lines by literal text, so a changed spelling or line end here must be changed there
// as well.
const char* const kPageEn = "<HTML>\r\n<TITLE>test</TITLE>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n";

// Holds a size, while drag() takes two corners, so a caller adds width and height to left and top
// to get the far corner.
struct Box {
  int left, top, width, height;
};

// What the component box places, tool by tool.
struct KindCase {
  // The tool number is the suffix of the control name that look() and arm() build, so it has to
  // match the component box. The position in the table below only decides where and how large each
  // band is drawn.
  ComponentKind kind;
  int tool;
};
const KindCase kKinds[] = {
    {ComponentKind::label, 1},       {ComponentKind::button, 2},         {ComponentKind::edit_box, 3},
    {ComponentKind::picture_box, 4}, {ComponentKind::table, 5},          {ComponentKind::radio_button, 6},
    {ComponentKind::check_box, 7},   {ComponentKind::combo_box, 8},      {ComponentKind::player, 9},
    {ComponentKind::text_box, 10},   {ComponentKind::rectangle_bar, 11},
};

std::string num(int v) { return std::to_string(v); }

// The expectation builders below produce UTF-8, and the tests convert with gb() when comparing,
// because the editor text and the selection name are held in GB bytes. Mixing the two would make
// equal pages compare unequal.
class Placement : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start_new_page();
  }

  ComponentRef canvas() { return designer(designer_window::kCanvas); }
  platform::CodeEditor& editor() { return *forms_->editor(main(main_window::kHtmlEditor)); }
  // An editor text that has no value becomes a marker matching no expected page, so the comparison
  // fails with a readable message instead of an access to an empty optional.
  Text page() { return editor().text().value_or("<unreadable>"); }
  void set_switch(std::string_view name, bool on) { forms_->set_int(main(name), Prop::checked, on ? 1 : 0); }
  void set_mode(bool chinese) { designer::set_page_mode(*forms_, chinese ? PageMode::chinese : PageMode::english); }
  // The border style tells whether a tool is armed: place_every_kind expects 1 after arm() and 2
  // once the band has placed its component.
  int look(int tool) { return get(main("系统伪标签" + num(tool)), Prop::border_style); }
  // Press and release fall on the same point, so this is a plain click on the tool. It is good for
  // one band, and a test arms again before each further placement.
  void arm(int tool) {
    const ComponentRef t = main("系统伪标签" + num(tool));
    driver_->press(t, 30, 10);
    driver_->release(t, 30, 10);
  }
  // A rubber band on the canvas from (x1, y1) to (x2, y2).
  void drag(int x1, int y1, int x2, int y2) { driver_->drag(canvas(), x1, y1, x2, y2); }
  // Once the writes the steps asked for are done.
  std::filesystem::path preview_file() {
    // Waiting comes first for the absence checks too: without it, a file still to be written would
    // look like one that was not asked for.
    designer::finish_live_preview(*forms_);
    return run_dir_ / "测试程序" / "Corvane动态测试.html";
  }
  // Read in binary so that the CRLF line ends stay as written. A missing file gives an empty
  // string, which then fails the comparison.
  std::string preview_bytes() {
    std::ifstream in(preview_file(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  const std::vector<ComponentRef>& components(ComponentKind k) { return state().design.components_of(k); }

  // The table template's rows, as the element of a new table writes them.
  std::string table_rows(bool chinese) {
    // Rows, columns and cell texts are read from the template rather than written out here, so the
    // expected table follows a change of the template.
    const ComponentRef t = forms_->find(WindowId::designer, template_name(ComponentKind::table));
    const int rows = get(t, Prop::row_count), columns = get(t, Prop::column_count);
    std::string out;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        // The first column opens the row and the last one closes it. With a single column both
        // happen in the same pass, and with no columns no row tags are written.
        if (c == 0) out += chinese ? "<表格行>" : "<TR>";
        out += (chinese ? "<表格列>" : "<TD>") + utf8(forms_->grid_cell(t, r, c)) + (chinese ? "</表格列>" : "</TD>");
        if (c == columns - 1) out += chinese ? "</表格行>\r\n" : "</TR>\r\n";
      }
    }
    return out;
  }

  // The style block and element block of a new component number 1, as the
  // code insertion writes them (UTF-8).
  std::string style_block(ComponentKind k, bool cn, const Box& b) {
    // The number is fixed at 1, so these builders suit only the first component of a kind in a
    // test.
    const std::string name = std::string(kind_word_utf8(k)) + "1";
    // These five kinds carry their size in the style rule. The other six carry it in the element:
    // button, edit box and combo box in a style attribute, picture box, table and player in width
    // and height attributes.
    const bool sized = k == ComponentKind::label || k == ComponentKind::radio_button || k == ComponentKind::check_box ||
                       k == ComponentKind::text_box || k == ComponentKind::rectangle_bar;
    std::string s =
        cn ? "<样式表>\r\n#" + name + " {\r\n定位:绝对定位;\r\n左边:" + num(b.left) + "px; 上边:" + num(b.top) + "px;"
           : "<STYLE>\r\n#" + name + " {\r\nposition:absolute;\r\nleft:" + num(b.left) + "px; top:" + num(b.top) +
                 "px;";
    // For an English label at 10, 20 with size 100 by 30 the line becomes "left:10px; top:20px;
    // width:100px; height:30px;". The leading space separates the size from the position.
    if (sized)
      s += cn ? " 宽度:" + num(b.width) + "px; 高度:" + num(b.height) + "px;"
              : " width:" + num(b.width) + "px; height:" + num(b.height) + "px;";
    if (k == ComponentKind::rectangle_bar) s += cn ? " 背景颜色:#FFFFFF;" : " background-color:#FFFFFF;";
    // The closing brace has a space before it. The page is compared whole, so such spacing counts.
    s += cn ? "\r\n }\r\n</样式表>\r\n" : "\r\n }\r\n</STYLE>\r\n";
    return s;
  }

  std::string element_block(ComponentKind k, bool cn, const Box& b) {
    const std::string name = std::string(kind_word_utf8(k)) + "1";
    const std::string w = num(b.width), h = num(b.height);
    // Unlike in the style rule, there is no space between the two declarations here.
    const std::string size = cn ? "宽度:" + w + "px;高度:" + h + "px;" : "width:" + w + "px;height:" + h + "px;";
    std::string body;
    // Each case gives only what stands between the opening and closing element tags, which are
    // added at the end for every kind.
    switch (k) {
      case ComponentKind::label: body = name + "\r\n"; break;
      case ComponentKind::button:
        body = cn ? "<输入域 类型=普通按钮 标题=" + name + " 样式=" + size + " >\r\n"
                  : "<INPUT type=Button  value=" + name + " style=" + size + " >\r\n";
        break;
      case ComponentKind::edit_box:
        body = cn ? "<输入域 类型=单行输入 样式=" + size + " >\r\n" : "<INPUT type=Text style=" + size + " >\r\n";
        break;
      case ComponentKind::picture_box:
        // The runs of spaces differ between the modes, three before the height in Chinese and two
        // in English, and have to be kept exactly.
        body = cn ? "<图片  宽度=" + w + "   高度=" + h + "  说明=XXX  路径=\"XXX\" >\r\n</图片>\r\n"
                  : "<IMG  width=" + w + "  height=" + h + "  alt=XXX  src=\"XXX\" >\r\n</IMG>\r\n";
        break;
      case ComponentKind::table:
        body = cn ? "<表格  宽度=" + w + "  高度=" + h +
                        "  边框=1   间距=1  距离=1  边框颜色=#000000  左上颜色=#000000  右下颜色=#000000"
                        "  背景颜色=#FFFFFF >\r\n" +
                        table_rows(true) + "</表格>\r\n"
                  : "<TABLE  width=" + w + "  height=" + h +
                        "  border=1   cellspacing=1  framespacing=1  bordercolor=#000000"
                        "  bordercolorlight=#000000  bordercolordark=#000000  bgcolor=#FFFFFF >\r\n" +
                        table_rows(false) + "</TABLE>\r\n";
        break;
      case ComponentKind::radio_button:
        // The group name is the same in both modes and carries no number, so radio buttons placed
        // on one page share it and a browser treats them as one group.
        body = (cn ? "<输入域 类型=单选框 名称=单选组 >" : "<INPUT type=Radio name=单选组 >") + name + "\r\n";
        break;
      case ComponentKind::check_box:
        body = (cn ? "<输入域 类型=选择框 >" : "<INPUT type=Checkbox >") + name + "\r\n";
        break;
      case ComponentKind::combo_box:
        // The single item written here is the same one place_every_kind expects in the combo box's
        // items entry.
        body = cn ? "<组合框 名称=无标题 样式=" + size + " >\r\n<选项  标题=无标题 >\r\n项目\r\n</组合框>\r\n"
                  : "<SELECT name=无标题 style=" + size + " >\r\n<OPTION  value=无标题 >\r\n项目\r\n</SELECT>\r\n";
        break;
      case ComponentKind::player:
        body = cn ? "<多媒体   宽度=" + w + "   高度=" + h +
                        "  路径=\"媒体地址\"  开始时间=1   音量=20  风格=正常面板  自动播放=真  循环播放=假"
                        " >\r\n</多媒体>\r\n"
                  : "<EMBED  width=" + w + "  height=" + h +
                        "  src=\"媒体地址\"  starttime=1   volume=20 controls=console autostart=true"
                        " loop=false >\r\n</EMBED>\r\n";
        break;
      case ComponentKind::text_box:
        body = cn ? "<设置文字  颜色=#000000  字体=默认 大小=默认 >\r\n</设置文字>\r\n"
                  : "<FONT  color=#000000  face=默认 size=默认 >\r\n</FONT>\r\n";
        break;
      // A rectangle bar is an empty element: its size and colour come from its style rule alone.
      case ComponentKind::rectangle_bar: break;
    }
    // The id repeats the name used after # in style_block, and this is what ties the element to
    // its rule.
    return (cn ? "<定义元素 身份=" + name + ">\r\n" : "<DIV id=" + name + ">\r\n") + body +
           (cn ? "</定义元素>\r\n" : "</DIV>\r\n");
  }

  // The design record of a new component number 1 (UTF-8), its window
  // handle given.
  std::string record(ComponentKind k, int handle, const Box& b) {
    // Fields are joined by "|" and their order is part of the check. The handle is passed in
    // because it is known only once the component exists.
    const std::string name = std::string(kind_word_utf8(k)) + "1";
    const std::string geometry = num(b.left) + "|" + num(b.top) + "|" + num(b.width) + "|" + num(b.height);
    const std::string head = name + "|" + num(handle) + "|";
    const ComponentRef t = forms_->find(WindowId::designer, template_name(ComponentKind::table));
    switch (k) {
      // Label and button have a word for their kind between handle and geometry; the other kinds
      // go straight on to the geometry. A label at 10, 20 sized 100 by 30 gives
      // "标签1|handle|标签|10|20|100|30|标签1|真|XXX".
      case ComponentKind::label: return head + "标签|" + geometry + "|" + name + "|真|XXX";
      case ComponentKind::button: return head + "按钮|" + geometry + "|" + name + "|真|普通按钮";
      case ComponentKind::edit_box: return head + geometry + "|真|单行输入|1|10";
      case ComponentKind::picture_box: return head + geometry + "|真|XXX|XXX|XXX";
      case ComponentKind::table:
        // Row height, column width and the two counts come from the template, as in table_rows, so
        // record and page code are expected to describe the same table.
        return head + geometry + "|" + num(forms_->grid_row_height(t, 0)) + "|" + num(forms_->grid_column_width(t, 0)) +
               "|" + num(get(t, Prop::row_count)) + "|" + num(get(t, Prop::column_count)) +
               "|1|1|1|#000000|#000000|#000000|#FFFFFF";
      case ComponentKind::radio_button:
      case ComponentKind::check_box: return head + geometry + "|" + name + "|真";
      case ComponentKind::combo_box: return head + geometry + "|真|无标题";
      case ComponentKind::player: return head + geometry + "|真|媒体地址|1|20|正常面板|真|假|假";
      case ComponentKind::text_box: return head + geometry + "|真|#000000|默认|默认";
      case ComponentKind::rectangle_bar: return head + geometry + "|真|#FFFFFF";
    }
    // Reached only by a value outside the cases above; the empty string then matches no real
    // record.
    return {};
  }

  // Every tool in turn into a fresh copy of the mode's page, each kind at
  // its own place on the canvas.
  void place_every_kind(bool chinese) {
    set_mode(chinese);
    // Without this switch the placement leaves the page source alone, as
    // StaticGenerationLeavesThePageAlone checks.
    set_switch(main_window::kDynamicGenerationBox, true);
    const std::string base = chinese ? kPageCn : kPageEn;
    int i = 0;
    for (const KindCase& c : kKinds) {
      SCOPED_TRACE(std::string(kind_word_utf8(c.kind)));
      // Five places to a row, 150 apart, with rows 100 apart. The largest band is 110 by 40, so
      // none overlaps another. Sizes grow with i, which tells the kinds apart: the combo box, i =
      // 7, gets 310, 120, 107, 37.
      const Box b{10 + (i % 5) * 150, 20 + (i / 5) * 100, 100 + i, 30 + i};
      ++i;
      // The page starts afresh for each kind while the components placed before stay in the
      // design. The expected page therefore also shows that only the new component's code is
      // inserted.
      editor().set_text(gb(base));
      arm(c.tool);
      // A failed ASSERT returns from this helper, so the remaining kinds are not tried. Drawing a
      // band with an unarmed tool would only bring further failures.
      ASSERT_EQ(look(c.tool), 1);
      drag(b.left, b.top, b.left + b.width, b.top + b.height);

      // The component: one of its kind, number 1, where the band was.
      ASSERT_EQ(components(c.kind).size(), 1u);
      const ComponentRef ref = components(c.kind).front();
      ASSERT_TRUE(forms_->is_live(ref));
      EXPECT_EQ(forms_->kind(ref), forms_->kind(forms_->find(WindowId::designer, template_name(c.kind))));
      EXPECT_EQ(get(ref, Prop::tag), 1);
      EXPECT_EQ(state().design.counter[kind_index(c.kind)], 1);
      EXPECT_EQ(state().design.current[kind_index(c.kind)], ref);
      EXPECT_TRUE(visible(ref));
      EXPECT_EQ(get(ref, Prop::left), b.left);
      EXPECT_EQ(get(ref, Prop::top), b.top);
      EXPECT_EQ(get(ref, Prop::width), b.width);
      EXPECT_EQ(get(ref, Prop::height), b.height);
      const std::string name = std::string(kind_word_utf8(c.kind)) + "1";
      // Only captioned kinds take their name as caption, so the others are left out of this check.
      if (corvane::testing::has_caption(c.kind)) {
        EXPECT_EQ(forms_->get_text(ref, Prop::caption), gb(name));
      }
      if (c.kind == ComponentKind::edit_box) {
        EXPECT_EQ(get(ref, Prop::multi_line), 1);
      }
      if (c.kind == ComponentKind::combo_box) {
        // The whole list is compared, which also shows that the kinds placed earlier added no
        // items entry.
        EXPECT_EQ(state().design.combo_items, std::vector<ComboItems>{items_of(gb("组合框1|项目"))});
      }

      // Its record, and the tool back in the normal look.
      ASSERT_EQ(state().design.records_of(c.kind).size(), 1u);
      // The handle is taken from the live component, so the record must name the window that was
      // really made.
      EXPECT_EQ(record_utf8(state().design.records_of(c.kind).front()), record(c.kind, forms_->hwnd(ref), b));
      EXPECT_EQ(look(c.tool), 2);
      EXPECT_EQ(state().surface.gesture, Gesture::none);

      // The placed component is the selection, with its handles and rows.
      EXPECT_EQ(state().selection.name, gb(name));
      EXPECT_EQ(state().selection.ref, ref);
      EXPECT_EQ(state().selection.kind, c.kind);
      EXPECT_TRUE(visible(designer(designer_window::handle(1))));
      EXPECT_EQ(forms_->grid_cell(main(main_window::kPropertyGrid), 2, 1), num(b.left));

      // The page: the style block after the title line, the element block
      // after the body line, every other line as it was.
      const std::string title_line = chinese ? "<标题>测试页</标题>\r\n" : "<TITLE>test</TITLE>\r\n";
      const std::string body_line = chinese ? "<内容>\r\n" : "<BODY>\r\n";
      std::string expected = base;
      // Each position is searched for in the string as it then stands, so the first insertion
      // cannot upset the place of the second.
      expected.insert(expected.find(body_line) + body_line.size(), element_block(c.kind, chinese, b));
      expected.insert(expected.find(title_line) + title_line.size(), style_block(c.kind, chinese, b));
      EXPECT_EQ(page(), gb(expected));

      // The preview: the page (translated in Chinese mode), and the browser on it.
      EXPECT_EQ(preview_bytes(), preview_without_media(chinese ? translate_html_page(gb(expected)) : gb(expected)));
      EXPECT_EQ(forms_->get_text(main(main_window::kLivePreviewBrowser), Prop::address),
                state().run_dir + gb("/测试程序/Corvane动态测试.html"));
    }
  }
};

// The two modes are separate tests because place_every_kind expects every counter to start from
// zero, and a second run in the same program would number its components 2.
TEST_F(Placement, EveryToolInChineseMode) { place_every_kind(true); }

TEST_F(Placement, EveryToolInEnglishMode) { place_every_kind(false); }

TEST_F(Placement, EmptyEditorGetsTheWholePage) {
  set_switch(main_window::kDynamicGenerationBox, true);
  for (bool chinese : {true, false}) {
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    set_mode(chinese);
    editor().clear_all();
    // Both modes run in one program here and the button counter goes on, so the second button is
    // number 2. Its band lies 100 lower, clear of the first.
    const std::string n = chinese ? "1" : "2";
    const int top = chinese ? 50 : 150;
    arm(2);
    drag(40, top, 120, top + 30);
    // The whole page holds the new button's rule and element.
    const Text text = page();
    EXPECT_TRUE(holds(text, gb(chinese ? "<标题>" : "<TITLE>")));
    // Only parts of the generated page are checked. The rule holds no width or height, since a
    // button's size, 120 - 40 = 80 by 30, stands in its element.
    EXPECT_TRUE(
        holds(text, gb(chinese ? "#按钮" + n + " {\r\n定位:绝对定位;\r\n左边:40px; 上边:" + num(top) + "px;\r\n"
                               : "#按钮" + n + " {\r\nposition:absolute;\r\nleft:40px; top:" + num(top) + "px;\r\n")));
    EXPECT_TRUE(holds(text, gb(chinese ? "<定义元素 身份=按钮" + n + ">\r\n<输入域 类型=普通按钮 标题=按钮" + n +
                                             " 样式=宽度:80px;高度:30px; >\r\n</定义元素>\r\n"
                                       : "<DIV id=按钮" + n + ">\r\n")));
    EXPECT_TRUE(visible(main(main_window::kHtmlEditor)));
    // The expected preview is made from the editor's own text, so this checks that the two agree,
    // whatever else the generated page contains.
    EXPECT_EQ(preview_bytes(), preview_without_media(chinese ? translate_html_page(text) : text));
  }
}

TEST_F(Placement, StaticGenerationLeavesThePageAlone) {
  set_switch(main_window::kDynamicGenerationBox, false);
  int top = 10;
  // The empty text matters as well as the full page: with the switch off, an empty editor must not
  // be given a whole page either.
  for (const char* base : {"", kPageCn}) {
    editor().set_text(gb(base));
    arm(1);
    drag(10, top, 60, top + 30);
    top += 100;
    EXPECT_EQ(page(), gb(base));
  }
  // The switch concerns the page and preview only; both labels still enter the design with their
  // records.
  EXPECT_EQ(components(ComponentKind::label).size(), 2u);
  EXPECT_EQ(state().design.records_of(ComponentKind::label).size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(preview_file()));
}

TEST_F(Placement, ABandDraggedUpAndLeftPlacesAtItsTopLeftCorner) {
  set_switch(main_window::kDynamicGenerationBox, true);
  editor().set_text(gb(kPageEn));
  set_mode(false);
  arm(1);
  // The start is the bottom right corner, so left and top come from the end point, and the size is
  // 200 - 120 = 80 by 150 - 100 = 50.
  drag(200, 150, 120, 100);
  const ComponentRef ref = components(ComponentKind::label).front();
  EXPECT_EQ(get(ref, Prop::left), 120);
  EXPECT_EQ(get(ref, Prop::top), 100);
  EXPECT_EQ(get(ref, Prop::width), 80);
  EXPECT_EQ(get(ref, Prop::height), 50);
  EXPECT_EQ(record_utf8(state().design.records_of(ComponentKind::label).front()),
            "标签1|" + num(forms_->hwnd(ref)) + "|标签|120|100|80|50|标签1|真|XXX");
  EXPECT_TRUE(holds(page(), gb("left:120px; top:100px; width:80px; height:50px;")));
  // Straight up (no width), and a click without a drag.
  arm(11);
  driver_->drag(canvas(), 300, 200, 300, 120);
  arm(11);
  // A band without any extent still places a component, with zero width and height at the point
  // clicked.
  driver_->click(canvas(), 500, 60);
  const auto& bars = components(ComponentKind::rectangle_bar);
  ASSERT_EQ(bars.size(), 2u);
  // Left, top, width and height are compared as one vector, so a failure prints all four together.
  EXPECT_EQ(std::vector<int>({get(bars[0], Prop::left), get(bars[0], Prop::top), get(bars[0], Prop::width),
                              get(bars[0], Prop::height)}),
            std::vector<int>({300, 120, 0, 80}));
  EXPECT_EQ(std::vector<int>({get(bars[1], Prop::left), get(bars[1], Prop::top), get(bars[1], Prop::width),
                              get(bars[1], Prop::height)}),
            std::vector<int>({500, 60, 0, 0}));
}

TEST_F(Placement, OnePressOnAToolPlacesOneComponent) {
  set_switch(main_window::kDynamicGenerationBox, true);
  editor().set_text(gb(kPageCn));
  arm(6);
  drag(10, 10, 80, 30);
  const Text after_first = page();
  // The tool went back to the normal look: the next band places nothing.
  drag(10, 100, 80, 130);
  EXPECT_EQ(components(ComponentKind::radio_button).size(), 1u);
  // The counter is checked as well as the list, because a number used up by the idle band would
  // make the next radio button number 3.
  EXPECT_EQ(state().design.counter[kind_index(ComponentKind::radio_button)], 1);
  EXPECT_EQ(page(), after_first);
  EXPECT_EQ(state().surface.gesture, Gesture::none);
  // The idle band moves the selection from the radio button to the window itself, and the mouse
  // capture must be released afterwards.
  EXPECT_EQ(state().selection.name, gb("开发窗口"));
  EXPECT_FALSE(forms_->capture().valid());
  // Pressed again, it places number 2.
  arm(6);
  drag(10, 200, 80, 230);
  ASSERT_EQ(components(ComponentKind::radio_button).size(), 2u);
  EXPECT_EQ(forms_->get_text(components(ComponentKind::radio_button)[1], Prop::caption), gb("单选框2"));
}

TEST_F(Placement, ARadioButtonsCaptionStartingWithTheNewNameIsNotItsCode) {
  set_switch(main_window::kDynamicGenerationBox, true);
  set_mode(false);
  editor().set_text(gb(kPageEn));
  arm(6);
  drag(10, 10, 80, 30);
  // The user gives the first one a caption that begins with the next name.
  forms_->set_text(components(ComponentKind::radio_button)[0], Prop::caption, gb("单选框21"));
  // Caption and checked state now both differ from those of a new radio button; neither may show
  // up in the page expected below.
  forms_->set_int(components(ComponentKind::radio_button)[0], Prop::checked, 1);
  // The page is reset, so code of the first radio button found in it could only come from the
  // second insertion.
  editor().set_text(gb(kPageEn));
  arm(6);
  drag(10, 100, 90, 130);
  // "单选框21" begins with "单选框2", so a search for the new name by its beginning could also hit the
  // first button's caption. Comparing the whole page shows that just the second button's two
  // blocks went in.
  EXPECT_EQ(page(),
            gb("<HTML>\r\n<TITLE>test</TITLE>\r\n<STYLE>\r\n#单选框2 {\r\nposition:absolute;\r\n"
               "left:10px; top:100px; width:80px; height:30px;\r\n }\r\n</STYLE>\r\n<BODY>\r\n"
               "<DIV id=单选框2>\r\n<INPUT type=Radio name=单选组 >单选框2\r\n</DIV>\r\n</BODY>\r\n</HTML>\r\n"));
}

TEST_F(Placement, APageThatCannotBeStoredIsNeverEmptied) {
  set_switch(main_window::kDynamicGenerationBox, true);
  // U+1F600 has no GB2312 (GBK) form.
  const std::string page_utf8 = std::string(kPageCn) + "\xF0\x9F\x98\x80\r\n";
  // Set as UTF-8 because the text cannot pass through gb() without losing the character under
  // test.
  editor().set_utf8_text(page_utf8);
  arm(1);
  drag(10, 10, 60, 40);
  // Only the page insertion is refused; the component itself is still placed.
  EXPECT_EQ(components(ComponentKind::label).size(), 1u);
  // Compared as UTF-8 for the same reason, down to the last character, so a partly changed page
  // would fail too.
  EXPECT_EQ(editor().utf8_text(), page_utf8);
  EXPECT_FALSE(std::filesystem::exists(preview_file()));
  // The user has to be told, but the wording is left open: any non-empty message passes.
  EXPECT_FALSE(forms_->get_text(main(main_window::kInformationBox), Prop::caption).empty());
}

TEST_F(Placement, AnotherComponentsUnstorableTextDoesNotStopTheInsertion) {
  set_switch(main_window::kDynamicGenerationBox, true);
  set_mode(false);
  editor().set_text(gb(kPageEn));
  arm(3);
  drag(10, 10, 110, 40);
  // The user types into the first edit box a character GB2312 cannot hold;
  // the second edit box's code holds nothing of it.
  auto* box = qobject_cast<QPlainTextEdit*>(forms_->focus_widget(components(ComponentKind::edit_box)[0]));
  // The cast gives null if the widget is of another type, and the next line would dereference it.
  ASSERT_NE(box, nullptr);
  box->setPlainText(QString::fromUtf8("a\xF0\x9F\x98\x80"));
  editor().set_text(gb(kPageEn));
  arm(3);
  drag(10, 100, 110, 130);
  // The rule gives a position only, since an edit box has its size, 100 by 30, in the element. The
  // first box's typed text appears nowhere.
  EXPECT_EQ(page(), gb("<HTML>\r\n<TITLE>test</TITLE>\r\n<STYLE>\r\n#编辑框2 {\r\nposition:absolute;\r\n"
                       "left:10px; top:100px;\r\n }\r\n</STYLE>\r\n<BODY>\r\n<DIV id=编辑框2>\r\n"
                       "<INPUT type=Text style=width:100px;height:30px; >\r\n</DIV>\r\n</BODY>\r\n</HTML>\r\n"));
}

}  // namespace
}  // namespace corvane::app::testing
