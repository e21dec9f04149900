#include "platform/controls/edit_box.h"

#include <QKeyEvent>

namespace corvane::platform {

namespace {

// The widget keeps "\n"; the program sees CR LF.
QString from_crlf(QString s) {
  s.replace("\r\n", "\n");
  return s;
}
QString to_crlf(QString s) {
  s.replace("\r\n", "\n");
  s.replace("\n", "\r\n");
  return s;
}

}  // namespace

EditBoxWidget::EditBoxWidget(QWidget* parent) : Ctl<QPlainTextEdit>(parent) { set_multi_line(false); }

void EditBoxWidget::set_multi_line(bool on) {
  multi_ = on;
  setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void EditBoxWidget::keyPressEvent(QKeyEvent* e) {
  if (!multi_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    e->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void EditBoxControl::build(const BuildContext& ctx) {
  auto* e = new EditBoxWidget(ctx.parent);
  if (kind == ControlKind::rich_edit || (ctx.def && ctx.def->multi_line)) e->set_multi_line(true);
  if (ctx.def && ctx.def->read_only) e->setReadOnly(true);
  e->setPlainText(ctx.caption());
  QObject::connect(e, &QPlainTextEdit::textChanged, &host(), [ev = events()] {
    if (ev.user()) ev.raise(EventKind::text_changed);
  });
  set_widget(e);
}

int EditBoxControl::get_int(Prop p) const {
  switch (p) {
    case Prop::multi_line: return edit()->multi_line() ? 1 : 0;
    case Prop::read_only: return edit()->isReadOnly() ? 1 : 0;
    default: return Control::get_int(p);
  }
}

void EditBoxControl::set_int(Prop p, int v) {
  switch (p) {
    case Prop::multi_line: edit()->set_multi_line(v != 0); return;
    case Prop::read_only: edit()->setReadOnly(v != 0); return;
    default: Control::set_int(p, v);
  }
}

std::optional<Text> EditBoxControl::caption(bool strict) const {
  return text_out(to_crlf(edit()->toPlainText()), strict);
}

bool EditBoxControl::set_caption(const Text&, const QString& q) {
  // Through the document: the widget's own setPlainText formats every line
  // once more, which a page-long text (the compile monitor) feels.
  edit()->document()->setPlainText(from_crlf(q));
  return true;
}

void EditBoxControl::copy_own(const Control& tmpl) {
  const EditBoxWidget* src = static_cast<const EditBoxControl&>(tmpl).edit();
  edit()->set_multi_line(src->multi_line());
  edit()->setReadOnly(src->isReadOnly());
  edit()->setPlainText(src->toPlainText());
}

}  // namespace corvane::platform
