#include "platform/bootstrap.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QTimer>

#include "platform/forms.h"
#include "platform/services.h"
#include "platform/test_app.h"

namespace corvane::platform {
namespace {

TEST(BootstrapTest, LoopEndsWithTheMainWindowAndRunsTheExitRoutineOnce) {
  Application& app = testing::ensure_application();
  EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
  EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
  // Chinese glyphs: a CJK font is the application font when one is installed.
  if (QFontDatabase::families().contains("WenQuanYi Micro Hei")) {
    EXPECT_EQ(QApplication::font().family(), "WenQuanYi Micro Hei");
  }
  ScriptedServices services;
  Forms forms(services);
  window_data::WindowDef main;
  main.number = 1;
  main.name = "主窗口";
  main.width = 200;
  main.height = 100;
  window_data::WindowDef tool = main;
  tool.number = 4;
  ASSERT_TRUE(forms.load_window(main, 0));
  ASSERT_TRUE(forms.load_window(tool, 1));
  int exits = 0;
  set_exit_routine([&] { ++exits; });
  // Closing an owned window leaves the loop running; the main window ends it.
  QTimer::singleShot(0, [&] { forms.destroy_window(4); });
  QTimer::singleShot(10, [&] {
    EXPECT_EQ(exits, 0);
    forms.destroy_window(1);
  });
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(exits, 1);
  run_exit_routine();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(forms.window_loaded(1));
}

}  // namespace
}  // namespace corvane::platform
