#include "platform/controls/grid.h"

#include <algorithm>

#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>

#include "platform/qt_text.h"

namespace corvane::platform {

namespace {

// Reports the start of a cell's editing to the grid, which may refuse it.
class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(GridWidget* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (index.row() < grid_->fixed_rows) return nullptr;
    if (grid_->on_edit_start && !grid_->on_edit_start(index.row(), index.column())) return nullptr;
    grid_->edit_row = index.row();
    grid_->edit_col = index.column();
    return QStyledItemDelegate::createEditor(parent, option, index);
  }

 private:
  GridWidget* grid_;
};

}  // namespace

GridWidget::GridWidget(QWidget* parent) : Ctl<QTableWidget>(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  setItemDelegate(new GridDelegate(this));
  connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
    const int row = edit_row, col = edit_col;
    edit_row = edit_col = -1;
    if (row >= 0 && on_edit_end) on_edit_end(row, col);
  });
}

QTableWidgetItem* GridWidget::cell(int row, int col) {
  if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    it = new QTableWidgetItem();
    setItem(row, col, it);
    style_cell(row, it);
  }
  return it;
}

void GridWidget::style_cell(int row, QTableWidgetItem* it) {
  if (row < fixed_rows) {
    it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    it->setBackground(header_colour >= 0 ? QBrush(colour_of(header_colour)) : palette().button());
  } else {
    it->setFlags(it->flags() | Qt::ItemIsEditable);
    it->setData(Qt::BackgroundRole, QVariant());
  }
}

void GridWidget::restyle() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (QTableWidgetItem* it = item(r, c)) style_cell(r, it);
}

void GridWidget::set_row_count(int n) {
  const int old = rowCount();
  setRowCount(std::max(0, n));
  for (int r = old; r < rowCount(); ++r) setRowHeight(r, design.row_height);
}

void GridWidget::set_column_count(int n) {
  const int old = columnCount();
  setColumnCount(std::max(0, n));
  for (int c = old; c < columnCount(); ++c) {
    const bool own = c < static_cast<int>(design.column_widths.size());
    setColumnWidth(c, own ? std::max(1, design.column_widths[c]) : design.column_width);
  }
}

void GridWidget::reset_to_design() {
  clearContents();
  setRowCount(0);
  setColumnCount(0);
  fixed_rows = design.fixed_rows;
  header_colour = design.header_colour;
  set_row_count(design.rows);
  set_column_count(design.columns);
  setCurrentCell(-1, -1);
}

void GridControl::build(const BuildContext& ctx) {
  auto* g = new GridWidget(ctx.parent);
  if (ctx.def) {
    g->design.columns = std::max<int>(1, static_cast<int>(ctx.def->items.size()));
    g->design.rows = 1;
    g->design.fixed_rows = ctx.def->items.empty() ? 0 : 1;
  }
  g->reset_to_design();
  const std::vector<QString> header = ctx.items();
  for (size_t i = 0; i < header.size(); ++i) g->cell(0, static_cast<int>(i))->setText(header[i]);
  const Events ev = events();
  g->on_edit_start = [ev](int row, int col) {
    EventArgs a;
    a.row = row;
    a.column = col;
    ev.raise(EventKind::cell_edit_start, a);
    return !a.refuse;
  };
  g->on_edit_end = [ev](int row, int col) {
    EventArgs a;
    a.row = row;
    a.column = col;
    ev.raise(EventKind::cell_edit_end, a);
  };
  set_widget(g);
}

void GridControl::release_with_window() {
  grid()->on_edit_start = nullptr;
  grid()->on_edit_end = nullptr;
}

int GridControl::get_int(Prop p) const {
  GridWidget* g = grid();
  switch (p) {
    case Prop::header_colour: return header_ >= 0 ? header_ : 0;
    case Prop::row_count: return g->rowCount();
    case Prop::column_count: return g->columnCount();
    case Prop::fixed_rows: return g->fixed_rows;
    case Prop::client_width: {
      // The cells' visible width at the grid's present size: the frame off,
      // and the vertical scroll bar when the rows do not fit. Worked out
      // rather than read from the viewport, so that it holds before the
      // grid is shown or laid out again.
      const int frame = 2 * g->frameWidth();
      const Qt::ScrollBarPolicy policy = g->verticalScrollBarPolicy();
      const bool scrolls = policy == Qt::ScrollBarAlwaysOn ||
                           (policy == Qt::ScrollBarAsNeeded && g->verticalHeader()->length() > g->height() - frame);
      return g->width() - frame - (scrolls ? g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g) : 0);
    }
    case Prop::cursor_row: return g->currentRow();
    case Prop::first_selected_row: {
      int first = -1;
      for (const auto& range : g->selectedRanges())
        if (first < 0 || range.topRow() < first) first = range.topRow();
      return first >= 0 ? first : g->currentRow();
    }
    default: return Control::get_int(p);
  }
}

void GridControl::set_int(Prop p, int v) {
  GridWidget* g = grid();
  switch (p) {
    case Prop::header_colour:
      header_ = v;
      apply_colours();
      return;
    case Prop::row_count: g->set_row_count(v); return;
    case Prop::column_count: g->set_column_count(v); return;
    case Prop::fixed_rows:
      g->fixed_rows = std::max(0, v);
      g->restyle();
      return;
    case Prop::cursor_row:
      if (v >= -1 && v < g->rowCount()) g->setCurrentCell(v, v < 0 ? -1 : std::max(0, g->currentColumn()));
      return;
    default: Control::set_int(p, v);
  }
}

void GridControl::apply_colours() {
  Control::apply_colours();
  grid()->header_colour = header_;
  grid()->restyle();
}

void GridControl::reset() {
  GridWidget* g = grid();
  g->reset_to_design();
  if (g->design.back_colour >= 0) back = g->design.back_colour;
  if (g->design.text_colour >= 0) fore = g->design.text_colour;
  header_ = g->design.header_colour;
  apply_colours();
}

void GridControl::keep_colours() {
  GridDesign& d = grid()->design;
  d.back_colour = back;
  d.text_colour = fore;
  d.header_colour = header_;
}

std::optional<Text> GridControl::caption(bool strict) const {
  const QTableWidgetItem* it = grid()->currentItem();
  return it ? text_out(it->text(), strict) : Text();
}

void GridControl::copy_own(const Control& tmpl) {
  const auto& t = static_cast<const GridControl&>(tmpl);
  const GridWidget* src = t.grid();
  GridWidget* dst = grid();
  header_ = t.header_;
  dst->design = src->design;
  dst->fixed_rows = src->fixed_rows;
  dst->header_colour = src->header_colour;
  dst->setRowCount(src->rowCount());
  dst->setColumnCount(src->columnCount());
  for (int row = 0; row < src->rowCount(); ++row) dst->setRowHeight(row, src->rowHeight(row));
  for (int col = 0; col < src->columnCount(); ++col) dst->setColumnWidth(col, src->columnWidth(col));
  for (int row = 0; row < src->rowCount(); ++row)
    for (int col = 0; col < src->columnCount(); ++col)
      if (const QTableWidgetItem* it = src->item(row, col)) dst->setItem(row, col, it->clone());
  dst->restyle();
}

// --- the Forms calls of grids ------------------------------------------------------

Text Forms::grid_cell(ComponentRef r, int row, int column) const {
  const auto* c = control_as<GridControl>(r);
  if (!c) return {};
  const GridWidget* g = c->grid();
  if (row < 0 || column < 0 || row >= g->rowCount() || column >= g->columnCount()) return {};
  const QTableWidgetItem* it = g->item(row, column);
  return it ? from_qstring(it->text()) : Text();
}

bool Forms::set_grid_cell(ComponentRef r, int row, int column, const Text& text) {
  auto* c = control_as<GridControl>(r);
  if (!c) return false;
  const auto q = try_to_qstring(text);
  if (!q) return false;
  QTableWidgetItem* it = c->grid()->cell(row, column);
  if (!it) return false;
  WriteGuard guard(host());
  it->setText(*q);
  return true;
}

int Forms::grid_row_height(ComponentRef r, int row) const {
  const auto* c = control_as<GridControl>(r);
  if (!c || row < 0 || row >= c->grid()->rowCount()) return 0;
  return c->grid()->rowHeight(row);
}

int Forms::grid_column_width(ComponentRef r, int column) const {
  const auto* c = control_as<GridControl>(r);
  if (!c || column < 0 || column >= c->grid()->columnCount()) return 0;
  return c->grid()->columnWidth(column);
}

void Forms::set_grid_row_height(ComponentRef r, int row, int height) {
  auto* c = control_as<GridControl>(r);
  if (!c) return;
  GridWidget* g = c->grid();
  if (row < -1 || row >= g->rowCount()) return;
  height = std::max(1, height);
  if (row < 0) {
    g->design.row_height = height;
    for (int i = 0; i < g->rowCount(); ++i) g->setRowHeight(i, height);
  } else {
    g->setRowHeight(row, height);
  }
}

void Forms::set_grid_column_width(ComponentRef r, int column, int width) {
  auto* c = control_as<GridControl>(r);
  if (!c) return;
  GridWidget* g = c->grid();
  if (column < -1 || column >= g->columnCount()) return;
  width = std::max(1, width);
  if (column < 0) {
    g->design.column_width = width;
    g->design.column_widths.clear();
    for (int i = 0; i < g->columnCount(); ++i) g->setColumnWidth(i, width);
  } else {
    g->setColumnWidth(column, width);
  }
}

void Forms::set_grid_design(ComponentRef r, const GridDesign& design) {
  auto* c = control_as<GridControl>(r);
  if (!c) return;
  GridDesign& d = c->grid()->design;
  d = design;
  d.rows = std::max(0, design.rows);
  d.columns = std::max(0, design.columns);
  d.fixed_rows = std::max(0, design.fixed_rows);
  d.row_height = std::max(1, design.row_height);
  d.column_width = std::max(1, design.column_width);
  reset_grid(r);
}

void Forms::keep_grid_colours(ComponentRef r) {
  auto* c = control_as<GridControl>(r);
  if (!c) return;
  c->keep_colours();
}

void Forms::reset_grid(ComponentRef r) {
  auto* c = control_as<GridControl>(r);
  if (!c) return;
  WriteGuard guard(host());
  c->reset();
}

}  // namespace corvane::platform
