// Dragging a component: it follows the mouse, its handles follow it and the
// grid's rows "左边" and "上边" show where it is.
#include "designer/drag.h"

#include "designer/selection.h"
#include "designer/surface_fixture.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

class Dragging : public SurfaceTest {};

// The mouse read from the screen, mapped onto the canvas where the canvas
// stands now: the point pressed 6 pixels inside stays under the mouse, for
// every kind alike; the canvas scrolled by 50 puts the same screen point 50
// pixels further right.
TEST_F(Dragging, NewPlaceFromTheMouseOnTheScreen) {
  struct Case {
    ComponentKind kind;
    int scroll_x;
    int expected_left;
  };
  const Case cases[] = {
      {ComponentKind::label, 0, 140},     {ComponentKind::edit_box, 0, 140},      {ComponentKind::table, 0, 140},
      {ComponentKind::combo_box, 0, 140}, {ComponentKind::rectangle_bar, 0, 140}, {ComponentKind::label, 50, 190},
  };
  start_design();
  const ComponentRef canvas = designer(designer_window::kCanvas);
  const platform::Forms::Point screen = forms_->to_screen(canvas, 146, 86);
  const ComponentRef hbar = designer(designer_window::kHorizontalScrollBar);
  forms_->set_int(hbar, Prop::maximum, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(kind_word(c.kind)) + " " + std::to_string(c.scroll_x));
    const ComponentRef ref = put(c.kind, 20, 30, 40, 20);
    driver_->scroll_to(hbar, c.scroll_x);
    ProgramState& s = state();
    s.surface.drag_press_x = 6;
    s.surface.drag_press_y = 6;
    s.surface.gesture = Gesture::dragging_component;
    services_.set_mouse_position(screen.x, screen.y);
    designer::drag_component(*forms_, c.kind);
    EXPECT_EQ(left(ref), c.expected_left);
    EXPECT_EQ(top(ref), 80);
    EXPECT_EQ(cell(2), std::to_string(c.expected_left));
    EXPECT_EQ(cell(3), "80");
    EXPECT_EQ(left(handle(1)), c.expected_left - 8);
    EXPECT_EQ(width(ref), 40);
    EXPECT_EQ(height(ref), 20);
    driver_->scroll_to(hbar, 0);
  }
}

// Through the mouse: every kind moves by exactly as many pixels as the
// mouse.
TEST_F(Dragging, ComponentFollowsTheMouse) {
  const ComponentKind kinds[] = {ComponentKind::label,     ComponentKind::button, ComponentKind::edit_box,
                                 ComponentKind::combo_box, ComponentKind::player, ComponentKind::text_box,
                                 ComponentKind::table};
  start_design();
  for (ComponentKind kind : kinds) {
    SCOPED_TRACE(utf8(kind_word(kind)));
    const ComponentRef ref = put(kind, 100, 60, 80, 30);
    const ComponentRef other = put(kind, 300, 200, 20, 20);
    driver_->drag(ref, 6, 5, 36, 25, 3);
    EXPECT_EQ(left(ref), 130);
    EXPECT_EQ(top(ref), 80);
    EXPECT_EQ(width(ref), 80);
    EXPECT_EQ(cell(2), "130");
    EXPECT_EQ(cell(3), "80");
    EXPECT_EQ(left(handle(1)), 122);
    EXPECT_EQ(top(handle(5)), 110);
    EXPECT_EQ(state().surface.press_position, (std::array<int, 2>{100, 60}));
    EXPECT_EQ(state().surface.gesture, Gesture::none);
    EXPECT_FALSE(forms_->capture().valid());
    EXPECT_EQ(left(other), 300);
  }
}

TEST_F(Dragging, PastTheCanvasEdgeGivesNegativePlaces) {
  start_design();
  const ComponentRef label = put(ComponentKind::label, 30, 20, 40, 20);
  driver_->drag(label, 10, 10, -40, -20, 2);
  EXPECT_EQ(left(label), -20);
  EXPECT_EQ(top(label), -10);
  EXPECT_EQ(cell(2), "-20");
  EXPECT_EQ(cell(3), "-10");
  EXPECT_EQ(left(handle(1)), -28);
  // Dropped further out, it comes back with a grip of it on the canvas.
  driver_->drag(label, 25, 15, -400, -300, 2);
  EXPECT_EQ(left(label), designer::kDropGrip - 40);
  EXPECT_EQ(top(label), designer::kDropGrip - 20);
  EXPECT_EQ(cell(2), std::to_string(designer::kDropGrip - 40));
  const int canvas_width = get(designer(designer_window::kCanvas), Prop::width);
  driver_->drag(label, 35, 15, canvas_width + 400, 15, 2);
  EXPECT_EQ(left(label), canvas_width - designer::kDropGrip);
}

TEST_F(Dragging, LockedComponentsAndMovesWithoutADragStayPut) {
  start_design();
  const ComponentRef label = put(ComponentKind::label, 100, 60, 40, 20);
  forms_->set_int(label, Prop::mouse_pointer, designer::kLockedPointer);
  state().surface.drag_offset_x = 77;
  driver_->drag(label, 6, 5, 56, 45, 3);
  EXPECT_EQ(left(label), 100);
  EXPECT_EQ(top(label), 60);
  EXPECT_EQ(cell(2), "100");
  EXPECT_EQ(left(handle(1)), 92);
  EXPECT_EQ(state().surface.drag_offset_x, 77);
  // Unlocked, but no drag under way: a move only refreshes the offsets.
  forms_->set_int(label, Prop::mouse_pointer, 0);
  driver_->move(label, 10, 10);
  EXPECT_EQ(left(label), 100);
  EXPECT_EQ(state().surface.drag_offset_x, 6 - 100);
}

}  // namespace
}  // namespace corvane::app::testing
