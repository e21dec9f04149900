// Timers: not shown; raise the timer event every `period` milliseconds
// while the period is above 0.
#pragma once

#include <QTimer>

#include "platform/controls/control.h"

namespace corvane::platform {

class TimerControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  void release() override;

 protected:
  void copy_own(const Control& tmpl) override;

 private:
  void set_period(int ms);
  QPointer<QTimer> timer_;
  int period_ = 0;
};

}  // namespace corvane::platform
