#include "platform/controls/grid.h"

#include <algorithm>
#include <string_view>

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPalette>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include "platform/qt_text.h"
#include "platform/runtime.h"

namespace corvane::platform {

namespace {

// Reports the start of a cell's editing to the grid, which may refuse it.
class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(GridWidget* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    GridState& st = grid_->state();
    if (index.row() < st.fixed_rows) return nullptr;
    if (st.on_edit_start && !st.on_edit_start(index.row(), index.column())) return nullptr;
    st.edit_row = index.row();
    st.edit_col = index.column();
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
  // A cell's text and its edit box keep clear of a control laid over the
  // cell's right end.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shorter = option;
    shorter.rect.setRight(option.rect.right() - grid_->state().right_margin(index.row(), index.column()));
    QStyledItemDelegate::paint(painter, shorter, index);
  }
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override {
    QStyleOptionViewItem shorter = option;
    shorter.rect.setRight(option.rect.right() - grid_->state().right_margin(index.row(), index.column()));
    QStyledItemDelegate::updateEditorGeometry(editor, shorter, index);
  }

 private:
  GridWidget* grid_;
};

// The width a new column takes from the design.
int design_width(const GridDesign& d, int column) {
  const bool own = column < static_cast<int>(d.column_widths.size());
  return own ? std::max(1, d.column_widths[static_cast<size_t>(column)]) : d.column_width;
}

}  // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

QString GridModel::text(int row, int column) const {
  if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return {};
  if (stale(static_cast<size_t>(row) * columns_ + column)) return {};
  const Cell& c = cell(row, column);
  return QString(reinterpret_cast<const QChar*>(texts_.data() + c.at), static_cast<qsizetype>(c.size));
}

void GridModel::set_text(int row, int column, const QString& text) {
  if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return;
  Cell& c = cell(row, column);
  // A cell a refill emptied and writes again is still shown with its old
  // text, which counts as the text it has.
  const size_t i = static_cast<size_t>(row) * columns_ + column;
  if (stale(i)) stale_[i] = 0;
  // The same text again changes nothing shown: no repaint of the cell (a
  // drag writes both place cells on every mouse move). A cell being edited
  // still hears it, so that its editor takes the text back.
  const bool editing = state.edit_row == row && state.edit_col == column;
  if (!editing &&
      std::u16string_view(texts_.data() + c.at, c.size) ==
          std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())))
    return;
  empty(c);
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

void GridModel::settle_refill() {
  if (stale_.empty()) return;
  std::vector<uint8_t> stale;
  stale.swap(stale_);
  int emptied = 0;
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (!stale[i]) continue;
    empty(cells_[i]);
    ++emptied;
  }
  if (emptied == 0 || rows_ == 0 || columns_ == 0) return;
  // A few cells are drawn again each; many, the whole table once.
  if (emptied > 64) {
    emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
    return;
  }
  for (size_t i = 0; i < stale.size(); ++i)
    if (stale[i]) {
      const QModelIndex at = index(static_cast<int>(i) / columns_, static_cast<int>(i) % columns_);
      emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
    }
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
  settle_refill();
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
  stale_.clear();
  std::fill(cells_.begin(), cells_.end(), Cell{});
  texts_.clear();
  used_ = 0;
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void GridModel::clear_texts_for_refill() {
  const bool open = !stale_.empty();
  if (!open) stale_.assign(cells_.size(), 0);
  bool any = false;
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].size == 0) continue;
    stale_[i] = 1;
    any = true;
  }
  if (!any) {
    stale_.clear();
    return;
  }
  if (!open)
    QMetaObject::invokeMethod(
        this, [this] { settle_refill(); }, Qt::QueuedConnection);
}

void GridModel::restyled() {
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void GridModel::copy_texts(const GridModel& other) {
  beginResetModel();
  stale_.clear();
  rows_ = other.rows_;
  columns_ = other.columns_;
  cells_ = other.cells_;
  texts_ = other.texts_;
  used_ = other.used_;
  // What the other's refill did not write again is empty here at once.
  for (size_t i = 0; i < cells_.size(); ++i)
    if (other.stale(i)) empty(cells_[i]);
  endResetModel();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text(index.row(), index.column());
    case Qt::BackgroundRole:
      // The header rows take the header colour, or the button colour.
      if (index.row() >= state.fixed_rows) return {};
      if (state.header_colour >= 0) return QBrush(colour_of(state.header_colour));
      return state.shown_on ? state.shown_on->palette().button() : QBrush();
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
  return index.row() < state.fixed_rows ? f : f | Qt::ItemIsEditable;
}

GridWidget::GridWidget(QWidget* parent, GridModel* model)
    : Ctl<QTableView>(parent), model_(model ? model : new GridModel(this)) {
  if (!model) model_->state.shown_on = this;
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
  // A column whose width comes back to what it was before the event loop
  // turns (a refill resets it to the design and fits it again) is not
  // drawn again: the view hears only of widths that changed on the turn.
  disconnect(horizontalHeader(), SIGNAL(sectionResized(int, int, int)), this, SLOT(columnResized(int, int, int)));
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int column, int old_width, int) { column_resized(column, old_width); });
  connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
    GridState& st = state();
    const int row = st.edit_row, col = st.edit_col;
    st.edit_row = st.edit_col = -1;
    if (row >= 0 && st.on_edit_end) st.on_edit_end(row, col);
  });
}

void GridWidget::column_resized(int column, int old_width) {
  if (widths_before_.empty())
    QMetaObject::invokeMethod(
        this, [this] { settle_column_widths(); }, Qt::QueuedConnection);
  widths_before_.try_emplace(column, old_width);
}

void GridWidget::settle_column_widths() {
  std::map<int, int> before;
  before.swap(widths_before_);
  for (const auto& [column, width] : before)
    if (column < column_count() && columnWidth(column) != width) columnResized(column, width, columnWidth(column));
}

void GridWidget::lay_out_now() {
  executeDelayedItemsLayout();
  updateGeometries();
}

void GridWidget::set_current_cell(int row, int col) { setCurrentIndex(model_->index(row, col)); }

void GridWidget::restyle() { model_->restyled(); }

void GridWidget::set_row_count(int n) {
  const int old = row_count();
  model_->resize(n, column_count());
  // A reset of the model forgets no section size the header keeps; new
  // rows take the design's height.
  for (int r = old; r < row_count(); ++r) setRowHeight(r, state().design.row_height);
}

void GridWidget::set_column_count(int n) {
  const int old = column_count();
  model_->resize(row_count(), n);
  for (int c = old; c < column_count(); ++c) setColumnWidth(c, design_width(state().design, c));
}

void GridWidget::reset_to_design() {
  GridState& st = state();
  const GridDesign& d = st.design;
  // A grid of the design's size, no cell being edited, is reset in place:
  // rows and columns stay, and what the caller writes again as it was is
  // not drawn again.
  if (row_count() == d.rows && column_count() == d.columns && st.edit_row < 0 &&
      QAbstractItemView::state() != QAbstractItemView::EditingState) {
    const bool restyle = st.fixed_rows != d.fixed_rows || st.header_colour != d.header_colour;
    st.fixed_rows = d.fixed_rows;
    st.header_colour = d.header_colour;
    for (int r = 0; r < d.rows; ++r) setRowHeight(r, d.row_height);
    for (int c = 0; c < d.columns; ++c) setColumnWidth(c, design_width(d, c));
    model_->clear_texts_for_refill();
    if (restyle) model_->restyled();
    // As after the rows were taken away and made again: nothing selected,
    // no current cell, scrolled to the first row and column.
    clearSelection();
    set_current_cell(-1, -1);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    return;
  }
  model_->resize(0, 0);
  st.fixed_rows = st.design.fixed_rows;
  st.header_colour = st.design.header_colour;
  set_row_count(st.design.rows);
  set_column_count(st.design.columns);
  set_current_cell(-1, -1);
}

// --- the stand-in ----------------------------------------------------------------

namespace {

// The hidden table view that paints every stand-in, set up like the one it
// paints at the time.
GridWidget& painter_view() {
  static QPointer<GridWidget> view;
  if (!view) view = new GridWidget(nullptr);
  return *view;
}

}  // namespace

GridFace::GridFace(QWidget* parent, GridModel* m) : StandIn(parent), model(m) {
  model->state.shown_on = this;
  connect(model, &QAbstractItemModel::dataChanged, this, [this] {
    if (!real) forget_picture();
  });
}

bool GridFace::fits() const {
  const int frame = 2 * painter_view().frameWidth();
  int rows = 0, columns = 0;
  for (int h : row_heights) rows += h;
  for (int w : column_widths) columns += w;
  return rows <= height() - frame && columns <= width() - frame;
}

QImage GridFace::draw_picture(const QRect& part) {
  GridWidget& v = painter_view();
  GridModel& m = v.cells();
  m.state.fixed_rows = model->state.fixed_rows;
  m.state.header_colour = model->state.header_colour;
  m.state.shown_on = &v;
  m.copy_texts(*model);
  dress_painter(v);
  for (int r = 0; r < static_cast<int>(row_heights.size()); ++r) v.setRowHeight(r, row_heights[r]);
  for (int c = 0; c < static_cast<int>(column_widths.size()); ++c) v.setColumnWidth(c, column_widths[c]);
  v.lay_out_now();
  // Rendered into a picture: a painter already open on this widget is not
  // one another widget can render into.
  QImage picture = empty_picture(part);
  v.render(&picture, QPoint(), QRegion(part), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  // Rows or columns that overflow show scroll bars, which take the mouse
  // and the wheel: the real view takes over before the user can reach them.
  hand_over_when_reached([this] { return !fits(); });
  return picture;
}

void GridControl::build(const BuildContext& ctx) {
  // A copy starts as a stand-in; a grid of the program's own windows is a
  // view from the start.
  QWidget* w = nullptr;
  if (ctx.def) {
    auto* g = new GridWidget(ctx.parent);
    model_ = &g->cells();
    GridDesign& d = g->state().design;
    d.columns = std::max<int>(1, static_cast<int>(ctx.def->items.size()));
    d.rows = 1;
    d.fixed_rows = ctx.def->items.empty() ? 0 : 1;
    w = g;
  } else {
    auto* model = new GridModel(nullptr);
    face_ = new GridFace(ctx.parent, model);
    model->setParent(face_);
    model_ = model;
    face_->on_overflow = [this] { grid(); };
    w = face_;
  }
  set_widget(w);
  reset_to_design();
  const std::vector<QString> header = ctx.items();
  for (size_t i = 0; i < header.size(); ++i) model_->set_text(0, static_cast<int>(i), header[i]);
  const Events ev = events();
  if (GridWidget* g = built_view()) {
    QObject::connect(g->verticalScrollBar(), &QScrollBar::valueChanged, &host(), [ev, g] {
      if (ev.user()) ev.raise_index(EventKind::scroll_changed, g->rowAt(0));
    });
  }
  GridState& st = state();
  st.on_edit_start = [ev](int row, int col) {
    EventArgs a;
    a.row = row;
    a.column = col;
    ev.raise(EventKind::cell_edit_start, a);
    return !a.refuse;
  };
  st.on_edit_end = [ev](int row, int col) {
    EventArgs a;
    a.row = row;
    a.column = col;
    ev.raise(EventKind::cell_edit_end, a);
  };
}

std::optional<QRect> GridControl::row_place(int row) const {
  GridWidget* g = built_view();
  if (!g || row < 0 || row >= row_count() || g->isRowHidden(row)) return std::nullopt;
  g->lay_out_now();
  // The visible cells, worked out from the grid's size rather than read from
  // the viewport, which a hidden grid lays out only once it shows: the frame
  // off, and a horizontal scroll bar when the columns do not fit beside the
  // vertical one the rows may need.
  const int frame = 2 * g->frameWidth();
  const int bar = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
  auto shows = [](Qt::ScrollBarPolicy policy, bool overflow) {
    return policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && overflow);
  };
  const int rows = g->verticalHeader()->length(), columns = g->horizontalHeader()->length();
  const bool vertical = shows(g->verticalScrollBarPolicy(), rows > g->height() - frame);
  const bool horizontal = shows(g->horizontalScrollBarPolicy(), columns > g->width() - frame - (vertical ? bar : 0));
  const int visible_height = g->height() - frame - (horizontal ? bar : 0);
  const int top = g->rowViewportPosition(row);
  if (top < 0 || top + g->rowHeight(row) > visible_height) return std::nullopt;
  return QRect(g->x() + g->frameWidth(), g->y() + g->frameWidth() + top, g->width() - frame - (vertical ? bar : 0),
               g->rowHeight(row));
}

GridWidget* GridControl::grid() const {
  if (GridWidget* v = built_view()) return v;
  // The stand-in hands over to a real view in its place, with its cells,
  // sizes, colours, font, pointer and focus policy.
  GridFace* f = face_;
  auto* v = new GridWidget(f, model_);
  v->setGeometry(f->rect());
  for (int r = 0; r < static_cast<int>(f->row_heights.size()); ++r) v->setRowHeight(r, f->row_heights[r]);
  for (int c = 0; c < static_cast<int>(f->column_widths.size()); ++c) v->setColumnWidth(c, f->column_widths[c]);
  f->row_heights.clear();
  f->column_widths.clear();
  f->real = v;
  v->setMouseTracking(true);
  v->viewport()->setMouseTracking(true);
  auto* self = const_cast<GridControl*>(this);
  if (selects_only) self->set_selects_only(true);
  fill_background_by_hand(v);
  v->show();
  host().adopt(*self);
  return v;
}

std::vector<QObject*> GridControl::event_objects() const {
  std::vector<QObject*> out = Control::event_objects();
  if (face_ && face_->real) {
    out.push_back(face_->real);
    out.push_back(built_view()->viewport());
  }
  return out;
}

void GridControl::release() {
  if (face_) face_->on_overflow = nullptr;
  Control::release();
}

void GridControl::release_with_window() {
  if (face_) face_->on_overflow = nullptr;
  state().on_edit_start = nullptr;
  state().on_edit_end = nullptr;
}

int GridControl::row_height(int row) const {
  if (const GridWidget* v = built_view()) return v->rowHeight(row);
  return face_->row_heights[static_cast<size_t>(row)];
}

int GridControl::column_width(int column) const {
  if (const GridWidget* v = built_view()) return v->columnWidth(column);
  return face_->column_widths[static_cast<size_t>(column)];
}

void GridControl::set_row_height(int row, int height) {
  if (GridWidget* v = built_view()) return v->setRowHeight(row, height);
  face_->row_heights[static_cast<size_t>(row)] = height;
  face_->forget_picture();
}

void GridControl::set_column_width(int column, int width) {
  if (GridWidget* v = built_view()) return v->setColumnWidth(column, width);
  face_->column_widths[static_cast<size_t>(column)] = width;
  face_->forget_picture();
}

void GridControl::set_row_count(int n) {
  if (GridWidget* v = built_view()) return v->set_row_count(n);
  model_->resize(n, column_count());
  face_->row_heights.resize(static_cast<size_t>(row_count()), state().design.row_height);
  face_->forget_picture();
}

void GridControl::set_column_count(int n) {
  if (GridWidget* v = built_view()) return v->set_column_count(n);
  const int old = column_count();
  model_->resize(row_count(), n);
  face_->column_widths.resize(static_cast<size_t>(column_count()));
  for (int c = old; c < column_count(); ++c)
    face_->column_widths[static_cast<size_t>(c)] = design_width(state().design, c);
  face_->forget_picture();
}

void GridControl::reset_to_design() {
  if (GridWidget* v = built_view()) return v->reset_to_design();
  GridState& st = state();
  model_->resize(0, 0);
  face_->row_heights.clear();
  face_->column_widths.clear();
  st.fixed_rows = st.design.fixed_rows;
  st.header_colour = st.design.header_colour;
  set_row_count(st.design.rows);
  set_column_count(st.design.columns);
}

int GridControl::get_int(Prop p) const {
  switch (p) {
    case Prop::header_colour: return header_ >= 0 ? header_ : 0;
    case Prop::row_count: return row_count();
    case Prop::column_count: return column_count();
    case Prop::fixed_rows: return state().fixed_rows;
    case Prop::client_width: {
      GridWidget* g = grid();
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
    // A stand-in has no current cell and nothing selected: setting either
    // builds the real view.
    case Prop::cursor_row: return built_view() ? built_view()->currentIndex().row() : -1;
    case Prop::first_selected_row: {
      const GridWidget* g = built_view();
      if (!g) return -1;
      int first = -1;
      for (const QItemSelectionRange& range : g->selectionModel()->selection())
        if (first < 0 || range.top() < first) first = range.top();
      return first >= 0 ? first : g->currentIndex().row();
    }
    default: return Control::get_int(p);
  }
}

void GridControl::set_int(Prop p, int v) {
  switch (p) {
    case Prop::header_colour:
      header_ = v;
      apply_colours();
      return;
    case Prop::row_count: set_row_count(v); return;
    case Prop::column_count: set_column_count(v); return;
    case Prop::fixed_rows:
      state().fixed_rows = std::max(0, v);
      model_->restyled();
      return;
    case Prop::cursor_row:
      if (v >= -1 && v < row_count()) {
        GridWidget* g = grid();
        g->set_current_cell(v, v < 0 ? -1 : std::max(0, g->currentIndex().column()));
      }
      return;
    default: Control::set_int(p, v);
  }
}

void GridControl::apply_colours() {
  const QWidget* w = widget();
  const QPalette before = w ? w->palette() : QPalette();
  const int header_before = state().header_colour;
  Control::apply_colours();
  state().header_colour = header_;
  // The cells take their colours from these: drawn again when one changed.
  if (!w || header_ != header_before || w->palette() != before) model_->restyled();
}

void GridControl::reset() {
  reset_to_design();
  const GridDesign& d = state().design;
  if (d.back_colour >= 0) back = d.back_colour;
  if (d.text_colour >= 0) fore = d.text_colour;
  header_ = d.header_colour;
  apply_colours();
}

void GridControl::keep_colours() {
  GridDesign& d = state().design;
  d.back_colour = back;
  d.text_colour = fore;
  d.header_colour = header_;
}

std::optional<Text> GridControl::caption(bool strict) const {
  const GridWidget* g = built_view();
  const QModelIndex current = g ? g->currentIndex() : QModelIndex();
  return current.isValid() ? text_out(cells().text(current.row(), current.column()), strict) : Text();
}

void GridControl::copy_own(const Control& tmpl) {
  const auto& t = static_cast<const GridControl&>(tmpl);
  header_ = t.header_;
  GridState& st = state();
  st.design = t.state().design;
  st.fixed_rows = t.state().fixed_rows;
  st.header_colour = t.state().header_colour;
  model_->copy_texts(t.cells());
  if (!built_view()) {
    face_->row_heights.resize(static_cast<size_t>(row_count()));
    face_->column_widths.resize(static_cast<size_t>(column_count()));
  }
  for (int row = 0; row < t.row_count(); ++row) set_row_height(row, t.row_height(row));
  for (int col = 0; col < t.column_count(); ++col) set_column_width(col, t.column_width(col));
  model_->restyled();
}

// --- the Forms calls of grids ------------------------------------------------------

Text Forms::grid_cell(ComponentRef r, int row, int column) const {
  const auto* c = control_as<GridControl>(r);
  if (!c) return {};
  if (!c->holds_cell(row, column)) return {};
  const QString shown = c->cells().text(row, column);
  if (std::optional<Text> t = try_from_qstring(shown)) return *t;
  // Bytes given that do not all decode, while what is shown of them stands.
  const Text loose = from_qstring(shown);
  return d_->kept_cells.bytes_if_unchanged(r, {row, column}, loose).value_or(loose);
}

std::optional<Text> Forms::try_grid_cell(ComponentRef r, int row, int column) const {
  const auto* c = control_as<GridControl>(r);
  if (!c || !c->holds_cell(row, column)) return Text();
  const QString shown = c->cells().text(row, column);
  if (std::optional<Text> t = try_from_qstring(shown)) return t;
  // Bytes given that do not all decode, while what is shown of them stands.
  return d_->kept_cells.bytes_if_unchanged(r, {row, column}, from_qstring(shown));
}

std::string Forms::unstorable_character_in_cell(ComponentRef r, int row, int column) const {
  const auto* c = control_as<GridControl>(r);
  if (!c || !c->holds_cell(row, column)) return {};
  return platform::unstorable_character(c->cells().text(row, column));
}

bool Forms::set_grid_cell(ComponentRef r, int row, int column, const Text& text) {
  auto* c = control_as<GridControl>(r);
  if (!c) return false;
  if (!c->holds_cell(row, column)) return false;
  // Bytes that do not all decode are shown as far as they do and kept.
  const std::optional<QString> decoded = try_to_qstring(text);
  const QString q = decoded ? *decoded : to_qstring(text);
  WriteGuard guard(host());
  c->cells().set_text(row, column, q);
  if (decoded) d_->kept_cells.drop(r, {row, column});
  else d_->kept_cells.keep(r, {row, column}, text, from_qstring(c->cells().text(row, column)));
  return true;
}

int Forms::grid_row_height(ComponentRef r, int row) const {
  const auto* c = control_as<GridControl>(r);
  if (!c || row < 0 || row >= c->row_count()) return 0;
  return c->row_height(row);
}

int Forms::grid_column_width(ComponentRef r, int column) const {
  const auto* c = control_as<GridControl>(r);
  if (!c || column < 0 || column >= c->column_count()) return 0;
  return c->column_width(column);
}

void Forms::set_grid_row_height(ComponentRef r, int row, int height) {
  auto* c = control_as<GridControl>(r);
  if (!c) return;
  if (row < -1 || row >= c->row_count()) return;
  height = std::max(1, height);
  if (row < 0) {
    c->state().design.row_height = height;
    for (int i = 0; i < c->row_count(); ++i) c->set_row_height(i, height);
  } else {
    c->set_row_height(row, height);
  }
}

void Forms::set_grid_column_width(ComponentRef r, int column, int width) {
  auto* c = control_as<GridControl>(r);
  if (!c) return;
  if (column < -1 || column >= c->column_count()) return;
  width = std::max(1, width);
  if (column < 0) {
    GridDesign& d = c->state().design;
    d.column_width = width;
    d.column_widths.clear();
    for (int i = 0; i < c->column_count(); ++i) c->set_column_width(i, width);
  } else {
    c->set_column_width(column, width);
  }
}

void Forms::set_grid_design(ComponentRef r, const GridDesign& design) {
  auto* c = control_as<GridControl>(r);
  if (!c) return;
  GridDesign& d = c->state().design;
  d = design;
  d.rows = std::max(0, design.rows);
  d.columns = std::max(0, design.columns);
  d.fixed_rows = std::max(0, design.fixed_rows);
  d.row_height = std::max(1, design.row_height);
  d.column_width = std::max(1, design.column_width);
  reset_grid(r);
}

void Forms::set_grid_cell_right_margin(ComponentRef r, int row, int column, int pixels) {
  auto* c = control_as<GridControl>(r);
  if (!c || !c->holds_cell(row, column)) return;
  GridState& st = c->state();
  if (st.right_margin(row, column) == std::max(0, pixels)) return;
  if (pixels > 0) st.right_margins[{row, column}] = pixels;
  else st.right_margins.erase({row, column});
  if (GridWidget* g = c->built_view()) g->viewport()->update();
}

std::optional<Forms::RowPlace> Forms::grid_row_place(ComponentRef r, int row) const {
  const auto* c = control_as<GridControl>(r);
  if (!c) return std::nullopt;
  const std::optional<QRect> place = c->row_place(row);
  if (!place) return std::nullopt;
  return RowPlace{place->left(), place->top(), place->width(), place->height()};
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
