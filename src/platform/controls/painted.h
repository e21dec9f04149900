// Labels, picture boxes, drawing panels, hyperlinks, splitter bars and
// colour pickers: widgets painted by hand (colour, picture, border, caption).
#pragma once

#include <functional>
#include <optional>

#include <QImage>

#include "platform/controls/control.h"

namespace corvane::platform {

class PaintedWidget : public QWidget {
 public:
  enum class Role { label, picture, panel, hyperlink, splitter, colour_picker };
  PaintedWidget(Role role, QWidget* parent);
  Role role() const { return role_; }
  QString caption;
  QImage picture;
  int border = 0;
  bool centred = false;    // labels: the caption centred
  bool stretched = false;  // the picture fills the widget (a design's picture box, as the page shows it)
  int swatch = 0xFFFFFF;   // colour pickers
  std::function<void()> on_click;
  std::function<void(int)> on_split;  // splitter bars: the new left or top
  // Draws the rubber band at `rect` (none: erases it) at once, repainting
  // only the outlines of the old and the new band; it stays until the next
  // redraw.
  void set_focus_rect(std::optional<QRect> rect);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  void wheelEvent(QWheelEvent* e) override { e->accept(); }

 private:
  Role role_;
  std::optional<QRect> focus_rect_;
  bool dragging_ = false;
  QPoint grab_;
};

// Forgets the rubber bands of `root` and of the painted widgets inside it.
void clear_focus_rects(QWidget* root);

// Labels, picture boxes, drawing panels and splitter bars.
class PaintedControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  // A drawing panel's colour is its own background only: the controls
  // placed on it (the design components on the canvas) keep the
  // application's colours of fields and faces, as a page's elements keep
  // theirs on any page colour.
  void apply_colours() override;
  PaintedWidget* painted() const { return static_cast<PaintedWidget*>(widget()); }

 protected:
  // Makes the widget in its role; the kinds below add their behaviour.
  PaintedWidget* make(const BuildContext& ctx, PaintedWidget::Role role);
  std::optional<Text> caption(bool strict) const override;
  bool set_caption(const Text& bytes, const QString& q) override;
  void copy_own(const Control& tmpl) override;
};

// A hyperlink box: a click raises clicked, then opens its address.
class HyperlinkControl : public PaintedControl {
 public:
  void build(const BuildContext& ctx) override;
  std::optional<Text> text(Prop p, bool strict) const override;
  bool set_text(Prop p, const Text& bytes, const QString& q) override;
  const Text& address() const { return address_; }

 protected:
  void copy_own(const Control& tmpl) override;

 private:
  Text address_;
};

// A colour picker: a swatch of its colour; a click asks for a new one.
class ColourPickerControl : public PaintedControl {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  void apply_colours() override;

 protected:
  void copy_own(const Control& tmpl) override;

 private:
  int colour_ = 0xFFFFFF;
};

}  // namespace corvane::platform
