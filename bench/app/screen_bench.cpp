// The steps a user waits on at a real display, at 1920x1080 on an X server
// with a window manager, the input sent through the X server (XTEST) as a
// user's is: a letter typed with hints on, one mouse move of a drag on the
// design canvas, and a refresh of the live preview after a drag. Each is
// timed from the moment the input is sent to the end of the last repaint it
// caused (the painting, the flush and the X server's copy), beside its floor:
// - the letter: the same letter in a plain QScintilla editor window of the
//   same size with the same HTML lexer, text and font, without the program;
// - the drag step: the widget painting of the same step (counter paint_ms),
//   and the same move of a plain widget in a plain window;
// - the preview refresh: the same page loaded into a bare web view window of
//   the same size.
// Each reports the median and the 90th percentile of its steps (median_ms,
// p90_ms). The program's start is timed in a fresh process from its exec to
// its window mapped on the screen. The memory benchmarks report the memory of
// the process tree after start and with a page of 1,000 components in the
// live preview, each in a fresh process. screen_bench.sh runs this under Xvfb with
// openbox; without an X server with XTEST every benchmark is skipped.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "mapped_window.h"
#include "app/real_input.h"
#include "bench_sizes.h"
#include "designer/bench_program.h"
#include "designer/page_refresh.h"
#include "editors/hint_state.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#include "platform/test_driver.h"
#include "ui/controls.h"

namespace corvane::designer {
namespace {

using corvane::testing::RealInput;

// Times the repaints of every window of the program: an update pass is
// timed from its start to the X server having carried out its drawing, and
// the widgets' paint events are summed.
class Repaints : public QObject {
 public:
  Repaints() {
    clock_.start();
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~Repaints() override {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  }
  qint64 now() const { return clock_.nsecsElapsed(); }
  void reset(QWindow* counted) {
    counted_ = counted;
    passes = counted_passes = 0;
    paint_ns = pass_ns = 0;
    last_end = first_input = 0;
    inputs = 0;
  }

  int passes = 0, counted_passes = 0, inputs = 0;
  // Times in nanoseconds on now()'s clock: the widgets' painting, the passes
  // whole (painting, flush, the server's copy), the end of the last pass,
  // the arrival of the first input event.
  qint64 paint_ns = 0, pass_ns = 0, last_end = 0, first_input = 0, sent = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease:
        // A window sees it before its widgets.
        if (!o->isWidgetType() && inputs++ == 0) first_input = now();
        return false;
      case QEvent::UpdateRequest: {
        // Widgets post theirs to their window's widget, others to the window.
        QWindow* window = o->isWindowType() ? static_cast<QWindow*>(o) : nullptr;
        if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
          window = static_cast<QWidget*>(o)->windowHandle();
        if (in_update_ || !window) return false;
        in_update_ = true;
        const qint64 start = now(), painted = paint_ns;
        QCoreApplication::sendEvent(o, e);
        RealInput::sync_program_with_server();
        in_update_ = false;
        // A pass that found nothing to paint (its request was served by an
        // earlier one) does not count.
        if (paint_ns == painted) return true;
        last_end = now();
        pass_ns += last_end - start;
        ++passes;
        if (window == counted_) ++counted_passes;
        return true;
      }
      case QEvent::Paint: {
        if (in_paint_ || !o->isWidgetType()) return false;
        in_paint_ = true;
        const qint64 start = now();
        QCoreApplication::sendEvent(o, e);
        paint_ns += now() - start;
        in_paint_ = false;
        return true;
      }
      default: return false;
    }
  }

 private:
  QElapsedTimer clock_;
  QWindow* counted_ = nullptr;
  bool in_update_ = false, in_paint_ = false;
};

// Lets the program run until `done` holds, or `ms` milliseconds passed.
template <typename Done>
bool run_until(Done done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Sends an input and returns the milliseconds from then to the end of the
// last repaint, once `arrived` holds and no repaint followed for `quiet_ms`;
// negative when nothing was repainted.
double timed_step(Repaints& r, QWindow* counted, const std::function<void()>& send,
                  const std::function<bool()>& arrived, int quiet_ms = 40, int timeout_ms = 5000) {
  r.reset(counted);
  const qint64 start = r.now();
  r.sent = start;
  send();
  const qint64 quiet = qint64{quiet_ms} * 1000000;
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const qint64 now = r.now();
    if (arrived() && now - std::max(r.last_end, start) > quiet) break;
    if (now - start > qint64{timeout_ms} * 1000000) return -1;
  }
  if (r.passes == 0) return -1;
  return static_cast<double>(r.last_end - start) / 1e6;
}

// The resident memory of this process and of every process it started, in
// MiB: {tree, this process}.
std::pair<double, double> tree_rss_mib() {
  long total = 0, self = 0;
  for (const long pid : program_process_ids()) {
    std::ifstream status(std::filesystem::path("/proc") / std::to_string(pid) / "status");
    std::string line;
    long rss = 0;
    while (std::getline(status, line)) {
      std::istringstream fields(line);
      std::string key;
      fields >> key;
      if (key == "VmRSS:") fields >> rss;
    }
    total += rss;
    if (pid == ::getpid()) self = rss;
  }
  return {static_cast<double>(total) / 1024.0, static_cast<double>(self) / 1024.0};
}

// The program started on the real screen as a user starts it, its main
// window fitted and active.
struct ScreenProgram {
  ScreenProgram() {
    run_dir = make_bench_run_dir("screen");
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect s = screen->geometry(), a = screen->availableGeometry();
    services.set_screen_size(s.width(), s.height());
    services.set_available_area({a.x(), a.y(), a.width(), a.height()});
    services.follow_real_mouse(true);
    forms = std::make_unique<platform::Forms>(services);
    app::start_program(*forms, gb(run_dir.string()));
    driver = std::make_unique<platform::TestDriver>(*forms);
    main_window = forms->widget(ui::kMainWindowRef);
    run_until([this] { return main_window->isVisible() && main_window->frameGeometry() != main_window->geometry(); },
              5000);
    run_until([] { return false; }, 3000);  // what start-up set going has settled
    memory_after_start = tree_rss_mib();
    activate(main_window);
  }
  ~ScreenProgram() {
    driver.reset();
    forms.reset();
    std::filesystem::remove_all(run_dir);
  }
  ScreenProgram(const ScreenProgram&) = delete;
  ScreenProgram& operator=(const ScreenProgram&) = delete;

  // A new HTML page, opened once as the user opens it.
  void open_page() {
    if (page_open) return;
    open_new_html_page(*forms, *driver);
    page_open = true;
  }

  static void activate(QWidget* w) {
    w->raise();
    w->activateWindow();
    run_until([w] { return w->isActiveWindow(); }, 3000);
    run_until([] { return false; }, 100);
  }

  std::filesystem::path run_dir;
  platform::ScriptedServices services;
  std::unique_ptr<platform::Forms> forms;
  std::unique_ptr<platform::TestDriver> driver;
  QWidget* main_window = nullptr;
  std::pair<double, double> memory_after_start;
  bool page_open = false;
  std::unique_ptr<RealInput> input = RealInput::open();
  Repaints repaints;
};

ScreenProgram& program() { return bench_program<ScreenProgram>(); }

bool skipped(benchmark::State& state) {
  if (QGuiApplication::platformName() == QLatin1String("xcb") && RealInput::open()) return false;
  state.SkipWithError("no X server with XTEST (run screen_bench.sh)");
  return true;
}

// The file a memory benchmark run in a fresh process writes its figures to
// (set for that process), or null in the process that started it.
const char* fresh_figures_file() { return std::getenv("CORVANE_FRESH_MEMORY_FIGURES"); }

// A memory benchmark runs in a fresh process of this program that runs it
// alone, so that nothing another benchmark left in memory counts: this
// process starts it and takes its figures {tree, main process} in MiB;
// nullopt when it gave none.
std::optional<std::pair<double, double>> memory_in_fresh_process(const std::string& benchmark) {
  const std::string figures = (QDir::tempPath() + "/corvane_memory_" + QString::number(::getpid())).toStdString();
  // Its full name carries its settings after a slash ("/iterations:1").
  const std::string filter = "--benchmark_filter=^" + benchmark + "/";
  std::string self(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (n <= 0) return std::nullopt;
  self.resize(static_cast<size_t>(n));
  char* const argv[] = {self.data(), const_cast<char*>(filter.c_str()), nullptr};
  ::setenv("CORVANE_FRESH_MEMORY_FIGURES", figures.c_str(), 1);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const bool started = ::posix_spawn(&child, self.c_str(), &quiet, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&quiet);
  ::unsetenv("CORVANE_FRESH_MEMORY_FIGURES");
  int status = 0;
  if (!started || ::waitpid(child, &status, 0) != child) return std::nullopt;
  std::ifstream in(figures);
  std::pair<double, double> got;
  const bool read = static_cast<bool>(in >> got.first >> got.second);
  std::filesystem::remove(figures);
  if (!read) return std::nullopt;
  return got;
}

// Reports a memory benchmark's figures: measured by `measure` in the fresh
// process, taken from it in the one that started it.
void report_memory(benchmark::State& state, const std::string& benchmark,
                   const std::function<std::pair<double, double>()>& measure) {
  std::pair<double, double> memory{0.0, 0.0};
  bool measured = false;
  for (auto _ : state) {
    if (!fresh_figures_file()) {
      const std::optional<std::pair<double, double>> got = memory_in_fresh_process(benchmark);
      measured = got.has_value();
      if (measured) memory = *got;
    } else {
      memory = measure();
      measured = true;
      std::ofstream(fresh_figures_file()) << memory.first << " " << memory.second << "\n";
    }
  }
  if (!measured) {
    state.SkipWithError("the fresh process gave no figures");
    return;
  }
  state.counters["tree_rss_mib"] = memory.first;
  state.counters["main_rss_mib"] = memory.second;
}

void BM_TreeMemoryAfterStart(benchmark::State& state) {
  if (skipped(state)) return;
  report_memory(state, "BM_TreeMemoryAfterStart", [] { return program().memory_after_start; });
}
BENCHMARK(BM_TreeMemoryAfterStart)->Iterations(1);

// The median and the 90th percentile of a benchmark's step times in
// milliseconds, as counters.
void report_times(benchmark::State& state, std::vector<double> times) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p90_ms"] = bench::percentile_90(times);
}

// The steps of one benchmark: each step's time, and as counters their
// median and 90th percentile, how long the X server took to bring the input to the program
// (input_ms), the passes that painted (passes; of the main window where one
// is counted), their time whole (pass_ms) and the widgets' painting in them
// (paint_ms), each per step.
class Steps {
 public:
  // Takes a step timed by timed_step; false (the benchmark stops with
  // `failure`) when it failed.
  bool add(benchmark::State& state, const Repaints& r, double ms, const char* failure) {
    if (ms < 0) {
      state.SkipWithError(failure);
      return false;
    }
    state.SetIterationTime(ms / 1000.0);
    times_.push_back(ms);
    input_ += r.first_input > 0 ? static_cast<double>(r.first_input - r.sent) / 1e6 : 0.0;
    pass_ += static_cast<double>(r.pass_ns) / 1e6;
    paint_ += static_cast<double>(r.paint_ns) / 1e6;
    passes_ += r.counted_passes;
    return true;
  }
  void report(benchmark::State& state) {
    if (times_.empty()) return;
    const auto n = static_cast<double>(times_.size());
    report_times(state, times_);
    state.counters["input_ms"] = input_ / n;
    state.counters["pass_ms"] = pass_ / n;
    state.counters["paint_ms"] = paint_ / n;
    state.counters["passes"] = passes_ / n;
  }

 private:
  std::vector<double> times_;
  double input_ = 0, pass_ = 0, paint_ = 0, passes_ = 0;
};

// The HTML editor's text: element lines, each a tag to type into.
std::string editor_text() {
  std::string page;
  for (int i = 0; i < 1000; ++i)
    page += "<定义元素 身份=标签" + std::to_string(i) + " 左边=10 上边=20>文本</定义元素>\r\n";
  return page;
}

// Types "w" after the "<" of a line in the middle of the editor `w`, then
// takes it back with a backspace; each letter is timed to the end of its
// repaints. `to_line_500` puts the caret after the "<" of line 500. Returns
// how many of the letters showed hints (by `hinted`).
int type_letters(benchmark::State& state, ScreenProgram& p, QWidget* w, const std::function<void()>& to_line_500,
                 QWindow* window, const std::function<void()>& between, const std::function<bool()>& hinted) {
  int hints = 0;
  // The editor takes the keyboard as a user gives it: by a click in it.
  run_until(
      [&] {
        p.input->click(w, QPoint(w->width() / 2, 20));
        return w->hasFocus() && w->isActiveWindow();
      },
      5000);
  to_line_500();
  run_until([] { return false; }, 100);
  Steps steps;
  for (auto _ : state) {
    const double ms = timed_step(
        p.repaints, window, [&] { p.input->send_key('w', true); }, [&] { return p.repaints.inputs > 0; });
    if (!steps.add(state, p.repaints, ms, "the letter was not repainted")) break;
    if (hinted()) ++hints;
    p.input->send_key('w', false);
    p.input->send_key(corvane::testing::kBackspaceKeysym, true);
    p.input->send_key(corvane::testing::kBackspaceKeysym, false);
    run_until([] { return false; }, 60);
    between();
  }
  steps.report(state);
  state.counters["editor_width"] = w->width();
  state.counters["editor_height"] = w->height();
  return hints;
}

void BM_KeyWithHints(benchmark::State& state) {
  if (skipped(state)) return;
  ScreenProgram& p = program();
  const ComponentRef html = ui::main_control(*p.forms, main_window::kHtmlEditor);
  // The code view of a new page: the editor shown, the canvas out of its way.
  p.open_page();
  ui::set_visible(*p.forms, ui::kDesignerWindowRef, false);
  for (std::string_view name : {main_window::kProjectTabs, main_window::kHtmlEditor})
    ui::set_visible(*p.forms, ui::main_control(*p.forms, name), true);
  platform::CodeEditor& editor = *p.forms->editor(html);
  editor.set_utf8_text(editor_text());
  corvane::state().syntax_hints_enabled = true;
  ScreenProgram::activate(p.main_window);
  const ComponentRef list = ui::main_control(*p.forms, main_window::kHtmlHintList);
  const int hinted = type_letters(
      state, p, editor.widget(),
      [&] {
        const int at = editor.position_from_line(500) + 1;
        editor.set_selection(at, at);
      },
      p.main_window->windowHandle(),
      [] { corvane::editors::hint_state().of(corvane::Dialect::html).typed_initials.clear(); },
      [&] {
        return p.forms->get_int(list, platform::Prop::visible) &&
               p.forms->get_int(list, platform::Prop::item_count) > 0;
      });
  state.counters["hinted"] = hinted;
  for (std::string_view name : {main_window::kProjectTabs, main_window::kHtmlEditor})
    ui::set_visible(*p.forms, ui::main_control(*p.forms, name), false);
}
BENCHMARK(BM_KeyWithHints)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor: the same letter in a plain QScintilla editor window of its own,
// as large as the program's editor and standing where it stands, with
// QScintilla's own HTML lexer (the lexer the program's editor runs), the
// same text and the font of the program's editor; nothing of the program
// takes part.
void BM_KeyBareEditor(benchmark::State& state) {
  if (skipped(state)) return;
  ScreenProgram& p = program();
  auto* program_editor =
      qobject_cast<QsciScintillaBase*>(p.forms->editor(ui::main_control(*p.forms, main_window::kHtmlEditor))->widget());
  if (!program_editor) {
    state.SkipWithError("the program's editor is not a Scintilla editor");
    return;
  }
  char family[256] = {};
  program_editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_DEFAULT, family);
  const auto points =
      program_editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::STYLE_DEFAULT);
  QsciScintilla bare;
  bare.setUtf8(true);
  QsciLexerHTML lexer;
  lexer.setFont(QFont(QString::fromUtf8(family), static_cast<int>(points)));
  bare.setLexer(&lexer);
  bare.setText(QString::fromStdString(editor_text()));
  bare.setGeometry(QRect(program_editor->mapToGlobal(QPoint(0, 0)), program_editor->size()));
  bare.show();
  ScreenProgram::activate(&bare);
  type_letters(
      state, p, &bare, [&] { bare.setCursorPosition(500, 1); }, bare.windowHandle(), [] {}, [] { return false; });
  bare.hide();
  ScreenProgram::activate(p.main_window);
}
BENCHMARK(BM_KeyBareEditor)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// The program started as a user starts it, in a fresh process: from its
// exec until its main window is mapped on the screen, each start a step.
void BM_StartUpToMappedWindow(benchmark::State& state) {
  if (skipped(state)) return;
  std::vector<double> times;
  for (auto _ : state) {
    const double ms = bench::start_until_window_mapped(CORVANE_PROGRAM, {"QT_QPA_PLATFORM=xcb"}, 30000);
    if (ms < 0) {
      state.SkipWithError("the program showed no window");
      break;
    }
    state.SetIterationTime(ms / 1000.0);
    times.push_back(ms);
  }
  report_times(state, times);
}
BENCHMARK(BM_StartUpToMappedWindow)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The design canvas holding `count` components, with their page in the
// editor and in the live preview.
struct Canvas {
  Canvas(ScreenProgram& program, int count) : p(program) {
    p.forms->set_int(ui::main_control(*p.forms, main_window::kDynamicGenerationBox), platform::Prop::checked, 1);
    p.open_page();
    ui::set_visible(*p.forms, ui::kDesignerWindowRef, true);
    browser = p.forms->browser(ui::main_control(*p.forms, main_window::kLivePreviewBrowser));
    if (count != components) {
      lay_out_bench_page(*p.forms, count);
      p.forms->editor(ui::main_control(*p.forms, main_window::kHtmlEditor))->clear_all();
      regenerate_page_and_preview(*p.forms);
      components = count;
      if (browser) browser->wait_until_loaded(30000);
    }
    label = p.forms->widget(corvane::state().design.components_of(ComponentKind::label)[1]);
    ScreenProgram::activate(p.main_window);
    run_until([] { return false; }, 300);
  }

  // Presses the real pointer on the label.
  void press() {
    start = label->mapToGlobal(QPoint(5, 5));
    p.input->move_to(start);
    p.input->press();
    run_until([] { return false; }, 60);
  }

  ScreenProgram& p;
  QWidget* label = nullptr;
  platform::WebBrowser* browser = nullptr;
  QPoint start;
  static inline int components = -1;
};

// A drag of one pixel on a page of 100 components ended by the release: the
// page source is patched and the live preview shows the page again. Timed
// from the release to the end of the preview's repaint after the page
// loaded.
void BM_PreviewRefresh(benchmark::State& state) {
  if (skipped(state)) return;
  ScreenProgram& p = program();
  Canvas canvas(p, 100);
  if (!canvas.browser) {
    state.SkipWithError("no live preview");
    return;
  }
  int dx = 1;
  Steps steps;
  for (auto _ : state) {
    canvas.press();
    p.input->move_to(canvas.start + QPoint(dx, 0));
    run_until([] { return false; }, 60);
    const int loads = canvas.browser->loads_started();
    const double ms = timed_step(
        p.repaints, nullptr, [&] { p.input->send_button(1, false); },
        [&] { return canvas.browser->loads_started() > loads && canvas.browser->wait_until_loaded(0); }, 80, 30000);
    if (!steps.add(state, p.repaints, ms, "the preview was not refreshed")) break;
    dx = -dx;
  }
  steps.report(state);
}
BENCHMARK(BM_PreviewRefresh)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The memory of the program and the web engine's processes once the live
// preview, in view, shows a page of 1,000 components, in a fresh process.
void BM_TreeMemoryAfterPreview(benchmark::State& state) {
  if (skipped(state)) return;
  report_memory(state, "BM_TreeMemoryAfterPreview", [] {
    ScreenProgram& p = program();
    p.forms->set_int(ui::main_control(*p.forms, main_window::kInformationTabs), platform::Prop::current_item, 4);
    Canvas canvas(p, 1000);
    run_until([] { return false; }, 3000);  // what the load set going has settled
    return tree_rss_mib();
  });
}
BENCHMARK(BM_TreeMemoryAfterPreview)->Iterations(1);

// The floor: the same page loaded again into a bare web view window standing
// where the preview stands.
void BM_PreviewRefreshBare(benchmark::State& state) {
  if (skipped(state)) return;
  ScreenProgram& p = program();
  Canvas canvas(p, 100);
  if (!canvas.browser) {
    state.SkipWithError("no live preview");
    return;
  }
  QWidget* place = canvas.browser->widget();
  const Text page = canvas.browser->address();
  platform::WebBrowser bare;
  bare.widget()->setGeometry(QRect(place->mapToGlobal(QPoint(0, 0)), place->size()));
  bare.widget()->show();
  bare.set_address(page);
  bare.wait_until_loaded(30000);
  ScreenProgram::activate(bare.widget());
  Steps steps;
  for (auto _ : state) {
    const int loads = bare.loads_started();
    const double ms = timed_step(
        p.repaints, nullptr, [&] { bare.set_address(page); },
        [&] { return bare.loads_started() > loads && bare.wait_until_loaded(0); }, 80, 30000);
    if (!steps.add(state, p.repaints, ms, "the page was not repainted")) break;
  }
  steps.report(state);
  bare.widget()->hide();
  ScreenProgram::activate(p.main_window);
}
BENCHMARK(BM_PreviewRefreshBare)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// One mouse move of a drag: the label pressed on, then the pointer one or
// two pixels right of the press, in turn.
void BM_DragStep(benchmark::State& state) {
  if (skipped(state)) return;
  ScreenProgram& p = program();
  Canvas canvas(p, static_cast<int>(state.range(0)));
  canvas.press();
  int dx = 1;
  Steps steps;
  for (auto _ : state) {
    const double ms = timed_step(
        p.repaints, p.main_window->windowHandle(), [&] { p.input->send_motion(canvas.start + QPoint(dx, 0)); },
        [&] { return p.repaints.inputs > 0; });
    if (!steps.add(state, p.repaints, ms, "the drag step was not repainted")) break;
    dx = dx == 1 ? 2 : 1;
  }
  steps.report(state);
  p.input->release();
  run_until([] { return false; }, 300);
}
BENCHMARK(BM_DragStep)->Apply(bench::component_counts)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// A plain widget that follows the pressed pointer as a dragged component
// does, left to the toolkit's own repaint.
class PlainDragged : public QWidget {
 public:
  explicit PlainDragged(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::darkCyan);
    setPalette(colours);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override { grip_ = e->position().toPoint(); }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() & Qt::LeftButton) move(mapToParent(e->position().toPoint()) - grip_);
  }

 private:
  QPoint grip_;
};

// The floor of a drag step: the same mouse move dragging a plain widget of
// the label's size in a plain window standing where the main window stands,
// the widget where the label stands; timed as the drag step is, from the
// input to the end of the window's repaint. The page open on the canvas
// does not matter to it.
void BM_DragStepBare(benchmark::State& state) {
  if (skipped(state)) return;
  ScreenProgram& p = program();
  Canvas canvas(p, Canvas::components > 0 ? Canvas::components : 100);
  QWidget window;
  window.setGeometry(p.main_window->geometry());
  auto* dragged = new PlainDragged(&window);
  dragged->setGeometry(QRect(canvas.label->mapTo(p.main_window, QPoint(0, 0)), canvas.label->size()));
  window.show();
  ScreenProgram::activate(&window);
  const QPoint start = dragged->mapToGlobal(QPoint(5, 5));
  p.input->move_to(start);
  p.input->press();
  run_until([] { return false; }, 60);
  int dx = 1;
  Steps steps;
  for (auto _ : state) {
    const double ms = timed_step(
        p.repaints, window.windowHandle(), [&] { p.input->send_motion(start + QPoint(dx, 0)); },
        [&] { return p.repaints.inputs > 0; });
    if (!steps.add(state, p.repaints, ms, "the plain drag step was not repainted")) break;
    dx = dx == 1 ? 2 : 1;
  }
  steps.report(state);
  p.input->release();
  run_until([] { return false; }, 300);
  window.hide();
  ScreenProgram::activate(p.main_window);
}
BENCHMARK(BM_DragStepBare)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::designer

int main(int argc, char** argv) {
  // Without an X server the benchmarks skip themselves.
  const char* display = std::getenv("DISPLAY");
  ::setenv("QT_QPA_PLATFORM", display && *display ? "xcb" : "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  corvane::designer::ensure_bench_application();
  benchmark::RunSpecifiedBenchmarks();
  corvane::designer::close_bench_programs();
  benchmark::Shutdown();
  return 0;
}
