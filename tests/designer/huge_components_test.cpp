// A component far larger than the screen costs what the screen shows of
// it: painting one of 20000 by 20000 pixels, of any kind, whether placed,
// opened with a design or made so large through the property grid, takes
// memory of the order of the window, not of the component.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <fstream>
#include <functional>
#include <string>

#include "designer/preview_design.h"
#include "designer/surface_fixture.h"
#include "window_data/main_window.h"
#include "documents/design_document.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

constexpr int kHuge = 20000;
// What painting a huge component may take beyond what the same window
// takes anyway: far below the 1.6 GB a picture of its whole size holds.
constexpr double kAllowedMib = 64;

long status_kib(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == key) {
      long kib = 0;
      status >> kib;
      return kib;
    }
  return -1;
}

class HugeComponents : public SurfaceTest {
 protected:
  // The designer window painted as the screen shows it, and what is left to
  // the message loop.
  void paint() {
    QApplication::processEvents();
    forms_->widget(kMainWindowRef)->repaint();
    if (QWidget* designer = forms_->widget(kDesignerWindowRef); designer->isWindow()) designer->repaint();
    QApplication::processEvents();
  }

  // How far the resident memory rose above what it was while `step` ran,
  // in MiB: the kernel's peak of it is set back to the present first.
  double peak_rise_mib(const std::function<void()>& step) {
    paint();
    const long before = status_kib("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";
    EXPECT_LE(status_kib("VmHWM:"), before + 4096) << "the kernel kept its old peak";
    step();
    return static_cast<double>(status_kib("VmHWM:") - before) / 1024.0;
  }
};

// Every kind, put on the canvas at 20000 by 20000 and painted.
TEST_F(HugeComponents, EachKindPaintsInMemoryOfTheWindow) {
  start_new_page();
  for (const ComponentKind kind : kAllComponentKinds) {
    SCOPED_TRACE(kind_word_utf8(kind));
    ComponentRef c;
    const double rise = peak_rise_mib([&] {
      c = designer::testing::place_component(*forms_, kind, 10, 10, kHuge, kHuge);
      paint();
    });
    EXPECT_LT(rise, kAllowedMib);
    EXPECT_EQ(get(c, Prop::width), kHuge);
    forms_->destroy_control(c);
    state().design.components_of(kind).clear();
  }
}

// A button made huge by typing its width and height into the grid, as the
// user does; and a saved design of such components opened again.
TEST_F(HugeComponents, ATypedSizeAndAnOpenedDesignPaintInMemoryOfTheWindow) {
  start_new_page();
  const ComponentRef button = designer::testing::place_component(*forms_, ComponentKind::button, 20, 20, 80, 30);
  select(button);
  const ComponentRef grid = main(main_window::kPropertyGrid);
  const double typed = peak_rise_mib([&] {
    EXPECT_TRUE(driver_->edit_cell(grid, kWidthRow, 1, std::to_string(kHuge)));
    EXPECT_TRUE(driver_->edit_cell(grid, kHeightRow, 1, std::to_string(kHuge)));
    paint();
  });
  EXPECT_LT(typed, kAllowedMib);
  EXPECT_EQ(get(button, Prop::width), kHuge);
  EXPECT_EQ(get(button, Prop::height), kHuge);

  for (const ComponentKind kind :
       {ComponentKind::edit_box, ComponentKind::text_box, ComponentKind::table, ComponentKind::combo_box})
    designer::testing::place_component(*forms_, kind, 30, 30, kHuge, kHuge);
  // Saved under its own name, which its tab gives it.
  const std::filesystem::path path = own_page_file("huge.QeHTML");
  ASSERT_TRUE(documents::save_html_file(*forms_));
  const double opened = peak_rise_mib([&] {
    EXPECT_TRUE(documents::load_design_file(*forms_, gb(path.string())));
    paint();
  });
  EXPECT_LT(opened, kAllowedMib);
  EXPECT_EQ(state().design.components_of(ComponentKind::table).size(), 1u);
}

}  // namespace
}  // namespace corvane::app::testing
