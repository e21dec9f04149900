// File dialog holders: not shown; keep the title, filter and file name of
// an open or save dialog that Forms::run_file_dialog runs.
#pragma once

#include "platform/controls/control.h"

namespace corvane::platform {

class FileDialogControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  std::optional<Text> text(Prop p, bool strict) const override;
  bool set_text(Prop p, const Text& bytes, const QString& q) override;

  Text title, file_name, filter;  // filter: "desc|*.a|desc|*.b"

 protected:
  void copy_own(const Control& tmpl) override;
};

}  // namespace corvane::platform
