#include "platform/test_app.h"

namespace corvane::platform::testing {

Application& ensure_application() {
  static int argc = 1;
  static char name[] = "platform_tests";
  static char* argv[] = {name, nullptr};
  // Made once and kept to the end of the process, as the program keeps its own.
  static Application* app = new Application(argc, argv);
  return *app;
}

}  // namespace corvane::platform::testing
