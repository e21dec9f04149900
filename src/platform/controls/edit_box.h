// Edit boxes and rich edit boxes: one widget for single-line and multi-line
// text, switchable.
#pragma once

#include <QPlainTextEdit>

#include "platform/controls/control.h"

namespace corvane::platform {

class EditBoxWidget : public Ctl<QPlainTextEdit> {
 public:
  explicit EditBoxWidget(QWidget* parent);
  void set_multi_line(bool on);
  bool multi_line() const { return multi_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool multi_ = false;
};

class EditBoxControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;

 protected:
  std::optional<Text> caption(bool strict) const override;
  bool set_caption(const Text& bytes, const QString& q) override;
  void copy_own(const Control& tmpl) override;

 private:
  EditBoxWidget* edit() const { return static_cast<EditBoxWidget*>(widget()); }
};

}  // namespace corvane::platform
