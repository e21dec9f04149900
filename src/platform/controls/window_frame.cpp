/*
 * Works out where a window's parts lie and paints the caption of a child window. client_rect()
 * derives the client's place from the inset, the caption height and the menu bar, and lay_out()
 * gives that place to the widgets. Resizing, a child's new border style and a new menu bar each
 * lead back to lay_out(), while a new title only repaints.
 */
#include "platform/controls/window_frame.h"

#include <algorithm>

#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

namespace corvane::platform {

WindowFrame::WindowFrame(bool child, QWidget* parent) : QFrame(parent, child ? Qt::Widget : Qt::Window), child_(child) {
  // Made before set_border_style() runs, which for a child window lays out the client at once.
  client = new QWidget(this);
  client->setFocusPolicy(Qt::ClickFocus);
  if (child_) {
    setAutoFillBackground(true);
    set_border_style(1);
  }
}

void WindowFrame::set_border_style(int style) {
  border_style = style;
  if (child_) {
    if (style == 0) {
      setFrameStyle(QFrame::NoFrame);
    } else if (style == 1) {
      setFrameStyle(QFrame::Box | QFrame::Plain);
      setLineWidth(1);
    } else {
      setFrameStyle(QFrame::Panel | QFrame::Raised);
      setLineWidth(2);
    }
    lay_out();
  }
  update();
}

QRect WindowFrame::client_rect() const {
  const int f = frame_px();
  const int top = f + caption_height() + (menu_bar ? menu_bar->sizeHint().height() : 0);
  // A 200 by 100 child in style 1 without a menu bar gives 2, 22, 196, 76; a frame too small gives
  // size 0, not a negative one.
  return {f, top, std::max(0, width() - 2 * f), std::max(0, height() - top - f)};
}

void WindowFrame::lay_out() {
  const QRect inner = client_rect();
  if (menu_bar) {
    const int f = frame_px();
    menu_bar->setGeometry(f, f + caption_height(), width() - 2 * f, inner.top() - f - caption_height());
  }
  client->setGeometry(inner);
}

void WindowFrame::set_title(const QString& t) {
  title = t;
  if (!child_) setWindowTitle(t);
  update();
}

void WindowFrame::ensure_menu_bar() {
  if (menu_bar) return;
  menu_bar = new QMenuBar(this);
  menu_bar->show();
  lay_out();
}

void WindowFrame::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  lay_out();
}

void WindowFrame::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  if (!child_) return;
  QPainter p(this);
  const int f = frame_px();
  const QRect bar(f, f, width() - 2 * f, caption_height());
  p.fillRect(bar, palette().color(QPalette::Highlight));
  p.setPen(palette().color(QPalette::HighlightedText));
  p.drawText(bar.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
}

// Accepted, so that Qt does not pass the press on to the owner.
void WindowFrame::mousePressEvent(QMouseEvent* e) { e->accept(); }

}  // namespace corvane::platform
