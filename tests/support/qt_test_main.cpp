// The main of every test program that drives Qt: one application for the
// whole run, made before the first test and destroyed after the last, so
// that the web engine shuts down its helper processes with the program
// instead of leaving them behind (they would hold the test's output open).
#include <gtest/gtest.h>

#include <memory>

#include "platform/bootstrap.h"
#include "support/qt_test_app.h"

namespace corvane::testing {
namespace {
platform::Application* the_application = nullptr;
}

platform::Application& qt_application() { return *the_application; }

}  // namespace corvane::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (at build time, without a display) needs no application.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  static int app_argc = 1;
  static char name[] = "corvane_tests";
  static char* app_argv[] = {name, nullptr};
  auto app = std::make_unique<corvane::platform::Application>(app_argc, app_argv);
  corvane::testing::the_application = app.get();
  const int result = RUN_ALL_TESTS();
  corvane::testing::the_application = nullptr;
  app.reset();
  return result;
}
