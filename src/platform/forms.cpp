#include "platform/forms.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QCursor>
#include <QPixmap>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWheelEvent>
#include <qdrawutil.h>

#ifdef CORVANE_HAVE_PLATFORM_EDITOR
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#endif
#include "platform/picture.h"
#include "platform/qt_text.h"
#include "platform/services.h"

namespace corvane::platform {

// ---------------------------------------------------------------------------
// Keys and colours.

int virtual_key_of(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

int qt_key_of(int vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= 112 && vk <= 135) return Qt::Key_F1 + (vk - 112);
  switch (vk) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 16: return Qt::Key_Shift;
    case 17: return Qt::Key_Control;
    case 18: return Qt::Key_Alt;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 33: return Qt::Key_PageUp;
    case 34: return Qt::Key_PageDown;
    case 35: return Qt::Key_End;
    case 36: return Qt::Key_Home;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    case 45: return Qt::Key_Insert;
    case 46: return Qt::Key_Delete;
    default: return 0;
  }
}

namespace {

QColor colour_of(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
int rgb_of(const QColor& c) { return c.red() + c.green() * 256 + c.blue() * 65536; }

// A GB2312 text as a QString, or nullopt when it is not valid GBK.
std::optional<QString> strict_q(const Text& t) {
  if (t.empty()) return QString();
  auto u = transcode_bytes(t, "GB2312", "UTF-8");
  if (!u) return std::nullopt;
  return QString::fromUtf8(u->data(), static_cast<qsizetype>(u->size()));
}

// Multi-line controls keep "\n"; the program sees CR LF.
QString from_crlf(QString s) {
  s.replace("\r\n", "\n");
  return s;
}
QString to_crlf(QString s) {
  s.replace("\r\n", "\n");
  s.replace("\n", "\r\n");
  return s;
}

Qt::CursorShape cursor_shape(int n) {
  static const Qt::CursorShape shapes[] = {
      Qt::ArrowCursor,      Qt::ArrowCursor,      Qt::CrossCursor,     Qt::IBeamCursor,
      Qt::WaitCursor,       Qt::WhatsThisCursor,  Qt::BusyCursor,      Qt::ForbiddenCursor,
      Qt::SizeAllCursor,    Qt::SizeBDiagCursor,  Qt::SizeVerCursor,   Qt::SizeFDiagCursor,
      Qt::SizeHorCursor,    Qt::UpArrowCursor,    Qt::PointingHandCursor};
  if (n < 0 || n > 14) return Qt::ArrowCursor;
  return shapes[n];
}

// Controls swallow the mouse events they get, so that a press on a control
// never also reaches the window or panel beneath it.
template <class W>
class Ctl : public W {
 public:
  using W::W;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    W::mousePressEvent(e);
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    W::mouseReleaseEvent(e);
    e->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    W::mouseDoubleClickEvent(e);
    e->accept();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    W::mouseMoveEvent(e);
    e->accept();
  }
  void wheelEvent(QWheelEvent* e) override {
    W::wheelEvent(e);
    e->accept();
  }
};

// Labels, picture boxes, drawing panels, hyperlinks, splitter bars and
// colour pickers: painted by hand (colour, picture, border, caption).
class Painted : public QWidget {
 public:
  enum class Role { label, picture, panel, hyperlink, splitter, colour_picker };
  Painted(Role role, QWidget* parent) : QWidget(parent), role_(role) {
    if (role == Role::hyperlink) setCursor(Qt::PointingHandCursor);
  }
  Role role() const { return role_; }
  QString caption;
  QImage picture;
  int border = 0;
  int swatch = 0xFFFFFF;  // colour pickers
  std::function<void()> on_click;
  std::function<void(int)> on_split;  // splitter bars: the new left or top
  std::optional<QRect> focus_rect;    // the rubber band, until the next redraw

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect();
    if (role_ == Role::colour_picker) {
      p.fillRect(r, palette().button());
      p.fillRect(r.adjusted(3, 3, -3, -3), colour_of(swatch));
      qDrawShadePanel(&p, r, palette(), true, 1);
      return;
    }
    if (!picture.isNull()) p.drawImage(0, 0, picture);
    if (!caption.isEmpty()) {
      p.setPen(palette().color(QPalette::WindowText));
      QFont f = font();
      if (role_ == Role::hyperlink) {
        f.setUnderline(true);
        p.setPen(palette().color(QPalette::Link));
      }
      p.setFont(f);
      p.drawText(r.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    }
    switch (border) {
      case 1: qDrawShadePanel(&p, r, palette(), true, 2); break;
      case 2: qDrawShadePanel(&p, r, palette(), false, 2); break;
      case 3: qDrawShadePanel(&p, r, palette(), true, 1); break;
      case 4: qDrawWinPanel(&p, r, palette(), true); break;
      case 5:
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        break;
      default: break;
    }
    if (focus_rect) {
      QPen pen(Qt::black);
      pen.setStyle(Qt::DotLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(*focus_rect);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    e->accept();
    if (role_ == Role::splitter && e->button() == Qt::LeftButton) {
      dragging_ = true;
      grab_ = e->position().toPoint();
    }
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    e->accept();
    if (!dragging_) return;
    const QPoint to = mapToParent(e->position().toPoint()) - grab_;
    if (height() > width()) move(to.x(), y());
    else move(x(), to.y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    e->accept();
    if (role_ == Role::splitter && dragging_) {
      dragging_ = false;
      if (on_split) on_split(height() > width() ? x() : y());
      return;
    }
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && on_click) on_click();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
  void wheelEvent(QWheelEvent* e) override { e->accept(); }

 private:
  Role role_;
  bool dragging_ = false;
  QPoint grab_;
};

// Edit boxes: one widget for single-line and multi-line, switchable.
class EditBox : public Ctl<QPlainTextEdit> {
 public:
  explicit EditBox(QWidget* parent) : Ctl<QPlainTextEdit>(parent) { set_multi_line(false); }
  void set_multi_line(bool on) {
    multi_ = on;
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  bool multi_line() const { return multi_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!multi_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
      e->ignore();
      return;
    }
    QPlainTextEdit::keyPressEvent(e);
  }

 private:
  bool multi_ = false;
};

// A toolbar: buttons side by side, numbered from 0.
class Toolbar : public QWidget {
 public:
  explicit Toolbar(QWidget* parent) : QWidget(parent) {}
  std::vector<QToolButton*> buttons;
  std::vector<int> states;
  std::vector<QString> tips;  // tool tip of each button, by index ("" none)
  std::function<void(int)> on_click;
  void set_captions(const std::vector<QString>& captions) {
    for (auto* b : buttons) delete b;
    buttons.clear();
    states.assign(captions.size(), 0);
    for (size_t i = 0; i < captions.size(); ++i) {
      auto* b = new Ctl<QToolButton>(this);
      b->setText(captions[i]);
      if (i < tips.size()) b->setToolTip(tips[i]);
      b->setAutoRaise(true);
      const int index = static_cast<int>(i);
      QObject::connect(b, &QToolButton::clicked, [this, index] {
        if (on_click) on_click(index);
      });
      buttons.push_back(b);
      b->show();
    }
    lay_out();
  }
  void lay_out() {
    int x = 0;
    for (auto* b : buttons) {
      const int w = std::max(b->sizeHint().width(), 24);
      b->setGeometry(x, 0, w, height());
      x += w;
    }
  }

 protected:
  void resizeEvent(QResizeEvent*) override { lay_out(); }
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
};

// The window's own frame: a top-level window, or a child window inside its
// owner with its own caption bar and border. Controls live in `client`.
class WindowFrame : public QFrame {
 public:
  WindowFrame(bool child, QWidget* parent)
      : QFrame(parent, child ? Qt::Widget : Qt::Window), child_(child) {
    client = new QWidget(this);
    client->setFocusPolicy(Qt::ClickFocus);
    if (child_) {
      setAutoFillBackground(true);
      set_border_style(1);
    }
  }
  QWidget* client = nullptr;
  QMenuBar* menu_bar = nullptr;
  QString title;
  int border_style = 1;

  int caption_height() const { return child_ && border_style != 0 ? 20 : 0; }
  // Child windows draw their own frame: 0 none, 1 a single line, 2 and
  // above a raised sizing border. Every style but 0 keeps the client area at
  // the same place in the window: offsets measured in one style map the
  // mouse onto the client area exactly in the others.
  static constexpr int kBorderInset = 2;
  void set_border_style(int style) {
    border_style = style;
    if (child_) {
      if (style == 0) {
        setFrameStyle(QFrame::NoFrame);
      } else if (style == 1) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
      } else {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(2);
      }
      lay_out();
    }
    update();
  }
  int frame_px() const { return child_ && border_style != 0 ? kBorderInset : 0; }
  void lay_out() {
    const int f = frame_px();
    int top = f + caption_height();
    if (menu_bar) {
      const int mh = menu_bar->sizeHint().height();
      menu_bar->setGeometry(f, top, width() - 2 * f, mh);
      top += mh;
    }
    client->setGeometry(f, top, std::max(0, width() - 2 * f), std::max(0, height() - top - f));
  }
  void set_title(const QString& t) {
    title = t;
    if (!child_) setWindowTitle(t);
    update();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QFrame::resizeEvent(e);
    lay_out();
  }
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    if (!child_) return;
    QPainter p(this);
    const int f = frame_px();
    const QRect bar(f, f, width() - 2 * f, caption_height());
    p.fillRect(bar, palette().color(QPalette::Highlight));
    p.setPen(palette().color(QPalette::HighlightedText));
    p.drawText(bar.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
  }
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }

 private:
  bool child_;
};

// Grids: a table of text cells, rows and columns from 0; the first
// `fixed_rows` rows are the header, not editable. The delegate reports when
// a cell is about to be edited (the handler may refuse) and when its editing
// ended, committed or not.
class Grid;

class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(Grid* grid);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;

 private:
  Grid* grid_;
};

class Grid : public Ctl<QTableWidget> {
 public:
  struct Design {
    int rows = 1, columns = 1, fixed_rows = 1, row_height = 24, column_width = 64;
    int back = -1, fore = -1, header = -1;
  };
  explicit Grid(QWidget* parent) : Ctl<QTableWidget>(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new GridDelegate(this));
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
      const int row = edit_row, col = edit_col;
      edit_row = edit_col = -1;
      if (row >= 0 && on_edit_end) on_edit_end(row, col);
    });
  }
  Design design;
  int fixed_rows = 1;
  int header_colour = -1;
  mutable int edit_row = -1, edit_col = -1;
  std::function<bool(int, int)> on_edit_start;  // false refuses the edit
  std::function<void(int, int)> on_edit_end;

  QTableWidgetItem* cell(int row, int col) {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
      it = new QTableWidgetItem();
      setItem(row, col, it);
      style_cell(row, it);
    }
    return it;
  }
  void style_cell(int row, QTableWidgetItem* it) {
    if (row < fixed_rows) {
      it->setFlags(it->flags() & ~Qt::ItemIsEditable);
      it->setBackground(header_colour >= 0 ? QBrush(colour_of(header_colour)) : palette().button());
    } else {
      it->setFlags(it->flags() | Qt::ItemIsEditable);
      it->setData(Qt::BackgroundRole, QVariant());
    }
  }
  void restyle() {
    for (int r = 0; r < rowCount(); ++r)
      for (int c = 0; c < columnCount(); ++c)
        if (QTableWidgetItem* it = item(r, c)) style_cell(r, it);
  }
  void set_row_count(int n) {
    const int old = rowCount();
    setRowCount(std::max(0, n));
    for (int r = old; r < rowCount(); ++r) setRowHeight(r, design.row_height);
  }
  void set_column_count(int n) {
    const int old = columnCount();
    setColumnCount(std::max(0, n));
    for (int c = old; c < columnCount(); ++c) setColumnWidth(c, design.column_width);
  }
  // Back to the design: rows, columns, sizes and colours; every cell empty.
  void reset_to_design() {
    clearContents();
    setRowCount(0);
    setColumnCount(0);
    fixed_rows = design.fixed_rows;
    header_colour = design.header;
    set_row_count(design.rows);
    set_column_count(design.columns);
    setCurrentCell(-1, -1);
  }
};

// Tree views keep their items in definition order, for addressing by index.
class Tree : public Ctl<QTreeWidget> {
 public:
  explicit Tree(QWidget* parent) : Ctl<QTreeWidget>(parent) { setHeaderHidden(true); }
  std::vector<QTreeWidgetItem*> order;
  std::vector<int> parents, levels;
  std::vector<TreeItemDef> defs;
  int index_of(const QTreeWidgetItem* it) const {
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i] == it) return static_cast<int>(i);
    return -1;
  }
  void build(const std::vector<TreeItemDef>& items) {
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
};

GridDelegate::GridDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  if (index.row() < grid_->fixed_rows) return nullptr;
  if (grid_->on_edit_start && !grid_->on_edit_start(index.row(), index.column())) return nullptr;
  grid_->edit_row = index.row();
  grid_->edit_col = index.column();
  return QStyledItemDelegate::createEditor(parent, option, index);
}

}  // namespace

// ---------------------------------------------------------------------------
// Runtime state.

struct Forms::Impl : public QObject {
  struct Control {
    ComponentRef ref;
    ControlKind kind = ControlKind::label;
    Text name;
    int hwnd = 0;
    int parent = 0, sub_page = 0;
    int tag = 0, pointer = 0;
    int back = -1, fore = -1, text_back = -1, header = -1;
    int period = 0, colour = 0xFFFFFF;
    Text title, file_name, filter, address;
    std::string picture;
    QRect geom;  // for controls without a widget
    bool visible = true, disabled = false;
    QPointer<QWidget> widget;
    QPointer<QAction> action;  // menu items
    QPointer<QMenu> menu;      // pop-up menus and menu items that hold items
    QPointer<QTimer> timer;
    std::shared_ptr<CodeEditor> editor;  // code editors
    std::shared_ptr<WebBrowser> browser;  // web browsers
  };
  struct Window {
    int number = 0, owner = 0;
    bool child = false;
    Text name;
    int hwnd = 0;
    int pointer = 0, back = -1, tag = 0;
    QPointer<WindowFrame> frame;
    std::map<int, Control> controls;
    int next_number = 1;
    QRect reported;  // geometry last reported by moved / resized
    bool geometry_known = false;
    bool destroying = false;
  };
  struct Binding {
    int window;
    Text name;
    EventKind kind;
    Handler handler;
  };
  struct HotKey {
    int vk, id, window;
    ComponentRef label;
  };

  Forms& forms;
  std::map<int, Window> windows;
  std::unordered_map<const QObject*, ComponentRef> refs;  // widget (or viewport) -> control
  std::map<int, ComponentRef> by_hwnd;
  int next_hwnd = 0x10002;
  std::map<std::tuple<int, int, int>, Handler> handlers;
  std::vector<Binding> declared;
  std::vector<HotKey> hot_keys;
  int next_hot_key_id = 33001;
  int main_window = 0;
  int active_child = 0;
  int program_write = 0;  // >0 while the program writes a property: no user events
  ComponentRef focused;   // the control whose focus_in was raised last
  std::map<int, std::function<void()>> modal_loops;  // ends the loop of a modal window
  int modal_next = 0;      // the window load_modal_window is loading
  QObject* replaying = nullptr;  // a replaced character being delivered

  // Application-wide routing (capture, hot keys, which window is active);
  // runs before the filters of the controls.
  struct AppRouter : public QObject {
    Impl* d = nullptr;
    bool eventFilter(QObject* obj, QEvent* e) override;
  };
  AppRouter router;
  QEvent* routed = nullptr;  // the mouse event the capture already delivered

  explicit Impl(Forms& f) : forms(f) {
    router.d = this;
    qApp->installEventFilter(&router);
  }
  ~Impl() override {
    if (qApp) qApp->removeEventFilter(&router);
  }

  struct WriteGuard {
    Impl& d;
    explicit WriteGuard(Impl& i) : d(i) { ++d.program_write; }
    ~WriteGuard() { --d.program_write; }
  };

  Window* window(int n) {
    auto it = windows.find(n);
    return it == windows.end() || it->second.destroying ? nullptr : &it->second;
  }
  const Window* window(int n) const {
    auto it = windows.find(n);
    return it == windows.end() || it->second.destroying ? nullptr : &it->second;
  }
  Control* control(ComponentRef r) {
    Window* w = window(r.window);
    if (!w || r.control == 0) return nullptr;
    auto it = w->controls.find(r.control);
    return it == w->controls.end() ? nullptr : &it->second;
  }
  const Control* control(ComponentRef r) const {
    const Window* w = window(r.window);
    if (!w || r.control == 0) return nullptr;
    auto it = w->controls.find(r.control);
    return it == w->controls.end() ? nullptr : &it->second;
  }

  // --- events ---------------------------------------------------------------
  bool dispatch(ComponentRef r, EventKind kind, EventArgs& a) {
    auto it = handlers.find({r.window, r.control, static_cast<int>(kind)});
    if (it == handlers.end()) return false;
    Handler h = it->second;  // the handler may rebind or destroy its control
    a.source = r;
    const ComponentRef saved = forms.event_source_;
    forms.event_source_ = r;
    h(a);
    forms.event_source_ = saved;
    return true;
  }

  static int key_state(Qt::MouseButtons b, Qt::KeyboardModifiers m) {
    int s = 0;
    if (b & Qt::LeftButton) s |= kLeftButton;
    if (b & Qt::RightButton) s |= kRightButton;
    if (b & Qt::MiddleButton) s |= kMiddleButton;
    if (m & Qt::ShiftModifier) s |= kShiftKey;
    if (m & Qt::ControlModifier) s |= kControlKey;
    return s;
  }

  QWidget* widget_of(ComponentRef r) const {
    if (r.control == 0) {
      const Window* w = window(r.window);
      return w && w->frame ? w->frame->client : nullptr;
    }
    const Control* c = control(r);
    return c ? c->widget.data() : nullptr;
  }

  // Mouse event on a control (or a window's own area), positions in the
  // control's coordinates.
  bool mouse_event(ComponentRef r, QMouseEvent* e, QPoint pos) {
    EventArgs a;
    a.x = pos.x();
    a.y = pos.y();
    a.key_state = key_state(e->buttons(), e->modifiers());
    EventKind kind;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        if (e->button() == Qt::LeftButton) kind = EventKind::left_down;
        else if (e->button() == Qt::RightButton) kind = EventKind::right_down;
        else return false;
        break;
      case QEvent::MouseButtonRelease:
        if (e->button() == Qt::LeftButton) kind = EventKind::left_up;
        else if (e->button() == Qt::RightButton) kind = EventKind::right_up;
        else return false;
        break;
      case QEvent::MouseButtonDblClick:
        if (e->button() != Qt::LeftButton) return false;
        kind = EventKind::double_click;
        break;
      case QEvent::MouseMove: kind = EventKind::mouse_move; break;
      default: return false;
    }
    return dispatch(r, kind, a);
  }

  static bool is_mouse(QEvent::Type t) {
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
           t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove;
  }

  // Whether the focus widget takes typed text (arrow keys stay its own).
  static bool takes_text(QWidget* w) {
    if (!w) return false;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return true;
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return !p->isReadOnly();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable();
    if (w->inherits("QsciScintillaBase")) return true;
    return w->testAttribute(Qt::WA_InputMethodEnabled);
  }

  // The window that holds widget `w`: the innermost window frame.
  int window_holding(const QWidget* w) const {
    for (; w; w = w->parentWidget()) {
      for (const auto& [n, win] : windows)
        if (win.frame == w) return n;
    }
    return 0;
  }

  // Whether the widget is in one of the forms' windows (not in a dialog or
  // menu of the services).
  bool ours(const QWidget* w) const {
    const QWidget* top = w->window();
    for (const auto& [n, win] : windows)
      if (win.frame == top) return true;
    return false;
  }

  void note_activity(QWidget* w) {
    const int n = window_holding(w);
    if (n == 0) return;
    const Window* win = window(n);
    if (!win) return;
    active_child = win->child ? n : 0;
  }

  bool eventFilter(QObject* obj, QEvent* e) override;
  bool app_filter(QWidget* w, QEvent* e);
  bool control_filter(QObject* obj, ComponentRef r, QEvent* e);

  // --- geometry -------------------------------------------------------------
  QRect window_geometry(const Window& w) const {
    const WindowFrame* f = w.frame;
    if (!f) return {};
    if (w.child) return f->geometry();
    const QRect fg = f->frameGeometry();
    return QRect(f->pos(), fg.size());
  }
  void check_window_geometry(int n) {
    Window* w = window(n);
    if (!w || !w->frame) return;
    const QRect now = window_geometry(*w);
    if (!w->geometry_known) {
      w->reported = now;
      w->geometry_known = true;
      return;
    }
    const QRect before = w->reported;
    w->reported = now;
    EventArgs a;
    if (now.topLeft() != before.topLeft()) {
      EventArgs m;
      m.x = now.x();
      m.y = now.y();
      dispatch({n, 0}, EventKind::moved, m);
    }
    if (!window(n)) return;
    if (now.size() != before.size()) {
      a.x = now.width();
      a.y = now.height();
      dispatch({n, 0}, EventKind::resized, a);
    }
  }

  // --- building ---------------------------------------------------------------
  QWidget* parent_widget(Window& w, const Control& c) {
    if (c.parent != 0) {
      auto it = w.controls.find(c.parent);
      if (it != w.controls.end() && it->second.widget) {
        if (auto* tabs = qobject_cast<QTabWidget*>(it->second.widget.data())) {
          const int page = std::max(0, c.sub_page - 1);
          if (page < tabs->count()) return tabs->widget(page);
          return tabs->widget(tabs->count() - 1);
        }
        return it->second.widget;
      }
    }
    return w.frame->client;
  }

  void register_object(QObject* o, ComponentRef r) {
    refs[o] = r;
    o->installEventFilter(this);
    QObject::connect(o, &QObject::destroyed, this, [this, o] { refs.erase(o); });
  }

  void attach_widget(Window& w, Control& c, QWidget* widget);
  void wire_editor(Control& c);
  void build_control(Window& w, Control& c, const forms::ControlDef* def);
  void apply_colours(Control& c);
  void attach_declared(int window);
  void destroy_control_now(ComponentRef r);
};

namespace {

void set_palette_colour(QWidget* w, bool back, int rgb) {
  QPalette pal = w->palette();
  if (back) {
    if (rgb < 0) {
      w->setPalette(QPalette());
      w->setAutoFillBackground(false);
      return;
    }
    const QColor c = colour_of(rgb);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    w->setAutoFillBackground(true);
  } else {
    if (rgb < 0) return;
    const QColor c = colour_of(rgb);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
  }
  w->setPalette(pal);
}

}  // namespace

void Forms::Impl::apply_colours(Control& c) {
  if (!c.widget) return;
  QWidget* w = c.widget;
  if (auto* p = dynamic_cast<Painted*>(w); p && p->role() == Painted::Role::colour_picker) {
    p->swatch = c.colour;
    p->update();
  }
  if (c.back >= 0) set_palette_colour(w, true, c.back);
  if (c.fore >= 0) set_palette_colour(w, false, c.fore);
  if (auto* g = dynamic_cast<Grid*>(w)) {
    g->header_colour = c.header;
    g->restyle();
  }
  if (auto* lw = qobject_cast<QListWidget*>(w)) {
    for (int i = 0; i < lw->count(); ++i) {
      if (c.text_back >= 0) lw->item(i)->setBackground(colour_of(c.text_back));
      if (c.fore >= 0) lw->item(i)->setForeground(colour_of(c.fore));
    }
  }
}

void Forms::Impl::wire_editor(Control& c) {
#ifdef CORVANE_HAVE_PLATFORM_EDITOR
  const ComponentRef r = c.ref;
  auto mods = [](int keys) { return ((keys & 1) ? kShiftKey : 0) | ((keys & 2) ? kControlKey : 0); };
  c.editor->set_mouse_handler([this, r, mods](const EditorMouseEvent& m) {
    EventArgs a;
    a.x = m.x;
    a.y = m.y;
    const int b = m.button;
    EventKind kind = EventKind::mouse_move;
    switch (m.action) {
      case MouseAction::press:
        if (b != 1 && b != 2) return;
        kind = b == 1 ? EventKind::left_down : EventKind::right_down;
        break;
      case MouseAction::release:
        if (b != 1 && b != 2) return;
        kind = b == 1 ? EventKind::left_up : EventKind::right_up;
        break;
      case MouseAction::double_click:
        if (b != 1) return;
        kind = EventKind::double_click;
        break;
      case MouseAction::move: kind = EventKind::mouse_move; break;
    }
    // Buttons held: the press includes its button, the release no longer does.
    int held = m.action == MouseAction::move ? b : m.action == MouseAction::release ? 0 : b;
    a.key_state = ((held & 1) ? kLeftButton : 0) | ((held & 2) ? kRightButton : 0) |
                  ((held & 4) ? kMiddleButton : 0) | mods(m.keys);
    dispatch(r, kind, a);
  });
  c.editor->set_key_handler([this, r, mods](const EditorKeyEvent& k) {
    EventArgs a;
    a.key = k.key_code;
    a.key_state = mods(k.keys);
    dispatch(r, k.down ? EventKind::key_down : EventKind::key_up, a);
  });
  c.editor->set_char_handler([this, r](int code) {
    EventArgs a;
    a.character = code;
    dispatch(r, EventKind::character, a);
  });
#else
  (void)c;
#endif
}

void Forms::Impl::attach_widget(Window& w, Control& c, QWidget* widget) {
  c.widget = widget;
  // Every control hears the mouse move over it, buttons pressed or not.
  widget->setMouseTracking(true);
  register_object(widget, c.ref);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
    area->viewport()->setMouseTracking(true);
    register_object(area->viewport(), c.ref);
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
    register_object(combo->lineEdit(), c.ref);
  (void)w;
}

void Forms::Impl::build_control(Window& w, Control& c, const forms::ControlDef* def) {
  QWidget* parent = parent_widget(w, c);
  const ComponentRef r = c.ref;
  Forms* f = &forms;
  auto user = [this] { return program_write == 0; };
  QWidget* widget = nullptr;
  const QString caption = def ? to_qstring(gb(def->caption)) : QString();
  std::vector<QString> items;
  if (def)
    for (auto it : def->items) items.push_back(to_qstring(gb(it)));

  switch (c.kind) {
    case ControlKind::menu_item: {
      QAction* act = nullptr;
      Control* pc = c.parent ? control({r.window, c.parent}) : nullptr;
      QMenu* host_menu = pc ? pc->menu.data() : nullptr;
      if (pc && !host_menu && pc->kind == ControlKind::menu_item && pc->action) {
        // The parent item gets a menu of its own.
        auto* m = new QMenu(pc->action->text(), w.frame);
        pc->menu = m;
        pc->action->setMenu(m);
        host_menu = m;
      }
      if (!host_menu && !pc) {
        if (!w.frame->menu_bar) {
          w.frame->menu_bar = new QMenuBar(w.frame);
          w.frame->menu_bar->show();
          w.frame->lay_out();
        }
      }
      if (caption == "-") {
        act = new QAction(w.frame);
        act->setSeparator(true);
      } else {
        act = new QAction(caption, w.frame);
      }
      if (host_menu) host_menu->addAction(act);
      else if (!pc) w.frame->menu_bar->addAction(act);
      c.action = act;
      QObject::connect(act, &QAction::triggered, this, [this, r] {
        Control* cc = control(r);
        if (!cc || (cc->action && cc->action->menu())) return;
        EventArgs a;
        a.index = r.control;
        dispatch(r, EventKind::menu_item, a);
      });
      if (def) {
        act->setVisible(def->visible);
        act->setEnabled(!def->disabled);
      }
      return;
    }
    case ControlKind::popup_menu:
      c.menu = new QMenu(w.frame);
      return;
    case ControlKind::timer: {
      auto* t = new QTimer(w.frame);
      c.timer = t;
      QObject::connect(t, &QTimer::timeout, this, [this, r] {
        EventArgs a;
        dispatch(r, EventKind::timer, a);
      });
      // A timer with a period in its definition runs from the window's creation.
      if (def) c.period = std::max(0, def->period);
      if (c.period > 0) t->start(c.period);
      return;
    }
    case ControlKind::file_dialog:
      if (def) c.title = gb(def->caption);
      return;
    case ControlKind::edit_box:
    case ControlKind::rich_edit: {
      auto* e = new EditBox(parent);
      if (c.kind == ControlKind::rich_edit) e->set_multi_line(true);
      e->setPlainText(caption);
      QObject::connect(e, &QPlainTextEdit::textChanged, this, [this, r, user] {
        if (!user()) return;
        EventArgs a;
        dispatch(r, EventKind::text_changed, a);
      });
      widget = e;
      break;
    }
    case ControlKind::label: {
      auto* p = new Painted(Painted::Role::label, parent);
      p->caption = caption;
      widget = p;
      break;
    }
    case ControlKind::picture_box:
      widget = new Painted(Painted::Role::picture, parent);
      break;
    case ControlKind::drawing_panel:
      widget = new Painted(Painted::Role::panel, parent);
      break;
    case ControlKind::hyperlink: {
      auto* p = new Painted(Painted::Role::hyperlink, parent);
      p->caption = caption;
      p->on_click = [this, r] {
        Control* cc = control(r);
        if (!cc) return;
        EventArgs a;
        dispatch(r, EventKind::clicked, a);
        forms.open_hyperlink(r);
      };
      widget = p;
      break;
    }
    case ControlKind::splitter: {
      auto* p = new Painted(Painted::Role::splitter, parent);
      p->setCursor(Qt::SplitHCursor);
      p->on_split = [this, r](int pos) {
        EventArgs a;
        a.index = pos;
        dispatch(r, EventKind::splitter_dragged, a);
      };
      widget = p;
      break;
    }
    case ControlKind::colour_picker: {
      auto* p = new Painted(Painted::Role::colour_picker, parent);
      p->on_click = [this, r] {
        Control* cc = control(r);
        if (!cc) return;
        auto chosen = forms.services().choose_colour(cc->colour);
        cc = control(r);
        if (!chosen || !cc) return;
        cc->colour = *chosen;
        apply_colours(*cc);
        EventArgs a;
        a.index = *chosen;
        dispatch(r, EventKind::colour_chosen, a);
      };
      widget = p;
      break;
    }
    case ControlKind::group_box:
      widget = new Ctl<QGroupBox>(caption, parent);
      break;
    case ControlKind::button: {
      auto* b = new Ctl<QPushButton>(caption, parent);
      b->setAutoDefault(false);
      QObject::connect(b, &QPushButton::clicked, this, [this, r] {
        EventArgs a;
        dispatch(r, EventKind::clicked, a);
      });
      widget = b;
      break;
    }
    case ControlKind::check_box:
    case ControlKind::radio_button: {
      QAbstractButton* b = c.kind == ControlKind::check_box
                               ? static_cast<QAbstractButton*>(new Ctl<QCheckBox>(caption, parent))
                               : static_cast<QAbstractButton*>(new Ctl<QRadioButton>(caption, parent));
      QObject::connect(b, &QAbstractButton::clicked, this, [this, r] {
        EventArgs a;
        dispatch(r, EventKind::clicked, a);
      });
      widget = b;
      break;
    }
    case ControlKind::combo_box: {
      auto* cb = new Ctl<QComboBox>(parent);
      cb->setEditable(true);
      cb->setInsertPolicy(QComboBox::NoInsert);
      for (const auto& it : items) cb->addItem(it);
      cb->setCurrentIndex(-1);
      cb->setEditText(caption);
      QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), this, [this, r](int i) {
        EventArgs a;
        a.index = i;
        dispatch(r, EventKind::item_selected, a);
      });
      QObject::connect(cb, &QComboBox::editTextChanged, this, [this, r, user](const QString&) {
        if (!user()) return;
        EventArgs a;
        dispatch(r, EventKind::text_changed, a);
      });
      widget = cb;
      break;
    }
    case ControlKind::list_box:
    case ControlKind::list_view: {
      auto* lw = new Ctl<QListWidget>(parent);
      for (const auto& it : items) lw->addItem(it);
      const bool view = c.kind == ControlKind::list_view;
      QObject::connect(lw, &QListWidget::currentRowChanged, this, [this, r, user, view](int row) {
        if (!user() || view) return;
        EventArgs a;
        a.index = row;
        dispatch(r, EventKind::item_selected, a);
      });
      if (view) {
        QObject::connect(lw, &QListWidget::itemClicked, this, [this, r, lw](QListWidgetItem* item) {
          EventArgs a;
          a.index = lw->row(item);
          dispatch(r, EventKind::list_view_click, a);
        });
      }
      widget = lw;
      break;
    }
    case ControlKind::hscroll:
    case ControlKind::vscroll: {
      auto* sb = new Ctl<QScrollBar>(c.kind == ControlKind::hscroll ? Qt::Horizontal : Qt::Vertical, parent);
      sb->setRange(0, 100);
      QObject::connect(sb, &QScrollBar::valueChanged, this, [this, r, user](int v) {
        if (!user()) return;
        EventArgs a;
        a.index = v;
        dispatch(r, EventKind::scroll_changed, a);
      });
      widget = sb;
      break;
    }
    case ControlKind::slider: {
      auto* s = new Ctl<QSlider>(Qt::Horizontal, parent);
      QObject::connect(s, &QSlider::valueChanged, this, [this, r, user](int v) {
        if (!user()) return;
        EventArgs a;
        a.index = v;
        dispatch(r, EventKind::slider_moved, a);
      });
      widget = s;
      break;
    }
    case ControlKind::toolbar: {
      auto* tb = new Toolbar(parent);
      if (def)
        for (auto tip : def->tips) tb->tips.push_back(to_qstring(gb(tip)));
      tb->on_click = [this, r](int index) {
        EventArgs a;
        a.index = index;
        dispatch(r, EventKind::toolbar_clicked, a);
      };
      widget = tb;
      break;
    }
    case ControlKind::tab_control: {
      auto* tabs = new Ctl<QTabWidget>(parent);
      for (const auto& it : items) tabs->addTab(new QWidget(), it);
      QObject::connect(tabs, &QTabWidget::currentChanged, this, [this, r, user](int i) {
        if (!user()) return;
        EventArgs a;
        a.index = i;
        dispatch(r, EventKind::tab_changed, a);
      });
      widget = tabs;
      break;
    }
    case ControlKind::tree_view: {
      auto* tree = new Tree(parent);
      std::vector<TreeItemDef> defs;
      if (def)
        for (auto it : def->items) defs.push_back({gb(it), 1});
      tree->build(defs);
      QObject::connect(tree, &QTreeWidget::currentItemChanged, this, [this, r, user] {
        if (!user()) return;
        EventArgs a;
        if (auto* t = dynamic_cast<Tree*>(widget_of(r))) a.index = t->index_of(t->currentItem());
        dispatch(r, EventKind::tree_selection_changed, a);
      });
      widget = tree;
      break;
    }
    case ControlKind::grid: {
      auto* g = new Grid(parent);
      if (def) {
        g->design.columns = std::max<int>(1, static_cast<int>(def->items.size()));
        g->design.rows = 1;
        g->design.fixed_rows = def->items.empty() ? 0 : 1;
      }
      g->reset_to_design();
      if (def)
        for (size_t i = 0; i < def->items.size(); ++i)
          g->cell(0, static_cast<int>(i))->setText(to_qstring(gb(def->items[i])));
      g->on_edit_start = [this, r](int row, int col) {
        EventArgs a;
        a.row = row;
        a.column = col;
        dispatch(r, EventKind::cell_edit_start, a);
        return !a.refuse;
      };
      g->on_edit_end = [this, r](int row, int col) {
        EventArgs a;
        a.row = row;
        a.column = col;
        dispatch(r, EventKind::cell_edit_end, a);
      };
      widget = g;
      break;
    }
    case ControlKind::code_editor:
    case ControlKind::web_browser: {
#ifdef CORVANE_HAVE_PLATFORM_EDITOR
      if (c.kind == ControlKind::code_editor) {
        c.editor = std::make_shared<CodeEditor>(parent);
        widget = c.editor->widget();
        wire_editor(c);
      } else {
        c.browser = std::make_shared<WebBrowser>(parent);
        widget = c.browser->widget();
      }
#endif
      // Without the editor widgets in the build, an empty panel holds the place.
      if (!widget) widget = new Painted(Painted::Role::panel, parent);
      break;
    }
  }
  (void)f;
  if (!widget) return;
  attach_widget(w, c, widget);
  if (auto* tb = dynamic_cast<Toolbar*>(widget)) tb->set_captions(items);
  if (def) {
    widget->setGeometry(def->left, def->top, def->width, def->height);
    if (auto* p = dynamic_cast<Painted*>(widget)) p->border = def->border;
    widget->setEnabled(!def->disabled);
    widget->setVisible(def->visible);
  }
  apply_colours(c);
}

void Forms::Impl::attach_declared(int n) {
  Window* w = window(n);
  if (!w) return;
  for (const Binding& b : declared) {
    if (b.window != n) continue;
    if (b.name.empty() || b.name == w->name) {
      handlers[{n, 0, static_cast<int>(b.kind)}] = b.handler;
      continue;
    }
    for (auto& [num, c] : w->controls)
      if (c.name == b.name) handlers[{n, num, static_cast<int>(b.kind)}] = b.handler;
  }
}

// Everything that reaches a registered control widget, viewport or window.
bool Forms::Impl::control_filter(QObject* obj, ComponentRef r, QEvent* e) {
  const QEvent::Type t = e->type();
  if (is_mouse(t) || t == QEvent::KeyPress || t == QEvent::KeyRelease) {
    // The code editor reports mouse, key and character events itself.
    if (const Control* c = control(r); c && c->editor) return false;
  }
  if (is_mouse(t)) {
    if (e == routed || forms.capture_.valid()) return false;  // the capture routed it
    if (r.control == 0) {
      // A window's own area is its client widget; the frame only passes on
      // what the client did not take.
      const Window* w = window(r.window);
      if (!w || !w->frame || obj != w->frame->client) return false;
    }
    auto* me = static_cast<QMouseEvent*>(e);
    QWidget* target = widget_of(r);
    QPoint pos = me->position().toPoint();
    if (target && obj != target) pos = target->mapFromGlobal(me->globalPosition().toPoint());
    QPointer<QObject> alive(obj);
    mouse_event(r, me, pos);
    return !alive;  // the handler removed the control: nothing more to deliver
  }
  switch (t) {
    case QEvent::Wheel: {
      auto* we = static_cast<QWheelEvent*>(e);
      EventArgs a;
      a.delta = we->angleDelta().y();
      a.x = static_cast<int>(we->position().x());
      a.y = static_cast<int>(we->position().y());
      a.key_state = key_state(we->buttons(), we->modifiers());
      QPointer<QObject> alive(obj);
      dispatch(r, EventKind::wheel, a);
      return !alive;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      if (r.control == 0 && obj != widget_of(r)) return false;
      // A control made of several widgets (a combo box and its edit line)
      // gets and loses the focus once.
      if (t == QEvent::FocusIn) {
        if (focused == r) return false;
        focused = r;
      } else {
        if (!(focused == r)) return false;
        QWidget* now = QApplication::focusWidget();
        QWidget* own = widget_of(r);
        if (now && own && (now == own || own->isAncestorOf(now))) return false;
        focused = {};
      }
      EventArgs a;
      dispatch(r, t == QEvent::FocusIn ? EventKind::focus_in : EventKind::focus_out, a);
      return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      if (obj == replaying) return false;
      auto* ke = static_cast<QKeyEvent*>(e);
      QPointer<QObject> alive(obj);
      EventArgs a;
      a.key = virtual_key_of(ke->key());
      a.key_state = key_state(Qt::NoButton, ke->modifiers());
      dispatch(r, t == QEvent::KeyPress ? EventKind::key_down : EventKind::key_up, a);
      if (!alive) return true;
      if (t != QEvent::KeyPress) return false;
      const QString text = ke->text();
      if (text.isEmpty() || text[0].unicode() == 0x7F) return false;
      // The character event: its handler may replace or cancel the character.
      Text bytes = from_qstring(text.left(text[0].isHighSurrogate() ? 2 : 1));
      int code = 0;
      for (unsigned char b : bytes) code = code * 256 + b;
      EventArgs ca;
      ca.character = code;
      ca.key_state = a.key_state;
      if (!dispatch(r, EventKind::character, ca)) return false;
      if (!alive) return true;
      if (ca.character == code) return false;
      if (ca.character == 0) return true;
      Text repl;
      if (ca.character > 255) repl += static_cast<char>((ca.character >> 8) & 0xFF);
      repl += static_cast<char>(ca.character & 0xFF);
      QKeyEvent again(QEvent::KeyPress, ke->key(), ke->modifiers(), to_qstring(repl));
      replaying = obj;
      QCoreApplication::sendEvent(obj, &again);
      replaying = nullptr;
      return true;
    }
    case QEvent::Close: {
      if (r.control != 0) return false;
      auto* ce = static_cast<QCloseEvent*>(e);
      ce->ignore();
      const int n = r.window;
      QTimer::singleShot(0, this, [this, n] { forms.close_window(n); });
      return true;
    }
    case QEvent::Move:
    case QEvent::Resize:
      if (r.control == 0) {
        Window* w = window(r.window);
        if (w && w->frame == obj) check_window_geometry(r.window);
      }
      return false;
    default: return false;
  }
}

bool Forms::Impl::app_filter(QWidget* w, QEvent* e) {
  const QEvent::Type t = e->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::FocusIn) note_activity(w);
  if (is_mouse(t)) routed = nullptr;
  if (is_mouse(t) && forms.capture_.valid() && ours(w)) {
    const ComponentRef cap = forms.capture_;
    QWidget* target = widget_of(cap);
    if (!target) {
      forms.capture_ = {};
      return false;
    }
    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint pos = target->mapFromGlobal(me->globalPosition().toPoint());
    // Deliver once per event, not once per propagation step.
    auto it = refs.find(w);
    const bool to_captured = it != refs.end() && it->second == cap;
    routed = e;
    mouse_event(cap, me, pos);
    if (to_captured) return false;
    e->accept();
    return true;
  }
  if (t == QEvent::KeyPress && !hot_keys.empty()) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if ((ke->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int vk = virtual_key_of(ke->key());
    for (const HotKey& h : hot_keys) {
      if (h.vk != vk) continue;
      if (!window(h.window) || !forms.window_is_active(h.window)) return false;
      if (takes_text(QApplication::focusWidget())) return false;
      EventArgs a;
      a.key = h.id;
      a.index = h.id;
      dispatch(h.label, EventKind::label_feedback, a);
      return true;
    }
  }
  return false;
}

bool Forms::Impl::eventFilter(QObject* obj, QEvent* e) {
  auto it = refs.find(obj);
  if (it == refs.end()) return false;
  return control_filter(obj, it->second, e);
}

bool Forms::Impl::AppRouter::eventFilter(QObject* obj, QEvent* e) {
  if (!obj->isWidgetType()) return false;
  return d->app_filter(static_cast<QWidget*>(obj), e);
}

// ---------------------------------------------------------------------------
// Forms: windows.

Forms::Forms(Services& services) : services_(services), d_(std::make_unique<Impl>(*this)) {}

Forms::~Forms() {
  // Windows go first, while the bookkeeping they report to still exists.
  std::vector<QPointer<WindowFrame>> frames;
  for (auto& [n, w] : d_->windows) frames.push_back(w.frame);
  d_->windows.clear();
  d_->refs.clear();
  for (auto& f : frames)
    if (f && !f->parentWidget()) delete f.data();
}

bool Forms::load_window(int number, int owner) {
  const forms::WindowDef* def = forms::window_def(number);
  if (!def) return false;
  return load_window(*def, owner);
}

bool Forms::load_window(const forms::WindowDef& def, int owner) {
  if (Impl::Window* existing = d_->window(def.number)) {
    existing->frame->show();
    return true;
  }
  if (def.number <= 0) return false;
  Impl::Window* owner_win = owner ? d_->window(owner) : nullptr;
  if (def.child && !owner_win) return false;
  // A window destroyed earlier in this event may still be on its way out.
  d_->windows.erase(def.number);

  Impl::Window& w = d_->windows[def.number];
  w.number = def.number;
  w.owner = owner_win ? owner : 0;
  w.child = def.child;
  w.name = gb(def.name);
  w.hwnd = d_->next_hwnd;
  d_->next_hwnd += 2;
  d_->by_hwnd[w.hwnd] = {def.number, 0};
  QWidget* parent = owner_win ? (def.child ? owner_win->frame->client : owner_win->frame.data()) : nullptr;
  auto* frame = new WindowFrame(def.child, parent);
  if (!def.child && parent) frame->setWindowFlag(Qt::Window, true);
  if (d_->modal_next == def.number) frame->setWindowModality(Qt::ApplicationModal);
  w.frame = frame;
  frame->set_title(to_qstring(gb(def.caption)));
  frame->setGeometry(def.left, def.top, def.width, def.height);
  frame->lay_out();
  w.back = def.back_colour;
  if (def.back_colour >= 0) set_palette_colour(frame->client, true, def.back_colour);
  d_->register_object(frame, {def.number, 0});
  frame->client->setMouseTracking(true);
  d_->register_object(frame->client, {def.number, 0});
  if (d_->main_window == 0 && !owner_win) d_->main_window = def.number;

  // Controls: parents are built before their children whatever the order of
  // the definition.
  std::vector<const forms::ControlDef*> pending;
  for (const auto& cd : def.controls) pending.push_back(&cd);
  std::map<int, bool> built;
  while (!pending.empty()) {
    std::vector<const forms::ControlDef*> later;
    for (const auto* cd : pending) {
      if (cd->parent != 0 && !built.count(cd->parent)) {
        bool parent_defined = false;
        for (const auto& other : def.controls) parent_defined |= other.number == cd->parent;
        if (parent_defined) {
          later.push_back(cd);
          continue;
        }
      }
      Impl::Control& c = w.controls[cd->number];
      c.ref = {def.number, cd->number};
      c.kind = cd->kind;
      c.name = gb(cd->name);
      c.hwnd = d_->next_hwnd;
      d_->next_hwnd += 2;
      d_->by_hwnd[c.hwnd] = c.ref;
      c.parent = built.count(cd->parent) ? cd->parent : 0;
      c.sub_page = cd->sub_page;
      c.tag = cd->tag;
      c.back = cd->back_colour;
      c.fore = cd->text_colour;
      c.geom = QRect(cd->left, cd->top, cd->width, cd->height);
      c.visible = cd->visible;
      c.disabled = cd->disabled;
      d_->build_control(w, c, cd);
      built[cd->number] = true;
      w.next_number = std::max(w.next_number, cd->number + 1);
    }
    if (later.size() == pending.size()) break;  // a parent cycle: leave those out
    pending.swap(later);
  }

  d_->attach_declared(def.number);
  frame->show();
  if (!def.child) {
    // The definition gives the outer rectangle, frame included.
    const int dw = frame->frameGeometry().width() - frame->width();
    const int dh = frame->frameGeometry().height() - frame->height();
    frame->move(def.left, def.top);
    frame->resize(std::max(0, def.width - dw), std::max(0, def.height - dh));
  }
  if (def.child) d_->active_child = def.number;
  d_->check_window_geometry(def.number);
  EventArgs a;
  d_->dispatch({def.number, 0}, EventKind::created, a);
  return true;
}

bool Forms::load_modal_window(int number, int owner) {
  const forms::WindowDef* def = forms::window_def(number);
  if (!def) return false;
  return load_modal_window(*def, owner);
}

bool Forms::load_modal_window(const forms::WindowDef& def, int owner) {
  if (def.child || d_->window(def.number)) return load_window(def, owner);
  // Modal from the start, so that its created handler already runs as in a
  // modal window.
  QEventLoop loop;
  bool done = false;
  d_->modal_loops[def.number] = [&] {
    done = true;
    loop.quit();
  };
  d_->modal_next = def.number;
  const bool ok = load_window(def, owner);
  d_->modal_next = 0;
  if (ok && window_loaded(def.number)) {
    if (!done) loop.exec();
  }
  d_->modal_loops.erase(def.number);
  return ok;
}

void Forms::destroy_window(int n) {
  Impl::Window* w = d_->window(n);
  if (!w) return;
  EventArgs a;
  d_->dispatch({n, 0}, EventKind::destroyed, a);
  w = d_->window(n);
  if (!w) return;
  w->destroying = true;
  // Owned windows go with their owner.
  std::vector<int> owned;
  for (auto& [num, other] : d_->windows)
    if (other.owner == n && !other.destroying) owned.push_back(num);
  for (int o : owned) destroy_window(o);
  for (auto it = d_->handlers.begin(); it != d_->handlers.end();)
    it = std::get<0>(it->first) == n ? d_->handlers.erase(it) : std::next(it);
  for (auto it = d_->by_hwnd.begin(); it != d_->by_hwnd.end();)
    it = it->second.window == n ? d_->by_hwnd.erase(it) : std::next(it);
  if (capture_.window == n) capture_ = {};
  if (d_->active_child == n) d_->active_child = 0;
  if (d_->focused.window == n) d_->focused = {};
  // Its widgets go later; from now on they stand for nothing.
  for (auto r = d_->refs.begin(); r != d_->refs.end();)
    r = r->second.window == n ? d_->refs.erase(r) : std::next(r);
  auto it = d_->windows.find(n);
  QPointer<WindowFrame> frame = it->second.frame;
  {
    // Editors delete their widget at once: let them go when this event is over.
    std::vector<std::shared_ptr<CodeEditor>> editors;
    std::vector<std::shared_ptr<WebBrowser>> browsers;
    for (auto& [num, c] : it->second.controls) {
      if (c.editor) editors.push_back(std::move(c.editor));
      if (c.browser) browsers.push_back(std::move(c.browser));
    }
    if (!editors.empty() || !browsers.empty())
      QMetaObject::invokeMethod(qApp, [editors, browsers] {}, Qt::QueuedConnection);
  }
  d_->windows.erase(it);
  if (frame) {
    frame->hide();
    frame->deleteLater();
  }
  if (auto m = d_->modal_loops.find(n); m != d_->modal_loops.end()) m->second();
  if (n == d_->main_window) {
    d_->main_window = 0;
    QCoreApplication::quit();
  }
}

bool Forms::window_loaded(int n) const { return d_->window(n) != nullptr; }

bool Forms::close_window(int n) {
  if (!d_->window(n)) return false;
  EventArgs a;
  d_->dispatch({n, 0}, EventKind::may_close, a);
  if (a.refuse) return false;
  destroy_window(n);
  return true;
}

void Forms::activate_window(int n) {
  Impl::Window* w = d_->window(n);
  if (!w || !w->frame) return;
  if (w->child) {
    d_->active_child = n;
    w->frame->setFocus(Qt::OtherFocusReason);
    w->frame->window()->activateWindow();
  } else {
    d_->active_child = 0;
    w->frame->activateWindow();
    w->frame->raise();
  }
}

bool Forms::window_is_active(int n) const {
  const Impl::Window* w = d_->window(n);
  if (!w || !w->frame || !w->frame->isVisible()) return false;
  if (!w->frame->window()->isActiveWindow()) return false;
  if (w->child) return d_->active_child == n;
  return true;
}

// ---------------------------------------------------------------------------
// Controls.

ComponentRef Forms::find(int window, std::string_view name) const {
  const Impl::Window* w = d_->window(window);
  if (!w || name.empty()) return {};
  for (const auto& [num, c] : w->controls)
    if (c.name == name) return c.ref;
  return {};
}

ComponentRef Forms::find_any(std::string_view name) const {
  for (const auto& [n, w] : d_->windows) {
    if (w.destroying) continue;
    if (ComponentRef r = find(n, name); r.valid()) return r;
  }
  return {};
}

bool Forms::is_live(ComponentRef r) const {
  if (r.control == 0) return d_->window(r.window) != nullptr;
  return d_->control(r) != nullptr;
}

std::optional<ControlKind> Forms::kind(ComponentRef r) const {
  const Impl::Control* c = d_->control(r);
  if (!c) return std::nullopt;
  return c->kind;
}

Text Forms::name(ComponentRef r) const {
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    return w ? w->name : Text();
  }
  const Impl::Control* c = d_->control(r);
  return c ? c->name : Text();
}

int Forms::hwnd(ComponentRef r) const {
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    return w ? w->hwnd : 0;
  }
  const Impl::Control* c = d_->control(r);
  return c ? c->hwnd : 0;
}

ComponentRef Forms::ref_of_hwnd(int handle) const {
  auto it = d_->by_hwnd.find(handle);
  if (it == d_->by_hwnd.end() || !is_live(it->second)) return {};
  return it->second;
}

QWidget* Forms::widget(ComponentRef r) const {
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    return w && w->frame ? w->frame.data() : nullptr;
  }
  return d_->widget_of(r);
}

CodeEditor* Forms::editor(ComponentRef r) const {
  const Impl::Control* c = d_->control(r);
  return c ? c->editor.get() : nullptr;
}

WebBrowser* Forms::browser(ComponentRef r) const {
  const Impl::Control* c = d_->control(r);
  return c ? c->browser.get() : nullptr;
}

QAction* Forms::menu_action(ComponentRef r) const {
  const Impl::Control* c = d_->control(r);
  return c ? c->action.data() : nullptr;
}

ComponentRef Forms::clone_control(ComponentRef tr) {
  Impl::Control* t = d_->control(tr);
  Impl::Window* w = d_->window(tr.window);
  if (!t || !w) return {};
  const int number = w->next_number++;
  const Impl::Control tmpl = *t;  // the map may move as it grows
  Impl::Control& c = w->controls[number];
  c.ref = {tr.window, number};
  c.kind = tmpl.kind;
  c.hwnd = d_->next_hwnd;
  d_->next_hwnd += 2;
  d_->by_hwnd[c.hwnd] = c.ref;
  c.parent = tmpl.parent;
  c.sub_page = tmpl.sub_page;
  c.tag = tmpl.tag;
  c.pointer = tmpl.pointer;
  c.back = tmpl.back;
  c.fore = tmpl.fore;
  c.text_back = tmpl.text_back;
  c.header = tmpl.header;
  c.period = tmpl.period;
  c.colour = tmpl.colour;
  c.title = tmpl.title;
  c.file_name = tmpl.file_name;
  c.filter = tmpl.filter;
  c.address = tmpl.address;
  c.geom = tmpl.geom;
  c.visible = tmpl.visible;
  c.disabled = tmpl.disabled;
  {
    Impl::WriteGuard g(*d_);
    d_->build_control(*w, c, nullptr);
  }
  // Per kind: the properties that make the copy look and act like the
  // template, each copied by meaning (a label's caption lives in the
  // control, not in a Qt property).
  Impl::Control& made = w->controls[number];
  QWidget* src = tmpl.widget;
  QWidget* dst = made.widget;
  if (src && dst) {
    Impl::WriteGuard g(*d_);
    dst->setGeometry(src->geometry());
    dst->setFont(src->font());
    dst->setPalette(src->palette());
    dst->setAutoFillBackground(src->autoFillBackground());
    if (src->testAttribute(Qt::WA_SetCursor)) dst->setCursor(src->cursor());
    if (auto* ps = dynamic_cast<Painted*>(src)) {
      auto* pd = static_cast<Painted*>(dst);
      pd->caption = ps->caption;
      pd->picture = ps->picture;
      pd->border = ps->border;
      pd->swatch = ps->swatch;
    } else if (auto* es = dynamic_cast<EditBox*>(src)) {
      auto* ed = static_cast<EditBox*>(dst);
      ed->set_multi_line(es->multi_line());
      ed->setReadOnly(es->isReadOnly());
      ed->setPlainText(es->toPlainText());
    } else if (auto* bs = qobject_cast<QAbstractButton*>(src)) {
      auto* bd = static_cast<QAbstractButton*>(dst);
      bd->setText(bs->text());
      bd->setChecked(bs->isChecked());
    } else if (auto* cs = qobject_cast<QComboBox*>(src)) {
      auto* cd = static_cast<QComboBox*>(dst);
      for (int i = 0; i < cs->count(); ++i) cd->addItem(cs->itemText(i));
      cd->setCurrentIndex(cs->currentIndex());
      cd->setEditText(cs->currentText());
    } else if (auto* ls = qobject_cast<QListWidget*>(src)) {
      auto* ld = static_cast<QListWidget*>(dst);
      for (int i = 0; i < ls->count(); ++i) ld->addItem(ls->item(i)->clone());
      ld->setCurrentRow(ls->currentRow());
    } else if (auto* gs = qobject_cast<QGroupBox*>(src)) {
      static_cast<QGroupBox*>(dst)->setTitle(gs->title());
    } else if (auto* ss = qobject_cast<QAbstractSlider*>(src)) {
      auto* sd = static_cast<QAbstractSlider*>(dst);
      sd->setRange(ss->minimum(), ss->maximum());
      sd->setPageStep(ss->pageStep());
      sd->setValue(ss->value());
    } else if (auto* ts = dynamic_cast<Toolbar*>(src)) {
      auto* td = static_cast<Toolbar*>(dst);
      std::vector<QString> caps;
      for (auto* b : ts->buttons) caps.push_back(b->text());
      td->tips = ts->tips;
      td->set_captions(caps);
      td->states = ts->states;
      for (size_t i = 0; i < td->buttons.size(); ++i) td->buttons[i]->setEnabled((td->states[i] & 4) == 0);
    } else if (auto* grs = dynamic_cast<Grid*>(src)) {
      auto* gd = static_cast<Grid*>(dst);
      gd->design = grs->design;
      gd->fixed_rows = grs->fixed_rows;
      gd->header_colour = grs->header_colour;
      gd->setRowCount(grs->rowCount());
      gd->setColumnCount(grs->columnCount());
      for (int row = 0; row < grs->rowCount(); ++row) gd->setRowHeight(row, grs->rowHeight(row));
      for (int col = 0; col < grs->columnCount(); ++col) gd->setColumnWidth(col, grs->columnWidth(col));
      for (int row = 0; row < grs->rowCount(); ++row)
        for (int col = 0; col < grs->columnCount(); ++col)
          if (const QTableWidgetItem* it = grs->item(row, col)) gd->setItem(row, col, it->clone());
      gd->restyle();
    } else if (auto* trs = dynamic_cast<Tree*>(src)) {
      static_cast<Tree*>(dst)->build(trs->defs);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(src)) {
      auto* td = static_cast<QTabWidget*>(dst);
      for (int i = 0; i < tabs->count(); ++i) {
        td->addTab(new QWidget(), tabs->tabText(i));
        td->setTabVisible(i, tabs->isTabVisible(i));
      }
      td->setCurrentIndex(tabs->currentIndex());
    }
    dst->setEnabled(!src->testAttribute(Qt::WA_ForceDisabled));
    dst->setVisible(!src->isHidden());
    d_->apply_colours(made);
  }
  if (tmpl.action && made.action) {
    made.action->setText(tmpl.action->text());
    made.action->setCheckable(tmpl.action->isCheckable());
    made.action->setChecked(tmpl.action->isChecked());
    made.action->setEnabled(tmpl.action->isEnabled());
    made.action->setVisible(tmpl.action->isVisible());
  }
  // The template's handlers serve the copy too.
  std::vector<std::pair<int, Handler>> copied;
  for (const auto& [key, h] : d_->handlers)
    if (std::get<0>(key) == tr.window && std::get<1>(key) == tr.control) copied.emplace_back(std::get<2>(key), h);
  for (auto& [k, h] : copied) d_->handlers[{tr.window, number, k}] = h;
  return made.ref;
}

void Forms::destroy_control(ComponentRef r) {
  Impl::Window* w = d_->window(r.window);
  if (!w || !d_->control(r)) return;
  // Child controls go with their container.
  std::vector<int> children;
  for (auto& [num, c] : w->controls)
    if (c.parent == r.control) children.push_back(num);
  for (int ch : children) destroy_control({r.window, ch});
  w = d_->window(r.window);
  auto it = w->controls.find(r.control);
  if (it == w->controls.end()) return;
  Impl::Control& c = it->second;
  for (auto h = d_->handlers.begin(); h != d_->handlers.end();)
    h = std::get<0>(h->first) == r.window && std::get<1>(h->first) == r.control ? d_->handlers.erase(h)
                                                                                  : std::next(h);
  d_->by_hwnd.erase(c.hwnd);
  if (capture_ == r) capture_ = {};
  if (c.widget) {
    // The control may be handling one of its own events right now: hide it
    // at once and let Qt delete it when that event is over.
    d_->refs.erase(c.widget.data());
    if (auto* area = qobject_cast<QAbstractScrollArea*>(c.widget.data())) d_->refs.erase(area->viewport());
    if (auto* combo = qobject_cast<QComboBox*>(c.widget.data()); combo && combo->lineEdit())
      d_->refs.erase(combo->lineEdit());
    c.widget->hide();
    c.widget->deleteLater();
  }
  if (c.editor || c.browser) {
    // They delete their widget at once: let them go when this event is over.
    std::shared_ptr<CodeEditor> ed = std::move(c.editor);
    std::shared_ptr<WebBrowser> br = std::move(c.browser);
    QMetaObject::invokeMethod(qApp, [ed, br] {}, Qt::QueuedConnection);
  }
  if (c.action) c.action->deleteLater();
  if (c.menu) c.menu->deleteLater();
  if (c.timer) {
    c.timer->stop();
    c.timer->deleteLater();
  }
  w->controls.erase(it);
}

// ---------------------------------------------------------------------------
// Properties.

int Forms::get_int(ComponentRef r, Prop p) const {
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    if (!w || !w->frame) return 0;
    const QRect g = d_->window_geometry(*w);
    switch (p) {
      case Prop::left: return g.x();
      case Prop::top: return g.y();
      case Prop::width: return g.width();
      case Prop::height: return g.height();
      case Prop::tag: return w->tag;
      case Prop::visible: return w->frame->isHidden() ? 0 : 1;
      case Prop::disabled: return w->frame->testAttribute(Qt::WA_ForceDisabled) ? 1 : 0;
      case Prop::mouse_pointer: return w->pointer;
      case Prop::back_colour:
        return w->back >= 0 ? w->back : rgb_of(w->frame->client->palette().color(QPalette::Window));
      case Prop::border_style: return w->frame->border_style;
      case Prop::client_width: return w->frame->client->width();
      case Prop::client_height: return w->frame->client->height();
      case Prop::handle: return w->hwnd;
      default: return 0;
    }
  }
  const Impl::Control* c = d_->control(r);
  if (!c) return 0;
  QWidget* wd = c->widget;
  switch (p) {
    case Prop::left: return wd ? wd->x() : c->geom.x();
    case Prop::top: return wd ? wd->y() : c->geom.y();
    case Prop::width: return wd ? wd->width() : c->geom.width();
    case Prop::height: return wd ? wd->height() : c->geom.height();
    case Prop::tag: return c->tag;
    case Prop::visible:
      if (wd) return wd->isHidden() ? 0 : 1;
      if (c->action) return c->action->isVisible() ? 1 : 0;
      return c->visible ? 1 : 0;
    case Prop::disabled:
      if (wd) return wd->testAttribute(Qt::WA_ForceDisabled) ? 1 : 0;
      if (c->action) return c->action->isEnabled() ? 0 : 1;
      return c->disabled ? 1 : 0;
    case Prop::mouse_pointer: return c->pointer;
    case Prop::handle: return c->hwnd;
    case Prop::back_colour:
      if (c->back >= 0) return c->back;
      return wd ? rgb_of(wd->palette().color(QPalette::Window)) : 0;
    case Prop::text_colour:
      if (c->fore >= 0) return c->fore;
      return wd ? rgb_of(wd->palette().color(QPalette::WindowText)) : 0;
    case Prop::text_back_colour: return c->text_back >= 0 ? c->text_back : 0xFFFFFF;
    case Prop::header_colour: return c->header >= 0 ? c->header : 0;
    case Prop::colour: return c->colour;
    case Prop::period: return c->period;
    default: break;
  }
  if (!wd) {
    if (c->action && p == Prop::checked) return c->action->isChecked() ? 1 : 0;
    return 0;
  }
  if (auto* pt = dynamic_cast<Painted*>(wd)) {
    if (p == Prop::border_style) return pt->border;
    return 0;
  }
  if (auto* e = dynamic_cast<EditBox*>(wd)) {
    if (p == Prop::multi_line) return e->multi_line() ? 1 : 0;
    if (p == Prop::read_only) return e->isReadOnly() ? 1 : 0;
    return 0;
  }
  if (auto* b = qobject_cast<QAbstractButton*>(wd)) return p == Prop::checked && b->isChecked() ? 1 : 0;
  if (auto* cb = qobject_cast<QComboBox*>(wd)) {
    if (p == Prop::current_item) return cb->currentIndex();
    if (p == Prop::item_count) return cb->count();
    return 0;
  }
  if (auto* lw = qobject_cast<QListWidget*>(wd)) {
    if (p == Prop::current_item) return lw->currentRow();
    if (p == Prop::item_count) return lw->count();
    return 0;
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(wd)) {
    if (p == Prop::current_item) return tabs->currentIndex();
    if (p == Prop::item_count) return tabs->count();
    return 0;
  }
  if (auto* sl = qobject_cast<QAbstractSlider*>(wd)) {
    switch (p) {
      case Prop::position: return sl->value();
      case Prop::minimum: return sl->minimum();
      case Prop::maximum: return sl->maximum();
      case Prop::page_step: return sl->pageStep();
      default: return 0;
    }
  }
  if (auto* tb = dynamic_cast<Toolbar*>(wd)) return p == Prop::item_count ? static_cast<int>(tb->buttons.size()) : 0;
  if (auto* tree = dynamic_cast<Tree*>(wd)) {
    if (p == Prop::item_count) return static_cast<int>(tree->order.size());
    if (p == Prop::current_item) return tree->index_of(tree->currentItem());
  }
  if (auto* g = dynamic_cast<Grid*>(wd)) {
    switch (p) {
      case Prop::row_count: return g->rowCount();
      case Prop::column_count: return g->columnCount();
      case Prop::fixed_rows: return g->fixed_rows;
      case Prop::cursor_row: return g->currentRow();
      case Prop::first_selected_row: {
        int first = -1;
        for (const auto& range : g->selectedRanges())
          if (first < 0 || range.topRow() < first) first = range.topRow();
        return first >= 0 ? first : g->currentRow();
      }
      default: return 0;
    }
  }
  return 0;
}

void Forms::set_int(ComponentRef r, Prop p, int v) {
  Impl::WriteGuard guard(*d_);
  if (r.control == 0) {
    Impl::Window* w = d_->window(r.window);
    if (!w || !w->frame) return;
    WindowFrame* f = w->frame;
    const QRect g = d_->window_geometry(*w);
    // Frame decorations the window system adds around a top-level window.
    const int dw = w->child ? 0 : f->frameGeometry().width() - f->width();
    const int dh = w->child ? 0 : f->frameGeometry().height() - f->height();
    bool geometry = false;
    switch (p) {
      case Prop::left: f->move(v, g.y()); geometry = true; break;
      case Prop::top: f->move(g.x(), v); geometry = true; break;
      case Prop::width: f->resize(std::max(0, v - dw), f->height()); geometry = true; break;
      case Prop::height: f->resize(f->width(), std::max(0, v - dh)); geometry = true; break;
      case Prop::tag: w->tag = v; break;
      case Prop::visible:
        f->setVisible(v != 0);
        if (v && w->child) d_->active_child = r.window;
        if (!v && d_->active_child == r.window) d_->active_child = 0;
        break;
      case Prop::disabled: f->setEnabled(v == 0); break;
      case Prop::mouse_pointer:
        w->pointer = v;
        if (v == 0) f->unsetCursor();
        else f->setCursor(cursor_shape(v));
        break;
      case Prop::back_colour:
        w->back = v;
        set_palette_colour(f->client, true, v);
        break;
      case Prop::border_style: f->set_border_style(v); break;
      default: break;
    }
    if (geometry) {
      if (!w->child) {
        // Keep what the program wrote even before the window system has
        // confirmed it, so that the events below see the new geometry.
        f->lay_out();
      }
      d_->check_window_geometry(r.window);
    }
    return;
  }
  Impl::Control* c = d_->control(r);
  if (!c) return;
  QWidget* wd = c->widget;
  switch (p) {
    case Prop::left:
    case Prop::top:
    case Prop::width:
    case Prop::height: {
      QRect g = wd ? wd->geometry() : c->geom;
      if (p == Prop::left) g.moveLeft(v);
      if (p == Prop::top) g.moveTop(v);
      if (p == Prop::width) g.setWidth(std::max(0, v));
      if (p == Prop::height) g.setHeight(std::max(0, v));
      c->geom = g;
      if (wd) wd->setGeometry(g);
      return;
    }
    case Prop::tag: c->tag = v; return;
    case Prop::visible:
      c->visible = v != 0;
      if (wd) wd->setVisible(v != 0);
      if (c->action) c->action->setVisible(v != 0);
      return;
    case Prop::disabled:
      c->disabled = v != 0;
      if (wd) wd->setEnabled(v == 0);
      if (c->action) c->action->setEnabled(v == 0);
      return;
    case Prop::mouse_pointer:
      c->pointer = v;
      if (wd) {
        if (v == 0) wd->unsetCursor();
        else wd->setCursor(cursor_shape(v));
      }
      return;
    case Prop::back_colour: c->back = v; d_->apply_colours(*c); return;
    case Prop::text_colour: c->fore = v; d_->apply_colours(*c); return;
    case Prop::text_back_colour: c->text_back = v; d_->apply_colours(*c); return;
    case Prop::header_colour: c->header = v; d_->apply_colours(*c); return;
    case Prop::colour: c->colour = v; d_->apply_colours(*c); return;
    case Prop::period:
      c->period = std::max(0, v);
      if (c->timer) {
        if (c->period == 0) c->timer->stop();
        else c->timer->start(c->period);
      }
      return;
    default: break;
  }
  if (!wd) {
    if (c->action && p == Prop::checked) {
      c->action->setCheckable(true);
      c->action->setChecked(v != 0);
    }
    return;
  }
  if (auto* pt = dynamic_cast<Painted*>(wd)) {
    if (p == Prop::border_style) {
      pt->border = v;
      pt->update();
    }
    return;
  }
  if (auto* e = dynamic_cast<EditBox*>(wd)) {
    if (p == Prop::multi_line) e->set_multi_line(v != 0);
    if (p == Prop::read_only) e->setReadOnly(v != 0);
    return;
  }
  if (auto* b = qobject_cast<QAbstractButton*>(wd)) {
    if (p == Prop::checked) b->setChecked(v != 0);
    return;
  }
  if (auto* cb = qobject_cast<QComboBox*>(wd)) {
    if (p == Prop::current_item && v >= -1 && v < cb->count()) cb->setCurrentIndex(v);
    return;
  }
  if (auto* lw = qobject_cast<QListWidget*>(wd)) {
    if (p == Prop::current_item && v >= -1 && v < lw->count()) lw->setCurrentRow(v);
    return;
  }
  if (auto* tabs = qobject_cast<QTabWidget*>(wd)) {
    if (p == Prop::current_item && v >= 0 && v < tabs->count()) tabs->setCurrentIndex(v);
    return;
  }
  if (auto* sl = qobject_cast<QAbstractSlider*>(wd)) {
    switch (p) {
      case Prop::position: sl->setValue(v); break;
      case Prop::minimum: sl->setMinimum(v); break;
      case Prop::maximum: sl->setMaximum(v); break;
      case Prop::page_step: sl->setPageStep(v); break;
      default: break;
    }
    return;
  }
  if (auto* tree = dynamic_cast<Tree*>(wd)) {
    if (p == Prop::current_item && v >= -1 && v < static_cast<int>(tree->order.size()))
      tree->setCurrentItem(v < 0 ? nullptr : tree->order[static_cast<size_t>(v)]);
    return;
  }
  if (auto* g = dynamic_cast<Grid*>(wd)) {
    switch (p) {
      case Prop::row_count: g->set_row_count(v); break;
      case Prop::column_count: g->set_column_count(v); break;
      case Prop::fixed_rows:
        g->fixed_rows = std::max(0, v);
        g->restyle();
        break;
      case Prop::cursor_row:
        if (v >= -1 && v < g->rowCount()) g->setCurrentCell(v, v < 0 ? -1 : std::max(0, g->currentColumn()));
        break;
      default: break;
    }
  }
}

std::optional<Text> Forms::try_get_text(ComponentRef r, Prop p) const {
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    if (!w || !w->frame || p != Prop::caption) return Text();
    return try_from_qstring(w->frame->title);
  }
  const Impl::Control* c = d_->control(r);
  if (!c) return Text();
  switch (p) {
    case Prop::tag: return std::to_string(c->tag);
    case Prop::title: return c->title;
    case Prop::file_name: return c->file_name;
    case Prop::filter: return c->filter;
    case Prop::address:
#ifdef CORVANE_HAVE_PLATFORM_EDITOR
      if (c->browser) return c->browser->address();
#endif
      return c->address;
    case Prop::caption: break;
    default: return Text();
  }
#ifdef CORVANE_HAVE_PLATFORM_EDITOR
  if (c->editor) return c->editor->text();
#endif
  if (c->action) return try_from_qstring(c->action->text());
  QWidget* wd = c->widget;
  if (!wd) return Text();
  if (auto* pt = dynamic_cast<Painted*>(wd)) return try_from_qstring(pt->caption);
  if (auto* e = qobject_cast<QPlainTextEdit*>(wd)) return try_from_qstring(to_crlf(e->toPlainText()));
  if (auto* b = qobject_cast<QAbstractButton*>(wd)) return try_from_qstring(b->text());
  if (auto* cb = qobject_cast<QComboBox*>(wd)) return try_from_qstring(cb->currentText());
  if (auto* g = qobject_cast<QGroupBox*>(wd)) return try_from_qstring(g->title());
  if (auto* lw = qobject_cast<QListWidget*>(wd))
    return lw->currentItem() ? try_from_qstring(lw->currentItem()->text()) : Text();
  if (auto* tabs = qobject_cast<QTabWidget*>(wd)) return try_from_qstring(tabs->tabText(tabs->currentIndex()));
  if (auto* tree = qobject_cast<QTreeWidget*>(wd))
    return tree->currentItem() ? try_from_qstring(tree->currentItem()->text(0)) : Text();
  if (auto* g = dynamic_cast<Grid*>(wd)) {
    const QTableWidgetItem* it = g->currentItem();
    return it ? try_from_qstring(it->text()) : Text();
  }
  return Text();
}

Text Forms::get_text(ComponentRef r, Prop p) const {
  if (auto t = try_get_text(r, p)) return *t;
  // Only a Qt text can fail: read it again character by character.
  if (r.control == 0) {
    const Impl::Window* w = d_->window(r.window);
    return w && w->frame ? from_qstring(w->frame->title) : Text();
  }
  const Impl::Control* c = d_->control(r);
  if (!c) return {};
  if (c->action) return from_qstring(c->action->text());
#ifdef CORVANE_HAVE_PLATFORM_EDITOR
  if (c->editor && p == Prop::caption) return from_qstring(QString::fromStdString(c->editor->utf8_text()));
#endif
  QWidget* wd = c->widget;
  if (auto* pt = dynamic_cast<Painted*>(wd)) return from_qstring(pt->caption);
  if (auto* e = qobject_cast<QPlainTextEdit*>(wd)) return from_qstring(to_crlf(e->toPlainText()));
  if (auto* b = qobject_cast<QAbstractButton*>(wd)) return from_qstring(b->text());
  if (auto* cb = qobject_cast<QComboBox*>(wd)) return from_qstring(cb->currentText());
  if (auto* g = qobject_cast<QGroupBox*>(wd)) return from_qstring(g->title());
  if (auto* lw = qobject_cast<QListWidget*>(wd)) return lw->currentItem() ? from_qstring(lw->currentItem()->text()) : Text();
  if (auto* tabs = qobject_cast<QTabWidget*>(wd)) return from_qstring(tabs->tabText(tabs->currentIndex()));
  return {};
}

bool Forms::set_text(ComponentRef r, Prop p, const Text& value) {
  const auto q = strict_q(value);
  if (!q) return false;
  Impl::WriteGuard guard(*d_);
  if (r.control == 0) {
    Impl::Window* w = d_->window(r.window);
    if (!w || !w->frame || p != Prop::caption) return false;
    w->frame->set_title(*q);
    return true;
  }
  Impl::Control* c = d_->control(r);
  if (!c) return false;
  switch (p) {
    case Prop::tag: c->tag = parse_int(value); return true;
    case Prop::title: c->title = value; return true;
    case Prop::file_name: c->file_name = value; return true;
    case Prop::filter: c->filter = value; return true;
    case Prop::address: {
#ifdef CORVANE_HAVE_PLATFORM_EDITOR
      if (c->browser) return c->browser->set_address(value);
#endif
      c->address = value;
      return true;
    }
    case Prop::caption: break;
    default: return false;
  }
#ifdef CORVANE_HAVE_PLATFORM_EDITOR
  if (c->editor) return c->editor->set_text(value);
#endif
  if (c->action) {
    c->action->setText(*q);
    if (c->menu) c->menu->setTitle(*q);
    return true;
  }
  QWidget* wd = c->widget;
  if (!wd) return false;
  if (auto* pt = dynamic_cast<Painted*>(wd)) {
    pt->caption = *q;
    pt->update();
    return true;
  }
  if (auto* e = qobject_cast<QPlainTextEdit*>(wd)) {
    e->setPlainText(from_crlf(*q));
    return true;
  }
  if (auto* b = qobject_cast<QAbstractButton*>(wd)) {
    b->setText(*q);
    return true;
  }
  if (auto* cb = qobject_cast<QComboBox*>(wd)) {
    cb->setEditText(*q);
    return true;
  }
  if (auto* g = qobject_cast<QGroupBox*>(wd)) {
    g->setTitle(*q);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Items, toolbar buttons, sub-pages, pictures.

std::vector<Text> Forms::items(ComponentRef r) const {
  std::vector<Text> out;
  QWidget* wd = d_->widget_of(r);
  if (!wd || r.control == 0) return out;
  if (auto* cb = qobject_cast<QComboBox*>(wd))
    for (int i = 0; i < cb->count(); ++i) out.push_back(from_qstring(cb->itemText(i)));
  else if (auto* lw = qobject_cast<QListWidget*>(wd))
    for (int i = 0; i < lw->count(); ++i) out.push_back(from_qstring(lw->item(i)->text()));
  else if (auto* tabs = qobject_cast<QTabWidget*>(wd))
    for (int i = 0; i < tabs->count(); ++i) out.push_back(from_qstring(tabs->tabText(i)));
  else if (auto* tb = dynamic_cast<Toolbar*>(wd))
    for (auto* b : tb->buttons) out.push_back(from_qstring(b->text()));
  else if (auto* tree = dynamic_cast<Tree*>(wd))
    for (auto* it : tree->order) out.push_back(from_qstring(it->text(0)));
  return out;
}

Text Forms::item_text(ComponentRef r, int index) const {
  const auto all = items(r);
  if (index < 0 || index >= static_cast<int>(all.size())) return {};
  return all[static_cast<size_t>(index)];
}

void Forms::set_items(ComponentRef r, const std::vector<Text>& list) {
  Impl::WriteGuard guard(*d_);
  QWidget* wd = d_->widget_of(r);
  if (!wd || r.control == 0) return;
  std::vector<QString> q;
  for (const auto& t : list) q.push_back(to_qstring(t));
  if (auto* tabs = qobject_cast<QTabWidget*>(wd)) {
    for (size_t i = 0; i < q.size(); ++i) {
      if (static_cast<int>(i) < tabs->count()) tabs->setTabText(static_cast<int>(i), q[i]);
      else tabs->addTab(new QWidget(), q[i]);
    }
    return;
  }
  if (auto* tb = dynamic_cast<Toolbar*>(wd)) {
    tb->set_captions(q);
    return;
  }
  clear_items(r);
  for (const auto& t : list) add_item(r, t);
}

int Forms::add_item(ComponentRef r, const Text& text, int picture) {
  Impl::WriteGuard guard(*d_);
  Impl::Control* c = d_->control(r);
  QWidget* wd = c ? c->widget.data() : nullptr;
  if (!wd) return -1;
  const QString q = to_qstring(text);
  if (auto* cb = qobject_cast<QComboBox*>(wd)) {
    const QString keep = cb->currentText();
    cb->addItem(q);
    if (cb->currentIndex() < 0) cb->setEditText(keep);
    return cb->count() - 1;
  }
  if (auto* lw = qobject_cast<QListWidget*>(wd)) {
    auto* item = new QListWidgetItem(q);
    item->setData(Qt::UserRole, picture);
    if (c->text_back >= 0) item->setBackground(colour_of(c->text_back));
    if (c->fore >= 0) item->setForeground(colour_of(c->fore));
    lw->addItem(item);
    return lw->count() - 1;
  }
  if (auto* tree = dynamic_cast<Tree*>(wd)) {
    auto defs = tree->defs;
    defs.push_back({text, 1});
    tree->build(defs);
    return static_cast<int>(defs.size()) - 1;
  }
  return -1;
}

void Forms::clear_items(ComponentRef r) {
  Impl::WriteGuard guard(*d_);
  QWidget* wd = d_->widget_of(r);
  if (!wd || r.control == 0) return;
  if (auto* cb = qobject_cast<QComboBox*>(wd)) {
    const QString keep = cb->currentText();
    cb->clear();
    cb->setEditText(keep);
  } else if (auto* lw = qobject_cast<QListWidget*>(wd)) {
    lw->clear();
  } else if (auto* tree = dynamic_cast<Tree*>(wd)) {
    tree->build({});
  }
}

void Forms::set_toolbar_button_state(ComponentRef r, int index, int state) {
  auto* tb = dynamic_cast<Toolbar*>(d_->widget_of(r));
  if (!tb || r.control == 0 || index < 0 || index >= static_cast<int>(tb->buttons.size())) return;
  tb->states[static_cast<size_t>(index)] = state;
  tb->buttons[static_cast<size_t>(index)]->setEnabled((state & 4) == 0);
}

int Forms::toolbar_button_state(ComponentRef r, int index) const {
  auto* tb = dynamic_cast<Toolbar*>(d_->widget_of(r));
  if (!tb || r.control == 0 || index < 0 || index >= static_cast<int>(tb->states.size())) return 0;
  return tb->states[static_cast<size_t>(index)];
}

void Forms::set_sub_page_hidden(ComponentRef r, int page, int hidden) {
  Impl::WriteGuard guard(*d_);
  auto* tabs = r.control ? qobject_cast<QTabWidget*>(d_->widget_of(r)) : nullptr;
  if (!tabs || page < 0 || page >= tabs->count()) return;
  tabs->setTabVisible(page, hidden == 0);
}

bool Forms::sub_page_hidden(ComponentRef r, int page) const {
  auto* tabs = r.control ? qobject_cast<QTabWidget*>(d_->widget_of(r)) : nullptr;
  if (!tabs || page < 0 || page >= tabs->count()) return false;
  return !tabs->isTabVisible(page);
}

void Forms::set_sub_page_title(ComponentRef r, int page, const Text& title) {
  auto* tabs = r.control ? qobject_cast<QTabWidget*>(d_->widget_of(r)) : nullptr;
  if (!tabs || page < 0 || page >= tabs->count()) return;
  tabs->setTabText(page, to_qstring(title));
}

bool Forms::set_picture(ComponentRef r, std::string_view bytes) {
  Impl::Control* c = d_->control(r);
  auto* pt = c ? dynamic_cast<Painted*>(c->widget.data()) : nullptr;
  if (!pt) return false;
  if (bytes.empty()) {
    pt->picture = QImage();
    c->picture.clear();
    pt->update();
    return true;
  }
  QImage img = decode_picture(bytes);
  if (img.isNull()) return false;
  pt->picture = img;
  c->picture.assign(bytes);
  pt->update();
  return true;
}

bool Forms::has_picture(ComponentRef r) const {
  const Impl::Control* c = d_->control(r);
  auto* pt = c ? dynamic_cast<Painted*>(c->widget.data()) : nullptr;
  return pt && !pt->picture.isNull();
}

// ---------------------------------------------------------------------------
// Grids and trees.

Text Forms::grid_cell(ComponentRef r, int row, int column) const {
  auto* g = r.control ? dynamic_cast<Grid*>(d_->widget_of(r)) : nullptr;
  if (!g || row < 0 || column < 0 || row >= g->rowCount() || column >= g->columnCount()) return {};
  const QTableWidgetItem* it = g->item(row, column);
  return it ? from_qstring(it->text()) : Text();
}

bool Forms::set_grid_cell(ComponentRef r, int row, int column, const Text& text) {
  auto* g = r.control ? dynamic_cast<Grid*>(d_->widget_of(r)) : nullptr;
  if (!g) return false;
  const auto q = strict_q(text);
  if (!q) return false;
  QTableWidgetItem* it = g->cell(row, column);
  if (!it) return false;
  Impl::WriteGuard guard(*d_);
  it->setText(*q);
  return true;
}

int Forms::grid_row_height(ComponentRef r, int row) const {
  auto* g = r.control ? dynamic_cast<Grid*>(d_->widget_of(r)) : nullptr;
  if (!g || row < 0 || row >= g->rowCount()) return 0;
  return g->rowHeight(row);
}

int Forms::grid_column_width(ComponentRef r, int column) const {
  auto* g = r.control ? dynamic_cast<Grid*>(d_->widget_of(r)) : nullptr;
  if (!g || column < 0 || column >= g->columnCount()) return 0;
  return g->columnWidth(column);
}

void Forms::set_grid_row_height(ComponentRef r, int row, int height) {
  auto* g = r.control ? dynamic_cast<Grid*>(d_->widget_of(r)) : nullptr;
  if (!g || row < -1 || row >= g->rowCount()) return;
  height = std::max(1, height);
  if (row < 0) {
    g->design.row_height = height;
    for (int i = 0; i < g->rowCount(); ++i) g->setRowHeight(i, height);
  } else {
    g->setRowHeight(row, height);
  }
}

void Forms::set_grid_column_width(ComponentRef r, int column, int width) {
  auto* g = r.control ? dynamic_cast<Grid*>(d_->widget_of(r)) : nullptr;
  if (!g || column < -1 || column >= g->columnCount()) return;
  width = std::max(1, width);
  if (column < 0) {
    g->design.column_width = width;
    for (int i = 0; i < g->columnCount(); ++i) g->setColumnWidth(i, width);
  } else {
    g->setColumnWidth(column, width);
  }
}

void Forms::set_grid_design(ComponentRef r, const GridDesign& design) {
  Impl::Control* c = d_->control(r);
  auto* g = c ? dynamic_cast<Grid*>(c->widget.data()) : nullptr;
  if (!g) return;
  g->design.rows = std::max(0, design.rows);
  g->design.columns = std::max(0, design.columns);
  g->design.fixed_rows = std::max(0, design.fixed_rows);
  g->design.row_height = std::max(1, design.row_height);
  g->design.column_width = std::max(1, design.column_width);
  g->design.back = design.back_colour;
  g->design.fore = design.text_colour;
  g->design.header = design.header_colour;
  reset_grid(r);
}

void Forms::reset_grid(ComponentRef r) {
  Impl::Control* c = d_->control(r);
  auto* g = c ? dynamic_cast<Grid*>(c->widget.data()) : nullptr;
  if (!g) return;
  Impl::WriteGuard guard(*d_);
  g->reset_to_design();
  if (g->design.back >= 0) c->back = g->design.back;
  if (g->design.fore >= 0) c->fore = g->design.fore;
  c->header = g->design.header;
  d_->apply_colours(*c);
}

void Forms::set_tree_items(ComponentRef r, const std::vector<TreeItemDef>& items) {
  auto* t = r.control ? dynamic_cast<Tree*>(d_->widget_of(r)) : nullptr;
  if (!t) return;
  Impl::WriteGuard guard(*d_);
  t->build(items);
}

int Forms::tree_parent(ComponentRef r, int item) const {
  auto* t = r.control ? dynamic_cast<Tree*>(d_->widget_of(r)) : nullptr;
  if (!t || item < 0 || item >= static_cast<int>(t->parents.size())) return -1;
  return t->parents[static_cast<size_t>(item)];
}

int Forms::tree_level(ComponentRef r, int item) const {
  auto* t = r.control ? dynamic_cast<Tree*>(d_->widget_of(r)) : nullptr;
  if (!t || item < 0 || item >= static_cast<int>(t->levels.size())) return 0;
  return t->levels[static_cast<size_t>(item)];
}

bool Forms::set_pointer_picture(ComponentRef r, std::string_view bytes) {
  QWidget* wd = r.control ? d_->widget_of(r) : widget(r);
  if (!wd) return false;
  if (bytes.empty()) {
    const int n = get_int(r, Prop::mouse_pointer);
    if (n == 0) wd->unsetCursor();
    else wd->setCursor(cursor_shape(n));
    return true;
  }
  const QImage img = decode_picture(bytes);
  if (img.isNull()) return false;
  // A cursor file names its hot spot in the directory entry.
  QPoint hot(0, 0);
  if (bytes.size() >= 22 && static_cast<unsigned char>(bytes[2]) == 2) {
    auto u16 = [&](size_t at) {
      return static_cast<int>(static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    hot = QPoint(u16(10), u16(12));
  }
  wd->setCursor(QCursor(QPixmap::fromImage(img), hot.x(), hot.y()));
  return true;
}

void Forms::draw_focus_rect(ComponentRef r, int x1, int y1, int x2, int y2) {
  auto* p = r.control ? dynamic_cast<Painted*>(d_->widget_of(r)) : nullptr;
  if (!p) return;
  p->focus_rect = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
  p->repaint();
}

// ---------------------------------------------------------------------------
// Menus, dialogs, focus.

void Forms::popup_menu(ComponentRef r) {
  Impl::Window* w = d_->window(r.window);
  Impl::Control* c = d_->control(r);
  if (!w || !c || !c->menu) return;
  std::vector<Text> captions;
  std::vector<ComponentRef> refs;
  for (auto& [num, item] : w->controls) {
    if (item.kind != ControlKind::menu_item || item.parent != r.control || !item.action) continue;
    if (!item.action->isVisible()) continue;
    captions.push_back(item.action->isSeparator() ? Text("-") : from_qstring(item.action->text()));
    refs.push_back(item.ref);
  }
  const auto chosen = services_.popup_menu(captions);
  if (!chosen) return;
  const ComponentRef item = refs[static_cast<size_t>(*chosen)];
  Impl::Control* ic = d_->control(item);
  if (!ic || !ic->action || !ic->action->isEnabled() || ic->action->isSeparator()) return;
  EventArgs a;
  a.index = item.control;
  d_->dispatch(item, EventKind::menu_item, a);
}

bool Forms::run_file_dialog(ComponentRef r, bool save) {
  Impl::Control* c = d_->control(r);
  if (!c) return false;
  FileDialogRequest request{c->title, c->filter, c->file_name, {}};
  auto chosen = save ? services_.save_file_dialog(request) : services_.open_file_dialog(request);
  c = d_->control(r);
  if (!chosen || !c) return false;
  c->file_name = *chosen;
  return true;
}

Forms::Point Forms::to_screen(ComponentRef r, int x, int y) const {
  QWidget* wd = d_->widget_of(r);
  if (!wd) return {x, y};
  const QPoint p = wd->mapToGlobal(QPoint(x, y));
  return {p.x(), p.y()};
}

Forms::Point Forms::from_screen(ComponentRef r, int x, int y) const {
  QWidget* wd = d_->widget_of(r);
  if (!wd) return {x, y};
  const QPoint p = wd->mapFromGlobal(QPoint(x, y));
  return {p.x(), p.y()};
}

bool Forms::open_hyperlink(ComponentRef r) {
  const Impl::Control* c = d_->control(r);
  if (!c || c->address.empty()) return false;
  return services_.shell_open(c->address);
}

void Forms::set_focus(ComponentRef r) {
  if (QWidget* wd = d_->widget_of(r)) {
    if (auto* cb = qobject_cast<QComboBox*>(wd); cb && cb->lineEdit()) cb->lineEdit()->setFocus(Qt::OtherFocusReason);
    else wd->setFocus(Qt::OtherFocusReason);
    d_->note_activity(wd);
  }
}

bool Forms::has_focus(ComponentRef r) const {
  QWidget* wd = d_->widget_of(r);
  QWidget* f = QApplication::focusWidget();
  if (!wd || !f) return false;
  return f == wd || wd->isAncestorOf(f);
}

void Forms::bring_to_front(ComponentRef r) {
  if (r.control == 0) {
    if (Impl::Window* w = d_->window(r.window); w && w->frame) w->frame->raise();
    return;
  }
  if (QWidget* wd = d_->widget_of(r)) wd->raise();
}

void Forms::send_to_back(ComponentRef r) {
  if (r.control == 0) {
    if (Impl::Window* w = d_->window(r.window); w && w->frame) w->frame->lower();
    return;
  }
  if (QWidget* wd = d_->widget_of(r)) wd->lower();
}

void Forms::redraw(ComponentRef r) {
  QWidget* wd = r.control == 0 ? widget(r) : d_->widget_of(r);
  if (!wd) return;
  if (auto* p = dynamic_cast<Painted*>(wd)) p->focus_rect.reset();
  // Painted has no meta-object of its own: findChildren<Painted*> would take
  // every child widget for one.
  for (QWidget* child : wd->findChildren<QWidget*>())
    if (auto* p = dynamic_cast<Painted*>(child)) p->focus_rect.reset();
  wd->repaint();
}

// ---------------------------------------------------------------------------
// Events.

void Forms::bind(ComponentRef r, EventKind kind, Handler handler) {
  d_->handlers[{r.window, r.control, static_cast<int>(kind)}] = std::move(handler);
}

bool Forms::bind(int window, std::string_view name, EventKind kind, Handler handler) {
  d_->declared.push_back({window, Text(name), kind, handler});
  Impl::Window* w = d_->window(window);
  if (!w) return true;
  if (name.empty() || name == w->name) {
    bind({window, 0}, kind, std::move(handler));
    return true;
  }
  const ComponentRef r = find(window, name);
  if (!r.valid()) {
    d_->declared.pop_back();
    return false;
  }
  bind(r, kind, std::move(handler));
  return true;
}

bool Forms::raise(ComponentRef r, EventKind kind, EventArgs& args) {
  if (!is_live(r)) return false;
  return d_->dispatch(r, kind, args);
}

void Forms::set_capture(ComponentRef r) {
  if (is_live(r)) capture_ = r;
}

void Forms::release_capture() { capture_ = {}; }

int Forms::register_hot_key(int virtual_key, ComponentRef label, int window) {
  const int id = d_->next_hot_key_id++;
  for (const auto& h : d_->hot_keys)
    if (h.vk == virtual_key) return id;  // the key is taken: this registration is refused
  d_->hot_keys.push_back({virtual_key, id, window, label});
  return id;
}

}  // namespace corvane::platform
