#include "platform/test_app.h"

#include "support/qt_test_app.h"

namespace corvane::platform::testing {

// The application the test program's main made for the whole run.
Application& ensure_application() { return corvane::testing::qt_application(); }

}  // namespace corvane::platform::testing
