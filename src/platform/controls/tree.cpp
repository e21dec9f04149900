#include "platform/controls/tree.h"

#include <algorithm>

#include "platform/qt_text.h"

namespace corvane::platform {

int TreeWidget::index_of(const QTreeWidgetItem* it) const {
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == it) return static_cast<int>(i);
  return -1;
}

void TreeWidget::build(const std::vector<TreeItemDef>& items) {
  clear();
  order.clear();
  parents.clear();
  levels.clear();
  defs = items;
  std::vector<int> open;  // the last item seen at each level
  for (size_t i = 0; i < items.size(); ++i) {
    const TreeItemDef& d = items[i];
    const int level = std::max(1, d.level);
    while (static_cast<int>(open.size()) >= level) open.pop_back();
    const int parent = open.empty() ? -1 : open.back();
    auto* it = parent < 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(order[static_cast<size_t>(parent)]);
    it->setText(0, to_qstring(d.text));
    if (d.bold) {
      QFont f = it->font(0);
      f.setBold(true);
      it->setFont(0, f);
    }
    order.push_back(it);
    parents.push_back(parent);
    levels.push_back(parent < 0 ? 1 : levels[static_cast<size_t>(parent)] + 1);
    open.push_back(static_cast<int>(i));
  }
  for (size_t i = 0; i < items.size(); ++i) order[i]->setExpanded(items[i].expanded);
}

void TreeControl::build(const BuildContext& ctx) {
  auto* t = new TreeWidget(ctx.parent);
  std::vector<TreeItemDef> defs;
  if (ctx.def)
    for (auto it : ctx.def->items) defs.push_back({gb(it), 1});
  t->build(defs);
  QObject::connect(t, &QTreeWidget::currentItemChanged, &host(), [ev = events(), t] {
    if (ev.user()) ev.raise_index(EventKind::tree_selection_changed, t->index_of(t->currentItem()));
  });
  set_widget(t);
}

int TreeControl::get_int(Prop p) const {
  switch (p) {
    case Prop::item_count: return static_cast<int>(tree()->order.size());
    case Prop::current_item: return tree()->index_of(tree()->currentItem());
    default: return Control::get_int(p);
  }
}

void TreeControl::set_int(Prop p, int v) {
  if (p != Prop::current_item) return Control::set_int(p, v);
  if (v >= -1 && v < static_cast<int>(tree()->order.size()))
    tree()->setCurrentItem(v < 0 ? nullptr : tree()->order[static_cast<size_t>(v)]);
}

std::vector<Text> TreeControl::items() const {
  std::vector<Text> out;
  for (auto* it : tree()->order) out.push_back(from_qstring(it->text(0)));
  return out;
}

int TreeControl::add_item(const Text& text, int) {
  auto defs = tree()->defs;
  defs.push_back({text, 1});
  tree()->build(defs);
  return static_cast<int>(defs.size()) - 1;
}

void TreeControl::clear_items() { tree()->build({}); }

std::optional<Text> TreeControl::caption(bool strict) const {
  const QTreeWidgetItem* current = tree()->currentItem();
  return current ? text_out(current->text(0), strict) : Text();
}

void TreeControl::copy_own(const Control& tmpl) { tree()->build(static_cast<const TreeControl&>(tmpl).tree()->defs); }

void Forms::set_tree_items(ComponentRef r, const std::vector<TreeItemDef>& items) {
  auto* c = control_as<TreeControl>(r);
  if (!c) return;
  WriteGuard guard(host());
  c->tree()->build(items);
}

int Forms::tree_parent(ComponentRef r, int item) const {
  const auto* c = control_as<TreeControl>(r);
  if (!c || item < 0 || item >= static_cast<int>(c->tree()->parents.size())) return -1;
  return c->tree()->parents[static_cast<size_t>(item)];
}

int Forms::tree_level(ComponentRef r, int item) const {
  const auto* c = control_as<TreeControl>(r);
  if (!c || item < 0 || item >= static_cast<int>(c->tree()->levels.size())) return 0;
  return c->tree()->levels[static_cast<size_t>(item)];
}

}  // namespace corvane::platform
