// The main window on a real X server with a window manager, run by
// on_screen.sh once per screen size: the window fits the screen's available
// area frame and all, no pane covers another, and the window keeps its one
// native window when the live preview first shows, the preview drawing in its
// place (without a graphics device, with no OpenGL driver loaded), and the
// wheel over the preview scrolls its page alone. Screenshots
// of the screen go to the folder named by CORVANE_SCREENSHOTS.
#include "app/on_screen_fixture.h"

#include <QWindow>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/cipher.h"
#include "common/files.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

// The first library mapped into this process that is an OpenGL driver or
// its code generator, "" when none is.
std::string loaded_opengl_driver() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    for (const char* driver : {"_dri.so", "libgallium", "libLLVM"})
      if (line.find(driver) != std::string::npos) return line;
  }
  return "";
}

class OnScreen : public OnScreenTest {
 protected:
  void place(int tool, int left, int top) {
    const ComponentRef t = main(main_window::tool_name(tool));
    driver_->press(t, 30, 10);
    driver_->release(t, 30, 10);
    driver_->drag(designer(designer_window::kCanvas), left, top, left + 90, top + 30);
  }
};

TEST_F(OnScreen, TheMainWindowFitsTheScreenAndItsPanesKeepApart) {
  start();
  ASSERT_TRUE(settle([this] { return fitted(); }))
      << "frame " << rect_text(main_window()->frameGeometry()) << ", available " << rect_text(available_);
  // The layout works on the client area the window got.
  EXPECT_EQ(get(kMainWindowRef, Prop::client_width), main_window()->width());
  EXPECT_EQ(get(main(main_window::kToolbar1), Prop::width), main_window()->width());
  expect_no_faults("after start");

  driver_->choose_menu(main(main_window::kNewItem));
  expect_no_faults("start page");
  screenshot("start-page");

  driver_->press(designer(designer_window::start_picture(1)), 5, 5);
  driver_->release(designer(designer_window::start_picture(1)), 5, 5);
  place(2, 30, 30);
  place(1, 30, 90);
  place(11, 160, 30);
  expect_no_faults("design view");
  // The design view by its button, with the HTML editor under it.
  driver_->click_toolbar(main(main_window::kToolbar2), 6);
  expect_no_faults("design view by its button");
  screenshot("main-window");
}

// The first design opened in a run keeps the size of its page (报名表:
// 600x500) on the canvas, in the grid and in what a save writes, once the
// window system has shown the design view.
TEST_F(OnScreen, TheFirstDesignOpenedKeepsItsPageSize) {
  for (const char* name : {"报名表.QeHTML", "报名表.JM"})
    std::filesystem::copy_file(std::filesystem::path(CORVANE_EXAMPLES_DIR) / name, native(name));
  ASSERT_NO_FATAL_FAILURE(start_on_screen());
  services_.answer_file(in_dir("报名表.QeHTML"));
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::open, Dialect::html)));
  QTest::qWait(500);
  const ComponentRef canvas = designer(designer_window::kCanvas);
  EXPECT_EQ(get(canvas, Prop::width), 600);
  EXPECT_EQ(get(canvas, Prop::height), 500);
  const ComponentRef grid = main(main_window::kPropertyGrid);
  EXPECT_EQ(forms_->grid_cell(grid, 4, 1), "600");
  EXPECT_EQ(forms_->grid_cell(grid, 5, 1), "500");
  screenshot("first-design");
  driver_->choose_menu(main(main_window::file_menu_item(main_window::FileMenu::save, Dialect::html)));
  const std::string saved = decipher_bytes(read_file(native("报名表.QeHTML")).value_or("")).value_or("");
  EXPECT_NE(saved.find(gb("宽度=600$qovtemr& 高度=500$qovtemr& 颜色")), std::string::npos);
}

TEST_F(OnScreen, TheMainWindowKeepsItsNativeWindowWhenThePreviewFirstShows) {
  start_new_page();
  ASSERT_TRUE(settle([this] { return fitted(); }));
  const WId before = main_window()->winId();
  platform::WebBrowser* preview = forms_->browser(main(main_window::kLivePreviewBrowser));
  ASSERT_NE(preview, nullptr);
  // No web engine until a page is shown; the main window draws its widgets
  // without the GPU compositing path before and after.
  EXPECT_FALSE(preview->started_engine());
  EXPECT_EQ(main_window()->windowHandle()->surfaceType(), QSurface::RasterSurface);
  forms_->set_int(main(main_window::kDynamicGenerationBox), Prop::checked, 1);
  place(1, 30, 30);
  ASSERT_EQ(get(main(main_window::kInformationTabs), Prop::current_item), 4);
  ASSERT_TRUE(preview->wait_until_loaded());
  QTest::qWait(500);
  EXPECT_EQ(main_window()->winId(), before);
  EXPECT_EQ(main_window()->windowHandle()->surfaceType(), QSurface::RasterSurface);
  EXPECT_TRUE(fitted());
  // Without a graphics device nothing draws through OpenGL, the page
  // included: no OpenGL driver (a software rasterizer and its code
  // generator, some 50 MiB) is loaded for it.
  if (!std::filesystem::exists("/dev/dri")) {
    EXPECT_EQ(loaded_opengl_driver(), "");
  }

  // The page is drawn exactly where the preview control stands.
  ASSERT_TRUE(
      preview->run_script_sync("document.body.style.margin = '0';"
                               "document.body.style.background = 'rgb(255, 0, 0)'; 1"));
  QWidget* area = preview->widget();
  const QRect rect(area->mapToGlobal(QPoint(0, 0)), area->size());
  const auto red_at = [](const QImage& shot, QPoint p) {
    const QRgb c = shot.pixel(p);
    return qRed(c) > 240 && qGreen(c) < 20 && qBlue(c) < 20;
  };
  // Red within the control's rectangle (its centre and both corners), not
  // beside it.
  const auto drawn_in_place = [&](const std::string& when) {
    SCOPED_TRACE(when);
    QImage shot;
    ASSERT_TRUE(settle([&] {
      shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
      return red_at(shot, rect.center()) && red_at(shot, rect.bottomRight() - QPoint(2, 2));
    })) << "the page is not drawn over "
        << rect_text(rect);
    EXPECT_TRUE(red_at(shot, rect.topLeft() + QPoint(2, 2)));
    for (const QPoint outside : {rect.topLeft() - QPoint(3, 3), rect.bottomRight() + QPoint(3, 3)}) {
      if (shot.rect().contains(outside)) {
        EXPECT_FALSE(red_at(shot, outside)) << outside.x() << "," << outside.y();
      }
    }
  };
  drawn_in_place("first shown");
  screenshot("preview-in-place");

  // Keys typed after a click on the page go to the page; after a click on
  // the canvas, no longer.
  ASSERT_TRUE(
      preview->run_script_sync("const i = document.createElement('input'); i.id = 'typed';"
                               "i.style = 'position:absolute; left:10px; top:10px; width:200px; height:24px';"
                               "document.body.appendChild(i); 1"));
  // The page takes keys apart from the scripts run in it: its value is
  // read until it has them.
  const auto typed = [&] { return preview->run_script_sync("document.getElementById('typed').value"); };
  input_->click(area, QPoint(60, 22));
  input_->type("ab");
  EXPECT_TRUE(settle([&] { return typed() == "ab"; })) << typed().value_or("(no answer)");
  input_->click(widget(designer(designer_window::kCanvas)), QPoint(400, 300));
  input_->type("c");
  QTest::qWait(300);
  EXPECT_EQ(typed(), "ab");

  // Another tab of the pane, then the preview's again: the page fills its
  // place as before.
  ASSERT_TRUE(preview->run_script_sync("document.getElementById('typed').remove(); 1"));
  const ComponentRef pane = main(main_window::kInformationTabs);
  driver_->choose_tab(pane, 0);
  ASSERT_TRUE(settle([&] { return !area->isVisible(); }));
  driver_->choose_tab(pane, 4);
  ASSERT_TRUE(settle([&] { return area->isVisible(); }));
  drawn_in_place("shown again");
  ASSERT_TRUE(preview->set_address(preview->address()));
  ASSERT_TRUE(
      preview->run_script_sync("document.body.style.margin = '0';"
                               "document.body.style.background = 'rgb(255, 0, 0)'; 1"));
  drawn_in_place("shown again and loaded again");
}

// A turn of the wheel over the live preview scrolls its page; one the page
// cannot use (nothing left to scroll) scrolls nothing else, not the HTML
// editor that stands in the main window where the preview's own
// coordinates point.
TEST_F(OnScreen, TheWheelOverThePreviewScrollsItsPageAlone) {
  start_new_page();
  ASSERT_TRUE(settle([this] { return fitted(); }));
  platform::WebBrowser* preview = forms_->browser(main(main_window::kLivePreviewBrowser));
  ASSERT_NE(preview, nullptr);
  forms_->set_int(main(main_window::kDynamicGenerationBox), Prop::checked, 1);
  place(1, 30, 30);
  ASSERT_TRUE(preview->wait_until_loaded());
  // The page code shown, long enough to scroll.
  platform::CodeEditor& html = *forms_->editor(main(main_window::kHtmlEditor));
  Text lines = html.text().value_or("");
  for (int i = 0; i < 300; ++i) lines += "//\r\n";
  html.set_text(lines);
  click_toolbar(main_window::kToolbar2, static_cast<int>(main_window::Toolbar2Button::code_area));
  QWidget* code = widget(main(main_window::kHtmlEditor));
  ASSERT_TRUE(settle([&] { return code->isVisible(); }));
  html.set_first_visible_line(0);
  // A point of the preview whose coordinates, read in the main window, fall
  // on the editor.
  QWidget* area = preview->widget();
  const QRect on_editor = QRect(code->mapTo(main_window(), QPoint(0, 0)), code->size()) & area->rect();
  ASSERT_FALSE(on_editor.isEmpty()) << rect_text(area->rect());
  input_->move_to(area, on_editor.center());

  // The page of one label has nothing to scroll.
  ASSERT_EQ(preview->run_script_sync("document.documentElement.scrollHeight <= window.innerHeight"), "true");
  input_->wheel(-3);
  QTest::qWait(500);
  EXPECT_EQ(html.first_visible_line(), 0);
  // A long page scrolls, and still nothing else.
  ASSERT_TRUE(preview->run_script_sync("document.body.style.height = '3000px'; 1"));
  QTest::qWait(300);
  input_->wheel(-3);
  EXPECT_TRUE(settle([&] { return preview->run_script_sync("window.scrollY > 0") == "true"; }));
  EXPECT_EQ(html.first_visible_line(), 0);
  screenshot("wheel-over-preview");
}

}  // namespace
}  // namespace corvane::app::testing
