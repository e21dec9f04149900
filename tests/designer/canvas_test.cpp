// The canvas's own presses: a left press selects the page and arms a
// placement; a right press cancels an armed tool or opens the component menu.
#include <string>

#include "app/program_fixture.h"
#include "events/event_lists.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;
using platform::ScriptedServices;

class Canvas : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start_new_page();
  }
  ComponentRef canvas() { return designer(designer_window::kCanvas); }
  int look(int tool) { return get(main(main_window::tool_name(tool)), Prop::border_style); }
  void arm(int tool) {
    const ComponentRef t = main(main_window::tool_name(tool));
    driver_->press(t, 30, 10);
    driver_->release(t, 30, 10);
  }
  size_t popups() { return services_.requests_of(ScriptedServices::RequestKind::popup_menu).size(); }
};

TEST_F(Canvas, ALeftPressSelectsThePageAndArmsAPlacement) {
  // A button placed and selected first, the left panel on its examples page.
  arm(2);
  driver_->drag(canvas(), 20, 20, 100, 50);
  const ComponentRef button = state().design.components_of(ComponentKind::button).front();
  driver_->click(button, 5, 5);
  ASSERT_EQ(state().selection.name, gb("按钮1"));
  ASSERT_TRUE(visible(designer(designer_window::handle(1))));
  forms_->set_int(main(main_window::kFunctionTabs), Prop::current_item, 1);
  state().page_background_colour = PageColour{gb("#FFFF00"), 65535, true};  // yellow, as a chosen colour keeps it
  forms_->set_int(canvas(), Prop::back_colour, 65535);

  driver_->press(canvas(), 300, 120);
  const ProgramState& s = state();
  EXPECT_EQ(s.selection.name, gb("开发窗口"));
  EXPECT_FALSE(s.selection.kind.has_value());
  EXPECT_EQ(s.surface.place_press_x, 300);
  EXPECT_EQ(s.surface.place_press_y, 120);
  EXPECT_EQ(s.surface.gesture, Gesture::placement_pending);
  EXPECT_EQ(forms_->capture(), canvas());
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(visible(designer(designer_window::handle(n)))) << n;
  // The page's rows, its colour row the page's own.
  const ComponentRef grid = main(main_window::kPropertyGrid);
  EXPECT_EQ(forms_->grid_cell(grid, 1, 1), gb("窗口"));
  EXPECT_EQ(forms_->grid_cell(grid, 8, 0), gb("背景颜色"));
  EXPECT_EQ(forms_->grid_cell(grid, 8, 1), "#FFFF00");
  EXPECT_EQ(s.page_background_colour, (PageColour{gb("#FFFF00"), 65535, true}));
  // Of the grid's editor controls only the page's two are shown.
  for (std::string_view name :
       {main_window::kFontSizeCombo, main_window::kFontCombo, main_window::kStyleCombo, main_window::kAutoPlayCombo,
        main_window::kLoopCombo, main_window::kHiddenCombo, main_window::kTextColourPicker,
        main_window::kMovieAddressLabel, main_window::kPictureLabel, main_window::kBorderColourPicker,
        main_window::kTopLeftColourPicker, main_window::kBottomRightColourPicker, main_window::kBackColourPicker,
        main_window::kComboItemsLabel, main_window::kInputModeCombo, main_window::kButtonTypeCombo,
        main_window::kBarColourPicker}) {
    EXPECT_FALSE(visible(main(name))) << name;
  }
  EXPECT_TRUE(visible(main(main_window::kPageColourPicker)));
  EXPECT_TRUE(visible(main(main_window::kBackgroundLabel)));
  EXPECT_EQ(get(main(main_window::kFunctionTabs), Prop::current_item), 2);
  EXPECT_EQ(forms_->items(main(main_window::kEventList)), events::window_event_items());

  // No tool armed: the release places nothing and ends the gesture.
  driver_->move(canvas(), 340, 160);
  driver_->release(canvas(), 360, 170);
  EXPECT_EQ(s.surface.gesture, Gesture::none);
  EXPECT_FALSE(forms_->capture().valid());
  for (ComponentKind k : kAllComponentKinds) {
    EXPECT_EQ(s.design.counter[kind_index(k)], k == ComponentKind::button ? 1 : 0);
    EXPECT_EQ(s.design.records_of(k).size(), k == ComponentKind::button ? 1u : 0u);
  }
}

TEST_F(Canvas, ARightPressCancelsAnArmedToolAndOpensNoMenu) {
  arm(4);
  ASSERT_EQ(look(4), 1);
  ASSERT_EQ(get(kDesignerWindowRef, Prop::mouse_pointer), 2);
  driver_->right_press(canvas(), 200, 100);
  driver_->right_release(canvas(), 200, 100);
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(look(n), 2) << n;
  EXPECT_EQ(popups(), 0u);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::mouse_pointer), 0);
  // Cancelled: a band now places nothing.
  driver_->drag(canvas(), 20, 20, 80, 60);
  EXPECT_TRUE(state().design.components_of(ComponentKind::picture_box).empty());
  // With no tool armed the next right press opens "组件操作" with its paste
  // items.
  driver_->right_press(canvas(), 200, 100);
  driver_->right_release(canvas(), 200, 100);
  const auto menus = services_.requests_of(ScriptedServices::RequestKind::popup_menu);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].items, (std::vector<Text>{gb("粘贴组件"), gb("粘贴外部文本")}));
}

TEST_F(Canvas, TheRightPressHidesTheHandlesAndKeepsTheSelection) {
  arm(1);
  driver_->drag(canvas(), 20, 20, 100, 50);
  ASSERT_TRUE(visible(designer(designer_window::handle(5))));
  const Text grid_name = forms_->grid_cell(main(main_window::kPropertyGrid), 1, 1);
  driver_->right_press(canvas(), 300, 200);
  driver_->right_release(canvas(), 300, 200);
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(visible(designer(designer_window::handle(n)))) << n;
  EXPECT_EQ(state().selection.name, gb("标签1"));
  EXPECT_EQ(forms_->grid_cell(main(main_window::kPropertyGrid), 1, 1), grid_name);
}

}  // namespace
}  // namespace corvane::app::testing
