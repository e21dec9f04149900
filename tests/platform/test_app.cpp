#include "platform/test_app.h"

#include <QApplication>

#include "forms/form_def.h"
#include "platform/bootstrap.h"

namespace corvane::platform::testing {

void ensure_application() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "platform_tests";
  static char* argv[] = {name, nullptr};
  prepare_process();
  new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  use_cjk_font();
}

}  // namespace corvane::platform::testing

// The program's own forms are not part of this test program: it loads the
// windows its tests define, and a number alone names none of them.
namespace corvane::forms {
const WindowDef* window_def(int) { return nullptr; }
}  // namespace corvane::forms
