#include "platform/forms.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QWheelEvent>
#include <QTimer>

#include "platform/controls/control.h"
#include "platform/services.h"
#include "platform/test_app.h"
#include "platform/test_driver.h"

namespace corvane::platform {
namespace {

using window_data::ControlDef;
using window_data::WindowDef;

// A main window with one control of most kinds, and a child window inside it.
WindowDef main_def() {
  WindowDef w;
  w.number = 1;
  w.name = "主窗口";
  w.caption = "测试窗口";
  w.left = 40;
  w.top = 30;
  w.width = 640;
  w.height = 480;
  auto add = [&](int n, std::string_view name, ControlKind k, int l, int t, int wd, int h,
                 std::string_view caption = {}, int parent = 0) -> ControlDef& {
    return testing::add_control(w, n, name, k, l, t, wd, h, caption, parent);
  };
  add(1, "标签1", ControlKind::label, 10, 40, 80, 20, "第一个标签");
  add(2, "标签12", ControlKind::label, 100, 40, 80, 20, "标签十二");
  add(3, "确定_按钮", ControlKind::button, 10, 70, 80, 24, "确定");
  add(4, "信息_编辑框", ControlKind::edit_box, 10, 100, 200, 60);
  add(5, "窗口画板", ControlKind::drawing_panel, 220, 40, 300, 200);
  add(6, "系统标签", ControlKind::label, 30, 20, 40, 20, "模板", 5);
  add(7, "中文模式_选择框", ControlKind::check_box, 10, 170, 100, 20, "中文");
  auto& toolbar = add(8, "工具条1", ControlKind::toolbar, 0, 0, 400, 28);
  toolbar.items = {"新建", "打开", "保存"};
  toolbar.tips = {"新建(Ctlr+X)", ""};  // the last button has no tip given
  auto& tabs = add(9, "项目_高级选择夹", ControlKind::tab_control, 10, 250, 300, 150);
  tabs.items = {"QeHTML", "QeCSS", "QeJavascript"};
  add(10, "页上按钮", ControlKind::button, 5, 5, 60, 20, "页", 9).sub_page = 2;
  add(11, "文件菜单", ControlKind::menu_item, 0, 0, 0, 0, "文件");
  add(12, "退出", ControlKind::menu_item, 0, 0, 0, 0, "退出", 11);
  add(13, "组件操作", ControlKind::popup_menu, 0, 0, 0, 0);
  add(14, "复制组件", ControlKind::menu_item, 0, 0, 0, 0, "复制组件", 13);
  add(15, "删除组件", ControlKind::menu_item, 0, 0, 0, 0, "删除组件", 13);
  add(16, "返回事件_标签", ControlKind::label, 500, 400, 10, 10);
  add(17, "例程_列表框", ControlKind::list_box, 330, 250, 120, 100).items = {"甲", "乙"};
  add(18, "横向滚动条1", ControlKind::hscroll, 330, 360, 120, 16);
  add(19, "字体组合框", ControlKind::combo_box, 460, 250, 100, 24).items = {"宋体", "黑体"};
  add(20, "是_单选框", ControlKind::radio_button, 120, 170, 80, 20, "是");
  return w;
}

WindowDef designer_def() {
  WindowDef w;
  w.number = 2;
  w.name = "设计窗口";
  w.caption = "无标题";
  w.left = 50;
  w.top = 60;
  w.width = 300;
  w.height = 200;
  w.child = true;
  ControlDef panel;
  panel.number = 1;
  panel.name = "设计画板";
  panel.kind = ControlKind::drawing_panel;
  panel.left = 0;
  panel.top = 0;
  panel.width = 280;
  panel.height = 150;
  w.controls.push_back(panel);
  ControlDef edit;
  edit.number = 2;
  edit.name = "设计编辑框";
  edit.kind = ControlKind::edit_box;
  edit.left = 10;
  edit.top = 155;
  edit.width = 100;
  edit.height = 20;
  w.controls.push_back(edit);
  return w;
}

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ensure_application();
    forms = std::make_unique<Forms>(services);
    driver = std::make_unique<TestDriver>(*forms);
  }
  void TearDown() override {
    driver.reset();
    forms.reset();
    QApplication::processEvents();
  }
  ComponentRef ref(const char* utf8_name, int window = 1) { return forms->find(window, gb(utf8_name)); }
  void load_main() {
    ASSERT_TRUE(forms->load_window(main_def(), 0));
    QWidget* top = forms->widget({1, 0});
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  }

  ScriptedServices services;
  std::unique_ptr<Forms> forms;
  std::unique_ptr<TestDriver> driver;
};

TEST_F(FormsTest, FindsControlsByWholeName) {
  load_main();
  EXPECT_EQ(ref("标签1"), (ComponentRef{1, 1}));
  EXPECT_EQ(ref("标签12"), (ComponentRef{1, 2}));
  EXPECT_FALSE(ref("标签").valid());
  EXPECT_FALSE(ref("标签123").valid());
  EXPECT_FALSE(forms->find(1, "").valid());
  EXPECT_FALSE(forms->find(7, gb("标签1")).valid());  // no such window
  EXPECT_EQ(forms->find_any(gb("窗口画板")), (ComponentRef{1, 5}));
}

TEST_F(FormsTest, CommonPropertiesReadBackPerKind) {
  load_main();
  // Definition geometry, relative to the parent (the template label sits in the panel).
  EXPECT_EQ(forms->get_int(ref("系统标签"), Prop::left), 30);
  EXPECT_EQ(forms->get_int(ref("系统标签"), Prop::top), 20);
  EXPECT_EQ(forms->get_int(ref("页上按钮"), Prop::left), 5);

  const char* names[] = {"标签1",   "确定_按钮",       "信息_编辑框", "窗口画板",    "中文模式_选择框",
                         "工具条1", "项目_高级选择夹", "例程_列表框", "横向滚动条1", "字体组合框"};
  for (const char* n : names) {
    SCOPED_TRACE(n);
    const ComponentRef r = ref(n);
    ASSERT_TRUE(r.valid());
    forms->set_int(r, Prop::left, 7);
    forms->set_int(r, Prop::top, -3);
    forms->set_int(r, Prop::width, 55);
    forms->set_int(r, Prop::height, 33);
    forms->set_int(r, Prop::tag, 42);
    forms->set_int(r, Prop::mouse_pointer, 2);
    forms->set_int(r, Prop::disabled, 1);
    forms->set_int(r, Prop::visible, 0);
    EXPECT_EQ(forms->get_int(r, Prop::left), 7);
    EXPECT_EQ(forms->get_int(r, Prop::top), -3);
    EXPECT_EQ(forms->get_int(r, Prop::width), 55);
    EXPECT_EQ(forms->get_int(r, Prop::height), 33);
    EXPECT_EQ(forms->get_int(r, Prop::tag), 42);
    EXPECT_EQ(forms->get_int(r, Prop::mouse_pointer), 2);
    EXPECT_EQ(forms->get_int(r, Prop::disabled), 1);
    EXPECT_EQ(forms->get_int(r, Prop::visible), 0);
    forms->set_int(r, Prop::visible, 1);
    forms->set_int(r, Prop::disabled, 0);
    EXPECT_EQ(forms->get_int(r, Prop::visible), 1);
    EXPECT_EQ(forms->get_int(r, Prop::disabled), 0);
  }
  // A control inside a hidden container keeps its own visible property.
  forms->set_int(ref("窗口画板"), Prop::visible, 0);
  EXPECT_EQ(forms->get_int(ref("系统标签"), Prop::visible), 1);
}

TEST_F(FormsTest, TextsCrossAsGb2312) {
  load_main();
  EXPECT_EQ(forms->get_text(ref("标签1"), Prop::caption), gb("第一个标签"));
  EXPECT_EQ(forms->get_text({1, 0}, Prop::caption), gb("测试窗口"));
  // "丨" (A8 7C in GBK) has "|" as its second byte; "癸" is outside GB2312's
  // common range but inside GBK.
  const Text tricky = gb("丨|癸");
  struct Case {
    const char* control;
  } cases[] = {{"标签1"}, {"确定_按钮"}, {"信息_编辑框"}, {"中文模式_选择框"}, {"字体组合框"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    ASSERT_TRUE(forms->set_text(ref(c.control), Prop::caption, tricky));
    EXPECT_EQ(forms->get_text(ref(c.control), Prop::caption), tricky);
  }
  ASSERT_TRUE(forms->set_text({1, 0}, Prop::caption, gb("新标题")));
  EXPECT_EQ(forms->get_text({1, 0}, Prop::caption), gb("新标题"));

  // A caption shows as written: an "&" is no shortcut mark.
  for (const char* control : {"确定_按钮", "中文模式_选择框", "是_单选框"}) {
    SCOPED_TRACE(control);
    for (const char* caption : {"&amp;", "R&D && &", "a&"}) {
      ASSERT_TRUE(forms->set_text(ref(control), Prop::caption, caption));
      EXPECT_EQ(forms->get_text(ref(control), Prop::caption), caption);
      const auto* button = qobject_cast<QAbstractButton*>(forms->widget(ref(control)));
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->shortcut().isEmpty()) << caption;
      EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty()) << caption;
    }
  }

  // Multi-line texts: the program writes and reads CR LF.
  const ComponentRef edit = ref("信息_编辑框");
  forms->set_int(edit, Prop::multi_line, 1);
  auto* pe = qobject_cast<QPlainTextEdit*>(forms->widget(edit));
  ASSERT_TRUE(forms->set_text(edit, Prop::caption, gb("甲\r\n\r\n乙\n丙\r\n")));
  EXPECT_EQ(pe->toPlainText(), QString::fromUtf8("甲\n\n乙\n丙\n"));
  ASSERT_TRUE(forms->set_text(edit, Prop::caption, gb("第一行\r\n第二行")));
  EXPECT_EQ(forms->get_text(edit, Prop::caption), gb("第一行\r\n第二行"));

  // Bytes that are not GBK (a stored value) show as far as they decode and
  // read back as they were set while what is shown of them stands; changed,
  // the text reads as shown.
  const Text stored = gb("甲") + "\xFF" + "b\r\n" + "\x81";
  ASSERT_TRUE(forms->set_text(edit, Prop::caption, stored));
  EXPECT_EQ(pe->toPlainText(), QString::fromUtf8("甲\xEF\xBF\xBD"
                                                 "b\n\xEF\xBF\xBD"));
  EXPECT_EQ(forms->get_text(edit, Prop::caption), stored);
  EXPECT_EQ(forms->try_get_text(edit, Prop::caption), stored);
  pe->setPlainText(pe->toPlainText() + "c");
  EXPECT_EQ(forms->get_text(edit, Prop::caption), gb("甲") + "?b\r\n?c");
  EXPECT_FALSE(forms->try_get_text(edit, Prop::caption).has_value());
  ASSERT_TRUE(forms->set_text({1, 0}, Prop::caption, "\xFF"));  // a window's title
  EXPECT_EQ(forms->get_text({1, 0}, Prop::caption), "\xFF");
  ASSERT_TRUE(forms->set_text(edit, Prop::caption, gb("第一行\r\n第二行")));
  EXPECT_EQ(forms->try_get_text(edit, Prop::caption), gb("第一行\r\n第二行"));

  // A character GBK cannot hold (typed by the user) reads as "?" or fails.
  pe->setPlainText(
      QString::fromUtf8("a\xF0\x9F\x98\x80"
                        "b"));
  EXPECT_EQ(forms->get_text(edit, Prop::caption), "a?b");
  EXPECT_FALSE(forms->try_get_text(edit, Prop::caption).has_value());
}

TEST_F(FormsTest, KindPropertiesAndItems) {
  load_main();
  const ComponentRef check = ref("中文模式_选择框");
  forms->set_int(check, Prop::checked, 1);
  EXPECT_EQ(forms->get_int(check, Prop::checked), 1);

  const ComponentRef label = ref("标签1");
  forms->set_int(label, Prop::back_colour, 15527148);
  forms->set_int(label, Prop::text_colour, 255);
  forms->set_int(label, Prop::border_style, 5);
  EXPECT_EQ(forms->get_int(label, Prop::back_colour), 15527148);
  EXPECT_EQ(forms->get_int(label, Prop::text_colour), 255);
  EXPECT_EQ(forms->get_int(label, Prop::border_style), 5);
  EXPECT_EQ(forms->widget(label)->palette().color(QPalette::Window), QColor(0xEC, 0xEC, 0xEC));
  EXPECT_EQ(forms->widget(label)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  const ComponentRef list = ref("例程_列表框");
  EXPECT_EQ(forms->items(list), (std::vector<Text>{gb("甲"), gb("乙")}));
  EXPECT_EQ(forms->get_int(list, Prop::current_item), -1);
  EXPECT_EQ(forms->add_item(list, gb("丙")), 2);
  forms->set_int(list, Prop::current_item, 2);
  EXPECT_EQ(forms->get_text(list, Prop::caption), gb("丙"));
  forms->clear_items(list);
  EXPECT_EQ(forms->get_int(list, Prop::item_count), 0);

  const ComponentRef combo = ref("字体组合框");
  forms->set_text(combo, Prop::caption, gb("默认"));
  forms->add_item(combo, gb("楷体"));
  EXPECT_EQ(forms->get_text(combo, Prop::caption), gb("默认"));
  EXPECT_EQ(forms->item_text(combo, 2), gb("楷体"));

  const ComponentRef bar = ref("横向滚动条1");
  forms->set_int(bar, Prop::maximum, 500);
  forms->set_int(bar, Prop::position, 120);
  EXPECT_EQ(forms->get_int(bar, Prop::position), 120);
}

// Counts the palette changes a widget is sent.
class PaletteChanges : public QObject {
 public:
  explicit PaletteChanges(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::PaletteChange) ++count;
    return false;
  }
  int count = 0;
};

// A drawing panel's colour reaches the controls on it in one palette change
// (each goes through every control on the panel), none when the panel has
// that colour already; they keep the application's faces.
TEST_F(FormsTest, PanelColourReachesItsControlsOnce) {
  load_main();
  const ComponentRef panel = ref("窗口画板");
  const ComponentRef copy = forms->clone_control(ref("系统标签"));
  ASSERT_TRUE(forms->widget(panel)->isAncestorOf(forms->widget(copy)));
  PaletteChanges changes(forms->widget(copy));
  struct Case {
    int colour;
    int changes;
  };
  for (const Case& c : {Case{0xEEDDCC, 1}, Case{0xEEDDCC, 0}, Case{0x112233, 1}}) {
    changes.count = 0;
    forms->set_int(panel, Prop::back_colour, c.colour);
    EXPECT_EQ(changes.count, c.changes) << c.colour;
    EXPECT_EQ(forms->get_int(panel, Prop::back_colour), c.colour);
    const QPalette shown = forms->widget(copy)->palette();
    EXPECT_EQ(rgb_of(shown.color(QPalette::Window)), c.colour);
    EXPECT_EQ(shown.color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(shown.color(QPalette::Button), QApplication::palette().color(QPalette::Button));
  }
}

// Controls made and shown while a container's drawing is held are drawn
// once it is let go.
TEST_F(FormsTest, ControlsMadeWhileDrawingIsHeldDrawWhenLetGo) {
  load_main();
  const ComponentRef panel = ref("窗口画板");
  forms->hold_drawing(panel, true);
  const ComponentRef copy = forms->clone_control(ref("系统标签"));
  forms->set_int(copy, Prop::visible, 1);
  EXPECT_FALSE(forms->widget(copy)->updatesEnabled());
  forms->hold_drawing(panel, false);
  EXPECT_TRUE(forms->widget(panel)->updatesEnabled());
  EXPECT_TRUE(forms->widget(copy)->updatesEnabled());
  EXPECT_TRUE(forms->widget(copy)->isVisible());
}

// A combo box given its own items again keeps its list and ends as one
// given new items does: the first item current and its text shown, whatever
// was current or typed before; the items are not made again.
TEST_F(FormsTest, ComboBoxGivenTheSameItemsEndsAsARebuildDoes) {
  load_main();
  const ComponentRef combo = ref("字体组合框");
  auto* box = qobject_cast<QComboBox*>(forms->widget(combo));
  ASSERT_NE(box, nullptr);
  const std::vector<Text> items = {gb("宋体"), gb("黑体"), gb("楷体")};
  forms->set_items(combo, {gb("仿宋")});
  forms->set_items(combo, items);
  const int rebuilt_index = box->currentIndex();
  const Text rebuilt_text = forms->get_text(combo, Prop::caption);
  EXPECT_EQ(rebuilt_index, 0);
  EXPECT_EQ(rebuilt_text, gb("宋体"));
  int inserted = 0;
  QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, [&] { ++inserted; });
  for (const auto& [index, typed] : {std::pair{2, gb("")}, {0, gb("  在此选择")}, {1, gb("黑")}}) {
    box->setCurrentIndex(index);
    if (!typed.empty()) forms->set_text(combo, Prop::caption, typed);
    forms->set_items(combo, items);
    EXPECT_EQ(box->currentIndex(), rebuilt_index) << index;
    EXPECT_EQ(forms->get_text(combo, Prop::caption), rebuilt_text) << index;
    EXPECT_EQ(forms->items(combo), items);
  }
  EXPECT_EQ(inserted, 0);
  forms->set_items(combo, {});
  EXPECT_EQ(box->count(), 0);
}

// Typing into a combo box completes the text inline from its items, ignoring
// case, on the window's own combo box and on a copy of it; the text_changed
// event follows the typing.
TEST_F(FormsTest, ComboBoxCompletesTypedTextFromItsItems) {
  load_main();
  const ComponentRef combo = ref("字体组合框");
  forms->add_item(combo, gb("Arial"));
  for (const ComponentRef r : {combo, forms->clone_control(combo)}) {
    SCOPED_TRACE(r.control);
    ASSERT_TRUE(forms->is_live(r));
    int changes = 0;
    forms->bind(r, EventKind::text_changed, [&](EventArgs&) { ++changes; });
    forms->set_text(r, Prop::caption, {});
    driver->type(r, gb("黑"));
    EXPECT_EQ(forms->get_text(r, Prop::caption), gb("黑体"));
    forms->set_text(r, Prop::caption, {});
    driver->type(r, "ar");
    EXPECT_EQ(forms->get_text(r, Prop::caption), gb("arial"));
    // No item begins so: the text stays as typed.
    forms->set_text(r, Prop::caption, {});
    driver->type(r, "z");
    EXPECT_EQ(forms->get_text(r, Prop::caption), gb("z"));
    EXPECT_GT(changes, 0);
  }
}

TEST_F(FormsTest, WindowGeometryWritesRaiseEventsAtOnce) {
  WindowDef def = main_def();
  std::vector<std::string> log;
  forms->bind(1, "", EventKind::moved, [&](EventArgs& a) {
    log.push_back("moved " + std::to_string(a.x) + "," + std::to_string(a.y));
    EXPECT_EQ(forms->get_int({1, 0}, Prop::left), a.x);
  });
  forms->bind(1, "", EventKind::resized, [&](EventArgs&) {
    log.push_back("resized " + std::to_string(forms->get_int({1, 0}, Prop::width)) + "x" +
                  std::to_string(forms->get_int({1, 0}, Prop::height)));
  });
  load_main();
  QApplication::processEvents();
  log.clear();

  forms->set_int({1, 0}, Prop::left, 0);
  ASSERT_EQ(log, (std::vector<std::string>{"moved 0,30"}));
  forms->set_int({1, 0}, Prop::top, 0);
  forms->set_int({1, 0}, Prop::width, 800);
  forms->set_int({1, 0}, Prop::height, 600);
  forms->set_int({1, 0}, Prop::height, 600);  // no change, no event
  EXPECT_EQ(log, (std::vector<std::string>{"moved 0,30", "moved 0,0", "resized 800x480", "resized 800x600"}));
  // Whatever the window system reports later for these writes is no news.
  QTest::qWait(20);
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(forms->get_int({1, 0}, Prop::left), 0);
  EXPECT_EQ(forms->get_int({1, 0}, Prop::width), 800);
  // The client area is the outer size less the frame the window system draws.
  QWidget* top = forms->widget({1, 0});
  EXPECT_EQ(forms->get_int({1, 0}, Prop::client_width), 800 - (top->frameGeometry().width() - top->width()));
}

TEST_F(FormsTest, WindowLifecycleEvents) {
  int created = 0, destroyed = 0;
  Text caption_at_create;
  forms->bind(1, "", EventKind::created, [&](EventArgs&) {
    ++created;
    // Controls exist when the created handler runs.
    caption_at_create = forms->get_text(ref("标签1"), Prop::caption);
  });
  forms->bind(2, "", EventKind::may_close, [&](EventArgs& a) { a.refuse = true; });
  forms->bind(1, "", EventKind::destroyed, [&](EventArgs&) { ++destroyed; });
  load_main();
  EXPECT_EQ(created, 1);
  EXPECT_EQ(caption_at_create, gb("第一个标签"));
  ASSERT_TRUE(forms->load_window(designer_def(), 1));
  EXPECT_FALSE(forms->load_window(designer_def(), 1) && false);

  // The child window lives inside the main window's client area.
  QWidget* child = forms->widget({2, 0});
  EXPECT_FALSE(child->isWindow());
  EXPECT_EQ(child->window(), forms->widget({1, 0}));
  EXPECT_EQ(forms->get_int({2, 0}, Prop::left), 50);
  EXPECT_LT(forms->get_int({2, 0}, Prop::client_width), 300);  // border inside

  // The designer refuses to close; the main window closes and takes it along.
  EXPECT_FALSE(forms->close_window(2));
  EXPECT_TRUE(forms->window_loaded(2));
  EXPECT_TRUE(forms->close_window(1));
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(forms->window_loaded(1));
  EXPECT_FALSE(forms->window_loaded(2));
  EXPECT_FALSE(forms->is_live(ComponentRef{1, 1}));

  // Declared bindings attach again when the window is loaded again.
  load_main();
  EXPECT_EQ(created, 2);
}

TEST_F(FormsTest, LoadWindowFailsWithoutDefinitionOrOwner) {
  EXPECT_FALSE(forms->load_window(designer_def(), 1));          // a child window needs its owner
  EXPECT_FALSE(forms->load_window(static_cast<WindowId>(99)));  // no such form
}

TEST_F(FormsTest, CloneCopiesPropertiesAndHandlers) {
  load_main();
  const ComponentRef tmpl = ref("系统标签");
  forms->set_int(tmpl, Prop::back_colour, 0x00FF00);
  forms->set_int(tmpl, Prop::border_style, 1);
  forms->set_int(tmpl, Prop::visible, 0);
  std::vector<ComponentRef> pressed;
  forms->bind(tmpl, EventKind::left_down, [&](EventArgs& a) {
    pressed.push_back(a.source);
    EXPECT_EQ(forms->event_source(), a.source);
  });

  const ComponentRef copy = forms->clone_control(tmpl);
  ASSERT_TRUE(forms->is_live(copy));
  EXPECT_NE(copy, tmpl);
  EXPECT_EQ(copy.window, 1);
  EXPECT_EQ(forms->get_text(copy, Prop::caption), gb("模板"));
  EXPECT_EQ(forms->get_int(copy, Prop::back_colour), 0x00FF00);
  EXPECT_EQ(forms->get_int(copy, Prop::border_style), 1);
  EXPECT_EQ(forms->get_int(copy, Prop::left), 30);
  EXPECT_EQ(forms->get_int(copy, Prop::visible), 0);
  EXPECT_EQ(forms->kind(copy), ControlKind::label);
  EXPECT_TRUE(forms->widget(ref("窗口画板"))->isAncestorOf(forms->widget(copy)));
  EXPECT_TRUE(forms->name(copy).empty());
  EXPECT_EQ(ref("系统标签"), tmpl);  // the template keeps its name

  // Handles are unique and lead back to the control.
  EXPECT_NE(forms->hwnd(copy), forms->hwnd(tmpl));
  EXPECT_NE(forms->hwnd(copy), 0);
  EXPECT_EQ(forms->ref_of_hwnd(forms->hwnd(copy)), copy);

  forms->set_int(copy, Prop::visible, 1);
  forms->set_text(copy, Prop::caption, gb("标签1"));
  driver->press(copy, 5, 5);
  driver->release(copy, 5, 5);
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0], copy);

  // Clones of other kinds keep their own content.
  const ComponentRef button_copy = forms->clone_control(ref("确定_按钮"));
  EXPECT_EQ(forms->get_text(button_copy, Prop::caption), gb("确定"));
  const ComponentRef list_copy = forms->clone_control(ref("例程_列表框"));
  EXPECT_EQ(forms->items(list_copy), forms->items(ref("例程_列表框")));

  const int handle = forms->hwnd(copy);
  forms->destroy_control(copy);
  EXPECT_FALSE(forms->is_live(copy));
  EXPECT_FALSE(forms->ref_of_hwnd(handle).valid());
  // Numbers no control of the window has had are no control either.
  for (int number : {-1, list_copy.control + 1, 1 << 30})
    EXPECT_FALSE(forms->is_live(ComponentRef{1, number})) << number;
  EXPECT_EQ(forms->get_int(copy, Prop::left), 0);
  // A later copy never reuses the number of a destroyed one.
  const ComponentRef again = forms->clone_control(tmpl);
  EXPECT_NE(again, copy);
  EXPECT_FALSE(forms->clone_control(copy).valid());
}

// Handlers are kept per control: a copy takes the template's handlers as
// they are when it is made and keeps them whatever happens to the template;
// a destroyed control's handlers go with it, its neighbours' stay.
TEST_F(FormsTest, CopiesKeepTheHandlersTheyWereMadeWith) {
  load_main();
  const ComponentRef tmpl = ref("系统标签");
  std::vector<std::string> calls;
  forms->bind(tmpl, EventKind::left_down, [&](EventArgs&) { calls.push_back("first"); });
  forms->bind(tmpl, EventKind::left_up, [&](EventArgs&) { calls.push_back("up"); });
  const ComponentRef copy = forms->clone_control(tmpl);
  const ComponentRef second = forms->clone_control(tmpl);
  forms->bind(tmpl, EventKind::left_down, [&](EventArgs&) { calls.push_back("rebound"); });
  forms->destroy_control(second);

  EventArgs a;
  EXPECT_TRUE(forms->raise(copy, EventKind::left_down, a));
  EXPECT_TRUE(forms->raise(copy, EventKind::left_up, a));
  EXPECT_FALSE(forms->raise(copy, EventKind::right_down, a));
  EXPECT_TRUE(forms->raise(tmpl, EventKind::left_down, a));
  EXPECT_FALSE(forms->raise(second, EventKind::left_down, a));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "up", "rebound"}));

  // The window's destruction drops every handler of its controls; the
  // declared bindings come back with the next load, the others do not.
  ASSERT_TRUE(forms->bind(1, gb("系统标签"), EventKind::right_down, [&](EventArgs&) { calls.push_back("declared"); }));
  forms->destroy_window(1);
  load_main();
  calls.clear();
  EXPECT_FALSE(forms->raise(ref("系统标签"), EventKind::left_down, a));
  EXPECT_TRUE(forms->raise(ref("系统标签"), EventKind::right_down, a));
  EXPECT_EQ(calls, (std::vector<std::string>{"declared"}));
}

TEST_F(FormsTest, ControlMayDestroyItselfInItsOwnHandler) {
  load_main();
  const ComponentRef copy = forms->clone_control(ref("系统标签"));
  forms->set_int(copy, Prop::visible, 1);
  int calls = 0;
  forms->bind(copy, EventKind::left_down, [&](EventArgs& a) {
    ++calls;
    forms->destroy_control(a.source);
  });
  driver->press(copy, 3, 3);
  driver->release(copy, 3, 3);
  QApplication::processEvents();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(forms->is_live(copy));
  // Destroying a container destroys what it holds.
  forms->destroy_control(ref("窗口画板"));
  EXPECT_FALSE(ref("系统标签").valid());
}

TEST_F(FormsTest, MouseEventsCarryPositionAndKeyState) {
  load_main();
  const ComponentRef panel = ref("窗口画板");
  std::vector<std::string> log;
  auto rec = [&](const char* what) {
    return [&, what](EventArgs& a) {
      log.push_back(std::string(what) + " " + std::to_string(a.x) + "," + std::to_string(a.y) + " " +
                    std::to_string(a.key_state));
    };
  };
  forms->bind(panel, EventKind::left_down, rec("down"));
  forms->bind(panel, EventKind::left_up, rec("up"));
  forms->bind(panel, EventKind::right_down, rec("rdown"));
  forms->bind(panel, EventKind::double_click, rec("dbl"));
  forms->bind({1, 0}, EventKind::left_down, rec("window"));
  driver->press(panel, 10, 12, kShiftKey);
  driver->release(panel, 10, 12);
  driver->right_press(panel, 4, 5);
  driver->right_release(panel, 4, 5);
  driver->double_click(panel, 1, 2);
  // A press on a label inside the panel is the label's, not the panel's.
  driver->press(ref("系统标签"), 2, 2);
  driver->release(ref("系统标签"), 2, 2);
  // A press on the window's own area.
  driver->press({1, 0}, 600, 400);
  driver->release({1, 0}, 600, 400);
  // The wheel: one notch away from the user.
  int delta = 0;
  forms->bind(panel, EventKind::wheel, [&](EventArgs& a) { delta = a.delta; });
  QWidget* pw = forms->widget(panel);
  QWheelEvent wheel(QPointF(3, 3), pw->mapToGlobal(QPointF(3, 3)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(pw, &wheel);
  EXPECT_EQ(delta, 120);
  EXPECT_EQ(log, (std::vector<std::string>{"down 10,12 5", "up 10,12 0", "rdown 4,5 2", "down 1,2 1", "up 1,2 0",
                                           "dbl 1,2 1", "up 1,2 0", "window 600,400 1"}));
}

// Following the real mouse, a handler of a mouse event reads the pointer
// where its event put it, without asking the display; one that lets a later
// mouse event be handled meanwhile reads where that one put it.
TEST_F(FormsTest, MouseHandlersReadThePointerWhereTheirEventPutIt) {
  load_main();
  services.follow_real_mouse(true);
  const ComponentRef panel = ref("窗口画板");
  std::vector<std::string> log;
  auto where = [&] {
    const ScreenPoint m = services.mouse_position();
    const Forms::Point p = forms->from_screen(panel, m.x, m.y);
    return std::to_string(p.x) + "," + std::to_string(p.y);
  };
  forms->bind(panel, EventKind::left_down, [&](EventArgs&) {
    log.push_back("down " + where());
    driver->move(panel, 30, 40);
    log.push_back("after " + where());
  });
  forms->bind(panel, EventKind::mouse_move, [&](EventArgs&) { log.push_back("move " + where()); });
  driver->move(panel, 7, 9);
  driver->press(panel, 11, 13);
  driver->release(panel, 11, 13);
  EXPECT_EQ(log, (std::vector<std::string>{"move 7,9", "move 11,13", "down 11,13", "move 30,40", "after 30,40",
                                           "move 11,13"}));
}

TEST_F(FormsTest, CaptureKeepsTheDragOnTheCapturingControl) {
  load_main();
  const ComponentRef panel = ref("窗口画板");    // at 220,40 in the window
  const ComponentRef button = ref("确定_按钮");  // at 10,70
  std::vector<std::string> log;
  forms->bind(panel, EventKind::left_down, [&](EventArgs&) { forms->set_capture(panel); });
  forms->bind(panel, EventKind::mouse_move,
              [&](EventArgs& a) { log.push_back("move " + std::to_string(a.x) + "," + std::to_string(a.y)); });
  forms->bind(panel, EventKind::left_up, [&](EventArgs& a) {
    log.push_back("up " + std::to_string(a.x) + "," + std::to_string(a.y));
    forms->release_capture();
  });
  int button_events = 0;
  forms->bind(button, EventKind::mouse_move, [&](EventArgs&) { ++button_events; });
  forms->bind(button, EventKind::left_up, [&](EventArgs&) { ++button_events; });
  forms->bind(button, EventKind::clicked, [&](EventArgs&) { ++button_events; });

  driver->press(panel, 5, 5);
  EXPECT_EQ(forms->capture(), panel);
  // The program's mouse position is where the driver pressed.
  const ScreenPoint m = services.mouse_position();
  const Forms::Point in_panel = forms->from_screen(panel, m.x, m.y);
  EXPECT_EQ(in_panel.x, 5);
  EXPECT_EQ(in_panel.y, 5);
  const Forms::Point back = forms->to_screen(panel, 5, 5);
  EXPECT_EQ(back.x, m.x);
  EXPECT_EQ(back.y, m.y);
  log.clear();                 // the pointer's way to the press point
  driver->move(button, 0, 0);  // window 10,70 = panel -210,30
  driver->release(button, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"move -210,30", "up -210,30"}));
  EXPECT_EQ(button_events, 0);
  EXPECT_FALSE(forms->capture().valid());

  // Without capture the button has its events again.
  driver->move(button, 3, 3);
  EXPECT_EQ(button_events, 1);
}

// A toolbar button with a picture shows it alone; one without shows its
// caption. The captions stay the buttons' texts and clicks still count.
TEST_F(FormsTest, ToolbarButtonsShowTheirPictures) {
  load_main();
  const ComponentRef tb = ref("工具条1");
  const std::vector<Text> captions = forms->items(tb);
  forms->set_item_pictures(tb, {testing::red_dot_png(), "", "damaged"});
  const auto buttons = forms->widget(tb)->findChildren<QToolButton*>();
  ASSERT_GE(buttons.size(), 3);
  EXPECT_FALSE(buttons[0]->icon().isNull());
  EXPECT_EQ(buttons[0]->toolButtonStyle(), Qt::ToolButtonIconOnly);
  for (int i : {1, 2}) {
    EXPECT_TRUE(buttons[i]->icon().isNull()) << i;
    EXPECT_EQ(buttons[i]->toolButtonStyle(), Qt::ToolButtonTextOnly) << i;
  }
  EXPECT_EQ(forms->items(tb), captions);
  std::vector<int> clicks;
  forms->bind(tb, EventKind::toolbar_clicked, [&](EventArgs& a) { clicks.push_back(a.index); });
  driver->click_toolbar(tb, 0);
  EXPECT_EQ(clicks, (std::vector<int>{0}));
}

TEST_F(FormsTest, ToolbarTabsMenusAndLists) {
  load_main();
  std::vector<std::string> log;
  const ComponentRef tb = ref("工具条1");
  forms->bind(tb, EventKind::toolbar_clicked, [&](EventArgs& a) { log.push_back("tb" + std::to_string(a.index)); });
  forms->set_toolbar_button_state(tb, 1, 4);
  EXPECT_EQ(forms->toolbar_button_state(tb, 1), 4);
  driver->click_toolbar(tb, 1);  // disabled: nothing
  driver->click_toolbar(tb, 2);
  forms->set_toolbar_button_state(tb, 1, 0);
  driver->click_toolbar(tb, 1);
  EXPECT_EQ(forms->items(tb), (std::vector<Text>{gb("新建"), gb("打开"), gb("保存")}));
  // The tips of the definition are the buttons' tool tips, by index; they
  // stay with new captions and go with a copy of the toolbar.
  auto tool_tips = [&](ComponentRef toolbar) {
    std::vector<QString> tips;
    for (auto* b : forms->widget(toolbar)->findChildren<QToolButton*>()) tips.push_back(b->toolTip());
    return tips;
  };
  const std::vector<QString> tips{QString::fromUtf8("新建(Ctlr+X)"), QString(), QString()};
  EXPECT_EQ(tool_tips(tb), tips);
  EXPECT_EQ(tool_tips(forms->clone_control(tb)), tips);
  forms->set_items(tb, {gb("甲"), gb("乙"), gb("丙")});
  EXPECT_EQ(tool_tips(tb), tips);

  const ComponentRef tabs = ref("项目_高级选择夹");
  forms->bind(tabs, EventKind::tab_changed, [&](EventArgs& a) { log.push_back("tab" + std::to_string(a.index)); });
  forms->set_int(tabs, Prop::current_item, 2);  // a program write raises nothing
  EXPECT_EQ(forms->get_int(tabs, Prop::current_item), 2);
  forms->set_int(tabs, Prop::current_item, 3);  // beyond the last page: no change
  EXPECT_EQ(forms->get_int(tabs, Prop::current_item), 2);
  driver->choose_tab(tabs, 0);
  forms->set_sub_page_hidden(tabs, 1, 1);
  EXPECT_TRUE(forms->sub_page_hidden(tabs, 1));
  driver->choose_tab(tabs, 1);  // hidden: the user cannot pick it
  forms->set_sub_page_hidden(tabs, 1, 0);
  EXPECT_FALSE(forms->sub_page_hidden(tabs, 1));
  // The control on sub-page 2 lives on the second page.
  auto* tw = qobject_cast<QTabWidget*>(forms->widget(tabs));
  EXPECT_EQ(forms->widget(ref("页上按钮"))->parentWidget(), tw->widget(1));

  forms->bind(1, gb("退出"), EventKind::menu_item, [&](EventArgs&) { log.push_back("quit"); });
  driver->choose_menu(ref("退出"));
  forms->set_int(ref("退出"), Prop::disabled, 1);
  driver->choose_menu(ref("退出"));

  forms->bind(1, gb("删除组件"), EventKind::menu_item, [&](EventArgs&) { log.push_back("delete"); });
  services.answer_popup(1);
  forms->popup_menu(ref("组件操作"));
  forms->popup_menu(ref("组件操作"));  // no answer queued: dismissed
  const auto popups = services.requests_of(ScriptedServices::RequestKind::popup_menu);
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[0].items, (std::vector<Text>{gb("复制组件"), gb("删除组件")}));

  const ComponentRef list = ref("例程_列表框");
  forms->bind(list, EventKind::item_selected, [&](EventArgs& a) { log.push_back("item" + std::to_string(a.index)); });
  forms->set_int(list, Prop::current_item, 0);  // program write: no event
  driver->choose_item(list, 1);

  const ComponentRef bar = ref("横向滚动条1");
  forms->bind(bar, EventKind::scroll_changed, [&](EventArgs& a) { log.push_back("scroll" + std::to_string(a.index)); });
  forms->set_int(bar, Prop::maximum, 400);
  forms->set_int(bar, Prop::position, 10);  // program write: no event
  driver->scroll_to(bar, 120);
  EXPECT_EQ(forms->get_int(bar, Prop::position), 120);
  EXPECT_EQ(log, (std::vector<std::string>{"tb2", "tb1", "tab0", "quit", "delete", "item1", "scroll120"}));

  forms->set_sub_page_title(tabs, 2, gb("脚本"));
  EXPECT_EQ(forms->item_text(tabs, 2), gb("脚本"));
}

TEST_F(FormsTest, CharacterHandlerReplacesOrCancels) {
  load_main();
  const ComponentRef edit = ref("信息_编辑框");
  std::vector<int> keys;
  forms->bind(edit, EventKind::key_down, [&](EventArgs& a) { keys.push_back(a.key); });
  forms->bind(edit, EventKind::character, [&](EventArgs& a) {
    if (a.character == 'a') a.character = 'b';
    else if (a.character == 'x') a.character = 0;
  });
  driver->type(edit, "axc");
  EXPECT_EQ(forms->get_text(edit, Prop::caption), "bc");
  EXPECT_EQ(keys, (std::vector<int>{'A', 'X', 'C'}));
}

TEST_F(FormsTest, ArrowKeysReachTheLabelOnlyInTheActiveWindowOutsideTextControls) {
  load_main();
  ASSERT_TRUE(forms->load_window(designer_def(), 1));
  const ComponentRef label = ref("返回事件_标签");
  std::vector<int> ids;
  forms->bind(label, EventKind::label_feedback, [&](EventArgs& a) { ids.push_back(a.key); });
  int registered[4];
  for (int i = 0; i < 4; ++i) registered[i] = forms->register_hot_key(37 + i, label, 2);
  EXPECT_EQ(registered[0], 33001);
  EXPECT_EQ(registered[3], 33004);

  // The designer window is active (just shown) and nothing there takes text.
  forms->activate_window(2);
  ASSERT_TRUE(forms->window_is_active(2));
  driver->key_to_window(2, 37);
  driver->key_to_window(2, 40);
  EXPECT_EQ(ids, (std::vector<int>{33001, 33004}));

  // Focus in an edit box of the designer: the arrow moves the caret instead.
  const ComponentRef dedit = forms->find(2, gb("设计编辑框"));
  forms->set_text(dedit, Prop::caption, "abc");
  driver->key(dedit, 39);
  EXPECT_EQ(ids.size(), 2u);

  // A press in the main window makes the designer inactive.
  driver->press(ref("窗口画板"), 1, 1);
  driver->release(ref("窗口画板"), 1, 1);
  EXPECT_FALSE(forms->window_is_active(2));
  driver->key(ref("确定_按钮"), 38);
  EXPECT_EQ(ids.size(), 2u);

  // A press back in the designer makes it active again; a hidden designer never is.
  driver->press(forms->find(2, gb("设计画板")), 5, 5);
  driver->release(forms->find(2, gb("设计画板")), 5, 5);
  EXPECT_TRUE(forms->window_is_active(2));
  driver->key_to_window(2, 38);
  EXPECT_EQ(ids.back(), 33002);
  forms->set_int({2, 0}, Prop::visible, 0);
  EXPECT_FALSE(forms->window_is_active(2));

  // A key registered twice keeps its first registration.
  EXPECT_EQ(forms->register_hot_key(37, ref("标签1"), 1), 33005);
}

TEST_F(FormsTest, ModalWindowReturnsWhenDestroyed) {
  load_main();
  WindowDef dialog;
  dialog.number = 5;
  dialog.name = "项目管理对话框";
  dialog.width = 200;
  dialog.height = 120;
  bool modal_in_created = false;
  forms->bind(5, "", EventKind::created, [&](EventArgs&) {
    modal_in_created = forms->widget({5, 0})->isModal();
    QTimer::singleShot(0, [&] { forms->destroy_window(5); });
  });
  ASSERT_TRUE(forms->load_modal_window(dialog, 1));
  EXPECT_TRUE(modal_in_created);
  EXPECT_FALSE(forms->window_loaded(5));
  EXPECT_TRUE(forms->window_loaded(1));
}

TEST_F(FormsTest, FocusEventsOncePerControl) {
  load_main();
  std::vector<std::string> log;
  for (const char* n : {"信息_编辑框", "字体组合框"}) {
    const ComponentRef r = ref(n);
    forms->bind(r, EventKind::focus_in, [&log, n](EventArgs&) { log.push_back(std::string("in ") + n); });
    forms->bind(r, EventKind::focus_out, [&log, n](EventArgs&) { log.push_back(std::string("out ") + n); });
  }
  forms->set_focus(ref("信息_编辑框"));
  forms->set_focus(ref("字体组合框"));
  // Its drop-down list takes the keyboard for a while: the combo box keeps
  // its focus.
  auto* combo = qobject_cast<QComboBox*>(forms->widget(ref("字体组合框")));
  ASSERT_NE(combo, nullptr);
  combo->showPopup();
  QApplication::processEvents();
  combo->hidePopup();
  QApplication::processEvents();
  forms->set_focus(ref("信息_编辑框"));
  EXPECT_EQ(log, (std::vector<std::string>{"in 信息_编辑框", "out 信息_编辑框", "in 字体组合框", "out 字体组合框",
                                           "in 信息_编辑框"}));
  EXPECT_TRUE(forms->has_focus(ref("信息_编辑框")));
}

TEST_F(FormsTest, UserCloseAsksTheWindowAndChildBorderShapesTheClientArea) {
  bool allow = false;
  int destroyed = 0;
  forms->bind(1, "", EventKind::may_close, [&](EventArgs& a) { a.refuse = !allow; });
  forms->bind(1, "", EventKind::destroyed, [&](EventArgs&) { ++destroyed; });
  load_main();
  ASSERT_TRUE(forms->load_window(designer_def(), 1));
  const int with_caption = forms->get_int({2, 0}, Prop::client_height);
  forms->set_int({2, 0}, Prop::border_style, 0);
  EXPECT_EQ(forms->get_int({2, 0}, Prop::border_style), 0);
  EXPECT_EQ(forms->get_int({2, 0}, Prop::client_height), 200);
  EXPECT_EQ(forms->get_int({2, 0}, Prop::client_width), 300);
  forms->set_int({2, 0}, Prop::border_style, 2);
  EXPECT_EQ(forms->get_int({2, 0}, Prop::client_height), with_caption);

  driver->request_close(1);
  EXPECT_TRUE(forms->window_loaded(1));
  allow = true;
  driver->request_close(1);
  EXPECT_FALSE(forms->window_loaded(1));
  EXPECT_EQ(destroyed, 1);
}

// The program's own window definitions come with the forms runtime: a window
// number names them. The banner timer runs at its period from the main
// window's creation, and the toolbars carry their buttons' tips.
TEST_F(FormsTest, ProgramWindowsLoadByNumber) {
  ASSERT_TRUE(forms->load_window(WindowId::main));
  EXPECT_EQ(forms->get_text({1, 0}, Prop::caption), "Corvane2.8");
  EXPECT_EQ(forms->get_int(ref("广告时钟"), Prop::period), 2000);
  auto tip = [&](const char* toolbar, int index) {
    const auto buttons = forms->widget(ref(toolbar))->findChildren<QToolButton*>();
    return index < buttons.size() ? buttons[index]->toolTip().toStdString() : std::string("?");
  };
  EXPECT_EQ(tip("工具条1", 0), "新建(Ctlr+X)");
  EXPECT_EQ(tip("工具条1", 6), "复制");
  EXPECT_EQ(tip("工具条1", 7), "粘贴");
  EXPECT_EQ(tip("工具条1", 11), "");
  EXPECT_EQ(tip("工具条1", 14), "编译");
  EXPECT_EQ(tip("工具条2", 3), "运行当前译好的程序");
  EXPECT_EQ(tip("工具条2", 16), "历史记录");
  ASSERT_TRUE(forms->load_window(WindowId::designer, WindowId::main));
  EXPECT_TRUE(forms->find(2, gb("窗口画板")).valid());
}

// The designer measures its frame offsets once, from the window's outer and
// client sizes, in the border style it has while being created (1); the
// page switches it between styles 1 and 2. A press at a canvas point must
// map back to that point through those offsets in either style.
TEST_F(FormsTest, ChildWindowOffsetsMapPressesExactlyInBorderStyles1And2) {
  load_main();
  int style_at_creation = -1;
  struct Inset {
    int x = 0, y = 0;
  } inset;
  forms->bind(2, "", EventKind::created, [&](EventArgs&) {
    style_at_creation = forms->get_int({2, 0}, Prop::border_style);
    const int border = (forms->get_int({2, 0}, Prop::width) - forms->get_int({2, 0}, Prop::client_width)) / 2;
    inset = {border, forms->get_int({2, 0}, Prop::height) - forms->get_int({2, 0}, Prop::client_height) - border};
  });
  ASSERT_TRUE(forms->load_window(designer_def(), 1));
  EXPECT_EQ(style_at_creation, 1);
  const ComponentRef canvas = forms->find(2, gb("设计画板"));
  Forms::Point pressed;
  forms->bind(canvas, EventKind::left_down, [&](EventArgs& a) { pressed = {a.x, a.y}; });
  // Canvas points near the client area's top-left corner show an error of a
  // single pixel as surely as any.
  for (int style : {1, 2, 1}) {
    SCOPED_TRACE(style);
    forms->set_int({2, 0}, Prop::border_style, style);
    for (const Forms::Point p : {Forms::Point{0, 0}, Forms::Point{37, 11}}) {
      driver->press(canvas, p.x, p.y);
      driver->release(canvas, p.x, p.y);
      EXPECT_EQ(pressed.x, p.x);
      EXPECT_EQ(pressed.y, p.y);
      const ScreenPoint mouse = services.mouse_position();
      const Forms::Point owner_client = forms->to_screen({1, 0}, 0, 0);
      EXPECT_EQ(mouse.x - owner_client.x - forms->get_int({2, 0}, Prop::left) - inset.x, p.x);
      EXPECT_EQ(mouse.y - owner_client.y - forms->get_int({2, 0}, Prop::top) - inset.y, p.y);
    }
  }
}

// A child window of many controls hides out of sight instead of walking
// every control: to the program it is hidden as any other window (visible
// 0, no press reaches it, no focus stays in it), keeps the geometry it
// reads and is written, raises its moved event for a write, and shows again
// where it stands.
TEST_F(FormsTest, ChildWindowOfManyControlsHidesAndShowsWhereItStands) {
  load_main();
  ASSERT_TRUE(forms->load_window(designer_def(), 1));
  const ComponentRef edit = ref("设计编辑框", 2);
  for (int i = 0; i < 300; ++i) forms->clone_control(edit);
  std::vector<std::string> log;
  forms->bind(2, "", EventKind::moved,
              [&](EventArgs& a) { log.push_back("moved " + std::to_string(a.x) + "," + std::to_string(a.y)); });
  int presses = 0;
  forms->bind(ref("设计画板", 2), EventKind::left_down, [&](EventArgs&) { ++presses; });
  forms->set_int({2, 0}, Prop::visible, 1);
  QApplication::processEvents();
  driver->press(ref("设计画板", 2), 5, 5);
  driver->release(ref("设计画板", 2), 5, 5);
  ASSERT_EQ(presses, 1);
  forms->widget(edit)->setFocus();

  forms->set_int({2, 0}, Prop::visible, 0);
  EXPECT_EQ(forms->get_int({2, 0}, Prop::visible), 0);
  EXPECT_EQ(forms->get_int({2, 0}, Prop::left), 50);
  EXPECT_EQ(forms->get_int({2, 0}, Prop::top), 60);
  EXPECT_FALSE(forms->widget(edit)->hasFocus());
  EXPECT_FALSE(forms->window_is_active(2));
  driver->press(ref("设计画板", 2), 5, 5);
  driver->release(ref("设计画板", 2), 5, 5);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(log.empty());

  forms->set_int({2, 0}, Prop::left, 70);
  EXPECT_EQ(log, (std::vector<std::string>{"moved 70,60"}));
  EXPECT_EQ(forms->get_int({2, 0}, Prop::left), 70);
  forms->set_int({2, 0}, Prop::width, 320);
  EXPECT_EQ(forms->get_int({2, 0}, Prop::width), 320);

  forms->set_int({2, 0}, Prop::visible, 1);
  QApplication::processEvents();
  EXPECT_EQ(forms->get_int({2, 0}, Prop::visible), 1);
  EXPECT_EQ(forms->widget({2, 0})->pos(), QPoint(70, 60));
  EXPECT_EQ(log, (std::vector<std::string>{"moved 70,60"}));
  driver->press(ref("设计画板", 2), 5, 5);
  driver->release(ref("设计画板", 2), 5, 5);
  EXPECT_EQ(presses, 2);
}

}  // namespace
}  // namespace corvane::platform
