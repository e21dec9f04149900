// The one application of a Qt test program (made by its main).
#pragma once

#include "platform/bootstrap.h"

namespace corvane::testing {
platform::Application& qt_application();
}
