#include "platform/controls/window_frame.h"

#include <algorithm>

#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

namespace corvane::platform {

WindowFrame::WindowFrame(bool child, QWidget* parent) : QFrame(parent, child ? Qt::Widget : Qt::Window), child_(child) {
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

void WindowFrame::lay_out() {
  const int f = frame_px();
  int top = f + caption_height();
  if (menu_bar) {
    const int mh = menu_bar->sizeHint().height();
    menu_bar->setGeometry(f, top, width() - 2 * f, mh);
    top += mh;
  }
  client->setGeometry(f, top, std::max(0, width() - 2 * f), std::max(0, height() - top - f));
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

void WindowFrame::mousePressEvent(QMouseEvent* e) { e->accept(); }

}  // namespace corvane::platform
