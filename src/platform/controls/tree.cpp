/*
 * Builds a tree from a flat list of definitions, in which each item's level decides its parent.
 * TreeWidget::build fills order, parents, levels and defs in step, so one index serves all four,
 * and that index is the item number used outside. Any change to the items goes through a full
 * rebuild. Pictures are kept apart from the definitions, which refer to them by index.
 */
#include "platform/controls/tree.h"

#include <algorithm>

#include "platform/qt_text.h"

namespace corvane::platform {

// Each item keeps its index in definition order as its data.
constexpr int kIndexRole = Qt::UserRole;

int TreeWidget::index_of(const QTreeWidgetItem* it) const {
  if (!it || it->treeWidget() != this) return -1;
  const int i = it->data(0, kIndexRole).toInt();
  // The stored index counts only if order holds this very item at that place; otherwise the answer
  // is -1.
  return i >= 0 && i < static_cast<int>(order.size()) && order[static_cast<size_t>(i)] == it ? i : -1;
}

void TreeWidget::apply_pictures() {
  auto picture = [&](int index) {
    // An index outside the list gives a null pixmap, so an item without a picture gets an empty
    // icon.
    return index >= 0 && index < static_cast<int>(pictures.size()) ? pictures[static_cast<size_t>(index)] : QPixmap();
  };
  for (size_t i = 0; i < order.size(); ++i) {
    const TreeItemDef& d = defs[i];
    QIcon icon(picture(d.image));
    // The selected picture is added only if it differs and exists; otherwise Qt derives the
    // selected look from the normal one.
    if (d.selected_image != d.image && !picture(d.selected_image).isNull())
      icon.addPixmap(picture(d.selected_image), QIcon::Selected);
    order[i]->setIcon(0, icon);
  }
}

void TreeWidget::build(const std::vector<TreeItemDef>& items) {
  clear();
  // Clearing the tree has deleted the items, so the pointers in order must go too.
  order.clear();
  parents.clear();
  levels.clear();
  defs = items;
  std::vector<int> open;  // the last item seen at each level
  for (size_t i = 0; i < items.size(); ++i) {
    const TreeItemDef& d = items[i];
    const int level = std::max(1, d.level);
    while (static_cast<int>(open.size()) >= level) open.pop_back();
    // After the pops, open holds the chain of ancestors. Levels 1, 2, 3, 2 give parents -1, 0, 1,
    // 0: the last item pops the entries of levels 3 and 2 and lands under item 0.
    const int parent = open.empty() ? -1 : open.back();
    auto* it = parent < 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(order[static_cast<size_t>(parent)]);
    it->setText(0, to_qstring(d.text));
    it->setData(0, kIndexRole, static_cast<int>(i));
    if (d.bold) {
      QFont f = it->font(0);
      f.setBold(true);
      it->setFont(0, f);
    }
    order.push_back(it);
    parents.push_back(parent);
    // The level is counted from the parent, not copied from the definition. If a level 3 item
    // directly follows a level 1 item, it becomes its child and is recorded as level 2.
    levels.push_back(parent < 0 ? 1 : levels[static_cast<size_t>(parent)] + 1);
    open.push_back(static_cast<int>(i));
  }
  // Expansion waits for a second pass, when the children of each item exist.
  for (size_t i = 0; i < items.size(); ++i) order[i]->setExpanded(items[i].expanded);
  if (!pictures.empty()) apply_pictures();
}

void TreeControl::build(const BuildContext& ctx) {
  auto* t = new TreeWidget(ctx.parent);
  std::vector<TreeItemDef> defs;
  if (ctx.def)
    for (auto it : ctx.def->items) defs.push_back({gb(it), 1});
  t->build(defs);
  // Connected after the first build, so filling the tree from the definition raises no event.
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
  // -1 is accepted and leaves no item current; other values outside the list are ignored.
  if (v >= -1 && v < static_cast<int>(tree()->order.size()))
    tree()->setCurrentItem(v < 0 ? nullptr : tree()->order[static_cast<size_t>(v)]);
}

std::vector<Text> TreeControl::items() const {
  std::vector<Text> out;
  for (auto* it : tree()->order) out.push_back(from_qstring(it->text(0)));
  return out;
}

Text TreeControl::item_text(int index) const {
  const auto& defs = tree()->defs;
  return index >= 0 && index < static_cast<int>(defs.size()) ? defs[static_cast<size_t>(index)].text : Text();
}

// Appends at the top level and rebuilds everything, so expansion returns to what the definitions
// say and earlier item pointers become invalid. The new item is last, hence the returned index.
int TreeControl::add_item(const Text& text, int) {
  auto defs = tree()->defs;
  defs.push_back({text, 1});
  tree()->build(defs);
  return static_cast<int>(defs.size()) - 1;
}

void TreeControl::clear_items() { tree()->build({}); }

std::optional<Text> TreeControl::caption(bool strict) const {
  const QTreeWidgetItem* current = tree()->currentItem();
  // Without a current item the caption is an empty text, not a missing value.
  return current ? text_out(current->text(0), strict) : Text();
}

void TreeControl::copy_own(const Control& tmpl) {
  const TreeWidget* from = static_cast<const TreeControl&>(tmpl).tree();
  // Pictures are copied first because build applies them to the items it makes.
  tree()->pictures = from->pictures;
  tree()->setIconSize(from->iconSize());
  tree()->build(from->defs);
  // The current item is carried over by index, as the template's item pointers belong to another
  // tree.
  const int current = from->index_of(from->currentItem());
  if (current >= 0) tree()->setCurrentItem(tree()->order[static_cast<size_t>(current)]);
}

void Forms::set_tree_items(ComponentRef r, const std::vector<TreeItemDef>& items) {
  auto* c = control_as<TreeControl>(r);
  if (!c) return;
  WriteGuard guard(host());
  c->tree()->build(items);
}

void Forms::set_tree_pictures(ComponentRef r, const std::vector<std::string>& pictures) {
  auto* c = control_as<TreeControl>(r);
  if (!c) return;
  WriteGuard guard(host());
  TreeWidget* t = c->tree();
  t->pictures.clear();
  int size = 0;
  for (const std::string& bytes : pictures) {
    QPixmap p;
    p.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
    size = std::max(size, p.height());
    // Data that fails to load still adds a null pixmap, so later pictures keep their index.
    t->pictures.push_back(p);
  }
  // The tallest picture sets a square icon size: heights of 16 and 24 give 24 by 24.
  if (size > 0) t->setIconSize(QSize(size, size));
  t->apply_pictures();
}

// -1 stands both for a top-level item and for an item number that does not exist.
int Forms::tree_parent(ComponentRef r, int item) const {
  const auto* c = control_as<TreeControl>(r);
  if (!c || item < 0 || item >= static_cast<int>(c->tree()->parents.size())) return -1;
  return c->tree()->parents[static_cast<size_t>(item)];
}

// Real levels start at 1, so 0 tells the caller that there is no such item.
int Forms::tree_level(ComponentRef r, int item) const {
  const auto* c = control_as<TreeControl>(r);
  if (!c || item < 0 || item >= static_cast<int>(c->tree()->levels.size())) return 0;
  return c->tree()->levels[static_cast<size_t>(item)];
}

}  // namespace corvane::platform
