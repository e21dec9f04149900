// The real program on a real X server, as on_screen.sh runs it: the screen
// the program is told about is the real one, the mouse position it reads is
// where the real pointer is, and the tests may move the pointer and press
// keys through XTEST (real_input.h). Screenshots go to the folder named by
// CORVANE_SCREENSHOTS.
#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/pane_check.h"
#include "app/program_fixture.h"
#include "app/real_input.h"

namespace corvane::app::testing {

inline std::string rect_text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

class OnScreenTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    screen_ = screen->geometry();
    available_ = screen->availableGeometry();
    services_.set_screen_size(screen_.width(), screen_.height());
    services_.set_available_area({available_.x(), available_.y(), available_.width(), available_.height()});
    services_.follow_real_mouse(true);
    input_ = corvane::testing::RealInput::open();
    ASSERT_NE(input_, nullptr) << "no X server with XTEST at $DISPLAY";
  }

  void TearDown() override {
    input_.reset();
    ProgramTest::TearDown();
  }

  QWidget* main_window() { return forms_->widget(kMainWindowRef); }
  QWidget* widget(ComponentRef ref) { return forms_->widget(ref); }

  // A button of a toolbar, and a click on it by the real pointer.
  QWidget* toolbar_button(std::string_view toolbar, int index) {
    const auto buttons = widget(main(toolbar))->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    return buttons.value(index);
  }
  void click_toolbar(std::string_view toolbar, int index) {
    QWidget* b = toolbar_button(toolbar, index);
    ASSERT_NE(b, nullptr);
    input_->click(b, b->rect().center());
  }

  // Whether a window manager frames the windows (on_screen.sh says).
  static bool managed() {
    const char* wm = std::getenv("CORVANE_WINDOW_MANAGER");
    return !wm || std::string(wm) != "none";
  }

  // Lets the window system and the window manager catch up until `done`
  // holds; false after 30 seconds (a loaded machine frames slowly).
  template <typename Done>
  bool settle(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
      if (timer.elapsed() > 30000) return false;
      QTest::qWait(20);
    }
    return true;
  }

  // The window manager has framed the main window (when there is one), and
  // the program has fitted it, frame and all, into the available area.
  bool fitted() {
    QWidget* w = main_window();
    if (!managed()) return w->isVisible() && w->frameGeometry() == available_;
    return w->frameGeometry() != w->geometry() && w->frameGeometry() == available_;
  }

  // Starts the program and waits until its main window is fitted and
  // active, ready for the real pointer.
  void start_on_screen() {
    start();
    ASSERT_TRUE(settle([this] { return fitted(); }))
        << "frame " << rect_text(main_window()->frameGeometry()) << ", available " << rect_text(available_);
    main_window()->activateWindow();
    ASSERT_TRUE(settle([this] { return main_window()->isActiveWindow(); }));
  }

  void expect_no_faults(const std::string& view) {
    for (const std::string& fault : pane_faults(*forms_)) ADD_FAILURE() << view << ": " << fault;
  }

  void screenshot(const std::string& name) {
    const char* folder = std::getenv("CORVANE_SCREENSHOTS");
    if (!folder) return;
    QTest::qWait(300);  // painted
    const QString path =
        QString::fromStdString(std::string(folder) + "/" + name + "-" + std::to_string(screen_.width()) + "x" +
                               std::to_string(screen_.height()) + ".png");
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(path)) << path.toStdString();
  }

  QRect screen_, available_;
  std::unique_ptr<corvane::testing::RealInput> input_;
};

}  // namespace corvane::app::testing
