/*
 * Menu items live as QAction objects in the window's menu bar or in another control's QMenu, and a
 * sub-menu is made when a first child asks its parent for one. A triggered item raises its
 * menu_item event straight from the action. A pop-up menu is instead copied into a plain tree of
 * visible items, handed to the services to show, and the path of indices that comes back is walked
 * down the same tree to the chosen control. Both ways send the item's control number as the
 * event's index.
 */
#include "platform/controls/menu.h"

#include <QMenuBar>

#include "platform/controls/window_frame.h"
#include "platform/qt_text.h"
#include "platform/services.h"

namespace corvane::platform {

void MenuItemControl::build(const BuildContext& ctx) {
  WindowFrame* frame = ctx.frame;
  QMenu* host_menu = ctx.container ? ctx.container->submenu(frame) : nullptr;
  if (!ctx.container) frame->ensure_menu_bar();
  const QString text = ctx.caption();
  // A caption of "-" makes a separator, whose action carries no text.
  auto* act = new QAction(text == "-" ? QString() : text, frame);
  if (text == "-") act->setSeparator(true);
  // An item placed in a control that holds no menu joins nothing.
  if (host_menu) host_menu->addAction(act);
  else if (!ctx.container) frame->menu_bar->addAction(act);
  action_ = act;
  // The handler looks its control up when it runs and holds no pointer to it, so an item that is
  // gone by then raises nothing.
  QObject::connect(act, &QAction::triggered, &host(), [ev = events()] {
    auto* item = static_cast<MenuItemControl*>(ev.control());
    // An item that opens a sub-menu is not chosen itself.
    if (!item || (item->action_ && item->action_->menu())) return;
    ev.raise_index(EventKind::menu_item, ev.ref.control);
  });
  if (ctx.def) {
    act->setVisible(ctx.def->visible);
    act->setEnabled(!ctx.def->disabled);
  }
}

// Makes the sub-menu on first need. With a null frame it only reports one that exists, which is
// how popup_menu asks without creating anything.
QMenu* MenuItemControl::submenu(WindowFrame* frame) {
  if (!menu_ && action_ && frame) {
    menu_ = new QMenu(action_->text(), frame);
    action_->setMenu(menu_);
  }
  return menu_.data();
}

int MenuItemControl::get_int(Prop p) const {
  if (!action_) return Control::get_int(p);
  switch (p) {
    case Prop::visible: return action_->isVisible() ? 1 : 0;
    case Prop::disabled: return action_->isEnabled() ? 0 : 1;
    case Prop::checked: return action_->isChecked() ? 1 : 0;
    default: return Control::get_int(p);
  }
}

void MenuItemControl::set_int(Prop p, int v) {
  Control::set_int(p, v);
  if (!action_) return;
  switch (p) {
    case Prop::visible: action_->setVisible(v != 0); break;
    case Prop::disabled: action_->setEnabled(v == 0); break;
    case Prop::checked:
      // Qt shows a check mark only on a checkable action, so the first set makes it checkable,
      // even when the value is 0.
      action_->setCheckable(true);
      action_->setChecked(v != 0);
      break;
    default: break;
  }
}

std::optional<Text> MenuItemControl::caption(bool strict) const {
  return action_ ? text_out(action_->text(), strict) : Text();
}

bool MenuItemControl::set_caption(const Text&, const QString& q) {
  if (!action_) return false;
  action_->setText(q);
  if (menu_) menu_->setTitle(q);
  return true;
}

void MenuItemControl::copy_own(const Control& tmpl) {
  const QAction* src = static_cast<const MenuItemControl&>(tmpl).action();
  if (!src || !action_) return;
  action_->setText(src->text());
  action_->setCheckable(src->isCheckable());
  action_->setChecked(src->isChecked());
  action_->setEnabled(src->isEnabled());
  action_->setVisible(src->isVisible());
}

void MenuItemControl::release() {
  // deleteLater waits for the event loop, so an item released from its own triggered handler is
  // not destroyed in the middle of the signal.
  if (action_) action_->deleteLater();
  if (menu_) menu_->deleteLater();
}

void PopupMenuControl::build(const BuildContext& ctx) { menu_ = new QMenu(ctx.frame); }

void PopupMenuControl::release() {
  if (menu_) menu_->deleteLater();
}

QAction* Forms::menu_action(ComponentRef r) const {
  const auto* item = control_as<MenuItemControl>(r);
  return item ? item->action() : nullptr;
}

namespace {

// The visible items under `menu` as a pop-up menu shows them, each with the
// items under it, and beside them their controls.
struct MenuTree {
  // The three vectors run in step: one index means the same item in each.
  std::vector<MenuItem> items;
  std::vector<ComponentRef> refs;
  std::vector<MenuTree> subs;
};

MenuTree menu_tree(ControlHost& host, ComponentRef menu) {
  MenuTree tree;
  // Hidden items are left out and separators kept, so indices count what is shown: with A, a
  // hidden B and C, C has index 1.
  for (Control* c : host.children(menu)) {
    const auto* item = control_cast<MenuItemControl>(c);
    if (!item || !item->action() || !item->action()->isVisible()) continue;
    MenuTree sub = item->action()->isSeparator() ? MenuTree{} : menu_tree(host, item->ref);
    // sub.items is copied here, before sub is moved from below.
    tree.items.push_back({item->action()->isSeparator() ? Text("-") : from_qstring(item->action()->text()),
                          item->action()->isEnabled(), sub.items});
    tree.refs.push_back(item->ref);
    tree.subs.push_back(std::move(sub));
  }
  return tree;
}

}  // namespace

void Forms::popup_menu(ComponentRef r) {
  Control* menu = control_of(r);
  if (!menu || !menu->submenu(nullptr)) return;
  const MenuTree tree = menu_tree(host(), r);
  const auto chosen = services_.popup_menu(tree.items);
  if (!chosen || !chosen_menu_item(tree.items, *chosen)) return;
  const MenuTree* level = &tree;
  ComponentRef item;
  // Each index picks an item and steps into its sub-tree: the path 2, 0 passes refs[2], enters
  // subs[2] and ends on refs[0] there. The loop checks no range itself, so it relies on the check
  // of the path above.
  for (int index : *chosen) {
    item = level->refs[static_cast<size_t>(index)];
    level = &level->subs[static_cast<size_t>(index)];
  }
  // The item may have gone or changed while the menu was open.
  const auto* ic = control_as<MenuItemControl>(item);
  if (!ic || !ic->action() || !ic->action()->isEnabled() || ic->action()->isSeparator()) return;
  EventArgs a;
  a.index = item.control;
  host().dispatch(item, EventKind::menu_item, a);
}

}  // namespace corvane::platform
