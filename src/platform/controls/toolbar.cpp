/*
 * Shows a row of tool buttons and reports clicks by index. The widget keeps buttons, states, tips
 * and pictures as lists matched by index; set_captions rebuilds the buttons, then calls
 * set_pictures, which ends in lay_out. Tips and pictures outlive a rebuild, but states do not.
 */
#include "platform/controls/toolbar.h"

#include <algorithm>

#include <QApplication>
#include <QToolButton>

#include "platform/qt_text.h"

namespace corvane::platform {

// A click on a button leaves the keyboard focus where it was, in the editor
// the user types in: the toolbar takes the click's focus itself, so that it
// does not pass to the window around it, and hands it straight back.
ToolbarWidget::ToolbarWidget(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::ClickFocus);
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // The old widget is null when focus arrives from outside the application; there is then
    // nothing to hand it back to.
    if (now == this && old) old->setFocus(Qt::OtherFocusReason);
  });
}

void ToolbarWidget::set_captions(const std::vector<QString>& captions) {
  for (auto* b : buttons) delete b;
  buttons.clear();
  // Keeps states as long as the buttons, so an index valid for one list is valid for the other.
  states.assign(captions.size(), 0);
  for (size_t i = 0; i < captions.size(); ++i) {
    auto* b = new Ctl<QToolButton>(this);
    b->setText(captions[i]);
    if (i < tips.size()) b->setToolTip(tips[i]);
    b->setAutoRaise(true);
    const int index = static_cast<int>(i);
    QObject::connect(b, &QToolButton::clicked, [this, index] {
      if (on_click) on_click(index);
    });
    buttons.push_back(b);
    // Qt leaves a child hidden when it is added to a parent that is already visible, so each
    // button is shown explicitly.
    b->show();
  }
  // Gives the new buttons the stored pictures and, through set_pictures, their positions.
  set_pictures(pictures);
}

void ToolbarWidget::set_pictures(const std::vector<QIcon>& list) {
  pictures = list;
  for (size_t i = 0; i < buttons.size(); ++i) {
    QToolButton* b = buttons[i];
    const bool shown = i < pictures.size() && !pictures[i].isNull();
    b->setIcon(shown ? pictures[i] : QIcon());
    // Uses the first size the icon offers, or 16 by 16 when it lists none.
    if (shown) b->setIconSize(pictures[i].availableSizes().value(0, QSize(16, 16)));
    b->setToolButtonStyle(shown ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
  }
  lay_out();
}

// The index must be in range; callers check it. The whole state is stored, but only the bit of
// value 4 affects the button: 6 disables it, 3 leaves it enabled.
void ToolbarWidget::set_state(size_t index, int state) {
  states[index] = state;
  buttons[index]->setEnabled((state & 4) == 0);
}

int ToolbarWidget::button_width(const QToolButton* b) { return std::max(b->sizeHint().width(), 24); }

void ToolbarWidget::lay_out() {
  int x = 0;
  for (auto* b : buttons) {
    // Buttons are packed from the left: widths of 24 and 60 put them at 0 and 24.
    b->setGeometry(x, 0, button_width(b), height());
    x += button_width(b);
  }
}

void ToolbarControl::build(const BuildContext& ctx) {
  auto* tb = new ToolbarWidget(ctx.parent);
  // Tips must be in place before set_captions, which reads them while creating the buttons.
  if (ctx.def)
    for (auto tip : ctx.def->tips) tb->tips.push_back(to_qstring(gb(tip)));
  tb->on_click = [ev = events()](int index) { ev.raise_index(EventKind::toolbar_clicked, index); };
  tb->set_captions(ctx.items());
  set_widget(tb);
}

int ToolbarControl::get_int(Prop p) const {
  if (p == Prop::item_count) return static_cast<int>(bar()->buttons.size());
  // The total width of the buttons, not of the widget. It uses the same button_width as lay_out,
  // so it matches where the last button ends.
  if (p == Prop::client_width) {
    int width = 0;
    for (const QToolButton* b : bar()->buttons) width += ToolbarWidget::button_width(b);
    return width;
  }
  return Control::get_int(p);
}

std::vector<Text> ToolbarControl::items() const {
  std::vector<Text> out;
  for (auto* b : bar()->buttons) out.push_back(from_qstring(b->text()));
  return out;
}

void ToolbarControl::set_items(const std::vector<Text>& list) {
  std::vector<QString> q;
  for (const auto& t : list) q.push_back(to_qstring(t));
  bar()->set_captions(q);
}

void ToolbarControl::set_item_pictures(std::vector<QIcon> pictures) { bar()->set_pictures(pictures); }

void ToolbarControl::copy_own(const Control& tmpl) {
  const ToolbarWidget* src = static_cast<const ToolbarControl&>(tmpl).bar();
  std::vector<QString> captions;
  for (auto* b : src->buttons) captions.push_back(b->text());
  bar()->tips = src->tips;
  bar()->pictures = src->pictures;
  // Tips and pictures are set before this call because it applies them to the new buttons. States
  // follow after it, since it resets them all to 0.
  bar()->set_captions(captions);
  for (size_t i = 0; i < src->states.size(); ++i) bar()->set_state(i, src->states[i]);
}

void Forms::set_toolbar_button_state(ComponentRef r, int index, int state) {
  auto* c = control_as<ToolbarControl>(r);
  if (!c || index < 0 || index >= static_cast<int>(c->bar()->buttons.size())) return;
  c->bar()->set_state(static_cast<size_t>(index), state);
}

int Forms::toolbar_button_state(ComponentRef r, int index) const {
  const auto* c = control_as<ToolbarControl>(r);
  if (!c || index < 0 || index >= static_cast<int>(c->bar()->states.size())) return 0;
  return c->bar()->states[static_cast<size_t>(index)];
}

}  // namespace corvane::platform
