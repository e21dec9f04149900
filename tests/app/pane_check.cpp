#include "app/pane_check.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QRegion>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string_view>

#include "app/shell_logic.h"
#include "window_data/designer_window.h"
#include "model/kind_table.h"
#include "ui/controls.h"

namespace corvane::app::testing {
namespace {

using platform::Forms;
using platform::Prop;
using namespace ::corvane::ui;

// Left and right of the text in a grid cell, as the cell draws it.
constexpr int kCellTextMargin = 4;
// How far the designer window may end above the bottom of the tab page it
// lies over.
constexpr int kDesignerBottomSlack = 8;

QWidget* main_client(Forms& f) { return f.widget(main_control(f, main_window::kToolbar1))->parentWidget(); }

std::string describe(const QRect& r) {
  return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height()) + ")";
}

struct Pane {
  std::string name;
  QRect rect;
};

bool shown(Forms& f, ComponentRef ref) {
  QWidget* w = f.widget(ref);
  return w && w->isVisible();
}

// The controls that must lie wholly inside what holds them (a tab page, a
// group box), so that none of them is cut off.
constexpr std::string_view kContained[] = {
    main_window::kLibraryTree,     main_window::kExamplesList,   main_window::kPropertyGrid,
    main_window::kEventList,       main_window::kHtmlEditor,     main_window::kCssEditor,
    main_window::kJsEditor,        main_window::kAspEditor,      main_window::kVbScriptEditor,
    main_window::kPhpEditor,       main_window::kHtmlSideEditor, main_window::kCssSideEditor,
    main_window::kJsSideEditor,    main_window::kComponentBox,   main_window::kInformationBox,
    main_window::kTestPageBrowser, main_window::kMonitorBox,     main_window::kLivePreviewBrowser,
    main_window::kBanner,
};

constexpr std::string_view kColourPickers[] = {main_window::kTextColourPicker,        main_window::kPageColourPicker,
                                               main_window::kBorderColourPicker,      main_window::kTopLeftColourPicker,
                                               main_window::kBottomRightColourPicker, main_window::kBackColourPicker,
                                               main_window::kBarColourPicker};

void check_main_panes(Forms& f, std::vector<std::string>& faults) {
  const QRect client(QPoint(0, 0), main_client(f)->size());
  std::vector<Pane> panes;
  for (std::string_view name : {main_window::kToolbar2, main_window::kToolbar1, main_window::kFunctionTabs,
                                main_window::kProjectTabs, main_window::kSplitter, main_window::kInformationTabs}) {
    const ComponentRef ref = main_control(f, name);
    if (shown(f, ref)) panes.push_back({std::string(name), rect_in_main(f, ref)});
  }
  const bool designer_shown = shown(f, kDesignerWindowRef);
  if (designer_shown) panes.push_back({"设计窗口", rect_in_main(f, kDesignerWindowRef)});
  for (const Pane& p : panes) {
    if (!client.contains(p.rect))
      faults.push_back(p.name + " " + describe(p.rect) + " leaves the client area " + describe(client));
  }
  for (size_t i = 0; i < panes.size(); ++i) {
    for (size_t j = i + 1; j < panes.size(); ++j) {
      const Pane& a = panes[i];
      const Pane& b = panes[j];
      // The designer window lies over the project tabs' page (below).
      if (a.name == main_window::kProjectTabs && b.name == "设计窗口") continue;
      if (a.rect.intersects(b.rect))
        faults.push_back(a.name + " " + describe(a.rect) + " and " + b.name + " " + describe(b.rect) + " overlap");
    }
  }
  // Over the project tabs, the designer window stays on the page, clear of
  // the component box.
  const ComponentRef tabs = main_control(f, main_window::kProjectTabs);
  if (designer_shown && shown(f, tabs)) {
    auto* tab_widget = qobject_cast<QTabWidget*>(f.widget(tabs));
    QWidget* page = tab_widget->currentWidget();
    const QRect page_rect(page->mapTo(main_client(f), QPoint(0, 0)), page->size());
    const QRect designer = rect_in_main(f, kDesignerWindowRef);
    if (!page_rect.contains(designer))
      faults.push_back("设计窗口 " + describe(designer) + " leaves the tab page " + describe(page_rect));
    // It fills the page down to its bottom: it followed the last splitter
    // drag and resize.
    if (designer.bottom() < page_rect.bottom() - kDesignerBottomSlack)
      faults.push_back("设计窗口 " + describe(designer) + " stops short of the bottom of the tab page " +
                       describe(page_rect));
    const ComponentRef box = main_control(f, main_window::kComponentBox);
    if (shown(f, box) && designer.intersects(rect_in_main(f, box)))
      faults.push_back("设计窗口 " + describe(designer) + " covers 组件箱_分组框 " + describe(rect_in_main(f, box)));
    // The HTML editor under it does not show around it: as far as the
    // component box, when it shows, what the page shows of the editor lies
    // under the designer window.
    const ComponentRef editor = main_control(f, main_window::kHtmlEditor);
    if (tab_widget->currentIndex() == 0 && shown(f, editor)) {
      QRect under = rect_in_main(f, editor).intersected(page_rect);
      if (shown(f, box)) under.setRight(std::min(under.right(), rect_in_main(f, box).left() - 1));
      if (!under.isEmpty() && !designer.contains(under))
        faults.push_back("HTML_代码编辑框 " + describe(under) + " shows around 设计窗口 " + describe(designer));
    }
  }
}

// The page shows only inside the designer's scroll bars: whatever of the
// canvas lies in the designer window's client area lies left of the
// vertical bar and above the horizontal one, or under one of them.
void check_canvas_in_scroll_bars(Forms& f, std::vector<std::string>& faults) {
  if (!shown(f, kDesignerWindowRef)) return;
  QWidget* canvas = f.widget(designer_control(f, designer_window::kCanvas));
  QWidget* vbar = f.widget(designer_control(f, designer_window::kVerticalScrollBar));
  QWidget* hbar = f.widget(designer_control(f, designer_window::kHorizontalScrollBar));
  if (!canvas || !vbar || !hbar || !vbar->isVisible() || !hbar->isVisible()) return;
  QWidget* client = canvas->parentWidget();
  const QRect view(0, 0, vbar->x(), hbar->y());
  const QRegion beyond =
      QRegion(canvas->geometry().intersected(client->rect())) - view - vbar->geometry() - hbar->geometry();
  if (!beyond.isEmpty())
    faults.push_back("窗口画板 " + describe(canvas->geometry()) + " shows beyond its scroll bars at " +
                     describe(beyond.boundingRect()));
}

void check_contained(Forms& f, std::vector<std::string>& faults) {
  for (std::string_view name : kContained) {
    const ComponentRef ref = main_control(f, name);
    if (!shown(f, ref)) continue;
    QWidget* w = f.widget(ref);
    const QRect room(QPoint(0, 0), w->parentWidget()->size());
    if (!room.contains(w->geometry()))
      faults.push_back(std::string(name) + " " + describe(w->geometry()) + " is cut by its holder " + describe(room));
  }
  // The tools inside the component box, below its caption and clear of its
  // scroll bar.
  const ComponentRef box_bar = main_control(f, main_window::kComponentBoxScrollBar);
  for (std::string_view name : main_window::kTools) {
    const ComponentRef ref = main_control(f, name);
    if (!shown(f, ref)) continue;
    QWidget* w = f.widget(ref);
    auto* box = qobject_cast<QGroupBox*>(w->parentWidget());
    const QRect room = box ? box->contentsRect() : QRect(QPoint(0, 0), w->parentWidget()->size());
    if (!room.contains(w->geometry()))
      faults.push_back(std::string(name) + " " + describe(w->geometry()) + " leaves the component box's room " +
                       describe(room));
    if (shown(f, box_bar) && w->geometry().intersects(f.widget(box_bar)->geometry()))
      faults.push_back(std::string(name) + " lies under the component box's scroll bar");
  }
  const ComponentRef grid = main_control(f, main_window::kPropertyGrid);
  const ComponentRef events = main_control(f, main_window::kEventList);
  if (shown(f, grid) && shown(f, events) && f.widget(grid)->geometry().intersects(f.widget(events)->geometry()))
    faults.push_back("高级表格1 and 事件_组合框 overlap");
}

// How many pixels of `image` differ from its most frequent colour: 0 where
// a cell shows nothing but its background.
int drawn_under(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  int most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  return image.width() * image.height() - most;
}

// The property names fit their column, and a colour text is not covered by
// the colour picker beside it.
void check_grid_texts(Forms& f, std::vector<std::string>& faults) {
  const ComponentRef grid = main_control(f, main_window::kPropertyGrid);
  if (!shown(f, grid)) return;
  auto* table = qobject_cast<QTableView*>(f.widget(grid));
  const QFontMetrics metrics(table->font());
  auto text_width = [&](int row, int column) {
    return metrics.horizontalAdvance(table->model()->index(row, column).data().toString());
  };
  for (int row = 0; row < table->model()->rowCount(); ++row) {
    if (text_width(row, 0) + 2 * kCellTextMargin > table->columnWidth(0))
      faults.push_back("the name in row " + std::to_string(row) + " does not fit its column");
  }
  QWidget* page = table->parentWidget();
  // No editor laid over a row covers the grid's scroll bar.
  if (const QScrollBar* bar = table->verticalScrollBar(); bar->isVisible()) {
    const QRect bar_rect(bar->mapTo(page, QPoint(0, 0)), bar->size());
    for (const EditorPlace& p : property_editor_places(0)) {
      const ComponentRef ref = main_control(f, p.name);
      if (shown(f, ref) && f.widget(ref)->geometry().intersects(bar_rect))
        faults.push_back(std::string(p.name) + " " + describe(f.widget(ref)->geometry()) +
                         " covers the grid's scroll bar " + describe(bar_rect));
    }
  }
  // Each editor shown lies over its own row, inside the cells the grid
  // shows, and nothing of the row's text is drawn under it.
  const QRect cells(table->viewport()->mapTo(page, QPoint(0, 0)), table->viewport()->size());
  for (const main_window::GridEditorControl& c : main_window::kGridEditors) {
    const ComponentRef ref = main_control(f, c.name);
    if (!shown(f, ref)) continue;
    const QRect editor = f.widget(ref)->geometry();
    const int row = editor_target(c.editor).row;
    const QRect cell = table->visualRect(table->model()->index(row, 1));
    const QRect row_rect(table->viewport()->mapTo(page, cell.topLeft()), cell.size());
    if (!cells.contains(editor) || editor.top() < row_rect.top() || editor.bottom() > row_rect.bottom())
      faults.push_back(std::string(c.name) + " " + describe(editor) + " leaves its row " + std::to_string(row) + " " +
                       describe(row_rect.intersected(cells)));
    if (editor_role(c.editor) == EditorRole::choice) continue;
    const QRect under(table->viewport()->mapFrom(page, editor.topLeft()), editor.size());
    if (drawn_under(table->viewport()->grab(under).toImage()) > 0)
      faults.push_back(std::string(c.name) + " covers the text of row " + std::to_string(row));
  }
  for (std::string_view name : kColourPickers) {
    const ComponentRef ref = main_control(f, name);
    if (!shown(f, ref)) continue;
    const QRect picker = f.widget(ref)->geometry();
    const QPoint centre = table->viewport()->mapFrom(page, picker.center());
    const int row = table->rowAt(centre.y());
    if (row < 0) continue;
    const QRect cell = table->visualRect(table->model()->index(row, 1));
    const int text_end =
        table->viewport()->mapTo(page, QPoint(cell.left() + kCellTextMargin + text_width(row, 1), 0)).x();
    if (text_end > picker.left())
      faults.push_back(std::string(name) + " covers the colour text of row " + std::to_string(row));
  }
}

}  // namespace

QRect rect_in_main(Forms& f, ComponentRef ref) {
  QWidget* w = f.widget(ref);
  if (!w) return {};
  return QRect(w->mapTo(main_client(f), QPoint(0, 0)), w->size());
}

std::vector<std::string> pane_faults(Forms& f) {
  std::vector<std::string> faults;
  check_main_panes(f, faults);
  check_canvas_in_scroll_bars(f, faults);
  check_contained(f, faults);
  check_grid_texts(f, faults);
  return faults;
}

}  // namespace corvane::app::testing
