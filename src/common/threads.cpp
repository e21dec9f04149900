#include "common/threads.h"

#include <dirent.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace corvane {

namespace {

void run_as_batch_work(pid_t thread) {
  // Threads that asked for another policy (a real-time audio thread) keep it.
  if (::sched_getscheduler(thread) != SCHED_OTHER) return;
  const sched_param none{};
  ::sched_setscheduler(thread, SCHED_BATCH, &none);
}

}  // namespace

void run_this_thread_as_batch_work() { run_as_batch_work(static_cast<pid_t>(::syscall(SYS_gettid))); }

void run_other_threads_as_batch_work() {
  static std::mutex guard;
  static std::vector<pid_t> seen;  // sorted
  const std::lock_guard<std::mutex> lock(guard);
  DIR* tasks = ::opendir("/proc/self/task");
  if (!tasks) return;
  const pid_t interface_thread = ::getpid();
  std::vector<pid_t> now;
  now.reserve(seen.size() + 8);
  while (const dirent* entry = ::readdir(tasks)) {
    const pid_t thread = static_cast<pid_t>(std::atoi(entry->d_name));
    if (thread > 0 && thread != interface_thread) now.push_back(thread);
  }
  ::closedir(tasks);
  std::sort(now.begin(), now.end());
  for (const pid_t thread : now)
    if (!std::binary_search(seen.begin(), seen.end(), thread)) run_as_batch_work(thread);
  // Only threads still there are remembered, so that a number the system
  // gives again to a new thread is looked at anew.
  seen = std::move(now);
}

}  // namespace corvane
