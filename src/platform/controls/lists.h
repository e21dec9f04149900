// Combo boxes, list boxes and list views: lists of text items.
#pragma once

#include <QIcon>
#include <vector>

#include "platform/controls/control.h"

class QComboBox;
class QListWidget;

namespace corvane::platform {

class ListLayoutBeforePaint;

// An editable combo box: choosing an item raises item_selected, typing
// raises text_changed.
class ComboBoxControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  std::vector<QObject*> event_objects() const override;
  QWidget* focus_widget() const override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  std::vector<Text> items() const override;
  int add_item(const Text& text, int picture) override;
  void clear_items() override;
  void set_items(const std::vector<Text>& items) override;

 protected:
  std::optional<Text> caption(bool strict) const override;
  bool set_caption(const Text& bytes, const QString& q) override;
  void copy_own(const Control& tmpl) override;

 private:
  QComboBox* combo() const;
};

// List boxes (a new current row, or a click on the current item, raises
// item_selected) and list views (a click on an item raises
// list_view_click); items may carry a picture number and show the text
// back colour.
class ListControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  std::vector<Text> items() const override;
  int add_item(const Text& text, int picture) override;
  void clear_items() override;
  void apply_colours() override;
  void set_item_pictures(std::vector<QIcon> pictures) override { pictures_ = std::move(pictures); }

 protected:
  std::optional<Text> caption(bool strict) const override;
  void copy_own(const Control& tmpl) override;

 private:
  QListWidget* list() const;
  ListLayoutBeforePaint* layout_ = nullptr;  // owned by the list widget
  int text_back_ = -1;
  std::vector<QIcon> pictures_;
};

}  // namespace corvane::platform
