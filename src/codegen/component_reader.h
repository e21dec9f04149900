// The live state of the design components and of the page, as the code
// writers read it. The handler side fills it from the controls through the
// platform; tests fill it directly. Every text is GB2312.
//
// The writers read nothing else of the controls: the design model, the event
// marks and the page attribute texts come from the program state, and the
// page mode is passed as an argument.
#pragma once

#include "common/text.h"
#include "model/kinds.h"

namespace corvane {

class ComponentReader {
 public:
  virtual ~ComponentReader() = default;

  // Properties every design component has.
  virtual Text tag(ComponentRef c) const = 0;    // its number as text ("3")
  virtual int handle(ComponentRef c) const = 0;  // its window handle
  virtual int left(ComponentRef c) const = 0;
  virtual int top(ComponentRef c) const = 0;
  virtual int width(ComponentRef c) const = 0;
  virtual int height(ComponentRef c) const = 0;
  virtual bool visible(ComponentRef c) const = 0;

  // The caption of a label, button, radio button or check box.
  virtual Text caption(ComponentRef c) const = 0;
  // The checked state of a radio button or check box.
  virtual bool checked(ComponentRef c) const = 0;
  // The whole text of an edit box or text box, lines ended by CR LF.
  virtual Text text(ComponentRef c) const = 0;

  // Tables: row and column count, the text of a cell (row and column from
  // 0), and the height and width in pixels of a cell (the sum over the rows
  // or columns it spans when cells are merged).
  virtual int row_count(ComponentRef c) const = 0;
  virtual int column_count(ComponentRef c) const = 0;
  virtual Text cell_text(ComponentRef c, int row, int column) const = 0;
  virtual int cell_height(ComponentRef c, int row, int column) const = 0;
  virtual int cell_width(ComponentRef c, int row, int column) const = 0;

  // The page title: the designer window's caption.
  virtual Text page_title() const = 0;
};

}  // namespace corvane
