// Push buttons, check boxes, radio buttons and group boxes: Qt widgets with
// a caption.
#pragma once

#include "platform/controls/control.h"

class QAbstractButton;
class QGroupBox;

namespace corvane::platform {

// Buttons, check boxes and radio buttons: a click raises clicked.
class ButtonControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;

 protected:
  std::optional<Text> caption(bool strict) const override;
  bool set_caption(const Text& bytes, const QString& q) override;
  void copy_own(const Control& tmpl) override;

 private:
  QAbstractButton* button() const;
};

class GroupBoxControl : public Control {
 public:
  void build(const BuildContext& ctx) override;

 protected:
  std::optional<Text> caption(bool strict) const override;
  bool set_caption(const Text& bytes, const QString& q) override;
  void copy_own(const Control& tmpl) override;

 private:
  QGroupBox* box() const;
};

}  // namespace corvane::platform
