// Values typed into the property grid through the real program: the
// component on the canvas, its design record byte for byte, the page source
// and the live preview; what the grid shows when a component is selected
// again; the rows that apply nothing; the page's own rows.
#include "properties/grid_edit.h"

#include "designer/code_sync.h"
#include "designer/component_menu.h"
#include "properties/grid_fixture.h"
#include "model/record_texts.h"
#include "ui/layout.h"

namespace corvane::app::testing {
using corvane::testing::items_of;
namespace {

using platform::Prop;
using K = ComponentKind;

class GridEdit : public GridProgram {};

// Each edit is written into the page source in place: the patched page is
// the page the generator writes from the edited design.
TEST_F(GridEdit, ATypedValueReachesTheComponentItsRecordAndItsCode) {
  struct Case {
    K kind;
    int row;
    const char* typed;
    const char* shown;  // the cell afterwards
    const char* line;   // a line of the patched page
    bool as_generated = true;
  };
  const Case cases[] = {
      {K::label, 2, "150", "150", "左边:150px; 上边:10px; 宽度:80px; 高度:20px;"},
      {K::label, 6, "欢迎 光临", "欢迎 光临", "\r\n欢迎 光临\r\n"},
      {K::label, 8, "http://a.cn/", "http://a.cn/", "<链接 超链接=\"http://a.cn/\">"},
      {K::button, 4, "12abc", "12", "<输入域 类型=普通按钮 标题=按钮1 样式=宽度:12px;高度:30px; >"},
      {K::button, 6, "OK Go", "OK Go", "<输入域 类型=普通按钮 标题=\"OK Go\" 样式=宽度:12px;高度:30px; >"},
      {K::edit_box, 5, "abc", "0", "<输入域 类型=单行输入 样式=宽度:120px;高度:0px; >"},
      {K::picture_box, 7, "我的 图片", "我的 图片", " 说明=\"我的 图片\""},
      {K::picture_box, 8, "C:\\a.jpg", "C:\\a.jpg", " 路径=\"C:\\a.jpg\""},
      // The title reaches the options; the list's own name waits for the
      // next whole page.
      {K::combo_box, 8, "城市", "城市", "<选项  标题=城市 >", false},
      {K::player, 9, "30", "30", " 音量=30"},
      {K::text_box, 7, "#FF0000", "#FF0000", "<设置文字  颜色=#FF0000"},
      {K::table, 10, "3", "3", " 边框=3"},
      {K::rectangle_bar, 3, "77", "77", "左边:210px; 上边:77px;"},
  };
  set_modes(true, true);
  // Three to a row, all in view.
  for (K kind : kAllComponentKinds) {
    const int i = kind_index(kind);
    put(kind, 10 + 200 * (i % 3), 10 + 60 * (i / 3), kind == K::label ? 80 : 120, kind == K::button ? 30 : 20);
  }
  state().design.combo_items = {items_of(gb("组合框1|项目|"))};
  regenerate();
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(kind_word(c.kind)) + " row " + std::to_string(c.row));
    const ComponentRef ref = state().design.components_of(c.kind).front();
    select(ref);
    ASSERT_EQ(state().selection.grid_target.ref, ref);
    edit(c.row, c.typed);
    EXPECT_EQ(utf8(cell(c.row)), c.shown);
    const Text patched = page();
    EXPECT_TRUE(holds_text(patched, c.line));
    if (c.as_generated) {
      EXPECT_TRUE(patched == regenerate());
    }
    regenerate();
  }
  // The components themselves.
  auto first = [&](K kind) { return state().design.components_of(kind).front(); };
  EXPECT_EQ(left(first(K::label)), 150);
  EXPECT_EQ(utf8(forms_->get_text(first(K::label), Prop::caption)), "欢迎 光临");
  EXPECT_EQ(width(first(K::button)), 12);
  EXPECT_EQ(height(first(K::edit_box)), 0);
  EXPECT_EQ(top(first(K::rectangle_bar)), 77);
  // Their records, byte for byte.
  EXPECT_EQ(record(K::label, 1), "标签1|" + hwnd(first(K::label)) + "|标签|150|10|80|20|欢迎 光临|真|http://a.cn/");
  EXPECT_EQ(record(K::button, 1), "按钮1|" + hwnd(first(K::button)) + "|按钮|210|10|12|30|OK Go|真|普通按钮");
  EXPECT_EQ(record(K::picture_box, 1),
            "图片框1|" + hwnd(first(K::picture_box)) + "|10|70|120|20|真|我的 图片|C:\\a.jpg|XXX");
  EXPECT_EQ(record(K::combo_box, 1), "组合框1|" + hwnd(first(K::combo_box)) + "|10|130|120|20|真|城市");
  EXPECT_EQ(record(K::player, 1),
            "播放器1|" + hwnd(first(K::player)) + "|210|130|120|20|真|媒体地址|1|30|正常面板|真|假|假");
  // The colour typed shows in the row's swatch too, whose colour the record keeps.
  EXPECT_EQ(record(K::text_box, 1), "文本框1|" + hwnd(first(K::text_box)) + "|410|130|120|20|真|#FF0000255|默认|默认");
  EXPECT_EQ(record(K::table, 1), "表格1|" + hwnd(first(K::table)) + "|10|190|120|20|" +
                                     std::to_string(forms_->grid_row_height(first(K::table), 0)) + "|" +
                                     std::to_string(forms_->grid_column_width(first(K::table), 0)) + "|" +
                                     std::to_string(get(first(K::table), Prop::row_count)) + "|" +
                                     std::to_string(get(first(K::table), Prop::column_count)) +
                                     "|3|1|1|#0000000|#0000000|#0000000|#FFFFFF16777215");
  // The preview shows the last page, translated.
  EXPECT_TRUE(holds_text(preview(), "top:77px"));
}

TEST_F(GridEdit, AnotherSelectionAndBackShowsTheEditedValues) {
  const ComponentRef label = put(K::label, 10, 10, 80, 20);
  const ComponentRef picture = put(K::picture_box, 10, 60, 80, 20);
  const ComponentRef table = put(K::table, 10, 100, 200, 80);
  set_modes(false, true);
  select(label);
  edit(8, "a.htm");
  select(picture);
  edit(7, "说明");
  edit(9, "");  // an emptied link shows XXX
  EXPECT_EQ(utf8(cell(9)), "XXX");
  select(table);
  edit(11, "4");
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "right press" : "left press");
    auto press = [&](ComponentRef ref) {
      if (right) {
        services_.answer_popup(std::nullopt);
        driver_->right_press(ref, 1, 1);
        driver_->right_release(ref, 1, 1);
      } else {
        select(ref);
      }
    };
    press(label);
    EXPECT_EQ(utf8(cell(8)), "a.htm");
    press(picture);
    EXPECT_EQ(utf8(cell(7)), "说明");
    EXPECT_EQ(utf8(cell(9)), "XXX");
    // An edit now keeps what was set before.
    edit(2, "11");
    EXPECT_EQ(record(K::picture_box, 1), "图片框1|" + hwnd(picture) + "|11|60|80|20|真|说明|XXX|XXX");
    press(table);
    EXPECT_EQ(utf8(cell(11)), "4");
  }
}

// The grid edits what the last fill showed, whatever is typed over the
// cells that name the kind: a name row typed over and a table whose border
// reads "窗口" are no other kind and no page.
TEST_F(GridEdit, TheEditGoesToTheShownComponentWhateverItsCellsSay) {
  const ComponentRef table = put(K::table, 10, 10, 200, 80);
  const ComponentRef edit_box = put(K::edit_box, 10, 120, 100, 20);
  set_modes(false, true);
  const int canvas_width = get(designer(designer_window::kCanvas), Prop::width);
  select(table);
  edit(10, "窗口");
  edit(4, "210");
  EXPECT_EQ(width(table), 210);
  EXPECT_EQ(get(designer(designer_window::kCanvas), Prop::width), canvas_width);
  select(edit_box);
  edit(1, "标签");
  EXPECT_EQ(utf8(cell(1)), "编辑框1");  // the name row shows the name again
  edit(4, "90");
  EXPECT_EQ(width(edit_box), 90);
  EXPECT_EQ(record(K::edit_box, 1), "编辑框1|" + hwnd(edit_box) + "|10|120|90|20|真|单行输入|1|10");
  // A property's name typed over reads as before; rows below the kind's
  // last stay empty.
  EXPECT_TRUE(driver_->edit_cell(grid(), 4, 0, gb("长度")));
  EXPECT_EQ(utf8(cell(4, 0)), "宽度");
  edit(12, "x");
  EXPECT_EQ(cell(12), "");
}

TEST_F(GridEdit, RowsThatApplyNothingBeepWhenAnEditStarts) {
  const struct {
    std::optional<K> kind;  // none: the page
    std::vector<int> beeping;
  } cases[] = {
      {std::nullopt, {1, 7, 10}}, {K::label, {1, 7}}, {K::check_box, {1, 7}}, {K::edit_box, {1, 6}},
      {K::combo_box, {1, 6}},     {K::player, {1}},   {K::table, {1}},        {K::rectangle_bar, {1, 6}},
  };
  set_modes(false, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind ? utf8(kind_word(*c.kind)) : "page");
    if (c.kind) {
      select(put(*c.kind, 10, 10, 40, 20));
    } else {
      properties::show_page_properties(*forms_);
    }
    std::vector<int> beeped;
    for (int row = 1; row <= 10; ++row) {
      services_.clear_requests();
      const Text before = cell(row);
      EXPECT_TRUE(driver_->edit_cell(grid(), row, 1, before, false));
      if (!services_.requests_of(platform::ScriptedServices::RequestKind::beep).empty()) beeped.push_back(row);
    }
    EXPECT_EQ(beeped, c.beeping);
  }
}

TEST_F(GridEdit, ARadioButtonsNewCaptionRenamesItsCode) {
  const ComponentRef radio = put(K::radio_button, 10, 10, 60, 20);
  set_modes(true, true);
  select(radio);
  // An event bound to it: its attribute and function carry its name.
  state().event_marks.push_back({gb("单选框1"), 0, gb("√ 单击鼠标")});
  state().design.picked_event[kind_index(K::radio_button)] = PickedEvent{gb("单选框1"), gb("单击鼠标")};
  regenerate();
  edit(6, "男");
  EXPECT_EQ(state().selection.name, gb("男"));
  EXPECT_EQ(state().event_marks.back(), (EventMark{gb("男"), 0, gb("√ 单击鼠标")}));
  const Text renamed = page();
  EXPECT_EQ(utf8(renamed), utf8(regenerate()));
  EXPECT_FALSE(holds_text(renamed, "单选框1"));
  // Later patches find it by its new name.
  edit(2, "33");
  EXPECT_TRUE(holds_text(page(), "左边:33px;"));
  EXPECT_EQ(record(K::radio_button, 1), "单选框1|" + hwnd(radio) + "|33|10|60|20|男|真");
}

TEST_F(GridEdit, ABarTypedIntoAValueIsStoredFullWidth) {
  const ComponentRef button = put(K::button, 10, 10, 80, 30);
  set_modes(false, true);
  select(button);
  edit(6, "是|否");
  EXPECT_EQ(utf8(cell(6)), "是｜否");
  EXPECT_EQ(utf8(forms_->get_text(button, Prop::caption)), "是｜否");
  EXPECT_EQ(record(K::button, 1), "按钮1|" + hwnd(button) + "|按钮|10|10|80|30|是｜否|真|普通按钮");
}

// A value holding a character GB2312 cannot store never becomes "?": the
// edit is refused whole (the cell reads as before, the component, its
// record, the page title and the page source stay) and the information
// pane, brought forward, names the character. A value GB2312 (GBK) holds
// whole, "€" among them, goes in as typed.
TEST_F(GridEdit, AValueGb2312CannotHoldIsRefusedByItsCharacter) {
  const ComponentRef label = put(K::label, 10, 10, 80, 20);
  const ComponentRef check = put(K::check_box, 10, 40, 80, 20);
  const ComponentRef picture = put(K::picture_box, 10, 70, 80, 20);
  const struct {
    std::optional<ComponentRef> component;  // none: the page
    int row;
    const char* typed;
    const char* named;  // nullptr: accepted
  } cases[] = {
      {label, 6, "价格€5 ✓ naïve", "U+2713"}, {check, 6, "naïve", "U+00EF"}, {picture, 7, "图😀", "U+1F600"},
      {std::nullopt, 6, "主页✓", "U+2713"},   {label, 6, "价格€5", nullptr},
  };
  const auto all_records = [&] {
    std::vector<std::vector<DesignRecord>> all;
    for (K kind : kAllComponentKinds) all.push_back(state().design.records_of(kind));
    return all;
  };
  set_modes(true, true);
  ui::set_page_title(*forms_, gb("无标题"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    if (c.component) {
      select(*c.component);
    } else {
      properties::show_page_properties(*forms_);
    }
    regenerate();
    const Text page_before = page();
    const Text cell_before = cell(c.row);
    const std::vector<std::vector<DesignRecord>> records = all_records();
    const Text caption = c.component ? forms_->get_text(*c.component, Prop::caption) : Text();
    const Text title = forms_->get_text(kDesignerWindowRef, Prop::caption);
    forms_->set_text(main(main_window::kInformationBox), Prop::caption, {});
    driver_->choose_tab(main(main_window::kInformationTabs), 1);
    ASSERT_TRUE(driver_->edit_cell_utf8(grid(), c.row, 1, c.typed));
    const std::string said = utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption));
    if (!c.named) {
      EXPECT_EQ(utf8(cell(c.row)), c.typed);
      EXPECT_EQ(utf8(forms_->get_text(*c.component, Prop::caption)), c.typed);
      EXPECT_TRUE(holds_text(page(), c.typed));
      EXPECT_EQ(said, "");
      continue;
    }
    EXPECT_EQ(cell(c.row), cell_before);
    EXPECT_EQ(page(), page_before);
    EXPECT_EQ(all_records(), records);
    if (c.component) {
      EXPECT_EQ(forms_->get_text(*c.component, Prop::caption), caption);
    }
    EXPECT_EQ(forms_->get_text(kDesignerWindowRef, Prop::caption), title);
    EXPECT_NE(said.find(c.named), std::string::npos) << said;
    EXPECT_NE(said.find("“" + utf8(cell(c.row, 0)) + "”"), std::string::npos) << said;
    EXPECT_EQ(get(main(main_window::kInformationTabs), Prop::current_item), 0);
  }
}

// A stored title holding bytes that are no GBK shows them as far as they
// decode; an edit that leaves the cell as shown keeps the stored bytes
// instead of refusing the replacement mark it shows.
TEST_F(GridEdit, AStoredValueLeftAsShownIsKeptAsStored) {
  set_modes(true, true);
  const Text stored = gb("首页") + "\xFF";
  ui::set_page_title(*forms_, stored);
  properties::show_page_properties(*forms_);
  ASSERT_EQ(cell(6), stored);
  forms_->set_text(main(main_window::kInformationBox), Prop::caption, {});
  ASSERT_TRUE(driver_->edit_cell_utf8(grid(), 6, 1, "首页\xEF\xBF\xBD"));
  EXPECT_EQ(forms_->get_text(kDesignerWindowRef, Prop::caption), stored);
  EXPECT_EQ(cell(6), stored);
  EXPECT_EQ(utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption)), "");
}

TEST_F(GridEdit, GenerationOffTouchesNoPageSourceAnEmptyEditorIsRegenerated) {
  const ComponentRef label = put(K::label, 10, 10, 80, 20);
  set_modes(true, false);
  const Text before = regenerate();
  set_modes(false, false);
  std::filesystem::remove(preview_file());
  select(label);
  edit(2, "40");
  EXPECT_EQ(left(label), 40);
  EXPECT_EQ(page(), before);
  EXPECT_FALSE(std::filesystem::exists(preview_file()));
  set_modes(true, false);
  editor().clear_all();
  edit(7, "假");  // a row with no code: the whole page all the same
  EXPECT_TRUE(holds_text(page(), "left:40px;"));
  EXPECT_TRUE(std::filesystem::exists(preview_file()));
}

// The page's rows: its place and size, its title, and its colour and
// picture in the body line, in place.
TEST_F(GridEdit, ThePagesRows) {
  put(K::label, 10, 10, 80, 20);
  set_modes(true, true);
  regenerate();
  editor().append_text("<!-- 手写 -->\r\n");
  properties::show_page_properties(*forms_);
  const ComponentRef canvas = designer(designer_window::kCanvas);
  edit(4, "500px");
  edit(5, "400");
  EXPECT_EQ(get(canvas, Prop::width), 500);
  EXPECT_EQ(utf8(cell(4)), "500");
  EXPECT_EQ(get(designer(designer_window::kHorizontalScrollBar), Prop::maximum), 500);
  EXPECT_EQ(get(designer(designer_window::kVerticalScrollBar), Prop::maximum), 400);
  edit(6, "主页");
  EXPECT_EQ(utf8(forms_->get_text(kDesignerWindowRef, Prop::caption)), "主页");
  edit(8, "#00FF00");
  EXPECT_EQ(get(canvas, Prop::back_colour), 0x00FF00);
  EXPECT_EQ(state().page_background_colour, (PageColour{gb("#00FF00"), 0x00FF00, true}));
  edit(9, "背 景.jpg");
  EXPECT_EQ(utf8(state().page_background_picture_path), "背 景.jpg");
  const Text after = page();
  EXPECT_TRUE(holds_text(after, "<内容 背景颜色=#00FF00 背景图片=\"背 景.jpg\">"));
  EXPECT_TRUE(holds_text(after, "<!-- 手写 -->"));
  EXPECT_TRUE(holds_text(after, "<标题>主页</标题>"));  // the title in place, at once
  // A colour that does not parse changes nothing and says why.
  edit(8, "绿色");
  EXPECT_EQ(utf8(cell(8)), "#00FF00");
  EXPECT_EQ(get(canvas, Prop::back_colour), 0x00FF00);
  EXPECT_EQ(state().page_background_colour, (PageColour{gb("#00FF00"), 0x00FF00, true}));
  EXPECT_EQ(page(), after);
  EXPECT_NE(utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption)).find("绿色"), std::string::npos);
  edit(10, "x");
  EXPECT_EQ(utf8(cell(10)), "窗口");
  properties::show_page_properties(*forms_);
  EXPECT_EQ(utf8(cell(8)), "#00FF00");
  EXPECT_EQ(utf8(cell(9)), "背 景.jpg");
}

// Radio buttons and check boxes whose captions give one code name (两个
// "是"; "A+" and "A-", both A_): the second takes the name followed by "_2",
// and every later step reaches its own code only. The page patched step by
// step is the page the generator writes from the design.
TEST_F(GridEdit, TwinCaptionsGiveEachComponentACodeNameOfItsOwn) {
  const struct {
    K kind;
    const char *first, *second, *first_code, *second_code;
  } cases[] = {{K::radio_button, "是", "是", "是", "是_2"}, {K::check_box, "A+", "A-", "A_", "A__2"}};
  set_modes(true, true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second_code);
    const ComponentRef upper = put(c.kind, 10, 10, 60, 20);
    const ComponentRef lower = put(c.kind, 10, 60, 60, 20);
    regenerate();
    select(upper);
    edit(6, c.first);
    select(lower);
    edit(6, c.second);
    EXPECT_EQ(state().selection.name, gb(c.second_code));
    EXPECT_EQ(utf8(page()), utf8(regenerate()));
    // The rule's declarations, up to its " }".
    const auto rule_of = [&](const char* code) {
      const Text rule = gb("#") + gb(code) + " {\r\n";
      const Text p = page();
      const int at = search_text(p, rule);
      if (at < 0) return std::string("(none)");
      const size_t from = static_cast<size_t>(at - 1) + rule.size();
      return utf8(p.substr(from, p.find(" }", from) - from));
    };
    EXPECT_EQ(rule_of(c.first_code), "定位:绝对定位;\r\n左边:10px; 上边:10px; 宽度:60px; 高度:20px;\r\n");
    // A nudge of the lower one moves its own rule.
    designer::nudge_selected_component(*forms_, designer::kArrowDownId);
    EXPECT_EQ(top(lower), 61);
    EXPECT_EQ(rule_of(c.second_code), "定位:绝对定位;\r\n左边:10px; 上边:61px; 宽度:60px; 高度:20px;\r\n");
    EXPECT_EQ(rule_of(c.first_code), "定位:绝对定位;\r\n左边:10px; 上边:10px; 宽度:60px; 高度:20px;\r\n");
    // Its width typed, an event bound: its own code again.
    edit(4, "90");
    driver_->choose_item(main(main_window::kEventList), 4);
    EXPECT_EQ(utf8(page()), utf8(regenerate()));
    EXPECT_GT(search_text(page(), gb(" 单击鼠标=\"") + gb(c.second_code) + "();\""), 0);
    EXPECT_EQ(search_text(page(), gb(" 单击鼠标=\"") + gb(c.first_code) + "();\""), -1);
    // Deleted, it takes its own code along and leaves the other's.
    select(lower);
    designer::delete_component(*forms_);
    EXPECT_EQ(utf8(page()), utf8(regenerate()));
    EXPECT_EQ(rule_of(c.second_code), "(none)");
    EXPECT_EQ(rule_of(c.first_code), "定位:绝对定位;\r\n左边:10px; 上边:10px; 宽度:60px; 高度:20px;\r\n");
    select(upper);
    designer::delete_component(*forms_);
  }
}

}  // namespace
}  // namespace corvane::app::testing
