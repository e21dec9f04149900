// Menus: menu items (in the window's menu bar, in a pop-up menu or under
// another item, which then opens a sub-menu) and pop-up menus. Choosing an
// item raises its menu_item event with the item's control number.
#pragma once

#include <QAction>
#include <QMenu>

#include "platform/controls/control.h"

namespace corvane::platform {

class MenuItemControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  QMenu* submenu(WindowFrame* frame) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  void release() override;
  QAction* action() const { return action_.data(); }

 protected:
  std::optional<Text> caption(bool strict) const override;
  bool set_caption(const Text& bytes, const QString& q) override;
  void copy_own(const Control& tmpl) override;

 private:
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;  // the sub-menu of the items placed under this one
};

class PopupMenuControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  QMenu* submenu(WindowFrame*) override { return menu_.data(); }
  void release() override;

 private:
  QPointer<QMenu> menu_;
};

}  // namespace corvane::platform
