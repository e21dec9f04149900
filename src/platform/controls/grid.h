// Grids: a table of text cells, rows and columns from 0; the first
// `fixed_rows` rows are the header, not editable. A cell about to be edited
// raises cell_edit_start (the handler may refuse); the end of its editing,
// committed or not, raises cell_edit_end.
#pragma once

#include <functional>

#include <QTableWidget>

#include "platform/controls/control.h"

namespace corvane::platform {

class GridWidget : public Ctl<QTableWidget> {
 public:
  explicit GridWidget(QWidget* parent);
  GridDesign design;
  int fixed_rows = 1;
  int header_colour = -1;
  int edit_row = -1, edit_col = -1;
  std::function<bool(int, int)> on_edit_start;  // false refuses the edit
  std::function<void(int, int)> on_edit_end;

  // The cell's item, made on first use; nullptr outside the grid.
  QTableWidgetItem* cell(int row, int col);
  void restyle();
  void set_row_count(int n);
  void set_column_count(int n);
  // Back to the design: rows, columns, sizes and colours; every cell empty.
  void reset_to_design();

 private:
  void style_cell(int row, QTableWidgetItem* it);
};

class GridControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  void apply_colours() override;
  GridWidget* grid() const { return static_cast<GridWidget*>(widget()); }
  // Back to the design, colours included.
  void reset();
  // The widget outlives its window for a while (a pending edit may still
  // start from a timer): it raises no edit events any more.
  void release_with_window() override;
  // The present colours become the design's.
  void keep_colours();

 protected:
  std::optional<Text> caption(bool strict) const override;
  void copy_own(const Control& tmpl) override;

 private:
  int header_ = -1;
};

}  // namespace corvane::platform
