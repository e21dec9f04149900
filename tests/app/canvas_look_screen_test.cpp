// The canvas shows each component as its page will: on a real X server
// with a window manager, components placed and worked by the real pointer
// and keys, and the screen's pixels read back. A picture box stretches its
// picture over the whole box, a text box's text takes its colour, an edit
// box of one line shows no scroll arrows, a pasted component is the
// selection the handles stand on, and a text box whose lines overflow
// scrolls under the wheel and its arrows.
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>

#include "app/on_screen_fixture.h"
#include "designer/placement.h"
#include "designer/tools.h"

namespace corvane::app::testing {
namespace {

using corvane::testing::RealInput;
using platform::Prop;

// The items of the component menu "组件操作", in order.
enum MenuItem { copy_item, paste_item, delete_item };

class CanvasLooksOnScreen : public OnScreenTest {
 protected:
  // A new HTML page in design view, by real clicks.
  void start_page() {
    ASSERT_NO_FATAL_FAILURE(start_on_screen());
    ASSERT_NO_FATAL_FAILURE(new_html_page());
  }

  // Arms the kind's tool and draws the component on the canvas with the
  // real pointer; the new component.
  ComponentRef place(ComponentKind kind, QRect on_canvas) {
    const auto tool = std::find(designer::kToolOrder.begin(), designer::kToolOrder.end(), kind);
    const int n = static_cast<int>(tool - designer::kToolOrder.begin()) + 1;
    EXPECT_TRUE(bring_tool_into_view(n)) << main_window::tool_name(n);
    input_->click(widget(main(main_window::tool_name(n))), QPoint(20, 12));
    const size_t before = state().design.components_of(kind).size();
    input_->drag(widget(designer(designer_window::kCanvas)), on_canvas.topLeft(),
                 QPoint(on_canvas.width(), on_canvas.height()), 3);
    const auto& list = state().design.components_of(kind);
    EXPECT_EQ(list.size(), before + 1);
    return list.empty() ? ComponentRef{} : list.back();
  }

  // A right click by the real pointer on `component`, and `item` of the
  // component menu it opens.
  void choose(ComponentRef component, MenuItem item) {
    // Apart from the click before, which would make it a double click.
    RealInput::settle(QApplication::doubleClickInterval() + 100);
    services_.answer_popup(static_cast<int>(item));
    input_->click(widget(component), QPoint(5, 5), 3);
  }

  // What the screen shows of `w` (its own pixels, 0,0 at its corner).
  QImage on_screen(QWidget* w) {
    QApplication::processEvents();
    RealInput::settle(200);
    RealInput::sync_program_with_server();
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(r);
  }
};

bool near(QColor c, QColor want) {
  return std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40 &&
         std::abs(c.blue() - want.blue()) < 40;
}

// A picture of four coloured quarters chosen for a picture box fills the
// whole box, each quarter over a quarter of the box, as the page's image
// element stretches it.
TEST_F(CanvasLooksOnScreen, APictureBoxStretchesItsPictureOverTheBox) {
  ASSERT_NO_FATAL_FAILURE(start_page());
  QImage picture(40, 20, QImage::Format_RGB32);
  const QColor quarters[4] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};  // left to right, top to bottom
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) picture.setPixelColor(x, y, quarters[(y / 10) * 2 + x / 20]);
  const std::filesystem::path file = run_dir_ / "quarters.bmp";
  ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "BMP"));

  const ComponentRef box = place(ComponentKind::picture_box, QRect(30, 20, 160, 100));
  input_->click(widget(box), QPoint(80, 50));
  QWidget* add = widget(main(main_window::kPictureLabel));
  ASSERT_TRUE(add->isVisible());
  services_.answer_file(gb(file.string()));
  input_->click(add, add->rect().center());
  ASSERT_TRUE(forms_->has_picture(box));

  const QImage shown = on_screen(widget(box));
  const int w = shown.width(), h = shown.height();
  for (int q = 0; q < 4; ++q) {
    // Well inside each quarter of the box, clear of its border.
    const QPoint at((q % 2) * w / 2 + w / 4 + (q % 2 ? w / 8 : -w / 8), (q / 2) * h / 2 + h / 4);
    EXPECT_TRUE(near(shown.pixelColor(at), quarters[q]))
        << "quarter " << q << " at " << at.x() << "," << at.y() << ": " << shown.pixelColor(at).name().toStdString();
  }
  screenshot("picture-box-stretched");
}

// A text box whose colour is chosen shows its text in that colour, and no
// black text.
TEST_F(CanvasLooksOnScreen, ATextBoxShowsItsTextInItsColour) {
  ASSERT_NO_FATAL_FAILURE(start_page());
  const ComponentRef box = place(ComponentKind::text_box, QRect(30, 20, 160, 60));
  input_->click(widget(box), QPoint(10, 10));
  input_->double_click(widget(box), QPoint(10, 10));
  input_->type("WWW MMM");
  input_->click(widget(designer(designer_window::kCanvas)), QPoint(300, 120));  // the typing ends
  input_->click(widget(box), QPoint(150, 50));
  QWidget* picker = widget(main(main_window::kTextColourPicker));
  ASSERT_TRUE(picker->isVisible());
  services_.answer_colour(0x0000AA);  // #AA0000
  input_->click(picker, picker->rect().center());
  ASSERT_EQ(utf8(forms_->grid_cell(main(main_window::kPropertyGrid), 7, 1)), "#AA0000");

  const QImage shown = on_screen(widget(box));
  int red = 0, black = 0;
  for (int y = 2; y < shown.height() - 2; ++y) {
    for (int x = 2; x < shown.width() - 2; ++x) {
      const QColor c = shown.pixelColor(x, y);
      if (c.red() > 120 && c.green() < 60 && c.blue() < 60) ++red;
      if (c.red() < 70 && c.green() < 70 && c.blue() < 70) ++black;
    }
  }
  EXPECT_GT(red, 20);
  EXPECT_EQ(black, 0);
  screenshot("text-box-coloured");
}

// Edit boxes one line high, as placed and as selected (which makes them
// multi-line while worked on), show no scroll arrows beside their text: the
// right end of the box is as plain as its middle.
TEST_F(CanvasLooksOnScreen, AnEditBoxOfOneLineShowsNoScrollArrows) {
  ASSERT_NO_FATAL_FAILURE(start_page());
  int top = 10;
  for (const int height : {20, 24, 30}) {
    SCOPED_TRACE(height);
    const ComponentRef box = place(ComponentKind::edit_box, QRect(30, top, 140, height));
    top += 45;
    for (const char* when : {"placed", "selected"}) {
      SCOPED_TRACE(when);
      if (std::string(when) == "selected") input_->click(widget(box), QPoint(40, height / 2));
      const QImage shown = on_screen(widget(box));
      int dark = 0;
      for (int y = 2; y < shown.height() - 2; ++y)
        for (int x = shown.width() - 24; x < shown.width() - 2; ++x)
          if (qGray(shown.pixel(x, y)) < 160) ++dark;
      EXPECT_EQ(dark, 0);
    }
  }
  screenshot("edit-boxes-of-one-line");
}

// After 复制组件 and 粘贴组件 by the real pointer, the handles stand on the
// pasted component, which the grid shows; for each kind that the grid did
// not show before.
TEST_F(CanvasLooksOnScreen, PastedComponentsAreTheSelectionTheHandlesStandOn) {
  ASSERT_NO_FATAL_FAILURE(start_page());
  for (const ComponentKind kind : {ComponentKind::edit_box, ComponentKind::check_box, ComponentKind::table}) {
    SCOPED_TRACE(kind_word_utf8(kind));
    const ComponentRef original = place(kind, QRect(160, 60, 90, 40));
    choose(original, copy_item);
    choose(original, paste_item);
    const ComponentRef pasted = state().design.components_of(kind).back();
    ASSERT_NE(pasted, original);
    EXPECT_EQ(state().selection.ref, pasted);
    EXPECT_EQ(state().selection.grid_target.ref, pasted);
    // The bottom-right handle, red, touches the pasted component's corner
    // on the screen, and none stands at the original's.
    QWidget* canvas = widget(designer(designer_window::kCanvas));
    const QImage shown = on_screen(canvas);
    const QPoint pasted_corner(get(pasted, Prop::left) + get(pasted, Prop::width) + 4,
                               get(pasted, Prop::top) + get(pasted, Prop::height) + 4);
    const QPoint original_corner(160 + 90 + 4, 60 + 40 + 4);
    EXPECT_TRUE(near(shown.pixelColor(pasted_corner), Qt::red)) << shown.pixelColor(pasted_corner).name().toStdString();
    EXPECT_FALSE(near(shown.pixelColor(original_corner), Qt::red));
    screenshot(std::string("pasted-") + std::to_string(kind_index(kind)));
    // The next kind on a clear canvas.
    choose(pasted, delete_item);
    choose(original, delete_item);
  }
}

// A text box whose lines overflow, made before enough components that a
// later layer of them lies over it as a whole (as in an opened design of
// hundreds): its real widget waits for the pointer, the real wheel over it
// then scrolls its text, and a press on its down arrow scrolls it further.
TEST_F(CanvasLooksOnScreen, AnOverflowingTextBoxBeneathLaterComponentsScrolls) {
  ASSERT_NO_FATAL_FAILURE(start_page());
  const ComponentRef box = place(ComponentKind::text_box, QRect(40, 30, 140, 60));
  Text lines;
  for (int i = 0; i < 12; ++i) lines += gb("行") + std::to_string(i) + "\r\n";
  forms_->set_text(box, Prop::caption, lines);
  // Labels at two far corners, so that the layer of the later ones spans
  // the box without one of them on it.
  for (int i = 0; i < 160; ++i) {
    const designer::PlacementRect at =
        i % 2 == 0 ? designer::PlacementRect{2, 2, 20, 12} : designer::PlacementRect{400, 250, 20, 12};
    const ComponentRef label = designer::create_numbered_component(*forms_, ComponentKind::label, 100 + i, at);
    forms_->set_int(label, Prop::visible, 1);
  }
  const auto edit = [&] { return widget(box)->findChild<QPlainTextEdit*>(); };
  const auto scrolled = [&] { return edit() ? edit()->verticalScrollBar()->value() : -1; };
  QWidget* canvas = widget(designer(designer_window::kCanvas));
  input_->move_to(canvas, QPoint(300, 200));
  on_screen(canvas);
  EXPECT_EQ(edit(), nullptr);
  act_until(
      "the pointer reaches the box", [&] { input_->move_to(widget(box), QPoint(40, 30)); },
      [&] { return edit() != nullptr; });
  act_until(
      "the wheel scrolls the box", [&] { input_->wheel(-1); }, [&] { return scrolled() > 0; });
  const int after_wheel = scrolled();
  const QPoint down_arrow(widget(box)->width() - 6, widget(box)->height() - 6);
  act_until(
      "the down arrow scrolls the box", [&] { input_->click(widget(box), down_arrow); },
      [&] { return scrolled() > after_wheel; });
  EXPECT_EQ(forms_->get_text(box, Prop::caption), lines);
  screenshot("overflowing-text-box-scrolled");
}

}  // namespace
}  // namespace corvane::app::testing
