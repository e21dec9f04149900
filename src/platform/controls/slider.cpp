/*
 * Wraps Qt's sliders and scroll bars behind one set of integer properties. The build step picks
 * the concrete widget from the control's kind, and everything after it works through the common
 * base QAbstractSlider. Value changes go out as events only while ev.user() holds.
 */
#include "platform/controls/slider.h"

#include <QScrollBar>
#include <QSlider>

namespace corvane::platform {

void SliderControl::build(const BuildContext& ctx) {
  QAbstractSlider* s = nullptr;
  EventKind moved = EventKind::slider_moved;
  if (kind == ControlKind::slider) {
    s = new Ctl<QSlider>(Qt::Horizontal, ctx.parent);
  } else {
    s = new Ctl<QScrollBar>(kind == ControlKind::hscroll ? Qt::Horizontal : Qt::Vertical, ctx.parent);
    // Qt's own default maximum is 99, so the range is set explicitly to let a scroll bar reach
    // 100.
    s->setRange(0, 100);
    moved = EventKind::scroll_changed;
  }
  QObject::connect(s, &QAbstractSlider::valueChanged, &host(), [ev = events(), moved](int v) {
    if (ev.user()) ev.raise_index(moved, v);
  });
  set_widget(s);
}

QAbstractSlider* SliderControl::slider() const { return static_cast<QAbstractSlider*>(widget()); }

int SliderControl::get_int(Prop p) const {
  switch (p) {
    case Prop::position: return slider()->value();
    case Prop::minimum: return slider()->minimum();
    case Prop::maximum: return slider()->maximum();
    case Prop::page_step: return slider()->pageStep();
    default: return Control::get_int(p);
  }
}

void SliderControl::set_int(Prop p, int v) {
  switch (p) {
    // Qt clamps the value to the current range, so a position beyond the maximum is only reached
    // if the maximum is raised first.
    case Prop::position: slider()->setValue(v); return;
    case Prop::minimum: slider()->setMinimum(v); return;
    case Prop::maximum: slider()->setMaximum(v); return;
    case Prop::page_step: slider()->setPageStep(v); return;
    default: Control::set_int(p, v);
  }
}

void SliderControl::copy_own(const Control& tmpl) {
  const QAbstractSlider* src = static_cast<const SliderControl&>(tmpl).slider();
  // The range has to come before the value. With a template at 300 in 0 to 500, setting the value
  // first on a new scroll bar would clamp it to 100.
  slider()->setRange(src->minimum(), src->maximum());
  slider()->setPageStep(src->pageStep());
  slider()->setValue(src->value());
}

}  // namespace corvane::platform
