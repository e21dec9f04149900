/*
 * Raises a timer event at a fixed period through a QTimer parented to the window's frame. Build,
 * property writes and copying all go through set_period, which starts or stops the timer.
 */
#include "platform/controls/timer.h"

#include <algorithm>

#include "platform/controls/window_frame.h"

namespace corvane::platform {

void TimerControl::build(const BuildContext& ctx) {
  timer_ = new QTimer(ctx.frame);
  QObject::connect(timer_, &QTimer::timeout, &host(), [ev = events()] { ev.raise(EventKind::timer); });
  // A timer with a period in its definition runs from the window's creation.
  if (ctx.def) set_period(ctx.def->period);
}

void TimerControl::set_period(int ms) {
  // Negative periods count as 0, which stops the timer.
  period_ = std::max(0, ms);
  if (!timer_) return;
  // Starting a running timer begins its interval anew.
  if (period_ == 0) timer_->stop();
  else timer_->start(period_);
}

int TimerControl::get_int(Prop p) const { return p == Prop::period ? period_ : Control::get_int(p); }

void TimerControl::set_int(Prop p, int v) {
  if (p == Prop::period) set_period(v);
  else Control::set_int(p, v);
}

void TimerControl::copy_own(const Control& tmpl) { set_period(static_cast<const TimerControl&>(tmpl).period_); }

void TimerControl::release() {
  if (!timer_) return;
  timer_->stop();
  // Deferred deletion lets a timeout handler that led here finish first.
  timer_->deleteLater();
}

}  // namespace corvane::platform
