// The real program on a real X server, as on_screen.sh runs it: the screen
// the program is told about is the real one, the mouse position it reads is
// where the real pointer is, and the tests may move the pointer and press
// keys through XTEST (real_input.h). Screenshots go to the folder named by
// CORVANE_SCREENSHOTS.
//
// A step that acts by real input waits, for a bounded time, for the state it
// then checks (act_until, wait_for), gives the gesture again where a loaded
// window system may have lost it, and fails naming the step; a test that
// stops making progress altogether is ended by the stall guard, naming it.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/pane_check.h"
#include "app/program_fixture.h"
#include "app/real_input.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"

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
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    corvane::testing::StallGuard::arm(std::string(test->test_suite_name()) + "." + test->name(), kStallSeconds);
  }

  void TearDown() override {
    input_.reset();
    ProgramTest::TearDown();
    corvane::testing::StallGuard::disarm();
  }

  // A test with no input received and no step begun or reached for this
  // long is stuck: longer than any bounded wait of a step.
  static constexpr int kStallSeconds = 90;
  // How long one try of a step waits for its state.
  static constexpr int kTryMs = 10000;

  // Waits until `reached` holds; fails naming `step` when it does not within
  // `limit_ms`.
  void wait_for(std::string_view step, const std::function<bool()>& reached, int limit_ms = 30000) {
    corvane::testing::StallGuard::step(std::string(step));
    ASSERT_TRUE(settle(reached, limit_ms))
        << "step \"" << step << "\": not reached within " << limit_ms / 1000 << " s" << where_input_goes();
  }

  // Gives `gesture` by real input until `reached` holds: a gesture the
  // window system lost (nothing reached within kTryMs) is given again, up to
  // `tries` times in all. With `given`, the first gesture was given already
  // and is only waited for. Fails naming `step` when the state never comes.
  void act_until(std::string_view step, const std::function<void()>& gesture, const std::function<bool()>& reached,
                 bool given = false, int tries = 3) {
    corvane::testing::StallGuard::step(std::string(step));
    for (int attempt = 0; attempt < tries; ++attempt) {
      // Said in the output: a gesture given again is a lost one.
      if (attempt > 0)
        std::fprintf(stderr, "step \"%.*s\": the gesture is given again\n", static_cast<int>(step.size()), step.data());
      if (attempt > 0 || !given) gesture();
      if (HasFatalFailure() || settle(reached, kTryMs)) return;
    }
    FAIL() << "step \"" << step << "\": not reached after " << tries << " tries of " << kTryMs / 1000 << " s"
           << where_input_goes();
  }

  // Where the keys and the pointer's clicks go now, for a step's failure.
  static std::string where_input_goes() {
    QWidget* active = QApplication::activeWindow();
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* focus = QApplication::focusWidget();
    return std::string("; the active window: ") + (active ? active->metaObject()->className() : "none") +
           ", the keyboard focus: " + (focus ? focus->metaObject()->className() : "none") +
           ", a pop-up: " + (popup ? popup->metaObject()->className() : "none");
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

  // A real click on picture `n` of the start page once the program shows
  // it, after a click on "新建": a click before that lands on whatever lies
  // there now, and a click on "新建" that a loaded window system lost is
  // given again.
  void click_start_picture(int n, QPoint at = QPoint(20, 20)) {
    QWidget* picture = widget(designer(designer_window::start_picture(n)));
    ASSERT_NO_FATAL_FAILURE(act_until(
        "新建 shows the start page", [&] { click_toolbar(main_window::kToolbar1, 0); },
        [&] { return picture->isVisible(); }, true));
    corvane::testing::StallGuard::step("a click on picture " + std::to_string(n) + " of the start page");
    input_->click(picture, at);
  }

  // "新建" and the HTML picture of the start page, by real clicks: a new page
  // in the design view.
  void new_html_page(QPoint at = QPoint(20, 20)) {
    click_toolbar(main_window::kToolbar1, 0);
    ASSERT_NO_FATAL_FAILURE(click_start_picture(1, at));
    QWidget* picture = widget(designer(designer_window::start_picture(1)));
    ASSERT_NO_FATAL_FAILURE(act_until(
        "the new page shows",
        [&] {
          if (picture->isVisible()) input_->click(picture, at);
        },
        [&] { return visible(kDesignerWindowRef) && !visible(designer(designer_window::kStartPage)); }, true));
  }

  // The property grid, and whether an editor is open over one of its cells.
  QTableView* grid() { return qobject_cast<QTableView*>(widget(main(main_window::kPropertyGrid))); }
  bool grid_editing() {
    for (QLineEdit* e : grid()->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) return true;
    return false;
  }
  // An editor opened over the value of grid row `row` by a real double
  // click, left in the cell (clear of a "添加" label over its right end),
  // and its text selected: the keys typed next replace it.
  void open_grid_row_editor(int row) {
    const QRect cell = grid()->visualRect(grid()->model()->index(row, 1));
    ASSERT_NO_FATAL_FAILURE(act_until(
        "an editor over row " + std::to_string(row),
        [&] { input_->double_click(grid()->viewport(), QPoint(cell.left() + 10, cell.center().y())); },
        [&] { return grid_editing(); }));
    input_->key('a', {corvane::testing::kControlKeysym});
  }

  // Presses the up or down arrow of a scroll bar with the real pointer.
  void press_arrow(QWidget* bar, bool down) {
    input_->click(bar, down ? QPoint(bar->width() / 2, bar->height() - 4) : QPoint(bar->width() / 2, 4));
  }

  // The component box's scroll bar moved by its arrows until tool `n` shows;
  // false when it never does.
  bool bring_tool_into_view(int n) {
    QWidget* tool = widget(main(main_window::tool_name(n)));
    const ComponentRef bar = main(main_window::kComponentBoxScrollBar);
    for (int step = 0; step < 2 * main_window::kToolRows && !tool->isVisible(); ++step) {
      if (!visible(bar)) return false;
      const int row = (n - 1) / main_window::kToolColumns;
      press_arrow(widget(bar), row > get(bar, platform::Prop::position));
    }
    return tool->isVisible();
  }

  // Whether a window manager frames the windows (on_screen.sh says).
  static bool managed() {
    const char* wm = std::getenv("CORVANE_WINDOW_MANAGER");
    return !wm || std::string(wm) != "none";
  }

  // Lets the window system and the window manager catch up until `done`
  // holds; false after 30 seconds (a loaded machine frames slowly).
  template <typename Done>
  bool settle(Done done, int limit_ms = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
      if (timer.elapsed() > limit_ms) return false;
      QTest::qWait(20);
    }
    corvane::testing::StallGuard::progress();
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
    corvane::testing::StallGuard::step("the start");
    start();
    ASSERT_TRUE(settle([this] { return fitted(); }))
        << "the main window was not fitted: frame " << rect_text(main_window()->frameGeometry()) << ", available "
        << rect_text(available_);
    main_window()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(wait_for("the main window active", [this] { return main_window()->isActiveWindow(); }));
  }

  // The examples list in front, and a real click (or double click) on one of them.
  void click_example(std::string_view utf8_name, bool twice = false) {
    constexpr int kExamplesPage = 1;
    auto* function_tabs = qobject_cast<QTabWidget*>(widget(main(main_window::kFunctionTabs)));
    QTabBar* bar = function_tabs->tabBar();
    auto* list = qobject_cast<QListWidget*>(widget(main(main_window::kExamplesList)));
    ASSERT_NE(list, nullptr);
    if (function_tabs->currentIndex() != kExamplesPage) {
      ASSERT_NO_FATAL_FAILURE(act_until(
          "the examples list in front", [&] { input_->click(bar, bar->tabRect(kExamplesPage).center()); },
          [&] { return list->isVisible(); }));
    }
    const auto found =
        list->findItems(QString::fromUtf8(utf8_name.data(), static_cast<int>(utf8_name.size())), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << utf8_name;
    const QPoint at = list->visualItemRect(found[0]).center();
    if (twice) input_->double_click(list->viewport(), at);
    else input_->click(list->viewport(), at);
  }

  // Whether the document in front of the project tabs is the file named
  // (its tab titled with the name).
  bool document_in_front(std::string_view utf8_name) {
    auto* tabs = qobject_cast<QTabWidget*>(widget(main(main_window::kProjectTabs)));
    return tabs->isVisible() && tabs->currentIndex() >= 0 &&
           forms_->item_text(main(main_window::kProjectTabs), tabs->currentIndex()) == gb(utf8_name);
  }

  // Opens an example by a real click (or double click) on it in the list,
  // and waits until it is in front.
  void open_example(std::string_view utf8_name, bool twice = false) {
    ASSERT_NO_FATAL_FAILURE(act_until(
        "the example " + std::string(utf8_name) + " opened", [&] { click_example(utf8_name, twice); },
        [&] { return document_in_front(utf8_name); }));
  }

  // The screen as the program has drawn it by now.
  QImage screen_image() {
    QApplication::processEvents();
    corvane::testing::RealInput::sync_program_with_server();
    corvane::testing::RealInput::settle(200);
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  }
  static QRect on_screen(QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

  // How many pixels of `part` of `w` (the whole of it by default) on the
  // screen differ from what `w` draws there itself: 0 when nothing lies over
  // it and nothing of it is cut off.
  static int covered_pixels(const QImage& shot, QWidget* w, QRect part = {}) {
    if (part.isNull()) part = w->rect();
    const QImage own = w->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage seen = shot.copy(QRect(w->mapToGlobal(part.topLeft()), part.size()));
    return differing_pixels(own, seen);
  }

  static int differing_pixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    return differing;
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
