#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <Qsci/qsciscintilla.h>

#include <vector>

namespace corvane::platform {

// After each insertion or deletion Scintilla reports, the widget counts the
// characters from the start of the text to it for assistive technology,
// whether or not one listens: a change near the end of a large page would
// cost as much as reading the page. While none is active, the editors leave
// those reports out (so QsciScintilla's textChanged stays silent; nothing
// here listens to it); the reports before a change still come, and the text
// cache goes by them.
//
// Likewise, once anything has asked for an editor's accessible interface (a
// focus change does, listener or not), the widget counts the characters up
// to the caret after every key and repaint. While no assistive technology is
// active, editors get a plain widget interface instead, which counts
// nothing; when one becomes active, the plain ones are dropped and the
// widget's own are made again as they are asked for.
class ChangeReports : public QAccessible::ActivationObserver {
 public:
  static ChangeReports& instance() {
    // Never destroyed: the toolkit keeps observers in a list of its own.
    static ChangeReports* reports = new ChangeReports;
    return *reports;
  }
  void add(QsciScintilla* w) {
    std::erase_if(widgets_, [](const QPointer<QsciScintilla>& p) { return !p; });
    widgets_.emplace_back(w);
    apply(w, QAccessible::isActive());
  }
  void accessibilityActiveChanged(bool active) override {
    listening_ = active;
    for (const QPointer<QsciScintilla>& w : widgets_) {
      if (!w) continue;
      apply(w, active);
      // The interface made before the change is of the other kind.
      if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
  }

 private:
  // Installed after the widget's own factory (the first editor is made by
  // then), so asked before it.
  ChangeReports() {
    listening_ = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
    QAccessible::installFactory(&plain_editor_interface);
  }
  static QAccessibleInterface* plain_editor_interface(const QString&, QObject* object) {
    if (listening_ || !object || !object->isWidgetType() || !qobject_cast<QsciScintillaBase*>(object)) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
  }
  static void apply(QsciScintilla* w, bool active) {
    // A report passes when it has any bit of the mask, also one that says
    // only who made the change (user, undo, redo) or how: those bits stay
    // out of the narrow mask, every kind of report but the two stays in.
    const unsigned long kinds_but_after_change =
        QsciScintillaBase::SC_MOD_CHANGESTYLE | QsciScintillaBase::SC_MOD_CHANGEFOLD |
        QsciScintillaBase::SC_MOD_CHANGEMARKER | QsciScintillaBase::SC_MOD_BEFOREINSERT |
        QsciScintillaBase::SC_MOD_BEFOREDELETE | QsciScintillaBase::SC_MOD_CHANGEINDICATOR |
        QsciScintillaBase::SC_MOD_CHANGELINESTATE | QsciScintillaBase::SC_MOD_CHANGEMARGIN |
        QsciScintillaBase::SC_MOD_CHANGEANNOTATION | QsciScintillaBase::SC_MOD_CONTAINER |
        QsciScintillaBase::SC_MOD_LEXERSTATE | QsciScintillaBase::SC_MOD_INSERTCHECK |
        QsciScintillaBase::SC_MOD_CHANGETABSTOPS;
    const unsigned long all = QsciScintillaBase::SC_MODEVENTMASKALL;
    w->SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, active ? all : kinds_but_after_change);
  }
  std::vector<QPointer<QsciScintilla>> widgets_;
  static inline bool listening_ = false;
};

}  // namespace corvane::platform
