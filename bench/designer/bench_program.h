// What the designer benchmarks share: one application per benchmark program,
// a run directory each, and programs that are torn down before main returns
// (torn down among the exit handlers, windows and the web engine would
// outlive the thread storage they need).
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

#include "../step_times.h"
#include "app/program.h"
#include "common/text.h"
#include "designer/clear_surface.h"
#include "designer/page_refresh.h"
#include "designer/preview_design.h"
#include "model/program_state.h"
#include "platform/bootstrap.h"
#include "platform/editor/web_browser.h"
#include "platform/services.h"
#include "platform/test_driver.h"
#include "ui/controls.h"

namespace corvane::designer {

inline std::unique_ptr<platform::Application>& bench_application() {
  static std::unique_ptr<platform::Application> application;
  return application;
}

inline std::vector<std::function<void()>>& bench_closers() {
  static std::vector<std::function<void()>> closers;
  return closers;
}

// The application of this benchmark program, made by the first caller
// (offscreen unless a platform is set).
inline void ensure_bench_application() {
  static int argc = 1;
  static char name[] = "corvane";
  static char* argv[] = {name, nullptr};
  if (bench_application()) return;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  bench_application() = std::make_unique<platform::Application>(argc, argv);
}

// The one program of type P, made on first use and closed by
// close_bench_programs.
template <typename P>
P& bench_program() {
  static P* program = [] {
    auto* p = new P;
    bench_closers().push_back([p] { delete p; });
    return p;
  }();
  return *program;
}

// Closes every program, newest first, then the application.
inline void close_bench_programs() {
  auto& closers = bench_closers();
  while (!closers.empty()) {
    closers.back()();
    closers.pop_back();
  }
  bench_application().reset();
}

// A fresh run directory with its examples and test folders.
inline std::filesystem::path make_bench_run_dir(std::string_view tag) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("corvane_bench_" + std::string(tag) + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "例程");
  std::filesystem::create_directories(dir / "测试程序");
  return dir;
}

// A started program with its designer window shown, in a run directory of
// its own that goes with it. Benchmarks derive their programs from it.
struct BenchProgram {
  explicit BenchProgram(std::string_view tag) {
    ensure_bench_application();
    run_dir = make_bench_run_dir(tag);
    services.set_screen_size(1280, 800);
    forms = std::make_unique<platform::Forms>(services);
    app::start_program(*forms, gb(run_dir.string()));
    ui::set_visible(*forms, ui::kDesignerWindowRef, true);
  }
  ~BenchProgram() {
    forms.reset();
    forget_live_preview();
    std::filesystem::remove_all(run_dir);
  }
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;

  std::filesystem::path run_dir;
  platform::ScriptedServices services;
  std::unique_ptr<platform::Forms> forms;
};

// Opens a new HTML page as the user does ("新建(&X)", then the start page's
// HTML picture), so that the start page no longer covers the canvas.
inline void open_new_html_page(platform::Forms& forms, platform::TestDriver& driver) {
  driver.choose_menu(ui::main_control(forms, main_window::kNewItem));
  const ComponentRef html_picture = ui::designer_control(forms, designer_window::start_picture(1));
  driver.press(html_picture, 5, 5);
  driver.release(html_picture, 5, 5);
}

// Counts the events the application delivers to the objects of its thread.
class DeliveredEvents : public QObject {
 public:
  long count = 0;

 protected:
  bool eventFilter(QObject*, QEvent*) override {
    ++count;
    return false;
  }
};

inline long delivered_events() {
  static DeliveredEvents* counter = [] {
    auto* c = new DeliveredEvents;
    QCoreApplication::instance()->installEventFilter(c);
    return c;
  }();
  return counter->count;
}

// Runs the message loop until the program is idle, as it is when the user
// sees the step done: until a pass over what waits (posted events, the
// events those post in turn, timers due, deferred deletions, which a
// nested processEvents leaves for the outer loop) delivers no event. A
// program that never comes to rest is given up on after ten seconds.
inline void settle_bench_events(platform::Services& services) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    const long before = delivered_events();
    services.pump_events();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (delivered_events() == before || clock.elapsed() > 10000) return;
  }
}

// This process and every process it started (the web engine's, and theirs
// in turn), this one first.
inline std::vector<long> program_process_ids() {
  namespace fs = std::filesystem;
  std::unordered_multimap<long, long> children;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    std::getline(in, stat);
    const size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size()) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state_letter = 0;
    long parent = 0;
    rest >> state_letter >> parent;
    children.emplace(parent, std::stol(name));
  }
  std::vector<long> pids;
  std::vector<long> pending{static_cast<long>(::getpid())};
  while (!pending.empty()) {
    const long pid = pending.back();
    pending.pop_back();
    pids.push_back(pid);
    auto [first, last] = children.equal_range(pid);
    for (auto it = first; it != last; ++it) pending.push_back(it->second);
  }
  return pids;
}

// The program's processes, found when made.
class ProgramProcesses {
 public:
  // The processor time, in nanoseconds, their threads have run, but for the
  // calling one.
  long long others_cpu_ns() const {
    namespace fs = std::filesystem;
    const std::string caller = std::to_string(::gettid());
    long long total = 0;
    std::error_code ec;
    for (const long pid : pids_) {
      for (const auto& task : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task", ec)) {
        if (task.path().filename() == caller) continue;
        std::ifstream in(task.path() / "schedstat");
        long long ran = 0;
        if (in >> ran) total += ran;
      }
    }
    return total;
  }

 private:
  std::vector<long> pids_ = program_process_ids();
};

// Runs the message loop until the program's processes are at rest: 50 ms in
// which their threads, but for this one between its passes over the events,
// took under a tenth of one processor. A program never at rest is given up
// on after five seconds.
inline void wait_until_processes_rest(platform::Services& services) {
  QElapsedTimer clock;
  clock.start();
  const ProgramProcesses processes;
  long long before = processes.others_cpu_ns();
  int quiet = 0;
  while (quiet < 5 && clock.elapsed() < 5000) {
    ::usleep(10000);
    const double events_start = bench::thread_cpu_ms();
    settle_bench_events(services);
    const double events_ms = bench::thread_cpu_ms() - events_start;
    const long long now = processes.others_cpu_ns();
    quiet = static_cast<double>(now - before) / 1e6 + events_ms < 1.0 ? quiet + 1 : 0;
    before = now;
  }
}

// The end of a step as the user waits for it: the program idle, and the
// live preview the step refreshed written and the browser pointed at it
// (the page's load is not waited for). The preview is written on a thread
// of its own while the events run; what is left of it is waited for here.
// Given the step's times, the moment the program's own thread is idle is
// kept as well.
inline void settle_step(platform::Forms& forms, bench::StepTimes* steps = nullptr) {
  settle_bench_events(forms.services());
  if (steps) steps->idle_now();
  if (finish_live_preview(forms)) settle_bench_events(forms.services());
}

// What an earlier step set going has settled before the next one: the
// program idle, the page the live preview was last pointed at loaded, and
// the program's processes at rest, since the web engine goes on laying out
// and drawing a loaded page (up to half a second at 10,000 components) and
// a user's next step comes once the page is seen.
inline void settle_earlier_work(platform::Forms& forms) {
  settle_step(forms);
  platform::WebBrowser* browser = forms.browser(ui::main_control(forms, main_window::kLivePreviewBrowser));
  if (browser && browser->started_engine()) browser->wait_until_loaded(60000);
  settle_bench_events(forms.services());
  wait_until_processes_rest(forms.services());
}

// Makes the design `count` components of mixed kinds, placed row by row on
// a cleared canvas with their records and counters from 1. The loop turns
// now and then, as it does while a user or a file fills a page.
inline void lay_out_bench_page(platform::Forms& forms, int count) {
  clear_design_surface(forms);
  ProgramState& s = state();
  for (auto& records : s.design.records) records.clear();
  for (int& counter : s.design.counter) counter = 0;
  s.design.combo_items.clear();
  settle_bench_events(forms.services());
  for (int done = 0; done < count; done += 500) {
    for (int i = done; i < std::min(count, done + 500); ++i) testing::place_mixed_component(forms, i);
    settle_bench_events(forms.services());
  }
}

}  // namespace corvane::designer
