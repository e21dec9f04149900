// Each kind's own properties: written, read back, and taken over by a copy
// (clone_control), kind by kind, where a copy of only the common state would
// lose a caption, an item list, a page or a period.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <functional>
#include <map>

#include "platform/controls/face_style.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/test_app.h"
#include "platform/test_driver.h"

namespace corvane::platform {
namespace {

using window_data::ControlDef;
using window_data::WindowDef;

// ref() looks names up in this window, so the definition below has to carry the same number.
constexpr int kWindow = 9;

// Builds one window with a control of each kind under test. The tests find controls by name, while
// the numbers serve for placing them and for naming a parent.
WindowDef copies_def() {
  WindowDef w;
  w.number = kWindow;
  w.name = "副本窗口";
  w.width = 700;
  w.height = 500;
  auto add = [&](int n, std::string_view name, ControlKind k, std::string_view caption = {},
                 int parent = 0) -> ControlDef& {
    // The number sets the place: the last digit gives the column and the tens give the row.
    // Control 17 stands at x = 10 + 30 * 7 = 220 and y = 10 + 40 * 1 = 50.
    return testing::add_control(w, n, name, k, 10 + 30 * (n % 10), 10 + 40 * (n / 10), 120, 30, caption, parent);
  };
  add(1, "分组框1", ControlKind::group_box, "分组");
  add(2, "滑块条1", ControlKind::slider);
  add(3, "纵向滚动条1", ControlKind::vscroll);
  add(4, "超级链接框1", ControlKind::hyperlink, "主页");
  add(5, "颜色选择器1", ControlKind::colour_picker);
  add(6, "超级列表框1", ControlKind::list_view).items = {"甲", "乙"};
  add(7, "列表框1", ControlKind::list_box).items = {"甲", "乙", "丙"};
  add(8, "选择夹1", ControlKind::tab_control).items = {"一", "二", "三"};
  add(9, "树型框1", ControlKind::tree_view);
  add(10, "工具条1", ControlKind::toolbar).items = {"新建", "打开"};
  add(11, "弹出菜单1", ControlKind::popup_menu);
  add(12, "菜单项1", ControlKind::menu_item, "复制", 11);
  // The last argument is the parent's number: 11 is the popup menu added just above, which is what
  // puts this item in that menu.
  add(13, "时钟1", ControlKind::timer);
  add(14, "通用对话框1", ControlKind::file_dialog);
  add(15, "编辑框1", ControlKind::edit_box);
  add(16, "表格1", ControlKind::grid).items = {"属性", "值"};
  // For a grid the items become the column headings: two items give two columns, with their texts
  // in row 0.
  add(17, "组合框1", ControlKind::combo_box).items = {"宋体", "黑体"};
  add(18, "标签1", ControlKind::label, "文字");
  add(19, "按钮1", ControlKind::button, "确定");
  return w;
}

class CopiesTest : public ::testing::Test {
 protected:
  // The application comes first because Qt widgets cannot be created without one. A failed load
  // stops here, before a driver is built on the forms.
  void SetUp() override {
    testing::ensure_application();
    forms = std::make_unique<Forms>(services);
    ASSERT_TRUE(forms->load_window(copies_def(), 0));
    driver = std::make_unique<TestDriver>(*forms);
  }
  // The driver was built on the forms, so it goes before them. Events still queued are then run,
  // before another test loads a window with the same number.
  void TearDown() override {
    driver.reset();
    forms.reset();
    QApplication::processEvents();
  }
  ComponentRef ref(const char* utf8_name) { return forms->find(kWindow, gb(utf8_name)); }

  // Shared with the forms: a test scripts the answers here and reads back the requests the forms
  // made. Being declared first, it is destroyed last.
  ScriptedServices services;
  std::unique_ptr<Forms> forms;
  std::unique_ptr<TestDriver> driver;
};

// Turns UTF-8 literals into the encoding that Forms::items returns, so that whole lists can be
// compared at once.
std::vector<Text> texts(std::initializer_list<const char*> utf8) {
  std::vector<Text> out;
  for (const char* t : utf8) out.push_back(gb(t));
  return out;
}

// The template gets `set`; then `expect` must hold for the template and for
// a copy made of it.
struct KindCase {
  const char* control;
  std::function<void(Forms&, ComponentRef)> set;
  // Runs twice, first on the template and then on the copy, so it must leave the control as it
  // found it.
  std::function<void(Forms&, ComponentRef)> expect;
};

// The table holds a write step and a check step for each kind; the loop at the end runs them.
// Values that are checked but not written come from the window definition or are the kind's
// defaults.
TEST_F(CopiesTest, EachKindReadsBackWhatWasWrittenAndItsCopyToo) {
  std::map<std::pair<int, int>, int> ticks;  // timer events by source
  const std::vector<KindCase> cases = {
      {"分组框1", [](Forms& f, ComponentRef r) { f.set_text(r, Prop::caption, gb("选项")); },
       [](Forms& f, ComponentRef r) { EXPECT_EQ(f.get_text(r, Prop::caption), gb("选项")); }},
      {"滑块条1",
       [](Forms& f, ComponentRef r) {
         // The range is written before the position, so that 42 already lies between 10 and 90
         // when it arrives.
         f.set_int(r, Prop::minimum, 10);
         f.set_int(r, Prop::maximum, 90);
         f.set_int(r, Prop::page_step, 5);
         f.set_int(r, Prop::position, 42);
       },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.get_int(r, Prop::minimum), 10);
         EXPECT_EQ(f.get_int(r, Prop::maximum), 90);
         EXPECT_EQ(f.get_int(r, Prop::page_step), 5);
         EXPECT_EQ(f.get_int(r, Prop::position), 42);
       }},
      {"纵向滚动条1",
       [](Forms& f, ComponentRef r) {
         f.set_int(r, Prop::maximum, 1000);
         f.set_int(r, Prop::position, 700);
       },
       [](Forms& f, ComponentRef r) {
         // The minimum was never written, so 0 is the default, and the copy must show it too.
         EXPECT_EQ(f.get_int(r, Prop::minimum), 0);
         EXPECT_EQ(f.get_int(r, Prop::maximum), 1000);
         EXPECT_EQ(f.get_int(r, Prop::position), 700);
       }},
      {"超级链接框1", [](Forms& f, ComponentRef r) { f.set_text(r, Prop::address, gb("/tmp/首页.html")); },
       [](Forms& f, ComponentRef r) {
         // This caption comes from the window definition, the address from the write above; a copy
         // has to take over both.
         EXPECT_EQ(f.get_text(r, Prop::caption), gb("主页"));
         EXPECT_EQ(f.get_text(r, Prop::address), gb("/tmp/首页.html"));
       }},
      {"颜色选择器1", [](Forms& f, ComponentRef r) { f.set_int(r, Prop::colour, 0x123456); },
       [](Forms& f, ComponentRef r) { EXPECT_EQ(f.get_int(r, Prop::colour), 0x123456); }},
      {"超级列表框1",
       [](Forms& f, ComponentRef r) {
         f.set_int(r, Prop::text_back_colour, 0xE0E0E0);
         f.add_item(r, gb("丙"), 2);
         f.set_int(r, Prop::current_item, 1);
       },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.items(r), texts({"甲", "乙", "丙"}));
         EXPECT_EQ(f.get_int(r, Prop::text_back_colour), 0xE0E0E0);
         EXPECT_EQ(f.get_int(r, Prop::current_item), 1);
         // The caption of a list reads as the text of its current item. Items count from 0, so
         // item 1 of 甲, 乙, 丙 is 乙.
         EXPECT_EQ(f.get_text(r, Prop::caption), gb("乙"));
       }},
      {"列表框1", [](Forms& f, ComponentRef r) { f.set_int(r, Prop::current_item, 2); },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.get_int(r, Prop::item_count), 3);
         EXPECT_EQ(f.get_text(r, Prop::caption), gb("丙"));
       }},
      {"选择夹1",
       [](Forms& f, ComponentRef r) {
         f.set_sub_page_title(r, 0, gb("首页"));
         f.set_sub_page_hidden(r, 1, 1);
         // Page numbers count hidden pages as well: with page 1 hidden, 2 still means the third
         // page, 三.
         f.set_int(r, Prop::current_item, 2);
       },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.items(r), texts({"首页", "二", "三"}));
         EXPECT_TRUE(f.sub_page_hidden(r, 1));
         EXPECT_FALSE(f.sub_page_hidden(r, 2));
         EXPECT_EQ(f.get_int(r, Prop::current_item), 2);
         EXPECT_EQ(f.get_text(r, Prop::caption), gb("三"));
       }},
      {"树型框1",
       [](Forms& f, ComponentRef r) {
         // Each entry is a text and its level, with roots at level 1. The parent is the nearest
         // earlier entry one level up: 叶 (index 2, level 3) belongs to 枝 (index 1), and 另一根, back
         // at level 1, has parent -1.
         f.set_tree_items(r, {{gb("根"), 1}, {gb("枝"), 2}, {gb("叶"), 3}, {gb("另一根"), 1}});
         f.set_int(r, Prop::current_item, 2);
       },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.items(r), texts({"根", "枝", "叶", "另一根"}));
         EXPECT_EQ(f.tree_parent(r, 2), 1);
         EXPECT_EQ(f.tree_level(r, 2), 3);
         EXPECT_EQ(f.tree_parent(r, 3), -1);
         EXPECT_EQ(f.get_int(r, Prop::current_item), 2);
         EXPECT_EQ(f.get_text(r, Prop::caption), gb("叶"));
       }},
      {"工具条1", [](Forms& f, ComponentRef r) { f.set_toolbar_button_state(r, 1, 4); },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.items(r), texts({"新建", "打开"}));
         EXPECT_EQ(f.get_int(r, Prop::item_count), 2);
         // Button 0 was not touched, so its 0 shows that the state is kept per button and not for
         // the whole bar.
         EXPECT_EQ(f.toolbar_button_state(r, 0), 0);
         EXPECT_EQ(f.toolbar_button_state(r, 1), 4);
       }},
      {"菜单项1",
       [](Forms& f, ComponentRef r) {
         f.set_int(r, Prop::checked, 1);
         f.set_int(r, Prop::disabled, 1);
       },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.get_text(r, Prop::caption), gb("复制"));
         EXPECT_EQ(f.get_int(r, Prop::checked), 1);
         EXPECT_EQ(f.get_int(r, Prop::disabled), 1);
         // Never written here: a menu item counts as visible while disabled, and its copy does so
         // without being shown first.
         EXPECT_EQ(f.get_int(r, Prop::visible), 1);
       }},
      {"时钟1",
       [&ticks](Forms& f, ComponentRef r) {
         // Bound to the template alone. Ticks are counted under the control that raised them, so
         // the copy's check passes only if the copy took over the handler and runs a timer of its
         // own; the template's ticks do not help it.
         f.bind(r, EventKind::timer, [&ticks](EventArgs& a) { ++ticks[{a.source.window, a.source.control}]; });
         f.set_int(r, Prop::period, 20);
       },
       [&ticks](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.get_int(r, Prop::period), 20);
         // Waiting this way keeps the event loop running, without which no timer would fire. It
         // returns at the first tick; 2000 ms is just the limit for a slow machine.
         EXPECT_TRUE(QTest::qWaitFor([&] { return ticks[{r.window, r.control}] > 0; }, 2000));
       }},
      {"通用对话框1",
       [](Forms& f, ComponentRef r) {
         f.set_text(r, Prop::title, gb("打开网页"));
         f.set_text(r, Prop::filter, gb("网页|*.htm;*.html"));
         f.set_text(r, Prop::file_name, gb("/tmp/网页.htm"));
       },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.get_text(r, Prop::title), gb("打开网页"));
         EXPECT_EQ(f.get_text(r, Prop::filter), gb("网页|*.htm;*.html"));
         EXPECT_EQ(f.get_text(r, Prop::file_name), gb("/tmp/网页.htm"));
       }},
      {"编辑框1",
       [](Forms& f, ComponentRef r) {
         // The edit box is made multi-line before it gets a text with a line break, which must
         // read back with its \r\n intact.
         f.set_int(r, Prop::multi_line, 1);
         f.set_int(r, Prop::read_only, 1);
         f.set_text(r, Prop::caption, gb("第一行\r\n第二行"));
       },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.get_int(r, Prop::multi_line), 1);
         EXPECT_EQ(f.get_int(r, Prop::read_only), 1);
         EXPECT_EQ(f.get_text(r, Prop::caption), gb("第一行\r\n第二行"));
       }},
      {"表格1",
       [](Forms& f, ComponentRef r) {
         // The row count goes first: the height, the cell and the cursor below all refer to row 2,
         // which has to exist by then.
         f.set_int(r, Prop::row_count, 3);
         f.set_int(r, Prop::header_colour, 0xC0C0C0);
         f.set_grid_column_width(r, 1, 90);
         f.set_grid_row_height(r, 2, 30);
         f.set_grid_cell(r, 2, 1, gb("宽度"));
         f.set_int(r, Prop::cursor_row, 2);
       },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.get_int(r, Prop::row_count), 3);
         EXPECT_EQ(f.get_int(r, Prop::column_count), 2);
         EXPECT_EQ(f.get_int(r, Prop::fixed_rows), 1);
         EXPECT_EQ(f.get_int(r, Prop::header_colour), 0xC0C0C0);
         EXPECT_EQ(f.grid_column_width(r, 1), 90);
         EXPECT_EQ(f.grid_row_height(r, 2), 30);
         // Row 0 is the fixed heading row, filled from the definition's items; changing the number
         // of rows must not lose it.
         EXPECT_EQ(f.grid_cell(r, 0, 1), gb("值"));
         EXPECT_EQ(f.grid_cell(r, 2, 1), gb("宽度"));
       }},
      {"组合框1",
       [](Forms& f, ComponentRef r) {
         f.set_int(r, Prop::current_item, 1);
         // Added after the selection was made: appending an item must leave item 1, 黑体, as the
         // current one.
         f.add_item(r, gb("楷体"));
       },
       [](Forms& f, ComponentRef r) {
         EXPECT_EQ(f.items(r), texts({"宋体", "黑体", "楷体"}));
         EXPECT_EQ(f.get_int(r, Prop::current_item), 1);
         EXPECT_EQ(f.get_text(r, Prop::caption), gb("黑体"));
       }},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.control);
    const ComponentRef tmpl = ref(c.control);
    // A fatal check in this loop ends the whole test, so the kinds after the failing one are not
    // tried.
    ASSERT_TRUE(tmpl.valid());
    c.set(*forms, tmpl);
    // Checking the template before copying it tells a failed write or read apart from a failed
    // copy.
    c.expect(*forms, tmpl);
    const ComponentRef copy = forms->clone_control(tmpl);
    ASSERT_TRUE(forms->is_live(copy));
    EXPECT_EQ(forms->kind(copy), forms->kind(tmpl));
    c.expect(*forms, copy);
  }
}

// A copy of a menu item joins the same menu as its template.
TEST_F(CopiesTest, CopiedMenuItemJoinsItsMenu) {
  const ComponentRef copy = forms->clone_control(ref("菜单项1"));
  forms->set_text(copy, Prop::caption, gb("粘贴"));
  int chosen = 0;
  forms->bind(copy, EventKind::menu_item, [&](EventArgs& a) { chosen = a.index; });
  // The answer is scripted beforehand because popup_menu asks for it while it runs. Entries count
  // from 0, so 1 picks the second one, the copy.
  services.answer_popup(1);
  forms->popup_menu(ref("弹出菜单1"));
  const auto popups = services.requests_of(ScriptedServices::RequestKind::popup_menu);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].items, texts({"复制", "粘贴"}));
  // The event's index is the control number of the chosen item, not its place in the menu.
  EXPECT_EQ(chosen, copy.control);
}

// A combo box copy builds no drop-down list until it is first opened; then
// the list shows its items with the delegate the toolkit gives its style,
// and works by the keyboard.
TEST_F(CopiesTest, ComboBoxCopyBuildsItsListWhenFirstOpened) {
  const ComponentRef copy = forms->clone_control(ref("组合框1"));
  forms->set_int(copy, Prop::visible, 1);
  // The steps below need the real Qt widget, since a drop-down list that has not been built cannot
  // be seen through the forms.
  auto* combo = qobject_cast<QComboBox*>(forms->widget(copy));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->style(), bounded_face_style());
  // Searches the children instead of calling view(), because QComboBox::view() would itself create
  // the list.
  EXPECT_TRUE(combo->findChildren<QAbstractItemView*>().isEmpty());
  std::vector<int> chosen;
  forms->bind(copy, EventKind::item_selected, [&](EventArgs& a) { chosen.push_back(a.index); });
  driver->key(copy, 40);  // down: the first item
  EXPECT_EQ(forms->get_int(copy, Prop::current_item), 0);
  // Choosing by key works on the items alone and must not build the list either.
  EXPECT_TRUE(combo->findChildren<QAbstractItemView*>().isEmpty());

  combo->showPopup();
  QApplication::processEvents();
  QAbstractItemView* view = combo->view();
  ASSERT_TRUE(view->isVisible());
  ASSERT_EQ(view->model()->rowCount(), 2);
  EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("宋体"));
  EXPECT_EQ(view->model()->index(1, 0).data().toString(), QStringLiteral("黑体"));
  // The list opens on the item that the key press chose while it was closed.
  EXPECT_EQ(view->currentIndex().row(), 0);
  // An ordinary editable combo box with the same style serves as the yardstick, so the test need
  // not name the delegate class that Qt picks for that style.
  QComboBox plain;
  plain.setStyle(bounded_face_style());
  plain.setEditable(true);
  EXPECT_STREQ(combo->itemDelegate()->metaObject()->className(), plain.itemDelegate()->metaObject()->className());
  // Down moves from row 0 to row 1 and Return accepts it, which closes the list.
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(view->isVisible());
  // One event per choice: 0 from the key press on the closed box, 1 from the list. Opening the
  // list must add none.
  EXPECT_EQ(chosen, (std::vector<int>{0, 1}));
  EXPECT_EQ(forms->get_text(copy, Prop::caption), gb("黑体"));
}

// A property belongs to the kinds that have it: elsewhere a write changes
// nothing and the read gives 0; a text write is refused.
TEST_F(CopiesTest, PropertiesOfOtherKindsAreNotThere) {
  const struct {
    const char* control;
    Prop prop;
  } ints[] = {
      {"标签1", Prop::checked},        {"按钮1", Prop::border_style},     {"编辑框1", Prop::current_item},
      {"列表框1", Prop::position},     {"表格1", Prop::checked},          {"超级链接框1", Prop::colour},
      {"颜色选择器1", Prop::period},   {"分组框1", Prop::item_count},     {"滑块条1", Prop::row_count},
      {"工具条1", Prop::current_item}, {"时钟1", Prop::text_back_colour}, {"组合框1", Prop::header_colour},
  };
  for (const auto& c : ints) {
    SCOPED_TRACE(std::string(c.control) + " " + std::to_string(static_cast<int>(c.prop)));
    // The value is 3 and not 0, so a write that was wrongly kept would show in the read below.
    forms->set_int(ref(c.control), c.prop, 3);
    EXPECT_EQ(forms->get_int(ref(c.control), c.prop), 0);
  }
  // Reading and writing can differ for a text: a list box gives its current item as its caption
  // but refuses to have a caption written.
  const struct {
    const char* control;
    Prop prop;
  } txts[] = {
      {"列表框1", Prop::caption}, {"时钟1", Prop::caption},   {"标签1", Prop::address},
      {"按钮1", Prop::title},     {"树型框1", Prop::caption}, {"超级链接框1", Prop::file_name},
  };
  for (const auto& c : txts) {
    SCOPED_TRACE(c.control);
    EXPECT_FALSE(forms->set_text(ref(c.control), c.prop, gb("值")));
  }
  // A text property that the kind lacks reads as an empty text, the counterpart of the 0 above.
  EXPECT_EQ(forms->get_text(ref("标签1"), Prop::address), Text());
}

}  // namespace
}  // namespace corvane::platform
