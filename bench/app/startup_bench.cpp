// The program's own share of a start, warm inside one process: the
// program-wide state, the main window with its set-up and the designer
// window loaded hidden. One start at a time: what a start leaves is cleared
// away before the next. What the user waits for, from the exec of a fresh
// process to its window on the screen, is BM_StartUpToMappedWindow of
// screen_bench.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/program.h"
#include "model/program_state.h"
#include "platform/bootstrap.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace {

void ensure_application() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "app_bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // headless unless told otherwise
  corvane::platform::prepare_process();
  new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  corvane::platform::use_cjk_font();
}

void BM_StartUpToShownMainWindow(benchmark::State& bench) {
  ensure_application();
  const auto dir = std::filesystem::temp_directory_path() / "corvane_bench_run";
  std::filesystem::create_directories(dir / "例程");
  corvane::platform::ScriptedServices services;
  for (auto _ : bench) {
    auto forms = std::make_unique<corvane::platform::Forms>(services);
    corvane::app::start_program(*forms, dir.string());
    benchmark::DoNotOptimize(forms->get_int(corvane::ui::kMainWindowRef, corvane::platform::Prop::visible));
    bench.PauseTiming();
    forms->destroy_window(corvane::WindowId::main);
    forms.reset();
    corvane::app::free_run_state();
    // The closed windows are deleted by the event loop; without this they
    // would pile up and every start would pay for the ones before it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    bench.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartUpToShownMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
