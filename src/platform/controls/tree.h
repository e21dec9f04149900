// Tree views: items kept in definition order and addressed by that index;
// a user's change of the current item raises tree_selection_changed.
#pragma once

#include <QPixmap>
#include <QTreeWidget>

#include "platform/controls/control.h"

namespace corvane::platform {

class TreeWidget : public Ctl<QTreeWidget> {
 public:
  explicit TreeWidget(QWidget* parent) : Ctl<QTreeWidget>(parent) { setHeaderHidden(true); }
  std::vector<QTreeWidgetItem*> order;
  std::vector<int> parents, levels;
  std::vector<TreeItemDef> defs;
  std::vector<QPixmap> pictures;  // the image list, by index
  int index_of(const QTreeWidgetItem* it) const;
  // Replaces every item: each goes under the nearest earlier item one level up.
  void build(const std::vector<TreeItemDef>& items);
  // Gives every item the pictures of its image and selected-image indexes.
  void apply_pictures();
};

class TreeControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  std::vector<Text> items() const override;
  Text item_text(int index) const override;
  int add_item(const Text& text, int picture) override;
  void clear_items() override;
  TreeWidget* tree() const { return static_cast<TreeWidget*>(widget()); }

 protected:
  std::optional<Text> caption(bool strict) const override;
  void copy_own(const Control& tmpl) override;
};

}  // namespace corvane::platform
