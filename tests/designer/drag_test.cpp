// Dragging a component: it follows the mouse, its handles follow it and the
// grid's rows "左边" and "上边" show where it is.
#include "designer/drag.h"

#include "designer/selection.h"
#include "designer/surface_fixture.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

class Dragging : public SurfaceTest {};

// Designer window at left 100, frame offset 4, press 6 pixels inside, the
// mouse at screen x 250: 250 - 100 - 6 - 4 - k + scroll.
TEST_F(Dragging, NewPlaceFromTheMouseOnTheScreen) {
  struct Case {
    ComponentKind kind;
    int scroll_x;
    int expected_left;
  };
  const Case cases[] = {
      {ComponentKind::label, 0, 140},     {ComponentKind::edit_box, 0, 138},
      {ComponentKind::table, 0, 138},     {ComponentKind::combo_box, 0, 137},
      {ComponentKind::label, 50, 190},    {ComponentKind::rectangle_bar, 0, 140},
  };
  start_design();
  forms_->set_int(kDesignerWindowRef, Prop::left, 100);
  forms_->set_int(kDesignerWindowRef, Prop::top, 50);
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(kind_word(c.kind)) + " " + std::to_string(c.scroll_x));
    const ComponentRef ref = put(c.kind, 20, 30, 40, 20);
    ProgramState& s = state();
    s.frame_offset_x = 4;
    s.frame_offset_y = 4;
    s.scroll_x = c.scroll_x;
    s.scroll_y = 0;
    s.drag_press_x = 6;
    s.drag_press_y = 6;
    s.dragging_component = 1;
    services_.set_mouse_position(250, 300);
    designer::drag_component(*forms_, c.kind);
    EXPECT_EQ(left(ref), c.expected_left);
    const int k = c.expected_left == 140 || c.expected_left == 190 ? 0 : 140 - c.expected_left;
    EXPECT_EQ(top(ref), 300 - 50 - 6 - 4 - k);
    EXPECT_EQ(cell(2), std::to_string(c.expected_left));
    EXPECT_EQ(cell(3), std::to_string(top(ref)));
    EXPECT_EQ(left(handle(1)), c.expected_left - 8);
    EXPECT_EQ(width(ref), 40);
    EXPECT_EQ(height(ref), 20);
  }
}

// Through the real mouse: the component moves by as many pixels as the
// mouse, less the kind's extra offset.
TEST_F(Dragging, ComponentFollowsTheMouse) {
  struct Case {
    ComponentKind kind;
    int k;
  };
  const Case cases[] = {{ComponentKind::label, 0}, {ComponentKind::button, 0},
                        {ComponentKind::edit_box, 2}, {ComponentKind::combo_box, 3},
                        {ComponentKind::player, 0}, {ComponentKind::text_box, 0}};
  start_design();
  for (const Case& c : cases) {
    SCOPED_TRACE(utf8(kind_word(c.kind)));
    const ComponentRef ref = put(c.kind, 100, 60, 80, 30);
    const ComponentRef other = put(c.kind, 300, 200, 20, 20);
    driver_->drag(ref, 6, 5, 36, 25, 3);
    EXPECT_EQ(left(ref), 130 - c.k);
    EXPECT_EQ(top(ref), 80 - c.k);
    EXPECT_EQ(width(ref), 80);
    EXPECT_EQ(cell(2), std::to_string(130 - c.k));
    EXPECT_EQ(cell(3), std::to_string(80 - c.k));
    EXPECT_EQ(left(handle(1)), 122 - c.k);
    EXPECT_EQ(top(handle(5)), 110 - c.k);
    EXPECT_EQ(state().press_position, (std::array<int, 2>{100, 60}));
    EXPECT_EQ(state().dragging_component, 0);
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
}

TEST_F(Dragging, LockedComponentsAndMovesWithoutADragStayPut) {
  start_design();
  const ComponentRef label = put(ComponentKind::label, 100, 60, 40, 20);
  forms_->set_int(label, Prop::mouse_pointer, designer::kLockedPointer);
  state().drag_offset_x = 77;
  driver_->drag(label, 6, 5, 56, 45, 3);
  EXPECT_EQ(left(label), 100);
  EXPECT_EQ(top(label), 60);
  EXPECT_EQ(cell(2), "100");
  EXPECT_EQ(left(handle(1)), 92);
  EXPECT_EQ(state().drag_offset_x, 77);
  // Unlocked, but no drag under way: a move only refreshes the offsets.
  forms_->set_int(label, Prop::mouse_pointer, 0);
  driver_->move(label, 10, 10);
  EXPECT_EQ(left(label), 100);
  EXPECT_EQ(state().drag_offset_x, 6 - 100);
}

}  // namespace
}  // namespace corvane::app::testing
