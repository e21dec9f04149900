// Grids: a table of text cells, rows and columns from 0; the first
// `fixed_rows` rows are the header, not editable. A cell about to be edited
// raises cell_edit_start (the handler may refuse); the end of its editing,
// committed or not, raises cell_edit_end.
//
// A copy of a grid (a table on the design canvas) starts as a stand-in: a
// plain widget that keeps the cells, row heights and column widths and is
// painted by one shared, hidden table view set up like it, so that a page
// of many tables builds no table view, headers and scroll bars for each.
// The real table view is built inside the stand-in when it is really
// needed: the grid is to take the focus or typing (a double click), its
// rows or columns no longer fit (scroll bars), or the program asks what
// only a view knows (the current cell, the selection).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QAbstractTableModel>
#include <QTableView>

#include "platform/controls/control.h"

namespace corvane::platform {

class GridWidget;

// What a grid is besides its cells; kept with the cells so that the view
// and its stand-in share it.
struct GridState {
  GridDesign design;
  int fixed_rows = 1;
  int header_colour = -1;
  int edit_row = -1, edit_col = -1;
  std::function<bool(int, int)> on_edit_start;  // false refuses the edit
  std::function<void(int, int)> on_edit_end;
  QPointer<QWidget> shown_on;  // whose palette gives the header rows' button colour
  // Pixels kept free at the right end of a cell (row, column) for a control
  // laid over it.
  std::map<std::pair<int, int>, int> right_margins;
  int right_margin(int row, int column) const {
    const auto it = right_margins.find({row, column});
    return it == right_margins.end() ? 0 : it->second;
  }
};

// The cells of a grid, kept compactly: every cell's text in one buffer of
// UTF-16 units, a cell being its place and length there (an empty cell
// takes no text). A table of many cells costs a few bytes a cell beyond its
// text, not a toolkit item each. A changed cell's text goes to the end of
// the buffer; the buffer is packed again once most of it is out of use.
class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(QObject* parent);
  GridState state;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  QString text(int row, int column) const;
  void set_text(int row, int column, const QString& text);
  // New rows and columns are empty; cells outside the new size go.
  void resize(int rows, int columns);
  // Every cell empty.
  void clear_texts();
  // Every cell empty, as clear_texts, but a cell written again with the
  // text it had before the event loop turns is not drawn again: a refill
  // that shows much the same draws only what changed. The cells not
  // written again are emptied on the turn.
  void clear_texts_for_refill();
  // The colours and editability of every cell are to be asked again.
  void restyled();
  // The same size and texts as `other`.
  void copy_texts(const GridModel& other);

 private:
  struct Cell {
    uint32_t at = 0;
    uint32_t size = 0;
  };
  Cell& cell(int row, int column) { return cells_[static_cast<size_t>(row) * columns_ + column]; }
  const Cell& cell(int row, int column) const { return cells_[static_cast<size_t>(row) * columns_ + column]; }
  void pack();
  // The cell holds no text any more.
  void empty(Cell& c) {
    used_ -= c.size;
    c = Cell{};
  }
  // The cells a refill did not write again are emptied now.
  void settle_refill();
  bool stale(size_t i) const { return !stale_.empty() && stale_[i]; }
  // The cells laid out anew for a size, keeping those that stay.
  void relayout(int rows, int columns);

  int rows_ = 0, columns_ = 0;
  std::vector<Cell> cells_;
  std::u16string texts_;
  size_t used_ = 0;  // units of texts_ that some cell still uses
  // While a refill is open: per cell, whether it still shows the text it
  // had before (empty for the model, kept until the turn); none otherwise.
  std::vector<uint8_t> stale_;
};

class GridWidget : public Ctl<QTableView> {
 public:
  // Shows `model`, which outlives the view; a new model when none.
  GridWidget(QWidget* parent, GridModel* model = nullptr);
  GridState& state() { return model_->state; }

  GridModel& cells() { return *model_; }
  const GridModel& cells() const { return *model_; }
  int row_count() const { return model_->rowCount(); }
  int column_count() const { return model_->columnCount(); }
  // Whether (row, col) lies in the grid.
  bool holds_cell(int row, int col) const { return row >= 0 && col >= 0 && row < row_count() && col < column_count(); }
  void set_current_cell(int row, int col);
  void restyle();
  void set_row_count(int n);
  void set_column_count(int n);
  // Back to the design: rows, columns, sizes and colours; every cell empty.
  void reset_to_design();
  // Lays out the rows, columns and scroll bars now, not on the next turn.
  void lay_out_now();

 private:
  // Columns resized since the view was last told, with their widths then.
  void column_resized(int column, int old_width);
  void settle_column_widths();
  GridModel* model_;
  std::map<int, int> widths_before_;
};

// A grid's stand-in: the cells' model, the row heights and column widths,
// and the real view once it is built (which then fills it).
class GridFace : public StandIn {
 public:
  GridFace(QWidget* parent, GridModel* model);
  GridModel* model;
  std::vector<int> row_heights, column_widths;  // until the real view exists
  // True when every row and column fits inside the frame.
  bool fits() const;

 protected:
  QImage draw_picture(const QRect& part) override;
};

class GridControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  void apply_colours() override;
  // The real view, built now if the grid is still a stand-in.
  GridWidget* grid() const;
  // Where row `row` lies in the grid's parent while all of it shows.
  std::optional<QRect> row_place(int row) const;
  // The real view, or nullptr while the grid is a stand-in.
  GridWidget* built_view() const { return static_cast<GridWidget*>(face_ ? face_->real.data() : widget()); }
  GridModel& cells() const { return *model_; }
  GridState& state() const { return model_->state; }
  int row_count() const { return model_->rowCount(); }
  int column_count() const { return model_->columnCount(); }
  bool holds_cell(int row, int col) const { return row >= 0 && col >= 0 && row < row_count() && col < column_count(); }
  int row_height(int row) const;
  int column_width(int column) const;
  void set_row_height(int row, int height);
  void set_column_width(int column, int width);
  void set_row_count(int n);
  void set_column_count(int n);
  void reset_to_design();
  std::vector<QObject*> event_objects() const override;
  QWidget* focus_widget() const override { return grid(); }
  void release() override;
  // Back to the design, colours included.
  void reset();
  // The widget outlives its window for a while (a pending edit may still
  // start from a timer): it raises no edit events any more.
  void release_with_window() override;
  // The present colours become the design's.
  void keep_colours();
  bool pass_double_click(QObject* obj, QMouseEvent* e) override { return face_ && face_->pass_double_click(obj, e); }

 protected:
  std::optional<Text> caption(bool strict) const override;
  void copy_own(const Control& tmpl) override;

 private:
  // The stand-in needs its real view when its rows or columns overflow.
  void check_fit();
  int header_ = -1;
  GridModel* model_ = nullptr;
  GridFace* face_ = nullptr;  // nullptr: the widget is the real view
};

}  // namespace corvane::platform
