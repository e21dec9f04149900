// The thread that writes the live preview, driven directly: jobs given while
// others are written end in one file of the newest page, every outcome is
// handed over in order, and changes that do not fit the page it keeps write
// nothing until the page is given whole again.
#include "designer/preview_writer.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/files.h"
#include "translate/compile.h"

namespace corvane::designer::testing {
namespace {

namespace fs = std::filesystem;

class PreviewWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("corvane_preview_writer_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    writer_.reset();
    fs::remove_all(folder_);
  }

  Text path() const { return gb((folder_ / "预览.html").string()); }
  PreviewJob job(std::optional<Text> whole, std::vector<PageChangeBytes> changes = {}) {
    PreviewJob j;
    j.mode = PageMode::english;
    j.path = path();
    j.whole = std::move(whole);
    j.changes = std::move(changes);
    j.poster = [](std::function<void()> work) { work(); };
    j.written = [] {};
    return j;
  }
  std::optional<std::string> file() const { return read_file(folder_ / "预览.html"); }

  fs::path folder_;
  std::unique_ptr<PreviewWriter> writer_ = std::make_unique<PreviewWriter>();
};

// A page of `lines` lines, each naming its number and `tag`.
Text page_of(int lines, const std::string& tag) {
  Text page;
  for (int i = 0; i < lines; ++i) page += "<P id=p" + std::to_string(i) + ">" + tag + "</P>\r\n";
  return page;
}

// Line `line` of a page of page_of rewritten with `tag`, as a change told.
PageChangeBytes rewrite(const Text& page, int line, const std::string& tag) {
  const LineIndex lines(page);
  const Text bytes = "<P id=p" + std::to_string(line) + ">" + tag + "</P>\r\n";
  const size_t from = lines.start(line), to = lines.start(line + 1);
  return {{{line, 1, line, 1}, {from, to, from, from + bytes.size()}}, bytes};
}

TEST_F(PreviewWriterTest, JobsGivenWhileOneIsWrittenEndInTheNewestPage) {
  const MediaPresent none = [](std::string_view) { return false; };
  Text page = page_of(20000, "old");
  writer_->add(job(page));
  // Each change given at once, most while the page before is made.
  for (int k = 0; k < 30; ++k) {
    PageChangeBytes change = rewrite(page, k * 600, "new" + std::to_string(k));
    page.replace(change.change.bytes.from, change.change.bytes.to - change.change.bytes.from, change.bytes);
    EXPECT_TRUE(writer_->follows_page());
    writer_->add(job(std::nullopt, {change}));
  }
  writer_->wait();
  EXPECT_EQ(file(), preview_page_text(page, none));
  const std::vector<PreviewOutcome> outcomes = writer_->take_outcomes();
  ASSERT_FALSE(outcomes.empty());
  EXPECT_LE(outcomes.size(), 31u);
  uint64_t last = 0;
  for (const PreviewOutcome& o : outcomes) {
    EXPECT_GT(o.job, last);
    last = o.job;
    EXPECT_TRUE(o.written);
    EXPECT_FALSE(o.page_lost);
    EXPECT_EQ(o.path, path());
  }
  EXPECT_EQ(last, 31u);
  EXPECT_TRUE(writer_->take_outcomes().empty());
}

TEST_F(PreviewWriterTest, ChangesThatDoNotFitWriteNothingUntilThePageComesWhole) {
  const MediaPresent none = [](std::string_view) { return false; };
  const Text page = page_of(3, "a");
  writer_->add(job(page));
  writer_->wait();
  ASSERT_EQ(file(), preview_page_text(page, none));
  writer_->take_outcomes();

  PageChangeBytes beyond = rewrite(page, 1, "b");
  beyond.change.bytes.from += 1000;
  beyond.change.bytes.to += 1000;
  writer_->add(job(std::nullopt, {beyond}));
  writer_->wait();
  std::vector<PreviewOutcome> outcomes = writer_->take_outcomes();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].page_lost);
  EXPECT_FALSE(outcomes[0].written);
  EXPECT_FALSE(writer_->follows_page());
  EXPECT_EQ(file(), preview_page_text(page, none));

  const Text whole = page_of(4, "c");
  writer_->add(job(whole));
  writer_->wait();
  EXPECT_TRUE(writer_->follows_page());
  outcomes = writer_->take_outcomes();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_TRUE(outcomes[0].written);
  EXPECT_EQ(file(), preview_page_text(whole, none));
}

// A folder that is not there: the write fails and says why; forget() ends
// what was given and drops what it came to.
TEST_F(PreviewWriterTest, AFailedWriteIsAnOutcomeAndForgetDropsIt) {
  PreviewJob j = job(page_of(2, "x"));
  j.path = gb((folder_ / "没有" / "预览.html").string());
  writer_->add(std::move(j));
  writer_->wait();
  std::vector<PreviewOutcome> outcomes = writer_->take_outcomes();
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].written);
  EXPECT_EQ(outcomes[0].error, std::errc::no_such_file_or_directory);

  writer_->add(job(page_of(2, "y")));
  writer_->forget();
  EXPECT_TRUE(writer_->take_outcomes().empty());
  EXPECT_FALSE(writer_->follows_page());
  EXPECT_TRUE(file().has_value());
}

// The step that hands the page over goes on while it is written: the
// writing thread does not push the interface thread off the processor.
TEST_F(PreviewWriterTest, TheWritingThreadRunsAsBatchWork) {
  int policy = -1;
  PreviewJob j = job(page_of(2, "x"));
  j.poster = [&policy](std::function<void()> work) {
    policy = ::sched_getscheduler(0);  // the poster is called on the writing thread
    work();
  };
  writer_->add(std::move(j));
  writer_->wait();
  writer_->forget();
  EXPECT_EQ(policy, SCHED_BATCH);
  EXPECT_EQ(::sched_getscheduler(0), SCHED_OTHER);
}

}  // namespace
}  // namespace corvane::designer::testing
