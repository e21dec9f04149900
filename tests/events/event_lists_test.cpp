// The event list of the page and of each kind, with the events bound to the
// selection shown by their "√" texts.
#include "events/event_lists.h"

#include "designer/surface_fixture.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;

std::vector<Text> gb_all(std::initializer_list<const char*> items) {
  std::vector<Text> out;
  for (const char* item : items) out.push_back(gb(item));
  return out;
}

TEST(EventMarks, NamesMatchWholeAndIndexesOutsideTheListAreSkipped) {
  const std::vector<Text> items = gb_all({"   a", "   b", "   c"});
  // Rows run from 0 to 2, so 9 and -1 fit none. "按钮" is the start of the selected "按钮1" and "按钮10"
  // goes on past it, so matching by part would change row 2 or row 0 as well.
  const std::vector<EventMark> marks = {{gb("按钮10"), 0, gb("√ 十")}, {gb("按钮1"), 1, gb("√ 一")},
                                        {gb("按钮1"), 9, gb("√ 九")},  {gb("按钮1"), -1, gb("√ 负")},
                                        {gb("按钮"), 2, gb("√ 无")},   {gb("按钮1|"), 2, gb("√ 竖")}};
  EXPECT_EQ(events::marked_event_items(items, gb("按钮1"), marks), gb_all({"   a", "√ 一", "   c"}));
  EXPECT_EQ(events::marked_event_items(items, gb("按钮10"), marks), gb_all({"√ 十", "   b", "   c"}));
  // A caption may hold "|": the name still matches whole.
  EXPECT_EQ(events::marked_event_items(items, gb("按钮1|"), marks), gb_all({"   a", "   b", "√ 竖"}));
}

class EventList : public SurfaceTest {};

TEST_F(EventList, KindsListTheirEventsWithTheSelectionsMarks) {
  start_design();
  ProgramState& s = state();
  // Each mark holds a name, a row counted from 0 and the text shown there. "按钮12" begins with the
  // button's name, so row 5 staying plain below shows that names match whole here too.
  s.event_marks = {{gb("按钮1"), 4, gb("√ 单击鼠标")},
                   {gb("按钮12"), 5, gb("√ 双击鼠标")},
                   {gb("开发窗口"), 0, gb("√ 窗口创建完毕")}};
  const ComponentRef button = put(ComponentKind::button, 10, 10, 50, 20);
  // The press and release select the button, which fills the event list for its kind.
  driver_->press(button, 1, 1);
  driver_->release(button, 1, 1);
  const ComponentRef list = main(main_window::kEventList);
  // Row 3 is a heading but counts as a row, so the mark's index 4 lands on the click event just
  // below it.
  EXPECT_EQ(forms_->items(list), gb_all({"   获得焦点", "   失去焦点", "   尺寸被改变", " ---------公有事件----------",
                                         "√ 单击鼠标", "   双击鼠标", "   鼠标被按下", "   鼠标被松开", "   鼠标被移动",
                                         "   鼠标移入", "   鼠标移出", "   转动鼠标滚轮", "   提交表单"}));
  EXPECT_EQ(forms_->get_text(list, Prop::caption), gb("  在此选择加入的事件"));

  const ComponentRef edit = put(ComponentKind::edit_box, 10, 50, 50, 20);
  driver_->press(edit, 1, 1);
  driver_->release(edit, 1, 1);
  const std::vector<Text> items = forms_->items(list);
  // An assertion that stops the test, as the reads up to items[18] need all 19 rows.
  ASSERT_EQ(items.size(), 19u);
  // The button's mark also names row 4, but the edit box has another name, so the plain text is
  // back.
  EXPECT_EQ(items[4], gb("   单击鼠标"));
  EXPECT_EQ(items[12], gb("   表单改变"));
  EXPECT_EQ(items[18], gb("   松开按键"));

  // Fills the same list with the page's events, without a click; the mark of "开发窗口" shows in row
  // 0.
  events::list_window_events(*forms_);
  const std::vector<Text> page = forms_->items(list);
  ASSERT_EQ(page.size(), 19u);
  EXPECT_EQ(page[0], gb("√ 窗口创建完毕"));
  EXPECT_EQ(page[3], gb(" -------系统定义事件--------"));
  EXPECT_EQ(page[18], gb("   转动鼠标滚轮"));
}

}  // namespace
}  // namespace corvane::app::testing
