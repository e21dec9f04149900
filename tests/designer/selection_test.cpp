// Selecting a component with a left or a right press: the current component,
// the selection, the handles, the grid's rows from the component and its
// design record, and the event list.
#include "designer/selection.h"

#include <QWidget>

#include "designer/surface_fixture.h"
#include "designer/tools.h"
#include "model/record_texts.h"

namespace corvane::app::testing {
namespace {
using corvane::testing::record_of;

using platform::Prop;
using platform::ScriptedServices;

// put() writes a record that agrees with its component, so the tests that must tell the two
// sources apart change one of them before the press. A cell then shows which source filled it.
class Selecting : public SurfaceTest {};

// The name and the row 1 value differ for labels, buttons, radio buttons and check boxes: their
// row 1 shows the kind's word without the number. For the other kinds both hold the numbered name.
struct KindCase {
  ComponentKind kind;
  const char* name;      // the selection's name after a left press
  const char* name_row;  // the grid's row 1 value
  size_t event_count;    // items of the event list
};

// A component at (100, 60), 80 x 30: the handles stand just outside it.
TEST_F(Selecting, LeftPressSelectsEveryKind) {
  // The names end in 1 because put() counts up each kind's own counter and each kind has a single
  // row here; a second row for a kind would need number 2.
  const KindCase cases[] = {
      {ComponentKind::label, "标签1", "标签", 12},
      {ComponentKind::button, "按钮1", "按钮", 13},
      {ComponentKind::edit_box, "编辑框1", "编辑框1", 19},
      {ComponentKind::picture_box, "图片框1", "图片框1", 12},
      {ComponentKind::radio_button, "单选框1", "单选框", 12},
      {ComponentKind::check_box, "选择框1", "选择框", 12},
      {ComponentKind::combo_box, "组合框1", "组合框1", 12},
      {ComponentKind::player, "播放器1", "播放器1", 12},
      {ComponentKind::text_box, "文本框1", "文本框1", 12},
      {ComponentKind::table, "表格1", "表格1", 12},
      {ComponentKind::rectangle_bar, "矩形条1", "矩形条1", 12},
  };
  start_design();
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ComponentRef ref = put(c.kind, 100, 60, 80, 30);
    // The button stays down until the release near the end of the loop, because the gesture and
    // the mouse capture checked below exist only while it is held.
    driver_->press(ref, 5, 6);
    const ProgramState& s = state();
    EXPECT_EQ(s.design.current[kind_index(c.kind)], ref);
    EXPECT_EQ(s.selection.name, gb(c.name));
    EXPECT_EQ(s.selection.ref, ref);
    EXPECT_EQ(s.selection.kind, c.kind);
    EXPECT_EQ(s.surface.gesture, Gesture::dragging_component);
    // The press point is relative to the component, while press_position below is the component's
    // own left and top on the canvas at that moment.
    EXPECT_EQ(s.surface.drag_press_x, 5);
    EXPECT_EQ(s.surface.drag_press_y, 6);
    EXPECT_EQ(s.surface.press_position, (std::array<int, 2>{100, 60}));
    EXPECT_EQ(forms_->capture(), ref);
    // Clockwise from the top left corner. The outer handles stand at 100 - 8 = 92 and 60 - 8 = 52,
    // and at the far edges 100 + 80 = 180 and 60 + 30 = 90. The middle ones are centred with half
    // a handle, 4 pixels, taken off: 100 + 40 - 4 = 136 and 60 + 15 - 4 = 71.
    const int places[8][2] = {{92, 52}, {136, 52}, {180, 52}, {180, 71}, {180, 90}, {136, 90}, {92, 90}, {92, 71}};
    for (int n = 1; n <= 8; ++n) {
      EXPECT_TRUE(visible(handle(n))) << n;
      EXPECT_EQ(left(handle(n)), places[n - 1][0]) << n;
      EXPECT_EQ(top(handle(n)), places[n - 1][1]) << n;
    }
    // Column 0 holds the row's label; cell() reads column 1, the value, when no column is given.
    EXPECT_EQ(cell(1, 0), gb("名称"));
    EXPECT_EQ(cell(1), gb(c.name_row));
    EXPECT_EQ(cell(2), "100");
    EXPECT_EQ(cell(3), "60");
    EXPECT_EQ(cell(4), "80");
    EXPECT_EQ(cell(5), "30");
    const std::vector<Text> events = forms_->items(main(main_window::kEventList));
    EXPECT_EQ(events.size(), c.event_count);
    EXPECT_EQ(forms_->get_text(main(main_window::kEventList), Prop::caption), gb("  在此选择加入的事件"));
    // The release comes before the component is destroyed, so the next kind starts with no drag
    // under way.
    driver_->release(ref, 5, 6);
    EXPECT_EQ(state().surface.gesture, Gesture::none);
    forms_->destroy_control(ref);
  }
}

// The handles stand above every component: a neighbour placed after the
// selected one, close enough to lie under a handle, does not hide it.
TEST_F(Selecting, HandlesStandAboveTheComponentsAroundThem) {
  start_design();
  const ComponentRef label = put(ComponentKind::label, 100, 60, 80, 30);
  // The button spans x 182 to 262 and y 40 to 120, which takes in the centres of handles 3, 4 and
  // 5; the bar below does the same for handles 5, 6 and 7. Handles 1, 2 and 8 stay clear of both.
  put(ComponentKind::button, 182, 40, 80, 80);         // over the right handles
  put(ComponentKind::rectangle_bar, 90, 88, 120, 30);  // over the bottom ones
  select(label);
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    QWidget* h = forms_->widget(handle(n));
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(h->isVisible());
    // childAt() takes a point in the parent's coordinates, as geometry() gives it, and returns the
    // topmost visible child there. It passes over hidden widgets, hence the visibility check
    // first.
    EXPECT_EQ(h->parentWidget()->childAt(h->geometry().center()), h);
  }
}

TEST_F(Selecting, LeftPressShowsTheRecordOfTheComponentNamedWhole) {
  start_design();
  const ComponentRef first = put(ComponentKind::label, 10, 10, 40, 20);
  // Label i stands at left 10 + i, so label 12 is at 22, the place its record below gives.
  for (int i = 2; i <= 12; ++i) put(ComponentKind::label, 10 + i, 60, 40, 20);
  // Label 12's record comes first, as after an edit of its properties; its
  // name begins with "标签1".
  std::vector<DesignRecord>& records = state().design.records_of(ComponentKind::label);
  records[0] = record_of(gb("标签1|0|标签|10|10|40|20|标题甲|真|链接甲"));
  // The insertion moves label 1's record to second place, so neither taking the first record nor
  // matching the start of the name finds it: both would give label 12's link.
  records.insert(records.begin(), record_of(gb("标签12|0|标签|22|60|40|20|标题乙|真|链接乙")));
  driver_->press(first, 1, 1);
  driver_->release(first, 1, 1);
  // The caption is the label's own; the link is the record's.
  EXPECT_EQ(cell(6), gb("标签1"));
  EXPECT_EQ(cell(8), gb("链接甲"));
  EXPECT_EQ(state().selection.name, gb("标签1"));
  EXPECT_EQ(state().selection.ref, first);
}

TEST_F(Selecting, TablesTakeTheirRowsFromTheirOwnRecord) {
  start_design();
  const ComponentRef t1 = put(ComponentKind::table, 10, 10, 100, 60);
  const ComponentRef t2 = put(ComponentKind::table, 200, 10, 100, 60);
  std::vector<DesignRecord>& records = state().design.records_of(ComponentKind::table);
  // The place and size are each one pixel off the real table's, so a cell filled from the record
  // shows at once. A colour field may carry its number straight after the seven characters of its
  // text: "#00FF0065280" is "#00FF00" and 65280.
  records[1] = record_of(gb("表格2|0|201|11|99|59|24|64|4|2|3|5|6|#00FF0065280|#0000FF16711680|#000000|#FFFFFF"));
  // With the records swapped, a record's position no longer matches the table's number, and only
  // its name leads to the right one.
  std::swap(records[0], records[1]);
  // The table was dragged since its record was written: its place, size,
  // row and column sizes and counts are the table's own, the attributes the
  // record's.
  forms_->set_int(t2, Prop::left, 205);
  driver_->press(t2, 1, 1);
  // Rows 2 to 9. The left is 205, neither the 200 it was placed at nor the 201 of its record.
  const std::string own[] = {"205",
                             "10",
                             "100",
                             "60",
                             std::to_string(forms_->grid_row_height(t2, 0)),
                             std::to_string(forms_->grid_column_width(t2, 0)),
                             std::to_string(get(t2, Prop::row_count)),
                             std::to_string(get(t2, Prop::column_count))};
  for (int row = 2; row <= 9; ++row) EXPECT_EQ(cell(row), own[row - 2]) << row;
  // Fields 10 to 16 of the record, counted from 0, fall in the rows of the same numbers. The
  // colour rows show the text without the number.
  const char* rows[] = {"3", "5", "6", "#00FF00", "#0000FF", "#000000", "#FFFFFF"};
  for (int row = 10; row <= 16; ++row) EXPECT_EQ(cell(row), rows[row - 10]) << row;
  EXPECT_EQ(get(main(main_window::kBorderColourPicker), Prop::colour), 65280);
  // The number keeps red in its lowest byte and blue in its highest, so blue, "#0000FF", is 255 *
  // 65536 = 16711680.
  EXPECT_EQ(get(main(main_window::kTopLeftColourPicker), Prop::colour), 16711680);
  EXPECT_EQ(get(main(main_window::kBottomRightColourPicker), Prop::colour), 0);
  // This field has no number after its text, so the colour comes from the text itself.
  EXPECT_EQ(get(main(main_window::kBackColourPicker), Prop::colour), 16777215);
  // A table without a record keeps what the fill wrote.
  state().design.records_of(ComponentKind::table).clear();
  driver_->release(t2, 1, 1);
  driver_->press(t1, 1, 1);
  driver_->release(t1, 1, 1);
  EXPECT_EQ(cell(2), "10");
  // The table before had 3 in this row, so the 1 shows that the row was written anew.
  EXPECT_EQ(cell(10), "1");
  EXPECT_EQ(cell(16), "#FFFFFF");
}

// A colour field is its colour text and, once edited, its number; the
// number is the colour, black (0) included.
TEST_F(Selecting, ColourFieldsOfRectangleBarsAndTextBoxes) {
  struct Case {
    const char* field;
    const char* row_text;
    int colour;
  };
  // "#0000000" is "#000000" followed by the number 0. "#FF0000" has no number and must still give
  // 255, red being the lowest byte.
  const Case cases[] = {
      {"#FFFFFF", "#FFFFFF", 16777215}, {"#0000FF16711680", "#0000FF", 16711680},
      {"#0000000", "#000000", 0},       {"#000000", "#000000", 0},
      {"#FF0000", "#FF0000", 255},
  };
  start_design();
  const ComponentRef bar = put(ComponentKind::rectangle_bar, 10, 10, 50, 20);
  const ComponentRef text_box = put(ComponentKind::text_box, 100, 10, 50, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // The record is replaced on each pass and the bar pressed again, since the press is what reads
    // the record into the grid and the picker.
    state().design.records_of(ComponentKind::rectangle_bar)[0] = record_of(gb("矩形条1|0|10|10|50|20|真|") + c.field);
    driver_->press(bar, 1, 1);
    driver_->release(bar, 1, 1);
    EXPECT_EQ(cell(7), c.row_text);
    EXPECT_EQ(get(main(main_window::kBarColourPicker), Prop::colour), c.colour);
    // The press also paints the bar on the canvas in the record's colour.
    EXPECT_EQ(get(bar, Prop::back_colour), c.colour);
    state().design.records_of(ComponentKind::text_box)[0] =
        record_of(gb("文本框1|0|100|10|50|40|真|") + c.field + gb("|宋体|12"));
    driver_->press(text_box, 1, 1);
    driver_->release(text_box, 1, 1);
    EXPECT_EQ(cell(7), c.row_text);
    EXPECT_EQ(get(main(main_window::kTextColourPicker), Prop::colour), c.colour);
    EXPECT_EQ(forms_->get_text(main(main_window::kFontCombo), Prop::caption), gb("宋体"));
    EXPECT_EQ(forms_->get_text(main(main_window::kFontSizeCombo), Prop::caption), "12");
  }
}

TEST_F(Selecting, RecordFieldsOfTheOtherKinds) {
  start_design();
  const ComponentRef button = put(ComponentKind::button, 10, 10, 60, 24);
  const ComponentRef edit = put(ComponentKind::edit_box, 10, 50, 60, 24);
  const ComponentRef picture = put(ComponentKind::picture_box, 10, 90, 60, 24);
  const ComponentRef combo = put(ComponentKind::combo_box, 10, 130, 60, 24);
  const ComponentRef player = put(ComponentKind::player, 10, 170, 60, 24);
  ProgramState& s = state();
  s.design.records_of(ComponentKind::button)[0] = record_of(gb("按钮1|0|按钮|10|10|60|24|按钮1|真|提交按钮"));
  s.design.records_of(ComponentKind::edit_box)[0] = record_of(gb("编辑框1|0|10|50|60|24|真|多行输入|4|30"));
  s.design.records_of(ComponentKind::picture_box)[0] = record_of(gb("图片框1|0|10|90|60|24|真|说明|a.jpg|b.html"));
  s.design.records_of(ComponentKind::combo_box)[0] = record_of(gb("组合框1|0|10|130|60|24|真|选城市"));
  s.design.records_of(ComponentKind::player)[0] =
      record_of(gb("播放器1|0|10|170|60|24|真|a.mp3|3|50|较小面板|假|真|真"));
  // Each press is released at once, so that no drag is left when the next component is pressed.
  auto press = [&](ComponentRef r) {
    driver_->press(r, 1, 1);
    driver_->release(r, 1, 1);
  };
  // Choices such as the button type or the input mode are read from the text of their combo boxes,
  // not from grid cells.
  auto text_of = [&](std::string_view name) { return forms_->get_text(main(name), Prop::caption); };
  press(button);
  EXPECT_EQ(text_of(main_window::kButtonTypeCombo), gb("提交按钮"));
  EXPECT_TRUE(visible(main(main_window::kButtonTypeCombo)));
  press(edit);
  EXPECT_EQ(text_of(main_window::kInputModeCombo), gb("多行输入"));
  EXPECT_EQ(cell(8), "4");
  EXPECT_EQ(cell(9), "30");
  press(picture);
  EXPECT_EQ(cell(7), gb("说明"));
  EXPECT_EQ(cell(8), "a.jpg");
  EXPECT_EQ(cell(9), "b.html");
  press(combo);
  // The combo box's eighth field stands in row 8, whereas the eighth field of a picture box or a
  // player stands in row 7.
  EXPECT_EQ(cell(8), gb("选城市"));
  press(player);
  EXPECT_EQ(cell(7), "a.mp3");
  EXPECT_EQ(cell(8), "3");
  EXPECT_EQ(cell(9), "50");
  EXPECT_EQ(text_of(main_window::kStyleCombo), gb("较小面板"));
  // The one false value among the three switches, which tells this field from its two neighbours.
  EXPECT_EQ(text_of(main_window::kAutoPlayCombo), gb("假"));
  EXPECT_EQ(text_of(main_window::kLoopCombo), gb("真"));
  EXPECT_EQ(text_of(main_window::kHiddenCombo), gb("真"));
}

TEST_F(Selecting, CaptionsNameRadioButtonsAndRightPressedLabels) {
  start_design();
  const ComponentRef radio = put(ComponentKind::radio_button, 10, 10, 60, 24);
  const ComponentRef label = put(ComponentKind::label, 10, 50, 60, 24);
  // put() gave both components their numbered names as captions; other captions are needed to see
  // whether a name comes from the caption or from the number.
  forms_->set_text(radio, Prop::caption, gb("按钮A"));
  forms_->set_text(label, Prop::caption, gb("姓名"));
  driver_->press(radio, 1, 1);
  driver_->release(radio, 1, 1);
  EXPECT_EQ(state().selection.name, gb("按钮A"));
  EXPECT_EQ(state().selection.kind, ComponentKind::radio_button);
  EXPECT_EQ(cell(6), gb("按钮A"));
  // The same label is named by its caption after a right press and by its number after the left
  // press below.
  driver_->right_press(label, 1, 1);
  driver_->right_release(label, 1, 1);
  EXPECT_EQ(state().selection.name, gb("姓名"));
  EXPECT_EQ(state().selection.kind, ComponentKind::label);
  driver_->press(label, 1, 1);
  driver_->release(label, 1, 1);
  EXPECT_EQ(state().selection.name, gb("标签1"));
}

TEST_F(Selecting, RightPressShowsTheMenuAndLeavesAnArmedTool) {
  start_design();
  const ComponentRef button = put(ComponentKind::button, 10, 10, 60, 24);
  const ComponentRef bar = put(ComponentKind::rectangle_bar, 200, 100, 50, 20);
  designer::choose_tool(*forms_, ComponentKind::edit_box);
  ASSERT_EQ(get(kDesignerWindowRef, Prop::mouse_pointer), 2);
  // Drops the requests made so far, so that the count below covers this right press alone.
  services_.clear_requests();
  driver_->right_press(button, 1, 1);
  driver_->right_release(button, 1, 1);
  EXPECT_EQ(get(kDesignerWindowRef, Prop::mouse_pointer), 0);
  // The right press puts the pointer back to 0, but the tool stays armed.
  EXPECT_EQ(designer::armed_tool(*forms_), ComponentKind::edit_box);
  EXPECT_EQ(state().selection.ref, button);
  EXPECT_EQ(cell(2), "10");
  // The button's left less the 8 pixels of a handle: 10 - 8 = 2. Handles moved to the bar would
  // give 192 in the check further down.
  EXPECT_EQ(left(handle(1)), 2);
  const auto menus = services_.requests_of(ScriptedServices::RequestKind::popup_menu);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].items.front(), gb("复制组件"));
  // A rectangle bar becomes the selection; the handles stay where they were.
  driver_->right_press(bar, 1, 1);
  driver_->right_release(bar, 1, 1);
  EXPECT_EQ(state().selection.name, gb("矩形条1"));
  EXPECT_EQ(state().design.current[kind_index(ComponentKind::rectangle_bar)], bar);
  EXPECT_EQ(left(handle(1)), 2);
  EXPECT_EQ(cell(1), gb("矩形条1"));
  // A right press on a button ends a drag that is still marked; on other
  // kinds it does not.
  state().surface.gesture = Gesture::dragging_component;
  // The bar goes first: the call for the button clears the gesture, and after it there would be no
  // marked drag left to keep.
  designer::open_menu_for_component(*forms_, ComponentKind::rectangle_bar, bar);
  EXPECT_EQ(state().surface.gesture, Gesture::dragging_component);
  designer::open_menu_for_component(*forms_, ComponentKind::button, button);
  EXPECT_EQ(state().surface.gesture, Gesture::none);
}

TEST_F(Selecting, LockedComponentsAndEditBoxes) {
  start_design();
  const ComponentRef edit = put(ComponentKind::edit_box, 10, 10, 60, 40);
  // The lock is a pointer value on the component itself. It does not stop a press from selecting
  // the box or from marking a drag, as the checks below show.
  forms_->set_int(edit, Prop::mouse_pointer, designer::kLockedPointer);
  // put() makes edit boxes multi-line, so this is turned off to see the press turn it on again
  // without losing the text.
  forms_->set_int(edit, Prop::multi_line, 0);
  forms_->set_text(edit, Prop::caption, gb("第一行"));
  driver_->press(edit, 1, 1);
  EXPECT_EQ(state().surface.gesture, Gesture::dragging_component);
  EXPECT_TRUE(visible(handle(1)));
  EXPECT_EQ(cell(1), gb("编辑框1"));
  EXPECT_EQ(get(edit, Prop::multi_line), 1);
  EXPECT_EQ(forms_->get_text(edit, Prop::caption), gb("第一行"));
  driver_->release(edit, 1, 1);
}

}  // namespace
}  // namespace corvane::app::testing
