// The main window on a real X server with a window manager, run by
// on_screen.sh once per screen size: the window fits the screen's available
// area frame and all, no pane covers another, and the window keeps its one
// native window when the live preview first shows. Screenshots of the
// screen go to the folder named by CORVANE_SCREENSHOTS.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "app/pane_check.h"
#include "app/program_fixture.h"
#include "platform/editor/web_browser.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

std::string rect_text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

class OnScreen : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    screen_ = screen->geometry();
    available_ = screen->availableGeometry();
    services_.set_screen_size(screen_.width(), screen_.height());
    services_.set_available_area({available_.x(), available_.y(), available_.width(), available_.height()});
  }

  QWidget* main_window() { return forms_->widget(kMainWindowRef); }

  // Lets the window system and the window manager catch up until `done`
  // holds; false after 10 seconds.
  template <typename Done>
  bool settle(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
      if (timer.elapsed() > 10000) return false;
      QTest::qWait(20);
    }
    return true;
  }

  // The window manager has framed the main window, and the program has
  // fitted it, frame and all, into the available area.
  bool fitted() {
    QWidget* w = main_window();
    return w->frameGeometry() != w->geometry() && w->frameGeometry() == available_;
  }

  void expect_no_faults(const char* view) {
    for (const std::string& fault : pane_faults(*forms_)) ADD_FAILURE() << view << ": " << fault;
  }

  void screenshot(const std::string& name) {
    const char* folder = std::getenv("CORVANE_SCREENSHOTS");
    if (!folder) return;
    QTest::qWait(300);  // painted
    const QString path = QString::fromStdString(std::string(folder) + "/" + name + "-" +
                                                std::to_string(screen_.width()) + "x" +
                                                std::to_string(screen_.height()) + ".png");
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(path)) << path.toStdString();
  }

  void place(int tool, int left, int top) {
    const ComponentRef t = main("系统伪标签" + std::to_string(tool));
    driver_->press(t, 30, 10);
    driver_->release(t, 30, 10);
    driver_->drag(designer("窗口画板"), left, top, left + 90, top + 30);
  }

  QRect screen_, available_;
};

TEST_F(OnScreen, TheMainWindowFitsTheScreenAndItsPanesKeepApart) {
  start();
  ASSERT_TRUE(settle([this] { return fitted(); }))
      << "frame " << rect_text(main_window()->frameGeometry()) << ", available " << rect_text(available_);
  // The layout works on the client area the window got.
  EXPECT_EQ(get(kMainWindowRef, Prop::client_width), main_window()->width());
  EXPECT_EQ(get(main("工具条1"), Prop::width), main_window()->width());
  expect_no_faults("after start");

  driver_->choose_menu(main("新建(&X)"));
  expect_no_faults("start page");
  screenshot("start-page");

  driver_->press(designer("图片框1"), 5, 5);
  driver_->release(designer("图片框1"), 5, 5);
  place(2, 30, 30);
  place(1, 30, 90);
  place(11, 160, 30);
  expect_no_faults("design view");
  screenshot("main-window");
}

TEST_F(OnScreen, TheMainWindowKeepsItsNativeWindowWhenThePreviewFirstShows) {
  start_new_page();
  ASSERT_TRUE(settle([this] { return fitted(); }));
  const WId before = main_window()->winId();
  forms_->set_int(main("动态代码生成_选择框"), Prop::checked, 1);
  place(1, 30, 30);
  ASSERT_EQ(get(main("信息提示高级选择夹"), Prop::current_item), 4);
  platform::WebBrowser* preview = forms_->browser(main("实时运行网页_超文本浏览框"));
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->wait_until_loaded());
  QTest::qWait(500);
  EXPECT_EQ(main_window()->winId(), before);
  EXPECT_TRUE(fitted());
}

}  // namespace
}  // namespace corvane::app::testing
