// Resizing the selection with each of the eight handles: the edges the
// handle stands for follow the mouse, the others stay, and the grid shows
// the rows the handle changes.
#include "designer/resize.h"

#include "designer/selection.h"
#include "designer/surface_fixture.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

class Resizing : public SurfaceTest {
 protected:
};

// A component at (100, 60), 80 x 30, a handle pressed at (4, 4) and
// released at (14, 11): the edges the handle stands for move by exactly the
// mouse's 10 and 7 pixels.
TEST_F(Resizing, EachHandleMovesItsOwnEdges) {
  struct Case {
    int handle;
    int left, top, width, height;
    std::vector<int> rows;  // grid rows the handle writes
    int release_pointer;
  };
  const Case cases[] = {
      {1, 110, 67, 70, 23, {2, 3, 4, 5}, 11}, {2, 100, 67, 80, 23, {3, 5}, 0},  {3, 100, 67, 90, 23, {3, 4, 5}, 0},
      {4, 100, 60, 90, 30, {4}, 0},           {5, 100, 60, 90, 37, {4, 5}, 11}, {6, 100, 60, 80, 37, {5}, 10},
      {7, 110, 60, 70, 37, {2, 4, 5}, 9},     {8, 110, 60, 70, 30, {2, 4}, 0},
  };
  start_design();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    const ComponentRef ref = put(ComponentKind::button, 100, 60, 80, 30);
    select(ref);
    for (int row = 2; row <= 5; ++row) forms_->set_grid_cell(main(main_window::kPropertyGrid), row, 1, "x");
    driver_->drag(handle(c.handle), 4, 4, 14, 11, 2);
    EXPECT_EQ(left(ref), c.left);
    EXPECT_EQ(top(ref), c.top);
    EXPECT_EQ(width(ref), c.width);
    EXPECT_EQ(height(ref), c.height);
    const int values[] = {c.left, c.top, c.width, c.height};
    for (int row = 2; row <= 5; ++row) {
      const bool written = std::find(c.rows.begin(), c.rows.end(), row) != c.rows.end();
      EXPECT_EQ(cell(row), written ? std::to_string(values[row - 2]) : "x") << row;
    }
    // The handles stand around the new rectangle.
    EXPECT_EQ(left(handle(1)), c.left - 8);
    EXPECT_EQ(top(handle(1)), c.top - 8);
    EXPECT_EQ(left(handle(5)), c.left + c.width);
    EXPECT_EQ(top(handle(5)), c.top + c.height);
    // The release ends the drag.
    EXPECT_EQ(state().surface.gesture, Gesture::none);
    EXPECT_EQ(state().surface.handle_press_x, 0);
    EXPECT_EQ(get(handle(c.handle), Prop::border_style), 1);
    EXPECT_EQ(get(handle(c.handle), Prop::mouse_pointer), c.release_pointer);
    EXPECT_FALSE(forms_->capture().valid());
    forms_->destroy_control(ref);
  }
}

// The handle's pressed point follows the mouse read from the screen,
// mapped onto the canvas where the canvas stands now: pressed 3 pixels
// from its left edge, the mouse over canvas x 144 puts the handle at 141;
// the canvas scrolled by 20 puts the same screen point 20 pixels further
// right.
TEST_F(Resizing, HandlePlaceFromTheMouseOnTheScreen) {
  start_design();
  const ComponentRef ref = put(ComponentKind::label, 100, 60, 60, 30);
  select(ref);
  const ComponentRef canvas = designer(designer_window::kCanvas);
  const platform::Forms::Point screen = forms_->to_screen(canvas, 144, 0);
  ProgramState& s = state();
  s.surface.gesture = Gesture::dragging_handle;
  s.surface.handle_press_x = 3;
  services_.set_mouse_position(screen.x, screen.y);
  designer::resize_by_handle(*forms_, 4);
  EXPECT_EQ(left(handle(4)), 141);
  EXPECT_EQ(width(ref), 41);
  EXPECT_EQ(cell(4), "41");
  s.surface.anchor_right = 200;
  designer::resize_by_handle(*forms_, 8);
  EXPECT_EQ(left(handle(8)), 141);
  EXPECT_EQ(left(ref), 149);
  EXPECT_EQ(width(ref), 51);
  const ComponentRef hbar = designer(designer_window::kHorizontalScrollBar);
  forms_->set_int(hbar, Prop::maximum, 1000);
  driver_->scroll_to(hbar, 20);
  designer::resize_by_handle(*forms_, 4);
  EXPECT_EQ(left(handle(4)), 161);
  EXPECT_EQ(width(ref), 161 - 149);
  s.surface.gesture = Gesture::none;
}

TEST_F(Resizing, HandlesShowTheirArrowsAndOnlyLeftAndTopHandlesTakeAnchors) {
  start_design();
  const ComponentRef ref = put(ComponentKind::label, 100, 60, 80, 30);
  select(ref);
  const int pointers[] = {11, 10, 9, 12, 11, 10, 9, 12};
  for (int n = 1; n <= 8; ++n) {
    driver_->move(handle(n), 2, 2);
    EXPECT_EQ(get(handle(n), Prop::mouse_pointer), pointers[n - 1]) << n;
  }
  EXPECT_EQ(width(ref), 80);
  state().surface.anchor_right = 777;
  state().surface.anchor_bottom = 555;
  driver_->drag(handle(5), 4, 4, 4, 4, 1);
  EXPECT_EQ(state().surface.anchor_right, 777);
  EXPECT_EQ(state().surface.anchor_bottom, 555);
  driver_->drag(handle(2), 4, 4, 4, 4, 1);
  EXPECT_EQ(state().surface.anchor_right, 100 + width(ref));
  EXPECT_EQ(state().surface.anchor_bottom, top(ref) + height(ref));
}

// A handle dragged far past the opposite edge: the component keeps that
// edge and a size of one pixel, and the grid shows it.
TEST_F(Resizing, AHandleDraggedPastTheOppositeEdgeLeavesOnePixel) {
  struct Case {
    int handle, dx, dy;
    int left, top, width, height;
  };
  const Case cases[] = {
      {1, 200, 200, 179, 89, 1, 1},  {2, 0, 200, 100, 89, 80, 1},    {3, -200, 200, 100, 89, 1, 1},
      {4, -200, 0, 100, 60, 1, 30},  {5, -200, -200, 100, 60, 1, 1}, {6, 0, -200, 100, 60, 80, 1},
      {7, 200, -200, 179, 60, 1, 1}, {8, 200, 0, 179, 60, 1, 30},
  };
  start_design();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    const ComponentRef ref = put(ComponentKind::label, 100, 60, 80, 30);
    select(ref);
    driver_->drag(handle(c.handle), 4, 4, 4 + c.dx, 4 + c.dy, 3);
    EXPECT_EQ(left(ref), c.left);
    EXPECT_EQ(top(ref), c.top);
    EXPECT_EQ(width(ref), c.width);
    EXPECT_EQ(height(ref), c.height);
    EXPECT_EQ(cell(2), std::to_string(c.left));
    EXPECT_EQ(cell(3), std::to_string(c.top));
    EXPECT_EQ(cell(4), std::to_string(c.width));
    EXPECT_EQ(cell(5), std::to_string(c.height));
    forms_->destroy_control(ref);
  }
}

// The selection knows its kind: a radio button captioned like a button is
// resized as the radio button it is.
TEST_F(Resizing, TheSelectedKindIsResizedWhateverItsCaption) {
  start_design();
  const ComponentRef button = put(ComponentKind::button, 300, 200, 60, 24);
  const ComponentRef radio = put(ComponentKind::radio_button, 100, 60, 80, 30);
  forms_->set_text(radio, Prop::caption, gb("按钮A"));
  select(radio);
  ASSERT_EQ(state().design.current[kind_index(ComponentKind::button)], button);
  driver_->drag(handle(4), 4, 4, -86, 4, 2);
  EXPECT_EQ(width(radio), 1);
  EXPECT_EQ(cell(4), "1");
  EXPECT_EQ(width(button), 60);
  EXPECT_EQ(left(button), 300);
}

TEST_F(Resizing, NothingMovesWithoutALiveSelection) {
  start_design();
  const ComponentRef ref = put(ComponentKind::label, 100, 60, 80, 30);
  select(ref);
  const int handle_left = left(handle(4));
  forms_->destroy_control(ref);
  state().surface.gesture = Gesture::dragging_handle;
  services_.set_mouse_position(900, 900);
  designer::resize_by_handle(*forms_, 4);
  designer::capture_selection_anchor(*forms_);
  designer::replace_handles_for_selection(*forms_);
  EXPECT_EQ(left(handle(4)), handle_left);
  EXPECT_EQ(get(handle(4), Prop::mouse_pointer), 12);
  state().surface.gesture = Gesture::none;
}

}  // namespace
}  // namespace corvane::app::testing
