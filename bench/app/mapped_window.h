// Starts a program in a fresh process on the X server of $DISPLAY and
// times it until its first window is mapped: what a user waits for between
// starting the program and seeing its window.
#pragma once

#include <string>
#include <vector>

namespace corvane::bench {

// Milliseconds from just before the program's process is made (fork and
// exec) until a top-level window of that process is viewable on the X
// server; negative when no X server answers, the program could not be
// started or showed no window within `timeout_ms`. The process and every
// process it started are ended and reaped before this returns. `environment`
// adds NAME=VALUE entries to the program's environment.
double start_until_window_mapped(const std::string& program, const std::vector<std::string>& environment,
                                 int timeout_ms);

}  // namespace corvane::bench
