// Edit boxes and rich edit boxes: one widget for single-line and multi-line
// text, switchable.
//
// A copy of an edit box (an edit box or text box on the design canvas)
// starts as a stand-in, like a grid's: a plain widget that keeps the text
// and is painted by one shared, hidden edit widget set up like it. The real
// edit widget is built inside it when the box takes the focus or typing (a
// double click), or when its text overflows (it scrolls).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QPlainTextEdit>
#include <QPointer>

#include "platform/controls/control.h"

namespace corvane::platform {

class LongTextView;

class EditBoxWidget : public Ctl<QPlainTextEdit> {
 public:
  explicit EditBoxWidget(QWidget* parent);
  ~EditBoxWidget() override;
  void set_multi_line(bool on);
  bool multi_line() const { return multi_; }
  // Whether a multi-line box shows its scroll bar when its text overflows
  // (a single-line box never does).
  void set_scroll_bar(bool on);
  bool scroll_bar() const { return scroll_bar_; }
  // Sets the whole text ("\n" line ends), laid out once. A text with a run
  // too long to break at words (`long_run`, as long_unbreakable_run says
  // of it or of the text it was cut from) breaks its lines anywhere.
  void set_text(const QString& text, bool long_run);

  // The text, with "\n" line ends. A long text given while the box is hidden
  // waits until the box shows: a hidden box is read by nobody. A long text
  // in a multi-line box is then shown without its document (LongTextView:
  // only the rows on the screen are laid out, for a page-long text such as
  // the compile monitor's) until the user edits it; in a single-line box it
  // is laid into the document.
  void set_text(const QString& text);
  QString text() const;
  // Shows a waiting text now.
  void settle();
  // Lays a long text shown without its document into the document, with
  // the caret, the selection and the place shown: the user edits it.
  void make_editable();
  // Whether a long text is shown without its document.
  bool shows_long_text() const { return long_ != nullptr; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void lay_in(const QString& text, bool long_run);
  void show_long(const QString& text);
  void drop_long();
  // Runs a step of the box's own on its (empty) document while a long text
  // shows: the scroll bar it sets for that document is set from the text
  // again after it.
  template <typename Step>
  void own_step(Step&& step);
  void show_long_text_menu(QContextMenuEvent* e);

  bool multi_ = false, scroll_bar_ = true;
  std::optional<QString> pending_;
  std::unique_ptr<LongTextView> long_;
  int own_steps_ = 0;
};

// Whether `text` holds a run of characters so long, with no place in it
// where a line may break, that laying it out at word breaks would cost many
// times its length: the toolkit looks for the run's end again for every
// line it makes of it.
bool long_unbreakable_run(const QString& text);

// An edit box's stand-in: its text and switches, and the real widget once
// it is built (which then fills it). Only what the box can show of a long
// text is laid out to paint it.
class EditFace : public StandIn {
 public:
  using StandIn::StandIn;
  QString text;  // with "\n" line ends
  bool multi = false, read_only = false, scroll_bar = true;

 protected:
  QImage draw_picture(const QRect& part) override;
};

class EditBoxControl : public Control {
 public:
  void build(const BuildContext& ctx) override;
  int get_int(Prop p) const override;
  void set_int(Prop p, int value) override;
  std::vector<QObject*> event_objects() const override;
  QWidget* focus_widget() const override;
  bool pass_double_click(QObject* obj, QMouseEvent* e) override { return face_ && face_->pass_double_click(obj, e); }
  void release() override;
  void release_with_window() override;
  std::string unstorable_in(Prop p) const override;

 protected:
  std::optional<Text> caption(bool strict) const override;
  bool set_caption(const Text& bytes, const QString& q) override;
  void copy_own(const Control& tmpl) override;

 private:
  // The real widget, built now if the box is still a stand-in.
  EditBoxWidget* edit() const;
  // The real widget, or nullptr while the box is a stand-in.
  EditBoxWidget* built() const { return static_cast<EditBoxWidget*>(face_ ? face_->real.data() : widget()); }
  EditFace* face_ = nullptr;  // nullptr: the widget is the real one
};

}  // namespace corvane::platform
