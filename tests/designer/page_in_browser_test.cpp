// Pages as a browser gets them: a design of every component kind, with
// events bound to the page and to each kind that takes them and captions
// and texts holding < > & " ' and blanks, generated in each mode, compiled
// as compile writes the page file, and loaded in the real web engine. The
// engine's own view of the page is read back by script.
#include <filesystem>
#include <string>

#include "app/program_fixture.h"
#include "codegen/event_code.h"
#include "common/files.h"
#include "designer/page_refresh.h"
#include "designer/page_sync.h"
#include "designer/preview_design.h"
#include "model/dialect.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#include "properties/page_properties.h"
#include "support/named_cases.h"
#include "translate/compile.h"
#include "model/record_texts.h"
#include "ui/layout.h"

namespace corvane::designer::testing {
using corvane::testing::items_of;
namespace {

using platform::Prop;
namespace fs = std::filesystem;

struct ModeCase {
  const char* name;
  bool chinese;
};

class PageInBrowser : public app::testing::ProgramTest, public ::testing::WithParamInterface<ModeCase> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
  }
  platform::WebBrowser& browser() { return *forms_->browser(main(main_window::kLivePreviewBrowser)); }
  std::string in_page(const std::string& script) { return browser().run_script_sync(script).value_or("(no answer)"); }

  // The page source with the user's handlers each noting their call in
  // window.calls, written as compile writes it and loaded in the engine.
  bool load_compiled(const Text& source, bool chinese) {
    const Text body = replace_all(source, gb(" //在这里写你的调用内容，列如： alert(\"要提示的文本\")"),
                                  gb(" (window.calls = window.calls || []).push(arguments.callee.name);"));
    const Text page = declare_page_charset(compile_output_text(*find_dialect("HTML"), chinese, body));
    const fs::path file = run_dir_ / "测试程序" / "compiled.html";
    return write_file_atomic(file, page) && browser().set_address(gb(file.string())) && browser().wait_until_loaded();
  }

  // Generates the page in the mode, compiles it and loads it (load_compiled).
  void show_compiled_page(bool chinese) {
    designer::set_page_mode(*forms_, chinese ? PageMode::chinese : PageMode::english);
    ASSERT_TRUE(chinese ? generate_page_source_cn(*forms_) : generate_page_source_en(*forms_));
    const std::optional<Text> source = forms_->editor(main(main_window::kHtmlEditor))->text();
    ASSERT_TRUE(source.has_value());
    ASSERT_TRUE(load_compiled(*source, chinese));
  }

  // Binds the click (index 4 of the components' list) to component `name`.
  void bind_click(ComponentKind kind, const Text& name) {
    ProgramState& s = state();
    s.event_marks.push_back({name, 4, gb("√ 单击鼠标")});
    s.design.picked_event[kind_index(kind)] = PickedEvent{name, gb("单击鼠标")};
  }
};

// Where each component stands, its page code name and whether it carries a
// click.
struct Placed {
  ComponentKind kind;
  Text code_name;
  int left, top;
};

TEST_P(PageInBrowser, EveryKindWorksWhereItWasDrawn) {
  const bool chinese = GetParam().chinese;
  ProgramState& s = state();
  ui::set_page_title(*forms_, gb("My Page"));

  // One component of every kind, in a grid; the captioned kinds and the
  // edit box hold every character that could break a tag.
  const char* captions[] = {"a <b> & \"c\" 'd'", "<go>", "男 & \"女\"", "我同意 <服务条款>"};
  std::vector<Placed> placed;
  int caption = 0;
  for (size_t i = 0; i < kAllComponentKinds.size(); ++i) {
    const ComponentKind kind = kAllComponentKinds[i];
    const int left = 20 + static_cast<int>(i % 4) * 200, top = 20 + static_cast<int>(i / 4) * 120;
    const ComponentRef ref = place_component(*forms_, kind, left, top, 150, 60);
    Text name = component_name(kind, forms_->get_int(ref, Prop::tag));
    if (has_caption(kind)) {
      forms_->set_text(ref, Prop::caption, gb(captions[caption++]));
      if (kind == ComponentKind::radio_button || kind == ComponentKind::check_box)
        name = forms_->get_text(ref, Prop::caption);
    }
    if (kind == ComponentKind::edit_box) forms_->set_text(ref, Prop::caption, gb("x > y & \"z\""));
    if (kind != ComponentKind::label && kind != ComponentKind::rectangle_bar) bind_click(kind, name);
    placed.push_back({kind, page_code_name(name), left, top});
  }
  // The page's load and click, calling the function named after its title.
  s.event_marks.push_back({gb("开发窗口"), 0, gb("√ 窗口创建完毕")});
  s.event_marks.push_back({gb("开发窗口"), 11, gb("√ 单击鼠标")});
  s.picked_window_event = PickedEvent{gb("开发窗口"), gb("窗口创建完毕")};

  ASSERT_NO_FATAL_FAILURE(show_compiled_page(chinese));

  // The page event fired, and the body carries it.
  EXPECT_EQ(in_page("typeof My_Page + ' ' + typeof document.body.onload + ' ' + typeof document.body.onclick"),
            "function function function");
  EXPECT_EQ(in_page("(window.calls || []).join(',')"), "My_Page");

  for (const Placed& p : placed) {
    const std::string id = utf8(p.code_name);
    SCOPED_TRACE(id);
    // Every component stands where it was drawn.
    EXPECT_EQ(in_page("(() => { const d = document.getElementById('" + id +
                      "'); if (!d) return 'missing';"
                      " const r = d.getBoundingClientRect(); return r.left + ' ' + r.top; })()"),
              std::to_string(p.left) + " " + std::to_string(p.top));
    if (p.kind == ComponentKind::label || p.kind == ComponentKind::rectangle_bar) continue;
    // Its handler is a function, attached to its element.
    EXPECT_EQ(in_page("(() => { const e = document.getElementById('" + id +
                      "').querySelector('input,textarea,select,img,embed,table,font');"
                      " return typeof window['" +
                      id + "'] + ' ' + (e ? typeof e.onclick : 'no element'); })()"),
              "function function");
  }

  // Captions and texts show as written; the radio button's and the check
  // box's beside their boxes.
  const std::string text = in_page("document.body.innerText");
  for (const char* c : {captions[0], captions[2], captions[3]})
    EXPECT_NE(text.find(c), std::string::npos) << c << "\n" << text;
  EXPECT_EQ(in_page("document.getElementById('按钮1').querySelector('input').value"), captions[1]);
  EXPECT_EQ(in_page("document.getElementById('编辑框1').querySelector('input').value"), "x > y & \"z\"");
  EXPECT_EQ(in_page("document.querySelectorAll('input[type=radio],input[type=checkbox]').length"), "2");

  // Every attribute name is one the page writers write (an EMBED takes any):
  // no Chinese word, no ";" after an event's call, no stray piece of a
  // caption.
  const char* allowed =
      "id style type value name checked rows cols href src alt width height border cellspacing framespacing "
      "bordercolor bordercolorlight bordercolordark bgcolor background face size color controls autostart loop "
      "hidden starttime volume action method http-equiv content onload onclick";
  EXPECT_EQ(in_page(std::string("(() => { const ok = new Set('") + allowed +
                    "'.split(' ')); const bad = [];"
                    " for (const e of document.querySelectorAll('*')) for (const a of e.attributes)"
                    " if (!ok.has(a.name)) bad.push(e.tagName + ':' + a.name); return bad.join(','); })()"),
            "");
}

// Page events bound through the event list to a hand-written page: they go
// onto the real body tag, not the one a script's string or a comment
// mentions, the user's own handler on it stays and runs before the page's,
// and the compiled page fires both.
TEST_P(PageInBrowser, PageEventsReachTheRealBodyTagOfAHandWrittenPage) {
  const bool chinese = GetParam().chinese;
  start_new_page();
  designer::set_page_mode(*forms_, chinese ? PageMode::chinese : PageMode::english);
  ui::set_page_title(*forms_, gb("My Page"));
  // A Chinese page's body tag stays on one line: the page translator reads
  // a tag line by line.
  const std::string hand_written =
      chinese ? "<文件声明>\r\n<开头>\r\n<标题>My Page</标题>\r\n<脚本>\r\n"
                "var template = \"<内容 单击鼠标=\\\"wrong()\\\">\";\r\n"
                "function a() { (window.calls = window.calls || []).push('a'); }\r\n</脚本>\r\n"
                "<!-- the page begins at <内容> below -->\r\n</开头>\r\n"
                "<内容 背景颜色=#FFFFFF 单击鼠标=\"a()\">\r\n<段落>text</段落>\r\n</内容>\r\n</文件声明>\r\n"
              : "<HTML>\r\n<HEAD>\r\n<TITLE>My Page</TITLE>\r\n<SCRIPT>\r\n"
                "var template = \"<BODY onclick=\\\"wrong()\\\">\";\r\n"
                "function a() { (window.calls = window.calls || []).push('a'); }\r\n</SCRIPT>\r\n"
                "<!-- the page begins at <BODY> below -->\r\n</HEAD>\r\n"
                "<BODY bgcolor=#FFFFFF\r\n      onclick=\"a()\">\r\n<P>text</P>\r\n</BODY>\r\n</HTML>\r\n";
  platform::CodeEditor& editor = *forms_->editor(main(main_window::kHtmlEditor));
  editor.set_text(gb(hand_written));
  // The page selected, its load and click picked from the list.
  const ComponentRef canvas = designer(designer_window::kCanvas);
  ui::set_visible(*forms_, ui::kDesignerWindowRef, true);
  driver_->press(canvas, 600, 400);
  driver_->release(canvas, 600, 400);
  driver_->choose_item(main(main_window::kEventList), 0);
  ui::set_visible(*forms_, ui::kDesignerWindowRef, true);
  driver_->choose_item(main(main_window::kEventList), 11);
  const Text source = editor.text().value_or("");
  EXPECT_TRUE(holds(source, gb(chinese ? "var template = \"<内容 单击鼠标=\\\"wrong()\\\">\";"
                                       : "var template = \"<BODY onclick=\\\"wrong()\\\">\";")));
  EXPECT_TRUE(
      holds(source, gb(chinese ? "<内容 背景颜色=#FFFFFF 文档加载=\"My_Page();\" 单击鼠标=\"a(); My_Page();\">"
                               : "<BODY bgcolor=#FFFFFF\r\n      onload=\"My_Page();\" onclick=\"a(); My_Page();\">")))
      << utf8(source);
  ASSERT_TRUE(load_compiled(source, chinese));
  EXPECT_EQ(in_page("(window.calls || []).join(',')"), "My_Page");
  in_page("document.body.click()");
  EXPECT_EQ(in_page("(window.calls || []).join(',')"), "My_Page,a,My_Page");
  EXPECT_EQ(in_page("template"), chinese ? "<内容 单击鼠标=\"wrong()\">" : "<BODY onclick=\"wrong()\">");
}

// What the user typed into a component's text shows in the page as typed,
// whatever it holds ("<", "&", a block's closer, a style's words, several
// lines); an emptied caption takes nothing from the attribute after it; and
// the radio buttons of the page make one group, as on the canvas.
TEST_P(PageInBrowser, TextsShowAsTypedAndRadioButtonsMakeOneGroup) {
  const bool chinese = GetParam().chinese;
  ProgramState& s = state();
  const ComponentRef text_box = place_component(*forms_, ComponentKind::text_box, 20, 20, 200, 60);
  forms_->set_text(text_box, Prop::caption, gb("if a<b and c>d\r\nx</设置文字></FONT>y"));
  const ComponentRef table = place_component(*forms_, ComponentKind::table, 250, 20, 200, 60);
  forms_->set_grid_cell(table, 0, 0, gb("201X<y>"));
  forms_->set_grid_cell(table, 0, 1, gb("价格 = 10元"));
  const ComponentRef label = place_component(*forms_, ComponentKind::label, 20, 100, 200, 20);
  forms_->set_text(label, Prop::caption, gb("注意: a<b & 颜色:红色;"));
  const ComponentRef caption_less = place_component(*forms_, ComponentKind::button, 20, 130, 90, 30);
  forms_->set_text(caption_less, Prop::caption, Text());
  const ComponentRef amp = place_component(*forms_, ComponentKind::button, 120, 130, 90, 30);
  forms_->set_text(amp, Prop::caption, gb("&amp;"));
  // One edit box of several lines, one of them a single-line box holding them.
  const ComponentRef area = place_component(*forms_, ComponentKind::edit_box, 20, 170, 150, 60);
  const ComponentRef single = place_component(*forms_, ComponentKind::edit_box, 200, 170, 150, 24);
  for (ComponentRef e : {area, single}) forms_->set_text(e, Prop::caption, gb("甲 <b>\r\n乙 宽度:5px;"));
  for (Text& field : s.design.records_of(ComponentKind::edit_box)[0].fields)
    if (field == gb("单行输入")) field = gb("多行输入");
  place_component(*forms_, ComponentKind::combo_box, 20, 250, 150, 24);
  s.design.combo_items.back() = items_of(gb("组合框1|a<b>|注意: x;|"));
  const ComponentRef first = place_component(*forms_, ComponentKind::radio_button, 20, 290, 90, 24);
  const ComponentRef second = place_component(*forms_, ComponentKind::radio_button, 120, 290, 90, 24);
  forms_->set_int(first, Prop::checked, 1);

  ASSERT_NO_FATAL_FAILURE(show_compiled_page(chinese));
  const auto inner_text = [&](const char* id) {
    return in_page(std::string("document.getElementById('") + id + "').innerText.trim()");
  };
  EXPECT_EQ(inner_text("文本框1"), "if a<b and c>d\nx</设置文字></FONT>y");
  EXPECT_EQ(in_page("document.querySelectorAll('b, font b').length"), "0");
  EXPECT_EQ(in_page("Array.from(document.querySelectorAll('#表格1 td')).slice(0, 2).map(c => c.textContent).join('|')"),
            "201X<y>|价格 = 10元");
  EXPECT_EQ(inner_text("标签1"), "注意: a<b & 颜色:红色;");
  // The emptied caption is empty, and its button keeps its style.
  EXPECT_EQ(in_page("(() => { const b = document.querySelector('#按钮1 input');"
                    " return JSON.stringify(b.value) + ' ' + b.style.width; })()"),
            "\"\" 90px");
  EXPECT_EQ(in_page("document.querySelector('#按钮2 input').value"), "&amp;");
  // The text area shows the lines; the single-line box has them all, the
  // line break dropped as a browser drops it from a single-line value.
  EXPECT_EQ(in_page("JSON.stringify(document.querySelector('#编辑框1 textarea').value.trim())"),
            "\"甲 <b>\\n乙 宽度:5px;\"");
  EXPECT_EQ(in_page("document.querySelector('#编辑框2 input').getAttribute('value')"), "甲 <b>\r\n乙 宽度:5px;");
  EXPECT_EQ(in_page("Array.from(document.querySelectorAll('#组合框1 option')).map(o => o.text.trim()).join('|')"),
            "a<b>|注意: x;");

  // The radio buttons exclude each other, as on the canvas.
  const std::string checked_states =
      "Array.from(document.querySelectorAll('input[type=radio]')).map(r => r.checked).join(' ')";
  EXPECT_EQ(in_page(checked_states), "true false");
  EXPECT_EQ(in_page("document.querySelector('#单选框2 input').click(); " + checked_states), "false true");
  EXPECT_EQ(in_page("document.querySelector('#单选框1 input').click(); " + checked_states), "true false");
  EXPECT_EQ(get(second, Prop::checked), 0);
}

// What the user types into edit boxes on the canvas reaches the page when
// the box loses the focus, patched in place, and the compiled page shows it
// as typed: a text area its lines, a single-line box its text.
TEST_P(PageInBrowser, TextTypedIntoEditBoxesShowsInThePage) {
  const bool chinese = GetParam().chinese;
  designer::set_page_mode(*forms_, chinese ? PageMode::chinese : PageMode::english);
  forms_->set_int(main(main_window::kDynamicGenerationBox), Prop::checked, 1);
  const ComponentRef area = place_component(*forms_, ComponentKind::edit_box, 20, 20, 200, 60);
  const ComponentRef single = place_component(*forms_, ComponentKind::edit_box, 20, 100, 200, 24);
  for (Text& field : state().design.records_of(ComponentKind::edit_box)[0].fields)
    if (field == gb("单行输入")) field = gb("多行输入");
  forms_->set_int(area, Prop::multi_line, 1);
  ASSERT_TRUE(chinese ? generate_page_source_cn(*forms_) : generate_page_source_en(*forms_));
  // The designer shown as a page shows it; the box pressed first, as the
  // user selects it, so that Enter breaks its line.
  ui::set_visible(*forms_, ui::kDesignerWindowRef, true);
  forms_->set_int(ui::kDesignerWindowRef, Prop::border_style, 1);
  forms_->activate_window(WindowId::designer);
  driver_->press(area, 1, 1);
  driver_->release(area, 1, 1);
  driver_->type(area, "line one\rline <two> & 3");
  driver_->type(single, "a \"b\" <c>");
  driver_->type(area, "");  // the focus leaves the single-line box
  const std::optional<Text> source = forms_->editor(main(main_window::kHtmlEditor))->text();
  ASSERT_TRUE(source.has_value());
  ASSERT_TRUE(load_compiled(*source, chinese));
  EXPECT_EQ(in_page("JSON.stringify(document.querySelector('#编辑框1 textarea').value.trim())"),
            "\"line one\\nline <two> & 3\"");
  EXPECT_EQ(in_page("document.querySelector('#编辑框2 input').value"), "a \"b\" <c>");
}

// The page's colour and picture edited in the grid go onto the page's real
// body tag, not into a script's string that holds a body tag, and the
// compiled page shows them.
TEST_P(PageInBrowser, ThePagesColourAndPictureReachItsRealBody) {
  const bool chinese = GetParam().chinese;
  start_new_page();
  designer::set_page_mode(*forms_, chinese ? PageMode::chinese : PageMode::english);
  forms_->set_int(main(main_window::kDynamicGenerationBox), Prop::checked, 1);
  const std::string hand_written =
      chinese
          ? "<文件声明>\r\n<开头>\r\n<标题>x</标题>\r\n<脚本>\r\n变量 s = \"<内容 背景颜色=#FFFFFF>\";\r\n</脚本>\r\n"
            "</开头>\r\n<内容>\r\n<段落>text</段落>\r\n</内容>\r\n</文件声明>\r\n"
          : "<HTML>\r\n<HEAD>\r\n<TITLE>x</TITLE>\r\n<SCRIPT>\r\nvar s = \"<BODY bgcolor=#FFFFFF>\";\r\n</SCRIPT>\r\n"
            "</HEAD>\r\n<BODY>\r\n<P>text</P>\r\n</BODY>\r\n</HTML>\r\n";
  platform::CodeEditor& editor = *forms_->editor(main(main_window::kHtmlEditor));
  editor.set_text(gb(hand_written));
  const ComponentRef grid = main(main_window::kPropertyGrid);
  forms_->set_bool(grid, Prop::disabled, false);
  driver_->choose_tab(main(main_window::kFunctionTabs), 2);
  properties::show_page_properties(*forms_);
  ASSERT_TRUE(driver_->edit_cell(grid, 8, 1, gb("#FF0000")));
  ASSERT_TRUE(driver_->edit_cell(grid, 9, 1, gb("背景.png")));
  const Text source = editor.text().value_or("");
  EXPECT_TRUE(
      holds(source, gb(chinese ? "变量 s = \"<内容 背景颜色=#FFFFFF>\";" : "var s = \"<BODY bgcolor=#FFFFFF>\";")))
      << utf8(source);
  ASSERT_TRUE(load_compiled(source, chinese));
  EXPECT_EQ(in_page("getComputedStyle(document.body).backgroundColor"), "rgb(255, 0, 0)");
  EXPECT_NE(in_page("getComputedStyle(document.body).backgroundImage").find("%E8%83%8C%E6%99%AF.png"),
            std::string::npos)
      << in_page("getComputedStyle(document.body).backgroundImage");
  EXPECT_EQ(in_page("s"), chinese ? "<内容 背景颜色=#FFFFFF>" : "<BODY bgcolor=#FFFFFF>");
}

// A check box, a radio button or the page captioned with a word of the
// script table (颜色, 名称, 样式, 变量) calls the handler named after it: the
// call and the function compile to one and the same name, and each runs. A
// button's handler that calls the check box's function by its name from
// script, in a script before the one that declares it, reaches it too.
TEST_P(PageInBrowser, KeywordCaptionsCallTheirOwnHandlers) {
  const bool chinese = GetParam().chinese;
  ProgramState& s = state();
  ui::set_page_title(*forms_, gb("变量"));
  const struct {
    ComponentKind kind;
    const char* caption;
  } captioned[] = {
      {ComponentKind::check_box, "颜色"}, {ComponentKind::radio_button, "名称"}, {ComponentKind::check_box, "样式"}};
  int top = 20;
  for (const auto& c : captioned) {
    const ComponentRef ref = place_component(*forms_, c.kind, 20, top, 120, 24);
    top += 40;
    forms_->set_text(ref, Prop::caption, gb(c.caption));
    bind_click(c.kind, gb(c.caption));
  }
  place_component(*forms_, ComponentKind::button, 200, 20, 80, 24);
  bind_click(ComponentKind::button, gb("按钮1"));
  s.event_marks.push_back({gb("开发窗口"), 0, gb("√ 窗口创建完毕")});
  s.picked_window_event = PickedEvent{gb("开发窗口"), gb("窗口创建完毕")};
  designer::set_page_mode(*forms_, chinese ? PageMode::chinese : PageMode::english);
  ASSERT_TRUE(chinese ? generate_page_source_cn(*forms_) : generate_page_source_en(*forms_));
  const Text source = forms_->editor(main(main_window::kHtmlEditor))->text().value_or("");
  ASSERT_LT(search_text(source, gb("按钮1() {")), search_text(source, gb(" 颜色() {")));
  ASSERT_TRUE(load_compiled(replace_all(source, gb("按钮1() {\r\n"), gb("按钮1() {\r\n颜色();\r\n")), chinese));
  EXPECT_EQ(in_page("(window.calls || []).join(',')"), "变量");
  for (const auto& c : captioned)
    in_page(std::string("document.getElementById('") + c.caption + "').querySelector('input').click()");
  EXPECT_EQ(in_page("(window.calls || []).join(',')"), "变量,颜色,名称,样式");
  in_page("document.querySelector('#按钮1 input').click()");
  EXPECT_EQ(in_page("(window.calls || []).join(',')"), "变量,颜色,名称,样式,颜色,按钮1");
}

const ModeCase kModes[] = {{"Chinese", true}, {"English", false}};
INSTANTIATE_TEST_SUITE_P(, PageInBrowser, ::testing::ValuesIn(kModes), corvane::testing::ByName());

}  // namespace
}  // namespace corvane::designer::testing
