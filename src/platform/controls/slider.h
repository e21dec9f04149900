// Scroll bars and sliders: a position between a minimum and a maximum.
#pragma once

#include "platform/controls/control.h"

class QAbstractSlider;

namespace corvane::platform {

// A user's move raises scroll_changed (scroll bars) or slider_moved
// (sliders) with the new position.
class SliderControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;

 protected:
  void copy_own(const Control& tmpl) override;

 private:
  QAbstractSlider* slider() const;
};

}  // namespace corvane::platform
