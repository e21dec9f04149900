// One QApplication for the whole test program, made on first use.
#pragma once

namespace corvane::platform::testing {
void ensure_application();
}
