#include "platform/editor/web_browser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>
#include <QWindow>

#include "common/threads.h"

namespace corvane::platform {

// The control's own widget: a plain widget that takes the web view's window
// when the first page is shown. Deleted with its parent, it deletes the view
// first, so that the view's window goes with its own widget and not with the
// container that holds it.
class BrowserHolder : public QWidget {
 public:
  using QWidget::QWidget;
  ~BrowserHolder() override { delete view.data(); }
  QPointer<QWebEngineView> view;
};

// The window system leaves the keyboard with the window that holds the web
// view's window when the page is clicked. From a press on the page to a
// press anywhere else, the keys that window receives are handed to the page.
//
// A turn of the wheel that the page does not use (nothing to scroll, or its
// end reached) the engine hands on to the window that holds the view's
// window, at the view's own coordinates, where it would scroll whatever
// stands there in that window (the HTML editor above the preview). Nothing
// around the page scrolls with it: such a turn ends there.
class PageKeys : public QObject {
 public:
  PageKeys(BrowserHolder* holder, QWebEngineView* view) : QObject(holder), holder_(holder), view_(view) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~PageKeys() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Events reach a window before its widgets: only windows are watched.
    if (!o->isWindowType() || !view_) return false;
    QWindow* page = view_->windowHandle();
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: has_keys_ = o == page; return false;
      case QEvent::Wheel: return !e->spontaneous() && page && holds(static_cast<QWindow*>(o), page);
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::InputMethod:
        if (!has_keys_ || o == page || !page || !holder_->isVisible() || o != holder_->window()->windowHandle())
          return false;
        QCoreApplication::sendEvent(page, e);
        return true;
      default: return false;
    }
  }

 private:
  static bool holds(const QWindow* outer, const QWindow* page) {
    for (const QWindow* w = page->parent(); w; w = w->parent())
      if (w == outer) return true;
    return false;
  }

  BrowserHolder* holder_;
  QPointer<QWebEngineView> view_;
  bool has_keys_ = false;
};

class WebBrowserState {
 public:
  // Starts loading `url` now.
  void load(QUrl url) {
    requested = url;
    waiting.clear();
    started = false;
    finished = false;
    succeeded = false;
    ++loads;
    since_load.start();
    view->load(url);
  }
  // A load of ours is under way: a new address waits for its end. One the
  // engine never ends (its renderer gone) holds the next one up only so long.
  bool busy() const { return !finished && since_load.isValid() && since_load.elapsed() < kLoadPatienceMs; }

  // The web view, made when it is first needed: the web engine starts with
  // the first page, not with the program.
  //
  // The view is a window of its own, held in a window container that fills
  // the holder. Only that window draws through the GPU compositing path: a
  // window holding a view among its widgets is composed whole through it at
  // every repaint, and is destroyed and created again when its first view
  // appears after it was shown.
  QWebEngineView* ensure_view();

  static constexpr int kLoadPatienceMs = 5000;
  QPointer<BrowserHolder> holder;
  QPointer<QWebEngineView> view;
  Text address;
  QUrl requested;
  QUrl waiting;          // the newest address set while a load was under way
  bool started = false;  // a load began since the last navigation
  bool finished = true;  // the last load ended
  bool succeeded = false;
  int loads = 0;
  QElapsedTimer since_load;
};

QWebEngineView* WebBrowserState::ensure_view() {
  if (view || !holder) return view.data();
  auto* v = new QWebEngineView;
  view = v;
  holder->view = v;
  // Pages without a declared character set are the program's GB2312 pages.
  v->settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
  // A frame that fails to load stays empty: the engine's own error page is
  // a page of its own to build for each, and a page of players whose media
  // are not there (a Windows path, a server out of reach) has hundreds.
  v->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  WebBrowserState* s = this;
  QObject::connect(v, &QWebEngineView::loadStarted, v, [s] {
    s->started = true;
    s->finished = false;
  });
  QObject::connect(v, &QWebEngineView::loadFinished, v, [s](bool ok) {
    // The engine's threads, some made as a page loads, yield to the
    // interface thread: the next page loading in the preview must not hold
    // up a key or design step. Looked at when a load ends, off the step's
    // wait; the first is the empty page the view starts with.
    run_other_threads_as_batch_work();
    s->finished = true;
    s->succeeded = ok;
    if (!s->waiting.isEmpty()) s->load(s->waiting);
  });
  // An empty page makes the view build its rendering widget now, so that its
  // window is created for that kind of drawing; made later, it would replace
  // the window and leave the container empty.
  v->load(QUrl(QStringLiteral("about:blank")));
  // Sized once by hand: a window shown again is otherwise given its own
  // default size, while the container keeps the window at the holder's.
  v->resize(holder->size());
  v->winId();
  QWidget* container = QWidget::createWindowContainer(v->windowHandle(), holder);
  container->setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(container);
  container->show();
  new PageKeys(holder, v);
  return v;
}

namespace {

// Runs the event loop until `done` holds or the deadline passes.
template <typename Done>
bool pump_until(Done done, int timeout_ms) {
  QDeadlineTimer deadline(timeout_ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

std::string script_value_text(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList: return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact).toStdString();
    case QMetaType::Bool: return value.toBool() ? "true" : "false";
    default: return value.toString().toStdString();
  }
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : state_(std::make_unique<WebBrowserState>()) {
  state_->holder = new BrowserHolder(parent);
}

WebBrowser::~WebBrowser() {
  delete state_->view.data();
  delete state_->holder.data();
}

QWidget* WebBrowser::widget() const { return state_->holder.data(); }

bool WebBrowser::started_engine() const { return state_->view != nullptr; }

bool WebBrowser::set_address(std::string_view gb_path) {
  if (!state_->holder || gb_path.empty()) return false;
  const auto utf8 = transcode_bytes(gb_path, "GB2312", "UTF-8");
  if (!utf8 || !state_->ensure_view()) return false;
  const QString path = QString::fromUtf8(utf8->data(), static_cast<qsizetype>(utf8->size()));
  state_->address = Text(gb_path);
  const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  if (state_->busy()) {
    state_->waiting = url;
    return true;
  }
  // load() navigates anew even when the address is the one already shown.
  state_->load(url);
  return true;
}

Text WebBrowser::address() const { return state_->address; }

int WebBrowser::loads_started() const { return state_->loads; }

bool WebBrowser::wait_until_loaded(int timeout_ms) {
  if (!state_->view || state_->requested.isEmpty()) return false;
  WebBrowserState* s = state_.get();
  // Done once a load began after the last navigation and the page is idle:
  // an earlier navigation that ends late does not count.
  const bool idle = pump_until(
      [s] { return !s->view || (s->waiting.isEmpty() && s->started && s->finished && !s->view->page()->isLoading()); },
      timeout_ms);
  return idle && s->view && s->succeeded;
}

std::optional<std::string> WebBrowser::run_script_sync(std::string_view script, int timeout_ms) {
  QDeadlineTimer deadline(timeout_ms);
  if (!wait_until_loaded(timeout_ms)) return std::nullopt;
  // The answer may come after a timeout, when this frame is gone: it goes
  // into shared storage that outlives the wait.
  struct Answer {
    bool arrived = false;
    QVariant value;
  };
  auto answer = std::make_shared<Answer>();
  state_->view->page()->runJavaScript(QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size())),
                                      [answer](const QVariant& value) {
                                        answer->arrived = true;
                                        answer->value = value;
                                      });
  const int remaining = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
  if (!pump_until([&answer] { return answer->arrived; }, remaining)) return std::nullopt;
  return script_value_text(answer->value);
}

}  // namespace corvane::platform
