/*
 * Builds a Qt widget for each control and answers for its caption and, on buttons, its checked
 * state. Other properties pass on to Control. build() has to run first, since the accessors cast
 * the stored widget back to its Qt type without a null check. A copy is built with an empty
 * caption, which copy_own() then fills in from the template.
 */
#include "platform/controls/button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/controls/face_style.h"

namespace corvane::platform {

namespace {

// Qt reads "&" in a button's text as a shortcut mark; a caption shows as
// written, so its "&" goes to the widget doubled and comes back single.
QString shown_as_written(QString caption) { return caption.replace('&', QStringLiteral("&&")); }
// "A&B" is held as "A&&B" and reads back as "A&B".
QString as_written(QString shown) { return shown.replace(QStringLiteral("&&"), QStringLiteral("&")); }

}  // namespace

void ButtonControl::build(const BuildContext& ctx) {
  QAbstractButton* b = nullptr;
  const QString caption = shown_as_written(ctx.caption());
  if (kind == ControlKind::check_box) {
    b = new Ctl<QCheckBox>(caption, ctx.parent);
  } else if (kind == ControlKind::radio_button) {
    b = new Ctl<QRadioButton>(caption, ctx.parent);
  } else {
    auto* push = new Ctl<QPushButton>(caption, ctx.parent);
    // Inside a QDialog, Enter would otherwise press a focused push button.
    push->setAutoDefault(false);
    // A design component may be made any size.
    if (!ctx.def) push->setStyle(bounded_face_style());
    b = push;
  }
  // clicked comes from the user's clicks, not from setChecked(), so writing the checked property
  // raises no event.
  QObject::connect(b, &QAbstractButton::clicked, &host(), [ev = events()] { ev.raise(EventKind::clicked); });
  set_widget(b);
}

QAbstractButton* ButtonControl::button() const { return static_cast<QAbstractButton*>(widget()); }

int ButtonControl::get_int(Prop p) const {
  if (p == Prop::checked) return button()->isChecked() ? 1 : 0;
  return Control::get_int(p);
}

void ButtonControl::set_int(Prop p, int v) {
  // A push button is not checkable by default, so this leaves it reading 0; checking a radio
  // button unchecks its siblings under the same parent.
  if (p == Prop::checked) button()->setChecked(v != 0);
  else Control::set_int(p, v);
}

std::optional<Text> ButtonControl::caption(bool strict) const { return text_out(as_written(button()->text()), strict); }

bool ButtonControl::set_caption(const Text&, const QString& q) {
  button()->setText(shown_as_written(q));
  return true;
}

void ButtonControl::copy_own(const Control& tmpl) {
  const QAbstractButton* src = static_cast<const ButtonControl&>(tmpl).button();
  // The template's text already has its "&" doubled; set_caption() would double it again.
  button()->setText(src->text());
  button()->setChecked(src->isChecked());
}

void GroupBoxControl::build(const BuildContext& ctx) { set_widget(new Ctl<QGroupBox>(ctx.caption(), ctx.parent)); }

QGroupBox* GroupBoxControl::box() const { return static_cast<QGroupBox*>(widget()); }

std::optional<Text> GroupBoxControl::caption(bool strict) const { return text_out(box()->title(), strict); }

bool GroupBoxControl::set_caption(const Text&, const QString& q) {
  box()->setTitle(q);
  return true;
}

void GroupBoxControl::copy_own(const Control& tmpl) {
  box()->setTitle(static_cast<const GroupBoxControl&>(tmpl).box()->title());
}

}  // namespace corvane::platform
