#include "platform/controls/grid.h"

#include <algorithm>
#include <string_view>

#include <QHeaderView>
#include <QItemSelectionModel>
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

GridModel::GridModel(GridWidget* grid) : QAbstractTableModel(grid), grid_(grid) {}

QString GridModel::text(int row, int column) const {
  if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return {};
  const Cell& c = cell(row, column);
  return QString(reinterpret_cast<const QChar*>(texts_.data() + c.at), static_cast<qsizetype>(c.size));
}

void GridModel::set_text(int row, int column, const QString& text) {
  if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return;
  Cell& c = cell(row, column);
  // The same text again changes nothing shown: no repaint of the cell (a
  // drag writes both place cells on every mouse move). A cell being edited
  // still hears it, so that its editor takes the text back.
  const bool editing = grid_ && grid_->edit_row == row && grid_->edit_col == column;
  if (!editing && std::u16string_view(texts_.data() + c.at, c.size) ==
                      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                          static_cast<size_t>(text.size())))
    return;
  used_ -= c.size;
  c = Cell{};
  if (!text.isEmpty()) {
    c.at = static_cast<uint32_t>(texts_.size());
    c.size = static_cast<uint32_t>(text.size());
    texts_.append(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
    used_ += c.size;
  }
  if (texts_.size() > 4096 && used_ < texts_.size() / 2) pack();
  const QModelIndex at = index(row, column);
  emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
}

void GridModel::pack() {
  std::u16string packed;
  packed.reserve(used_);
  for (Cell& c : cells_) {
    if (c.size == 0) continue;
    const auto at = static_cast<uint32_t>(packed.size());
    packed.append(texts_, c.at, c.size);
    c.at = at;
  }
  texts_.swap(packed);
}

void GridModel::relayout(int rows, int columns) {
  std::vector<Cell> cells(static_cast<size_t>(rows) * columns);
  used_ = 0;
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int col = 0; col < std::min(columns, columns_); ++col) {
      const Cell& c = cell(r, col);
      cells[static_cast<size_t>(r) * columns + col] = c;
      used_ += c.size;
    }
  cells_.swap(cells);
  rows_ = rows;
  columns_ = columns;
  if (used_ == 0) texts_.clear();
  else if (used_ < texts_.size() / 2) pack();
}

void GridModel::resize(int rows, int columns) {
  rows = std::max(0, rows);
  columns = std::max(0, columns);
  // Rows and columns come and go as such, so that the view keeps the sizes
  // of those that stay.
  if (columns < columns_) {
    beginRemoveColumns({}, columns, columns_ - 1);
    relayout(rows_, columns);
    endRemoveColumns();
  } else if (columns > columns_) {
    beginInsertColumns({}, columns_, columns - 1);
    relayout(rows_, columns);
    endInsertColumns();
  }
  if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    relayout(rows, columns_);
    endRemoveRows();
  } else if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    relayout(rows, columns_);
    endInsertRows();
  }
}

void GridModel::clear_texts() {
  std::fill(cells_.begin(), cells_.end(), Cell{});
  texts_.clear();
  used_ = 0;
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void GridModel::restyled() {
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void GridModel::copy_texts(const GridModel& other) {
  beginResetModel();
  rows_ = other.rows_;
  columns_ = other.columns_;
  cells_ = other.cells_;
  texts_ = other.texts_;
  used_ = other.used_;
  endResetModel();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text(index.row(), index.column());
    case Qt::BackgroundRole:
      // The header rows take the header colour, or the button colour.
      if (index.row() >= grid_->fixed_rows) return {};
      return grid_->header_colour >= 0 ? QBrush(colour_of(grid_->header_colour)) : grid_->palette().button();
    default: return {};
  }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  set_text(index.row(), index.column(), value.toString());
  return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  return index.row() < grid_->fixed_rows ? f : f | Qt::ItemIsEditable;
}

GridWidget::GridWidget(QWidget* parent) : Ctl<QTableView>(parent), model_(new GridModel(this)) {
  setModel(model_);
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

void GridWidget::set_current_cell(int row, int col) { setCurrentIndex(model_->index(row, col)); }

void GridWidget::restyle() { model_->restyled(); }

void GridWidget::set_row_count(int n) {
  const int old = row_count();
  model_->resize(n, column_count());
  // A reset of the model forgets no section size the header keeps; new
  // rows take the design's height.
  for (int r = old; r < row_count(); ++r) setRowHeight(r, design.row_height);
}

void GridWidget::set_column_count(int n) {
  const int old = column_count();
  model_->resize(row_count(), n);
  for (int c = old; c < column_count(); ++c) {
    const bool own = c < static_cast<int>(design.column_widths.size());
    setColumnWidth(c, own ? std::max(1, design.column_widths[c]) : design.column_width);
  }
}

void GridWidget::reset_to_design() {
  model_->resize(0, 0);
  fixed_rows = design.fixed_rows;
  header_colour = design.header_colour;
  set_row_count(design.rows);
  set_column_count(design.columns);
  set_current_cell(-1, -1);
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
  for (size_t i = 0; i < header.size(); ++i) g->cells().set_text(0, static_cast<int>(i), header[i]);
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
    case Prop::row_count: return g->row_count();
    case Prop::column_count: return g->column_count();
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
    case Prop::cursor_row: return g->currentIndex().row();
    case Prop::first_selected_row: {
      int first = -1;
      for (const QItemSelectionRange& range : g->selectionModel()->selection())
        if (first < 0 || range.top() < first) first = range.top();
      return first >= 0 ? first : g->currentIndex().row();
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
      if (v >= -1 && v < g->row_count()) g->set_current_cell(v, v < 0 ? -1 : std::max(0, g->currentIndex().column()));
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
  const QModelIndex current = grid()->currentIndex();
  return current.isValid() ? text_out(grid()->cells().text(current.row(), current.column()), strict) : Text();
}

void GridControl::copy_own(const Control& tmpl) {
  const auto& t = static_cast<const GridControl&>(tmpl);
  const GridWidget* src = t.grid();
  GridWidget* dst = grid();
  header_ = t.header_;
  dst->design = src->design;
  dst->fixed_rows = src->fixed_rows;
  dst->header_colour = src->header_colour;
  dst->cells().copy_texts(src->cells());
  for (int row = 0; row < src->row_count(); ++row) dst->setRowHeight(row, src->rowHeight(row));
  for (int col = 0; col < src->column_count(); ++col) dst->setColumnWidth(col, src->columnWidth(col));
  dst->restyle();
}

// --- the Forms calls of grids ------------------------------------------------------

Text Forms::grid_cell(ComponentRef r, int row, int column) const {
  const auto* c = control_as<GridControl>(r);
  if (!c) return {};
  const GridWidget* g = c->grid();
  if (!g->holds_cell(row, column)) return {};
  return from_qstring(g->cells().text(row, column));
}

bool Forms::set_grid_cell(ComponentRef r, int row, int column, const Text& text) {
  auto* c = control_as<GridControl>(r);
  if (!c) return false;
  const auto q = try_to_qstring(text);
  if (!q) return false;
  GridWidget* g = c->grid();
  if (!g->holds_cell(row, column)) return false;
  WriteGuard guard(host());
  g->cells().set_text(row, column, *q);
  return true;
}

int Forms::grid_row_height(ComponentRef r, int row) const {
  const auto* c = control_as<GridControl>(r);
  if (!c || row < 0 || row >= c->grid()->row_count()) return 0;
  return c->grid()->rowHeight(row);
}

int Forms::grid_column_width(ComponentRef r, int column) const {
  const auto* c = control_as<GridControl>(r);
  if (!c || column < 0 || column >= c->grid()->column_count()) return 0;
  return c->grid()->columnWidth(column);
}

void Forms::set_grid_row_height(ComponentRef r, int row, int height) {
  auto* c = control_as<GridControl>(r);
  if (!c) return;
  GridWidget* g = c->grid();
  if (row < -1 || row >= g->row_count()) return;
  height = std::max(1, height);
  if (row < 0) {
    g->design.row_height = height;
    for (int i = 0; i < g->row_count(); ++i) g->setRowHeight(i, height);
  } else {
    g->setRowHeight(row, height);
  }
}

void Forms::set_grid_column_width(ComponentRef r, int column, int width) {
  auto* c = control_as<GridControl>(r);
  if (!c) return;
  GridWidget* g = c->grid();
  if (column < -1 || column >= g->column_count()) return;
  width = std::max(1, width);
  if (column < 0) {
    g->design.column_width = width;
    g->design.column_widths.clear();
    for (int i = 0; i < g->column_count(); ++i) g->setColumnWidth(i, width);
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
