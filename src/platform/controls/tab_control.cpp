/*
 * Maps a tab control's properties, titles and page visibility onto a QTabWidget. Each page is a
 * plain QWidget that child_host hands out as the parent for the controls placed on it. Page
 * numbers count from 0 except in child_host, which counts from 1.
 */
#include "platform/controls/tab_control.h"

#include <algorithm>

#include <QTabWidget>

#include "platform/qt_text.h"

namespace corvane::platform {

void TabControl::build(const BuildContext& ctx) {
  auto* t = new Ctl<QTabWidget>(ctx.parent);
  for (const auto& it : ctx.items()) t->addTab(new QWidget(), it);
  // Connected after the pages are added, since adding the first page already changes the current
  // index and would emit the signal.
  QObject::connect(t, &QTabWidget::currentChanged, &host(), [ev = events()](int i) {
    if (ev.user()) ev.raise_index(EventKind::tab_changed, i);
  });
  set_widget(t);
}

QTabWidget* TabControl::tabs() const { return static_cast<QTabWidget*>(widget()); }

bool TabControl::has_page(int page) const { return page >= 0 && page < tabs()->count(); }

// Both 0 and 1 give the first page. With three pages, 2 gives index 1, and 7 falls back to index
// 2, the last one. Without pages the result is null.
QWidget* TabControl::child_host(int page_from_1) const {
  const int page = std::max(0, page_from_1 - 1);
  if (page < tabs()->count()) return tabs()->widget(page);
  return tabs()->widget(tabs()->count() - 1);
}

int TabControl::get_int(Prop p) const {
  switch (p) {
    case Prop::current_item: return tabs()->currentIndex();
    case Prop::item_count: return tabs()->count();
    default: return Control::get_int(p);
  }
}

void TabControl::set_int(Prop p, int v) {
  if (p != Prop::current_item) return Control::set_int(p, v);
  // A number outside the pages is ignored and the current page stays.
  if (has_page(v)) tabs()->setCurrentIndex(v);
}

std::vector<Text> TabControl::items() const {
  std::vector<Text> out;
  for (int i = 0; i < tabs()->count(); ++i) out.push_back(from_qstring(tabs()->tabText(i)));
  return out;
}

// Renames the pages there are and adds the rest; pages are never removed.
void TabControl::set_items(const std::vector<Text>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    const QString q = to_qstring(list[i]);
    // With three pages and a list of two titles, the third page keeps its old title; a list of
    // four renames three and adds one.
    if (static_cast<int>(i) < tabs()->count()) tabs()->setTabText(static_cast<int>(i), q);
    else tabs()->addTab(new QWidget(), q);
  }
}

std::optional<Text> TabControl::caption(bool strict) const {
  return text_out(tabs()->tabText(tabs()->currentIndex()), strict);
}

// Expects a control that has no pages yet, because index i must name the page just added. The
// copied pages are empty; only titles, visibility and the current page are taken over.
void TabControl::copy_own(const Control& tmpl) {
  const QTabWidget* src = static_cast<const TabControl&>(tmpl).tabs();
  for (int i = 0; i < src->count(); ++i) {
    tabs()->addTab(new QWidget(), src->tabText(i));
    tabs()->setTabVisible(i, src->isTabVisible(i));
  }
  tabs()->setCurrentIndex(src->currentIndex());
}

void Forms::set_sub_page_hidden(ComponentRef r, int page, int hidden) {
  auto* c = control_as<TabControl>(r);
  if (!c || !c->has_page(page)) return;
  // Hiding the current page makes Qt move to another one and emit currentChanged, so the guard is
  // held across the change.
  WriteGuard guard(host());
  c->tabs()->setTabVisible(page, hidden == 0);
}

bool Forms::sub_page_hidden(ComponentRef r, int page) const {
  const auto* c = control_as<TabControl>(r);
  return c && c->has_page(page) && !c->tabs()->isTabVisible(page);
}

void Forms::set_sub_page_title(ComponentRef r, int page, const Text& title) {
  auto* c = control_as<TabControl>(r);
  if (c && c->has_page(page)) c->tabs()->setTabText(page, to_qstring(title));
}

}  // namespace corvane::platform
