// Toolbars: buttons side by side, numbered from 0, each with an optional
// tool tip; a click raises toolbar_clicked with the button's number.
#pragma once

#include <functional>

#include "platform/controls/control.h"

class QToolButton;

namespace corvane::platform {

class ToolbarWidget : public QWidget {
 public:
  explicit ToolbarWidget(QWidget* parent);
  std::vector<QToolButton*> buttons;
  std::vector<int> states;      // 4: disabled
  std::vector<QString> tips;    // tool tip of each button, by index ("" none)
  std::vector<QIcon> pictures;  // picture of each button, by index
  std::function<void(int)> on_click;
  // New buttons with these captions, every state 0.
  void set_captions(const std::vector<QString>& captions);
  // Button n shows pictures[n] alone; a null icon shows the caption.
  void set_pictures(const std::vector<QIcon>& pictures);
  void set_state(size_t index, int state);
  // The width a button takes: as wide as its caption or picture needs.
  static int button_width(const QToolButton* b);

 protected:
  void resizeEvent(QResizeEvent*) override { lay_out(); }
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }

 private:
  void lay_out();
};

class ToolbarControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  std::vector<Text> items() const override;
  void set_items(const std::vector<Text>& items) override;
  void set_item_pictures(std::vector<QIcon> pictures) override;
  ToolbarWidget* bar() const { return static_cast<ToolbarWidget*>(widget()); }

 protected:
  void copy_own(const Control& tmpl) override;
};

}  // namespace corvane::platform
