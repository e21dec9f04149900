/*
 * Checks the built-in table of window definitions against literal expectations. One test pins each
 * window's number and caption, and another walks all listed windows to check names, numbers and
 * parent links. The last two look up controls of the main and designer windows by name and compare
 * kinds, positions, captions and colours. Controls refer to their parent by number, so the tests
 * resolve names through find() and then compare numbers. The definitions are only read, so the
 * tests need no particular order.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "window_data/form_def.h"

namespace corvane::window_data {
namespace {

// Scans the controls in order and returns the first match, or nullptr when the name is absent. The
// loop variable has to be a reference: the returned pointer then aims into w.controls and stays
// usable after the call.
const ControlDef* find(const WindowDef& w, std::string_view name) {
  for (const ControlDef& c : w.controls)
    if (c.name == name) return &c;
  return nullptr;
}

TEST(WindowDef, WindowsByNumber) {
  // The numbers are written out instead of derived from the enum, so renumbering a window shows up
  // here as a failure.
  const std::tuple<WindowId, int, std::string_view> windows[] = {{WindowId::main, 1, "Corvane2.8"},
                                                                 {WindowId::designer, 2, "无标题"},
                                                                 {WindowId::help, 3, "帮助窗口"},
                                                                 {WindowId::release_history, 4, "升级报告"},
                                                                 {WindowId::colour_tool, 5, "Corvane配色工具"},
                                                                 {WindowId::combo_items, 6, "项目管理"},
                                                                 {WindowId::find, 7, "查找"},
                                                                 {WindowId::settings, 8, "设置"}};
  for (auto [id, number, caption] : windows) {
    ASSERT_NE(window_def(id), nullptr) << number;
    EXPECT_EQ(window_def(id)->number, number);
    EXPECT_EQ(window_def(id)->caption, caption);
  }
  // Every window is listed, and none stands past the list.
  for (WindowId id : kWindowIds) {
    ASSERT_NE(window_def(id), nullptr) << window_number(id);
    EXPECT_EQ(window_def(id)->number, window_number(id));
  }
  // These two probes sit just outside the list: 0 below the first id, and the list's size plus one
  // above the last. With eight listed ids the second probe is 9. This relies on the ids running
  // from 1 upwards without gaps.
  EXPECT_EQ(window_def(static_cast<WindowId>(0)), nullptr);
  EXPECT_EQ(window_def(static_cast<WindowId>(std::size(kWindowIds) + 1)), nullptr);
}

// A menu item counts as a menu too, since it can be the parent of further items in a submenu.
bool is_menu(ControlKind kind) { return kind == ControlKind::menu_item || kind == ControlKind::popup_menu; }

bool is_container(ControlKind kind) {
  return kind == ControlKind::tab_control || kind == ControlKind::group_box || kind == ControlKind::drawing_panel;
}

// In every window: names and numbers are unique, numbers are positive, every
// parent exists and holds what it can hold (a menu its items, a container
// its controls), and every sub-page is one its tab control has.
TEST(WindowDef, NamesNumbersAndParentsAreConsistent) {
  for (WindowId id : kWindowIds) {
    const WindowDef& w = *window_def(id);
    // Adds the window number to each failure below, because the messages themselves name only the
    // control.
    SCOPED_TRACE(window_number(id));
    std::set<std::string_view> names;
    // Holds pointers into w.controls. The map is filled completely before any parent is looked up,
    // so a child may stand ahead of its parent in the list.
    std::map<int, const ControlDef*> by_number;
    for (const ControlDef& c : w.controls) {
      EXPECT_GT(c.number, 0) << c.name;
      EXPECT_FALSE(c.name.empty());
      EXPECT_TRUE(names.insert(c.name).second) << "duplicate name " << c.name;
      EXPECT_TRUE(by_number.emplace(c.number, &c).second) << "duplicate number " << c.number;
    }
    for (const ControlDef& c : w.controls) {
      // Parent 0 means the control has no parent control. The check above that numbers are
      // positive keeps 0 free for this meaning. Such a control is on no tab page, so its sub-page
      // must be 0 as well.
      if (c.parent == 0) {
        EXPECT_EQ(c.sub_page, 0) << c.name;
        continue;
      }
      auto parent = by_number.find(c.parent);
      // Has to be an ASSERT: the next line dereferences the iterator, which is not allowed for
      // end().
      ASSERT_NE(parent, by_number.end()) << c.name;
      const ControlKind parent_kind = parent->second->kind;
      if (c.kind == ControlKind::menu_item) EXPECT_TRUE(is_menu(parent_kind)) << c.name;
      else EXPECT_TRUE(is_container(parent_kind)) << c.name;
      // Sub-pages count from 1, with one item per page. Under a tab control with three items, 1 to
      // 3 pass while 0 and 4 fail. Under any other parent the field must stay 0.
      if (parent_kind == ControlKind::tab_control) {
        EXPECT_GE(c.sub_page, 1) << c.name;
        EXPECT_LE(c.sub_page, static_cast<int>(parent->second->items.size())) << c.name;
      } else {
        EXPECT_EQ(c.sub_page, 0) << c.name;
      }
    }
  }
}

struct Expected {
  std::string_view name;
  ControlKind kind;
};

TEST(WindowDef, MainWindowHoldsEveryControlTheStartUpTouches) {
  using K = ControlKind;
  // Checks for presence and kind only; controls of the window that are not in this list cause no
  // failure.
  const Expected expected[] = {
      {"工具条1", K::toolbar},
      {"工具条2", K::toolbar},
      {"广告标签", K::label},
      {"广告时钟", K::timer},
      {"动态代码生成_选择框", K::check_box},
      {"中文模式_选择框", K::check_box},
      {"英文模式_选择框", K::check_box},
      {"返回事件_标签", K::label},
      {"超级链接框1", K::hyperlink},
      {"功能高级选择夹", K::tab_control},
      {"支持库_树型框", K::tree_view},
      {"例程_列表框", K::list_box},
      {"高级表格1", K::grid},
      {"事件_组合框", K::combo_box},
      {"项目_高级选择夹", K::tab_control},
      {"HTML_代码编辑框", K::code_editor},
      {"CSS_代码编辑框", K::code_editor},
      {"JS_代码编辑框", K::code_editor},
      {"ASP_代码编辑框", K::code_editor},
      {"VS_代码编辑框", K::code_editor},
      {"PHP_代码编辑框", K::code_editor},
      {"HTML_转换_代码编辑框", K::code_editor},
      {"CSS_转换_代码编辑框", K::code_editor},
      {"JS_转换_代码编辑框", K::code_editor},
      {"HTML_语法提示_超级列表框", K::list_view},
      {"CSS_语法提示_超级列表框", K::list_view},
      {"JS_语法提示_超级列表框", K::list_view},
      {"配色版_HTML_分组框", K::group_box},
      {"配色版_CSS_分组框", K::group_box},
      {"配色版_JS_分组框", K::group_box},
      {"组件箱_分组框", K::group_box},
      {"分隔条1", K::splitter},
      {"信息提示高级选择夹", K::tab_control},
      {"信息_编辑框", K::edit_box},
      {"监视器_编辑框", K::edit_box},
      {"浏览测试网页_超文本浏览框", K::web_browser},
      {"实时运行网页_超文本浏览框", K::web_browser},
      // The nineteen editor controls of the property grid.
      {"底色颜色选择器", K::colour_picker},
      {"添加背景标签", K::label},
      {"影片地址标签", K::label},
      {"添加图片通用对话框", K::file_dialog},
      {"边框颜色选择器", K::colour_picker},
      {"左上颜色选择器", K::colour_picker},
      {"右下颜色选择器", K::colour_picker},
      {"背景颜色选择器", K::colour_picker},
      {"样式组合框", K::combo_box},
      {"自动播放组合框", K::combo_box},
      {"循环组合框", K::combo_box},
      {"隐藏画面组合框", K::combo_box},
      {"按钮方式组合框", K::combo_box},
      {"输入方式组合框", K::combo_box},
      {"添加组合框项目标签", K::label},
      {"字体组合框", K::combo_box},
      {"文字型号组合框", K::combo_box},
      {"添加图片标签", K::label},
      {"矩形条_颜色选择器", K::colour_picker},
      {"文本颜色选择器", K::colour_picker},
      {"退出", K::menu_item},
      {"新建(&X)", K::menu_item},
  };
  const WindowDef& w = *window_def(WindowId::main);
  for (const Expected& e : expected) {
    const ControlDef* c = find(w, e.name);
    ASSERT_NE(c, nullptr) << e.name;
    EXPECT_EQ(c->kind, e.kind) << e.name;
  }
  // The toolbars, check box, timer and tab controls looked up from here on are all in the table
  // above, so the ASSERT_NE in the loop has already ended the test if one is missing.
  EXPECT_EQ(find(w, "工具条2")->items.size(), 17u);
  EXPECT_EQ(find(w, "工具条1")->items.size(), 16u);
  EXPECT_EQ(find(w, "工具条1")->tips[8], "撤销");
  // Name and caption are separate fields and differ here: the name says dynamic, the caption
  // static. Lookups go by the name.
  EXPECT_EQ(find(w, "动态代码生成_选择框")->caption, "静态代码生成");
  EXPECT_EQ(find(w, "广告时钟")->period, 2000);
  const auto& function_pages = find(w, "功能高级选择夹")->items;
  // Stops the test before the index 2 below could run past a shorter list.
  ASSERT_EQ(function_pages.size(), 3u);
  EXPECT_EQ(function_pages[2], "属性");
  EXPECT_EQ(find(w, "项目_高级选择夹")->items.size(), 6u);
  EXPECT_EQ(find(w, "信息提示高级选择夹")->items[4], "实时运行网页");
  EXPECT_EQ(find(w, "退出")->parent, find(w, "程序(&X)")->number);
}

TEST(WindowDef, DesignerWindowHasItsControlsAsLaidOut) {
  using K = ControlKind;
  const WindowDef& w = *window_def(WindowId::designer);
  EXPECT_EQ(w.left, 50);
  EXPECT_EQ(w.width, 1248);
  EXPECT_EQ(w.height, 460);
  struct Placed {
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;
  };
  // The numbers interlock: the horizontal scroll bar starts at top 392, the canvas height, and the
  // vertical one at left 1216, the canvas width.
  const Placed placed[] = {
      {"窗口画板", K::drawing_panel, 0, 0, 1216, 392},
      {"横向滚动条1", K::hscroll, 0, 392, 1240, 18},
      {"纵向滚动条1", K::vscroll, 1216, -1, 18, 385},
      {"新建窗口_画板", K::drawing_panel, 1, 0, 552, 392},
      {"系统标签", K::label, 696, 24, 32, 32},
      {"系统按钮", K::button, 696, 64, 32, 32},
      {"系统编辑框", K::edit_box, 696, 112, 32, 32},
      {"系统图片框", K::picture_box, 696, 152, 32, 24},
      {"系统高级表格", K::grid, 560, 80, 128, 96},
      {"系统单选框", K::radio_button, 680, 184, 59, 24},
      {"系统选择框", K::check_box, 680, 216, 56, 24},
      {"系统组合框", K::combo_box, 688, 240, 56, 20},
      {"系统播放器画板", K::drawing_panel, 696, 272, 32, 24},
      {"系统文本框", K::rich_edit, 608, 200, 45, 48},
      {"系统矩形条", K::label, 568, 24, 40, 40},
  };
  const int canvas = find(w, "窗口画板")->number;
  for (const Placed& p : placed) {
    const ControlDef* c = find(w, p.name);
    ASSERT_NE(c, nullptr) << p.name;
    EXPECT_EQ(c->kind, p.kind) << p.name;
    // Compares all four values at once as tuples of references, so one failure reports the whole
    // rectangle.
    EXPECT_EQ(std::tie(c->left, c->top, c->width, c->height), std::tie(p.left, p.top, p.width, p.height)) << p.name;
  }
  EXPECT_EQ(find(w, "系统按钮")->caption, "按钮");
  EXPECT_EQ(find(w, "新建窗口_画板")->parent, canvas);
  // Opposite handles share a colour: 1 and 5 red, 2 and 6 green, 3 and 7
  // blue, 4 and 8 yellow; each has a sunken border.
  const int red = 255, green = 255 * 256, blue = 255 * 65536, yellow = 255 + 255 * 256;
  const int colours[] = {red, green, blue, yellow, red, green, blue, yellow};
  // Handle names count from 1 and the array from 0, so handle 5 is compared with colours[4], red
  // again.
  for (int i = 1; i <= 8; ++i) {
    const ControlDef* handle = find(w, "画板" + std::to_string(i));
    ASSERT_NE(handle, nullptr) << i;
    EXPECT_EQ(handle->parent, canvas);
    // The expected side uses make_tuple because std::tie takes only lvalues, not the literal 8.
    EXPECT_EQ(std::tie(handle->width, handle->height), std::make_tuple(8, 8));
    EXPECT_EQ(handle->back_colour, colours[i - 1]) << i;
    EXPECT_EQ(handle->border, 1) << i;
  }
  const ControlDef* menu = find(w, "组件操作");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->kind, K::popup_menu);
  // Each item must hang directly under the popup menu, not under another item.
  for (std::string_view item : {"复制组件", "粘贴组件", "删除组件", "锁住组件", "解锁组件", "粘贴外部文本"}) {
    const ControlDef* c = find(w, item);
    ASSERT_NE(c, nullptr) << item;
    EXPECT_EQ(c->parent, menu->number);
  }
}

}  // namespace
}  // namespace corvane::window_data
