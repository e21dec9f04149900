#include "mapped_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace corvane::bench {
namespace {

// The process id a window names in _NET_WM_PID, or 0.
long window_pid(Display* display, Window window, Atom pid_atom) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left, &data) ==
          Success &&
      data) {
    if (format == 32 && count == 1) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

// Whether a viewable window of process `pid` stands among the root window's
// children or their children (where a window manager puts the program's
// window into its frame).
bool has_viewable_window(Display* display, Window window, long pid, Atom pid_atom, int depth) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
    found = (window_pid(display, children[i], pid_atom) == pid && !a.override_redirect) ||
            (depth > 0 && has_viewable_window(display, children[i], pid, pid_atom, depth - 1));
  }
  if (children) XFree(children);
  return found;
}

// Ends the program's process group (the program first, asked to end, then
// whatever is left) and reaps the program unless `reaped`.
void end_process_group(pid_t pid, bool reaped) {
  ::kill(-pid, SIGTERM);
  for (int i = 0; i < 200 && !reaped; ++i) {
    reaped = ::waitpid(pid, nullptr, WNOHANG) == pid;
    if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(-pid, SIGKILL);
  if (!reaped) ::waitpid(pid, nullptr, 0);
}

}  // namespace

double start_until_window_mapped(const std::string& program, const std::vector<std::string>& environment,
                                 int timeout_ms) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return -1;
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    for (const std::string& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  double ms = -1;
  if (pid > 0) {
    ::setpgid(pid, pid);
    bool reaped = false;
    for (;;) {
      const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (has_viewable_window(display, DefaultRootWindow(display), pid, pid_atom, 2)) {
        ms = elapsed;
        break;
      }
      reaped = ::waitpid(pid, nullptr, WNOHANG) == pid;
      if (elapsed > timeout_ms || reaped) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    end_process_group(pid, reaped);
  }
  XCloseDisplay(display);
  return ms;
}

}  // namespace corvane::bench
