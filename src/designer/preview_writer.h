// The thread that writes the live preview: it keeps the page as the editor's
// changes reach it, makes the preview text of it (FollowedPreview) and
// replaces the preview file, so that a design step hands over the lines it
// changed and goes on. Jobs are done in the order given; jobs that wait
// while one is written are done together, written once, as the newest of
// them. Each write's outcome is kept for the main thread, which takes the
// outcomes in order (take_outcomes) when the poster of the job written last
// runs the work it was given.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "common/text.h"
#include "model/dialect.h"
#include "platform/forms.h"
#include "translate/followed_preview.h"

namespace corvane::designer {

struct PreviewJob {
  PageMode mode = PageMode::chinese;
  Text path;  // the preview file (GB2312)
  // The whole page, or, when none is given, what changed in it since the
  // job before.
  std::optional<Text> whole;
  std::vector<PageChangeBytes> changes;
  // Hands the main thread its work once the job is written.
  platform::Forms::Poster poster;
  std::function<void()> written;
};

struct PreviewOutcome {
  uint64_t job = 0;  // the newest job the write was made for
  Text path;
  bool written = false;
  std::error_code error;  // why not
  // The changes did not fit the page kept: nothing was written, and the
  // next job is to give the whole page.
  bool page_lost = false;
  uint64_t lost_job = 0;  // the last job whose changes did not fit, if any
};

class PreviewWriter {
 public:
  PreviewWriter() = default;
  ~PreviewWriter();
  PreviewWriter(const PreviewWriter&) = delete;
  PreviewWriter& operator=(const PreviewWriter&) = delete;

  // Queues the job (its `written` is called on the main thread through its
  // poster once it is done); its number, counted from 1.
  uint64_t add(PreviewJob job);
  // Waits until every job added so far is done.
  void wait();
  // The outcomes not taken yet, in order.
  std::vector<PreviewOutcome> take_outcomes();
  // Whether the writer keeps the page the jobs added so far make (a job
  // may then give only what changed).
  bool follows_page() const;
  // Waits, then ends the thread (the next job starts another) and forgets
  // the outcomes and the page: a new run begins.
  void forget();

 private:
  void run();
  void stop();
  // Does jobs `last` - jobs.size() + 1 to `last`; the outcome of their write.
  PreviewOutcome do_jobs(std::vector<PreviewJob>& jobs, uint64_t last);
  void finish(PreviewOutcome outcome, uint64_t last, const PreviewJob& newest);

  mutable std::mutex guard_;
  std::condition_variable wake_, done_;
  std::deque<PreviewJob> queue_;
  std::vector<PreviewOutcome> outcomes_;
  uint64_t added_ = 0, finished_ = 0;
  uint64_t whole_added_ = 0;  // the last job that gave the whole page
  uint64_t lost_at_ = 0;      // the last job whose changes did not fit
  bool stopping_ = false;
  std::thread thread_;
  FollowedPreview preview_;  // the thread's own
};

}  // namespace corvane::designer
