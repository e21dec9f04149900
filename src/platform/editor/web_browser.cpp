#include "platform/editor/web_browser.h"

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
#include <QWebEngineView>

namespace corvane::platform {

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

  static constexpr int kLoadPatienceMs = 5000;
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
    case QMetaType::QVariantList:
      return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact).toStdString();
    case QMetaType::Bool:
      return value.toBool() ? "true" : "false";
    default:
      return value.toString().toStdString();
  }
}

}  // namespace

WebBrowser::WebBrowser(QWidget* parent) : state_(std::make_unique<WebBrowserState>()) {
  auto* view = new QWebEngineView(parent);
  state_->view = view;
  // Pages without a declared character set are the program's GB2312 pages.
  view->settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
  WebBrowserState* s = state_.get();
  QObject::connect(view, &QWebEngineView::loadStarted, view, [s] {
    s->started = true;
    s->finished = false;
  });
  QObject::connect(view, &QWebEngineView::loadFinished, view, [s](bool ok) {
    s->finished = true;
    s->succeeded = ok;
    if (!s->waiting.isEmpty()) s->load(s->waiting);
  });
  // An empty page now makes the view build its rendering widget at once, so
  // that the window holding it is created for that kind of drawing when it
  // is first shown. Otherwise the first page shown later makes Qt destroy
  // and create the whole top-level window again (a window manager sees a
  // new window: it flickers and may lose its place). One view per window
  // is enough.
  QWidget* top = parent ? parent->window() : nullptr;
  static const char* const kRenderingReady = "corvane_rendering_ready";
  if (!top || !top->property(kRenderingReady).toBool()) {
    if (top) top->setProperty(kRenderingReady, true);
    view->load(QUrl(QStringLiteral("about:blank")));
  }
}

WebBrowser::~WebBrowser() { delete state_->view.data(); }

QWidget* WebBrowser::widget() const { return state_->view.data(); }

bool WebBrowser::set_address(std::string_view gb_path) {
  if (!state_->view || gb_path.empty()) return false;
  const auto utf8 = transcode_bytes(gb_path, "GB2312", "UTF-8");
  if (!utf8) return false;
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
      [s] {
        return !s->view ||
               (s->waiting.isEmpty() && s->started && s->finished && !s->view->page()->isLoading());
      },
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
  state_->view->page()->runJavaScript(
      QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size())),
      [answer](const QVariant& value) {
        answer->arrived = true;
        answer->value = value;
      });
  const int remaining = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
  if (!pump_until([&answer] { return answer->arrived; }, remaining)) return std::nullopt;
  return script_value_text(answer->value);
}

}  // namespace corvane::platform
