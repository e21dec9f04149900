// Tab controls: sub-pages counted from 0, each a container for the controls
// placed on it; a user's change of page raises tab_changed.
#pragma once

#include "platform/controls/control.h"

class QTabWidget;

namespace corvane::platform {

class TabControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  // Controls name their sub-page from 1; past the last page they go on it.
  QWidget* child_host(int page) const override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  std::vector<Text> items() const override;
  void set_items(const std::vector<Text>& items) override;
  QTabWidget* tabs() const;
  // Whether `page` (from 0) is one of its pages.
  bool has_page(int page) const;

 protected:
  std::optional<Text> caption(bool strict) const override;
  void copy_own(const Control& tmpl) override;
};

}  // namespace corvane::platform
