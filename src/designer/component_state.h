// The live state of the design components and of the page, read from the
// designer window's controls for the code writers.
#pragma once

#include "codegen/component_reader.h"
#include "platform/forms.h"

namespace corvane::designer {

// Reads each design component's properties through the forms runtime at the
// moment the writers ask; keeps nothing. The page title is the designer
// window's caption.
class FormsComponentReader final : public ComponentReader {
 public:
  explicit FormsComponentReader(const platform::Forms& forms) : forms_(forms) {}

  Text tag(ComponentRef c) const override;
  int handle(ComponentRef c) const override;
  int left(ComponentRef c) const override;
  int top(ComponentRef c) const override;
  int width(ComponentRef c) const override;
  int height(ComponentRef c) const override;
  bool visible(ComponentRef c) const override;
  Text caption(ComponentRef c) const override;
  bool checked(ComponentRef c) const override;
  Text text(ComponentRef c) const override;
  int row_count(ComponentRef c) const override;
  int column_count(ComponentRef c) const override;
  Text cell_text(ComponentRef c, int row, int column) const override;
  int cell_height(ComponentRef c, int row, int column) const override;
  int cell_width(ComponentRef c, int row, int column) const override;
  Text page_title() const override;

 private:
  const platform::Forms& forms_;
};

}  // namespace corvane::designer
