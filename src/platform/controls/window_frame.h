// The window's own frame: a top-level window, or a child window inside its
// owner with its own caption bar and border. Controls live in `client`,
// below the menu bar when the window has one.
#pragma once

#include <QFrame>

class QMenuBar;

namespace corvane::platform {

class WindowFrame : public QFrame {
 public:
  WindowFrame(bool child, QWidget* parent);
  QWidget* client = nullptr;
  QMenuBar* menu_bar = nullptr;
  QString title;
  int border_style = 1;

  // Child windows draw their own frame: 0 none, 1 a single line, 2 and
  // above a raised sizing border. Every style but 0 keeps the client area at
  // the same place in the window: offsets measured in one style map the
  // mouse onto the client area exactly in the others.
  static constexpr int kBorderInset = 2;
  void set_border_style(int style);
  int caption_height() const { return child_ && border_style != 0 ? 20 : 0; }
  int frame_px() const { return child_ && border_style != 0 ? kBorderInset : 0; }
  // Where the client lies in the frame at its present size, also while a
  // hidden window has not laid itself out yet.
  QRect client_rect() const;
  void lay_out();
  void set_title(const QString& t);
  void ensure_menu_bar();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  bool child_;
};

}  // namespace corvane::platform
