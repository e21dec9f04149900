// The control kinds beyond the common ones: grids, trees, timers, splitter
// bars, colour pickers, hyperlinks, file dialogs, list views, edit boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QScrollBar>
#include <QBrush>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/forms.h"
#include "platform/services.h"
#include "platform/test_app.h"
#include "platform/test_driver.h"

namespace corvane::platform {
namespace {

using window_data::ControlDef;
using window_data::WindowDef;

WindowDef kinds_def() {
  WindowDef w;
  w.number = 3;
  w.name = "种类窗口";
  w.caption = "种类";
  w.width = 800;
  w.height = 600;
  auto add = [&](int n, std::string_view name, ControlKind k, int l, int t, int wd, int h) -> ControlDef& {
    return testing::add_control(w, n, name, k, l, t, wd, h);
  };
  add(1, "高级表格1", ControlKind::grid, 0, 0, 220, 300).items = {"属性", "属性值"};
  add(2, "支持库_树型框", ControlKind::tree_view, 230, 0, 150, 200);
  add(3, "广告时钟", ControlKind::timer, 0, 0, 0, 0);
  add(4, "分隔条1", ControlKind::splitter, 400, 0, 6, 300);
  add(5, "矩形条_颜色选择器", ControlKind::colour_picker, 420, 0, 40, 20);
  add(6, "超级链接框1", ControlKind::hyperlink, 420, 30, 100, 20).caption = "主页";
  add(7, "添加图片通用对话框", ControlKind::file_dialog, 0, 0, 0, 0);
  add(8, "HTML_语法提示_超级列表框", ControlKind::list_view, 420, 60, 150, 120);
  add(9, "信息_编辑框", ControlKind::edit_box, 420, 200, 200, 80);
  add(10, "窗口画板", ControlKind::drawing_panel, 0, 320, 300, 200);
  add(11, "HTML_代码编辑框", ControlKind::code_editor, 320, 300, 300, 150);
  add(12, "实时运行网页_超文本浏览框", ControlKind::web_browser, 630, 300, 150, 150);
  add(13, "返回事件_标签", ControlKind::label, 780, 580, 10, 10);
  return w;
}

std::optional<Text> try_from_path(const QString& path) {
  const QByteArray u = path.toUtf8();
  return transcode_bytes(std::string_view(u.constData(), static_cast<size_t>(u.size())), "UTF-8", "GB2312");
}

class KindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ensure_application();
    forms = std::make_unique<Forms>(services);
    driver = std::make_unique<TestDriver>(*forms);
    ASSERT_TRUE(forms->load_window(kinds_def(), 0));
    QWidget* top = forms->widget({3, 0});
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  }
  void TearDown() override {
    driver.reset();
    forms.reset();
    QApplication::processEvents();
  }
  ComponentRef ref(const char* utf8_name) { return forms->find(3, gb(utf8_name)); }

  ScriptedServices services;
  std::unique_ptr<Forms> forms;
  std::unique_ptr<TestDriver> driver;
};

TEST_F(KindsTest, GridCellsSizesAndReset) {
  const ComponentRef g = ref("高级表格1");
  // The header from the definition, one row until a design says more.
  EXPECT_EQ(forms->grid_cell(g, 0, 1), gb("属性值"));
  forms->set_grid_design(g, {18, 3, 1, 24, 99, -1, -1, 0x00FFFF, {40, 0}});
  EXPECT_EQ(forms->get_int(g, Prop::row_count), 18);
  EXPECT_EQ(forms->get_int(g, Prop::column_count), 3);
  EXPECT_EQ(forms->grid_row_height(g, 17), 24);
  // Columns of their own widths (at least 1), the others of the common one.
  EXPECT_EQ(forms->grid_column_width(g, 0), 40);
  EXPECT_EQ(forms->grid_column_width(g, 1), 1);
  EXPECT_EQ(forms->grid_column_width(g, 2), 99);
  forms->set_grid_design(g, {18, 2, 1, 24, 99, -1, -1, 0x00FFFF, {}});
  EXPECT_EQ(forms->grid_column_width(g, 0), 99);
  EXPECT_EQ(forms->grid_column_width(g, 1), 99);
  EXPECT_EQ(forms->grid_cell(g, 0, 1), "");  // the design starts empty

  EXPECT_TRUE(forms->set_grid_cell(g, 0, 0, gb("属性")));
  EXPECT_TRUE(forms->set_grid_cell(g, 5, 1, gb("丨|")));
  EXPECT_EQ(forms->grid_cell(g, 5, 1), gb("丨|"));
  EXPECT_FALSE(forms->set_grid_cell(g, 18, 0, "x"));
  EXPECT_FALSE(forms->set_grid_cell(g, 0, 2, "x"));
  // Bytes that are not GBK show as far as they decode and read back as set.
  EXPECT_TRUE(forms->set_grid_cell(g, 5, 1, gb("丨") + "\xFF"));
  EXPECT_EQ(forms->grid_cell(g, 5, 1), gb("丨") + "\xFF");
  EXPECT_EQ(forms->grid_cell(g, -1, 0), "");

  // The header row takes the header colour.
  auto* table = qobject_cast<QTableView*>(forms->widget(g));
  EXPECT_EQ(table->model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 0));

  forms->set_int(g, Prop::row_count, 30);
  forms->set_grid_row_height(g, 3, 40);
  forms->set_grid_column_width(g, -1, 50);
  EXPECT_EQ(forms->grid_row_height(g, 29), 24);
  EXPECT_EQ(forms->grid_row_height(g, 3), 40);
  EXPECT_EQ(forms->grid_column_width(g, 0), 50);
  forms->reset_grid(g);
  EXPECT_EQ(forms->get_int(g, Prop::row_count), 18);
  EXPECT_EQ(forms->grid_row_height(g, 3), 24);
  EXPECT_EQ(forms->grid_cell(g, 5, 1), "");
}

// Rows and columns that stay keep their cells and sizes through a change of
// size; a cell written over and over keeps only its last text, and every
// other cell its own.
TEST_F(KindsTest, GridCellsSurviveResizesAndRewrites) {
  const ComponentRef g = ref("高级表格1");
  forms->set_grid_design(g, {4, 3, 1, 24, 50, -1, -1, -1, {}});
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) forms->set_grid_cell(g, r, c, std::to_string(r) + "," + std::to_string(c));
  forms->set_grid_row_height(g, 2, 40);
  forms->set_grid_column_width(g, 1, 70);
  struct Step {
    int rows, columns;
  };
  for (const Step step : {Step{6, 3}, Step{6, 5}, Step{3, 5}, Step{3, 2}, Step{8, 4}}) {
    forms->set_int(g, Prop::row_count, step.rows);
    forms->set_int(g, Prop::column_count, step.columns);
    SCOPED_TRACE(std::to_string(step.rows) + "x" + std::to_string(step.columns));
    EXPECT_EQ(forms->grid_row_height(g, 2), 40);
    EXPECT_EQ(forms->grid_column_width(g, 1), 70);
    EXPECT_EQ(forms->grid_row_height(g, step.rows - 1), step.rows > 3 ? 24 : 40);
    EXPECT_EQ(forms->grid_cell(g, 2, 1), "2,1");
  }
  EXPECT_EQ(forms->grid_cell(g, 0, 0), "0,0");
  EXPECT_EQ(forms->grid_cell(g, 2, 2), "");  // the third column went at 3x2 and came back empty
  EXPECT_EQ(forms->grid_cell(g, 7, 3), "");
  for (int i = 0; i < 5000; ++i) forms->set_grid_cell(g, 1, 1, "x" + std::to_string(i));
  EXPECT_EQ(forms->grid_cell(g, 1, 1), "x4999");
  EXPECT_EQ(forms->grid_cell(g, 1, 0), "1,0");
  EXPECT_EQ(forms->grid_cell(g, 2, 1), "2,1");
  forms->set_grid_cell(g, 1, 1, "");
  EXPECT_EQ(forms->grid_cell(g, 1, 1), "");
}

TEST_F(KindsTest, GridEditEvents) {
  const ComponentRef g = ref("高级表格1");
  forms->set_grid_design(g, {6, 2, 1, 24, 99, -1, -1, -1, {}});
  std::vector<std::string> log;
  forms->bind(g, EventKind::cell_edit_start, [&](EventArgs& a) {
    log.push_back("start " + std::to_string(a.row) + "," + std::to_string(a.column) + " cursor " +
                  std::to_string(forms->get_int(a.source, Prop::cursor_row)));
    if (a.row == 4) a.refuse = true;
  });
  forms->bind(g, EventKind::cell_edit_end, [&](EventArgs& a) {
    log.push_back("end " + std::to_string(a.row) + "," + std::to_string(a.column) + " " +
                  forms->grid_cell(a.source, a.row, a.column) + " first " +
                  std::to_string(forms->get_int(a.source, Prop::first_selected_row)));
  });
  forms->set_grid_cell(g, 2, 1, "old");
  EXPECT_TRUE(driver->edit_cell(g, 2, 1, "120"));
  EXPECT_TRUE(driver->edit_cell(g, 3, 1, "gone", false));  // Escape: ended, nothing stored
  EXPECT_FALSE(driver->edit_cell(g, 0, 1, "x"));           // the header is not editable
  EXPECT_FALSE(driver->edit_cell(g, 4, 1, "x"));           // the handler refused
  EXPECT_EQ(log, (std::vector<std::string>{"start 2,1 cursor 2", "end 2,1 120 first 2", "start 3,1 cursor 3",
                                           "end 3,1  first 3", "start 4,1 cursor 4"}));
  EXPECT_EQ(forms->grid_cell(g, 0, 1), "");

  // A copy of the grid keeps its cells, sizes and handlers (design tables).
  forms->set_grid_row_height(g, 1, 30);
  const ComponentRef copy = forms->clone_control(g);
  EXPECT_EQ(forms->get_int(copy, Prop::row_count), 6);
  EXPECT_EQ(forms->grid_cell(copy, 2, 1), "120");
  EXPECT_EQ(forms->grid_row_height(copy, 1), 30);
  log.clear();
  EXPECT_TRUE(driver->edit_cell(copy, 1, 0, "a"));
  EXPECT_EQ(log, (std::vector<std::string>{"start 1,0 cursor 1", "end 1,0 a first 1"}));
  forms->reset_grid(copy);
  EXPECT_EQ(forms->get_int(copy, Prop::row_count), 6);
  EXPECT_EQ(forms->grid_cell(copy, 2, 1), "");
}

// A cell written with the text it holds is not drawn again (a drag writes
// the place cells on every mouse move), unless it is being edited: then its
// editor takes the text back, dropping what was typed into it.
TEST_F(KindsTest, GridCellRewrittenWithItsOwnTextRepaintsOnlyWhenEdited) {
  const ComponentRef g = ref("高级表格1");
  forms->set_grid_design(g, {6, 2, 1, 24, 99, -1, -1, -1, {}});
  auto* view = qobject_cast<QTableView*>(forms->widget(g));
  ASSERT_NE(view, nullptr);
  int changes = 0;
  const QMetaObject::Connection counting =
      QObject::connect(view->model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
  forms->set_grid_cell(g, 2, 1, "140");
  forms->set_grid_cell(g, 2, 1, "140");
  forms->set_grid_cell(g, 3, 1, "");  // empty, as it was
  EXPECT_EQ(changes, 1);
  forms->set_grid_cell(g, 2, 1, "141");
  EXPECT_EQ(changes, 2);

  view->edit(view->model()->index(2, 1));
  auto* editor = view->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->setText("typed");
  forms->set_grid_cell(g, 2, 1, "141");
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(editor->text(), "141");
  QObject::disconnect(counting);
  QTest::keyClick(editor, Qt::Key_Escape);
}

// A grid reset and written again with mostly the same texts, as the
// property grid is for each selection, reads empty at once but draws again
// only the cells whose text changed, even when a column's width is reset and
// fitted again on the way; a reset still leaves it scrolled to the top,
// with no current cell and nothing selected.
TEST_F(KindsTest, GridRefilledAfterAResetDrawsOnlyWhatChanged) {
  const ComponentRef g = ref("高级表格1");
  forms->set_grid_design(g, {8, 2, 1, 24, 99, -1, -1, -1, {}});
  auto* view = qobject_cast<QTableView*>(forms->widget(g));
  ASSERT_NE(view, nullptr);
  auto cell = [](int r, int c) { return std::to_string(r) + "," + std::to_string(c); };
  auto fill = [&](int changed_row, int skipped_row) {
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 2; ++c)
        if (!(r == skipped_row && c == 1)) forms->set_grid_cell(g, r, c, cell(r, c) + (r == changed_row ? "new" : ""));
  };
  fill(-1, -1);
  forms->set_grid_column_width(g, 1, 110);  // fitted beside the grid, as the property grid's value column
  QTest::qWait(50);
  struct PaintRegions : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } paints;
  view->viewport()->installEventFilter(&paints);

  forms->reset_grid(g);
  EXPECT_EQ(forms->grid_cell(g, 3, 1), "");
  EXPECT_EQ(forms->grid_column_width(g, 1), 99);
  fill(3, 5);
  forms->set_grid_column_width(g, 1, 110);
  QTest::qWait(50);
  EXPECT_EQ(forms->grid_cell(g, 3, 1), "3,1new");
  EXPECT_EQ(forms->grid_cell(g, 3, 0), "3,0new");
  EXPECT_EQ(forms->grid_cell(g, 5, 1), "");
  EXPECT_EQ(forms->grid_cell(g, 6, 1), "6,1");
  QRegion changed;
  for (const auto& [r, c] : {std::pair{3, 0}, {3, 1}, {5, 1}}) changed += view->visualRect(view->model()->index(r, c));
  EXPECT_FALSE(paints.painted.isEmpty());
  EXPECT_TRUE((paints.painted - changed).isEmpty()) << "drawn beyond the changed cells";
  EXPECT_TRUE(paints.painted.intersects(view->visualRect(view->model()->index(5, 1))));
  view->viewport()->removeEventFilter(&paints);

  // Scrolled down with a current, selected cell: the reset takes both away.
  forms->set_grid_design(g, {40, 2, 1, 24, 99, -1, -1, -1, {}});
  view->setCurrentIndex(view->model()->index(30, 1));
  view->scrollTo(view->model()->index(39, 1));
  ASSERT_GT(view->verticalScrollBar()->value(), 0);
  forms->reset_grid(g);
  EXPECT_EQ(view->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(view->currentIndex().isValid());
  EXPECT_FALSE(view->selectionModel()->hasSelection());
}

TEST_F(KindsTest, TreeItemsByLevel) {
  const ComponentRef t = ref("支持库_树型框");
  forms->set_tree_items(t, {{gb("HTML"), 1}, {gb("标签"), 2}, {gb("文件声明"), 3}, {gb("属性"), 2}, {gb("CSS"), 1}});
  EXPECT_EQ(forms->get_int(t, Prop::item_count), 5);
  EXPECT_EQ(forms->tree_parent(t, 2), 1);
  EXPECT_EQ(forms->tree_parent(t, 3), 0);
  EXPECT_EQ(forms->tree_parent(t, 0), -1);
  EXPECT_EQ(forms->tree_parent(t, -1), -1);
  EXPECT_EQ(forms->tree_level(t, 2), 3);
  EXPECT_EQ(forms->tree_level(t, 4), 1);
  EXPECT_EQ(forms->item_text(t, 4), "CSS");
  EXPECT_EQ(forms->item_text(t, forms->tree_parent(t, 0)), "");  // no parent: empty text
  EXPECT_EQ(forms->get_int(t, Prop::current_item), -1);

  std::vector<int> chosen;
  forms->bind(t, EventKind::tree_selection_changed, [&](EventArgs& a) { chosen.push_back(a.index); });
  driver->choose_tree_item(t, 2);
  forms->set_int(t, Prop::current_item, 3);  // program write: no event
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  EXPECT_EQ(forms->get_text(t, Prop::caption), gb("属性"));
}

// The image list: each item shows the picture of its image index (and that
// of its selected-image index when selected); pictures given after the items
// apply to them too, and a picture that cannot be read shows none.
TEST_F(KindsTest, TreePicturesByIndex) {
  const ComponentRef t = ref("支持库_树型框");
  auto xpm = [](const char* colour) {
    return std::string("/* XPM */\nstatic const char* p[] = {\"2 2 1 1\", \"x c ") + colour + "\", \"xx\", \"xx\"};\n";
  };
  auto* tree = qobject_cast<QTreeWidget*>(forms->widget(t));
  ASSERT_NE(tree, nullptr);
  auto colour = [&](int top, QIcon::Mode mode) {
    const QIcon icon = tree->topLevelItem(top)->icon(0);
    return icon.isNull() ? QColor() : icon.pixmap(QSize(2, 2), mode).toImage().pixelColor(0, 0);
  };
  forms->set_tree_items(t, {{gb("甲"), 1, 0, 0}, {gb("乙"), 1, 1, 0}, {gb("丙"), 1, -1, -1}, {gb("丁"), 1, 2, 2}});
  forms->set_tree_pictures(t, {xpm("#FF0000"), xpm("#0000FF"), "not a picture"});
  EXPECT_EQ(colour(0, QIcon::Normal), QColor(255, 0, 0));
  EXPECT_EQ(colour(1, QIcon::Normal), QColor(0, 0, 255));
  EXPECT_EQ(colour(1, QIcon::Selected), QColor(255, 0, 0));
  EXPECT_TRUE(tree->topLevelItem(2)->icon(0).isNull());
  EXPECT_TRUE(tree->topLevelItem(3)->icon(0).isNull());
  // New items take the pictures already given.
  forms->set_tree_items(t, {{gb("戊"), 1, 1, 1}});
  EXPECT_EQ(colour(0, QIcon::Normal), QColor(0, 0, 255));
}

TEST_F(KindsTest, TimerTicksUntilPeriodZero) {
  const ComponentRef timer = ref("广告时钟");
  int ticks = 0;
  forms->bind(timer, EventKind::timer, [&](EventArgs&) { ++ticks; });
  forms->set_int(timer, Prop::period, 5);
  EXPECT_EQ(forms->get_int(timer, Prop::period), 5);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
  forms->set_int(timer, Prop::period, 0);
  const int stopped_at = ticks;
  QTest::qWait(30);
  EXPECT_EQ(ticks, stopped_at);
}

// A period in the definition starts the timer with the window: its handler,
// bound before the load, is called without any write of the period. A copy
// of the timer runs at the template's period.
TEST_F(KindsTest, TimerRunsFromCreationAtItsDefinedPeriod) {
  WindowDef def;
  def.number = 7;
  def.name = "时钟窗口";
  def.width = 100;
  def.height = 80;
  ControlDef clock;
  clock.number = 1;
  clock.name = "时钟";
  clock.kind = ControlKind::timer;
  clock.period = 20;
  def.controls.push_back(clock);
  int ticks = 0;
  forms->bind(7, gb("时钟"), EventKind::timer, [&](EventArgs&) { ++ticks; });
  ASSERT_TRUE(forms->load_window(def, 0));
  const ComponentRef timer = forms->find(7, gb("时钟"));
  EXPECT_EQ(forms->get_int(timer, Prop::period), 20);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));

  const ComponentRef copy = forms->clone_control(timer);
  EXPECT_EQ(forms->get_int(copy, Prop::period), 20);
  forms->set_int(timer, Prop::period, 0);
  const int before = ticks;  // the copy shares the template's handler
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= before + 2; }, 2000));

  // The kinds window's timer has no period: it stays stopped.
  EXPECT_EQ(forms->get_int(ref("广告时钟"), Prop::period), 0);
}

TEST_F(KindsTest, SplitterColourPickerHyperlinkAndFileDialog) {
  std::vector<std::string> log;
  const ComponentRef bar = ref("分隔条1");
  forms->bind(bar, EventKind::splitter_dragged,
              [&](EventArgs& a) { log.push_back("split " + std::to_string(a.index)); });
  driver->drag_splitter(bar, 300);
  EXPECT_EQ(forms->get_int(bar, Prop::left), 300);

  const ComponentRef picker = ref("矩形条_颜色选择器");
  forms->set_int(picker, Prop::colour, 16777215);
  forms->bind(picker, EventKind::colour_chosen,
              [&](EventArgs& a) { log.push_back("colour " + std::to_string(a.index)); });
  services.answer_colour(255);
  driver->click(picker, 5, 5);
  driver->click(picker, 5, 5);  // cancelled: no event, colour kept
  EXPECT_EQ(forms->get_int(picker, Prop::colour), 255);
  EXPECT_EQ(services.requests_of(ScriptedServices::RequestKind::colour)[0].text, "16777215");

  const ComponentRef link = ref("超级链接框1");
  forms->set_text(link, Prop::address, "/tmp/page.html");
  forms->bind(link, EventKind::clicked, [&](EventArgs&) { log.push_back("link"); });
  driver->click(link, 3, 3);
  const auto shell = services.requests_of(ScriptedServices::RequestKind::shell_open);
  ASSERT_EQ(shell.size(), 1u);
  EXPECT_EQ(shell[0].text, "/tmp/page.html");
  EXPECT_EQ(log, (std::vector<std::string>{"split 300", "colour 255", "link"}));

  const ComponentRef dlg = ref("添加图片通用对话框");
  forms->set_text(dlg, Prop::title, gb("添加图片"));
  forms->set_text(dlg, Prop::filter, gb("图片|*.jpg;*.bmp"));
  services.answer_file(gb("/tmp/图.jpg"));
  EXPECT_TRUE(forms->run_file_dialog(dlg, false));
  EXPECT_EQ(forms->get_text(dlg, Prop::file_name), gb("/tmp/图.jpg"));
  EXPECT_FALSE(forms->run_file_dialog(dlg, true));  // cancelled: the name stays
  EXPECT_EQ(forms->get_text(dlg, Prop::file_name), gb("/tmp/图.jpg"));
  const auto files = services.requests_of(ScriptedServices::RequestKind::open_file);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].file.title, gb("添加图片"));
  EXPECT_EQ(files[0].file.filter, gb("图片|*.jpg;*.bmp"));
}

TEST_F(KindsTest, ListViewItemsColoursAndClick) {
  const ComponentRef lv = ref("HTML_语法提示_超级列表框");
  forms->set_int(lv, Prop::back_colour, 16777215);
  forms->set_int(lv, Prop::text_colour, 0);
  forms->set_int(lv, Prop::text_back_colour, 255);
  EXPECT_EQ(forms->add_item(lv, gb("文件声明"), 0), 0);
  EXPECT_EQ(forms->add_item(lv, gb("超链接"), 0), 1);
  EXPECT_EQ(forms->get_int(lv, Prop::item_count), 2);
  EXPECT_EQ(forms->get_int(lv, Prop::current_item), -1);
  EXPECT_EQ(forms->get_int(lv, Prop::text_back_colour), 255);
  std::vector<int> clicks;
  forms->bind(lv, EventKind::list_view_click, [&](EventArgs& a) { clicks.push_back(a.index); });
  driver->choose_item(lv, 1);
  EXPECT_EQ(clicks, (std::vector<int>{1}));
  EXPECT_EQ(forms->get_int(lv, Prop::current_item), 1);
  EXPECT_EQ(forms->item_text(lv, 1), gb("超链接"));
  forms->clear_items(lv);
  EXPECT_EQ(forms->get_int(lv, Prop::item_count), 0);
  EXPECT_EQ(forms->get_int(lv, Prop::current_item), -1);
}

// Items show the list's picture of their number; a number without a
// decodable picture shows none.
TEST_F(KindsTest, ListViewItemsShowTheirPictures) {
  const ComponentRef lv = ref("HTML_语法提示_超级列表框");
  forms->set_item_pictures(lv, {testing::red_dot_png(), "damaged"});
  for (int picture : {0, 1, 2, -1}) forms->add_item(lv, "x", picture);
  auto* list = qobject_cast<QListWidget*>(forms->widget(lv));
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->item(0)->icon().isNull());
  for (int i : {1, 2, 3}) EXPECT_TRUE(list->item(i)->icon().isNull()) << i;
}

// Items stand at the sizes their text, picture and the list's font give
// them, as in a plain list with the same items, however often the same text
// comes back: with and without a picture, and after the font grew.
TEST_F(KindsTest, ListViewItemsTakeTheSizesOfTheirTextPictureAndFont) {
  const ComponentRef lv = ref("HTML_语法提示_超级列表框");
  forms->set_item_pictures(lv, {testing::red_dot_png()});
  auto* list = qobject_cast<QListWidget*>(forms->widget(lv));
  ASSERT_NE(list, nullptr);
  QListWidget plain;
  plain.resize(list->size());
  plain.show();
  const struct {
    const char* text;
    int picture;
  } items[] = {{"文件声明", 0}, {"文件声明", -1}, {"超链接", -1}, {"超链接", 0}, {"a", 0}};
  auto fill_and_compare = [&](const QFont& font) {
    list->setFont(font);
    plain.setFont(font);
    forms->clear_items(lv);
    plain.clear();
    for (const auto& item : items) {
      forms->add_item(lv, gb(item.text), item.picture);
      auto* copy = new QListWidgetItem(QString::fromUtf8(item.text));
      if (item.picture >= 0) copy->setIcon(list->item(list->count() - 1)->icon());
      plain.addItem(copy);
    }
    QApplication::processEvents();
    for (int i = 0; i < plain.count(); ++i)
      EXPECT_EQ(list->visualItemRect(list->item(i)), plain.visualItemRect(plain.item(i)))
          << items[i].text << " " << items[i].picture << " at " << font.pointSize() << "pt";
  };
  QFont font = list->font();
  fill_and_compare(font);
  fill_and_compare(font);
  font.setPointSize(font.pointSize() * 3);
  fill_and_compare(font);
}

TEST_F(KindsTest, EditBoxSingleAndMultiLine) {
  const ComponentRef e = ref("信息_编辑框");
  int changes = 0;
  forms->bind(e, EventKind::text_changed, [&](EventArgs&) { ++changes; });
  forms->set_text(e, Prop::caption, "x");  // a program write is no user edit
  EXPECT_EQ(changes, 0);
  forms->set_text(e, Prop::caption, "");
  driver->type(e, "ab\rc");  // single-line: Enter adds no line
  EXPECT_EQ(forms->get_text(e, Prop::caption), "abc");
  EXPECT_EQ(changes, 3);
  forms->set_int(e, Prop::multi_line, 1);
  EXPECT_EQ(forms->get_int(e, Prop::multi_line), 1);
  driver->type(e, "\rd");
  EXPECT_EQ(forms->get_text(e, Prop::caption), "abc\r\nd");
  forms->set_int(e, Prop::multi_line, 0);
  EXPECT_EQ(forms->get_text(e, Prop::caption), "abc\r\nd");  // switching keeps the text
}

TEST_F(KindsTest, RubberBandAndPointerPicture) {
  const ComponentRef panel = ref("窗口画板");
  forms->set_int(panel, Prop::back_colour, 0xFFFFFF);
  QWidget* w = forms->widget(panel);
  forms->draw_focus_rect(panel, 50, 40, 10, 10);  // corners in any order
  auto dark_on_top_edge = [&] {
    const QImage shot = w->grab().toImage();
    int dark = 0;
    for (int x = 10; x <= 50; ++x) dark += shot.pixelColor(x, 10).lightness() < 128;
    return dark;
  };
  EXPECT_GT(dark_on_top_edge(), 10);
  forms->redraw(panel);
  EXPECT_EQ(dark_on_top_edge(), 0);

  // On the screen: a new band takes the place of the one before, and
  // erasing leaves none (only the bands' outlines are drawn again).
  auto dark_on_screen = [&](int x1, int x2, int y) {
    QCoreApplication::processEvents();
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    const QImage shot = w->screen()->grabWindow(w->window()->winId()).toImage();
    int dark = 0;
    for (int x = x1; x <= x2; ++x) dark += shot.pixelColor(at.x() + x, at.y() + y).lightness() < 128;
    return dark;
  };
  forms->draw_focus_rect(panel, 10, 10, 50, 40);
  EXPECT_GT(dark_on_screen(10, 50, 10), 10);
  forms->draw_focus_rect(panel, 60, 60, 100, 80);
  EXPECT_EQ(dark_on_screen(10, 50, 10), 0);
  EXPECT_GT(dark_on_screen(60, 100, 60), 10);
  forms->erase_focus_rect(panel);
  EXPECT_EQ(dark_on_screen(60, 100, 60), 0);

  QImage icon(16, 16, QImage::Format_ARGB32);
  icon.fill(Qt::black);
  QByteArray ba;
  QBuffer buf(&ba);
  buf.open(QIODevice::WriteOnly);
  icon.save(&buf, "ICO");
  ba[2] = 2;  // a cursor file
  EXPECT_TRUE(forms->set_pointer_picture(panel, std::string_view(ba.constData(), static_cast<size_t>(ba.size()))));
  EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
  EXPECT_FALSE(forms->set_pointer_picture(panel, "junk"));
  EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
  forms->set_int(panel, Prop::mouse_pointer, 2);
  EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
}

// The designer's templates of every kind: a copy looks and reads like its
// template, each kind by its own properties.
TEST_F(KindsTest, CopiesOfEveryTemplateKind) {
  WindowDef def;
  def.number = 6;
  def.name = "模板窗口";
  def.width = 400;
  def.height = 300;
  auto add = [&](int n, std::string_view name, ControlKind k, std::string_view caption = {}) -> ControlDef& {
    ControlDef c;
    c.number = n;
    c.name = name;
    c.kind = k;
    c.left = 10 * n;
    c.top = 5 * n;
    c.width = 40;
    c.height = 24;
    c.caption = caption;
    c.tag = n;
    def.controls.push_back(c);
    return def.controls.back();
  };
  add(1, "系统标签", ControlKind::label, "标签");
  add(2, "系统按钮", ControlKind::button, "按钮");
  add(3, "系统编辑框", ControlKind::edit_box, "编辑框内容");
  add(4, "系统图片框", ControlKind::picture_box).border = 1;
  add(5, "系统单选框", ControlKind::radio_button, "单选框");
  add(6, "系统选择框", ControlKind::check_box, "选择框");
  add(7, "系统组合框", ControlKind::combo_box, "组合框").items = {"项目"};
  add(8, "系统播放器画板", ControlKind::drawing_panel).border = 4;
  add(9, "系统文本框", ControlKind::rich_edit, "第一行");
  add(10, "系统高级表格", ControlKind::grid).items = {"甲", "乙", "丙"};
  add(11, "系统矩形条", ControlKind::label).back_colour = 0xFFFFFF;
  ASSERT_TRUE(forms->load_window(def, 0));
  const ComponentRef check{6, 6};
  forms->set_int(check, Prop::checked, 1);
  forms->set_text({6, 9}, Prop::caption, gb("第一行\r\n第二行"));

  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    const ComponentRef t{6, n};
    int presses = 0;
    forms->bind(t, EventKind::left_down, [&](EventArgs&) { ++presses; });
    const ComponentRef c = forms->clone_control(t);
    ASSERT_TRUE(forms->is_live(c));
    EXPECT_EQ(forms->kind(c), forms->kind(t));
    for (Prop p : {Prop::left, Prop::top, Prop::width, Prop::height, Prop::tag, Prop::visible, Prop::disabled,
                   Prop::back_colour, Prop::text_colour, Prop::border_style, Prop::checked, Prop::multi_line,
                   Prop::row_count, Prop::column_count, Prop::item_count, Prop::current_item}) {
      EXPECT_EQ(forms->get_int(c, p), forms->get_int(t, p)) << "property " << static_cast<int>(p);
    }
    EXPECT_EQ(forms->get_text(c, Prop::caption), forms->get_text(t, Prop::caption));
    EXPECT_EQ(forms->items(c), forms->items(t));
    EXPECT_EQ(forms->grid_cell(c, 0, 2), forms->grid_cell(t, 0, 2));
    // The copy lies exactly over its template: press the copy, raise it first.
    forms->bring_to_front(c);
    driver->press(c, 2, 2);
    driver->release(c, 2, 2);
    EXPECT_EQ(presses, 1);
  }
  EXPECT_EQ(forms->get_text(forms->clone_control({6, 1}), Prop::caption), gb("标签"));
  EXPECT_EQ(forms->grid_cell(forms->clone_control({6, 10}), 0, 2), gb("丙"));
  EXPECT_EQ(forms->get_text(forms->clone_control({6, 9}), Prop::caption), gb("第一行\r\n第二行"));
}

TEST_F(KindsTest, HostedCodeEditorAndBrowser) {
  const ComponentRef ed = ref("HTML_代码编辑框");
  ASSERT_NE(forms->editor(ed), nullptr);
  EXPECT_EQ(forms->editor(ref("信息_编辑框")), nullptr);
  EXPECT_EQ(forms->widget(ed), forms->editor(ed)->widget());
  ASSERT_TRUE(forms->set_text(ed, Prop::caption, gb("<内容>\r\n丨|")));
  EXPECT_EQ(forms->get_text(ed, Prop::caption), gb("<内容>\r\n丨|"));
  EXPECT_EQ(forms->editor(ed)->line_count(), 2);

  // Mouse and typed characters reach the bound handlers once each, before
  // the editor handles them.
  std::vector<std::string> log;
  forms->bind(ed, EventKind::left_down, [&](EventArgs& a) {
    log.push_back("down " + std::to_string(a.key_state) + " src " + std::to_string(a.source.control));
  });
  forms->bind(ed, EventKind::character, [&](EventArgs& a) {
    log.push_back("char " + std::to_string(a.character) + " len " + std::to_string(forms->editor(ed)->length()));
  });
  driver->press(ed, 40, 10);
  driver->release(ed, 40, 10);
  forms->editor(ed)->set_selection(-1, 0);
  const int before = forms->editor(ed)->length();
  driver->type(ed, "a");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "down 1 src 11");
  EXPECT_EQ(log[1], "char 97 len " + std::to_string(before));

  // Arrow keys keep their meaning in the editor even with the hot keys set.
  std::vector<int> ids;
  const ComponentRef label = ref("返回事件_标签");
  forms->bind(label, EventKind::label_feedback, [&](EventArgs& a) { ids.push_back(a.key); });
  for (int vk = 37; vk <= 40; ++vk) forms->register_hot_key(vk, label, 3);
  forms->editor(ed)->set_selection(0, 0);
  driver->key(ed, 39);
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(forms->editor(ed)->caret(), 1);
  driver->key(ref("窗口画板"), 39);  // a panel takes no text: the label gets it
  EXPECT_EQ(ids, (std::vector<int>{33003}));

  // Setting the browser's address shows the page.
  const ComponentRef br = ref("实时运行网页_超文本浏览框");
  ASSERT_NE(forms->browser(br), nullptr);
  QTemporaryDir dir;
  const QString path = dir.filePath("page.html");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  const Text page = gb("<html><body><p id=\"t\">你好</p></body></html>");
  f.write(page.data(), static_cast<qint64>(page.size()));
  f.close();
  const Text gb_path = *try_from_path(path);
  ASSERT_TRUE(forms->set_text(br, Prop::address, gb_path));
  EXPECT_EQ(forms->get_text(br, Prop::address), gb_path);
  const auto text = forms->browser(br)->run_script_sync("document.getElementById('t').textContent");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "你好");
}

}  // namespace
}  // namespace corvane::platform
