#include "platform/bootstrap.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/controls/copy_layer.h"

namespace corvane::platform {

namespace {

std::function<void()>& exit_routine() {
  static std::function<void()> r;
  return r;
}

bool& exit_routine_ran() {
  static bool ran = false;
  return ran;
}

}  // namespace

void prepare_process() {
  // A page's texts at 10,000 components (the page, its translation, the
  // design file, a box's text) are megabytes each. Taken from fresh
  // mappings, every 4 KiB of them costs a page fault on first touch, step
  // after step: a third of a test compile or a save. From the heap, freed
  // pages are kept for the next step, up to the trim threshold.
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
  if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  // The web engine guesses the character set of a page that declares none
  // and takes the default encoding only as a hint: a page with little
  // Chinese text reads as Western. A Chinese language makes its guess the
  // GB2312 family the program's pages are written in.
  std::string flags;
  if (const char* given = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS")) flags = given;
  const auto add_flag = [&flags](std::string_view flag, std::string_view unless) {
    if (flags.find(unless) != std::string::npos) return;
    if (!flags.empty()) flags += ' ';
    flags += flag;
  };
  add_flag("--lang=zh-CN", "--lang=");
  // With the sandbox off (as root, or as the user chose) the zygote
  // processes guard nothing: the engine then starts a page's process itself
  // and keeps no two template processes of 50 MiB each.
  const char* no_sandbox = std::getenv("QTWEBENGINE_DISABLE_SANDBOX");
  if ((no_sandbox && std::string_view(no_sandbox) == "1") || flags.find("--no-sandbox") != std::string::npos)
    add_flag("--no-zygote", "zygote");
  ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.c_str(), 1);
  // Without a graphics device, OpenGL is a software rasterizer that brings a
  // code generator of 60 MiB into memory to draw the web views, which Qt
  // Quick's own software renderer draws as well.
  std::error_code no_device;
  if (!std::filesystem::exists("/dev/dri", no_device)) ::setenv("QT_QUICK_BACKEND", "software", 0);
  // With Qt Quick drawing in software the web engine draws without OpenGL,
  // and no other window of the program draws with it; left available, the
  // window system's OpenGL would still be loaded, rasterizer and code
  // generator with it, for a context shared with the engine that nothing
  // draws with.
  const char* quick = std::getenv("QT_QUICK_BACKEND");
  if (quick && std::string_view(quick) == "software") ::setenv("QT_XCB_GL_INTEGRATION", "none", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // A control that moves is drawn anew where it lands, not copied there:
  // before copying, the toolkit looks for an overlapping sibling among all
  // the controls above it, which on a page of thousands of components costs
  // more than the drawing.
  ::setenv("QT_NO_FAST_MOVE", "1", 0);
}

void use_cjk_font() {
  static const char* const families[] = {"WenQuanYi Micro Hei", "Noto Sans CJK SC",  "Noto Sans SC",
                                         "Source Han Sans SC",  "WenQuanYi Zen Hei", "AR PL UMing CN"};
  const QStringList installed = QFontDatabase::families();
  for (const char* f : families) {
    if (installed.contains(QString::fromUtf8(f))) {
      QFont font(QString::fromUtf8(f));
      font.setPointSize(QApplication::font().pointSize() > 0 ? QApplication::font().pointSize() : 9);
      QApplication::setFont(font);
      return;
    }
  }
}

void use_chinese_qt_texts() {
  // Qt's own catalogue of its dialogs' texts (file, folder and colour
  // dialogs, standard buttons), where the system has it installed.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else delete translator;
}

struct Application::State {
  State(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};

Application::Application(int& argc, char** argv) {
  prepare_process();
  state_ = std::make_unique<State>(argc, argv);
  // The program ends with its main window, not with its last visible one.
  QApplication::setQuitOnLastWindowClosed(false);
  use_cjk_font();
  use_chinese_qt_texts();
}

Application::~Application() {
  // Controls released during the last events (editors and browsers are let go
  // through posted events) must go while the application still exists:
  // destroyed inside its teardown, a web view deadlocks.
  delete_retired_widgets();
  for (int round = 0; round < 4; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

int Application::run() { return run_message_loop(); }

void set_exit_routine(std::function<void()> routine) {
  exit_routine() = std::move(routine);
  exit_routine_ran() = false;
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit([] { run_exit_routine(); });
  }
}

void run_exit_routine() {
  if (exit_routine_ran() || !exit_routine()) return;
  exit_routine_ran() = true;
  auto r = std::move(exit_routine());
  r();
}

int run_message_loop() {
  const int result = QApplication::exec();
  run_exit_routine();
  return result;
}

}  // namespace corvane::platform
