#include "platform/controls/lists.h"

#include <QComboBox>
#include <QCompleter>
#include <QHash>
#include <QLineEdit>
#include <QEvent>
#include <QListWidget>
#include <QStyledItemDelegate>

#include "platform/controls/face_style.h"
#include "platform/picture.h"
#include "platform/qt_text.h"

namespace corvane::platform {

// --- combo boxes -----------------------------------------------------------

namespace {

// A combo box completes typed text from its items, as the toolkit sets it up:
// inline and not minding case. The toolkit builds that completer when it is
// handed the line edit, and the completer's filtering model wired to the
// items costs more than the rest of the combo box; a design of many combo
// boxes would pay for it at every load although few are ever typed into. So
// the line edit holds this stand-in while it is handed over, and the real
// completer is made when the combo box first takes the focus or a key.
QCompleter& stand_in_completer() {
  static auto* completer = [] {
    auto* c = new QCompleter;  // lives as long as the process
    c->setCompletionMode(QCompleter::InlineCompletion);
    return c;
  }();
  return *completer;
}

void complete_from_items(QComboBox* cb) {
  QLineEdit* line = cb->lineEdit();
  if (!line || line->completer()) return;
  auto* completer = new QCompleter(cb->model(), line);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::InlineCompletion);
  completer->setCompletionColumn(cb->modelColumn());
  cb->setCompleter(completer);
}

bool brings_typing(const QEvent* e) {
  switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod: return true;
    default: return false;
  }
}

class ComboBoxWidget : public Ctl<QComboBox> {
 public:
  using Ctl::Ctl;

  // Gives the new combo box the style of its face. The toolkit answers a
  // new style by choosing the drop-down list's item delegate anew, and
  // asking for the delegate it has builds the list's frame and view; a
  // design of many combo boxes would pay for them at every load although
  // few are ever opened. The list built on the first drop-down chooses its
  // delegate for the style then in force, and a combo box just made has no
  // line edit, sizes or list the new style would change, so here the
  // change is the widget's only.
  void set_face_style(QStyle* style) {
    styling_ = true;
    setStyle(style);
    styling_ = false;
  }

 protected:
  bool event(QEvent* e) override {
    if (brings_typing(e)) complete_from_items(this);
    return Ctl<QComboBox>::event(e);
  }
  void changeEvent(QEvent* e) override {
    if (styling_ && e->type() == QEvent::StyleChange) return QWidget::changeEvent(e);
    Ctl<QComboBox>::changeEvent(e);
  }

 private:
  bool styling_ = false;
};

// The combo box's line edit, which may be sent keys of its own.
class ComboLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  bool event(QEvent* e) override {
    if (brings_typing(e))
      if (auto* cb = qobject_cast<QComboBox*>(parentWidget())) complete_from_items(cb);
    return QLineEdit::event(e);
  }
};

}  // namespace

void ComboBoxControl::build(const BuildContext& ctx) {
  auto* cb = new ComboBoxWidget(ctx.parent);
  // A design component may be made any size.
  if (!ctx.def) cb->set_face_style(bounded_face_style());
  // Editable through its own line edit: setEditable(true) would also build
  // the drop-down list's frame and view, which a design of many combo boxes
  // pays for at every load although few are ever opened; the combo box
  // makes them on the first drop-down.
  auto* line = new ComboLineEdit(cb);
  line->setPalette(cb->palette());
  line->setCompleter(&stand_in_completer());
  cb->setLineEdit(line);
  line->setCompleter(nullptr);
  cb->setInsertPolicy(QComboBox::NoInsert);
  for (const auto& it : ctx.items()) cb->addItem(it);
  cb->setCurrentIndex(-1);
  cb->setEditText(ctx.caption());
  const Events ev = events();
  QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), &host(),
                   [ev](int i) { ev.raise_index(EventKind::item_selected, i); });
  QObject::connect(cb, &QComboBox::editTextChanged, &host(), [ev](const QString&) {
    if (ev.user()) ev.raise(EventKind::text_changed);
  });
  set_widget(cb);
}

QComboBox* ComboBoxControl::combo() const { return static_cast<QComboBox*>(widget()); }

std::vector<QObject*> ComboBoxControl::event_objects() const {
  auto out = Control::event_objects();
  if (combo()->lineEdit()) out.push_back(combo()->lineEdit());
  return out;
}

QWidget* ComboBoxControl::focus_widget() const {
  if (QLineEdit* line = combo()->lineEdit()) return line;
  return widget();
}

int ComboBoxControl::get_int(Prop p) const {
  switch (p) {
    case Prop::current_item: return combo()->currentIndex();
    case Prop::item_count: return combo()->count();
    default: return Control::get_int(p);
  }
}

void ComboBoxControl::set_int(Prop p, int v) {
  if (p != Prop::current_item) return Control::set_int(p, v);
  if (v >= -1 && v < combo()->count()) combo()->setCurrentIndex(v);
}

std::vector<Text> ComboBoxControl::items() const {
  std::vector<Text> out;
  for (int i = 0; i < combo()->count(); ++i) out.push_back(from_qstring(combo()->itemText(i)));
  return out;
}

int ComboBoxControl::add_item(const Text& text, int) {
  // Adding an item leaves the text in the edit line as it was.
  const QString keep = combo()->currentText();
  combo()->addItem(to_qstring(text));
  if (combo()->currentIndex() < 0) combo()->setEditText(keep);
  return combo()->count() - 1;
}

void ComboBoxControl::clear_items() {
  const QString keep = combo()->currentText();
  combo()->clear();
  combo()->setEditText(keep);
}

void ComboBoxControl::set_items(const std::vector<Text>& list) {
  QComboBox* box = combo();
  bool same = box->count() == static_cast<int>(list.size());
  for (int i = 0; same && i < box->count(); ++i) same = box->itemText(i) == to_qstring(list[static_cast<size_t>(i)]);
  if (!same) return Control::set_items(list);
  // The same items again (a selection of the same kind lists its events
  // anew): the list stays, and the box ends as a rebuild leaves it, the
  // first item current and its text in the edit line.
  if (list.empty()) return;
  box->setCurrentIndex(0);
  box->setEditText(box->itemText(0));
}

std::optional<Text> ComboBoxControl::caption(bool strict) const { return text_out(combo()->currentText(), strict); }

bool ComboBoxControl::set_caption(const Text&, const QString& q) {
  combo()->setEditText(q);
  return true;
}

void ComboBoxControl::copy_own(const Control& tmpl) {
  const QComboBox* src = static_cast<const ComboBoxControl&>(tmpl).combo();
  for (int i = 0; i < src->count(); ++i) combo()->addItem(src->itemText(i));
  combo()->setCurrentIndex(src->currentIndex());
  combo()->setEditText(src->currentText());
}

// --- list boxes and list views -------------------------------------------------

namespace {

// The item delegate of a list that remembers the size of each item it has
// measured. A list measures every item to lay them out before it is shown
// again after new items, and each shown item again to paint it; measuring
// shapes the item's text, and the hint lists are filled afresh with the
// same few words at every key.
class RememberedItemSizes : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Items with a size or a font of their own are measured as they are.
    if (index.data(Qt::SizeHintRole).isValid() || index.data(Qt::FontRole).isValid())
      return QStyledItemDelegate::sizeHint(option, index);
    // Sizes hold while the list's font, picture size and side and style
    // stay; for the same text, picture and parts shown.
    const QStyle* style = option.widget ? option.widget->style() : nullptr;
    if (option.font != font_ || option.decorationSize != decoration_size_ ||
        option.decorationPosition != decoration_position_ || style != style_) {
      sizes_.clear();
      font_ = option.font;
      decoration_size_ = option.decorationSize;
      decoration_position_ = option.decorationPosition;
      style_ = style;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const qint64 icon = opt.icon.cacheKey();
    const int features = static_cast<int>(opt.features);
    if (auto found = sizes_.constFind(opt.text);
        found != sizes_.constEnd() && found->icon == icon && found->features == features)
      return found->size;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (sizes_.size() >= kMostRemembered) sizes_.clear();
    sizes_.insert(opt.text, {icon, features, size});
    return size;
  }

 private:
  struct Measured {
    qint64 icon = 0;
    int features = 0;
    QSize size;
  };
  static constexpr qsizetype kMostRemembered = 2048;
  mutable QHash<QString, Measured> sizes_;
  mutable QFont font_;
  mutable QSize decoration_size_;
  mutable QStyleOptionViewItem::Position decoration_position_ = QStyleOptionViewItem::Left;
  mutable const QStyle* style_ = nullptr;
};

}  // namespace

// Lays a shown list's changed items out before its window next paints. The
// view's own layout waits for a timer that runs after the window's pending
// repaint, so the window would paint twice: first with the items not yet in
// place, then again.
class ListLayoutBeforePaint : public QObject {
 public:
  explicit ListLayoutBeforePaint(QListWidget* list) : QObject(list), list_(list) {}
  void post() {
    if (posted_ || !list_->isVisible()) return;
    posted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          posted_ = false;
          list_->doItemsLayout();
        },
        Qt::QueuedConnection);
  }

 private:
  QListWidget* list_;
  bool posted_ = false;
};

// The row that was current when the left button last went down on a list
// box, before the press could change it; -1 after a double click, whose
// second press chose nothing new.
class RowAtPress : public QObject {
 public:
  explicit RowAtPress(QListWidget* list) : QObject(list), list_(list) { list->viewport()->installEventFilter(this); }
  int row = -1;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) row = list_->currentRow();
    else if (e->type() == QEvent::MouseButtonDblClick) row = -1;
    return false;
  }

 private:
  QListWidget* list_;
};

void ListControl::build(const BuildContext& ctx) {
  auto* lw = new Ctl<QListWidget>(ctx.parent);
  lw->setItemDelegate(new RememberedItemSizes(lw));
  layout_ = new ListLayoutBeforePaint(lw);
  for (const auto& it : ctx.items()) lw->addItem(it);
  const Events ev = events();
  if (kind == ControlKind::list_view) {
    QObject::connect(lw, &QListWidget::itemClicked, &host(),
                     [ev, lw](QListWidgetItem* item) { ev.raise_index(EventKind::list_view_click, lw->row(item)); });
  } else {
    QObject::connect(lw, &QListWidget::currentRowChanged, &host(), [ev](int row) {
      if (ev.user()) ev.raise_index(EventKind::item_selected, row);
    });
    // A click on the item that was current already chooses it again: the
    // row does not change, so the signal above says nothing.
    auto* pressed = new RowAtPress(lw);
    QObject::connect(lw, &QListWidget::itemClicked, &host(), [ev, lw, pressed](QListWidgetItem* item) {
      const int row = lw->row(item);
      if (row >= 0 && row == pressed->row && row == lw->currentRow()) ev.raise_index(EventKind::item_selected, row);
    });
  }
  set_widget(lw);
}

QListWidget* ListControl::list() const { return static_cast<QListWidget*>(widget()); }

int ListControl::get_int(Prop p) const {
  switch (p) {
    case Prop::current_item: return list()->currentRow();
    case Prop::item_count: return list()->count();
    case Prop::text_back_colour: return text_back_ >= 0 ? text_back_ : 0xFFFFFF;
    default: return Control::get_int(p);
  }
}

void ListControl::set_int(Prop p, int v) {
  switch (p) {
    case Prop::current_item:
      if (v >= -1 && v < list()->count()) list()->setCurrentRow(v);
      return;
    case Prop::text_back_colour:
      text_back_ = v;
      apply_colours();
      return;
    default: Control::set_int(p, v);
  }
}

std::vector<Text> ListControl::items() const {
  std::vector<Text> out;
  for (int i = 0; i < list()->count(); ++i) out.push_back(from_qstring(list()->item(i)->text()));
  return out;
}

int ListControl::add_item(const Text& text, int picture) {
  auto* item = new QListWidgetItem(to_qstring(text));
  item->setData(Qt::UserRole, picture);
  if (picture >= 0 && picture < static_cast<int>(pictures_.size()))
    item->setIcon(pictures_[static_cast<size_t>(picture)]);
  if (text_back_ >= 0) item->setBackground(colour_of(text_back_));
  if (fore >= 0) item->setForeground(colour_of(fore));
  list()->addItem(item);
  layout_->post();
  return list()->count() - 1;
}

void ListControl::clear_items() {
  list()->clear();
  layout_->post();
}

void ListControl::apply_colours() {
  Control::apply_colours();
  for (int i = 0; i < list()->count(); ++i) {
    if (text_back_ >= 0) list()->item(i)->setBackground(colour_of(text_back_));
    if (fore >= 0) list()->item(i)->setForeground(colour_of(fore));
  }
}

std::optional<Text> ListControl::caption(bool strict) const {
  const QListWidgetItem* current = list()->currentItem();
  return current ? text_out(current->text(), strict) : Text();
}

void ListControl::copy_own(const Control& tmpl) {
  const auto& t = static_cast<const ListControl&>(tmpl);
  text_back_ = t.text_back_;
  pictures_ = t.pictures_;
  for (int i = 0; i < t.list()->count(); ++i) list()->addItem(t.list()->item(i)->clone());
  list()->setCurrentRow(t.list()->currentRow());
}

}  // namespace corvane::platform
