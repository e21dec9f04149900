// The program's threads other than the interface thread run as batch work.
#include "common/threads.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace corvane {
namespace {

// A thread that waits until it is let go, and tells its number and policy.
class WaitingThread {
 public:
  explicit WaitingThread(int policy = SCHED_OTHER) {
    thread_ = std::thread([this, policy] {
      if (policy != SCHED_OTHER) {
        const sched_param none{};
        ::sched_setscheduler(0, policy, &none);
      }
      id_ = static_cast<pid_t>(::syscall(SYS_gettid));
      std::unique_lock<std::mutex> lock(guard_);
      started_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return let_go_; });
    });
    std::unique_lock<std::mutex> lock(guard_);
    changed_.wait(lock, [this] { return started_; });
  }
  ~WaitingThread() {
    {
      const std::lock_guard<std::mutex> lock(guard_);
      let_go_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  int policy() const { return ::sched_getscheduler(id_); }

 private:
  std::mutex guard_;
  std::condition_variable changed_;
  bool started_ = false, let_go_ = false;
  std::atomic<pid_t> id_{0};
  std::thread thread_;
};

TEST(ThreadsTest, OtherThreadsRunAsBatchWorkAndTheInterfaceThreadKeepsItsPolicy) {
  ASSERT_EQ(::getpid(), static_cast<pid_t>(::syscall(SYS_gettid))) << "the test runs on the first thread";
  WaitingThread usual;
  WaitingThread idle(SCHED_IDLE);
  run_other_threads_as_batch_work();
  EXPECT_EQ(usual.policy(), SCHED_BATCH);
  EXPECT_EQ(idle.policy(), SCHED_IDLE);  // a policy of its own is kept
  EXPECT_EQ(::sched_getscheduler(0), SCHED_OTHER);
  // A thread started after a call is seen by the next one.
  WaitingThread later;
  EXPECT_EQ(later.policy(), SCHED_OTHER);
  run_other_threads_as_batch_work();
  EXPECT_EQ(later.policy(), SCHED_BATCH);
  EXPECT_EQ(::sched_getscheduler(0), SCHED_OTHER);
}

TEST(ThreadsTest, AThreadRunsItselfAsBatchWork) {
  int policy = -1;
  std::thread([&policy] {
    run_this_thread_as_batch_work();
    policy = ::sched_getscheduler(0);
  }).join();
  EXPECT_EQ(policy, SCHED_BATCH);
  EXPECT_EQ(::sched_getscheduler(0), SCHED_OTHER);
}

}  // namespace
}  // namespace corvane
