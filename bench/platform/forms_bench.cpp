// Creating components as the designer does: copies of templates of the
// designer's kinds, each template with the handlers the designer binds.
//
// BM_CreateOnPage: a batch of copies placed on a page that already holds N
// controls, as the user places them one after another; the cost of one copy
// must not grow with the number of controls alive.
// BM_CreateAtOnce: N copies made in one go, as a design file's load makes
// them, with no event delivered in between. Every widget made leaves
// posted events (polish, layout) and timers pending until the message loop
// runs, and Qt searches those lists for each new one: past some thousands
// of copies that shows in the cost per copy.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "window_data/form_def.h"
#include "platform/bootstrap.h"
#include "platform/forms.h"
#include "platform/services.h"

namespace corvane::platform {
namespace {

void ensure_application() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "platform_bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // headless unless told otherwise
  prepare_process();
  new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
}

constexpr int kWindow = 7;
constexpr int kCanvas = 1;
constexpr ControlKind kTemplateKinds[] = {ControlKind::label,       ControlKind::button,        ControlKind::edit_box,
                                          ControlKind::picture_box, ControlKind::radio_button,  ControlKind::check_box,
                                          ControlKind::combo_box,   ControlKind::drawing_panel, ControlKind::rich_edit,
                                          ControlKind::grid};
constexpr int kTemplates = static_cast<int>(std::size(kTemplateKinds));
constexpr int kBatch = 100;

// A window with a drawing panel for the page and one hidden template of
// each kind on it, numbered from 2. It lies away from the mouse pointer:
// showing a control in the window under the pointer makes Qt look for the
// widget under it through all the control's siblings, a cost of Qt's own.
window_data::WindowDef page_def() {
  window_data::WindowDef w;
  w.number = kWindow;
  w.name = "设计窗口";
  w.left = 400;
  w.top = 300;
  w.width = 800;
  w.height = 600;
  window_data::ControlDef canvas;
  canvas.number = kCanvas;
  canvas.name = "画板";
  canvas.kind = ControlKind::drawing_panel;
  canvas.width = 780;
  canvas.height = 580;
  w.controls.push_back(canvas);
  for (int i = 0; i < kTemplates; ++i) {
    window_data::ControlDef t;
    t.number = 2 + i;
    t.kind = kTemplateKinds[i];
    t.parent = kCanvas;
    t.left = 10 + 20 * i;
    t.top = 10;
    t.width = 60;
    t.height = 24;
    t.caption = "模板";
    t.visible = false;
    w.controls.push_back(t);
  }
  return w;
}

// What the message loop does between two user actions: posted events and
// due timers delivered, until none is left.
void settle() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The designer window: the page with its templates, each with the mouse
// handlers the designer binds to them. Needs the application.
class Page {
 public:
  Page() : forms_(services_) {
    forms_.load_window(page_def(), 0);
    for (int i = 0; i < kTemplates; ++i)
      for (EventKind k : {EventKind::left_down, EventKind::right_down, EventKind::mouse_move, EventKind::left_up})
        forms_.bind({kWindow, 2 + i}, k, [this](EventArgs&) { ++events_; });
  }
  ~Page() {
    settle();  // widgets with events pending are slow to delete by the thousand
    forms_.destroy_window(kWindow);
    settle();
  }

  // A shown copy of the n-th template (cycling through the kinds).
  ComponentRef place(int n) {
    const ComponentRef c = forms_.clone_control({kWindow, 2 + n % kTemplates});
    forms_.set_int(c, Prop::visible, 1);
    return c;
  }
  void remove(ComponentRef c) { forms_.destroy_control(c); }

 private:
  ScriptedServices services_;
  Forms forms_;
  int events_ = 0;
};

void set_per_component(benchmark::State& state, int per_iteration) {
  state.counters["per_component"] = benchmark::Counter(
      static_cast<double>(per_iteration), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CreateOnPage(benchmark::State& state) {
  const int alive = static_cast<int>(state.range(0));
  ensure_application();
  Page page;
  // The page fills with the message loop running now and then.
  for (int n = 0; n < alive; ++n) {
    page.place(n);
    if (n % 1000 == 999) settle();
  }
  settle();
  std::vector<ComponentRef> batch;
  for (auto _ : state) {
    for (int n = 0; n < kBatch; ++n) batch.push_back(page.place(n));
    state.PauseTiming();
    for (ComponentRef c : batch) page.remove(c);
    batch.clear();
    settle();
    state.ResumeTiming();
  }
  set_per_component(state, kBatch);
}
// A fixed count of batches, so that the page is filled once per size.
BENCHMARK(BM_CreateOnPage)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_CreateAtOnce(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ensure_application();
  for (auto _ : state) {
    state.PauseTiming();
    {
      Page page;
      settle();  // the designer window is up before a design is loaded
      state.ResumeTiming();
      for (int n = 0; n < count; ++n) page.place(n);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  set_per_component(state, count);
}
BENCHMARK(BM_CreateAtOnce)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::platform
