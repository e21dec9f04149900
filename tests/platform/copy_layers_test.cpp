// Copies of templates on a drawing panel, held in layers of copies: to the
// program each copy stands on the panel in the panel's coordinates, above
// every copy made before it, and the mouse reaches whatever is under it,
// also where the box of a newer layer covers it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <set>
#include <vector>

#include "platform/controls/copy_layer.h"
#include "platform/forms.h"
#include "platform/services.h"
#include "platform/test_app.h"
#include "platform/test_driver.h"

namespace corvane::platform {
namespace {

using window_data::ControlDef;
using window_data::WindowDef;

constexpr int kWindow = 8;
constexpr int kMany = CopyLayer::kCopies + 10;  // enough copies for two layers

WindowDef layers_def() {
  WindowDef w;
  w.number = kWindow;
  w.name = "图层窗口";
  w.width = 900;
  w.height = 700;
  testing::add_control(w, 1, "画板", ControlKind::drawing_panel, 0, 0, 880, 660);
  auto hidden = [&](int n, const char* name, ControlKind kind) {
    testing::add_control(w, n, name, kind, 800, 600, 40, 20, "模板", 1).visible = false;
  };
  hidden(2, "标签模板", ControlKind::label);
  hidden(3, "编辑框模板", ControlKind::edit_box);
  // A control of the form on the panel, beneath every copy.
  testing::add_control(w, 4, "小方块", ControlKind::drawing_panel, 400, 400, 8, 8, {}, 1);
  return w;
}

class CopyLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ensure_application();
    forms = std::make_unique<Forms>(services);
    ASSERT_TRUE(forms->load_window(layers_def(), 0));
    driver = std::make_unique<TestDriver>(*forms);
    for (const char* name : {"画板", "标签模板", "编辑框模板", "小方块"}) {
      for (EventKind kind : {EventKind::left_down, EventKind::left_up, EventKind::mouse_move}) {
        forms->bind(ref(name), kind, [this, kind](EventArgs& a) {
          if (kind != EventKind::mouse_move || a.key_state != 0) heard.push_back({a.source, kind, a.x, a.y});
        });
      }
    }
  }
  void TearDown() override {
    driver.reset();
    forms.reset();
    QApplication::processEvents();
  }

  ComponentRef ref(const char* utf8_name) { return forms->find(kWindow, gb(utf8_name)); }

  // A shown copy of the template at the given place.
  ComponentRef copy(const char* tmpl, int left, int top, int width = 40, int height = 20) {
    const ComponentRef c = forms->clone_control(ref(tmpl));
    forms->set_int(c, Prop::left, left);
    forms->set_int(c, Prop::top, top);
    forms->set_int(c, Prop::width, width);
    forms->set_int(c, Prop::height, height);
    forms->set_int(c, Prop::visible, 1);
    return c;
  }

  // Copies in rows of ten, 50 by 30 apart, from the panel's top-left.
  std::vector<ComponentRef> rows_of_copies(int count) {
    std::vector<ComponentRef> out;
    for (int i = 0; i < count; ++i) out.push_back(copy("标签模板", 10 + (i % 10) * 50, 10 + (i / 10) * 30));
    return out;
  }

  // A press and release at (x, y) of the panel, sent to the window as the
  // user's mouse would (the toolkit finds what lies there).
  void click_panel(int x, int y) {
    driver->press(ref("画板"), x, y);
    driver->release(ref("画板"), x, y);
  }

  struct Heard {
    ComponentRef source;
    EventKind kind;
    int x, y;
    friend bool operator==(const Heard&, const Heard&) = default;
  };

  ScriptedServices services;
  std::unique_ptr<Forms> forms;
  std::unique_ptr<TestDriver> driver;
  std::vector<Heard> heard;
};

TEST_F(CopyLayersTest, CopiesStandOnThePanelInItsCoordinatesNewestOnTop) {
  const std::vector<ComponentRef> copies = rows_of_copies(kMany);
  QWidget* panel = forms->widget(ref("画板"));
  for (int i : {0, 9, CopyLayer::kCopies - 1, CopyLayer::kCopies, kMany - 1}) {
    SCOPED_TRACE(i);
    const ComponentRef c = copies[static_cast<size_t>(i)];
    EXPECT_EQ(forms->get_int(c, Prop::left), 10 + (i % 10) * 50);
    EXPECT_EQ(forms->get_int(c, Prop::top), 10 + (i / 10) * 30);
    EXPECT_EQ(forms->widget(c)->mapTo(panel, QPoint(0, 0)), QPoint(10 + (i % 10) * 50, 10 + (i / 10) * 30));
    EXPECT_TRUE(panel->isAncestorOf(forms->widget(c)));
  }
  // The copies of the first layer and those of the second are held apart.
  EXPECT_NE(forms->widget(copies[0])->parentWidget(), forms->widget(copies.back())->parentWidget());

  // A copy made later covers one made before, also across layers; the
  // press goes to the one on top.
  const ComponentRef under = copies[5];
  const ComponentRef over = copy("标签模板", forms->get_int(under, Prop::left) + 10, forms->get_int(under, Prop::top));
  click_panel(forms->get_int(under, Prop::left) + 15, forms->get_int(under, Prop::top) + 5);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().source, over);
  EXPECT_EQ(heard.front().x, 5);
}

TEST_F(CopyLayersTest, MovesAndSizesKeepEveryOtherCopyInPlace) {
  const std::vector<ComponentRef> copies = rows_of_copies(kMany);
  const ComponentRef moved = copies[CopyLayer::kCopies + 3];
  const ComponentRef neighbour = copies[CopyLayer::kCopies + 4];
  QWidget* panel = forms->widget(ref("画板"));
  const QPoint neighbour_on_panel = forms->widget(neighbour)->mapTo(panel, QPoint(0, 0));
  // Far to the left and above the panel, back, wider and taller: each write
  // as read back, the neighbour in the same layer where it was.
  struct Step {
    Prop prop;
    int value;
  };
  for (const Step& step : {Step{Prop::left, -300}, Step{Prop::top, -250}, Step{Prop::width, 600}, Step{Prop::height, 0},
                           Step{Prop::left, 5}, Step{Prop::top, 700}}) {
    forms->set_int(moved, step.prop, step.value);
    EXPECT_EQ(forms->get_int(moved, step.prop), step.value);
    EXPECT_EQ(forms->widget(neighbour)->mapTo(panel, QPoint(0, 0)), neighbour_on_panel);
  }
  // The moved copy still takes a press where it now stands.
  forms->set_int(moved, Prop::height, 20);
  forms->set_int(moved, Prop::top, 600);
  click_panel(20, 605);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().source, moved);
}

// Where the box of a newer layer lies over a copy of an older layer, or over
// a control of the form, without a copy of its own there, the mouse reaches
// what lies beneath: the press, the moves while the button is held (also
// outside it) and the release, in that control's coordinates.
TEST_F(CopyLayersTest, TheMouseReachesWhatLiesBeneathANewerLayersBox) {
  rows_of_copies(CopyLayer::kCopies - 1);
  const ComponentRef old_copy = copy("标签模板", 300, 500);  // the first layer's last
  // The second layer: two copies whose box spans the old copy and the
  // form's little square, with nothing of its own in between.
  copy("标签模板", 200, 380);
  copy("标签模板", 500, 560);
  QWidget* panel = forms->widget(ref("画板"));
  ASSERT_NE(panel->childAt(303, 504), forms->widget(old_copy));
  ASSERT_NE(panel->childAt(402, 401), forms->widget(ref("小方块")));

  struct Case {
    const char* what;
    ComponentRef target;
    QPoint panel_point;
    QPoint inside;
  };
  const Case cases[] = {
      {"an older layer's copy", old_copy, {303, 504}, {3, 4}},
      {"a control of the form", ref("小方块"), {402, 401}, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    driver->press(ref("画板"), c.panel_point.x(), c.panel_point.y());
    driver->move(ref("画板"), c.panel_point.x() + 100, c.panel_point.y());
    driver->release(ref("画板"), c.panel_point.x() + 100, c.panel_point.y());
    const std::vector<Heard> expected = {
        {c.target, EventKind::left_down, c.inside.x(), c.inside.y()},
        {c.target, EventKind::mouse_move, c.inside.x() + 100, c.inside.y()},
        {c.target, EventKind::left_up, c.inside.x() + 100, c.inside.y()},
    };
    EXPECT_EQ(heard, expected);
  }
  // Where nothing lies beneath, the panel itself hears it.
  heard.clear();
  click_panel(450, 470);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], (Heard{ref("画板"), EventKind::left_down, 450, 470}));
}

TEST_F(CopyLayersTest, ThePointerAndTheFocusAreThoseOfWhatLiesBeneath) {
  rows_of_copies(CopyLayer::kCopies - 2);
  const ComponentRef locked = copy("标签模板", 300, 500);
  const ComponentRef edit = copy("编辑框模板", 300, 530, 100, 24);  // the first layer full
  copy("标签模板", 200, 380);
  copy("标签模板", 500, 580);
  forms->set_int(locked, Prop::mouse_pointer, 7);
  QWidget* panel = forms->widget(ref("画板"));
  ASSERT_NE(panel->childAt(305, 505), forms->widget(locked));

  // Hovering the locked copy shows the forbidden sign; leaving it for the
  // bare panel shows the panel's pointer again.
  driver->move(ref("画板"), 305, 505);
  QWidget* on_top = panel->childAt(305, 505);
  EXPECT_EQ(on_top->cursor().shape(), Qt::ForbiddenCursor);
  driver->move(ref("画板"), 450, 470);
  EXPECT_FALSE(on_top->testAttribute(Qt::WA_SetCursor));

  // A click into the edit box beneath gives it the focus; its text
  // overflows, so its real widget takes over as the pointer reaches it.
  forms->activate_window(kWindow);
  driver->move(ref("画板"), 310, 540);
  click_panel(310, 540);
  EXPECT_TRUE(forms->has_focus(edit));
}

TEST_F(CopyLayersTest, DestroyedAndRaisedCopiesLeaveTheStackingAsItWas) {
  std::vector<ComponentRef> copies = rows_of_copies(kMany);
  // The whole second layer goes; copies made after it still stand above
  // the first layer's.
  for (size_t i = CopyLayer::kCopies; i < copies.size(); ++i) forms->destroy_control(copies[i]);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const ComponentRef later = copy("标签模板", 10, 10);
  click_panel(15, 15);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().source, later);

  // Brought to the front, the first copy stands above the later one, where
  // it was.
  forms->bring_to_front(copies[0]);
  EXPECT_EQ(forms->get_int(copies[0], Prop::left), 10);
  EXPECT_EQ(forms->get_int(copies[0], Prop::top), 10);
  heard.clear();
  click_panel(15, 15);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().source, copies[0]);
}

// Copies destroyed together: a layer that loses every copy goes off the
// screen at once, and only such a layer; what stays is shown and takes the
// mouse (also when the list names a copy twice).
TEST_F(CopyLayersTest, CopiesDestroyedTogetherLeaveTheRestShown) {
  const std::vector<ComponentRef> copies = rows_of_copies(kMany);
  const auto first_layer = copies.begin(), second_layer = copies.begin() + CopyLayer::kCopies;
  struct Case {
    const char* name;
    std::vector<ComponentRef> going;
  };
  const Case cases[] = {
      {"the second layer and one copy of the first",
       [&] {
         std::vector<ComponentRef> v(second_layer, copies.end());
         v.push_back(copies[5]);
         return v;
       }()},
      {"all of the first layer but one, one of them twice",
       [&] {
         std::vector<ComponentRef> v(first_layer + 1, second_layer);
         v.push_back(copies[7]);
         return v;
       }()},
  };
  std::set<int> gone;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forms->destroy_controls(c.going);
    for (ComponentRef r : c.going) gone.insert(r.control);
    for (ComponentRef r : copies) {
      SCOPED_TRACE(r.control);
      if (gone.count(r.control)) {
        EXPECT_FALSE(forms->is_live(r));
        continue;
      }
      ASSERT_TRUE(forms->is_live(r));
      EXPECT_TRUE(forms->widget(r)->isVisible());
    }
  }
  // The one copy left, of the first layer, answers the mouse.
  heard.clear();
  click_panel(15, 15);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().source, copies[0]);
}

// Counts the hide events of the widgets it is given.
class HideCounter : public QObject {
 public:
  explicit HideCounter(const std::vector<QPointer<QWidget>>& widgets) {
    for (const auto& w : widgets) watched.insert(w.data());
    QApplication::instance()->installEventFilter(this);
  }
  std::set<const QObject*> watched;
  int hides = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Hide && watched.count(o)) ++hides;
    return false;
  }
};

// A layer whose copies all go is deleted with them at once, which takes
// them off the screen without a hide of each; the copies of a layer that
// keeps some are hidden and deleted later.
TEST_F(CopyLayersTest, ALayerWhoseCopiesAllGoIsDeletedAtOnce) {
  const std::vector<ComponentRef> copies = rows_of_copies(kMany);
  std::vector<QPointer<QWidget>> widgets;
  for (ComponentRef r : copies) widgets.emplace_back(forms->widget(r));
  const QPointer<QWidget> first_layer = widgets.front()->parentWidget();
  const QPointer<QWidget> second_layer = widgets.back()->parentWidget();
  ASSERT_NE(first_layer, second_layer);
  delete_retired_widgets();
  std::vector<ComponentRef> going(copies.begin() + CopyLayer::kCopies, copies.end());
  going.push_back(copies[3]);
  HideCounter counter(std::vector<QPointer<QWidget>>(widgets.begin() + CopyLayer::kCopies, widgets.end()));
  forms->destroy_controls(going);
  EXPECT_EQ(counter.hides, 0);
  EXPECT_TRUE(second_layer.isNull());
  for (size_t i = CopyLayer::kCopies; i < widgets.size(); ++i) EXPECT_TRUE(widgets[i].isNull()) << i;
  // The one copy of the layer that stays goes later, off the screen now.
  ASSERT_FALSE(widgets[3].isNull());
  EXPECT_FALSE(widgets[3]->isVisible());
  EXPECT_EQ(retired_widget_count(), 1u);
  delete_retired_widgets();
  EXPECT_TRUE(widgets[3].isNull());
  EXPECT_FALSE(first_layer.isNull());
  EXPECT_TRUE(forms->widget(copies[0])->isVisible());
}

// Copies destroyed by the handler of one of them outlive its event: off
// the screen and unreachable at once, deleted afterwards.
TEST_F(CopyLayersTest, CopiesDestroyedInTheEventOfOneOfThemGoAfterIt) {
  const std::vector<ComponentRef> copies = rows_of_copies(20);
  std::vector<QPointer<QWidget>> widgets;
  for (ComponentRef r : copies) widgets.emplace_back(forms->widget(r));
  const QPointer<QWidget> layer = widgets.front()->parentWidget();
  bool alive_in_handler = false, shown_in_handler = true;
  forms->bind(copies[0], EventKind::left_down, [&](EventArgs&) {
    forms->destroy_controls(copies);
    alive_in_handler = !widgets[0].isNull() && !layer.isNull();
    shown_in_handler = widgets[0] && widgets[0]->isVisible();
  });
  click_panel(15, 15);
  EXPECT_TRUE(alive_in_handler);
  EXPECT_FALSE(shown_in_handler);
  for (ComponentRef r : copies) EXPECT_FALSE(forms->is_live(r));
  delete_retired_widgets();
  for (const auto& w : widgets) EXPECT_TRUE(w.isNull());
  EXPECT_TRUE(layer.isNull());
  // The panel answers the mouse where the copies stood.
  heard.clear();
  click_panel(15, 15);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().source, ref("画板"));
}

// A copy's back colour is painted as before, while the toolkit takes no
// copy for opaque (which would make every move of one copy collect the
// rectangles of all).
TEST_F(CopyLayersTest, CopiesPaintTheirBackColourWithoutBeingOpaque) {
  const ComponentRef c = copy("标签模板", 50, 50, 40, 20);
  forms->set_text(c, Prop::caption, "");
  forms->set_int(c, Prop::back_colour, 0x0000FF);  // red
  QWidget* w = forms->widget(c);
  EXPECT_FALSE(w->autoFillBackground());
  EXPECT_FALSE(w->testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_EQ(w->grab().toImage().pixelColor(20, 10), QColor(255, 0, 0));
  forms->set_int(c, Prop::back_colour, 0x00FF00);  // green
  EXPECT_EQ(w->grab().toImage().pixelColor(20, 10), QColor(0, 255, 0));
}

}  // namespace
}  // namespace corvane::platform
