// Picking an event in "事件_组合框": the event is bound to the selection
// (the page or one design component), marked in the list and written into
// the page source held by "HTML_代码编辑框".
#pragma once

#include "common/text.h"
#include "platform/forms.h"

namespace corvane::events {

// The item-selected handler: binds the item at `index` of the list to the
// selection; nothing while the HTML page is not in front
// (html_page_in_front). A component's event is written onto its tag with a script
// skeleton after its element (an event picked again, its item showing "√",
// gets no second skeleton; the whole page is generated when the editor is
// empty), and the live preview follows while "动态代码生成_选择框" is
// checked; a page event regenerates the page (apply_window_event). A
// separator line of the list does nothing.
void on_event_combo_item_selected(platform::Forms& forms, int index);

// The page event picked as the list item `picked_item`: its attribute goes
// onto the body tag and its skeleton after it, the rest of the page as it
// was (one undo step); an item already marked "√" writes nothing. 项目创建完毕, or any
// page event over an empty editor, builds the whole page in the current
// mode, asking first when the editor holds text (No changes nothing). While
// "动态代码生成_选择框" is checked the live preview follows.
void apply_window_event(platform::Forms& forms, const Text& picked_item);

// The left press empties the list's edit field before it drops down.
void on_event_combo_pressed(platform::Forms& forms);
// Losing the focus puts the hint back (nothing while the HTML page is not in
// front, as the list then offers nothing).
void on_event_combo_lost_focus(platform::Forms& forms);

void bind_event_list(platform::Forms& forms);

}  // namespace corvane::events
