/*
 * Fills the event list from fixed tables. The document in front and the selection decide which
 * table is taken, a copy of it receives the "√" texts of the marks held in the program state, and
 * that copy goes to the combo box with the hint in its edit field. Marks point at items by
 * position, so the order of each table must stay in step with the stored marks.
 * list_events_in_front makes the choice and empties the list when another document is in front,
 * while list_events and list_window_events refill it without that test.
 */
#include "events/event_lists.h"

#include "designer/selection.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "ui/controls.h"
#include "ui/messages.h"

namespace corvane::events {

namespace {

std::vector<Text> gb_items(std::initializer_list<std::string_view> utf8_items) {
  std::vector<Text> items;
  for (std::string_view item : utf8_items) items.push_back(gb(item));
  return items;
}

const std::vector<Text>& common_items() {
  static const std::vector<Text> items = gb_items(
      {"   获得焦点", "   失去焦点", "   尺寸被改变", " ---------公有事件----------", "   单击鼠标", "   双击鼠标",
       "   鼠标被按下", "   鼠标被松开", "   鼠标被移动", "   鼠标移入", "   鼠标移出", "   转动鼠标滚轮"});
  return items;
}

// Extras go after the shared twelve, which keep the indexes 0 to 11 for every kind: a button's
// submit event is 12, an edit box's own events are 12 to 18.
std::vector<Text> common_plus(std::initializer_list<std::string_view> extra) {
  std::vector<Text> items = common_items();
  for (std::string_view item : extra) items.push_back(gb(item));
  return items;
}

void fill_event_list(platform::Forms& f, const std::vector<Text>& items, const Text& name) {
  const ProgramState& s = state();
  const ComponentRef list = ui::main_control(f, main_window::kEventList);
  f.set_items(list, marked_event_items(items, name, s.event_marks));
  f.set_text(list, platform::Prop::caption, event_list_hint());
}

}  // namespace

const std::vector<Text>& component_event_items(ComponentKind kind) {
  static const std::vector<Text> button = common_plus({"   提交表单"});
  static const std::vector<Text> edit_box =
      common_plus({"   表单改变", "   表单重置", "   表单获得用户输入", "   元素获得用户输入", "   按下按键入",
                   "   按下并松开按键", "   松开按键"});
  switch (kind) {
    case ComponentKind::button: return button;
    case ComponentKind::edit_box: return edit_box;
    default: return common_items();
  }
}

const Text& event_list_hint() { return GB("  在此选择加入的事件"); }

// The same event has another index here than in a component's list: the single click is 11 for the
// page and 4 for a component, so a mark is meaningful only together with its name.
const std::vector<Text>& window_event_items() {
  static const std::vector<Text> items =
      gb_items({"   窗口创建完毕", "   项目创建完毕", "   窗口即将关闭", " -------系统定义事件--------", "   获得焦点",
                "   失去焦点", "   尺寸被改变", " ---------公有事件----------", "   窗口隐藏", "   窗口可视",
                "   历史记录改变", "   单击鼠标", "   双击鼠标", "   鼠标被按下", "   鼠标被松开", "   鼠标被移动",
                "   鼠标移入", "   鼠标移出", "   转动鼠标滚轮"});
  return items;
}

// Works on its own copy, since the tables passed in are shared statics. When two marks have the
// same name and index, the later one wins.
std::vector<Text> marked_event_items(std::vector<Text> items, const Text& name, const std::vector<EventMark>& marks) {
  for (const EventMark& mark : marks) {
    if (mark.name != name || mark.index < 0 || static_cast<size_t>(mark.index) >= items.size()) continue;
    items[static_cast<size_t>(mark.index)] = mark.text;
  }
  return items;
}

bool html_page_in_front(platform::Forms& f) { return ui::document_in_front(f) == Dialect::html; }

void list_events_in_front(platform::Forms& f) {
  if (!html_page_in_front(f)) {
    const ComponentRef list = ui::main_control(f, main_window::kEventList);
    f.set_items(list, {});
    f.set_text(list, platform::Prop::caption, Text());
    return;
  }
  if (const std::optional<designer::Selection> component = designer::selected_component(f))
    list_events(f, component->kind);
  else list_window_events(f);
}

// The kind is the caller's but the name is read from the program state, so the selection must
// already be the component of that kind.
void list_events(platform::Forms& f, ComponentKind kind) {
  fill_event_list(f, component_event_items(kind), state().selection.name);
}

void list_window_events(platform::Forms& f) { fill_event_list(f, window_event_items(), GB("开发窗口")); }

}  // namespace corvane::events
