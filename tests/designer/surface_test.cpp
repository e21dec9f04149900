// The component box tools, clearing the surface and the edits inside
// components.
#include <QPointer>
#include <QWidget>

#include <vector>

#include "designer/clear_surface.h"
#include "designer/code_sync.h"
#include "designer/component_edits.h"
#include "designer/resize.h"
#include "designer/selection.h"
#include "designer/surface_fixture.h"
#include "designer/tools.h"
#include "ui/layout.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

class Tools : public SurfaceTest {
 protected:
  int look(int n) { return get(main(main_window::tool_name(n)), Prop::border_style); }
  void press_tool(int n) {
    const ComponentRef tool = main(main_window::tool_name(n));
    driver_->press(tool, 2, 2);
    driver_->release(tool, 2, 2);
  }
  // The tools in the pressed look.
  std::vector<int> armed() {
    std::vector<int> out;
    for (int n = 1; n <= 11; ++n)
      if (look(n) == 1) out.push_back(n);
    return out;
  }
};

TEST_F(Tools, APressArmsOneToolAndShowsTheCross) {
  start_design();
  // The component box is on the HTML page of the project tabs.
  set_visible(*forms_, main(main_window::kProjectTabs), true);
  forms_->set_sub_page_hidden(main(main_window::kProjectTabs), 0, 0);
  set_visible(*forms_, main(main_window::kComponentBox), true);
  // The designer window, inside the main window, out of the tools' way.
  forms_->set_int(kDesignerWindowRef, Prop::top, 560);
  forms_->set_int(kDesignerWindowRef, Prop::height, 200);
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(look(n), 2) << n;
  press_tool(11);
  press_tool(1);
  EXPECT_EQ(armed(), std::vector<int>{1});
  EXPECT_EQ(get(kDesignerWindowRef, Prop::mouse_pointer), 2);
  EXPECT_EQ(designer::armed_tool(*forms_), ComponentKind::label);
  press_tool(11);
  EXPECT_EQ(armed(), std::vector<int>{11});
  press_tool(3);
  press_tool(3);
  EXPECT_EQ(armed(), std::vector<int>{3});
  // Tool 5 is the table, tool 6 the radio button.
  press_tool(5);
  EXPECT_EQ(designer::armed_tool(*forms_), ComponentKind::table);
  press_tool(6);
  EXPECT_EQ(designer::armed_tool(*forms_), ComponentKind::radio_button);
  EXPECT_EQ(armed(), std::vector<int>{6});
}

TEST_F(Tools, IgnoredWhileTheDesignerIsHidden) {
  start();
  designer::choose_tool(*forms_, ComponentKind::button);
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(look(n), 2) << n;
  EXPECT_EQ(get(kDesignerWindowRef, Prop::mouse_pointer), 0);
}

class Clearing : public SurfaceTest {};

TEST_F(Clearing, DestroysEveryComponentAndForgetsThem) {
  start_design();
  std::vector<ComponentRef> made;
  for (ComponentKind kind : kAllComponentKinds) made.push_back(put(kind, 10, 10, 30, 20));
  forms_->set_int(made[3], Prop::visible, 0);
  driver_->press(made[1], 1, 1);
  driver_->release(made[1], 1, 1);
  const Text rows_before = cell(1);
  ui::set_page_title(*forms_, gb("我的网页"));
  std::vector<QPointer<QWidget>> widgets;
  for (ComponentRef ref : made) widgets.emplace_back(forms_->widget(ref));
  designer::clear_design_surface(*forms_);
  for (ComponentRef ref : made) EXPECT_FALSE(forms_->is_live(ref));
  // Their widgets are gone with them: nothing of them shows or takes input.
  for (const auto& w : widgets) EXPECT_TRUE(w.isNull());
  const ProgramState& s = state();
  for (ComponentKind kind : kAllComponentKinds) {
    EXPECT_TRUE(s.design.components_of(kind).empty());
    EXPECT_FALSE(s.design.current[kind_index(kind)].valid());
    EXPECT_EQ(s.design.counter[kind_index(kind)], 1);
    EXPECT_EQ(s.design.records_of(kind).size(), 1u);
  }
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(visible(handle(n)));
  EXPECT_EQ(forms_->get_text(kDesignerWindowRef, Prop::caption), gb("无标题"));
  EXPECT_FALSE(s.selection.ref.valid());
  EXPECT_FALSE(s.selection.kind.has_value());
  EXPECT_FALSE(designer::selected_component(*forms_).has_value());
  // The grid keeps the last selection's rows until the caller fills it.
  EXPECT_EQ(cell(1), rows_before);
  // Nothing acts on the destroyed components any more.
  state().surface.gesture = Gesture::dragging_handle;
  designer::resize_by_handle(*forms_, 5);
  designer::nudge_selected_component(*forms_, designer::kArrowLeftId);
  EXPECT_FALSE(visible(handle(1)));
  // An empty surface clears again without a fault.
  designer::clear_design_surface(*forms_);
  EXPECT_EQ(state().surface.gesture, Gesture::none);
  // The next label takes the number after the highest one given.
  EXPECT_EQ(put(ComponentKind::label, 1, 1, 5, 5).control != 0, true);
  EXPECT_EQ(state().design.counter[kind_index(ComponentKind::label)], 2);
}

class ComponentEdits : public SurfaceTest {
 protected:
  void set_mode(const char* mode) { forms_->set_text(main(main_window::kInputModeCombo), Prop::caption, gb(mode)); }
};

TEST_F(ComponentEdits, EnterJoinsTheLinesOfTheEditBoxTypedInto) {
  start_design();
  const ComponentRef pressed = put(ComponentKind::edit_box, 10, 10, 80, 40);
  const ComponentRef typed = put(ComponentKind::edit_box, 10, 100, 80, 40);
  driver_->press(pressed, 1, 1);
  driver_->release(pressed, 1, 1);
  forms_->set_text(pressed, Prop::caption, "ab\r\ncd");
  forms_->set_text(typed, Prop::caption, "ef\r\ngh\r\n");
  set_mode("单行输入");
  driver_->type(typed, "\r");
  EXPECT_EQ(forms_->get_text(typed, Prop::caption), "efgh");
  EXPECT_EQ(get(typed, Prop::multi_line), 0);
  EXPECT_EQ(forms_->get_text(pressed, Prop::caption), "ab\r\ncd");
  EXPECT_EQ(get(pressed, Prop::multi_line), 1);
  // No line break: the text stays, the box still becomes single-line.
  forms_->set_text(pressed, Prop::caption, "abc");
  driver_->type(pressed, "\r");
  EXPECT_EQ(forms_->get_text(pressed, Prop::caption), "abc");
  EXPECT_EQ(get(pressed, Prop::multi_line), 0);
}

TEST_F(ComponentEdits, EnterInMultiLineModeJoinsNothing) {
  start_design();
  const ComponentRef edit = put(ComponentKind::edit_box, 10, 10, 80, 40);
  driver_->press(edit, 1, 1);
  driver_->release(edit, 1, 1);
  forms_->set_text(edit, Prop::caption, "ab\r\ncd");
  set_mode("多行输入");
  driver_->type(edit, "\r");
  EXPECT_EQ(get(edit, Prop::multi_line), 1);
  EXPECT_TRUE(holds(forms_->get_text(edit, Prop::caption), "ab\r\ncd") ||
              holds(forms_->get_text(edit, Prop::caption), "\r\n"));
  EXPECT_EQ(search_text(forms_->get_text(edit, Prop::caption), "abcd"), -1);
}

TEST_F(ComponentEdits, ArrowKeysInTheSelectedComboBoxMoveItUnlessItIsLocked) {
  start_design();
  const ComponentRef combo = put(ComponentKind::combo_box, 50, 40, 60, 20);
  driver_->press(combo, 1, 1);
  driver_->release(combo, 1, 1);
  const struct { int key, left, top; } steps[] = {{37, 49, 40}, {38, 49, 39}, {39, 50, 39}, {40, 50, 40}, {65, 50, 40}};
  for (const auto& step : steps) {
    driver_->key(combo, step.key, platform::kShiftKey);
    EXPECT_EQ(left(combo), step.left) << step.key;
    EXPECT_EQ(top(combo), step.top) << step.key;
    EXPECT_EQ(left(handle(1)), step.left - 8) << step.key;
    // The grid shows the new place.
    EXPECT_EQ(cell(2), std::to_string(step.left)) << step.key;
    EXPECT_EQ(cell(3), std::to_string(step.top)) << step.key;
  }
  // A locked combo box stays where it is, as it does under a drag.
  forms_->set_int(combo, Prop::mouse_pointer, designer::kLockedPointer);
  driver_->key(combo, 39, platform::kShiftKey);
  EXPECT_EQ(left(combo), 50);
  EXPECT_EQ(cell(2), "50");
}

TEST_F(ComponentEdits, TextBoxChangesAndRectangleBarRightReleases) {
  start_design();
  const ComponentRef text_box = put(ComponentKind::text_box, 10, 10, 80, 40);
  EXPECT_TRUE(state().surface.edited_texts.empty());
  driver_->type(text_box, "a");
  EXPECT_EQ(state().surface.edited_texts, std::vector<ComponentRef>{text_box});
  const ComponentRef bar = put(ComponentKind::rectangle_bar, 100, 100, 40, 20);
  ProgramState& s = state();
  // The right press ends a drag and gives up a pending placement (its band
  // is still drawn, placing nothing); a handle drag goes on.
  const struct {
    Gesture before, after;
  } gestures[] = {
      {Gesture::none, Gesture::none},
      {Gesture::dragging_component, Gesture::none},
      {Gesture::placement_pending, Gesture::rubber_band},
      {Gesture::rubber_band, Gesture::rubber_band},
      {Gesture::dragging_handle, Gesture::dragging_handle},
  };
  for (const auto& g : gestures) {
    s.surface.gesture = g.before;
    forms_->set_capture(bar);
    designer::end_rectangle_bar_right_press(*forms_);
    EXPECT_EQ(s.surface.gesture, g.after) << static_cast<int>(g.before);
    EXPECT_FALSE(forms_->capture().valid());
  }
  s.surface.gesture = Gesture::none;
  // Through the mouse: nothing visible changes.
  driver_->right_press(bar, 1, 1);
  driver_->right_release(bar, 1, 1);
  EXPECT_EQ(left(bar), 100);
  EXPECT_EQ(s.surface.gesture, Gesture::none);
}

}  // namespace
}  // namespace corvane::app::testing
