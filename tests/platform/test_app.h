// One application for the whole test program, made on first use.
#pragma once

#include "platform/bootstrap.h"

namespace corvane::platform::testing {
Application& ensure_application();
}
