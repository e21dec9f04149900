#include "designer/preview_writer.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include "common/files.h"
#include "common/threads.h"

namespace corvane::designer {

namespace {

// Whether a player's media file named by an <EMBED>'s src is there, as the
// web engine finds it from the preview page's folder. A file that cannot be
// looked at counts as there: its player keeps its src.
bool media_present(const Text& preview_path, std::string_view src) {
  const std::filesystem::path named = to_fs_path_or_raw_bytes(src);
  const std::filesystem::path file =
      named.is_absolute() ? named : to_fs_path_or_raw_bytes(preview_path).parent_path() / named;
  std::error_code error;
  const bool there = std::filesystem::exists(file, error);
  return there || error;
}

}  // namespace

PreviewWriter::~PreviewWriter() { stop(); }

void PreviewWriter::stop() {
  {
    const std::lock_guard<std::mutex> lock(guard_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  const std::lock_guard<std::mutex> lock(guard_);
  stopping_ = false;
}

uint64_t PreviewWriter::add(PreviewJob job) {
  std::unique_lock<std::mutex> lock(guard_);
  const uint64_t number = ++added_;
  if (job.whole) whole_added_ = number;
  queue_.push_back(std::move(job));
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread(&PreviewWriter::run, this);
    } catch (const std::system_error&) {
      // No thread to be had: the job is done here and now.
      std::vector<PreviewJob> jobs(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
      queue_.clear();
      lock.unlock();
      finish(do_jobs(jobs, number), number, jobs.back());
      return number;
    }
  }
  wake_.notify_one();
  return number;
}

void PreviewWriter::run() {
  // The step that handed the page over goes on while the page is written.
  run_this_thread_as_batch_work();
  std::unique_lock<std::mutex> lock(guard_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::vector<PreviewJob> jobs(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    queue_.clear();
    const uint64_t last = finished_ + jobs.size();
    lock.unlock();
    finish(do_jobs(jobs, last), last, jobs.back());
    lock.lock();
  }
}

PreviewOutcome PreviewWriter::do_jobs(std::vector<PreviewJob>& jobs, uint64_t last) {
  const PreviewJob& newest = jobs.back();
  PreviewOutcome outcome;
  outcome.job = last;
  outcome.path = newest.path;
  uint64_t number = last - jobs.size();
  for (PreviewJob& job : jobs) {
    ++number;
    if (job.whole) preview_.take_page(std::move(*job.whole));
    else if (!preview_.follow(job.changes)) outcome.lost_job = number;
  }
  if (!preview_.knows_page()) {
    outcome.page_lost = true;
    return outcome;
  }
  const Text& path = newest.path;
  const MediaPresent present = [&path](std::string_view src) { return media_present(path, src); };
  const Text& text = preview_.make(newest.mode, present);
  outcome.written = write_file_atomic(to_fs_path_or_raw_bytes(path), text, outcome.error, Flush::not_for_scratch);
  return outcome;
}

void PreviewWriter::finish(PreviewOutcome outcome, uint64_t last, const PreviewJob& newest) {
  {
    const std::lock_guard<std::mutex> lock(guard_);
    lost_at_ = std::max(lost_at_, outcome.lost_job);
    outcomes_.push_back(std::move(outcome));
    finished_ = last;
  }
  done_.notify_all();
  if (newest.poster && newest.written) newest.poster(newest.written);
}

void PreviewWriter::wait() {
  std::unique_lock<std::mutex> lock(guard_);
  done_.wait(lock, [this] { return finished_ >= added_; });
}

std::vector<PreviewOutcome> PreviewWriter::take_outcomes() {
  const std::lock_guard<std::mutex> lock(guard_);
  return std::exchange(outcomes_, {});
}

bool PreviewWriter::follows_page() const {
  const std::lock_guard<std::mutex> lock(guard_);
  return whole_added_ > 0 && whole_added_ > lost_at_;
}

void PreviewWriter::forget() {
  wait();
  // The thread ends with the run: it has handed work to the main thread's
  // event loop, and so belongs to the toolkit until it ends, which must be
  // before the toolkit goes.
  stop();
  const std::lock_guard<std::mutex> lock(guard_);
  outcomes_.clear();
  whole_added_ = lost_at_ = 0;
  preview_ = FollowedPreview();
}

}  // namespace corvane::designer
